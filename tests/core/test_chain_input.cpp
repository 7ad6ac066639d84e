// The input collection of the main window and the steel grade table.
#include <gtest/gtest.h>

#include <string>

#include "core/chain.h"
#include "core/model.h"
#include "core/numbers.h"
#include "scripted_port.h"

using core::Dane_okna;
using core::Model;
using testing_support::ScriptedPort;

namespace {

Dane_okna pola_spawanego(const char* h, const char* b, const char* tf, const char* tw, const char* r = "0") {
    Dane_okna p;
    p.Text2 = "Tytuł";
    p.Text6 = "Podtytuł";
    p.Text3 = {h, b, tf, tw, r};
    for (auto& s : p.Text5) s = "0";
    p.Text4 = "1";
    p.Text7 = {"6 000", "3 000"};
    p.Text8 = {"0", "0"};
    return p;
}

// Steps that count what the collection calls after its checks.
struct Licznik {
    int wlasciwosci = 0;
    int wiersz = 0;
    bool wiersz_ok = true;
    core::Kroki_obliczen kroki() {
        core::Kroki_obliczen k;
        k.Charakterystyki_przekroju = [this](Model& m, core::Port&) {
            ++wlasciwosci;
            m.Wlasciwosci.Tmax = std::max(m.Wymiary.Wym_tf, m.Wymiary.Wym_tw);
            return true;
        };
        k.Czytaj_profil_walcowany = [this](Model&, core::Port&) {
            ++wiersz;
            return wiersz_ok;
        };
        return k;
    }
};

Model model(const std::string& kod) {
    Model m;
    m.Kod_przekroju = kod;
    m.Nr_stali = 2;
    return m;
}

}  // namespace

TEST(Input, CollectsEveryFieldOfAWeldedSection) {
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        Model m = model("DTSS");
        Dane_okna p = pola_spawanego("400", "200,5", "12.5", "8");
        p.Text5 = {"-100", "12,25", "1", "2", "3", "4", "5", "6", "7", "8"};
        p.Text4 = "1,15";
        p.Zadanie = 1;
        p.Text7 = {"6 000", "3000,4"};
        p.Charobc = {1, 0};
        p.Text8 = {"12.5", "99"};
        p.Moment_widoczny = {true, false};
        Licznik l;
        ScriptedPort port;
        ASSERT_TRUE(core::Zbierz_dane(m, port, p, l.kroki()));
        EXPECT_EQ(m.Tytul_1, "Tytuł");
        EXPECT_EQ(m.Tytul_2, "Podtytuł");
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_h, 400);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_b, 200.5f);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_tf, 12.5f);
        EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 8);
        EXPECT_FLOAT_EQ(m.Sily[0], -100);
        EXPECT_FLOAT_EQ(m.Sily[1], 12.25f);
        EXPECT_FLOAT_EQ(m.Sily[9], 8);
        EXPECT_FLOAT_EQ(m.gamaM, 1.15f);
        EXPECT_EQ(m.Zadanie, 1);
        EXPECT_EQ(m.Lycr, 6000);
        EXPECT_EQ(m.Lzcr, 3000);
        EXPECT_EQ(m.Charobcy, 1);
        EXPECT_EQ(m.Charobcz, 0);
        EXPECT_FLOAT_EQ(m.M3y, 12.5f);
        EXPECT_EQ(m.M3z, 0) << "the hidden span moment counts as 0";
        EXPECT_EQ(l.wlasciwosci, 1);
        EXPECT_EQ(m.Nazwa_stali, "S355");
        EXPECT_EQ(m.Granica_plast, 355);
    }
}

TEST(Input, SectionCheckLeavesMemberDataAlone) {
    Model m = model("RURA");
    m.Lycr = 1234;
    m.Charobcy = 2;
    Dane_okna p = pola_spawanego("219.1", "", "", "6.3");
    p.Zadanie = 0;
    p.Text7 = {"", "x"};
    Licznik l;
    ScriptedPort port;
    ASSERT_TRUE(core::Zbierz_dane(m, port, p, l.kroki()));
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_h, 219.1f);
    EXPECT_FLOAT_EQ(m.Wymiary.Wym_tw, 6.3f);
    EXPECT_EQ(m.Lycr, 1234);
    EXPECT_EQ(m.Charobcy, 2);
}

