// The cross-section check block: for one location of the check its
// resistances and the check of each design force against them, each check
// ending with its verdict. This file holds the frame of the block (the
// opening lines, the choice of form by force-state code, the record of a
// check that ended early) and the forms of the simple force states: axial
// force (codes 1, 2), bending about one axis (3), shear (4) and bending with
// the shear of its plane (6). Codes 7 and 8 are in nosnosc_kod7.cpp and
// nosnosc_kod8.cpp.
#include "nosnosc.h"
#include "core/sloty_sil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/numbers.h"
#include "core/przeslo.h"

namespace report {

using report_format::OGON_ROZMIARU;

std::string F(double v, std::string_view maska) { return report_format::liczba_w_tekscie(v, maska); }
std::string F(float v, std::string_view maska) { return report_format::liczba_w_tekscie(v, maska); }
std::string F_dokladnie(float v, std::string_view maska) {
    return report_format::Z_grupami_tysiecy(core::formatuj_dokladnie(v, maska, core::separator_dziesietny()));
}

std::string G(float v) {
    // A value that is no number is never printed as one: the formatter
    // writes its sign and counts it, and the report is then refused.
    if (!std::isfinite(v)) return core::formatuj_maska(v, "0", core::separator_dziesietny());
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    if (r.ec != std::errc()) return "0";
    std::string t(buf, r.ptr);
    for (char& c : t) {
        if (c == '.') c = core::separator_dziesietny();
        else if (c == 'e') c = 'E';
    }
    return report_format::Z_grupami_tysiecy(t);
}

namespace {

float magnituda(float v) { return std::fabs(v); }

// Moments and shears of the location: end b has its own, the cross-section
// and end a share the first ones, the span section has those of the span.
float sila(const core::Model& m, int lok, int a, int b) {
    if (lok == core::LOK_P) {
        const core::Sily_przekroju p = core::Sily_przesla(m);
        const float s[] = {p.My, p.Mz, p.Vy, p.Vz};
        return s[a - 1];
    }
    return m.Sily[lok == core::LOK_B ? b : a];
}

}  // namespace

Blok_nosnosci::Blok_nosnosci(Kontekst& kk, int l)
    : k(kk),
      m(kk.m),
      lok(l),
      s(core::Wyniki(kk.m, l)),
      y(kk.Pozycja_y),
      N(kk.m.Sily[core::sloty::sily::N]),
      aN(magnituda(N)),
      aMy(magnituda(sila(m, l, 1, 6))),
      aMz(magnituda(sila(m, l, 2, 7))),
      aVy(magnituda(sila(m, l, 3, 8))),
      aVz(magnituda(sila(m, l, 4, 9))) {}

void Blok_nosnosci::ulamek(const report_format::Miejsce& licznik, std::string_view litera,
                           std::string_view rek_indeksu_l, std::string_view indeks_l, std::string_view x1,
                           std::string_view x2, float h, const report_format::Miejsce& mianownik,
                           std::string_view rek_indeksu_m, std::string_view indeks_m) {
    k.plik.ulamek(licznik, litera, rek_indeksu_l, indeks_l, x1, x2, h, mianownik, rek_indeksu_m, indeks_m);
    // The denominator stands about 2.7 mm under the bar, its index 1 mm
    // lower, and that index's descent about 0.6 mm below.
    k.Dol_ulamkow = std::max(k.Dol_ulamkow, h + 4.3f);
}

void Blok_nosnosci::ustaw_oczekujacy(float y_linii) { oczekujacy_ = y_linii; }

void Blok_nosnosci::tresc_oczekujaca(std::string_view tresc) {
    k.plik.linia_tekstu("3.", oczekujacy_.value(), tresc);
    oczekujacy_.reset();
}

std::optional<float> Blok_nosnosci::iloraz(float licznik, float mianownik) {
    if (mianownik != 0 && std::isfinite(mianownik) && std::isfinite(licznik)) {
        float r = licznik / mianownik;
        if (std::isfinite(r)) return r;
    }
    nieobliczone_ = true;
    return std::nullopt;
}

std::optional<float> Blok_nosnosci::zapisany(float wspolczynnik, float nosnosc) {
    if (nosnosc != 0 && std::isfinite(nosnosc) && std::isfinite(wspolczynnik)) return wspolczynnik;
    nieobliczone_ = true;
    return std::nullopt;
}

std::optional<float> Blok_nosnosci::suma(std::optional<float> a, std::optional<float> b) {
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

void Blok_nosnosci::werdykt(std::optional<float> r, Opis_warunku warunek) {
    if (r) Vq_Wyniki::Jedynka(k, *r, std::move(warunek));
}

std::optional<float> Blok_nosnosci::dodatni(float v) {
    if (v > 0 && std::isfinite(v)) return v;
    nieobliczone_ = true;
    return std::nullopt;
}

void Blok_nosnosci::uwaga_o_nieobliczonych(float przed, float po) {
    if (!nieobliczone_) return;
    k.nieobliczony();
    y += przed;
    linia("3.", y, tekst_jezyka(TEKST_NIEOBLICZONE));
    y += po;
    nieobliczone_ = false;
}

namespace {

// The line under a check line whose ratio could not be evaluated; the
// block then ends on it.
void uwaga_pod_linia(Blok_nosnosci& b) { b.uwaga_o_nieobliczonych(5, 0); }

// Codes 1 and 2: axial force alone.
void Pisz_sile_osiowa(Blok_nosnosci& b) {
    namespace S1 = core::sloty::kod1_2;
    float& y = b.y;
    const std::string k = b.N > 0 ? "t" : "c";
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_NOSNOSC) + "  N");
    b.indeks(k + ",Rd", " = " + F(b.s[S1::N_Rd], "#####0.0") + " kN");
    Vq_Wyniki::Pisz_N_Rd_z_pola(b, b.s[S1::N_Rd]);
    y += 6.3f;
    b.linia("3.", y, b.tekst_jezyka(TEKST_WARUNEK));
    b.ulamek({"50.", "@-2.6", ""}, "N", INDEKS_MALY, "Ed", "49.", "57.", y - 1.1f, {"50.", Y(y + 1.6f), OGON_ROZMIARU},
             INDEKS_MALY, "Rd");
    const auto r = b.zapisany(b.s[S1::n], b.s[S1::N_Rd]);
    b.wartosc(y - 0.1f, r ? "   = " + F(*r, "#0.000") : " ");
    b.werdykt(r, {{"N", "Ed"}, {" / N", k + ",Rd"}});
    uwaga_pod_linia(b);
}

// Codes 3 and 4: bending about one axis, or shear in one direction. They
// differ in the letter, the unit, the subscript of the shear fraction and
// the height of its denominator.
void Pisz_jedna_os(Blok_nosnosci& b, bool scinanie) {
    // M_c,Rd or V_pl,Rd, and the ratio of the force to it.
    const int nosnosc = scinanie ? core::sloty::kod4::V_pl_Rd : core::sloty::kod3::M_c_Rd;
    const int wsp = scinanie ? core::sloty::kod4::v : core::sloty::kod3::m;
    float& y = b.y;
    const std::string a = b.m.Wartosci_lok[b.lok].Os_zginania != 0 ? "z," : "y,";
    const std::string litera = scinanie ? "V" : "M";
    const std::string_view indeks = scinanie ? INDEKS : INDEKS_MALY;
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_NOSNOSC) + "  " + litera);
    b.indeks(a + "Rd", " = " + F(b.s[nosnosc], "#####0.0") + (scinanie ? " kN" : " kNm"));
    if (!scinanie) Vq_Wyniki::Pisz_M_Rd_z_wskaznika(b, a == "z," ? 1 : 0, b.s[nosnosc], true);
    y += 6.3f;
    b.linia("3.", y, b.tekst_jezyka(TEKST_WARUNEK));
    b.ulamek({"50.", "@-2.6", ""}, litera, indeks, a + "Ed", "49.", "58.", y - 1.1f,
             {"50.", Y(y + (scinanie ? 1.9f : 1.6f)), OGON_ROZMIARU}, indeks, a + "Rd");
    const auto r = b.zapisany(b.s[wsp], b.s[nosnosc]);
    b.wartosc(y - 0.3f, r ? "   = " + F(*r, "#0.000") : " ");
    b.werdykt(r, {{litera, a + "Ed"}, {" / " + litera, a + "Rd"}});
    uwaga_pod_linia(b);
}

