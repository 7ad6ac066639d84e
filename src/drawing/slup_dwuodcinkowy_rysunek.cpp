#include "drawing/slup_dwuodcinkowy_rysunek.h"

#include <cctype>
#include <initializer_list>

namespace drawing {

namespace {

// A label such as "L1" or "0.04 J1 ≤ J2": a digit right after one of the
// letters L, J and N is written as its index, smaller and lower.
void napis(Powierzchnia_obrazu& okno, Punkt p, const std::string& t, double punkty, bool pogrubiony = false) {
    const QFont zwykla = czcionka_powierzchni(punkty, pogrubiony);
    const QFont indeks = czcionka_powierzchni(punkty * 0.72, pogrubiony);
    okno.ustaw_czcionke(zwykla);
    const double wiersz = okno.wysokosc_tekstu();
    double x = p.x;
    size_t i = 0;
    while (i < t.size()) {
        size_t j = i;
        const bool jest_indeksem = std::isdigit(static_cast<unsigned char>(t[i])) && i > 0 &&
                                   (t[i - 1] == 'L' || t[i - 1] == 'J' || t[i - 1] == 'N');
        if (jest_indeksem) {
            j = i + 1;
        } else {
            while (j < t.size() && !(std::isdigit(static_cast<unsigned char>(t[j])) && j > 0 &&
                                     (t[j - 1] == 'L' || t[j - 1] == 'J' || t[j - 1] == 'N')))
                ++j;
        }
        const std::string kawalek = t.substr(i, j - i);
        okno.ustaw_czcionke(jest_indeksem ? indeks : zwykla);
        // y upward: the index sits a third of a line lower.
        okno.ustaw_pozycje({x, jest_indeksem ? p.y - 0.45 * wiersz : p.y});
        okno.tekst(kawalek);
        x += okno.szerokosc_tekstu(kawalek);
        i = j;
    }
    okno.ustaw_czcionke(zwykla);
}

// A force arrow pointing down with its tip at `grot`.
void strzalka_w_dol(Powierzchnia& okno, Punkt grot, double dlugosc) {
    okno.odcinek({grot.x, grot.y + dlugosc}, grot);
    okno.odcinek(grot, {grot.x - 1.1, grot.y + 2.4});
    okno.odcinek(grot, {grot.x + 1.1, grot.y + 2.4});
}

// A hatched support block between two corners.
void podpora(Powierzchnia& okno, Punkt a, Punkt b) {
    okno.ustaw_styl_linii(LINIA_NIEWIDOCZNA);
    okno.ustaw_styl_wypelnienia(4);
    okno.prostokat(a, {b.x - a.x, b.y - a.y});
    okno.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    okno.ustaw_styl_linii(LINIA_CIAGLA);
}

}  // namespace

std::string Nazwa_schematu_slupa2(int przypadek) {
    switch (przypadek) {
        case 0: return "S2odcgp";
        case 1: return "S2odcdp";
        case 18: return "S2odcgz";
        case 19: return "S2odcdz";
        default: return {};
    }
}

void Rysuj_schemat_slupa2(Powierzchnia_obrazu& okno, int przypadek) {
    const bool gorny = przypadek == 0 || przypadek == 18;
    const bool utwierdzona = przypadek == 18 || przypadek == 19;
    okno.wyczysc();
    okno.ustaw_uklad(0, 60, 40, 0);
    okno.ustaw_kolor(0);
    okno.ustaw_styl_linii(LINIA_CIAGLA);
    okno.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);

    const double xs = 19;                   // axis of the column
    const double y0 = 7, y1 = 31, y2 = 49;  // base, step, top
    const double b1 = 12, b2 = 5;           // widths of the segments

    // The clamped base.
    podpora(okno, {xs - 9, y0 - 3}, {xs + 9, y0});
    okno.ustaw_szerokosc_linii(2);
    okno.odcinek({xs - 9, y0}, {xs + 9, y0});

