#include "drawing/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "drawing/branches.h"
#include "drawing/shapes.h"

namespace drawing {

bool Rysowanie::skala(float zasieg_x, float zasieg_y) {
    stan.Zasieg_x = zasieg_x;
    stan.Zasieg_y = zasieg_y;
    return drawing::Ustaw_skale_rysunku(okno, W, H, stan.Zasieg_x, stan.Zasieg_y);
}

namespace {

constexpr int KOLOR_OSI = 3;  // dark cyan
constexpr int CZARNY = 0;

// Axes y and z through the middle of the surface, in its own frame.
void prolog(Powierzchnia& o, core::int16 W, core::int16 H) {
    double cx = std::floor(W / 2.0), cy = std::floor(H / 2.0);
    o.uklad_wlasny();
    o.wyczysc();
    o.ustaw_szerokosc_linii(1);
    o.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
    o.ustaw_kolor(KOLOR_OSI);
    o.odcinek_krok({cx, cy}, {std::floor(0.45 * W), 0});
    o.odcinek_krok({cx, cy}, {std::floor(-0.45 * W), 0});
    o.odcinek_krok({cx, cy}, {0, std::floor(0.45 * H)});
    o.odcinek_krok({cx, cy}, {0, std::floor(-0.45 * H)});
    o.ustaw_styl_linii(LINIA_CIAGLA);
    o.ustaw_pozycje({cx - std::floor(0.46 * W), 0.85 * cy});
    o.tekst("y");
    o.ustaw_pozycje({cx + std::floor(0.46 * W), 0.85 * cy});
    o.tekst("y");
    o.ustaw_pozycje({1.05 * cx, cy - std::floor(0.48 * H)});
    o.tekst("z");
    o.ustaw_pozycje({1.05 * cx, cy + std::floor(0.42 * H)});
    o.tekst("z");
    o.ustaw_kolor(CZARNY);
}

// A code without a drawing: the text, centred in the lower half of the
// surface on a clear cell (so the vertical axis does not cross it), where
// it can be read on both surfaces.
void bez_rysunku(Powierzchnia& o, core::int16 W, core::int16 H, int jezyk) {
    const char* tekst = jezyk == 1 ? TEKST_BRAK_RYSUNKU_GB : TEKST_BRAK_RYSUNKU;
    double szer = o.szerokosc_tekstu(tekst);
    double wiersz = o.wysokosc_tekstu();
    double x = std::max(0.0, std::floor((W - szer) / 2));
    double y = std::max(0.0, std::floor(0.75 * H - wiersz / 2));
    o.ustaw_pozycje({x, y});
    o.ustaw_tlo_tekstu(true);
    o.tekst(tekst);
    o.ustaw_tlo_tekstu(false);
}

// Circular tube: outside diameter D = Wym_h, wall t = Wym_tw.
void rura_okragla(Rysowanie& r) {
    const core::Wymiary_przekroju& w = r.model.Wymiary;
    float D = w.Wym_h;
    if (!r.skala(D, D)) return;
    r.okno.okrag({0, 0}, D / 2.0);
    // A wall of half the diameter or more leaves no hole.
    double wewnetrzny = D / 2.0 - w.Wym_tw;
    if (wewnetrzny > 0) r.okno.okrag({0, 0}, wewnetrzny);
}

void dwuteownik_spawany(Rysowanie& r) {
    const core::Wymiary_przekroju& w = r.model.Wymiary;
    if (!r.skala(w.Wym_b, w.Wym_h)) return;
    drawing::Rysuj_dwuteownik_spawany(r.okno, w, 0, 0);
}

// Welded channel, web on the left with its outer face at x = -Yc so that
// the centroid is on the origin; the web stops 1 mm short of each flange.
void ceownik_spawany(Rysowanie& r) {
    const core::Wymiary_przekroju& w = r.model.Wymiary;
    if (!r.skala(w.Wym_b, w.Wym_h)) return;
    double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw;
    double yc = r.model.Wlasciwosci.Yc;
    r.okno.prostokat({-yc, -h / 2 + tf + 1}, {tw, h - 2 * tf - 2});
    r.okno.prostokat({-yc, -h / 2}, {b, tf});
    r.okno.prostokat({-yc, h / 2}, {b, -tf});
}

// Rectangular tube: wall t = Wym_tf, inner corner radius r = Wym_r, outer
// corner radius r + t. The corner angles are the two-decimal constants the
// drawing has always used.
void rura_prostokatna(Rysowanie& rys) {
    const core::Wymiary_przekroju& w = rys.model.Wymiary;
    if (!rys.skala(w.Wym_b, w.Wym_h)) return;
    constexpr double K90 = 1.57, K180 = 3.14, K270 = 4.71;
    double h = w.Wym_h, b = w.Wym_b, t = w.Wym_tf, r = w.Wym_r;
    double cxr = b / 2 - r - t, cyr = h / 2 - r - t;
    Powierzchnia& o = rys.okno;
    o.luk({-cxr, cyr}, r, K90, K180);
    o.luk({-cxr, cyr}, r + t, K90, K180);
    o.odcinek_krok({-cxr, h / 2 - t}, {2 * cxr, 0});
    o.odcinek_krok({-cxr, h / 2}, {2 * cxr, 0});
    o.luk({cxr, cyr}, r, 0, K90);
    o.luk({cxr, cyr}, r + t, 0, K90);
    o.odcinek_krok({b / 2 - t, cyr}, {0, -2 * cyr});
    o.odcinek_krok({b / 2, cyr}, {0, -2 * cyr});
    o.luk({cxr, -cyr}, r, K270, 0);
    o.luk({cxr, -cyr}, r + t, K270, 0);
    o.odcinek_krok({cxr, -h / 2 + t}, {-2 * cxr, 0});
    o.odcinek_krok({cxr, -h / 2}, {-2 * cxr, 0});
    o.luk({-cxr, -cyr}, r, K180, K270);
    o.luk({-cxr, -cyr}, r + t, K180, K270);
    o.odcinek_krok({-b / 2 + t, -cyr}, {0, 2 * cyr});
    o.odcinek_krok({-b / 2, -cyr}, {0, 2 * cyr});
}

void dwuteownik_walcowany(Rysowanie& r) {
    const core::Wymiary_przekroju& w = r.model.Wymiary;
    if (!r.skala(w.Wym_b, w.Wym_h)) return;
    drawing::Rysuj_dwuteownik_walcowany(r.okno, w, 0, 0, r.model.Typ_profilu);
}

struct Galaz {
    std::vector<std::string_view> kody;
    void (*rysuj)(Rysowanie&);
};

// Branches by section code, compared as exact text in this order.
const Galaz galezie[] = {
    {{"RURA"}, rura_okragla},
    {{"DTSS"}, dwuteownik_spawany},
    {{"CSPA"}, ceownik_spawany},
    {{"dtsn"}, dwuteownik_niesymetryczny},
    {{"krz1", "krz2"}, krzyz_blach},
    {{"skrz"}, skrzynka_blach},
    {{"RURP"}, rura_prostokatna},
    {{"krts", "krt2"}, krzyz_dwuteownikow_spawanych},
    {{"DTWA"}, dwuteownik_walcowany},
    {{"dhec", "dwuw", "dwbs", "dbs2", "dipa", "djis", "dthp", "dthd"}, dwuteownik_dhin},
    {{"krow", "kroA", "kroB"}, katownik_rownoramienny},
    {{"knro"}, katownik_nierownoramienny},
    {{"cnor", "cnop", "ceko", "crow"}, ceownik_katalogowy},
    {{"cAST"}, ceownik_katalogowy},
    {{"tnor", "tnop"}, teownik_pochyly},
    {{"tipe", "theb"}, teownik_rownolegly},
    {{"twys"}, teownik_wysoki},
    {{"teos"}, teownik_spawany},
    {{"sksc"}, skrzynka_z_ceownikow},
    {{"skcw", "skcz"}, ceowniki_z_nakladkami},
    {{"skdw"}, dwuteowniki_z_nakladkami},
    {{"krtw"}, dwuteownik_z_polowkami},
    {{"w3dt", "w2dt"}, wielogalezowy_dwuteowniki},
    {{"w2c1", "w2c2"}, wielogalezowy_ceowniki},
    {{"w2k1", "w2k2", "w2k3", "w2k4", "w2k5", "w2k6"}, wielogalezowy_dwa_katowniki},
    {{"w2k7"}, wielogalezowy_katowniki_narozne},
    {{"w4k1"}, wielogalezowy_cztery_katowniki},
    {{"wrur", "w4ru"}, wielogalezowy_rury},
    {{"w4kw"}, wielogalezowy_rury_kwadratowe},
    {{"w2ds", "w3ds"}, wielogalezowy_spawane},
};

}  // namespace
}  // namespace drawing

