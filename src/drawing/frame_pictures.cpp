/*
 * Draws the pictures of the frame-column dialogs onto a Powierzchnia: the end conditions of a
 * column, the far end of a girder, and the girder section shapes. Each Rysuj_ function first sets
 * its own coordinate frame with ustaw_uklad and then draws through small helpers that set width
 * and colour before each stroke. The Obraz_ functions run a Rysuj_ function through narysuj on an
 * image surface of a given size in twips. A Ksztalt built from a code supplies the plates, tube
 * outlines, overall size and label positions for each girder shape. Zapisz_obrazy_ramy encodes the
 * end-condition pictures and the dimension sketches into BMP files.
 */
#include "drawing/frame_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/image_canvas.h"

namespace drawing {

namespace {

constexpr double PI = std::numbers::pi;

// Colours of the palette.
constexpr int CZARNY = 0, NIEBIESKI = 1, SZARY = 8, CZERWONY = 4, JASNOSZARY = 7;

// Width and colour are set on every call, so a stroke never inherits them from an earlier one.
// They stay set afterwards, which later helpers rely on or reset. The line style is left
// untouched.
void linia(Powierzchnia& o, double x1, double y1, double x2, double y2, int w = 1, int kolor = CZARNY) {
    o.ustaw_szerokosc_linii(w);
    o.ustaw_kolor(kolor);
    o.odcinek({x1, y1}, {x2, y2});
}

void napis(Powierzchnia& o, double x, double y, const std::string& t, int kolor = CZARNY) {
    o.ustaw_kolor(kolor);
    o.ustaw_pozycje({x, y});
    o.tekst(t);
}

// A ground or wall line from (x0, y) to (x1, y) with its hatch ticks on
// the side `strona` (-1 below, +1 above).
void podloze_poziome(Powierzchnia& o, double x0, double x1, double y, double strona) {
    linia(o, x0, y, x1, y, 2);
    // Ticks start 2 units in and repeat every 5 units while x stays within x1; for x0 = 0 and x1 =
    // 20 they fall at 2, 7, 12 and 17, each leaning 4 units back.
    for (double x = x0 + 2; x <= x1; x += 5) linia(o, x, y, x - 4, y + strona * 5, 1);
}
// The same standing upright at x, ticks to the side `strona`.
void podloze_pionowe(Powierzchnia& o, double x, double y0, double y1, double strona) {
    linia(o, x, y0, x, y1, 2);
    for (double y = y0 + 2; y <= y1; y += 5) linia(o, x, y, x + strona * 5, y - 4, 1);
}

// A hinge at (x, y) on a triangle standing on the ground `h` below.
void przegub(Powierzchnia& o, double x, double y, double h) {
    // The triangle's half-base is 0.7 of its height: for h = 12 the legs reach 8.4 to either side
    // and the ground runs 12.4 to either side at y - 12.
    const double s = 0.7 * h;
    linia(o, x, y, x - s, y - h, 1);
    linia(o, x, y, x + s, y - h, 1);
    podloze_poziome(o, x - s - 4, x + s + 4, y - h, -1);
    // The width is set again because, when the ground is too short for any tick, podloze_poziome
    // leaves the width at 2.
    o.ustaw_szerokosc_linii(1);
    o.okrag({x, y}, 1.8);
}

// Draws on a new picture of the screen's density and gives the image.
template <class F>
QImage narysuj(double szer_twipy, double wys_twipy, F&& rysuj, Kolor tlo = {255, 255, 255}) {
    // The image is cleared to the background before drawing, so the callback sees a blank picture.
    Powierzchnia_obrazu obraz(szer_twipy, wys_twipy, TWIPY_PIKSELA_EKRANU, tlo);
    obraz.wyczysc();
    rysuj(obraz);
    return obraz.obraz();
}

// --- Girder shapes -----------------------------------------------------

struct Plyta {
    // A rectangle by its left, right, bottom and top edges, with x0 below x1 and y0 below y1.
    double x0, x1, y0, y1;
};

struct Opis_wymiaru {
    std::string tekst;
    double x, y;  // top-left of the text, mm of the section
};

// Rysuj_ksztalt_rygla draws the plates as rectangles. It draws two circles when r_zew is positive
// and two rounded rectangles when t_scianki is positive. An empty h leaves out the height
// dimension.
struct Ksztalt {
    std::vector<Plyta> plyty;
    double r_zew = 0, r_wew = 0;                         // circular tube
    double zaokr_zew = 0, zaokr_wew = 0, t_scianki = 0;  // rectangular tube
    double szer = 0, wys = 0;                            // overall, for the frame and the h and b lines
    std::string h = "h", b = "bf";                       // names of the overall height and width
    std::vector<Opis_wymiaru> opisy;
};

// Gives three plates centred on (dx, dy): top flange, web between the flanges, bottom flange. For
// h = 300 and tf = 16 the top flange spans y 134..150 and the web spans -134..134.
std::vector<Plyta> dwuteownik(double h, double b, double tf, double tw, double dx = 0, double dy = 0) {
    return {{dx - b / 2, dx + b / 2, dy + h / 2 - tf, dy + h / 2},
            {dx - tw / 2, dx + tw / 2, dy - h / 2 + tf, dy + h / 2 - tf},
            {dx - b / 2, dx + b / 2, dy - h / 2, dy - h / 2 + tf}};
}

// An unknown code returns a shape with no plates, no tubes and zero overall size.
Ksztalt ksztalt(const std::string& kod) {
    Ksztalt k;
    if (kod == "rura") {
        k.r_zew = 100, k.r_wew = 88, k.szer = k.wys = 200;
        k.h = "", k.b = "D";
        k.opisy = {{"t", 74, -70}};
    } else if (kod == "dtss") {
        k.plyty = dwuteownik(300, 200, 16, 10);
        k.szer = 200, k.wys = 300;
        k.opisy = {{"tf", 104, 160}, {"tw", 10, 40}};
    } else if (kod == "dtsn") {
        // Unequal flanges: the top one is 200 wide and 16 thick, the bottom one 140 wide and 22
        // thick, with a web 10 thick between them.
        k.plyty = {{-100, 100, 134, 150}, {-5, 5, -128, 134}, {-70, 70, -150, -128}};
        k.szer = 200, k.wys = 300;
        k.opisy = {{"tf", 104, 160}, {"tw", 10, 40}, {"bf2", -30, -154}, {"tf2", 74, -126}};
    } else if (kod == "krz1") {
        // The horizontal arms stop at x = ±7, which leaves a gap of 1 against the 12-wide upright
        // plate.
        k.plyty = {{-6, 6, -75, 75}, {-75, -7, -6, 6}, {7, 75, -6, 6}};
        k.szer = k.wys = 150;
        k.b = "h";
        k.opisy = {{"t", 10, 60}};
    } else if (kod == "rurp") {
        k.zaokr_zew = 26, k.zaokr_wew = 16, k.t_scianki = 10;
        k.szer = 200, k.wys = 300;
        k.opisy = {{"tf", 102, 40}, {"r", 62, 118}};
    } else if (kod == "teos") {
        k.plyty = {{-150, 150, 60, 75}, {-5, 5, -75, 60}};
        k.szer = 300, k.wys = 150;
        k.opisy = {{"tf", 154, 90}, {"tw", 10, 10}};
    } else if (kod == "skrz") {
        k.plyty = {{-150, 150, 138, 150}, {-150, 150, -150, -138}, {-125, -113, -138, 138}, {113, 125, -138, 138}};
        k.szer = 300, k.wys = 300;
        k.opisy = {{"tf", 154, 160}, {"tw", 90, 40}, {"b", -10, -104}};
    } else if (kod == "sksc") {
        const double b = 75, tw = 9, tf = 12, h = 200;
        // Two channels with their backs at x = ±75 and their flanges reaching x = 0. For s = -1
        // the web spans -75..-66 and the flanges span -75..0; min and max keep x0 below x1 for
        // either sign.
        for (double s : {-1.0, 1.0}) {
            const double x_plecy = s * b;
            k.plyty.push_back(
                {std::min(x_plecy, x_plecy - s * tw), std::max(x_plecy, x_plecy - s * tw), -h / 2, h / 2});
            k.plyty.push_back({std::min(x_plecy, 0.0), std::max(x_plecy, 0.0), h / 2 - tf, h / 2});
            k.plyty.push_back({std::min(x_plecy, 0.0), std::max(x_plecy, 0.0), -h / 2, -h / 2 + tf});
        }
        k.szer = 2 * b, k.wys = h;
    } else if (kod == "krtw") {
        const double h = 200, b = 100, tw = 6, tf = 9;
        k.plyty = dwuteownik(h, b, tf, tw);
        // X0 = (200 + 6 + 2) / 2 = 104: each side gets a flange plate from 95 to 104 and a stem
        // from 4 to 95, which leaves a gap of 1 against the upright web of half-width 3.
        const double X0 = (h + tw + 2) / 2;
        for (double s : {-1.0, 1.0}) {
            k.plyty.push_back({std::min(s * X0, s * (X0 - tf)), std::max(s * X0, s * (X0 - tf)), -b / 2, b / 2});
            k.plyty.push_back({std::min(s * (X0 - tf), s * (tw / 2 + 1)), std::max(s * (X0 - tf), s * (tw / 2 + 1)),
                               -tw / 2, tw / 2});
        }
        k.szer = h + tw + 2, k.wys = h;
    } else if (kod == "krts") {
        const double h = 300, bf = 150, tf = 14, tw = 8;
        k.plyty = dwuteownik(h, bf, tf, tw);
        // The lying I, its web broken by the upright one.
        k.plyty.push_back({-h / 2, -h / 2 + tf, -bf / 2, bf / 2});
        k.plyty.push_back({h / 2 - tf, h / 2, -bf / 2, bf / 2});
        // The lying web stops at ±tw/2, where the upright web passes, so the two webs do not
        // overlap.
        k.plyty.push_back({-h / 2 + tf, -tw / 2, -tw / 2, tw / 2});
        k.plyty.push_back({tw / 2, h / 2 - tf, -tw / 2, tw / 2});
        k.szer = k.wys = h;
        k.b = "bf";
        k.opisy = {{"tf", 84, 186}, {"tw", 8, 110}};
    }
    return k;
}

// A rectangle with rounded corners of radius r, centred.
void zaokraglony(Powierzchnia& o, double pol_szer, double pol_wys, double r) {
    // The straight edges stop r short of each corner, and four quarter arcs close the corners,
    // counter-clockwise from the upper right.
    const double x = pol_szer, y = pol_wys;
    o.odcinek({-x + r, y}, {x - r, y});
    o.odcinek({-x + r, -y}, {x - r, -y});
    o.odcinek({-x, -y + r}, {-x, y - r});
    o.odcinek({x, -y + r}, {x, y - r});
    o.luk({x - r, y - r}, r, 0, PI / 2);
    o.luk({-x + r, y - r}, r, PI / 2, PI);
    o.luk({-x + r, -y + r}, r, PI, 1.5 * PI);
    o.luk({x - r, -y + r}, r, 1.5 * PI, 2 * PI);
}

// A dimension line between two points with ticks at its ends.
void wymiar(Powierzchnia& o, double x1, double y1, double x2, double y2, double kreska) {
    o.ustaw_kolor(NIEBIESKI);
    o.ustaw_szerokosc_linii(1);
    o.odcinek({x1, y1}, {x2, y2});
    // The ticks run across the line: a dimension that is taller than it is wide gets horizontal
    // ticks. The colour is left blue and the width 1.
    const bool pion = std::abs(x1 - x2) < std::abs(y1 - y2);
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (pion) o.odcinek({x - kreska, y}, {x + kreska, y});
        else o.odcinek({x, y - kreska}, {x, y + kreska});
    }
}

}  // namespace

