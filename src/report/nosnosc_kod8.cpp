// Force state 8 of the cross-section check block: the combinations with
// shear not covered by codes 4 and 6. The resistances (axial, both moments,
// both shears), the lines of the resistances reduced for axial force and
// for shear that this location's check formed, and one of four checks:
// the linear sum (form 0), the shear ratios with the biaxial-bending
// criterion (form 1), the shear ratios with the linear sum of the
// shear-reduced resistances (form 2), or the circular-tube check (form 3).
#include "nosnosc.h"

namespace report {

namespace S8 = core::sloty::kod8;  // the slots of force-state code 8

using report_format::OGON_LINII;
using report_format::OGON_ROZMIARU;

namespace {

bool rura_okragla(const Blok_nosnosci& b) { return b.m.Kod_przekroju == "RURA"; }

// A circular tube is checked for its resultant shear force: one ratio,
// stored by the check, in place of the two component ratios. Written at
// the place of the first shear fraction: x of the symbols, the bar's end,
// and the place of the value (x empty: where the text before ended) with
// its payload prefix.
void Pisz_scinanie_wypadkowe(Blok_nosnosci& b, std::string_view x_licznika, float y_licznika,
                             std::string_view kreska_od, std::string_view kreska_do, float y_mianownika,
                             std::string_view x_wartosci, float y_wartosci, std::string_view przed_wartoscia) {
    const float yC = b.y;
    b.ulamek({x_licznika, Y(y_licznika), OGON_ROZMIARU}, "V", INDEKS, " Ed", kreska_od, kreska_do, yC + 1.1f,
             {x_licznika, Y(y_mianownika), OGON_ROZMIARU}, INDEKS, " pl,Rd");
    const auto v = b.zapisany(b.m.Wartosci_lok[b.lok].Scinanie_wypadkowe, b.s[S8::V_pl_z_Rd]);
    b.linia(
        x_wartosci, y_wartosci,
        v ? std::string(przed_wartoscia) + F(*v, "#0.000") + "  " + b.tekst_jezyka(TEKST_WYPADKOWA) : std::string(" "),
        report_format::OGON_ROZMIARU);
}

// Form 0: the linear sum without reductions, on the line yE.
void Forma_0(Blok_nosnosci& b) {
    const auto& s = b.s;
    const float yE = b.y + 9.5f;
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_WARUNEK) + "  ");
    b.ulamek({"4.", Y(yE - 2.7f), OGON_LINII}, "N", INDEKS_STYL, "Ed", "3.", "10.", yE - 1.1f,
             {"4.", Y(yE + 1.9f), OGON_ROZMIARU}, INDEKS, "Rd");
    b.linia("11.", yE - 0.1f, "+");
    b.ulamek({"15.", "@-2.7", OGON_ROZMIARU}, "M", INDEKS, "y,Ed", "14.", "25.", yE - 1.1f,
             {"15.", Y(yE + 1.9f), OGON_LINII}, INDEKS_STYL, "y,Rd");
    b.linia("26.5", yE - 0.1f, "+");
    b.ulamek({"31.", "@-2.7", OGON_LINII}, "M", INDEKS, "z,Ed", "30.", "42.", yE - 1.1f,
             {"31.", Y(yE + 1.9f), OGON_LINII}, INDEKS_STYL, "z,Rd");
    const auto rn = b.iloraz(b.aN, s[S8::N_Rd]);
    const auto rmy = b.iloraz(b.aMy, s[S8::M_y_Rd]);
    const auto rmz = b.iloraz(b.aMz, s[S8::M_z_Rd]);
    const auto t0 = Blok_nosnosci::suma(Blok_nosnosci::suma(rn, rmy), rmz);
    if (t0) {
        b.linia("43.", yE - 0.1f, " = " + F(*rn, "#0.000") + " + " + F(*rmy, "#0.000"));
        b.k.plik.dalej(" + " + F(*rmz, "#0.000") + " = " + F(*t0, "#0.000"));
        b.werdykt(t0, Wzor(b.m, "(6.2)"));
    } else {
        b.linia("43.", yE - 0.1f, " ");
    }
    b.y = yE + 8.5f;
    b.uwaga_o_nieobliczonych(0, 4);
}

