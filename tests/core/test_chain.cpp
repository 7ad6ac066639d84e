// The compute chain: order of the steps, the continue flag, the stops, the
// reset, the first page number and the input-refused outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/chain.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/sloty_wynikow.h"
#include "scripted_port.h"

namespace fs = std::filesystem;
using core::Koniec_obliczen;
using core::Model;
using testing_support::ScriptedPort;

namespace {

// A program folder of its own with the language texts.
class Folder_testowy {
public:
    // Builds a folder name from the run's random seed and the current test's name, so each test
    // gets a folder of its own. It then copies in the two language files from the source tree's
    // data folder and makes that folder the program folder.
    Folder_testowy() {
        folder_ = fs::temp_directory_path() /
                  ("quorzel_chain_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left from an earlier run is removed first, so a stale Vqsys.cfg cannot pass a
        // check that expects the settings to be written, or expects nothing to be saved.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* f : {"HmPL.txt", "HmGB.txt"})
            fs::copy_file(fs::path(QUORZEL_SOURCE_DIR) / "data" / f, folder_ / f);
        // The old program folder is read before it is replaced, so the destructor can put it back.
        poprzedni_ = core::folder_programu();
        core::ustaw_folder_programu(folder_);
    }
    // Restores the previous program folder before deleting this one, so later code never points at
    // a removed folder.
    ~Folder_testowy() {
        core::ustaw_folder_programu(poprzedni_);
        fs::remove_all(folder_);
    }
    // Reads a file of the folder line by line; when czytaj_wiersze yields no value, the result is
    // an empty vector, so a size check fails instead of throwing.
    std::vector<std::string> wiersze(const std::string& name) const {
        return core::czytaj_wiersze(folder_ / name).value_or(std::vector<std::string>{});
    }
    const fs::path& sciezka() const { return folder_; }

private:
    fs::path folder_, poprzedni_;
};

// A table of steps that records every call; `stop_at` names a step that
// clears the continue flag.
struct Zapis_krokow {
    // Step names in the order the chain called them.
    std::vector<std::string> wywolania;
    // Empty by default; every recorded name is a non-empty literal, so nothing stops unless a test
    // sets it.
    std::string stop_at;
    // What the collecting step returns; false makes the chain treat the input as refused.
    bool dane_przyjete = true;

