// The member check takes one section class, the highest under the member's
// axial force with the moments of every section it checks; the span section
// is checked where a span moment is given; a class 1 or 2 section is not
// refused by an elastic first test. Each case runs the compute command in
// process with the catalogue rows and the section library, as the program
// does, and is checked against EN 1993-1-1 worked by hand in its comment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "report/raport.h"
#include "report/statecznosc.h"
#include "rysowanie.h"
#include "scripted_port.h"
#include "sklad_strony.h"
#include "test_nosnosc_przebieg.h"
#include "uklad.h"

namespace {

namespace fs = std::filesystem;
namespace S34 = core::sloty::element::schemat_3_4;

const report::Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

struct Folder : przebieg::Folder_z_obrazami {
    Folder() : Folder_z_obrazami("klasa_elementu", QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR) {}
};

using Okno = std::pair<std::string, std::function<void(core::Model&)>>;

// A compute as the program runs it: section, steel grade (0 S235, 2 S355,
// 5 S460), end forces N, Mya, Mza, Vya, Vza, Ms, Myb, Mzb, Vyb, Vzb, the
// member tab (bending lengths, load kinds and span moments of the planes
// xz and xy), the dialogs' answers; a member task unless `element` is
// false. Returns the texts of the report body.
struct Zadanie {
    przebieg::Wejscie przekroj;
    core::int16 stal = 0;
    std::array<float, 10> sily{};
    bool element = true;
    float L = 4000;
    std::array<int, 2> obciazenie{0, 0};
    std::array<float, 2> M3{0, 0};
    std::vector<Okno> okna;
    // The laid-out pages checked for overlap (the pages of four-digit
    // moments are looked at instead: their values reach the input block's
    // brackets).
    bool uklad = true;
};

std::vector<std::string> Oblicz(const Zadanie& z, core::Model& m, core::int16 jezyk = 0,
                                std::vector<report_format::Polecenie>* polecenia = nullptr) {
    testing_support::ScriptedPort port;
    przebieg::Wejscie w = z.przekroj;
    w.jezyk = jezyk;
    // The dimension sketch, saved for the report as the main window does.
    if (w.kod != "DTWA")
        app::obrazy::Szkic_wymiarow(w.kod == "DTSS"   ? 1
                                    : w.kod == "RURP" ? 2
                                                      : 3,
                                    app::obrazy::SKALA_SZKICU_RAPORTU, app::obrazy::LITERY_SZKICU_RAPORTU)
            .save(QString::fromStdString(core::plik_programu("Vqrys2.bmp").string()), "BMP");
    przebieg::Ustaw_wejscie(m, w);
    m.Nr_stali = z.stal;
    core::Dane_okna pola = przebieg::Pola(w);
    auto tekst = [](float v) { return core::formatuj_maska(v, "#####0.0##", core::separator_dziesietny()); };
    for (int i = 0; i < 10; ++i) pola.Text5[i] = tekst(z.sily[i]);
    pola.Zadanie = z.element ? 1 : 0;
    pola.Text7 = {tekst(z.L), tekst(z.L)};
    pola.Charobc = z.obciazenie;
    pola.Text8 = {tekst(z.M3[0]), tekst(z.M3[1])};
    pola.Moment_widoczny = {z.obciazenie[0] > 0, z.obciazenie[1] > 0};
    for (const auto& [nazwa, d] : z.okna) port.oczekuj_okna(nazwa, d);
    port.oczekuj_okna("Vq_Wyniki", [&port](core::Model& mm) {
        report::Zmienne_okna zm;
        EXPECT_TRUE(report::Vq_Wyniki::Pisz_raport(mm, port, zm, CHWILA));
    });
    const auto wynik = core::Oblicz(m, port, przebieg::Kroki_z_polami(pola));
    EXPECT_EQ(wynik.koniec, core::Koniec_obliczen::Wyniki);
    auto r = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_RAPORTU);
    EXPECT_TRUE(r.ok());
    // Laid out by the renderer: within the frame, nothing on anything else.
    // With QUORZEL_STRONY set the pages are left there as images.
    auto naglowek = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_NAGLOWKA);
    EXPECT_TRUE(naglowek.ok());
    ostrik::Parametry par;
    ostrik::Miernik_qt miernik;
    auto u = ostrik::Rozloz(naglowek.polecenia, r.polecenia, par, miernik);
    EXPECT_TRUE(u.ok()) << u.blad;
    if (z.uklad) {
        for (const ostrik::Strona& st : u.uklad.strony) sklad::Sprawdz_strone(st, u.uklad.wys_obszaru, {});
        sklad::Sprawdz_raport(u.uklad, m);
    }
    if (const char* cel = std::getenv("QUORZEL_STRONY")) {
        fs::create_directories(cel);
        const std::string nazwa = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (std::size_t i = 0; i < u.uklad.strony.size(); ++i)
            ostrik::Obraz_strony(u.uklad.strony[i], par, 110)
                .save(QString::fromStdString(
                    (fs::path(cel) / (nazwa + (jezyk ? "_en_" : "_pl_") + std::to_string(i + 1) + ".png")).string()));
    }
    if (polecenia) *polecenia = r.polecenia;
    return przebieg::Tresci_tresci(r.polecenia);
}

auto Dlugosci(float L) {
    return [=](core::Model& m) {
        m.Wyboczenie.Dlugosc_wybocz = {L, L};
        m.Wyboczenie.Mi = {1, 1};
        m.Wyboczenie.Przyp_mi = {1, 1};
        m.Kontynuacja = -1;
    };
}
auto Stezenia(core::int16 sa, float L) {
    return [=](core::Model& m) {
        m.Sa_stezenia_1_nie_ma_0 = sa;
        m.Lscr = L;
        m.Kontynuacja = -1;
    };
}
auto Segment(float MA, float MB) {
    return [=](core::Model& m) {
        m.Charobcs = 0;
        m.Moment_A = MA;
        m.Moment_B = MB;
        m.Moment_przesla = 0;
    };
}
void Dalej(core::Model& m) { m.Kontynuacja = -1; }

bool ma(const std::vector<std::string>& t, const std::string& s) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; });
}

// The linear interaction ratios (6.61), (6.62) from the member results.
std::pair<double, double> Interakcja(const core::Model& m) {
    const auto& W = m.Wyniki_0;
    const double N = std::fabs(m.Sily[0]);
    const double n_y = m.Schemat_preta == 3 ? N / (W[S34::N_Rd] * m.Wyniki_el->Chi_y) : 0;
    const double n_z = m.Schemat_preta == 3 ? N / (W[S34::N_Rd] * m.Wyniki_el->Chi_z) : 0;
    return {n_y + m.Wyniki_el->Kyy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                m.Wyniki_el->Kyz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd],
            n_z + m.Wyniki_el->Kzy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                m.Wyniki_el->Kzz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd]};
}

przebieg::Wejscie IPE300() { return {"DTWA", 3, 11, {}, {}}; }
przebieg::Wejscie HEM800() { return {"DTWA", 9, 22, {}, {}}; }
przebieg::Wejscie HEB240() { return {"DTWA", 7, 8, {}, {}}; }

// IPE 300, S235, 3 m, N = -10 kN, M_y 140 / 140 kNm, restraints at 1 m.
Zadanie IPE300_stezony() {
    return {IPE300(),
            0,
            {-10, 140, 0, 0, 0, 0, 140},
            true,
            3000,
            {0, 0},
            {0, 0},
            {{"Vq_Hm8A", Dlugosci(3000)}, {"Vq_Hm9", Stezenia(-1, 1000)}, {"Vq_B3stez", Segment(140, 140)}}};
}

}  // namespace