// --- End conditions of a frame column ------------------------------------

void Rysuj_warunki_konca(Powierzchnia& o, int p) {
    o.ustaw_uklad(0, 130, 100, 0);
    o.ustaw_styl_linii(LINIA_CIAGLA);
    o.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    if (p <= 2) {
        const double gora = 104;
        // Only cases 0..2 reach here; the column's foot sits at 26, 32 or 24. For case 1 the
        // 12-unit pin triangle puts the ground at 20.
        const double dol = p == 0 ? 26 : p == 1 ? 32 : 24;
        linia(o, 50, dol, 50, gora, 3);
        // Girders at the top, their far ends held.
        linia(o, 10, gora, 90, gora, 2, NIEBIESKI);
        o.ustaw_kolor(NIEBIESKI);
        o.okrag({10, gora}, 1.8);
        o.okrag({90, gora}, 1.8);
        napis(o, 54, 124, "1");
        if (p == 0) {
            linia(o, 10, dol, 90, dol, 2, NIEBIESKI);
            o.ustaw_kolor(NIEBIESKI);
            o.okrag({10, dol}, 1.8);
            o.okrag({90, dol}, 1.8);
            napis(o, 54, dol - 3, "2");
        } else {
            if (p == 1) przegub(o, 50, dol, 12);
            else podloze_poziome(o, 34, 66, dol, -1);
            napis(o, 58, dol + 16, "2");
        }
        return;
    }
    // Two-segment column: the wide lower segment, the narrow upper one.
    const bool gorny = p == 6 || p == 7;
    const bool utwierdzony = p == 7 || p == 9;
    const Plyta dolny{41, 59, 18, 66}, gorny_odc{46, 54, 66, 110};
    for (const auto& [pl, oznaczony] : {std::pair{dolny, !gorny}, std::pair{gorny_odc, gorny}}) {
        // The segment the member stands for is drawn red, 2 wide, with fill style 4; the other one
        // is black, 1 wide and unfilled.
        o.ustaw_kolor(oznaczony ? CZERWONY : CZARNY);
        o.ustaw_szerokosc_linii(oznaczony ? 2 : 1);
        o.ustaw_styl_wypelnienia(oznaczony ? 4 : WYPELNIENIE_PRZEZROCZYSTE);
        o.prostokat({pl.x0, pl.y0}, {pl.x1 - pl.x0, pl.y1 - pl.y0});
    }
    o.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    podloze_poziome(o, 30, 70, 18, -1);
    if (utwierdzony) {
        podloze_poziome(o, 36, 64, 112, 1);
        linia(o, 50, 110, 50, 112, 2);
    } else {
        // Held sideways by a pinned strut to a wall.
        linia(o, 54, 106, 80, 106, 1);
        o.ustaw_szerokosc_linii(1);
        o.okrag({80, 106}, 1.8);
        o.okrag({54, 106}, 1.8);
        podloze_pionowe(o, 83, 98, 114, 1);
        // This stub starts at 81.8, the right edge of the pin circle at x 80 with radius 1.8, and
        // reaches the wall at 83.
        linia(o, 81.8, 106, 83, 106, 1);
    }
    napis(o, 60, 98, "2", gorny ? CZERWONY : CZARNY);
    napis(o, 63, 50, "1", gorny ? CZARNY : CZERWONY);
}

