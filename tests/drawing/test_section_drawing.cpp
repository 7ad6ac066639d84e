// The section drawing on the recorder: the frame (axes, labels, scale and
// bar), the branches of the main-window kinds, the text of a code without
// a drawing, an extent that gives no scale, and a clean surface at every
// drawing. Values worked out by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "drawing/recorder.h"
#include "drawing/section_drawing.h"
#include "elementy.h"

using drawing::Element;
using drawing::Rejestrator;

namespace {

using elementy::luk;
using elementy::odcinek;
using elementy::prostokat;
using elementy::tekst;
using elementy::TOL;

core::Model model_z(const std::string& kod, core::Wymiary_przekroju w) {
    core::Model m;
    m.Kod_przekroju = kod;
    m.Wymiary = w;
    return m;
}

// The elements after the frame's prologue (clear, four axis segments and
// four labels: nine elements).
constexpr std::size_t PROLOG = 9;

std::vector<Element> po_prologu(const Rejestrator& r) { return {r.elementy.begin() + PROLOG, r.elementy.end()}; }

// The elements after the prologue of the section drawn on the report
// picture's 2800 x 3500 surface.
std::vector<Element> na_rysunku_raportu(core::Model m) {
    Rejestrator r(2800, 3500);
    drawing::Rysuj_przekroj(m, r, 2800, 3500);
    return po_prologu(r);
}

}  // namespace

TEST(Rysunek_przekroju, OsieIEtykietyNaRysunkuRaportu) {
    // W = 2800, H = 3500: cx = 1400, cy = 1750; steps floor(0.45 W) = 1260
    // and floor(0.45 H) = 1575, so the axes run from 140 to 2660 and from
    // 175 to 3325. Labels: 1400 - floor(0.46 * 2800) = 112 and 1400 + 1288
    // = 2688 at 0.85 * 1750 = 1487.5; 1.05 * 1400 = 1470 at 1750 - 1680 =
    // 70 and 1750 + 1470 = 3220.
    core::Model m = model_z("", {});
    Rejestrator r(2800, 3500);
    drawing::Rysuj_przekroj(m, r, 2800, 3500);
    ASSERT_GE(r.elementy.size(), PROLOG);
    EXPECT_EQ(r.elementy[0].rodzaj, Element::Czyszczenie);
    odcinek(r.elementy[1], 1400, 1750, 2660, 1750, "axis y right");
    odcinek(r.elementy[2], 1400, 1750, 140, 1750, "axis y left");
    odcinek(r.elementy[3], 1400, 1750, 1400, 3325, "axis z down");
    odcinek(r.elementy[4], 1400, 1750, 1400, 175, "axis z up");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.elementy[i].szerokosc, 1);
        EXPECT_EQ(r.elementy[i].styl, drawing::LINIA_KRESKA_KROPKA);
        EXPECT_EQ(r.elementy[i].kolor, 3);
    }
    tekst(r.elementy[5], "y", 112, 1487.5, "label y left");
    tekst(r.elementy[6], "y", 2688, 1487.5, "label y right");
    tekst(r.elementy[7], "z", 1470, 70, "label z top");
    tekst(r.elementy[8], "z", 1470, 3220, "label z bottom");
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(r.elementy[i].kolor, 3);
}

TEST(Rysunek_przekroju, OsieIEtykietyWOknieWlasciwosci) {
    // W = H = 2505: cx = cy = 1252; floor(0.45 * 2505) = 1127 and
    // floor(-1127.25) = -1128, so the left half is one unit longer (124 to
    // 2379). Labels at 1252 - 1152 = 100 and 1252 + 1152 = 2404, at 0.85 *
    // 1252 = 1064.2; 1.05 * 1252 = 1314.6 at 1252 - 1202 = 50 and 1252 +
    // 1052 = 2304.
    core::Model m = model_z("", {});
    Rejestrator r(2505, 2505);
    drawing::Rysuj_przekroj(m, r, 2505, 2505);
    odcinek(r.elementy[1], 1252, 1252, 2379, 1252, "axis y right");
    odcinek(r.elementy[2], 1252, 1252, 124, 1252, "axis y left");
    odcinek(r.elementy[3], 1252, 1252, 1252, 2379, "axis z down");
    odcinek(r.elementy[4], 1252, 1252, 1252, 124, "axis z up");
    tekst(r.elementy[5], "y", 100, 1064.2, "label y left");
    tekst(r.elementy[6], "y", 2404, 1064.2, "label y right");
    tekst(r.elementy[7], "z", 1314.6, 50, "label z top");
    tekst(r.elementy[8], "z", 1314.6, 2304, "label z bottom");
}

