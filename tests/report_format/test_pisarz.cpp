#include <gtest/gtest.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/numbers.h"
#include "report_format/pisarz.h"

using report_format::Liczba;
using report_format::liczba_w_tekscie;
using report_format::Pisarz;

namespace {

class Pisarz_pod_separatorem : public ::testing::TestWithParam<char> {};

// Numbers of the report's texts are grouped in thousands by a blank from
// four whole digits on, the same whether the mask has blanks or not, with
// the system's decimal separator; "." below stands for it.
TEST_P(Pisarz_pod_separatorem, LiczbyWTekscieZGrupamiTysiecy) {
    core::Separator_zakresowy s(GetParam());
    const struct {
        double v;
        const char* maska;
        const char* tekst;
    } przypadki[] = {
        {4000, "####0", "4 000"},
        {6000, "## ##0", "6 000"},
        {999, "####0", "999"},
        {1000, "0", "1 000"},
        {2714.66, "####0.0", "2 714.7"},
        {48199, "### ### ###", "48 199"},
        {1234567.5, "#0.0", "1 234 567.5"},
        {-12000.5, "#####0.0", "-12 000.5"},
        {-189, "####0.0", "-189.0"},
        {0.2744, "#0.000", "0.274"},
    };
    for (const auto& p : przypadki) {
        std::string oczekiwany = p.tekst;
        for (char& c : oczekiwany)
            if (c == '.') c = GetParam();
        EXPECT_EQ(report_format::liczba_w_tekscie(p.v, p.maska), oczekiwany) << p.v << " " << p.maska;
        EXPECT_EQ(report_format::liczba_w_tekscie(static_cast<float>(p.v), p.maska), oczekiwany) << p.v;
    }
    EXPECT_EQ(report_format::Z_grupami_tysiecy("1.5E+07"), "1.5E+07");
    EXPECT_EQ(report_format::Z_grupami_tysiecy("fy = 1000"), "fy = 1 000");
}

// The idioms of the report text write the records the renderer reads: a
// line, a symbol with its index and the way back, an exponent, a Greek
// letter, a fraction and a verdict, each as spelt out here.
TEST(Pisarz, IdiomyTekstuRaportu) {
    using report_format::Grecka;
    using report_format::Indeks;
    Pisarz p("unused.wyd");
    p.linia_tekstu("3.", 15.0f, "Nośność:  N");
    p.indeks_i_dalej("c,Rd", " = 470.0 kN");
    p.linia_tekstu("125.", 35.0f, "A = 33.60 cm", report_format::OGON_ROZMIARU);
    p.wykladnik("2");
    p.grecka(Grecka::gamma);
    p.indeks("M0", Indeks::Duzy, true);
    p.powrot(" = ", true);
    p.indeks("eff", Indeks::Maly);
    p.dalej(" + ");
    p.grecka({"3,29.,", Liczba(40.0f, "###0.0"), ",1,2.,3.8,1.,0.,0,0,0,400,2"}, Grecka::mi);
    p.ulamek({"50.", "@-2.6", ""}, "N", report_format::INDEKS_MALY, "Ed", "49.", "57.", 20.2f,
             {"50.", Liczba(22.9f, "###0.0"), report_format::OGON_ROZMIARU}, report_format::INDEKS_MALY, "Rd");
    p.werdykt(0.53f);
    p.werdykt(1.0f);
    p.werdykt(1.2f);
    EXPECT_EQ(p.tresc_pliku(),
              "3,3.,15.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nNośność:  N\r\n"
              "3,,@1.,1,1.3,2.6\r\nc,Rd\r\n"
              "3,,@-1.,1,1.5,3.2\r\n = 470.0 kN\r\n"
              "3,125.,35.0,1,1.5,3.2\r\nA = 33.60 cm\r\n"
              "3,,@-1.,1,1.25,2.5\r\n2\r\n"
              "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2\r\ng\r\n"
              "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5\r\nM0\r\n"
              "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n = \r\n"
              "3,,@1.,1,1.25,2.5\r\neff\r\n"
              "3\r\n + \r\n"
              "3,29.,40.0,1,2.,3.8,1.,0.,0,0,0,400,2\r\nm\r\n"
              "3,50.,@-2.6\r\nN\r\n"
              "3,,@1.,1,1.25,2.5\r\nEd\r\n"
              "1,49.,20.2,0,1\r\n"
              "1,57.,20.2,1,1\r\n"
              "3,50.,22.9,1,1.5,3.2\r\nN\r\n"
              "3,,@1.,1,1.25,2.5\r\nRd\r\n"
              "3\r\n < 1\r\n"
              "3\r\n <= 1\r\n"
              "3\r\n > 1!\r\n");
}

// The idioms of the input data's lines: a text at a place written as it
// stands (or in another mask), the dimensions' indices with their way
// back, and the line after an exponent, each as spelt out here.
TEST(Pisarz, IdiomyDanychWejsciowych) {
    using report_format::Indeks;
    Pisarz p("unused.wyd");
    p.linia_tekstu("46.", "70.", "Stal: S235  f");
    p.indeks("y", Indeks::Duzy);
    p.powrot_w_szerokosci_indeksu(" = 235 N/mm");
    p.wykladnik("2");
    p.powrot_z_wykladnika("   ");
    p.linia_tekstu("46.", Liczba(35.0f, "##0.0"), "b", report_format::OGON_LINII_ZE_SPACJA);
    p.indeks("f", Indeks::Wasko);
    p.powrot_w_szerokosci_indeksu(" = 150.0 mm");
    p.linia_tekstu("46.", "39.", "t", "");
    p.indeks("w", Indeks::Wymiaru);
    p.powrot(" = 7.1 mm");
    EXPECT_EQ(p.tresc_pliku(),
              "3,46.,70.,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStal: S235  f\r\n"
              "3,,@1.,1,1.3,2.7\r\ny\r\n"
              "3,,@-1.,1,,3.2\r\n = 235 N/mm\r\n"
              "3,,@-1.,1,1.25,2.5\r\n2\r\n"
              "3,,@1.,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n   \r\n"
              "3,46.,35.0, 1,1.5,3.2,1.,0.,0,0,0,400,5\r\nb\r\n"
              "3,,@1.,1,,2.7\r\nf\r\n"
              "3,,@-1.,1,,3.2\r\n = 150.0 mm\r\n"
              "3,46.,39.\r\nt\r\n"
              "3,,@1.,1,1.35,2.7\r\nw\r\n"
              "3,,@-1.,1,1.5,3.2\r\n = 7.1 mm\r\n");
}

// The idioms that set a Greek letter at a place or in the alignment of
// the text before, continue a line in the body text's whole style or in
// bold, and write an exponent of an index's size with the way back in the
// body text's size alone, each as spelt out here.
TEST(Pisarz, IdiomyGreckichLiterIWykladnikow) {
    using report_format::Grecka;
    using report_format::Indeks;
    Pisarz p("unused.wyd");
    p.grecka("29.", 40.0f, Grecka::mi);
    p.dalej(" = 0.70", true);
    p.dalej_pogrubione(" – spełniony");
    p.grecka("78.", "", Grecka::lambda);
    p.grecka(Grecka::chi, report_format::GRECKA_W_WYROWNANIU);
    p.linia_tekstu("29.", 44.0f, "J = 1 200 cm");
    p.wykladnik("4", Indeks::Duzy, true);
    p.powrot_z_wykladnika(",  N = 100.0 kN)", false);
    p.wykladnik("2", Indeks::Sredni);
    p.wykladnik("3");
    EXPECT_EQ(p.tresc_pliku(),
              "3,29.,40.0,1,1.5,3.2,1.,0.,0,0,0,400,2\r\nm\r\n"
              "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n = 0.70\r\n"
              "3,,,1,1.5,3.2,1.,0.,0,0,0,700,5\r\n – spełniony\r\n"
              "3,78.,,1,1.5,3.2,1.,0.,0,0,0,400,2\r\nl\r\n"
              "3,,,,1.5,3.2,1.,0.,0,0,0,400,2\r\nc\r\n"
              "3,29.,44.0,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nJ = 1 200 cm\r\n"
              "3,,@-1.,1,1.3,2.7,1.,0.,0,0,0,400,5\r\n4\r\n"
              "3,,@1.,1,1.5,3.2\r\n,  N = 100.0 kN)\r\n"
              "3,,@-1.,1,1.3,2.6\r\n2\r\n"
              "3,,@-1.,1,1.25,2.5\r\n3\r\n");
}

// An index and the way back in the text face alone, the bar over a
// letter and a move of the pen in the form with blanks, a picture at a
// place, an index and an exponent set at a distance of their own with
// their ways back, and a move and a line of the page header, each as spelt
// out here.
TEST(Pisarz, IdiomyKrojuKreskiIObrazu) {
    using report_format::Indeks;
    using report_format::Styl;
    Pisarz p("unused.wyd");
    p.indeks("y,Ed", Indeks::Sredni, Styl::Kroj);
    p.powrot(" + N", Styl::Kroj);
    p.indeks("Ed", Indeks::Duzy, Styl::Pelny);
    p.powrot(" = ", Styl::Rozmiar);
    p.nadkreslenie("78.", "79.6", 41.2f);
    p.przesun_pioro("3.", 51.3f);
    p.obraz("131.", Liczba(62.5f, "###0.0"), "15.9", "23.8", "/p/Vqrys3.bmp");
    p.indeks(" LT", Indeks::Sredni, Styl::Pelny, "1.4");
    p.powrot(" · N", Styl::Rozmiar, "0.8");
    p.wykladnik_wyzej("1.500", Indeks::Sredni, "2.");
    p.powrot_z_wyzszego_wykladnika(" + ", "2.");
    p.odcinek_strony("0.", "0.", false);
    p.odcinek_strony("177.", "$-1.", true);
    EXPECT_EQ(p.tresc_pliku(),
              "3,,@1.,1,1.3,2.6,,,,,,,5\r\ny,Ed\r\n"
              "3,,@-1.,1,1.5,3.2,,,,,,,5\r\n + N\r\n"
              "3,,@1.,1,1.3,2.7,1.,0.,0,0,0,400,5\r\nEd\r\n"
              "3,,@-1.,1,1.5,3.2\r\n = \r\n"
              "1, 78.,41.2, 0,1\r\n"
              "1, 79.6,41.2, 1,1\r\n"
              "1, 3.,51.3, 0,1\r\n"
              "5,131.,62.5,15.9,23.8\r\n/p/Vqrys3.bmp\r\n"
              "3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5\r\n LT\r\n"
              "3,,@-0.8,1,1.5,3.2\r\n · N\r\n"
              "3,,@-2.,1,1.3,2.6\r\n1.500\r\n"
              "3,,@2.,1,1.5,3.2\r\n + \r\n"
              "14,0.,0.,0\r\n"
              "14,177.,$-1.,1\r\n");
}

// The index sizes and their records with the whole style.
TEST(Pisarz, RekordyIndeksow) {
    using report_format::Indeks;
    using report_format::rekord_indeksu;
    EXPECT_EQ(rekord_indeksu(Indeks::Maly), "3,,@1.,1,1.25,2.5");
    EXPECT_EQ(rekord_indeksu(Indeks::Sredni), "3,,@1.,1,1.3,2.6");
    EXPECT_EQ(rekord_indeksu(Indeks::Duzy), "3,,@1.,1,1.3,2.7");
    EXPECT_EQ(rekord_indeksu(Indeks::Wymiaru), "3,,@1.,1,1.35,2.7");
    EXPECT_EQ(rekord_indeksu(Indeks::Wasko), "3,,@1.,1,,2.7");
    EXPECT_EQ(rekord_indeksu(Indeks::Sredni, true), "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5");
}

// Fields always carry a point; payload numbers follow the separator.
TEST_P(Pisarz_pod_separatorem, PolaZKropkaTrescZSeparatoremSystemu) {
    core::Separator_zakresowy s(GetParam());
    Pisarz p("unused.wyd");
    float y = 31;
    p.tekst({"3,46.,", Liczba(y, "###0.0"), report_format::OGON_LINII_ZE_SPACJA},
            "h = " + report_format::liczba_w_tekscie(300.0f, "####0.0") + " mm");
    p.linia({"1, 69.4,", Liczba(28.1f, "###0.0"), ", 0,1"});
    p.obraz({"5,", Liczba(1.0f, "##0.0"), ",", Liczba(5.25f, "##0.0"), ",24.0,9.5"}, "/p/logo.bmp");
    p.ramka({"6,83.5,", Liczba(110.5f, "###.0"), ",,155,6.,1"});
    p.koniec_naglowka();
    p.linia_strony({"14,178.,$-0.1,1"});
    p.blok({"15, 28"});
    std::string sep(1, GetParam());
    EXPECT_EQ(p.tresc_pliku(),
              "3,46.,31.0, 1,1.5,3.2,1.,0.,0,0,0,400,5\r\n"
              "h = 300" +
                  sep +
                  "0 mm\r\n"
                  "1, 69.4,28.1, 0,1\r\n"
                  "5,1.0,5.3,24.0,9.5\r\n/p/logo.bmp\r\n"
                  "6,83.5,110.5,,155,6.,1\r\n"
                  "9,10\r\n"
                  "14,178.,$-0.1,1\r\n"
                  "15, 28\r\n");
}

INSTANTIATE_TEST_SUITE_P(Separatory, Pisarz_pod_separatorem, ::testing::Values('.', ','));

// A float field is rounded on its own decimal form (31.05f is "31.05"),
// as the composer's running y is single precision.
TEST(Pisarz, LiczbaPojedynczaZaokraglanaJakPojedyncza) {
    Pisarz p("unused.wyd");
    p.linia({"1,5.,", Liczba(31.05f, "###0.0"), ",0,1"});
    p.linia({"1,5.,", Liczba(0.5f, "###.0"), ",0,1"});
    EXPECT_EQ(p.tresc_pliku(), "1,5.,31.1,0,1\r\n1,5.,.5,0,1\r\n");
}

// A pasted title with line breaks stays one payload line.
TEST(Pisarz, ZnakiSterujaceWTresciZamienianeNaSpacje) {
    Pisarz p("unused.wyd");
    p.tekst({"3,26.,5.4,1,2.5,5.,1.,0.,0,0,0,700,5"}, "Hala A\r\nrama\t2\x7f");
    p.tekst({"3"}, "");
    EXPECT_EQ(p.tresc_pliku(), "3,26.,5.4,1,2.5,5.,1.,0.,0,0,0,700,5\r\nHala A  rama 2 \r\n3\r\n\r\n");
}

// A record of the wrong kind is a programming error, not a silent page.
TEST(Pisarz, RekordInnegoRodzajuToBlad) {
    Pisarz p("unused.wyd");
    EXPECT_THROW(p.tekst({"14,0.,0.,1"}, "x"), std::logic_error);
    EXPECT_THROW(p.linia({"15,3"}), std::logic_error);
    EXPECT_THROW(p.linia({"1,5.,\n3"}), std::logic_error);
    EXPECT_NO_THROW(p.tekst({"3"}, "x"));
}

TEST(Pisarz, ZamknijZapisujePlikAtomowo) {
    auto dir = std::filesystem::temp_directory_path() / ("pisarz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Pisarz p(dir / "Quorzel.wyd");
    p.koniec_naglowka();
    ASSERT_TRUE(p.zamknij());
    std::ifstream f(dir / "Quorzel.wyd", std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(s, "9,10\r\n");
    Pisarz zly(dir / "brak" / "x.wyd");
    std::string powod;
    EXPECT_FALSE(zly.zamknij(&powod));
    EXPECT_FALSE(powod.empty());
    std::filesystem::remove_all(dir);
}

// A report that holds a result that is not a finite number is not
// written: the reason names the line and the value, in either language,
// and the old report file stays as it was. A value formatted while a
// block is written aside belongs to that trial, not to the report.
TEST(Pisarz, WartoscNieskonczonaZatrzymujeZapis) {
    auto dir = std::filesystem::temp_directory_path() / ("pisarz_nsk_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto plik = dir / "Quorzel.wyd";
    std::ofstream(plik, std::ios::binary) << "stary";
    for (int jezyk : {0, 1}) {
        Pisarz p(plik);
        p.linia_tekstu("3.", 40, "Maksymalne ugięcie");
        p.dalej(" = " + liczba_w_tekscie(std::numeric_limits<float>::infinity(), "##0.00") + " cm");
        p.linia_tekstu("3.", 45, "dalej " + liczba_w_tekscie(2.5f, "0.0"));
        EXPECT_EQ(p.wiersz_nieskonczony(), "Maksymalne ugięcie = ∞ cm");
        std::string powod;
        EXPECT_FALSE(p.zamknij(&powod, jezyk));
        EXPECT_NE(powod.find(jezyk ? "is not a finite number (∞)" : "nie jest liczbą skończoną (∞)"), std::string::npos)
            << powod;
        EXPECT_NE(powod.find("\"Maksymalne ugięcie = ∞ cm\""), std::string::npos) << powod;
        std::ifstream f(plik, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), "stary");
    }
    {
        Pisarz p(plik);
        p.linia_tekstu("3.", 40, "Fi");
        {
            Pisarz proba(plik);  // a block written aside
            proba.linia_tekstu("3.", 50, liczba_w_tekscie(std::nanf(""), "0.00"));
            EXPECT_EQ(proba.wiersz_nieskonczony(), "NaN");
        }
        p.dalej(" = 0.5");
        EXPECT_EQ(p.wiersz_nieskonczony(), "");
        EXPECT_TRUE(p.zamknij());
    }
    // A non-finite position in a record counts too.
    {
        Pisarz p(plik);
        p.linia({"1,5.,", Liczba(std::numeric_limits<float>::infinity(), "###.0"), ",0,1"});
        EXPECT_FALSE(p.zamknij());
        EXPECT_FALSE(p.wiersz_nieskonczony().empty());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
