// The section-class block of the report: what decided the class of the
// section (each part's c/t against the limits of classes 1, 2 and 3, with
// alpha, psi and eps where they set the limits) and, for a class 4
// section, the plates reduced and the effective values they give. Each
// case runs the compute command in process with the installed data, as
// the program does, reads the record the classification left and the
// values printed by their symbols, and compares both with EN 1993-1-1
// Table 5.2 and EN 1993-1-5 4.4 worked by hand in the comment.
#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/numbers.h"
#include "report/raport.h"
#include "rysowanie.h"
#include "scripted_port.h"
#include "sklad_strony.h"
#include "test_nosnosc_przebieg.h"
#include "uklad.h"

namespace {

namespace fs = std::filesystem;

const report::Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

struct Folder : przebieg::Folder_z_obrazami {
    Folder() : Folder_z_obrazami("klasa_szczegoly", QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR) {}
};

// A cross-section check of `w` with steel grade `stal` (0 S235, 2 S355)
// in language `jezyk`: the report body's texts joined in order (an index
// follows its letter directly: "A" "eff" " = " reads "Aeff = "). The pages
// are laid out by the renderer and checked for overlap; with
// QUORZEL_STRONY set they are left there as images.
std::string Raport(const przebieg::Wejscie& wejscie, core::int16 stal, core::Model& m, core::int16 jezyk) {
    testing_support::ScriptedPort port;
    przebieg::Wejscie w = wejscie;
    w.jezyk = jezyk;
    if (w.kod != "DTWA")
        app::obrazy::Szkic_wymiarow(w.kod == "DTSS"   ? 1
                                    : w.kod == "RURP" ? 2
                                                      : 3,
                                    app::obrazy::SKALA_SZKICU_RAPORTU, app::obrazy::LITERY_SZKICU_RAPORTU)
            .save(QString::fromStdString(core::plik_programu("Vqrys2.bmp").string()), "BMP");
    przebieg::Ustaw_wejscie(m, w);
    m.Nr_stali = stal;
    core::Dane_okna pola = przebieg::Pola(w);
    port.oczekuj_okna("Vq_Wyniki", [&port](core::Model& mm) {
        report::Zmienne_okna zm;
        EXPECT_TRUE(report::Vq_Wyniki::Pisz_raport(mm, port, zm, CHWILA));
    });
    const auto wynik = core::Oblicz(m, port, przebieg::Kroki_z_polami(pola));
    EXPECT_EQ(wynik.koniec, core::Koniec_obliczen::Wyniki);
    auto r = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_RAPORTU);
    EXPECT_TRUE(r.ok());
    auto naglowek = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_NAGLOWKA);
    ostrik::Parametry par;
    ostrik::Miernik_qt miernik;
    auto u = ostrik::Rozloz(naglowek.polecenia, r.polecenia, par, miernik);
    EXPECT_TRUE(u.ok()) << u.blad;
    for (const ostrik::Strona& st : u.uklad.strony) sklad::Sprawdz_strone(st, u.uklad.wys_obszaru, {});
    if (const char* cel = std::getenv("QUORZEL_STRONY")) {
        fs::create_directories(cel);
        const std::string nazwa = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (std::size_t i = 0; i < u.uklad.strony.size(); ++i)
            ostrik::Obraz_strony(u.uklad.strony[i], par, 110)
                .save(QString::fromStdString(
                    (fs::path(cel) / (nazwa + (jezyk ? "_en_" : "_pl_") + std::to_string(i + 1) + ".png")).string()));
    }
    std::string t;
    for (const std::string& s : przebieg::Tresci_tresci(r.polecenia)) t += s;
    return t;
}

// The numbers printed after `klucz` (the first place it stands), in order,
// up to `ile` of them: a number is grouped in thousands by blanks and has
// the system's decimal separator.
std::vector<double> Liczby_po(const std::string& t, const std::string& klucz, std::size_t ile = 1) {
    std::vector<double> w;
    const std::size_t p = t.find(klucz);
    if (p == std::string::npos) {
        ADD_FAILURE() << "not in the report: " << klucz;
        return std::vector<double>(ile, -1e9);
    }
    static const std::regex liczba(R"((−|-)?\d{1,3}(?: \d{3})*(?:[.,]\d+)?)");
    std::string reszta = t.substr(p + klucz.size(), 200);
    for (std::sregex_iterator i(reszta.begin(), reszta.end(), liczba), e; i != e && w.size() < ile; ++i) {
        std::string s = i->str();
        bool ujemna = false;
        if (s.rfind("−", 0) == 0) {
            ujemna = true;
            s = s.substr(std::string("−").size());
        } else if (s[0] == '-') {
            ujemna = true;
            s = s.substr(1);
        }
        std::string bez;
        for (char c : s)
            if (c != ' ') bez += c == ',' ? '.' : c;
        w.push_back((ujemna ? -1 : 1) * std::stod(bez));
    }
    while (w.size() < ile) w.push_back(-1e9);
    return w;
}
double Liczba_po(const std::string& t, const std::string& klucz) { return Liczby_po(t, klucz)[0]; }

