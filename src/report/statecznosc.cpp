// The stability section of the member report: what the member check found
// for the member as a whole, chosen by the loading scheme and the section
// kind (data lines, slenderness and moment-factor lines, then the member
// checks with their verdicts), and the interaction checks of a member in
// compression with bending. The ratios are formed here from the member
// results; one that cannot be formed (a zero or undefined divisor) gets no
// value and no verdict, and the section then says so in one line.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/sloty_sil.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "stability/zwichrzenie_rury.h"
#include "statecznosc.h"
#include "zwichrzenie_rury.h"

namespace report::Vq_Wyniki {

using report_format::Grecka;
using report_format::Indeks;
using report_format::Liczba;
using report_format::OGON_LINII;
using report_format::OGON_ROZMIARU;
using report_format::Styl;

namespace {

constexpr int TEKST_OS = 1;
constexpr int TEKST_PAS = 13;
constexpr int TEKST_DLUGOSC_ZGINANIA = 15;
constexpr int TEKST_BEZ_STEZEN = 17;
constexpr int TEKST_ROZSTAW = 20;
constexpr int TEKST_OBCIAZENIE = 21;  // + load kind 0, 1, 2
constexpr int TEKST_W_PRZESLE = 32;
constexpr int TEKST_BELKA = 38;
constexpr int TEKST_RURA = 51;
constexpr int TEKST_MOMENTY = 63;
constexpr int TEKST_RURY_NIEWRAZLIWE = 75;
constexpr int TEKST_KLASA_PRZEKROJU = 103;
constexpr int TEKST_ELEMENT = 106;

// The body text with the character width of the text before.
constexpr std::string_view OGON_BEZ_SZEROKOSCI = ",1,,3.2,1.,0.,0,0,0,400,5";
constexpr const char* PUNKT_RUR = "[p. 6.3.2.1(2)].";
// The numerators of the linear interaction checks stand this far above
// the line, their indices 1 mm lower, so that an index's descenders keep
// above the bar 1.1 mm above the line (as in the section checks).
constexpr float NAD_KRESKA = 2.7f;

// A ratio of the section: empty when the divisor is zero or a value is not
// a finite number.
std::optional<float> iloraz(double licznik, double mianownik) {
    if (!(mianownik != 0) || !std::isfinite(mianownik) || !std::isfinite(licznik)) return std::nullopt;
    const float r = static_cast<float>(licznik / mianownik);
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}
std::optional<float> suma(std::optional<float> a, std::optional<float> b) {
    if (!a || !b) return std::nullopt;
    const float s = *a + *b;
    if (!std::isfinite(s)) return std::nullopt;
    return s;
}

// The member results of the loading schemes (Wyniki_0).
namespace S1 = core::sloty::element::schemat_1;
namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

// The utilisation of 6.61 (p 0) or 6.62 (p 1) from the member results,
// with or without the axial term.
std::optional<float> Wytezenie_liniowe(const core::Model& m, int p, bool zN) {
    const auto& W = m.Wyniki_0;
    const bool rura = m.Kod_przekroju == "RURA" || m.Kod_przekroju == "RURP";
    const float chiLT = rura && !stability::Rura_zwichrzenie(m) ? 1.0f : m.Wyniki_el->Chi_LT;
    const float chi = p == 0 ? m.Wyniki_el->Chi_y : m.Wyniki_el->Chi_z;
    const float k1 = p == 0 ? m.Wyniki_el->Kyy : m.Wyniki_el->Kzy;
    const float k2 = p == 0 ? m.Wyniki_el->Kyz : m.Wyniki_el->Kzz;
    const auto czlon_N =
        zN ? iloraz(std::fabs(m.Sily[core::sloty::sily::N]), double(W[S34::N_Rd]) * chi) : std::optional<float>(0.0f);
    return suma(suma(czlon_N, iloraz(double(k1) * m.Wyniki_el->Max_My, double(W[S34::M_y_Rd]) * chiLT)),
                iloraz(double(k2) * m.Wyniki_el->Max_Mz, W[S34::M_z_Rd]));
}

bool Dwuteownik(const core::Model& m) { return m.Kod_przekroju == "DTWA" || m.Kod_przekroju == "DTSS"; }
bool Rura(const core::Model& m) { return m.Kod_przekroju == "RURA" || m.Kod_przekroju == "RURP"; }

// One member check of the stability section: its utilisation (none when
// it cannot be formed) and its name in the member verdict.
struct Warunek_elementu {
    std::optional<float> wytezenie;
    const char* nazwa;
};

// The member checks that the stability section prints, in its order, by
// loading scheme and section kind: 6.46 about y and z (scheme 1), 6.54
// (scheme 2 of an I-section or a rectangular tube), 6.61 and 6.62
// (schemes 3 and 4, and a circular tube in bending alone); none for the
// other sections. The section prints these ratios and gives their
// verdicts, and the member verdict is the largest of them.
std::vector<Warunek_elementu> Warunki_elementu(const core::Model& m) {
    const int s = m.Schemat_preta;
    const auto& W = m.Wyniki_0;
    if (s == 1) {
        const double N = std::fabs(m.Sily[core::sloty::sily::N]);
        return {{iloraz(N, double(W[S1::N_Rd]) * m.Wyniki_el->Chi_y), "(6.46) y"},
                {iloraz(N, double(W[S1::N_Rd]) * m.Wyniki_el->Chi_z), "(6.46) z"}};
    }
    if (s == 2 && m.Kod_przekroju != "RURA") {
        if (!(Dwuteownik(m) || m.Kod_przekroju == "RURP")) return {};
        return {{iloraz(W[S2::M_max], double(W[S2::M_Rd]) * W[S2::chi_LT]), "(6.54)"}};
    }
    if (s >= 2 && s <= 4 && (Dwuteownik(m) || Rura(m))) {
        const bool zN = s == 3;
        return {{Wytezenie_liniowe(m, 0, zN), "(6.61)"}, {Wytezenie_liniowe(m, 1, zN), "(6.62)"}};
    }
    return {};
}

class Statecznosc {
public:
    explicit Statecznosc(Kontekst& k) : k_(k), m_(k.m), y_(k.Pozycja_y) {}

