/*
 * Works out the buckling-length factor of a stepped column (two segments of different section)
 * from a table of factors read from a program file. Wypelnij_slup2 fills the dialog with the
 * member's own segment and a remembered other segment per plane, adjusting that memory first.
 * Oblicz_mi_slupa2 checks the six fields, reads the table and lets Licz_slup2 interpolate two
 * table factors through Mi_z_tablicy and combine them. It then stores the factor of the member's
 * segment with the other segment's data. Zapamietaj_slup2 keeps the other segment's fields for the
 * next opening. The end-2 picture in Warunki_koncow[1] decides which segment is the member's own
 * and which table blocks apply.
 */
#include "stability/slup_dwuodcinkowy.h"
#include "core/sloty_sil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/files.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/zrzut_wyboczenia.h"

namespace stability {

namespace {

// The row keys are ratios I_u / I_l, 9 per block; the column keys are ratios L_u / L_l, 15 per
// row. The table's 36 lines are four blocks of these 9 rows.
constexpr float KLUCZE_J[9] = {0.04f, 0.06f, 0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.0f};
constexpr double KLUCZE_L[15] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};

// The longest length an int16 field of the model keeps (Slup2_L).
constexpr double DLUGOSC_MAKS = 32767;

// The title of a refused input, as everywhere in the program.
std::string tytul(const core::Model& m) { return m.jezyk == 1 ? "WARNING" : "UWAGA"; }

std::string tekst(const core::Model& m, const std::string& pl, const std::string& en) { return m.jezyk == 1 ? en : pl; }

// A field's number, checked beforehand to be one or empty: an empty field
// is 0, which the checks below refuse by name.
double liczba(const std::string& pole) { return core::Czytaj_pole(pole).value_or(0); }

// "odcinka górnego" / "upper segment" (0), the lower one (1).
std::string segment(const core::Model& m, int i) {
    if (m.jezyk == 1) return i == 0 ? "upper segment" : "bottom segment";
    return i == 0 ? "odcinka górnego" : "odcinka dolnego";
}

}  // namespace

// Pictures 8 and 9 make the bottom segment the member's own, and 7 and 9 select head case B (table
// blocks 2 and 3). So picture 6 is an upper segment with case A, and 9 a bottom segment with case
// B.
Przypadek_slupa2 Przypadek_z_obrazka(int obrazek) {
    Przypadek_slupa2 p;
    p.czlon_gorny = !(obrazek == 8 || obrazek == 9);
    p.glowica_B = obrazek == 7 || obrazek == 9;
    return p;
}

