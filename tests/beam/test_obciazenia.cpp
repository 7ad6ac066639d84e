// The load dialogs' OK without the dialogs: what an add or an edit
// refuses, and the entries with their design values (factor x
// characteristic value) that an accepted one stores.
#include <gtest/gtest.h>

#include "belka_testowa.h"
#include "scripted_port.h"

using namespace testy_belki;
using beam::Rodzaj_obciazenia;
using testing_support::ScriptedPort;

namespace {

// Builds the add-dialog fields for a point load: value in the first Text1 slot, position in mm in
// the first Text2 slot, factor in Text3. The strings go in exactly as typed, so the tests can use
// comma decimals ("1,35") and spaced digits ("2 000").
beam::Pola_dodania punktowe(const char* v, const char* a, const char* wsp) {
    beam::Pola_dodania p;
    p.Text1[0] = v;
    p.Text2[0] = a;
    p.Text3 = wsp;
    return p;
}
// Builds the fields for a distributed load: ordinates qa and qb in the two Text1 slots, start and
// end in mm in the two Text2 slots, factor in Text3.
beam::Pola_dodania ciagle(const char* qa, const char* qb, const char* a, const char* bk, const char* wsp) {
    beam::Pola_dodania p;
    p.Text1[0] = qa;
    p.Text1[1] = qb;
    p.Text2[0] = a;
    p.Text2[1] = bk;
    p.Text3 = wsp;
    return p;
}

}  // namespace

// A refused add returns true and must leave slot 1 of the force, moment and distributed-load
// arrays at zero.
TEST(Przyjmij_dodanie, refusals_store_nothing) {
    struct Przypadek {
        const char* opis;
        Rodzaj_obciazenia r;
        beam::Pola_dodania pola;
        const char* fragment;
    };
    // A beam of 6 m: positions 0 .. 6000 mm.
    const Przypadek przypadki[] = {
        {"force right of the beam", Rodzaj_obciazenia::Sila, punktowe("10", "6001", "1"), "położenie siły"},
        {"moment left of the beam", Rodzaj_obciazenia::Moment, punktowe("10", "-1", "1"), "położenie momentu"},
        {"force factor below 0.8", Rodzaj_obciazenia::Sila, punktowe("10", "2000", "0,79"), "<0.8 .. 2.0>"},
        {"moment factor above 2", Rodzaj_obciazenia::Moment, punktowe("10", "2000", "2.01"), "<0.1 .. 2.0>"},
        {"load start off the beam", Rodzaj_obciazenia::Ciagle, ciagle("5", "5", "-10", "3000", "1"), "początek"},
        {"load end off the beam", Rodzaj_obciazenia::Ciagle, ciagle("5", "5", "0", "6 500", "1"), "koniec"},
        {"load start at its end", Rodzaj_obciazenia::Ciagle, ciagle("5", "5", "3000", "3000", "1"), "x1"},
        {"load factor 0.05", Rodzaj_obciazenia::Ciagle, ciagle("5", "5", "0", "3000", "0,05"), "<0.1 .. 2.0>"},
        {"ordinates of two senses", Rodzaj_obciazenia::Ciagle, ciagle("5", "-5", "0", "3000", "1"), "zwroty"},
    };
    for (const Przypadek& t : przypadki) {
        // Each case gets a fresh beam so that no entry stored by an earlier case can hide a
        // refusal.
        auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
        ScriptedPort port;
        // Each refusal is expected to raise a message matched by "UWAGA:" and the case's fragment.
        port.oczekuj_komunikatu("UWAGA:", t.fragment);
        // Every case writes to slot 1, so slot 1 of each array is the one checked for zero below.
        EXPECT_TRUE(beam::Przyjmij_dodanie(*b, t.r, 1, t.pola, port)) << t.opis;
        EXPECT_EQ(b->Sila_P[1], 0) << t.opis;
        EXPECT_EQ(b->Mom_M[1], 0) << t.opis;
        EXPECT_EQ(b->Obc_qa[1], 0) << t.opis;
    }
}

