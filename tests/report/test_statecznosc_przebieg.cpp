// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
// End to end: a member check of each loading scheme, run in process as the
// compute command runs it (the section and member libraries, the dialogs
// played by the script as their OK buttons leave the model), ends in a
// composed report whose stability numbers are the model's; the reports are
// laid out by the renderer in both languages and checked on the laid-out
// page. With QUORZEL_STRONY set to a folder the pages are left there as
// images and PDF, to be looked at (QUORZEL_STRONY_DPI the images'
// resolution).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "report/raport.h"
#include "report/statecznosc.h"
#include "rysowanie.h"
#include "scripted_port.h"
#include "section/catalogue.h"
#include "sklad_strony.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/element.h"
#include "stability/rygle.h"
#include "stability/slup_dwuodcinkowy.h"
#include "test_nosnosc_przebieg.h"
#include "uklad.h"

namespace {

// The member results, whose fields the hand values name.
using Wyn = core::Wyniki_elementu;

// The member results of the loading schemes (Wyniki_0).
namespace S1 = core::sloty::element::schemat_1;
namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

namespace fs = std::filesystem;

const report::Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

struct Folder : przebieg::Folder_z_obrazami {
    Folder() : Folder_z_obrazami("przebieg_elementu", QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR) {}
};

// A member of the run: section, end forces (N, Mya, Mza, Vya, Vza, Ms, Myb,
// Mzb, Vyb, Vzb), member fields and the dialogs' answers.
struct Element {
    const char* nazwa;
    przebieg::Wejscie przekroj;
    std::array<float, 10> sily{};
    float Ly = 4000, Lz = 4000;
    std::array<int, 2> obciazenie{0, 0};
    std::array<float, 2> M3{0, 0};
    core::int16 schemat = 0;
    std::vector<std::pair<std::string, std::function<void(core::Model&)>>> okna;
    // The member results worked out by hand (the values of the member
    // scripts of the end-to-end tests), checked in the model.
    std::vector<std::pair<float Wyn::*, float>> reczne = {};
};

auto Dlugosci(float Ly, float Lz, float mi_y = 1, float mi_z = 1) {
    return [=](core::Model& m) {
        m.Wyboczenie.Dlugosc_wybocz = {Ly, Lz};
        m.Wyboczenie.Mi = {mi_y, mi_z};
        m.Wyboczenie.Przyp_mi = {1, 1};
        m.Kontynuacja = -1;
    };
}
auto Stezenia(core::int16 sa, float L) {
    return [=](core::Model& m) {
        m.Sa_stezenia_1_nie_ma_0 = sa;
        m.Lscr = L;
        m.Kontynuacja = -1;
    };
}
auto Segment(core::int16 rodzaj, float MA, float MB, float Ms) {
    return [=](core::Model& m) {
        m.Charobcs = rodzaj;
        m.Moment_A = MA;
        m.Moment_B = MB;
        m.Moment_przesla = rodzaj > 0 ? Ms : 0.0f;
    };
}
void Dalej(core::Model& m) { m.Kontynuacja = -1; }

// A port for the engine steps the dialogs call: it shows nothing.
class Port_cichy : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona, core::Przyciski) override {
        ADD_FAILURE() << "message [" << tytul << "] " << tekst;
        return core::Odpowiedz::OK;
    }
    void sygnal() override {}
    void okno_modalne(const std::string& nazwa, core::Model&) override { ADD_FAILURE() << "window " << nazwa; }
};

// The buckling-length dialog with plane y a sway-frame member (case 5)
// held by girders, n1 at end 1 and n2 at end 2 (each an IPE 300 6 m long,
// the far ends fixed, pinned, fixed, pinned by slot), as the frame dialogs
// leave it; end 2 as the end-2 picture b shows it (0 girders, 1 and 2 no
// girders there); plane z pinned.
auto Rama_z_ryglami(float Ly, float Lz, int b, int n1, int n2) {
    return [=](core::Model& m) {
        Dlugosci(Ly, Lz)(m);
        auto& w = m.Wyboczenie;
        w.Przyp_mi[0] = 5;
        w.Rama[0] = 1;
        m.Plaszczyzna_wyboczenia = 0;
        stability::Ustaw_rygle(m, b, n1, n2);
        Port_cichy p;
        for (int slot : stability::Kolejnosc_slotow(m.Uklad_rygli))
            EXPECT_TRUE(stability::Zapisz_rygiel(m, p, slot, slot % 2 == 0 ? 2 : 1, "6000", "8356"));
        EXPECT_TRUE(stability::Mi_slupa_ramy(m));
    };
}

