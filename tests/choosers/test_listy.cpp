// Catalogue list fillers and the built-up name prefix, on the shipped
// catalogue and on small fixture catalogues that show the faults.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "choosers/listy.h"
#include "core/files.h"
#include "core/model.h"
#include "section/catalogue.h"

namespace {

namespace fs = std::filesystem;

// A program folder of the test's own; the previous one is restored.
class Folder {
public:
    explicit Folder(const std::string& nazwa) {
        folder_ = fs::temp_directory_path() / ("quorzel_listy_" + nazwa);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        poprzedni_ = core::folder_programu();
        core::ustaw_folder_programu(folder_);
    }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni_);
        fs::remove_all(folder_);
    }
    void plik(const std::string& nazwa, const std::vector<std::string>& linie) const {
        std::ofstream out(folder_ / nazwa, std::ios::binary);
        for (const auto& l : linie) out << l << "\r\n";
    }

private:
    fs::path folder_, poprzedni_;
};

// The shipped catalogue with its index, as start-up reads it.
core::Model z_katalogiem() {
    core::ustaw_folder_programu(QUORZEL_PROGRAM_DIR);
    core::Model m;
    std::string blad;
    EXPECT_TRUE(section::Czytaj_indeks_katalogu(m, &blad)) << blad;
    return m;
}

std::vector<std::string> dane(const std::string& plik) {
    auto w = core::czytaj_wiersze(core::plik_programu(plik)).value();
    return {w.begin() + 2, w.end()};
}

std::string ogon(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

}  // namespace

TEST(Wypelnij_blok_dhin, GirderModeListsTheBlockByTheIndexOffsets) {
    core::Model m = z_katalogiem();
    m.Tryb_rygla = 1;
    m.Kod_przekroju = "DTWA";
    auto l = choosers::Wypelnij_blok_dhin(m, "dwbs", "BS", 10);
    EXPECT_TRUE(l.blad.empty()) << l.blad;
    EXPECT_EQ(m.Kod_rygla, "dwbs");
    EXPECT_EQ(m.Kod_przekroju, "DTWA");
    const int bs = m.GdzieBS, jis = m.GdzieJIS;
    ASSERT_EQ(static_cast<int>(l.pozycje.size()), jis - bs);
    auto d = dane("DHin.WAL");
    for (int i = 0; i < jis - bs; ++i)
        EXPECT_EQ(l.pozycje[static_cast<std::size_t>(i)], "BS" + ogon(d[static_cast<std::size_t>(bs + i)], 10));
}

TEST(Wypelnij_blok_dhin, EveryBlockEndsWhereTheNextBegins) {
    // The block lengths come from the shipped files themselves: line 3 of
    // Katalog.WAL gives the rows of DHin.WAL before each of its eight
    // family blocks, the data rows of DHin.WAL end the last (HD) block.
    // Block k holds the rows from index k - 1 (0 for the first) to
    // index k; for the index 12 24 ... 158 and 200 rows: 12, 12, ..., 42.
    core::Model m = z_katalogiem();
    const auto katalog = core::czytaj_wiersze(core::plik_programu("Katalog.WAL")).value();
    ASSERT_GE(katalog.size(), 3u);
    std::vector<int> granice{0};
    std::istringstream indeks(katalog[2]);
    for (int g = 0; indeks >> g;) granice.push_back(g);
    ASSERT_EQ(granice.size(), 9u) << katalog[2];
    granice.push_back(static_cast<int>(dane("DHin.WAL").size()));
    const char* const kody[] = {"dhin", "dhec", "dwuw", "dwbs", "djis", "dbs2", "dipa", "dthp", "dthd"};
    for (std::size_t b = 0; b < std::size(kody); ++b) {
        const int n = granice[b + 1] - granice[b];
        ASSERT_GT(n, 0) << kody[b] << ": the shipped index is not increasing";
        auto l = choosers::Wypelnij_blok_dhin(m, kody[b], "", 8);
        EXPECT_EQ(static_cast<int>(l.pozycje.size()), n) << kody[b];
        EXPECT_TRUE(l.blad.empty()) << kody[b] << ": " << l.blad;
    }
}