// Form 1: the ratios of N and of the shears on the line yC, then the
// biaxial-bending criterion with the moment resistances reduced for N.
void Forma_1(Blok_nosnosci& b) {
    const auto& s = b.s;
    const float yC = b.y;
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_WARUNEK));
    b.ulamek({"50.", "@-1.3", OGON_ROZMIARU}, "N", INDEKS, " Ed", "49.", "56.", yC,
             {"50.", Y(yC + 3.4f), OGON_ROZMIARU}, INDEKS, " Rd");
    const auto rn = b.iloraz(b.aN, s[S8::N_Rd]);
    b.wartosc(yC + 1.6f, rn ? "  = " + F(*rn, "#0.000") : " ");
    if (rura_okragla(b)) {
        Pisz_scinanie_wypadkowe(b, "81.", yC - 1.3f, "81.", "91.", yC + 4, "", yC + 2.4f, "   = ");
    } else {
        b.ulamek({"81.", Y(yC - 1.3f), OGON_ROZMIARU}, "V", INDEKS, " y,Ed", "81.", "90.", yC + 1.1f,
                 {"81.", Y(yC + 4), OGON_ROZMIARU}, INDEKS, " y,Rd");
        const auto rvy = b.iloraz(b.aVy, s[S8::V_pl_y_Rd]);
        b.wartosc(yC + 2.4f, rvy ? "   = " + F(*rvy, "#0.000") : " ");
        b.ulamek({"111.", "@-2.9", OGON_ROZMIARU}, "V", INDEKS, " z,Ed", "111.", "119.", yC + 1.1f,
                 {"111.", Y(yC + 4), OGON_ROZMIARU}, INDEKS, " z,Rd");
        const auto rvz = b.iloraz(b.aVz, s[S8::V_pl_z_Rd]);
        b.wartosc(yC + 2.4f, rvz ? "   = " + F(*rvz, "#0.000") : " ");
    }
    b.k.plik.blok({"15,15."});
    b.y = yC + 12.5f;
    Vq_Wyniki::Pisz_zginanie_ukosne(b, s[S8::M_N_y_Rd], s[S8::M_N_z_Rd], s[S8::alfa], s[S8::beta], b.aMy, b.aMz);
    b.y += 10.5f;
    b.uwaga_o_nieobliczonych(0, 4);
}

// Form 2: the shear ratios on the line yC, then the linear sum of the
// resistances reduced for shear on the line yD.
void Forma_2(Blok_nosnosci& b) {
    const auto& s = b.s;
    const float yC = b.y;
    const float yD = yC + 9.5f;
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_WARUNEK));
    if (rura_okragla(b)) {
        Pisz_scinanie_wypadkowe(b, "50.", yC - 1.3f, "49.", "59.", yC + 3.8f, "60.", yC + 2.5f, "  = ");
    } else {
        b.ulamek({"50.", "@-1.3", OGON_ROZMIARU}, "V", INDEKS, " y,Ed", "49.", "58.", yC + 1.1f,
                 {"50.", Y(yC + 3.8f), OGON_ROZMIARU}, INDEKS, " y,Rd");
        const auto rvy = b.iloraz(b.aVy, s[S8::V_pl_y_Rd]);
        b.linia("60.", yC + 2.5f, rvy ? "  = " + F(*rvy, "#0.000") : " ", report_format::OGON_ROZMIARU);
        b.ulamek({"81.", "@-3.1", OGON_ROZMIARU}, "V", INDEKS, " z,Ed", "80.", "89.", yC + 1.1f,
                 {"81.", Y(yC + 3.8f), OGON_ROZMIARU}, INDEKS, " z,Rd");
        const auto rvz = b.iloraz(b.aVz, s[S8::V_pl_z_Rd]);
        b.linia("91.", yC + 2.5f, rvz ? "  = " + F(*rvz, "#0.000") : " ", ",1,,3.2");
    }

    b.y = yD;
    b.ulamek({"50.", "@6.5", ",1,,3.2"}, "N", INDEKS, " Ed", "49.", "58.", yD + 1.1f,
             {"50.", Y(yD + 3.7f), OGON_ROZMIARU}, INDEKS, " V,Rd");
    b.linia("61.", yD + 2.5f, "+", report_format::OGON_ROZMIARU);
    b.ulamek({"66.", "@-3.0", OGON_ROZMIARU}, "M", INDEKS, " y,Ed", "65.", "77.", yD + 1.1f,
             {"66.", Y(yD + 3.7f), OGON_ROZMIARU}, INDEKS, " y,V,Rd");
    b.linia("80.", yD + 2.5f, " + ", report_format::OGON_ROZMIARU);
    b.ulamek({"86.", "@-3.1", OGON_ROZMIARU}, "M", INDEKS, " z,Ed", "85.", "96.", yD + 1.1f,
             {"86.", Y(yD + 3.7f), OGON_ROZMIARU}, INDEKS, " z,V,Rd");
    const auto rn = b.iloraz(b.aN, s[S8::N_V_Rd]);
    const auto rmy = b.iloraz(b.aMy, s[S8::M_y_V_Rd]);
    const auto rmz = b.iloraz(b.aMz, s[S8::M_z_V_Rd]);
    const auto t2 = Blok_nosnosci::suma(Blok_nosnosci::suma(rn, rmy), rmz);
    if (t2) {
        b.linia("96.", yD + 2.5f, "  = " + F(*rn, "#0.000") + " + " + F(*rmy, "#0.000"), report_format::OGON_ROZMIARU);
        b.k.plik.dalej(" + " + F(*rmz, "#0.000") + " = " + F(*t2, "#0.000"));
        b.werdykt(t2, Wzor(b.m, "(6.2)"));
    } else {
        b.linia("96.", yD + 2.5f, " ", report_format::OGON_ROZMIARU);
    }
    b.uwaga_o_nieobliczonych(5, 0);
}

}  // namespace

