/*
 * Writes the beam-statics report as report-format records: Pisz_naglowek puts the page header into
 * a header file of its own and into the report, then Pisz_raport_belki writes the beam data, the
 * load list, the sketch and diagram pictures, the legend with scales, the extremes, the reactions
 * and support moments, and the design loads. Each text is placed at an explicit y in mm, growing
 * downward, and running counters carry y from one block to the next, so the order of the blocks is
 * the layout. A load list long enough to reach the legend shifts the diagrams and everything under
 * them down by `nizej`. A file that cannot be closed is reported through the port and ends the
 * writing with false.
 */
#include "belka_raport.h"

#include "beam/solver.h"
#include "core/model.h"
#include "core/port.h"
#include "report_format/pisarz.h"
#include "slowa.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace report::Belka_mod {

namespace {

using report_format::Liczba;
using report_format::liczba_w_tekscie;

// Style fields of a text record: these differ only in the character height, in mm.
constexpr const char* S30 = ",1,,3.0,1.,0.,0,0,0,400,5";
constexpr const char* S29 = ",1,,2.9,1.,0.,0,0,0,400,5";
constexpr const char* S35 = ",1,,3.5,1.,0.,0,0,0,400,5";
constexpr const char* S31 = ",1,,3.1,1.,0.,0,0,0,400,5";
constexpr const char* S34 = ",1,,3.4,1.,0.,0,0,0,400,5";

// The message is in English when jezyk is 1 and in Polish otherwise, and carries the file's path
// and the writer's reason.
bool zamknij(report_format::Pisarz& p, core::Port& port, int jezyk) {
    std::string powod;
    if (p.zamknij(&powod)) return true;
    port.komunikat(std::string(jezyk == 1 ? "Cannot write the report file " : "Nie można zapisać pliku raportu ") +
                       p.plik().string() + "\n" + powod,
                   "Quorzel ", core::Ikona::Krytyczna);
    return false;
}

// Formats the value as given; results instead go through wynik, which rounds them with
// beam::Do_druku first.
std::string liczba(double v, const char* maska) { return liczba_w_tekscie(v, maska); }

// A result: rounded once, from the value the statics give.
std::string wynik(double v, const char* maska) { return liczba_w_tekscie(beam::Do_druku(v), maska); }

// Three significant digits, for a scale.
std::string trzy_cyfry(double v) {
    // Zero, negatives, NaN and infinities print as "0". For example, 1234.5: order 3, mask index
    // clamp(5)=4 "### ##0", step 10, giving 1230. And 0.04567: order -2, index 0, step 0.0001,
    // giving 0.0457.
    if (!(v > 0) || !std::isfinite(v)) return "0";
    const int rzad = static_cast<int>(std::floor(std::log10(v)));
    const char* maski[] = {"### ##0.00##", "### ##0.00#", "### ##0.00", "### ##0.0", "### ##0"};
    const int k = std::clamp(rzad + 2, 0, 4);
    double z = std::pow(10.0, rzad - 2);
    return liczba_w_tekscie(std::round(v / z) * z, maski[k]);
}

// A word of the report (slowa.h) in the language of the run.
const std::string& po(const core::Model& m, Slowo s) { return W_jezyku(m, s); }

}  // namespace

bool Pisz_naglowek(const core::Model& m, core::Port& port, const std::filesystem::path& folder, const Chwila& chwila,
                   report_format::Pisarz& plik) {
    Dane_naglowka d;
    d.rodzaj = Dane_naglowka::Rodzaj::Belka;
    d.tytul_1 = m.Tytul_1;
    d.tytul_2 = m.Tytul_2;
    // The footer is texts 68 and 69 of the model, joined.
    d.stopka = m.Teksty[68] + m.Teksty[69];
    d.chwila = chwila;
    d.folder = folder;
    // The header-alone file is written and closed first; if it cannot be closed, nothing is added
    // to the report.
    report_format::Pisarz sam(folder / PLIK_NAGLOWKA_BELKI);
    Rekordy_naglowka(sam, d);
    if (!zamknij(sam, port, m.jezyk)) return false;
    Rekordy_naglowka(plik, d);
    return true;
}