// HEM 800 (h 814, b 303, tw 21, tf 40, r 30), S355 (tf 40 mm: fy 355),
// 2 150 mm pinned, unrestrained, N = -10 712.3 kN, M_y 2 000 and 0 kNm.
// eps = 0.8136. Web c/t = (814 - 2 (30 + 40)) / 21 = 32.10: class 3 in
// compression (38 eps = 30.92 < 32.10 <= 42 eps = 34.17); in bending alone
// class 1 (72 eps = 58.6). Under N + M_y at end a, n = 10 712.3 / (404.27 x
// 35.5) = 0.746 keeps the web class 3 (alpha clamped to 1: 396 eps / 12 =
// 26.85 < 32.10; psi = 2 n - 1 = 0.49: 42 eps / (0.67 + 0.33 psi) = 41.1),
// and end b has N alone: the member is class 3 and takes W_el,y =
// 442 598 / 40.7 = 10 874.6 cm3, M_y,Rk = 3 860.5 kNm, and the elastic k of
// Table B.1 / B.2. lambda_z = 2 150 / (i_z 67.88 mm x 76.4) = 0.4146, curve
// b: chi_z = 0.9202; n_z = 10 712.3 / (0.9202 x 14 351.6) = 0.8111; C_m,LT
// = C_my = 0.6 (psi 0); k_zy = 1 - 0.05 x 0.4146 / (0.6 - 0.25) x 0.8111 =
// 0.9520 (above its bound 1 - 0.05 / 0.35 x 0.8111 = 0.8841); the flange
// is stocky over 2 150 mm (chi_LT = 1). (6.62) = 0.8111 + 0.9520 x 2 000 /
// 3 860.5 = 1.304. With W_pl and the plastic k factors it read 1.219.
TEST(Klasa_elementu, KlasaPrzyNiMDecydujeOWskaznikuICzynnikachK) {
    Folder f;
    core::Model m;
    const Zadanie z{HEM800(),
                    2,
                    {-10712.3f, 2000},
                    true,
                    2150,
                    {0, 0},
                    {0, 0},
                    {{"Vq_Hm8A", Dlugosci(2150)}, {"Vq_Hm9", Stezenia(0, 2150)}},
                    false};
    const auto en = Oblicz(z, m, 1);
    // worded as the class block words the member in compression
    EXPECT_TRUE(ma(en, "Member (N + M): section class 3"));
    const auto t = Oblicz(z, m);
    ASSERT_EQ(m.Schemat_preta, 3);
    EXPECT_EQ(m.Wyniki_el->Klasa_elementu, 3);
    EXPECT_EQ(m.Wyniki_el->Klasa_sciskania, 3);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 0.001 * m.Wlasciwosci.Wy * 355, 0.05);
    EXPECT_NEAR(m.Wlasciwosci.Wy, 10874.6, 5);
    EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.9202, 2e-4);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 1.0, 1e-6);
    EXPECT_NEAR(m.Wyniki_el->Kzy, 0.9520, 5e-4);
    EXPECT_NEAR(Interakcja(m).second, 1.304, 0.005);
    // The class is printed once where the member block begins, and the
    // member verdict follows the failing check.
    EXPECT_TRUE(ma(t, "Element (N + M): klasa przekroju 3"));
    EXPECT_TRUE(ma(t, "NIE SPEŁNIONY"));
}

// The class under N + M below the class in compression: IPE 300, S235, is
// class 2 in compression (web c/t 35.01: 33 < 35.01 <= 38) but class 1
// with a small N and moments at both ends (n = 10 / 1 264.5 = 0.0079,
// alpha = (1 + n A / Avz) / 2 = 0.508: 396 / (13 x 0.508 - 1) = 70.6 >=
// 35.01). So W_pl,y and the plastic k factors, as EN takes for class 1.
// 3 m, N = -10 kN, M_y 140 / 140 kNm, restraints at 1 m.
// lambda_y = 3 000 / (124.6 x 93.9) = 0.2564, curve a: chi_y = 0.9866;
// lambda_z = 3 000 / (33.5 x 93.9) = 0.9537, curve b: chi_z = 0.6266;
// M_pl,y,Rd = 628.4 x 0.235 = 147.67 kNm. Segment of 1 m under a uniform
// moment: lambda_f = k_c L_c / (i_f,z lambda_1) below lambda_c0, chi_LT =
// 1; C_my = C_mLT = 1. n_y = 10 / (0.9866 x 1 264.5) = 0.00802, k_yy = 1 +
// (0.2564 - 0.2) x 0.00802 = 1.00045: (6.61) = 0.00802 + 1.00045 x 140 /
// 147.67 = 0.9565. n_z = 0.01262, k_zy = 1 - 0.1 x 0.9537 / 0.75 x 0.01262
// = 0.99839: (6.62) = 0.01262 + 0.99839 x 0.94806 = 0.9592.
// The end sections: M_Ed = 140 <= M_N,y,Rd = M_pl,y,Rd (n = 0.0079 below
// a = 0.24, 6.2.9.1(4)): 140 / 147.67 = 0.948. An elastic first test
// (140 / (557.1 x 0.235) = 1.069) refused the member before.
TEST(Klasa_elementu, PrzekrojKlasy1NieOdrzuconyPrzezSprezystySprawdzianWstepny) {
    Folder f;
    core::Model m;
    const Zadanie z = IPE300_stezony();
    const auto t = Oblicz(z, m);
    ASSERT_EQ(m.Schemat_preta, 3);
    EXPECT_EQ(m.Wyniki_el->Klasa_sciskania, 2);
    EXPECT_EQ(m.Wyniki_el->Klasa_elementu, 1);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 147.67, 0.01);
    EXPECT_NEAR(m.Wyniki_el->Chi_LT, 1.0, 1e-6);
    EXPECT_NEAR(Interakcja(m).first, 0.9565, 0.0015);
    EXPECT_NEAR(Interakcja(m).second, 0.9592, 0.0015);
    EXPECT_EQ(m.Przerwanie[core::LOK_A].Przerwane, 0);
    EXPECT_EQ(m.Przerwanie[core::LOK_B].Przerwane, 0);
    EXPECT_TRUE(ma(t, " = 140,0 / 147,7 = 0,948") || ma(t, " = 140.0 / 147.7 = 0.948"));
    EXPECT_TRUE(ma(t, " – spełniony"));
    EXPECT_FALSE(ma(t, "NIE SPEŁNIONY"));
}

// The same section as a cross-section check: N = -100 kN, M_y = 140 kNm.
// n = 100 / 1 264.5 = 0.079 leaves M_N,y,Rd = M_pl,y,Rd = 147.67 kNm
// (6.2.9.1(4)): 140 / 147.67 = 0.948, as for M_y = 140 kNm alone.
TEST(Klasa_elementu, PrzekrojKlasy1ZSilaOsiowaLiczonyPlastycznie) {
    Folder f;
    core::Model m;
    Zadanie z{IPE300(), 0, {-100, 140}, false, 4000, {0, 0}, {0, 0}, {}};
    const auto t = Oblicz(z, m);
    EXPECT_EQ(m.Klasa_0.Klasa, 1);
    EXPECT_EQ(m.Przerwanie[core::LOK_0].Przerwane, 0);
    EXPECT_NEAR(m.M_N_Rd[core::LOK_0], 147.67, 0.01);
    EXPECT_TRUE(ma(t, " = 140.0 / 147.7 = 0.948") || ma(t, " = 140,0 / 147,7 = 0,948"));
    EXPECT_TRUE(ma(t, "(6.31)") || std::any_of(t.begin(), t.end(), [](const std::string& s) { return s == "(6.31)"; }));
}

