// The picture surface the section drawing and the schematics draw on.
//
// A surface has its own size in surface units (twips) and a user frame
// set by the values of its four edges, so the drawing works in the units
// of the real object (mm of the section, x to the right, y upward) and the
// surface maps them. Every element is drawn with the current line width,
// line style, colour and fill style; the current position follows each
// element as the drawing code expects:
//   - after a segment (or a step) it is the segment's end point,
//   - after a box its second corner,
//   - after a circle or an arc its centre,
//   - after a text the surface's left edge, one text line lower;
//   - clearing puts it at the top-left corner.
// Back ends implement the protected hooks; the frame, the state and the
// current position are kept here, so that every back end agrees on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace drawing {

struct Punkt {
    double x = 0;
    double y = 0;
};

inline Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }

// Line styles of the surface.
enum Styl_linii : int {
    LINIA_CIAGLA = 0,
    LINIA_KRESKOWA = 1,
    LINIA_KROPKOWA = 2,
    LINIA_KRESKA_KROPKA = 3,
    LINIA_KRESKA_DWIE_KROPKI = 4,
    LINIA_NIEWIDOCZNA = 5,
    LINIA_WEWNATRZ = 6,  // drawn as solid
};

// Fill styles of boxes and circles (arcs are never filled).
enum Styl_wypelnienia : int {
    WYPELNIENIE_PELNE = 0,
    WYPELNIENIE_PRZEZROCZYSTE = 1,
    // 2..7: hatches (horizontal, vertical, two diagonals, cross, diagonal cross)
};

struct Kolor {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Kolor&) const = default;
};

// The 16-colour palette; a number outside 0..15 is taken modulo 16.
Kolor kolor_palety(int numer);

// The user frame: the values of the surface's left, top, right and bottom
// edges. The own frame of a surface of size W x H is (0, 0, W, H).
struct Uklad {
    double lewa = 0, gorna = 0, prawa = 0, dolna = 0;
};

class Powierzchnia {
public:
    Powierzchnia(double szerokosc, double wysokosc);
    virtual ~Powierzchnia() = default;
    Powierzchnia(const Powierzchnia&) = delete;
    Powierzchnia& operator=(const Powierzchnia&) = delete;

    // Size in surface units (twips).
    double szerokosc() const { return szerokosc_; }
    double wysokosc() const { return wysokosc_; }

    // Clears the picture with the background colour and puts the current
    // position at the top-left corner of the frame.
    void wyczysc();

    // Sets the user frame by its four edges; the current position keeps
    // its place on the surface.
    void ustaw_uklad(double lewa, double gorna, double prawa, double dolna);
    void uklad_wlasny() { ustaw_uklad(0, 0, szerokosc_, wysokosc_); }
    const Uklad& uklad() const { return uklad_; }

    // Segment from p to q.
    void odcinek(Punkt p, Punkt q);
    // Segment from p by the step d.
    void odcinek_krok(Punkt p, Punkt d);
    // Segment from the current position by the step d.
    void krok(Punkt d);
    // Box with one corner at p and the opposite one at p + d.
    void prostokat(Punkt p, Punkt d);
    // Full circle.
    void okrag(Punkt srodek, double promien);
    // Arc of the circle from angle a1 to a2 (radians from +x), running in
    // the direction of growing angle in the frame (counter-clockwise in a
    // y-up frame); an end angle of 0 stands for a full turn.
    void luk(Punkt srodek, double promien, double a1, double a2);
    // One line of text with its top-left corner (as seen on the surface)
    // at the current position.
    void tekst(const std::string& t);

    Punkt pozycja() const { return pozycja_; }
    void ustaw_pozycje(Punkt p) { pozycja_ = p; }

    // Height of a text line and width of a text, in frame units (positive).
    double wysokosc_tekstu() const;
    double szerokosc_tekstu(const std::string& t) const;

    // Drawing state. The line width counts screen pixels (a back end at a
    // finer resolution widens its pens in proportion).
    void ustaw_szerokosc_linii(int w) { szerokosc_linii_ = w; }
    void ustaw_styl_linii(int s) { styl_linii_ = s; }
    void ustaw_kolor(int numer) { kolor_ = numer; }
    void ustaw_styl_wypelnienia(int f) { styl_wypelnienia_ = f; }
    // Text printed over an opaque cell of the background colour.
    void ustaw_tlo_tekstu(bool nieprzezroczyste) { tlo_tekstu_ = nieprzezroczyste; }
    int szerokosc_linii() const { return szerokosc_linii_; }
    int styl_linii() const { return styl_linii_; }
    int kolor() const { return kolor_; }
    int styl_wypelnienia() const { return styl_wypelnienia_; }
    bool tlo_tekstu() const { return tlo_tekstu_; }

    // Frame to surface units and back.
    Punkt na_powierzchnie(Punkt p) const;
    Punkt z_powierzchni(Punkt p) const;
    // Surface units per frame unit along x and y (signed).
    double skala_x() const;
    double skala_y() const;

protected:
    // Hooks of the back ends, in frame units, called after the state is
    // known and before the current position moves.
    virtual void rysuj_wyczysc() = 0;
    virtual void rysuj_uklad() {}
    virtual void rysuj_odcinek(Punkt p, Punkt q) = 0;
    virtual void rysuj_prostokat(Punkt p, Punkt q) = 0;
    virtual void rysuj_okrag(Punkt c, double r) = 0;
    virtual void rysuj_luk(Punkt c, double r, double a1, double a2) = 0;
    virtual void rysuj_tekst(Punkt p, const std::string& t) = 0;
    // Text metrics in surface units.
    virtual double wiersz_powierzchni() const = 0;
    virtual double szerokosc_tekstu_powierzchni(const std::string& t) const = 0;

private:
    double szerokosc_, wysokosc_;
    Uklad uklad_;
    Punkt pozycja_;
    int szerokosc_linii_ = 1;
    int styl_linii_ = LINIA_CIAGLA;
    int kolor_ = 0;
    int styl_wypelnienia_ = WYPELNIENIE_PRZEZROCZYSTE;
    bool tlo_tekstu_ = false;
};

// The angle swept by an arc from a1 to a2 under the convention above, in
// (0, 2 pi]: an end angle of 0 is a full turn, equal angles a full circle.
double kat_luku(double a1, double a2);

}  // namespace drawing
