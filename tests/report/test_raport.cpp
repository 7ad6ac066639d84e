#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/files.h"
#include "core/numbers.h"
#include "folder_testowy.h"
#include "report/nosnosc.h"
#include "report/raport.h"
#include "report/strony.h"
#include "report_format/czytnik.h"
#include "scripted_port.h"

using namespace report;

namespace {

const Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

std::string tresc_po_naglowku(const std::string& plik) {
    const std::string koniec = "9,10\r\n3,5.,28.\r\n \r\n";
    return plik.substr(plik.find(koniec) + koniec.size());
}

// Blocks that write a marker line each, so the order of the composition
// shows in the file whatever the real blocks write.
Bloki_raportu bloki_znacznikow() {
    Bloki_raportu b;
    b.dane = [](Kontekst& k) { k.plik.tekst({"3,3.,31."}, "DANE"); };
    b.statecznosc = [](Kontekst& k) { k.plik.tekst({"3"}, "STATECZNOSC"); };
    b.nosnosc_przekroju = [](Kontekst& k, core::int16 kod, core::int16 lok) {
        k.plik.tekst({"3"}, "NOSNOSC " + std::to_string(kod) + " " + std::to_string(lok));
    };
    return b;
}

class Raport_pod_separatorem : public ::testing::TestWithParam<char> {};

// The page number of page 1 first: its capitals at the body top of the
// later pages, 24 + 0.73 * 3.2 = 26.3 (numbered from 1 when the settings
// give no first number). Then the blocks in their order, then the closing
// lines of a member check, from a running y of 100 mm:
//   class-4 note at 100 + 5 = 105; the effective values continue its line
//   (A_eff 45.3 < 50 with "###.00"; Wy_eff 38.25 likewise);
//   no note on the span (a span moment makes the span a checked section of
//   its own); final move at 105 + 4 + 15 = 124 and "15, 19"; comment
//   heading at 109 + 4 = 113, comment at 118.5 with its frame; end b
//   carries forces, so "15, 28" comes before its block.
TEST_P(Raport_pod_separatorem, ZakonczenieRaportu) {
    core::Separator_zakresowy sep(GetParam());
    Folder_testowy f("raport");
    core::Model m;
    m.Teksty[25] = "Klasa 4";
    m.Teksty[46] = "Komentarz:";
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    // End a's check used these; the shared values are what end b's
    // check left last, and are not printed.
    m.Wartosci_lok[1].A_eff = 45.3f;
    m.Wartosci_lok[1].Wy_eff = 38.25f;
    m.Wlasciwosci.A_eff = 99.0f;
    m.Wlasciwosci.Wy_eff = 77.0f;
    m.Zadanie = 1;
    m.Charobcy = 1;
    m.Stan_sil_a = 2;
    m.Stan_sil_b = 3;
    m.Tekst_komentarza = "Styk\r\nmontażowy";
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    z.Pozycja_y = 100;
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, bloki_znacznikow()));
    const std::string s(1, GetParam());
    EXPECT_EQ(tresc_po_naglowku(f.czytaj(PLIK_RAPORTU)),
              "3,152.,26.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n\r\n3\r\n1\r\n"
              "3,3.,31.\r\nDANE\r\n3\r\nSTATECZNOSC\r\n3\r\nNOSNOSC 2 1\r\n"
              "15, 28\r\n3\r\nNOSNOSC 3 2\r\n"
              "3,3.,105.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nKlasa 4\r\n"
              "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n A\r\n"
              "3,,@1.,1,1.25,2.5\r\neff\r\n"
              "3,,105.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n = 45" +
                  s +
                  "30 cm\r\n"
                  "3,,@-1.,1,1.25,2.5\r\n2\r\n"
                  "3,,105.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n  W\r\n"
                  "3,,@1.,1,1.25,2.5\r\ny,eff\r\n"
                  "3,,105.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n = 38" +
                  s +
                  "25 cm\r\n"
                  "3,,@-1.,1,1.25,2.5\r\n3\r\n"
                  "1,5.,124.0,0,1\r\n"
                  "15, 19\r\n"
                  "3,5.,113.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nKomentarz:\r\n"
                  "3,8.,118.5,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStyk  montażowy\r\n"
                  "6,83.5,118.5,,155,6.0,1\r\n");
    EXPECT_FLOAT_EQ(z.Pozycja_y, 118.5f);
    // The header-alone file holds the header and nothing after it.
    EXPECT_EQ(tresc_po_naglowku(f.czytaj(PLIK_NAGLOWKA)), "");
    // What the composer writes, the reader reads.
    EXPECT_TRUE(report_format::Czytaj_plik_raportu(f.d / PLIK_RAPORTU).ok());
}

