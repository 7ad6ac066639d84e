// The shipped catalogue rows against published table values: the generator
// computes every property from the dimensions, these are the tables it has
// to agree with (A, Iy, Iz to 0.5 %, It to 2 %).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "core/files.h"
#include "core/numbers.h"
#include "test_catalogue_folder.h"

namespace {

// The numbers of the row whose designation (the text after `liczb`
// numbers) is `oznaczenie`.
std::optional<std::vector<double>> wiersz(const std::string& plik, const std::string& oznaczenie,
                                          std::size_t liczb) {
    auto w = core::czytaj_wiersze(testing_support::folder_danych() / plik);
    if (!w) return std::nullopt;
    for (std::size_t i = 2; i < w->size(); ++i) {
        std::istringstream s((*w)[i]);
        std::vector<double> v;
        std::string t;
        for (std::size_t k = 0; k < liczb && s >> t; ++k) {
            auto x = core::parsuj_liczbe(t);
            if (!x) break;
            v.push_back(*x);
        }
        std::string reszta;
        std::getline(s, reszta);
        auto a = reszta.find_first_not_of(' ');
        if (v.size() == liczb && a != std::string::npos && reszta.substr(a) == oznaczenie) return v;
    }
    return std::nullopt;
}

void blisko(double policzone, double opublikowane, double tolerancja, const char* co) {
    EXPECT_NEAR(policzone / opublikowane, 1.0, tolerancja)
        << co << ": computed " << policzone << ", published " << opublikowane;
}

struct Dwuteownik {
    const char* plik;
    const char* oznaczenie;
    const char* zrodlo;
    double A, Iy, Iz, It;  // published: cm2, cm4; It 0 when not tabulated
};

}  // namespace

TEST(Dane_katalogu, i_sections_agree_with_the_published_tables) {
    const Dwuteownik tablica[] = {
        {"dipe.WAL", "300", "EN 10365, ArcelorMittal: IPE 300", 53.81, 8356, 603.8, 20.12},
        {"dipe.WAL", "600", "EN 10365, ArcelorMittal: IPE 600", 156.0, 92080, 3387, 165.4},
        {"dhea.WAL", "300", "EN 10365, ArcelorMittal: HE 300 A", 112.5, 18260, 6310, 85.17},
        {"dheb.WAL", "300", "EN 10365, ArcelorMittal: HE 300 B", 149.1, 25170, 8563, 185.0},
        {"dheb.WAL", "1000", "EN 10365, ArcelorMittal: HE 1000 B", 400.0, 644700, 16280, 1254},
        {"dhem.WAL", "200", "EN 10365, ArcelorMittal: HE 200 M", 131.3, 10640, 3651, 259.4},
        {"dnor.WAL", "300", "DIN 1025-1: I 300", 69.0, 9800, 451, 56.8},
        {"dnop.WAL", "200P", "GOST 8239-89: No. 20", 26.8, 1840, 115, 0},
        {"DHin.WAL", "457x74", "BS 4-1 (Tata Steel): UB 457x191x74", 94.6, 33300, 1670, 51.8},
        {"DHin.WAL", "254x254x73", "BS 4-1 (Tata Steel): UC 254x254x73", 93.1, 11400, 3910, 57.6},
        // AISC Manual: A 19.1 in2, Ix 533 in4, Iy 174 in4, J 2.18 in4.
        {"DHin.WAL", "W12x65/310x97", "AISC: W12x65", 19.1 * 6.4516, 533 * 41.6231, 174 * 41.6231,
         2.18 * 41.6231},
        {"DHin.WAL", "H300x150", "JIS G 3192: H-300x150x6.5x9", 46.78, 7210, 508, 0},
    };
    for (const auto& d : tablica) {
        SCOPED_TRACE(d.zrodlo);
        // h b tw tf r r2 A Iy Iz G It
        auto v = wiersz(d.plik, d.oznaczenie, 11);
        ASSERT_TRUE(v) << d.plik << " has no row " << d.oznaczenie;
        blisko((*v)[6], d.A, 0.005, "A");
        blisko((*v)[7], d.Iy, 0.005, "Iy");
        blisko((*v)[8], d.Iz, 0.005, "Iz");
        if (d.It > 0) blisko((*v)[10], d.It, 0.02, "It");
    }
}

