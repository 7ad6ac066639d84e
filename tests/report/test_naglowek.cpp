/*
 * Tests the report header. Vq_Wyniki::Pisz_naglowek writes the header records into a header-alone
 * file and into the open report writer, and Rekordy_naglowka writes them from a filled
 * Dane_naglowka. naglowek_oczekiwany builds the hand-written expected text from the folder path
 * and the footer, and each test compares it whole or searches it for parts. Every case makes its
 * own test folder, optional logo settings and picture, model and scripted port before the call.
 * The cases cover both separators, the class-4 footer, a missing logo, the beam variant, the time
 * text and a failed write.
 */
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "folder_testowy.h"
#include "report/raport.h"
#include "report_format/tlogo.h"
#include "scripted_port.h"

using namespace report;

namespace {

// The fields are day, month, year, hour, minute, date separator and time separator, as TekstChwili
// shows; this one prints "15.12.24  18:04".
const Chwila CHWILA{15, 12, 2024, 18, 4, '.', ':'};

// The header records of the member report, for the logo "Superfirma.bmp"
// of 24.00 by 9.50 mm: x = 13 - 24 / 2 = 1.0 and y = 10 - 9.5 / 2 = 5.25,
// which "##0.0" rounds to 5.3.
std::string naglowek_oczekiwany(const std::string& folder, const std::string& stopka) {
    return "14,177.,0.,0,1\r\n14,177.,0.1,1\r\n14,177.,$-1.1,0\r\n14,177.,$-1.,1\r\n"
           "14,0.,0.,0\r\n14,177.,0.,1\r\n14,177.,20.5,1\r\n14,0.,20.5,1\r\n14,0.,0.,1\r\n"
           "14,143.,20.5,0\r\n14,143.,0.,1\r\n14,24.,0.,0\r\n14,24.,20.5,1\r\n"
           "14,24.,11.,0\r\n14,143.,11.,1\r\n"
           "3,144.,8.5,1,1.7,3.5,1.,0.,0,0,0,400,5\r\n15.12.24  18:04\r\n"
           "5,1.0,5.3,24.0,9.5\r\n" +
           folder +
           "/Superfirma.bmp\r\n"
           "14,0.,15.,0\r\n14,0.,$-1.,1\r\n14,177.,$-1,1\r\n14,177.,15.,1\r\n"
           "14,0.,$-9.,0\r\n14,177.,$-9.,1,1\r\n"
           "3,26.,7.3,1,2.5,5.,1.,0.,0,0,0,700,5\r\nHala magazynowa H-2\r\n"
           "3,26.,17.1,1,1.9,3.8,\r\nSłup ramy, oś B/4\r\n"
           "3,5.,$-3.3,1,1.6,3.5,1.,0.,0,0,0,400,5\r\n" +
           stopka +
           "\r\n"
           "9,10\r\n3,5.,28.\r\n \r\n";
}

class Naglowek_pod_separatorem : public ::testing::TestWithParam<char> {};

TEST_P(Naglowek_pod_separatorem, RekordyWObuPlikach) {
    // Held for the whole test. The expected text is identical under '.' and ',', so the header
    // must not depend on the separator.
    core::Separator_zakresowy sep(GetParam());
    Folder_testowy f("naglowek");
    // The logo settings name the picture and give its size, 24.0 by 9.5 mm, from which the logo
    // record's position is derived.
    f.zapisz("Tlogo.cfg", report_format::Tekst_tlogo({"Superfirma.bmp", 24.0f, 9.5f}));
    // The picture file must exist for the logo record to appear; its content is not checked.
    f.zapisz("Superfirma.bmp", "BM");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    report_format::Pisarz plik(f.d / PLIK_RAPORTU);
    ASSERT_TRUE(Vq_Wyniki::Pisz_naglowek(m, port, f.d, CHWILA, plik));
    const std::string oczekiwany = naglowek_oczekiwany(f.d.string(), "Obliczenia wg PN-EN 1993-1-1: 2006/AC 2009");
    EXPECT_EQ(f.czytaj(PLIK_NAGLOWKA), oczekiwany);  // written and closed
    EXPECT_EQ(plik.tresc_pliku(), oczekiwany);       // the same, left open for the body
    // The report file itself must not be created yet: only the header file is on disk after the
    // call.
    EXPECT_FALSE(std::filesystem::exists(f.d / PLIK_RAPORTU));
}

INSTANTIATE_TEST_SUITE_P(Separatory, Naglowek_pod_separatorem, ::testing::Values('.', ','));

// A class-4 cause adds the standard for plated elements to the footer.
TEST(Naglowek, StopkaZKlasa4) {
    Folder_testowy f("naglowek_kl4");
    core::Model m = model_z_naglowkiem();
    // Any nonzero cause here makes the footer append the PN-EN 1993-1-5 standard.
    m.Wlasciwosci.Przyczyna_kl4 = 42;
    testing_support::ScriptedPort port;
    report_format::Pisarz plik(f.d / PLIK_RAPORTU);
    ASSERT_TRUE(Vq_Wyniki::Pisz_naglowek(m, port, f.d, CHWILA, plik));
    EXPECT_NE(
        plik.tresc_pliku().find("\r\nObliczenia wg PN-EN 1993-1-1: 2006/AC 2009 & PN-EN 1993-1-5: 2008/AC 2009\r\n"),
        std::string::npos);
}

// Without readable logo settings, or without the picture they name, the
// header has no logo record and everything else as before.
TEST(Naglowek, BezLogoGdyBrakUstawienLubObrazu) {
    Folder_testowy f("naglowek_bez_logo");
    const std::string bez_logo = [&] {
        std::string t = naglowek_oczekiwany(f.d.string(), "Obliczenia wg PN-EN 1993-1-1: 2006/AC 2009");
        // The logo record, including the folder path, is cut out of the full expected text;
        // everything else must stay byte for byte.
        std::string rekord = "5,1.0,5.3,24.0,9.5\r\n" + f.d.string() + "/Superfirma.bmp\r\n";
        return t.erase(t.find(rekord), rekord.size());
    }();
    // The cases are no settings file, an unreadable width, and a missing height line.
    const char* przypadki[] = {nullptr, "Superfirma.bmp\r\nabc\r\n9.50\r\n", "Superfirma.bmp\r\n24.00\r\n"};
    for (const char* tlogo : przypadki) {
        // Removed before each case so that an earlier case's settings cannot carry over.
        std::filesystem::remove(f.d / "Tlogo.cfg");
        if (tlogo) f.zapisz("Tlogo.cfg", tlogo);
        core::Model m = model_z_naglowkiem();
        testing_support::ScriptedPort port;
        report_format::Pisarz plik(f.d / PLIK_RAPORTU);
        ASSERT_TRUE(Vq_Wyniki::Pisz_naglowek(m, port, f.d, CHWILA, plik));
        EXPECT_EQ(plik.tresc_pliku(), bez_logo) << (tlogo ? tlogo : "no Tlogo.cfg");
    }
    // Settings in order but no picture file.
    f.zapisz("Tlogo.cfg", report_format::Tekst_tlogo({"Superfirma.bmp", 24.0f, 9.5f}));
    // The settings are valid now, but no picture was ever written in this folder.
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    report_format::Pisarz plik(f.d / PLIK_RAPORTU);
    ASSERT_TRUE(Vq_Wyniki::Pisz_naglowek(m, port, f.d, CHWILA, plik));
    EXPECT_EQ(plik.tresc_pliku(), bez_logo);
}

// The beam report's header differs in its style fields only.
TEST(Naglowek, WariantBelki) {
    Folder_testowy f("naglowek_belki");
    Dane_naglowka d;
    d.rodzaj = Dane_naglowka::Rodzaj::Belka;
    d.tytul_1 = "T1";
    d.tytul_2 = "T2";
    d.stopka = "S";
    d.chwila = CHWILA;
    d.folder = f.d;
    report_format::Pisarz p(f.d / "SCRATCH.wyd");
    // Writes straight into the scratch writer, with no model, port or header file involved.
    Rekordy_naglowka(p, d);
    const std::string& t = p.tresc_pliku();
    // Unlike the member header, the date record stands at x 145 and its size field after the first
    // '1' is empty.
    EXPECT_NE(t.find("\r\n3,145.,8.5,1,,3.5,1.,0.,0,0,0,400,5\r\n15.12.24  18:04\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n3,26.,7.3,1,,5.,1.,0.,0,0,0,700,5\r\nT1\r\n3,26.,17.1,1,,3.8,\r\nT2\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n3,5.,$-3.3,1,,3.5,1.,0.,0,0,0,400,5\r\nS\r\n9,10\r\n"), std::string::npos);
}

TEST(Naglowek, TekstChwili) {
    // Both parts are zero-padded to two digits, the year keeps only its last two digits, and two
    // spaces separate date from time.
    EXPECT_EQ(Tekst_chwili({5, 3, 2007, 9, 7, '/', ':'}), "05/03/07  09:07");
    EXPECT_EQ(Tekst_chwili({31, 12, 1999, 23, 59, '-', '.'}), "31-12-99  23.59");
}

// A header-alone file that cannot be written is reported, not ignored.
TEST(Naglowek, NieudanyZapisZglaszany) {
    Folder_testowy f("naglowek_zapis");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    // The failure must reach the user through the port with this title and text.
    port.oczekuj_komunikatu("Quorzel ", "Nie można zapisać pliku raportu");
    // The "brak" subfolder is never created, so the header file cannot be written there.
    report_format::Pisarz plik(f.d / "brak" / PLIK_RAPORTU);
    EXPECT_FALSE(Vq_Wyniki::Pisz_naglowek(m, port, f.d / "brak", CHWILA, plik));
}

}  // namespace