// The span section. CHS 508 x 16, S460 (t 16 mm: fy 460), 2.5 m, N =
// +4 304.3 kN (tension), central point loads giving span moments of
// 1 146.2 kNm about y and 1 356.5 kNm about z, the ends pinned (end shears
// 917 and 1 085 kN). A = pi (508^2 - 476^2) / 4 = 247.3 cm2, W_pl = (508^3
// - 476^3) / 6 = 3 874.4 cm3, M_pl,Rd = 1 782.2 kNm; D/t = 31.75 <= 70
// eps^2 = 35.8: class 2. n = 4 304.3 / (247.3 x 46) = 0.3784, M_N,Rd =
// 1 782.2 (1 - 0.3784^1.7) = 1 440.5 kNm (6.2.9.1(3)); the shear is below
// half of V_pl,Rd. (6.41) at mid-span: (1 146.2 / 1 440.5)^2 + (1 356.5 /
// 1 440.5)^2 = 0.633 + 0.887 = 1.519: the member is not satisfied, though
// its ends (axial force and shear alone) are.
TEST(Klasa_elementu, PrzekrojPrzeslaSprawdzany) {
    Folder f;
    core::Model m;
    const Zadanie z{{"RURA", 0, 0, {508, 0, 0, 16, 0}, {}},
                    5,
                    {4304.3f, 0, 0, 1085.2f, 917.0f, 0, 0, 0, -1085.2f, -917.0f},
                    true,
                    2500,
                    {2, 2},
                    {1146.2f, 1356.5f},
                    {{"Vq_PrzypB4", Dalej}},
                    false};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        const auto t = Oblicz(z, m, jezyk);
        ASSERT_EQ(m.Schemat_preta, 4);
        EXPECT_GT(m.Stan_sil_p, 0);
        EXPECT_EQ(m.Klasa_p.Klasa, 2);
        EXPECT_NEAR(m.M_N_Rd[core::LOK_P], 1440.5, 1.5);
        const double MN = m.M_N_Rd[core::LOK_P];
        EXPECT_NEAR(std::pow(1146.2 / MN, 2) + std::pow(1356.5 / MN, 2), 1.519, 0.005);
        EXPECT_TRUE(ma(t, " = 1.520")) << "the span's (6.41) in the report";
        EXPECT_TRUE(ma(t, jezyk == 0 ? "Przęsło:" : "Span:"));
        EXPECT_TRUE(ma(t, jezyk == 0 ? "NIE SPEŁNIONY" : "NOT SATISFIED"));
        // No note sends the engineer to check the span himself.
        EXPECT_FALSE(ma(t, jezyk == 0 ? "przęśle należy sprawdzić osobno" : "separately"));
    }
}

// A member whose span is not loaded has no span section.
TEST(Klasa_elementu, BezMomentuPrzeslowegoBezPrzesla) {
    Folder f;
    core::Model m;
    const Zadanie z = IPE300_stezony();
    const auto t = Oblicz(z, m);
    EXPECT_EQ(m.Stan_sil_p, 0);
    EXPECT_FALSE(ma(t, "Przęsło"));
}

// Class 4 in compression, class 3 under N + M: a welded 500 x 200 x 12 x 4
// of S235 has a web c/t of (500 - 2 (2 + 12)) / 4 = 118 > 42 (class 4 in
// compression) but, bent with a small N (n = 20 / (67.04 x 23.5) = 0.0127,
// psi = 2 n - 1 = -0.975), 42 / (0.67 + 0.33 psi) = 120.6 >= 118: class 3
// at both ends. The member takes W_el,y and the elastic k factors, and
// keeps the effective area of compression in N_Rd: rho of the web (k_sigma
// 4) = (2.077 - 0.22) / 2.077^2 = 0.4305 for lambda_p = 118 / (28.4 x 2).
TEST(Klasa_elementu, Klasa4PrzySciskaniuZachowujePolEfektywne) {
    Folder f;
    core::Model m;
    const Zadanie z{{"DTSS", 0, 0, {500, 200, 12, 4, 0}, {}},
                    0,
                    {-20, 50, 0, 0, 0, 0, 50},
                    true,
                    3000,
                    {0, 0},
                    {0, 0},
                    {{"Vq_Hm8A", Dlugosci(3000)}, {"Vq_Hm9", Stezenia(-1, 1000)}, {"Vq_B3stez", Segment(50, 50)}}};
    const auto t = Oblicz(z, m);
    ASSERT_EQ(m.Schemat_preta, 3);
    EXPECT_EQ(m.Wyniki_el->Klasa_sciskania, 4);
    EXPECT_EQ(m.Wyniki_el->Klasa_elementu, 3);
    const auto& w = m.Wlasciwosci;
    EXPECT_NEAR(m.Wyniki_0[S34::N_Rd], 0.1 * m.Wartosci_lok[core::LOK_0].A_eff * 235, 0.05);
    EXPECT_NEAR(m.Wartosci_lok[core::LOK_0].A_eff, 2 * 20 * 1.2 + 0.4305 * 47.6 * 0.4, 0.3);
    EXPECT_NEAR(m.Wyniki_0[S34::M_y_Rd], 0.001 * w.Wy * 235, 0.05);
    EXPECT_TRUE(ma(t, ": klasa 4 przy samym ściskaniu"));
}

// A section without any force: nothing is checked, and the report ends by
// saying so rather than without a verdict.
TEST(Klasa_elementu, BezSilRaportMowiZeSprawdzenieNiePotrzebne) {
    Folder f;
    core::Model m;
    const Zadanie z{IPE300(), 0, {}, false, 4000, {0, 0}, {0, 0}, {}};
    EXPECT_TRUE(ma(Oblicz(z, m), "wszystkie siły przekrojowe są zerowe – sprawdzenie nie jest potrzebne"));
    EXPECT_TRUE(ma(Oblicz(z, m, 1), "every internal force is zero – no check is needed"));
}

namespace {

std::string F(double v, const char* maska) { return report_format::liczba_w_tekscie(v, maska); }

// The texts of the report joined: a line with its symbols and indices
// reads as one string ("lf = 0.35 ≤ lc0 = 0.40:  cLT = 1").
std::string Razem(const std::vector<std::string>& t) {
    std::string r;
    for (const std::string& x : t) r += x;
    return r;
}

// The value printed after a symbol with its index ("k" "zy" -> "0.86").
std::string Wartosc(const std::vector<report_format::Polecenie>& p, std::string_view litera, std::string_view indeks) {
    const auto w = report_format::Znajdz_symbol(p, litera, indeks);
    return w ? w->tekst : "<none>";
}

// IPE 300, S235, 4 m pinned in both planes, under N with end moments M_A,
// M_B about y, laterally restrained at 2 m, the segment's moments those of
// the member's ends.
Zadanie IPE300_stezenia_co_2_m(float N, float MA, float MB) {
    return {IPE300(),
            0,
            {N, MA, 0, 0, 0, 0, MB},
            true,
            4000,
            {0, 0},
            {0, 0},
            {{"Vq_Hm8A", Dlugosci(4000)}, {"Vq_Hm9", Stezenia(-1, 2000)}, {"Vq_B3stez", Segment(MA, MB)}}};
}

}  // namespace

