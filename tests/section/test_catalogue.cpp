// Catalogue readers: the index, the size lists and the row of the chosen
// section, on the shipped files and on small files written by the tests.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "scripted_port.h"
#include "section/catalogue.h"
#include "test_catalogue_folder.h"

using testing_support::Folder_danych;
using testing_support::Folder_programu;
using testing_support::ScriptedPort;

namespace {

// An IPE-like family file: rows of the IPE 200 / 300 / 400 dimensions and
// their published properties (EN 10365), designations right-aligned.
const char* kWierszIPE200 = "20.0 10.0 0.56 0.85 1.2 0.0 28.48 1943 142.4 22.4 6.98                200";
const char* kWierszIPE300 = "30.0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12                300";
const char* kWierszIPE400 = "40.0 18.0 0.86 1.35 2.1 0.0 84.46 23130 1318 66.3 51.08                400";

std::string plik(const std::string& linia1, std::initializer_list<std::string> wiersze) {
    std::string s = linia1 + "\r\nh b tw tf r r2 A Iy Iz G It\r\n";
    for (const auto& w : wiersze) s += w + "\r\n";
    return s;
}

// Turns a brace list into the vector of lines that Czytaj_indeks_z_wierszy takes.
std::vector<std::string> linie(std::initializer_list<std::string> l) { return l; }

}  // namespace

// --- Index ---------------------------------------------------------------

TEST(Indeks_katalogu, shipped_index_gives_the_block_offsets_of_the_shipped_files) {
    Folder_danych dane;
    core::Model m;
    std::string blad;
    ASSERT_TRUE(section::Czytaj_indeks_katalogu(m, &blad)) << blad;
    // DHin.WAL blocks: 12 other HE, 12 HEC, 25 W, 10 BS-UB, 28 JIS, 7 BS-UC,
    // 35 IPE AA (9 IPE AA, 18 IPE A, 8 IPE 750), 29 HP, then the 42 HD.
    EXPECT_EQ(m.GdzieHEC, 12);
    EXPECT_EQ(m.GdzieW, 24);
    EXPECT_EQ(m.GdzieBS, 49);
    EXPECT_EQ(m.GdzieJIS, 59);
    EXPECT_EQ(m.GdzieBSUC, 87);
    EXPECT_EQ(m.GdzieIPEAA, 94);
    EXPECT_EQ(m.GdzieHP, 129);
    EXPECT_EQ(m.GdzieHD, 158);
    // Cnor.WAL: 18 UPN rows before the ASTM channels; Krow.WAL: 42 PN-EN
    // angles, then 13 ASTM angles.
    EXPECT_EQ(m.GdzieCAST, 18);
    // KroB is KroA plus the 13 ASTM angles: 42+13=55.
    EXPECT_EQ(m.GdzieKroA, 42);
    EXPECT_EQ(m.GdzieKroB, 55);
}

TEST(Indeks_katalogu, index_of_three_lines_sets_the_eight_offsets_only) {
    core::Model m;
    std::string blad;
    // The first two lines are passed through unchecked. The third line mixes commas and blanks
    // between its eight numbers and is still read. With no fourth line, the channel and angle
    // offsets keep their zero.
    ASSERT_TRUE(
        section::Czytaj_indeks_z_wierszy(m, linie({"190", "9 bloki", "1, 2, 3 4 5 6 7 8"}), "Katalog.WAL", &blad))
        << blad;
    EXPECT_EQ(m.GdzieHEC, 1);
    EXPECT_EQ(m.GdzieHD, 8);
    EXPECT_EQ(m.GdzieCAST, 0);
    EXPECT_EQ(m.GdzieKroB, 0);
}

TEST(Indeks_katalogu, missing_index_names_the_file_and_keeps_the_offsets_zero) {
    Folder_programu folder;
    core::Model m;
    std::string blad;
    // The program folder has no index here, so the read fails and leaves every offset untouched.
    EXPECT_FALSE(section::Czytaj_indeks_katalogu(m, &blad));
    EXPECT_NE(blad.find("Katalog.WAL"), std::string::npos) << blad;
    EXPECT_EQ(m.GdzieHEC, 0);
    EXPECT_EQ(m.GdzieHD, 0);
}

