// End to end: a cross-section check of each main section kind under each
// force state a user can reach, run through the section library as the
// compute command runs it, ends in a composed report whose numbers are the
// model's, with the verdicts in place; one report is rendered to PDF. (The
// test program's Qt application, for the renderer's fonts, comes from
// tests/drawing/qt_env.cpp.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "app/core/controls.h"
#include "app/report/vq_wyniki.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "report/nosnosc.h"
#include "report/raport.h"
#include "rysowanie.h"
#include "scripted_port.h"
#include "test_nosnosc_przebieg.h"

namespace {

namespace fs = std::filesystem;
using przebieg::Wejscie;

const report::Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

// A program folder of the test's own with the installed data.
struct Folder {
    fs::path d = fs::temp_directory_path() / ("przebieg_" + std::to_string(::getpid()));
    fs::path poprzedni = core::folder_programu();
    Folder() { przebieg::Przygotuj_folder(d, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR); }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni);
        fs::remove_all(d);
    }
};

// The sections: IPE 300 (family 3, size 11) rolled; welded I 600 x 200 x
// 12 x 6 with a slender web, 800 x 200 x 12 x 5 with a class 4 web (c/t =
// (800 - 2 (2.5 + 12)) / 5 = 154 > 124); welded I 400 x 200 x 16 x 10, stocky;
// rectangular tube 200 x 100 x 6 (r 6); circular tubes 168.3 x 8 (class 1)
// and 508 x 6.3 (D/t = 80.6, class 3 in S235).
Wejscie IPE300(std::array<float, 6> s) { return {"DTWA", 3, 11, {}, s}; }
Wejscie I600(std::array<float, 6> s) { return {"DTSS", 0, 0, {600, 200, 12, 6, 0}, s}; }
Wejscie I400(std::array<float, 6> s) { return {"DTSS", 0, 0, {400, 200, 16, 10, 0}, s}; }
Wejscie I800(std::array<float, 6> s) { return {"DTSS", 0, 0, {800, 200, 12, 5, 0}, s}; }
Wejscie RHS(std::array<float, 6> s) { return {"RURP", 0, 0, {200, 100, 6, 0, 6}, s}; }
Wejscie CHS(std::array<float, 6> s) { return {"RURA", 0, 0, {168.3f, 0, 0, 8, 0}, s}; }
Wejscie CHS3(std::array<float, 6> s) { return {"RURA", 0, 0, {508, 0, 0, 6.3f, 0}, s}; }

struct Przypadek {
    const char* nazwa;
    Wejscie wejscie;
    core::int16 stan;        // the force-state code the forces give
    int forma;               // Wariant_0 for codes 7 and 8, else -1
    bool skrecanie = false;  // the torsion notice comes first
    bool przerwane = false;  // a ratio above 1.0 ends the check
    int strony = 1;          // the pages of the laid-out report
};

