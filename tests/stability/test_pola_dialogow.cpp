// What the buckling-length and lateral-torsional dialogs decide, without
// the dialogs: the frame data cleared per plane, the defaults offered on
// opening, and the refusals and results of their OK.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files.h"
#include "folder_katalogu.h"
#include "scripted_port.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/pola_dialogow.h"

namespace {

using testing_support::ScriptedPort;

// Frame data in both planes: a frame kind, end conditions, girder counts
// and four girders.
core::Dane_wyboczenia z_rama() {
    // z_rama sets every frame field to a nonzero value in both planes, so a cleared plane reads as
    // all zeros and can be told apart from a plane that was left alone.
    core::Dane_wyboczenia w;
    // The arrays are indexed girder first and plane second, as [k][p], and the loop fills planes 0
    // and 1 alike.
    for (int p = 0; p < 2; ++p) {
        w.Rama[p] = 1;
        w.Podparcie_konca2[p] = 2;
        w.Rygle_konca1[p] = 2;
        w.Rygle_konca2[p] = 2;
        for (int k = 0; k < 4; ++k) {
            w.Dlugosc_rygla[k][p] = 6000;
            w.J_rygla[k][p] = 8000;
            w.Koniec_rygla[k][p] = 2;
        }
    }
    return w;
}

// rama_wyczyszczona leaves Rygle_konca2 out, because Wyczysc_dane_ramy may keep that count; the
// tests check it on its own line.
bool rama_wyczyszczona(const core::Dane_wyboczenia& w, int p) {
    bool pusta = w.Rama[p] == 0 && w.Podparcie_konca2[p] == 0 && w.Rygle_konca1[p] == 0;
    for (int k = 0; k < 4; ++k)
        pusta = pusta && w.Dlugosc_rygla[k][p] == 0 && w.J_rygla[k][p] == 0 && w.Koniec_rygla[k][p] == 0;
    return pusta;
}

// Both clearing modes are run on each plane, four runs in all, and each run starts from a fresh
// z_rama.
TEST(Wyczysc_dane_ramy, OnePlaneWithOrWithoutTheGirderCountOfEnd2) {
    for (auto rygle : {stability::Rygle_konca2::Zostaja, stability::Rygle_konca2::Zerowane}) {
        for (int p = 0; p < 2; ++p) {
            core::Dane_wyboczenia w = z_rama();
            stability::Wyczysc_dane_ramy(w, p, rygle);
            EXPECT_TRUE(rama_wyczyszczona(w, p)) << p;
            // With Zostaja, end 2's girder count keeps the 2 that z_rama set; with Zerowane, it
            // drops to 0.
            EXPECT_EQ(w.Rygle_konca2[p], rygle == stability::Rygle_konca2::Zostaja ? 2 : 0) << p;
            // A second z_rama gives the values that the plane not cleared must still hold.
            const core::Dane_wyboczenia nietkniete = z_rama();
            EXPECT_FALSE(rama_wyczyszczona(w, 1 - p)) << "the other plane keeps its frame";
            EXPECT_EQ(w.Rygle_konca2[1 - p], nietkniete.Rygle_konca2[1 - p]);
        }
    }
}

// The eight cases: the classic effective-length factors of an isolated
// member (clamped-clamped 0.5, pinned-pinned 1, cantilever 2, clamped with
// a top on rollers that cannot turn 1, clamped-pinned 0.7, held along its
// length 0); 5 and 7 mark the frame calculation.
TEST(Mi_domyslne, FactorsAndFrameKindsOfTheEightCases) {
    // Index n is the case number. The entry 3 at cases 5 and 7 goes with the frame kinds 1 and 2
    // in the next table, since those two cases mark the frame calculation.
    const float mi[8] = {0.5f, 1, 2, 1, 0.7f, 3, 0, 3};
    const core::int16 rama[8] = {0, 0, 0, 0, 0, 1, 0, 2};
    for (int n = 0; n < 8; ++n) {
        EXPECT_FLOAT_EQ(stability::MI_DOMYSLNE[static_cast<size_t>(n)], mi[n]) << n;
        EXPECT_EQ(stability::Rama_przypadku(n), rama[n]) << n;
    }
    // Case numbers outside 0..7 give frame kind 0 and do not fail.
    EXPECT_EQ(stability::Rama_przypadku(-1), 0);
    EXPECT_EQ(stability::Rama_przypadku(8), 0);
}

// do_dialogu builds a model with frame data in both planes and column inertias Jy 1000 and Jz 100
// cm4. Kontynuacja is set to -1 so a test can see whether a refusal changes it.
core::Model do_dialogu() {
    core::Model m;
    m.Mi_domyslne = stability::MI_DOMYSLNE;
    m.Wyboczenie = z_rama();
    m.Wlasciwosci.Jy = 1000;
    m.Wlasciwosci.Jz = 100;
    m.Kontynuacja = -1;
    return m;
}

TEST(Otworz_Vq_Hm8A, LengthsAndCasesOffered) {
    core::Model m = do_dialogu();
    m.Domysl_Ly = 3000;
    m.Domysl_Lz = 2500;
    // The member tab's y length changed since it was last offered; z not.
    m.Lycr = 4200;
    m.Lzcr = 5000;
    m.Dlugosci_zakladki_oferowane = {4000, 5000};
    // Plane y gets case 4, clamped-pinned at 0.7. Plane z gets case 7, a frame case.
    m.Domysl_przyp_y = 4;
    m.Domysl_przyp_z = 7;
    const stability::Otwarcie_Vq_Hm8A o = stability::Otworz_Vq_Hm8A(m);
    EXPECT_EQ(m.Domysl_Ly, 4200);
    EXPECT_EQ(m.Domysl_Lz, 2500);
    EXPECT_EQ(m.Dlugosci_zakladki_oferowane[0], 4200);
    EXPECT_EQ(o.przypadek[0], 4);
    EXPECT_FLOAT_EQ(o.Mi_przycisku[0], 0.7f);
    // Plane y holds a non-frame case, so its frame data are cleared. Plane z holds frame case 7,
    // so it keeps its girders and gets Rama 2 from Rama_przypadku(7).
    EXPECT_TRUE(rama_wyczyszczona(m.Wyboczenie, 0));
    EXPECT_EQ(m.Wyboczenie.Rygle_konca2[0], 2) << "only the frame dialogs write it";
    EXPECT_EQ(o.przypadek[1], 7);
    EXPECT_FLOAT_EQ(o.Mi_przycisku[1], stability::MI_RAMY);
    EXPECT_EQ(m.Wyboczenie.Rama[1], 2);
    EXPECT_EQ(m.Wyboczenie.Rygle_konca1[1], 2) << "a frame case keeps its girders";
    EXPECT_EQ(m.Wyboczenie.Przyp_mi[0], 4);
    EXPECT_EQ(m.Wyboczenie.Przyp_mi[1], 7);

    // A stored case outside 0..7 offers case 1; a tab length of 0 is not offered.
    m.Domysl_przyp_y = 9;
    m.Lycr = 0;
    const auto o2 = stability::Otworz_Vq_Hm8A(m);
    EXPECT_EQ(o2.przypadek[0], 1);
    EXPECT_FLOAT_EQ(o2.Mi_przycisku[0], 1);
    EXPECT_EQ(m.Domysl_Ly, 4200);
}

// pola builds the dialog fields: Text1 holds the lengths and Text2 the factors for y and z, each
// with an empty third entry. Mi_przycisku holds the factors of the selected case buttons.
stability::Pola_Vq_Hm8A pola(const char* Ly, const char* Lz, const char* mi_y, const char* mi_z, float przycisk_y = 1,
                             float przycisk_z = 1) {
    stability::Pola_Vq_Hm8A p;
    p.Text1 = {Ly, Lz, ""};
    p.Text2 = {mi_y, mi_z, ""};
    p.Mi_przycisku = {przycisk_y, przycisk_z};
    return p;
}

TEST(Przyjmij_Vq_Hm8A, RefusalsNameTheField) {
    folder_katalogu::Folder f;
    struct Przypadek {
        const char* opis;
        stability::Pola_Vq_Hm8A pola;
        const char* fragment;
        const char* kontrolka;
        bool zaznacz;
        core::int16 kontynuacja;
    };
    // A non-numeric entry sets Kontynuacja to 0 and leaves the field unselected. A zero length or
    // a negative factor keeps -1 and selects the field's text.
    const Przypadek przypadki[] = {
        {"length y no number", pola("abc", "3000", "1", "1"), "Długość pręta (y): wpisany tekst nie jest liczbą",
         "Text1(0)", false, 0},
        {"length z zero", pola("3000", "0", "1", "1"), "pręta (z)", "Text1(1)", true, -1},
        {"factor y no number", pola("3000", "3000", "x", "1"),
         "Współczynnik długości wyboczeniowej \u03bcy: wpisany tekst nie jest liczbą", "Text2(0)", false, 0},
        {"factor z negative", pola("3000", "3000", "1", "-0,5"), "ujemny", "Text2(1)", true, -1},
    };
    for (const Przypadek& t : przypadki) {
        core::Model m = do_dialogu();
        m.Komunikat_bledu = "To nie liczba";
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", t.fragment);
        const auto o = stability::Przyjmij_Vq_Hm8A(m, port, t.pola);
        ASSERT_TRUE(o) << t.opis;
        EXPECT_EQ(o->kontrolka, t.kontrolka) << t.opis;
        EXPECT_EQ(o->zaznacz, t.zaznacz) << t.opis;
        EXPECT_EQ(m.Kontynuacja, t.kontynuacja) << t.opis;
        // A refusal writes no hmsys.slu and leaves the frame data of plane y as they were.
        EXPECT_FALSE(std::filesystem::exists(f.sciezka() / "hmsys.slu")) << t.opis << ": nothing is dumped";
        EXPECT_EQ(m.Wyboczenie.Rama[0], 1) << t.opis << ": the frame data stay";
    }
}

TEST(Przyjmij_Vq_Hm8A, TypedFactorsClearTheFrameAndMarkAFactorByHand) {
    folder_katalogu::Folder f;
    core::Model m = do_dialogu();
    m.Domysl_przyp_y = 1;  // default 1, typed 1.2: by hand
    m.Domysl_przyp_z = 3;  // default 1, typed 1: not by hand
    ScriptedPort port;
    // A thousands space in "4 000" and a comma decimal in "1,2" are both read as numbers. An empty
    // optional result means the OK was accepted.
    EXPECT_FALSE(stability::Przyjmij_Vq_Hm8A(m, port, pola("4 000", "2500", "1,2", "1")));
    const auto& w = m.Wyboczenie;
    EXPECT_EQ(w.Dlugosc_wybocz[0], 4000);
    EXPECT_EQ(w.Dlugosc_wybocz[1], 2500);
    EXPECT_EQ(m.Domysl_Ly, 4000);
    EXPECT_FLOAT_EQ(w.Mi[0], 1.2f);
    EXPECT_FLOAT_EQ(w.Mi[1], 1);
    // Mi_reczne is -1 for y because 1.2 differs from case 1's default of 1. It stays 0 for z
    // because the typed 1 equals case 3's default.
    EXPECT_EQ(m.Mi_reczne[0], -1);
    EXPECT_EQ(m.Mi_reczne[1], 0);
    EXPECT_EQ(w.Przyp_mi[0], 1);
    EXPECT_EQ(w.Przyp_mi[1], 3);
    // Neither plane holds a frame case, so both are cleared, while end 2's girder count stays at
    // 2.
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(rama_wyczyszczona(w, p)) << p;
        EXPECT_EQ(w.Rygle_konca2[p], 2) << p;
    }
    EXPECT_EQ(m.Kontynuacja, -1);
    // The accepted lengths appear on the third line of Vq_bel1.cfg, and hmsys.slu is written only
    // on acceptance.
    const auto bel1 = core::czytaj_wiersze(f.sciezka() / "Vq_bel1.cfg");
    ASSERT_TRUE(bel1 && bel1->size() >= 3);
    EXPECT_NE((*bel1)[2].find("4000"), std::string::npos) << (*bel1)[2];
    EXPECT_NE((*bel1)[2].find("2500"), std::string::npos) << (*bel1)[2];
    EXPECT_TRUE(std::filesystem::exists(f.sciezka() / "hmsys.slu"));
}