// The buckling-length dialog with plane z the upper segment of a stepped
// column (end-conditions picture 6: top pinned sideways; 7: top clamped),
// the lower segment 3 m long, I 1500 cm4, N -500 kN; plane y pinned.
auto Slup_dwuodcinkowy(float Ly, float Lz, int obrazek, const char* L_l = "3000", const char* I_l = "1500",
                       const char* N_l = "-500") {
    return [=](core::Model& m) {
        Dlugosci(Ly, Lz)(m);
        m.Wyboczenie.Przyp_mi[1] = 5;
        m.Wyboczenie.Rama[1] = 1;
        m.Plaszczyzna_wyboczenia = 1;
        m.Warunki_koncow[1] = static_cast<core::int16>(obrazek);
        auto pola = stability::Wypelnij_slup2(m).pola;
        pola.L[1] = L_l;
        pola.J[1] = I_l;
        pola.N[1] = N_l;
        Port_cichy p;
        EXPECT_TRUE(stability::Oblicz_mi_slupa2(m, p, pola));
    };
}

std::vector<report_format::Polecenie> Uruchom(const Element& e, core::int16 jezyk, core::Model& m,
                                              testing_support::ScriptedPort& port) {
    przebieg::Wejscie w = e.przekroj;
    w.jezyk = jezyk;
    // The dimension sketch, saved for the report as the main window does.
    if (w.kod != "DTWA")
        app::obrazy::Szkic_wymiarow(w.kod == "DTSS" ? 1 : w.kod == "RURP" ? 2 : 3, app::obrazy::SKALA_SZKICU_RAPORTU,
                                    app::obrazy::LITERY_SZKICU_RAPORTU)
            .save(QString::fromStdString(core::plik_programu("Vqrys2.bmp").string()), "BMP");
    przebieg::Ustaw_wejscie(m, w);
    core::Dane_okna pola = przebieg::Pola(w);
    auto tekst = [](float v) { return core::formatuj_maska(v, "#####0.0##", core::separator_dziesietny()); };
    for (int i = 0; i < 10; ++i) pola.Text5[i] = tekst(e.sily[i]);
    pola.Zadanie = 1;
    pola.Text7 = {tekst(e.Ly), tekst(e.Lz)};
    pola.Charobc = e.obciazenie;
    pola.Text8 = {tekst(e.M3[0]), tekst(e.M3[1])};
    pola.Moment_widoczny = {e.obciazenie[0] > 0, e.obciazenie[1] > 0};
    const core::Kroki_obliczen k = przebieg::Kroki_z_polami(pola);
    for (const auto& [nazwa, d] : e.okna) port.oczekuj_okna(nazwa, d);
    port.oczekuj_okna("Vq_Wyniki", [&port](core::Model& mm) {
        report::Zmienne_okna z;
        EXPECT_TRUE(report::Vq_Wyniki::Pisz_raport(mm, port, z, CHWILA));
    });
    const auto wynik = core::Oblicz(m, port, k);
    EXPECT_EQ(wynik.koniec, core::Koniec_obliczen::Wyniki);
    auto r = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_RAPORTU);
    EXPECT_TRUE(r.ok());
    return r.polecenia;
}

przebieg::Wejscie IPE300() { return {"DTWA", 3, 11, {}, {}}; }
przebieg::Wejscie IPE200() { return {"DTWA", 3, 7, {}, {}}; }
przebieg::Wejscie IPE500() { return {"DTWA", 3, 16, {}, {}}; }
przebieg::Wejscie RHS() { return {"RURP", 0, 0, {200, 100, 6, 0, 6}, {}}; }
przebieg::Wejscie CHS() { return {"RURA", 0, 0, {168.3f, 0, 0, 8, 0}, {}}; }
przebieg::Wejscie Spawany_klasa4() { return {"DTSS", 0, 0, {500, 200, 12, 4, 0}, {}}; }