std::vector<Przypadek> Przypadki() {
    return {
        {"IPE_rozciaganie", IPE300({400, 0, 0, 0, 0, 0}), 1, -1},
        {"IPE_sciskanie", IPE300({-500, 0, 0, 0, 0, 0}), 2, -1},
        {"IPE_zginanie_y", IPE300({0, 100, 0, 0, 0, 0}), 3, -1},
        {"IPE_zginanie_z", IPE300({0, 0, -15, 0, 0, 0}), 3, -1},
        {"IPE_zginanie_ponad_nosnosc", IPE300({0, 300, 0, 0, 0, 0}), 3, -1},
        {"IPE_scinanie_z", IPE300({0, 0, 0, 0, 150, 0}), 4, -1},
        {"IPE_scinanie_y", IPE300({0, 0, 0, -100, 0, 0}), 4, -1},
        {"IPE_zginanie_y_scinanie", IPE300({0, 100, 0, 0, 200, 0}), 6, -1},
        {"IPE_zginanie_z_scinanie", IPE300({0, 0, 10, 50, 0, 0}), 6, -1},
        {"IPE_zginanie_przekroczone", IPE300({0, 150, 0, 0, 100, 0}), 6, -1, false, true},
        {"IPE_N_My", IPE300({-300, 60, 0, 0, 0, 0}), 7, 1},
        {"IPE_My_Mz", IPE300({0, 60, 10, 0, 0, 0}), 7, 1},
        {"IPE_N_My_Vz", IPE300({-300, 60, 0, 0, 50, 0}), 8, 1},
        {"IPE_N_My_Mz_Vy_Vz", IPE300({200, 40, 5, 20, 40, 0}), 8, 1},
        {"IPE_duze_scinanie", IPE300({-200, 50, 0, 0, 220, 0}), 8, 2},
        {"IPE_skrecanie", IPE300({0, 0, 0, 0, 0, 1}), 5, -1, true},
        {"IPE_skrecanie_z_N", IPE300({-10, 0, 0, 0, 0, 1}), 98, -1, true},
        {"IPE_skrecanie_ze_zginaniem", IPE300({0, 10, 0, 0, 0, 1}), 99, -1, true},
        {"I600_sciskanie_klasa4", I600({-300, 0, 0, 0, 0, 0}), 2, -1},
        {"I600_zginanie_klasa3", I600({0, 200, 0, 0, 0, 0}), 3, -1},
        {"I600_N_My", I600({-300, 100, 0, 0, 0, 0}), 7, 0},
        {"I800_N_My_klasa4", I800({-300, 200, 0, 0, 0, 0}), 7, 0},
        {"I800_zginanie_klasa4", I800({0, 300, 0, 0, 0, 0}), 3, -1},
        {"I400_N_My_Vz", I400({-500, 150, 0, 0, 100, 0}), 8, 1},
        {"I400_duze_scinanie", I400({-100, 100, 0, 0, 420, 0}), 8, 2},
        {"RHS_sciskanie", RHS({-400, 0, 0, 0, 0, 0}), 2, -1},
        {"RHS_N_Mz", RHS({-200, 0, 10, 0, 0, 0}), 7, 1},
        {"RHS_Mz_Vy", RHS({0, 0, 10, 40, 0, 0}), 6, -1},
        {"RHS_scinanie_z", RHS({0, 0, 0, 0, 80, 0}), 4, -1},
        {"RHS_N_My_Vz", RHS({-200, 30, 0, 0, 60, 0}), 8, 1},
        {"RHS_duze_scinanie", RHS({-100, 20, 0, 0, 200, 0}), 8, 2},
        {"CHS_rozciaganie", CHS({300, 0, 0, 0, 0, 0}), 1, -1},
        {"CHS_zginanie", CHS({0, 20, 0, 0, 0, 0}), 3, -1},
        {"CHS_N_My_Mz", CHS({-200, 10, 10, 0, 0, 0}), 7, 1},
        {"CHS_scinanie_wypadkowe", CHS({-200, 10, 5, 40, 30, 0}), 8, 1},
        {"CHS_duze_scinanie", CHS({-50, 10, 0, 150, 150, 0}), 8, 2},
        {"CHS3_N_My_Mz", CHS3({-500, 50, 40, 0, 0, 0}), 7, 0},
        {"CHS3_N_M_V", CHS3({-500, 50, 40, 20, 30, 0}), 8, 3},
    };
}

std::string F(float v, const char* maska) { return report_format::liczba_w_tekscie(v, maska); }

bool jest(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
}
int werdykty(const std::vector<std::string>& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const std::string& s) {
        return s == " < 1" || s == " <= 1" || s == " > 1" || s == " > 1!";
    }));
}

struct Wynik {
    core::Model m;
    std::vector<std::string> tresci;
    std::vector<report_format::Polecenie> polecenia;
};

// The compute command's run; the results window it opens composes the
// report pair.
Wynik Uruchom(const Przypadek& p, testing_support::ScriptedPort& port) {
    Wynik w;
    if (p.skrecanie) port.oczekuj_komunikatu("UWAGA", "Skręcanie!" + std::to_string(p.stan));
    if (p.przerwane) port.oczekuj_komunikatu("", " > 1.0 !");
    port.oczekuj_okna("Vq_Wyniki", [&port](core::Model& m) {
        report::Zmienne_okna z;
        EXPECT_TRUE(report::Vq_Wyniki::Pisz_raport(m, port, z, CHWILA));
    });
    EXPECT_EQ(przebieg::Oblicz(w.m, port, p.wejscie).koniec, core::Koniec_obliczen::Wyniki) << p.nazwa;
    EXPECT_TRUE(fs::exists(core::folder_programu() / "Vqrys1.bmp"));
    auto r = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_RAPORTU);
    EXPECT_TRUE(r.ok()) << (r.blad ? r.blad->opis : "");
    w.polecenia = r.polecenia;
    w.tresci = przebieg::Tresci_tresci(r.polecenia);
    return w;
}

