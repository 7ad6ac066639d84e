/*
 * Turns each drawing call into an Element appended to elementy. nowy captures the surface's
 * current line width, style, colour, fill and text background; dodaj sets the two points and
 * appends. Circle, arc and text calls then fill their extra fields on the element just appended.
 */
#include "drawing/recorder.h"

namespace drawing {

// Copies the matching elements in drawing order; the result is empty when none match.
std::vector<Element> Rejestrator::tylko(Element::Rodzaj rodzaj) const {
    std::vector<Element> wynik;
    for (const Element& e : elementy)
        if (e.rodzaj == rodzaj) wynik.push_back(e);
    return wynik;
}

Element Rejestrator::nowy(Element::Rodzaj rodzaj) const {
    Element e;
    e.rodzaj = rodzaj;
    e.szerokosc = szerokosc_linii();
    e.styl = styl_linii();
    e.kolor = kolor();
    e.wypelnienie = styl_wypelnienia();
    e.tlo_tekstu = tlo_tekstu();
    return e;
}

void Rejestrator::dodaj(Element::Rodzaj rodzaj, Punkt p, Punkt q) {
    Element e = nowy(rodzaj);
    e.p = p;
    e.q = q;
    elementy.push_back(e);
}

void Rejestrator::rysuj_wyczysc() { elementy.push_back(nowy(Element::Czyszczenie)); }

void Rejestrator::rysuj_uklad() {
    dodaj(Element::Uklad, {uklad().lewa, uklad().gorna}, {uklad().prawa, uklad().dolna});
}

void Rejestrator::rysuj_odcinek(Punkt p, Punkt q) { dodaj(Element::Odcinek, p, q); }

void Rejestrator::rysuj_prostokat(Punkt p, Punkt q) { dodaj(Element::Prostokat, p, q); }

void Rejestrator::rysuj_okrag(Punkt c, double r) {
    dodaj(Element::Okrag, c, c);
    // back() is the element dodaj just appended; the centre sits in both p and q.
    elementy.back().r = r;
}

void Rejestrator::rysuj_luk(Punkt c, double r, double a1, double a2) {
    dodaj(Element::Luk, c, c);
    Element& e = elementy.back();
    e.r = r;
    e.a1 = a1;
    e.a2 = a2;
}

void Rejestrator::rysuj_tekst(Punkt p, const std::string& t) {
    dodaj(Element::Tekst, p, p);
    elementy.back().tekst = t;
}

double Rejestrator::szerokosc_tekstu_powierzchni(const std::string& t) const {
    // Characters, not bytes, of the UTF-8 text.
    double n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so "zł" (three bytes) counts two characters, 180
    // units at the default znak of 90.
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) n += 1;
    return n * znak_;
}

}  // namespace drawing