    // The lambdas capture this, so the Zapis_krokow must outlive every use of the returned table;
    // each test keeps it alive across its Oblicz call.
    core::Kroki_obliczen kroki() {
        core::Kroki_obliczen k;
        auto zapisz = [this](Model& m, const std::string& nazwa) {
            wywolania.push_back(nazwa);
            // Setting Kontynuacja to 0 is how a step asks the chain to stop; the reset sets it to
            // -1, as the reset test shows.
            if (nazwa == stop_at) m.Kontynuacja = 0;
        };
        // Fixed answers: the section test expects BW0_Color1 to be 0 and Numer_strony_do_druku to
        // be 3 after a run with these two.
        k.Opcja_czarno_biala = [] { return true; };
        k.Tekst_numeru_strony = [] { return std::string("3"); };
        k.Zbierz_dane = [this, zapisz](Model& m, core::Port&) {
            zapisz(m, "Zbierz_dane");
            return dane_przyjete;
        };
        k.Charakterystyki_przekroju = [zapisz](Model& m, core::Port&) {
            zapisz(m, "Charakterystyki");
            return true;
        };
        // The collection above stands for the window's; it reads no row.
        k.Czytaj_profil_walcowany = [](Model&, core::Port&) { return true; };
        k.Sprawdz_smuklosc_srodnika = [zapisz](Model& m, core::Port&) { zapisz(m, "Smuklosc"); };
        // Writes codes that can be traced back to the location: for lok 1 the code is 11 and the
        // sub-code 21. The member test finds 11 and 12 in Stan_sil_a and Stan_sil_b, so the chain
        // stores these codes per end.
        k.Kod_stanu_sil = [zapisz](Model& m, core::Port&, core::int16& kod, core::int16& podkod, int lok) {
            kod = static_cast<core::int16>(10 + lok);
            podkod = static_cast<core::int16>(20 + lok);
            zapisz(m, "Kod" + std::to_string(lok));
        };
        // Records the call and leaves both codes unchanged, so the checks in the class and
        // resistance steps still hold after it.
        k.Koryguj_kod_ceownika = [zapisz](Model& m, core::int16&, core::int16&, int lok) {
            zapisz(m, "Ceownik" + std::to_string(lok));
        };
        k.Klasa_przekroju = [this, zapisz](Model& m, core::Port&, core::int16 kod, core::int16 podkod, int lok) {
            // The class step gets the code and the sub-code the force-state step gave.
            EXPECT_EQ(kod, 10 + lok);
            EXPECT_EQ(podkod, 20 + lok);
            // Notes Koniec_b_pusty as it stands when end B's class step runs, so the member test
            // can see it was cleared before that step.
            if (lok == core::LOK_B) koniec_b_przy_klasie = m.Koniec_b_pusty;
            zapisz(m, "Klasa" + std::to_string(lok));
        };
        k.Nosnosc_przekroju = [zapisz](Model& m, core::Port&, int lok, core::int16 kod, core::Klasa_przypadku& kl,
                                       core::int16 podkod) {
            EXPECT_EQ(kod, 10 + lok);
            EXPECT_EQ(podkod, 20 + lok);
            // Compares addresses: the class record handed over must be the model's own record for
            // that location, not a copy.
            EXPECT_EQ(&kl, &core::Klasa(m, lok));
            zapisz(m, "Nosnosc" + std::to_string(lok));
        };
        k.Schemat_elementu = [zapisz](Model& m, core::Port&) { zapisz(m, "Schemat"); };
        k.Sprawdz_element = [zapisz](Model& m, core::Port&) { zapisz(m, "Element"); };
        k.Rysuj_przekroj = [zapisz](Model& m, core::Port&) { zapisz(m, "Rysunek"); };
        k.Zapisz_szkic_wymiarow = [zapisz](Model& m) { zapisz(m, "Szkic"); };
        return k;
    }
    // Starts at 99, a value the member test never sets, so "never reached" differs from any value
    // copied from the model.
    int koniec_b_przy_klasie = 99;
};

// A model with default settings plus the section code and task; the tests use task 0 for the
// section check and task 1 for the member check.
Model model_startowy(const std::string& kod, core::int16 zadanie) {
    Model m;
    core::Ustawienia_domyslne(m);
    m.Kod_przekroju = kod;
    m.Zadanie = zadanie;
    return m;
}

using V = std::vector<std::string>;

}  // namespace

TEST(Chain, SectionCheckRunsStepsInOrderAndOpensResults) {
    struct Przypadek {
        std::string kod;
        V kroki;
    };
    const V wspolne{"Zbierz_dane", "Charakterystyki", "Smuklosc", "Kod0"};
    const V koniec{"Klasa0", "Nosnosc0", "Rysunek", "Szkic"};
    // Only the welded channel gets the channel correction, between the
    // force-state step and the class step.
    for (const std::string kod : {"DTWA", "DTSS", "RURA", "RURP", "CSPA"}) {
        SCOPED_TRACE(kod);
        Folder_testowy folder;
        Model m = model_startowy(kod, 0);
        Zapis_krokow z;
        ScriptedPort port;
        // The port expects the results window; a run that ends with Wyniki must open it.
        port.oczekuj_okna("Vq_Wyniki");
        auto w = core::Oblicz(m, port, z.kroki());
        V oczekiwane = wspolne;
        // For CSPA the correction comes right after Kod0, so the expected order becomes common
        // steps, Ceownik0, then the closing steps.
        if (kod == "CSPA") oczekiwane.push_back("Ceownik0");
        oczekiwane.insert(oczekiwane.end(), koniec.begin(), koniec.end());
        EXPECT_EQ(z.wywolania, oczekiwane);
        EXPECT_EQ(w.koniec, Koniec_obliczen::Wyniki);
        EXPECT_FALSE(m.Teksty[137].empty()) << "language texts loaded";
        EXPECT_EQ(m.BW0_Color1, 0);
        EXPECT_EQ(m.Numer_strony_do_druku, 3);
    }
}

TEST(Chain, MemberCheckRunsStabilityBeforeEndAThenEndB) {
    Folder_testowy folder;
    Model m = model_startowy("DTWA", 1);
    // Set to -1 so that the recorded 0 shows the chain cleared it, not that it was already 0.
    m.Koniec_b_pusty = -1;
    Zapis_krokow z;
    ScriptedPort port;
    port.oczekuj_okna("Vq_Wyniki");
    auto w = core::Oblicz(m, port, z.kroki());
    // The element scheme and element check run before the location steps; for DTWA the channel
    // correction never appears at either end.
    EXPECT_EQ(z.wywolania, (V{"Zbierz_dane", "Charakterystyki", "Smuklosc", "Schemat", "Element", "Kod1", "Klasa1",
                              "Nosnosc1", "Kod2", "Klasa2", "Nosnosc2", "Rysunek", "Szkic"}));
    EXPECT_EQ(w.koniec, Koniec_obliczen::Wyniki);
    EXPECT_EQ(z.koniec_b_przy_klasie, 0) << "Koniec_b_pusty cleared before the end-b class step";
    EXPECT_EQ(m.Stan_sil_a, 11);
    EXPECT_EQ(m.Stan_sil_b, 12);
}

TEST(Chain, AStepThatClearsTheFlagStopsSilentlyAfterSavingTheSettings) {
    // Every step that can stop, with the steps that ran up to it.
    struct Przypadek {
        core::int16 zadanie;
        std::string stop_at;
        int krok;
    };
    const Przypadek przypadki[] = {
        {0, "Smuklosc", 8},  {0, "Klasa0", 10}, {1, "Schemat", 11},  {1, "Element", 11},  {1, "Klasa1", 11},
        {1, "Nosnosc1", 11}, {1, "Klasa2", 11}, {1, "Nosnosc2", 11}, {0, "Nosnosc0", 10},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.stop_at);
        Folder_testowy folder;
        Model m = model_startowy("RURA", p.zadanie);
        m.Tytul_2 = "nowy tytul";
        Zapis_krokow z;
        z.stop_at = p.stop_at;
        // No window is declared, so a results window opening after a stop would be an unexpected
        // call.
        ScriptedPort port;  // no results window expected
        auto w = core::Oblicz(m, port, z.kroki());
        EXPECT_EQ(w.koniec, Koniec_obliczen::Zatrzymane);
        EXPECT_EQ(w.krok, p.krok);
        EXPECT_EQ(z.wywolania.back(), p.stop_at);
        // Even a stopped run leaves a 37-line settings file whose fifth line is the title set
        // above, so settings are written before any check step.
        auto lines = folder.wiersze("Vqsys.cfg");
        ASSERT_EQ(lines.size(), 37u) << "settings saved before the checks";
        EXPECT_EQ(lines[4], "nowy tytul");
    }
}

