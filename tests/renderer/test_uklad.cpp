#include <gtest/gtest.h>

#include <cmath>

#include "miernik_staly.h"
#include "report_format/czytnik.h"
#include "uklad.h"

using namespace ostrik;
using E = Element::Rodzaj;

namespace {

// The header of the member report as its writer puts it (records 1-34,
// the logo left out).
const std::string NAGLOWEK =
    "14,178.,0.,0,1\r\n14,178.,0.1,1\r\n14,178.,$0,0\r\n14,178.,$-0.1,1\r\n"
    "14,0.,0.,0\r\n14,177.,0.,1\r\n14,177.,20.5,1\r\n14,0.,20.5,1\r\n14,0.,0.,1\r\n"
    "14,143.,20.5,0\r\n14,143.,0.,1\r\n14,24.,0.,0\r\n14,24.,20.5,1\r\n14,24.,11.,0\r\n14,143.,11.,1\r\n"
    "3,144.,8.5,1,1.7,3.5,1.,0.,0,0,0,400,5\r\n15/12/24  18:14\r\n"
    "14,0.,15.,0\r\n14,0.,$-1.,1\r\n14,177.,$-1,1\r\n14,177.,15.,1\r\n"
    "14,0.,$-9.,0\r\n14,177.,$-9.,1,1\r\n"
    "3,26.,5.4,1,2.5,5.,1.,0.,0,0,0,700,5\r\nTytul\r\n"
    "3,26.,10.,1,1.9,3.8,\r\nPodtytul\r\n"
    "3,5.,$-3.3,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nStopka\r\n"
    "9,10\r\n3,5.,28.\r\n \r\n";

std::vector<report_format::Polecenie> czytaj(const std::string& t) {
    auto w = report_format::Czytaj_raport(t);
    EXPECT_TRUE(w.ok()) << (w.blad ? w.blad->opis : "");
    return w.polecenia;
}

Uklad rozloz(const std::string& tresc) {
    Miernik_staly m;
    auto w = Rozloz(czytaj(NAGLOWEK), czytaj(NAGLOWEK + tresc), Parametry{}, m);
    EXPECT_TRUE(w.ok()) << w.blad;
    return w.uklad;
}

std::vector<const Element*> tresc_strony(const Strona& s) {
    std::vector<const Element*> out;
    for (const auto& e : s.elementy)
        if (!e.naglowek) out.push_back(&e);
    return out;
}

const Element* tekst(const Strona& s, const std::string& t) {
    for (const auto& e : s.elementy)
        if (e.rodzaj == E::Tekst && e.tresc == t) return &e;
    return nullptr;
}

// The drawing area of A4 with 0.5 inch top and bottom margins at scale 1:
// 297 - 2 x 12.7 = 271.6 mm high; the body ends 11 mm above its bottom.
constexpr double H = 271.6;

TEST(Rozloz, PolozenieTekstowKontynuowanych) {
    // Widths with the fixed measurer: 0.5 ch per character.
    Uklad u = rozloz(
        "3,3.,31.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nN\r\n"  // x 3, width 1.6
        "3,,@1.,1,1.3,2.7\r\nEd\r\n"                      // x 4.6, y 32, width 2.7
        "3,,@-1.,1,1.5,3.2\r\n = 12\r\n"                  // x 7.3, y 31, width 8
        "3\r\n <= 1\r\n"                                  // x 15.3, style kept
        "3,29.,,1,2.,3.8,1.,0.,0,0,0,400,2\r\nlc\r\n"     // Greek at x 29, y of the previous text
        "3,,@-1,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nx\r\n");   // "@-1" is "@-1."
    ASSERT_EQ(u.strony.size(), 1u);
    const Strona& s = u.strony[0];
    struct P {
        const char* t;
        double x, y, ch;
    } tabela[] = {{"N", 3, 31, 3.2},        {"Ed", 4.6, 32, 2.7}, {" = 12", 7.3, 31, 3.2},
                  {" <= 1", 15.3, 31, 3.2}, {"λχ", 29, 31, 3.8},  {"x", 32.8, 30, 3.2}};
    for (const auto& p : tabela) {
        const Element* e = tekst(s, p.t);
        ASSERT_TRUE(e) << p.t;
        EXPECT_NEAR(e->x, p.x, 1e-9) << p.t;
        EXPECT_NEAR(e->y, p.y, 1e-9) << p.t;
        EXPECT_EQ(e->styl.ch, p.ch) << p.t;
    }
    EXPECT_EQ(tekst(s, "λχ")->styl.kroj, 2);
    EXPECT_EQ(tekst(s, "x")->styl.kroj, 5);
}

// Header records in page coordinates; "$" counts from the bottom of the
// drawing area; left-off style fields keep the previous text's values.
TEST(Rozloz, NaglowekIPrzedrostekDolaStrony) {
    Uklad u = rozloz("");
    ASSERT_EQ(u.strony.size(), 1u);
    EXPECT_DOUBLE_EQ(u.wys_obszaru, H);
    const Strona& s = u.strony[0];
    const Element* stopka = tekst(s, "Stopka");
    ASSERT_TRUE(stopka);
    EXPECT_NEAR(stopka->y, H - 3.3, 1e-9);
    EXPECT_TRUE(stopka->naglowek);
    const Element* pod = tekst(s, "Podtytul");
    EXPECT_EQ(pod->styl.waga, 700);
    EXPECT_EQ(pod->styl.ch, 3.8);
    // Frame sides from y 15 to 1 mm above the bottom, the bottom edge, the
    // footer rule 9 mm above it, and the extent mark of 0.1 mm at the bottom.
    auto odcinek = [&](double x1, double y1, double x2, double y2) {
        for (const auto& e : s.elementy)
            if (e.rodzaj == E::Odcinek && std::abs(e.x - x1) < 1e-9 && std::abs(e.y - y1) < 1e-9 &&
                std::abs(e.x2 - x2) < 1e-9 && std::abs(e.y2 - y2) < 1e-9)
                return true;
        return false;
    };
    EXPECT_TRUE(odcinek(0, 15, 0, H - 1));
    EXPECT_TRUE(odcinek(0, H - 1, 177, H - 1));
    EXPECT_TRUE(odcinek(0, H - 9, 177, H - 9));
    EXPECT_TRUE(odcinek(178, H, 178, H - 0.1));
    EXPECT_TRUE(odcinek(0, 0, 177, 0));
    EXPECT_FALSE(odcinek(178, 0.1, 178, H));  // a move draws nothing
}

std::string linie(int n, double y0, double krok) {
    std::string t;
    for (int k = 0; k < n; ++k) {
        char y[32];
        std::snprintf(y, sizeof y, "%.1f", y0 + krok * k);
        t += std::string("3,3.,") + y + ",1,1.5,3.2,1.,0.,0,0,0,400,5\r\nL" + std::to_string(k) +
             "\r\n3,,@1.,1,1.3,2.7\r\ni\r\n3,,@-1.,1,1.5,3.2\r\n = 1\r\n";
    }
    return t;
}

// A long body: lines 4 mm apart from y 31. The body of a page ends at
// 271.6 - 11 = 260.6 mm, so the lines at 31 + 4k with k <= 57 (up to
// 259.0) stay on page 1. Line 58 (263.0) opens page 2: its capitals
// (0.7 x 3.2 = 2.24 mm) start at the body top of 24 mm, so its baseline
// is at 26.24 and line k of page 2 at 26.24 + 4 (k - 58). 120 lines make
// 3 pages: page 2 runs up to the line whose baseline is at most 260.6
// (26.24 + 4 (k - 58) <= 260.6 gives k <= 116).
TEST(Rozloz, StronicowanieDlugiejTresci) {
    Uklad u = rozloz(linie(120, 31, 4));
    ASSERT_EQ(u.strony.size(), 3u);
    EXPECT_NEAR(tekst(u.strony[0], "L57")->y, 259, 1e-9);
    EXPECT_FALSE(tekst(u.strony[0], "L58"));
    EXPECT_NEAR(tekst(u.strony[1], "L58")->y, 26.24, 1e-9);
    EXPECT_NEAR(tekst(u.strony[1], "L116")->y, 26.24 + 4 * 58, 1e-9);
    EXPECT_NEAR(tekst(u.strony[2], "L117")->y, 26.24, 1e-9);
    // The header on every page, the same on each.
    for (const Strona& s : u.strony) {
        ASSERT_TRUE(tekst(s, "Tytul"));
        EXPECT_EQ(tekst(s, "Tytul")->y, 5.4);
        EXPECT_NEAR(tekst(s, "Stopka")->y, H - 3.3, 1e-9);
        EXPECT_EQ(s.elementy.size() - tresc_strony(s).size(),
                  u.strony[0].elementy.size() - tresc_strony(u.strony[0]).size());
    }
    // A subscript stays on its line's page, 1 mm below it.
    const Strona& s2 = u.strony[1];
    for (std::size_t i = 0; i + 1 < s2.elementy.size(); ++i) {
        if (s2.elementy[i].tresc == "L58") {
            EXPECT_NEAR(s2.elementy[i + 1].y, 27.24, 1e-9);
        }
    }
}

// A heading (a lone text) that would end a page goes over with the lines
// under it; command 15 keeps the block it announces together.
TEST(Rozloz, NaglowekZLiniamiIBlokRazem) {
    // Lines up to 255 (k = 56), then a heading at 259 and lines from 263.
    std::string t = linie(57, 31, 4) + "3,3.,259.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNaglowek\r\n" +
                    "3,3.,263.0,1,1.5,3.2\r\nPod\r\n3,29.,263.0\r\n = 1\r\n";
    Uklad u = rozloz(t);
    ASSERT_EQ(u.strony.size(), 2u);
    EXPECT_FALSE(tekst(u.strony[0], "Naglowek"));
    EXPECT_NEAR(tekst(u.strony[1], "Naglowek")->y, 26.24, 1e-9);
    EXPECT_NEAR(tekst(u.strony[1], "Pod")->y, 30.24, 1e-9);

    // "15, 28" before a block at 240: 240 - 2.24 + 28 > 260.6, so the block
    // starts page 2 although its first line would fit on page 1.
    std::string b = linie(50, 31, 4) + "15, 28\r\n3,3.,240.0,1,1.5,3.2\r\nBlok\r\n";
    Uklad ub = rozloz(b);
    ASSERT_EQ(ub.strony.size(), 2u);
    EXPECT_NEAR(tekst(ub.strony[1], "Blok")->y, 26.24, 1e-9);
    // The same block without the hint stays on page 1.
    Uklad ua = rozloz(linie(50, 31, 4) + "3,3.,240.0,1,1.5,3.2\r\nBlok\r\n");
    EXPECT_EQ(ua.strony.size(), 1u);
}

// A lone text before a band that keeps a page's height together (the page
// number the composer begins a page with: "15, 236.1", the body's 236.6 mm
// less 0.5) stays on its page: carried over, it would stand alone on a page
// of its own, the band after it on the next (three pages for two).
TEST(Rozloz, SamotnyTekstPrzedNowaStrona) {
    std::string t = linie(57, 31, 4) + "3,3.,259.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nOstatni\r\n" +
                    "15, 236.1\r\n3,3.,265.0,1,1.5,3.2\r\nStrona 2\r\n3,3.,270.0\r\nBlok\r\n";
    Uklad u = rozloz(t);
    ASSERT_EQ(u.strony.size(), 2u);
    EXPECT_NEAR(tekst(u.strony[0], "Ostatni")->y, 259.0, 1e-9);
    EXPECT_NEAR(tekst(u.strony[1], "Strona 2")->y, 26.24, 1e-9);
    EXPECT_TRUE(tekst(u.strony[1], "Blok"));
}

// A fraction (numerator "@-2.6", bar, denominator 1.6 lower) is never
// parted from its line, and pictures, lines and the comment frame keep
// their boxes.
TEST(Rozloz, UlamekObrazIRamka) {
    std::string t = linie(57, 31, 4) +
                    "3,3.,261.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nWarunek\r\n"
                    "3,50.,@-2.6\r\nN\r\n1,49.,260.2,0,1\r\n1,57.,260.2,1,1\r\n"
                    "3,50.,262.9,1,1.5,3.2\r\nNRd\r\n"
                    "5,131.,100.0,15.9,23.8\r\n/nonexistent/Vqrys3.bmp\r\n"
                    "6,83.5,110.5,,155,6.,1\r\n";
    Uklad u = rozloz(t);
    ASSERT_EQ(u.strony.size(), 2u);
    // The check line 6.3 mm below the last line: its numerator's capitals
    // start at 261.3 - 2.6 - 2.24 = 256.46, the top of page 2's body.
    const double o = 256.46 - 24;
    EXPECT_NEAR(tekst(u.strony[1], "N")->y, 26.24, 1e-9);
    EXPECT_NEAR(tekst(u.strony[1], "NRd")->y, 262.9 - o, 1e-9);
    EXPECT_NEAR(tekst(u.strony[1], "Warunek")->y, 261.3 - o, 1e-9);
    EXPECT_TRUE(tekst(u.strony[0], "L56"));
    bool kreska = false;
    for (const auto& e : u.strony[1].elementy)
        if (e.rodzaj == E::Odcinek && !e.naglowek) {
            kreska = true;
            EXPECT_NEAR(e.y, 260.2 - o, 1e-9);
            EXPECT_EQ(e.x, 49);
            EXPECT_EQ(e.x2, 57);
        }
    EXPECT_TRUE(kreska);
    for (const auto& e : u.strony[0].elementy) {
        if (e.rodzaj == E::Obraz) {
            EXPECT_EQ(e.x, 131);
            EXPECT_EQ(e.y, 100);
            EXPECT_EQ(e.x2, 15.9);
            EXPECT_EQ(e.y2, 23.8);
            EXPECT_EQ(e.tresc, "/nonexistent/Vqrys3.bmp");
        }
        if (e.rodzaj == E::Ramka) {  // centred on x 83.5, the line at 110.5 in its middle
            EXPECT_NEAR(e.x, 6, 1e-9);
            EXPECT_NEAR(e.y, 106.5, 1e-9);
            EXPECT_EQ(e.x2, 155);
            EXPECT_EQ(e.y2, 6);
        }
    }
}

TEST(Na_grecki, KluczeSymboluToLiteryGreckie) {
    EXPECT_EQ(Na_grecki("lcFmegab"), "λχΦμεγαβ");
    EXPECT_EQ(Na_grecki("     F"), "     Φ");
    EXPECT_EQ(Na_grecki(" LT 1,2"), " ΛΤ 1,2");
}

// The drawing scale and margins of the mode line: 0.85 and 0.9 inch (the
// beam print) give an area of (297 - 45.72) / 0.85 mm, centred on the sheet.
TEST(Parametry, SkalaIMarginesy) {
    Parametry p;
    p.skala = 0.85;
    p.margines_pionowy = 0.9;
    EXPECT_NEAR(p.wys_obszaru(), (297 - 45.72) / 0.85, 1e-9);
    EXPECT_NEAR(p.lewy_mm(), (210 - 178 * 0.85) / 2, 1e-9);
    Parametry q;
    EXPECT_NEAR(q.lewy_mm(), 16, 1e-9);  // (210 - 178) / 2 > 12.7
}

}  // namespace