TEST(Indeks_katalogu, a_broken_index_sets_nothing) {
    struct Przypadek {
        std::vector<std::string> wiersze;
        const char* fragment;
    };
    // The cases are: a missing third line; seven numbers; a non-digit; a decimal; a non-increasing
    // pair (150 before 149); a fourth line with two numbers; and a fourth line whose angle offsets
    // fall (55 then 42). Every message must also name Katalog.WAL.
    const Przypadek przypadki[] = {
        {{"190", "9 bloki"}, "trzeciej linii"},
        {{"190", "9 bloki", "12 24 49 59 87 94 120"}, "ośmiu liczb"},
        {{"190", "9 bloki", "12 24 49 59 87 94 1a0 149"}, "ośmiu liczb"},
        {{"190", "9 bloki", "12 24 49 59 87 94 120.5 149"}, "ośmiu liczb"},
        {{"190", "9 bloki", "12 24 49 59 87 94 150 149"}, "nie rosną"},
        {{"190", "9 bloki", "12 24 49 59 87 94 120 149", "18 42"}, "czwarta linia"},
        {{"190", "9 bloki", "12 24 49 59 87 94 120 149", "18 55 42"}, "Krow.WAL"},
    };
    for (const auto& p : przypadki) {
        core::Model m;
        std::string blad;
        EXPECT_FALSE(section::Czytaj_indeks_z_wierszy(m, p.wiersze, "Katalog.WAL", &blad));
        EXPECT_NE(blad.find(p.fragment), std::string::npos) << blad;
        EXPECT_NE(blad.find("Katalog.WAL"), std::string::npos) << blad;
        // A refused index must set no offset, so a partly read line never leaves the model half
        // changed.
        EXPECT_EQ(m.GdzieHEC, 0);
        EXPECT_EQ(m.GdzieHD, 0);
        EXPECT_EQ(m.GdzieKroA, 0);
    }
}

// --- List items and the row count ------------------------------------------

TEST(Pozycja_listy, takes_the_last_characters_of_the_line_without_the_last_kon) {
    // dnor: the last three characters; dnop: the last four without the last.
    // The blanks that right-align the designation are no part of the item.
    EXPECT_EQ(section::Pozycja_listy("8.0 4.2 ...                 80", 3, 0), "80");
    EXPECT_EQ(section::Pozycja_listy("26.8 26.2 ...          260x114", 8, 0), "260x114");
    // A tail made only of blanks gives an empty item.
    EXPECT_EQ(section::Pozycja_listy("1.0 ...                 ", 8, 0), "");
    EXPECT_EQ(section::Pozycja_listy("10.0 5.5 ...              100P", 4, 1), "100");
    EXPECT_EQ(section::Pozycja_listy("12", 3, 0), "12");  // shorter than pocz: whole line
    // Taking the whole of "12" and dropping 3 characters leaves nothing, so the result is empty.
    EXPECT_EQ(section::Pozycja_listy("12", 4, 3), "");
}

TEST(Liczba_wierszy, is_the_number_in_the_first_three_characters) {
    EXPECT_EQ(section::Liczba_wierszy("25 ceowniki"), 25);
    // Only "100" is read from "1000", because the count is taken from the first three characters.
    EXPECT_EQ(section::Liczba_wierszy("1000 wierszy"), 100);  // three characters only
    EXPECT_EQ(section::Liczba_wierszy(" 7"), 7);
    EXPECT_FALSE(section::Liczba_wierszy("abc"));
    EXPECT_FALSE(section::Liczba_wierszy(""));
    // A sign is not accepted, so the result is empty rather than -5.
    EXPECT_FALSE(section::Liczba_wierszy("-5 x"));
}

// --- Size lists --------------------------------------------------------------

TEST(Wypelnij_rozmiary, lists_the_block_and_replaces_a_negative_end_by_the_count) {
    core::Model m;
    m.Rozmiar_profilu = 2;
    auto w = core::podziel_wiersze(plik("3  IPE", {kWierszIPE200, kWierszIPE300, kWierszIPE400}));
    int dokad = -1;
    auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_TRUE(l.blad.empty()) << l.blad;
    EXPECT_TRUE(l.wypelnij);
    EXPECT_EQ(dokad, 3);
    EXPECT_EQ(l.pozycje, (std::vector<std::string>{"200", "300", "400"}));
    // Filling the list never changes the chosen size.
    EXPECT_EQ(m.Rozmiar_profilu, 2);

    // A block from row 2 to row 3.
    dokad = 3;
    // With a start offset of 1 and an end of 3, the list holds data rows 2 and 3.
    l = section::Wypelnij_rozmiary_z_wierszy(m, w, "DHin.WAL", 1, dokad, 3, 0);
    EXPECT_EQ(l.pozycje, (std::vector<std::string>{"300", "400"}));
}

