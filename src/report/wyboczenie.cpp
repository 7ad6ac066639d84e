// The flexural-buckling block of the member report: per plane the
// buckling length, the stepped-column or girder data, mu, Phi and chi and
// the relative slenderness with its curve, and the scheme pictures of both
// planes beside it; with the lateral-torsional slenderness line and the
// line of the equivalent moment factors.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/files.h"
#include "core/granice_wyboczenia.h"
#include "core/sloty_sil.h"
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

// The symbol of a second moment of area: I in English, J in Polish, as
// the input data name them.
std::string Moment_bezwladnosci(const core::Model& m) { return m.jezyk == 1 ? "I" : "J"; }

// A ratio's digits of the derivation lines: four, so the next value can
// be formed again from the printed ones.
std::string D4(double v) { return F(v, "###0.0000"); }

// psi = M_1 / M_2 of a linear moment diagram (load kind 0), the smaller end
// moment over the larger, as the moment factors take it; none for a span
// load or when neither end has a moment.
std::optional<double> Psi_liniowy(core::int16 rodzaj, float M1, float M2) {
    if (rodzaj == 1 || rodzaj == 2) return std::nullopt;
    if (!(std::fabs(M1) >= 0.01f) && !(std::fabs(M2) >= 0.01f)) return std::nullopt;
    return std::fabs(M2) >= std::fabs(M1) ? double(M1) / M2 : double(M2) / M1;
}

// The load kind and end moments of the lateral-torsional segment: the
// restraint segment of a restrained member in compression with bending,
// else the moments in the plane xz (a beam takes these always).
struct Momenty_segmentu {
    core::int16 rodzaj = 0;
    float M1 = 0, M2 = 0;
};
Momenty_segmentu Momenty_LT(const core::Model& m) {
    namespace sily = core::sloty::sily;
    if (m.Schemat_preta != 2 && m.Sa_stezenia_1_nie_ma_0 == -1) return {m.Charobcs, m.Moment_A, m.Moment_B};
    return {m.Charobcy, m.Sily[sily::M_y_a], m.Sily[sily::M_y_b]};
}

// A value the report forms again from the model: printed as a derivation
// only when it gives what the check found.
bool Zgodne(double a, double b) { return std::isfinite(a) && std::fabs(a - b) <= 5e-4 * std::max(1.0, std::fabs(b)); }

// How the relative slenderness of plane p follows from the section: i =
// sqrt(I / A), lambda_1 = 93.9 eps, and lambda = L_cr / (i lambda_1), with
// sqrt(A_eff / A) for a class 4 section in compression. Written only where
// it gives the slenderness the check used.
void Linie_smuklosci(Kontekst& k, int p) {
    const core::Model& m = k.m;
    const auto& w = m.Wlasciwosci;
    const char* os = indeks(p);
    const double I = p == 0 ? w.Jy : w.Jz, A = w.A, i = p == 0 ? w.Promien_iy : w.Promien_iz;
    const double lambda = p == 0 ? m.Wyniki_el->Smuklosc_y : m.Wyniki_el->Smuklosc_z;
    const double l1 = 93.9 * m.Eps, Lcr = Dlugosc_krytyczna(m, p);
    const double A_eff = m.Wartosci_lok[core::LOK_0].A_eff;
    const bool klasa4 = A_eff > 0.001;
    const double z_liczb = Lcr / (10.0 * i * l1) * (klasa4 ? std::sqrt(A_eff / A) : 1.0);
    if (!(A > 0) || !(i > 0) || !Zgodne(z_liczb, lambda)) return;
    const std::string J = Moment_bezwladnosci(m), s = std::string(os);
    k.Pozycja_y += 4.5f;
    Pisz_wzor(k,
              "i_{" + s + "} = √(" + J + "_{" + s + "} / A) = √(" + F(I, "### ##0.0") + " / " + F(A, "### ##0.000") +
                  ") = " + F(i, "##0.0000") + " cm",
              "29.");
    k.Pozycja_y += 4.5f;
    // i in mm in the numbers, three decimals: the fourth of lambda follows.
    std::string t = "λ̄_{" + s + "} = L_{cr," + s + "} / (i_{" + s + "} ~l_{1})";
    std::string liczby = " = " + F(Lcr, "## ##0") + " / (" + F(10 * i, "###0.000") + " · " + F(l1, "##0.00") + ")";
    if (klasa4) {
        // The class 4 factor makes the line too long beside the scheme
        // pictures: the numbers go on a line of their own.
        t += " · √(A_{eff} / A)";
        liczby += " · √(" + F(A_eff, "### ##0.00") + " / " + F(A, "### ##0.00") + ")";
        Pisz_wzor(k, t, "29.");
        k.Pozycja_y += 4.5f;
        t = "λ̄_{" + s + "}";
    }
    Pisz_wzor(k, t + liczby + " = " + D4(lambda), "29.");
}