// The equivalent compression flange on its plateau. IPE 300 (catalogue:
// h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm, A 53.812 cm2, I_z 603.78 cm4;
// the web with its root fillets (300 - 2 x 10.7) 7.1 + (4 - pi) 15^2 =
// 2 171.2 mm2), S235, 4 m, N = -200 kN, M_y 40 / -20 kNm, restraints at
// 2 m, the segment's moments 40 and -20 kNm (linear).
//   psi = -20 / 40 = -0.5: C_mLT = 0.6 + 0.4 (-0.5) = 0.4 (Table B.3),
//   sqrt(C_mLT) = 0.632; Table 6.6: k_c = 1 / (1.33 - 0.33 (-0.5)) = 0.669,
//   so k_c = 0.669 comes from Table 6.6;
//   i_f,z = sqrt(603.78 / (53.812 - 2 x 21.712 / 3)) = sqrt(15.349) = 3.9178 cm
//   (b / t_f = 14.0 < 30: no reduction);
//   lambda_f = 2 000 x 0.6689 / (939 x 3.9178) = 0.3637 <= lambda_c0 = 0.40:
//   chi_LT = 1; printed as computed, 0.3637, not as 0.40, with the four
//   digits that let it be formed again from k_c and i_f,z as printed.
TEST(Zwichrzenie_raport, PasNaPlateauPokazujeSmuklosObliczona) {
    Folder f;
    const Zadanie z = IPE300_stezenia_co_2_m(-200, 40, -20);
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const auto t = Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Schemat_preta, 3);
        EXPECT_NEAR(m.Wyniki_el->Wsp_kc_Cm, 0.6325, 1e-3);
        EXPECT_NEAR(m.Wyniki_el->Wsp_kc_tablicy, 0.6689, 1e-3);
        EXPECT_NEAR(m.Wyniki_el->Promien_ifz, 3.9178, 1e-3);
        EXPECT_NEAR(m.Wyniki_el->Smuklosc_f_obliczona, 0.3637, 1e-3);
        // the results stay as they were: lambda_c0 in Smuklosc_f, chi_LT 1
        EXPECT_FLOAT_EQ(m.Wyniki_el->Smuklosc_f, 0.4f);
        EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
        EXPECT_FLOAT_EQ(m.Wyniki_el->Fi_LT, 0.0f);
        const std::string r = Razem(t);
        EXPECT_NE(
            r.find("lf = kc Lc / (if,z l1) = " + F(0.6689, "0.0000") + " · 2 000 / (" + F(39.178, "#0.000") + " · " +
                   F(93.9, "#0.00") + ") = " + F(0.3637, "#0.0000") + " ≤ lc0 = " + F(0.40, "#0.00") + ":  cLT = 1"),
            std::string::npos);
        EXPECT_EQ(Wartosc(p, "k", "c"), F(0.6689, "#0.0000"));
        EXPECT_NE(r.find("max(" + F(0.6325, "#0.0000") + "; " + F(0.6689, "#0.0000") + "): Tab. 6.6"),
                  std::string::npos);
        // the Table 6.6 row with psi, and i_f,z with the web area it takes
        EXPECT_NE(r.find("Tab. 6.6:  y = " + F(-0.5, "0.000") + ",  kc = 1 / (1.33 − 0.33 y) = " + F(0.6689, "0.0000")),
                  std::string::npos);
        const std::string J = jezyk == 1 ? "I" : "J";
        EXPECT_NE(r.find("Aw = " + F(21.71, "#0.00") + " cm2   if,z = √(" + J + "z / (A − 2 Aw / 3)) = √(" +
                         F(603.8, "##0.0") + " / (" + F(53.81, "#0.00") + " − 2 · " + F(21.71, "#0.00") +
                         " / 3)) = " + F(3.9178, "0.0000") + " cm"),
                  std::string::npos);
        // the first lambda_f of the page, on the method's line, is the computed one too
        EXPECT_EQ(Wartosc(p, "l", "f"), F(0.3637, "##0.0000"));
        EXPECT_EQ(r.find("lf = " + F(0.40, "#0.00")), std::string::npos);
    }
}

// The segment's end moments print as they were given and as C_m,LT was
// formed from them: M_A = 18.75, M_B = -6.25 kNm, psi = -6.25 / 18.75 =
// -0.33333, C_m,LT = 0.6 + 0.4 psi = 0.46667 (18.8 and -6.3, rounded to one
// decimal, would give psi = -0.33511 and C_m,LT = 0.46596).
TEST(Zwichrzenie_raport, MomentySegmentuJakPodane) {
    Folder f;
    const Zadanie z = IPE300_stezenia_co_2_m(-200, 18.75f, -6.25f);
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const std::string r = Razem(Oblicz(z, m, jezyk, &p));
        ASSERT_EQ(m.Schemat_preta, 3);
        EXPECT_NEAR(m.Wyniki_el->Wsp_kc_Cm * m.Wyniki_el->Wsp_kc_Cm, 0.46667, 1e-4);
        EXPECT_NE(r.find(" = " + F(18.75, "#0.00") + " kNm"), std::string::npos);
        EXPECT_NE(r.find(" = " + F(-6.25, "#0.00") + " kNm"), std::string::npos);
        EXPECT_EQ(r.find(" = " + F(18.8, "#0.0") + " kNm"), std::string::npos);
    }
}

