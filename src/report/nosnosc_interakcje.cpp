// Two interactions that end a combined cross-section check in the report:
// the biaxial-bending criterion of EN 1993-1-1 (6.41) with the exponents
// alpha and beta, and the linear check of a class 3 or 4 circular tube
// under axial force and the resultant moment. The resistance check
// prepares both; the report evaluates them, prints the formula with its
// values and gives the verdict.
#include <cmath>

#include "nosnosc.h"

namespace report::Vq_Wyniki {

using report_format::OGON_LINII;
using report_format::OGON_ROZMIARU;

void Pisz_zginanie_ukosne(Blok_nosnosci& b, float MNy, float MNz, float alfa, float beta, float aMy, float aMz) {
    const float y = b.y;
    // Bending about one axis: the criterion is M_Ed <= M_N,Rd (6.31), whose
    // ratio is the utilisation; (6.41) would raise it to its exponent.
    const bool bez_y = aMy < 0.01f, bez_z = aMz < 0.01f;
    if (bez_y != bez_z) {
        const std::string o = bez_z ? " y" : " z";
        const float M = bez_z ? aMy : aMz, MN = bez_z ? MNy : MNz;
        b.ulamek({"49.9", Y(y - 2.7f), OGON_ROZMIARU}, "M", INDEKS, o + ",Ed", "48.4", "59.4", y - 1.1f,
                 {"48.6", Y(y + 1.9f), OGON_ROZMIARU}, INDEKS, o + ",N,Rd");
        const auto r = b.iloraz(M, MN);
        b.linia("61.", y,
                r ? " = " + F(M, "####0.0") + " / " + F(MN, "####0.0") + " = " + F(*r, "#0.000") : std::string(" "));
        b.werdykt(r, Wzor(b.m, "(6.31)"));
        return;
    }
    // The two fractions in parentheses tall enough to enclose them (the
    // numerator's capitals 5 mm above the line, the denominator's index
    // 3.5 mm below it), each bar as long as its denominator, the longer
    // part; the exponents in the Greek face, "=" clear of the last bracket.
    constexpr std::string_view NAWIAS = ",1,3.,9.5,1.,0.,0,0,0,400,5";
    b.linia("45.", y + 1.7f, "(", NAWIAS);
    b.ulamek({"49.9", Y(y - 2.7f), OGON_ROZMIARU}, "M", INDEKS, " y,Ed", "48.4", "59.4", y - 1.1f,
             {"48.6", Y(y + 1.9f), OGON_ROZMIARU}, INDEKS, " y,N,Rd");
    b.linia("59.6", y + 1.7f, ")", NAWIAS);
    b.linia("62.9", y - 4.3f, "a", ",1,1.3,2.6,1.,0,0,0,0,400,2");
    b.linia("65.4", y, "+");
    b.linia("67.9", y + 1.7f, "(", NAWIAS);
    b.ulamek({"73.2", Y(y - 2.7f), OGON_ROZMIARU}, "M", INDEKS, " z,Ed", "71.4", "82.4", y - 1.1f,
             {"71.6", Y(y + 1.9f), OGON_ROZMIARU}, INDEKS, " z,N,Rd");
    b.linia("82.6", y + 1.7f, ")", NAWIAS);
    b.linia("86.", y - 4.3f, "b", ",1,1.3,2.6,1.,0,0,0,0,400,2");

    // The printed quotients are single values; the criterion is summed from
    // the quotients and powers in double precision. The moments come as
    // magnitudes, so no power of a negative base is taken.
    const auto ry = b.iloraz(aMy, MNy);
    const auto rz = b.iloraz(aMz, MNz);
    const auto a = b.dodatni(alfa);
    const auto be = b.dodatni(beta);
    if (ry && rz && a && be) {
        const double c =
            std::pow(double(aMy) / double(MNy), double(*a)) + std::pow(double(aMz) / double(MNz), double(*be));
        b.linia("88.", y, " =  (" + F(*ry, "#0.000") + ")");
        auto& p = b.k.plik;
        p.wykladnik_wyzej(F(*a, "#0.000"), report_format::Indeks::Sredni, "2.");
        p.powrot_z_wyzszego_wykladnika(" + (" + F(*rz, "#0.000") + ")", "2.");
        p.wykladnik_wyzej(F(*be, "#0.000"), report_format::Indeks::Sredni, "2.");
        p.powrot_z_wyzszego_wykladnika(" = " + F(c, "#0.000"), "2.");
        b.werdykt(static_cast<float>(c), Wzor(b.m, "(6.41)"));
    } else {
        b.linia("88.", y, " ");
    }
}

void Pisz_interakcje_rury(Blok_nosnosci& b, float NRd, float MRd, float aMy, float aMz) {
    float& y = b.y;
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_WARUNEK));
    y += 9.5f;
    b.ulamek({"4.", Y(y - 2.7f), OGON_LINII}, "N", INDEKS_STYL, "Ed", "3.", "10.", y - 1.1f,
             {"4.", Y(y + 1.9f), OGON_ROZMIARU}, INDEKS, "Rd");
    b.linia("11.", y - 0.1f, "+");
    b.ulamek({"15.", "@-2.7", OGON_ROZMIARU}, "M", INDEKS, "yz,Ed", "14.", "25.", y - 1.1f,
             {"15.", Y(y + 1.9f), OGON_LINII}, INDEKS_STYL, "y/z,Rd");

    // The resultant moment of a tube, rounded to a single value.
    const float Myz = static_cast<float>(std::sqrt(double(aMy) * aMy + double(aMz) * aMz));
    const auto rn = b.iloraz(b.aN, NRd);
    const auto rm = b.iloraz(Myz, MRd);
    const auto razem = Blok_nosnosci::suma(rn, rm);
    b.linia("26.5", y - 0.1f,
            razem ? " = " + F(*rn, "#0.000") + " + " + F(*rm, "#0.000") + " = " + F(*razem, "#0.000") : " ");
    b.werdykt(razem, Wzor(b.m, "(6.2)"));
    y += 8.5f;
}

}  // namespace report::Vq_Wyniki
