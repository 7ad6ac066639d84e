// Built-up members: welded plates, two channels, rolled I-sections with
// cover plates or crossed by two half sections. Descriptor dimensions are
// in cm (times 10 here); catalogue rows name their family in WSKw(3) and
// their row in WSKw(4).
#include <charconv>
#include <cmath>
#include <optional>

#include "core/files.h"
#include "drawing/branches.h"
#include "drawing/catalogue_rows.h"
#include "drawing/hmsys_par.h"
#include "drawing/shapes.h"

namespace drawing {

namespace {

core::Wymiary_przekroju& wym(Rysowanie& r) { return r.model.Wymiary; }
float cm(const Rysowanie& r, int k) { return static_cast<float>(element(r, k)) * 10.0f; }
int rodzina(const Rysowanie& r, int k) {
    double v = element(r, k);
    return std::isfinite(v) && std::fabs(v) < 1000 ? static_cast<int>(std::trunc(v)) : 0;
}

// The centroid position [cm] on line 25 of hmsys.par, when the file is
// there and the line begins with a number.
std::optional<float> srodek_z_parametrow() {
    auto wiersze = core::czytaj_wiersze(core::plik_programu(PLIK_PARAMETROW));
    if (!wiersze) return std::nullopt;
    return Srodek_z_parametrow(*wiersze);
}

void nakladki(Rysowanie& r, float h, float bo, float t) {
    r.okno.prostokat({-bo / 2.0, h / 2.0}, {bo, t});
    r.okno.prostokat({-bo / 2.0, -h / 2.0}, {bo, -t});
}

}  // namespace

std::optional<float> Srodek_z_parametrow(const std::vector<std::string>& wiersze) {
    if (wiersze.size() < 25) return std::nullopt;
    const std::string& w = wiersze[24];
    std::size_t i = w.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(w.data() + i, w.data() + w.size(), v);
    // Ten metres off the middle is no section's centroid.
    if (ec != std::errc() || !std::isfinite(v) || !(std::fabs(v) < SRODEK_MAKS_CM)) return std::nullopt;
    if (p != w.data() + w.size() && *p != ' ' && *p != '\t' && *p != ',') return std::nullopt;
    return static_cast<float>(v);
}

// Welded I with unequal flanges, drawn shifted down by e so that the
// centroid is on the origin. e [mm] above mid-height: from hmsys.par when
// it holds one; otherwise worked out from the three plates (the web as a
// plate of h - tf - tf2, as drawn up to the 1 mm gaps).
void dwuteownik_niesymetryczny(Rysowanie& r) {
    float h = cm(r, 3), bf = cm(r, 4), tf = cm(r, 5), tw = cm(r, 6), bf2 = cm(r, 7), tf2 = cm(r, 8);
    float e;
    if (auto z_pliku = srodek_z_parametrow()) {
        e = *z_pliku * 10.0f;
    } else {
        double hw = h - tf - tf2;
        double A1 = bf * tf, A2 = bf2 * tf2, Aw = tw * hw;
        double A = A1 + A2 + Aw;
        double S = A1 * (h / 2.0 - tf / 2.0) - A2 * (h / 2.0 - tf2 / 2.0) + Aw * (tf2 - tf) / 2.0;
        e = A > 0 ? static_cast<float>(S / A) : 0.0f;
    }
    wym(r).Wym_tf = tf;
    wym(r).Wym_tw = tw;
    // The wider flange sets the width.
    if (!r.skala(std::max(bf, bf2), h + std::fabs(e))) return;
    r.okno.prostokat({-tw / 2.0, h / 2.0 - e - tf - 1}, {tw, -(h - tf - tf2 - 2)});
    r.okno.prostokat({-bf / 2.0, h / 2.0 - e}, {bf, -tf});
    r.okno.prostokat({-bf2 / 2.0, -h / 2.0 - e}, {bf2, tf2});
}

// Welded tee, flange on top with its outer face at y = e, e [mm] the
// centroid's depth below it: from hmsys.par when it holds one, otherwise
// worked out from the flange and the web plates.
void teownik_spawany(Rysowanie& r) {
    float h = cm(r, 3), bf = cm(r, 4), tf = cm(r, 5), tw = cm(r, 6);
    float e;
    if (auto z_pliku = srodek_z_parametrow()) {
        e = *z_pliku * 10.0f;
    } else {
        double Af = bf * tf, Aw = tw * (h - tf);
        double A = Af + Aw;
        e = A > 0 ? static_cast<float>((Af * tf / 2.0 + Aw * (tf + (h - tf) / 2.0)) / A) : 0.0f;
    }
    wym(r).Wym_tf = tf;
    wym(r).Wym_tw = tw;
    if (!r.skala(bf, 2 * (h - e))) return;
    r.okno.prostokat({-tw / 2.0, e - tf - 1.0}, {tw, -(h - tf - 1)});
    r.okno.prostokat({-bf / 2.0, e}, {bf, -tf});
}

// Cross of two plates: "krz1" two equal plates h x t, "krz2" a vertical
// plate h x tw and a horizontal one b x tf, cut in two by the first.
void krzyz_blach(Rysowanie& r) {
    float h, b, tw, tf;
    if (r.model.Kod_przekroju == "krz1") {
        h = b = cm(r, 3);
        tw = tf = cm(r, 4);
    } else {
        h = cm(r, 3);
        tw = cm(r, 4);
        b = cm(r, 5);
        tf = cm(r, 6);
    }
    wym(r).Wym_tf = tf;
    wym(r).Wym_tw = tw;
    if (!r.skala(b, h)) return;
    r.okno.prostokat({-tw / 2.0, -h / 2.0}, {tw, h});
    r.okno.prostokat({-b / 2.0, tf / 2.0}, {(b - tw - 2) / 2.0, -tf});
    r.okno.prostokat({b / 2.0, tf / 2.0}, {-(b - tw - 2) / 2.0, -tf});
}

// Box of four plates: flange plates bf wide, webs with their outer faces
// b apart.
void skrzynka_blach(Rysowanie& r) {
    float h = cm(r, 3), bf = cm(r, 4), tf = cm(r, 5), b = cm(r, 6), tw = cm(r, 7);
    wym(r).Wym_tf = tf;
    wym(r).Wym_tw = tw;
    if (!r.skala(bf, h)) return;
    double hw = h - 2 * tf - 2;
    r.okno.prostokat({-bf / 2.0, -h / 2.0}, {bf, tf});
    r.okno.prostokat({-bf / 2.0, h / 2.0}, {bf, -tf});
    r.okno.prostokat({-b / 2.0, -hw / 2}, {tw, hw});
    r.okno.prostokat({b / 2.0, -hw / 2}, {-tw, hw});
}

// Welded cross of two I-shapes: "krts" two equal ones, "krt2" an upright
// one (h, bf, tw1, tf2) and a horizontal one (depth b, flange width hf,
// tf1, tw2).
void krzyz_dwuteownikow_spawanych(Rysowanie& r) {
    double H1 = cm(r, 3), B1 = cm(r, 4), H2, B2, tf1, tw1, tf2, tw2;
    if (r.model.Kod_przekroju == "krts") {
        tf1 = tf2 = cm(r, 5);
        tw1 = tw2 = cm(r, 6);
        H2 = H1;
        B2 = B1;
    } else {
        tf1 = cm(r, 5);
        tw1 = cm(r, 6);
        H2 = cm(r, 7);
        B2 = cm(r, 8);
        tw2 = cm(r, 9);
        tf2 = cm(r, 10);
    }
    wym(r).Wym_b = static_cast<float>(B1);
    wym(r).Wym_tf = static_cast<float>(tf1);
    wym(r).Wym_tw = static_cast<float>(tw1);
    if (!r.skala(static_cast<float>(H2), static_cast<float>(H1))) return;
    double L2 = H2 - 2 * tf1 - 2;
    double L1 = (H1 - 2 * tf2 - 2) / 2 - tw1 / 2;
    Powierzchnia& o = r.okno;
    o.prostokat({-L2 / 2, -tw2 / 2}, {L2, tw2});
    o.prostokat({-H2 / 2, -B2 / 2}, {tf1, B2});
    o.prostokat({H2 / 2, -B2 / 2}, {-tf1, B2});
    o.prostokat({-tw1 / 2, tw1 / 2 + 1}, {tw1, L1});
    o.prostokat({-tw1 / 2, -tw1 / 2 - 1}, {tw1, -L1});
    o.prostokat({-B1 / 2, -H1 / 2}, {B1, tf2});
    o.prostokat({-B1 / 2, H1 / 2}, {B1, -tf2});
}

namespace {

// The channel of a built-up member: family WSKw(3), row WSKw(4), into the
// shared dimensions.
std::optional<Wiersz_ceownika> ceownik_czlonu(Rysowanie& r, std::string& kod) {
    kod = Rodzina_ceownikow(rodzina(r, 3));
    auto c = czytaj_ceownik(kod, element(r, 4));
    if (!c) return std::nullopt;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_b = c->b;
    w.Wym_tw = c->tw;
    w.Wym_tf = c->tf;
    w.Wym_r = c->r;
    r.stan.Wym_e = c->e;
    return c;
}

std::optional<Wiersz_dwuteownika_rys> dwuteownik_czlonu(Rysowanie& r, int& f) {
    f = rodzina(r, 3);
    auto d = czytaj_dwuteownik(Rodzina_dwuteownikow(f), element(r, 4));
    if (!d) return std::nullopt;
    core::Wymiary_przekroju& w = wym(r);
    w.Wym_h = d->h;
    w.Wym_b = d->b;
    w.Wym_tw = d->tw;
    w.Wym_tf = d->tf;
    w.Wym_r = d->r;
    return d;
}

}  // namespace

// Two channels toe to toe, closing into a box.
void skrzynka_z_ceownikow(Rysowanie& r) {
    std::string kod;
    auto c = ceownik_czlonu(r, kod);
    if (!c) return;
    if (!r.skala(2 * c->b, c->h)) return;
    rysuj_ceownik(r, kod, -c->b, 0, 2, c->h);
    rysuj_ceownik(r, kod, c->b, 0, 4, c->h);
}

// Two channels with cover plates: "skcw" toes inward, "skcz" toes outward,
// backs b apart; cover plates bo x t on top and below.
void ceowniki_z_nakladkami(Rysowanie& r) {
    std::string kod;
    auto c = ceownik_czlonu(r, kod);
    if (!c) return;
    bool wewnatrz = r.model.Kod_przekroju == "skcw";
    float b = cm(r, 5), bo = cm(r, 6), t = cm(r, 7);
    float zx = wewnatrz ? b : b + 2 * c->b;
    if (bo > zx) zx = bo;
    if (!r.skala(zx, c->h + 2 * t)) return;
    rysuj_ceownik(r, kod, -b / 2, 0, wewnatrz ? 2 : 4, c->h);
    rysuj_ceownik(r, kod, b / 2, 0, wewnatrz ? 4 : 2, c->h);
    nakladki(r, c->h, bo, t);
}

// Two rolled I-sections b apart with cover plates.
void dwuteowniki_z_nakladkami(Rysowanie& r) {
    int f;
    auto d = dwuteownik_czlonu(r, f);
    if (!d) return;
    float b = cm(r, 5), bo = cm(r, 6), t = cm(r, 7);
    float zx = b + d->b;
    if (bo > zx) zx = bo;
    if (!r.skala(zx, d->h + 2 * t)) return;
    auto k = static_cast<core::int16>(f);
    drawing::Rysuj_dwuteownik_walcowany(r.okno, wym(r), -b / 2, 0, k);
    drawing::Rysuj_dwuteownik_walcowany(r.okno, wym(r), b / 2, 0, k);
    nakladki(r, d->h, bo, t);
}

// A rolled I-section crossed by two halves of the same section lying on
// their sides, their flanges' outer faces at x = +-X0 and their half webs
// ending 1 mm clear of the upright web.
void dwuteownik_z_polowkami(Rysowanie& rys) {
    int f;
    auto d = dwuteownik_czlonu(rys, f);
    if (!d) return;
    double h = d->h, b = d->b, tw = d->tw, tf = d->tf, r = d->r;
    double X0 = (h + tw + 2) / 2;
    if (!rys.skala(static_cast<float>(h + tw + 2), d->h)) return;
    drawing::Rysuj_dwuteownik_walcowany(rys.okno, wym(rys), 0, 0, static_cast<core::int16>(f));
    Powierzchnia& o = rys.okno;
    constexpr double K90 = 1.570796326795, K172 = 3.0019662, K8 = 0.13962634, K188 = 3.281219, K270 = 4.712388980385,
                     K352 = 6.143559, K180 = 3.1415927, K360 = 0;
    // Web faces and web end of each half, from the flange side to the
    // upright web: xs the start of the web faces.
    auto srodniki = [&](double xs) {
        o.odcinek_krok({-xs, tw / 2}, {xs - tw / 2 - 1, 0});
        o.odcinek_krok({-xs, -tw / 2}, {xs - tw / 2 - 1, 0});
        o.krok({0, tw});
        o.odcinek_krok({xs, tw / 2}, {-(xs - tw / 2 - 1), 0});
        o.odcinek_krok({xs, -tw / 2}, {-(xs - tw / 2 - 1), 0});
        o.krok({0, tw});
    };
    if (f == 1 || f == 2) {
        constexpr double C8 = 0.9902680687416, KK8 = 0.8608268990399;
        double r1 = 0.59 * r;
        double a = tf - 0.14 * b / 4 - r1 * C8;
        double L = (b - tw) / 2 - (r + r1) * KK8;
        double Xr = X0 - tf - 0.14 * (b / 4 - (tw / 2 + r * KK8)) - r * C8;
        o.luk({X0 - a, b / 2 - r1}, r1, K90, K172);
        o.luk({-(X0 - a), b / 2 - r1}, r1, K8, K90);
        o.luk({X0 - a, -(b / 2 - r1)}, r1, K188, K270);
        o.luk({-(X0 - a), -(b / 2 - r1)}, r1, K270, K352);
        o.odcinek_krok({-X0, b / 2}, {0, -b});
        o.odcinek_krok({X0, b / 2}, {0, -b});
        o.odcinek_krok({-X0, b / 2}, {a, 0});
        o.odcinek_krok({-X0, -b / 2}, {a, 0});
        o.odcinek_krok({X0, b / 2}, {-a, 0});
        o.odcinek_krok({X0, -b / 2}, {-a, 0});
        double xs = X0 - a - r1 * C8, ys = b / 2 - r1 * KK8;
        o.odcinek_krok({xs, ys}, {-0.14 * L, -L});
        o.odcinek_krok({-xs, ys}, {0.14 * L, -L});
        o.odcinek_krok({xs, -ys}, {-0.14 * L, L});
        o.odcinek_krok({-xs, -ys}, {0.14 * L, L});
        o.luk({Xr, tw / 2 + r}, r, K270, K352);
        o.luk({-Xr, tw / 2 + r}, r, K188, K270);
        o.luk({Xr, -(tw / 2 + r)}, r, K8, K90);
        o.luk({-Xr, -(tw / 2 + r)}, r, K90, K172);
        srodniki(Xr);
    } else {
        double wew = (b - tw) / 2 - r;  // inner face of a flange half
        double xf = X0 - tf - r;        // fillet centres
        o.odcinek_krok({-X0, b / 2}, {0, -b});
        o.odcinek_krok({X0, b / 2}, {0, -b});
        o.odcinek_krok({-X0, b / 2}, {tf, 0});
        o.odcinek_krok({-X0, -b / 2}, {tf, 0});
        o.odcinek_krok({X0, b / 2}, {-tf, 0});
        o.odcinek_krok({X0, -b / 2}, {-tf, 0});
        o.odcinek_krok({X0 - tf, b / 2}, {0, -wew});
        o.odcinek_krok({-(X0 - tf), b / 2}, {0, -wew});
        o.odcinek_krok({X0 - tf, -b / 2}, {0, wew});
        o.odcinek_krok({-(X0 - tf), -b / 2}, {0, wew});
        o.luk({xf, tw / 2 + r}, r, K270, K360);
        o.luk({-xf, tw / 2 + r}, r, K180, K270);
        o.luk({xf, -(tw / 2 + r)}, r, 0, K90);
        o.luk({-xf, -(tw / 2 + r)}, r, K90, K180);
        srodniki(xf);
    }
}

}  // namespace drawing
