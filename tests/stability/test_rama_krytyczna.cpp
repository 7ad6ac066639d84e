// The frame-column factor against the elastic critical load of the
// sub-frame that the frame dialogs describe, over a grid of girder
// stiffnesses.
//
// The sub-frame: the column (EI, L) with one or two girders at its top,
// and at its base for end-2 picture 0; the base otherwise pinned
// (picture 1) or clamped (picture 2); the top free to sway (sway frame) or
// held sideways (non-sway). A girder of stiffness ratio
// rho = (I_g / L_g) / (I / L), unloaded, restrains the joint's rotation
// with the moment it takes as it bends with its far end fixed, 4 E I_g /
// L_g = 4 rho EI / L, or pinned, 3 rho EI / L; its far end moves with the
// joint, so it takes no part in the sway. The critical load P_cr of that
// column with rotational springs at its ends is the smallest eigenvalue of
// the stepped-column table's own beam-element solver, and the exact factor
// is mu = pi sqrt(EI / P_cr) / L.
//
// The formulas are approximations with an error of their own of up to
// 3 %: the factor must be at least 0.97 of the exact one everywhere. The
// clamped base enters the formulas as eta2 = 0.5 (a partly rigid
// foundation), so against the fully fixed base of the exact model its
// factor is well above it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "wyboczenie_slupa.h"