TEST(Rysunek_przekroju, Ipe300NaRysunkuRaportu) {
    // IPE 300: h = 300, b = 150, tf = 10.7, tw = 7.1, r = 15 (mm).
    // Scale: min(2800 / (1.3 * 150), 3500 / (1.3 * 300)) = min(14.359,
    // 3500 / 390 = 8.9744) twips per mm, so the height governs;
    // hw = 1400 / 8.9744 = 156.0, hh = 1750 / 8.9744 = 195.0 mm.
    // Bar: hw > 100 gives 100 mm from x0 = -0.94 * 156 = -146.64 at
    // y0 = -0.92 * 195 = -179.4 to -46.64; dots of radius 0.02 * 156 = 3.12;
    // the text "100 mm" at (-146.64, 0.85 * -179.4 = -152.49).
    core::Model m = model_z("DTWA", {300, 150, 10.7f, 7.1f, 15});
    m.Typ_profilu = 3;
    Rejestrator r(2800, 3500);
    drawing::Stan_rysunku stan;
    drawing::Rysuj_przekroj(m, r, 2800, 3500, stan);
    EXPECT_EQ(stan.Zasieg_x, 150);
    EXPECT_EQ(stan.Zasieg_y, 300);
    EXPECT_NEAR(r.skala_x(), 3500.0 / 390, 1e-9);
    EXPECT_NEAR(r.skala_y(), -3500.0 / 390, 1e-9);

    std::vector<Element> e = po_prologu(r);
    ASSERT_EQ(e.size(), 5u + 16u);
    ASSERT_EQ(e[0].rodzaj, Element::Uklad);
    EXPECT_NEAR(e[0].p.x, -156, TOL);
    EXPECT_NEAR(e[0].p.y, 195, TOL);
    EXPECT_NEAR(e[0].q.x, 156, TOL);
    EXPECT_NEAR(e[0].q.y, -195, TOL);

    for (int i : {1, 2}) {
        ASSERT_EQ(e[i].rodzaj, Element::Okrag);
        EXPECT_NEAR(e[i].r, 3.12, TOL);
        EXPECT_EQ(e[i].wypelnienie, drawing::WYPELNIENIE_PELNE);
        EXPECT_EQ(e[i].szerokosc, 1);
        EXPECT_EQ(e[i].kolor, 0);
    }
    EXPECT_NEAR(e[1].p.x, -146.64, TOL);
    EXPECT_NEAR(e[1].p.y, -179.4, TOL);
    EXPECT_NEAR(e[2].p.x, -46.64, TOL);
    EXPECT_NEAR(e[2].p.y, -179.4, TOL);
    odcinek(e[3], -146.64, -179.4, -46.64, -179.4, "bar");
    EXPECT_EQ(e[3].szerokosc, 1);
    EXPECT_EQ(e[3].styl, drawing::LINIA_CIAGLA);
    EXPECT_EQ(e[3].wypelnienie, drawing::WYPELNIENIE_PRZEZROCZYSTE);
    tekst(e[4], "100 mm", -146.64, -152.49, "bar text");

    // Outline, parallel flanges: faces at y = +-150 from x = -75 to 75;
    // flange ends 10.7 deep to y = +-139.3; inner faces from the toes
    // inwards by 75 - 15 - 3.55 = 56.45 to x = +-18.55; root arcs centred at
    // (+-(3.55 + 15), +-(150 - 10.7 - 15)) = (+-18.55, +-124.3), r = 15;
    // web faces at x = +-3.55 from y = 124.3 down by 300 - 21.4 - 30 = 248.6.
    std::vector<Element> k(e.begin() + 5, e.end());
    for (const Element& el : k) {
        EXPECT_EQ(el.szerokosc, 2);
        EXPECT_EQ(el.styl, drawing::LINIA_CIAGLA);
        EXPECT_EQ(el.kolor, 0);
    }
    odcinek(k[0], -75, 150, 75, 150, "top face");
    odcinek(k[1], -75, -150, 75, -150, "bottom face");
    odcinek(k[2], -75, 150, -75, 139.3, "top flange end left");
    odcinek(k[3], 75, 150, 75, 139.3, "top flange end right");
    odcinek(k[4], -75, -150, -75, -139.3, "bottom flange end left");
    odcinek(k[5], 75, -150, 75, -139.3, "bottom flange end right");
    odcinek(k[6], 75, 139.3, 18.55, 139.3, "inner face top right");
    odcinek(k[7], -75, 139.3, -18.55, 139.3, "inner face top left");
    odcinek(k[8], 75, -139.3, 18.55, -139.3, "inner face bottom right");
    odcinek(k[9], -75, -139.3, -18.55, -139.3, "inner face bottom left");
    luk(k[10], 18.55, 124.3, 15, 1.5707964, 3.14159265359, "root top right");
    luk(k[11], -18.55, 124.3, 15, 0, 1.5707964, "root top left");
    luk(k[12], 18.55, -124.3, 15, 3.14159265359, 4.712389, "root bottom right");
    luk(k[13], -18.55, -124.3, 15, 4.712389, 0, "root bottom left");
    odcinek(k[14], 3.55, 124.3, 3.55, -124.3, "web right");
    odcinek(k[15], -3.55, 124.3, -3.55, -124.3, "web left");

    // Closing: line width back to 1, the mm frame kept.
    EXPECT_EQ(r.szerokosc_linii(), 1);
    EXPECT_EQ(r.styl_wypelnienia(), drawing::WYPELNIENIE_PRZEZROCZYSTE);
    EXPECT_NEAR(r.uklad().lewa, -156, TOL);
}

