// A surface that draws nothing and lists every element in the frame units
// of the drawing code, with the state it was drawn in; for tests.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace drawing {

struct Element {
    enum Rodzaj { Czyszczenie, Uklad, Odcinek, Prostokat, Okrag, Luk, Tekst };
    Rodzaj rodzaj = Czyszczenie;
    // Segment: its ends. Box: the two opposite corners. Circle and arc:
    // the centre (in p). Text: its top-left corner (in p). Frame: the left
    // and top edge in p, the right and bottom edge in q.
    Punkt p, q;
    double r = 0, a1 = 0, a2 = 0;
    std::string tekst;
    int szerokosc = 0, styl = 0, kolor = 0, wypelnienie = 0;
    bool tlo_tekstu = false;
};

class Rejestrator : public Powierzchnia {
public:
    // A surface of the given size; a text line is `wiersz` surface units
    // high and every character `znak` units wide.
    Rejestrator(double szerokosc, double wysokosc, double wiersz = 195, double znak = 90)
        : Powierzchnia(szerokosc, wysokosc), wiersz_(wiersz), znak_(znak) {}

    std::vector<Element> elementy;

    // The elements of one kind, in the order drawn.
    std::vector<Element> tylko(Element::Rodzaj rodzaj) const;

protected:
    void rysuj_wyczysc() override;
    void rysuj_uklad() override;
    void rysuj_odcinek(Punkt p, Punkt q) override;
    void rysuj_prostokat(Punkt p, Punkt q) override;
    void rysuj_okrag(Punkt c, double r) override;
    void rysuj_luk(Punkt c, double r, double a1, double a2) override;
    void rysuj_tekst(Punkt p, const std::string& t) override;
    double wiersz_powierzchni() const override { return wiersz_; }
    double szerokosc_tekstu_powierzchni(const std::string& t) const override;

private:
    Element nowy(Element::Rodzaj rodzaj) const;
    void dodaj(Element::Rodzaj rodzaj, Punkt p, Punkt q);
    double wiersz_, znak_;
};

}  // namespace drawing