TEST(Wypelnij_blok_dhin, OtherHeSectionsStopAtTheHecBlock) {
    // Line 1 of DHin.WAL counts every row of the file; the "other HE"
    // sections are only the rows before the HEC block.
    core::Model m = z_katalogiem();
    auto l = choosers::Wypelnij_blok_dhin(m, "dhin", " HE", 8);
    EXPECT_EQ(static_cast<int>(l.pozycje.size()), m.GdzieHEC);
}

TEST(Wypelnij_blok_dhin, UnknownCodeListsNothing) {
    core::Model m = z_katalogiem();
    auto l = choosers::Wypelnij_blok_dhin(m, "dxyz", "", 8);
    EXPECT_TRUE(l.pozycje.empty());
}

TEST(Wypelnij_blok_dhin, AnIndexThatDoesNotFitTheFileIsReported) {
    // Fixture: a DHin.WAL of 5 rows while the index places HD after row 149.
    Folder f("dhin_krotki");
    f.plik("DHin.WAL", {"5 DHin", "h b", "r1  A", "r2  B", "r3  C", "r4  D", "r5  E"});
    core::Model m;
    m.GdzieHEC = 1, m.GdzieW = 2, m.GdzieBS = 3, m.GdzieJIS = 3, m.GdzieBSUC = 4;
    m.GdzieIPEAA = 4, m.GdzieHP = 5, m.GdzieHD = 149;
    auto hd = choosers::Wypelnij_blok_dhin(m, "dthd", "HD", 2);
    EXPECT_TRUE(hd.pozycje.empty());
    EXPECT_NE(hd.blad.find("DHin.WAL"), std::string::npos);
    // BS-UB has no rows between its offset and JIS's: an empty block is an
    // index fault, not an empty family.
    auto bs = choosers::Wypelnij_blok_dhin(m, "dwbs", "", 2);
    EXPECT_TRUE(bs.pozycje.empty());
    EXPECT_FALSE(bs.blad.empty());
    auto w = choosers::Wypelnij_blok_dhin(m, "dwuw", "W", 1);
    ASSERT_EQ(w.pozycje.size(), 1u);
    EXPECT_EQ(w.pozycje[0], "WC");
}

TEST(Wypelnij_rodzine, CountLargerThanTheRowsStopsAtTheEndOfTheFile) {
    // Fixture: line 1 announces 25 rows, the file holds 3.
    Folder f("rodzina_krotka");
    f.plik("dxxx.WAL", {"25  fixture", "h b", "1.0 2.0     X100", "1.0 2.0     X120", "1.0 2.0 X1"});
    core::Model m;
    auto l = choosers::Wypelnij_rodzine(m, "dxxx", "I", 4);
    EXPECT_EQ(m.Kod_przekroju, "dxxx");  // member mode, WSKw(1) never written
    ASSERT_EQ(l.pozycje.size(), 3u);
    EXPECT_EQ(l.pozycje[0], "IX100");
    EXPECT_EQ(l.pozycje[2], "I0 X1");
    EXPECT_NE(l.blad.find("dxxx.WAL"), std::string::npos);
}

TEST(Wypelnij_rodzine, CountIsTakenFromTheFirstThreeCharacters) {
    Folder f("rodzina_liczba");
    std::vector<std::string> linie{"1000 rows", "h"};
    for (int i = 0; i < 120; ++i) linie.push_back("row " + std::to_string(i));
    f.plik("dyyy.WAL", linie);
    core::Model m;
    EXPECT_EQ(choosers::Wypelnij_rodzine(m, "dyyy", "", 3).pozycje.size(), 100u);
}

TEST(Wypelnij_rodzine, RowShorterThanNIsListedWholeAndMissingFileIsReported) {
    Folder f("rodzina_krotki_wiersz");
    f.plik("dzzz.WAL", {"1 ", "h", "AB"});
    core::Model m;
    auto l = choosers::Wypelnij_rodzine(m, "dzzz", "P", 10);
    ASSERT_EQ(l.pozycje.size(), 1u);
    EXPECT_EQ(l.pozycje[0], "PAB");
    auto brak = choosers::Wypelnij_rodzine(m, "dbrak", "", 4);
    EXPECT_TRUE(brak.pozycje.empty());
    EXPECT_NE(brak.blad.find("dbrak.WAL"), std::string::npos);
}