// The interaction factors named by their table and the bound that gave
// them, and the formula number beside each check. HEB 240 (catalogue: h =
// b = 240, t_w 10, t_f 17, r 21, A 105.99 cm2, I_y 11 259.3, I_z 3 922.7
// cm4), S235, class 1, 6 m pinned in both planes, unrestrained, N = -270 kN,
// M_y 50 / -50 kNm (no bending about z).
//   i_y = sqrt(11 259.3 / 105.99) = 10.307 cm, i_z = sqrt(3 922.7 / 105.99)
//   = 6.0836 cm; lambda_y = 6 000 / (103.07 x 93.9) = 0.6200 (curve b),
//   lambda_z = 6 000 / (60.836 x 93.9) = 1.0503 (curve c):
//   Phi_z = 0.5 (1 + 0.49 x 0.8503 + 1.1032) = 1.2599, chi_z = 1 / (1.2599 +
//   sqrt(1.5874 - 1.1032)) = 0.5113; Phi_y = 0.7636, chi_y = 0.8269.
//   N_Rd = 105.99 x 23.5 = 2 490.8 kN; n_y = 270 / (0.8269 x 2 490.8) =
//   0.1311, n_z = 270 / (0.5113 x 2 490.8) = 0.2120.
//   psi = -1: C_my = C_mLT = max(0.6 - 0.4, 0.4) = 0.4; C_mz = 1 (no M_z).
//   Table B.1, plastic: k_yy = 0.4 (1 + 0.4200 x 0.1311) = 0.422 below its
//   bound 0.4 (1 + 0.8 x 0.1311) = 0.442: the expression; k_zz = 1 + (2 x
//   1.0503 - 0.6) 0.2120 = 1.318 above 1 + 1.4 x 0.2120 = 1.297: the upper
//   bound, 1.30; k_yz = 0.6 k_zz = 0.78.
//   Table B.2 (an I-section twists): N / ((0.4 - 0.25) chi_z N_Rd) = 270 /
//   (0.15 x 0.5113 x 2 490.8) = 1.413; lambda_z >= 0.4: 1 - 0.1 x 1.0503 x
//   1.413 = 0.852 below its lower bound 1 - 0.1 x 1.413 = 0.859: k_zy =
//   0.86, the lower bound.
//   Equivalent flange: k_c = max(sqrt 0.4 = 0.6325, 1 / (1.33 + 0.33) =
//   0.6024) = 0.6325 from sqrt(C_mLT); the web with its fillets (240 - 2 x
//   17) 10 + (4 - pi) 21^2 = 2 438.6 mm2, i_f,z = sqrt(3 922.7 / (105.99 -
//   2 x 24.386 / 3)) = 6.6117 cm; lambda_f = 6 000 x 0.6325 / (939 x
//   6.6117) = 0.6112 > 0.40; curve c (rolled): alpha_LT = 0.49, Phi_LT =
//   0.5 (1 + 0.49 x 0.4112 + 0.3736) = 0.7875, chi = 1 / (0.7875 +
//   sqrt(0.6202 - 0.3736)) = 0.7787, chi_LT = 1.1 x 0.7787 = 0.8566.
//   M_y,Rd = 1 053.2 x 0.235 = 247.5 kNm (W_pl,y = 240 x 17 x 223 + 10 x
//   206^2 / 4 + (4 - pi) 21^2 (103 - 0.2234 x 21) = 1 053.2 cm3): (6.61) =
//   0.1311 + 0.422 x 50 / (0.8566 x 247.5) = 0.1311 + 0.0995 = 0.231.
TEST(Zwichrzenie_raport, CzynnikiKZTablicaIOgraniczeniem) {
    Folder f;
    const Zadanie z{HEB240(),
                    0,
                    {-270, 50, 0, 0, 0, 0, -50},
                    true,
                    6000,
                    {0, 0},
                    {0, 0},
                    {{"Vq_Hm8A", Dlugosci(6000)}, {"Vq_Hm9", Stezenia(0, 6000)}}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const auto t = Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Schemat_preta, 3);
        EXPECT_EQ(m.Wyniki_el->Klasa_elementu, 1);
        EXPECT_NEAR(m.Wyniki_el->Chi_z, 0.5113, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Stosunek_ny, 0.1311, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Stosunek_nz, 0.2120, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Stosunek_zy, 1.413, 2e-3);
        EXPECT_NEAR(m.Wyniki_el->Kyy, 0.422, 1e-3);
        EXPECT_NEAR(m.Wyniki_el->Kzz, 1.297, 1e-3);
        EXPECT_NEAR(m.Wyniki_el->Kzy, 0.859, 1e-3);
        const std::array<core::int16, 4> tablice{1, 1, 2, 1};
        const std::array<core::int16, 4> postaci{core::K_WZOR, core::K_KROTNOSC, core::K_DOLNA, core::K_GORNA};
        EXPECT_EQ(m.Wyniki_el->Tablica_k, tablice);
        EXPECT_EQ(m.Wyniki_el->Postac_k, postaci);
        // four decimals, so each follows from the ratios printed above it
        EXPECT_EQ(Wartosc(p, "k", "yy"), F(0.4220, "0.0000"));
        EXPECT_EQ(Wartosc(p, "k", "yz"), F(0.7781, "0.0000"));
        EXPECT_EQ(Wartosc(p, "k", "zy"), F(0.8587, "0.0000"));
        EXPECT_EQ(Wartosc(p, "k", "zz"), F(1.2968, "0.0000"));
        const std::string r = Razem(t);
        auto jest = [&r](const std::string& s) { return r.find(s) != std::string::npos; };
        const std::string dolna = jezyk == 1 ? " (lower bound)" : " (ograniczenie dolne)";
        const std::string gorna = jezyk == 1 ? " (upper bound)" : " (ograniczenie górne)";
        EXPECT_TRUE(
            jest("kzy = " + F(0.8587, "0.0000") + "   Tab. B.2: 1 - 0.1 |NEd| / ((Cm,LT - 0.25) cz NRd)" + dolna));
        EXPECT_TRUE(jest("kzz = " + F(1.2968, "0.0000") + "   Tab. B.1: Cm,z (1 + 1.4 nz)" + gorna));
        EXPECT_TRUE(jest("kyy = " + F(0.4220, "0.0000") + "   Tab. B.1: Cm,y (1 + (ly - 0.2) ny)"));
        EXPECT_TRUE(jest("kyz = " + F(0.7781, "0.0000") + "   Tab. B.1: 0.6 kzz"));
        EXPECT_TRUE(jest("(Cm,LT - 0.25) cz NRd) = " + F(1.4134, "0.0000")));
        // the side of each bound that lost: k_yy below its bound 0.4 (1 +
        // 0.8 x 0.1311) = 0.442 (0.44195 from n_y = 0.13109); k_zy at its
        // lower bound above 1 - 0.1 x 1.0503 x 1.4134 = 0.8515; k_zz at its
        // upper bound below 1 + (2 x 1.0503 - 0.6) 0.2120 = 1.3182
        EXPECT_TRUE(jest("kyy ≤ " + F(0.4, "0.0000") + " · (1 + " + F(0.8, "0.0") + " · " + F(0.1311, "0.0000") +
                         ") = " + F(0.44, "0.00")));
        EXPECT_TRUE(jest("kzy ≥ 1 − " + F(0.1, "0.0") + " · " + F(1.0503, "0.0000") + " · " + F(1.4134, "0.0000") +
                         " = " + F(0.8515, "0.0000")));
        EXPECT_TRUE(jest("kzz ≤ " + F(1.0, "0.0000") + " · (1 + (2 · " + F(1.0503, "0.0000") + " − " + F(0.6, "0.0") +
                         ") · " + F(0.2120, "0.0000") + ") = " + F(1.3182, "0.0000")));
        // the equivalent flange above its plateau, with its curve
        EXPECT_NEAR(m.Wyniki_el->Smuklosc_f_obliczona, 0.6112, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Fi_LT, 0.7875, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.8566, 5e-4);
        EXPECT_NEAR(Interakcja(m).first, 0.231, 1e-3);
        EXPECT_EQ(m.Wyniki_el->Krzywa_LT, 3);
        EXPECT_EQ(Wartosc(p, "a", "LT"), F(0.49, "0.00"));
        EXPECT_EQ(Wartosc(p, "F", "LT"), F(0.7875, "0.0000"));
        EXPECT_EQ(Wartosc(p, "k", "fl"), F(1.10, "0.00"));
        // i_f,z with A_w, the web with its fillets, 24.39 cm2 (the page's
        // A_v,z = 33.23 cm2 would give 6.84 cm)
        const std::string J = jezyk == 1 ? "I" : "J";
        // the web area of a rolled section, A - 2 b t_f = 105.99 - 2 x 24.0 x
        // 1.7 = 24.39 cm2
        EXPECT_TRUE(jest("Aw = A − 2 b tf = " + F(105.99, "##0.00") + " − 2 · " + F(24.0, "#0.00") + " · " +
                         F(1.7, "0.00") + " = " + F(24.39, "#0.00") + " cm2"));
        EXPECT_TRUE(jest("Aw = " + F(24.39, "#0.00") + " cm2   if,z = √(" + J + "z / (A − 2 Aw / 3)) = √(" +
                         F(3922.7, "# ##0.0") + " / (" + F(105.99, "##0.00") + " − 2 · " + F(24.39, "#0.00") +
                         " / 3)) = " + F(6.6119, "0.0000") + " cm"));
        EXPECT_TRUE(
            jest("Tab. 6.6:  y = " + F(-1.0, "0.000") + ",  kc = 1 / (1.33 − 0.33 y) = " + F(0.6024, "0.0000")));
        EXPECT_TRUE(jest("lf = kc Lc / (if,z l1) = " + F(0.6325, "0.0000") + " · 6 000 / (" + F(66.119, "#0.000") +
                         " · " + F(93.9, "#0.00") + ") = " + F(0.6112, "0.0000") + " > lc0"));
        EXPECT_TRUE(jest("): √Cm,LT"));
        EXPECT_TRUE(jest(" LT: c   "));
        EXPECT_TRUE(jest("c = 1 / (FLT + √(FLT² − lf²)) = " + F(0.7787, "0.0000")));
        EXPECT_TRUE(
            jest("cLT = kfl c = " + F(1.1, "0.00") + " · " + F(0.7787, "0.0000") + " = " + F(0.8566, "0.0000")));
        EXPECT_TRUE(jest("Cm,LT = " + F(0.4, "0.00") + " (y = " + F(-1.0, "0.000") + ")"));
        EXPECT_TRUE(jest("Cm,y = " + F(0.4, "0.00") + " (y = " + F(-1.0, "0.000") + ")"));
        // (6.61), (6.62) with the factors as printed: 270 / (0.8269 x
        // 2 490.8) + 0.422 x 50 / (0.8566 x 247.5) = 0.1311 + 0.0995 = 0.231;
        // 270 / (0.5113 x 2 490.8) + 0.859 x 50 / (0.8566 x 247.5) = 0.2120 +
        // 0.2026 = 0.415
        EXPECT_TRUE(jest(" = 270.0 / (" + F(0.8269, "0.0000") + " · 2 490.8) + " + F(0.422, "0.000") + " · 50.0 / (" +
                         F(0.8566, "0.0000") + " · 247.5) + " + F(0.778, "0.000") +
                         " · 0.0 / 117.1 = " + F(0.231, "0.000")));
        EXPECT_TRUE(jest(" = 270.0 / (" + F(0.5113, "0.0000") + " · 2 490.8) + " + F(0.859, "0.000") + " · 50.0 / (" +
                         F(0.8566, "0.0000") + " · 247.5) + " + F(1.297, "0.000") +
                         " · 0.0 / 117.1 = " + F(0.415, "0.000")));
        EXPECT_TRUE(jest(jezyk == 1 ? "Member (N + M): section class 1" : "Element (N + M): klasa przekroju 1"));
        // Flexural buckling: N_c,Rd = 105.99 x 23.5 = 2 490.77 kN; lambda_y =
        // 6 000 / (103.068 x 93.90) = 0.6200, lambda_z = 6 000 / (60.836 x
        // 93.90) = 1.0503; h/b = 1.00 <= 1.2, t_f = 17 <= 100 mm: curves b
        // (alpha 0.34) and c (0.49); Phi_y = 0.7636, Phi_z = 1.2599.
        EXPECT_TRUE(jest("Nc,Rd = A fy / gM0 = " + F(105.99, "##0.000") + " · " + F(23.5, "#0.00") + " / " +
                         F(1.0, "0.00") + " = " + F(2490.77, "# ##0.00") + " kN"));
        EXPECT_TRUE(jest("λ̄y = Lcr,y / (iy l1) = 6 000 / (" + F(103.068, "##0.000") + " · " + F(93.9, "#0.00") +
                         ") = " + F(0.62, "0.0000")));
        EXPECT_TRUE(jest("λ̄z = Lcr,z / (iz l1) = 6 000 / (" + F(60.836, "#0.000") + " · " + F(93.9, "#0.00") +
                         ") = " + F(1.0503, "0.0000")));
        const std::string powod = "   (Tab. 6.2: h/b = " + F(1.0, "0.00") + " ≤ " + F(1.2, "0.0") +
                                  ",  tf = " + F(17.0, "#0.0") + " mm ≤ 100 mm)";
        EXPECT_TRUE(jest("a = " + F(0.34, "0.00") + powod));
        EXPECT_TRUE(jest("a = " + F(0.49, "0.00") + powod));
        EXPECT_EQ(Wartosc(p, "F", "y"), F(0.7636, "0.0000"));
        EXPECT_EQ(Wartosc(p, "F", "z"), F(1.2599, "0.0000"));
        // The class block: the web's c of the root radii, c = 240 - 2 x 17 -
        // 2 x 21 = 164.0 mm, the flange's (240 - 10 - 2 x 21) / 2 = 94.0 mm;
        // under N + M_y alpha = 0.5 (1 + 270 000 / (164.0 x 10.0 x 235)) =
        // 0.850 and psi = 2 x 270 000 / (10 599 x 235) - 1 = -0.783.
        EXPECT_TRUE(jest("c = h − 2 tf − 2 r = " + F(240.0, "##0.0") + " − 2 · " + F(17.0, "#0.0") + " − 2 · " +
                         F(21.0, "#0.0") + " = " + F(164.0, "##0.0")));
        EXPECT_TRUE(jest("c = (b − tw − 2 r) / 2 = (" + F(240.0, "##0.0") + " − " + F(10.0, "#0.0") + " − 2 · " +
                         F(21.0, "#0.0") + ") / 2 = " + F(94.0, "#0.0")));
        EXPECT_TRUE(jest("α = 0.5 (1 + NEd / (c tw fy / γM0)) = 0.5 (1 + 270 000 / (" + F(164.0, "##0.0") + " · " +
                         F(10.0, "#0.0") + " · 235 / " + F(1.0, "0.00") + ")) = " + F(0.850, "0.000")));
        EXPECT_TRUE(jest("ψ = 2 NEd / (A fy / γM0) − 1 = 2 · 270 000 / (10 599 · 235 / " + F(1.0, "0.00") +
                         ") − 1 = " + F(-0.783, "0.000")));
        // The section check at the ends, code 7: n = 270 / 2 490.8 = 0.1084,
        // a = 24.39 / 105.99 = 0.2301; (6.36) 247.5 (1 - 0.1084) / (1 - 0.5 x
        // 0.2301) = 249.4 kNm, above M_pl,y,Rd = 247.5: M_y,N,Rd = 247.5;
        // about z n <= a = (105.99 - 2 x 24 x 1.7) / 105.99 = 0.2301:
        // M_z,N,Rd = M_z,Rd.
        EXPECT_TRUE(jest("n = NEd / NRd = 270.0 / 2 490.8 = " + F(0.1084, "0.0000") + "     a = Aw / A = " +
                         F(24.39, "#0.00") + " / " + F(105.99, "##0.00") + " = " + F(0.2301, "0.0000")));
        EXPECT_TRUE(
            jest("(6.36)  My,Rd (1 − n) / (1 − 0.5 a) = " + F(249.4, "##0.0") + " kNm ≥ My,Rd:  My,N,Rd = My,Rd"));
        EXPECT_TRUE(jest("(6.38)  a = (A − 2 b tf) / A = " + F(0.2301, "0.0000") +
                         ",  n ≤ a:  Mz,N,Rd = Mz,Rd = " + F(117.1, "##0.0") + " kNm"));
        // each check with the number of its formula
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) { return x == "   (6.61)"; }));
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) { return x == "   (6.62)"; }));
    }
}