class Przebieg : public ::testing::TestWithParam<char> {
protected:
    core::Separator_zakresowy sep_{GetParam()};
};

// The force-state code and the form the check chose, and the report's
// resistances, ratios and verdicts as the model holds them.
void Sprawdz_raport(const Przypadek& p, const core::Model& m, const std::vector<std::string>& t) {
    const auto& s = m.Wyniki_0;
    namespace S = core::sloty;  // codes 7 and 8 share slots 0 to 2, 5 and 6
    ASSERT_EQ(m.Stan_sil_0, p.stan);
    if (p.forma >= 0) {
        EXPECT_EQ(m.Wariant_0, p.forma);
    }
    // After the blank where the body begins, the page number, then the
    // report heading.
    EXPECT_EQ(t.at(1), m.Teksty[54]);
    EXPECT_EQ(t.at(2), "1");
    EXPECT_EQ(t.at(3), m.Teksty[131]);

    const float aN = std::fabs(m.Sily[0]), aMy = std::fabs(m.Sily[1]), aMz = std::fabs(m.Sily[2]);
    if (p.przerwane) {
        const auto& pr = m.Przerwanie[0];
        ASSERT_NE(pr.Przerwane, 0);
        EXPECT_TRUE(jest(t, m.Teksty[81] + pr.Etykieta + F(pr.Wspolczynnik, "##0.000")));
        EXPECT_TRUE(jest(t, m.Teksty[82]));
        EXPECT_EQ(werdykty(t), 1);
        return;
    }
    switch (p.stan) {
        case 1:
        case 2:
            EXPECT_TRUE(jest(t, " = " + F(s[S::kod1_2::N_Rd], "#####0.0") + " kN"));
            EXPECT_TRUE(jest(t, "   = " + F(s[S::kod1_2::n], "#0.000")));
            EXPECT_TRUE(jest(t, std::string(report_format::tekst_werdyktu(s[S::kod1_2::n]))));
            EXPECT_EQ(werdykty(t), 1);
            break;
        case 3:
        case 4:
            EXPECT_TRUE(jest(t, " = " + F(s[S::kod3::M_c_Rd], "#####0.0") + (p.stan == 3 ? " kNm" : " kN")));
            EXPECT_TRUE(jest(t, "   = " + F(s[S::kod3::m], "#0.000")));
            EXPECT_TRUE(jest(t, std::string(report_format::tekst_werdyktu(s[S::kod3::m]))));
            EXPECT_EQ(werdykty(t), 1);
            break;
        case 6:
            EXPECT_TRUE(jest(t, " = " + F(s[S::kod6::M_V_Rd], "#####0.0") + " kNm"));
            EXPECT_TRUE(jest(t, "   = " + F(s[S::kod6::v], "#0.000")));
            EXPECT_TRUE(jest(t, "    = " + F(s[S::kod6::m], "#0.000")));
            EXPECT_EQ(werdykty(t), 2);
            if (m.Wartosci_lok[0].Granica_plast_zred != 0) {
                EXPECT_TRUE(jest(t, m.Teksty[134] + " " + F(m.Wartosci_lok[0].Granica_plast_zred, "###0") + " N/mm"));
            }
            break;
        case 7:
        case 8: {
            EXPECT_TRUE(jest(t, " = " + F(s[S::kod8::N_Rd], p.stan == 7 ? "#####0.0" : "####0.0") + " kN" +
                                    (p.stan == 7 ? "     M" : "    M")));
            const core::int16 forma = m.Wariant_0;
            if (forma == 1) {
                const float MNy = p.stan == 7 ? s[S::kod7::M_N_y_Rd] : s[S::kod8::M_N_y_Rd];
                const float MNz = p.stan == 7 ? s[S::kod7::M_N_z_Rd] : s[S::kod8::M_N_z_Rd];
                // One moment alone: M_Ed / M_N,Rd (6.31); both: (6.41).
                const bool bez_y = aMy < 0.01f, bez_z = aMz < 0.01f;
                const double c = bez_y != bez_z ? (bez_z ? double(aMy) / MNy : double(aMz) / MNz)
                                                : std::pow(double(aMy) / MNy, double(s[S::kod8::alfa])) +
                                                      std::pow(double(aMz) / MNz, double(s[S::kod8::beta]));
                const std::string wynik = " = " + core::formatuj_maska(c, "#0.000", core::separator_dziesietny());
                if (bez_y != bez_z)
                    EXPECT_TRUE(jest(
                        t, " = " + F(bez_z ? aMy : aMz, "####0.0") + " / " + F(bez_z ? MNy : MNz, "####0.0") + wynik));
                else EXPECT_TRUE(jest(t, wynik));
                EXPECT_TRUE(jest(t, std::string(report_format::tekst_werdyktu(static_cast<float>(c)))));
            } else if (forma == 0 && p.stan == 7) {
                const auto& wl = m.Wartosci_lok[0];
                const float dM = wl.Wy_eff != 0 ? std::fabs(m.Sily[0] * wl.Przesun_eNy) / 1000 : 0.0f;
                const float suma = aN / s[S::kod8::N_Rd] + (dM + aMy) / s[S::kod8::M_y_Rd] + aMz / s[S::kod8::M_z_Rd];
                EXPECT_TRUE(jest(t, F(suma, "#0.000")));
                EXPECT_TRUE(jest(t, std::string(report_format::tekst_werdyktu(suma))));
            } else if (forma == 0) {
                const float suma = aN / s[S::kod8::N_Rd] + aMy / s[S::kod8::M_y_Rd] + aMz / s[S::kod8::M_z_Rd];
                EXPECT_TRUE(jest(t, " + " + F(aMz / s[S::kod8::M_z_Rd], "#0.000") + " = " + F(suma, "#0.000")));
            } else if (forma == 2) {
                const float suma = aN / s[S::kod8::N_V_Rd] + aMy / s[S::kod8::M_y_V_Rd] + aMz / s[S::kod8::M_z_V_Rd];
                EXPECT_TRUE(jest(t, " + " + F(aMz / s[S::kod8::M_z_V_Rd], "#0.000") + " = " + F(suma, "#0.000")));
                EXPECT_TRUE(jest(t, std::string(report_format::tekst_werdyktu(suma))));
            } else if (forma == 3) {
                const float Myz = static_cast<float>(std::hypot(double(aMy), double(aMz)));
                const float rn = aN / s[S::kod8::N_Rd], rm = Myz / s[S::kod8::M_y_Rd];
                EXPECT_TRUE(jest(t, " = " + F(rn, "#0.000") + " + " + F(rm, "#0.000") + " = " + F(rn + rm, "#0.000")));
            }
            EXPECT_EQ(werdykty(t), 1);
            if (p.stan == 8 && m.Kod_przekroju == "RURA" && (forma == 1 || forma == 2)) {
                const std::string v = F(m.Wartosci_lok[0].Scinanie_wypadkowe, "#0.000") + "  " + m.Teksty[84];
                EXPECT_NE(std::find_if(t.begin(), t.end(),
                                       [&](const std::string& x) { return x.find(v) != std::string::npos; }),
                          t.end());
            }
            break;
        }
        default: EXPECT_EQ(werdykty(t), 0); break;
    }
    // No ratio of the report was left unevaluated.
    for (const std::string& x : t) EXPECT_EQ(x.find(m.Teksty[83]), std::string::npos) << x;
}