// An accepted add returns false.
TEST(Przyjmij_dodanie, accepted_entries_carry_their_design_values) {
    auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    ScriptedPort port;
    // P = 10 kN x 1.35 = 13.5 kN at 2000 mm = 2 m.
    EXPECT_FALSE(beam::Przyjmij_dodanie(*b, Rodzaj_obciazenia::Sila, 1, punktowe("10", "2 000", "1,35"), port));
    EXPECT_FLOAT_EQ(b->Sila_P_obl[1], 13.5f);
    // Positions are typed in mm but stored in metres, so 2000 mm becomes 2.
    EXPECT_FLOAT_EQ(b->Sila_a[1], 2);
    // M = -4 kNm x 1.5 = -6 kNm at the beam's end, 6 m.
    EXPECT_FALSE(beam::Przyjmij_dodanie(*b, Rodzaj_obciazenia::Moment, 2, punktowe("-4", "6000", "1.5"), port));
    EXPECT_FLOAT_EQ(b->Mom_M_obl[2], -6);
    // 6000 mm lies exactly on the beam's end and is accepted, while 6001 in the refusal cases is
    // not.
    EXPECT_FLOAT_EQ(b->Mom_a[2], 6);
    // qa 5 and qb 10 kN/m x 1.5 = 7.5 and 15 kN/m from 0 to 3 m; a zero
    // ordinate has no sense of its own.
    EXPECT_FALSE(beam::Przyjmij_dodanie(*b, Rodzaj_obciazenia::Ciagle, 1, ciagle("5", "10", "0", "3000", "1,5"), port));
    EXPECT_FLOAT_EQ(b->Obc_qa_obl[1], 7.5f);
    EXPECT_FLOAT_EQ(b->Obc_qb_obl[1], 15);
    // The load's end is stored in metres: 3000 mm becomes 3.
    EXPECT_FLOAT_EQ(b->Obc_b[1], 3);
    // qa 0 and qb -2 are accepted even though the ordinates differ, because a zero ordinate has no
    // sense; with factor 1, qb stays -2.
    EXPECT_FALSE(
        beam::Przyjmij_dodanie(*b, Rodzaj_obciazenia::Ciagle, 2, ciagle("0", "-2", "1000", "2000", "1"), port));
    EXPECT_FLOAT_EQ(b->Obc_qb_obl[2], -2);
}

namespace {
// Builds one edit-table row for a force: value in Text[1], position in mm in Text[2], factor in
// Text[3]. Text[0] is left as constructed.
beam::Wiersz_edycji wiersz_sily(const char* P, const char* a, const char* wsp) {
    beam::Wiersz_edycji w;
    w.Text[1] = P;
    w.Text[2] = a;
    w.Text[3] = wsp;
    return w;
}
}  // namespace

TEST(Przyjmij_edycje, zero_rows_are_deleted_and_the_rest_packed) {
    auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    sila(*b, 1, 1);
    sila(*b, 2, 2);
    sila(*b, 3, 3);
    ScriptedPort port;
    // Force 1 deleted (value 0); forces 2 and 3 become 1 and 2: 20 kN x
    // 1.1 = 22 kN at 2.5 m, 30 kN x 0.9 = 27 kN at 3 m.
    const std::vector<beam::Wiersz_edycji> wiersze = {wiersz_sily("0", "1000", "1"), wiersz_sily("20", "2500", "1,1"),
                                                      wiersz_sily("30", "3000", "0.9")};
    // Edits are accepted with false. The zero row is dropped and the later rows shift down, so the
    // count goes from 3 to 2.
    EXPECT_FALSE(beam::Przyjmij_edycje(*b, Rodzaj_obciazenia::Sila, wiersze, false, port));
    EXPECT_EQ(b->Liczba_sil, 2);
    EXPECT_FLOAT_EQ(b->Sila_P_obl[1], 22);
    EXPECT_FLOAT_EQ(b->Sila_a[1], 2.5f);
    EXPECT_FLOAT_EQ(b->Sila_P_obl[2], 27);
}