TEST(Input, RefusedDimensionsNameTheFieldBeforeAnyPropertyIsComputed) {
    struct Przypadek {
        const char* kod;
        Dane_okna pola;
        const char* pole;      // objectName of the refused field
        const char* fragment;  // part of the message
    };
    const Przypadek przypadki[] = {
        {"DTSS", pola_spawanego("0", "200", "12", "8"), "Text3(0)", "Wysokość h"},
        {"DTSS", pola_spawanego("400", "-1", "12", "8"), "Text3(1)", "Szerokość półki b"},
        {"DTSS", pola_spawanego("400", "200", "0", "8"), "Text3(2)", "Grubość półki tf"},
        {"DTSS", pola_spawanego("400", "200", "12", "0"), "Text3(3)", "Grubość środnika tw"},
        // 2 tf = 400 = h: the flanges fill the height.
        {"DTSS", pola_spawanego("400", "200", "200", "8"), "Text3(2)", "2 · tf = 400 mm"},
        // tw = b: no flange outstand.
        {"DTSS", pola_spawanego("400", "200", "12", "200"), "Text3(3)", "b = 200 mm"},
        {"CSPA", pola_spawanego("300", "100", "160", "8"), "Text3(2)", "2 · tf = 320 mm"},
        {"DTSS", pola_spawanego("200000", "200", "12", "8"), "Text3(0)", "100 000 mm"},
        // Circular tube 2 t = 100 = D.
        {"RURA", pola_spawanego("100", "", "", "50"), "Text3(3)", "2 · t = 100 mm"},
        {"RURA", pola_spawanego("", "", "", "5"), "Text3(0)", "Średnica D"},
        {"RURA", pola_spawanego("100", "", "", "-2"), "Text3(3)", "Grubość ścianki t"},
        // Rectangular tube: 2 (t + r) = 2 (10 + 15) = 50 = b.
        {"RURP", pola_spawanego("200", "50", "10", "", "15"), "Text3(1)", "2 · (t + r) = 50 mm"},
        {"RURP", pola_spawanego("40", "100", "10", "", "10"), "Text3(0)", "2 · (t + r) = 40 mm"},
        {"RURP", pola_spawanego("200", "100", "0", "", "0"), "Text3(2)", "Grubość ścianki t"},
        {"RURP", pola_spawanego("200", "100", "6", "", "-1"), "Text3(4)", "promień nie może być ujemny"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.kod) + " " + p.pole);
        Model m = model(p.kod);
        Licznik l;
        ScriptedPort port;
        // An empty field warns first and is then refused as zero.
        if (std::string(p.kod) == "RURA" && p.pola.Text3[0].empty()) port.oczekuj_komunikatu("UWAGA", "Puste pole");
        port.oczekuj_komunikatu("UWAGA", p.fragment);
        core::Odmowa o;
        EXPECT_FALSE(core::Zbierz_dane(m, port, p.pola, l.kroki(), &o));
        EXPECT_EQ(o.kontrolka, p.pole);
        EXPECT_EQ(o.zakladka, 3);
        EXPECT_EQ(l.wlasciwosci, 0) << "no section property from a refused input";
    }
}

TEST(Input, SoundShapesAtTheEdgeAreAccepted) {
    // A rectangular tube with r = 0 and b just above 2 t; a circular tube
    // with t just below D / 2; a welded I with 2 tf just below h.
    struct Przypadek {
        const char* kod;
        Dane_okna pola;
    };
    const Przypadek przypadki[] = {
        {"RURP", pola_spawanego("200", "20.1", "10", "", "0")},
        {"RURA", pola_spawanego("100", "", "", "49.9")},
        {"DTSS", pola_spawanego("400", "200", "199.9", "199.9")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        Model m = model(p.kod);
        Licznik l;
        ScriptedPort port;
        EXPECT_TRUE(core::Zbierz_dane(m, port, p.pola, l.kroki()));
        EXPECT_EQ(l.wlasciwosci, 1);
    }
}

TEST(Input, PartialFactorMustLieInTheRangeOfTheNationalAnnexes) {
    // 1e-9 would give N_Rd of about 10^12 kN and a "< 1" verdict.
    for (const char* g : {"0", "-1,1", "1e-9", "0,999", "2,001", "15"}) {
        SCOPED_TRACE(g);
        Model m = model("DTSS");
        Dane_okna p = pola_spawanego("400", "200", "12", "8");
        p.Text4 = g;
        Licznik l;
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", "γM");
        core::Odmowa o;
        EXPECT_FALSE(core::Zbierz_dane(m, port, p, l.kroki(), &o));
        EXPECT_EQ(o.kontrolka, "Text4");
        EXPECT_EQ(o.zakladka, 2);
        EXPECT_EQ(l.wlasciwosci, 0);
    }
    // An empty factor: the empty-field warning, then the refusal.
    Model m = model("DTSS");
    Dane_okna p = pola_spawanego("400", "200", "12", "8");
    p.Text4 = "";
    Licznik l;
    ScriptedPort port;
    // The empty-field warning names the field in the user's language, and
    // the refusal's title follows the language too.
    port.oczekuj_komunikatu("WARNING", "Partial factor γM: Empty field - ZERO taken");
    port.oczekuj_komunikatu("WARNING", "Partial factor");
    m.jezyk = 1;
    EXPECT_FALSE(core::Zbierz_dane(m, port, p, l.kroki()));
}

TEST(Input, PartialFactorsAtTheEndsOfTheRangeAreAccepted) {
    for (const char* g : {"1", "1,0", "1.15", "2"}) {
        SCOPED_TRACE(g);
        Model m = model("DTSS");
        Dane_okna p = pola_spawanego("400", "200", "12", "8");
        p.Text4 = g;
        Licznik l;
        ScriptedPort port;
        EXPECT_TRUE(core::Zbierz_dane(m, port, p, l.kroki()));
    }
}

TEST(Input, RefusedPartialFactorNamesTheRange) {
    Model m = model("DTSS");
    Dane_okna p = pola_spawanego("400", "200", "12", "8");
    p.Text4 = "0,5";
    Licznik l;
    ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "od 1,0 do 2,0");
    EXPECT_FALSE(core::Zbierz_dane(m, port, p, l.kroki()));
}

