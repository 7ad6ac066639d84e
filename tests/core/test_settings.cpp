// The settings file: layout, round trip, and the fall-back for a missing,
// short or corrupt file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "scripted_port.h"

namespace fs = std::filesystem;
using core::Model;
using testing_support::ScriptedPort;

namespace {

// Every model variable the settings file holds.
void expect_same_settings(const Model& a, const Model& b) {
    EXPECT_EQ(a.jezyk, b.jezyk);
    EXPECT_EQ(a.BW0_Color1, b.BW0_Color1);
    EXPECT_EQ(a.Numer_strony_do_druku, b.Numer_strony_do_druku);
    EXPECT_EQ(a.Tytul_1, b.Tytul_1);
    EXPECT_EQ(a.Tytul_2, b.Tytul_2);
    EXPECT_EQ(a.Typ_profilu, b.Typ_profilu);
    EXPECT_EQ(a.Rozmiar_profilu, b.Rozmiar_profilu);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(a.Ustawienia.W[r][c], b.Ustawienia.W[r][c]) << r << "," << c;
    EXPECT_EQ(a.Ustawienia.Teksty_przejsciowe, b.Ustawienia.Teksty_przejsciowe);
    EXPECT_FLOAT_EQ(a.Domysl_Ly, b.Domysl_Ly);
    EXPECT_EQ(a.Domysl_przyp_y, b.Domysl_przyp_y);
    EXPECT_FLOAT_EQ(a.Domysl_Lz, b.Domysl_Lz);
    EXPECT_EQ(a.Domysl_przyp_z, b.Domysl_przyp_z);
    EXPECT_FLOAT_EQ(a.Domysl_LT, b.Domysl_LT);
    EXPECT_EQ(a.Domysl_miT_1000, b.Domysl_miT_1000);
    EXPECT_FLOAT_EQ(a.Ostatni_rygiel_L, b.Ostatni_rygiel_L);
    EXPECT_FLOAT_EQ(a.Ostatni_rygiel_J, b.Ostatni_rygiel_J);
    EXPECT_EQ(a.Ostatni_rygiel_utw, b.Ostatni_rygiel_utw);
    EXPECT_EQ(a.Charobcy, b.Charobcy);
    EXPECT_EQ(a.Charobcz, b.Charobcz);
    EXPECT_FLOAT_EQ(a.M3y, b.M3y);
    EXPECT_FLOAT_EQ(a.M3z, b.M3z);
    EXPECT_EQ(a.Charobcs, b.Charobcs);
    EXPECT_FLOAT_EQ(a.Lycr, b.Lycr);
    EXPECT_FLOAT_EQ(a.Lzcr, b.Lzcr);
    EXPECT_FLOAT_EQ(a.Lscr, b.Lscr);
    EXPECT_EQ(a.Sa_stezenia_1_nie_ma_0, b.Sa_stezenia_1_nie_ma_0);
    EXPECT_EQ(a.Kod_przekroju, b.Kod_przekroju);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(a.Sily[i], b.Sily[i]) << i;
    EXPECT_EQ(a.Zadanie, b.Zadanie);
    EXPECT_EQ(a.Nr_stali, b.Nr_stali);
    EXPECT_FLOAT_EQ(a.Granica_plast, b.Granica_plast);
    EXPECT_FLOAT_EQ(a.Granica_plast_40, b.Granica_plast_40);
    EXPECT_EQ(a.Nazwa_stali, b.Nazwa_stali);
    EXPECT_FLOAT_EQ(a.gamaM, b.gamaM);
    EXPECT_EQ(a.nr_obrazka_znakow, b.nr_obrazka_znakow);
    EXPECT_EQ(a.Goraco_zimno, b.Goraco_zimno);
    EXPECT_FLOAT_EQ(a.Wymiary.Wym_h, b.Wymiary.Wym_h);
    EXPECT_FLOAT_EQ(a.Wymiary.Wym_b, b.Wymiary.Wym_b);
    EXPECT_FLOAT_EQ(a.Wymiary.Wym_tf, b.Wymiary.Wym_tf);
    EXPECT_FLOAT_EQ(a.Wymiary.Wym_tw, b.Wymiary.Wym_tw);
    EXPECT_FLOAT_EQ(a.Wymiary.Wym_r, b.Wymiary.Wym_r);
}

std::vector<std::string> lines_of(Model& m) { return core::podziel_wiersze(core::Tekst_ustawien(m)); }

Model read_back(Model& m) {
    Model r;
    auto w = core::Czytaj_ustawienia_z_wierszy(r, lines_of(m));
    EXPECT_TRUE(w.ok());
    return r;
}

class SettingsTest : public ::testing::TestWithParam<char> {
protected:
    core::Separator_zakresowy sep_{GetParam()};
};

TEST_P(SettingsTest, InstalledFileEqualsBuiltInDefaults) {
    auto bytes = core::czytaj_bajty(fs::path(QUORZEL_SOURCE_DIR) / "data" / "Vqsys.cfg");
    ASSERT_TRUE(bytes) << "data/Vqsys.cfg missing";
    Model from_file;
    auto w = core::Czytaj_ustawienia_z_wierszy(from_file, core::podziel_wiersze(*bytes));
    EXPECT_TRUE(w.ok());
    Model def;
    core::Ustawienia_domyslne(def);
    expect_same_settings(from_file, def);
    // The text the writer produces is the installed file, byte for byte.
    EXPECT_EQ(core::Tekst_ustawien(from_file), *bytes);
    EXPECT_EQ(lines_of(def).size(), 37u);
}

TEST_P(SettingsTest, RoundTripKeepsEveryValue) {
    Model m;
    core::Ustawienia_domyslne(m);
    m.jezyk = 1;
    m.Numer_strony_do_druku = 12;
    m.Tytul_1 = "Hala A, oś 3, słup S-1";
    m.Tytul_2 = "  wariant 2, obciążenie: śnieg  ";
    m.Nazwa_stali = "S 355, wg producenta";
    m.Nr_stali = 6;
    m.Granica_plast = 340;
    m.Granica_plast_40 = 320;
    m.gamaM = 1.15f;
    m.Domysl_Ly = 750.5f;
    m.Sily = {-120.5f, 12.25f, 0.04f, -3, 7.5f, 0.01f, -44.44f, 1, 2, 3};
    m.Charobcy = -1;  // written on purpose by the member dialogs; stays
    m.M3y = 15.75f;
    m.Sa_stezenia_1_nie_ma_0 = -1;
    m.Zadanie = 1;
    m.Kod_przekroju = "DTSS";
    m.Wymiary = {450, 220, 14, 9, 6.3f};  // r reads back from the tube cell W(2,4)
    Model r = read_back(m);
    expect_same_settings(r, m);
    // Numbers written as numbers take their shortest exact form, with points.
    auto L = lines_of(m);
    EXPECT_EQ(L[34].substr(0, 6), " 1.15 ");
    EXPECT_EQ(L[22].substr(0, 7), " 750.5 ");
    EXPECT_EQ(L[29].substr(0, 7), "-120.50");
    EXPECT_NE(L[29].find("12.25"), std::string::npos);
    EXPECT_EQ(L[3], m.Tytul_1);
    EXPECT_EQ(L[33], m.Nazwa_stali);
    EXPECT_EQ(L[32].substr(0, 3), " 6 ");
    EXPECT_NE(L[32].find("340"), std::string::npos);
    EXPECT_EQ(L[27].substr(0, 3), " 1 ");
}

// A text of the user with line breaks in it (a pasted title, a grade
// name) stays on its own line: each break is a blank, so the file still
// has 37 lines and every later setting is read from its own line.
TEST_P(SettingsTest, LineBreaksInTextsNeverMoveTheLaterLines) {
    Model m;
    core::Ustawienia_domyslne(m);
    m.Tytul_1 = "Hala A\r\noś 3";
    m.Tytul_2 = "wariant\n2\rkoniec";
    m.Nazwa_stali = "S 355\r\n";
    m.Ustawienia.Teksty_przejsciowe[1] = "rygiel\nL_J";
    m.Nr_stali = 6;
    m.Granica_plast = 340;
    m.Granica_plast_40 = 320;
    m.gamaM = 1.15f;
    m.Goraco_zimno = 1;
    const auto L = lines_of(m);
    ASSERT_EQ(L.size(), 37u);
    EXPECT_EQ(L[3], "Hala A oś 3");
    EXPECT_EQ(L[4], "wariant 2 koniec");
    EXPECT_EQ(L[33], "S 355 ");
    Model r;
    EXPECT_TRUE(core::Czytaj_ustawienia_z_wierszy(r, L).ok());
    EXPECT_EQ(r.Tytul_1, "Hala A oś 3");
    EXPECT_EQ(r.Nazwa_stali, "S 355 ");
    EXPECT_EQ(r.Ustawienia.Teksty_przejsciowe[1], "rygiel L_J");
    EXPECT_FLOAT_EQ(r.gamaM, 1.15f);
    EXPECT_EQ(r.Goraco_zimno, 1);
    EXPECT_EQ(r.Nr_stali, 6);
}

// The words after the numbers of a line are read as they will be written
// back: control characters in front of them are blanks and trimmed, so a
// second save writes the same line as the first.
TEST_P(SettingsTest, ControlCharactersBeforeTheTrailingWordsReadAsTheyAreWritten) {
    Model m;
    core::Ustawienia_domyslne(m);
    auto L = lines_of(m);
    L[22] = " 3000 1 3000 1 3000 1000 " + std::string(3, '\0') + "Ly_py_L\t0 \x7f";
    Model r;
    core::Czytaj_ustawienia_z_wierszy(r, L);
    EXPECT_EQ(r.Ustawienia.Teksty_przejsciowe[0], "Ly_py_L 0");
    const auto once = lines_of(r);
    Model r2;
    core::Czytaj_ustawienia_z_wierszy(r2, once);
    EXPECT_EQ(lines_of(r2), once);
}

TEST(Jeden_wiersz, LineBreaksAndControlCharactersBecomeBlanks) {
    EXPECT_EQ(core::Jeden_wiersz("a\r\nb"), "a b");
    EXPECT_EQ(core::Jeden_wiersz("a\nb\rc\td"), "a b c d");
    EXPECT_EQ(core::Jeden_wiersz("\r\n\r\n"), "  ");
    EXPECT_EQ(core::Jeden_wiersz("łódź, 3"), "łódź, 3");
    EXPECT_EQ(core::Jeden_wiersz(""), "");
}

TEST_P(SettingsTest, ZeroStrengthWrittenEmptyReadsBackAsZero) {
    // The mask "####" writes nothing for 0, so line 33 carries empty zones.
    Model m;
    core::Ustawienia_domyslne(m);
    m.Nr_stali = 6;
    m.Granica_plast = 0;
    m.Granica_plast_40 = 275;
    auto L = lines_of(m);
    EXPECT_EQ(L[32], " 6                          275");
    Model r = read_back(m);
    EXPECT_EQ(r.Nr_stali, 6);
    EXPECT_FLOAT_EQ(r.Granica_plast, 0);
    EXPECT_FLOAT_EQ(r.Granica_plast_40, 275);
}

TEST_P(SettingsTest, RectangularTubeDimensionsSurviveARestart) {
    Model m;
    core::Ustawienia_domyslne(m);
    m.Kod_przekroju = "RURP";
    m.Wymiary = {200, 100, 6.3f, 0, 10};
    Model r = read_back(m);
    EXPECT_FLOAT_EQ(r.Wymiary.Wym_h, 200);
    EXPECT_FLOAT_EQ(r.Wymiary.Wym_b, 100);
    EXPECT_FLOAT_EQ(r.Wymiary.Wym_tf, 6.3f);
    EXPECT_FLOAT_EQ(r.Wymiary.Wym_r, 10);
}

TEST_P(SettingsTest, RectangularTubeAfterCircularTubeTakesDAsH) {
    // A computed circular tube leaves D in the model; pressing the
    // rectangular-tube button only changes the code.
    Model m;
    core::Ustawienia_domyslne(m);
    m.Kod_przekroju = "RURA";
    m.Wymiary.Wym_h = 168.3f;
    m.Wymiary.Wym_tw = 8;
    core::Tekst_ustawien(m);  // the compute packs D and t
    m.Kod_przekroju = "RURP";
    Model r = read_back(m);
    EXPECT_EQ(r.Kod_przekroju, "RURP");
    EXPECT_FLOAT_EQ(r.Wymiary.Wym_h, 168.3f);
}

TEST_P(SettingsTest, FlagLinesAndSpanMomentItems) {
    Model m;
    core::Ustawienia_domyslne(m);
    auto L = lines_of(m);
    L[1] = " 1            BW0_Color1";
    L[27] = "-1            Sa_stezenia_1_nie_ma_0";
    L[24] = " 1             2            17.50         3.25          Charobcy_z_Msy_z";
    Model r;
    EXPECT_TRUE(core::Czytaj_ustawienia_z_wierszy(r, L).ok());
    EXPECT_EQ(r.BW0_Color1, -1);
    EXPECT_EQ(r.Sa_stezenia_1_nie_ma_0, 0);
    EXPECT_EQ(r.Charobcy, 1);
    EXPECT_EQ(r.Charobcz, 2);
    EXPECT_EQ(r.Msy, 0.0f);
    EXPECT_EQ(lines_of(r)[1].substr(0, 3), " 0 ");  // line 2 is always written 0
}

TEST_P(SettingsTest, BadLinesTakeDefaultsAndTheRestIsKept) {
    Model m;
    core::Ustawienia_domyslne(m);
    m.Tytul_1 = "Moja hala";
    m.Sily[0] = -50;
    auto L = lines_of(m);
    L[0] = " 5            jezyk";               // language outside 0..1
    L[5] = " 18           Typ_profilu";         // family outside 1..17
    L[35] = " 7            nr_obrazka_znakow";  // sign picture outside 1..3
    L[34] = " abc          gamaM";              // not a number
    L.resize(31);                               // lines 32..37 missing
    Model r;
    auto w = core::Czytaj_ustawienia_z_wierszy(r, L);
    EXPECT_EQ(w.zle_wiersze, (std::vector<int>{1, 6, 32, 33, 34, 35, 36, 37}));
    Model def;
    core::Ustawienia_domyslne(def);
    EXPECT_EQ(r.jezyk, def.jezyk);
    EXPECT_EQ(r.Typ_profilu, def.Typ_profilu);
    EXPECT_EQ(r.nr_obrazka_znakow, def.nr_obrazka_znakow);
    EXPECT_FLOAT_EQ(r.gamaM, def.gamaM);
    EXPECT_EQ(r.Nazwa_stali, def.Nazwa_stali);
    EXPECT_EQ(r.Tytul_1, "Moja hala");
    EXPECT_FLOAT_EQ(r.Sily[0], -50);
}

// A strength no steel has (its print would not fit its zone, so the next
// save would split it) marks the steel line damaged: the defaults are taken.
TEST_P(SettingsTest, AStrengthBeyondAnySteelIsADamagedLine) {
    Model def;
    core::Ustawienia_domyslne(def);
    for (const char* line : {" 6            77777778054237788307456", " 6            -235          215",
                             " 6            355           1001"}) {
        auto L = lines_of(def);
        L[32] = line;
        Model r;
        const auto w = core::Czytaj_ustawienia_z_wierszy(r, L);
        EXPECT_EQ(w.zle_wiersze, std::vector<int>{33}) << line;
        EXPECT_EQ(r.Nr_stali, def.Nr_stali) << line;
        EXPECT_FLOAT_EQ(r.Granica_plast, def.Granica_plast) << line;
    }
}

TEST_P(SettingsTest, OnlyTheMainWindowKindsAreTakenAsTheSectionCode) {
    Model m;
    core::Ustawienia_domyslne(m);
    for (const char* kod : {"DTWA", "DTSS", "CSPA", "CWAL", "RURA", "RURP"}) {
        m.Kod_przekroju = kod;
        Model r;
        auto w = core::Czytaj_ustawienia_z_wierszy(r, lines_of(m));
        EXPECT_TRUE(w.ok()) << kod;
        EXPECT_EQ(r.Kod_przekroju, kod);
    }
    // Garbage, another case, a chooser's code: the default, and line 29 is
    // listed among the damaged lines.
    for (const char* kod : {"XXXX", "dtwa", "krtw", "DTWA DTSS"}) {
        auto L = lines_of(m);
        L[28] = kod;
        Model r;
        auto w = core::Czytaj_ustawienia_z_wierszy(r, L);
        EXPECT_EQ(w.zle_wiersze, (std::vector<int>{29})) << kod;
        EXPECT_EQ(r.Kod_przekroju, "DTWA") << kod;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SettingsTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "point" : "comma"; });

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quorzel_settings_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = core::folder_programu();
        core::ustaw_folder_programu(dir_);
    }
    void TearDown() override {
        core::ustaw_folder_programu(old_);
        fs::remove_all(dir_);
    }
    fs::path dir_, old_;
};