// Plane y a sway frame column: Jy 1000 cm4, member 4000 mm, Kc = 1000 /
// 400 = 2.5; one girder at end 1 with a fixed far end, K = 1.0 x 2000 /
// 800 = 2.5, eta1 = 2.5 / 5 = 0.5; end 2 clamped, eta2 = 0.5. s = 1,
// q = 0.25: mu = sqrt((1 - 0.2 - 0.03) / (1 - 0.8 + 0.15)) = sqrt(0.77 /
// 0.35) = 1.48324. The frame dialog's answer is played by the script.
TEST(Przyjmij_Vq_Hm8A, FrameCaseTakesTheFrameColumnFactor) {
    folder_katalogu::Folder f;
    core::Model m = do_dialogu();
    // Case 5 in plane y sends the OK to the frame dialog Vq_GL1A for plane 0. The scripted answer
    // supplies the girder data used in the worked mu above.
    m.Domysl_przyp_y = 5;
    m.Domysl_przyp_z = 1;
    ScriptedPort port;
    port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
        EXPECT_EQ(mm.Plaszczyzna_wyboczenia, 0);
        auto& w = mm.Wyboczenie;
        w.Podparcie_konca2[0] = 2;
        w.Rygle_konca1[0] = 1;
        w.Rygle_konca2[0] = 0;
        w.Dlugosc_rygla[0][0] = 8000;
        w.J_rygla[0][0] = 2000;
        w.Koniec_rygla[0][0] = 2;
        mm.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
    });
    // The factor text "rama" is not a number, yet it is not refused, because plane y's button
    // factor is MI_RAMY.
    EXPECT_FALSE(stability::Przyjmij_Vq_Hm8A(m, port, pola("4000", "4000", "rama", "1", stability::MI_RAMY, 1)));
    // Rama[0] keeps 1, and Mi[0] takes the computed frame factor in place of any typed value.
    EXPECT_EQ(m.Wyboczenie.Rama[0], 1);
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.48324, 1e-5);
    EXPECT_EQ(m.Mi_reczne[0], 0) << "not written for a frame case";
    EXPECT_EQ(m.Kontynuacja, -1);
}