// Code 6: bending with the shear of its own plane (M_y with V_z, M_z with
// V_y), with the reduced yield strength when the shear exceeds half the
// plastic shear resistance.
void Pisz_zginanie_ze_scinaniem(Blok_nosnosci& b) {
    namespace S6 = core::sloty::kod6;
    float& y = b.y;
    const bool os_z = b.m.Wartosci_lok[b.lok].Os_zginania != 0;
    const std::string mm = os_z ? "z" : "y";
    const std::string v = os_z ? "y" : "z";
    // The reduced yield strength is the one the check of this location
    // used: a reduction made at another location is not this one's.
    const float zred = b.m.Wartosci_lok[b.lok].Granica_plast_zred;

    b.tresc_oczekujaca(" ");
    y -= 5;
    if (zred != 0) {
        b.linia("46.", y, b.tekst_jezyka(TEKST_GRANICA_ZRED) + " " + F(zred, "###0") + " N/mm");
        b.k.plik.wykladnik("2", report_format::Indeks::Sredni);
    }
    y += 5;
    b.linia("3.", y, b.tekst_jezyka(TEKST_NOSNOSC) + " V");
    b.indeks(v + ",Rd", " = " + F(b.s[S6::V_pl_Rd], "#####0.0") + " kN" + "     M ");
    b.indeks(mm + ",V,Rd", " = " + F(b.s[S6::M_V_Rd], "#####0.0") + " kNm");
    y += 6;
    b.linia("3.", y, b.tekst_jezyka(TEKST_WARUNEK));
    b.ulamek({"50.", "@-2.7", ""}, "V", "3,,@1.,1,,2.5", v + ",Ed", "49.", "58.", y - 1.1f,
             {"50.", Y(y + 1.7f), OGON_ROZMIARU}, INDEKS, v + ",Rd");
    const auto rv = b.zapisany(b.s[S6::v], b.s[S6::V_pl_Rd]);
    b.wartosc(y - 0.1f, rv ? "   = " + F(*rv, "#0.000") : " ");
    b.werdykt(rv, {{"V", v + ",Ed"}, {" / V", v + ",Rd"}});
    b.ulamek({"90.", "@-2.6", ""}, "M", "3,93,@1.,1,1.3,2.6", mm + ",Ed", "89.", "98.", y - 1.1f,
             {"90.", Y(y + 1.6f), OGON_ROZMIARU}, "3,93,@1.,1,,2.5", mm + ",Rd");
    const auto rm = b.zapisany(b.s[S6::m], b.s[S6::M_V_Rd]);
    b.wartosc(y - 0.1f, rm ? "    = " + F(*rm, "#0.000") : " ");
    b.werdykt(rm, {{"M", mm + ",Ed"}, {" / M", mm + ",V,Rd"}});
    uwaga_pod_linia(b);
}

