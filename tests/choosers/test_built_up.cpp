// The built-up profile choosers' logic, headless: family commands, lists,
// the OK's row rules and names, and the second moments of the built-up
// girders. Values worked out by hand.
#include <string>

#include <gtest/gtest.h>

#include "core/files.h"

#include "choosers/built_up.h"
#include "core/model.h"
#include "folder_katalogu.h"
#include "scripted_port.h"
#include "section/catalogue.h"

using choosers::Gz5;
using testing_support::ScriptedPort;

namespace {

double el(const std::array<core::Tagged, 17>& d, int k) {
    const core::Tagged& t = d[static_cast<std::size_t>(k)];
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    if (const auto* f = std::get_if<float>(&t)) return *f;
    return 0;
}

const choosers::Polecenie_gz5& polecenie(Gz5 okno, const std::string& pozycja) {
    const choosers::Polecenie_gz5* p = choosers::Znajdz_polecenie(okno, pozycja);
    EXPECT_NE(p, nullptr) << pozycja;
    static choosers::Polecenie_gz5 pusty;
    return p ? *p : pusty;
}

// The model with the shipped catalogue index read, in a folder holding the
// shipped catalogue.
struct Z_danymi {
    folder_katalogu::Folder f;
    core::Model m;
    Z_danymi() {
        for (const char* p : {"Katalog.WAL", "DHin.WAL", "Cnor.WAL", "Krow.WAL", "knro.wal", "dhea.WAL", "dheb.WAL",
                              "dhaa.WAL", "dipe.WAL", "ceko.WAL"})
            f.z_danych(p);
        std::string blad;
        EXPECT_TRUE(section::Czytaj_indeks_katalogu(m, &blad)) << blad;
    }
};

// IPE 200 as a catalogue row: h b tw tf r r2 A Iy Iz G It (cm ...).
const std::string IPE200 = "20.0 10.0 0.56 0.85 1.2 0.0 28.48 1943.0 142.4 22.4 6.98             200";
// A channel row: h b tw tf r r2 A Iy Iz G Wy Wz e, with round numbers.
const std::string CEOWNIK = "20.0 7.5 0.85 1.15 1.15 0.6 30.0 2000.0 150.0 23.5 200 27 2.5               200";

}  // namespace

// --- Second moments -----------------------------------------------------

TEST(Momenty_rygla, SkrzynkaZCeownikowZTwierdzeniaSteinera) {
    // A = 30 cm2, Iy = 2000, Iz = 150 cm4, b = 7.5, e = 2.5 cm. Box toe to
    // toe: Jy = 2 x 2000 = 4000; each centroid b - e = 5 cm from the middle,
    // so by the parallel-axis theorem Jz = 2 (150 + 30 x 5^2) = 1800 cm4.
    choosers::Momenty j = choosers::Momenty_skrzynki({7.5, 30, 2000, 150, 2.5});
    EXPECT_DOUBLE_EQ(j.Jy, 4000);
    EXPECT_DOUBLE_EQ(j.Jz, 1800);
}

TEST(Momenty_rygla, PolowaDwuteownikaZgodnaZTablicowymWpl) {
    // IPE 200 (h 20, b 10, tw 0.56, tf 0.85, r 1.2 cm): flange 8.5 x 9.575
    // = 81.3875; half web 0.56 x 9.15^2 / 2 = 23.4423; two fillets
    // 2 (1 - pi/4) 1.44 (9.15 - 0.22338 x 1.2) = 5.4895; S = 110.319 cm3,
    // twice which is the published Wpl,y = 220.6 cm3.
    choosers::Dwuteownik_z_katalogu d{20, 10, 0.56, 0.85, 1.2, 28.48, 1943, 142.4};
    EXPECT_NEAR(choosers::Moment_statyczny_polowy(d), 110.319, 1e-3);
    EXPECT_NEAR(2 * choosers::Moment_statyczny_polowy(d), 220.6, 0.1);
}