TEST(Wypelnij_rozmiary, a_stored_size_beyond_the_list_is_kept_and_named_never_replaced) {
    // Size 9 of a two-size file: taking size 2 instead would compute another
    // profile than the one stored. The size stays 9, and the list says so.
    for (int jezyk : {0, 1}) {
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        m.Rozmiar_profilu = 9;
        auto w = core::podziel_wiersze(plik("2  IPE", {kWierszIPE200, kWierszIPE300}));
        int dokad = -1;
        auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
        EXPECT_EQ(l.pozycje.size(), 2u);
        EXPECT_TRUE(l.blad.empty());
        EXPECT_EQ(m.Rozmiar_profilu, 9);
        EXPECT_NE(l.brak_rozmiaru.find(jezyk ? "size no. 9" : "rozmiaru nr 9"), std::string::npos) << l.brak_rozmiaru;
        EXPECT_NE(l.brak_rozmiaru.find("dipe.WAL"), std::string::npos);
    }
    // A size in the list is no news.
    core::Model m;
    m.Rozmiar_profilu = 2;
    auto w = core::podziel_wiersze(plik("2  IPE", {kWierszIPE200, kWierszIPE300}));
    int dokad = -1;
    // A size inside the list gives no brak_rozmiaru text.
    EXPECT_TRUE(section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0).brak_rozmiaru.empty());
}

// One garbage row in a family file: the list must not show it as a size nor
// shift the sizes after it (IPE 270 computed for a stored IPE 300).
TEST(Ustaw_rodzine, a_file_with_a_bad_row_or_a_wrong_count_offers_no_size_and_says_where) {
    // Each case damages dipe.WAL, the file of Typ_profilu 3, differently. The list must come back
    // empty but with wypelnij set, and blad must name the file and the line. The count is checked
    // both ways: extra rows are caught as well as missing ones.
    struct Przypadek {
        const char* opis;
        std::string dipe;
        std::vector<const char*> fragmenty;
    };
    const Przypadek przypadki[] = {
        {"garbage row in the middle",
         plik("3  IPE", {kWierszIPE200, "xx garbage 12 13                      777", kWierszIPE400}),
         {"dipe.WAL", "wiersz danych 2 (linia 4)"}},
        {"garbage row added, the count not",
         plik("3  IPE", {kWierszIPE200, "@@@@", kWierszIPE300, kWierszIPE400}),
         {"dipe.WAL", "linia 1", "podaje 3", "ma ich 4"}},
        {"a row lost, the count not",
         plik("3  IPE", {kWierszIPE200, kWierszIPE400}),
         {"dipe.WAL", "linia 1", "ma ich 2"}},
        {"blank row",
         plik("3  IPE", {kWierszIPE200, "   ", kWierszIPE400}),
         {"dipe.WAL", "wiersz danych 2 (linia 4)", "pusty"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Folder_programu folder;
        folder.zapisz("dipe.WAL", p.dipe);
        core::Model m;
        m.Typ_profilu = 3;
        m.Rozmiar_profilu = 2;
        auto l = section::Ustaw_rodzine(m);
        EXPECT_TRUE(l.wypelnij);
        // Showing the rows that read well would shift the sizes, so a damaged file lists none.
        EXPECT_TRUE(l.pozycje.empty()) << "no size of a damaged file is listed";
        for (const char* f : p.fragmenty) EXPECT_NE(l.blad.find(f), std::string::npos) << l.blad;
        EXPECT_EQ(m.Rozmiar_profilu, 2);
        // The compute refuses the same file with the same place named.
        ScriptedPort port;
        // The refusing read must show one message under the title UWAGA holding the last fragment
        // of the case.
        port.oczekuj_komunikatu("UWAGA", p.fragmenty.back());
        EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
        // A refused read sets no profile name.
        EXPECT_TRUE(m.Nazwa_profilu.empty());
    }
    // In English the message names the same file and row.
    Folder_programu folder;
    folder.zapisz("dipe.WAL", przypadki[0].dipe);
    core::Model m;
    m.jezyk = 1;
    m.Typ_profilu = 3;
    // The size is left at its default; the English message is built while the list is filled.
    auto l = section::Ustaw_rodzine(m);
    EXPECT_NE(l.blad.find("Catalogue file dipe.WAL, data row 2 (line 4)"), std::string::npos) << l.blad;
}

// Start offset 0 with end 0 is an empty block. It is not an error: the list is empty, blad is
// empty and the size is kept.
TEST(Wypelnij_rozmiary, an_empty_block_gives_an_empty_list_and_keeps_the_stored_size) {
    // "inne HE" with GdzieHEC = 0: rows 1 to 0.
    core::Model m;
    m.Rozmiar_profilu = 4;
    auto w = core::podziel_wiersze(plik("2  IPE", {kWierszIPE200, kWierszIPE300}));
    int dokad = 0;
    auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "DHin.WAL", 0, dokad, 8, 0);
    EXPECT_TRUE(l.pozycje.empty());
    EXPECT_TRUE(l.blad.empty());
    EXPECT_EQ(m.Rozmiar_profilu, 4);
}

TEST(Wypelnij_rozmiary, the_hd_list_is_cut_at_the_last_row_of_the_file) {
    core::Model m;
    m.Rozmiar_profilu = 1;
    auto w = core::podziel_wiersze(plik("3  x", {kWierszIPE200, kWierszIPE300, kWierszIPE400}));
    int dokad = 200;
    // The trailing true lets an end of 200, beyond the file, be cut to its last row instead of
    // reported. From offset 1 that gives rows 2 and 3.
    auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "DHin.WAL", 1, dokad, 3, 0, true);
    EXPECT_TRUE(l.blad.empty()) << l.blad;
    EXPECT_EQ(l.pozycje, (std::vector<std::string>{"300", "400"}));
}