    // Blocks A and B: what the member check found, in two parts: the
    // flexural buckling (or the beam's data), then from the
    // lateral-torsional heading on.
    void Pisz() {
        Pisz_wyboczenie_elementu();
        Pisz_dalsze_dane();
    }
    void Pisz_wyboczenie_elementu() {
        if (m_.Zadanie != 1) return;
        const int s = m_.Schemat_preta;
        if (s == 1) Pisz_wyboczenie(k_);
        else if (s == 2) {
            Belka();
            Pisz_zwichrzenie_rury(k_);
        } else if (s == 3 || s == 4) {
            Klasa_elementu();
            Dane_3_4();
        }
    }
    void Pisz_dalsze_dane() {
        if (m_.Zadanie != 1) return;
        const int s = m_.Schemat_preta;
        if (s == 3 || s == 4) Dane_3_4_zwichrzenie();
        // Block B, every scheme.
        if (m_.Wyniki_el->Smuklosc_LT > 0.01f) Pisz_smuklosc_LT(k_, s == 2);
        if (m_.Wyniki_el->Liczba_Cm > 0) Pisz_Cm(k_);
        if (s == 3 || s == 4 || (s == 2 && m_.Kod_przekroju == "RURA")) Czynniki_k();
    }

    // Block C: the member checks.
    void Pisz_warunki() {
        if (m_.Zadanie != 1) return;
        const int s = m_.Schemat_preta;
        if (s == 1) Warunki_sciskania();
        else if (s == 2 && m_.Kod_przekroju == "RURA") Warunki_3_4();
        else if (s == 2) Warunek_zwichrzenia();
        else if (s == 3 || s == 4) Warunki_3_4();
        Uwaga_o_nieobliczonych();
    }

    // One line when a ratio of the section could not be formed.
    void Uwaga_o_nieobliczonych() {
        if (!nieobliczone_) return;
        k_.nieobliczony();
        y_ += 5;
        linia_tekstu("3.", y_, T(TEKST_NIEOBLICZONE));
        nieobliczone_ = false;
    }

private:
    Kontekst& k_;
    core::Model& m_;
    float& y_;
    bool nieobliczone_ = false;

    const std::string& T(int nr) const { return m_.Teksty[nr]; }
    const std::string& S(Slowo s) const { return W_jezyku(m_, s); }
    void tekst(report_format::Rekord r, std::string_view tresc) { k_.plik.tekst(r, tresc); }
    void linia_tekstu(std::string_view x, float y, std::string_view tresc) { k_.plik.linia_tekstu(x, y, tresc); }
    void linia_tekstu(std::string_view x, float y, std::string_view ogon, std::string_view tresc) {
        k_.plik.linia_tekstu(x, y, tresc, ogon);
    }
    // A symbol's index, then back to the line with what follows it.
    void indeks(std::string_view idx, std::string_view dalej) { k_.plik.indeks_i_dalej(idx, dalej); }
    bool dwuteownik() const { return Dwuteownik(m_); }
    bool rura() const { return Rura(m_); }
    // The load kind's text; a kind outside the lists reads as no load.
    const std::string& obciazenie(core::int16 rodzaj) const {
        return T(TEKST_OBCIAZENIE + (rodzaj >= 0 && rodzaj <= 2 ? rodzaj : 0));
    }

