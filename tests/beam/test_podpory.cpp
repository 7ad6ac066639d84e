// The beam model's support and length rules, the load lists' capacity, and
// the two files the beam tool reads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "../section/test_catalogue_folder.h"
#include "belka_testowa.h"
#include "core/numbers.h"
#include "core/vq_bel1.h"
#include "scripted_port.h"

using namespace testy_belki;
using beam::KONIEC_PRZEGUB;
using beam::KONIEC_UTWIERDZ;
using beam::KONIEC_WOLNY;
using beam::PODPORA_BRAK;
using beam::PODPORA_JEST;
using testing_support::Folder_programu;
using testing_support::ScriptedPort;

namespace {
std::vector<int> numery(const beam::Belka& b) {
    return {b.Numery_podpor[1], b.Numery_podpor[2], b.Numery_podpor[3],
            b.Numery_podpor[4], b.Numery_podpor[5], b.Numery_podpor[6]};
}
}  // namespace

TEST(Belkac_cfg, lines_carry_the_type_field_and_the_position_from_column_15) {
    auto b = belka(12, KONIEC_UTWIERDZ, KONIEC_WOLNY, {4.5f});
    EXPECT_EQ(beam::Tekst_podpor(*b),
              " 1            0.000\r\n"
              " 4            4.500\r\n"
              "-1            0.000\r\n"
              "-1            0.000\r\n"
              "-1            0.000\r\n"
              " 2            12.000\r\n");
}

TEST(Belkac_cfg, written_and_read_back_and_defaults_when_missing) {
    Folder_programu folder;
    ScriptedPort port;
    auto b = belka(9, KONIEC_PRZEGUB, KONIEC_UTWIERDZ, {6, 3});
    ASSERT_TRUE(beam::Zapisz_podpory(*b, port));
    beam::Belka c;
    beam::Czytaj_podpory(c, port);
    EXPECT_EQ(c.Polozenia_podpor[6], 9);
    EXPECT_EQ(c.Polozenia_podpor[2], 3);
    EXPECT_EQ(c.Polozenia_podpor[3], 6);
    EXPECT_EQ(c.Typ_konca_prawego, KONIEC_UTWIERDZ);
    EXPECT_EQ(c.Liczba_podpor, 4);
    // A missing file (nothing stored yet) gives the simply supported 6 m beam.
    std::filesystem::remove(folder.sciezka() / "Belkac.cfg");
    beam::Belka d;
    beam::Czytaj_podpory(d, port);
    EXPECT_EQ(d.Polozenia_podpor[6], 6);
    EXPECT_EQ(d.Typy_podpor[1], KONIEC_PRZEGUB);
    EXPECT_EQ(d.Typy_podpor[6], KONIEC_PRZEGUB);
    EXPECT_EQ(d.Liczba_podpor, 2);
}