// A load factor line: a letter in the Greek face (kroj 2), a subscript "f,q1" in 2.5 mm, then " =
// " and the factor. These records carry no y; y is moved on 1 mm only so the next row starts below
// them.
void Pisz_wspolczynnik(report_format::Pisarz& p, double& y, float wsp, int nr, char rodzaj) {
    p.tekst({"3,,,1,,3.0,1.,0.,0,0,0,400,2"}, ", g");
    p.tekst({"3,,@1,1,,2.5,1.,0.,0,0,0,400,5"}, std::string("f,") + rodzaj + std::to_string(nr));
    p.tekst({"3,,@-1,1,,3.0,1.,0.,0,0,0,400,5"}, " = " + liczba(wsp, "#0.000"));
    y += 1;
}

bool Pisz_raport_belki(const core::Model& m, const beam::Belka& b, const beam::Wynik_analizy& w,
                       const beam::Skale_wykresow& sk, core::Port& port, const std::filesystem::path& folder,
                       const Chwila& chwila) {
    report_format::Pisarz p(folder / PLIK_RAPORTU_BELKI);
    if (!Pisz_naglowek(m, port, folder, chwila, p)) return false;

    p.linia_tekstu("147.", "18.5", m.Teksty[54] + liczba(m.Numer_strony_do_druku, "####"), S35);
    p.linia_tekstu("40.0", "39.0", po(m, Slowo::Statyka_belki), ",1,,6.0,1.,0.,0,0,0,400,5");
    p.linia_tekstu("134.", "39.0", po(m, Slowo::Dane_belki), S34);
    p.linia_tekstu("134.", "44.0", "L = " + liczba(static_cast<double>(b.Polozenia_podpor[6]), "### ##0.000") + " m",
                   S31);
    p.linia_tekstu("134.", "48.0",
                   po(m, Slowo::Moment_bezwladnosci) + " = " + liczba(b.J_belki, "### ### ##0.0") + " cm", S31);
    // The small "4" after "cm" completes the unit of the moment of inertia.
    p.tekst({"3,,@-1.,1,,2.5,1.,0.,0,0,0,400,5"}, "4");
    p.linia_tekstu("134.", "52.0", "E = " + liczba(b.E_belki / 100, "####") + " GPa", S31);
    p.linia_tekstu("109.", "57.0", po(m, Slowo::Obciazenia), S34);

    // With no continuous loads y stays 58, so the first further heading lands at 61.3. Each
    // continuous load takes 3.1 + 3 + 1 = 7.1 mm: two of them end at 75.5.
    double y = 58;
    auto wiersz = [&](const char* styl, const std::string& t) { p.linia_tekstu("114.", Liczba(y, "####.0"), t, styl); };
    if (b.Liczba_obc_ciaglych > 0) {
        y = 61.3;
        wiersz(S30, po(m, Slowo::Obciazenia_ciagle));
        for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
            y += 3.1;
            wiersz(S29, "qa = " + liczba(b.Obc_qa[i], "### ##0.00") + " kN/m, a = " + liczba(b.Obc_a[i], "## ##0.000") +
                            " m");
            y += 3;
            wiersz(S29, "qb = " + liczba(b.Obc_qb[i], "### ##0.00") + " kN/m, b = " + liczba(b.Obc_b[i], "## ##0.000") +
                            " m");
            Pisz_wspolczynnik(p, y, b.Obc_wsp[i], i, 'q');
        }
    }
    if (b.Liczba_sil > 0) {
        y += 3.3;
        wiersz(S29, po(m, Slowo::Sily_skupione));
        for (int i = 1; i <= b.Liczba_sil; ++i) {
            y += 3;
            wiersz(S29,
                   "P = " + liczba(b.Sila_P[i], "### ##0.00") + " kN, a = " + liczba(b.Sila_a[i], "## ##0.000") + " m");
            Pisz_wspolczynnik(p, y, b.Sila_wsp[i], i, 'P');
        }
    }
    if (b.Liczba_momentow > 0) {
        y += 3.3;
        wiersz(S29, po(m, Slowo::Momenty_skupione));
        for (int i = 1; i <= b.Liczba_momentow; ++i) {
            y += 3;
            wiersz(S29,
                   "M = " + liczba(b.Mom_M[i], "### ##0.00") + " kNm, a = " + liczba(b.Mom_a[i], "## ##0.000") + " m");
            Pisz_wspolczynnik(p, y, b.Mom_wsp[i], i, 'M');
        }
    }

    // The loads stand beside the diagrams; a list so long that it would run
    // into the legend under them (at 183.5 mm, the page's whole width)
    // pushes the diagrams and everything under them down, onto the next
    // page where they no longer fit.
    const double nizej = std::max(0.0, y + 4.5 - 183.5);
    p.obraz("3.0", "45.0", "104.0", "70.0", folder / SZKIC_BELKI);
    p.obraz(Liczba(WYKRESY_X_MM, "##0.0"), Liczba(WYKRESY_Y_MM + nizej, "##0.0"), Liczba(WYKRESY_SZER_MM, "##0.0"),
            Liczba(WYKRESY_WYS_MM, "##0.0"), folder / WYKRESY_BELKI);
    p.linia_tekstu("3.0", Liczba(120 + nizej, "####.0"), po(m, Slowo::Wykresy_belki), ",1,,4.0,1.,0.,0,0,0,400,5");

    // What each line of the picture is, and its scale on the page: the
    // picture's twips are put into its box, 10 mm of the page stand for
    // so many units.
    const double mm_na_twip_y = WYKRESY_WYS_MM / WYKRESY_WYSOKOSC;
    const double mm_na_twip_x = WYKRESY_SZER_MM / WYKRESY_SZEROKOSC;
    auto skala = [&](double k, double jednostek_na_jednostke, const char* jedn) {
        // k: twips per unit of the value; 10 mm of the page hold 10 / (|k| mm/twip) units.
        if (k == 0) return po(m, Slowo::Wszystkie_wartosci_zero);
        // For instance 0.01 mm per twip and k = 20 twips per kNm give 10 / 0.2 = 50, so 10 mm
        // stand for 50 kNm. Deflections pass 1000 units per unit, to be printed in mm.
        return po(m, Slowo::Skala) + trzy_cyfry(10 / (std::fabs(k) * mm_na_twip_y) * jednostek_na_jednostke) + jedn;
    };
    // The same value printed as L in the beam data.
    const double L = b.Polozenia_podpor[6];
    double yl = 183.5 + nizej;
    auto legenda = [&](const std::string& t) {
        p.linia_tekstu("3.0", Liczba(yl, "####.0"), t, S30);
        yl += 3.8;
    };
    legenda(po(m, Slowo::Legenda_momentow) + skala(sk.kM, 1, " kNm"));
    legenda(po(m, Slowo::Legenda_sil_poprzecznych) + skala(sk.kV, 1, " kN"));
    legenda(po(m, Slowo::Legenda_ugiec) + skala(sk.kW, 1000, " mm"));
    // The axis from WYKRESY_OS_X1 to WYKRESY_OS_X2 spans L metres; for L of zero the length scale
    // is left out.
    legenda(po(m, Slowo::Legenda_znakow) +
            (L > 0 ? "10 mm = " + trzy_cyfry(10 / ((WYKRESY_OS_X2 - WYKRESY_OS_X1) / L * mm_na_twip_x)) + " m"
                   : std::string()));

    // The extremes, each with where it lies.
    auto x_m = [&](double x) { return " (x = " + wynik(x, "## ##0.000") + " m)"; };
    auto ekstrema = [&](double mx, double xmx, double mn, double xmn, const char* maska, const char* jedn) {
        return "max. " + wynik(mx, maska) + jedn + x_m(xmx) + ",   min. " + wynik(mn, maska) + jedn + x_m(xmn);
    };
    // The results start 2.5 mm below the place the legend would take next.
    double yw = yl + 2.5;
    auto wynik_wiersz = [&](const std::string& nazwa, const std::string& wartosci) {
        p.linia_tekstu("3.0", Liczba(yw, "####.0"), nazwa, S35);
        p.linia_tekstu("72.0", Liczba(yw, "####.0"), wartosci, S35);
        yw += 4.5;
    };
    wynik_wiersz(po(m, Slowo::Momenty_obliczeniowe),
                 ekstrema(b.Mmax_obl, w.x_Mmax_obl, b.Mmin_obl, w.x_Mmin_obl, "### ##0.00", " kNm"));
    wynik_wiersz(po(m, Slowo::Momenty_charakterystyczne),
                 ekstrema(b.Mmax_char, w.x_Mmax_char, b.Mmin_char, w.x_Mmin_char, "### ##0.00", " kNm"));
    // A side code of 0 for both shear extremes means neither lies at a jump, and they share one
    // line.
    if (w.strona_Vmax == 0 && w.strona_Vmin == 0) {
        wynik_wiersz(po(m, Slowo::Sily_poprzeczne_obliczeniowe),
                     ekstrema(w.Vmax, w.x_Vmax, w.Vmin, w.x_Vmin, "### ##0.00", " kN"));
    } else {
        // At a jump (a support, a force) the side of the place is named, each
        // extreme on a line of its own.
        auto x_strona = [&](double x, int strona) {
            return " (x = " + wynik(x, "## ##0.000") + " m" + beam::Strona_skoku(strona, m.jezyk) + ")";
        };
        wynik_wiersz(po(m, Slowo::Sily_poprzeczne_obliczeniowe),
                     "max. " + wynik(w.Vmax, "### ##0.00") + " kN" + x_strona(w.x_Vmax, w.strona_Vmax));
        wynik_wiersz("", "min. " + wynik(w.Vmin, "### ##0.00") + " kN" + x_strona(w.x_Vmin, w.strona_Vmin));
    }
    wynik_wiersz(po(m, Slowo::Ugiecia_charakterystyczne),
                 ekstrema(b.Ugiecie_max, w.x_Ugiecie_max, b.Ugiecie_min, w.x_Ugiecie_min, "### ##0.00", " mm"));

    // Reactions, then the bending moments over the intermediate supports
    // (the beam's own moments, not reactions), then the moments the clamps
    // take (support moments, apart from the reactions).
    struct Podpora {
        int nr, wezel;
    };
    std::vector<Podpora> podpory, posrednie, utwierdzenia;
    const int n = b.Liczba_przesel;
    // Nodes 1 to n+1 are scanned, at most 6; a code above 0 is a support. k numbers the supports
    // in turn, skipping free nodes. With 3 spans and node 3 free, R1, R2 and R3 fall on nodes 1, 2
    // and 4. Node 2 is then intermediate; an end node with WEZEL_PELNY is a clamp.
    for (int j = 1, k = 0; j <= 6 && j <= n + 1; ++j) {
        if (b.Kody_wezlow[j] <= 0) continue;
        podpory.push_back({++k, j});
        const bool koniec = j == 1 || j == n + 1;
        if (!koniec) posrednie.push_back({k, j});
        else if (b.Kody_wezlow[j] == beam::WEZEL_PELNY) utwierdzenia.push_back({k, j});
    }
    // Three entries per row at x 7, 67 and 127 mm; each third entry starts a new row, and the list
    // always closes with 4.5 mm.
    auto w_kolumnach = [&](const std::vector<Podpora>& lista, int w_wierszu, auto tekst) {
        for (size_t i = 0; i < lista.size(); ++i) {
            if (i % static_cast<size_t>(w_wierszu) == 0 && i > 0) yw += 4.5;
            const double x = 7 + 60.0 * static_cast<double>(i % static_cast<size_t>(w_wierszu));
            p.linia_tekstu(Liczba(x, "##0.0"), Liczba(yw, "####.0"), tekst(lista[i]), S35);
        }
        yw += 4.5;
    };
    auto x_wezla = [&](int j) {
        return " (x = " + liczba(static_cast<double>(b.Polozenia_wezlow[j]), "## ##0.000") + " m)";
    };
    yw += 1;
    p.linia_tekstu("3.", Liczba(yw, "####.0"), po(m, Slowo::Reakcje_podpor), S35);
    yw += 4.5;
    w_kolumnach(podpory, 3, [&](const Podpora& q) {
        return "R" + std::to_string(q.nr) + " = " + wynik(b.Reakcje[q.wezel], "## ##0.00") + " kN" + x_wezla(q.wezel);
    });
    if (!posrednie.empty()) {
        p.linia_tekstu("3.", Liczba(yw, "####.0"), po(m, Slowo::Momenty_nad_podporami), S35);
        yw += 4.5;
        w_kolumnach(posrednie, 3, [&](const Podpora& q) {
            return "M" + std::to_string(q.nr) + " = " + wynik(b.Momenty_wezlowe[q.wezel], "### ##0.00") + " kNm" +
                   x_wezla(q.wezel);
        });
    }
    if (!utwierdzenia.empty()) {
        p.linia_tekstu("3.", Liczba(yw, "####.0"), po(m, Slowo::Momenty_utwierdzenia), S35);
        yw += 4.5;
        w_kolumnach(utwierdzenia, 3, [&](const Podpora& q) {
            return "M" + std::to_string(q.nr) + " = " + wynik(b.Momenty_wezlowe[q.wezel], "### ##0.00") + " kNm" +
                   x_wezla(q.wezel);
        });
    }

    // The design loads the statics took: each characteristic value times its
    // own factor, as the load dialogs show them.
    auto obl = [](float wsp, float wartosc) { return beam::dziesietnie(wsp) * beam::dziesietnie(wartosc); };
    // "1.350 · 20.00 = 27.00": the factor as the load list gives it.
    auto iloczyn = [&](float wsp, float wartosc, const char* jedn) {
        return liczba(wsp, "#0.000") + " · " + liczba(wartosc, "### ##0.00") + " = " +
               wynik(obl(wsp, wartosc), "### ##0.00") + jedn;
    };
    std::vector<std::string> ciagle, skupione;
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        const std::string n = std::to_string(i);
        ciagle.push_back("q" + n + ":  qa,d = " + iloczyn(b.Obc_wsp[i], b.Obc_qa[i], " kN/m") +
                         ",   qb,d = " + iloczyn(b.Obc_wsp[i], b.Obc_qb[i], " kN/m"));
    }
    for (int i = 1; i <= b.Liczba_sil; ++i)
        skupione.push_back("P" + std::to_string(i) + ",d = " + iloczyn(b.Sila_wsp[i], b.Sila_P[i], " kN"));
    for (int i = 1; i <= b.Liczba_momentow; ++i)
        skupione.push_back("M" + std::to_string(i) + ",d = " + iloczyn(b.Mom_wsp[i], b.Mom_M[i], " kNm"));
    if (!ciagle.empty() || !skupione.empty()) {
        p.linia_tekstu("3.", Liczba(yw, "####.0"), po(m, Slowo::Obciazenia_obliczeniowe), S35);
        yw += 4.5;
        // Continuous loads go one per row, and concentrated ones two per row at x 7 and 102 mm.
        // Unlike w_kolumnach, an empty list adds no space.
        auto w_rzedach = [&](const std::vector<std::string>& lista, int w_rzedzie, double szerokosc) {
            for (size_t i = 0; i < lista.size(); ++i) {
                if (i % static_cast<size_t>(w_rzedzie) == 0 && i > 0) yw += 4.5;
                const double x = 7 + szerokosc * static_cast<double>(i % static_cast<size_t>(w_rzedzie));
                p.linia_tekstu(Liczba(x, "##0.0"), Liczba(yw, "####.0"), lista[i], S35);
            }
            if (!lista.empty()) yw += 4.5;
        };
        w_rzedach(ciagle, 1, 0);
        w_rzedach(skupione, 2, 95);
    }
    // The report file counts as written only once it has closed; a failure is reported like the
    // header's.
    return zamknij(p, port, m.jezyk);
}

}  // namespace report::Belka_mod