INSTANTIATE_TEST_SUITE_P(Separatory, Raport_pod_separatorem, ::testing::Values('.', ','));

// A cross-section check without class 4 and without a comment: its block,
// then only the final move and "15, 19" (from a running y of 0: move at
// 0 + 4 + 15).
// A member check whose end b is flagged empty gets no "15, 28".
TEST(Raport, PustyKomentarzTylkoRuchKoncowy) {
    Folder_testowy f("raport_pusty");
    core::Model m;
    m.Stan_sil_0 = 1;
    m.Stan_sil_b = 2;
    m.Koniec_b_pusty = -1;
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    Bloki_raportu b = bloki_znacznikow();
    b.dane = [](Kontekst&) {};
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
    EXPECT_EQ(tresc_po_naglowku(f.czytaj(PLIK_RAPORTU)),
              "3,152.,26.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n\r\n3\r\n1\r\n"
              "3\r\nSTATECZNOSC\r\n3\r\nNOSNOSC 1 0\r\n1,5.,19.0,0,1\r\n15, 19\r\n");
}

// Paging: a block that does not fit on the rest of the page goes to the
// next one, after a hint the renderer cannot fit (236.6 - 0.5 mm of body)
// and the next page's number, whose capitals (0.73 * 3.2 = 2.3 mm) keep
// 0.5 mm under the last line: 250 + 0.5 + 2.3 = 252.8; the block follows
// 2 mm lower, from 254.8. The first number comes from the settings.
TEST(Raport, BlokNaNowejStronieZNumerem) {
    Folder_testowy f("raport_strony");
    core::Model m;
    m.Teksty[54] = "Strona ";
    m.Numer_strony_do_druku = 7;
    m.Zadanie = 1;
    m.Sily[0] = -100;  // a force, so that the report has something to check
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    Bloki_raportu b = bloki_znacznikow();
    b.dane = [](Kontekst& k) {
        k.Pozycja_y = 250;
        k.plik.tekst({"3,3.,250."}, "DANE");
    };
    b.statecznosc = [](Kontekst& k) {
        k.Pozycja_y += 20;
        k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")}, "STATECZNOSC");
    };
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
    EXPECT_EQ(tresc_po_naglowku(f.czytaj(PLIK_RAPORTU)),
              "3,152.,26.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStrona \r\n3\r\n7\r\n"
              "3,3.,250.\r\nDANE\r\n"
              "15, 236.1\r\n3,152.,252.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStrona \r\n3\r\n8\r\n"
              "3,3.,274.8\r\nSTATECZNOSC\r\n1,5.,293.8,0,1\r\n15, 19\r\n");
}

// A block of many pages after a page that holds something: it goes to the
// next page as a short one does, and the trial writing is given up once
// it is past the page. The first block, with nothing on the page yet, is
// written once: no trial is needed to keep it where it is. 600 lines of
// 5 mm from y 40 reach 3035 mm, far past the page's 225.6 mm of body.
TEST(Raport, DlugiBlokNaNowejStronieBezPelnejProby) {
    Folder_testowy f("raport_dlugi_blok");
    core::Model m;
    m.Teksty[54] = "Strona ";
    m.Zadanie = 1;
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    Bloki_raportu b = bloki_znacznikow();
    int dane = 0, wiersze = 0;
    b.dane = [&](Kontekst& k) {
        ++dane;
        k.Pozycja_y = 40;
        k.plik.tekst({"3,3.,40."}, "DANE");
    };
    b.statecznosc = [&](Kontekst& k) {
        for (int i = 0; i < 600; ++i) {
            ++wiersze;
            k.Pozycja_y += 5;
            k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")}, "W" + std::to_string(i));
        }
    };
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
    EXPECT_EQ(dane, 1);
    // Written once for real, and in trial only until the first measure
    // past the page's end: the trial is measured every 4 kB, about 240 of
    // these 17-byte lines (the page ends after 37). A whole trial is 1200.
    EXPECT_GE(wiersze, 600);
    EXPECT_LT(wiersze, 600 + 300);
    // The break before it, as for a short block: the number 0.5 mm under
    // "DANE" (40 + 0.5 + 2.3 = 42.8), the block 2 mm lower (from 49.8).
    const std::string t = tresc_po_naglowku(f.czytaj(PLIK_RAPORTU));
    EXPECT_NE(t.find("3,3.,40.\r\nDANE\r\n15, 236.1\r\n3,152.,42.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStrona \r\n3\r\n2"
                     "\r\n3,3.,49.8\r\nW0\r\n"),
              std::string::npos)
        << t.substr(0, 400);
    EXPECT_NE(t.find("3,3.,3044.8\r\nW599\r\n"), std::string::npos);
}