namespace granice {

// A page is refused beyond MAKS_ELEMENTOW_STRONY elements, with the page
// and the record that went over; a page just inside the limit lays out.
TEST(Rozloz, GranicaElementowStrony) {
    auto gesta = [](std::size_t n) {
        std::string t;
        for (std::size_t k = 0; k < n; ++k) t += "1,5.,40.,1,1\r\n";  // segments of no length, all on one line
        return t;
    };
    Miernik_staly m;
    const auto naglowek = czytaj(NAGLOWEK);
    std::size_t w_naglowku = 0;
    {
        auto u = Rozloz(naglowek, czytaj(NAGLOWEK), Parametry{}, m);
        ASSERT_TRUE(u.ok());
        w_naglowku = u.uklad.strony.at(0).elementy.size();
    }
    auto mieszczaca = Rozloz(naglowek, czytaj(NAGLOWEK + gesta(MAKS_ELEMENTOW_STRONY - w_naglowku)), Parametry{}, m);
    ASSERT_TRUE(mieszczaca.ok()) << mieszczaca.blad;
    EXPECT_EQ(mieszczaca.uklad.strony.at(0).elementy.size(), MAKS_ELEMENTOW_STRONY);

    const std::string za_gesta = NAGLOWEK + gesta(MAKS_ELEMENTOW_STRONY - w_naglowku + 1);
    auto w = Rozloz(naglowek, czytaj(za_gesta), Parametry{}, m);
    ASSERT_FALSE(w.ok());
    EXPECT_NE(w.blad.find("strona 1 ma więcej niż 20000 elementów"), std::string::npos) << w.blad;
    Parametry gb;
    gb.jezyk = 1;
    w = Rozloz(naglowek, czytaj(za_gesta), gb, m);
    EXPECT_NE(w.blad.find("page 1 holds more than 20000 elements"), std::string::npos) << w.blad;
}

}  // namespace granice