QImage Obraz_warunkow_konca(int przypadek) {
    // 1200 by 1560 twips keeps the 100 by 130 proportion of the frame that Rysuj_warunki_konca
    // sets.
    return narysuj(1200, 1560, [&](Powierzchnia& o) { Rysuj_warunki_konca(o, przypadek); });
}

std::string Plik_warunkow_konca(int przypadek) { return "Konce_ramy_" + std::to_string(przypadek) + ".bmp"; }

// --- Far end of a girder -------------------------------------------------

void Rysuj_koniec_rygla(Powierzchnia& o, int utwierdzony, int jezyk) {
    o.ustaw_uklad(0, 80, 200, 0);
    o.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    // The member's axis, the girder from it.
    o.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
    linia(o, 20, 4, 20, 76, 1, SZARY);
    o.ustaw_styl_linii(LINIA_CIAGLA);
    linia(o, 20, 44, 160, 44, 3, NIEBIESKI);
    // A jezyk of 1 gives the English label; any other value gives the Polish one.
    napis(o, 62, 66, jezyk == 1 ? "girder" : "rygiel", NIEBIESKI);
    if (utwierdzony) {
        podloze_pionowe(o, 162, 28, 60, 1);
        // This short thick piece joins the girder's end at 160 to the wall line at 162.
        linia(o, 160, 44, 162, 44, 3, NIEBIESKI);
    } else {
        przegub(o, 160, 44, 14);
    }
}