bool ma(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

const core::Czesc_klasy& Czesc(const core::Model& m, core::int16 czesc) {
    const core::Szczegoly_klasy& s = m.Szczegoly_klas[core::LOK_0];
    for (int i = 0; i < s.Liczba_czesci; ++i)
        if (s.Czesci[static_cast<std::size_t>(i)].Czesc == czesc) return s.Czesci[static_cast<std::size_t>(i)];
    static const core::Czesc_klasy brak{};
    ADD_FAILURE() << "part " << czesc << " not recorded";
    return brak;
}

// The part record against a hand value: c/t, the three limits as
// compared and the part's class.
struct Reka_czesci {
    core::int16 czesc;
    double ct, g1, g2, g3;
    core::int16 klasa;
};
void Sprawdz_czesc(const core::Model& m, const Reka_czesci& r) {
    SCOPED_TRACE(r.czesc);
    const core::Czesc_klasy& c = Czesc(m, r.czesc);
    EXPECT_NEAR(c.ct, r.ct, 0.005);
    EXPECT_NEAR(c.Granica_1, r.g1, 0.005);
    EXPECT_NEAR(c.Granica_2, r.g2, 0.005);
    EXPECT_NEAR(c.Granica_3, r.g3, 0.005);
    EXPECT_EQ(c.Klasa, r.klasa);
}

}  // namespace

// Welded I 600 x 200 x 12 x 4, S235 (eps = 1), N = -100 kN alone.
// Web: c = 600 - 2 (4/2 + 12) = 572 mm, c/t = 143.0 > 42 eps: class 4.
// Flange: c = (200 - 2 x 4) / 2 = 96 mm, c/t = 96 / 12 = 8.0 <= 9 eps:
// class 1. The web causes class 4 (cause 42).
// EN 1993-1-5 4.4, web in uniform compression: psi = 1, k_sigma = 4,
// lambda_p = 143 / (28.4 x 1 x 2) = 2.5176 > 0.673, rho = (2.5176 - 0.22)
// / 2.5176^2 = 0.3625; b_eff = 0.3625 x 572 = 207.3 mm, b_e1 = b_e2 =
// 103.7 mm. The area: flanges A_f = 2 x 200 x 12 = 48.00 cm2, web A_w =
// (600 - 24) x 4 = 23.04 cm2: A_eff = 48.00 + 0.3625 x 23.04 = 56.35 cm2,
// N_c,Rd = 56.35 x 235 / 1.00 / 10 = 1 324.3 kN.
TEST(Klasa_szczegoly, SpawanyKlasy4PrzySciskaniu) {
    Folder f;
    const przebieg::Wejscie w{"DTSS", 0, 0, {600, 200, 12, 4, 0}, {-100}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const std::string t = Raport(w, 0, m, jezyk);
        const core::Szczegoly_klasy& s = m.Szczegoly_klas[core::LOK_0];
        EXPECT_EQ(s.Kod, 2);
        EXPECT_EQ(s.Klasa, 4);
        EXPECT_NEAR(s.Eps, 1.0, 1e-6);
        ASSERT_EQ(s.Liczba_czesci, 2);
        Sprawdz_czesc(m, {core::CZESC_SRODNIK, 143.0, 33, 38, 42, 4});
        Sprawdz_czesc(m, {core::CZESC_POLKA, 8.0, 9, 10, 14, 1});
        EXPECT_NEAR(Liczba_po(t, "ε = √(235 / fy) = "), 1.0, 1e-9);
        const std::string srodnik = jezyk ? "web, compression:   c/t = " : "środnik, ściskanie:   c/t = ";
        EXPECT_EQ(Liczby_po(t, srodnik, 3), (std::vector<double>{572.0, 4.0, 143.0}));
        const std::string polka = jezyk ? "flange, compression:   c/t = " : "półka, ściskanie:   c/t = ";
        EXPECT_EQ(Liczby_po(t, polka, 3), (std::vector<double>{96.0, 12.0, 8.0}));
        EXPECT_DOUBLE_EQ(Liczba_po(t, "42ε = "), 42.0);
        EXPECT_DOUBLE_EQ(Liczba_po(t, "14ε = "), 14.0);
        EXPECT_TRUE(ma(t, jezyk ? "→   class 4" : "→   klasa 4"));
        EXPECT_TRUE(ma(t, jezyk ? "Cross-section (N): section class 4" : "Przekrój (N): klasa przekroju 4"));
        // The reduced web and the effective area it gives.
        EXPECT_DOUBLE_EQ(Liczba_po(t, "ψ = "), 1.0);
        EXPECT_DOUBLE_EQ(Liczba_po(t, "kσ = "), 4.0);
        EXPECT_NEAR(Liczba_po(t, "λ̄p,w = "), 2.518, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "ρw = (λ̄p − 0.22) / λ̄p² = "), 0.362, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "beff,w = ρ c = "), 207.3, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "be1 = be2 = "), 103.7, 1e-9);
        EXPECT_EQ(Liczby_po(t, "Aeff = Af + ρw Aw = ", 4), (std::vector<double>{48.00, 0.362, 23.04, 56.35}));
        EXPECT_EQ(Liczby_po(t, "Nc,Rd = Aeff fy / γM0 = ", 5), (std::vector<double>{56.35, 235, 1.00, 10, 1324.3}));
    }
}

// IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15, A 53.812 cm2), S355
// (tf 10.7 mm: fy 355, eps = sqrt(235 / 355) = 0.8136), N = -650 kN with
// M_y = 100 kNm. Web c/t = (300 - 2 (15 + 10.7)) / 7.1 = 35.01: class 4
// in compression alone (42 eps = 34.17), class 1 in bending alone
// (72 eps = 58.6). Under N + M_y the axial force is taken by the web's
// flat part c t_w: alpha = (124.3 + 650 000 / (2 x 7.1 x 355)) / 248.6 =
// 1.0187, above 1 (the whole web compressed): alpha = 1; class 1: 396 eps /
// (13 - 1) = 322.19 / 12 = 26.85, class 2: 456 eps / 12 = 30.92, both
// below 35.01. Class 3 by psi: n = 650 / (53.812 x 35.5) = 0.3403, psi =
// 2 n - 1 = -0.3195,
// 42 eps / (0.67 + 0.33 psi) = 34.17 / 0.5646 = 60.53 >= 35.01: the web
// is class 3. Flange c/t = (150 - 7.1 - 30) / 21.4 = 5.276 <= 9 eps =
// 7.32: class 1. The section is class 3.
TEST(Klasa_szczegoly, WalcowanyPrzyNiMKlasaZAlfaIPsi) {
    Folder f;
    const przebieg::Wejscie w{"DTWA", 3, 11, {}, {-650, 100}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const std::string t = Raport(w, 2, m, jezyk);
        const core::Szczegoly_klasy& s = m.Szczegoly_klas[core::LOK_0];
        EXPECT_EQ(s.Kod, 7);
        EXPECT_EQ(s.Podkod, 1);
        EXPECT_EQ(s.Klasa, 3);
        EXPECT_EQ(m.Klasa_0.Klasa, 3);
        EXPECT_NEAR(s.Eps, 0.8136, 5e-5);
        Sprawdz_czesc(m, {core::CZESC_SRODNIK, 35.014, 26.849, 30.917, 60.527, 3});
        Sprawdz_czesc(m, {core::CZESC_POLKA, 5.276, 7.323, 8.136, 11.391, 1});
        const core::Czesc_klasy& c = Czesc(m, core::CZESC_SRODNIK);
        EXPECT_EQ(c.Granice, core::GRANICE_NM_SCISK);
        EXPECT_NEAR(c.Alfa_1, 1.0, 5e-5);
        EXPECT_NEAR(c.Alfa_2, 1.0, 5e-5);
        EXPECT_NEAR(c.Psi, -0.3195, 5e-5);
        EXPECT_NEAR(Liczba_po(t, "ε = √(235 / fy) = "), 0.814, 1e-9);
        EXPECT_TRUE(ma(t, jezyk ? "Cross-section (N + My): section class 3" : "Przekrój (N + My): klasa przekroju 3"));
        EXPECT_EQ(
            Liczby_po(
                t, jezyk ? "web, bending with compression:   c/t = " : "środnik, zginanie ze ściskaniem:   c/t = ", 3),
            (std::vector<double>{248.6, 7.1, 35.0}));
        EXPECT_NEAR(Liczba_po(t, "α = "), 1.0, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "ψ = "), -0.319, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "396ε/(13α − 1) = "), 26.8, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "456ε/(13α − 1) = "), 30.9, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "ψ) = "), 60.5, 1e-9);
        EXPECT_TRUE(ma(t, jezyk ? "→   class 3" : "→   klasa 3"));
        EXPECT_NEAR(Liczba_po(t, "9ε = "), 7.3, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "14ε = "), 11.4, 1e-9);
        // No class 4 here: no effective section.
        EXPECT_FALSE(ma(t, "λ̄p"));
    }
}

