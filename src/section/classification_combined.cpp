// Classification of the combined force states: code 7 (axial force with
// bending, or bending about both axes) and code 8 (every combination with
// shear). Elastic pre-checks first; for code 8 also the shear classes, the
// plastic shear resistances and the shear reduction factors; then the part
// classes for bending with axial force.
#include <algorithm>
#include <cmath>
#include <string>

#include "check.h"
#include "classification.h"
#include "core/port.h"
#include "force_state.h"
#include "resistance.h"

namespace section {

namespace {

const double PIERW3 = std::sqrt(3.0);

// A pre-check ratio above 1.0 stops the run after its message.
bool Przekroczony(core::Model& m, core::Port& port, const std::string& etykieta, float r, const std::string& tytul) {
    if (r > 1.0f) {
        port.komunikat(Tekst_przekroczenia(etykieta, r), tytul, core::Ikona::Krytyczna, core::Przyciski::OK);
        m.Kontynuacja = 0;
        return true;
    }
    return false;
}

struct Wspolczynniki {
    double n = 0, my = 0, mz = 0;
    // The moments referred to the plastic resistances: the pre-checks'
    // ratios, as the plastic resistance bounds that of every class.
    double my_pl = 0, mz_pl = 0;
    double ns = 0;    // n referred to the flat parts c t of the web (both h-walls of a tube)
    double ns_b = 0;  // n referred to the flat parts c t of the b-walls of a rectangular tube
    double mpl = 0;   // plastic ratio of Mz, rectangular tube
};

bool Policz_wspolczynniki(core::Model& m, core::Port& port, const Sily_lokalizacji& s, Wspolczynniki& w) {
    const auto& p = m.Wlasciwosci;
    const double fy = m.Granica_plast, g = m.gamaM;
    if (!dodatnia(g)) return Zatrzymaj_brak_danych(m, port, "współczynnik gamaM");
    if (!dodatnia(p.A)) return Zatrzymaj_brak_danych(m, port, "pole przekroju A");
    if (!dodatnia(p.Wy) || !dodatnia(p.Wz)) return Zatrzymaj_brak_danych(m, port, "wskaźnik sprężysty Wy lub Wz");
    const bool rura_okragla = m.Kod_przekroju == "RURA";
    if (!rura_okragla && !dodatnia(p.Avz)) return Zatrzymaj_brak_danych(m, port, "pole ścinania Avz");
    w.n = std::fabs(s.N) * 10 / (p.A * fy / g);
    w.my = std::fabs(s.My) / (p.Wy * 0.001 * fy / g);
    w.mz = std::fabs(s.Mz) / (p.Wz * 0.001 * fy / g);
    if (!dodatnia(p.Wypl) || !dodatnia(p.Wzpl))
        return Zatrzymaj_brak_danych(m, port, "wskaźnik plastyczny Wypl lub Wzpl");
    w.my_pl = std::fabs(s.My) / (p.Wypl * 0.001 * fy / g);
    w.mz_pl = std::fabs(s.Mz) / (p.Wzpl * 0.001 * fy / g);
    // alpha of the plastic stress distribution: the axial force is taken by
    // the compressed walls' flat parts c t alone (EN 1993-1-1 Table 5.2,
    // alpha = (c/2 + N/(2 t f_y))/c), not by a shear area, which counts the
    // root fillets and part of the flanges and so gives too small an alpha.
    const auto& d = m.Wymiary;
    double A_sr = 0, A_pol = 0;  // cm2
    if (Dwuteownik(m)) {
        A_sr = m.Smukl_srodnika * d.Wym_tw * d.Wym_tw / 100;
    } else if (m.Kod_przekroju == "RURP") {
        A_sr = 2 * m.Smukl_srodnika * d.Wym_tf * d.Wym_tf / 100;
        A_pol = 2 * m.Smukl_polki * d.Wym_tf * d.Wym_tf / 100;
    }
    if (A_sr > 0) w.ns = w.n * p.A / A_sr;
    else if (!rura_okragla) w.ns = w.n * p.A / p.Avz;
    if (m.Kod_przekroju == "RURP") {
        if (!dodatnia(p.Avy)) return Zatrzymaj_brak_danych(m, port, "pole ścinania Avy");
        if (!dodatnia(p.Wzpl)) return Zatrzymaj_brak_danych(m, port, "wskaźnik plastyczny Wzpl");
        w.ns_b = w.n * p.A / (A_pol > 0 ? A_pol : p.Avy);
        w.mpl = g * std::fabs(s.Mz) / (p.Wzpl * 0.001 * fy);
    }
    return true;
}

// Code 8: shear classes, shear resistances, their ratios and reductions.
bool Scinanie_kodu_8(core::Model& m, core::Port& port, const Sily_lokalizacji& s, Wynik_zlozonej& w) {
    const auto& p = m.Wlasciwosci;
    const double e = m.Eps, fy = m.Granica_plast, g = m.gamaM;
    const std::string& rodzaj = m.Kod_przekroju;

    if (rodzaj == "RURA") {
        w.sVy = w.sVz = (70 * e * e >= m.Smukl_srodnika) ? 2 : 3;
    } else {
        w.sVy = static_cast<int16>(72 * e > m.Smukl_srodnika ? 3 : 4);
        m.Dopisek_scin_1 = w.sVy == 3 ? "/<=3" : "/4";
        if (rodzaj == "RURP") {
            w.sVz = static_cast<int16>(72 * e > m.Smukl_polki ? 3 : 4);
            m.Dopisek_scin_2 = w.sVz == 3 ? "/<=3" : "/4";
        } else {
            w.sVz = 3;
            m.Dopisek_scin_2 = "/<=3";
        }
    }

    if (rodzaj == "RURA") {
        // A tube has one shear resistance in every direction: it is checked
        // for the resultant shear, once, and reduced once.
        if (!dodatnia(p.Pole_scinania_z)) return Zatrzymaj_brak_danych(m, port, "pole ścinania rury");
        const double Vpl = p.Pole_scinania_z * 0.1 * fy / (PIERW3 * g);
        w.Vpl_y = w.Vpl_z = static_cast<float>(Vpl);
        const float v = wsp(std::hypot(double(s.Vy), double(s.Vz)), Vpl);
        if (Przekroczony(m, port, "v = ", v, "")) return false;
        const float rho = v > 0.5f ? static_cast<float>(std::pow(2.0 * v - 1, 2)) : 0.0f;
        m.Redukcja_scin_y = m.Redukcja_scin_z = rho;
        return true;
    }

    if (w.sVy > 3) {
        section::Pokaz_klase_4(m, port, 4);
        m.Kontynuacja = 0;
        return false;
    }
    // The plastic shear resistances on the shear areas of 6.2.6(3).
    if (!dodatnia(p.Pole_scinania_y)) return Zatrzymaj_brak_danych(m, port, "pole ścinania Av,y");
    const double Vpl_y = p.Pole_scinania_y * 0.1 * fy / (PIERW3 * g);
    w.Vpl_y = static_cast<float>(Vpl_y);
    const float vy = wsp(std::fabs(s.Vy), Vpl_y);
    if (Przekroczony(m, port, "v.y = ", vy, "")) return false;

    if (w.sVz > 3) {
        section::Pokaz_klase_4(m, port, 4);
        m.Kontynuacja = 0;
        return false;
    }
    if (!dodatnia(p.Pole_scinania_z)) return Zatrzymaj_brak_danych(m, port, "pole ścinania Av,z");
    const double Vpl_z = p.Pole_scinania_z * 0.1 * fy / (PIERW3 * g);
    w.Vpl_z = static_cast<float>(Vpl_z);
    const float vz = wsp(std::fabs(s.Vz), Vpl_z);
    if (Przekroczony(m, port, "v.z = ", vz, "")) return false;

    m.Redukcja_scin_y = vy > 0.5f ? static_cast<float>(std::pow(2.0 * vy - 1, 2)) : 0.0f;
    m.Redukcja_scin_z = vz > 0.5f ? static_cast<float>(std::pow(2.0 * vz - 1, 2)) : 0.0f;
    return true;
}

int16 Klasa_dwuteownika(core::Model& m, int16 podkod, bool sciskanie, const Wspolczynniki& w) {
    const double e = m.Eps, ctw = m.Smukl_srodnika, ctf = m.Smukl_polki;
    const double n = w.n, mz = w.mz, ns = w.ns;
    int16& pr = m.Wlasciwosci.Przyczyna_kl4;
    int16 kw = 0, kf = 0;
    switch (podkod) {
        case 1:  // N with My
            if (sciskanie) {
                const double a = (1 + ns) / 2;
                kw = Ocena_standardowa(ctw, NM(e, a, a, 2 * n - 1), 42, pr);
                kf = Ocena_standardowa(ctf, OUT(e), 41, pr);
            } else {
                const double a = (1 - ns) / 2;
                kw = Ocena_standardowa(ctw, NM(e, a, a, -2 * n - 1), 42, pr);
                kf = Ocena_od_klasy_3(
                    ctf, OUT(e), e, n, PODNIESIENIE_N, [](double ep) { return 14 * ep; }, 41, pr);
            }
            return std::max(kw, kf);
        case 2:  // N with Mz, or N with no moment
            if (sciskanie) {
                // Bending about z leaves the web at the neutral axis: it is
                // compressed by the axial force alone.
                kw = Ocena_od_klasy_3(
                    ctw, INT_C(e), e, mz, PODNIESIENIE_MZ, [](double ep) { return 42 * ep; }, 42, pr);
                kf = Ocena_standardowa(ctf, OUT(e), 41, pr);
                return std::max(kw, kf);
            }
            // In tension the web is not compressed: the flanges decide.
            return Ocena_od_klasy_3(
                ctf, OUT(e), e, n, PODNIESIENIE_N, [](double ep) { return 14 * ep; }, 41, pr);
        case 3:  // N with both moments
            if (sciskanie) {
                const double a = (1 + ns) / 2;
                kw = Ocena_od_klasy_3(
                    ctw, NM(e, a, a, 2 * n / (1 - mz) - 1), e, mz, PODNIESIENIE_MZ,
                    [n, mz](double ep) { return Granica_NM_3(ep, 2 * n / (1 - mz) - 1); }, 42, pr);
                kf = Ocena_standardowa(ctf, OUT(e), 41, pr);
            } else {
                const double a = (1 - ns) / 2;
                kw = Ocena_od_klasy_3(
                    ctw, NM(e, a, a, -2 * n / (1 - mz) - 1), e, mz, PODNIESIENIE_MZ,
                    [n, mz](double ep) { return Granica_NM_3(ep, -2 * n / (1 - mz) - 1); }, 42, pr);
                kf = Ocena_od_klasy_3(
                    ctf, OUT(e), e, n, PODNIESIENIE_N, [](double ep) { return 14 * ep; }, 41, pr);
            }
            return std::max(kw, kf);
        case 4:  // no axial force
            kw = Ocena_od_klasy_3(
                ctw, INT_B(e), e, mz, PODNIESIENIE_MZ, [](double ep) { return 124 * ep; }, 42, pr);
            kf = Ocena_standardowa(ctf, OUT(e), 41, pr);
            return std::max(kw, kf);
        default: return 0;
    }
}

int16 Klasa_rury_prostokatnej(core::Model& m, int16 podkod, bool sciskanie, const Wspolczynniki& w) {
    const double e = m.Eps, ctw = m.Smukl_srodnika, ctf = m.Smukl_polki;
    const double n = w.n, mz = w.mz, ns = w.ns, ns_b = w.ns_b, mpl = w.mpl;
    int16& pr = m.Wlasciwosci.Przyczyna_kl4;
    const Granice ic = INT_C(e);
    auto ic_od_3 = [&](double ct, double r, int16 przyczyna) {
        return Ocena_od_klasy_3(
            ct, ic, e, r, PODNIESIENIE_N, [](double ep) { return 42 * ep; }, przyczyna, pr);
    };
    int16 kw = 0, kf = 0;
    switch (podkod) {
        case 1:  // N with My: the h-walls are bent, the b-walls compressed
            if (sciskanie) {
                const double a = (1 + ns) / 2;
                kw = Ocena_standardowa(ctw, NM(e, a, a, 2 * n - 1), 42, pr);
                kf = Ocena_standardowa(ctf, ic, 41, pr);
            } else {
                const double a = (1 - ns) / 2;
                kw = Ocena_standardowa(ctw, NM(e, a, a, -2 * n - 1), 42, pr);
                kf = ic_od_3(ctf, n, 41);
            }
            break;
        case 2:  // N with Mz: the b-walls are bent, the h-walls compressed
            if (sciskanie) {
                kw = Ocena_standardowa(ctw, ic, 42, pr);
                const double a = (1 + ns_b) / 2;
                kf = Ocena_standardowa(ctf, NM(e, a, a, 2 * n - 1), 41, pr);
            } else {
                kw = ic_od_3(ctw, n, 42);
                const double a = (1 - ns_b) / 2;
                kf = Ocena_standardowa(ctf, NM(e, a, a, -2 * n - 1), 41, pr);
            }
            break;
        case 3:  // N with both moments
            if (sciskanie) {
                kw = Ocena_standardowa(ctw, NM(e, (1 + ns + mpl) / 2, (1 + ns + mz) / 2, 2 * (n + mz) - 1), 42, pr);
                kf = Ocena_standardowa(ctf, ic, 41, pr);
            } else {
                kw = Ocena_standardowa(ctw, NM(e, (1 - ns + mpl) / 2, (1 - ns + mz) / 2, -2 * (n - mz) - 1), 42, pr);
                kf = ic_od_3(ctf, n, 41);
            }
            break;
        case 4:  // no axial force
            kw = Ocena_od_klasy_3_bez_podniesienia(ctw, NM(e, (1 + mpl) / 2, (1 + mz) / 2, 2 * mz - 1), 42, pr);
            kf = Ocena_standardowa(ctf, ic, 41, pr);
            break;
        default: return 0;
    }
    return std::max(kw, kf);
}

int16 Klasa_rury_okraglej(core::Model& m, int16 kod, int16 podkod, bool sciskanie, const Wspolczynniki& w) {
    const double e = m.Eps, ct = m.Smukl_srodnika;
    int16 bez_przyczyny = 0;
    int16 k = 0;
    if (podkod >= 1 && podkod <= 3 && !sciskanie) {
        k = Ocena_od_klasy_3(
            ct, TUBE(e), e, w.n, PODNIESIENIE_N, [](double ep) { return 90 * ep * ep; }, 0, bez_przyczyny);
    } else if (podkod >= 1 && podkod <= 4) {
        k = Ocena_standardowa(ct, TUBE(e), 0, bez_przyczyny);
    } else {
        return 0;
    }
    if (kod == 8 || podkod <= 3) m.Klasa_0.Klasa = k;
    return k;
}

}  // namespace

bool Klasyfikuj_stan_zlozony(core::Model& m, core::Port& port, int16 kod, int16 podkod, int lok,
                             Wynik_zlozonej& wynik) {
    if (!Ma_reguly_klas(m)) return true;  // no rule: class 0
    const Sily_lokalizacji s = Sily_w_lokalizacji(m, lok);
    Wspolczynniki w;
    if (!Policz_wspolczynniki(m, port, s, w)) return false;

    if (kod == 7) {
        const std::string t = "Quorzel ";
        if (Przekroczony(m, port, "n = ", static_cast<float>(w.n), t) ||
            Przekroczony(m, port, "my = ", static_cast<float>(w.my_pl), t) ||
            Przekroczony(m, port, "mz = ", static_cast<float>(w.mz_pl), t))
            return false;
    } else {
        if (!Scinanie_kodu_8(m, port, s, wynik)) return false;
        if (Przekroczony(m, port, "n = ", static_cast<float>(w.n), "") ||
            Przekroczony(m, port, "m.y = ", static_cast<float>(w.my_pl), "") ||
            Przekroczony(m, port, "m.z = ", static_cast<float>(w.mz_pl), ""))
            return false;
    }

    const bool sciskanie = s.N <= 0;
    Zapis_klasyfikacji::Rozciaganie(!sciskanie);
    if (m.Kod_przekroju == "RURP" && (podkod == 3 || podkod == 4) && static_cast<float>(w.mpl) > 1.0f) {
        // Mz beyond the plastic resistance: nothing can be classified, and
        // a resistance check on the class of an earlier run would be wrong,
        // so the run stops here like the other pre-checks.
        port.komunikat(Tekst_przekroczenia("m.z = ", w.mpl), "", core::Ikona::Krytyczna, core::Przyciski::OK);
        m.Kontynuacja = 0;
        return false;
    }

    if (Dwuteownik(m)) wynik.klasa = Klasa_dwuteownika(m, podkod, sciskanie, w);
    else if (m.Kod_przekroju == "RURP") wynik.klasa = Klasa_rury_prostokatnej(m, podkod, sciskanie, w);
    else wynik.klasa = Klasa_rury_okraglej(m, kod, podkod, sciskanie, w);
    return true;
}

}  // namespace section