TEST(Momenty_rygla, KrzyzDwuteownikowZTwierdzeniaSteinera) {
    // IPE 200 crossed by its two halves: Jy = Iy + Iz = 1943 + 142.4 =
    // 2085.4. About z the halves move out by tw/2 = 0.28: by the
    // parallel-axis theorem they add 2 S tw + A tw^2 / 4 = 2 x 110.319 x
    // 0.56 + 28.48 x 0.3136 / 4 = 123.557 + 2.233, so Jz = 2211.19 cm4.
    choosers::Dwuteownik_z_katalogu d{20, 10, 0.56, 0.85, 1.2, 28.48, 1943, 142.4};
    choosers::Momenty j = choosers::Momenty_krzyza(d);
    EXPECT_NEAR(j.Jy, 2085.4, 1e-9);
    EXPECT_NEAR(j.Jz, 2211.19, 0.01);
}

TEST(Momenty_rygla, KrzyzSzerokostopowychLiczyNakladkeRaz) {
    // HEB 300 (h 30, b 30, tw 1.1, tf 1.9, r 2.7 cm, A 149.1 cm2, Iy 25170,
    // Iz 8563 cm4): b = 30 > h - 2 tf + tw = 27.3, so each lying flange
    // (y from 0.55 + 15 - 1.9 = 13.65 to 15.55, z within +-15) runs into an
    // upright flange (z from 13.1 to 15, y within +-15) over the corner
    // y 13.65 .. 15, z 13.1 .. 15, four times. Counted once:
    //   Jy = Iy + Iz - 4 x 1.35 x (15^3 - 13.1^3) / 3
    //      = 33733 - 4 x 1.35 x 375.6363 = 33733 - 2028.436 = 31704.564
    //   S = 30 x 1.9 x 14.05 + 1.1 x 13.1^2 / 2
    //       + 2 (1 - pi/4) 2.7^2 (13.1 - 0.22338 x 2.7) = 934.337 cm3
    //   Jz = 33733 + 2 x 934.337 x 1.1 + 149.1 x 1.21 / 4
    //        - 4 x 1.9 x (15^3 - 13.65^3) / 3
    //      = 33733 + 2055.541 + 45.103 - 2106.968 = 33726.676 cm4
    // (without the overlap taken off, 33733 and 35833.6: 6.4 % too stiff).
    choosers::Dwuteownik_z_katalogu d{30, 30, 1.1, 1.9, 2.7, 149.1, 25170, 8563};
    choosers::Momenty j = choosers::Momenty_krzyza(d);
    EXPECT_NEAR(j.Jy, 31704.564, 1e-3);
    EXPECT_NEAR(j.Jz, 33726.676, 1e-3);
    // The narrow IPE flanges stand clear: b 10 < 20 - 1.7 + 0.56.
    choosers::Dwuteownik_z_katalogu ipe{20, 10, 0.56, 0.85, 1.2, 28.48, 1943, 142.4};
    EXPECT_NEAR(choosers::Momenty_krzyza(ipe).Jy, 2085.4, 1e-9);
}

// --- Lists ----------------------------------------------------------------