TEST(Przyjmij_Vq_Hm8A, FrameDialogCancelledOrNoFactorKeepsTheDialogOpen) {
    folder_katalogu::Folder f;
    {
        core::Model m = do_dialogu();
        m.Domysl_przyp_y = 1;
        m.Domysl_przyp_z = 7;
        ScriptedPort port;
        // With no callback, the frame dialog changes nothing and counts as cancelled. The result
        // holds an empty control name, so the dialog stays open with no field marked.
        port.oczekuj_okna("Vq_GL1A");  // reports nothing: cancelled
        const auto o = stability::Przyjmij_Vq_Hm8A(m, port, pola("4000", "4000", "1", "rama", 1, stability::MI_RAMY));
        ASSERT_TRUE(o);
        EXPECT_TRUE(o->kontrolka.empty());
        EXPECT_EQ(m.Kontynuacja, -1) << "cancel leaves the flag";
        // Plane z holds case 7, so the frame dialog was opened for plane 1.
        EXPECT_EQ(m.Plaszczyzna_wyboczenia, 1);
        EXPECT_FALSE(std::filesystem::exists(f.sciezka() / "hmsys.slu"));
    }
    {
        // A sway column with both ends free to turn (no girder at end 1,
        // eta1 = Kc / (Kc + 0) = 1; end 2 pinned, eta2 = 1): 1 - 0.8 x 2 +
        // 0.6 x 1 = 0, a mechanism.
        core::Model m = do_dialogu();
        // Here the frame answer leaves end 1 without girders and end 2 pinned. The denominator of
        // the mu formula becomes 0, which brings the mechanism warning and sets Kontynuacja to 0.
        m.Domysl_przyp_y = 5;
        m.Domysl_przyp_z = 1;
        ScriptedPort port;
        port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
            auto& w = mm.Wyboczenie;
            w.Podparcie_konca2[0] = 1;
            w.Rygle_konca1[0] = 0;
            mm.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
        });
        port.oczekuj_komunikatu("UWAGA", "mechanizmem");
        const auto o = stability::Przyjmij_Vq_Hm8A(m, port, pola("4000", "4000", "rama", "1", stability::MI_RAMY, 1));
        ASSERT_TRUE(o);
        EXPECT_EQ(m.Kontynuacja, 0);
    }
}

