// The frame column's girder rules: the arrangement the end conditions
// store, the order of the girder slots and the check of one girder.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "scripted_port.h"
#include "stability/rygle.h"

TEST(Ustaw_rygle, ClampedBaseWithTwoGirdersAtTheTop) {
    core::Model m;
    m.Plaszczyzna_wyboczenia = 1;
    m.Wyboczenie.Zapas_I1 = {5, 5};
    stability::Ustaw_rygle(m, 2, 2, 0);
    EXPECT_EQ(m.Uklad_rygli, 2);
    EXPECT_EQ(m.Rygle_do_wpisania, 2);
    EXPECT_EQ(m.Warunki_koncow[2], 2);
    EXPECT_EQ(m.Warunki_koncow[5], 0);
    EXPECT_EQ(m.Wyboczenie.Podparcie_konca2[1], 2);
    EXPECT_EQ(m.Wyboczenie.Rygle_konca1[1], 2);
    EXPECT_EQ(m.Wyboczenie.Rygle_konca2[1], 0);
    EXPECT_EQ(m.Wyboczenie.Zapas_I1[1], 0);
    EXPECT_EQ(m.Wyboczenie.Zapas_I1[0], 5);
    EXPECT_EQ(m.Wyboczenie.Podparcie_konca2[0], 0);
}

TEST(Kolejnosc_slotow, ByTheArrangement) {
    const std::vector<int> oczekiwane[] = {{0}, {0, 1}, {0, 2}, {0, 1, 2}, {0, 2, 3}, {0, 1, 2, 3}};
    for (int u = 1; u <= 6; ++u) EXPECT_EQ(stability::Kolejnosc_slotow(u), oczekiwane[u - 1]) << u;
}

TEST(Zapisz_rygiel, LimitsAndTheFieldsAsTheyShowNumbers) {
    core::Model m;
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Wskaż sposób podparcia");
    EXPECT_FALSE(stability::Zapisz_rygiel(m, port, 0, 0, "3000", "100"));
    port.oczekuj_komunikatu("UWAGA", "Zła długość rygla");
    EXPECT_FALSE(stability::Zapisz_rygiel(m, port, 0, 1, "99", "100"));
    port.oczekuj_komunikatu("UWAGA", "Zły moment bezwładności rygla");
    EXPECT_FALSE(stability::Zapisz_rygiel(m, port, 0, 1, "100", "9.99"));
    // A field that holds no number, or a number that reads two ways where
    // the decimal separator is a point, is refused with the field named:
    // "12,500" cm4 was once taken as 12.5.
    core::Separator_zakresowy kropka('.');
    const struct {
        const char *L, *J, *komunikat;
    } odmowy[] = {
        {"", "10", "Długość rygla: pole jest puste"},
        {"2o00", "10", "Długość rygla: wpisany tekst nie jest liczbą"},
        {"4,000", "10", "Długość rygla: \"4,000\" można odczytać dwojako: wpisz 4000 albo 4.000"},
        {"4000", "12,500", "Moment bezwładności rygla: \"12,500\" można odczytać dwojako"},
        {"4000", "1e40", "Moment bezwładności rygla: liczba jest poza zakresem"},
    };
    for (const auto& o : odmowy) {
        port.oczekuj_komunikatu("UWAGA", o.komunikat);
        EXPECT_FALSE(stability::Zapisz_rygiel(m, port, 0, 1, o.L, o.J)) << o.L << " " << o.J;
    }
    m.jezyk = 1;
    port.oczekuj_komunikatu("WARNING", "Girder second moment of area: \"12,500\" reads two ways");
    EXPECT_FALSE(stability::Zapisz_rygiel(m, port, 0, 1, "4000", "12,500"));
    m.jezyk = 0;
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[0][0], 0);
    EXPECT_FLOAT_EQ(m.Wyboczenie.J_rygla[0][0], 0);
    // The fields show their numbers in groups of three digits.
    EXPECT_TRUE(stability::Zapisz_rygiel(m, port, 3, 2, "12 500", "1 234 567,5"));
    EXPECT_FLOAT_EQ(m.Wyboczenie.Dlugosc_rygla[3][0], 12500);
    EXPECT_FLOAT_EQ(m.Wyboczenie.J_rygla[3][0], 1234567.5f);
    EXPECT_EQ(m.Wyboczenie.Koniec_rygla[3][0], 2);
}
