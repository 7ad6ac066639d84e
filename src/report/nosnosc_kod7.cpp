// Force state 7 of the cross-section check block: axial force with bending
// and no shear, or bending about both axes. The resistance line, for the
// plastic form the moment resistances reduced for the axial force, and the
// check: the linear sum N/N_Rd + M_y/M_y,Rd + M_z/M_z,Rd (form 0, where a
// class 4 section adds the moment N e_N of its shifted centroid to M_y), or
// the biaxial-bending criterion (form 1).
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "nosnosc.h"

namespace report {

namespace S7 = core::sloty::kod7;  // the slots of force-state code 7
using report_format::Indeks;
using report_format::OGON_ROZMIARU;
using report_format::Styl;

namespace {

constexpr std::string_view STYL_5 = ",1,1.5,3.2,,,,,,,5";

// The linear sum on its second line yB. With a class 4 section (d = 12) the
// numerator of the middle fraction gains N_Ed * e_z and what follows it
// moves right by d.
void Pisz_sume_liniowa(Blok_nosnosci& b, float yB, std::optional<float> rn, std::optional<float> rmz) {
    const core::Wartosci_lokalizacji& w = b.m.Wartosci_lok[b.lok];
    // The effective section of this location: values formed for another
    // location or for the member check are not this one's.
    const bool klasa_4 = w.Wy_eff != 0;
    // The middle fraction's bar as long as its numerator: 9 mm, 25 mm with
    // N_Ed e_N; what follows it moves right by the difference e.
    const float e = klasa_4 ? 16.0f : 0.0f;
    auto& p = b.k.plik;

    b.ulamek({"4.", Y(yB - 2.7f), STYL_5}, "N", INDEKS, "Ed", "3.", "10.", yB - 1.1f,
             {"4.", Y(yB + 1.9f), OGON_ROZMIARU}, INDEKS, "Rd");
    b.linia("", yB - 0.1f, "  +", STYL_5);
    p.linia_tekstu("15.", "@-2.7", " M", STYL_5);
    p.indeks("y,Ed", Indeks::Sredni, Styl::Kroj);
    if (klasa_4) {
        p.powrot(" + N", Styl::Kroj);
        p.indeks("Ed", Indeks::Sredni, Styl::Kroj);
        p.powrot(" · e", Styl::Kroj);
        p.indeks("N", Indeks::Sredni, Styl::Kroj);
    }
    p.kreska("15.", core::Formatuj_kropka(24 + e, "###0.0"), yB - 1.1f);
    b.linia("15.", yB + 1.9f, " M", report_format::OGON_ROZMIARU);
    p.indeks("y,Rd");
    p.linia_tekstu(Y(24 + e), Y(yB - 0.1f), " +", STYL_5);
    const std::string x32 = core::Formatuj_kropka(28 + e, "###0.0");
    const std::string x43 = core::Formatuj_kropka(37 + e, "###0.0");
    b.ulamek({Y(28 + e), Y(yB - 2.7f), STYL_5}, " M", INDEKS, "z,Ed", x32, x43, yB - 1.1f,
             {Y(28 + e), Y(yB + 1.9f), OGON_ROZMIARU}, INDEKS, "z,Rd");

    // The additional moment |N e_N| in kNm: N in kN, e_N in mm.
    const float dM = klasa_4 ? std::fabs(b.N * w.Przesun_eNy) / 1000 : 0.0f;
    const auto t2 = b.iloraz(dM + b.aMy, b.s[S7::M_y_Rd]);
    const auto razem = Blok_nosnosci::suma(Blok_nosnosci::suma(rn, t2), rmz);
    if (razem) {
        p.linia_tekstu(Y(40 + e), Y(yB - 0.1f), " = " + F(*rn, "#0.000") + " + ", STYL_5);
        p.dalej(F(*t2, "#0.000") + " + ");
        p.dalej(F(*rmz, "#0.000") + " = ");
        p.dalej(F(*razem, "#0.000"));
        b.werdykt(razem, Wzor(b.m, klasa_4 ? "(6.44)" : "(6.2)"));
    } else {
        p.linia_tekstu(Y(40 + e), Y(yB - 0.1f), " ", STYL_5);
    }
    if (klasa_4) {
        // The shift of the effective section's centroid that the sum uses.
        b.y = yB + 7.5f;
        b.linia("15.", b.y, "e", STYL_5);
        p.indeks("N", Indeks::Sredni, Styl::Kroj);
        p.powrot(" = " + F(std::fabs(w.Przesun_eNy), "##0.0") + " mm,   N", Styl::Kroj);
        p.indeks("Ed", Indeks::Sredni, Styl::Kroj);
        p.powrot(" · e", Styl::Kroj);
        p.indeks("N", Indeks::Sredni, Styl::Kroj);
        p.powrot(" = " + F(dM, "###0.00") + " kNm", Styl::Kroj);
    }
}

}  // namespace

void Pisz_kod_7(Blok_nosnosci& b) {
    float& y = b.y;
    const core::int16 forma = core::Wariant(b.m, b.lok);
    const auto& s = b.s;

    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_NOSNOSC) + " N");
    b.indeks(" Rd", " = " + F(s[S7::N_Rd], "#####0.0") + " kN" + "     M");
    b.indeks(" y,Rd", " = " + F(s[S7::M_y_Rd], "#####0.0") + " kNm" + "     M");
    b.indeks(" z,Rd", " = " + F(s[S7::M_z_Rd], "#####0.0") + " kNm");
    Vq_Wyniki::Pisz_M_Rd_z_wskaznika(b, 0, s[S7::M_y_Rd], false);
    Vq_Wyniki::Pisz_M_Rd_z_wskaznika(b, 1, s[S7::M_z_Rd], false);
    y += 5;
    if (forma == 1) {
        b.linia("56.", y, "M");
        b.indeks(" y,N,Rd", " = " + F(s[S7::M_N_y_Rd], "#####0.0") + " kNm" + "     M");
        b.indeks(" z,N,Rd", " = " + F(s[S7::M_N_z_Rd], "#####0.0") + " kNm");
        Vq_Wyniki::Pisz_redukcje_M_N(b, s[S7::N_Rd], s[S7::M_y_Rd], s[S7::M_z_Rd], s[S7::M_N_y_Rd], s[S7::M_N_z_Rd]);
    }

    // First check line: N_Ed / N_Rd, for the linear sum also the two
    // moment ratios.
    const float yA = y + 9.5f;
    b.linia("3.", yA, b.tekst_jezyka(TEKST_WARUNEK));
    b.ulamek({"50.", "@-2.7", ""}, "N", INDEKS, "Ed", "49.", "56.", yA - 1.1f, {"50.", Y(yA + 1.9f), OGON_ROZMIARU},
             INDEKS, "Rd");
    const auto rn = b.iloraz(b.aN, s[S7::N_Rd]);
    b.wartosc(yA - 0.1f, rn ? "  = " + F(*rn, "#0.000") : " ");

    if (forma == 1) {
        y = yA + 9.5f;
        Vq_Wyniki::Pisz_zginanie_ukosne(b, s[S7::M_N_y_Rd], s[S7::M_N_z_Rd], s[S7::alfa], s[S7::beta], b.aMy, b.aMz);
    } else if (forma == 0) {
        b.ulamek({"75.", Y(yA - 2.7f), OGON_ROZMIARU}, "M", INDEKS, "y,Ed", "74.", "82.", yA - 1.1f,
                 {"75.", Y(yA + 1.9f), OGON_ROZMIARU}, INDEKS, "y,Rd");
        const auto rmy = b.iloraz(b.aMy, s[S7::M_y_Rd]);
        b.wartosc(yA - 0.1f, rmy ? " = " + F(*rmy, "#0.000") : " ");
        b.ulamek({"115.", "@-2.7", ""}, "M", INDEKS, "z,Ed", "114.", "122.", yA - 1.1f,
                 {"116.", Y(yA + 1.9f), OGON_ROZMIARU}, INDEKS, "z,Rd");
        const auto rmz = b.iloraz(b.aMz, s[S7::M_z_Rd]);
        b.linia("", yA - 0.1f, rmz ? " = " + F(*rmz, "#0.000") : " ", STYL_5);
        y = yA + 9.5f;
        Pisz_sume_liniowa(b, y, rn, rmz);
        y = std::max(y, yA + 9.5f);
    } else {
        y = yA + 9.5f;
    }
    y += 6;
    b.uwaga_o_nieobliczonych(0, 4);
}

}  // namespace report