// Every case, run through the section library in process.
TEST_P(Przebieg, KazdyRodzajIKazdyStanSil) {
    Folder f;
    for (const Przypadek& p : Przypadki()) {
        SCOPED_TRACE(p.nazwa);
        testing_support::ScriptedPort port;
        Wynik w = Uruchom(p, port);
        Sprawdz_raport(p, w.m, w.tresci);
    }
}

INSTANTIATE_TEST_SUITE_P(Separatory, Przebieg, ::testing::Values('.', ','));

// Values worked out by hand from the published section IPE 300 (A = 53.8
// cm2, b = 150 mm, tf = 10.7 mm, W_pl,y = 628 cm3) in S235 with gamma_M0 =
// 1.0, read back from the report:
//   N = -500 kN: N_c,Rd = 53.8 * 23.5 = 1264 kN, 500 / 1264 = 0.40;
//   My = 100 kNm: M_c,Rd = 628 * 0.235 = 147.6 kNm, 0.68;
//   Vz = 150 kN: the shear area of EN 1993-1-1 6.2.6(3)(a), r = 15 mm,
//   A_v = A - 2 b tf + (tw + 2 r) tf = 53.81 - 32.10 + 3.71 * 1.07 = 25.68
//   cm2 (above hw tw = 27.86 * 0.71 = 19.78), V_pl,Rd = 25.68 * 23.5 /
//   sqrt(3) = 348.4 kN, 150 / 348.4 = 0.43.
// The catalogue's own rounding of A and W keeps these within 0.5 %.
TEST(Przebieg, WartosciRecznePrzekrojuIPE300) {
    core::Separator_zakresowy sep(',');
    Folder f;
    struct P {
        std::array<float, 6> sily;
        double nosnosc, wsp;
    } tabela[] = {{{-500, 0, 0, 0, 0, 0}, 1264.3, 0.40},
                  {{0, 100, 0, 0, 0, 0}, 147.6, 0.68},
                  {{0, 0, 0, 0, 150, 0}, 348.4, 0.43}};
    for (const P& p : tabela) {
        testing_support::ScriptedPort port;
        Wynik w = Uruchom({"hand", IPE300(p.sily), 0, -1}, port);
        // the resistance line " = 1 264,3 kN" and the ratio "   = 0,400"
        auto liczba = [](std::string s) {
            std::replace(s.begin(), s.end(), ',', '.');
            std::erase(s, ' ');  // thousands grouped by blanks
            return std::strtod(s.c_str(), nullptr);
        };
        bool nosnosc = false, wsp = false;
        for (const std::string& x : w.tresci) {
            if (x.rfind(" = ", 0) == 0 && (x.find(" kN") != std::string::npos)) {
                nosnosc = std::fabs(liczba(x.substr(3)) - p.nosnosc) < 0.005 * p.nosnosc;
            }
            if (x.rfind("   = ", 0) == 0) wsp = std::fabs(liczba(x.substr(5)) - p.wsp) < 0.0051;
        }
        EXPECT_TRUE(nosnosc) << p.nosnosc;
        EXPECT_TRUE(wsp) << p.wsp;
        EXPECT_TRUE(jest(w.tresci, " < 1"));
    }
}