TEST(Przyjmij_Vq_Hm9, RefusalsAndTheLengthStored) {
    struct Przypadek {
        const char* opis;
        stability::Pola_Vq_Hm9 pola;
        const char* tytul;
        const char* kontrolka;  // nullptr: accepted
        float Lscr;
        core::int16 kontynuacja;
    };
    // A non-number leaves Lscr at 111 and sets Kontynuacja to 0. A missing case or a zero spacing
    // stores the typed length but keeps the marker 5. Only an accepted OK sets -1.
    const Przypadek przypadki[] = {
        {"no number", {"?", 3}, "UWAGA", "Text1(1)", 111, 0},
        {"no case", {"3 000", 0}, "UWAGA", "", 3000, 5},
        {"zero spacing", {"0", 3}, "UWAGA", "Text1(1)", 0, 5},
        {"accepted", {"2500,5", 1}, nullptr, nullptr, 2500.5f, -1},
    };
    for (const Przypadek& t : przypadki) {
        core::Model m;
        // Lscr 111 and Kontynuacja 5 are marker values that show which outcome writes each field.
        m.Lscr = 111;
        m.Kontynuacja = 5;
        ScriptedPort port;
        // An empty fragment checks only the message title.
        if (t.tytul) port.oczekuj_komunikatu(t.tytul, "");
        const auto o = stability::Przyjmij_Vq_Hm9(m, port, t.pola);
        EXPECT_EQ(bool(o), t.kontrolka != nullptr) << t.opis;
        if (o && t.kontrolka) {
            EXPECT_EQ(o->kontrolka, t.kontrolka) << t.opis;
        }
        EXPECT_FLOAT_EQ(m.Lscr, t.Lscr) << t.opis;
        EXPECT_EQ(m.Kontynuacja, t.kontynuacja) << t.opis;
    }
}