// A "15, n" hint keeps n mm from the top of the first visible element
// after it, also when that element comes in the next run measured: text
// at 100 with capitals of 0.73 * 3.2 mm, top 97.664, kept to 127.664.
TEST(Miara_tresci, WskazowkaPrzechodziNaNastepnyOdcinek) {
    Miara_tresci m;
    EXPECT_TRUE(m.czytaj("15, 30\r\n").pusty());
    const Zasieg z = m.czytaj("3,3.,100.,1,1.5,3.2\r\nX\r\n");
    EXPECT_NEAR(z.gora, 100 - 0.73 * 3.2, 1e-9);
    EXPECT_NEAR(z.dol, 100, 1e-9);
    EXPECT_NEAR(z.trzymaj_do, 100 - 0.73 * 3.2 + 30, 1e-9);
    // Used once: the next element is not kept.
    EXPECT_LT(m.czytaj("3,3.,110.\r\nY\r\n").trzymaj_do, -1e299);
}

// The closing lines: per place its largest utilisation, the check that
// gives it and the verdict (a ratio up to 1.0 satisfies), then the member
// as a whole; a place with a check not evaluated is not satisfied.
TEST(Raport, LinieZamykajace) {
    for (core::int16 jezyk : {0, 1}) {
        Folder_testowy f("raport_zamkniecie");
        core::Model m;
        m.jezyk = jezyk;
        m.Teksty[135] = jezyk ? "End " : "Koniec ";
        m.Zadanie = 1;
        m.Stan_sil_a = 2;
        m.Stan_sil_b = 2;
        testing_support::ScriptedPort port;
        Zmienne_okna z;
        Bloki_raportu b = bloki_znacznikow();
        b.statecznosc = [](Kontekst& k) {
            Vq_Wyniki::Jedynka(k, 0.62f, {{"N", "Ed"}, {" / N", "b,y,Rd"}});
            Vq_Wyniki::Jedynka(k, 0.41f, Wzor(k.m, "(6.61)"));
        };
        b.nosnosc_przekroju = [](Kontekst& k, core::int16, core::int16 lok) {
            if (lok == core::LOK_A) Vq_Wyniki::Jedynka(k, 1.0f, Wzor(k.m, "(6.2)"));
            else k.nieobliczony();
        };
        ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
        auto r = report_format::Czytaj_plik_raportu(f.d / PLIK_RAPORTU);
        ASSERT_TRUE(r.ok());
        std::string t;
        bool po_naglowku = false;
        for (const auto& p : r.polecenia) {
            if (std::holds_alternative<report_format::Koniec_naglowka>(p.tresc)) po_naglowku = true;
            if (const auto* x = std::get_if<report_format::Tekst>(&p.tresc); x && po_naglowku) t += x->tresc + "|";
        }
        if (jezyk == 0) {
            EXPECT_NE(t.find("Sprawdzenie elementu: największe wytężenie 0.620 (|N|Ed|| / N|b,y,Rd||)| – spełniony|"),
                      std::string::npos)
                << t;
            EXPECT_NE(t.find("Koniec a: największe wytężenie 1.000 (|wzór (6.2)|)| – spełniony|"), std::string::npos)
                << t;
            EXPECT_NE(t.find("Koniec b: |warunku nie obliczono| – NIE SPEŁNIONY|"), std::string::npos) << t;
            EXPECT_NE(t.find("Element: największe wytężenie 1.000 (Koniec a, |wzór (6.2)|)|, warunku nie obliczono| – "
                             "NIE SPEŁNIONY|"),
                      std::string::npos)
                << t;
        } else {
            EXPECT_NE(t.find("Member checks: largest utilisation 0.620 (|N|Ed|| / N|b,y,Rd||)| – satisfied|"),
                      std::string::npos)
                << t;
            EXPECT_NE(t.find("End b: |a check not evaluated| – NOT SATISFIED|"), std::string::npos) << t;
            EXPECT_NE(t.find("Member: largest utilisation 1.000 (End a, |formula (6.2)|)|, a check not evaluated| – "
                             "NOT SATISFIED|"),
                      std::string::npos)
                << t;
        }
    }
}