TEST(Wypelnij_rozmiary, a_file_shorter_than_the_list_names_the_file_and_the_row) {
    core::Model m;
    m.Rozmiar_profilu = 3;
    // Line 1 announces 5 rows, the file holds 2.
    auto w = core::podziel_wiersze(plik("5  IPE", {kWierszIPE200, kWierszIPE300}));
    int dokad = -1;
    auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_TRUE(l.pozycje.empty());
    EXPECT_NE(l.blad.find("dipe.WAL"), std::string::npos) << l.blad;
    EXPECT_NE(l.blad.find("wiersza danych 5 (linia 7)"), std::string::npos) << l.blad;
    EXPECT_EQ(m.Rozmiar_profilu, 3);

    // A blank row inside the list.
    w = core::podziel_wiersze(plik("3  IPE", {kWierszIPE200, "   ", kWierszIPE400}));
    dokad = -1;
    l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_TRUE(l.pozycje.empty());
    EXPECT_NE(l.blad.find("wiersz danych 2 (linia 4)"), std::string::npos) << l.blad;

    // No row count on line 1.
    w = core::podziel_wiersze(plik("IPE", {kWierszIPE200}));
    dokad = -1;
    l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_NE(l.blad.find("liczby wierszy"), std::string::npos) << l.blad;
}

// A missing family file still asks for the list to be filled, as an empty one, and keeps the
// stored size 11.
TEST(Ustaw_rodzine, a_missing_family_file_gives_an_empty_list_with_its_name) {
    Folder_programu folder;
    core::Model m;
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 11;
    auto l = section::Ustaw_rodzine(m);
    EXPECT_TRUE(l.wypelnij);
    EXPECT_TRUE(l.pozycje.empty());
    EXPECT_NE(l.blad.find("dipe.WAL"), std::string::npos) << l.blad;
    EXPECT_EQ(m.Rozmiar_profilu, 11);
}

TEST(Ustaw_rodzine, a_family_number_outside_the_table_leaves_the_list_alone) {
    Folder_danych dane;
    // Types 0, 18 and -1 lie outside families 1 to 17, so wypelnij is false: the caller leaves its
    // list alone, and there is no message.
    for (int typ : {0, 18, -1}) {
        core::Model m;
        m.Typ_profilu = static_cast<core::int16>(typ);
        m.Rozmiar_profilu = 5;
        auto l = section::Ustaw_rodzine(m);
        EXPECT_FALSE(l.wypelnij);
        EXPECT_TRUE(l.pozycje.empty());
        EXPECT_TRUE(l.blad.empty());
        EXPECT_EQ(m.Rozmiar_profilu, 5);
    }
}