// Why the section takes its buckling curve (the rows of Table 6.2), after
// its imperfection factor; nothing for a section kind without a curve.
std::string Powod_krzywej(const core::Model& m) {
    const std::string& kod = m.Kod_przekroju;
    const auto& d = m.Wymiary;
    const double t = m.Wlasciwosci.Tmax;
    const std::string s460 = m.Nr_stali == 5 ? ",  S460" : "";
    // The thickest wall, named t_f where it is the flange.
    const std::string tf = (std::fabs(d.Wym_tf - t) < 0.05 ? "t_{f} = " : "t_{max} = ") + F(t, "##0.0") + " mm";
    if (kod == "DTSS") return tf + (t <= 40 ? " ≤ 40 mm" : " > 40 mm") + s460;
    if (kod == "DTWA") {
        const double hb = d.Wym_b > 0 ? d.Wym_h / d.Wym_b : 0;
        const std::string h = "h/b = " + F(hb, "##0.00") + (hb > 1.2 ? " > 1.2" : " ≤ 1.2") + ",  " + tf;
        if (hb > 1.2) return h + (t <= 40 ? " ≤ 40 mm" : t <= 100 ? " > 40 mm, ≤ 100 mm" : " > 100 mm") + s460;
        return h + (t <= 100 ? " ≤ 100 mm" : " > 100 mm") + s460;
    }
    if (kod == "RURP" || kod == "RURA")
        return m.Teksty[m.Goraco_zimno == 1 ? 80 : 79] + (m.Goraco_zimno == 1 ? "" : s460);
    return {};
}

// The curve's imperfection factor and why the section takes that curve,
// under the curve line; only where Phi follows from it.
void Linia_krzywej(Kontekst& k, int p) {
    const core::Model& m = k.m;
    const int krzywa = stability::Krzywa_wyboczenia(m, p);
    const double alfa = stability::Alfa_krzywej(krzywa);
    const double l = p == 0 ? m.Wyniki_el->Smuklosc_y : m.Wyniki_el->Smuklosc_z;
    const std::string powod = Powod_krzywej(m);
    if (krzywa < 0 || powod.empty() ||
        !Zgodne(0.5 * (1 + alfa * (l - 0.2) + l * l), p == 0 ? m.Wyniki_el->Fi_y : m.Wyniki_el->Fi_z))
        return;
    k.Pozycja_y += 4.5f;
    Pisz_wzor(k, "~a = " + F(alfa, "0.00") + "   (Tab. 6.2: " + powod + ")", "29.");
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
        // The second moment as the input data name it, its unit with the
        // exponent ("^{4}", written by Pisz_wzor).
        L.push_back(T[TEKST_RYGIEL] + (i == 1 ? "1:   " : "2:   ") + Moment_bezwladnosci(m) + " = " +
                    F(w.J_rygla[slot][p], "### ### ###") + " cm^{4}" +
                    "    L = " + F(w.Dlugosc_rygla[slot][p], "## ###") + " mm");
        const int koniec = w.Koniec_rygla[slot][p];
        if (koniec == 1 || koniec == 2) L.push_back(T[124 - koniec]);
    };
    const int n1 = std::clamp<int>(w.Rygle_konca1[p], 0, 2);
    const int n2 = std::clamp<int>(w.Rygle_konca2[p], 0, 2);
    if (n1 > 0) {
        L.push_back(T[TEKST_LICZBA_RYGLI] + "1" + W_jezyku(m, Slowo::Koniec_gorny) + ": " + std::to_string(n1));
        for (int i = 1; i <= n1; ++i) rygiel(i, i - 1);
    }
    if (n2 > 0) {
        L.push_back(T[TEKST_LICZBA_RYGLI] + "2" + W_jezyku(m, Slowo::Koniec_dolny) + ": " + std::to_string(n2));
        for (int i = 1; i <= n2; ++i) rygiel(i, 1 + i);
    }
    return L;
}