TEST(Rysunek_przekroju, DwuteownikSpawanyNaRysunkuRaportu) {
    // b = 200, h = 400: s = min(2800 / 260, 3500 / 520) = 6.7308; hw =
    // 208.0, hh = 260.0; bar 100 from (-195.52, -239.2) to (-95.52, -239.2),
    // dots of radius 4.16, text at (-195.52, -203.32). Plates tf = 12,
    // tw = 8: web box from (-4, -187) by (8, 374); flanges from (-100, 200)
    // by (200, -12) and from (-100, -200) by (200, 12).
    core::Model m = model_z("DTSS", {400, 200, 12, 8, 0});
    std::vector<Element> e = na_rysunku_raportu(m);
    ASSERT_EQ(e.size(), 5u + 3u);
    EXPECT_NEAR(e[0].q.x, 208.0, TOL);
    EXPECT_NEAR(e[0].p.y, 260.0, TOL);
    EXPECT_NEAR(e[1].p.x, -195.52, TOL);
    EXPECT_NEAR(e[1].r, 4.16, TOL);
    odcinek(e[3], -195.52, -239.2, -95.52, -239.2, "bar");
    tekst(e[4], "100 mm", -195.52, -203.32, "bar text");
    prostokat(e[5], -4, -187, 4, 187, "web");
    prostokat(e[6], -100, 200, 100, 188, "top flange");
    prostokat(e[7], -100, -200, 100, -188, "bottom flange");
    EXPECT_EQ(e[5].wypelnienie, drawing::WYPELNIENIE_PRZEZROCZYSTE);
}

TEST(Rysunek_przekroju, RuraOkraglaNaRysunkuRaportu) {
    // D = 100, t = 5: s = min(2800 / 130, 3500 / 130) = 21.538; hw = 65,
    // hh = 81.25; hw between 60 and 100 gives the 50 mm bar; circles of
    // radius 50 and 45.
    core::Model m = model_z("RURA", {100, 0, 0, 5, 0});
    std::vector<Element> e = na_rysunku_raportu(m);
    ASSERT_EQ(e.size(), 5u + 2u);
    EXPECT_NEAR(e[0].q.x, 65, TOL);
    EXPECT_NEAR(e[0].p.y, 81.25, TOL);
    odcinek(e[3], -61.1, -74.75, -11.1, -74.75, "bar");
    EXPECT_EQ(e[4].tekst, "50 mm");
    ASSERT_EQ(e[5].rodzaj, Element::Okrag);
    EXPECT_NEAR(e[5].r, 50, TOL);
    EXPECT_NEAR(e[6].r, 45, TOL);
    EXPECT_EQ(e[6].szerokosc, 2);
}