    std::optional<float> sprawdzony(std::optional<float> r) {
        if (!r) nieobliczone_ = true;
        return r;
    }

    // A utilisation ratio, with the three decimals of every ratio of the report.
    std::string wartosc(std::optional<float> r) const { return r ? F(*r, "#0.000") : std::string(); }

    // The number of the check's formula in EN 1993-1-1 after its verdict.
    void Wzor_obok(const char* numer) { k_.plik.dalej(std::string("   ") + numer); }

    // The interaction factors of Annex B (method 2) with the table and the
    // expression or bound of it that gave each, after the ratios they rise
    // with: k_yy, k_yz, k_zy, k_zz.
    void Czynniki_k() {
        const auto& tab = m_.Wyniki_el->Tablica_k;
        if (!(tab[0] || tab[1] || tab[2] || tab[3])) return;
        const bool plast = m_.Wyniki_el->Klasa_elementu == 1 || m_.Wyniki_el->Klasa_elementu == 2;
        const bool zN = m_.Schemat_preta == 3;
        y_ += 4.5f;
        linia_tekstu("3.", y_,
                     S(Slowo::Czynniki_interakcji) + std::to_string(m_.Wyniki_el->Klasa_elementu) +
                         S(plast ? Slowo::Wskazniki_plastyczne : Slowo::Wskazniki_sprezyste));
        if (zN) {
            y_ += 4.5f;
            std::string w = "n_{y} = |N_{Ed}| / (~c_{y} N_{Rd}) = " + F(m_.Wyniki_el->Stosunek_ny, "0.0000") +
                            "     n_{z} = |N_{Ed}| / (~c_{z} N_{Rd}) = " + F(m_.Wyniki_el->Stosunek_nz, "0.0000");
            Pisz_wzor(k_, w, "29.");
        }
        if (tab[2] == 2 && zN) {
            y_ += 4.5f;
            Pisz_wzor(k_, "|N_{Ed}| / ((C_{m,LT} - 0.25) ~c_{z} N_{Rd}) = " + F(m_.Wyniki_el->Stosunek_zy, "0.0000"),
                      "29.");
        }
        static const char* const nazwy[4] = {"yy", "yz", "zy", "zz"};
        const float wartosci[4] = {m_.Wyniki_el->Kyy, m_.Wyniki_el->Kyz, m_.Wyniki_el->Kzy, m_.Wyniki_el->Kzz};
        for (int i = 0; i < 4; ++i) {
            if (!tab[static_cast<std::size_t>(i)]) continue;
            y_ += 4.5f;
            Pisz_wzor(k_,
                      std::string("k_{") + nazwy[i] + "} = " + F(wartosci[i], "0.0000") + "   Tab. B." +
                          std::to_string(tab[static_cast<std::size_t>(i)]) + ": " + Postac(i, plast),
                      "29.");
            // The side of the bound that lost, in numbers, after the
            // factor's symbol (so the line is never a lone text that the
            // renderer would carry over to the next page as a heading).
            if (const std::string d = Druga_strona(i, plast); !d.empty()) {
                y_ += 4.5f;
                Pisz_wzor(k_, std::string("k_{") + nazwy[i] + "} " + d, "44.");
            }
        }
    }

