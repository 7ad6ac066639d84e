// The member task through the compute chain with the real section and
// member steps: the order of the steps (scheme, member check with its
// dialogs, then end a and end b), a stop on each Cancel, and the bending
// axis each end's check used.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compute/kroki.h"
#include "core/chain.h"
#include "core/files.h"
#include "core/wyniki_elementu.h"
#include "scripted_port.h"
#include "test_element_wspolne.h"

namespace fs = std::filesystem;
using namespace element_testy;
using testing_support::ScriptedPort;

namespace {

class Folder {
public:
    Folder() {
        folder_ = fs::temp_directory_path() /
                  ("quorzel_element_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* f : {"HmPL.txt", "HmGB.txt"})
            fs::copy_file(fs::path(QUORZEL_SOURCE_DIR) / "data" / f, folder_ / f);
        poprzedni_ = core::folder_programu();
        core::ustaw_folder_programu(folder_);
    }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni_);
        fs::remove_all(folder_);
    }

private:
    fs::path folder_, poprzedni_;
};

// The input of a member task as the collection leaves it.
struct Wejscie {
    std::array<float, 10> sily{};
    float M3y = 0;
    core::int16 Charobcy = 0;
};

// The program's steps, with the force-state, resistance and member steps
// recorded. The input collection stands in for the main window's fields
// and the fixture's section properties for the properties step; the
// report picture is not drawn.
core::Kroki_obliczen Kroki(const Wejscie& we, std::vector<std::string>& kroki) {
    core::Kroki_obliczen k = compute::Kroki_programu();
    k.Opcja_czarno_biala = [] { return true; };
    k.Tekst_numeru_strony = [] { return std::string(); };
    k.Zbierz_dane = [we](core::Model& m, core::Port&) {
        for (int i = 0; i < 10; ++i) m.Sily[i] = we.sily[i];
        m.M3y = we.M3y;
        m.Charobcy = we.Charobcy;
        m.Lycr = m.Lzcr = 4000;
        return true;
    };
    k.Charakterystyki_przekroju = [](core::Model&, core::Port&) { return true; };
    k.Rysuj_przekroj = [](core::Model&, core::Port&) {};
    k.Zapisz_szkic_wymiarow = [](core::Model&) {};
    auto zapisany = [&kroki](std::string nazwa, auto krok) {
        return [&kroki, nazwa, krok](auto&... a) {
            kroki.push_back(nazwa);
            return krok(a...);
        };
    };
    auto kod = k.Kod_stanu_sil;
    k.Kod_stanu_sil = [&kroki, kod](core::Model& m, core::Port& p, core::int16& c, core::int16& pc, int lok) {
        kroki.push_back("Kod" + std::to_string(lok));
        kod(m, p, c, pc, lok);
    };
    auto nosnosc = k.Nosnosc_przekroju;
    k.Nosnosc_przekroju = [&kroki, nosnosc](core::Model& m, core::Port& p, int lok, core::int16 c,
                                            core::Klasa_przypadku& kl, core::int16 pc) {
        kroki.push_back("Nosnosc" + std::to_string(lok));
        nosnosc(m, p, lok, c, kl, pc);
    };
    k.Schemat_elementu = zapisany("Schemat", k.Schemat_elementu);
    k.Sprawdz_element = zapisany("Element", k.Sprawdz_element);
    return k;
}

// IPE 300 beam-column N = -200 kN, M_y,a = 40 kNm: scheme 3. The dialogs
// open inside the member check, before any end step; the results window
// after end b.
TEST(Lancuch_elementu, KolejnoscKrokowSchematu3) {
    Folder f;
    core::Model m = IPE300();
    Wejscie we;
    we.sily[0] = -200;
    we.sily[1] = 40;
    std::vector<std::string> kroki;
    ScriptedPort port;
    auto okno = [&kroki](const char* nazwa, std::function<void(core::Model&)> d) {
        return [&kroki, nazwa, d](core::Model& mm) {
            kroki.push_back(nazwa);
            if (d) d(mm);
        };
    };
    port.oczekuj_okna("Vq_Hm8A", okno("Vq_Hm8A", Dlugosci(4000, 4000)))
        .oczekuj_okna("Vq_Hm9", okno("Vq_Hm9", Stezenia(-1, 2000)))
        .oczekuj_okna("Vq_B3stez", okno("Vq_B3stez", Segment(0, 40, 20, 0)))
        .oczekuj_okna("Vq_Wyniki", okno("Vq_Wyniki", {}));
    const auto w = core::Oblicz(m, port, Kroki(we, kroki));
    EXPECT_EQ(w.koniec, core::Koniec_obliczen::Wyniki);
    EXPECT_EQ(kroki, (std::vector<std::string>{"Schemat", "Element", "Vq_Hm8A", "Vq_Hm9", "Vq_B3stez", "Kod1",
                                               "Nosnosc1", "Kod2", "Nosnosc2", "Vq_Wyniki"}));
    EXPECT_EQ(m.Schemat_preta, 3);
    // The member results of this run stand beside the end results: the
    // restrained segment 40 / 20 kNm: psi = 0.5, C_m,LT = 0.6 + 0.2 = 0.8.
    EXPECT_FLOAT_EQ(m.Wyniki_el->Wsp_Cm[0], 0.8f);
    EXPECT_NEAR(m.Wyniki_el->Chi_y, 0.96750f, 5e-5f);
    EXPECT_NEAR(m.Wyniki_0[S34::N_Rd], 1264.535f, 0.01f);
}