TEST(Raport, NieudanyZapisZglaszany) {
    Folder_testowy f("raport_zapis");
    core::ustaw_folder_programu(f.d / "brak");
    core::Model m;
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "Quorzel1.wyd");
    Zmienne_okna z;
    EXPECT_FALSE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA));
}

// A comment longer than the rest of the page runs onto the next pages
// instead of losing its tail: every word is printed, each part in a frame
// of its own that ends above the bottom of its page. 10 000 characters,
// 1 250 words of 7 letters and a blank, give 125 lines of 4.5 mm (some
// 560 mm), three pages after a body that ends at 100 mm.
TEST(Raport, DlugiKomentarzPrzechodziNaKolejneStrony) {
    Folder_testowy f("raport_komentarz");
    core::Model m;
    m.Teksty[46] = "Komentarz:";
    m.Teksty[54] = "Strona ";
    m.Zadanie = 0;
    std::string komentarz;
    for (int i = 0; i < 1250; ++i) komentarz += "sl" + std::to_string(10000 + i).substr(0, 5) + " ";
    komentarz.pop_back();
    m.Tekst_komentarza = komentarz;
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    z.Pozycja_y = 100;
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, bloki_znacznikow()));
    const std::string t = tresc_po_naglowku(f.czytaj(PLIK_RAPORTU));
    const auto w = core::podziel_wiersze(t);
    std::string wydrukowany;
    std::vector<double> numery;  // y of each page number
    int ramki = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i].rfind("3,8.,", 0) == 0 && i + 1 < w.size()) wydrukowany += (wydrukowany.empty() ? "" : " ") + w[i + 1];
        if (w[i].rfind("3,152.,", 0) == 0) numery.push_back(std::stod(w[i].substr(7)));
        if (w[i].rfind("6,83.5,", 0) == 0) {
            ++ramki;
            // "6,83.5,<middle>,,155,<height>,1"
            const std::string reszta = w[i].substr(7);
            const double srodek = std::stod(reszta);
            const double wysokosc = std::stod(reszta.substr(reszta.find(",,155,") + 6));
            ASSERT_FALSE(numery.empty());
            const double limit = numery.size() == 1 ? DOL_TRESCI : numery.back() - WERSALIKI * 3.2 + WYSOKOSC_TRESCI;
            EXPECT_LE(srodek + wysokosc / 2, limit) << w[i];
        }
    }
    EXPECT_EQ(wydrukowany, komentarz);
    EXPECT_GE(numery.size(), 3u);
    EXPECT_EQ(ramki, static_cast<int>(numery.size()));
    EXPECT_TRUE(report_format::Czytaj_plik_raportu(f.d / PLIK_RAPORTU).ok());
}

// A comment that fits under the body stays one block on its page, with
// its heading; one whose heading and first two lines do not fit begins
// on the next page.
TEST(Raport, KomentarzNaKoncuStronyZaczynaNastepna) {
    Folder_testowy f("raport_komentarz_koniec");
    core::Model m;
    m.Teksty[46] = "Komentarz:";
    m.Teksty[54] = "Strona ";
    m.Tekst_komentarza = std::string(200, 'a') + " " + std::string(200, 'b');
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    Bloki_raportu b = bloki_znacznikow();
    b.dane = [](Kontekst& k) {
        k.Pozycja_y = 245;
        k.plik.tekst({"3,3.,245."}, "DANE");
    };
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
    const std::string t = tresc_po_naglowku(f.czytaj(PLIK_RAPORTU));
    const std::size_t naglowek = t.find("Komentarz:");
    const std::size_t strona2 = t.find("Strona \r\n3\r\n2\r\n");
    ASSERT_NE(naglowek, std::string::npos);
    ASSERT_NE(strona2, std::string::npos);
    EXPECT_LT(strona2, naglowek) << t;
    EXPECT_EQ(t.find("Strona \r\n3\r\n3\r\n"), std::string::npos) << t;
}

