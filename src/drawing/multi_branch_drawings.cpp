// Multi-branch members: two or three rolled I-sections, two channels, two
// or four angles, tubes, square tubes and welded I-sections, each branch
// drawn with its outline only. Spacings ax, ay and the triangle side a are
// stored in mm; dimensions and catalogue rows in cm (times 10 here).
#include <cmath>

#include "drawing/branches.h"
#include "drawing/catalogue_rows.h"
#include "drawing/shapes.h"

namespace drawing {

namespace {

constexpr int KOLOR_OSI = 3;
constexpr int CZARNY = 0;

core::Wymiary_przekroju& wym(Rysowanie& r) { return r.model.Wymiary; }
float cm(const Rysowanie& r, int k) { return static_cast<float>(element(r, k)) * 10.0f; }
float mm(const Rysowanie& r, int k) { return static_cast<float>(element(r, k)); }
int calkowita(const Rysowanie& r, int k) {
    double v = element(r, k);
    return std::isfinite(v) && std::fabs(v) < 1000 ? static_cast<int>(std::trunc(v)) : 0;
}

// A tube ring: the inner circle (when the wall leaves a hole), then the outer.
void rura(Rysowanie& r, Punkt c, float D, float t) {
    double wew = D / 2.0 - t;
    if (wew > 0) r.okno.okrag(c, wew);
    r.okno.okrag(c, D / 2.0);
}

}  // namespace

// "w3dt" three, "w2dt" two rolled I-sections ax apart (family WSKw(4),
// row WSKw(5)).
void wielogalezowy_dwuteowniki(Rysowanie& r) {
    int f = calkowita(r, 4);
    auto d = czytaj_dwuteownik(Rodzina_dwuteownikow(f), element(r, 5));
    if (!d) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_h = d->h;
    w.Wym_b = d->b;
    w.Wym_tw = d->tw;
    w.Wym_tf = d->tf;
    w.Wym_r = d->r;
    float ax = mm(r, 9);
    auto k = static_cast<core::int16>(f);
    if (r.model.Kod_przekroju == "w3dt") {
        if (!r.skala(d->b + 2 * ax, d->h)) return;
        drawing::Rysuj_dwuteownik_walcowany(r.okno, w, 0, 0, k);
        drawing::Rysuj_dwuteownik_walcowany(r.okno, w, ax, 0, k);
        drawing::Rysuj_dwuteownik_walcowany(r.okno, w, -ax, 0, k);
    } else {
        if (!r.skala(d->b + ax, d->h)) return;
        drawing::Rysuj_dwuteownik_walcowany(r.okno, w, ax / 2, 0, k);
        drawing::Rysuj_dwuteownik_walcowany(r.okno, w, -ax / 2, 0, k);
    }
}

// Two channels lying with their webs horizontal, webs ay apart: "w2c1"
// flanges pointing away from each other, "w2c2" toward each other.
void wielogalezowy_ceowniki(Rysowanie& r) {
    std::string kod = Rodzina_ceownikow(calkowita(r, 3));
    auto c = czytaj_ceownik(kod, element(r, 4));
    if (!c) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = c->b;
    w.Wym_tw = c->tw;
    w.Wym_tf = c->tf;
    w.Wym_r = c->r;
    r.stan.Wym_e = c->e;
    float ay = mm(r, 10);
    if (r.model.Kod_przekroju == "w2c1") {
        if (!r.skala(c->h, 2 * c->b + ay)) return;
        rysuj_ceownik(r, kod, 0, ay / 2, 1, c->h);
        rysuj_ceownik(r, kod, 0, -ay / 2, 3, c->h);
    } else {
        if (!r.skala(c->h, ay)) return;
        rysuj_ceownik(r, kod, 0, ay / 2, 3, c->h);
        rysuj_ceownik(r, kod, 0, -ay / 2, 1, c->h);
    }
}

// Two angles with their heels ax apart, both vertical legs up: "w2k1" to
// "w2k3" horizontal legs inward, "w2k4" to "w2k6" outward. The heels stand
// at the height of the centroid below it: the centroid's distance from
// the outer face of the horizontal leg, which is the distance measured
// along the upright leg.
void wielogalezowy_dwa_katowniki(Rysowanie& r) {
    const std::string& kod = r.model.Kod_przekroju;
    float ax = mm(r, 9);
    float poziome, pionowe, t, rr, y0, e1, e2;
    if (kod == "w2k1" || kod == "w2k4") {
        auto k = czytaj_katownik(element(r, 3));
        if (!k) return;
        poziome = pionowe = k->a;
        t = k->t;
        rr = k->r;
        e1 = e2 = k->e;
        y0 = -k->e;
    } else {
        auto k = czytaj_katownik_nr(element(r, 3));
        if (!k) return;
        t = k->t;
        rr = k->r;
        e1 = k->ea;
        e2 = k->eb;
        bool dluga_pionowo = kod == "w2k2" || kod == "w2k5";
        poziome = dluga_pionowo ? k->Lb : k->La;
        pionowe = dluga_pionowo ? k->La : k->Lb;
        y0 = -(dluga_pionowo ? k->ea : k->eb);
    }
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = poziome;
    w.Wym_tw = t;
    w.Wym_r = rr;
    r.stan.Wym_e = e1;
    r.stan.Wym_e2 = e2;
    bool do_srodka = kod == "w2k1" || kod == "w2k2" || kod == "w2k3";
    float zx = do_srodka ? ax : ax + 2 * poziome;
    float zy = kod == "w2k1" ? pionowe : 2 * (pionowe + y0);
    if (!r.skala(zx, zy)) return;
    drawing::Rysuj_katownik(r.okno, w, ax / 2, y0, do_srodka ? 2 : 1, pionowe);
    drawing::Rysuj_katownik(r.okno, w, -ax / 2, y0, do_srodka ? 1 : 2, pionowe);
}

// Four equal angles at the corners of ax x ay, legs inward.
void wielogalezowy_cztery_katowniki(Rysowanie& r) {
    auto k = czytaj_katownik(element(r, 3));
    if (!k) return;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = k->a;
    w.Wym_tw = k->t;
    w.Wym_r = k->r;
    r.stan.Wym_e = r.stan.Wym_e2 = k->e;
    float ax = mm(r, 9), ay = mm(r, 10);
    if (!r.skala(ax, ay)) return;
    drawing::Rysuj_katownik(r.okno, w, -ax / 2, -ay / 2, 1, k->a);
    drawing::Rysuj_katownik(r.okno, w, ax / 2, -ay / 2, 2, k->a);
    drawing::Rysuj_katownik(r.okno, w, ax / 2, ay / 2, 3, k->a);
    drawing::Rysuj_katownik(r.okno, w, -ax / 2, ay / 2, 4, k->a);
}

// Two angles across a corner, heels t apart along both axes (room for a
// plate), with the inclined principal axis x': family 1 equal angles of
// Krow.WAL, family 2 unequal ones of knro.wal.
void wielogalezowy_katowniki_narozne(Rysowanie& r) {
    int f = calkowita(r, 3);
    float poziome, pionowe, t, rr, k, e1, e2;
    if (f == 1) {
        auto a = czytaj_katownik(element(r, 4));
        if (!a) return;
        poziome = pionowe = a->a;
        t = a->t;
        rr = a->r;
        k = 1;
        e1 = e2 = a->e;
    } else if (f == 2) {
        auto a = czytaj_katownik_nr(element(r, 4));
        if (!a) return;
        poziome = a->Lb;
        pionowe = a->La;
        t = a->t;
        rr = a->r;
        k = a->tg;
        e1 = a->ea;
        e2 = a->eb;
    } else {
        return;
    }
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = poziome;
    w.Wym_tw = t;
    w.Wym_r = rr;
    r.stan.Wym_e = e1;
    r.stan.Wym_e2 = e2;
    if (!r.skala(2 * poziome + t, 2 * pionowe + t)) return;
    drawing::Rysuj_katownik(r.okno, w, -t / 2, t / 2, 2, pionowe);
    drawing::Rysuj_katownik(r.okno, w, t / 2, -t / 2, 4, pionowe);
    Powierzchnia& o = r.okno;
    o.ustaw_szerokosc_linii(1);
    o.ustaw_styl_linii(LINIA_KRESKA_KROPKA);
    o.ustaw_kolor(KOLOR_OSI);
    double Y1 = std::floor(r.stan.Zasieg_y * 0.5);
    double X1 = f == 1 ? Y1 : std::floor(Y1 * k);
    o.odcinek({-X1, Y1}, {X1, -Y1});
    o.ustaw_styl_linii(LINIA_CIAGLA);
    o.ustaw_szerokosc_linii(2);
    Punkt p = o.pozycja();
    o.ustaw_pozycje({1.1 * p.x, 0.95 * p.y});
    o.tekst("x'");
    o.ustaw_kolor(CZARNY);
}

// "wrur" three tubes with their axes on a triangle of side a, "w4ru" four
// tubes at the corners of ax x ay.
void wielogalezowy_rury(Rysowanie& r) {
    float D = cm(r, 4), t = cm(r, 5);
    wym(r).Wym_r = D / 2 - t;
    if (r.model.Kod_przekroju == "wrur") {
        float a = mm(r, 9);
        float R = static_cast<float>(2 * std::sqrt(3.0) * (a / 2.0) / 3.0);
        if (!r.skala(a + D, 2 * R + D / 2)) return;
        rura(r, {0, R}, D, t);
        rura(r, {a / 2.0, -R / 2.0}, D, t);
        rura(r, {-a / 2.0, -R / 2.0}, D, t);
    } else {
        float ax = mm(r, 9), ay = mm(r, 10);
        if (!r.skala(D + ax, D + ay)) return;
        rura(r, {ax / 2.0, ay / 2.0}, D, t);
        rura(r, {ax / 2.0, -ay / 2.0}, D, t);
        rura(r, {-ax / 2.0, ay / 2.0}, D, t);
        rura(r, {-ax / 2.0, -ay / 2.0}, D, t);
    }
}

// Four square tubes (side b, wall t, inner corner radius r) at the corners
// of ax x ay.
void wielogalezowy_rury_kwadratowe(Rysowanie& r) {
    float b = cm(r, 5), t = cm(r, 6), rr = cm(r, 7), ax = mm(r, 9), ay = mm(r, 10);
    wym(r).Wym_b = b;
    wym(r).Wym_r = rr;
    if (!r.skala(b + ax, b + ay)) return;
    float a = b - 2 * (rr + t);
    drawing::Rysuj_rure_kwadratowa(r.okno, -ax / 2, ay / 2, rr, rr + t, a);
    drawing::Rysuj_rure_kwadratowa(r.okno, ax / 2, ay / 2, rr, rr + t, a);
    drawing::Rysuj_rure_kwadratowa(r.okno, ax / 2, -ay / 2, rr, rr + t, a);
    drawing::Rysuj_rure_kwadratowa(r.okno, -ax / 2, -ay / 2, rr, rr + t, a);
}

// "w2ds" two, "w3ds" three welded I-sections ax apart.
void wielogalezowy_spawane(Rysowanie& r) {
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_h = cm(r, 5);
    w.Wym_b = cm(r, 6);
    w.Wym_tf = cm(r, 7);
    w.Wym_tw = cm(r, 8);
    float ax = mm(r, 9);
    if (r.model.Kod_przekroju == "w2ds") {
        if (!r.skala(w.Wym_b + ax, w.Wym_h)) return;
        drawing::Rysuj_dwuteownik_spawany(r.okno, w, -ax / 2, 0);
        drawing::Rysuj_dwuteownik_spawany(r.okno, w, ax / 2, 0);
    } else {
        if (!r.skala(2 * ax + w.Wym_b, w.Wym_h)) return;
        drawing::Rysuj_dwuteownik_spawany(r.okno, w, -ax, 0);
        drawing::Rysuj_dwuteownik_spawany(r.okno, w, ax, 0);
        drawing::Rysuj_dwuteownik_spawany(r.okno, w, 0, 0);
    }
}

}  // namespace drawing