TEST(Dane_katalogu, channels_angles_and_tees_agree_with_the_published_tables) {
    struct Wartosc {
        const char* plik;
        const char* oznaczenie;
        std::size_t liczb;     // numbers before the designation
        std::size_t kolumna;   // 0-based column of the value
        double opublikowana;
        double tolerancja;
        const char* zrodlo;
    };
    // Channels: h b tw tf r r2 A Iy Iz G Wy Wz e; equal angles: a t r1 v r2 e
    // A Iy Iu Iv G; tall tees: h b tw tf r e A Iy Iz G r2 r3.
    const Wartosc tablica[] = {
        {"Cnor.WAL", "200", 13, 6, 32.2, 0.005, "DIN 1026-1 U 200: A"},
        {"Cnor.WAL", "200", 13, 7, 1910, 0.005, "DIN 1026-1 U 200: Iy"},
        {"Cnor.WAL", "200", 13, 8, 148, 0.005, "DIN 1026-1 U 200: Iz"},
        {"Cnor.WAL", "200", 13, 12, 2.01, 0.01, "DIN 1026-1 U 200: e"},
        {"ceko.WAL", "300", 13, 6, 56.6, 0.005, "EN 10279 UPE 300: A"},
        {"ceko.WAL", "300", 13, 7, 7820, 0.005, "EN 10279 UPE 300: Iy"},
        {"ceko.WAL", "300", 13, 8, 538, 0.005, "EN 10279 UPE 300: Iz"},
        {"ceko.WAL", "300", 13, 12, 2.89, 0.01, "EN 10279 UPE 300: e"},
        {"Krow.WAL", "100x100x10", 11, 6, 19.2, 0.005, "EN 10056-1 L 100x100x10: A"},
        {"Krow.WAL", "100x100x10", 11, 7, 177, 0.005, "EN 10056-1 L 100x100x10: Iy"},
        {"Krow.WAL", "100x100x10", 11, 8, 280, 0.005, "EN 10056-1 L 100x100x10: Iu"},
        {"Krow.WAL", "100x100x10", 11, 9, 73.0, 0.005, "EN 10056-1 L 100x100x10: Iv"},
        {"Krow.WAL", "100x100x10", 11, 5, 2.82, 0.005, "EN 10056-1 L 100x100x10: e"},
        // The fourth number is e times 1.414213: 2.82 * 1.414213 = 3.988.
        {"Krow.WAL", "100x100x10", 11, 3, 2.82 * 1.414213, 0.005, "L 100x100x10: e * 1.414213"},
        {"twys.WAL", "T100", 12, 6, 20.9, 0.005, "EN 10055 T 100: A"},
        {"twys.WAL", "T100", 12, 5, 2.74, 0.005, "EN 10055 T 100: e"},
        {"twys.WAL", "T100", 12, 7, 179, 0.005, "EN 10055 T 100: Iy"},
        {"twys.WAL", "T100", 12, 8, 88.3, 0.005, "EN 10055 T 100: Iz"},
    };
    for (const auto& t : tablica) {
        auto v = wiersz(t.plik, t.oznaczenie, t.liczb);
        ASSERT_TRUE(v) << t.plik << " has no row " << t.oznaczenie;
        blisko((*v)[t.kolumna], t.opublikowana, t.tolerancja, t.zrodlo);
    }
}

TEST(Dane_katalogu, file_headers_carry_the_row_counts_the_readers_use) {
    struct Plik {
        const char* nazwa;
        int wierszy;
    };
    // DHin.WAL: 12 + 12 + 25 + 10 + 28 + 7 + 26 + 29 + 38 HD rows = 187.
    // Cnor.WAL: 18 UPN + 7 ASTM; Krow.WAL: 42 PN-EN + 13 ASTM + 12 DIN/EN.
    const Plik pliki[] = {{"DHin.WAL", 187}, {"Cnor.WAL", 25}, {"Krow.WAL", 67},
                          {"dipe.WAL", 18},  {"dnor.WAL", 23}, {"knro.wal", 47}};
    for (const auto& p : pliki) {
        auto w = core::czytaj_wiersze(testing_support::folder_danych() / p.nazwa);
        ASSERT_TRUE(w) << p.nazwa;
        EXPECT_EQ(std::stoi(w->front().substr(0, 3)), p.wierszy) << p.nazwa;
        EXPECT_EQ(static_cast<int>(w->size()) - 2, p.wierszy) << p.nazwa;
        for (const auto& linia : *w) EXPECT_EQ(linia.find(','), std::string::npos) << p.nazwa;
    }
}
