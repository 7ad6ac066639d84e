/*
 * Checks the buckling data dump: the rows built from pinned-pinned case 1 in both planes, the
 * decimal separator in force, and the file a save writes into the program folder. Each plane fills
 * a block of nine rows, rows 18 to 28 follow, 29 in all.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "stability/zrzut_wyboczenia.h"

namespace {

// Case 1 (pinned-pinned, mu 1.00) in both planes, lengths 3000 and 4000 mm,
// no girders: worked out from the line masks of the dump.
core::Model przypadek_1() {
    core::Model m;
    m.Wyboczenie.Mi = {1.0f, 1.0f};
    m.Wyboczenie.Dlugosc_wybocz = {3000.0f, 4000.0f};
    return m;
}

TEST(Zrzut_wyboczenia, PrzypadekPierwszyWObuPlaszczyznach) {
    // While this object lives '.' is the decimal mark, so the numbers below end in a dot.
    core::Separator_zakresowy kropka('.');
    core::Model m = przypadek_1();
    const auto L = stability::Wiersze_danych_wyboczenia(m.Wyboczenie);
    ASSERT_EQ(L.size(), 29u);
    for (int p = 0; p < 2; ++p) {
        // Plane p's rows start at 9 p: rows 0 to 8 for y, 9 to 17 for z.
        const int o = 9 * p;
        for (int l : {0, 1, 2, 5}) EXPECT_EQ(L[o + l], "0") << "line " << o + l + 1;
        // "####0." then "  #######0." (or "  ######0.") then "  #0"
        for (int l : {3, 4, 6, 7}) EXPECT_EQ(L[o + l], "0.  0.  0") << "line " << o + l + 1;
    }
    // The ninth row of a block holds mu to two decimals, then the length twice.
    EXPECT_EQ(L[8], "1.00  3000. 3000.");
    EXPECT_EQ(L[17], "1.00  4000. 4000.");
    EXPECT_EQ(L[18], "0.00  0.");
    EXPECT_EQ(L[19], "123456789");
    EXPECT_EQ(L[20], "123456789");
    for (int l : {21, 23, 25, 27}) EXPECT_EQ(L[l], "0");
    for (int l : {22, 24, 26, 28}) EXPECT_EQ(L[l], "  0.  0.");
    EXPECT_EQ(m.Wyboczenie.Kopia_dlugosci[1], 4000.0f);
}

TEST(Zrzut_wyboczenia, PrzecinekSystemuIDrugiZapisZastepujePlik) {
    const auto folder = std::filesystem::temp_directory_path() / "quorzel_zrzut";
    std::filesystem::create_directories(folder);
    // Redirects the program folder, so the save lands in folder/hmsys.slu.
    core::ustaw_folder_programu(folder);
    core::Separator_zakresowy przecinek(',');
    core::Model m = przypadek_1();
    m.Wyboczenie.Mi[0] = 0.7f;
    ASSERT_TRUE(stability::Zapisz_dane_wyboczenia(m));
    ASSERT_TRUE(stability::Zapisz_dane_wyboczenia(m));
    const auto L = core::czytaj_wiersze(folder / "hmsys.slu");
    ASSERT_TRUE(L);
    ASSERT_EQ(L->size(), 29u);  // replaced, never appended
    // With ',' in force mu 0.7 prints as 0,70.
    EXPECT_EQ((*L)[8], "0,70  3000, 3000,");
    std::filesystem::remove_all(folder);
}

}  // namespace