TEST(Listy_gz5, BlokiWgIndeksuKatalogu) {
    // The shipped index puts the blocks of DHin.WAL at 12 24 49 59 87 94
    // 120 149 and the file has 187 rows: JIS 28, BS-UC 7, HD to the end
    // (38); Cnor.WAL 18 UPN then the ASTM block to its 25th row; Krow.WAL
    // 42 PN/EN, 13 ASTM, then DIN/EN to its 67th row.
    Z_danymi d;
    auto ile = [&](Gz5 o, const char* poz) { return choosers::Wypelnij_liste(d.m, polecenie(o, poz)).pozycje.size(); };
    EXPECT_EQ(ile(Gz5::C, "mnuJIS"), static_cast<std::size_t>(d.m.GdzieBSUC - d.m.GdzieJIS));
    EXPECT_EQ(ile(Gz5::C, "mnuBS2"), static_cast<std::size_t>(d.m.GdzieIPEAA - d.m.GdzieBSUC));
    EXPECT_EQ(ile(Gz5::C, "mnuHEin"), static_cast<std::size_t>(d.m.GdzieHEC));
    // The HD block runs to the last row of DHin.WAL (two header lines).
    const auto dhin = core::czytaj_wiersze(core::plik_programu("DHin.WAL"));
    ASSERT_TRUE(dhin);
    EXPECT_EQ(ile(Gz5::B, "mnuHD"), dhin->size() - 2 - static_cast<std::size_t>(d.m.GdzieHD));
    EXPECT_EQ(ile(Gz5::C, "mnucnor"), static_cast<std::size_t>(d.m.GdzieCAST));
    EXPECT_EQ(ile(Gz5::C, "mnuC_ASTM"), static_cast<std::size_t>(25 - d.m.GdzieCAST));
    EXPECT_EQ(ile(Gz5::B, "mnuKrowASTM"), static_cast<std::size_t>(d.m.GdzieKroB - d.m.GdzieKroA));
    EXPECT_EQ(ile(Gz5::B, "mnuKrowDINEU"), static_cast<std::size_t>(67 - d.m.GdzieKroB));
    // Entries: the prefix and the last N characters of the row.
    auto l = choosers::Wypelnij_liste(d.m, polecenie(Gz5::C, "mnuC_ASTM"));
    ASSERT_FALSE(l.pozycje.empty());
    EXPECT_EQ(l.pozycje.front(), "C" + std::string(12, ' ') + "3x4.1");  // the last 17 characters
    auto h = choosers::Wypelnij_liste(d.m, polecenie(Gz5::C, "mnudhea"));
    ASSERT_FALSE(h.pozycje.empty());
    EXPECT_EQ(h.pozycje.front(), " HEA 100");
}

TEST(Listy_gz5, PlikRodzinyKonczySieNaOstatnimWierszu) {
    // Line 1 counts 5 rows, the file has 2: both are listed and the file
    // is named as too short; the second row is shorter than N = 3 and is
    // listed whole.
    folder_katalogu::Folder f;
    f.plik("dipe.WAL", "5   IPE", {"8.0 4.6 0.38 0.52 0.5 0.0 7.64 80.1 8.49 6.0 0.7       80", "9"});
    core::Model m;
    auto l = choosers::Wypelnij_liste(m, polecenie(Gz5::C, "mnudipe"));
    ASSERT_EQ(l.pozycje.size(), 2u);
    EXPECT_EQ(l.pozycje[0], "IPE 80");
    EXPECT_EQ(l.pozycje[1], "IPE9");
    EXPECT_NE(l.blad.find("dipe.WAL"), std::string::npos) << l.blad;
    // The filler recorded the family as the member's code (member mode).
    EXPECT_EQ(m.Kod_przekroju, "dipe");
}

TEST(Listy_gz5, BrakPlikuDajeKomunikatIPustaListe) {
    // The message names the file, in the user's language.
    for (int jezyk : {0, 1}) {
        folder_katalogu::Folder f;
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        choosers::Wybor_gz5 w;
        w.okno = Gz5::C;
        choosers::Zaladuj(w, m);
        ScriptedPort port;
        port.oczekuj_komunikatu(jezyk ? "WARNING" : "UWAGA",
                                jezyk ? "The catalogue file dheb.WAL is not in the program folder"
                                      : "Brak pliku katalogu dheb.WAL w folderze programu");
        choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::C, "mnudheb"), port);
        EXPECT_TRUE(w.lista.empty());
    }
}

// --- The girder chooser GZ5C ---------------------------------------------

TEST(Gz5c, OkBezWyboruNicNieZapisuje) {
    folder_katalogu::Folder f;
    core::Model m;
    m.Kod_rygla = "sksc";
    choosers::Wybor_gz5 w;
    w.okno = Gz5::C;
    choosers::Zaladuj(w, m);
    EXPECT_EQ(m.Tryb_rygla, 1);
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Musisz wybrać profil!");
    EXPECT_EQ(choosers::Zatwierdz(w, m, -1, port), choosers::Wynik_ok::Brak_wyboru);
    EXPECT_EQ(m.Tryb_rygla, 1);
    EXPECT_TRUE(m.Vq_GL3_Label4.empty());
    EXPECT_EQ(el(m.WSKr, 4), 0);
}

