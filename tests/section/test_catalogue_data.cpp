// The shipped catalogue rows against published table values: the generator
// computes every property from the dimensions, these are the tables it has
// to agree with (A, Iy, Iz to 0.5 % or 1 %, It to 2 % or 5 %).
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
std::optional<std::vector<double>> wiersz(const std::string& plik, const std::string& oznaczenie, std::size_t liczb) {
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
    double tolerancja_It = 0.02;
};

}  // namespace

TEST(Dane_katalogu, i_sections_agree_with_the_published_tables) {
    const Dwuteownik tablica[] = {
        {"dipe.WAL", "300", "EN 10365, ArcelorMittal: IPE 300", 53.81, 8356, 603.8, 20.12},
        {"dipe.WAL", "600", "EN 10365, ArcelorMittal: IPE 600", 156.0, 92080, 3387, 165.4},
        // The published It of HE 300 A / B differ by 3 % between tables
        // (85.17 here, 87.8 in other producers' tables): It within 5 %.
        {"dhea.WAL", "300", "EN 10365, ArcelorMittal: HE 300 A", 112.5, 18260, 6310, 85.17, 0.05},
        {"dheb.WAL", "300", "EN 10365, ArcelorMittal: HE 300 B", 149.1, 25170, 8563, 185.0, 0.05},
        {"dheb.WAL", "1000", "EN 10365, ArcelorMittal: HE 1000 B", 400.0, 644700, 16280, 1254},
        {"dhem.WAL", "200", "EN 10365, ArcelorMittal: HE 200 M", 131.3, 10640, 3651, 259.4},
        // Tapered flanges: the strips of varying thickness and the fillet
        // junction at the mean flange thickness stay within 5 % of the table.
        {"dnor.WAL", "300", "DIN 1025-1: I 300", 69.0, 9800, 451, 56.8, 0.05},
        {"dnop.WAL", "200P", "GOST 8239-89: No. 20", 26.8, 1840, 115, 0},
        {"DHin.WAL", "457x74", "BS 4-1 (Tata Steel): UB 457x191x74", 94.6, 33300, 1670, 51.8},
        {"DHin.WAL", "254x254x73", "BS 4-1 (Tata Steel): UC 254x254x73", 93.1, 11400, 3910, 57.6},
        // AISC Manual: A 19.1 in2, Ix 533 in4, Iy 174 in4, J 2.18 in4.
        {"DHin.WAL", "W12x65/310x97", "AISC: W12x65", 19.1 * 6.4516, 533 * 41.6231, 174 * 41.6231, 2.18 * 41.6231},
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
        if (d.It > 0) blisko((*v)[10], d.It, d.tolerancja_It, "It");
    }
}