QImage Obraz_konca_rygla(int utwierdzony, int jezyk) {
    return narysuj(2400, 960, [&](Powierzchnia& o) { Rysuj_koniec_rygla(o, utwierdzony, jezyk); });
}

// --- Girder shapes -------------------------------------------------------

void Rysuj_ksztalt_rygla(Powierzchnia& o, const std::string& kod, bool z_wymiarami) {
    const Ksztalt k = ksztalt(kod);
    // The frame is a square with a margin for the dimensions. For "dtss" its side is 300 × 1.7 =
    // 510 with dimensions and 300 × 1.25 = 375 without.
    const double bok = std::max(k.szer, k.wys) * (z_wymiarami ? 1.7 : 1.25);
    o.ustaw_uklad(-bok / 2, bok / 2, bok / 2, -bok / 2);
    o.ustaw_styl_linii(LINIA_CIAGLA);
    o.ustaw_kolor(CZARNY);
    o.ustaw_szerokosc_linii(z_wymiarami ? 2 : 1);
    // The face to click is thin and hatched; the sketch is outlined 2 wide with no fill.
    o.ustaw_styl_wypelnienia(z_wymiarami ? WYPELNIENIE_PRZEZROCZYSTE : 4);
    for (const Plyta& p : k.plyty) o.prostokat({p.x0, p.y0}, {p.x1 - p.x0, p.y1 - p.y0});
    // The fill is cleared so the tube outlines after it are drawn as bare lines.
    o.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    if (k.r_zew > 0) {
        o.okrag({0, 0}, k.r_zew);
        o.okrag({0, 0}, k.r_wew);
    }
    if (k.t_scianki > 0) {
        zaokraglony(o, k.szer / 2, k.wys / 2, k.zaokr_zew);
        zaokraglony(o, k.szer / 2 - k.t_scianki, k.wys / 2 - k.t_scianki, k.zaokr_wew);
    }
    if (!z_wymiarami) return;
    // For a side of 510 the ticks reach 6.375 to either side. The dimension lines stand 51 outside
    // the shape: the height line at x = -151 and the width line at y = 201 for "dtss".
    const double kreska = bok / 80;
    const double lewa = -k.szer / 2 - bok / 10, gora = k.wys / 2 + bok / 10;
    if (!k.h.empty()) {
        wymiar(o, lewa, -k.wys / 2, lewa, k.wys / 2, kreska);
        napis(o, lewa - bok / 14, bok / 40, k.h, NIEBIESKI);
    }
    wymiar(o, -k.szer / 2, gora, k.szer / 2, gora, kreska);
    napis(o, -bok / 40, gora + bok / 12, k.b, NIEBIESKI);
    for (const Opis_wymiaru& d : k.opisy) napis(o, d.x, d.y, d.tekst, NIEBIESKI);
    // The axes of the section.
    o.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
    // The axis is drawn dash-dot. The style goes back to solid afterwards, so the surface is left
    // solid.
    linia(o, -k.szer / 2 - bok / 40, 0, k.szer / 2 + bok / 20, 0, 1, SZARY);
    napis(o, k.szer / 2 + bok / 18, bok / 40, "y", SZARY);
    o.ustaw_styl_linii(LINIA_CIAGLA);
}