TEST(Gz5c, KrzyzakZDwuteownikowHeb) {
    // "HEA" then "HEB": only HEB entries, class 4 in WSKr(3), "krtw". The
    // third entry: WSKr(4) = 3, the name "Krzyżak z " and the entry; the
    // third row of dheb.WAL is IPE 200 sized here, so Jy = 2085.4 and
    // Jz = 2211.19 cm4 (worked out above).
    folder_katalogu::Folder f;
    f.plik("dhea.WAL", "2   HEA",
           {"9.6 10.0 0.5 0.8 1.2 0.0 21.2 349 134 16.7 5.1      100",
            "11.4 12.0 0.5 0.8 1.2 0.0 25.3 606 231 19.9 6.0      120"});
    f.plik("dheb.WAL", "3   HEB",
           {"10.0 10.0 0.6 1.0 1.2 0.0 26.0 450 167 20.4 9.3      100",
            "12.0 12.0 0.65 1.1 1.2 0.0 34.0 864 318 26.7 14      120", IPE200});
    core::Model m;
    m.Kod_rygla = "krtw";
    m.Kod_przekroju = "DTWA";
    choosers::Wybor_gz5 w;
    w.okno = Gz5::C;
    choosers::Zaladuj(w, m);
    ScriptedPort port;
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::C, "mnudhea"), port);
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::C, "mnudheb"), port);
    ASSERT_EQ(w.lista.size(), 3u);
    EXPECT_EQ(w.lista[0], " HEB 100");
    EXPECT_EQ(w.Label1, "Wybierz:");
    EXPECT_EQ(w.Label2, "Dwuteownik HEB");
    EXPECT_EQ(w.szerokosc_listy, 1550);
    EXPECT_EQ(el(m.WSKr, 3), 4);
    EXPECT_EQ(m.Kod_rygla, "krtw");
    ASSERT_EQ(choosers::Zatwierdz(w, m, 2, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKr, 4), 3);
    // The result line names the shape, the two profiles and J.
    EXPECT_EQ(m.Vq_GL3_Label4.rfind("Krzyżak z 2 × HEB 200, J = ", 0), 0u) << m.Vq_GL3_Label4;
    EXPECT_EQ(m.Tryb_rygla, 0);
    EXPECT_NEAR(m.Jy_rygla, 2085.4, 0.01);
    EXPECT_NEAR(m.Jz_rygla, 2211.19, 0.01);
    EXPECT_EQ(m.Rygiel_ma_momenty, -1);
    // The member is not touched in girder mode.
    EXPECT_EQ(m.Kod_przekroju, "DTWA");
    EXPECT_EQ(el(m.WSKw, 3), 0);
}

TEST(Gz5c, SkrzynkaZCeownikowAstmCzytaWierszZaPrzesunieciemBloku) {
    // Cnor.WAL with two UPN rows and the ASTM block from row 3
    // (GdzieCAST = 2): "ASTM lub JIS" lists row 3; its first entry gives
    // WSKr(4) = 1 (the list position) and the moments of row 3: Jy = 4000,
    // Jz = 1800 cm4 (worked out above); WSKr(3) = 1.
    folder_katalogu::Folder f;
    f.plik("Cnor.WAL", "3   ceowniki",
           {"5.0 3.8 0.5 0.7 0.7 0.35 7.1 26.4 9.1 5.6 10.6 3.7 1.37                50",
            "6.5 4.2 0.55 0.75 0.75 0.4 9.0 57.5 14.0 7.1 17.7 5.0 1.42                65", CEOWNIK});
    core::Model m;
    m.GdzieCAST = 2;
    m.Kod_rygla = "sksc";
    choosers::Wybor_gz5 w;
    w.okno = Gz5::C;
    choosers::Zaladuj(w, m);
    ScriptedPort port;
    // The ASTM block has 7 rows, this file only one of them: it is listed
    // and the short file is named.
    port.oczekuj_komunikatu("UWAGA", "Cnor.WAL");
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::C, "mnuC_ASTM"), port);
    ASSERT_EQ(w.lista.size(), 1u);
    EXPECT_EQ(el(m.WSKr, 3), 1);
    EXPECT_EQ(w.Label1, "Wybierz:");
    ASSERT_EQ(choosers::Zatwierdz(w, m, 0, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKr, 4), 1);
    EXPECT_EQ(m.Vq_GL3_Label4, "Skrzynka z 2 × C" + CEOWNIK.substr(CEOWNIK.size() - 17) + ", J = 4000 cm4");
    EXPECT_FLOAT_EQ(m.Jy_rygla, 4000);
    EXPECT_FLOAT_EQ(m.Jz_rygla, 1800);
}