TEST_F(SettingsFileTest, Windows1250FileReadsAndIsWrittenBackInUtf8) {
    Model m;
    core::Ustawienia_domyslne(m);
    auto L = lines_of(m);
    L[3] = "Hala \xA3\xF3\x64\x9F, s\xB3up";  // "Hala Łódź, słup" in Windows-1250
    std::string text;
    for (auto& l : L) text += l + "\r\n";
    std::ofstream(dir_ / "Vqsys.cfg", std::ios::binary) << text;
    ScriptedPort port;
    Model r;
    EXPECT_TRUE(core::Czytaj_ustawienia(r, port).ok());
    EXPECT_EQ(r.Tytul_1, "Hala Łódź, słup");
    ASSERT_TRUE(core::Zapisz_ustawienia(r, port));
    auto back = core::czytaj_bajty(dir_ / "Vqsys.cfg");
    EXPECT_TRUE(core::poprawny_utf8(*back));
    EXPECT_NE(back->find("Hala Łódź, słup\r\n"), std::string::npos);
}

TEST_F(SettingsFileTest, MissingFileTakesDefaultsAfterOneMessage) {
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Vqsys.cfg");
    Model r;
    EXPECT_TRUE(core::Czytaj_ustawienia(r, port).brak_pliku);
    EXPECT_EQ(r.Kod_przekroju, "DTWA");
    EXPECT_FLOAT_EQ(r.gamaM, 1.0f);
}