// A Cancel in each dialog that can stop the member task ends the run: no
// end check and no results window.
TEST(Lancuch_elementu, AnulowanieZatrzymujeBiegZadania) {
    struct P {
        const char* opis;
        float N, Mya;
        std::vector<std::string> okna;  // the last one cancels
    } tabela[] = {
        {"scheme 4 question", 50, 40, {"Vq_PrzypB4"}},
        {"scheme 1 buckling lengths", -300, 0, {"Vq_Hm8A"}},
        {"scheme 3 buckling lengths", -200, 40, {"Vq_Hm8A"}},
        {"scheme 3 lateral restraints", -200, 40, {"Vq_Hm8A", "Vq_Hm9"}},
        {"scheme 3 segment moments", -200, 40, {"Vq_Hm8A", "Vq_Hm9", "Vq_B3stez"}},
        {"scheme 4 lateral restraints", 50, 40, {"Vq_PrzypB4", "Vq_Hm9"}},
    };
    for (const P& p : tabela) {
        Folder f;
        core::Model m = IPE300();
        Wejscie we;
        we.sily[0] = p.N;
        we.sily[1] = p.Mya;
        std::vector<std::string> kroki;
        ScriptedPort port;
        for (size_t i = 0; i < p.okna.size(); ++i) {
            std::function<void(core::Model&)> d;
            if (i + 1 == p.okna.size()) d = Anuluj;
            else if (p.okna[i] == "Vq_Hm8A") d = Dlugosci(4000, 4000);
            else if (p.okna[i] == "Vq_Hm9") d = Stezenia(-1, 2000);
            else d = [](core::Model& mm) { mm.Kontynuacja = -1; };
            port.oczekuj_okna(p.okna[i], d);
        }
        const auto w = core::Oblicz(m, port, Kroki(we, kroki));
        EXPECT_EQ(w.koniec, core::Koniec_obliczen::Zatrzymane) << p.opis;
        EXPECT_EQ(w.krok, 11) << p.opis;
        for (const auto& k : kroki) EXPECT_EQ(k.rfind("Kod", 0), std::string::npos) << p.opis << ": " << k;
    }
}

// The slenderness limit stops the task after its notice.
TEST(Lancuch_elementu, GranicaSmukloscZatrzymuje) {
    Folder f;
    core::Model m = IPE300();
    Wejscie we;
    we.sily[0] = -200;
    we.sily[1] = 40;
    std::vector<std::string> kroki;
    ScriptedPort port;
    // lambda_z = mu_z L_z / (i_z lambda_1) = 10000 / (33.497 * 93.9) = 3.179 > 3
    port.oczekuj_okna("Vq_Hm8A", Dlugosci(4000, 10000))
        .oczekuj_okna("Vq_Hm9", Stezenia(0, 4000))
        .oczekuj_okna("Vq_Lambda3");
    const auto w = core::Oblicz(m, port, Kroki(we, kroki));
    EXPECT_EQ(w.koniec, core::Koniec_obliczen::Zatrzymane);
    EXPECT_EQ(m.Wyniki_el->Przekroczenie_lambda, 2);
}

// Scheme 2 with M_y,a = 40 and M_y,b = 0.05 kNm: end a is classed about y
// (code 3), end b about z (its moment is below 0.1 kNm). Each end keeps the
// axis its own check used; the shared value is end b's.
TEST(Lancuch_elementu, OsZginaniaKazdegoKonca) {
    Folder f;
    core::Model m = IPE300();
    Wejscie we;
    we.sily[1] = 40;
    we.sily[6] = 0.05f;
    std::vector<std::string> kroki;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Wyniki");
    const auto w = core::Oblicz(m, port, Kroki(we, kroki));
    ASSERT_EQ(w.koniec, core::Koniec_obliczen::Wyniki);
    EXPECT_EQ(m.Schemat_preta, 2);
    EXPECT_EQ(m.Stan_sil_a, 3);
    EXPECT_EQ(m.Stan_sil_b, 3);
    EXPECT_EQ(m.Wartosci_lok[1].Os_zginania, 0);
    EXPECT_EQ(m.Wartosci_lok[2].Os_zginania, 1);
    EXPECT_EQ(m.Os_zginania, 1);
}

}  // namespace