TEST(Chain, RefusedInputSavesTheSettingsAndStopsBeforeAnyCheck) {
    Folder_testowy folder;
    Model m = model_startowy("DTSS", 0);
    m.Tytul_1 = "";
    Zapis_krokow z;
    z.dane_przyjete = false;
    ScriptedPort port;
    auto w = core::Oblicz(m, port, z.kroki());
    EXPECT_EQ(w.koniec, Koniec_obliczen::Dane_odrzucone);
    EXPECT_EQ(z.wywolania, V{"Zbierz_dane"});
    EXPECT_TRUE(m.Teksty[1].empty()) << "no texts loaded after a refused input";
    auto lines = folder.wiersze("Vqsys.cfg");
    ASSERT_EQ(lines.size(), 37u);
    // Tytul_1 was emptied, yet the saved file holds the Polish placeholder, so the placeholder is
    // filled in before saving.
    EXPECT_EQ(lines[3], "Obliczenia testowe");

    // The placeholder of either language is given in the run's language.
    for (const char* zastepczy : {"", "Obliczenia testowe", "Test calculations"}) {
        SCOPED_TRACE(zastepczy);
        m.jezyk = 1;
        m.Tytul_1 = zastepczy;
        core::Oblicz(m, port, z.kroki());
        EXPECT_EQ(m.Tytul_1, "Test calculations");
        m.jezyk = 0;
        core::Oblicz(m, port, z.kroki());
        EXPECT_EQ(m.Tytul_1, "Obliczenia testowe");
    }
}

TEST(Chain, MissingLanguageFileStopsTheRunAfterItsMessage) {
    Folder_testowy folder;
    // With jezyk 1 the run needs HmGB.txt; removing it makes text loading fail after the input is
    // collected.
    fs::remove(folder.sciezka() / "HmGB.txt");
    Model m = model_startowy("RURA", 0);
    m.jezyk = 1;
    Zapis_krokow z;
    ScriptedPort port;
    port.oczekuj_komunikatu("WARNING", "HmGB.txt");  // our own message, in the language chosen
    auto w = core::Oblicz(m, port, z.kroki());
    EXPECT_EQ(w.koniec, Koniec_obliczen::Zatrzymane);
    EXPECT_EQ(w.krok, 6);
    // Only the collecting step ran, so the missing file stops the run before any check.
    EXPECT_EQ(z.wywolania, V{"Zbierz_dane"});
}