namespace indeksy {

// An index set right after its letter (raised or lowered, smaller) stands
// against it: the blanks the writers put before " Ed" or " y,N,Rd" take no
// room. A text on the line after an index keeps its blanks, and so does a
// text of the same height.
TEST(Rozloz, IndeksPrzyLiterze) {
    Uklad u = rozloz(
        "3,50.,100.,1,1.5,3.2\r\nN\r\n3,,@1.,1,1.25,2.5\r\n Ed\r\n3,,@-1.,1,1.5,3.2\r\n  = 1\r\n"
        "3,50.,110.,1,1.5,3.2\r\nM\r\n3,,@-1.,1,1.25,2.5\r\n  y,N,Rd\r\n"
        "3,50.,120.,1,1.5,3.2\r\nA\r\n3,,@1.,1,1.5,3.2\r\n B\r\n");
    const Strona& s = u.strony.at(0);
    const Element* n = tekst(s, "N");
    const Element* ed = tekst(s, "Ed");
    ASSERT_TRUE(n && ed);
    EXPECT_NEAR(ed->x, n->x + n->szerokosc, 1e-9);
    EXPECT_NEAR(ed->szerokosc, 0.5 * 2.5 * 2, 1e-9);
    const Element* rowna = tekst(s, "  = 1");
    ASSERT_TRUE(rowna);
    EXPECT_NEAR(rowna->x, ed->x + ed->szerokosc, 1e-9);
    EXPECT_TRUE(tekst(s, "y,N,Rd"));
    EXPECT_TRUE(tekst(s, " B"));  // the same height: no index
}

}  // namespace indeksy