// Every family of the main window against the shipped files: the number of
// sizes, the first and the last item, and every size reads as a row.
TEST(Ustaw_rodzine, every_family_lists_and_reads_every_size_of_the_shipped_files) {
    struct Rodzina {
        int typ;
        std::size_t rozmiarow;
        const char* pierwszy;
        const char* ostatni;
        const char* nazwa_pierwszego;  // Nazwa_profilu of the first size
    };
    const Rodzina rodziny[] = {
        {1, 23, "80", "600", "I-Norm 80"},
        {2, 17, "100", "600", "IP 100P"},
        {3, 18, "80", "600", "IPE 80"},
        {4, 35, "80 AA", "750x222", "IPEAA 80 AA"},
        {5, 24, "100", "1000", "HEA 100"},
        {6, 24, "100", "1000", "HEAA 100"},
        {7, 24, "100", "1000", "HEB 100"},
        {8, 12, "100", "320", "HEC 100"},
        {9, 24, "100", "1000", "HEM 100"},
        {10, 12, "920x344", "1000 M", "HL 920x344"},
        {11, 10, "203x25", "762x173", "BS-UB 203x25"},
        {12, 7, "152x152x23", "305x305x97", "BS-UC 152x152x23"},
        {13, 28, "H100x50", "H600x200", "JIS H100x50"},
        {14, 25, "W6x15/150x22.5", "W36x150/920x223", "W(ASTM) W6x15/150x22.5"},
        {15, 29, "200x43", "400x231", "HP 200x43"},
        {16, 42, "260x54.1", "400x1299", "HD 260x54.1"},
        {17, 12, "900 B", "1000x584", "inne HE 900 B"},
    };
    Folder_danych dane;
    core::Model indeks;
    // The index is read once and copied for each family, because the DHin.WAL families need its
    // block offsets.
    ASSERT_TRUE(section::Czytaj_indeks_katalogu(indeks));
    for (const auto& r : rodziny) {
        SCOPED_TRACE("Typ_profilu " + std::to_string(r.typ));
        core::Model m = indeks;
        m.Typ_profilu = static_cast<core::int16>(r.typ);
        m.Rozmiar_profilu = 1;
        auto l = section::Ustaw_rodzine(m);
        EXPECT_TRUE(l.blad.empty()) << l.blad;
        ASSERT_EQ(l.pozycje.size(), r.rozmiarow);
        EXPECT_EQ(l.pozycje.front(), r.pierwszy);
        EXPECT_EQ(l.pozycje.back(), r.ostatni);
        ScriptedPort port;
        // Every listed size from 1 to the count must read as a row, so list length and readable
        // rows agree for each shipped file.
        for (std::size_t k = 1; k <= l.pozycje.size(); ++k) {
            m.Rozmiar_profilu = static_cast<core::int16>(k);
            ASSERT_TRUE(section::Czytaj_profil_walcowany(m, port)) << "size " << k;
            if (k == 1) {
                EXPECT_EQ(m.Nazwa_profilu, r.nazwa_pierwszego);
            }
        }
        // A stored size beyond the family is kept and named, not replaced.
        m.Rozmiar_profilu = 99;
        EXPECT_FALSE(section::Ustaw_rodzine(m).brak_rozmiaru.empty());
        EXPECT_EQ(m.Rozmiar_profilu, 99);
    }
}

// --- The chosen row ----------------------------------------------------------

TEST(Czytaj_profil_walcowany, default_choice_reads_ipe_300) {
    // Typ_profilu 3, Rozmiar_profilu 11: IPE 80, 100, ..., 270, 300.
    Folder_danych dane;
    core::Model m;
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 11;
    ScriptedPort port;
    ASSERT_TRUE(section::Czytaj_profil_walcowany(m, port));
    EXPECT_EQ(m.Nazwa_profilu, "IPE 300");
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_h, 300);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 150);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 7.1f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 10.7f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_r, 15);
    // Hw = h - 2 (r + tf) = 300 - 2 (15 + 10.7) = 248.6 mm
    EXPECT_NEAR(m.Wlasciwosci.Hw, 248.6, 1e-3);
    // EN 10365 / ArcelorMittal IPE 300: A 53.81 cm2, Iy 8356 cm4, Iz 603.8 cm4.
    EXPECT_NEAR(m.Wlasciwosci.A, 53.81, 0.01);
    EXPECT_NEAR(m.Wlasciwosci.Jy, 8356, 1);
    EXPECT_NEAR(m.Wlasciwosci.Jz, 603.8, 0.1);
}

TEST(Czytaj_profil_walcowany, bs_ub_reads_its_row_from_the_bs_ub_block) {
    // BS-UB is block 4 of DHin.WAL (rows 50-59); its eighth size is UB 610x229x140.
    Folder_danych dane;
    core::Model m;
    // The index must be read first, since BS-UB rows are found through GdzieBS.
    ASSERT_TRUE(section::Czytaj_indeks_katalogu(m));
    m.Typ_profilu = 11;
    m.Rozmiar_profilu = 8;
    ScriptedPort port;
    ASSERT_TRUE(section::Czytaj_profil_walcowany(m, port));
    EXPECT_EQ(m.Nazwa_profilu, "BS-UB 610x140");
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_h, 617.2f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 230.2f);
}