TEST(Belkac_cfg, free_left_end_numbers_from_the_first_intermediate_support) {
    beam::Belka b;
    ASSERT_TRUE(beam::Podpory_z_wierszy(
        b, {" 2             0.000", " 4,2.000", "-1 0.000", "-1 0.000", "-1 0.000", " 0 5.000"}));
    EXPECT_EQ(numery(b), (std::vector<int>{0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(b.Typ_konca_lewego, KONIEC_WOLNY);
    EXPECT_EQ(b.Dlugosc_belki, 5);
}

TEST(Belkac_cfg, a_damaged_file_gives_the_default_beam_after_a_message) {
    const char* zle[] = {
        " 0 0.000\r\n 4 2.000\r\n",                                      // short
        " 0 0.000\r\n x 2.000\r\n-1 0\r\n-1 0\r\n-1 0\r\n 0 5.000\r\n",  // not a number
        " 3 0.000\r\n-1 0\r\n-1 0\r\n-1 0\r\n-1 0\r\n 0 5.000\r\n",      // end type 3
        " 0 0.000\r\n 1 2\r\n-1 0\r\n-1 0\r\n-1 0\r\n 0 5.000\r\n",      // slot type 1
        " 0 0.000\r\n-1 0\r\n-1 0\r\n-1 0\r\n-1 0\r\n 0 0.000\r\n",      // length 0
        "",
    };
    for (const char* t : zle) {
        SCOPED_TRACE(t);
        Folder_programu folder;
        folder.zapisz("Belkac.cfg", t);
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", "Belkac.cfg");
        beam::Belka b;
        beam::Czytaj_podpory(b, port);
        EXPECT_EQ(b.Polozenia_podpor[6], 6);
        EXPECT_EQ(b.Liczba_podpor, 2);
    }
}

TEST(Belkac_cfg, supports_off_the_beam_are_left_out_after_a_message) {
    // A support at 0 or at L would make a span of no length.
    Folder_programu folder;
    folder.zapisz("Belkac.cfg", " 0 0\r\n 4 0\r\n 4 5.000\r\n 4 2.5\r\n-1 0\r\n 0 5.000\r\n");
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "poza belką");
    beam::Belka b;
    beam::Czytaj_podpory(b, port);
    EXPECT_EQ(b.Typy_podpor[2], PODPORA_JEST);
    EXPECT_EQ(b.Polozenia_podpor[2], 2.5f);
    EXPECT_EQ(b.Typy_podpor[3], PODPORA_BRAK);
    EXPECT_EQ(b.Liczba_podpor, 3);
}

// Line 1 holds the plane 0 or 1 alone, line 2 two second moments each
// closed by its writer's decimal separator. A damaged line gives the
// defaults of a missing file (plane 0, second moments 0) and names the
// line, so that a plane of 7 is not clamped to 1 and taken without a word,
// nor a line 2 cut to "8356.      60" read as Iz = 60 cm4.
TEST(Vq_bel1_cfg, plane_and_second_moments_or_the_damaged_line) {
    struct {
        std::vector<std::string> wiersze;
        int plaszczyzna;
        float Jy, Jz;
        int zly;
    } przypadki[] = {
        {{"0", "8356.      604.", "0.      0."}, 0, 8356, 604, 0},
        {{"1", "8356,      604,", "0,      0,"}, 1, 8356, 604, 0},  // comma separator
        {{"1", "8356.      604.  "}, 1, 8356, 604, 0},              // no line 3, blanks after
        {{"7", "10.      20."}, 0, 0, 0, 1},
        {{"-3", "10.      20."}, 0, 0, 0, 1},
        {{"x", "10.      20."}, 0, 0, 0, 1},
        {{"0.5", "10.      20."}, 0, 0, 0, 1},
        {{"1 0", "10.      20."}, 0, 0, 0, 1},
        {{"", "10.      20."}, 0, 0, 0, 1},
        {{}, 0, 0, 0, 1},
        {{"1"}, 0, 0, 0, 2},                   // short
        {{"1", "8356.      60"}, 0, 0, 0, 2},  // cut
        {{"1", "8356,      60"}, 0, 0, 0, 2},
        {{"1", "8356.      "}, 0, 0, 0, 2},
        {{"1", "8356.      604.      7."}, 0, 0, 0, 2},
        {{"0", "abc 12"}, 0, 0, 0, 2},
        {{"0", "-5. 3."}, 0, 0, 0, 2},
        {{"0", "1e40. 3."}, 0, 0, 0, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wiersze.empty() ? "(empty)" : p.wiersze[0] + " / " + (p.wiersze.size() > 1 ? p.wiersze[1] : ""));
        auto d = core::Czytaj_Vq_bel1(p.wiersze);
        EXPECT_EQ(d.Plaszczyzna, p.plaszczyzna);
        EXPECT_EQ(d.J_plaszczyzn[0], p.Jy);
        EXPECT_EQ(d.J_plaszczyzn[1], p.Jz);
        EXPECT_EQ(d.zly_wiersz, p.zly);
    }
}

TEST(Vq_bel1_cfg, the_beam_takes_the_plane_value_or_0_after_a_message) {
    Folder_programu folder;
    folder.zapisz("Vq_bel1.cfg", "1\r\n8356.      604.\r\n4500.      3000.\r\n");
    ScriptedPort port;
    beam::Belka b;
    beam::Czytaj_plaszczyzne(b, port);
    EXPECT_EQ(b.Plaszczyzna, 1);
    EXPECT_EQ(b.J_belki, 604);
    std::filesystem::remove(folder.sciezka() / "Vq_bel1.cfg");
    port.oczekuj_komunikatu("UWAGA", "Vq_bel1.cfg");
    beam::Belka c;
    beam::Czytaj_plaszczyzne(c, port);
    EXPECT_EQ(c.Plaszczyzna, 0);
    EXPECT_EQ(c.J_belki, 0);
    // A damaged file: the same defaults, and the message names the line.
    folder.zapisz("Vq_bel1.cfg", "1\r\n8356.      60");
    port.oczekuj_komunikatu("UWAGA", "Vq_bel1.cfg jest uszkodzony: wiersz 2 nie podaje dwóch momentów");
    beam::Belka e;
    e.J_belki = 77;
    beam::Czytaj_plaszczyzne(e, port);
    EXPECT_EQ(e.Plaszczyzna, 0);
    EXPECT_EQ(e.J_belki, 0);
    folder.zapisz("Vq_bel1.cfg", "7\r\n8356.      604.\r\n");
    port.oczekuj_komunikatu("UWAGA", "Vq_bel1.cfg is damaged: line 1 does not give the plane 0 or 1");
    beam::Belka g;
    g.jezyk = 1;
    beam::Czytaj_plaszczyzne(g, port);
    EXPECT_EQ(g.Plaszczyzna, 0);
    EXPECT_EQ(g.J_belki, 0);
}

TEST(Vq_bel1_cfg, line_3_is_written_keeping_lines_1_and_2) {
    Folder_programu folder;
    folder.zapisz("Vq_bel1.cfg", "1\r\n8356.      604.\r\n0.      0.\r\n");
    core::Separator_zakresowy sep('.');
    ASSERT_TRUE(core::Zapisz_wiersz_Vq_bel1(3, core::Wiersz_dlugosci_Vq_bel1(4500, 3000.4f, '.')));
    EXPECT_EQ(folder.czytaj("Vq_bel1.cfg"), "1\r\n8356.      604.\r\n4500.      3000.\r\n");
}

TEST(Numeruj_podpory, removing_and_adding_keeps_the_order_of_position) {
    ScriptedPort port;
    auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {2, 5, 8});
    EXPECT_EQ(numery(*b), (std::vector<int>{1, 2, 3, 4, 0, 5}));
    ASSERT_TRUE(beam::Usun_podpore(*b, 3, port));      // the middle one, at 5
    ASSERT_TRUE(beam::Dodaj_podpore(*b, 1000, port));  // left of all others
    EXPECT_EQ(b->Polozenia_podpor[2], 1);
    EXPECT_EQ(b->Polozenia_podpor[3], 2);
    EXPECT_EQ(b->Polozenia_podpor[4], 8);
    EXPECT_EQ(numery(*b), (std::vector<int>{1, 2, 3, 4, 0, 5}));
}

TEST(Dodaj_podpore, refusals_by_position) {
    struct {
        float x_mm;
        const char* komunikat;  // nullptr: accepted
    } przypadki[] = {
        {0, "x > 0"},  // a span of no length at the left end
        {-500, "x > 0"},
        {10000, "za blisko"},  // at exactly L
        {10001, "poza końcem"},
        {4000 * 1.04f, "za blisko"},
        {4000 * 1.06f, nullptr},
        {3000, nullptr},
        // Belkac.cfg keeps whole millimetres: closer than 1 mm to the left
        // end would come back as a support on it, a span of no length.
        {0.4f, "bliżej niż 1 mm"},
        {0.999f, "bliżej niż 1 mm"},
        {1, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.x_mm);
        ScriptedPort port;
        auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
        if (p.komunikat) port.oczekuj_komunikatu("UWAGA", p.komunikat);
        EXPECT_EQ(beam::Dodaj_podpore(*b, p.x_mm, port), p.komunikat == nullptr);
    }
}

// Near the left end the 5 % band is narrower than the millimetre the file
// keeps: supports 0.1 mm apart (1.0 and 1.1 mm) would both be stored as
// 0.001 and read back as a span of no length. So the second is refused,
// 1 mm on is taken, and the beam still solves after the file round trip.
TEST(Dodaj_podpore, a_support_closer_than_1_mm_to_another_is_refused) {
    Folder_programu folder;
    ScriptedPort port;
    auto b = belka(6, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    ASSERT_TRUE(beam::Dodaj_podpore(*b, 1.0f, port));
    port.oczekuj_komunikatu("UWAGA", "Podpora byłaby bliżej niż 1 mm od innej podpory lub końca belki.");
    EXPECT_FALSE(beam::Dodaj_podpore(*b, 1.1f, port));
    ASSERT_TRUE(beam::Dodaj_podpore(*b, 2.0f, port));
    EXPECT_EQ(b->Liczba_podpor, 4);
    ASSERT_TRUE(beam::Zapisz_podpory(*b, port));
    beam::Belka c;
    c.jezyk = 1;
    beam::Czytaj_podpory(c, port);
    EXPECT_EQ(c.Polozenia_podpor[2], 0.001f);
    EXPECT_EQ(c.Polozenia_podpor[3], 0.002f);
    port.oczekuj_komunikatu("UWAGA", "closer than 1 mm to another support or to an end");
    EXPECT_FALSE(beam::Dodaj_podpore(c, 0.5f, port));
    port.oczekuj_komunikatu("UWAGA", "closer than 1 mm");
    EXPECT_FALSE(beam::Dodaj_podpore(c, 2.9f, port));
}

// A file an earlier version wrote with two supports on one millimetre
// keeps one of them; one on an end's millimetre goes too.
TEST(Belkac_cfg, supports_on_the_same_millimetre_are_left_out_after_a_message) {
    Folder_programu folder;
    folder.zapisz("Belkac.cfg", " 0 0\r\n 4 0.001\r\n 4 0.001\r\n 4 3.000\r\n 4 4.9995\r\n 0 5.000\r\n");
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "bliżej niż 1 mm od innej podpory");
    beam::Belka b;
    beam::Czytaj_podpory(b, port);
    EXPECT_EQ(b.Polozenia_podpor[2], 0.001f);
    EXPECT_EQ(b.Polozenia_podpor[3], 3.0f);
    EXPECT_EQ(b.Typy_podpor[4], PODPORA_BRAK);
    EXPECT_EQ(b.Liczba_podpor, 4);
}

// A named pipe in place of Belkac.cfg or Vq_bel1.cfg does not stop the
// beam tool: the defaults are taken after a message naming the file.
TEST(Belkac_cfg, a_named_pipe_in_place_of_a_file_is_reported_by_name) {
    Folder_programu folder;
    for (const char* plik : {"Belkac.cfg", "Vq_bel1.cfg"})
        ASSERT_EQ(::mkfifo((folder.sciezka() / plik).c_str(), 0600), 0);
    ScriptedPort port;
    port.oczekuj_komunikatu(
            "UWAGA", (folder.sciezka() / "Belkac.cfg").string() + " nie jest zwykłym plikiem (to urządzenie lub potok)")
        .oczekuj_komunikatu("UWAGA", (folder.sciezka() / "Vq_bel1.cfg").string() +
                                         " nie jest zwykłym plikiem (to urządzenie lub potok)");
    beam::Belka b;
    beam::Czytaj_podpory(b, port);
    beam::Czytaj_plaszczyzne(b, port);
    EXPECT_EQ(b.Polozenia_podpor[6], 6);
    EXPECT_EQ(b.J_belki, 0);
    // Nor is a pipe written into on exit.
    port.oczekuj_komunikatu("UWAGA", "Belkac.cfg nie jest zwykłym plikiem");
    EXPECT_FALSE(beam::Zapisz_podpory(b, port));
}

TEST(Dodaj_podpore, a_fifth_intermediate_support_is_refused_with_a_message) {
    ScriptedPort port;
    auto b = belka(10, KONIEC_WOLNY, KONIEC_PRZEGUB, {2, 4, 6, 8});
    EXPECT_EQ(b->Liczba_podpor, 5);
    port.oczekuj_komunikatu("UWAGA", "cztery");
    EXPECT_FALSE(beam::Dodaj_podpore(*b, 9000, port));
}

TEST(Usun_podpore, refusals_by_number) {
    struct {
        beam::int16 lewy;
        int c;
        const char* komunikat;
    } przypadki[] = {
        {KONIEC_PRZEGUB, 0, "Nie ma takiej podpory"}, {KONIEC_PRZEGUB, 1, "<Zmień lewy koniec>"},
        {KONIEC_WOLNY, 1, "<Zmień lewy koniec>"},  // support 1 is then intermediate
        {KONIEC_PRZEGUB, 3, "<Zmień prawa koniec>"},  {KONIEC_PRZEGUB, 4, "Nie ma takiej podpory"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.c);
        ScriptedPort port;
        auto b = belka(10, p.lewy, KONIEC_PRZEGUB, {4});
        port.oczekuj_komunikatu("UWAGA", p.komunikat);
        EXPECT_FALSE(beam::Usun_podpore(*b, p.c, port));
    }
    ScriptedPort port;
    auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {4});
    EXPECT_FALSE(beam::Usun_podpore(*b, -2, port));  // nothing happens
    EXPECT_TRUE(beam::Usun_podpore(*b, 2, port));
    EXPECT_EQ(b->Liczba_podpor, 2);
}