// A rectangular tube's lateral-torsional buckling (6.3.2.2) shows the
// curve with alpha_LT and Phi_LT. RHS 300 x 100 x 8 (inner r 8), S235, in
// bending alone, 6 000 mm, M_y 60 / 60 kNm (psi 1: C1 = 1.0). With the
// centre-line corner radius a = 12 mm: I_z = 1 054.67 cm4, I_t = 4 A_m^2 t
// / p = 3 061.49 cm4, W_pl,y = 531.58 cm3 (class 1), worked out in the tube
// tests of the member check. M_cr = pi / 6 000 sqrt(210 000 x 1 054.67e4 x
// 81 000 x 3 061.49e4) = 1 227.1 kNm; lambda_LT = sqrt(531.58 x 0.235 /
// 1 227.1) = 0.3191; curve d, alpha_LT = 0.76: Phi_LT = 0.5 (1 + 0.76 x
// 0.1191 + 0.1018) = 0.5961, chi_LT = 1 / (0.5961 + sqrt(0.3554 - 0.1018))
// = 0.9093.
TEST(Zwichrzenie_raport, RuraProstokatnaZKrzywaIFi) {
    Folder f;
    const Zadanie z{
        {"RURP", 0, 0, {300, 100, 8, 8, 8}, {}}, 0, {0, 60, 0, 0, 0, 0, 60}, true, 6000, {0, 0}, {0, 0}, {}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Schemat_preta, 2);
        ASSERT_NEAR(m.Wyniki_el->Smuklosc_LT_rury, 0.3191, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Fi_LT_rury, 0.5961, 5e-4);
        EXPECT_NEAR(m.Wyniki_el->Chi_LT, 0.9093, 5e-4);
        EXPECT_EQ(Wartosc(p, "a", "LT"), F(0.76, "0.00"));
        EXPECT_EQ(Wartosc(p, "F", "LT"), F(0.60, "0.00"));
    }
}

// The English input data name the second moments of area I_y, I_z; the
// Polish keep J_y, J_z. IPE 300: I_y = 8 356.1 cm4 (catalogue).
TEST(Zwichrzenie_raport, MomentBezwladnosciPoAngielskuI) {
    Folder f;
    Zadanie z{IPE300(), 0, {-100, 0}, false, 4000, {0, 0}, {0, 0}, {}};
    core::Model m;
    std::vector<report_format::Polecenie> p;
    Oblicz(z, m, 1, &p);
    EXPECT_EQ(Wartosc(p, "I", "y"), core::Formatuj_wg_wielkosci(8356.1f) + " cm");
    EXPECT_EQ(Wartosc(p, "J", "y"), "<none>");
    Oblicz(z, m, 0, &p);
    EXPECT_EQ(Wartosc(p, "J", "y"), core::Formatuj_wg_wielkosci(8356.1f) + " cm");
}

namespace {

// The texts of a report joined, as Razem, for a part of a line looked for.
bool Ma_tekst(const std::vector<std::string>& t, const std::string& s) { return Razem(t).find(s) != std::string::npos; }

}  // namespace