TEST(Gz5c, WierszNieczytelnyOdmawiaINicNieZapisuje) {
    // The row lists (its designation is there) but its numbers do not read.
    folder_katalogu::Folder f;
    f.plik("Cnor.WAL", "1   ceowniki", {"5.0 3.8 0.5 x 0.7 0.35 7.1 26.4 9.1 5.6 10.6 3.7 1.37     50"});
    core::Model m;
    m.GdzieCAST = 1;
    m.Kod_rygla = "sksc";
    m.Jy_rygla = 11;
    choosers::Wybor_gz5 w;
    w.okno = Gz5::C;
    choosers::Zaladuj(w, m);
    ScriptedPort port;
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::C, "mnucnor"), port);
    ASSERT_EQ(w.lista.size(), 1u);
    port.oczekuj_komunikatu("UWAGA", "Cnor.WAL");
    EXPECT_EQ(choosers::Zatwierdz(w, m, 0, port), choosers::Wynik_ok::Blad_katalogu);
    EXPECT_EQ(m.Jy_rygla, 11);
    EXPECT_EQ(m.Rygiel_ma_momenty, 0);
    EXPECT_EQ(el(m.WSKr, 4), 0);
    EXPECT_TRUE(m.Vq_GL3_Label4.empty());
    EXPECT_EQ(m.Tryb_rygla, 1);
}

TEST(Gz5c, MenuWgKsztaltu) {
    core::Model m;
    m.Kod_rygla = "sksc";
    auto c = choosers::Menu_przy_otwarciu(Gz5::C, m);
    EXPECT_TRUE(c.ceownik);
    EXPECT_FALSE(c.dwuteownik);
    EXPECT_FALSE(c.katownik);
    m.Kod_rygla = "krtw";
    c = choosers::Menu_przy_otwarciu(Gz5::C, m);
    EXPECT_TRUE(c.dwuteownik);
    EXPECT_FALSE(c.ceownik);
    EXPECT_FALSE(choosers::Znajdz_polecenie(Gz5::C, "mnuHP")->czynna);
    EXPECT_FALSE(choosers::Znajdz_polecenie(Gz5::C, "mnuHD")->czynna);
    EXPECT_TRUE(choosers::Znajdz_polecenie(Gz5::A, "mnuHP")->czynna);
    EXPECT_EQ(choosers::Znajdz_polecenie(Gz5::A, "mnuKrowASTM"), nullptr);
    EXPECT_EQ(choosers::Znajdz_polecenie(Gz5::B, "mnuBS")->tekst, "BS-UB");
    EXPECT_EQ(choosers::Znajdz_polecenie(Gz5::C, "mnuBS")->tekst, "BS-równoległościenne");
}

// --- Member mode: GZ5A and GZ5B -------------------------------------------