// psi of the moment factor i of Table B.3 (0 C_m,LT, 1 C_m,y, 2 C_m,z).
std::optional<double> Psi_Cm(const core::Model& m, int i) {
    namespace sily = core::sloty::sily;
    if (i == 0) {
        const Momenty_segmentu s = Momenty_LT(m);
        return Psi_liniowy(s.rodzaj, s.M1, s.M2);
    }
    if (i == 1) return Psi_liniowy(m.Charobcy, m.Sily[sily::M_y_a], m.Sily[sily::M_y_b]);
    return Psi_liniowy(m.Charobcz, m.Sily[sily::M_z_a], m.Sily[sily::M_z_b]);
}

// How the equivalent compression flange is made: i_f,z of the flange with
// a third of the web in compression, A_w the web the section's properties
// give it (with the root fillets of a rolled section), reduced by 30 eps
// t_f / b for a slender flange; and k_c of Table 6.6 from psi of a linear
// diagram. Each line only where it gives the value the check used.
void Linie_pasa(Kontekst& k) {
    const core::Model& m = k.m;
    const auto& w = m.Wlasciwosci;
    const auto& d = m.Wymiary;
    const double Af = w.A - 2.0 * w.Avz / 3.0, e = m.Eps;
    const bool smukly = d.Wym_tf > 0 && d.Wym_b / d.Wym_tf > 30.0 * e;
    const double ifz = Af > 0 ? std::sqrt(w.Jz / Af) * (smukly ? 30.0 * e * d.Wym_tf / d.Wym_b : 1.0) : 0;
    const std::string J = Moment_bezwladnosci(m);
    if (Zgodne(ifz, m.Wyniki_el->Promien_ifz)) {
        k.Pozycja_y += 4.5f;
        // The web area as a rolled section's A - 2 b t_f, where it is that,
        // on a line of its own.
        const double Aw = w.A - 2.0 * (d.Wym_b / 10.0) * (d.Wym_tf / 10.0);
        if (Zgodne(Aw, w.Avz)) {
            Pisz_wzor(k,
                      "A_{w} = A − 2 b t_{f} = " + F(w.A, "### ##0.00") + " − 2 · " + F(d.Wym_b / 10.0, "##0.00") +
                          " · " + F(d.Wym_tf / 10.0, "#0.00") + " = " + F(w.Avz, "### ##0.00") + " cm^{2}",
                      "29.");
            k.Pozycja_y += 4.5f;
        }
        std::string t = "A_{w} = " + F(w.Avz, "### ##0.00") + " cm^{2}   i_{f,z} = √(" + J +
                        "_{z} / (A − 2 A_{w} / 3))" + (smukly ? " · 30 ~e t_{f} / b" : "") + " = √(" +
                        F(w.Jz, "### ##0.0") + " / (" + F(w.A, "### ##0.00") + " − 2 · " + F(w.Avz, "### ##0.00") +
                        " / 3))";
        if (smukly) t += " · 30 · " + F(e, "0.0000") + " · " + F(d.Wym_tf, "##0.0") + " / " + F(d.Wym_b, "###0.0");
        Pisz_wzor(k, t + " = " + D4(ifz) + " cm", "29.");
    }
    const Momenty_segmentu s = Momenty_LT(m);
    if (const auto psi = Psi_liniowy(s.rodzaj, s.M1, s.M2);
        psi && Zgodne(1.0 / (1.33 - 0.33 * *psi), m.Wyniki_el->Wsp_kc_tablicy)) {
        k.Pozycja_y += 4.5f;
        Pisz_wzor(k,
                  "Tab. 6.6:  ~y = " + F(*psi, "##0.000") +
                      ",  k_{c} = 1 / (1.33 − 0.33 ~y) = " + D4(m.Wyniki_el->Wsp_kc_tablicy),
                  "29.");
    }
}