    // The other side of factor i's bound, with the numbers the report
    // prints: "≤ bound" where the expression is below its upper bound,
    // "≤ expression" where the upper bound governs, "≥ ..." for a lower
    // bound; empty for a factor without a bound, or where the numbers do
    // not give the factor the check found.
    std::string Druga_strona(int i, bool plast) const {
        const int16_t f = m_.Wyniki_el->Postac_k[static_cast<std::size_t>(i)];
        if (m_.Schemat_preta != 3 ||
            !(f == core::K_WZOR || f == core::K_GORNA || f == core::K_DOLNA || f == core::K_KREPY))
            return {};
        auto L = [](double v) { return F(v, "##0.0000"); };
        const bool I = dwuteownik();
        if (i == 0 || i == 3) {
            const double Cm = m_.Wyniki_el->Wsp_Cm[i == 0 ? 1 : 2],
                         n = i == 0 ? m_.Wyniki_el->Stosunek_ny : m_.Wyniki_el->Stosunek_nz;
            const double l = i == 0 ? m_.Wyniki_el->Smuklosc_y : m_.Wyniki_el->Smuklosc_z;
            const bool dwa_l = i == 3 && plast && I;
            const double od_l = plast ? (dwa_l ? 0.6 : 0.2) : 0.0;
            const double gora = plast ? (dwa_l ? 1.4 : 0.8) : 0.6;
            const double wzor = Cm * (1 + (plast ? (dwa_l ? 2 * l : l) - od_l : 0.6 * l) * n);
            const double gorna = Cm * (1 + gora * n);
            if (!(std::fabs(std::min(wzor, gorna) - (i == 0 ? m_.Wyniki_el->Kyy : m_.Wyniki_el->Kzz)) <= 5e-4))
                return {};
            const std::string cm = L(Cm) + " · (1 + ";
            if (f == core::K_WZOR) return "≤ " + cm + F(gora, "0.0") + " · " + L(n) + ") = " + L(gorna);
            const std::string w =
                plast ? "(" + std::string(dwa_l ? "2 · " : "") + L(l) + " − " + F(od_l, "0.0") + ")" : "0.6 · " + L(l);
            return "≤ " + cm + w + " · " + L(n) + ") = " + L(wzor);
        }
        if (i != 2 || m_.Wyniki_el->Tablica_k[2] != 2) return {};
        const double a = plast ? 0.1 : 0.05, q = m_.Wyniki_el->Stosunek_zy, l = m_.Wyniki_el->Smuklosc_z;
        const double wzor = 1 - a * l * q, dolna = 1 - a * q;
        const std::string A = plast ? F(0.1, "0.0") : F(0.05, "0.00");
        if (f == core::K_WZOR || f == core::K_DOLNA) {
            if (!(std::fabs(std::max(wzor, dolna) - m_.Wyniki_el->Kzy) <= 5e-4)) return {};
            if (f == core::K_WZOR) return "≥ 1 − " + A + " · " + L(q) + " = " + L(dolna);
            return "≥ 1 − " + A + " · " + L(l) + " · " + L(q) + " = " + L(wzor);
        }
        if (!(std::fabs(std::min(0.6 + l, wzor) - m_.Wyniki_el->Kzy) <= 5e-4)) return {};
        if (f == core::K_KREPY) return "≤ 1 − " + A + " · " + L(l) + " · " + L(q) + " = " + L(wzor);
        return "≤ 0.6 + " + L(l) + " = " + L(0.6 + l);
    }

    // The expression of factor i (0 k_yy, 1 k_yz, 2 k_zy, 3 k_zz) that gave
    // it, with the bound named where a bound governs.
    std::string Postac(int i, bool plast) const {
        const int16_t f = m_.Wyniki_el->Postac_k[static_cast<std::size_t>(i)];
        const std::string& gorna = S(Slowo::Ograniczenie_gorne);
        const std::string& dolna = S(Slowo::Ograniczenie_dolne);
        const bool I = dwuteownik();
        switch (i) {
            case 0:
                if (f == core::K_CM) return "C_{m,y} (N_{Ed} = 0)";
                if (f == core::K_GORNA)
                    return std::string(plast ? "C_{m,y} (1 + 0.8 n_{y})" : "C_{m,y} (1 + 0.6 n_{y})") + gorna;
                return plast ? "C_{m,y} (1 + (~l_{y} - 0.2) n_{y})" : "C_{m,y} (1 + 0.6 ~l_{y} n_{y})";
            case 1: return plast ? "0.6 k_{zz}" : "k_{zz}";
            case 2: {
                if (f == core::K_ZERO) return S(Slowo::Bez_zginania_z);
                if (f == core::K_KROTNOSC) return plast ? "0.6 k_{yy}" : "0.8 k_{yy}";
                const std::string a = plast ? "0.1" : "0.05";
                const std::string q = " |N_{Ed}| / ((C_{m,LT} - 0.25) ~c_{z} N_{Rd})";
                if (f == core::K_DOLNA) return "1 - " + a + q + dolna;
                if (f == core::K_KREPY) return "0.6 + ~l_{z} (~l_{z} < 0.4)";
                if (f == core::K_GORNA) return "1 - " + a + " ~l_{z}" + q + gorna;
                return "1 - " + a + " ~l_{z}" + q;
            }
            default:
                if (f == core::K_CM) return "C_{m,z} (N_{Ed} = 0)";
                if (f == core::K_GORNA)
                    return std::string(plast ? (I ? "C_{m,z} (1 + 1.4 n_{z})" : "C_{m,z} (1 + 0.8 n_{z})")
                                             : "C_{m,z} (1 + 0.6 n_{z})") +
                           gorna;
                return plast ? (I ? "C_{m,z} (1 + (2 ~l_{z} - 0.6) n_{z})" : "C_{m,z} (1 + (~l_{z} - 0.2) n_{z})")
                             : "C_{m,z} (1 + 0.6 ~l_{z} n_{z})";
        }
    }