TEST(Przyjmij_Vq_B3stez, LoadKindAndMoments) {
    {
        core::Model m;
        m.Moment_przesla = 9;
        ScriptedPort port;
        // Kind -1 is stored as 0. With no load, the typed span moment 30 is replaced by 0, and so
        // is the earlier 9.
        stability::Przyjmij_Vq_B3stez(m, port, {-1, "12,5", "-8.0", "30"});
        EXPECT_EQ(m.Charobcs, 0) << "no kind counts as no load";
        EXPECT_FLOAT_EQ(m.Moment_A, 12.5f);
        EXPECT_FLOAT_EQ(m.Moment_B, -8);
        EXPECT_FLOAT_EQ(m.Moment_przesla, 0) << "no span moment without a load";
    }
    {
        core::Model m;
        ScriptedPort port;
        // With load kind 2, the comma-decimal span moment is read and kept.
        stability::Przyjmij_Vq_B3stez(m, port, {2, "10", "20", "45,25"});
        EXPECT_EQ(m.Charobcs, 2);
        EXPECT_FLOAT_EQ(m.Moment_przesla, 45.25f);
    }
}

// An empty moment is 0 after a warning that names it, in the dialog's
// language (it was once Polish in English mode and named no field).
TEST(Przyjmij_Vq_B3stez, AnEmptyMomentIsZeroAfterAWarningInItsLanguage) {
    // The loop runs language 0, Polish, and language 1, English.
    for (core::int16 jezyk : {core::int16{0}, core::int16{1}}) {
        core::Model m;
        m.jezyk = jezyk;
        m.Moment_A = 7;
        ScriptedPort port;
        if (jezyk == 1) port.oczekuj_komunikatu("WARNING", "Moment MA: Empty field - ZERO taken");
        else port.oczekuj_komunikatu("UWAGA", "Moment MA: Puste pole - Przyjęto wartość ZERO");
        // MA is blank and draws the single warning. The span field is empty too, but kind 0
        // discards it without a message, which is why exactly one message is shown.
        EXPECT_FALSE(stability::Przyjmij_Vq_B3stez(m, port, {0, " ", "-8.0", ""}));
        EXPECT_FLOAT_EQ(m.Moment_A, 0);
        EXPECT_FLOAT_EQ(m.Moment_B, -8);
        EXPECT_EQ(port.pokazane.size(), 1u);
    }
}

}  // namespace