TEST(Zmien_koniec, cycles_pinned_clamped_free) {
    auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB);
    beam::Zmien_koniec(*b, true);
    EXPECT_EQ(b->Typy_podpor[1], KONIEC_UTWIERDZ);
    beam::Zmien_koniec(*b, true);
    EXPECT_EQ(b->Typ_konca_lewego, KONIEC_WOLNY);
    EXPECT_EQ(b->Liczba_podpor, 1);
    beam::Zmien_koniec(*b, true);
    EXPECT_EQ(b->Typy_podpor[1], KONIEC_PRZEGUB);
    beam::Zmien_koniec(*b, false);
    EXPECT_EQ(b->Typ_konca_prawego, KONIEC_UTWIERDZ);
}

TEST(Ustaw_dlugosc, shortening_removes_supports_and_clips_loads) {
    ScriptedPort port;
    auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {3, 6, 8});
    sila(*b, 5, 9);
    ciagle(*b, 1, 1, 8.5f, 9.5f);
    moment(*b, 2, 4);
    ASSERT_TRUE(beam::Ustaw_dlugosc(*b, 6, port));
    // The support exactly at the new length would make a span of 0: gone.
    EXPECT_EQ(b->Typy_podpor[2], PODPORA_JEST);
    EXPECT_EQ(b->Typy_podpor[3], PODPORA_BRAK);
    EXPECT_EQ(b->Liczba_podpor, 3);
    EXPECT_EQ(b->Sila_a[1], 6);
    // The load from 8.5 to 9.5 m would shrink to zero length at L: removed.
    EXPECT_EQ(b->Liczba_obc_ciaglych, 0);
    EXPECT_EQ(b->Obc_a[1], 0);
    EXPECT_EQ(b->Mom_a[1], 4);
}