TEST(Wypelnij_rodzine, MemberModeKeepsTheCodeOfAMultiBranchMember) {
    core::Model m = z_katalogiem();
    m.Kod_przekroju = "w2k5";
    m.WSKw[1] = core::int16{3};
    choosers::Wypelnij_rodzine(m, "dheb", " HEB", 4);
    EXPECT_EQ(m.Kod_przekroju, "w2k5");
    m.WSKw[1] = core::int16{2};
    auto l = choosers::Wypelnij_rodzine(m, "dheb", " HEB", 4);
    EXPECT_EQ(m.Kod_przekroju, "dheb");
    ASSERT_EQ(l.pozycje.size(), 24u);
    EXPECT_EQ(l.pozycje[0], " HEB 100");
}

TEST(Wypelnij_ceowniki_katowniki, BlocksByTheirOffsets) {
    core::Model m;
    core::ustaw_folder_programu(QUORZEL_PROGRAM_DIR);
    // With the offsets 0: "cnor" and "krow" list nothing, "cAST" the first
    // 7 rows, "kroA" the first 13, "kroB" every row (67 in the file).
    EXPECT_TRUE(choosers::Wypelnij_ceowniki(m, "cnor", "", 4).pozycje.empty());
    EXPECT_EQ(choosers::Wypelnij_ceowniki(m, "cAST", "C", 17).pozycje.size(), 7u);
    EXPECT_TRUE(choosers::Wypelnij_katowniki(m, "krow", "L", 8).pozycje.empty());
    EXPECT_EQ(choosers::Wypelnij_katowniki(m, "kroA", "L", 8).pozycje.size(), 13u);
    EXPECT_EQ(choosers::Wypelnij_katowniki(m, "kroB", "L", 8).pozycje.size(), 67u);
    // The shipped index: channels 18 + 7, angles 42, 13 and 67 - 55 = 12.
    core::Model k = z_katalogiem();
    EXPECT_EQ(choosers::Wypelnij_ceowniki(k, "cnor", "", 4).pozycje.size(), static_cast<size_t>(k.GdzieCAST));
    auto ast = choosers::Wypelnij_ceowniki(k, "cAST", "C", 17);
    ASSERT_EQ(ast.pozycje.size(), 7u);
    EXPECT_EQ(ast.pozycje[0], "C" + ogon(dane("Cnor.WAL")[static_cast<std::size_t>(k.GdzieCAST)], 17));
    EXPECT_EQ(choosers::Wypelnij_katowniki(k, "kroB", "L", 8).pozycje.size(), static_cast<size_t>(67 - k.GdzieKroB));
}

TEST(Wypelnij_katowniki, TotalLargerThanTheRowsStopsAtTheEnd) {
    Folder f("katowniki_krotki");
    f.plik("Krow.WAL", {"40  katowniki", "a t", "20x20x3", "25x25x3"});
    core::Model m;
    auto l = choosers::Wypelnij_katowniki(m, "kroB", "L", 7);
    EXPECT_EQ(l.pozycje.size(), 2u);
    EXPECT_FALSE(l.blad.empty());
}

TEST(Ustaw_prefiks_nazwy, ByTheMembersCode) {
    const std::pair<const char*, const char*> przypadki[] = {{"sksc", "Skrzynka z "},
                                                             {"skcz", "Rura z ceowników "},
                                                             {"w2k5", "2-gałęziowy z "},
                                                             {"w4kw", "4-gałęz. z rur kwadratowych"},
                                                             {"krtw", ""},
                                                             {"DTWA", ""},
                                                             {"", ""}};
    for (const auto& [kod, prefiks] : przypadki) {
        core::Model m;
        m.Kod_przekroju = kod;
        m.Prefiks_nazwy = "stary";
        m.Opis_przekroju = "HEB 200";
        EXPECT_EQ(choosers::Ustaw_prefiks_nazwy(m), std::string(prefiks) + "HEB 200") << kod;
        EXPECT_EQ(m.Prefiks_nazwy, prefiks) << kod;
    }
}
