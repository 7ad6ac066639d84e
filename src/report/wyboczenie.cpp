// The flexural-buckling block of the member report: per plane the
// buckling length, the stepped-column or girder data, mu, Phi and chi and
// the relative slenderness with its curve, and the scheme pictures of both
// planes beside it; with the lateral-torsional slenderness line and the
// line of the equivalent moment factors.
#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "core/files.h"
#include "core/granice_wyboczenia.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "stability/element.h"
#include "stability/rygle.h"
#include "stability/slup_dwuodcinkowy.h"
#include "statecznosc.h"

namespace report::Vq_Wyniki {

using report_format::Grecka;
using report_format::Indeks;
using report_format::Liczba;

namespace {

constexpr int TEKST_OS = 1;
constexpr int TEKST_PAS_ZASTEPCZY = 13;
constexpr int TEKST_WYBOCZENIE = 7;
constexpr int TEKST_PLASZCZYZNA = 11;
constexpr int TEKST_MI_RECZNE = 78;
constexpr int TEKST_LICZBA_RYGLI = 120;
constexpr int TEKST_RYGIEL = 121;
constexpr int TEKST_KRZYWA = 16;

const char* indeks(int p) { return p == 0 ? "y" : "z"; }

// A body line at x 3, 20 or 29 with the usual tail.
void linia(Kontekst& k, std::string_view x, std::string_view tresc) { k.plik.linia_tekstu(x, k.Pozycja_y, tresc); }

// The index of the block (with the whole style, as it may follow a Greek
// letter), then back to the line.
void indeks_bloku(Kontekst& k, std::string_view idx, std::string_view dalej) {
    k.plik.indeks(idx, Indeks::Duzy, true);
    k.plik.powrot(dalej);
}

// eta in the Greek face.
constexpr Grecka ETA = static_cast<Grecka>('h');

// " cm" with the exponent e, then back to the line with `dalej`.
void jednostka(Kontekst& k, std::string_view e, std::string_view dalej) {
    k.plik.dalej(" cm");
    k.plik.wykladnik(e);
    k.plik.powrot_z_wykladnika(dalej);
}

// How the frame column's factor came about: the stiffnesses, the
// distribution factors and the formula that gave mu.
void Linie_sztywnosci(Kontekst& k, int p) {
    const core::Model& m = k.m;
    float& y = k.Pozycja_y;
    auto S = [&m](Slowo s) -> const std::string& { return W_jezyku(m, s); };
    const stability::Sztywnosci_ramy s = stability::Sztywnosci(m, p);
    if (!s.ok) return;
    const auto& w = m.Wyboczenie;
    const bool przechylowa = w.Rama[p] == 1;
    auto tekst = [&](const std::string& t) { k.plik.dalej(t, true); };
    // K_c = I_y / L = 25 166 / 400.0 = 62.91 cm3
    linia(k, "29.", "K");
    indeks_bloku(k, "c", " = I");
    k.plik.indeks(indeks(p), Indeks::Duzy, true);
    k.plik.powrot(" / L = " + F(p == 0 ? m.Wlasciwosci.Jy : m.Wlasciwosci.Jz, "### ### ##0") + " / " +
                      F(w.Dlugosc_wybocz[p] / 10, "## ##0.0") + " = " + F(s.Kc, "### ##0.00"),
                  true);
    jednostka(k, "3", S(Slowo::Jednostki_sztywnosci));
    y += 4;
    // girder 1 of end 1: K = 1.00 · 23 128 / 600.0 = 38.55 cm3 (far end fixed)
    bool pol_przegubu = false;
    for (const stability::Rygiel_ramy& r : s.rygle) {
        const int koniec = r.slot < 2 ? 1 : 2;
        const int nr = r.slot % 2 + 1;
        linia(k, "29.",
              S(Slowo::Rygiel) + std::to_string(nr) + S(Slowo::Konca) + std::to_string(koniec) +
                  ": K = " + F(r.c, "0.00") + " · " + F(r.I, "### ### ##0") + " / " + F(r.L / 10, "## ##0.0") + " = " +
                  F(r.K, "### ##0.00"));
        jednostka(k, "3", "");
        y += 4;
        pol_przegubu = pol_przegubu || (przechylowa && r.koniec == 1);
    }
    if (pol_przegubu) {
        linia(k, "29.", S(Slowo::Pol_sztywnosci_rygla));
        y += 4;
    }
    // eta1 = 62.91 / (62.91 + 38.55) = 0.620,   eta2 = ... (eta = K_c / (K_c + sum K), at least 0.3)
    auto eta = [&](int nr, double suma, double wartosc) {
        k.plik.grecka(ETA);
        tekst(std::to_string(nr) + " = " + F(s.Kc, "### ##0.00") + " / (" + F(s.Kc, "### ##0.00") + " + " +
              F(suma, "### ##0.00") + ") = " + F(wartosc, "0.000"));
    };
    linia(k, "29.", "");
    eta(1, s.suma1, s.eta1);
    tekst(",   ");
    eta(2, s.suma2, s.eta2);
    tekst(S(Slowo::Nie_mniej_niz));
    y += 4;
    if (s.podparcie_konca2 != 0) {
        linia(k, "29.", S(s.podparcie_konca2 == 1 ? Slowo::Podstawa_przegubowa : Slowo::Podstawa_utwierdzona));
        y += 4;
    }
    // mu from eta1 and eta2, with s = eta1 + eta2, q = eta1 eta2.
    const double su = s.eta1 + s.eta2, il = s.eta1 * s.eta2;
    linia(k, "29.", "");
    k.plik.grecka(Grecka::mi);
    indeks_bloku(
        k, indeks(p),
        (przechylowa ? " = sqrt[(1 - 0.2 s - 0.12 q) / (1 - 0.8 s + 0.6 q)] = " : " = 0.5 + 0.14 s + 0.055 s² = ") +
            F(w.Mi[p], "0.00") + ",   s = " + F(su, "0.000") + ", q = " + F(il, "0.000"));
    y += 4;
}

// The stepped column's length ratio below the table's first column is
// read at that column: the report says so.
void Linia_stosunku_dlugosci(Kontekst& k, int p) {
    const core::Model& m = k.m;
    const bool gorny = m.Slup2_przypadek[p] == 0 || m.Slup2_przypadek[p] == 18;
    const double wlasna = m.Wyboczenie.Dlugosc_wybocz[p], druga = m.Slup2_L[p];
    const double L_u = gorny ? wlasna : druga, L_l = gorny ? druga : wlasna;
    if (!(L_l > 0) || !(L_u / L_l < 0.1)) return;
    const std::string g = F(L_u / L_l, "0.000");
    linia(k, "29.", "L_u / L_l = " + g + W_jezyku(m, Slowo::Pierwsza_kolumna_tablicy));
    k.Pozycja_y += 4;
}

// The girder lines of a frame member in plane p.
std::vector<std::string> Linie_rygli(const core::Model& m, int p) {
    const auto& w = m.Wyboczenie;
    const auto& T = m.Teksty;
    std::vector<std::string> L;
    auto rygiel = [&](int i, int slot) {
        L.push_back(T[TEKST_RYGIEL] + (i == 1 ? "1:   J=" : "2:   J=") + F(w.J_rygla[slot][p], "### ### ###") + " cm4" +
                    "    L=" + F(w.Dlugosc_rygla[slot][p], "## ###") + " mm");
        const int koniec = w.Koniec_rygla[slot][p];
        if (koniec == 1 || koniec == 2) L.push_back(T[124 - koniec]);
    };
    const int n1 = std::clamp<int>(w.Rygle_konca1[p], 0, 2);
    const int n2 = std::clamp<int>(w.Rygle_konca2[p], 0, 2);
    if (n1 > 0) {
        L.push_back(T[TEKST_LICZBA_RYGLI] + "1: " + std::to_string(n1));
        for (int i = 1; i <= n1; ++i) rygiel(i, i - 1);
    }
    if (n2 > 0) {
        L.push_back(T[TEKST_LICZBA_RYGLI] + "2: " + std::to_string(n2));
        for (int i = 1; i <= n2; ++i) rygiel(i, 1 + i);
    }
    return L;
}

void Plaszczyzna(Kontekst& k, int p) {
    const core::Model& m = k.m;
    const auto& w = m.Wyboczenie;
    float& y = k.Pozycja_y;
    const Schemat_plaszczyzny s = Schemat_wyboczenia(m, p);
    linia(k, "3.",
          m.Teksty[TEKST_OS] + indeks(p) + ": L = " + F(w.Dlugosc_wybocz[p], "## ##0") + " mm" +
              (s.podpis ? m.Teksty[s.podpis] : std::string()));
    y += 4;
    if (s.podpis) {
        linia(k, "29.",
              m.Teksty[s.drugi_odcinek] + F(float(m.Slup2_L[p]), "####0") + " mm" + ",  " +
                  W_jezyku(m, Slowo::Moment_bezwladnosci) + " = " + F(m.Slup2_J[p], "### ##0") + " cm");
        k.plik.wykladnik("4", Indeks::Duzy, true);
        k.plik.powrot_z_wykladnika(",  N = " + F(m.Slup2_N[p], "####0.0") + " kN" + ")", false);
        y += 4;
        // The upper segment's factor is held at 3: the line says what the
        // table gave and that the limit was applied.
        Linia_stosunku_dlugosci(k, p);
        const bool gorny = m.Slup2_przypadek[p] == 0 || m.Slup2_przypadek[p] == 18;
        if (gorny && m.Slup2_mi_gorny[p] > stability::MI_GORNY_MAKS) {
            const std::string mi = F(m.Slup2_mi_gorny[p], "0.00");
            linia(k, "29.", W_jezyku(m, Slowo::Odcinek_gorny_z_tablicy) + mi + W_jezyku(m, Slowo::Ograniczenie_do_3));
            y += 4;
        }
    }
    if (w.Rama[p] == 0) {
        k.plik.grecka("29.", y, Grecka::mi);
        indeks_bloku(k, indeks(p), " = " + F(w.Mi[p], "0.00"));
        if (m.Mi_reczne[p] == -1) k.plik.dalej("  " + m.Teksty[TEKST_MI_RECZNE]);
    } else {
        for (const std::string& l : Linie_rygli(m, p)) {
            linia(k, "29.", l);
            y += 4;
        }
        Linie_sztywnosci(k, p);
        // The factor knows the girders only.
        for (Slowo l : {Slowo::Tylko_rygle, Slowo::Tylko_rygle_dalej}) {
            linia(k, "29.", W_jezyku(m, l));
            y += 4;
        }
        const int rama = std::clamp<int>(w.Rama[p], 1, 2);
        linia(k, "29.", m.Teksty[TEKST_WYBOCZENIE + rama] + " ");
        k.plik.grecka(Grecka::mi);
        indeks_bloku(k, indeks(p), " = " + F(w.Mi[p], "0.00"));
    }
    Pisz_fi_chi(k, p == 0 ? m.Wyniki_el->Fi_y : m.Wyniki_el->Fi_z, p == 0 ? m.Wyniki_el->Chi_y : m.Wyniki_el->Chi_z, p);
    // The buckling length, clear of the index of chi above.
    y += 4.5f;
    const float L = w.Dlugosc_wybocz[p], mi = w.Mi[p];
    k.plik.linia_tekstu("29.", y, "L");
    indeks_bloku(k, std::string("cr,") + indeks(p), " = ");
    k.plik.grecka(Grecka::mi);
    k.plik.indeks(indeks(p), Indeks::Duzy, true);
    k.plik.powrot(
        " · L = " + F(mi, "0.00") + " · " + F(L, "## ##0") + " = " + F(Dlugosc_krytyczna(m, p), "## ##0") + " mm",
        true);
    // The resistance chi enters: N_b,Rd = chi A f_y / gamma_M1, with A f_y /
    // gamma_M1 = N_c,Rd of the section check (gamma_M1 = gamma_M0).
    const int schemat = m.Schemat_preta;
    const float NcRd = m.Wyniki_0[core::sloty::element::schemat_1::N_Rd];
    if ((schemat == 1 || schemat == 3 || schemat == 4) && NcRd > 0) {
        const float chi = p == 0 ? m.Wyniki_el->Chi_y : m.Wyniki_el->Chi_z;
        y += 4.5f;
        k.plik.linia_tekstu("29.", y, "N");
        k.plik.indeks(p == 0 ? "b,y,Rd" : "b,z,Rd", Indeks::Duzy, true);
        k.plik.powrot(" = ", true);
        k.plik.grecka(Grecka::chi);
        k.plik.indeks(indeks(p), Indeks::Duzy, true);
        k.plik.powrot(" A f", true);
        k.plik.indeks("y", Indeks::Duzy, true);
        k.plik.powrot(" / ", true);
        k.plik.grecka(Grecka::gamma);
        k.plik.indeks("M1", Indeks::Duzy, true);
        k.plik.powrot(" = " + F(chi, "0.0000") + " · " + F(NcRd, "### ##0.00") + " = " +
                          F(static_cast<double>(chi) * NcRd, "### ##0.00") + " kN",
                      true);
    }
    // The overbar of the slenderness below keeps clear of this line's index.
    y += 1.3f;
    Pisz_smuklosc(k, p);
}

}  // namespace

float Dlugosc_krytyczna(const core::Model& m, int p) {
    return static_cast<float>(double(m.Wyboczenie.Mi[p]) * m.Wyboczenie.Dlugosc_wybocz[p]);
}

Schemat_plaszczyzny Schemat_wyboczenia(const core::Model& m, int p) {
    const auto& w = m.Wyboczenie;
    const int przypadek = w.Przyp_mi[p];
    Schemat_plaszczyzny s;
    if (przypadek == 5 || przypadek == 7) {
        if (w.Rama[p] != 0) {
            s.obraz = "GL" + std::to_string(3 + w.Podparcie_konca2[p]) + ".bmp";
        } else {
            // A stepped column (its dialog cleared the frame fields).
            switch (m.Slup2_przypadek[p]) {
                case 0: s = {"S2odcgp.bmp", 129, 136}; break;
                case 1: s = {"S2odcdp.bmp", 130, 137}; break;
                case 18: s = {"S2odcgz.bmp", 129, 136}; break;
                case 19: s = {"S2odcdz.bmp", 130, 137}; break;
                default: break;  // no picture: the renderer's empty frame
            }
        }
    } else if (przypadek >= 0 && przypadek <= 6) {
        s.obraz = "GB2" + std::to_string(przypadek) + ".bmp";
    }
    return s;
}

void Zapisz_schematy(const core::Model& m, const std::filesystem::path& folder) {
    for (int p = 0; p < 2; ++p) {
        const auto cel = folder / (p == 0 ? "Vqrys3.bmp" : "Vqrys4.bmp");
        std::error_code ec;
        std::filesystem::remove(cel, ec);
        const std::string nazwa = Schemat_wyboczenia(m, p).obraz;
        if (nazwa.empty()) continue;
        const auto zrodlo = core::znajdz_plik(folder, nazwa);
        const auto bajty = core::czytaj_bajty(zrodlo);
        if (!bajty) continue;  // no picture: the renderer's empty frame
        core::zapisz_atomowo(cel, *bajty);
    }
}

void Pisz_wyboczenie(Kontekst& k) {
    const core::Model& m = k.m;
    float& y = k.Pozycja_y;
    // The scheme pictures stand beside the block's heading: where the data
    // block left them, or lower when the block begins further down (on the
    // next page, when it did not fit the rest of the one before: then clear
    // of the page number above it).
    const float ys = y > k.Pozycja_y_schematow + 5 ? y + 1.5f : k.Pozycja_y_schematow;
    y += 4;
    linia(k, "3.", m.Teksty[TEKST_WYBOCZENIE]);
    Zapisz_schematy(m, k.folder);
    y += 5;
    Plaszczyzna(k, 0);
    y += 4;
    Plaszczyzna(k, 1);

    k.plik.obraz("131.", Liczba(ys, "###0.0"), "15.9", "23.8", k.obraz("Vqrys3.bmp"));
    k.plik.obraz("153.", Liczba(ys, "###0.0"), "15.9", "23.8", k.obraz("Vqrys4.bmp"));
    k.plik.linia_tekstu("132.", Liczba(ys + 28, "###0.00"), m.Teksty[TEKST_PLASZCZYZNA] + "xz", ",1,1.45,3.1");
    k.plik.linia_tekstu("152.", Liczba(ys + 28, "###0.00"), m.Teksty[TEKST_PLASZCZYZNA] + "xy", ",1,1.45,3.1");
}

void Pisz_fi_chi(Kontekst& k, float fi, float chi, int p) {
    // Phi and chi in the Greek face, after blanks of that face.
    k.plik.tekst({"3,,,1,1.5,3.2,1,,,,,400,2"}, "     F");
    k.plik.tekst({"3,,@1.,1,1.3,2.7,,0.,0,0,0,400,5"}, indeks(p));
    k.plik.powrot(" = " + F(fi, "0.00"));
    k.plik.tekst({"3,,,1,1.5,3.2,,,,,,400,2"}, "     c");
    k.plik.indeks(indeks(p), Indeks::Duzy, report_format::Styl::Pelny, "1.3");
    // Four decimals: chi enters the buckling resistance as printed.
    k.plik.powrot(" = " + F(chi, "0.0000"), report_format::Styl::Rozmiar, "1.3");
}

void Pisz_smuklosc(Kontekst& k, int p) {
    const core::Model& m = k.m;
    if (p < 0 || p > 1 || m.Wyniki_el->Tekst_krzywej[p].empty()) return;
    float& y = k.Pozycja_y;
    y += 4.2f;
    linia(k, "29.", m.Wyniki_el->Tekst_krzywej[p] + "   ");
    // The lambda clear of the longer curve text ("Krzywa wyboczeniowa y: a").
    k.plik.grecka("78.", "", Grecka::lambda);
    indeks_bloku(k, indeks(p), " = " + F(p == 0 ? m.Wyniki_el->Smuklosc_y : m.Wyniki_el->Smuklosc_z, "###0.00"));
    // The bar over the lambda's ink (its advance is 1.6 mm), clear of its top.
    k.plik.nadkreslenie("78.", "79.6", y - 2.8f);
    k.plik.przesun_pioro("3.", y + 7.3f);
}

void Pisz_wzor(Kontekst& k, std::string_view w, std::string_view x) {
    auto& p = k.plik;
    std::string tekst;
    bool po_indeksie = false;
    // The first text begins the line at x (when given).
    auto wypisz = [&] {
        if (!x.empty()) p.linia_tekstu(x, k.Pozycja_y, tekst);
        else if (po_indeksie) p.powrot(tekst, true);
        else if (!tekst.empty()) p.dalej(tekst, true);
        x = {};
        tekst.clear();
        po_indeksie = false;
    };
    for (std::size_t i = 0; i < w.size();) {
        if (w[i] == '~' && i + 1 < w.size()) {
            if (!tekst.empty() || po_indeksie || !x.empty()) wypisz();
            p.grecka(static_cast<Grecka>(w[i + 1]));
            i += 2;
        } else if (w.compare(i, 2, "_{") == 0 && w.find('}', i) != std::string_view::npos) {
            const std::size_t e = w.find('}', i);
            if (!tekst.empty() || po_indeksie || !x.empty()) wypisz();
            p.indeks(w.substr(i + 2, e - i - 2), Indeks::Duzy, true);
            po_indeksie = true;
            i = e + 1;
        } else {
            tekst += w[i++];
        }
    }
    // (no way back after a closing index: the next record begins a line)
    if (!tekst.empty() || !x.empty()) wypisz();
}

void Pisz_smuklosc_LT(Kontekst& k, bool z_nazwa_metody) {
    const core::Model& m = k.m;
    float& y = k.Pozycja_y;
    if (z_nazwa_metody) {
        y += 4.5f;
        linia(k, "3.", m.Teksty[TEKST_PAS_ZASTEPCZY]);
    }
    y += 4.5f;
    // i_f,z = 3.97 cm     k_c = 0.94   max(sqrt C_m,LT; Tab. 6.6) = max(0.77; 0.94): Tab. 6.6
    const float kcCm = m.Wyniki_el->Wsp_kc_Cm, kcT = m.Wyniki_el->Wsp_kc_tablicy;
    const bool z_tablicy = kcT > kcCm;
    Pisz_wzor(k,
              "i_{f,z} = " + F(m.Wyniki_el->Promien_ifz, "#0.00") +
                  " cm     k_{c} = " + F(m.Wyniki_el->Wsp_kc, "#0.00") + "   max(√C_{m,LT}; Tab. 6.6) = max(" +
                  F(kcCm, "#0.00") + "; " + F(kcT, "#0.00") + "): " + (z_tablicy ? "Tab. 6.6" : "√C_{m,LT}"),
              "29.");
    // lambda_f = 0.35 <= lambda_c0 = 0.40: chi_LT = 1 (the plateau, where
    // no curve is entered), or lambda_f = 1.06 > lambda_c0 = 0.40 and the
    // curve with alpha_LT, Phi_LT and k_fl that give chi_LT.
    y += 4.5f;
    const float lf = m.Wyniki_el->Smuklosc_f_obliczona;
    const bool plateau = !(m.Wyniki_el->Fi_LT > 0);
    const std::string lc0 = "~l_{c0} = " + F(stability::LAMBDA_C0, "#0.00");
    if (plateau) {
        Pisz_wzor(k, "~l_{f} = " + F(lf, "#0.00") + " ≤ " + lc0 + ":  ~c_{LT} = 1", "29.");
        return;
    }
    Pisz_wzor(k, "~l_{f} = " + F(lf, "#0.00") + (lf > stability::LAMBDA_C0 ? " > " : " ≥ ") + lc0, "29.");
    y += 4.5f;
    static const char* litery[] = {"ao", "a", "b", "c", "d"};
    const std::string krzywa =
        m.Wyniki_el->Krzywa_LT >= 0 && m.Wyniki_el->Krzywa_LT <= 4 ? litery[m.Wyniki_el->Krzywa_LT] : "";
    k.plik.linia_tekstu("29.", y, m.Teksty[TEKST_KRZYWA] + " LT: " + krzywa + "   ");
    Pisz_wzor(k, "~a_{LT} = " + F(m.Wyniki_el->Alfa_LT, "0.00") + "   ~F_{LT} = " + F(m.Wyniki_el->Fi_LT, "0.00") +
                     "   k_{fl} = " + F(stability::K_FL, "0.00") + "   ~c_{LT} = " + F(m.Wyniki_el->Chi_LT, "0.00"));
}

void Pisz_Cm(Kontekst& k) {
    float& y = k.Pozycja_y;
    y += 4;
    linia(k, "3.", "Tab. B.3: ");
    static const char* indeksy[] = {"m,LT", "m,y", "m,z"};
    for (int i = 0; i < 3; ++i) {
        const float c = k.m.Wyniki_el->Wsp_Cm[i];
        if (!(c > 0)) continue;
        k.plik.dalej(i == 0 ? "C" : "        C");
        k.plik.indeks(indeksy[i], Indeks::Duzy, true);
        k.plik.powrot(" = " + F(c, "##0.00"), true);
    }
}

}  // namespace report::Vq_Wyniki
