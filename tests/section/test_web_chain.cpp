// The section steps of the compute chain, headless: the web shear test,
// then force state, class and resistance of each location, with the
// continue flag between them, run by the chain with the program's steps.
// The notice windows are played by the scripted port, which answers as the
// windows do.
#include <gtest/gtest.h>

#include <filesystem>

#include "compute/kroki.h"
#include "core/chain.h"
#include "core/sloty_wynikow.h"
#include "folder_katalogu.h"
#include "scripted_port.h"
#include "section/check.h"
#include "test_resistance_fixtures.h"

using testing_support::ScriptedPort;
namespace S = core::sloty;

namespace {

// The scripted port, with the results window that ends a run recorded
// instead of scripted.
class Port_do_wynikow : public core::Port {
public:
    explicit Port_do_wynikow(ScriptedPort& p) : p_(p) {}
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona ikona,
                              core::Przyciski przyciski) override {
        return p_.komunikat(tekst, tytul, ikona, przyciski);
    }
    void sygnal() override { p_.sygnal(); }
    void okno_modalne(const std::string& nazwa, core::Model& model) override {
        if (nazwa == "Vq_Wyniki") wyniki = true;
        else p_.okno_modalne(nazwa, model);
    }
    bool wyniki = false;

private:
    ScriptedPort& p_;
};

// A run of the compute chain with the program's steps from the section
// properties on: the fixture's model stands for the collected input and its
// properties; the member check (a test of its own) and the report picture
// are left out. True when the run reached the results window.
bool Sprawdzenie_przekroju(core::Model& m, ScriptedPort& port) {
    folder_katalogu::Folder folder;
    for (const char* f : {"HmPL.txt", "HmGB.txt"})
        std::filesystem::copy_file(std::filesystem::path(QUORZEL_SOURCE_DIR) / "data" / f, folder.sciezka() / f);
    core::Kroki_obliczen k = compute::Kroki_programu();
    k.Opcja_czarno_biala = [] { return true; };
    k.Tekst_numeru_strony = [] { return std::string(); };
    k.Zbierz_dane = [](core::Model&, core::Port&) { return true; };
    k.Charakterystyki_przekroju = [](core::Model&, core::Port&) { return true; };
    k.Schemat_elementu = [](core::Model&, core::Port&) {};
    k.Sprawdz_element = [](core::Model&, core::Port&) {};
    k.Rysuj_przekroj = [](core::Model&, core::Port&) {};
    k.Zapisz_szkic_wymiarow = [](core::Model&) {};
    Port_do_wynikow p(port);
    const auto w = core::Oblicz(m, p, k);
    EXPECT_EQ(w.koniec == core::Koniec_obliczen::Wyniki, p.wyniki);
    return p.wyniki;
}

void Okno_klasy_4(ScriptedPort& port) {
    port.oczekuj_okna("Lumex_Pytan", [](core::Model& m) {
        m.Klasa4_odp = 0;
        m.Kontynuacja = 0;
    });
}

TEST(LancuchPrzekroju, EachSectionKindRunsToTheResults) {
    struct {
        const char* opis;
        przekroje::Dane d;
        std::array<float, 5> sily;
        core::int16 kod, klasa;
        float s0;   // slot 0, the first resistance, as hand-worked
        int drugi;  // a second slot the check fills with a positive value
    } przypadki[] = {
        // I300, N = -117.5, My = 50: code 7 sub-code 1, class 1, N_Rd = 1175
        {"welded I, N with My", przekroje::I300(), {-117.5f, 50}, 7, 1, 1175, S::kod7::M_y_Rd},
        // RHS 200 x 100 x 4 in compression: h-walls 48 > 42: class 4 (cause
        // 42); A_eff = Avz rho_w + Avy with rho_w for c/t 48: lambda_p = 48 /
        // 56.8 = 0.84507, rho = (0.84507 - 0.22) / 0.71414 = 0.87527:
        // A_eff = 16 x 0.87527 + 8 = 22.004, N_c,Rd = 517.10 kN
        {"rectangular tube in compression", przekroje::RURP200x100x4(), {-100}, 2, 4, 22.0043f * 23.5f, S::kod1_2::n},
        // CHS 200 x 5 bent about y (My = 10 > 0.1): class 1, M_pl = 47 kNm
        {"circular tube in bending", przekroje::RURA200x5(), {0, 10}, 3, 1, 47, S::kod3::m},
        // I300 with My and Vz: code 6, V_pl,z = 271.355
        {"welded I, bending with shear", przekroje::I300(), {0, 50, 0, 0, 30}, 6, 1, 271.355f, S::kod6::M_V_Rd},
    };
    for (const auto& p : przypadki) {
        core::Model m = przekroje::Model_z(p.d);
        przekroje::Ustaw_sily(m, p.sily[0], p.sily[1], p.sily[2], p.sily[3], p.sily[4]);
        ScriptedPort port;
        ASSERT_TRUE(Sprawdzenie_przekroju(m, port)) << p.opis;
        EXPECT_EQ(m.Stan_sil_0, p.kod) << p.opis;
        EXPECT_EQ(m.Klasa_0.Klasa, p.klasa) << p.opis;
        EXPECT_EQ(m.Klasa_0.Tekst, std::to_string(p.klasa)) << p.opis;
        EXPECT_NEAR(m.Wyniki_0[S::NOSNOSC], p.s0, 1e-2) << p.opis;
        EXPECT_GT(m.Wyniki_0[p.drugi], 0) << p.opis;
        EXPECT_EQ(m.Przerwanie[0].Przerwane, 0) << p.opis;
    }
}