TEST(Ustaw_dlugosc, a_length_not_above_zero_keeps_the_previous_one) {
    for (float L : {0.0f, -3.0f}) {
        ScriptedPort port;
        auto b = belka(10, KONIEC_PRZEGUB, KONIEC_PRZEGUB, {3});
        sila(*b, 5, 9);
        port.oczekuj_komunikatu("UWAGA", "większa od zera");
        EXPECT_FALSE(beam::Ustaw_dlugosc(*b, L, port));
        EXPECT_EQ(b->Polozenia_podpor[6], 10);
        EXPECT_EQ(b->Typy_podpor[2], PODPORA_JEST);
        EXPECT_EQ(b->Sila_a[1], 9);
    }
}

TEST(Na_liczbe_z_grupami, blanks_between_digits_separate_thousands) {
    core::Separator_zakresowy sep('.');
    ScriptedPort port;
    EXPECT_EQ(beam::Na_liczbe_z_grupami("12 000", port), 12000);
    EXPECT_EQ(beam::Na_liczbe_z_grupami(" 1 234 567 ", port), 1234567);
    EXPECT_EQ(beam::Na_liczbe_z_grupami("1 234,5", port), 1234.5f);
    EXPECT_EQ(beam::Na_liczbe_z_grupami("8356.", port), 8356);
    port.oczekuj_komunikatu("UWAGA", "nie tworzy liczby");
    EXPECT_EQ(beam::Na_liczbe_z_grupami("12 - 3", port), 0);
    port.oczekuj_komunikatu("UWAGA", "Puste pole");
    EXPECT_EQ(beam::Na_liczbe_z_grupami("", port), 0);
}