// "k_c L_c / (i_f,z lambda_1) = 0.6325 · 6 000 / (66.117 · 93.90) = " of
// lambda_f, where it gives the slenderness the check used; else empty.
std::string Wzor_smuklosci_pasa(const core::Model& m) {
    const double l1 = 93.9 * m.Eps, ifz = m.Wyniki_el->Promien_ifz, Lc = m.Lscr;
    if (!(ifz > 0) || !Zgodne(m.Wyniki_el->Wsp_kc * Lc / (10.0 * ifz * l1), m.Wyniki_el->Smuklosc_f_obliczona))
        return {};
    return "k_{c} L_{c} / (i_{f,z} ~l_{1}) = " + D4(m.Wyniki_el->Wsp_kc) + " · " + F(Lc, "## ##0") + " / (" +
           F(10.0 * ifz, "##0.000") + " · " + F(l1, "##0.00") + ") = ";
}

// N_c,Rd = A f_y / gamma_M0 (A_eff of a class 4 section in compression),
// which the buckling resistances take chi of; only where it gives the
// resistance of the member check.
void Linia_nosnosci_sciskania(Kontekst& k) {
    const core::Model& m = k.m;
    const int s = m.Schemat_preta;
    // As a single, printed as the buckling resistances below print it.
    const float NcRd = m.Wyniki_0[core::sloty::element::schemat_1::N_Rd];
    const double A_eff = m.Wartosci_lok[core::LOK_0].A_eff;
    const bool klasa4 = A_eff > 0.001;
    const double A = klasa4 ? A_eff : double(m.Wlasciwosci.A);
    if (!(s == 1 || s == 3 || s == 4) || !(NcRd > 0) || !(m.gamaM > 0) ||
        !Zgodne(0.1 * A * m.Granica_plast / m.gamaM, NcRd))
        return;
    k.Pozycja_y += 4.5f;
    const std::string a = klasa4 ? "A_{eff}" : "A";
    // A in cm2 and f_y in kN/cm2, short of the scheme pictures beside.
    Pisz_wzor(k,
              "N_{c,Rd} = " + a + " f_{y} / ~g_{M0} = " + F(A, "### ##0.000") + " · " +
                  F(0.1 * m.Granica_plast, "##0.00") + " / " + F(m.gamaM, "0.00") + " = " + F(NcRd, "### ##0.00") +
                  " kN",
              "29.");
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
            Pisz_wzor(k, l, "29.");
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
    Linie_smuklosci(k, p);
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
    // lambda_1 of both planes' slendernesses, on the heading's line.
    if (m.Eps > 0)
        Pisz_wzor(k, "~l_{1} = 93.9 ~e = 93.9 · " + F(m.Eps, "0.0000") + " = " + F(93.9 * m.Eps, "##0.00"), "60.");
    Zapisz_schematy(m, k.folder);
    Linia_nosnosci_sciskania(k);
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
    k.plik.powrot(" = " + F(fi, "0.0000"));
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
    indeks_bloku(k, indeks(p), " = " + F(p == 0 ? m.Wyniki_el->Smuklosc_y : m.Wyniki_el->Smuklosc_z, "###0.0000"));
    // The bar over the lambda's ink (its advance is 1.6 mm), clear of its top.
    k.plik.nadkreslenie("78.", "79.6", y - 2.8f);
    k.plik.przesun_pioro("3.", y + 7.3f);
    Linia_krzywej(k, p);
}