TEST(Input, BendingLengths) {
    struct Przypadek {
        const char* tekst;
        int wynik;  // -1: refused
    };
    // Whole millimetres; blanks are thousands separators; a fraction is
    // rounded with halves to the even neighbour; the 16-bit range holds.
    const Przypadek przypadki[] = {
        {"6 000", 6000},
        {"6000", 6000},
        {" 6000 ", 6000},
        {"6000,4", 6000},
        {"6000.5", 6000},
        {"6001.5", 6002},
        {"32767", 32767},
        {"32 767,4", 32767},
        {"32767.5", -1},
        {"40000", -1},
        // A length is at least 1 mm: zero, negative and tiny ones are
        // typing slips (a bending-only member takes Ly as its
        // lateral-torsional buckling length).
        {"1", 1},
        {"0", -1},
        {"0.4", -1},
        {"1e-300", -1},
        {"1e-40", -1},
        {"-4000", -1},
        {"-32768", -1},
        // A comma and three digits read two ways with a decimal point.
        {"4,000", -1},
        {"4,0001", 4},
        {"", -1},
        {"   ", -1},
        {"abc", -1},
        {"6.000.5", -1},
        {"1e3", 1000},
        {"6\xC2\xA0"
         "000",
         6000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        auto v = core::Dlugosc_zginania(p.tekst);
        if (p.wynik == -1) EXPECT_FALSE(v.has_value());
        else {
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(*v, p.wynik);
        }
    }
}

TEST(Input, RefusedBendingLengthNamesItsPlaneAndKeepsTheStoredValue) {
    struct Przypadek {
        std::array<std::string, 2> Text7;
        const char* pole;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {{"", "3000"}, "Text7(0)", "Długość zginania Ly: pole jest puste"},
        {{"6000", "abc"}, "Text7(1)", "Długość zginania Lz: wpisany tekst nie jest liczbą"},
        {{"6000", "40 000"}, "Text7(1)", "od 1 do 32767"},
        {{"-4000", "3000"}, "Text7(0)", "Długość zginania Ly: długość musi być całkowitą liczbą milimetrów od 1"},
        {{"0", "3000"}, "Text7(0)", "od 1 do 32767"},
        {{"6000", "3,000"}, "Text7(1)", "Długość zginania Lz: \"3,000\" można odczytać dwojako: wpisz 3000 albo 3.000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        Model m = model("DTSS");
        m.Lycr = 111, m.Lzcr = 222;
        Dane_okna d = pola_spawanego("400", "200", "12", "8");
        d.Zadanie = 1;
        d.Text7 = p.Text7;
        Licznik l;
        ScriptedPort port;
        port.oczekuj_komunikatu("UWAGA", p.fragment);
        core::Odmowa o;
        EXPECT_FALSE(core::Zbierz_dane(m, port, d, l.kroki(), &o));
        EXPECT_EQ(o.kontrolka, p.pole);
        EXPECT_EQ(o.zakladka, 5);
        EXPECT_EQ(l.wlasciwosci, 0);
        // The refused field leaves the model's value.
        EXPECT_EQ(std::string(p.pole) == "Text7(0)" ? m.Lycr : m.Lzcr, std::string(p.pole) == "Text7(0)" ? 111 : 222);
    }
}

TEST(Input, UnreadableCatalogueRowRefusesTheInput) {
    Model m = model("DTWA");
    Dane_okna p = pola_spawanego("", "", "", "");
    Licznik l;
    l.wiersz_ok = false;
    ScriptedPort port;  // the catalogue reader names its own fault
    core::Odmowa o;
    EXPECT_FALSE(core::Zbierz_dane(m, port, p, l.kroki(), &o));
    EXPECT_EQ(l.wiersz, 1);
    EXPECT_EQ(l.wlasciwosci, 0);
    EXPECT_EQ(o.kontrolka, "cmbSize");
}

TEST(Input, SteelGradeTable) {
    struct Przypadek {
        core::int16 g;
        float tmax;
        const char* nazwa;
        float fy, fy40;
    };
    // The thickest wall above 40 mm takes the value for t > 40 mm; 40.0
    // itself still takes the value up to 40 mm. S450 has 440 MPa.
    const Przypadek przypadki[] = {
        {0, 10, "S235", 235, 215},    {1, 10, "S275", 275, 255},  {2, 40.0f, "S355", 355, 335},
        {2, 40.5f, "S355", 335, 335}, {3, 0, "S420", 420, 390},   {4, 12, "S450", 440, 410},
        {5, 80, "S460", 430, 430},    {5, 120, "S460", 430, 430},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model m;
        m.Wlasciwosci.Tmax = p.tmax;
        ScriptedPort port;
        core::Ustaw_stal(m, port, p.g);
        EXPECT_EQ(m.Nazwa_stali, p.nazwa);
        EXPECT_FLOAT_EQ(m.Granica_plast, p.fy);
        EXPECT_FLOAT_EQ(m.Granica_plast_40, p.fy40);
    }
}

TEST(Input, UserGradeThroughItsDialog) {
    // A user grade of 300 MPa keeps 300 MPa above 40 mm.
    Model m;
    m.Wlasciwosci.Tmax = 50;
    ScriptedPort port;
    port.oczekuj_okna("GM8InStal", [](Model& mm) {
        mm.Granica_plast = mm.Granica_plast_40 = 300;
        mm.Nazwa_stali = mm.Nazwa_stali_uzytkownika = "St3";
    });
    core::Ustaw_stal(m, port, 6);
    EXPECT_EQ(m.Nazwa_stali, "St3");
    EXPECT_FLOAT_EQ(m.Granica_plast, 300);
    // Confirmed once (the dialog's OK marks it), the grade is not asked
    // again at the next compute; it keeps its 300 MPa above 40 mm.
    m.Stal_uzytkownika_przyjeta = -1;
    ScriptedPort bez_okna;
    core::Ustaw_stal(m, bez_okna, 6);
    EXPECT_FLOAT_EQ(m.Granica_plast, 300);

    // Cancel leaves the previous grade's values.
    Model c;
    c.Nazwa_stali = "S275", c.Granica_plast = 275, c.Granica_plast_40 = 255;
    ScriptedPort anuluj;
    anuluj.oczekuj_okna("GM8InStal");
    core::Ustaw_stal(c, anuluj, 6);
    EXPECT_EQ(c.Nazwa_stali, "S275");
    EXPECT_FLOAT_EQ(c.Granica_plast, 275);
}

TEST(Input, UserGradeWithoutAYieldStrengthIsRefused) {
    // A stored user grade of 0 MPa whose dialog is cancelled.
    Model m = model("DTSS");
    m.Nr_stali = 6;
    m.Granica_plast = m.Granica_plast_40 = 0;
    Licznik l;
    ScriptedPort port;
    port.oczekuj_okna("GM8InStal");
    port.oczekuj_komunikatu("UWAGA", "Granica plastyczności fy");
    EXPECT_FALSE(core::Zbierz_dane(m, port, pola_spawanego("400", "200", "12", "8"), l.kroki()));
}

TEST(Input, AMissingSectionStepRefusesTheCollectionWithAMessage) {
    for (int brak = 0; brak < 2; ++brak) {
        Model m = model("DTSS");
        Licznik l;
        core::Kroki_obliczen k = l.kroki();
        const char* nazwa = brak == 0 ? "Czytaj_profil_walcowany" : "Charakterystyki_przekroju";
        if (brak == 0) k.Czytaj_profil_walcowany = nullptr;
        else k.Charakterystyki_przekroju = nullptr;
        ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", std::string("brak kroku obliczeń ") + nazwa);
        EXPECT_FALSE(core::Zbierz_dane(m, port, pola_spawanego("400", "200", "12", "8"), k)) << nazwa;
        EXPECT_EQ(l.wlasciwosci, 0) << nazwa;
    }
}
