// The input-data block, the first body block of the member report: the
// heading, the pictures of the section, its dimensions and properties, the
// steel, the section class, the design forces (at both member ends for a
// member check) and, with a shear force, the web shear slenderness. It sets
// the running y and the y of the buckling-scheme pictures for the blocks
// that follow.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "bloki.h"
#include "core/numbers.h"
#include "core/sloty_sil.h"
#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "slowa.h"

namespace report::Vq_Wyniki {

namespace sily = core::sloty::sily;
using report_format::Grecka;
using report_format::Indeks;
using report_format::Liczba;
using report_format::OGON_LINII;
using report_format::OGON_LINII_ZE_SPACJA;
using report_format::OGON_ROZMIARU;
using report_format::POWROT_DO_LINII;

namespace {

// Characters of a UTF-8 text.
std::size_t Liczba_znakow(std::string_view t) {
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr int TEKST_NAGLOWEK_PRZEKROJU = 131;
constexpr int TEKST_NAGLOWEK_ELEMENTU = 132;
constexpr int TEKST_STAL = 5;
constexpr int TEKST_KLASA = 74;
constexpr int TEKST_SILY = 61;
constexpr int TEKST_SILA_PODLUZNA = 62;
constexpr int TEKST_MOMENTY = 63;
constexpr int TEKST_SILY_POPRZECZNE = 64;
constexpr int TEKST_SMUKLOSC_SRODNIKA = 27;
constexpr int TEKST_NA_GORACO = 79;
constexpr int TEKST_NA_ZIMNO = 80;
constexpr int TEKST_PROMIEN_NAROZA = 85;  // "r - inner corner radius" of a tube

class Dane {
public:
    explicit Dane(Kontekst& k) : k_(k), m_(k.m), y_(k.Pozycja_y) {}

    void Pisz() {
        Naglowek_i_rysunki();
        Wymiary();
        Wlasciwosci();
        Stal_i_klasa();
        Sily();
        Pisz_smuklosc_srodnika();
    }

private:
    Kontekst& k_;
    const core::Model& m_;
    float& y_;

    const std::string& T(int nr) const { return m_.Teksty[nr]; }
    bool element() const { return m_.Zadanie != 0; }
    bool kod(std::string_view c) const { return m_.Kod_przekroju == c; }

    // A line at x 3, 29 or 41 (tail without the blank) or at x 46, 86, 98
    // (tail with it); at x 125 the y has one integer place less.
    void linia(std::string_view x, std::string_view tresc) {
        const bool bez_spacji = x == "3." || x == "29." || x == "41.";
        k_.plik.linia_tekstu(x, y_, tresc, bez_spacji ? OGON_LINII : OGON_LINII_ZE_SPACJA);
    }
    void linia_125(std::string_view ogon, std::string_view tresc) {
        k_.plik.linia_tekstu("125.", Liczba(y_, "##0.0"), tresc, ogon);
    }
    void tekst(report_format::Rekord r, std::string_view tresc) { k_.plik.tekst(r, tresc); }

    static std::string mm(float v) { return F(v, "####0.0") + " mm"; }

    void Naglowek_i_rysunki() {
        k_.plik.linia_tekstu("46.", "25.", T(element() ? TEKST_NAGLOWEK_ELEMENTU : TEKST_NAGLOWEK_PRZEKROJU),
                             ",1,1.9,4.0,1.,0.,0,0,0,400,5");
        k_.plik.obraz("2.", "20.5", "40.", "50.", k_.obraz("Vqrys1.bmp"));
        y_ = 31;
        if (kod("DTWA")) {
            linia("46.", m_.Nazwa_profilu);
            y_ += 4;
        } else if (kod("DTSS") || kod("RURP") || kod("RURA")) {
            // the dimension sketch of a welded section or a tube, in the
            // free room between the dimensions (to x 76) and the
            // properties (from x 125), above the steel line: large enough
            // for its labels to read like the body text
            k_.plik.obraz("80.", "29.", "42.", "37.", k_.obraz("Vqrys2.bmp"));
        }
    }

    // A symbol with an index at x 46: the letter, the index, back to the
    // line, then " = " and the value. A narrow index (Indeks::Wasko) keeps
    // its width on the way back.
    void wymiar_z_indeksem(std::string_view litera, Indeks rozmiar, std::string_view indeks, float v) {
        linia("46.", litera);
        k_.plik.indeks(indeks, rozmiar);
        if (rozmiar == Indeks::Wasko) k_.plik.powrot_w_szerokosci_indeksu(" = " + mm(v));
        else k_.plik.powrot(" = " + mm(v));
    }

    void linia_formowania() {
        k_.plik.linia_tekstu("46.", y_, T(m_.Goraco_zimno == 0 ? TEKST_NA_GORACO : TEKST_NA_ZIMNO),
                             ", 1,1.5,3.0,1.,0.,0,0,0,400,5");
    }

    void Wymiary() {
        const core::Wymiary_przekroju& w = m_.Wymiary;
        if (kod("DTWA") || kod("DTSS")) {
            linia("46.", "h = " + mm(w.Wym_h));
            y_ += 4;
            wymiar_z_indeksem("b", Indeks::Wasko, "f", w.Wym_b);
            y_ += 4;
            wymiar_z_indeksem("t", Indeks::Wymiaru, "f", w.Wym_tf);
            y_ += 4;
            wymiar_z_indeksem("t", Indeks::Wymiaru, "w", w.Wym_tw);
            // the root radius of a rolled section, which the class block's
            // widths c are formed with (a welded section has none)
            if (kod("DTWA") && w.Wym_r > 0) {
                y_ += 4;
                linia("46.", "r = " + mm(w.Wym_r));
            }
            y_ = 31;
            linia_125(OGON_LINII_ZE_SPACJA, "t");
            k_.plik.indeks_i_dalej("max", " = " + F(m_.Wlasciwosci.Tmax, "###0.0") + " mm", Indeks::Maly);
        } else if (kod("RURP")) {
            linia("46.", "h = " + mm(w.Wym_h));
            y_ += 4;
            wymiar_z_indeksem("b", Indeks::Wasko, "f", w.Wym_b);
            y_ += 4;
            linia("46.", "t = " + mm(w.Wym_tf));
            y_ += 4;
            linia("46.", "r = " + mm(w.Wym_r));
            y_ += 4;
            linia_formowania();
            // What r is: the radius of the inner face at a corner, set a
            // little narrower to end before the dimension sketch.
            y_ += 4;
            k_.plik.linia_tekstu("46.", y_, T(TEKST_PROMIEN_NAROZA), ", 1,1.,2.4,1.,0.,0,0,0,400,5");
        } else if (kod("RURA")) {
            linia("46.", "D = " + mm(w.Wym_h));
            y_ += 4;
            linia("46.", "t = " + mm(w.Wym_tw));
            y_ += 4;
            linia_formowania();
        }
    }

    void Wlasciwosci() {
        const core::Wlasciwosci_przekroju& p = m_.Wlasciwosci;
        constexpr std::string_view OGON_SCINANIA = ", 1,,3.2,1.,0.,0,0,0,400,5";
        const std::string& J = W_jezyku(m_, Slowo::Moment_bezwladnosci);
        struct Wiersz {
            const char* symbol;
            const char* indeks;  // empty: "A = " without an index
            float wartosc;
            const char* wykladnik;
            std::string_view ogon;
        };
        const Wiersz wiersze[] = {
            {"A = ", "", p.A, "2", OGON_LINII_ZE_SPACJA},
            // the shear areas that the shear resistances are formed on
            {"A", "v,y", p.Pole_scinania_y, "2", OGON_SCINANIA},
            {"A", "v,z", p.Pole_scinania_z, "2", OGON_SCINANIA},
            // the second moments of area: I in English, J in Polish use
            {J.c_str(), "y", p.Jy, "4", OGON_ROZMIARU},
            {J.c_str(), "z", p.Jz, "4", OGON_ROZMIARU},
            {"W", "y", p.Wy, "3", OGON_ROZMIARU},
            {"W", "z", p.Wz, "3", OGON_ROZMIARU},
            {"W", "pl,y", p.Wypl, "3", OGON_ROZMIARU},
            {"W", "pl,z", p.Wzpl, "3", OGON_ROZMIARU},
        };
        y_ = 35;
        bool pierwszy = true;
        for (const Wiersz& w : wiersze) {
            if (!pierwszy) y_ += 4;
            pierwszy = false;
            const std::string wartosc = core::Formatuj_wg_wielkosci(w.wartosc) + " cm";
            if (*w.indeks == 0) {
                linia_125(w.ogon, w.symbol + wartosc);
            } else {
                linia_125(w.ogon, w.symbol);
                k_.plik.indeks_i_dalej(w.indeks, " = " + wartosc, Indeks::Duzy);
            }
            k_.plik.wykladnik(w.wykladnik);
        }
    }

    void Stal_i_klasa() {
        k_.plik.linia_tekstu("46.", "70.", T(TEKST_STAL) + m_.Nazwa_stali + "  f");
        k_.plik.indeks("y", Indeks::Duzy);
        k_.plik.powrot_w_szerokosci_indeksu(" = " + G(m_.Granica_plast) + " N/mm");
        k_.plik.wykladnik("2");
        // The one partial factor, used for gamma_M0 and gamma_M1 alike.
        k_.plik.powrot_z_wykladnika("   ");
        k_.plik.grecka(Grecka::gamma);
        k_.plik.indeks("M0", Indeks::Duzy, true);
        k_.plik.powrot(" = ", true);
        k_.plik.grecka(Grecka::gamma);
        k_.plik.indeks("M1", Indeks::Duzy, true);
        k_.plik.powrot(" = " + F(m_.gamaM, "0.00"), true);
        if (Klasa_w_danych(m_)) {
            const std::string klasa = T(TEKST_KLASA) + " (x/y/z): " +
                                      Z_nierownoscia(m_.Klasa_0.Tekst + m_.Dopisek_scin_1 + m_.Dopisek_scin_2);
            // The line starts at x 105 and ends inside the frame (x 177): a
            // long class text (shear class notes after an ended check or
            // under torsion) starts further left, where the line is free
            // from x 50 on. About 1.45 mm a character at this height.
            const double szerokosc = 1.45 * static_cast<double>(Liczba_znakow(klasa));
            const float x = static_cast<float>(std::clamp(176.0 - szerokosc, 50.0, 105.0));
            if (x >= 105) k_.plik.linia_tekstu("105.", "74.", klasa);
            else k_.plik.linia_tekstu(Liczba(x, "##0.0"), "74.", klasa);
        }
    }

    // The symbol with its index and " = " at x 29.
    void symbol(std::string_view litera, std::string_view indeks) {
        linia("29.", litera);
        k_.plik.indeks_i_dalej(indeks, " = ", Indeks::Duzy);
    }

    // A value of end b beside the row of end a.
    void Pisz_wartosc_b(std::string_view litera, std::string_view indeks, int numer_sily) {
        linia("86.", litera);
        k_.plik.indeks(indeks, Indeks::Duzy);
        tekst({"3,,@-1.,1,1.3,3.2"}, " = ");
        const bool moment = numer_sily == sily::M_y_b || numer_sily == sily::M_z_b;
        linia("98.", F_dokladnie(m_.Sily[numer_sily], "####0.0") + (moment ? " kNm" : " kN"));
    }

    void Sily() {
        const auto& S = m_.Sily;
        y_ = 74;
        linia("3.", T(TEKST_SILY));
        const float N = S[sily::N];
        const int slowo_N = std::fabs(N) < 0.01f ? 2 : N < 0 ? 3 : 4;
        // One row a force, 4 mm apart: the label of its group, the symbol
        // with its index, the value at end a (and at end b in a member
        // check; the shear Vz of end b follows the brackets).
        struct Wiersz {
            int etykieta;  // language text of the group, 0 none
            const char* litera;
            const char* indeks;
            int sila, sila_b;  // force numbers of end a and end b (-1 none)
            const char* maska;
            const char* jednostka;
        };
        const Wiersz wiersze[] = {
            {TEKST_SILA_PODLUZNA, "N", "Ed", sily::N, -1, "#####0.0", " kN"},
            {TEKST_MOMENTY, "M", "y,Ed", sily::M_y_a, sily::M_y_b, "####0.0", " kNm"},
            {0, "M", "z,Ed", sily::M_z_a, sily::M_z_b, "####0.0", " kNm"},
            {0, "M", "x,Ed", sily::M_s, -1, "####0.0", " kNm"},
            {TEKST_SILY_POPRZECZNE, "V", "y,Ed", sily::V_y_a, sily::V_y_b, "####0.0", " kN"},
            {0, "V", "z,Ed", sily::V_z_a, -1, "####0.0", " kN"},
        };
        for (const Wiersz& w : wiersze) {
            y_ += 4;
            if (w.etykieta == TEKST_MOMENTY)
                k_.plik.linia_tekstu("3.", y_, T(w.etykieta), ",1,1.3,3.2,1.,0.,0,0,0,400,5");
            else if (w.etykieta != 0) linia("3.", T(w.etykieta));
            symbol(w.litera, w.indeks);
            std::string wartosc = F_dokladnie(S[w.sila], w.maska) + w.jednostka;
            if (w.sila == sily::N) wartosc += "  " + T(slowo_N);
            linia("41.", wartosc);
            if (element() && w.sila_b >= 0) Pisz_wartosc_b(w.litera, w.indeks, w.sila_b);
        }

        k_.Pozycja_y_schematow = y_ + 2;
        if (element()) {
            // Brackets gather the rows of each end under its label.
            k_.plik.obraz("57.", "80.", "3.", "18.", k_.obraz("Nawias.bmp"));
            k_.plik.linia_tekstu("61.", "90.", T(TEKST_KONIEC) + "a", "");
            Pisz_wartosc_b("V", "z,Ed", sily::V_z_b);
            k_.plik.obraz("114.", "80.", "3.", "18.", k_.obraz("Nawias.bmp"));
            k_.plik.linia_tekstu("118.", "90.", T(TEKST_KONIEC) + "b", "");
        }
        y_ += 4.5f;
    }

    // The web shear slenderness h_w / t_w against 72 eps, where the web
    // shear stop tests the web: not for a circular tube, which has none.
    void Pisz_smuklosc_srodnika() {
        if (kod("RURA")) return;
        const bool scinanie =
            std::fabs(m_.Sily[sily::V_z_a]) > 0.01f || (element() && std::fabs(m_.Sily[sily::V_z_b]) > 0.01f);
        if (!scinanie) return;
        const float t = kod("RURP") ? m_.Wymiary.Wym_tf : m_.Wymiary.Wym_tw;
        if (!(t > 0) || !std::isfinite(t)) return;  // no web to state a slenderness of
        k_.plik.linia_tekstu("3.", y_, T(TEKST_SMUKLOSC_SRODNIKA), OGON_ROZMIARU);
        k_.plik.indeks_i_dalej("w", " / t");
        k_.plik.indeks_i_dalej("w", " = " + F(m_.Wlasciwosci.Hw / t, "##0.0") + " < 72");
        // epsilon in the Greek face at the text size, and the value after it
        k_.plik.grecka(Grecka::epsilon, "3,,,1,1.5,3.2,,,0,,,,2");
        tekst({"3,,,1,1.5,3.2,,,0,,,,5"}, " = " + F(72 * m_.Eps, "##0.0"));
        y_ += 4;
    }
};

}  // namespace

void Pisz_dane(Kontekst& k) { Dane(k).Pisz(); }

bool Klasa_w_danych(const core::Model& m) {
    // Without any force the classification finds no rule and leaves
    // class 0 with its shear notes, "0 [≤0(Vy),≤0(Vz)]": nothing to print.
    return !m.Klasa_0.Tekst.empty() && !(m.Zadanie == 0 && m.Stan_sil_0 == 0 && m.Klasa_0.Tekst.rfind("0 [", 0) == 0);
}

}  // namespace report::Vq_Wyniki