void Pisz_wzor(Kontekst& k, std::string_view w, std::string_view x) {
    auto& p = k.plik;
    std::string tekst;
    bool po_indeksie = false;
    // The first text begins the line at x (when given).
    bool po_wykladniku = false;
    auto wypisz = [&] {
        if (!x.empty()) p.linia_tekstu(x, k.Pozycja_y, tekst);
        else if (po_wykladniku) p.powrot_z_wykladnika(tekst.empty() ? std::string(" ") : tekst);
        else if (po_indeksie) p.powrot(tekst, true);
        else if (!tekst.empty()) p.dalej(tekst, true);
        x = {};
        tekst.clear();
        po_indeksie = false;
        po_wykladniku = false;
    };
    for (std::size_t i = 0; i < w.size();) {
        if (w[i] == '~' && i + 1 < w.size()) {
            if (!tekst.empty() || po_indeksie || po_wykladniku || !x.empty()) wypisz();
            p.grecka(static_cast<Grecka>(w[i + 1]));
            i += 2;
        } else if (w.compare(i, 2, "^{") == 0 && w.find('}', i) != std::string_view::npos) {
            // An exponent after a unit ("cm^{2}"), and what follows it back
            // down on the line.
            const std::size_t e = w.find('}', i);
            if (!tekst.empty() || po_indeksie || !x.empty()) wypisz();
            p.wykladnik(w.substr(i + 2, e - i - 2));
            po_wykladniku = true;
            i = e + 1;
        } else if (w.compare(i, 2, "_{") == 0 && w.find('}', i) != std::string_view::npos) {
            const std::size_t e = w.find('}', i);
            if (!tekst.empty() || po_indeksie || po_wykladniku || !x.empty()) wypisz();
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
    // i_f,z = 3.9700 cm     k_c = 0.9400   max(sqrt C_m,LT; Tab. 6.6) = max(0.7746; 0.9400): Tab. 6.6
    const float kcCm = m.Wyniki_el->Wsp_kc_Cm, kcT = m.Wyniki_el->Wsp_kc_tablicy;
    const bool z_tablicy = kcT > kcCm;
    Pisz_wzor(k,
              "i_{f,z} = " + F(m.Wyniki_el->Promien_ifz, "#0.0000") +
                  " cm     k_{c} = " + F(m.Wyniki_el->Wsp_kc, "#0.0000") + "   max(√C_{m,LT}; Tab. 6.6) = max(" +
                  F(kcCm, "#0.0000") + "; " + F(kcT, "#0.0000") + "): " + (z_tablicy ? "Tab. 6.6" : "√C_{m,LT}"),
              "29.");
    Linie_pasa(k);
    // lambda_f = k_c L_c / (i_f,z lambda_1) = ... = 0.3500 <= lambda_c0 =
    // 0.40: chi_LT = 1 (the plateau, where no curve is entered), or above
    // lambda_c0 the curve with alpha_LT, Phi_LT and chi, and k_fl that
    // raises chi to chi_LT.
    y += 4.5f;
    const float lf = m.Wyniki_el->Smuklosc_f_obliczona;
    const bool plateau = !(m.Wyniki_el->Fi_LT > 0);
    const std::string lc0 = "~l_{c0} = " + F(stability::LAMBDA_C0, "#0.00");
    const std::string l_f = "~l_{f} = " + Wzor_smuklosci_pasa(m) + D4(lf);
    if (plateau) {
        Pisz_wzor(k, l_f + " ≤ " + lc0 + ":  ~c_{LT} = 1", "29.");
        return;
    }
    Pisz_wzor(k, l_f + (lf > stability::LAMBDA_C0 ? " > " : " ≥ ") + lc0, "29.");
    y += 4.5f;
    static const char* litery[] = {"ao", "a", "b", "c", "d"};
    const std::string krzywa =
        m.Wyniki_el->Krzywa_LT >= 0 && m.Wyniki_el->Krzywa_LT <= 4 ? litery[m.Wyniki_el->Krzywa_LT] : "";
    // chi of the curve before k_fl raises it (at most 1 after).
    const double fi = m.Wyniki_el->Fi_LT, chi = 1.0 / (fi + std::sqrt(fi * fi - double(lf) * lf));
    k.plik.linia_tekstu("29.", y, m.Teksty[TEKST_KRZYWA] + " LT: " + krzywa + "   ");
    Pisz_wzor(k, "~a_{LT} = " + F(m.Wyniki_el->Alfa_LT, "0.00") + "   ~F_{LT} = " + D4(m.Wyniki_el->Fi_LT) +
                     "   ~c = 1 / (~F_{LT} + √(~F_{LT}² − ~l_{f}²)) = " + D4(chi));
    y += 4.5f;
    const double chi_LT = stability::K_FL * chi;
    Pisz_wzor(k,
              "k_{fl} = " + F(stability::K_FL, "0.00") + "   ~c_{LT} = k_{fl} ~c = " + F(stability::K_FL, "0.00") +
                  " · " + D4(chi) + " = " + D4(chi_LT) +
                  (chi_LT > 1 ? " > 1:  ~c_{LT} = " + D4(m.Wyniki_el->Chi_LT) : std::string()) +
                  "   [p. 6.3.2.4(2)B, (3)B]",
              "29.");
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
        // psi of a linear diagram, where the factor is 0.6 + 0.4 psi >= 0.4.
        if (const auto psi = Psi_Cm(k.m, i); psi && Zgodne(std::max(0.6 + 0.4 * *psi, 0.4), c))
            Pisz_wzor(k, " (~y = " + F(*psi, "##0.000") + ")");
    }
}

}  // namespace report::Vq_Wyniki