namespace strumien {

// The pages of the layout made as the file is read, `kawalek` records at a
// time; a page given out again replaces the one of its number.
struct Strumien {
    std::vector<Strona> strony;
    std::vector<std::size_t> kolejnosc;  // the page numbers as given out
    std::string blad;
};
Strumien rozloz_strumieniem(const std::string& raport, std::size_t kawalek, const Parametry& p = {}) {
    Miernik_staly m;
    Strumien s;
    Rozkladacz r(czytaj(NAGLOWEK), p, m, [&](std::size_t k, Strona&& st) {
        s.kolejnosc.push_back(k);
        if (k >= s.strony.size()) s.strony.resize(k + 1);
        s.strony[k] = std::move(st);
        return true;
    });
    report_format::Czytnik_raportu c(raport);
    std::vector<report_format::Polecenie> p_;
    bool dalej = true;
    while (dalej) {
        dalej = c.dalej(kawalek, p_);
        if (!r.dodaj(p_)) break;
        p_.clear();
    }
    EXPECT_FALSE(c.blad()) << c.blad()->opis;
    if (r.blad().empty()) r.zakoncz();
    s.blad = r.blad();
    if (s.blad.empty()) s.strony.resize(r.liczba_stron());
    return s;
}

void jak_calosc(const Strumien& s, const Uklad& u, const std::string& co) {
    ASSERT_EQ(s.strony.size(), u.strony.size()) << co;
    for (std::size_t k = 0; k < u.strony.size(); ++k) {
        const auto& a = s.strony[k].elementy;
        const auto& b = u.strony[k].elementy;
        ASSERT_EQ(a.size(), b.size()) << co << ", page " << k + 1;
        // Every field alike (a page given out again is made of elements
        // kept packed meanwhile).
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Element &e = a[i], &f = b[i];
            const Styl &s1 = e.styl, &s2 = f.styl;
            EXPECT_TRUE(e.rodzaj == f.rodzaj && e.x == f.x && e.y == f.y && e.x2 == f.x2 && e.y2 == f.y2 &&
                        e.tresc == f.tresc && e.szerokosc == f.szerokosc && e.naglowek == f.naglowek &&
                        e.wiersz == f.wiersz && s1.a == s2.a && s1.cw == s2.cw && s1.ch == s2.ch && s1.sx == s2.sx &&
                        s1.kat == s2.kat && s1.kursywa == s2.kursywa && s1.podkreslenie == s2.podkreslenie &&
                        s1.przekreslenie == s2.przekreslenie && s1.waga == s2.waga && s1.kroj == s2.kroj)
                << co << ", page " << k + 1 << ", element " << i << " (line " << f.wiersz << ")";
        }
    }
}

