// The cross-section check block of the member report: what the block
// writers of the force-state codes share. One Blok_nosnosci is the block of
// one location being written: its forces, its result slots, the running y
// and the pending second opening record, with the small record idioms the
// forms are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bloki.h"
#include "core/model.h"
#include "core/sloty_wynikow.h"
#include "raport.h"
#include "report_format/pisarz.h"

namespace report {

// Language texts of the block (the wording is in HmPL.txt and HmGB.txt).
inline constexpr int TEKST_NOSNOSC = 52;        // opens the resistance line
inline constexpr int TEKST_WARUNEK = 133;       // opens each check line
inline constexpr int TEKST_GRANICA_ZRED = 134;  // reduced yield strength
inline constexpr int TEKST_KONIEC = 135;        // the word for a member end
inline constexpr int TEKST_PRZERWANE = 81;      // a check that ended on a ratio above 1.0
inline constexpr int TEKST_PRZERWANE_KONIEC = 82;
inline constexpr int TEKST_NIEOBLICZONE = 83;  // a ratio with a zero resistance
inline constexpr int TEKST_WYPADKOWA = 84;     // resultant shear of a circular tube

// The index records of the block's fractions: the usual one (1.3 by
// 2.6 mm), the same with the whole style, and the small one of the simple
// force states (1.25 by 2.5 mm).
inline constexpr std::string_view INDEKS = report_format::INDEKS_SREDNI;
inline constexpr std::string_view INDEKS_MALY = report_format::INDEKS_MALY;
inline constexpr std::string_view INDEKS_STYL = "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5";

// A computed x or y field: one decimal and a decimal point ("31.0").
inline report_format::Liczba Y(float v) { return report_format::Liczba(v, "###0.0"); }

// A number inside a payload with the system's decimal separator.
std::string F(double v, std::string_view maska);
std::string F(float v, std::string_view maska);
// A value as it was given (a typed force, a moment): the mask's decimals
// at least, and more where the value has them (18.75, not 18.8), grouped
// in thousands, so that the page gives the very value the check took.
// The mask has no blanks.
std::string F_dokladnie(float v, std::string_view maska);
// A single value in the system's general number format: up to seven
// significant digits, no trailing zeros, the system's decimal separator,
// grouped in thousands as every number of the report.
std::string G(float v);

class Blok_nosnosci {
public:
    Blok_nosnosci(Kontekst& k, int lok);

    Kontekst& k;
    const core::Model& m;
    const int lok;
    const core::Blok_wynikow& s;         // the location's result slots s0..s11
    float& y;                            // Pozycja_y
    const float N;                       // with its sign
    const float aN, aMy, aMz, aVy, aVz;  // magnitudes of the location's forces

    const std::string& tekst_jezyka(int nr) const { return m.Teksty[nr]; }

    // A text record built of literal pieces and numbers, then its payload.
    void tekst(report_format::Rekord r, std::string_view tresc) { k.plik.tekst(r, tresc); }
    // A body line at x ("3.") and y, with the usual tail or another.
    void linia(std::string_view x, float y_linii, std::string_view tresc,
               std::string_view ogon = report_format::OGON_LINII) {
        k.plik.linia_tekstu(x, y_linii, tresc, ogon);
    }
    // A value continuing the line where the text before ended, at y (the
    // result of a fraction, level with its bar), in the body text's size.
    void wartosc(float y_linii, std::string_view tresc) {
        k.plik.linia_tekstu("", y_linii, tresc, report_format::OGON_ROZMIARU);
    }
    // A fraction of one letter over the same letter (the writer's
    // `ulamek`, the bar from x1 to x2 at h), which the lines written after
    // the block keep clear of.
    void ulamek(const report_format::Miejsce& licznik, std::string_view litera, std::string_view rek_indeksu_l,
                std::string_view indeks_l, std::string_view x1, std::string_view x2, float h,
                const report_format::Miejsce& mianownik, std::string_view rek_indeksu_m, std::string_view indeks_m);
    // An index on the current line, then back to the line with what follows
    // it (" = 470.0 kN").
    void indeks(std::string_view idx, std::string_view dalej) { k.plik.indeks_i_dalej(idx, dalej); }