// One faulty row refuses the whole edit, including rows that would be valid on their own.
TEST(Przyjmij_edycje, a_faulty_row_stores_nothing) {
    struct Przypadek {
        const char* opis;
        std::vector<beam::Wiersz_edycji> wiersze;
        bool wroc;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {"second force off the beam", {wiersz_sily("5", "1000", "1"), wiersz_sily("5", "7000", "1")}, false, "Siła 2"},
        // A force taken back with "Wroc" is accepted from 0.1, with OK from 0.8.
        {"force factor 0.5 with OK", {wiersz_sily("5", "1000", "0,5")}, false, "<0.8 .. 2.0>"},
        {"force factor 0.05 with Wroc", {wiersz_sily("5", "1000", "0,05")}, true, "<0.1 .. 2.0>"},
    };
    for (const Przypadek& t : przypadki) {
        auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
        // One force is set up per row so that the rows match the beam's forces.
        for (size_t i = 0; i < t.wiersze.size(); ++i) sila(*b, 1, 1);
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA:", t.fragment);
        EXPECT_TRUE(beam::Przyjmij_edycje(*b, Rodzaj_obciazenia::Sila, t.wiersze, t.wroc, port)) << t.opis;
        // After a refusal the count is unchanged and Sila_P[1] still holds the 1 set up above.
        EXPECT_EQ(b->Liczba_sil, static_cast<int>(t.wiersze.size())) << t.opis;
        EXPECT_FLOAT_EQ(b->Sila_P[1], 1) << t.opis;
    }
    // The same factor 0.5 taken back with "Wroc" is accepted.
    auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    sila(*b, 1, 1);
    ScriptedPort port;
    // With wroc true the 0.1 floor applies, so 5 kN x 0.5 = 2.5 kN is accepted.
    EXPECT_FALSE(beam::Przyjmij_edycje(*b, Rodzaj_obciazenia::Sila, {wiersz_sily("5", "1000", "0,5")}, true, port));
    EXPECT_FLOAT_EQ(b->Sila_P_obl[1], 2.5f);
}

TEST(Przyjmij_edycje, a_distributed_load_of_no_length_only_when_deleted) {
    auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    beam::Wiersz_edycji w;
    w.Text[1] = "5";
    w.Text[2] = "2000";
    w.Text[3] = "5";
    w.Text[4] = "2000";
    w.Text[5] = "1";
    // The count is raised directly so that the single row has a distributed load to edit.
    ++b->Liczba_obc_ciaglych;
    {
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA:", "w tym samym miejscu");
        // Start and end are both 2000 mm, a load of no length, so the edit is refused with the "w
        // tym samym miejscu" message.
        EXPECT_TRUE(beam::Przyjmij_edycje(*b, Rodzaj_obciazenia::Ciagle, {w}, false, port));
    }
    // With both ordinates zero the row counts as deleted, so its zero length is no longer refused
    // and the count falls to 0.
    w.Text[1] = w.Text[3] = "0";
    ScriptedPort port;
    EXPECT_FALSE(beam::Przyjmij_edycje(*b, Rodzaj_obciazenia::Ciagle, {w}, false, port));
    EXPECT_EQ(b->Liczba_obc_ciaglych, 0);
}

// Odswiez_dodanie returns two optional design values. Its fifth argument marks the toolbar's
// refresh, and its sixth names the field that was left, where -1 means none.
TEST(Odswiez_dodanie, design_values_shown_and_what_is_stored) {
    auto b = belka(6, beam::KONIEC_PRZEGUB, beam::KONIEC_PRZEGUB);
    ScriptedPort port;
    // A force is stored at every refresh: 10 kN x 1.2 = 12 kN.
    auto obl = beam::Odswiez_dodanie(*b, Rodzaj_obciazenia::Sila, 1, punktowe("10", "0", "1,2"), false, -1, port);
    ASSERT_TRUE(obl[0]);
    EXPECT_FLOAT_EQ(*obl[0], 12);
    // A point load fills only the first design value.
    EXPECT_FALSE(obl[1]);
    EXPECT_FLOAT_EQ(b->Sila_P_obl[1], 12);
    // A distributed load only with the toolbar's refresh: 4 and 6 kN/m x
    // 1.5 = 6 and 9 kN/m; ordinate 1 alone when its field was left.
    obl = beam::Odswiez_dodanie(*b, Rodzaj_obciazenia::Ciagle, 1, ciagle("4", "6", "0", "0", "1.5"), false, 1, port);
    // With no toolbar refresh and field 1 left, only qb is computed (6 x 1.5 = 9): qa's slot stays
    // empty and nothing is stored.
    EXPECT_FALSE(obl[0]);
    ASSERT_TRUE(obl[1]);
    EXPECT_FLOAT_EQ(*obl[1], 9);
    EXPECT_EQ(b->Obc_qb[1], 0) << "not stored without the refresh button";
    // With the toolbar's refresh both ordinates are computed, and the design values and the factor
    // are stored in slot 1.
    obl = beam::Odswiez_dodanie(*b, Rodzaj_obciazenia::Ciagle, 1, ciagle("4", "6", "0", "0", "1.5"), true, -1, port);
    EXPECT_FLOAT_EQ(*obl[0], 6);
    EXPECT_FLOAT_EQ(b->Obc_qa_obl[1], 6);
    EXPECT_FLOAT_EQ(b->Obc_qb_obl[1], 9);
    EXPECT_FLOAT_EQ(b->Obc_wsp[1], 1.5f);
}