    // Block A of scheme 2.
    void Belka() {
        // A rectangular tube in bending is checked for lateral-torsional
        // buckling as an I-section is, by its own lines after these.
        if (dwuteownik() || m_.Kod_przekroju == "RURP") {
            // Bent about z alone: the span moment about z, and no length of
            // the compression flange, as nothing buckles laterally.
            const bool tylko_z = !m_.Zginanie_xz;
            linia_tekstu("3.", y_, T(TEKST_BELKA) + " M");
            indeks(tylko_z ? "3z" : "3y", " = " + F(tylko_z ? m_.M3z : m_.M3y, "####0.00") + " kNm");
            y_ += 4;
            if (!tylko_z) {
                linia_tekstu("29.", y_, "L");
                indeks("y,c", " = " + F(m_.Lycr, "####0") + " mm");
            }
            y_ += 4;
        } else if (rura()) {
            linia_tekstu("3.", y_, T(TEKST_RURY_NIEWRAZLIWE) + PUNKT_RUR);
            y_ += 4;
        }
    }

    // The load line of a plane of an I-section.
    void Obciazenie_dwuteownika(int p) {
        const core::int16 rodzaj = p == 0 ? m_.Charobcy : m_.Charobcz;
        linia_tekstu("3.", y_, T(TEKST_OS) + (p == 0 ? "y: " : "z: "));
        tekst({"3,,,,1.5,3.2"}, T(TEKST_W_PRZESLE) + " " + obciazenie(rodzaj));
        if (rodzaj != 0) {
            tekst({"3,,,,1.5,3.2"}, ",  M");
            indeks(p == 0 ? "3y,Ed" : "3z,Ed", " = " + F(p == 0 ? m_.M3y : m_.M3z, "####0.00") + " kNm");
        }
    }

    // The load line of a plane of a tube.
    void Obciazenie_rury(int p) {
        const core::int16 rodzaj = p == 0 ? m_.Charobcy : m_.Charobcz;
        linia_tekstu("29.", y_, OGON_BEZ_SZEROKOSCI, T(TEKST_OS) + (p == 0 ? "y: " : "z: "));
        k_.plik.dalej(obciazenie(rodzaj));
        if (rodzaj != 0) {
            k_.plik.dalej(",  M");
            indeks(p == 0 ? "3y,Ed" : "3z,Ed", " = " + F(p == 0 ? m_.M3y : m_.M3z, "####0.00") + " kNm");
        }
    }

    // The one class the member check of schemes 3 and 4 took, and whether
    // the effective area of compression alone stayed in N_Rk.
    void Klasa_elementu() {
        if (m_.Wyniki_el->Klasa_elementu <= 0) return;
        // Worded as the class block words the member's class in compression.
        linia_tekstu("3.", y_,
                     T(TEKST_ELEMENT) + " (N + M): " + T(TEKST_KLASA_PRZEKROJU) + " " +
                         std::to_string(m_.Wyniki_el->Klasa_elementu));
        y_ += 4.5f;
        if (m_.Wyniki_el->Klasa_sciskania == 4 && m_.Wyniki_el->Klasa_elementu < 4) {
            linia_tekstu("3.", y_, "N");
            indeks("Rd", S(Slowo::Nosnosc_z_A));
            indeks("eff", S(Slowo::Klasa_4_przy_sciskaniu));
            y_ += 4.5f;
        }
    }

    // Block A of schemes 3 and 4.
    void Dane_3_4() {
        if (m_.Schemat_preta == 3 && m_.Sily[core::sloty::sily::N] < 0) {
            Pisz_wyboczenie(k_);
        } else {
            Pisz_smuklosc(k_, 0);
            Pisz_smuklosc(k_, 1);
        }
    }