// A named pipe in place of Vqsys.cfg would block the start-up for good if
// it were opened as a file: the defaults are taken after a message that
// names it, and the pipe is not written into either.
TEST_F(SettingsFileTest, NamedPipeInPlaceOfTheFileIsReportedByName) {
    const auto plik = dir_ / "Vqsys.cfg";
    ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0);
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Nie można odczytać pliku ustawień: " + plik.string() +
                                         " nie jest zwykłym plikiem (to urządzenie lub potok)");
    Model r;
    EXPECT_TRUE(core::Czytaj_ustawienia(r, port).brak_pliku);
    EXPECT_EQ(r.Kod_przekroju, "DTWA");
    port.oczekuj_komunikatu("UWAGA", "nie jest zwykłym plikiem");
    EXPECT_FALSE(core::Zapisz_ustawienia(r, port));
}

TEST_F(SettingsFileTest, ShortFileGivesOneMessageNamingTheLines) {
    std::ofstream(dir_ / "Vqsys.cfg", std::ios::binary) << " 1            jezyk\r\n 0   BW0\r\n";
    ScriptedPort port;
    // The file's first line sets English, so the message is in English.
    port.oczekuj_komunikatu("UWAGA", "lines: 3, 4, 5");
    Model r;
    auto w = core::Czytaj_ustawienia(r, port);
    EXPECT_EQ(w.zle_wiersze.size(), 35u);
    EXPECT_EQ(r.jezyk, 1);
}