// An unbroken word is cut into pieces that each fit the line, as long as
// fits, in a time linear in its length: each character is measured a few
// times at most (shortening the word a character at a time and measuring
// the rest each time took 21 s for 10 000 characters).
TEST(Zawin, DlugieSlowoCieteWCzasieLiniowym) {
    for (std::size_t n : {std::size_t{10}, std::size_t{1000}, std::size_t{200000}}) {
        const std::string slowo(n, 'x');
        std::size_t zmierzone = 0;
        const auto w = Vq_Wyniki::Zawin("ab " + slowo + " cd", 148, &zmierzone);
        EXPECT_LE(zmierzone, 3 * (n + 6)) << n;
        std::string razem;
        for (const auto& l : w) razem += l;
        EXPECT_EQ(razem.substr(0, 2), "ab");
        // "x" is 0.56 em of 3.2 mm: 82 fit in 148 mm (82 * 1.792 = 146.9).
        for (std::size_t i = 1; i + 1 < w.size(); ++i) EXPECT_EQ(w[i].size(), 82u) << i;
    }
    // Multi-byte letters are never parted.
    const auto w = Vq_Wyniki::Zawin(
        std::string(30, 'a') + "ąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąąą", 40);
    for (const auto& l : w) EXPECT_TRUE(core::poprawny_utf8(l)) << l;
    EXPECT_GT(w.size(), 1u);
}

// A report whose result is not a finite number is not shown: a message
// names its line and the value, and no report file is left.
TEST(Raport, WynikNieskonczonyZatrzymujeRaport) {
    for (int jezyk : {0, 1}) {
        Folder_testowy f("raport_nieskonczony");
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        testing_support::ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", jezyk ? "not a finite number (∞)" : "nie jest liczbą skończoną (∞)");
        Zmienne_okna z;
        Bloki_raportu b = bloki_znacznikow();
        b.dane = [](Kontekst& k) {
            k.plik.linia_tekstu("3.", 40,
                                "Maksymalne ugięcie = " + F(std::numeric_limits<float>::infinity(), "##0.00"));
        };
        EXPECT_FALSE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA, b));
        EXPECT_NE(port.pokazane.at(0).find("Maksymalne ugięcie = ∞"), std::string::npos) << port.pokazane.at(0);
        EXPECT_FALSE(std::filesystem::exists(f.d / PLIK_RAPORTU));
    }
}

// The verdict, compared in single precision.
TEST(Jedynka, WerdyktWedlugWspolczynnika) {
    struct P {
        float r;
        const char* werdykt;
    } tabela[] = {{0.5f, " < 1"},       {0.99f, " < 1"}, {0.9900001f, " <= 1"}, {1.0f, " <= 1"},
                  {1.0000001f, " > 1"}, {1.05f, " > 1"}, {1.0500001f, " > 1!"}, {3.0f, " > 1!"}};
    for (const auto& p : tabela) EXPECT_EQ(report_format::tekst_werdyktu(p.r), p.werdykt) << p.r;

    Folder_testowy f("jedynka");
    core::Model m;
    testing_support::ScriptedPort port;
    report_format::Pisarz plik(f.d / "x.wyd");
    float y = 0, ys = 0;
    Kontekst k{m, port, plik, y, ys, f.d};
    Vq_Wyniki::Jedynka(k, 1.0f);
    Vq_Wyniki::Jedynka(k, std::numeric_limits<float>::quiet_NaN());
    Vq_Wyniki::Jedynka(k, std::numeric_limits<float>::infinity());
    EXPECT_EQ(plik.tresc_pliku(), "3\r\n <= 1\r\n");
}

TEST(Wartosc_do_druku, ZwracaWartoscBezZmian) {
    core::Tagged t = Vq_Wyniki::Wartosc_do_druku(12.5f);
    ASSERT_TRUE(std::holds_alternative<float>(t));
    EXPECT_EQ(std::get<float>(t), 12.5f);
}

}  // namespace
