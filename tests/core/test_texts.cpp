/*
 * Tests core::Wczytaj_teksty, which fills Model::Teksty[1..137] with the texts of the language in
 * Model::jezyk, read from HmPL.txt for 0 or HmGB.txt for 1 in the program folder. The fixture
 * points the program folder at a fresh temporary folder for each test and restores it afterwards,
 * so each test writes there the files it needs. Every refusal must return false and show a message
 * through the ScriptedPort titled "UWAGA" or "WARNING" that names the file and its fault, and
 * where checked it must leave Teksty untouched. The installed files in the source tree's data
 * folder are also loaded and counted through czytaj_wiersze.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "core/files.h"
#include "core/model.h"
#include "core/texts.h"
#include "scripted_port.h"

#include <functional>

namespace fs = std::filesystem;
using testing_support::ScriptedPort;

namespace {

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs run side by side out of each other's
        // folders; remove_all clears whatever an earlier run left there.
        dir_ = fs::temp_directory_path() / ("quorzel_texts_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The program folder setting outlives the test, so the old one is kept here and put back
        // in TearDown.
        old_ = core::folder_programu();
        core::ustaw_folder_programu(dir_);
    }
    void TearDown() override {
        core::ustaw_folder_programu(old_);
        fs::remove_all(dir_);
    }
    void write(const std::string& name, int lines) {
        std::ofstream f(dir_ / name, std::ios::binary);
        // Lines end in CR LF and carry a comma and a trailing blank, so the loader's handling of
        // each shows in the expected texts.
        for (int k = 1; k <= lines; ++k) f << "tekst " << k << ", z przecinkiem \r\n";
    }
    fs::path dir_, old_;
};

TEST_F(TextsTest, LoadsExactly137LinesOfTheLanguage) {
    write("HmGB.txt", 138);
    core::Model m;
    m.jezyk = 1;
    ScriptedPort port;
    ASSERT_TRUE(core::Wczytaj_teksty(m, port));
    EXPECT_EQ(m.Teksty[1], "tekst 1, z przecinkiem ");  // whole line, trailing blank kept
    EXPECT_EQ(m.Teksty[137], "tekst 137, z przecinkiem ");
    EXPECT_EQ(m.Teksty[0], "");
}

TEST_F(TextsTest, MissingOrShortFileIsNamedAndStops) {
    core::Model m;
    // Set before both failing calls and checked after them, so neither refusal may overwrite texts
    // already in the model.
    m.Teksty[5] = "kept";
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "HmPL.txt");
    EXPECT_FALSE(core::Wczytaj_teksty(m, port));
    write("HmPL.txt", 136);
    // One line short of 137: the message gives the count found.
    port.oczekuj_komunikatu("UWAGA", "ma 136 wierszy");
    EXPECT_FALSE(core::Wczytaj_teksty(m, port));
    EXPECT_EQ(m.Teksty[5], "kept");
}

std::string installed(const char* name) {
    std::ifstream f(fs::path(QUORZEL_SOURCE_DIR) / "data" / name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Damaged files of both languages, each refused with a message naming the
// file and saying what is wrong, the texts left as they were.
TEST_F(TextsTest, DamagedFileIsRefusedWithItsFault) {
    struct Przypadek {
        int jezyk;
        std::string opis, bajty, fragment;
    };
    const std::string pl = installed("HmPL.txt"), gb = installed("HmGB.txt");
    // The Polish file as UTF-16 (little-endian, with its mark): every other byte NUL.
    std::string utf16 = "\xFF\xFE";
    // Each byte followed by a NUL, after the FF FE mark, gives little-endian UTF-16 of the first
    // 2000 bytes.
    for (char c : pl.substr(0, 2000)) utf16 += std::string{c, '\0'};
    std::string dlugi = pl;
    dlugi.insert(dlugi.find('\n') + 1, std::string(5000, 'x'));  // line 2 of 5000 + its own bytes
    // The expected fragments show the loader naming the line at which a text stands out of place
    // and which text that is; the lost-line case appends "x" so the file keeps its line count and
    // only the order is wrong.
    const std::vector<Przypadek> przypadki = {
        {0, "one line more at the top", "Nowa linia\r\n" + pl, "w wierszu 7 stoi tekst nr 6"},
        {1, "one line more at the top", "New line\r\n" + gb, "line 7 holds text no. 6"},
        {0, "a line lost before text 100",
         pl.substr(0, pl.find("(rezerwa 99)")) + pl.substr(pl.find('\n', pl.find("(rezerwa 99)")) + 1) + "x\r\n",
         "w wierszu 99 stoi tekst nr 100"},
        {0, "UTF-16", utf16, "UTF-16"},
        {1, "UTF-16", "\xFE\xFF" + std::string(300, '\0'), "UTF-16"},
        {0, "a line far too long", dlugi, "wiersz 2 ma ponad 4096 bajtów"},
        {1, "a line far too long", std::string(100000, 'y'), "line 1 is longer than 4096 bytes"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string name = p.jezyk == 1 ? "HmGB.txt" : "HmPL.txt";
        {
            std::ofstream f(dir_ / name, std::ios::binary | std::ios::trunc);
            f << p.bajty;
        }
        core::Model m;
        m.jezyk = static_cast<core::int16>(p.jezyk);
        m.Teksty[5] = "kept";
        ScriptedPort port;
        port.oczekuj_komunikatu(p.jezyk == 1 ? "WARNING" : "UWAGA", name);
        EXPECT_FALSE(core::Wczytaj_teksty(m, port));
        EXPECT_EQ(m.Teksty[5], "kept");
        // at(0) throws if nothing was shown, so a silent refusal fails too.
        EXPECT_NE(port.pokazane.at(0).find(p.fragment), std::string::npos) << port.pokazane.at(0);
        fs::remove(dir_ / name);
    }
}

// The installed files load, and a line after the 137th is not read.
TEST_F(TextsTest, InstalledFilesLoadAndLinesAfterTheLastAreIgnored) {
    for (int jezyk : {0, 1}) {
        const std::string name = jezyk == 1 ? "HmGB.txt" : "HmPL.txt";
        {
            std::ofstream f(dir_ / name, std::ios::binary);
            f << installed(name.c_str()) << "(unused 3)\r\n" << std::string(100000, 'z') << "\r\n";
        }
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        ScriptedPort port;
        ASSERT_TRUE(core::Wczytaj_teksty(m, port)) << name;
        EXPECT_EQ(m.Teksty[6], jezyk == 1 ? "(unused 6)" : "(nieużywany 6)");
        const auto wiersze = core::czytaj_wiersze(fs::path(QUORZEL_SOURCE_DIR) / "data" / name);
        ASSERT_TRUE(wiersze);
        // czytaj_wiersze counts from 0, so its entry 136 is text 137.
        EXPECT_EQ(m.Teksty[137], wiersze->at(136));
    }
}

// What stands in place of the file is named, not called missing.
TEST_F(TextsTest, NoRegularFileInItsPlaceIsNamed) {
    struct Przypadek {
        std::string opis;
        std::function<void(const fs::path&)> zrob;
        std::string fragment_pl, fragment_gb;
    };
    const std::vector<Przypadek> przypadki = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "to folder", "it is a folder"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "to urządzenie lub potok",
         "it is a device or a pipe"},
        {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "to urządzenie lub potok",
         "it is a device or a pipe"},
    };
    for (const auto& p : przypadki)
        for (int jezyk : {0, 1}) {
            SCOPED_TRACE(p.opis + (jezyk ? " (English)" : ""));
            const std::string name = jezyk == 1 ? "HmGB.txt" : "HmPL.txt";
            p.zrob(dir_ / name);
            core::Model m;
            m.jezyk = static_cast<core::int16>(jezyk);
            ScriptedPort port;
            port.oczekuj_komunikatu(jezyk == 1 ? "WARNING" : "UWAGA", jezyk == 1 ? p.fragment_gb : p.fragment_pl);
            EXPECT_FALSE(core::Wczytaj_teksty(m, port));
            EXPECT_EQ(port.pokazane.at(0).find(jezyk == 1 ? "missing" : "Brak pliku"), std::string::npos);
            // Removes the link itself, not /dev/zero, and the folder while it is still empty, so
            // the next case can create its own.
            fs::remove(dir_ / name);
        }
}

TEST(InstalledTexts, BothLanguageFilesHave137Lines) {
    for (const char* name : {"HmPL.txt", "HmGB.txt"}) {
        auto lines = core::czytaj_wiersze(fs::path(QUORZEL_SOURCE_DIR) / "data" / name);
        ASSERT_TRUE(lines) << name;
        EXPECT_EQ(lines->size(), 137u) << name;
        // No line of either file may be empty; i + 1 reports lines counted from 1.
        for (size_t i = 0; i < lines->size(); ++i) EXPECT_FALSE((*lines)[i].empty()) << name << " line " << i + 1;
    }
}

}  // namespace
