// Effective area and effective elastic moduli of a class 4 cross-section:
// the ineffective zones of the slender plates are taken out of the gross
// section and the second moment is carried to the new centroid.
#include "effective.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "check.h"

namespace section {

namespace {

struct Parametry_plyty {
    double k_sigma, granica, k;
};

Parametry_plyty Parametry(Plyta p) {
    switch (p) {
        case Plyta::Wewnetrzna_sciskana: return {4.0, 0.673, 0.22};
        case Plyta::Wewnetrzna_zginana: return {23.9, 0.5 + std::sqrt(0.14), 0.11};
        case Plyta::Wspornik_sciskany: return {0.43, 0.748, 0.188};
        case Plyta::Wspornik_zginany_z: return {0.57, 0.748, 0.188};
        case Plyta::Scianka_rury_okraglej: return {4.0, 0.5 + std::sqrt(0.085 - 0.055), 0.22};
    }
    return {4.0, 0.673, 0.22};
}

bool Przyczyna_znana(core::int16 p) { return p == 41 || p == 42 || p == 83; }

// The section while zones are removed: area (cm2), second moment about the
// current centroid (cm4), and the total shift of the centroid away from the
// compressed side (mm).
struct Przekroj_roboczy {
    double A, I, przesuniecie = 0;
    bool strefa_usunieta = false;
};

// Removes a zone of area dA (cm2) with its own second moment Iz (cm4) whose
// centroid lies d (mm) from the current centroid towards the compressed
// side. Parallel-axis theorem: about the old axis the remainder has
// I0 - Iz - dA d^2; about its own centroid, e further from the compressed
// side, A1 e^2 less again.
bool Usun_strefe(Przekroj_roboczy& p, double dA, double Iz, double d) {
    if (dA <= 0) return true;
    const double A1 = p.A - dA;
    if (!(A1 > 0)) return false;
    const double e = dA * d / A1;
    p.I = p.I - Iz - dA * d * d / 100 - A1 * e * e / 100;
    p.A = A1;
    p.przesuniecie += e;
    p.strefa_usunieta = true;
    return p.I > 0;
}

// The hole in the compressed half of an internal plate in bending
// (psi = -1): of the compressed width c/2 the effective parts are
// b_e1 = 0.4 rho c/2 at the compressed edge and b_e2 = 0.6 rho c/2 next to
// the neutral axis.
struct Otwor {
    double w, d;  // width (mm) and distance of its centre from the neutral axis (mm)
};
Otwor Otwor_w_plycie_zginanej(double c, double rho) {
    const double be2 = 0.3 * rho * c;
    const double w = 0.5 * c * (1 - rho);  // 0.5 c - b_e1 - b_e2
    return {w, be2 + w / 2};
}

// The modulus at the fibre with the largest elastic stress: the smaller of
// the moduli of the two extreme fibres.
std::optional<Wskaznik_efektywny> Wynik(const Przekroj_roboczy& p, double z_sciskane, double z_rozciagane) {
    const double z = std::max(z_sciskane, z_rozciagane);
    if (!(z > 0) || !(p.I > 0)) return std::nullopt;
    Wskaznik_efektywny w;
    w.W = static_cast<float>(10 * p.I / z);
    w.przesuniecie = static_cast<float>(p.przesuniecie);
    w.przesuniecie_zapisane = true;
    if (!std::isfinite(w.W) || !(w.W > 0)) return std::nullopt;
    return w;
}

std::optional<Wskaznik_efektywny> Wskaznik_y(const core::Model& m) {
    const auto& wl = m.Wlasciwosci;
    const auto& wy = m.Wymiary;
    const double h = wy.Wym_h, b = wy.Wym_b, tf = wy.Wym_tf, tw = wy.Wym_tw, e = m.Eps;
    const core::int16 pr = wl.Przyczyna_kl4;
    const bool pasy = pr == 41 || pr == 83, srodnik = pr == 42 || pr == 83;
    Przekroj_roboczy p{wl.A, wl.Jy};
    double rho_f = 1, rho_w = 1;

    if (m.Kod_przekroju == "DTWA" || m.Kod_przekroju == "DTSS") {
        if (pasy) {
            rho_f = Wsp_redukcji(m.Smukl_polki, e, Plyta::Wspornik_sciskany);
            if (!Usun_strefe(p, (1 - rho_f) * b * tf / 100, (1 - rho_f) * b * tf * tf * tf / 120000, h / 2 - tf / 2))
                return std::nullopt;
        }
        if (srodnik) {
            rho_w = Wsp_redukcji(m.Smukl_srodnika, e, Plyta::Wewnetrzna_zginana);
            const Otwor o = Otwor_w_plycie_zginanej(m.Smukl_srodnika * tw, rho_w);
            if (!Usun_strefe(p, o.w * tw / 100, tw * o.w * o.w * o.w / 120000, o.d)) return std::nullopt;
        }
    } else if (m.Kod_przekroju == "RURP") {
        if (!(tf > 0)) return std::nullopt;
        if (pasy) {
            rho_f = Wsp_redukcji((b - 3 * tf) / tf, e, Plyta::Wewnetrzna_sciskana);
            if (!Usun_strefe(p, (1 - rho_f) * (b - tf) * tf / 100, (1 - rho_f) * b * tf * tf * tf / 120000,
                             h / 2 - tf / 2))
                return std::nullopt;
        }
        if (srodnik) {
            const double c = h - 3 * tf;
            rho_w = Wsp_redukcji(c / tf, e, Plyta::Wewnetrzna_zginana);
            const Otwor o = Otwor_w_plycie_zginanej(c, rho_w);
            if (!Usun_strefe(p, 2 * o.w * tf / 100, 2 * tf * o.w * o.w * o.w / 120000, o.d)) return std::nullopt;
        }
    } else {
        return std::nullopt;  // no effective modulus of a circular tube
    }

    if (rho_f == 1 && rho_w == 1) {
        Wskaznik_efektywny w;
        w.W = wl.Wy;
        return w;
    }
    return Wynik(p, h / 2 + p.przesuniecie, h / 2 - p.przesuniecie);
}

std::optional<Wskaznik_efektywny> Wskaznik_z(const core::Model& m) {
    const auto& wl = m.Wlasciwosci;
    const auto& wy = m.Wymiary;
    const double h = wy.Wym_h, b = wy.Wym_b, tf = wy.Wym_tf, e = m.Eps;
    const core::int16 pr = wl.Przyczyna_kl4;
    const bool pasy = pr == 41 || pr == 83, srodnik = pr == 42 || pr == 83;
    Przekroj_roboczy p{wl.A, wl.Jz};

    if (m.Kod_przekroju == "DTWA" || m.Kod_przekroju == "DTSS") {
        if (!pasy) {
            // Bent about z, the web lies on the neutral axis and is not reduced.
            Wskaznik_efektywny w;
            w.W = wl.Wz;
            w.przesuniecie = 0;
            w.przesuniecie_zapisane = true;
            return w;
        }
        const double rho = Wsp_redukcji(m.Smukl_polki, e, Plyta::Wspornik_zginany_z);
        if (rho == 1) {
            Wskaznik_efektywny w;
            w.W = wl.Wz;
            return w;
        }
        const double wierzcholek = (1 - rho) * b / 2;  // lost tip of each compressed outstand
        if (!Usun_strefe(p, (1 - rho) * b * tf / 100, tf * wierzcholek * wierzcholek * wierzcholek / 60000,
                         b / 2 - (1 - rho) * b / 4))
            return std::nullopt;
        return Wynik(p, rho * b / 2 + p.przesuniecie, b / 2 - p.przesuniecie);
    }
    if (m.Kod_przekroju == "RURP") {
        if (!(tf > 0)) return std::nullopt;
        double rho_b = 1, rho_h = 1;
        if (pasy) {
            const double c = b - 3 * tf;
            rho_b = Wsp_redukcji(c / tf, e, Plyta::Wewnetrzna_zginana);
            const Otwor o = Otwor_w_plycie_zginanej(c, rho_b);
            if (!Usun_strefe(p, 2 * o.w * tf / 100, tf * o.w * o.w * o.w / 60000, o.d)) return std::nullopt;
        }
        if (srodnik) {
            const double c = h - 3 * tf;
            rho_h = Wsp_redukcji(c / tf, e, Plyta::Wewnetrzna_sciskana);
            if (!Usun_strefe(p, (1 - rho_h) * c * tf / 100, (1 - rho_h) * c * tf * tf * tf / 120000, b / 2))
                return std::nullopt;
        }
        if (rho_b == 1 && rho_h == 1) {
            Wskaznik_efektywny w;
            w.W = wl.Wz;
            return w;
        }
        return Wynik(p, b / 2 + p.przesuniecie, b / 2 - p.przesuniecie);
    }
    return std::nullopt;
}

}  // namespace

Redukcja_plyty Redukcja(double ct, double eps, Plyta plyta) {
    const Parametry_plyty pp = Parametry(plyta);
    // psi of the plate kind: uniform compression 1, pure bending -1, an
    // outstand bent about z with its tip compressed and 0 at the web.
    const double psi = plyta == Plyta::Wewnetrzna_zginana ? -1.0 : plyta == Plyta::Wspornik_zginany_z ? 0.0 : 1.0;
    Redukcja_plyty r{psi, pp.k_sigma, ct / (28.4 * eps * std::sqrt(pp.k_sigma)), pp.granica, pp.k, 1.0};
    if (r.lambda_p > pp.granica) r.rho = std::min((r.lambda_p - pp.k) / (r.lambda_p * r.lambda_p), 1.0);
    return r;
}

double Wsp_redukcji(double ct, double eps, Plyta plyta) { return Redukcja(ct, eps, plyta).rho; }

namespace {

Plyta_efektywna Plyta_z(core::int16 czesc, Plyta p, double c, double t, double eps) {
    Plyta_efektywna w;
    w.czesc = czesc;
    w.plyta = p;
    w.c = c;
    w.t = t;
    w.r = Redukcja(c / t, eps, p);
    const double rho = w.r.rho;
    switch (p) {
        case Plyta::Wewnetrzna_zginana:  // psi = -1: of the compressed half, 0.4 and 0.6
            w.b_eff = rho * c / 2;
            w.b_e1 = 0.4 * w.b_eff;
            w.b_e2 = 0.6 * w.b_eff;
            break;
        case Plyta::Wspornik_sciskany:
        case Plyta::Wspornik_zginany_z: w.b_eff = w.b_e1 = rho * c; break;
        default:  // uniform compression: half at each edge
            w.b_eff = rho * c;
            w.b_e1 = w.b_e2 = w.b_eff / 2;
            break;
    }
    return w;
}

}  // namespace

std::vector<Plyta_efektywna> Plyty_pola_efektywnego(const core::Model& m) {
    std::vector<Plyta_efektywna> p;
    const auto& w = m.Wymiary;
    const double e = m.Eps;
    const core::int16 pr = m.Wlasciwosci.Przyczyna_kl4;
    if (!(e > 0)) return p;
    const std::string& rodzaj = m.Kod_przekroju;
    if (rodzaj == "RURA") {
        if (w.Wym_tw > 0)
            p.push_back(
                Plyta_z(core::CZESC_RURA, Plyta::Scianka_rury_okraglej, std::numbers::pi * w.Wym_h / 4, w.Wym_tw, e));
        return p;
    }
    if (!(rodzaj == "DTWA" || rodzaj == "DTSS" || rodzaj == "RURP") || !Przyczyna_znana(pr)) return p;
    const bool rura = rodzaj == "RURP";
    const double tf = w.Wym_tf, tw = rura ? w.Wym_tf : w.Wym_tw;
    if (!(tf > 0) || !(tw > 0)) return p;
    if (pr == 42 || pr == 83)
        p.push_back(Plyta_z(core::CZESC_SRODNIK, Plyta::Wewnetrzna_sciskana, m.Smukl_srodnika * tw, tw, e));
    if (pr == 41 || pr == 83)
        p.push_back(Plyta_z(core::CZESC_POLKA, rura ? Plyta::Wewnetrzna_sciskana : Plyta::Wspornik_sciskany,
                            m.Smukl_polki * tf, tf, e));
    return p;
}

std::vector<Plyta_efektywna> Plyty_wskaznika_efektywnego(const core::Model& m, int os) {
    std::vector<Plyta_efektywna> p;
    const auto& w = m.Wymiary;
    const double e = m.Eps, h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw;
    const core::int16 pr = m.Wlasciwosci.Przyczyna_kl4;
    if (!(e > 0) || !Przyczyna_znana(pr) || !(tf > 0)) return p;
    const bool pasy = pr == 41 || pr == 83, srodnik = pr == 42 || pr == 83;
    const std::string& rodzaj = m.Kod_przekroju;
    if (rodzaj == "DTWA" || rodzaj == "DTSS") {
        if (os == 0) {
            if (pasy) p.push_back(Plyta_z(core::CZESC_POLKA, Plyta::Wspornik_sciskany, m.Smukl_polki * tf, tf, e));
            if (srodnik && tw > 0)
                p.push_back(Plyta_z(core::CZESC_SRODNIK, Plyta::Wewnetrzna_zginana, m.Smukl_srodnika * tw, tw, e));
        } else if (pasy) {
            p.push_back(Plyta_z(core::CZESC_POLKA, Plyta::Wspornik_zginany_z, m.Smukl_polki * tf, tf, e));
        }
    } else if (rodzaj == "RURP") {
        const Plyta b_plyta = os == 0 ? Plyta::Wewnetrzna_sciskana : Plyta::Wewnetrzna_zginana;
        const Plyta h_plyta = os == 0 ? Plyta::Wewnetrzna_zginana : Plyta::Wewnetrzna_sciskana;
        if (pasy) p.push_back(Plyta_z(core::CZESC_POLKA, b_plyta, b - 3 * tf, tf, e));
        if (srodnik) p.push_back(Plyta_z(core::CZESC_SRODNIK, h_plyta, h - 3 * tf, tf, e));
    }
    return p;
}

std::optional<float> Oblicz_pole_efektywne(const core::Model& m) {
    const auto& wl = m.Wlasciwosci;
    const double e = m.Eps;
    if (!(e > 0)) return std::nullopt;
    const std::string& rodzaj = m.Kod_przekroju;
    double A_eff = 0;
    if (rodzaj == "RURA") {
        const double t = m.Wymiary.Wym_tw;
        if (!(t > 0)) return std::nullopt;
        const double ct = (std::numbers::pi * m.Wymiary.Wym_h / 4) / t;  // a quarter of the circumference
        A_eff = wl.A * Wsp_redukcji(ct, e, Plyta::Scianka_rury_okraglej);
    } else if (rodzaj == "DTWA" || rodzaj == "DTSS" || rodzaj == "RURP") {
        if (!Przyczyna_znana(wl.Przyczyna_kl4)) return std::nullopt;
        const Plyta pas = rodzaj == "RURP" ? Plyta::Wewnetrzna_sciskana : Plyta::Wspornik_sciskany;
        const double rho_f = Wsp_redukcji(m.Smukl_polki, e, pas);
        const double rho_w = Wsp_redukcji(m.Smukl_srodnika, e, Plyta::Wewnetrzna_sciskana);
        switch (wl.Przyczyna_kl4) {
            case 41: A_eff = wl.Avy * rho_f + wl.Avz; break;
            case 42: A_eff = wl.Avz * rho_w + wl.Avy; break;
            default: A_eff = wl.Avz * rho_w + wl.Avy * rho_f; break;
        }
    } else {
        return std::nullopt;
    }
    const float wynik = static_cast<float>(A_eff);
    if (!std::isfinite(wynik) || !(wynik > 0)) return std::nullopt;
    return wynik;
}

std::optional<Wskaznik_efektywny> Oblicz_wskaznik_efektywny(const core::Model& m, int os) {
    if (!(m.Eps > 0) || !Przyczyna_znana(m.Wlasciwosci.Przyczyna_kl4)) return std::nullopt;
    return os == 0 ? Wskaznik_y(m) : Wskaznik_z(m);
}

bool Pole_efektywne(core::Model& m) {
    const auto A = Oblicz_pole_efektywne(m);
    if (!A) return false;
    m.Wlasciwosci.A_eff = *A;
    return true;
}

std::optional<Wskaznik_efektywny> Zapisz_wskaznik_efektywny(core::Model& m, int os) {
    const auto w = Oblicz_wskaznik_efektywny(m, os);
    if (!w) return w;
    auto& wl = m.Wlasciwosci;
    (os == 0 ? wl.Wy_eff : wl.Wz_eff) = w->W;
    if (w->przesuniecie_zapisane) (os == 0 ? wl.Przesun_eNy : wl.Przesun_eNz) = w->przesuniecie;
    return w;
}

bool Wskaznik_efektywny_y(core::Model& m) { return Zapisz_wskaznik_efektywny(m, 0).has_value(); }

bool Wskaznik_efektywny_z(core::Model& m) { return Zapisz_wskaznik_efektywny(m, 1).has_value(); }

}  // namespace section