QImage Obraz_ksztaltu_rygla(const std::string& kod, bool z_wymiarami) {
    auto rysuj = [&](Powierzchnia& o) { Rysuj_ksztalt_rygla(o, kod, z_wymiarami); };
    // Sketches are 2400 twips square on white; click faces are 900 square on the palette's light
    // grey.
    if (z_wymiarami) return narysuj(2400, 2400, rysuj);
    return narysuj(900, 900, rysuj, kolor_palety(JASNOSZARY));
}

const std::vector<std::string>& Kody_szkicow_rygli() {
    // "sksc" and "krtw" have shapes, but they are not in this list, so Zapisz_obrazy_ramy writes
    // no sketch file for them.
    static const std::vector<std::string> K{"rura", "dtss", "dtsn", "krz1", "rurp", "teos", "skrz", "krts"};
    return K;
}

std::string Plik_szkicu_rygla(const std::string& kod) { return "Hm" + kod + ".bmp"; }

bool Zapisz_obrazy_ramy(const std::filesystem::path& folder, std::string* powod) {
    // The first file that fails stops the run with false and its reason in powod; files written
    // before it stay written.
    for (int p : PRZYPADKI_KONCA2)
        if (!zapisz_bmp(Obraz_warunkow_konca(p), folder / Plik_warunkow_konca(p), powod)) return false;
    for (const std::string& kod : Kody_szkicow_rygli())
        if (!zapisz_bmp(Obraz_ksztaltu_rygla(kod, true), folder / Plik_szkicu_rygla(kod), powod)) return false;
    return true;
}

}  // namespace drawing