    // The rest of block A of schemes 3 and 4, from the lateral-torsional
    // heading (or the tube's span loading) on.
    void Dane_3_4_zwichrzenie() {
        y_ += 4;
        if (dwuteownik()) {
            linia_tekstu("3.", y_, T(TEKST_PAS) + "  ");
            k_.plik.grecka(Grecka::lambda, report_format::GRECKA_W_WYROWNANIU);
            k_.plik.indeks("f", Indeks::Sredni, true);
            // As computed: on the plateau Smuklosc_f holds lambda_c0.
            k_.plik.powrot(" = " + F(m_.Wyniki_el->Smuklosc_f_obliczona, "##0.0000") + "   ", true);
            k_.plik.grecka(Grecka::chi, report_format::GRECKA_W_WYROWNANIU);
            k_.plik.indeks("LT", Indeks::Sredni, true);
            k_.plik.powrot(" = " + F(m_.Wyniki_el->Chi_LT, "##0.0000"), true);
            y_ += 5;
            Obciazenie_dwuteownika(0);
            y_ += 4;
            linia_tekstu("29.", y_, OGON_ROZMIARU, T(TEKST_DLUGOSC_ZGINANIA));
            indeks("y", " = " + F(m_.Lycr, "####0") + " mm");
            k_.plik.dalej("     L");
            indeks("c", " = " + F(m_.Lscr, "####0") + " mm");
            y_ += 4.5f;
            Obciazenie_dwuteownika(1);
            y_ += 4.5f;
            linia_tekstu("29.", y_, OGON_ROZMIARU, T(TEKST_DLUGOSC_ZGINANIA));
            indeks("z", " = " + F(m_.Lzcr, "####0") + " mm");
            y_ += 4;
            const bool stezenia = m_.Sa_stezenia_1_nie_ma_0 == -1;
            linia_tekstu("3.", y_,
                         stezenia
                             ? T(TEKST_ROZSTAW) + F(m_.Lscr, "## ##0") + " mm" + " (" + obciazenie(m_.Charobcs) + ")"
                             : T(TEKST_BEZ_STEZEN));
            if (stezenia) {
                y_ += 4;
                linia_tekstu("29.", y_, OGON_ROZMIARU, T(TEKST_MOMENTY) + ":  M");
                indeks("A,y", " = " + F_dokladnie(m_.Moment_A, "####0.0") + " kNm" + ",  M");
                indeks("s,y", " = " + F(m_.Moment_przesla, "## ##0.0") + " kNm" + ",  M");
                indeks("B,y", " = " + F_dokladnie(m_.Moment_B, "####0.0") + " kNm");
            }
        } else if (rura()) {
            linia_tekstu("3.", y_, T(TEKST_RURA));
            y_ += 4;
            Obciazenie_rury(0);
            y_ += 4;
            Obciazenie_rury(1);
            y_ += 5;
            if (!Pisz_zwichrzenie_rury(k_))
                linia_tekstu("3.", y_, OGON_BEZ_SZEROKOSCI, T(TEKST_RURY_NIEWRAZLIWE) + PUNKT_RUR);
        }
    }

    // Block C of scheme 1: the compression check about each axis.
    void Warunki_sciskania() {
        const float aN = std::fabs(m_.Sily[core::sloty::sily::N]);
        const float NRd = m_.Wyniki_0[S1::N_Rd];
        const std::vector<Warunek_elementu> warunki = Warunki_elementu(m_);
        y_ += 4.5f;
        linia_tekstu("3.", y_, T(TEKST_WARUNEK));
        for (int p = 0; p < 2; ++p) {
            const float chi = p == 0 ? m_.Wyniki_el->Chi_y : m_.Wyniki_el->Chi_z;
            if (p == 0) {
                k_.plik.linia_tekstu("38.", "", " |N", ",,1.5,3.2");
            } else {
                y_ += 4;
                k_.plik.linia_tekstu("38.", y_, " |N", "");
            }
            indeks("Ed", "| / N");
            k_.plik.indeks(p == 0 ? "b,y,Rd" : "b,z,Rd");
            const auto r = sprawdzony(warunki[static_cast<std::size_t>(p)].wytezenie);
            k_.plik.powrot(" = " + F(aN, "###0.00") + " / " + F(chi * NRd, "####0.00") + " = " + wartosc(r));
            if (r) Jedynka(k_, std::fabs(*r), {{"N", "Ed"}, {" / N", p == 0 ? "b,y,Rd" : "b,z,Rd"}});
            Wzor_obok("(6.46)");
        }
    }