TEST_F(SettingsFileTest, ReadOnlyFileIsKeptAndReportedOnce) {
    Model m;
    core::Ustawienia_domyslne(m);
    ScriptedPort port;
    ASSERT_TRUE(core::Zapisz_ustawienia(m, port));
    const auto plik = dir_ / "Vqsys.cfg";
    const auto before = core::czytaj_bajty(plik);
    fs::permissions(plik, fs::perms::owner_read | fs::perms::group_read);
    m.Tytul_1 = "changed";
    port.oczekuj_komunikatu("UWAGA", "tylko do odczytu");
    EXPECT_FALSE(core::Zapisz_ustawienia(m, port));
    EXPECT_FALSE(core::Zapisz_ustawienia(m, port));  // no second message
    EXPECT_EQ(*core::czytaj_bajty(plik), *before);
    EXPECT_EQ(fs::status(plik).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(plik, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFileTest, RewrittenFileKeepsItsMode) {
    Model m;
    core::Ustawienia_domyslne(m);
    ScriptedPort port;
    ASSERT_TRUE(core::Zapisz_ustawienia(m, port));
    const auto plik = dir_ / "Vqsys.cfg";
    const auto tryb = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;
    fs::permissions(plik, tryb);
    m.Tytul_1 = "changed";
    ASSERT_TRUE(core::Zapisz_ustawienia(m, port));
    EXPECT_EQ(fs::status(plik).permissions() & fs::perms::mask, tryb);
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
    Model m;
    core::Ustawienia_domyslne(m);
    ScriptedPort port;
    ASSERT_TRUE(core::Zapisz_ustawienia(m, port));
    auto before = core::czytaj_bajty(dir_ / "Vqsys.cfg");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    bool writable = std::ofstream(dir_ / "probe").good();  // root ignores permissions
    if (!writable) {
        port.oczekuj_komunikatu("UWAGA", "Nie można zapisać pliku ustawień Vqsys.cfg");
        m.Tytul_1 = "changed";
        EXPECT_FALSE(core::Zapisz_ustawienia(m, port));
        EXPECT_EQ(*core::czytaj_bajty(dir_ / "Vqsys.cfg"), *before);
    }
    fs::permissions(dir_, fs::perms::owner_all);
}

}  // namespace
