#include "belka_raport.h"

#include "core/model.h"
#include "core/port.h"
#include "report_format/pisarz.h"

namespace report::Belka_mod {

namespace {

using report_format::Liczba;
using report_format::liczba_w_tekscie;

constexpr const char* S30 = ",1,,3.0,1.,0.,0,0,0,400,5";
constexpr const char* S29 = ",1,,2.9,1.,0.,0,0,0,400,5";
constexpr const char* S35 = ",1,,3.5,1.,0.,0,0,0,400,5";

bool zamknij(report_format::Pisarz& p, core::Port& port, int jezyk) {
    std::string powod;
    if (p.zamknij(&powod)) return true;
    port.komunikat(std::string(jezyk == 1 ? "Cannot write the report file " : "Nie można zapisać pliku raportu ") +
                       p.plik().string() + "\n" + powod,
                   "Quorzel ", core::Ikona::Krytyczna);
    return false;
}

std::string liczba(double v, const char* maska) { return liczba_w_tekscie(v, maska); }

// The report's own wording in the language of the run.
const char* po(const core::Model& m, const char* pl, const char* en) { return m.jezyk == 1 ? en : pl; }

}  // namespace

bool Pisz_naglowek(const core::Model& m, core::Port& port, const std::filesystem::path& folder, const Chwila& chwila,
                   report_format::Pisarz& plik) {
    Dane_naglowka d;
    d.rodzaj = Dane_naglowka::Rodzaj::Belka;
    d.tytul_1 = m.Tytul_1;
    d.tytul_2 = m.Tytul_2;
    d.stopka = m.Teksty[68] + m.Teksty[69];
    d.chwila = chwila;
    d.folder = folder;
    report_format::Pisarz sam(folder / PLIK_NAGLOWKA_BELKI);
    Rekordy_naglowka(sam, d);
    if (!zamknij(sam, port, m.jezyk)) return false;
    Rekordy_naglowka(plik, d);
    return true;
}

void Pisz_wspolczynnik(report_format::Pisarz& p, double& y, float wsp, int nr, char rodzaj) {
    p.tekst({"3,,,1,,3.0,1.,0.,0,0,0,400,2"}, ", g");
    p.tekst({"3,,@1,1,,2.5,1.,0.,0,0,0,400,5"}, std::string("f,") + rodzaj + std::to_string(nr));
    p.tekst({"3,,@-1,1,,3.0,1.,0.,0,0,0,400,5"}, " = " + liczba(wsp, "#0.000"));
    y += 1;
}

bool Pisz_raport_belki(const core::Model& m, const beam::Belka& b, core::Port& port,
                       const std::filesystem::path& folder, const Chwila& chwila) {
    report_format::Pisarz p(folder / PLIK_RAPORTU_BELKI);
    if (!Pisz_naglowek(m, port, folder, chwila, p)) return false;

    p.tekst({"3,147.,18.5", S35}, m.Teksty[54] + liczba(m.Numer_strony_do_druku, "####"));
    p.tekst({"3,40.0,39.0,1,,6.0,1.,0.,0,0,0,400,5"}, po(m, "S T A T Y K A    B E L K I", "B E A M    S T A T I C S"));
    p.tekst({"3,134.,39.0,1,,3.4,1.,0.,0,0,0,400,5"}, po(m, "DANE BELKI:", "BEAM DATA:"));
    p.tekst({"3,134.,44.0,1,,3.1,1.,0.,0,0,0,400,5"},
            "L  = " + liczba(b.Polozenia_podpor[6] * 1000.0, "### ##0") + " mm");
    p.tekst({"3,134.,48.0,1,,3.1,1.,0.,0,0,0,400,5"}, "J = " + liczba(b.J_belki, "### ### ##0.0") + " cm");
    p.tekst({"3,,@-1.,1,,2.5,1.,0.,0,0,0,400,5"}, "4");
    p.tekst({"3,134.,52.0,1,,3.1,1.,0.,0,0,0,400,5"}, "E  = " + liczba(b.E_belki / 100, "####") + " GPa");
    p.tekst({"3,109.,57.0,1,,3.4,1.,0.,0,0,0,400,5"}, po(m, "OBCIĄŻENIA:", "LOADS:"));

    double y = 58;
    auto wiersz = [&](const char* styl, const std::string& t) { p.tekst({"3,114.,", Liczba(y, "####.0"), styl}, t); };
    if (b.Liczba_obc_ciaglych > 0) {
        y = 61.3;
        wiersz(S30, po(m, "Obciążenia ciągłe:", "Distributed loads:"));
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
        wiersz(S29, po(m, "Siły:", "Forces:"));
        for (int i = 1; i <= b.Liczba_sil; ++i) {
            y += 3;
            wiersz(S29,
                   "P = " + liczba(b.Sila_P[i], "### ##0.00") + " kN, a = " + liczba(b.Sila_a[i], "## ##0.000") + " m");
            Pisz_wspolczynnik(p, y, b.Sila_wsp[i], i, 'P');
        }
    }
    if (b.Liczba_momentow > 0) {
        y += 3.3;
        wiersz(S29, po(m, "Momenty skupione:", "Point moments:"));
        for (int i = 1; i <= b.Liczba_momentow; ++i) {
            y += 3;
            wiersz(S29,
                   "M = " + liczba(b.Mom_M[i], "### ##0.00") + " kNm, a = " + liczba(b.Mom_a[i], "## ##0.000") + " m");
            Pisz_wspolczynnik(p, y, b.Mom_wsp[i], i, 'M');
        }
    }

    p.obraz({"5,3.0,45.0,104.0,70.0"}, folder / SZKIC_BELKI);
    p.obraz({"5,3.0,130.0,104.0,50.0"}, folder / WYKRESY_BELKI);
    p.tekst({"3,3.0,120.0,1,,4.0,1.,0.,0,0,0,400,5"}, po(m, "Wykresy momentów zginających, sił poprzecznych i ugięć:",
                                                         "Diagrams of bending moments, shear forces and deflections:"));
    auto ekstrema = [&](double mx, double mn, const char* maska, const char* jedn) {
        return "max.: " + liczba(mx, maska) + jedn + "     min.: " + liczba(mn, maska) + jedn;
    };
    p.tekst({"3,3.0,187.0", S35}, po(m, "Momenty zginające (obliczeniowe):", "Bending moments (design):"));
    p.tekst({"3,7.,191.5", S35}, ekstrema(b.Mmax_obl, b.Mmin_obl, "### ##0.00", " kNm"));
    p.tekst({"3,3.0,196.0", S35}, po(m, "Momenty zginające (charakterystyczne):", "Bending moments (characteristic):"));
    p.tekst({"3,7.,200.5", S35}, ekstrema(b.Mmax_char, b.Mmin_char, "### ##0.00", " kNm"));
    p.tekst({"3,3.0,205.0", S35}, po(m, "Ugięcia:", "Deflections:"));
    p.tekst({"3,7.0,209.5", S35}, ekstrema(b.Ugiecie_max / 10.0, b.Ugiecie_min / 10.0, "### ##0.00", " cm"));
    p.tekst({"3,3.,214.0", S35}, po(m, "Reakcje na podporach:", "Support reactions:"));
    int k = 0;
    for (int j = 1; j <= 6 && j <= b.Liczba_przesel + 1; ++j) {
        if (b.Kody_wezlow[j] <= 0) continue;
        ++k;
        const std::string nr = std::to_string(k);
        p.tekst({"3,7.,", Liczba(214 + 4.5 * k, "####.0"), S35},
                "R" + nr + " = " + liczba(b.Reakcje[j], "## ##0.0") + " kN" + "     M" + nr + " = " +
                    liczba(b.Momenty_wezlowe[j], "### ##0.0") + " kNm");
    }
    return zamknij(p, port, m.jezyk);
}

}  // namespace report::Belka_mod
