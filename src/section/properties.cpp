// Gross section properties: rolled and welded I-sections, the welded
// channel, circular and rectangular tubes; and line 2 of Vq_bel1.cfg, the
// second moments that the continuous-beam tool takes for its beam.
//
// Lengths in mm unless stated; the divisions by 100, 1000 and 10000 turn
// mm2, mm3 and mm4 into cm2, cm3 and cm4. Formulas in double precision,
// results stored in single precision.
#include "properties.h"

#include <cmath>

#include "catalogue.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "core/vq_bel1.h"

namespace section {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kTytul = "UWAGA";

std::string fmt(double v, const char* maska) { return core::formatuj_maska(v, maska, core::separator_dziesietny()); }

bool zle_wymiary(const core::Model& m, core::Port& port, const std::string& co_pl, const std::string& co_gb) {
    if (m.jezyk == 1)
        port.komunikat("The section dimensions are not valid: " + co_gb, "WARNING", core::Ikona::Wykrzyknik);
    else port.komunikat("Wymiary przekroju są niepoprawne: " + co_pl, kTytul, core::Ikona::Wykrzyknik);
    return false;
}

bool dwuteownik_walcowany(core::Model& m, core::Port& port) {
    auto p = Znajdz_profil(m, port);
    if (!p) return false;
    const auto& w = p->wiersz;
    Ustaw_z_wiersza(m, w);
    const double h = w.h * 10, b = w.b * 10, tw = w.tw * 10, tf = w.tf * 10;
    const double A = w.A;
    auto& s = m.Wlasciwosci;
    // The split into flanges (Avy) and the rest (Avz).
    const double Avy = 2 * b * tf / 100;
    s.Avy = static_cast<float>(Avy);
    s.Avz = static_cast<float>(A - Avy);
    // Shear areas of 6.2.6(3)(a), eta = 1: for Vz A - 2 b tf + (tw + 2 r) tf,
    // at least hw tw; for Vy the two flanges.
    const double r = w.r * 10, hw = h - 2 * tf;
    s.Pole_scinania_z = static_cast<float>(std::max(A - Avy + (tw + 2 * r) * tf / 100, hw * tw / 100));
    s.Pole_scinania_y = static_cast<float>(Avy);
    s.Wy = static_cast<float>(w.Iy / (0.05 * h));
    s.Wz = static_cast<float>(w.Iz / (0.05 * b));
    const double tmax = std::max(tf, tw);
    s.Tmax = static_cast<float>(tmax);
    // Above 40 mm the lower yield strength of the thicker range applies.
    if (s.Tmax > 40) m.Granica_plast = m.Granica_plast_40;
    s.WT = static_cast<float>(w.It / (0.1 * tmax));
    if (m.Typ_profilu <= 2) {
        // Tapered flanges: the moduli of the plates of the row.
        s.Wypl = static_cast<float>(0.00025 * h * h * tw + (A - tw * h / 100) * (h - tf) / 20);
        s.Wzpl = static_cast<float>(1.5 * w.Iz / (0.05 * b));
    } else {
        // Parallel flanges: the plates and the four root fillets, each of
        // area (1 - pi/4) r^2 with its centroid (10 - 3 pi) / (12 - 3 pi) r
        // from the faces it joins, as the published tables sum them
        // (mm3 to cm3). IPE 300: 628.4 and 125.2 cm3.
        const double pole = (1 - M_PI / 4) * r * r, e = r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
        s.Wypl = static_cast<float>((b * tf * (h - tf) + tw * hw * hw / 4 + 4 * pole * (hw / 2 - e)) / 1000);
        s.Wzpl = static_cast<float>((tf * b * b / 2 + hw * tw * tw / 4 + 4 * pole * (tw / 2 + e)) / 1000);
    }
    s.Promien_iy = static_cast<float>(std::sqrt(w.Iy / A));
    s.Promien_iz = static_cast<float>(std::sqrt(w.Iz / A));
    const auto* rodz = Rodzina(m.Typ_profilu);
    m.Opis_przekroju =
        "Dwuteownik " + Nazwa_rodziny(m.Typ_profilu, m.jezyk) + " " + Pozycja_listy(p->linia, rodz->pocz, rodz->kon);
    return true;
}

bool dwuteownik_spawany(core::Model& m, core::Port& port) {
    const auto& d = m.Wymiary;
    const double h = d.Wym_h, b = d.Wym_b, tf = d.Wym_tf, tw = d.Wym_tw;
    if (!(h > 0 && b > 0 && tf > 0 && tw > 0 && 2 * tf < h && tw < b))
        return zle_wymiary(m, port, "dwuteownik spawany wymaga h > 2 tf i b > tw (wymiary dodatnie).",
                           "a welded I-section needs h > 2 tf and b > tw (positive dimensions).");
    auto& s = m.Wlasciwosci;
    const double hw0 = h - 2 * tf;
    s.Hw = static_cast<float>(hw0 - tw);
    const double A = (hw0 * tw + 2 * b * tf) / 100;
    const double Avz = hw0 * tw / 100;
    s.A = static_cast<float>(A);
    s.Avz = static_cast<float>(Avz);
    s.Avy = static_cast<float>(A - Avz);
    // Shear areas of 6.2.6(3)(d) and (e), eta = 1: the web hw tw for Vz,
    // A - hw tw = 2 b tf for Vy.
    s.Pole_scinania_z = static_cast<float>(Avz);
    s.Pole_scinania_y = static_cast<float>(A - Avz);
    const double Jy =
        (b * std::pow(tf, 3) / 6 + tw * std::pow(hw0, 3) / 12) / 10000 + 2 * b * tf * std::pow((h - tf) / 2, 2) / 10000;
    const double Jz = (tf * std::pow(b, 3) / 6 + hw0 * std::pow(tw, 3) / 12) / 10000;
    s.Jy = static_cast<float>(Jy);
    s.Jz = static_cast<float>(Jz);
    const double Wz = Jz / (0.05 * b);
    s.Wy = static_cast<float>(Jy / (0.05 * h));
    s.Wz = static_cast<float>(Wz);
    s.Promien_iy = static_cast<float>(std::sqrt(Jy / A));
    s.Promien_iz = static_cast<float>(std::sqrt(Jz / A));
    const double tmax = std::max(tf, tw);
    s.Tmax = static_cast<float>(tmax);
    const double It = (2 * b * std::pow(tf, 3) + hw0 * std::pow(tw, 3)) / 3;
    s.WT = static_cast<float>(It / (1000 * tmax));
    s.Wypl = static_cast<float>(0.00025 * h * h * tw + (A - tw * h / 100) * (h - tf) / 20);
    s.Wzpl = static_cast<float>(1.5 * Wz);
    m.Opis_przekroju = "Dwuteownik spawany " + fmt(h, "####.0") + "x" + fmt(b, "####.0") + "x" + fmt(tf, "##.0") + "x" +
                       fmt(tw, "##.0");
    return true;
}

bool ceownik_spawany(core::Model& m, core::Port& port) {
    const auto& d = m.Wymiary;
    const double h = d.Wym_h, b = d.Wym_b, tf = d.Wym_tf, tw = d.Wym_tw;
    if (!(h > 0 && b > 0 && tf > 0 && tw > 0 && 2 * tf < h && tw < b))
        return zle_wymiary(m, port, "ceownik spawany wymaga h > 2 tf i b > tw (wymiary dodatnie).",
                           "a welded channel needs h > 2 tf and b > tw (positive dimensions).");
    auto& s = m.Wlasciwosci;
    const double hw0 = h - 2 * tf;
    s.Hw = static_cast<float>(hw0 - tw);
    const double A = (2 * b * tf + hw0 * tw) / 100;
    const double Avz = tw * h / 100;
    s.A = static_cast<float>(A);
    s.Avz = static_cast<float>(Avz);
    s.Avy = static_cast<float>(A - Avz);
    // Shear areas of 6.2.6(3)(d) and (e) for a welded section, eta = 1: the
    // web between the flanges hw tw for Vz, the rest for Vy.
    s.Pole_scinania_z = static_cast<float>(hw0 * tw / 100);
    s.Pole_scinania_y = static_cast<float>(A - hw0 * tw / 100);
    const double Jy = (b * std::pow(tf, 3) / 6 + tw * std::pow(hw0, 3) / 12) / 10000 +
                      std::pow((hw0 + tf) / 2, 2) * 2 * b * tf / 10000;
    // Centroid from the outer face of the web.
    const double Yc = (hw0 * tw * tw / 2 + b * b * tf) / (100 * A);
    s.Yc = static_cast<float>(Yc);
    const double Jz = (std::pow(b, 3) * tf / 6 + std::pow(tw, 3) * hw0 / 12 + std::pow(b / 2 - Yc, 2) * 2 * b * tf +
                       std::pow(Yc - tw / 2, 2) * hw0 * tw) /
                      10000;
    s.Jy = static_cast<float>(Jy);
    s.Jz = static_cast<float>(Jz);
    s.Wy = static_cast<float>(Jy / (0.05 * h));
    s.Wz = static_cast<float>(Jz / ((b - Yc) / 10));
    s.Promien_iy = static_cast<float>(std::sqrt(Jy / A));
    s.Promien_iz = static_cast<float>(std::sqrt(Jz / A));
    const double tmax = std::max(tf, tw);
    s.Tmax = static_cast<float>(tmax);
    const double It = (std::pow(tw, 3) * (h - 2 * tf) + std::pow(tf, 3) * 2 * (b - tw)) / 3;
    s.WT = static_cast<float>(It / (1000 * tmax));
    s.Wypl = static_cast<float>((std::pow(hw0 / 2, 2) * tw / 2 + tf * b * (h - tf) / 2) / 500);
    double wzpl = std::pow(b - Yc, 2) * tf / 2;
    if (std::fabs(Yc) < tw) wzpl += std::pow(tw - Yc, 2) * hw0 / 2;
    s.Wzpl = static_cast<float>(wzpl / 500);
    m.Opis_przekroju =
        "Ceownik spawany " + fmt(h, "####.0") + "x" + fmt(b, "####.0") + "x" + fmt(tf, "##.0") + "x" + fmt(tw, "##.0");
    return true;
}

bool rura_prostokatna(core::Model& m, core::Port& port) {
    const auto& d = m.Wymiary;
    const double h = d.Wym_h, b = d.Wym_b, t = d.Wym_tf, r = d.Wym_r;
    if (!(h > 0 && b > 0 && t > 0 && r >= 0 && h > 2 * (t + r) && b > 2 * (t + r)))
        return zle_wymiary(m, port, "rura prostokątna wymaga h i b większych od 2 (t + r).",
                           "a rectangular tube needs h and b greater than 2 (t + r).");
    auto& s = m.Wlasciwosci;
    // Centre line of the wall: corner arcs of radius a, straight parts Hs, Bs.
    const double a = t / 2 + r;
    const double L = kPi * a / 2;
    const double Hs = h - t - 2 * a;
    const double Bs = b - t - 2 * a;
    s.Hw = static_cast<float>(Hs);
    const double A = 2 * (Hs + Bs + 2 * L) * t / 100;
    const double Avz = 2 * (Hs + L) * t / 100;
    s.A = static_cast<float>(A);
    s.Avz = static_cast<float>(Avz);
    s.Avy = static_cast<float>(A - Avz);
    // Shear areas of 6.2.6(3)(f), rolled or formed tube of uniform wall:
    // A h / (b + h) for Vz (load parallel to the depth), A b / (b + h) for Vy.
    s.Pole_scinania_z = static_cast<float>(A * h / (b + h));
    s.Pole_scinania_y = static_cast<float>(A * b / (b + h));
    const float fHs = static_cast<float>(Hs), fBs = static_cast<float>(Bs);
    const float fa = static_cast<float>(a), fL = static_cast<float>(L), ft = static_cast<float>(t);
    const double Jy = Bezwladnosc_RURP(ft, fHs, fBs, fa, fL);
    const double Jz = Bezwladnosc_RURP(ft, fBs, fHs, fa, fL);
    s.Jy = static_cast<float>(Jy);
    s.Jz = static_cast<float>(Jz);
    s.Wy = static_cast<float>(Jy / (0.05 * h));
    s.Wz = static_cast<float>(Jz / (0.05 * b));
    s.Wypl = Wskaznik_plastyczny_RURP(ft, fHs, fBs, fa, fL, static_cast<float>(h));
    s.Wzpl = Wskaznik_plastyczny_RURP(ft, fBs, fHs, fa, fL, static_cast<float>(b));
    s.Tmax = static_cast<float>(t);
    // Bredt: 2 t times the area enclosed by the centre line.
    s.WT = static_cast<float>((kPi * a * a + (2 * a + Bs) * Hs + 2 * a * Bs) * 0.002 * t);
    s.Promien_iy = static_cast<float>(std::sqrt(Jy / A));
    s.Promien_iz = static_cast<float>(std::sqrt(Jz / A));
    m.Opis_przekroju = "Rura prostokatna " + fmt(h, "####.0") + "x" + fmt(b, "####.0") + "x" + fmt(t, "##.0");
    return true;
}

bool rura_okragla(core::Model& m, core::Port& port) {
    const double D = m.Wymiary.Wym_h, t = m.Wymiary.Wym_tw;
    if (!(D > 0 && t > 0 && 2 * t < D))
        return zle_wymiary(m, port, "rura okrągła wymaga D > 2 t (wymiary dodatnie).",
                           "a circular tube needs D > 2 t (positive dimensions).");
    auto& s = m.Wlasciwosci;
    const double Di = D - 2 * t;
    const double A = kPi * (D * D - Di * Di) / 4 / 100;
    s.A = static_cast<float>(A);
    s.Tmax = static_cast<float>(t);
    s.Avz = s.Avy = static_cast<float>(2 * A / kPi);
    // 6.2.6(3)(g): 2 A / pi in every direction.
    s.Pole_scinania_y = s.Pole_scinania_z = s.Avz;
    const double J = kPi * (std::pow(D, 4) - std::pow(Di, 4)) / 64 / 10000;
    s.Jy = s.Jz = static_cast<float>(J);
    s.Wy = s.Wz = static_cast<float>(10 * J / (0.5 * D));
    s.Wypl = s.Wzpl = static_cast<float>(0.16666149491071702 * (std::pow(D, 3) - std::pow(Di, 3)) / 1000);
    s.WT = static_cast<float>(10 * (4 * J / D));
    s.Promien_iy = s.Promien_iz = static_cast<float>(std::sqrt(J / A));
    return true;
}

}  // namespace

