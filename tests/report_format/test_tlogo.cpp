/*
 * Checks the writer and readers of the logo settings. Tekst_tlogo turns a name and two sizes into
 * three CRLF lines. Czytaj_tlogo_z_wierszy reads three lines back into nazwa, H and V, or gives
 * nothing. Logo_naglowka looks in a folder for TLOGO.CFG and the picture it names. The last test
 * builds its own folder under the temp directory, named by process id, and removes it at the end.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "report_format/tlogo.h"

using namespace report_format;
namespace fs = std::filesystem;

namespace {

// Sizes keep a decimal point under either separator; each label starts
// in the next 14-column print zone.
TEST(Tlogo, TekstPlikuPodObomaSeparatorami) {
    // The separator object is made anew in each pass, so its setting lasts only that pass; both
    // passes expect the same text, so the written sizes do not follow the setting.
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        // Each label starts at column 15: "24.00" is 5 characters plus 9 blanks and "9.50" is 4
        // plus 10, both making 14.
        EXPECT_EQ(Tekst_tlogo({"Superfirma.bmp", 24.0f, 9.5f}),
                  "Superfirma.bmp\r\n"
                  "24.00         Poz_skalowany\r\n"
                  "9.50          Pio_skalowany\r\n");
    }
}

TEST(Tlogo, OdczytZPrzecinkiemWNazwie) {
    // The comma stays in the name, so the name line is taken whole and never split into fields.
    auto l =
        Czytaj_tlogo_z_wierszy({"Firma, oddział 2.bmp", "24.00         Poz_skalowany", "19.00         Pio_skalowany"});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->nazwa, "Firma, oddział 2.bmp");
    EXPECT_EQ(l->H, 24.0f);
    EXPECT_EQ(l->V, 19.0f);
    // What is written reads back the same.
    auto t = Czytaj_tlogo_z_wierszy({"\"logo.bmp\"", "19,5", "  9.50"});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->nazwa, "logo.bmp");
    EXPECT_EQ(t->H, 19.5f);
    EXPECT_EQ(t->V, 9.5f);
}

TEST(Tlogo, NieczytelnePlikiNieDajaLogo) {
    // The cases are: no lines, a missing third line, an empty name, a non-number, a zero size, a
    // negative size, and 1e9; each must be refused.
    std::vector<std::vector<std::string>> zle = {{},
                                                 {"logo.bmp", "24.00"},
                                                 {"", "24.00", "19.00"},
                                                 {"logo.bmp", "abc", "19.00"},
                                                 {"logo.bmp", "0.00", "19.00"},
                                                 {"logo.bmp", "24.00", "-1"},
                                                 {"logo.bmp", "24.00", "1e9"}};
    // The streamed line count only hints at which case failed, since several cases have three
    // lines.
    for (const auto& w : zle) EXPECT_FALSE(Czytaj_tlogo_z_wierszy(w)) << w.size();
}

TEST(Tlogo, LogoNaglowkaTylkoGdyObrazIstnieje) {
    fs::path d = fs::temp_directory_path() / ("tlogo_" + std::to_string(::getpid()));
    fs::create_directories(d);
    EXPECT_FALSE(Logo_naglowka(d));  // no Tlogo.cfg
    // The settings file is written with the same writer checked above, using a name that holds a
    // comma and a blank.
    std::ofstream(d / "TLOGO.CFG") << Tekst_tlogo({"Firma, A.bmp", 24, 9.5f});
    EXPECT_FALSE(Logo_naglowka(d));  // no picture
    // The picture only has to exist for the logo to be returned; these two bytes are never checked
    // as an image here.
    std::ofstream(d / "Firma, A.bmp") << "BM";
    auto l = Logo_naglowka(d);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->nazwa, "Firma, A.bmp");
    fs::remove_all(d);
}

}  // namespace