// Flexural buckling followable from the page: IPE 300 (catalogue: h 300,
// b 150, t_w 7.1, t_f 10.7, r 15 mm, A 53.812 cm2, I_y 8 356.1, I_z 603.78
// cm4), S235, 4 m pinned in both planes, N = -500 kN (scheme 1). By hand:
//   N_c,Rd = A f_y / gamma_M0 = 53.812 x 23.5 / 1.00 = 1 264.58 kN;
//   lambda_1 = 93.9 eps = 93.9 (eps = 1);
//   i_y = sqrt(8 356.1 / 53.812) = 12.4613 cm, i_z = sqrt(603.78 / 53.812)
//   = 3.3497 cm; lambda_y = 4 000 / (124.613 x 93.90) = 0.3418, lambda_z =
//   4 000 / (33.497 x 93.90) = 1.2717;
//   Table 6.2, rolled I, h/b = 300 / 150 = 2.00 > 1.2, t_f = 10.7 <= 40 mm:
//   curve a about y (alpha 0.21), b about z (alpha 0.34);
//   Phi_y = 0.5 (1 + 0.21 x 0.1418 + 0.1169) = 0.5733, chi_y = 1 / (0.5733
//   + sqrt(0.3287 - 0.1169)) = 0.9675; Phi_z = 0.5 (1 + 0.34 x 1.0717 +
//   1.6173) = 1.4908, chi_z = 1 / (1.4908 + sqrt(2.2226 - 1.6173)) =
//   0.4407. (With the two decimals printed before, lambda_z = 1.27 gave
//   chi_z = 0.4416 and Phi_y = 0.57 gave 0.9732.)
TEST(Cyfry_raportu, WyboczenieIPE300ZeSmuklosciaIKrzywa) {
    Folder f;
    const Zadanie z{IPE300(), 0, {-500}, true, 4000, {0, 0}, {0, 0}, {{"Vq_Hm8A", Dlugosci(4000)}}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const auto t = Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Schemat_preta, 1);
        const std::string J = jezyk == 1 ? "I" : "J";
        EXPECT_TRUE(Ma_tekst(t, "Nc,Rd = A fy / gM0 = " + F(53.812, "##0.000") + " · " + F(23.5, "#0.00") + " / " +
                                    F(1.0, "0.00") + " = " + F(1264.58, "# ##0.00") + " kN"));
        EXPECT_TRUE(Ma_tekst(t, "l1 = 93.9 e = 93.9 · " + F(1.0, "0.0000") + " = " + F(93.9, "#0.00")));
        // the flange's c = (150 - 7.1 - 2 x 15) / 2 = 56.45, written as its
        // c/t line writes it (56.5), not as the single-precision difference
        // of the dimensions would round (56.449997: 56.4)
        EXPECT_TRUE(Ma_tekst(t, "c = (b − tw − 2 r) / 2 = (" + F(150.0, "##0.0") + " − " + F(7.1, "0.0") + " − 2 · " +
                                    F(15.0, "#0.0") + ") / 2 = " + F(56.45, "#0.0")));

        EXPECT_TRUE(Ma_tekst(t, "iy = √(" + J + "y / A) = √(" + F(8356.1, "# ##0.0") + " / " + F(53.812, "#0.000") +
                                    ") = " + F(12.4613, "#0.0000") + " cm"));
        EXPECT_TRUE(Ma_tekst(t, "iz = √(" + J + "z / A) = √(" + F(603.78, "##0.0") + " / " + F(53.812, "#0.000") +
                                    ") = " + F(3.3497, "0.0000") + " cm"));
        EXPECT_TRUE(Ma_tekst(t, "λ̄y = Lcr,y / (iy l1) = 4 000 / (" + F(124.613, "##0.000") + " · " + F(93.9, "#0.00") +
                                    ") = " + F(0.3418, "0.0000")));
        EXPECT_TRUE(Ma_tekst(t, "λ̄z = Lcr,z / (iz l1) = 4 000 / (" + F(33.497, "#0.000") + " · " + F(93.9, "#0.00") +
                                    ") = " + F(1.2717, "0.0000")));
        EXPECT_EQ(Wartosc(p, "l", "y"), F(0.3418, "0.0000"));
        EXPECT_EQ(Wartosc(p, "l", "z"), F(1.2717, "0.0000"));
        EXPECT_EQ(Wartosc(p, "F", "y"), F(0.5733, "0.0000"));
        EXPECT_EQ(Wartosc(p, "F", "z"), F(1.4908, "0.0000"));
        EXPECT_EQ(Wartosc(p, "c", "y"), F(0.9675, "0.0000"));
        EXPECT_EQ(Wartosc(p, "c", "z"), F(0.4407, "0.0000"));
        const std::string powod = "   (Tab. 6.2: h/b = " + F(2.0, "0.00") + " > " + F(1.2, "0.0") +
                                  ",  tf = " + F(10.7, "#0.0") + " mm ≤ 40 mm)";
        EXPECT_TRUE(Ma_tekst(t, "a = " + F(0.21, "0.00") + powod));
        EXPECT_TRUE(Ma_tekst(t, "a = " + F(0.34, "0.00") + powod));
        // the end blocks write N_c,Rd out the same way
        EXPECT_TRUE(Ma_tekst(t, "Nc,Rd = " + F(1264.6, "# ##0.0") + " kN = A fy / gM0 = " + F(53.812, "##0.000") +
                                    " · " + F(23.5, "#0.00") + " / " + F(1.0, "0.00")));
    }
}

// A class 4 section in compression takes A_eff in N_c,Rd and sqrt(A_eff / A)
// in its slenderness, and the welded rows of Table 6.2. Welded 500 x 200,
// t_f 12, t_w 4 mm, S235, 3 m pinned, N = -300 kN. By hand: flanges 2 x 200
// x 12 = 48.00 cm2, web 476 x 4 = 19.04 cm2, A = 67.04 cm2; I_z = 2 x 12 x
// 200^3 / 12 + 476 x 4^3 / 12 = 1 600.25 cm4; web c = 500 - 2 x 12 - 4 =
// 472 mm, c/t = 118 > 42 (class 4; the flange (200 - 8) / 24 = 8.0, class
// 1); lambda_p = 118 / (28.4 x 2) = 2.0775, rho = (2.0775 - 0.22) / 2.0775^2
// = 0.4304; the program reduces the whole web area: A_eff = 48.00 + 0.4304 x
// 19.04 = 56.19 cm2 (on the safe side of 67.04 - (1 - 0.4304) x 47.2 x 0.4
// = 56.29); N_c,Rd = 56.194 x 23.5 = 1 320.57 kN; i_z = sqrt(1 600.25 /
// 67.04) = 4.8857 cm, lambda_z = 3 000 / (48.857 x 93.90) x sqrt(56.19 /
// 67.04) = 0.6539 x 0.9155 = 0.5987; welded, t_f = 12 <= 40 mm: curve c,
// alpha 0.49: Phi_z = 0.5 (1 + 0.49 x 0.3987 + 0.3584) = 0.7769, chi_z = 1 /
// (0.7769 + sqrt(0.6036 - 0.3584)) = 0.7862.
TEST(Cyfry_raportu, WyboczenieKlasy4ZPolemEfektywnym) {
    Folder f;
    const Zadanie z{
        {"DTSS", 0, 0, {500, 200, 12, 4, 0}, {}}, 0, {-300}, true, 3000, {0, 0}, {0, 0}, {{"Vq_Hm8A", Dlugosci(3000)}}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const auto t = Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Schemat_preta, 1);
        const float A_eff = m.Wartosci_lok[core::LOK_0].A_eff;
        ASSERT_NEAR(A_eff, 56.194, 0.002);
        EXPECT_NEAR(m.Wyniki_el->Smuklosc_z, 0.5987, 1e-4);
        EXPECT_TRUE(Ma_tekst(t, "Nc,Rd = Aeff fy / gM0 = " + F(A_eff, "#0.000") + " · " + F(23.5, "#0.00") + " / " +
                                    F(1.0, "0.00") + " = " +
                                    F(m.Wyniki_0[core::sloty::element::schemat_1::N_Rd], "# ##0.00") + " kN"));
        EXPECT_NEAR(m.Wyniki_0[core::sloty::element::schemat_1::N_Rd], 1320.57, 0.02);
        EXPECT_TRUE(Ma_tekst(t, "λ̄z = Lcr,z / (iz l1) · √(Aeff / A)λ̄z = 3 000 / (" + F(48.857, "#0.000") + " · " +
                                    F(93.9, "#0.00") + ") · √(" + F(A_eff, "#0.00") + " / " + F(67.04, "#0.00") +
                                    ") = " + F(0.5987, "0.0000")));
        EXPECT_EQ(Wartosc(p, "F", "z"), F(0.7769, "0.0000"));
        EXPECT_EQ(Wartosc(p, "c", "z"), F(0.7862, "0.0000"));
        EXPECT_TRUE(Ma_tekst(t, "a = " + F(0.49, "0.00") + "   (Tab. 6.2: tf = " + F(12.0, "#0.0") + " mm ≤ 40 mm)"));
    }
}