// A PDF file and the page count of its page tree.
std::string pdf_stron(const fs::path& pdf) {
    std::ifstream f(pdf, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), {});
    if (s.rfind("%PDF-", 0) != 0) return "no PDF";
    std::smatch m;
    return std::regex_search(s, m, std::regex("/Count (\\d+)")) ? m[1].str() : "no page tree";
}

// Reports of each kind, in English and Polish in turn (among them a rolled
// I-section under N, My and Vz with the biaxial criterion, a class 4 welded
// section and a check that ended on a ratio above 1.0): laid out and saved
// as PDF (one page; the class 4 section two, its class block, kept whole,
// under the two lines that form its moment resistances on page 2) and SVG
// by the renderer. With QUORZEL_STRONY set to a folder the pages are
// also left there as images, to be looked at.
TEST(Przebieg, RaportRenderowanyDoPdf) {
    Folder f;
    const char* do_obejrzenia = std::getenv("QUORZEL_STRONY");
    Przypadek raporty[] = {
        {"ipe_n_my_vz", IPE300({-300, 60, 0, 0, 50, 0}), 8, 1},
        {"chs_n_m_v", CHS({-200, 10, 5, 40, 30, 0}), 8, 1},
        {"i800_n_my", I800({-300, 200, 0, 0, 0, 0}), 7, 0, false, false, 2},
        {"rhs_mz_vy", RHS({0, 0, 10, 40, 0, 0}), 6, -1},
        {"ipe_przerwane", IPE300({0, 150, 0, 0, 100, 0}), 6, -1, false, true},
        {"ipe_duze_scinanie", IPE300({-200, 50, 0, 0, 220, 0}), 8, 2},
        {"ipe_skrecanie", IPE300({0, 10, 0, 0, 0, 1}), 99, -1, true},
    };
    int nr = 0;
    for (Przypadek& r : raporty) {
        SCOPED_TRACE(r.nazwa);
        r.wejscie.jezyk = nr++ % 2 == 0 ? 1 : 0;  // English and Polish in turn
        testing_support::ScriptedPort port;
        Wynik w = Uruchom(r, port);
        EXPECT_EQ(w.m.Teksty[131],
                  r.wejscie.jezyk == 1 ? "Cross-section resistance check" : "Sprawdzenie nośności przekroju");
        auto naglowek = report_format::Czytaj_plik_raportu(f.d / report::PLIK_NAGLOWKA);
        ASSERT_TRUE(naglowek.ok());
        ostrik::Parametry par;
        ostrik::Miernik_qt miernik;
        auto u = ostrik::Rozloz(naglowek.polecenia, w.polecenia, par, miernik);
        ASSERT_TRUE(u.ok()) << u.blad;
        EXPECT_EQ(u.uklad.strony.size(), static_cast<std::size_t>(r.strony));
        auto zapis = ostrik::Zapisz_pdf_i_svg(u.uklad, par, f.d / report::PLIK_RAPORTU);
        ASSERT_TRUE(zapis.ok) << zapis.blad;
        EXPECT_EQ(pdf_stron(f.d / "Quorzel.pdf"), std::to_string(r.strony));
        EXPECT_TRUE(fs::exists(f.d / "Quorzel_1.svg"));
        if (do_obejrzenia) {
            fs::create_directories(do_obejrzenia);
            for (std::size_t i = 0; i < u.uklad.strony.size(); ++i)
                ostrik::Obraz_strony(u.uklad.strony[i], par, 150)
                    .save(QString::fromStdString((fs::path(do_obejrzenia) / (std::string(r.nazwa) + ".png")).string()));
            fs::copy_file(f.d / "Quorzel.pdf", fs::path(do_obejrzenia) / (std::string(r.nazwa) + ".pdf"),
                          fs::copy_options::overwrite_existing);
        }
    }
}