TEST(Gz5b, DwaDwuteownikiHecZPrzesunieciemBloku) {
    // Member "w2dt" (element 1 = 3), "HEC", third entry: element 5 :=
    // GdzieHEC + 3; the command leaves element 3 = 1 and element 4 = 9 and
    // the member's code as it was.
    Z_danymi d;
    core::Model& m = d.m;
    m.Kod_przekroju = "w2dt";
    m.WSKw[1] = core::int16{3};
    choosers::Wybor_gz5 w;
    w.okno = Gz5::B;
    choosers::Zaladuj(w, m);
    EXPECT_EQ(m.Prefiks_nazwy, "2-gałęziowy z ");
    EXPECT_EQ(m.Tryb_rygla, 0);
    ScriptedPort port;
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, "mnudhec"), port);
    EXPECT_EQ(m.Kod_przekroju, "w2dt");
    EXPECT_EQ(el(m.WSKw, 3), 1);
    EXPECT_EQ(el(m.WSKw, 4), 9);
    ASSERT_GE(w.lista.size(), 3u);
    ASSERT_EQ(choosers::Zatwierdz(w, m, 2, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKw, 5), d.m.GdzieHEC + 3);
    EXPECT_EQ(m.Opis_przekroju, w.lista[2]);
    EXPECT_EQ(w.nazwa_czlonu, "2-gałęziowy z " + w.lista[2]);
    // "HEC" then "HEA": the HEA entry gets no offset.
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, "mnudhec"), port);
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, "mnudhea"), port);
    ASSERT_EQ(choosers::Zatwierdz(w, m, 2, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKw, 5), 3);
    EXPECT_EQ(el(m.WSKw, 4), 5);
}

TEST(Gz5b, KatownikiAstmIDinZPrzesunieciemBloku) {
    // "w2k3", "Równoram. ASTM", first entry: element 3 := GdzieKroA + 1;
    // "w2k1", "Równoram. DIN/EN", second entry: GdzieKroB + 2; "w2k7" with
    // the channel-and-angle rule: element 4 := GdzieKroA + 1.
    Z_danymi d;
    core::Model& m = d.m;
    m.WSKw[1] = core::int16{3};
    ScriptedPort port;
    struct Przypadek {
        const char* kod;
        const char* pozycja;
        int indeks, element, wiersz;
    };
    const Przypadek przypadki[] = {
        {"w2k3", "mnuKrowASTM", 0, 3, d.m.GdzieKroA + 1},
        {"w2k1", "mnuKrowDINEU", 1, 3, d.m.GdzieKroB + 2},
        {"w4k1", "mnuKrowASTM", 4, 3, d.m.GdzieKroA + 5},
        {"w2k7", "mnuKrowASTM", 0, 4, d.m.GdzieKroA + 1},
    };
    ASSERT_GT(d.m.GdzieKroA, 0);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod);
        m.Kod_przekroju = p.kod;
        m.WSKw[3] = core::Tagged{};
        choosers::Wybor_gz5 w;
        w.okno = Gz5::B;
        choosers::Zaladuj(w, m);
        choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, p.pozycja), port);
        EXPECT_EQ(m.Kod_przekroju, p.kod);
        ASSERT_EQ(choosers::Zatwierdz(w, m, p.indeks, port), choosers::Wynik_ok::Zamknij);
        EXPECT_EQ(el(m.WSKw, p.element), p.wiersz);
        if (std::string(p.kod) == "w2k7") {
            EXPECT_EQ(el(m.WSKw, 3), 1);
        }
    }
}

TEST(Gz5b, NierownoramienneDlaW2k7IKomunikatAstm) {
    // "w2k7", "Nierównor. PN/EN": element 3 := 2 (unequal), element 4 the
    // list position. The ASTM unequal item shows the notice and no list.
    Z_danymi d;
    core::Model& m = d.m;
    m.Kod_przekroju = "w2k7";
    m.WSKw[1] = core::int16{3};
    choosers::Wybor_gz5 w;
    w.okno = Gz5::B;
    choosers::Zaladuj(w, m);
    ScriptedPort port;
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, "mnuKnroPN"), port);
    EXPECT_EQ(el(m.WSKw, 3), 2);
    ASSERT_EQ(choosers::Zatwierdz(w, m, 4, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKw, 4), 5);
    port.oczekuj_komunikatu("Kątownik nierównoramienny ASTM", "tylko L127x75x9\r\n(oznacz.");
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::B, "mnuKnroASTM"), port);
    EXPECT_TRUE(w.lista.empty());
    EXPECT_FALSE(w.lista_widoczna);
    EXPECT_EQ(w.Label2, "Kątownik nierównor. ASTM");
}