float Bezwladnosc_RURP(float t, float H, float B, float a, float L) {
    // Straight walls H (own axis) and B (at H/2 + a), four quarter arcs of
    // radius a centred at H/2: their integral of y^2 gives the exact
    // constants 2/pi (the arc centroid) and pi/2 - 4/pi = 2 (pi/4 - 2/pi).
    const double h = H, bb = B, aa = a, l = L, tt = t;
    const double k_luk = 2 / kPi;
    const double k_a3 = kPi / 2 - 4 / kPi;
    const double J = 2 * tt *
                     (k_a3 * aa * aa * aa + h * h * h / 12 + bb * std::pow(h / 2 + aa, 2) +
                      2 * l * std::pow(h / 2 + k_luk * aa, 2)) /
                     10000;
    return static_cast<float>(J);
}

float Wskaznik_plastyczny_RURP(float t, float H, float B, float a, float L, float D) {
    const double h = H, bb = B, aa = a, l = L, tt = t, dd = D;
    const double W = 2 * tt * (h * h / 4 + (dd - tt) * bb / 2 + 2 * l * (h / 2 + 0.637 * aa)) / 1000;
    return static_cast<float>(W);
}

std::vector<std::string> Wiersze_Vq_bel1(const std::optional<std::vector<std::string>>& stare, float Jy, float Jz,
                                         char sep) {
    return core::Wiersze_Vq_bel1_z_wierszem(stare, 2, core::Wiersz_momentow_Vq_bel1(Jy, Jz, sep), sep);
}