// IPE 300, S235 (eps = 1), N = -500 kN alone: web c/t = 35.01, above
// 33 eps and not above 38 eps: class 2; flange c/t = 5.276 <= 9: class 1.
TEST(Klasa_szczegoly, WalcowanyPrzySciskaniu) {
    Folder f;
    const przebieg::Wejscie w{"DTWA", 3, 11, {}, {-500}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const std::string t = Raport(w, 0, m, jezyk);
        Sprawdz_czesc(m, {core::CZESC_SRODNIK, 35.014, 33, 38, 42, 2});
        Sprawdz_czesc(m, {core::CZESC_POLKA, 5.276, 9, 10, 14, 1});
        EXPECT_EQ(m.Szczegoly_klas[core::LOK_0].Klasa, 2);
        EXPECT_EQ(Liczby_po(t, jezyk ? "web, compression:   c/t = " : "środnik, ściskanie:   c/t = ", 3),
                  (std::vector<double>{248.6, 7.1, 35.0}));
        EXPECT_EQ(Liczby_po(t, "33ε = ", 1)[0], 33.0);
        EXPECT_EQ(Liczby_po(t, "38ε = ", 1)[0], 38.0);
        EXPECT_TRUE(ma(t, jezyk ? "→   class 2" : "→   klasa 2"));
    }
}

// Welded I 600 x 200 x 12 x 4, S235, M_y = 100 kNm alone: web c/t = 143.0
// > 124 eps: class 4 in bending (flange 8.0 <= 9: class 1). EN 1993-1-5
// 4.4, web in pure bending: psi = -1, k_sigma = 23.9, lambda_p = 143 /
// (28.4 x sqrt(23.9)) = 1.0300 > 0.874, rho = (1.0300 - 0.11) / 1.0300^2
// = 0.8672; of the compressed half b_c = 286 mm, b_eff = 0.8672 x 286 =
// 248.0 mm, b_e1 = 0.4 b_eff = 99.2 mm, b_e2 = 0.6 b_eff = 148.8 mm. The
// hole 286 - 248.0 = 38.0 mm wide, its centre d = 148.8 + 19.0 = 167.8 mm
// above the centroid: dA = 1.519 cm2, its own I = 4 x 38.0^3 / 12 = 1.83
// cm4; I_y = (200 x 600^3 - 196 x 576^3) / 12 = 47 865.1 cm4. The centroid
// moves e = 1.519 x 167.8 / 69.52 = 3.67 mm down: I_eff = 47 865.1 - 1.83
// - 1.519 x 16.78^2 - 69.52 x 0.367^2 = 47 426.3 cm4, W_eff,y = 47 426.3 /
// 30.367 = 1 561.8 cm3, M_c,Rd = 1 561.8 x 235 / 1000 = 367.0 kNm.
TEST(Klasa_szczegoly, SpawanyKlasy4PrzyZginaniu) {
    Folder f;
    const przebieg::Wejscie w{"DTSS", 0, 0, {600, 200, 12, 4, 0}, {0, 100}};
    for (core::int16 jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        const std::string t = Raport(w, 0, m, jezyk);
        Sprawdz_czesc(m, {core::CZESC_SRODNIK, 143.0, 72, 83, 124, 4});
        EXPECT_EQ(m.Szczegoly_klas[core::LOK_0].Kod, 3);
        EXPECT_TRUE(ma(t, jezyk ? "web, bending:   c/t = " : "środnik, zginanie:   c/t = "));
        EXPECT_DOUBLE_EQ(Liczba_po(t, "124ε = "), 124.0);
        EXPECT_DOUBLE_EQ(Liczba_po(t, "ψ = "), -1.0);
        EXPECT_DOUBLE_EQ(Liczba_po(t, "kσ = "), 23.9);
        EXPECT_NEAR(Liczba_po(t, "λ̄p,w,y = "), 1.030, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "ρw,y = (λ̄p − 0.11) / λ̄p² = "), 0.867, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "beff,w,y = ρ c / 2 = "), 248.0, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "be1 = 0.4 beff = "), 99.2, 1e-9);
        EXPECT_NEAR(Liczba_po(t, "be2 = 0.6 beff = "), 148.8, 1e-9);
        EXPECT_EQ(Liczby_po(t, "Weff,y = ", 1)[0], 1561.8);
        EXPECT_NEAR(Liczba_po(t, "eN,y = "), 3.7, 1e-9);
        EXPECT_EQ(Liczby_po(t, "Mc,y,Rd = Weff,y fy / γM0 = ", 5),
                  (std::vector<double>{1561.8, 235, 1.00, 1000, 367.0}));
    }
}