// Pages given out as the file is read are the pages of the whole layout,
// however the file is cut: long bodies, headings carried over, hints,
// fractions, a file without a header of its own.
TEST(Rozkladacz, TeSameStronyCoCalosc) {
    const std::string dlugi = linie(400, 31, 4);
    std::string z_blokami;
    for (int k = 0; k < 12; ++k)
        z_blokami += linie(20, 31 + 100.0 * k, 4) + "15, 40\r\n3,3.,@6.,1,1.5,3.2\r\nBlok\r\n" +
                     "3,50.,@-2.6\r\nN\r\n1,49.,@1.1,0,1\r\n1,57.,,1,1\r\n3,50.,@2.7\r\nNRd\r\n";
    const std::string naglowki =
        linie(57, 31, 4) + "3,3.,259.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNaglowek\r\n" + linie(100, 263, 4);
    struct Przypadek {
        const char* co;
        std::string raport;
    } przypadki[] = {
        {"long body", NAGLOWEK + dlugi},
        {"blocks and fractions", NAGLOWEK + z_blokami},
        {"heading carried over", NAGLOWEK + naglowki},
        {"no header of its own", dlugi},
        {"one page", NAGLOWEK + linie(10, 31, 4)},
        {"no body", NAGLOWEK},
    };
    Miernik_staly m;
    for (const auto& p : przypadki) {
        const Wynik_ukladu u = Rozloz(czytaj(NAGLOWEK), czytaj(p.raport), Parametry{}, m);
        ASSERT_TRUE(u.ok()) << p.co;
        for (std::size_t kawalek : {std::size_t{1}, std::size_t{7}, std::size_t{256}, SIZE_MAX}) {
            const Strumien s = rozloz_strumieniem(p.raport, kawalek);
            ASSERT_TRUE(s.blad.empty()) << p.co << ": " << s.blad;
            jak_calosc(s, u.uklad, std::string(p.co) + ", " + std::to_string(kawalek) + " records at a time");
            // Each page once, in order, when nothing goes back up.
            for (std::size_t k = 0; k < s.kolejnosc.size(); ++k) EXPECT_EQ(s.kolejnosc[k], k) << p.co;
        }
    }
    // Page 1 of the long body comes before the file is half read: 400
    // lines of 4 mm take 7 pages.
    std::size_t przeczytane = 0;
    {
        Miernik_staly mi;
        Rozkladacz r(czytaj(NAGLOWEK), Parametry{}, mi, [&](std::size_t k, Strona&&) { return k != 0; });
        report_format::Czytnik_raportu c(NAGLOWEK + dlugi);
        std::vector<report_format::Polecenie> p_;
        while (c.dalej(8, p_) && r.dodaj(p_)) przeczytane += std::exchange(p_, {}).size();
        EXPECT_TRUE(r.przerwany());
    }
    EXPECT_LT(przeczytane, 2400u / 2);
}