TEST(LancuchPrzekroju, SlenderWebNoticeStopsBeforeTheForceState) {
    // I300 with hw = 900, tw = 6: 150 > 72, with Vz = 30 present.
    przekroje::Dane d = przekroje::I300();
    d.Hw = 900;
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, 0, 50, 0, 0, 30);
    m.Klasa_0.Klasa = 9;
    m.Wyniki_0.fill(7);
    ScriptedPort port;
    port.oczekuj_okna("Vq_622");
    EXPECT_FALSE(Sprawdzenie_przekroju(m, port));
    EXPECT_EQ(m.Kontynuacja, 0);
    EXPECT_EQ(m.Stan_sil_0, 0);
    EXPECT_EQ(m.Klasa_0.Klasa, 9);
    EXPECT_EQ(m.Wyniki_0[S::NOSNOSC], 7);
}

TEST(LancuchPrzekroju, Class4NoticeStopsTheRun) {
    // CHS 500 x 4 (D/t 125 > 90) bent about y: class 4, and a circular tube
    // in bending has no effective section.
    przekroje::Dane d = przekroje::RURA200x5();
    d.h = 500, d.tw = 4;
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, 0, 10, 0, 0, 0);
    m.Wyniki_0.fill(7);
    ScriptedPort port;
    Okno_klasy_4(port);
    EXPECT_FALSE(Sprawdzenie_przekroju(m, port));
    EXPECT_EQ(m.Stan_sil_0, 3);
    EXPECT_EQ(m.Klasa_0.Klasa, 4);
    EXPECT_EQ(m.Klasa4_odp, 0);
    EXPECT_EQ(m.Wyniki_0[S::NOSNOSC], 7);  // nothing stored
    EXPECT_EQ(port.pokazane.back(), "window Lumex_Pytan");
}

TEST(LancuchPrzekroju, MemberEndWithARatioAboveOneDoesNotStopEndB) {
    // End a: My = 157.92 with Vz (code 6, m = 1.2 > 1); end b: My = 50.
    core::Model m = przekroje::Model_z(przekroje::I300());
    przekroje::Ustaw_sily(m, 0, 157.92f, 0, 0, 10);
    m.Sily[6] = 50;
    m.Sily[9] = 10;
    m.Zadanie = 1;
    ScriptedPort port;
    port.oczekuj_komunikatu("", "m = 1.200 > 1.0 !");
    EXPECT_TRUE(Sprawdzenie_przekroju(m, port));
    EXPECT_EQ(m.Przerwanie[1].Przerwane, -1);
    EXPECT_EQ(m.Wyniki_a[S::kod6::V_pl_Rd], 0);
    EXPECT_EQ(m.Przerwanie[2].Przerwane, 0);
    EXPECT_NEAR(m.Wyniki_b[S::kod6::m], 50 / 131.6, 1e-6);
    EXPECT_EQ(m.Koniec_b_pusty, 0);
}

TEST(LancuchPrzekroju, TorsionWithOtherForcesGoesOnWithAnEmptyBlock) {
    core::Model m = przekroje::Model_z(przekroje::I300());
    przekroje::Ustaw_sily(m, -100, 0, 0, 0, 0, 2);
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Skręcanie!98");
    EXPECT_TRUE(Sprawdzenie_przekroju(m, port));
    EXPECT_EQ(m.Stan_sil_0, 98);
    EXPECT_EQ(m.Klasa_0.Klasa, 0);
    for (int k = 0; k < 12; ++k) {
        if (k != S::NOSNOSC && k != S::V_pl_y_Rd && k != S::V_pl_z_Rd) {
            EXPECT_EQ(m.Wyniki_0[k], 0) << k;
        }
    }
}

TEST(LancuchPrzekroju, WeldedChannelAxialForceIsCheckedAsBending) {
    // At location 0 the channel's compression becomes code 3; it has no
    // class rules, so the resistance cannot be formed and says so.
    przekroje::Dane d = przekroje::I300();
    d.kod = "CSPA";
    core::Model m = przekroje::Model_z(d);
    przekroje::Ustaw_sily(m, -100, 0, 0, 0, 0);
    ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "klasa przekroju");
    EXPECT_FALSE(Sprawdzenie_przekroju(m, port));
    EXPECT_EQ(m.Stan_sil_0, 3);
    // at a member end the code stays
    m.Zadanie = 1;
    ScriptedPort port_b;
    port_b.oczekuj_komunikatu("Quorzel ", "klasa przekroju");
    EXPECT_FALSE(Sprawdzenie_przekroju(m, port_b));
    EXPECT_EQ(m.Stan_sil_a, 2);
}

}  // namespace