void Pisz_kod_8(Blok_nosnosci& b) {
    float& y = b.y;
    const auto& s = b.s;
    const int lok = b.lok;

    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_NOSNOSC) + " N");
    b.indeks("Rd", " = " + F(s[S8::N_Rd], "####0.0") + " kN" + "    M");
    b.indeks("y,Rd", " = " + F(s[S8::M_y_Rd], "####0.0") + " kNm" + "    M");
    b.indeks("z,Rd", " = " + F(s[S8::M_z_Rd], "####0.0") + " kNm");
    const float y_nosnosci = y;
    Vq_Wyniki::Pisz_M_Rd_z_wskaznika(b, 0, s[S8::M_y_Rd], false);
    Vq_Wyniki::Pisz_M_Rd_z_wskaznika(b, 1, s[S8::M_z_Rd], false);
    // under a formula line's larger indices, the next line half a mm lower
    y += y > y_nosnosci ? 4.5f : 4.0f;
    // The further lines at x 29 keep the size and face of the text before.
    auto linia_29 = [&](std::string_view litera) { b.linia("29.", y, litera, ""); };
    linia_29("V");
    b.indeks("y,Rd", " = " + F(s[S8::V_pl_y_Rd], "####0.0") + " kN" + "    V");
    b.indeks("z,Rd", " = " + F(s[S8::V_pl_z_Rd], "####0.0") + " kN");
    y += 4;
    // The reduced resistances that this location's own check formed.
    if (b.m.M_N_Rd[lok] != 0) {
        linia_29("M");
        b.indeks("y,N,Rd", " = " + F(s[S8::M_N_y_Rd], "####0.0") + " kNm" + "    M");
        b.indeks("z,N,Rd", " = " + F(s[S8::M_N_z_Rd], "####0.0") + " kNm");
        y += 4;
    }
    if (b.m.N_V_Rd[lok] != 0) {
        linia_29("N");
        b.indeks("V,Rd", " = " + F(s[S8::N_V_Rd], "####0.0") + " kN");
        y += 4;
    }
    if (b.m.M_V_Rd[lok] != 0) {
        linia_29("M");
        b.indeks("y,V,Rd", " = " + F(s[S8::M_y_V_Rd], "###0.0") + " kNm" + "     M");
        b.indeks("z,V,Rd", " = " + F(s[S8::M_z_V_Rd], "###0.0") + " kNm");
        y += 4;
    }
    y += 4;
    b.k.plik.blok({"15,15."});
    b.ustaw_oczekujacy(y);

    switch (core::Wariant(b.m, lok)) {
        case 0: Forma_0(b); break;
        case 1: Forma_1(b); break;
        case 2: Forma_2(b); break;
        case 3:
            Vq_Wyniki::Pisz_interakcje_rury(b, s[S8::N_Rd], s[S8::M_y_Rd], b.aMy, b.aMz);
            b.uwaga_o_nieobliczonych(0, 4);
            break;
        default: break;  // no check of its own: the pending record gets a blank
    }
}

}  // namespace report
