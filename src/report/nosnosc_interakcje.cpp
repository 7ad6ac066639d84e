// Two interactions that end a combined cross-section check in the report:
// the biaxial-bending criterion of EN 1993-1-1 (6.41) with the exponents
// alpha and beta, and the linear check of a class 3 or 4 circular tube
// under axial force and the resultant moment. The resistance check
// prepares both; the report evaluates them, prints the formula with its
// values and gives the verdict.
#include <cmath>
#include <string>

#include "core/pole_liczby.h"
#include "nosnosc.h"
#include "statecznosc.h"

namespace report::Vq_Wyniki {

using report_format::OGON_LINII;
using report_format::OGON_ROZMIARU;

void Pisz_N_Rd_z_pola(Blok_nosnosci& b, float NRd) {
    const core::Model& m = b.m;
    const float A_eff = m.Wartosci_lok[static_cast<std::size_t>(b.lok)].A_eff;
    const bool klasa4 = A_eff > 0.001f;
    const double A = klasa4 ? double(A_eff) : double(m.Wlasciwosci.A);
    if (!(m.gamaM > 0) || !(NRd > 0) || !(std::fabs(0.1 * A * m.Granica_plast / m.gamaM - NRd) <= 0.05)) return;
    Pisz_wzor(b.k, std::string(" = ") + (klasa4 ? "A_{eff}" : "A") + " f_{y} / ~g_{M0} = " + F(A, "### ##0.000") +
                       " · " + F(0.1 * m.Granica_plast, "##0.00") + " / " + F(m.gamaM, "0.00"));
}

namespace {

// A number as the page prints it, read back as a field would read it.
double Z_tekstu(const std::string& t) { return core::Czytaj_pole(t).value_or(std::nan("")); }

}  // namespace

void Pisz_M_Rd_z_wskaznika(Blok_nosnosci& b, int os, float MRd, bool w_linii) {
    const core::Model& m = b.m;
    const auto& w = m.Wlasciwosci;
    const core::Wartosci_lokalizacji& u = m.Wartosci_lok[static_cast<std::size_t>(b.lok)];
    const int klasa = core::Klasa(m, b.lok).Klasa;
    const float W_pl = os == 0 ? w.Wypl : w.Wzpl, W_el = os == 0 ? w.Wy : w.Wz;
    const float W_eff = os == 0 ? u.Wy_eff : u.Wz_eff;
    float W = 0;
    std::string rodzaj;
    if (klasa == 1 || klasa == 2) W = W_pl, rodzaj = "pl";
    else if (klasa == 4 && W_eff > 0) W = W_eff, rodzaj = "eff";
    else if (klasa == 3 || klasa == 4) W = W_el, rodzaj = "el";
    if (!(W > 0) || !(MRd > 0) || !(m.Granica_plast > 0) || !(m.gamaM > 0)) return;
    const std::string tW = F(W, "### ##0.0"), tf = F(0.1 * m.Granica_plast, "##0.00"), tg = F(m.gamaM, "0.00");
    // From the numbers printed, to half a unit of the resistance's last digit.
    const double z_liczb = Z_tekstu(tW) * Z_tekstu(tf) / Z_tekstu(tg) / 100;
    if (!(std::fabs(z_liczb - double(MRd)) <= 0.05)) return;
    const std::string o = os == 0 ? "y" : "z";
    const std::string wzor =
        "W_{" + rodzaj + "," + o + "} f_{y} / ~g_{M0} = " + tW + " · " + tf + " / " + tg + " / 100";
    if (w_linii) {
        Pisz_wzor(b.k, " = " + wzor);
        return;
    }
    b.y += 4.5f;
    Pisz_wzor(b.k, "M_{c," + o + ",Rd} = " + wzor + " = " + F(MRd, "####0.0") + " kNm", "29.");
}

void Pisz_redukcje_M_N(Blok_nosnosci& b, float NRd, float MyRd, float MzRd, float MNy, float MNz) {
    const core::Model& m = b.m;
    const auto& w = m.Wlasciwosci;
    const auto& d = m.Wymiary;
    if (!(m.Kod_przekroju == "DTWA" || m.Kod_przekroju == "DTSS") || !(NRd > 0) || !(w.A > 0)) return;
    // As the resistance check forms them: a of the web (A_w the web of
    // the section's properties, with the root fillets of a rolled section)
    // at most 0.5, so 0.5 a at most 0.25; a of z from the flanges, at most
    // 0.25.
    const double n = b.aN / NRd, A = w.A;
    const double a_w = std::min(double(w.Avz) / A, 0.5);
    const double a_z0 = (A - 0.02 * d.Wym_b * d.Wym_tf) / A, a_z = std::min(a_z0, 0.25);
    const double wzor_y = MyRd * (1 - n) / (1 - 0.5 * a_w);
    const double wzor_z = MzRd * (1 - std::pow((n - a_z) / (1 - a_z), 2));
    const double MNy_ = std::max(std::min(wzor_y, double(MyRd)), 0.001);
    const double MNz_ = std::max(n > a_z ? wzor_z : double(MzRd), 0.001);
    auto zgodne = [](double a, double b) { return std::fabs(a - b) <= 0.05 + 1e-4 * std::fabs(b); };
    if (!zgodne(MNy_, MNy) || !zgodne(MNz_, MNz)) return;
    auto M = [](double v) { return F(v, "####0.0"); };
    auto L = [](double v) { return F(v, "##0.0000"); };
    b.y += 4.5f;
    Pisz_wzor(b.k,
              "n = N_{Ed} / N_{Rd} = " + M(b.aN) + " / " + M(NRd) + " = " + L(n) +
                  "     a = A_{w} / A = " + F(w.Avz, "### ##0.00") + " / " + F(A, "### ##0.00") + " = " +
                  L(double(w.Avz) / A) + (double(w.Avz) / A > 0.5 ? " > 0.5: a = 0.5" : ""),
              "29.");
    // (6.36) is never above M_pl,y,Rd: it reaches it where n <= 0.5 a.
    b.y += 4.5f;
    Pisz_wzor(b.k,
              "(6.36)  M_{y,Rd} (1 − n) / (1 − 0.5 a) = " + M(wzor_y) + " kNm" +
                  (wzor_y >= MyRd ? " ≥ M_{y,Rd}:  M_{y,N,Rd} = M_{y,Rd}" : " = M_{y,N,Rd}"),
              "29.");
    b.y += 4.5f;
    std::string z = "(6.38)  a = (A − 2 b t_{f}) / A = " + L(a_z0) + (a_z0 > 0.25 ? " > 0.25: a = 0.25" : "") + ",  ";
    if (n > a_z) z += "M_{z,Rd} [1 − ((n − a) / (1 − a))²] = " + M(wzor_z) + " kNm = M_{z,N,Rd}";
    else z += "n ≤ a:  M_{z,N,Rd} = M_{z,Rd} = " + M(MzRd) + " kNm";
    Pisz_wzor(b.k, z, "29.");
}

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