// A cross-section without any force has nothing to classify: its input data
// print no class line ("0 [≤0(Vy),≤0(Vz)]/-/-" before) and no legend of it.
TEST(Cyfry_raportu, BezSilBezLiniiKlasy) {
    Folder f;
    const Zadanie z{IPE300(), 0, {}, false, 4000, {0, 0}, {0, 0}, {}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const auto t = Oblicz(z, m, jezyk);
        EXPECT_EQ(m.Stan_sil_0, 0);
        EXPECT_FALSE(ma(t, "(x/y/z)"));
        EXPECT_FALSE(ma(t, "≤0"));
        EXPECT_TRUE(ma(t, jezyk == 1 ? "every internal force is zero" : "wszystkie siły przekrojowe są zerowe"));
    }
}

namespace {

// The moment resistance's line as the resistance block writes it under
// the resistances of codes 7 and 8: M_c,o,Rd = W f_y / gamma_M0 = W · f_y
// (kN/cm2) / gamma_M0 / 100 = M kNm.
std::string Linia_M_Rd(const char* o, const char* w, double W, double M) {
    return std::string("Mc,") + o + ",Rd = W" + w + "," + o + " fy / gM0 = " + F(W, "# ##0.0") + " · " +
           F(23.5, "#0.00") + " / " + F(1.0, "0.00") + " / 100 = " + F(M, "###0.0") + " kNm";
}

}  // namespace

// How the moment resistances come from the section, in the block that
// prints them. HEB 240 in S235 (catalogue h 240, b 240, t_w 10, t_f 17,
// r 21 mm; class 1), a cross-section check under N = -200 kN, M_y = 100 kNm,
// M_z = 20 kNm (code 7). The program forms the moduli from the catalogue's
// dimensions with the four root fillets (each (1 - pi/4) r^2 = 94.639 mm2,
// its centroid r (10 - 3 pi) / (12 - 3 pi) = 4.691 mm from the flange and
// the web): W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 + 4 x 94.639 x
// (120 - 17 - 4.691) = 909 840 + 106 090 + 37 216 = 1 053 146 mm3 =
// 1 053.15 cm3 (the tables' 1 053 cm3), M_c,y,Rd = 1 053.1 x 23.50 / 1.00 /
// 100 = 247.49 kNm; W_pl,z = t_f b^2 / 2 + (h - 2 t_f) t_w^2 / 4 + 4 x
// 94.639 x (5 + 4.691) = 489 600 + 5 150 + 3 669 = 498 419 mm3 = 498.4 cm3,
// M_c,z,Rd = 498.4 x 23.50 / 1.00 / 100 = 117.13 kNm, the values the
// resistance line prints (247.5, 117.1 kNm). The input data give r =
// 21.0 mm under t_w.
TEST(Cyfry_raportu, NosnosciMomentuHEB240ZWskaznikow) {
    Folder f;
    const Zadanie z{HEB240(), 0, {-200, 100, 20}, false, 4000, {0, 0}, {0, 0}, {}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        std::vector<report_format::Polecenie> p;
        const auto t = Oblicz(z, m, jezyk, &p);
        ASSERT_EQ(m.Stan_sil_0, 7);
        ASSERT_EQ(m.Klasa_0.Klasa, 1);
        EXPECT_NEAR(m.Wlasciwosci.Wypl, 1053.146, 0.01);
        EXPECT_NEAR(m.Wlasciwosci.Wzpl, 498.419, 0.01);
        EXPECT_NEAR(m.Wyniki_0[core::sloty::kod7::M_y_Rd], 247.49, 0.01);
        EXPECT_NEAR(m.Wyniki_0[core::sloty::kod7::M_z_Rd], 117.13, 0.01);
        EXPECT_TRUE(Ma_tekst(t, Linia_M_Rd("y", "pl", 1053.1, 247.5))) << Razem(t);
        EXPECT_TRUE(Ma_tekst(t, Linia_M_Rd("z", "pl", 498.4, 117.1)));
        EXPECT_TRUE(ma(t, "r = " + F(21.0, "#0.0") + " mm"));
    }
}

// The end blocks of a member check: IPE 300 in S235 (class 1), 3 m, N =
// -10 kN, M_y 140 kNm at both ends (code 7 at each end): W_pl,y = 150 x
// 10.7 x 289.3 + 7.1 x 278.6^2 / 4 + 4 x 48.285 x (150 - 10.7 - 3.351) =
// 464 327 + 137 772 + 26 257 = 628 356 mm3 = 628.4 cm3 (fillets r 15 mm),
// M_c,y,Rd = 628.4 x 23.50 / 1.00 / 100 = 147.67 kNm; W_pl,z = 125.2
// cm3, M_c,z,Rd = 125.2 x 23.50 / 1.00 / 100 = 29.42 kNm; both lines at
// end a and at end b. The input data give r = 15.0 mm under t_w.
TEST(Cyfry_raportu, NosnosciMomentuNaKoncachElementu) {
    Folder f;
    const Zadanie z = IPE300_stezony();
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const auto t = Oblicz(z, m, jezyk);
        ASSERT_EQ(m.Stan_sil_a, 7);
        ASSERT_EQ(m.Stan_sil_b, 7);
        EXPECT_NEAR(m.Wyniki_a[core::sloty::kod7::M_y_Rd], 147.67, 0.01);
        EXPECT_NEAR(m.Wyniki_b[core::sloty::kod7::M_z_Rd], 29.42, 0.01);
        const std::string r = Razem(t);
        for (const std::string& l : {Linia_M_Rd("y", "pl", 628.4, 147.7), Linia_M_Rd("z", "pl", 125.2, 29.4)}) {
            const std::size_t a = r.find(l);
            ASSERT_NE(a, std::string::npos) << l << "\n" << r;
            EXPECT_NE(r.find(l, a + 1), std::string::npos) << l;  // end b too
        }
        EXPECT_TRUE(ma(t, "r = " + F(15.0, "#0.0") + " mm"));
    }
}

// Bending alone (code 3): the derivation on the resistance's own line, as
// that of N_c,Rd. IPE 300 in S235, M_y = 100 kNm: W_pl,y = 628.4 cm3,
// M_y,Rd = 628.4 x 23.50 / 1.00 / 100 = 147.67 kNm, printed 147.7. A welded
// I 600 x 200 x 12 x 6 (web c/t = (600 - 2 x 12 - 6) / 6 = 95 > 83 eps:
// class 3) under M_y = 200 kNm takes W_el,y = I_y / (h / 2) = (200 x 600^3
// - 194 x 576^3) / 12 / 300 = 1 701 673 mm3 = 1 701.7 cm3, M_y,Rd =
// 1 701.7 x 23.50 / 1.00 / 100 = 399.89 kNm, printed 399.9; it prints no
// root radius.
TEST(Cyfry_raportu, NosnoscPrzyZginaniuZWskaznika) {
    Folder f;
    const Zadanie ipe{IPE300(), 0, {0, 100}, false, 4000, {0, 0}, {0, 0}, {}};
    const Zadanie i600{{"DTSS", 0, 0, {600, 200, 12, 6, 0}, {}}, 0, {0, 200}, false, 4000, {0, 0}, {0, 0}, {}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        auto t = Oblicz(ipe, m, jezyk);
        ASSERT_EQ(m.Stan_sil_0, 3);
        EXPECT_TRUE(Ma_tekst(t, "My,Rd = " + F(147.7, "###0.0") + " kNm = Wpl,y fy / gM0 = " + F(628.4, "##0.0") +
                                    " · " + F(23.5, "#0.00") + " / " + F(1.0, "0.00") + " / 100"))
            << Razem(t);
        core::Model m3;
        t = Oblicz(i600, m3, jezyk);
        ASSERT_EQ(m3.Klasa_0.Klasa, 3);
        EXPECT_NEAR(m3.Wlasciwosci.Wy, 1701.67, 0.05);
        EXPECT_TRUE(Ma_tekst(t, "My,Rd = " + F(399.9, "###0.0") + " kNm = Wel,y fy / gM0 = " + F(1701.7, "# ##0.0") +
                                    " · " + F(23.5, "#0.00") + " / " + F(1.0, "0.00") + " / 100"))
            << Razem(t);
        EXPECT_FALSE(ma(t, "r = "));
    }
}