// A location whose check ended on a ratio above 1.0 has no results of this
// run: the block names the ratio that ended it and says so.
void Pisz_przerwane(Blok_nosnosci& b, const core::Przerwanie_sprawdzenia& p) {
    b.tresc_oczekujaca(b.tekst_jezyka(TEKST_PRZERWANE) + p.Etykieta + F(p.Wspolczynnik, "##0.000"));
    b.werdykt(p.Wspolczynnik, {{p.Etykieta, ""}});
    b.y += 5;
    b.linia("3.", b.y, b.tekst_jezyka(TEKST_PRZERWANE_KONIEC));
}

}  // namespace

}  // namespace report

namespace report::Vq_Wyniki {

void Pisz_nosnosc_przekroju(Kontekst& k, core::int16 kod, core::int16 lok) {
    if (lok < core::LOK_0 || lok > core::LOK_P) return;
    Blok_nosnosci b(k, lok);
    float& y = b.y;

    std::string etykieta = " ";
    if (lok == core::LOK_A || lok == core::LOK_B) {
        // The language files keep the word with a trailing blank.
        std::string koniec = b.tekst_jezyka(TEKST_KONIEC);
        while (!koniec.empty() && koniec.back() == ' ') koniec.pop_back();
        etykieta = koniec + (lok == core::LOK_A ? " a:" : " b:");
    } else if (lok == core::LOK_P) etykieta = W_jezyku(k.m, Slowo::Przeslo) + ":";
    y += 11;
    b.linia("3.", y, etykieta);
    if (lok == core::LOK_P) {
        // The span section's own forces: the span moments (a plane without
        // one takes its larger end moment) and the larger end shears.
        const core::Sily_przekroju p = core::Sily_przesla(k.m);
        k.plik.dalej("   M");
        b.indeks("y,Ed", " = " + F(p.My, "## ##0.0") + " kNm,  M");
        b.indeks("z,Ed", " = " + F(p.Mz, "## ##0.0") + " kNm,  V");
        b.indeks("y,Ed", " = " + F(p.Vy, "## ##0.0") + " kN,  V");
        b.indeks("z,Ed", " = " + F(p.Vz, "## ##0.0") + " kN");
    }
    y += 4;
    b.ustaw_oczekujacy(y);

    const core::Przerwanie_sprawdzenia& p = k.m.Przerwanie[lok];
    if (p.Przerwane != 0) {
        Pisz_przerwane(b, p);
        return;
    }
    switch (kod) {
        case 1:
        case 2: Pisz_sile_osiowa(b); break;
        case 3: Pisz_jedna_os(b, false); break;
        case 4: Pisz_jedna_os(b, true); break;
        case 6: Pisz_zginanie_ze_scinaniem(b); break;
        case 7: Pisz_kod_7(b); break;
        case 8: Pisz_kod_8(b); break;
        default: break;
    }
    // A force state without a form (torsion, no forces) ends with the
    // pending record given a blank.
    if (b.oczekuje()) b.tresc_oczekujaca(" ");
}

}  // namespace report::Vq_Wyniki