TEST(Chain, AMissingStepRefusesTheRunWithAMessage) {
    // Each entry of the table left empty in turn: the run is refused
    // before anything is reset, saved or computed, and the message names
    // the step.
    using K = core::Kroki_obliczen;
    const std::pair<const char*, std::function<void(K&)>> braki[] = {
        {"Opcja_czarno_biala", [](K& k) { k.Opcja_czarno_biala = nullptr; }},
        {"Tekst_numeru_strony", [](K& k) { k.Tekst_numeru_strony = nullptr; }},
        {"Zbierz_dane", [](K& k) { k.Zbierz_dane = nullptr; }},
        {"Czytaj_profil_walcowany", [](K& k) { k.Czytaj_profil_walcowany = nullptr; }},
        {"Charakterystyki_przekroju", [](K& k) { k.Charakterystyki_przekroju = nullptr; }},
        {"Sprawdz_smuklosc_srodnika", [](K& k) { k.Sprawdz_smuklosc_srodnika = nullptr; }},
        {"Kod_stanu_sil", [](K& k) { k.Kod_stanu_sil = nullptr; }},
        {"Koryguj_kod_ceownika", [](K& k) { k.Koryguj_kod_ceownika = nullptr; }},
        {"Klasa_przekroju", [](K& k) { k.Klasa_przekroju = nullptr; }},
        {"Nosnosc_przekroju", [](K& k) { k.Nosnosc_przekroju = nullptr; }},
        {"Schemat_elementu", [](K& k) { k.Schemat_elementu = nullptr; }},
        {"Sprawdz_element", [](K& k) { k.Sprawdz_element = nullptr; }},
        {"Rysuj_przekroj", [](K& k) { k.Rysuj_przekroj = nullptr; }},
        {"Zapisz_szkic_wymiarow", [](K& k) { k.Zapisz_szkic_wymiarow = nullptr; }},
    };
    for (const auto& [nazwa, usun] : braki) {
        SCOPED_TRACE(nazwa);
        Folder_testowy folder;
        Model m = model_startowy("RURA", 1);
        // Set to 0 beforehand: a reset would change it to -1, so finding 0 afterwards proves no
        // reset ran.
        m.Kontynuacja = 0;
        Zapis_krokow z;
        K k = z.kroki();
        // A complete table names no missing step; after one entry is emptied, exactly that entry's
        // name is reported.
        EXPECT_EQ(core::Brakujacy_krok(k), "");
        usun(k);
        EXPECT_EQ(core::Brakujacy_krok(k), nazwa);
        ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", std::string("brak kroku obliczeń ") + nazwa);
        auto w = core::Oblicz(m, port, k);
        EXPECT_EQ(w.koniec, Koniec_obliczen::Brak_kroku);
        EXPECT_TRUE(z.wywolania.empty());
        EXPECT_EQ(m.Kontynuacja, 0) << "nothing reset";
        // The folder is new for each entry, so a settings file here could only come from this
        // refused run.
        EXPECT_FALSE(fs::exists(folder.sciezka() / "Vqsys.cfg")) << "nothing saved";
    }
}

TEST(Chain, ResetClearsTheListAndNothingElse) {
    Model m;
    m.Klasa_0.Tekst = "2";
    m.Klasa_a.Tekst = "3";
    m.Kontynuacja = 0;
    m.M3y = 5, m.M3z = 6;
    m.Schemat_preta = 3;
    m.Wlasciwosci.A_eff = 1, m.Wlasciwosci.Wy_eff = 2, m.Wlasciwosci.Wz_eff = 3;
    m.Wlasciwosci.Przyczyna_kl4 = 83;
    m.Wlasciwosci.Przesun_eNy = 4, m.Wlasciwosci.Przesun_eNz = 5;
    m.Stan_sil_0 = m.Stan_sil_a = m.Stan_sil_b = 7;
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/4";
    m.M_N_Rd = {1, 2, 3}, m.N_V_Rd = {1, 2, 3}, m.M_V_Rd = {1, 2, 3};
    m.Granica_plast_zred = 200;
    m.Tekst_komentarza = "uwaga";
    m.Wyniki_0[core::sloty::NOSNOSC] = 9;
    m.Wariant_a = 2;
    // Fields of the current run are cleared and Kontynuacja goes to -1. The shear notes become
    // "/-", while the comment text, Klasa_a, the NOSNOSC slot of Wyniki_0 and Wariant_a keep their
    // values.
    core::Zeruj_wyniki(m);
    EXPECT_EQ(m.Klasa_0.Tekst, "");
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_EQ(m.M3y, 0);
    EXPECT_EQ(m.M3z, 0);
    EXPECT_EQ(m.Schemat_preta, 0);
    EXPECT_EQ(m.Wlasciwosci.A_eff, 0);
    EXPECT_EQ(m.Wlasciwosci.Wy_eff, 0);
    EXPECT_EQ(m.Wlasciwosci.Wz_eff, 0);
    EXPECT_EQ(m.Wlasciwosci.Przyczyna_kl4, 0);
    EXPECT_EQ(m.Wlasciwosci.Przesun_eNy, 0);
    EXPECT_EQ(m.Wlasciwosci.Przesun_eNz, 0);
    EXPECT_EQ(m.Stan_sil_0 + m.Stan_sil_a + m.Stan_sil_b, 0);
    EXPECT_EQ(m.Dopisek_scin_1, "/-");
    EXPECT_EQ(m.Dopisek_scin_2, "/-");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.M_N_Rd[i] + m.N_V_Rd[i] + m.M_V_Rd[i], 0);
    EXPECT_EQ(m.Granica_plast_zred, 0);
    // The comment typed in the results window is kept for the next run.
    EXPECT_EQ(m.Tekst_komentarza, "uwaga");
    // Results of earlier runs survive.
    EXPECT_EQ(m.Klasa_a.Tekst, "3");
    EXPECT_EQ(m.Wyniki_0[core::sloty::NOSNOSC], 9);
    EXPECT_EQ(m.Wariant_a, 2);
}