std::vector<Element> Elementy() {
    using P = std::pair<std::string, std::function<void(core::Model&)>>;
    return {
        {"s1_slup_ipe", IPE300(), {-300}, 4000, 4000, {0, 0}, {0, 0}, 1, {P{"Vq_Hm8A", Dlugosci(4000, 4000)}}},
        {"s2_belka_ipe", IPE300(), {0, 0, 0, 0, 0, 0, 0}, 5000, 5000, {1, 0}, {80, 0}, 2, {}},
        {"s3_ipe_stezenia", IPE300(), {-200, 40, 0, 0, 15, 0, 20, 0, 0, 15}, 4000, 4000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Dlugosci(4000, 4000)}, P{"Vq_Hm9", Stezenia(-1, 2000)}, P{"Vq_B3stez", Segment(1, 40, 20, 10)}}},
        {"s3_ipe_bez_stezen", IPE300(), {-200, 40, 5, 0, 0, 0, 0, 0}, 4000, 4000, {1, 1}, {30, 2}, 3,
         {P{"Vq_Hm8A", Dlugosci(4000, 4000)}, P{"Vq_Hm9", Stezenia(0, 3000)}}},
        {"s3_rhs", RHS(), {-200, 20, 5}, 3000, 3000, {0, 0}, {0, 0}, 3, {P{"Vq_Hm8A", Dlugosci(3000, 3000)}}},
        {"s3_chs", CHS(), {-150, 10, 5}, 3000, 3000, {0, 0}, {0, 0}, 3, {P{"Vq_Hm8A", Dlugosci(3000, 3000)}}},
        {"s4_ipe_rozciaganie", IPE300(), {50, 30, 0, 0, 0, 0, 10}, 6000, 3000, {0, 0}, {0, 0}, 4,
         {P{"Vq_PrzypB4", Dalej}, P{"Vq_Hm9", Stezenia(0, 6000)}}},
        {"s4_rhs", RHS(), {20, 10, 0, 0, 0, 0, 5}, 3000, 3000, {0, 1}, {0, 3}, 4, {P{"Vq_PrzypB4", Dalej}}},
        {"s4_chs", CHS(), {0, 10, 4}, 3000, 3000, {0, 0}, {0, 0}, 4, {P{"Vq_PrzypB4", Dalej}}},
        // A circular tube in bending alone, checked as a member (CHS 168.3 x 8).
        {"s2_chs", CHS(), {0, 0, 0, 0, 0, 0, 0}, 4000, 4000, {1, 0}, {30, 0}, 2, {}},
        // An IPE 200 purlin, 6 m, N = 0, M3y 40 and M3z 5 kNm under uniform
        // loads (its span section: 40 / (220.6 x 0.235) = 0.77).
        {"s4_ipe200_platew", IPE200(), {0, 0, 0, 0, 0, 0, 0}, 6000, 6000, {1, 1}, {40, 5}, 4,
         {P{"Vq_PrzypB4", Dalej}, P{"Vq_Hm9", Stezenia(0, 6000)}}},
        // An unrestrained IPE 500 beam-column, 6 m, N = -189 kN (0.2 chi_z
        // N_Rd), M_y,a = 270.1 kNm (test_element_interakcja.cpp works it out:
        // class 3, k_zy = 0.9714 from Table B.2, u_z = 1.1378).
        {"s3_ipe500", IPE500(), {-189, 270.1f}, 6000, 6000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Dlugosci(6000, 6000)}, P{"Vq_Hm9", Stezenia(0, 6000)}},
         {{&Wyn::Chi_z, 0.3482f}, {&Wyn::Chi_LT, 0.6175f}, {&Wyn::Kzy, 0.9714f}}},
        // The members of the end-to-end member scripts, with their hand
        // values: compression (IPE 300, 4 m, N -500 kN) ...
        {"s1_slup_ipe_reczny", IPE300(), {-500}, 4000, 4000, {0, 0}, {0, 0}, 1, {P{"Vq_Hm8A", Dlugosci(4000, 4000)}},
         {{&Wyn::Smuklosc_y, 0.3419f}, {&Wyn::Chi_y, 0.9675f}, {&Wyn::Fi_y, 0.5733f},
          {&Wyn::Smuklosc_z, 1.2717f}, {&Wyn::Fi_z, 1.4908f}, {&Wyn::Chi_z, 0.4407f}}},
        // ... a welded class 4 column (500 x 200 x 12 x 4, 3 m, N -500 kN) ...
        {"s1_spawany_klasa4", Spawany_klasa4(), {-500}, 3000, 3000, {0, 0}, {0, 0}, 1,
         {P{"Vq_Hm8A", Dlugosci(3000, 3000)}},
         {{&Wyn::Smuklosc_y, 0.1335f}, {&Wyn::Chi_y, 1.0f}, {&Wyn::Smuklosc_z, 0.5987f},
          {&Wyn::Fi_z, 0.7769f}, {&Wyn::Chi_z, 0.7862f}}},
        // ... a beam (4 m, uniform load, M3y 60 kNm) ...
        {"s2_belka_ipe_reczna", IPE300(), {0, 0, 0, 0, 0, 0, 0}, 4000, 4000, {1, 0}, {60, 0}, 2, {},
         {{&Wyn::Smuklosc_f, 1.0598f}, {&Wyn::Chi_LT, 0.5567f}}},
        // ... a beam-column braced at 2 m (N -500, Mya 60 kNm) ...
        {"s3_ipe_stezenia_reczny", IPE300(), {-500, 60}, 4000, 4000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Dlugosci(4000, 4000)}, P{"Vq_Hm9", Stezenia(-1, 2000)}, P{"Vq_B3stez", Segment(0, 60, 0, 0)}},
         {{&Wyn::Smuklosc_z, 1.2717f}, {&Wyn::Chi_z, 0.4408f}, {&Wyn::Chi_LT, 0.9747f},
          {&Wyn::Kyy, 0.6348f}, {&Wyn::Kzz, 2.2559f}, {&Wyn::Kyz, 1.3535f},
          {&Wyn::Kzy, 0.7437f}}},
        // ... an unbraced beam-column bent about both axes ...
        {"s3_ipe_dwukierunkowe_reczny", IPE300(), {-300, 40, 5, 0, 0, 0, 40, -5, 0, 0}, 4000, 4000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Dlugosci(4000, 4000)}, P{"Vq_Hm9", Stezenia(0, 4000)}},
         {{&Wyn::Chi_z, 0.4408f}, {&Wyn::Chi_LT, 0.5401f}, {&Wyn::Kyy, 1.0348f},
          {&Wyn::Kzz, 0.7014f}, {&Wyn::Kyz, 0.4209f}, {&Wyn::Kzy, 0.9282f}}},
        // ... and a member in tension with bending (N +100, Mya 40, Myb 20).
        {"s4_ipe_rozciaganie_reczny", IPE300(), {100, 40, 0, 0, 0, 0, 20}, 6000, 6000, {0, 0}, {0, 0}, 4,
         {P{"Vq_PrzypB4", Dalej}, P{"Vq_Hm9", Stezenia(0, 6000)}},
         {{&Wyn::Smuklosc_y, 0.5128f}, {&Wyn::Chi_y, 0.9203f}, {&Wyn::Smuklosc_z, 1.9076f},
          {&Wyn::Chi_z, 0.2278f}, {&Wyn::Chi_LT, 0.3611f}}},
        // A sway-frame column with two girders at each end (ten girder
        // lines) and one with a girder at end 1 only, and the upper segment
        // of a stepped column with its top pinned and clamped.
        {"s1_rama_rygle_2_2", IPE300(), {-300}, 4000, 4000, {0, 0}, {0, 0}, 1,
         {P{"Vq_Hm8A", Rama_z_ryglami(4000, 4000, 0, 2, 2)}}},
        {"s3_rama_rygiel_1_0", IPE300(), {-200, 40, 0, 0, 15, 0, 20, 0, 0, 15}, 4000, 4000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Rama_z_ryglami(4000, 4000, 1, 1, 0)}, P{"Vq_Hm9", Stezenia(0, 4000)}}},
        {"s1_slup_dwuodcinkowy_A", IPE300(), {-300}, 4000, 4000, {0, 0}, {0, 0}, 1,
         {P{"Vq_Hm8A", Slup_dwuodcinkowy(4000, 4000, 6)}}},
        {"s3_slup_dwuodcinkowy_B", IPE300(), {-300, 30}, 4000, 4000, {0, 0}, {0, 0}, 3,
         {P{"Vq_Hm8A", Slup_dwuodcinkowy(4000, 4000, 7)}, P{"Vq_Hm9", Stezenia(0, 4000)}}},
        // An upper segment on a lower one ten times as long and as stiff,
        // most of the load added at the step: the table's factor is far
        // above the limit of 3, which the segment's lines say.
        {"s1_slup_dwuodcinkowy_ograniczenie", IPE300(), {-300}, 4000, 4000, {0, 0}, {0, 0}, 1,
         {P{"Vq_Hm8A", Slup_dwuodcinkowy(4000, 4000, 6, "30000", "604", "-1200")}}},
    };
}