TEST(Na_liczbe_z_grupami, under_a_comma_separator) {
    core::Separator_zakresowy sep(',');
    ScriptedPort port;
    EXPECT_EQ(beam::Na_liczbe_z_grupami("12 000", port), 12000);
    EXPECT_EQ(beam::Na_liczbe_z_grupami("1 234,5", port), 1234.5f);
    EXPECT_EQ(beam::Na_liczbe_z_grupami("1 234.5", port), 1234.5f);
}

TEST(Zrob_miejsce, a_full_list_refuses_the_next_entry) {
    using beam::Rodzaj_obciazenia;
    struct {
        Rodzaj_obciazenia r;
        int pojemnosc;
        const char* fragment;
    } listy[] = {{Rodzaj_obciazenia::Sila, 20, "20 sił"},
                 {Rodzaj_obciazenia::Moment, 10, "10 momentów"},
                 {Rodzaj_obciazenia::Ciagle, 8, "8 obciążeń"}};
    for (const auto& l : listy) {
        SCOPED_TRACE(l.pojemnosc);
        ScriptedPort port;
        beam::Belka b;
        for (int i = 0; i < l.pojemnosc; ++i) ASSERT_TRUE(beam::Zrob_miejsce(b, l.r, port));
        EXPECT_EQ(beam::Liczba(b, l.r), l.pojemnosc);
        port.oczekuj_komunikatu("UWAGA", l.fragment);
        EXPECT_FALSE(beam::Zrob_miejsce(b, l.r, port));
        EXPECT_EQ(beam::Liczba(b, l.r), l.pojemnosc);
        beam::Cofnij_miejsce(b, l.r);
        EXPECT_EQ(beam::Liczba(b, l.r), l.pojemnosc - 1);
    }
    ScriptedPort port;
    beam::Belka b;
    b.jezyk = 1;
    b.Liczba_sil = 20;
    port.oczekuj_komunikatu("UWAGA", "At most 20 point forces");
    EXPECT_FALSE(beam::Zrob_miejsce(b, Rodzaj_obciazenia::Sila, port));
}