TEST(Rysunek_przekroju, RuraOkraglaBezOtworuRysujeJedenOkrag) {
    // A wall of half the diameter or more leaves an inner radius of 0 or
    // less: only the outer circle of radius 50 is drawn.
    for (float t : {50.0f, 60.0f}) {
        std::vector<Element> e = na_rysunku_raportu(model_z("RURA", {100, 0, 0, t, 0}));
        ASSERT_EQ(e.size(), 5u + 1u) << t;
        EXPECT_NEAR(e[5].r, 50, TOL);
    }
}

TEST(Rysunek_przekroju, CeownikSpawany) {
    // h = 300, b = 100, tf = 10, tw = 8, Yc = 25: web box from (-25, -139)
    // of 8 by 278; flanges from (-25, -150) and (-25, 150), 100 by 10.
    core::Model m = model_z("CSPA", {300, 100, 10, 8, 0});
    m.Wlasciwosci.Yc = 25;
    std::vector<Element> e = na_rysunku_raportu(m);
    ASSERT_EQ(e.size(), 5u + 3u);
    prostokat(e[5], -25, -139, -17, 139, "web");
    prostokat(e[6], -25, -150, 75, -140, "bottom flange");
    prostokat(e[7], -25, 150, 75, 140, "top flange");
}

TEST(Rysunek_przekroju, RuraProstokatna) {
    // h = 200, b = 100, t = 6, inner r = 6: corner centres (+-38, +-88)
    // (cxr = 50 - 12, cyr = 100 - 12); inner arcs r = 6, outer r + t = 12.
    core::Model m = model_z("RURP", {200, 100, 6, 0, 6});
    std::vector<Element> e = na_rysunku_raportu(m);
    ASSERT_EQ(e.size(), 5u + 16u);
    std::vector<Element> k(e.begin() + 5, e.end());
    luk(k[0], -38, 88, 6, 1.57, 3.14, "top left inner");
    luk(k[1], -38, 88, 12, 1.57, 3.14, "top left outer");
    odcinek(k[2], -38, 94, 38, 94, "top wall inside");
    odcinek(k[3], -38, 100, 38, 100, "top wall outside");
    luk(k[4], 38, 88, 6, 0, 1.57, "top right inner");
    luk(k[5], 38, 88, 12, 0, 1.57, "top right outer");
    odcinek(k[6], 44, 88, 44, -88, "right wall inside");
    odcinek(k[7], 50, 88, 50, -88, "right wall outside");
    luk(k[8], 38, -88, 6, 4.71, 0, "bottom right inner");
    luk(k[9], 38, -88, 12, 4.71, 0, "bottom right outer");
    odcinek(k[10], 38, -94, -38, -94, "bottom wall inside");
    odcinek(k[11], 38, -100, -38, -100, "bottom wall outside");
    luk(k[12], -38, -88, 6, 3.14, 4.71, "bottom left inner");
    luk(k[13], -38, -88, 12, 3.14, 4.71, "bottom left outer");
    odcinek(k[14], -44, -88, -44, 88, "left wall inside");
    odcinek(k[15], -50, -88, -50, 88, "left wall outside");
}

TEST(Rysunek_przekroju, DlugoscPodzialkiWgPolszerokosci) {
    // On a 2000 x 1300 surface with ex = 1 the height governs: s = 1300 /
    // (1.3 ey) = 1000 / ey, so hw = 1000 / s = ey exactly.
    struct Przypadek {
        float ey;
        double L;
        const char* napis;
    } przypadki[] = {
        {100.01f, 100, "100 mm"}, {100, 50, "50 mm"}, {60, 50, "50 mm"}, {59.99f, 20, "20 mm"}, {30, 20, "20 mm"},
    };
    for (const Przypadek& c : przypadki) {
        Rejestrator r(2000, 1300);
        float ex = 1, ey = c.ey;
        ASSERT_TRUE(drawing::Ustaw_skale_rysunku(r, 2000, 1300, ex, ey));
        std::vector<Element> odc = r.tylko(Element::Odcinek);
        ASSERT_EQ(odc.size(), 1u);
        EXPECT_NEAR(odc[0].q.x - odc[0].p.x, c.L, 1e-9) << c.ey;
        EXPECT_EQ(r.tylko(Element::Tekst).at(0).tekst, c.napis) << c.ey;
        EXPECT_EQ(r.szerokosc_linii(), 2);
    }
}