    // The second opening record waits for the first payload of the form.
    void ustaw_oczekujacy(float y_linii);
    void tresc_oczekujaca(std::string_view tresc);
    bool oczekuje() const { return oczekujacy_.has_value(); }

    // A ratio that the block forms itself: empty, and the block marked as
    // not fully evaluated, when the divisor is zero or the result is not a
    // finite number.
    std::optional<float> iloraz(float licznik, float mianownik);
    // A ratio stored by the check, printed when the resistance it was
    // formed with is a usable number.
    std::optional<float> zapisany(float wspolczynnik, float nosnosc);
    // Sums of ratios: empty as soon as one term is.
    static std::optional<float> suma(std::optional<float> a, std::optional<float> b);

    // The verdict on a ratio that could be evaluated, for the check named.
    void werdykt(std::optional<float> r, Opis_warunku warunek = {});

    // An exponent or a factor that must be a positive finite number.
    std::optional<float> dodatni(float v);

    // When a ratio of the block could not be evaluated, a line that says so:
    // y advances by `przed`, the line is written there, and y advances by
    // `po`. Nothing when every ratio was evaluated.
    void uwaga_o_nieobliczonych(float przed, float po);
    bool nieobliczone() const { return nieobliczone_; }

private:
    std::optional<float> oczekujacy_;  // the y of the pending record
    bool nieobliczone_ = false;
};

// The forms of the force-state codes 7 and 8, after the opening lines.
void Pisz_kod_7(Blok_nosnosci& b);
void Pisz_kod_8(Blok_nosnosci& b);

}  // namespace report

namespace report::Vq_Wyniki {

// " = A f_y / gamma_M0 = 53.812 · 23.50 / 1.00" (A_eff of a class 4
// section) after the axial resistance on its line, where the numbers give
// it (A in cm2, f_y in kN/cm2).
void Pisz_N_Rd_z_pola(Blok_nosnosci& b, float NRd);

// How the moment resistance about the axis os (0 y, 1 z) is formed from
// the modulus the check took by the location's class: W_pl,y (classes 1
// and 2), W_el,y (3), the effective W_eff,y of this location (4, W_el,y
// where it formed none for the axis), in cm3 and f_y in kN/cm2. With
// `w_linii` " = W_pl,y f_y / gamma_M0 = 628.4 · 23.50 / 1.00 / 100" after
// the resistance on its line; without, the line
// "M_c,y,Rd = W_pl,y f_y / gamma_M0 = ... / 100 = 247.5 kNm" at x 29, y
// advanced by 4.5 before it. Nothing where the printed numbers do not give
// back the resistance the check found.
void Pisz_M_Rd_z_wskaznika(Blok_nosnosci& b, int os, float MRd, bool w_linii);

// How an I-section's M_N,y,Rd and M_N,z,Rd follow from n and a ((6.36),
// (6.38)), the moment resistance where (6.36) reaches above it: lines at
// x 29, y advanced before each. Nothing for another section kind, or where
// the numbers do not give the reduced resistances the check found.
void Pisz_redukcje_M_N(Blok_nosnosci& b, float NRd, float MyRd, float MzRd, float MNy, float MNz);

// The biaxial-bending criterion (M_y,Ed / M_N,y,Rd)^alpha +
// (M_z,Ed / M_N,z,Rd)^beta on the current line; leaves y unchanged.
void Pisz_zginanie_ukosne(Blok_nosnosci& b, float MNy, float MNz, float alfa, float beta, float aMy, float aMz);

// The check of a class 3 or 4 circular tube: N_Ed / N_Rd + M_yz,Ed / M_Rd.
// Gives the pending record its payload; advances y by 9.5 before its line
// and by 8.5 after it.
void Pisz_interakcje_rury(Blok_nosnosci& b, float NRd, float MRd, float aMy, float aMz);

}  // namespace report::Vq_Wyniki