Wypelnienie_slupa2 Wypelnij_slup2(core::Model& m) {
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    const auto P = static_cast<size_t>(p);  // the plane's memory of the other segment
    const Przypadek_slupa2 przypadek = Przypadek_z_obrazka(m.Warunki_koncow[1]);
    const float L_p = m.Wyboczenie.Dlugosc_wybocz[p];
    const float I_p = p == 0 ? m.Wlasciwosci.Jy : m.Wlasciwosci.Jz;
    const float N = m.Sily[core::sloty::sily::N];
    const char sep = core::separator_dziesietny();
    const bool gb = m.jezyk == 1;
    // Each field reads back as the value it shows (the compute reads the
    // fields, the member's own locked ones too), grouped as elsewhere. The
    // compute takes the lengths in whole millimetres: so are they shown.
    auto maska = [sep](float v, const char* mask) { return core::formatuj_dokladnie(v, mask, sep); };
    // Lengths are shown without decimals because Oblicz_mi_slupa2 rounds them to whole millimetres
    // anyway.
    auto dlugosc = [sep](float v) { return core::formatuj_maska(v, "### ##0", sep); };

    m.Slup2_powrot = 0;
    Wypelnienie_slupa2 w;
    w.tytul = gb ? "Stepped column" : "Słup dwuodcinkowy";
    if (przypadek.czlon_gorny) {
        w.tytul += gb ? " - Slenderness of an UPPER segment" : " - Smukłość odcinka GÓRNEGO";
        w.wlasny = 0;
        w.napis_wlasny = gb ? "UPPER SEGMENT" : "ODCINEK GÓRNY";
        // The remembered other segment is moved toward data the order checks accept. For an upper
        // member, a remembered length below L_p becomes 1.5 L_p: L_p = 3000 mm with a memory of
        // 2000 gives 4500. The second moment is handled the same way.
        if (m.Slup2_pamiec_L[P] < L_p) m.Slup2_pamiec_L[P] = 1.5f * L_p;
        if (m.Slup2_pamiec_J[P] < I_p) m.Slup2_pamiec_J[P] = 1.5f * I_p;
        // The force memory is scaled rather than replaced: it is multiplied by 1.5 whenever its
        // magnitude is not below the member's own.
        if (!(std::fabs(N) < std::fabs(m.Slup2_pamiec_N[P]))) m.Slup2_pamiec_N[P] *= 1.5f;
        w.pola.L[0] = dlugosc(L_p);
        w.pola.J[0] = maska(I_p, "### ### ###");
        w.pola.N[0] = maska(N, "### ##0.0");
        w.pola.L[1] = dlugosc(m.Slup2_pamiec_L[P]);
        w.pola.J[1] = maska(m.Slup2_pamiec_J[P], "### ### ###");
        w.pola.N[1] = maska(m.Slup2_pamiec_N[P], "### ##0.0");
    } else {
        w.tytul += gb ? " - Slenderness of a BOTTOM segment" : " - Smukłość odcinka DOLNEGO";
        w.wlasny = 1;
        w.napis_wlasny = gb ? "BOTTOM SEGMENT" : "ODCINEK DOLNY";
        // For a bottom member, a remembered length above L_p becomes L_p / 1.5: 6000 mm with 7000
        // remembered gives 4000.
        if (m.Slup2_pamiec_L[P] > L_p) m.Slup2_pamiec_L[P] = L_p / 1.5f;
        if (m.Slup2_pamiec_J[P] > I_p) m.Slup2_pamiec_J[P] = I_p / 1.5f;
        if (!(std::fabs(N) > std::fabs(m.Slup2_pamiec_N[P]))) m.Slup2_pamiec_N[P] /= 1.5f;
        w.pola.L[1] = dlugosc(L_p);
        w.pola.J[1] = maska(I_p, "### ### ###");
        w.pola.N[1] = maska(N, "### ##0.0");
        w.pola.L[0] = dlugosc(m.Slup2_pamiec_L[P]);
        w.pola.J[0] = maska(m.Slup2_pamiec_J[P], "### ### ###");
        w.pola.N[0] = maska(m.Slup2_pamiec_N[P], "### ##0.0");
    }
    return w;
}

// Needs at least 36 lines; further lines, and anything after a line's fifteenth factor, are
// ignored. Factors are split at spaces, tabs and commas, so a comma never acts as a decimal mark.
// Each factor must read in full with from_chars, be finite, be above 0 and lie between
// MI_TABLICY_MIN and its block's maximum; line l is in block l / 9. The first failure returns
// empty, with its reason in powod when given.
std::optional<Tablica_slupa2> Czytaj_tablice_slupa2(const std::string& tresc, std::string* powod) {
    const std::vector<std::string> wiersze = core::podziel_wiersze(core::tekst_z_bajtow(tresc));
    auto blad = [&](const std::string& t) {
        if (powod) *powod = t;
        return std::nullopt;
    };
    if (wiersze.size() < 36) return blad("the table holds " + std::to_string(wiersze.size()) + " lines, 36 are needed");
    Tablica_slupa2 t;
    for (int l = 0; l < 36; ++l) {
        const std::string& w = wiersze[l];
        size_t i = 0;
        for (int j = 0; j < 15; ++j) {
            while (i < w.size() && (w[i] == ' ' || w[i] == '\t' || w[i] == ',')) ++i;
            size_t k = i;
            while (k < w.size() && !(w[k] == ' ' || w[k] == '\t' || w[k] == ',')) ++k;
            double v = 0;
            const char* a = w.data() + i;
            const char* b = w.data() + k;
            auto [koniec, ec] = std::from_chars(a, b, v);
            if (i == k || ec != std::errc() || koniec != b || !std::isfinite(v) || !(v > 0))
                return blad("line " + std::to_string(l + 1) + " holds " + std::to_string(j) +
                            " readable factors, 15 are needed");
            const double maks = MI_TABLICY_MAKS[l / 9];
            if (v < MI_TABLICY_MIN || v > maks) {
                char zakres[64];
                std::snprintf(zakres, sizeof zakres, "%.4f .. %.4f", MI_TABLICY_MIN, maks);
                return blad("line " + std::to_string(l + 1) + ", factor " + std::to_string(j + 1) + " (" +
                            std::string(a, b) + ") lies outside the range " + zakres + " of block " +
                            std::to_string(l / 9 + 1) + ": the table is damaged");
            }
            t.v[l / 9][l % 9][j] = v;
            i = k;
        }
    }
    return t;
}