TEST(Chain, FirstPageNumber) {
    struct Przypadek {
        const char* tekst;
        core::int16 zapisany, wynik;
    };
    // Rounded to the nearest whole number with halves to the even
    // neighbour; 999 and more become 1; no lower bound; an empty field
    // keeps the stored number without a warning.
    const Przypadek przypadki[] = {
        {"999", 5, 1},   {"998", 5, 998}, {"0", 5, 0}, {"-4", 5, -4}, {"998.5", 5, 998},     {"997,5", 5, 998},
        {"998.6", 5, 1}, {"2.5", 5, 2},   {"", 0, 0},  {"", 7, 7},    {"-99999", 5, -32768},
    };
    // Each case runs under both decimal separators with the same expected result, so "998.5" and
    // "997,5" read alike either way.
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        // Worked cases: "2.5" gives 2 and "998.5" gives 998, halves going to the even neighbour;
        // "997,5" gives 998; "998.6" rounds to 999 and so becomes 1; "-99999" comes back as
        // -32768.
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.tekst) + " sep " + sep);
            Model m;
            m.Numer_strony_do_druku = p.zapisany;
            ScriptedPort port;
            EXPECT_EQ(core::Numer_strony(m, port, p.tekst), p.wynik);
        }
    }
}

// Each bad page number text gets one warning in the run's language naming the field, no step is
// called, and the stored page number stays 4.
TEST(Chain, APageNumberThatIsNoNumberIsRefusedNamedAndNothingIsComputed) {
    struct Przypadek {
        const char* tekst;
        core::int16 jezyk;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {"x", 0, "Zacznij numerację drukowanych stron od: wpisany tekst nie jest liczbą"},
        {"1o", 1, "Number the printed pages from: the text typed is not a number"},
        {"1,000", 1, "Number the printed pages from: \"1,000\" reads two ways: write 1000 or 1.000"},
        {"1e40", 0, "Zacznij numerację drukowanych stron od: liczba jest poza zakresem programu"},
    };
    core::Separator_zakresowy kropka('.');
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        Folder_testowy folder;
        Model m = model_startowy("DTWA", 0);
        m.jezyk = p.jezyk;
        m.Numer_strony_do_druku = 4;
        Zapis_krokow z;
        core::Kroki_obliczen k = z.kroki();
        const std::string tekst = p.tekst;
        // Replaces only the page-number text of an otherwise complete table, so the refusal comes
        // from that text alone.
        k.Tekst_numeru_strony = [tekst] { return tekst; };
        ScriptedPort port;
        port.oczekuj_komunikatu(p.jezyk == 1 ? "WARNING" : "UWAGA", p.fragment);
        const auto w = core::Oblicz(m, port, k);
        EXPECT_EQ(w.koniec, Koniec_obliczen::Dane_odrzucone);
        EXPECT_EQ(z.wywolania, V{});  // nothing collected, nothing computed
        EXPECT_EQ(m.Numer_strony_do_druku, 4);
        // A single message: the refusal shows no second warning and opens no window.
        EXPECT_EQ(port.pokazane.size(), 1u);
    }
}