namespace okno_glowne {

// A program folder as the program has it: the installed data, the pictures
// of the build and the renderer program.
struct Folder_programu {
    fs::path d = fs::temp_directory_path() / ("okno_glowne_" + std::to_string(::getpid()));
    fs::path poprzedni = core::folder_programu();
    Folder_programu() {
        przebieg::Przygotuj_folder(d, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
        fs::create_symlink(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik", d / "Ostrik");
    }
    ~Folder_programu() {
        core::ustaw_folder_programu(poprzedni);
        fs::remove_all(d);
    }
};

// Types the input of a case into the main window as a user would: the
// language, the task, the steel S235, the section kind with its dimensions
// or its catalogue family and size, and the forces at end a.
void Wpisz(VqConfig& w, const Wejscie& we) {
    (we.jezyk == 1 ? w.optGB : w.optPL)->click();
    w.optZadanie[0]->click();
    w.optStal[0]->click();
    auto tekst = [](float v) { return QString::number(double(v), 'g', 7); };
    if (we.kod == "DTWA") {
        w.cmbDTWA->click();
        w.cmbTypI->setCurrentIndex(we.Typ_profilu - 1);
        w.cmbTypI_Click();
        w.cmbSize->setCurrentIndex(we.Rozmiar_profilu - 1);
        w.cmbSize_Click();
    } else {
        const auto& d = we.wymiary;
        if (we.kod == "DTSS") {
            w.cmbDTSS->click();
            w.Text3[0]->setText(tekst(d.Wym_h));
            w.Text3[1]->setText(tekst(d.Wym_b));
            w.Text3[2]->setText(tekst(d.Wym_tf));
            w.Text3[3]->setText(tekst(d.Wym_tw));
        } else if (we.kod == "RURP") {
            w.cmbRURP->click();
            w.Text3[0]->setText(tekst(d.Wym_h));
            w.Text3[1]->setText(tekst(d.Wym_b));
            w.Text3[2]->setText(tekst(d.Wym_tf));
            w.Text3[4]->setText(tekst(d.Wym_r));
        } else {
            w.cmbRURA->click();
            w.Text3[0]->setText(tekst(d.Wym_h));
            w.Text3[3]->setText(tekst(d.Wym_tw));
        }
        w.optWykon[we.goraco_zimno == 0 ? 0 : 1]->click();
    }
    for (int i = 0; i < 10; ++i) w.Text5[i]->setText(i < 6 ? tekst(we.sily[i]) : "0");
}

}  // namespace okno_glowne

// From the main window: each main section kind under the force states of a
// cross-section check, computed with the compute button; the results window
// composes the report and has the renderer draw its preview, and its print
// command prints the report through the renderer into a PDF file (of one
// page, the class 4 section's of two). The
// report's numbers are the model's, with the verdicts in place.
TEST(Przebieg, ZOknaGlownegoDoWydrukuPdf) {
    okno_glowne::Folder_programu f;
    const char* do_obejrzenia = std::getenv("QUORZEL_STRONY");
    const Przypadek przypadki[] = {
        {"okno_ipe_n_my_vz", IPE300({-300, 60, 0, 0, 50, 0}), 8, 1},
        {"okno_ipe_zginanie", IPE300({0, 100, 0, 0, 0, 0}), 3, -1},
        {"okno_i800_n_my", I800({-300, 200, 0, 0, 0, 0}), 7, 0, false, false, 2},
        {"okno_i400_duze_scinanie", I400({-100, 100, 0, 0, 420, 0}), 8, 2},
        {"okno_rhs_mz_vy", RHS({0, 0, 10, 40, 0, 0}), 6, -1},
        {"okno_rhs_sciskanie", RHS({-400, 0, 0, 0, 0, 0}), 2, -1},
        {"okno_chs_n_m_v", CHS({-200, 10, 5, 40, 30, 0}), 8, 1},
        {"okno_chs3_n_m_v", CHS3({-500, 50, 40, 20, 30, 0}), 8, 3},
        {"okno_ipe_przerwane", IPE300({0, 150, 0, 0, 100, 0}), 6, -1, false, true},
    };
    int nr = 0;
    for (Przypadek p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        p.wejscie.jezyk = nr++ % 2;
        core::Model model;
        testing_support::ScriptedPort port;
        VqConfig w(model, port);
        w.Form_Load();
        okno_glowne::Wpisz(w, p.wejscie);
        if (p.przerwane) port.oczekuj_komunikatu("", " > 1.0 !");
        const fs::path pdf = f.d / (std::string(p.nazwa) + ".pdf");
        int strony = 0;
        port.oczekuj_okna("Vq_Wyniki", [&](core::Model& m) {
            Vq_Wyniki wyniki(m, port);
            strony = wyniki.liczba_stron();
            Vq_Wyniki::dodatkowe_argumenty = {"--plik-druku", QString::fromStdString(pdf.string())};
            wyniki.tlbWyniki_ButtonClick("Drukuj");
            wyniki.czekaj_na_zadanie();
            Vq_Wyniki::dodatkowe_argumenty.clear();
        });
        w.cmdOK_Click();
        EXPECT_EQ(strony, p.strony);
        EXPECT_EQ(pdf_stron(pdf), std::to_string(p.strony));
        EXPECT_TRUE(fs::exists(f.d / "Vqrys1.bmp"));  // the section drawn to scale
        if (p.wejscie.kod != "DTWA") {
            EXPECT_TRUE(fs::exists(f.d / "Vqrys2.bmp"));  // the dimension sketch beside the dimensions
        }
        auto r = report_format::Czytaj_plik_raportu(f.d / report::PLIK_RAPORTU);
        ASSERT_TRUE(r.ok());
        Sprawdz_raport(p, model, przebieg::Tresci_tresci(r.polecenia));
        if (do_obejrzenia) {
            auto naglowek = report_format::Czytaj_plik_raportu(f.d / report::PLIK_NAGLOWKA);
            ostrik::Parametry par;
            ostrik::Miernik_qt miernik;
            auto u = ostrik::Rozloz(naglowek.polecenia, r.polecenia, par, miernik);
            fs::create_directories(do_obejrzenia);
            ostrik::Obraz_strony(u.uklad.strony.at(0), par, 150)
                .save(QString::fromStdString((fs::path(do_obejrzenia) / (std::string(p.nazwa) + ".png")).string()));
        }
    }
}

}  // namespace