std::optional<Tablica_slupa2> Czytaj_tablice_slupa2(std::string* powod) {
    const auto sciezka = core::plik_programu(PLIK_TABLICY_SLUPA2);
    std::string nieczytelny;
    const auto bajty = core::czytaj_bajty(sciezka, &nieczytelny, 1);
    if (!bajty) {
        // The file's own error text is passed on when it has one; a table that reads but fails the
        // checks gets its path put before the reason.
        if (powod) *powod = nieczytelny.empty() ? sciezka.string() + ": the file cannot be read" : nieczytelny;
        return std::nullopt;
    }
    std::string p;
    auto t = Czytaj_tablice_slupa2(*bajty, &p);
    if (!t && powod) *powod = sciezka.string() + ": " + p;
    return t;
}

// Interpolates linearly in both keys within one block, bracketing each value by the last key below
// it. For example, r = 0.25 gives b = 4 (key 0.2, step 0.1, weight 0.5) and g = 1.3 gives a = 10
// (key 1.2, step 0.2, weight 0.5). A value at or below the first key takes the first row or column
// as it is. With the caller's limits r <= 1 and g <= 2, the top values land on the last key with
// weight 1.
double Mi_z_tablicy(const Tablica_slupa2& t, int blok, float r, double g) {
    // Row bracket b, b + 1 with base e and step s; column bracket a, a + 1
    // with base d and step c (indices from 0 here).
    int b = 0;
    bool wiersze = r > KLUCZE_J[0];
    if (wiersze)
        for (int i = 0; i < 8; ++i)
            if (KLUCZE_J[i] < r) b = i;
    int a = 0;
    bool kolumny = g > KLUCZE_L[0];
    if (kolumny)
        for (int j = 0; j < 14; ++j)
            if (KLUCZE_L[j] < g) a = j;
    const auto& v = t.v[blok];
    auto x = [&](int i) {
        if (!kolumny) return v[i][a];
        const double d = KLUCZE_L[a], c = KLUCZE_L[a + 1] - KLUCZE_L[a];
        return v[i][a] + (g - d) * (v[i][a + 1] - v[i][a]) / c;
    };
    if (!wiersze) return x(b);
    const double e = KLUCZE_J[b], s = static_cast<double>(KLUCZE_J[b + 1]) - KLUCZE_J[b];
    return x(b) + (r - e) * (x(b + 1) - x(b)) / s;
}

// A is the lower segment's total force over the upper one's. Blocks D and D + 1 give mi_a and
// mi_b, which the bottom factor weights by A: A = 1 gives mi_b itself, and A = 2 with mi_a = 2,
// mi_b = 1 gives sqrt(5 / 2), about 1.58. The upper factor is the bottom one over alfa; only
// mi_gorny is capped at MI_GORNY_MAKS.
Wynik_slupa2 Licz_slup2(const Tablica_slupa2& t, bool glowica_B, double L_u, double L_l, double I_u, double I_l,
                        double N_u, double N_l) {
    Wynik_slupa2 w;
    const float r = static_cast<float>(I_u) / static_cast<float>(I_l);
    const double g = L_u / L_l;
    w.A = N_l / N_u;
    w.alfa = g * std::sqrt(I_l / (I_u * w.A));
    const int D = glowica_B ? 2 : 0;
    w.mi_a = Mi_z_tablicy(t, D, r, g);
    w.mi_b = Mi_z_tablicy(t, D + 1, r, g);
    w.mi_dolny = std::sqrt((w.mi_b * w.mi_b + w.mi_a * w.mi_a * (w.A - 1)) / w.A);
    w.mi_gorny_tablicy = w.mi_dolny / w.alfa;
    w.mi_gorny = std::min(w.mi_gorny_tablicy, MI_GORNY_MAKS);
    return w;
}

// Keeps only the other segment's three fields (inny 1, the bottom, for an upper member), each only
// when it reads as a number. Nothing else is checked; Wypelnij_slup2 adjusts the memory at the
// next opening.
void Zapamietaj_slup2(core::Model& m, const Pola_slupa2& pola) {
    const auto P = static_cast<size_t>(m.Plaszczyzna_wyboczenia == 1 ? 1 : 0);
    const size_t inny = Przypadek_z_obrazka(m.Warunki_koncow[1]).czlon_gorny ? 1 : 0;
    if (auto v = core::Czytaj_pole(pola.L[inny])) m.Slup2_pamiec_L[P] = static_cast<float>(*v);
    if (auto v = core::Czytaj_pole(pola.J[inny])) m.Slup2_pamiec_J[P] = static_cast<float>(*v);
    if (auto v = core::Czytaj_pole(pola.N[inny])) m.Slup2_pamiec_N[P] = static_cast<float>(*v);
}

