#include "drawing/recorder.h"

namespace drawing {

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

void Rejestrator::rysuj_wyczysc() { elementy.push_back(nowy(Element::Czyszczenie)); }

void Rejestrator::rysuj_uklad() {
    Element e = nowy(Element::Uklad);
    e.p = {uklad().lewa, uklad().gorna};
    e.q = {uklad().prawa, uklad().dolna};
    elementy.push_back(e);
}

void Rejestrator::rysuj_odcinek(Punkt p, Punkt q) {
    Element e = nowy(Element::Odcinek);
    e.p = p;
    e.q = q;
    elementy.push_back(e);
}

void Rejestrator::rysuj_prostokat(Punkt p, Punkt q) {
    Element e = nowy(Element::Prostokat);
    e.p = p;
    e.q = q;
    elementy.push_back(e);
}

void Rejestrator::rysuj_okrag(Punkt c, double r) {
    Element e = nowy(Element::Okrag);
    e.p = c;
    e.r = r;
    elementy.push_back(e);
}

void Rejestrator::rysuj_luk(Punkt c, double r, double a1, double a2) {
    Element e = nowy(Element::Luk);
    e.p = c;
    e.r = r;
    e.a1 = a1;
    e.a2 = a2;
    elementy.push_back(e);
}

void Rejestrator::rysuj_tekst(Punkt p, const std::string& t) {
    Element e = nowy(Element::Tekst);
    e.p = p;
    e.tekst = t;
    elementy.push_back(e);
}

double Rejestrator::szerokosc_tekstu_powierzchni(const std::string& t) const {
    // Characters, not bytes, of the UTF-8 text.
    double n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) n += 1;
    return n * znak_;
}

}  // namespace drawing