TEST(Dane_katalogu, channels_angles_and_tees_agree_with_the_published_tables) {
    struct Wartosc {
        const char* plik;
        const char* oznaczenie;
        std::size_t liczb;    // numbers before the designation
        std::size_t kolumna;  // 0-based column of the value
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
    // DHin.WAL: 12 + 12 + 25 + 10 + 28 + 7 + 35 + 29 + 42 HD rows = 200.
    // Cnor.WAL: 18 UPN + 7 ASTM; Krow.WAL: 42 PN-EN + 13 ASTM + 12 DIN/EN.
    const Plik pliki[] = {{"DHin.WAL", 200}, {"Cnor.WAL", 25}, {"Krow.WAL", 67},
                          {"dipe.WAL", 18},  {"dnor.WAL", 23}, {"knro.wal", 47}};
    for (const auto& p : pliki) {
        auto w = core::czytaj_wiersze(testing_support::folder_danych() / p.nazwa);
        ASSERT_TRUE(w) << p.nazwa;
        EXPECT_EQ(std::stoi(w->front().substr(0, 3)), p.wierszy) << p.nazwa;
        EXPECT_EQ(static_cast<int>(w->size()) - 2, p.wierszy) << p.nazwa;
        for (const auto& linia : *w) EXPECT_EQ(linia.find(','), std::string::npos) << p.nazwa;
    }
}

// The HE C, IPE AA and HD ranges of DHin.WAL, every size against the
// producers' published values (ArcelorMittal sales programme "Sections and
// Merchant Bars" for IPE AA and HD; the HE C range of the producers' sales
// programmes; all as reproduced in the steelsnakes EU section tables): each
// row's A, Iy, Iz computed from its dimensions within 1 %, It within 5 %.
TEST(Dane_katalogu, he_c_ipe_aa_and_hd_rows_give_the_published_properties) {
    struct Rozmiar {
        const char* oznaczenie;  // in DHin.WAL
        const char* nazwa;       // published designation
        double A, Iy, Iz, It;
    };
    const Rozmiar tablica[] = {
        {"100", "HE 100 C", 39.3, 759, 274.0, 29.1},
        {"120", "HE 120 C", 49.9, 1390, 498.0, 40.7},
        {"140", "HE 140 C", 61.5, 2330, 830.0, 55.4},
        {"160", "HE 160 C", 75.4, 3700, 1300.0, 78.7},
        {"180", "HE 180 C", 89.0, 5540, 1940.0, 101.0},
        {"200", "HE 200 C", 104.0, 8030, 2790.0, 135.0},
        {"220", "HE 220 C", 120.0, 11200, 3890.0, 168.0},
        {"240", "HE 240 C", 152.0, 17300, 5940.0, 289.0},
        {"260", "HE 260 C", 168.0, 22600, 7680.0, 340.0},
        {"280", "HE 280 C", 185.0, 28800, 9750.0, 385.0},
        {"300", "HE 300 C", 225.0, 41000, 13700.0, 604.0},
        {"320", "HE 320 C", 237.0, 48700, 14400.0, 688.0},
        {"80 AA", "IPE 80 AA", 6.3, 64.1, 6.85, 0.38},
        {"100 AA", "IPE 100 AA", 8.6, 136.0, 12.6, 0.67},
        {"120 AA", "IPE 120 AA", 10.7, 244.0, 21.1, 0.89},
        {"140 AA", "IPE 140 AA", 12.8, 407.0, 33.8, 1.15},
        {"160 AA", "IPE 160 AA", 15.7, 659.0, 51.7, 1.75},
        {"180 AA", "IPE 180 AA", 19.0, 1020.0, 78.1, 2.43},
        {"200 AA", "IPE 200 AA", 22.9, 1530.0, 112.0, 3.81},
        {"220 AA", "IPE 220 AA", 27.0, 2220.0, 165.0, 5.06},
        {"240 AA", "IPE 240 AA", 31.7, 3150.0, 231.0, 7.61},
        {"260x54.1", "HD 260x54.1", 69.0, 7980, 2790, 30.1},
        {"260x68.2", "HD 260x68.2", 86.8, 10400, 3670, 54.2},
        {"260x93.0", "HD 260x93.0", 118.0, 14900, 5140, 127.0},
        {"260x114", "HD 260x114", 146.0, 18900, 6460, 225.0},
        {"260x142", "HD 260x142", 180.0, 24300, 8240, 407.0},
        {"260x172", "HD 260x172", 220.0, 31300, 10400, 720.0},
        {"260x225", "HD 260x225", 287.0, 43800, 14000, 1530.0},
        {"260x299", "HD 260x299", 380.0, 64200, 19800, 3390.0},
        {"320x74.2", "HD 320x74.2", 94.6, 16400, 4960, 53.6},
        {"320x97.6", "HD 320x97.6", 124.0, 22900, 6980, 112.0},
        {"320x127", "HD 320x127", 161.0, 30800, 9240, 230.0},
        {"320x158", "HD 320x158", 201.0, 39600, 11800, 425.0},
        {"320x198", "HD 320x198", 252.0, 51900, 15300, 809.0},
        {"320x245", "HD 320x245", 312.0, 68100, 19700, 1510.0},
        {"320x300", "HD 320x300", 382.0, 86900, 24600, 2630.0},
        {"360x134", "HD 360x134", 171.0, 41500, 15100, 168.0},
        {"360x147", "HD 360x147", 188.0, 46300, 16700, 223.0},
        {"360x162", "HD 360x162", 206.0, 51500, 18600, 294.0},
        {"360x179", "HD 360x179", 228.0, 57400, 20700, 391.0},
        {"360x196", "HD 360x196", 250.0, 63600, 22900, 513.0},
        {"400x187", "HD 400x187", 238.0, 60200, 23900, 412.0},
        {"400x216", "HD 400x216", 276.0, 71100, 28200, 632.0},
        {"400x237", "HD 400x237", 301.0, 78800, 31000, 818.0},
        {"400x262", "HD 400x262", 335.0, 89400, 35000, 1100.0},
        {"400x287", "HD 400x287", 366.0, 99700, 38800, 1450.0},
        {"400x314", "HD 400x314", 399.0, 110000, 42600, 1850.0},
        {"400x347", "HD 400x347", 442.0, 125000, 48100, 2480.0},
        {"400x382", "HD 400x382", 487.0, 141000, 53600, 3280.0},
        {"400x421", "HD 400x421", 537.0, 160000, 60100, 4340.0},
        {"400x463", "HD 400x463", 590.0, 180000, 67000, 5650.0},
        {"400x509", "HD 400x509", 649.0, 204000, 75400, 7390.0},
        {"400x551", "HD 400x551", 701.0, 226000, 82500, 9250.0},
        {"400x592", "HD 400x592", 755.0, 250000, 90200, 11400.0},
        {"400x634", "HD 400x634", 808.0, 274000, 98200, 13800.0},
        {"400x677", "HD 400x677", 863.0, 300000, 107000, 16400.0},
        {"400x744", "HD 400x744", 948.0, 342000, 120000, 21400.0},
        {"400x818", "HD 400x818", 1043.0, 392000, 136000, 27800.0},
        {"400x900", "HD 400x900", 1149.0, 450000, 153000, 36400.0},
        {"400x990", "HD 400x990", 1262.0, 519000, 173000, 46900.0},
        {"400x1086", "HD 400x1086", 1386.0, 596000, 196000, 60500.0},
        {"400x1202", "HD 400x1202", 1530.0, 664000, 229000, 76200.0},
        {"400x1299", "HD 400x1299", 1655.0, 755000, 254000, 94400.0},
    };
    int hec = 0, ipeaa = 0, hd = 0;
    for (const auto& r : tablica) {
        SCOPED_TRACE(r.nazwa);
        auto v = wiersz("DHin.WAL", r.oznaczenie, 11);
        ASSERT_TRUE(v) << "DHin.WAL has no row " << r.oznaczenie;
        blisko((*v)[6], r.A, 0.01, "A");
        blisko((*v)[7], r.Iy, 0.01, "Iy");
        blisko((*v)[8], r.Iz, 0.01, "Iz");
        blisko((*v)[10], r.It, 0.05, "It");
        const std::string n = r.nazwa;
        hec += n.rfind(" C") == n.size() - 2;
        ipeaa += n.rfind(" AA") == n.size() - 3;
        hd += n.rfind("HD ", 0) == 0;
    }
    EXPECT_EQ(hec, 12);
    EXPECT_EQ(ipeaa, 9);
    EXPECT_EQ(hd, 42);
}

// The torsion constant of rolled I-sections of several families against the
// published It (EN 10365 and the producers' tables: ArcelorMittal for IPE,
// HE, IPE A, HP and IPN; Tata Steel for UB and UC). It must hold within 5 %
// everywhere, the root fillet large against the flange (HP, HE AA) included.
TEST(Dane_katalogu, torsion_constants_of_i_sections_agree_with_the_published_tables) {
    struct Wartosc {
        const char* plik;
        const char* oznaczenie;
        const char* nazwa;
        double It;  // cm4
    };
    const Wartosc tablica[] = {
        {"dipe.WAL", "300", "IPE 300", 20.1},
        {"dipe.WAL", "600", "IPE 600", 165},
        {"dhea.WAL", "300", "HE 300 A", 87.8},
        {"dhea.WAL", "800", "HE 800 A", 609},
        {"dheb.WAL", "200", "HE 200 B", 59.7},
        {"dhaa.WAL", "260", "HE 260 AA", 30.1},
        {"dhaa.WAL", "600", "HE 600 AA", 142},
        {"DHin.WAL", "A 240", "IPE A 240", 8.5},
        {"DHin.WAL", "305x40", "UB 305x165x40", 14.7},
        {"DHin.WAL", "254x254x89", "UC 254x254x89", 102},
        {"DHin.WAL", "320x88", "HP 320x88 (was 99.0 with the former formula)", 78.7},
        {"DHin.WAL", "400x213", "HP 400x213", 556},
        {"DHin.WAL", "260x54.1", "HD 260x54.1", 30.1},
        {"DHin.WAL", "400x1299", "HD 400x1299", 94400},
        // IPN (DIN 1025-1), ArcelorMittal table, tapered flanges.
        {"dnor.WAL", "80", "IPN 80", 0.87},
        {"dnor.WAL", "100", "IPN 100", 1.60},
        {"dnor.WAL", "140", "IPN 140", 4.32},
        {"dnor.WAL", "200", "IPN 200", 13.5},
        {"dnor.WAL", "260", "IPN 260", 33.5},
        {"dnor.WAL", "300", "IPN 300", 56.8},
        {"dnor.WAL", "380", "IPN 380", 141},
        {"dnor.WAL", "450", "IPN 450", 267},
        {"dnor.WAL", "500", "IPN 500", 402},
        {"dnor.WAL", "550", "IPN 550", 544},
        {"dnor.WAL", "600", "IPN 600", 787},
    };
    for (const auto& t : tablica) {
        SCOPED_TRACE(t.nazwa);
        auto v = wiersz(t.plik, t.oznaczenie, 11);
        ASSERT_TRUE(v) << t.plik << " has no row " << t.oznaczenie;
        blisko((*v)[10], t.It, 0.05, "It");
    }
}