namespace {

using stepped::Koniec;

// The girders at one end: far ends 1 pinned, 2 fixed; each girder with the
// same stiffness ratio rho.
struct Zestaw {
    const char* nazwa;
    std::vector<core::int16> konce;
};
const std::vector<Zestaw> ZESTAWY = {{"pinned", {1}}, {"fixed", {2}}, {"pinned+fixed", {1, 2}}};

// K_b / K_c from 0.1 to 10, six steps a decade.
std::vector<double> siatka() {
    std::vector<double> r;
    for (int i = 0; i <= 12; ++i) r.push_back(std::pow(10.0, -1 + i / 6.0));
    return r;
}

// The exact rotational restraint of a joint, in EI / L of the column.
double sprezyna(const Zestaw& z, double rho) {
    double c = 0;
    for (core::int16 k : z.konce) c += (k == 2 ? 4.0 : 3.0) * rho;
    return c;
}

double mi_dokladny(core::int16 rama, int obrazek, double s_gora, double s_dol) {
    const Koniec dol = obrazek == 0 ? Koniec::Przegub : obrazek == 1 ? Koniec::Przegub : Koniec::Utwierdzenie;
    const Koniec gora = rama == 1 ? Koniec::Wolny : Koniec::Przegub;
    std::string powod;
    const double P =
        stepped::Mnoznik_krytyczny({{1.0, 1.0, 1.0, 16}}, dol, gora, {obrazek == 0 ? s_dol : 0.0, s_gora}, &powod);
    EXPECT_GT(P, 0) << powod;
    return std::numbers::pi / std::sqrt(P);
}

// The program's factor for the same sub-frame: column Jy 1000 cm4, 4000 mm
// (Kc = 2.5); each girder 5000 mm long with J = 1250 rho cm4, so that
// I_g / L_g = rho I / L.
double mi_programu(core::int16 rama, int obrazek, const Zestaw& gora, double rho_g, const Zestaw& dol, double rho_d) {
    core::Model m;
    m.Wlasciwosci.Jy = 1000;
    m.Plaszczyzna_wyboczenia = 0;
    auto& w = m.Wyboczenie;
    w.Dlugosc_wybocz = {4000, 4000};
    w.Rama[0] = rama;
    w.Podparcie_konca2[0] = static_cast<core::int16>(obrazek);
    w.Rygle_konca1[0] = static_cast<core::int16>(gora.konce.size());
    w.Rygle_konca2[0] = static_cast<core::int16>(obrazek == 0 ? dol.konce.size() : 0);
    for (std::size_t i = 0; i < gora.konce.size(); ++i) {
        w.Dlugosc_rygla[i][0] = 5000;
        w.J_rygla[i][0] = static_cast<float>(1250 * rho_g);
        w.Koniec_rygla[i][0] = gora.konce[i];
    }
    if (obrazek == 0)
        for (std::size_t i = 0; i < dol.konce.size(); ++i) {
            w.Dlugosc_rygla[2 + i][0] = 5000;
            w.J_rygla[2 + i][0] = static_cast<float>(1250 * rho_d);
            w.Koniec_rygla[2 + i][0] = dol.konce[i];
        }
    stability::Blad_ramy blad;
    EXPECT_TRUE(stability::Mi_slupa_ramy(m, &blad));
    return w.Mi[0];
}

TEST(Rama_krytyczna, FactorIsOnTheSafeSideOfTheSubFrameOverTheWholeGrid) {
    struct Zakres {
        double min = 1e9, max = 0;
        double rho_min_g = 0, rho_min_d = 0;
    };
    std::map<std::string, Zakres> zakresy;
    const auto rho = siatka();
    int przypadki = 0;
    for (core::int16 rama : {core::int16(1), core::int16(2)})
        for (int obrazek : {0, 1, 2})
            for (const Zestaw& gora : ZESTAWY)
                for (const Zestaw& dol : ZESTAWY) {
                    if (obrazek != 0 && &dol != &ZESTAWY[0]) continue;  // no girders at the base
                    const std::string nazwa = std::string(rama == 1 ? "sway" : "non-sway") + ", picture " +
                                              std::to_string(obrazek) + ", top " + gora.nazwa +
                                              (obrazek == 0 ? std::string(", base ") + dol.nazwa : "");
                    Zakres& z = zakresy[nazwa];
                    for (double rg : rho)
                        for (double rd : obrazek == 0 ? rho : std::vector<double>{0.0}) {
                            const double mi = mi_programu(rama, obrazek, gora, rg, dol, rd);
                            const double dokladny = mi_dokladny(rama, obrazek, sprezyna(gora, rg), sprezyna(dol, rd));
                            const double stosunek = mi / dokladny;
                            ++przypadki;
                            EXPECT_GE(stosunek, 0.97) << nazwa << ", K_b/K_c top " << rg << ", base " << rd << ": mu "
                                                      << mi << ", sub-frame " << dokladny;
                            if (stosunek < z.min) {
                                z.min = stosunek;
                                z.rho_min_g = rg;
                                z.rho_min_d = rd;
                            }
                            z.max = std::max(z.max, stosunek);
                        }
                }
    EXPECT_EQ(przypadki, 2 * (9 * 169 + 2 * 3 * 13));
    // The ranges of mu / mu_exact per case, for the record.
    for (const auto& [nazwa, z] : zakresy)
        std::printf("%-48s mu/mu_exact %.3f .. %.3f (lowest at K_b/K_c top %.3g, base %.3g)\n", nazwa.c_str(), z.min,
                    z.max, z.rho_min_g, z.rho_min_d);
}

// The two cases worked by hand in the frame-factor tests: one girder with
// K_b = K_c and a fixed far end (a spring C = 4 EI / L) on a pinned base,
// with x = kL:
//   sway, deflection sin kx, no shear at the top: x tan x = C, x = 1.264592,
//     mu = pi / x = 2.484 (the formula 2.530);
//   non-sway, deflection Bx + sin kx with w(L) = 0 and EI w''(L) = -C w'(L):
//     tan x = C x / (x^2 + C), x = 3.828862, mu = 0.8205 (the formula
//     0.834, 1.6 % above it).
TEST(Rama_krytyczna, PinnedBaseWithOneGirderAsStiffAsTheColumn) {
    EXPECT_NEAR(mi_dokladny(1, 1, 4.0, 0), 2.484275, 1e-5);
    EXPECT_NEAR(mi_programu(1, 1, ZESTAWY[1], 1.0, ZESTAWY[0], 0), 2.529822, 1e-5);
    EXPECT_NEAR(mi_dokladny(2, 1, 4.0, 0), 0.820503, 1e-5);
    EXPECT_NEAR(mi_programu(2, 1, ZESTAWY[1], 1.0, ZESTAWY[0], 0), 0.83375, 1e-5);
}

}  // namespace