// A record that goes back up onto a page already given out: at the end
// that page is given out again as the whole layout has it, with every page
// after it.
TEST(Rozkladacz, PowrotNaWydanaStrone) {
    const std::string raport = NAGLOWEK + linie(300, 31, 4) + "3,100.,40.,1,1.5,3.2,1.,0.,1,0,0,700,5\r\nPozno\r\n" +
                               "1,20.,45.,0\r\n1,90.,47.,1\r\n";
    Miernik_staly m;
    const Wynik_ukladu u = Rozloz(czytaj(NAGLOWEK), czytaj(raport), Parametry{}, m);
    ASSERT_TRUE(u.ok());
    ASSERT_TRUE(tekst(u.uklad.strony.at(0), "Pozno"));
    const Strumien s = rozloz_strumieniem(raport, 16);
    ASSERT_TRUE(s.blad.empty()) << s.blad;
    jak_calosc(s, u.uklad, "a late record");
    // Page 1 went out early, and again at the end, followed by the rest.
    ASSERT_GT(s.kolejnosc.size(), u.uklad.strony.size());
    EXPECT_EQ(s.kolejnosc.front(), 0u);
    EXPECT_EQ(s.kolejnosc[s.kolejnosc.size() - u.uklad.strony.size()], 0u);
}

// The limits hold as in the whole layout: too many pages, a page of too
// many elements.
TEST(Rozkladacz, GraniceJakCalosc) {
    Parametry male;
    male.skala = 10;  // a drawing area of 27.16 mm: a 4 mm line pitch fills 2000 pages with 13 000 lines
    const Strumien s = rozloz_strumieniem(NAGLOWEK + linie(13000, 31, 4), 512, male);
    EXPECT_NE(s.blad.find("raport ma więcej niż 2000 stron"), std::string::npos) << s.blad;
    std::string gesta;
    for (std::size_t k = 0; k < MAKS_ELEMENTOW_STRONY; ++k) gesta += "1,5.,40.,1,1\r\n";
    const Strumien g = rozloz_strumieniem(NAGLOWEK + gesta, 1000);
    EXPECT_NE(g.blad.find("strona 1 ma więcej niż 20000 elementów"), std::string::npos) << g.blad;
}

}  // namespace strumien
