/*
 * Tests of the report reader. Czytaj_raport turns a whole text into Polecenie records, each
 * holding a variant payload and the physical line (counted from 1) where its record starts, or
 * into a blad holding that line and a reason. Czytnik_raportu does the same work on text fed line
 * by line: lines go in through dopisz and are consumed by dalej, czeka and zakoncz, and both
 * readers must agree. Czytaj_plik_raportu adds the file checks and the Windows-1250 fallback, and
 * Znajdz_symbol searches parsed records for a symbol's value.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "report_format/czytnik.h"
#include "report_format/komunikaty.h"

using namespace report_format;
using R = Wsp_y::Rodzaj;

namespace {

// std::get throws std::bad_variant_access when the record holds another alternative, so a record
// of the wrong kind fails the test instead of being read.
template <class T>
const T& jako(const Polecenie& p) {
    return std::get<T>(p.tresc);
}

// Leading and trailing blanks, a leading '+', ".5" and "15." are accepted. An empty field, a
// decimal comma, a lone sign or point, "1.2.3", "nan", "inf", "1e400" and "2e6" all give no value.
TEST(Liczba_pola, PostacieLiczbWPolach) {
    struct Przypadek {
        const char* pole;
        std::optional<double> wynik;
    } tabela[] = {{"15.", 15},  {"0.", 0},     {"54", 54},  {".5", 0.5},   {"-1", -1},  {" 28", 28},
                  {"45. ", 45}, {"+2.5", 2.5}, {"", {}},    {"1,5", {}},   {"abc", {}}, {"1e400", {}},
                  {"nan", {}},  {"inf", {}},   {"2e6", {}}, {"1.2.3", {}}, {"-", {}},   {".", {}}};
    for (const auto& p : tabela) EXPECT_EQ(liczba_pola(p.pole), p.wynik) << p.pole;
}

// Every form a writer produces, each in one record.
TEST(Czytaj_raport, KazdaPostacRekordu) {
    // The 24 physical lines give 16 records, because a text record (3) or picture record (5) also
    // takes the following line as its payload, even when that line is empty or a single blank.
    const char* plik =
        "14,178.,0.,0,1\r\n"
        "14,178.,$-0.1,1\r\n"
        "3,144.,8.5,1,1.7,3.5,1.,0.,0,0,0,400,5\r\n"
        "15/12/24  18:14\r\n"
        "3,26.,10.,1,1.9,3.8,\r\n"
        "\r\n"  // empty payload (an empty title)
        "5,1.0,5.3,24.0,9.5\r\n"
        "C:\\Quorzel\\logo.bmp\r\n"
        "9,10\r\n"
        "3,5.,28.\r\n"
        " \r\n"  // a single blank
        "3,,@1.,1,1.3,2.7\r\n"
        "Ed\r\n"
        "3,,@-1,1,1.5,3.2\r\n"
        " = 12,5 kN\r\n"
        "3\r\n"
        " <= 1\r\n"
        "3,45. ,$-3.3\r\n"
        "x\r\n"
        "1, 69.4,28.1, 0,1\r\n"
        "1,5.,.5,0,1\n"  // LF alone
        "6,83.5,110.5,,155,6.,1\r\n"
        "15, 28\r\n"
        "15,15.\r\n";
    auto w = Czytaj_raport(plik);
    // blad is only read when ok() is false, so the streamed line and reason show up only on a
    // failed parse.
    ASSERT_TRUE(w.ok()) << w.blad->wiersz << ": " << w.blad->opis;
    ASSERT_EQ(w.polecenia.size(), 16u);
    const auto& p = w.polecenia;

    auto o = jako<Odcinek>(p[0]);
    EXPECT_TRUE(o.strony);
    EXPECT_EQ(o.x, 178);
    // The y prefix selects the kind: a plain number is Bezwzgledna, "$" is Od_dolu, "@" is
    // Od_poprzedniego, and an absent field is Brak.
    EXPECT_EQ(o.y, (Wsp_y{R::Bezwzgledna, 0}));
    EXPECT_EQ(o.pioro, 0);
    EXPECT_EQ(jako<Odcinek>(p[1]).y, (Wsp_y{R::Od_dolu, -0.1}));

    auto data = jako<Tekst>(p[2]);
    EXPECT_EQ(data.x, 144);
    EXPECT_EQ(data.styl[CW], 1.7);
    EXPECT_EQ(data.styl[KROJ], 5);
    EXPECT_EQ(data.tresc, "15/12/24  18:14");

    auto t2 = jako<Tekst>(p[3]);
    EXPECT_EQ(t2.styl[CH], 3.8);
    // Style fields are optional, so both an empty field between commas and a field left off the
    // end read as no value.
    EXPECT_FALSE(t2.styl[F7_SX]);  // empty field
    EXPECT_FALSE(t2.styl[WAGA]);   // left off
    EXPECT_EQ(t2.tresc, "");

    auto logo = jako<Obraz>(p[4]);
    EXPECT_EQ(logo.w, 24);
    EXPECT_EQ(logo.sciezka, "C:\\Quorzel\\logo.bmp");
    EXPECT_EQ(p[4].wiersz, 7);

    EXPECT_TRUE(std::holds_alternative<Koniec_naglowka>(p[5].tresc));
    EXPECT_EQ(jako<Tekst>(p[6]).tresc, " ");
    EXPECT_FALSE(jako<Tekst>(p[6]).styl[A]);

    auto sub = jako<Tekst>(p[7]);
    EXPECT_FALSE(sub.x);
    EXPECT_EQ(sub.y, (Wsp_y{R::Od_poprzedniego, 1}));
    EXPECT_EQ(jako<Tekst>(p[8]).y, (Wsp_y{R::Od_poprzedniego, -1}));
    EXPECT_EQ(jako<Tekst>(p[8]).tresc, " = 12,5 kN");

    auto bare = jako<Tekst>(p[9]);
    EXPECT_FALSE(bare.x);
    EXPECT_EQ(bare.y.rodzaj, R::Brak);
    // A bare "3" record sets no position and no style field, leaving its text to follow on from
    // the previous one.
    for (const auto& s : bare.styl) EXPECT_FALSE(s);
    EXPECT_EQ(bare.tresc, " <= 1");

    EXPECT_EQ(jako<Tekst>(p[10]).x, 45);
    EXPECT_EQ(jako<Tekst>(p[10]).y, (Wsp_y{R::Od_dolu, -3.3}));

    auto bar = jako<Odcinek>(p[11]);
    // Record 14 and record 1 both become Odcinek, and strony is what tells them apart.
    EXPECT_FALSE(bar.strony);
    EXPECT_EQ(bar.x, 69.4);
    EXPECT_EQ(bar.pioro, 0);
    // A line ended by LF alone is read like a CRLF line, and ".5" reads as 0.5.
    EXPECT_EQ(jako<Odcinek>(p[12]).y, (Wsp_y{R::Bezwzgledna, 0.5}));

    // In record 6 the empty fourth field is skipped, so w is 155 and h is 6.
    auto f = jako<Ramka>(p[13]);
    EXPECT_EQ(f.x, 83.5);
    EXPECT_EQ(f.w, 155);
    EXPECT_EQ(f.h, 6);
    EXPECT_EQ(jako<Blok>(p[14]).n, 28);
    EXPECT_EQ(jako<Blok>(p[15]).n, 15);
}

// "@1" and "@1." are the same offset; "$-1" and "$-1." the same position.
TEST(Czytaj_raport, PrzedrostkiZKropkaIBez) {
    auto w = Czytaj_raport("3,,@1\na\n3,,@1.\nb\n14,0.,$-1,1\n14,0.,$-1.,1\n");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(jako<Tekst>(w.polecenia[0]).y, jako<Tekst>(w.polecenia[1]).y);
    EXPECT_EQ(jako<Odcinek>(w.polecenia[2]).y, jako<Odcinek>(w.polecenia[3]).y);
}

// A damaged file names its line and what is wrong.
TEST(Czytaj_raport, ZlePlikiPodajaWierszIPrzyczyne) {
    // Each case gives the expected line of the failing record and a fragment of its reason. A text
    // record at the end of the file without its payload line fails on its own line.
    struct Przypadek {
        const char* tekst;
        int wiersz;
        const char* fragment;
    } tabela[] = {
        {"9,10\n7,1,2\n", 2, "nieznane polecenie 7"},
        {"3,5.,28.\n", 1, "brak wiersza z tekstem"},
        {"9,10\n5,1,2,3,4\n", 2, "ścieżką obrazu"},
        {"3,abc,28.\nx\n", 1, "pole 2 (x) \"abc\" nie jest liczbą"},
        {"3,5.,@x\nx\n", 1, "pole 3 (y)"},
        {"3,5.,5.,1,1.5,-3\nx\n", 1, "(ch) \"-3\" jest poza zakresem"},
        {"x,1\n", 1, "numerem polecenia"},
        {"3.5,1\n", 1, "numerem polecenia"},
        {"14,1,2,0\n1,1e9,2,0,1\n", 2, "pole 2 (x)"},
    };
    for (const auto& p : tabela) {
        auto w = Czytaj_raport(p.tekst);
        ASSERT_FALSE(w.ok()) << p.tekst;
        EXPECT_EQ(w.blad->wiersz, p.wiersz) << p.tekst;
        EXPECT_NE(w.blad->opis.find(p.fragment), std::string::npos) << w.blad->opis;
    }
}

// A growing text read as its lines come, in pieces of 1 to 7 lines (a
// text record apart from its text line, a picture from its path, blank
// lines), gives the records the whole text gives, with their line
// numbers, and stops at a bad record on its line as the whole does.
TEST(Czytnik_raportu, RosnacyJakCaly) {
    // The text holds 60 text records with y from 30 to 89. For k = 0, 7, …, 56 (9 times) it also
    // gets a blank line, a line record, a picture with its path, and a block.
    std::string t;
    for (int k = 0; k < 60; ++k) {
        t += "3,3.," + std::to_string(30 + k) + ".,1,1.5,3.2\r\nLinia " + std::to_string(k) + "\r\n";
        if (k % 7 == 0) t += "\r\n1,5.,40.,0,1\r\n5,1.,2.,3.,4.\r\nrys.bmp\r\n15, 28\r\n";
    }
    // The second variant adds the unknown command 7 after a good record. The whole reading stops
    // there, so the incremental reader must stop at the same line without the record that follows.
    for (const std::string& tekst : {t, t + "3,3.,1.\r\nOK\r\n7,1\r\n3,3.,2.\r\nPo\r\n"}) {
        const Wynik_odczytu cale = Czytaj_raport(tekst);
        std::vector<std::string_view> linie;
        // This splitting keeps each line's '\n' and needs every line of tekst, the last included,
        // to end with '\n', which both variants do.
        for (std::size_t i = 0; i < tekst.size();) {
            const std::size_t nl = tekst.find('\n', i);
            linie.push_back(std::string_view(tekst).substr(i, nl + 1 - i));
            i = nl + 1;
        }
        // Each seed varies both the step passed to dalej (1 to 5 records) and the sizes of the
        // chunks fed in.
        for (unsigned ziarno = 1; ziarno <= 20; ++ziarno) {
            Czytnik_raportu c(Czytnik_raportu::Rosnacy{});
            std::vector<Polecenie> p;
            std::size_t l = 0;
            unsigned los = ziarno;
            // The loop keeps calling dalej while it returns true. When dalej returns false and
            // czeka is also false, the reader has finished or failed. When all lines have been
            // fed, zakoncz marks the end so a record still waiting for its line is resolved.
            while (true) {
                const bool dalej = c.dalej(1 + ziarno % 5, p);
                if (dalej) continue;
                if (!c.czeka()) break;
                if (l == linie.size()) {
                    c.zakoncz();
                    continue;
                }
                // A linear congruential step in unsigned arithmetic, wrapping mod 2^32. For seed
                // 1: los = 1103527590, los >> 16 = 16838, 16838 % 7 = 3, so 4 lines are fed.
                los = los * 1103515245u + 12345u;
                for (std::size_t n = 1 + (los >> 16) % 7; n > 0 && l < linie.size(); --n) c.dopisz(linie[l++]);
            }
            // Only the count, line numbers, variant kind, text payloads and picture paths are
            // compared; styles and positions are not.
            ASSERT_EQ(p.size(), cale.polecenia.size()) << ziarno;
            for (std::size_t i = 0; i < p.size(); ++i) {
                EXPECT_EQ(p[i].wiersz, cale.polecenia[i].wiersz);
                EXPECT_EQ(p[i].tresc.index(), cale.polecenia[i].tresc.index());
                if (const auto* x = std::get_if<Tekst>(&p[i].tresc)) {
                    EXPECT_EQ(x->tresc, jako<Tekst>(cale.polecenia[i]).tresc);
                }
                if (const auto* x = std::get_if<Obraz>(&p[i].tresc)) {
                    EXPECT_EQ(x->sciezka, jako<Obraz>(cale.polecenia[i]).sciezka);
                }
            }
            // Both readers must fail or both succeed, and on failure they must name the same line.
            ASSERT_EQ(c.blad().has_value(), cale.blad.has_value());
            if (cale.blad) {
                EXPECT_EQ(c.blad()->wiersz, cale.blad->wiersz);
            }
        }
    }
}

// A missing file yields a reason that quotes its path.
TEST(Czytaj_plik_raportu, BrakPlikuIWindows1250) {
    auto brak = Czytaj_plik_raportu("/nonexistent/Quorzel.wyd");
    ASSERT_FALSE(brak.ok());
    EXPECT_NE(brak.blad->opis.find("/nonexistent/Quorzel.wyd"), std::string::npos);

    // A directory name containing the process id keeps concurrent test runs apart.
    auto dir = std::filesystem::temp_directory_path() / ("czytnik_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream f(dir / "a.wyd", std::ios::binary);
        // The payload is not UTF-8, so the reader must convert it through Windows-1250 to give the
        // UTF-8 text expected below.
        f << "3,3.,31.\r\n\xA3\xF3\x64\x9F\r\n";  // "Łódź" in Windows-1250
    }
    auto w = Czytaj_plik_raportu(dir / "a.wyd");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(jako<Tekst>(w.polecenia[0]).tresc, "Łódź");
    std::filesystem::remove_all(dir);
}

// A stored path is resolved whether it uses '/' or '\\' and whatever the case of the file name,
// and the result is the name as it exists on disk. A file that does not exist yields a path that
// does not exist either.
TEST(Znajdz_zapisana_sciezke, ObaSeparatoryIWielkoscLiter) {
    auto dir = std::filesystem::temp_directory_path() / ("sciezki_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pod");
    { std::ofstream(dir / "pod" / "Vqrys1.bmp") << "x"; }
    const std::string d = dir.string();
    EXPECT_EQ(znajdz_zapisana_sciezke(d + "/pod/Vqrys1.bmp"), dir / "pod" / "Vqrys1.bmp");
    EXPECT_EQ(znajdz_zapisana_sciezke(d + "\\pod\\Vqrys1.bmp"), dir / "pod" / "Vqrys1.bmp");
    EXPECT_EQ(znajdz_zapisana_sciezke(d + "\\pod\\VQRYS1.BMP"), dir / "pod" / "Vqrys1.bmp");
    EXPECT_FALSE(std::filesystem::exists(znajdz_zapisana_sciezke(d + "/pod/brak.bmp")));
    std::filesystem::remove_all(dir);
}

// A symbol is found by its letter and index wherever its line stands: the
// value up to a double blank, the value in the next record of a data row,
// the letter alone or after a blank or a sign, never inside a word, and
// the index of that symbol only.
TEST(Znajdz_symbol, LiteraIndeksIWartosc) {
    const auto w = Czytaj_raport(
        "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNośność:  N\r\n"
        "3,,@1.,1,1.3,2.6\r\n Rd\r\n"
        "3,,@-1.,1,1.5,3.2\r\n = 470,0 kN     M\r\n"
        "3,,@1.,1,1.3,2.6\r\ny,Rd\r\n"
        "3,,@-1.,1,1.5,3.2\r\n = 35,5 kNm\r\n"
        "3,29.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nN\r\n"
        "3,,@1.,1,1.3,2.7\r\nEd\r\n"
        "3,,@-1.,1,1.5,3.2\r\n = \r\n"
        "3,41.,78.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n-250,0 kN  (ściskanie)\r\n"
        "3,3.,90.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nWarunek: |M\r\n"
        "3,,@1.,1,1.3,2.6\r\nEd\r\n"
        "3,,@-1.,1,1.5,3.2\r\n| = 12,0\r\n"
        "3,3.,95.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nBelkaM\r\n"
        "3,,@1.,1,1.3,2.6\r\nb\r\n"
        "3,,@-1.,1,1.5,3.2\r\n = 1\r\n");
    ASSERT_TRUE(w.ok());
    const auto rd = Znajdz_symbol(w.polecenia, "N", "Rd");
    ASSERT_TRUE(rd);
    EXPECT_EQ(rd->tekst, "470,0 kN");
    EXPECT_EQ(rd->wiersz, 5);
    const auto my = Znajdz_symbol(w.polecenia, "M", "y,Rd");  // "M" ends the value text of N_Rd
    ASSERT_TRUE(my);
    EXPECT_EQ(my->tekst, "35,5 kNm");
    const auto ned = Znajdz_symbol(w.polecenia, "N", "Ed");
    ASSERT_TRUE(ned);
    EXPECT_EQ(ned->tekst, "-250,0 kN  (ściskanie)");
    EXPECT_EQ(ned->wiersz, 17);
    const auto med = Znajdz_symbol(w.polecenia, "M", "Ed");
    ASSERT_TRUE(med);
    // A letter after a sign such as '|' still counts as the symbol, and the value keeps only
    // "12,0".
    EXPECT_EQ(med->tekst, "12,0");
    // "M" in "BelkaM" follows letters, so it is not taken as a symbol.
    EXPECT_FALSE(Znajdz_symbol(w.polecenia, "M", "b"));     // inside a word
    EXPECT_FALSE(Znajdz_symbol(w.polecenia, "N", "c,Rd"));  // another index
    EXPECT_FALSE(Znajdz_symbol(w.polecenia, "V", "Rd"));
}

}  // namespace

namespace report_format_bledy {

using namespace report_format;

// The reason quotes at most 60 printable characters of the offending
// field, whatever the field holds: a 1 MB field, control characters, raw
// bytes that are no UTF-8.
TEST(Czytaj_raport, PowodCytujeKrotkoIDrukowalnie) {
    // The quote keeps at most 60 characters and then adds an ellipsis. Control bytes become '?',
    // and "ąę" counts as two characters, so 2 + 58 = 60. For raw bytes only the length and the
    // absence of control characters are checked.
    struct Przypadek {
        std::string tekst;
        std::string cytat;  // as quoted in the reason
    } tabela[] = {
        {"3," + std::string(1 << 20, '7') + "x,28.\nx\n", "\"" + std::string(60, '7') + "…\""},
        {"3,a\x01\x1b[2Jb,28.\nx\n", "\"a??[2Jb\""},
        {"3,\xff\xfe\xc3(,28.\nx\n", ""},  // Windows-1250 fallback: the bytes read as letters
        {"3,ąę" + std::string(70, 'z') + ",28.\nx\n", "\"ąę" + std::string(58, 'z') + "…\""},
    };
    for (const auto& p : tabela) {
        auto w = Czytaj_raport(p.tekst);
        ASSERT_FALSE(w.ok());
        const std::string& opis = w.blad->opis;
        EXPECT_LT(opis.size(), 200u) << opis.substr(0, 200);
        EXPECT_EQ(opis.find_first_of("\r\n\x01\x1b"), std::string::npos) << opis.substr(0, 200);
        if (!p.cytat.empty()) {
            EXPECT_NE(opis.find(p.cytat), std::string::npos) << opis.substr(0, 200);
        }
    }
    EXPECT_EQ(cytat("a\tb\x7f"
                    "c\xc2\x85"
                    "d"),
              "\"a?b?c?d\"");
    EXPECT_EQ(cytat(std::string("\xe2\x82")), "\"??\"");  // a cut sequence
    EXPECT_EQ(skrot(std::string(60, 'x')), std::string(60, 'x'));
    // A 100-digit command number still gets a reason under 120 bytes.
    auto w = Czytaj_raport(std::string(100, '9') + "\n");
    ASSERT_FALSE(w.ok());
    EXPECT_LT(w.blad->opis.size(), 120u);
}

// The reasons follow the language of the program.
TEST(Czytaj_raport, PowodyPoAngielsku) {
    struct Przypadek {
        const char* tekst;
        const char* fragment;
    } tabela[] = {
        {"9,10\n7,1,2\n", "unknown command 7"},
        {"3,5.,28.\n", "no text line"},
        {"3,abc,28.\nx\n", "field 2 (x) \"abc\" is not a number"},
        {"3,5.,5.,1,1.5,-3\nx\n", "(ch) \"-3\" is out of range"},
        {"x,1\n", "command number"},
    };
    for (const auto& p : tabela) {
        // A second argument of 1 gives the reasons in English.
        auto w = Czytaj_raport(p.tekst, 1);
        ASSERT_FALSE(w.ok());
        EXPECT_NE(w.blad->opis.find(p.fragment), std::string::npos) << w.blad->opis;
    }
}

// Anything that is not a regular file is refused with the reason, and so
// is a file larger than any report.
TEST(Czytaj_plik_raportu, TylkoZwyklyPlikWGranicachRozmiaru) {
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("czytnik_zwykly_" + std::to_string(::getpid()));
    // A directory bearing a report's name is refused as a folder, and a device such as /dev/zero
    // is refused as not a regular file.
    fs::create_directories(dir / "Quorzel.wyd");
    auto folder = Czytaj_plik_raportu(dir / "Quorzel.wyd");
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.blad->opis.find("nie jest zwykłym plikiem (to folder)"), std::string::npos) << folder.blad->opis;
    auto urzadzenie = Czytaj_plik_raportu("/dev/zero", 1);
    ASSERT_FALSE(urzadzenie.ok());
    EXPECT_NE(urzadzenie.blad->opis.find("is not a regular file"), std::string::npos) << urzadzenie.blad->opis;

    const fs::path duzy = dir / "duzy.wyd";
    std::ofstream(duzy, std::ios::binary) << "9,10\r\n";
    // The size check must refuse the file before anything is read.
    fs::resize_file(duzy, MAKS_ROZMIAR_RAPORTU + 1);  // sparse: costs no disk
    auto w = Czytaj_plik_raportu(duzy);
    ASSERT_FALSE(w.ok());
    EXPECT_NE(w.blad->opis.find("ma więcej niż 32 MB"), std::string::npos) << w.blad->opis;
    fs::resize_file(duzy, 1000);
    // At 1000 bytes the file is "9,10\r\n" followed by zero bytes, which do not form a valid
    // record. Rewriting it with trunc leaves only the good record.
    EXPECT_FALSE(Czytaj_plik_raportu(duzy).ok());  // the zero bytes are no record
    std::ofstream(duzy, std::ios::binary | std::ios::trunc) << "9,10\r\n";
    EXPECT_TRUE(Czytaj_plik_raportu(duzy).ok());
    fs::remove_all(dir);
}

}  // namespace report_format_bledy