namespace drawing {

bool Ustaw_skale_rysunku(drawing::Powierzchnia& okno, core::int16 W, core::int16 H, float& ex, float& ey) {
    if (!(ex > 0) || !(ey > 0) || W <= 0 || H <= 0) return false;
    double sx = W / (1.3 * ex), sy = H / (1.3 * ey);
    double s = sx <= sy ? sx : sy;  // surface units per mm
    double hw = 0.5 * W / s, hh = 0.5 * H / s;
    if (!(s > 0) || !std::isfinite(hw) || !std::isfinite(hh)) return false;
    okno.ustaw_uklad(-hw, hh, hw, -hh);

    // Scale bar near the bottom-left corner, with a dot at each end.
    double x0 = -0.94 * hw, y0 = -0.92 * hh;
    // Bar length by the half-width; a half-width of exactly 100 or 60 mm
    // (up to the rounding of the divisions above) counts as that value.
    constexpr double ROWNE = 1e-9;
    bool ponad_100 = hw > 100 * (1 + ROWNE);
    bool od_60 = hw >= 60 * (1 - ROWNE);
    double L = ponad_100 ? 100 : od_60 ? 50 : 20;
    const char* napis = ponad_100 ? "100" : od_60 ? "50" : "20";
    okno.ustaw_styl_wypelnienia(drawing::WYPELNIENIE_PELNE);
    okno.okrag({x0, y0}, 0.02 * hw);
    okno.okrag({x0 + L, y0}, 0.02 * hw);
    okno.ustaw_styl_wypelnienia(drawing::WYPELNIENIE_PRZEZROCZYSTE);
    okno.odcinek_krok({x0, y0}, {L, 0});
    okno.ustaw_pozycje({x0, 0.85 * y0});
    okno.tekst(std::string(napis) + " mm");
    okno.ustaw_szerokosc_linii(2);
    return true;
}

void Rysuj_przekroj(core::Model& model, drawing::Powierzchnia& okno, core::int16 W, core::int16 H,
                    drawing::Stan_rysunku& stan) {
    drawing::prolog(okno, W, H);
    drawing::Rysowanie rysowanie{model, okno, W, H, stan};
    const drawing::Galaz* wybrana = nullptr;
    for (const drawing::Galaz& g : drawing::galezie)
        if (std::find(g.kody.begin(), g.kody.end(), model.Kod_przekroju) != g.kody.end()) {
            wybrana = &g;
            break;
        }
    if (wybrana) wybrana->rysuj(rysowanie);
    else drawing::bez_rysunku(okno, W, H, model.jezyk);
    okno.ustaw_szerokosc_linii(1);
}

void Rysuj_przekroj(core::Model& model, drawing::Powierzchnia& okno, core::int16 W, core::int16 H) {
    drawing::Stan_rysunku stan;
    Rysuj_przekroj(model, okno, W, H, stan);
}

}  // namespace drawing
