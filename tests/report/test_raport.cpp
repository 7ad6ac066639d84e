#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "folder_testowy.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "scripted_port.h"

using namespace report;

namespace {

const Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

std::string tresc_po_naglowku(const std::string& plik) {
    const std::string koniec = "9,10\r\n3,5.,28.\r\n \r\n";
    return plik.substr(plik.find(koniec) + koniec.size());
}

class Raport_pod_separatorem : public ::testing::TestWithParam<char> {};

// The closing lines of a member check after the blocks: the input data end
// at 102.5 mm and the end-b block (code 3, one check line) at
// 102.5 + 11 + 4 + 6.3 = 123.8 mm; then
//   class-4 note at 123.8 + 5 = 128.8; the effective values continue its
//   line (A_eff 45.3 < 50 with "###.00"; Wy_eff 38.25 likewise);
//   member-check note at 128.8 + 7 = 135.8; final move at
//   135.8 + 4 + 15 = 154.8 and "15, 19"; comment heading at 139.8 + 4 =
//   143.8, comment at 149.3 with its frame; end b carries forces, so
//   "15, 28" comes before its block.
TEST_P(Raport_pod_separatorem, ZakonczenieRaportu) {
    core::Separator_zakresowy sep(GetParam());
    Folder_testowy f("raport");
    core::Model m;
    m.Teksty[25] = "Klasa 4";
    m.Teksty[30] = "Uwaga pręta";
    m.Teksty[46] = "Komentarz:";
    m.Wlasciwosci.Przyczyna_kl4 = 41;
    m.Wlasciwosci.A_eff = 45.3f;
    m.Wlasciwosci.Wy_eff = 38.25f;
    m.Zadanie = 1;
    m.Charobcy = 1;
    m.Stan_sil_b = 3;
    m.Wyniki_b = {35.5f, 0.5f};
    m.Tekst_komentarza = "Styk\r\nmontażowy";
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA));
    const std::string s(1, GetParam());
    const std::string tresc = tresc_po_naglowku(f.czytaj(PLIK_RAPORTU));
    EXPECT_NE(tresc.find("15, 28\r\n3,3.,113.5,"), std::string::npos);
    const std::string koniec_bloku = "3\r\n < 1\r\n";
    ASSERT_NE(tresc.find(koniec_bloku), std::string::npos);
    EXPECT_EQ(tresc.substr(tresc.find(koniec_bloku) + koniec_bloku.size()),
              "3,3.,128.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nKlasa 4\r\n"
              "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n A\r\n"
              "3,,@1.,1,1.25,2.5\r\neff\r\n"
              "3,,128.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n  = 45" + s + "30 cm\r\n"
              "3,,@-1.,1,1.25,2.5\r\n2\r\n"
              "3,,128.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n  W\r\n"
              "3,,@1.,1,1.25,2.5\r\ny,eff\r\n"
              "3,,128.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\n  = 38" + s + "25 cm\r\n"
              "3,,@-1.,1,1.25,2.5\r\n3\r\n"
              "3,3.,135.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nUwaga pręta\r\n"
              "1,5.,154.8,0,1\r\n"
              "15, 19\r\n"
              "3,5.,143.8,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nKomentarz:\r\n"
              "3,8.,149.3,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nStyk  montażowy\r\n"
              "6,83.5,149.3,,155,6.,1\r\n");
    EXPECT_NEAR(z.Pozycja_y, 149.3f, 1e-4);
    // The header-alone file holds the header and nothing after it.
    EXPECT_EQ(tresc_po_naglowku(f.czytaj(PLIK_NAGLOWKA)), "");
    // What the composer writes, the reader reads.
    EXPECT_TRUE(report_format::Czytaj_plik_raportu(f.d / PLIK_RAPORTU).ok());
}

INSTANTIATE_TEST_SUITE_P(Separatory, Raport_pod_separatorem, ::testing::Values('.', ','));

// A cross-section check without class 4 and without a comment: after the
// block of location 0 (ending at 102.5 + 11 + 4 + 6.3 = 123.8 with its
// verdict) only the final move and "15, 19" (move at 123.8 + 4 + 15 =
// 142.8). A member check whose end b is flagged empty gets no "15, 28".
TEST(Raport, PustyKomentarzTylkoRuchKoncowy) {
    Folder_testowy f("raport_pusty");
    core::Model m;
    m.Stan_sil_0 = 1;
    m.Wyniki_0 = {100.0f, 0.5f};
    m.Stan_sil_b = 2;
    m.Koniec_b_pusty = -1;
    testing_support::ScriptedPort port;
    Zmienne_okna z;
    ASSERT_TRUE(Vq_Wyniki::Pisz_raport(m, port, z, CHWILA));
    const std::string tresc = tresc_po_naglowku(f.czytaj(PLIK_RAPORTU));
    const std::string koniec = "3\r\n < 1\r\n1,5.,142.8,0,1\r\n15, 19\r\n";
    ASSERT_GE(tresc.size(), koniec.size());
    EXPECT_EQ(tresc.substr(tresc.size() - koniec.size()), koniec);
    EXPECT_EQ(tresc.find("15, 28"), std::string::npos);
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

// The verdict, compared in single precision.
TEST(Jedynka, WerdyktWedlugWspolczynnika) {
    struct P {
        float r;
        const char* werdykt;
    } tabela[] = {{0.5f, " < 1"},  {0.99f, " < 1"},      {0.9900001f, " <= 1"}, {1.0f, " <= 1"},
                  {1.0000001f, " > 1"}, {1.05f, " > 1"}, {1.0500001f, " > 1!"}, {3.0f, " > 1!"}};
    for (const auto& p : tabela) EXPECT_EQ(Vq_Wyniki::Tekst_werdyktu(p.r), p.werdykt) << p.r;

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