TEST(Rysunek_przekroju, ZasiegBezSkaliDajeSameOsie) {
    // A zero, negative or non-finite extent gives no scale;
    // the picture keeps the axes and labels only, with no bar and no
    // outline, and nothing divides by zero.
    struct Przypadek {
        const char* kod;
        core::Wymiary_przekroju w;
    } przypadki[] = {
        {"DTSS", {400, 0, 12, 8, 0}}, {"DTSS", {0, 200, 12, 8, 0}},  {"DTWA", {-300, 150, 10, 7, 15}},
        {"RURA", {0, 0, 0, 5, 0}},    {"RURP", {200, NAN, 6, 0, 6}}, {"CSPA", {INFINITY, 100, 10, 8, 0}},
    };
    for (const Przypadek& c : przypadki) {
        core::Model m = model_z(c.kod, c.w);
        Rejestrator r(2800, 3500);
        drawing::Rysuj_przekroj(m, r, 2800, 3500);
        EXPECT_EQ(r.elementy.size(), PROLOG) << c.kod << " " << c.w.Wym_h << " x " << c.w.Wym_b;
        EXPECT_EQ(r.uklad().prawa, 2800) << c.kod;
        EXPECT_EQ(r.szerokosc_linii(), 1);
    }
}

TEST(Rysunek_przekroju, KodBezRysunkuDajeCzytelnyNapis) {
    // Codes without a drawing (the empty code, the rolled channel kind, a
    // family code with its own file, a lower-case chooser code): the axes,
    // no scale, and the text inside the picture. With the recorder's line
    // of 195 and characters of 90 twips the 22 characters are 1980 wide:
    // centred at x = (2800 - 1980) / 2 = 410 and at y = 0.75 * 3500 - 97.5
    // = 2527 (rounded down), on a clear cell.
    for (const char* kod : {"", "CWAL", "dnor", "dtss", "rura", "DTWA "}) {
        core::Model m = model_z(kod, {300, 150, 10, 7, 15});
        Rejestrator r(2800, 3500);
        drawing::Rysuj_przekroj(m, r, 2800, 3500);
        ASSERT_EQ(r.elementy.size(), PROLOG + 1) << kod;
        const Element& e = r.elementy.back();
        tekst(e, "Rysunku jeszcze nie ma", 410, 2527, kod);
        EXPECT_TRUE(e.tlo_tekstu);
        EXPECT_EQ(e.kolor, 0);
        EXPECT_FALSE(r.tlo_tekstu());
        EXPECT_EQ(r.uklad().prawa, 2800);
    }
    // In the properties window the whole line stands inside the picture.
    core::Model m = model_z("", {});
    Rejestrator r(2505, 2505);
    drawing::Rysuj_przekroj(m, r, 2505, 2505);
    const Element& e = r.elementy.back();
    EXPECT_GE(e.p.x, 0);
    EXPECT_LE(e.p.x + 1980, 2505);
    EXPECT_LE(e.p.y + 195, 2505);
}

TEST(Rysunek_przekroju, KazdeRysowanieZaczynaOdCzystejPowierzchni) {
    // Drawing twice on one surface starts from its own frame again.
    core::Model m = model_z("DTSS", {400, 200, 12, 8, 0});
    Rejestrator r(2800, 3500);
    drawing::Rysuj_przekroj(m, r, 2800, 3500);
    std::size_t pierwsze = r.elementy.size();
    drawing::Rysuj_przekroj(m, r, 2800, 3500);
    // The own frame again, then the clear and the axes in it.
    ASSERT_EQ(r.elementy.size(), 2 * pierwsze + 1);
    const Element& uklad = r.elementy[pierwsze];
    ASSERT_EQ(uklad.rodzaj, Element::Uklad);
    EXPECT_EQ(uklad.q.x, 2800);
    EXPECT_EQ(uklad.q.y, 3500);
    EXPECT_EQ(r.elementy[pierwsze + 1].rodzaj, Element::Czyszczenie);
    odcinek(r.elementy[pierwsze + 3], 1400, 1750, 140, 1750, "axis after redraw");
}