TEST(Gz5a, KodCzlonuWgKsztaltu) {
    // Element 2 = 35 and "BS-równoległościenne": "skdw"; 9: "krtw";
    // 14 with a channel: "skcz"; 13: "skcw"; element 1 = 3: the code stays.
    Z_danymi d;
    core::Model& m = d.m;
    ScriptedPort port;
    struct Przypadek {
        int rodzaj, ksztalt;
        const char* pozycja;
        const char* kod;
    };
    const Przypadek przypadki[] = {
        {2, 35, "mnuBS", "skdw"},   {2, 9, "mnuBS", "krtw"},   {2, 14, "mnucnor", "skcz"},
        {2, 13, "mnuceko", "skcw"}, {2, 5, "mnuceko", "sksc"}, {3, 14, "mnucnor", "DTWA"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja + std::to_string(p.ksztalt));
        m.Kod_przekroju = "DTWA";
        m.WSKw[1] = static_cast<core::int16>(p.rodzaj);
        m.WSKw[2] = static_cast<core::int16>(p.ksztalt);
        choosers::Wybor_gz5 w;
        w.okno = Gz5::A;
        choosers::Zaladuj(w, m);
        choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::A, p.pozycja), port);
        EXPECT_EQ(m.Kod_przekroju, p.kod);
    }
}

TEST(Gz5a, RegulaWierszaIKlasa) {
    // "skcw" with "ASTM lub JIS": the cAST offset; "skdw" with "BS": the
    // BS-UB offset; "HEAA" with element 1 = 3 writes 1 and 6, otherwise 6
    // to element 3.
    Z_danymi d;
    core::Model& m = d.m;
    ScriptedPort port;
    m.WSKw[1] = core::int16{2};
    m.WSKw[2] = core::int16{33};
    choosers::Wybor_gz5 w;
    w.okno = Gz5::A;
    choosers::Zaladuj(w, m);
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::A, "mnuC_ASTM"), port);
    EXPECT_EQ(m.Kod_przekroju, "skcw");
    ASSERT_EQ(choosers::Zatwierdz(w, m, 1, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKw, 4), d.m.GdzieCAST + 2);
    EXPECT_EQ(el(m.WSKw, 3), 1);

    m.WSKw[2] = core::int16{15};
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::A, "mnuBS"), port);
    EXPECT_EQ(m.Kod_przekroju, "skdw");
    ASSERT_EQ(choosers::Zatwierdz(w, m, 0, port), choosers::Wynik_ok::Zamknij);
    EXPECT_EQ(el(m.WSKw, 4), d.m.GdzieBS + 1);

    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::A, "mnuHEAA"), port);
    EXPECT_EQ(el(m.WSKw, 3), 6);
    m.WSKw[1] = core::int16{3};
    choosers::Wykonaj_polecenie(w, m, polecenie(Gz5::A, "mnuHEAA"), port);
    EXPECT_EQ(el(m.WSKw, 3), 1);
    EXPECT_EQ(el(m.WSKw, 4), 6);
}

TEST(Gz5_prefiks, ZaladowanieUstawiaPrefiksWgKoduCzlonu) {
    // The load sets the built-up name prefix from the member's code.
    const std::pair<const char*, const char*> przypadki[] = {{"sksc", "Skrzynka z "},
                                                             {"skcw", "Rura z ceowników "},
                                                             {"w2k7", "2-gałęziowy z "},
                                                             {"w2k8", ""},
                                                             {"krtw", ""},
                                                             {"DTWA", ""}};
    for (Gz5 okno : {Gz5::A, Gz5::B, Gz5::C})
        for (const auto& [kod, prefiks] : przypadki) {
            core::Model m;
            m.Kod_przekroju = kod;
            m.Prefiks_nazwy = "stary";
            choosers::Wybor_gz5 w;
            w.okno = okno;
            choosers::Zaladuj(w, m);
            EXPECT_EQ(m.Prefiks_nazwy, prefiks) << kod;
        }
}
