// Single catalogue profiles: I-sections of DHin.WAL, channels, equal and
// unequal angles (with their principal axes) and tees.
#include <cmath>

#include "drawing/branches.h"
#include "drawing/catalogue_rows.h"
#include "drawing/shapes.h"

namespace drawing {

namespace {

constexpr int KOLOR_OSI = 3;  // dark cyan, as the axes y and z
constexpr int CZARNY = 0;
constexpr double PIERWIASTEK_2 = 1.414213;

core::Wymiary_przekroju& wym(Rysowanie& r) { return r.model.Wymiary; }

// The principal axes x' and y' of an angle through the origin: x' falling
// with slope L/M, y' rising with slope M/L, M = L k.
void osie_glowne(Rysowanie& r, double k) {
    Powierzchnia& o = r.okno;
    o.ustaw_szerokosc_linii(1);
    o.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
    o.ustaw_kolor(KOLOR_OSI);
    double L = std::floor(r.stan.Zasieg_y / 2.0);
    double M = std::floor(L * k);
    o.odcinek({-M, L}, {M, -L});
    o.ustaw_pozycje({1.1 * M, 0.95 * -L});
    o.tekst("x'");
    o.odcinek({-L, -M}, {L, M});
    o.ustaw_pozycje({0.95 * L, 1.15 * M});
    o.tekst("y'");
    o.ustaw_styl_linii(LINIA_CIAGLA);
    o.ustaw_szerokosc_linii(2);
    o.ustaw_kolor(CZARNY);
}

// Reads a tee row into the shared dimensions; h is returned.
bool teownik(Rysowanie& r, float& h) {
    float b, tw, tf, rr, e;
    if (!drawing::Czytaj_wiersz_rodziny(r.model, h, b, tw, tf, rr, e)) return false;
    wym(r).Wym_b = b;
    wym(r).Wym_tw = tw;
    wym(r).Wym_tf = tf;
    wym(r).Wym_r = rr;
    r.stan.Wym_e = e;
    return r.skala(b, 2 * (h - e));
}

}  // namespace

double element(const Rysowanie& r, int k) { return Element_deskryptora(r.model.WSKw, k); }

std::optional<Wiersz_ceownika> czytaj_ceownik(const std::string& plik, double numer) {
    auto n = Numer_wiersza(numer);
    if (!n || plik.empty()) return std::nullopt;
    auto v = Czytaj_liczby_wiersza(plik + ".WAL", *n, 13);
    if (!v) return std::nullopt;
    auto mm = [&](int i) { return static_cast<float>((*v)[i]) * 10.0f; };
    return Wiersz_ceownika{mm(0), mm(1), mm(2), mm(3), mm(4), mm(12)};
}

std::optional<Wiersz_dwuteownika_rys> czytaj_dwuteownik(const std::string& plik, double numer) {
    auto n = Numer_wiersza(numer);
    if (!n || plik.empty()) return std::nullopt;
    auto v = Czytaj_liczby_wiersza(plik + ".WAL", *n, 5);
    if (!v) return std::nullopt;
    auto mm = [&](int i) { return static_cast<float>((*v)[i]) * 10.0f; };
    return Wiersz_dwuteownika_rys{mm(0), mm(1), mm(2), mm(3), mm(4)};
}

std::optional<Wiersz_katownika> czytaj_katownik(double numer) {
    auto n = Numer_wiersza(numer);
    if (!n) return std::nullopt;
    auto v = Czytaj_liczby_wiersza("Krow.wal", *n, 4);
    if (!v) return std::nullopt;
    auto mm = [&](int i) { return static_cast<float>((*v)[i]) * 10.0f; };
    return Wiersz_katownika{mm(0), mm(1), mm(2), static_cast<float>(mm(3) / PIERWIASTEK_2)};
}

std::optional<Wiersz_katownika_nr> czytaj_katownik_nr(double numer) {
    auto n = Numer_wiersza(numer);
    if (!n) return std::nullopt;
    auto v = Czytaj_liczby_wiersza("knro.wal", *n, 7);
    if (!v) return std::nullopt;
    auto mm = [&](int i) { return static_cast<float>((*v)[i]) * 10.0f; };
    return Wiersz_katownika_nr{mm(0), mm(1), mm(2), mm(3), mm(4), mm(5), static_cast<float>((*v)[6])};
}

void rysuj_ceownik(Rysowanie& r, const std::string& rodzina, float X, float Y, int K, float h) {
    auto k = static_cast<core::int16>(K);
    if (Ceownik_rownolegloscienny(rodzina)) drawing::Rysuj_ceownik_rownolegly(r.okno, wym(r), X, Y, k, h);
    else drawing::Rysuj_ceownik_pochyly(r.okno, wym(r), X, Y, k, h);
}

// I-sections of DHin.WAL, with the rolled I family of WSKw(3).
void dwuteownik_dhin(Rysowanie& r) {
    float h, b, tw, tf, rr, zbedna;
    if (!drawing::Czytaj_wiersz_dhin(r.model, h, b, tw, tf, rr, zbedna)) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_h = h;
    w.Wym_b = b;
    w.Wym_tw = tw;
    w.Wym_tf = tf;
    w.Wym_r = rr;
    if (!r.skala(b, h)) return;
    auto f = static_cast<core::int16>(std::trunc(element(r, 3)));
    drawing::Rysuj_dwuteownik_walcowany(r.okno, w, 0, 0, f);
}

// One channel, web on the left with its back at x = -e, flanges right.
// The ASTM C rows follow the UPN rows in Cnor.WAL.
void ceownik_katalogowy(Rysowanie& r) {
    const std::string& kod = r.model.Kod_przekroju;
    auto c = czytaj_ceownik(kod == "cAST" ? "cnor" : kod, element(r, 4));
    if (!c) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = c->b;
    w.Wym_tw = c->tw;
    w.Wym_tf = c->tf;
    w.Wym_r = c->r;
    r.stan.Wym_e = c->e;
    if (!r.skala(2 * (c->b - c->e), c->h)) return;
    rysuj_ceownik(r, kod, -c->e, 0, 2, c->h);
}

// Equal-leg angle, legs right and up, heel at (-e, -e).
void katownik_rownoramienny(Rysowanie& r) {
    float a, t, rr, v, x5, x6;
    bool wczytany = r.model.Kod_przekroju == "krow" ? drawing::Czytaj_wiersz_rodziny(r.model, a, t, rr, v, x5, x6)
                                                    : drawing::Czytaj_wiersz_krow(r.model, a, t, rr, v, x5, x6);
    if (!wczytany) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_tw = t;
    w.Wym_r = rr;
    w.Wym_b = a;
    float e = static_cast<float>(v / PIERWIASTEK_2);
    r.stan.Wym_e = e;
    float zasieg = 2 * (a - e);
    if (!r.skala(zasieg, zasieg)) return;
    drawing::Rysuj_katownik(r.okno, w, -e, -e, 1, a);
    osie_glowne(r, 1);
}

// Unequal-leg angle, short leg along x, long leg along y.
void katownik_nierownoramienny(Rysowanie& r) {
    float a, b, t, rr, ey, ex, k;
    if (!drawing::Czytaj_wiersz_knro(r.model, a, b, t, rr, ey, ex, k)) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = b;
    w.Wym_tw = t;
    w.Wym_r = rr;
    r.stan.Wym_e = ey;
    r.stan.Wym_e2 = ex;
    if (!r.skala(2 * (b - ex), 2 * (a - ey))) return;
    drawing::Rysuj_katownik(r.okno, w, -ex, -ey, 1, a);
    osie_glowne(r, k);
}

// Tee cut from an I-section with tapered flanges (slope 14 %): flange on
// top with its outer face at y = e, web down to y = e - h.
void teownik_pochyly(Rysowanie& rys) {
    float h;
    if (!teownik(rys, h)) return;
    constexpr double C8 = 0.9902680687416, K8 = 0.8608268990399;
    const core::Wymiary_przekroju& w = wym(rys);
    double b = w.Wym_b, tw = w.Wym_tw, tf = w.Wym_tf, r = w.Wym_r, e = rys.stan.Wym_e;
    double r1 = 0.59 * r;
    double a = tf - 0.14 * b / 4 - r1 * C8;
    double L = (b - tw) / 2 - (r + r1) * K8;
    double Yr = e - tf - 0.14 * (b / 4 - (tw / 2 + r * K8)) - r * C8;
    Powierzchnia& o = rys.okno;
    o.odcinek_krok({-b / 2, e}, {b, 0});
    o.odcinek_krok({-b / 2, e}, {0, -a});
    o.odcinek_krok({b / 2, e}, {0, -a});
    o.luk({b / 2 - r1, e - a}, r1, 4.852015320544, 0);
    o.luk({-b / 2 + r1, e - a}, r1, 3.14159265359, 4.572762640225);
    o.odcinek_krok({b / 2 - r1 * K8, e - a - r1 * C8}, {-L, -0.14 * L});
    o.odcinek_krok({-b / 2 + r1 * K8, e - a - r1 * C8}, {L, -0.14 * L});
    o.luk({tw / 2 + r, Yr}, r, 1.710422666954, 3.14159265359);
    o.luk({-tw / 2 - r, Yr}, r, 0, 1.431169986635);
    o.odcinek({tw / 2, Yr}, {tw / 2, e - h});
    o.odcinek({-tw / 2, Yr}, {-tw / 2, e - h});
    o.odcinek_krok({-tw / 2, e - h}, {tw, 0});
}

// Tee cut from an I-section with parallel flanges.
void teownik_rownolegly(Rysowanie& rys) {
    float h;
    if (!teownik(rys, h)) return;
    constexpr double PI_2 = 1.570796326795, PI = 3.14159265359;
    const core::Wymiary_przekroju& w = wym(rys);
    double b = w.Wym_b, tw = w.Wym_tw, tf = w.Wym_tf, r = w.Wym_r, e = rys.stan.Wym_e;
    double polka = b / 2 - tw / 2 - r;
    Powierzchnia& o = rys.okno;
    o.odcinek_krok({-b / 2, e}, {b, 0});
    o.krok({0, -tf});
    o.odcinek_krok({-b / 2, e}, {0, -tf});
    o.odcinek_krok({-b / 2, e - tf}, {polka, 0});
    o.odcinek_krok({b / 2, e - tf}, {-polka, 0});
    o.luk({tw / 2 + r, e - tf - r}, r, PI_2, PI);
    o.luk({-tw / 2 - r, e - tf - r}, r, 0, PI_2);
    o.odcinek({tw / 2, e - tf - r}, {tw / 2, e - h});
    o.odcinek({-tw / 2, e - tf - r}, {-tw / 2, e - h});
    o.odcinek_krok({-tw / 2, e - h}, {tw, 0});
}

// Tall tee: flange and web faces tapered at 2 %, flange toes of radius
// r/2, web toes of r/4.
void teownik_wysoki(Rysowanie& rys) {
    float hf;
    if (!teownik(rys, hf)) return;
    constexpr double C1 = 0.9998476951564, C1B = 0.999847695164;
    const core::Wymiary_przekroju& w = wym(rys);
    double h = hf, b = w.Wym_b, tw = w.Wym_tw, tf = w.Wym_tf, r = w.Wym_r, e = rys.stan.Wym_e;
    double r2 = 0.5 * r, r3 = 0.25 * r;
    double a = tf - 0.02 * b / 4 - r2 * C1;
    double xt = b / 2 - r2 * C1;
    double yr = tf + 0.02 * (b / 4 - tw - r) + r / C1B;
    double xr = tw / 2 + 0.02 * (h / 2 - tf - r) + r / C1B;
    double xw = tw / 2 - 0.02 * (h / 2 - r3);
    double yw = h - e - r3;
    Powierzchnia& o = rys.okno;
    o.odcinek_krok({-b / 2, e}, {b, 0});
    o.odcinek_krok({-b / 2, e}, {0, -a});
    o.odcinek_krok({b / 2, e}, {0, -a});
    o.luk({b / 2 - r2, e - a}, r2, 4.729842272905, 0);
    o.luk({-b / 2 + r2, e - a}, r2, 3.14159265359, 4.694935687865);
    o.luk({xr, e - yr}, r, 1.588249619315, 3.12413936107);
    o.luk({-xr, e - yr}, r, 0.01745329251994, 1.553343034275);
    o.odcinek({xr, e - yr + r * C1B}, {xt, e - tf + 0.005 * b});
    o.odcinek({-xr, e - yr + r * C1B}, {-xt, e - tf + 0.005 * b});
    o.odcinek({xr - r * C1B, e - yr}, {xw, -yw});
    o.odcinek({-(xr - r * C1B), e - yr}, {-xw, -yw});
    o.luk({xw - r3, -yw}, r3, 4.712388980385, 0);
    o.luk({-xw + r3, -yw}, r3, 3.14159265359, 4.712388980385);
    o.odcinek({-xw, e - h}, {xw, e - h});
}

}  // namespace drawing
