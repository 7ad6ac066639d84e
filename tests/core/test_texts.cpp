#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/model.h"
#include "core/texts.h"
#include "scripted_port.h"

namespace fs = std::filesystem;
using testing_support::ScriptedPort;

namespace {

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quorzel_texts_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = core::folder_programu();
        core::ustaw_folder_programu(dir_);
    }
    void TearDown() override {
        core::ustaw_folder_programu(old_);
        fs::remove_all(dir_);
    }
    void write(const std::string& name, int lines) {
        std::ofstream f(dir_ / name, std::ios::binary);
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
    m.Teksty[5] = "kept";
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "HmPL.txt");
    EXPECT_FALSE(core::Wczytaj_teksty(m, port));
    write("HmPL.txt", 136);
    port.oczekuj_komunikatu("UWAGA", "ma 136 wierszy");
    EXPECT_FALSE(core::Wczytaj_teksty(m, port));
    EXPECT_EQ(m.Teksty[5], "kept");
}

TEST(InstalledTexts, BothLanguageFilesHave137Lines) {
    for (const char* name : {"HmPL.txt", "HmGB.txt"}) {
        auto lines = core::czytaj_wiersze(fs::path(QUORZEL_SOURCE_DIR) / "data" / name);
        ASSERT_TRUE(lines) << name;
        EXPECT_EQ(lines->size(), 137u) << name;
        for (size_t i = 0; i < lines->size(); ++i) EXPECT_FALSE((*lines)[i].empty()) << name << " line " << i + 1;
    }
}

}  // namespace