    // Block C of scheme 2: lateral-torsional buckling of a beam.
    void Warunek_zwichrzenia() {
        y_ = (y_ + 2) + 5;
        if (!(dwuteownik() || m_.Kod_przekroju == "RURP")) return;
        const auto& W = m_.Wyniki_0;
        y_ += 2;
        k_.plik.linia_tekstu("3.", y_, T(TEKST_WARUNEK), ",1,1.4,3.2,,,0,0,0,400,5");
        k_.plik.linia_tekstu("38.", "", "M", ",,1.5,3.2");
        indeks(m_.Zginanie_xz ? "y,Ed,max" : "z,Ed,max", " / (M");
        indeks("Rd", " · ");
        k_.plik.grecka(Grecka::chi);
        k_.plik.indeks(" LT", Indeks::Sredni, Styl::Pelny, "1.1");
        k_.plik.powrot(") = " + F(W[S2::M_max], "####0.00") + " / (" + F(W[S2::M_Rd], "####0.00") + " · " +
                           F(W[S2::chi_LT], "#0.0000") + ") ",
                       Styl::Rozmiar, "1.1");
        const auto r = sprawdzony(Warunki_elementu(m_).front().wytezenie);
        k_.plik.dalej(" = " + wartosc(r));
        if (r) Jedynka(k_, *r, {{"M", m_.Zginanie_xz ? "y,Ed,max" : "z,Ed,max"}, {" / M", "b,Rd"}});
        Wzor_obok("(6.54)");
    }

    // Block C of schemes 3 and 4, and of a circular tube in bending alone:
    // 6.61 and 6.62 for every section kind; without compression they have
    // no axial term (a tension is left out, on the safe side).
    void Warunki_3_4() {
        // tubes do not buckle laterally, but for a rectangular one bent about y
        if (rura() && !stability::Rura_zwichrzenie(m_)) m_.Wyniki_el->Chi_LT = 1.0f;
        y_ += 10;
        if (!(dwuteownik() || rura())) return;
        const bool zN = m_.Schemat_preta == 3;
        linia_tekstu("3.", y_, T(TEKST_WARUNEK));
        // Said under the heading, before the checks it is about: a lone
        // line after them would go over to the next page with what follows.
        if (!zN) {
            y_ += 4.5f;
            const bool rozciaganie = m_.Sily[core::sloty::sily::N] >= 0.01f;
            linia_tekstu("3.", y_,
                         S(Slowo::Bez_czlonu_sily_podluznej) +
                             (rozciaganie ? S(Slowo::Rozciaganie_pominiete) : std::string(" (N = 0).")));
            y_ += 2;
        }
        Warunek_liniowy(0, zN);
        Warunek_liniowy(1, zN);
    }