TEST(Czytaj_profil_walcowany, unreadable_files_and_rows_refuse_the_input_and_change_nothing) {
    struct Przypadek {
        const char* opis;
        std::string dipe;  // content of dipe.WAL, empty for none
        int rozmiar;
        std::vector<const char*> fragmenty;
    };
    const std::string dobry = plik("3  IPE", {kWierszIPE200, kWierszIPE300, kWierszIPE400});
    // The cases are: no file; size 4 of 3; size 0; a count larger than the rows; a decimal comma;
    // a missing torsion column, leaving ten numbers; a missing column where the two-word
    // designation fills the eleventh field; and a zero flange thickness.
    const Przypadek przypadki[] = {
        {"missing file", "", 2, {"dipe.WAL", "Brak pliku"}},
        {"size beyond the family", dobry, 4, {"dipe.WAL", "rozmiar nr 4", "3 rozmiarów"}},
        {"no size chosen", dobry, 0, {"rozmiar nr 0"}},
        {"file shorter than its row count",
         plik("5  IPE", {kWierszIPE200, kWierszIPE300}),
         1,
         {"dipe.WAL", "linia 1", "ma ich 2"}},
        {"decimal comma",
         plik("3  IPE",
              {kWierszIPE200, "30,0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12        300", kWierszIPE400}),
         2,
         {"dipe.WAL", "wiersz danych 2 (linia 4)", "liczba nr 1", "30,0"}},
        // The torsion constant missing: the designation slides into its column.
        {"missing column",
         plik("3  IPE",
              {kWierszIPE200, kWierszIPE300, "40.0 18.0 0.86 1.35 2.1 0.0 84.46 23130 1318 66.3              400"}),
         3,
         {"wiersz danych 3 (linia 5)", "mniej niż jedenaście"}},
        {"missing column before a two-word designation",
         plik("3  IPE",
              {kWierszIPE200, "30.0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2        300 A", kWierszIPE400}),
         2,
         {"wiersz danych 2 (linia 4)", "nie odpowiadają wymiarom"}},
        {"zero flange thickness",
         plik("3  IPE",
              {kWierszIPE200, "30.0 15.0 0.71 0.0 1.5 0.0 53.81 8356 603.8 42.2 20.12        300", kWierszIPE400}),
         2,
         {"wiersz danych 2", "dodatnie"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Folder_programu folder;
        if (!p.dipe.empty()) folder.zapisz("dipe.WAL", p.dipe);
        core::Model m;
        m.Typ_profilu = 3;
        m.Rozmiar_profilu = static_cast<core::int16>(p.rozmiar);
        m.Nazwa_profilu = "poprzedni";
        m.Wymiary.Wym_h = 123;
        m.Wlasciwosci.A = 45;
        ScriptedPort port;
        // Only the first fragment is expected in the message. All fragments are then checked in
        // the last message shown.
        port.oczekuj_komunikatu("UWAGA", p.fragmenty.front());
        EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
        for (const char* f : p.fragmenty)
            EXPECT_NE(port.pokazane.back().find(f), std::string::npos) << port.pokazane.back();
        // The name, height and area set before the call must survive each refusal, so a bad row
        // never leaves the model partly filled.
        EXPECT_EQ(m.Nazwa_profilu, "poprzedni");
        EXPECT_EQ(m.Wymiary.Wym_h, 123);
        EXPECT_EQ(m.Wlasciwosci.A, 45);
    }
}

TEST(Czytaj_profil_walcowany, a_dhin_family_without_rows_or_family_refuses_the_input) {
    Folder_danych dane;
    {
        // The index was not read: every DHin.WAL block is empty.
        core::Model m;
        // Without the index, every DHin.WAL block is empty, so family 4 has no row and the message
        // names Katalog.WAL.
        m.Typ_profilu = 4;
        m.Rozmiar_profilu = 1;
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", "Katalog.WAL");
        EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
        EXPECT_TRUE(m.Nazwa_profilu.empty());
    }
    {
        core::Model m;
        m.Typ_profilu = 0;
        m.Rozmiar_profilu = 1;
        ScriptedPort port;
        // A family outside the table is refused with its number named in the message.
        port.oczekuj_komunikatu("UWAGA", "Typ_profilu = 0");
        EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
    }
}

TEST(Nazwa_rodziny, follows_the_family_list_and_the_language) {
    EXPECT_EQ(section::Nazwa_rodziny(1, 0), "I-Norm");
    EXPECT_EQ(section::Nazwa_rodziny(14, 1), "W(ASTM)");
    EXPECT_EQ(section::Nazwa_rodziny(17, 0), "inne HE");
    EXPECT_EQ(section::Nazwa_rodziny(17, 1), "other HE");
    // A number outside the family list gives an empty name.
    EXPECT_EQ(section::Nazwa_rodziny(18, 0), "");
}

// --- Messages in English ---------------------------------------------------

TEST(Komunikaty_katalogu, the_index_faults_follow_the_language) {
    core::Model m;
    m.jezyk = 1;
    std::string blad;
    EXPECT_FALSE(
        section::Czytaj_indeks_z_wierszy(m, {"190", "9 bloki", "12 24 49 59 87 94 150 149"}, "Katalog.WAL", &blad));
    EXPECT_EQ(blad,
              "Catalogue index file Katalog.WAL: the block positions of DHin.WAL in the third line do "
              "not increase.");
    EXPECT_FALSE(section::Czytaj_indeks_z_wierszy(m, {"190", "9 bloki"}, "Katalog.WAL", &blad));
    EXPECT_EQ(blad,
              "Catalogue index file Katalog.WAL: the third line, with the block positions of DHin.WAL, "
              "is missing.");
    Folder_programu folder;
    EXPECT_FALSE(section::Czytaj_indeks_katalogu(m, &blad));
    // Only the start of the message is compared, from position 0; the text after the parenthesis
    // is not checked.
    EXPECT_EQ(blad.rfind("The catalogue index file Katalog.WAL is missing from the program folder (", 0), 0u) << blad;
}

TEST(Komunikaty_katalogu, the_size_list_faults_follow_the_language) {
    core::Model m;
    m.jezyk = 1;
    m.Rozmiar_profilu = 1;
    auto w = core::podziel_wiersze(plik("5  IPE", {kWierszIPE200, kWierszIPE300}));
    int dokad = -1;
    auto l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_EQ(l.blad,
              "The catalogue file dipe.WAL is too short: it has 2 data rows, and the size list reaches "
              "data row 5 (line 7).");
    w = core::podziel_wiersze(plik("3  IPE", {kWierszIPE200, "   ", kWierszIPE400}));
    dokad = -1;
    l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_EQ(l.blad, "Catalogue file dipe.WAL, data row 2 (line 4): the row is empty.");
    w = core::podziel_wiersze(plik("IPE", {kWierszIPE200}));
    dokad = -1;
    l = section::Wypelnij_rozmiary_z_wierszy(m, w, "dipe.WAL", 0, dokad, 3, 0);
    EXPECT_EQ(l.blad, "Catalogue file dipe.WAL: the first line does not start with the number of data rows.");
    Folder_programu folder;
    m.Typ_profilu = 3;
    l = section::Ustaw_rodzine(m);
    EXPECT_EQ(l.blad.rfind("The section catalogue file dipe.WAL is missing from the program folder (", 0), 0u)
        << l.blad;
}

TEST(Komunikaty_katalogu, a_refused_row_is_said_in_english_under_an_english_title) {
    struct Przypadek {
        const char* opis;
        std::string dipe;
        int rozmiar;
        std::string tekst;
    };
    const std::string dobry = plik("3  IPE", {kWierszIPE200, kWierszIPE300, kWierszIPE400});
    const Przypadek przypadki[] = {
        {"size beyond the family", dobry, 4,
         "No size of IPE is chosen: size no. 4, and the family in the file dipe.WAL has 3 sizes."},
        {"decimal comma",
         plik("3  IPE",
              {kWierszIPE200, "30,0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12        300", kWierszIPE400}),
         2, "Catalogue file dipe.WAL, data row 2 (line 4): the row does not read as an I-section row"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Folder_programu folder;
        folder.zapisz("dipe.WAL", p.dipe);
        core::Model m;
        m.jezyk = 1;
        m.Typ_profilu = 3;
        m.Rozmiar_profilu = static_cast<core::int16>(p.rozmiar);
        ScriptedPort port;
        // In English the title is WARNING and the text is English too.
        port.oczekuj_komunikatu("WARNING", p.tekst);
        EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
        EXPECT_NE(port.pokazane.back().find(p.tekst), std::string::npos) << port.pokazane.back();
    }
    // The reason of a row alone, for a caller that names file and row itself.
    section::Wiersz_dwuteownika r;
    std::string blad;
    EXPECT_FALSE(section::Czytaj_wiersz_dwuteownika("30.0 15.0 0.71 0.0 1.5 0.0 53.81 8356 603.8 42.2 20.12        300",
                                                    r, &blad, 1));
    EXPECT_EQ(blad, "the dimensions h, b, tw, tf must be positive and the radius r not negative.");
    // The comma in the first field is the reason given, so a number with a comma is never read as
    // 30 or 0.
    EXPECT_FALSE(section::Czytaj_wiersz_dwuteownika("30,0 15.0 0.71 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12  300", r,
                                                    &blad, 1));
    EXPECT_EQ(blad, "number 1 (\"30,0\") is not a number with a decimal point.");
}

// A folder, a named pipe or a device in place of the index or a family
// file is named for what it is, in both languages, never called missing
// (and never waited on).
TEST(Komunikaty_katalogu, what_stands_in_place_of_a_catalogue_file_is_named) {
    struct Przypadek {
        const char* opis;
        // zrob puts the thing of its kind at the path: a folder, a FIFO, or a symlink to
        // /dev/zero.
        void (*zrob)(const std::filesystem::path&);
        const char* pl;
        const char* en;
    };
    const Przypadek przypadki[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "(to folder)",
         "(it is a folder)"},
        {"a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "(to urządzenie lub potok)", "(it is a device or a pipe)"},
        {"a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "(to urządzenie lub potok)", "(it is a device or a pipe)"},
    };
    for (const auto& p : przypadki)
        for (int jezyk : {0, 1}) {
            SCOPED_TRACE(std::string(p.opis) + (jezyk ? " (English)" : ""));
            Folder_programu folder;
            // Both the index and the family file are replaced by the same kind, so both readers
            // are tested in one pass.
            p.zrob(folder.sciezka() / "Katalog.WAL");
            p.zrob(folder.sciezka() / "dipe.WAL");
            core::Model m;
            m.jezyk = static_cast<core::int16>(jezyk);
            m.Typ_profilu = 3;
            std::string blad;
            EXPECT_FALSE(section::Czytaj_indeks_katalogu(m, &blad));
            EXPECT_NE(blad.find(jezyk ? p.en : p.pl), std::string::npos) << blad;
            EXPECT_NE(blad.find("Katalog.WAL"), std::string::npos) << blad;
            // The message must not call the file missing, since something does stand at its path.
            EXPECT_EQ(blad.find(jezyk ? "missing" : "Brak pliku"), std::string::npos) << blad;
            const auto l = section::Ustaw_rodzine(m);
            EXPECT_TRUE(l.pozycje.empty());
            EXPECT_NE(l.blad.find(jezyk ? p.en : p.pl), std::string::npos) << l.blad;
            EXPECT_NE(l.blad.find("dipe.WAL"), std::string::npos) << l.blad;
            EXPECT_EQ(l.blad.find(jezyk ? "missing" : "Brak pliku"), std::string::npos) << l.blad;
        }
}

// A damaged family file is told once: at start-up (the size list), and
// not again by each compute or properties button that meets the same
// fault (one run would tell it three times in a row); a new fault is told.
TEST(Komunikaty_katalogu, the_same_fault_of_a_file_is_told_once) {
    Folder_programu folder;
    folder.kopiuj("Katalog.WAL");
    folder.zapisz(
        "dipe.WAL",
        plik("3  IPE", {kWierszIPE200, "30.0 15.0 xx 1.07 1.5 0.0 53.81 8356 603.8 42.2 20.12 300", kWierszIPE400}));
    core::Model m;
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 2;
    // A null blad pointer is accepted when the caller does not want the reason.
    ASSERT_TRUE(section::Czytaj_indeks_katalogu(m, nullptr));
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "dipe.WAL");
    const auto lista = section::Ustaw_rodzine(m);
    // The fault found while listing is shown once here. The two reads below meet the same fault
    // and must show nothing more, so the reporter and the reader share a record of what was told.
    section::Zglos_blad_katalogu(m, port, lista.blad);
    EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
    EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
    EXPECT_EQ(port.pokazane.size(), 1u);
    // The file changed: its new fault is told.
    folder.zapisz("dipe.WAL", plik("3  IPE", {kWierszIPE200, "   ", kWierszIPE400}));
    port.oczekuj_komunikatu("UWAGA", "pusty");
    EXPECT_FALSE(section::Czytaj_profil_walcowany(m, port));
    EXPECT_EQ(port.pokazane.size(), 2u);
}