    // The segments, the member's own one hatched.
    for (int s = 0; s < 2; ++s) {
        const bool wlasny = (s == 1) == gorny;
        const double b = s == 0 ? b1 : b2;
        const double ya = s == 0 ? y0 : y1, yb = s == 0 ? y1 : y2;
        okno.ustaw_szerokosc_linii(wlasny ? 2 : 1);
        okno.ustaw_styl_wypelnienia(wlasny ? 5 : WYPELNIENIE_PRZEZROCZYSTE);
        okno.prostokat({xs - b / 2, ya}, {b, yb - ya});
    }
    okno.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);

    // The top: held sideways by a link pinned at both ends (A), or by a
    // rigid connection that holds it against rotation too (B).
    const double xw = 33.5;  // face of the wall
    podpora(okno, {xw, y2 - 4}, {xw + 2.5, y2 + 4});
    okno.ustaw_szerokosc_linii(2);
    okno.odcinek({xw, y2 - 4}, {xw, y2 + 4});
    if (utwierdzona) {
        okno.ustaw_szerokosc_linii(3);
        okno.odcinek({xs, y2}, {xw, y2});
        okno.ustaw_styl_wypelnienia(WYPELNIENIE_PELNE);
        okno.prostokat({xs - b2 / 2, y2 - 1.2}, {b2, 1.2});
        okno.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
    } else {
        okno.ustaw_szerokosc_linii(1);
        const double r = 0.9;
        okno.odcinek({xs + r, y2}, {xw - r, y2});
        okno.ustaw_styl_wypelnienia(WYPELNIENIE_PRZEZROCZYSTE);
        okno.okrag({xs, y2}, r);
        okno.okrag({xw - r, y2}, r);
    }

    // The force at the top, N2, the axial force of the upper segment.
    okno.ustaw_szerokosc_linii(2);
    strzalka_w_dol(okno, {xs, y2 + (utwierdzona ? 0.2 : 1.0)}, 8);
    napis(okno, {xs + 1.5, 59.5}, "N2", 9, true);

    // Lengths on the left; second moments on the right, and under J1 the
    // lower segment's own axial force N1: the whole force it carries, N2
    // and what the step adds.
    okno.ustaw_szerokosc_linii(1);
    const double xd = 5.5;
    okno.odcinek({xd, y0}, {xd, y2});
    for (double y : {y0, y1, y2}) okno.odcinek({xd - 1.2, y}, {xd + 1.2, y});
    napis(okno, {0.8, (y0 + y1) / 2 + 2.5}, "L1", 9, true);
    napis(okno, {0.8, (y1 + y2) / 2 + 2.5}, "L2", 9, true);
    napis(okno, {xs + b1 / 2 + 1.2, (y0 + y1) / 2 + 5.5}, "J1", 9, true);
    napis(okno, {xs + b1 / 2 + 1.2, (y0 + y1) / 2 - 0.5}, "N1", 9, true);
    napis(okno, {xs + b2 / 2 + 1.2, (y1 + y2) / 2 + 5.5}, "J2", 9, true);
}

bool Zapisz_schematy_slupa2(const std::filesystem::path& folder, double dpi, std::string* powod) {
    for (int przypadek : {0, 1, 18, 19}) {
        Powierzchnia_obrazu obraz(SCHEMAT_SLUPA2_SZEROKOSC, SCHEMAT_SLUPA2_WYSOKOSC, 1440 / dpi);
        Rysuj_schemat_slupa2(obraz, przypadek);
        if (!zapisz_bmp(obraz.obraz(), folder / (Nazwa_schematu_slupa2(przypadek) + ".bmp"), powod)) return false;
    }
    return true;
}

QImage Ograniczenia_slupa2(int jezyk, double twipy_piksela, Kolor tlo) {
    Powierzchnia_obrazu okno(OGRANICZENIA_SLUPA2_SZEROKOSC, OGRANICZENIA_SLUPA2_WYSOKOSC, twipy_piksela, tlo);
    okno.wyczysc();
    // A frame in twips with y upward, as napis() expects.
    const double W = OGRANICZENIA_SLUPA2_SZEROKOSC, H = OGRANICZENIA_SLUPA2_WYSOKOSC;
    okno.ustaw_uklad(0, H, W, 0);
    okno.ustaw_kolor(0);
    okno.ustaw_szerokosc_linii(1);
    okno.prostokat({15, 15}, {W - 30, H - 30});
    // y: the top of the line, counted from the top edge.
    auto linia = [&](double y, const std::string& t, bool pogrubiona) { napis(okno, {150, H - y}, t, 9, pogrubiona); };
    linia(110, jezyk == 1 ? "Limits:" : "Ograniczenia:", true);
    linia(400, "0.01 L1  ≤  L2  ≤  2 L1", false);
    linia(630, "0.04 J1  ≤  J2  ≤  J1", false);
    linia(860, "N1  ≤  N2  <  0", false);
    return okno.obraz();
}

}  // namespace drawing