int werdykty(const std::vector<std::string>& t) {
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const std::string& s) {
        return s == " < 1" || s == " <= 1" || s == " > 1" || s == " > 1!";
    }));
}
bool ma(const std::vector<std::string>& t, const std::string& s) {
    return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; });
}
std::string F(float v, const char* maska) { return report_format::liczba_w_tekscie(v, maska); }

// Each scheme in both languages, and in English under the decimal comma
// too (the separator changes the widths of the lines): the report
// holds the model's member numbers, and the renderer lays it out within
// the frame with nothing on anything else.
TEST(Przebieg_elementu, KazdySchematDoRaportu) {
    Folder f;
    const char* do_obejrzenia = std::getenv("QUORZEL_STRONY");
    const char* dpi = std::getenv("QUORZEL_STRONY_DPI");  // 150 when not set
    for (const Element& e : Elementy()) {
        for (const auto& [sep, jezyk] : {std::pair<char, core::int16>{'.', 0}, {'.', 1}, {',', 1}}) {
            core::Separator_zakresowy separator(sep);
            const std::string wersja = std::string(jezyk ? "_en" : "_pl") + (sep == ',' ? "_przecinek" : "");
            SCOPED_TRACE(std::string(e.nazwa) + wersja);
            core::Model m;
            testing_support::ScriptedPort port;
            const auto polecenia = Uruchom(e, jezyk, m, port);
            ASSERT_EQ(m.Schemat_preta, e.schemat);
            for (const auto& [pole, wartosc] : e.reczne) EXPECT_NEAR((*m.Wyniki_el).*pole, wartosc, 1e-4);
            const auto t = przebieg::Tresci_tresci(polecenia);
            const auto& W = m.Wyniki_0;
            const auto& Wb = m.Wyboczenie;
            const bool dwuteownik = std::string(e.przekroj.kod) == "DTWA" || std::string(e.przekroj.kod) == "DTSS";
            // The buckling block: mu, Phi, chi of both planes; the
            // slenderness lines wherever the block or scheme 4 writes them.
            if (e.schemat == 1 || (e.schemat == 3 && m.Sily[0] < 0)) {
                for (int p = 0; p < 2; ++p) {
                    SCOPED_TRACE(p);
                    EXPECT_TRUE(ma(t, " = " + F(Wb.Mi[p], "0.00")));
                    EXPECT_TRUE(ma(t, " = " + F(p == 0 ? m.Wyniki_el->Fi_y : m.Wyniki_el->Fi_z, "0.0000")));
                    EXPECT_TRUE(ma(t, " = " + F(p == 0 ? m.Wyniki_el->Chi_y : m.Wyniki_el->Chi_z, "0.0000")));
                    EXPECT_TRUE(ma(t, ": L = " + F(Wb.Dlugosc_wybocz[p], "## ##0") + " mm"));
                }
                EXPECT_TRUE(ma(t, "xz"));
                EXPECT_TRUE(ma(t, "xy"));
            }
            if (e.schemat != 2) {
                for (float l : {m.Wyniki_el->Smuklosc_y, m.Wyniki_el->Smuklosc_z}) EXPECT_TRUE(ma(t, " = " + F(l, "###0.0000"))) << l;
            }
            // The buckling length of each plane, mu L, is the length over
            // which the member check formed the slenderness of a flexural
            // buckling block: lambda = L_cr / (i lambda_1), L_cr in mm, i in
            // cm, lambda_1 = 93.9 eps (6.3.1.3); for example IPE 300, 4 m,
            // mu 1: L_cr = 4 000 mm and lambda_y = 4000 / (12.46 * 939) = 0.342.
            if (e.schemat == 1 || (e.schemat == 3 && m.Sily[0] < 0)) {
                for (int p = 0; p < 2; ++p) {
                    const float Lcr = Wb.Mi[p] * Wb.Dlugosc_wybocz[p];
                    EXPECT_TRUE(ma(t, " · L = " + F(Wb.Mi[p], "0.00") + " · " + F(Wb.Dlugosc_wybocz[p], "## ##0") +
                                          " = " + F(Lcr, "## ##0") + " mm"))
                        << p;
                    const bool klasa4 = m.Wlasciwosci.Przyczyna_kl4 > 0 && m.Wlasciwosci.A_eff > 0;
                    const float i = p == 0 ? m.Wlasciwosci.Promien_iy : m.Wlasciwosci.Promien_iz;
                    const double skala = klasa4 ? std::sqrt(m.Wlasciwosci.A_eff / m.Wlasciwosci.A) : 1.0;
                    if (e.schemat == 1 || p == 0) {
                        EXPECT_NEAR(Lcr * skala / (939.0 * i * m.Eps), p == 0 ? m.Wyniki_el->Smuklosc_y : m.Wyniki_el->Smuklosc_z, 2e-3) << p;
                    }
                }
                if (std::string(e.nazwa) == "s1_slup_ipe_reczny") {
                    EXPECT_TRUE(ma(t, " = " + F(1.0f, "0.00") + " · " + F(4000.0f, "## ##0") + " = " +
                                          F(4000.0f, "## ##0") + " mm"));
                }
            }
            // The equivalent compression flange (6.3.2.4): i_f,z of the flange
            // with a third of the compressed web, the
            // limit lambda_c0 and lambda_f, as the member check formed them
            // (k_c the larger of sqrt(C_m,LT) and Table 6.6):
            // i_f,z = sqrt(I_z / (A - 2 A_vz / 3)) [cm] for b / t_f <= 30 eps,
            // lambda_f = L_c k_c / (939 eps i_f,z). IPE 300: I_z 603.8 cm4,
            // A 53.81 cm2 and the web's A_vz give i_f,z about 3.9 cm.
            if (m.Wyniki_el->Smuklosc_LT > 0.01f && dwuteownik) {
                const auto& w = m.Wlasciwosci;
                const double ifz = std::sqrt(w.Jz / (w.A - 2.0 * w.Avz / 3.0));
                EXPECT_NEAR(m.Wyniki_el->Promien_ifz, ifz, 1e-3);
                // k_c no smaller than sqrt(C_m,LT) (nor than Table 6.6).
                EXPECT_GE(m.Wyniki_el->Wsp_kc, std::sqrt(m.Wyniki_el->Wsp_Cm[0]) - 1e-3);
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Promien_ifz, "#0.0000") + " cm"));
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Wsp_kc, "#0.0000")));
                EXPECT_TRUE(ma(t, " = " + F(0.4f, "#0.00")));  // lambda_c0
                if (m.Wyniki_el->Smuklosc_f > 0.4f) {
                    const double Lc = e.schemat == 2 ? m.Lycr : m.Lscr;
                    EXPECT_NEAR(Lc * m.Wyniki_el->Wsp_kc / (939.0 * m.Eps * m.Wyniki_el->Promien_ifz), m.Wyniki_el->Smuklosc_f, 2e-3);
                }
                if (std::string(e.nazwa) == "s2_belka_ipe_reczna") {
                    EXPECT_NEAR(m.Wyniki_el->Promien_ifz, 3.90f, 0.02f);
                }
            }
            if (m.Wyniki_el->Smuklosc_LT > 0.01f) {
                // lambda_c0 on the plateau, else lambda_f with four decimals
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Smuklosc_LT, m.Wyniki_el->Fi_LT > 0 ? "#0.0000" : "#0.00")));
            }
            for (float c : m.Wyniki_el->Wsp_Cm) {
                if (c > 0 && m.Wyniki_el->Liczba_Cm > 0) {
                    EXPECT_TRUE(ma(t, " = " + F(c, "##0.00"))) << c;
                }
            }
            // The girder lines of a frame member and the other segment of
            // a stepped column.
            for (int p = 0; p < 2; ++p) {
                for (int k = 0; k < 4 && Wb.Rama[p] != 0; ++k) {
                    if (Wb.J_rygla[k][p] > 0) {
                        // I in English, J in Polish, the unit's exponent a
                        // record of its own
                        EXPECT_TRUE(ma(t, (jezyk == 1 ? "I = " : "J = ") + F(Wb.J_rygla[k][p], "### ### ###") +
                                              " cm"));
                        EXPECT_TRUE(ma(t, "    L = " + F(Wb.Dlugosc_rygla[k][p], "## ###") + " mm"));
                    }
                }
                if ((Wb.Przyp_mi[p] == 5 || Wb.Przyp_mi[p] == 7) && Wb.Rama[p] == 0) {
                    EXPECT_TRUE(ma(t, F(float(m.Slup2_L[p]), "####0") + (jezyk == 1 ? " mm,  I = " : " mm,  J = ") + F(m.Slup2_J[p], "### ##0")));
                }
            }
            if (e.schemat == 1) {
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Chi_y, "0.0000"))) << F(m.Wyniki_el->Chi_y, "0.0000");
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Smuklosc_z, "###0.0000")));
                EXPECT_TRUE(ma(t, F(m.Wyniki_el->Chi_z * W[S1::N_Rd], "####0.00")));
            }
            const bool bez_N = e.schemat == 4 || (e.schemat == 2 && std::string(e.przekroj.kod) == "RURA");
            if (e.schemat == 2 && !bez_N) {
                EXPECT_TRUE(ma(t, F(W[S2::M_max], "####0.00") + " / (" + F(W[S2::M_Rd], "####0.00") + " · " +
                                      F(W[S2::chi_LT], "#0.0000")));
            }
            if (e.schemat == 3 || bez_N) {
                // 6.61 and 6.62; without compression, no axial term.
                const float nN = bez_N ? 0.0f : 1.0f;
                EXPECT_TRUE(ma(t, F(m.Wyniki_el->Kyy, "#0.000") + " · " + F(m.Wyniki_el->Max_My, "####0.0")));
                const float uy = (bez_N ? 0.0f : nN * std::fabs(m.Sily[0]) / (W[S34::N_Rd] * m.Wyniki_el->Chi_y)) +
                                 m.Wyniki_el->Kyy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                                 m.Wyniki_el->Kyz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd];
                EXPECT_TRUE(ma(t, " = " + F(uy, "#0.000")));
                // The check about z with its own factors.
                EXPECT_TRUE(ma(t, F(m.Wyniki_el->Kzy, "#0.000") + " · " + F(m.Wyniki_el->Max_My, "####0.0")));
                EXPECT_TRUE(ma(t, F(m.Wyniki_el->Kyz, "#0.000") + " · " + F(m.Wyniki_el->Max_Mz, "####0.0") + " / " +
                                      F(W[S34::M_z_Rd], "####0.0")));
                EXPECT_TRUE(ma(t, F(m.Wyniki_el->Kzz, "#0.000") + " · " + F(m.Wyniki_el->Max_Mz, "####0.0") + " / " +
                                      F(W[S34::M_z_Rd], "####0.0")));
                const float uz = (bez_N ? 0.0f : nN * std::fabs(m.Sily[0]) / (W[S34::N_Rd] * m.Wyniki_el->Chi_z)) +
                                 m.Wyniki_el->Kzy * m.Wyniki_el->Max_My / (W[S34::M_y_Rd] * m.Wyniki_el->Chi_LT) +
                                 m.Wyniki_el->Kzz * m.Wyniki_el->Max_Mz / W[S34::M_z_Rd];
                EXPECT_TRUE(ma(t, " = " + F(uz, "#0.000")));
                // The member's verdict for the closing line is the larger of the two.
                const auto w = report::Vq_Wyniki::Werdykt_elementu(m);
                ASSERT_TRUE(w);
                EXPECT_NEAR(w->wytezenie, std::max(uy, uz), 1e-5);
            }
            // The frame factors worked out by hand: column K_c = 8356.1 / 400
            // = 20.890 cm3, girder 8356 / 600 = 13.927 cm3 times 1.0 (far end
            // fixed) or 0.5 (pinned) in a sway frame.
            //   two girders at each end: eta = 20.890 / (20.890 + 20.890) = 0.5
            //     at both ends, mu = sqrt((1 - 0.2 - 0.03) / (1 - 0.8 + 0.15)) = 1.4832
            //   one fixed girder at end 1 on a pinned base (eta2 = 1):
            //     eta1 = 20.890 / 34.817 = 0.6000, s = 1.6, q = 0.6,
            //     mu = sqrt((1 - 0.32 - 0.072) / (1 - 1.28 + 0.36)) = sqrt(7.6) = 2.7568
            if (std::string(e.nazwa) == "s1_rama_rygle_2_2") {
                EXPECT_NEAR(Wb.Mi[0], 1.4832f, 1e-3);
            }
            // The upper segment on the long lower one: g = 4000 / 30000 =
            // 0.1333, r = 1, A = -1200 / -300 = 4, alpha = 0.1333 x
            // sqrt(1 / 4) = 0.0667: mu_u = mu_l / 0.0667 lies far above 3,
            // so 3 is taken and the line says so.
            if (std::string(e.nazwa) == "s1_slup_dwuodcinkowy_ograniczenie") {
                EXPECT_FLOAT_EQ(Wb.Mi[1], 3.0f);
                EXPECT_GT(m.Slup2_mi_gorny[1], 3.0f);
                const std::string mi = F(m.Slup2_mi_gorny[1], "0.00");
                EXPECT_TRUE(ma(t, jezyk == 1 ? "Upper segment factor from the table " + mi +
                                                   " > 3: the limit of 3 applied"
                                             : "Współczynnik odcinka górnego z tablicy " + mi +
                                                   " > 3: przyjęto ograniczenie do 3"));
            }
            if (std::string(e.nazwa) == "s3_rama_rygiel_1_0") {
                EXPECT_NEAR(Wb.Mi[0], 2.7568f, 1e-3);
            }
            // The interaction ratios of the members worked out by hand.
            if (std::string(e.nazwa) == "s3_ipe_stezenia_reczny") {
                // as tests/e2e/scripts/member_compression_bending.txt works them out,
                // to three decimals: 6.61 500 / (0.9675 x 1264.58) + 0.6348 x 60 /
                // (0.9747 x 147.66) = 0.4087 + 0.2646 = 0.673; 6.62 0.8970 + 0.3100 = 1.207
                EXPECT_TRUE(ma(t, " = " + F(0.673f, "#0.000")));
                EXPECT_TRUE(ma(t, " = " + F(1.207f, "#0.000")));
            }
            if (std::string(e.nazwa) == "s3_ipe500") {
                EXPECT_TRUE(ma(t, " = " + F(1.138f, "#0.000")));
                EXPECT_TRUE(ma(t, F(0.9714f, "#0.000") + " · " + F(270.1f, "####0.0")));
            }
            if (std::string(e.nazwa) == "s4_ipe200_platew") {
                const auto w = report::Vq_Wyniki::Werdykt_elementu(m);
                ASSERT_TRUE(w);
                EXPECT_GT(w->wytezenie, 1.0f);
                EXPECT_TRUE(std::find(t.begin(), t.end(), " > 1!") != t.end());
            }
            if (std::string(e.nazwa) == "s3_ipe_dwukierunkowe_reczny") {
                // as tests/e2e/scripts/member_biaxial_bending.txt works them out
                EXPECT_TRUE(ma(t, " = " + F(0.836f, "#0.000")));
                EXPECT_TRUE(ma(t, " = " + F(1.123f, "#0.000")));
                EXPECT_TRUE(std::find(t.begin(), t.end(), " > 1!") != t.end());
            }
            if (std::string(e.nazwa) == "s2_belka_ipe_reczna") {
                EXPECT_TRUE(ma(t, " = " + F(0.730f, "#0.000")));
            }
            if (e.schemat >= 3 && dwuteownik) {
                EXPECT_TRUE(ma(t, " = " + F(m.Wyniki_el->Chi_LT, "##0.0000")));
            }
            if (std::string(e.przekroj.kod) == "RURA" || std::string(e.przekroj.kod) == "RURP") {
                if (e.schemat >= 3 || bez_N) {
                    EXPECT_FLOAT_EQ(m.Wyniki_el->Chi_LT, 1.0f);
                }
            }
            // The verdicts: the member checks (one in scheme 2 by the
            // flange, two by 6.61 and 6.62) and the two end checks.
            const int w_elem = e.schemat == 2 && !bez_N ? 1 : 2;
            EXPECT_GE(werdykty(t), w_elem);
            auto naglowek = report_format::Czytaj_plik_raportu(f.d / report::PLIK_NAGLOWKA);
            ASSERT_TRUE(naglowek.ok());
            ostrik::Parametry par;
            ostrik::Miernik_qt miernik;
            auto u = ostrik::Rozloz(naglowek.polecenia, polecenia, par, miernik);
            ASSERT_TRUE(u.ok()) << u.blad;
            // Typeset within the frame, nothing on anything else; the scheme
            // pictures found under their names.
            int schematy = 0;
            for (const ostrik::Strona& st : u.uklad.strony)
                sklad::Sprawdz_strone(st, u.uklad.wys_obszaru, [&](const ostrik::Element& o) {
                    if (o.tresc.find("Vqrys3.bmp") != std::string::npos ||
                        o.tresc.find("Vqrys4.bmp") != std::string::npos)
                        ++schematy;
                });
            EXPECT_EQ(schematy, e.schemat == 1 || (e.schemat == 3 && m.Sily[0] < 0) ? 2 : 0);
            // Numbered pages, no check parted from its line, no orphan.
            sklad::Sprawdz_raport(u.uklad, m);
            if (do_obejrzenia) {
                fs::create_directories(do_obejrzenia);
                for (std::size_t i = 0; i < u.uklad.strony.size(); ++i)
                    ostrik::Obraz_strony(u.uklad.strony[i], par, dpi ? std::atof(dpi) : 150)
                        .save(QString::fromStdString(
                            (fs::path(do_obejrzenia) / (std::string(e.nazwa) + wersja + "_" +
                                                        std::to_string(i + 1) + ".png"))
                                .string()));
                // And the PDF the save command writes, with its pictures.
                const std::string baza = std::string(e.nazwa) + wersja;
                ostrik::Zapisz_pdf_i_svg(u.uklad, par, f.d / report::PLIK_RAPORTU);
                fs::copy_file(f.d / "Quorzel.pdf", fs::path(do_obejrzenia) / (baza + ".pdf"),
                              fs::copy_options::overwrite_existing);
            }
        }
    }
}

}  // namespace
// clang-format on
