/*
 * Tests the job file, which holds a mode line and two paths. Zapisz_zlecenie writes it,
 * Czytaj_zlecenie reads it from disk, and Czytaj_zlecenie_z_tekstu parses its text against a base
 * folder for relative paths. Both readers return a result whose zlecenie is empty on failure, with
 * the reason in blad. The Folder fixture makes a temp folder per process holding two .wyd files
 * and deletes it when it goes out of scope. The tests cover the exact bytes written, every named
 * mode line, the accepted path forms and the message for each rejected job.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "report_format/zlecenie.h"

using namespace report_format;
namespace fs = std::filesystem;

namespace {

// The two .wyd files exist so that the paths in a job name real files; no test here checks their
// content.
struct Folder {
    fs::path d = fs::temp_directory_path() / ("zlecenie_" + std::to_string(::getpid()));
    Folder() {
        fs::create_directories(d);
        std::ofstream(d / "Quorzel.wyd") << "9,10\r\n";
        std::ofstream(d / "Quorzel1.wyd") << "9,10\r\n";
    }
    // Cleanup is in the destructor so the folder is removed even when an ASSERT leaves the test
    // early.
    ~Folder() { fs::remove_all(d); }
};

// The job keeps its three lines: the mode line as given and two full paths.
TEST(Zlecenie, ZapisIOdczytTrzechWierszy) {
    Folder f;
    ASSERT_TRUE(Zapisz_zlecenie(f.d / PLIK_ZLECENIA, wiersz_trybu::ZAPISZ, f.d / "Quorzel.wyd", f.d / "Quorzel1.wyd"));
    // The file is opened in binary mode so the CRLF endings are compared exactly as stored.
    std::ifstream in(f.d / PLIK_ZLECENIA, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    // The ZAPISZ line is written as given, "2, 1.0, 0.5, 0.5". Read back, it gives mode 2, scale
    // 1.0 and both margins 0.5, followed by the two absolute paths.
    EXPECT_EQ(
        s, "2, 1.0, 0.5, 0.5\r\n" + (f.d / "Quorzel.wyd").string() + "\r\n" + (f.d / "Quorzel1.wyd").string() + "\r\n");
    auto w = Czytaj_zlecenie(f.d / PLIK_ZLECENIA);
    ASSERT_TRUE(w.zlecenie) << w.blad;
    EXPECT_EQ(w.zlecenie->tryb, ZAPISZ);
    EXPECT_EQ(w.zlecenie->skala, 1.0);
    EXPECT_EQ(w.zlecenie->margines_lewy, 0.5);
    EXPECT_EQ(w.zlecenie->margines_pionowy, 0.5);
    EXPECT_EQ(w.zlecenie->raport, f.d / "Quorzel.wyd");
    EXPECT_EQ(w.zlecenie->naglowek, f.d / "Quorzel1.wyd");
}

// Every mode line the callers write reads back to its mode and numbers.
TEST(Zlecenie, WierszeTrybuWywolujacych) {
    // Each row pairs a mode line with the mode, scale and vertical margin it must give. "-2, ..."
    // shows that negative modes are accepted. The lone "3" shows that missing numbers default to
    // scale 1.0 and margin 0.5.
    struct P {
        std::string_view wiersz;
        int tryb;
        double skala, pion;
    } tabela[] = {{wiersz_trybu::PODGLAD, 3, 1.0, 0.5},
                  {wiersz_trybu::DRUKUJ, -1, 1.0, 0.5},
                  {wiersz_trybu::DRUKUJ_Z_WYBOREM, 1, 1.0, 0.5},
                  {wiersz_trybu::BELKA_DRUKUJ, -1, 1.0, 0.5},
                  {wiersz_trybu::BELKA_PODGLAD, 3, 1.0, 0.5},
                  {"-2, 1.0, 0.5, 0.5", -2, 1.0, 0.5},
                  {"3", 3, 1.0, 0.5}};
    for (const auto& p : tabela) {
        // The lines end in plain LF here and both paths are relative, resolved against the base
        // folder "/x".
        auto w = Czytaj_zlecenie_z_tekstu(std::string(p.wiersz) + "\na.wyd\nb.wyd\n", "/x");
        ASSERT_TRUE(w.zlecenie) << p.wiersz << ": " << w.blad;
        EXPECT_EQ(w.zlecenie->tryb, p.tryb);
        EXPECT_EQ(w.zlecenie->skala, p.skala);
        EXPECT_EQ(w.zlecenie->margines_pionowy, p.pion);
    }
}

// Stored paths are accepted with either separator, quoted or not, and
// relative ones are taken from the job's folder.
TEST(Zlecenie, SciezkiZObuSeparatorami) {
    Folder f;
    // This is the first path joined with a backslash; it must resolve to the same file as f.d /
    // "Quorzel.wyd".
    std::string win = f.d.string() + "\\Quorzel.wyd";
    // The second path is both quoted and relative, so it tests quote stripping and resolution
    // against the job's folder together.
    auto w = Czytaj_zlecenie_z_tekstu("3, 1.0, 0.5, 0.5\r\n" + win + "\r\n\"Quorzel1.wyd\"\r\n", f.d);
    ASSERT_TRUE(w.zlecenie) << w.blad;
    EXPECT_EQ(w.zlecenie->raport, f.d / "Quorzel.wyd");
    EXPECT_EQ(w.zlecenie->naglowek, f.d / "Quorzel1.wyd");
}

// Each bad job is paired with a fragment its message must contain: too few lines, an unknown mode
// 4, a non-numeric mode, a zero scale, a bad left margin, and a blank path line.
TEST(Zlecenie, ZleZleceniaPodajaPrzyczyne) {
    struct P {
        const char* tekst;
        const char* fragment;
    } tabela[] = {{"3, 1.0, 0.5, 0.5\na.wyd\n", "ma 2 wierszy"},
                  {"4, 1.0, 0.5, 0.5\na\nb\n", "nieznany tryb"},
                  {"x\na\nb\n", "nieznany tryb"},
                  {"3, 0, 0.5, 0.5\na\nb\n", "skala"},
                  {"3, 1.0, abc, 0.5\na\nb\n", "margines lewy"},
                  {"3, 1.0, 0.5, 0.5\n \nb\n", "nie podaje plików"}};
    for (const auto& p : tabela) {
        // No base folder is passed, since each of these jobs fails before any path is resolved.
        auto w = Czytaj_zlecenie_z_tekstu(p.tekst);
        EXPECT_FALSE(w.zlecenie) << p.tekst;
        EXPECT_NE(w.blad.find(p.fragment), std::string::npos) << w.blad;
    }
    // A file that cannot be opened also gives no job.
    EXPECT_FALSE(Czytaj_zlecenie("/nonexistent/W_Rb.txt").zlecenie);
}

}  // namespace