    // One linear interaction check (p 0 about y, 1 about z); without the
    // axial term (zN false) the moment terms move left into its place.
    void Warunek_liniowy(int p, bool zN) {
        const auto& W = m_.Wyniki_0;
        const float aN = std::fabs(m_.Sily[core::sloty::sily::N]);
        const float NRd = W[S34::N_Rd], MyRd = W[S34::M_y_Rd], MzRd = W[S34::M_z_Rd];
        const float chi = p == 0 ? m_.Wyniki_el->Chi_y : m_.Wyniki_el->Chi_z;
        const float k1 = p == 0 ? m_.Wyniki_el->Kyy : m_.Wyniki_el->Kzy;
        const float k2 = p == 0 ? m_.Wyniki_el->Kyz : m_.Wyniki_el->Kzz;
        const auto u = sprawdzony(Warunki_elementu(m_)[static_cast<std::size_t>(p)].wytezenie);
        const float dx = zN ? 0.0f : -21.0f;
        auto x_ = [dx](float x) { return std::to_string(static_cast<int>(x + dx)) + "."; };
        y_ += p == 0 ? 5.2f : 11.5f;
        if (zN) {
            k_.plik.linia_tekstu("42.", y_ - NAD_KRESKA, "|N", p == 0 ? ",1,1.5,3.2" : ",,1.5,3.2");
            indeks("Ed", "| ");
            k_.plik.kreska("39.", "52.", y_ - 1.1f);
            if (p == 0) {
                k_.plik.grecka("39.", y_ + 1.6f, Grecka::chi);
                k_.plik.indeks(" y", Indeks::Sredni, Styl::Pelny, "1.4");
                k_.plik.powrot(" · N", Styl::Rozmiar, "0.8");
                k_.plik.indeks("Rd");
                linia_tekstu("54", y_, " + ");
            } else {
                k_.plik.grecka("39.", y_ + 1.6f, Grecka::chi);
                k_.plik.indeks(" z", Indeks::Sredni, Styl::Pelny, "1.4");
                k_.plik.powrot(" · N", Styl::Rozmiar, "0.8");
                k_.plik.indeks("Rd");
                k_.plik.linia_tekstu("", y_ + 1.5f, " ", OGON_ROZMIARU);
                linia_tekstu("55", y_, " + ");
            }
        }
        k_.plik.linia_tekstu(x_(60), y_ - NAD_KRESKA, "k", OGON_ROZMIARU);
        indeks(p == 0 ? " yy" : " zy", " · |M");
        indeks(" max,y,Ed", "|");
        k_.plik.kreska(x_(60), x_(84), y_ - 1.1f);
        k_.plik.linia_tekstu(x_(63), y_ + 1.8f, "M", p == 0 ? ",1,,3.2" : ",1,1.5,3.2");
        k_.plik.indeks(" y,Rd");
        k_.plik.powrot(" · ", Styl::Rozmiar, "0.7");
        // The chi on the baseline of the numerator's M, as the chi of the
        // first denominator stands: raised higher, it reaches the bar.
        k_.plik.grecka(Grecka::chi, "3,,@-0.5,,1.5,3.2,,,,,,400,2");
        k_.plik.indeks(" LT", Indeks::Sredni, Styl::Pelny, p == 0 ? "1.4" : "1.3");
        k_.plik.linia_tekstu(x_(85), y_, " + ", OGON_ROZMIARU);
        k_.plik.linia_tekstu(x_(91), y_ - NAD_KRESKA, "k", "");
        indeks(p == 0 ? " yz" : " zz", " · |M");
        indeks(" max,z,Ed", "|");
        k_.plik.kreska(x_(90), x_(114), y_ - 1.1f);
        if (p == 0) {
            k_.plik.linia_tekstu(x_(98), y_ + 1.9f, "M", ",1,,3.2");
            k_.plik.indeks("z,Rd", Indeks::Sredni, Styl::Rozmiar, "1.1");
            k_.plik.linia_tekstu(x_(114), "@-2.4", "  = ", OGON_ROZMIARU);
        } else {
            k_.plik.linia_tekstu(x_(98), y_ + 1.9f, "M", OGON_ROZMIARU);
            tekst({"3,,@1.,1,,2.6"}, " z,Rd");
            k_.plik.linia_tekstu(x_(115), "@-2.1", " = ", ",1,,3.2");
        }
        y_ += 7.5f;
        const std::string czlon_N = zN ? F(aN, "####0.0") + " / (" + F(chi, "#0.0000") + " · " : std::string();
        if (p == 0) linia_tekstu("29.", y_, " = " + czlon_N);
        else k_.plik.linia_tekstu("29.", y_, " = " + czlon_N, "");
        k_.plik.dalej((zN ? F(NRd, "####0.0") + ") + " : std::string()) + F(k1, "#0.000") + " · " +
                      F(m_.Wyniki_el->Max_My, "####0.0"));
        k_.plik.dalej(" / (" + F(m_.Wyniki_el->Chi_LT, "#0.0000") + " · " + F(MyRd, "####0.0") + ") + ");
        k_.plik.dalej(F(k2, "#0.000") + " · " + F(m_.Wyniki_el->Max_Mz, "####0.0") + " / " + F(MzRd, "####0.0"));
        k_.plik.dalej(" = " + wartosc(u));
        if (u) Jedynka(k_, *u, Wzor(m_, p == 0 ? "(6.61)" : "(6.62)"));
        Wzor_obok(p == 0 ? "(6.61)" : "(6.62)");
    }
};

}  // namespace

void Pisz_statecznosc(Kontekst& k) {
    Pisz_wyboczenie_elementu(k);
    Pisz_zwichrzenie_elementu(k);
    Pisz_warunki_elementu(k);
}
void Pisz_wyboczenie_elementu(Kontekst& k) { Statecznosc(k).Pisz_wyboczenie_elementu(); }
void Pisz_zwichrzenie_elementu(Kontekst& k) { Statecznosc(k).Pisz_dalsze_dane(); }
void Pisz_warunki_elementu(Kontekst& k) { Statecznosc(k).Pisz_warunki(); }

std::optional<Werdykt> Werdykt_elementu(const core::Model& m) {
    if (m.Zadanie != 1) return std::nullopt;
    // The larger of the checks, the first of equal ones; none when one
    // cannot be formed.
    std::optional<Werdykt> w;
    for (const Warunek_elementu& c : Warunki_elementu(m)) {
        if (!c.wytezenie) return std::nullopt;
        if (!w || *c.wytezenie > w->wytezenie) w = Werdykt{*c.wytezenie, c.nazwa};
    }
    return w;
}

}  // namespace report::Vq_Wyniki