// Returns true only when a factor was stored. Each refusal is told through the port before
// anything in the model changes. The checks run in this order: readable fields, positive lengths
// and moments, the other segment's length limit, the ratio limits, the forces, then the table.
bool Oblicz_mi_slupa2(core::Model& m, core::Port& port, Pola_slupa2 pola) {
    const Przypadek_slupa2 przypadek = Przypadek_z_obrazka(m.Warunki_koncow[1]);
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    const auto P = static_cast<size_t>(p);
    // A field that holds no number, or one that reads two ways, is refused,
    // naming it; an empty one is 0 after its warning (and refused below).
    {
        const std::array<std::string, 2>* grupy[3] = {&pola.L, &pola.J, &pola.N};
        const char* pl[3] = {"Długość ", "Moment bezwładności ", "Siła osiowa "};
        const char* en[3] = {"The length of the ", "The second moment of area of the ", "The axial force of the "};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 2; ++i) {
                const std::string& t = (*grupy[k])[static_cast<size_t>(i)];
                // A blank field is skipped here; it reads as 0 below and then fails a
                // positive-value or force check.
                if (t.find_first_not_of(" \t") == std::string::npos) continue;
                const std::string nazwa = tekst(m, pl[k] + segment(m, i), en[k] + segment(m, i));
                std::string powod;
                if (core::Przecinek_dwuznaczny(t, core::separator_dziesietny()))
                    powod = core::Tekst_przecinka(t, m.jezyk);
                else if (!core::Czytaj_pole(t))
                    powod = tekst(m, "wpisany tekst nie jest liczbą", "the text typed is not a number");
                if (!powod.empty()) {
                    port.komunikat(nazwa + ": " + powod, tytul(m), core::Ikona::Wykrzyknik);
                    return false;
                }
            }
    }
    // Lengths are rounded to whole millimetres before any check, so 0.4 mm becomes 0 and is
    // refused as not above zero.
    const double L_u = std::round(liczba(pola.L[0]));
    const double L_l = std::round(liczba(pola.L[1]));
    const float I_u = static_cast<float>(liczba(pola.J[0]));
    const float I_l = static_cast<float>(liczba(pola.J[1]));
    const float N_u = static_cast<float>(liczba(pola.N[0]));
    const float N_l = static_cast<float>(liczba(pola.N[1]));
    auto odmowa = [&](const std::string& t) {
        port.komunikat(t, tytul(m), core::Ikona::Wykrzyknik);
        return false;
    };

    // Every ratio below divides by a length or a second moment.
    const double L[2] = {L_u, L_l};
    const double I[2] = {I_u, I_l};
    for (int i = 0; i < 2; ++i) {
        if (!(L[i] > 0))
            return odmowa(tekst(m, "Długość " + segment(m, i) + " musi być większa od zera!",
                                "The length of the " + segment(m, i) + " must be greater than zero!"));
        if (!(I[i] > 0))
            return odmowa(tekst(m, "Moment bezwładności " + segment(m, i) + " musi być większy od zera!",
                                "The second moment of area of the " + segment(m, i) + " must be greater than zero!"));
    }
    const int inny = przypadek.czlon_gorny ? 1 : 0;
    // The other segment's length is stored in the int16 Slup2_L, hence this limit; the member's
    // own length is not stored there.
    if (L[inny] > DLUGOSC_MAKS)
        return odmowa(tekst(m, "Długość " + segment(m, inny) + " może wynosić co najwyżej 32767 mm!",
                            "The length of the " + segment(m, inny) + " may be at most 32767 mm!"));

    // Both ratio limits match the table's keys: L_u / L_l runs up to 2.0, and I_u / I_l from 0.04
    // up to 1.0.
    if (L_u / L_l > 2)
        return odmowa(tekst(m, "Odcinek górny może być co najwyżej\n2 razy dłuższy od dolnego!",
                            "The upper segment may be at most\ntwice as long as the bottom one!"));
    if (I_u > I_l)
        return odmowa(
            tekst(m, "Moment bezwładności przekroju górnego\nodcinka musi być mniejszy niż dolnego!",
                  "The second moment of area I of the upper segment\nmust be smaller than that of the bottom one!"));
    // The table begins at I_u / I_l = 0.04.
    if (I_u / I_l < KLUCZE_J[0])
        return odmowa(tekst(m,
                            "Moment bezwładności przekroju górnego odcinka musi wynosić\n"
                            "co najmniej 0,04 momentu bezwładności dolnego!",
                            "The second moment of area I of the upper segment must be\n"
                            "at least 0.04 of that of the bottom segment!"));
    // Compression is negative: N_l must be below 0 and N_u at most 0, and the zero gets its own
    // message next. Together with the magnitude check this makes A = N_l / N_u at least 1.
    if (N_l >= 0 || N_u > 0)
        return odmowa(
            tekst(m, "Oba odcinki słupa muszą być ściskane!", "Both segments of the column must be in compression!"));
    // The lower segment's force is its total force, N_l / N_u its ratio to
    // the upper one's: an upper force of 0 leaves it undefined.
    if (N_u == 0)
        return odmowa(tekst(m,
                            "Siła osiowa odcinka górnego nie może być równa zeru!\n"
                            "Współczynniki odnoszą całkowitą siłę osiową dolnego odcinka\n"
                            "do siły osiowej odcinka górnego.",
                            "The axial force of the upper segment must not be zero!\n"
                            "The factors relate the total axial force of the lower segment\n"
                            "to the axial force of the upper segment."));
    // The lower segment carries the upper one's force and what the step adds.
    if (std::fabs(N_l) < std::fabs(N_u))
        return odmowa(tekst(m,
                            "Całkowita siła osiowa dolnego odcinka nie może być mniejsza\n"
                            "od siły osiowej odcinka górnego: dolny odcinek przenosi siłę\n"
                            "górnego odcinka i obciążenie przyłożone na uskoku!",
                            "The total axial force of the lower segment must not be smaller\n"
                            "than the axial force of the upper segment: the lower segment carries\n"
                            "the upper segment's force and the load applied at the step!"));

    std::string powod;
    // The table is read afresh from its file on every computation, after all field checks.
    const auto tablica = Czytaj_tablice_slupa2(&powod);
    if (!tablica)
        return odmowa(tekst(m,
                            "Nie można odczytać tablicy współczynników długości wyboczeniowej "
                            "słupa dwuodcinkowego:\n" +
                                powod + "\n\nWspółczynnik nie został obliczony.",
                            "The effective-length table of the stepped column cannot be read:\n" + powod +
                                "\n\nThe factor has not been computed."));

    const Wynik_slupa2 w = Licz_slup2(*tablica, przypadek.glowica_B, L_u, L_l, I_u, I_l, N_u, N_l);
    if (!std::isfinite(w.mi_dolny) || !std::isfinite(w.mi_gorny) || !(w.mi_dolny > 0))
        return odmowa(tekst(m, "Współczynnika długości wyboczeniowej nie można obliczyć dla tych danych!",
                            "The effective-length factor cannot be computed for these data!"));

    core::Dane_wyboczenia& d = m.Wyboczenie;
    // The factor comes from the table: no girder arrangement is left.
    Wyczysc_dane_ramy(d, p, Rygle_konca2::Zerowane);
    // The factor comes from the table, not from the user: the report's
    // note of a factor typed by hand (left by an earlier check) is off.
    m.Mi_reczne[p] = 0;
    // This makes Slup2_przypadek 0 or 1 for head A and 18 or 19 for head B (upper, bottom).
    // Slup2_mi_gorny keeps the uncapped upper factor for an upper member and 0 for a bottom one,
    // while Mi gets the capped value.
    const core::int16 D = przypadek.glowica_B ? 18 : 0;
    m.Slup2_mi_gorny[p] = przypadek.czlon_gorny ? static_cast<float>(w.mi_gorny_tablicy) : 0.0f;
    // Slup2_L, Slup2_J, Slup2_N and the plane's length and force memory take the other segment's
    // data: the bottom segment's for an upper member, and the upper's otherwise.
    if (przypadek.czlon_gorny) {
        d.Mi[p] = static_cast<float>(w.mi_gorny);
        m.Slup2_przypadek[p] = D;
        m.Slup2_L[p] = static_cast<core::int16>(L_l);
        m.Slup2_J[p] = I_l;
        m.Slup2_N[p] = N_l;
        m.Slup2_pamiec_L[P] = static_cast<float>(L_l);
        m.Slup2_pamiec_N[P] = N_l;
    } else {
        d.Mi[p] = static_cast<float>(w.mi_dolny);
        m.Slup2_przypadek[p] = static_cast<core::int16>(D + 1);
        m.Slup2_L[p] = static_cast<core::int16>(L_u);
        m.Slup2_J[p] = I_u;
        m.Slup2_N[p] = N_u;
        m.Slup2_pamiec_L[P] = static_cast<float>(L_u);
        m.Slup2_pamiec_N[P] = N_u;
    }
    // The dump is a record for the user only; a folder it cannot be written
    // to does not stop the check.
    stability::Zapisz_dane_wyboczenia(m);
    return true;
}

}  // namespace stability