TEST(Zapisz_obciazenie, design_value_is_factor_times_characteristic) {
    beam::Belka b;
    beam::Zapisz_obciazenie_ciagle(b, 1, 2, 4, 1.5f, 0, 3);
    EXPECT_EQ(b.Obc_qa_obl[1], 3);
    EXPECT_EQ(b.Obc_qb_obl[1], 6);
    EXPECT_FALSE(beam::Odmowa_odwroconego(b, 1, 3, 2).empty());
    // A load from a to a vanishes from the design: refused like a reversed one.
    EXPECT_EQ(beam::Odmowa_odwroconego(b, 1, 2, 2), "Obciążenie ciągłe 1: początek i koniec leżą w tym samym miejscu.");
    EXPECT_TRUE(beam::Odmowa_odwroconego(b, 1, 2, 2.001f).empty());
}

// The load-factor range of the dialogs: 0.1 .. 2.0, a force given with OK
// from 0.8; the edit dialog's message, in the beam's language.
TEST(Odmowa_wspolczynnika, the_range_of_the_load_dialogs) {
    using R = beam::Rodzaj_obciazenia;
    beam::Belka b;
    EXPECT_EQ(beam::Odmowa_wspolczynnika(b, R::Sila, 3, 0.5f, false),
              "Siła 3: współczynnik obciążenia 0.5 leży poza zakresem <0.8 .. 2.0>.");
    EXPECT_EQ(beam::Odmowa_wspolczynnika(b, R::Sila, 3, 0.5f, true), "");
    EXPECT_EQ(beam::Odmowa_wspolczynnika(b, R::Moment, 2, 0.05f, false),
              "Moment 2: współczynnik obciążenia 0.05 leży poza zakresem <0.1 .. 2.0>.");
    EXPECT_EQ(beam::Odmowa_wspolczynnika(b, R::Ciagle, 1, 2.0f, false), "");
    EXPECT_FALSE(beam::Odmowa_wspolczynnika(b, R::Ciagle, 1, std::nanf(""), false).empty());
    b.jezyk = 1;
    EXPECT_EQ(beam::Odmowa_wspolczynnika(b, R::Moment, 2, -5, false),
              "Moment 2: the load factor -5 lies outside <0.1 .. 2.0>.");
}

TEST(Przyjmij_wpis_podpory, a_position_when_adding_a_whole_number_when_removing) {
    struct Przypadek {
        beam::int16 tryb;
        const char* tekst;
        float wpis;
        beam::int16 numer;  // 7: left as it was
    };
    // Removing: the number rounded down (2.7 -> 2, -3.5 -> -4); 1000 and
    // beyond name no support (0).
    const Przypadek przypadki[] = {
        {1, "4 500", 4500, 7},     {2, "2,7", 2.7f, 2},  {2, "-3.5", -3.5f, -4},
        {2, "999.9", 999.9f, 999}, {2, "1000", 1000, 0},
    };
    for (const Przypadek& t : przypadki) {
        beam::Belka b;
        b.Tryb_podpory = t.tryb;
        b.Podpora_numer = 7;
        ScriptedPort port;
        beam::Przyjmij_wpis_podpory(b, t.tekst, port);
        EXPECT_FLOAT_EQ(b.Podpora_wpis, t.wpis) << t.tekst;
        EXPECT_EQ(b.Podpora_numer, t.numer) << t.tekst;
    }
}