bool Zapisz_momenty_dla_belki(const core::Model& m, core::Port& port) {
    auto sciezka = core::plik_programu(PLIK_BELKI);
    auto stare = core::czytaj_wiersze(sciezka);
    auto w = Wiersze_Vq_bel1(stare, m.Wlasciwosci.Jy, m.Wlasciwosci.Jz, core::separator_dziesietny());
    std::string tekst;
    for (const auto& l : w) tekst += l + "\r\n";
    std::string powod;
    if (!core::zapisz_atomowo(sciezka, tekst, &powod, m.jezyk)) {
        port.komunikat(
            (m.jezyk == 1 ? "Cannot write the file " : "Nie można zapisać pliku ") + sciezka.string() + ": " + powod,
            m.jezyk == 1 ? "WARNING" : kTytul, core::Ikona::Wykrzyknik);
        return false;
    }
    return true;
}

bool Charakterystyki_przekroju(core::Model& m, core::Port& port) {
    const std::string& kod = m.Kod_przekroju;
    bool ok = true;
    if (kod == "DTWA") ok = dwuteownik_walcowany(m, port);
    else if (kod == "DTSS") ok = dwuteownik_spawany(m, port);
    else if (kod == "CSPA") ok = ceownik_spawany(m, port);
    else if (kod == "RURP") ok = rura_prostokatna(m, port);
    else if (kod == "RURA") ok = rura_okragla(m, port);
    if (!ok) return false;
    Zapisz_momenty_dla_belki(m, port);
    return true;
}

}  // namespace section
