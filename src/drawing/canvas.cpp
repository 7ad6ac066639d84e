#include "drawing/canvas.h"

#include <cmath>
#include <numbers>

namespace drawing {

Kolor kolor_palety(int numer) {
    static constexpr std::array<Kolor, 16> paleta{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    int i = numer % 16;
    if (i < 0) i += 16;
    return paleta[static_cast<std::size_t>(i)];
}

double kat_luku(double a1, double a2) {
    constexpr double pelny = 2 * std::numbers::pi;
    double koniec = a2 == 0 ? pelny : a2;
    double kat = koniec - a1;
    if (!std::isfinite(kat)) return kat;
    kat = std::fmod(kat, pelny);
    if (kat <= 0) kat += pelny;
    return kat;
}

Powierzchnia::Powierzchnia(double szerokosc, double wysokosc)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), uklad_{0, 0, szerokosc, wysokosc} {}

double Powierzchnia::skala_x() const { return szerokosc_ / (uklad_.prawa - uklad_.lewa); }
double Powierzchnia::skala_y() const { return wysokosc_ / (uklad_.dolna - uklad_.gorna); }

Punkt Powierzchnia::na_powierzchnie(Punkt p) const {
    return {(p.x - uklad_.lewa) * skala_x(), (p.y - uklad_.gorna) * skala_y()};
}

Punkt Powierzchnia::z_powierzchni(Punkt p) const {
    return {uklad_.lewa + p.x / skala_x(), uklad_.gorna + p.y / skala_y()};
}

void Powierzchnia::wyczysc() {
    rysuj_wyczysc();
    pozycja_ = {uklad_.lewa, uklad_.gorna};
}

void Powierzchnia::ustaw_uklad(double lewa, double gorna, double prawa, double dolna) {
    // A frame without extent in either direction would map nothing.
    if (!(std::isfinite(lewa) && std::isfinite(gorna) && std::isfinite(prawa) && std::isfinite(dolna)) ||
        lewa == prawa || gorna == dolna)
        return;
    if (lewa == uklad_.lewa && gorna == uklad_.gorna && prawa == uklad_.prawa && dolna == uklad_.dolna) return;
    Punkt na_miejscu = na_powierzchnie(pozycja_);
    uklad_ = {lewa, gorna, prawa, dolna};
    pozycja_ = z_powierzchni(na_miejscu);
    rysuj_uklad();
}

void Powierzchnia::odcinek(Punkt p, Punkt q) {
    rysuj_odcinek(p, q);
    pozycja_ = q;
}

void Powierzchnia::odcinek_krok(Punkt p, Punkt d) { odcinek(p, p + d); }

void Powierzchnia::krok(Punkt d) { odcinek(pozycja_, pozycja_ + d); }

void Powierzchnia::prostokat(Punkt p, Punkt d) {
    Punkt q = p + d;
    rysuj_prostokat(p, q);
    pozycja_ = q;
}

void Powierzchnia::okrag(Punkt srodek, double promien) {
    rysuj_okrag(srodek, promien);
    pozycja_ = srodek;
}

void Powierzchnia::luk(Punkt srodek, double promien, double a1, double a2) {
    rysuj_luk(srodek, promien, a1, a2);
    pozycja_ = srodek;
}

void Powierzchnia::tekst(const std::string& t) {
    rysuj_tekst(pozycja_, t);
    // Down one text line on the surface, back to the left edge.
    Punkt p = na_powierzchnie(pozycja_);
    p.y += wiersz_powierzchni();
    pozycja_ = {uklad_.lewa, z_powierzchni(p).y};
}

double Powierzchnia::wysokosc_tekstu() const { return std::abs(wiersz_powierzchni() / skala_y()); }

double Powierzchnia::szerokosc_tekstu(const std::string& t) const {
    return std::abs(szerokosc_tekstu_powierzchni(t) / skala_x());
}

}  // namespace drawing
