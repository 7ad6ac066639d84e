/*
 * Gives each report word its Polish and English text by the language number. A constexpr table
 * pairs each Slowo with its two texts. Compile-time checks tie the table's length to
 * Slowo::Liczba_slow and require the entries to stand in enumerator order, each with two
 * non-empty, differing texts. On first use the table is copied once into a static array of
 * strings. W_jezyku returns references into that array, picked by the word's value as an index and
 * by the language.
 */
#include "slowa.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/model.h"

namespace report {

namespace {

// One row of the table. The texts are views of string literals, so the whole table can be
// constexpr and checked while compiling.
struct Wpis {
    // Lookup never reads this field: a word is found by its place. The field exists so that
    // Wpisy_w_porzadku can prove that place i holds the word whose value is i.
    Slowo slowo;
    // These become columns 0 and 1 of Tablica. W_jezyku reads en only when the language is 1, and
    // pl for any other value.
    std::string_view pl, en;
};

// Blanks at either end are part of a word: it is joined directly with the
// number, symbol or word beside it.
constexpr Wpis SLOWA[] = {
    {Slowo::Moment_bezwladnosci, "J", "I"},

    {Slowo::Objasnienie_klasy, "Klasa (x/y/z): x – przekroju przy N i M; y, z – przy ścinaniu V",
     "Class (x/y/z): x – of the section under N and M; y, z – in shear V"},
    {Slowo::Objasnienie_klasy_koniec, "; ≤3 – klasa nie wyższa niż 3.", "; ≤3 – a class not above 3."},
    {Slowo::Przekroj, "Przekrój", "Cross-section"},
    {Slowo::Sprawdzenie_elementu, "Sprawdzenie elementu", "Member checks"},
    {Slowo::Przeslo, "Przęsło", "Span"},
    {Slowo::Element, "Element", "Member"},
    {Slowo::Wynik_sprawdzenia, "Wynik sprawdzenia:", "Result:"},
    {Slowo::Wynik_bez_sil, "Wynik sprawdzenia: wszystkie siły przekrojowe są zerowe – sprawdzenie nie jest potrzebne.",
     "Result: every internal force is zero – no check is needed."},
    {Slowo::Najwieksze_wytezenie, "największe wytężenie ", "largest utilisation "},
    {Slowo::Warunku_nie_obliczono, "warunku nie obliczono", "a check not evaluated"},
    {Slowo::Spelniony, " – spełniony", " – satisfied"},
    {Slowo::Nie_spelniony, " – NIE SPEŁNIONY", " – NOT SATISFIED"},
    {Slowo::Wzor, "wzór ", "formula "},

    {Slowo::Czynniki_interakcji, "Współczynniki interakcji, załącznik B (metoda 2), klasa ",
     "Interaction factors, Annex B (method 2), class "},
    {Slowo::Wskazniki_plastyczne, ": wskaźniki plastyczne", ": plastic properties"},
    {Slowo::Wskazniki_sprezyste, ": wskaźniki sprężyste", ": elastic properties"},
    {Slowo::Ograniczenie_gorne, " (ograniczenie górne)", " (upper bound)"},
    {Slowo::Ograniczenie_dolne, " (ograniczenie dolne)", " (lower bound)"},
    {Slowo::Bez_zginania_z, "0 (bez zginania względem z)", "0 (no bending about z)"},
    {Slowo::Klasa_elementu, "Klasa przekroju elementu (N + M): ", "Member section class (N + M): "},
    {Slowo::Nosnosc_z_A, " z A", " from A"},
    {Slowo::Klasa_4_przy_sciskaniu, ": klasa 4 przy samym ściskaniu", ": class 4 in compression alone"},
    {Slowo::Bez_czlonu_sily_podluznej, "(6.61), (6.62) bez członu siły podłużnej",
     "(6.61), (6.62) without the axial force term"},
    {Slowo::Rozciaganie_pominiete, ": rozciąganie pominięto, po stronie bezpiecznej.",
     ": a tension is left out, on the safe side."},

    {Slowo::Jednostki_sztywnosci, "   (I w cm4, L w cm)", "   (I in cm4, L in cm)"},
    {Slowo::Rygiel, "rygiel ", "girder "},
    {Slowo::Konca, " końca ", " of end "},
    {Slowo::Pol_sztywnosci_rygla,
     "0.5 I/L zamiast 0.75 I/L rygla: rygiel mniej sztywny, większy współczynnik, bezpiecznie.",
     "0.5 I/L in place of the girder's own 0.75 I/L: a softer girder, a larger factor, safe side."},
    {Slowo::Nie_mniej_niz, "   (nie mniej niż 0.3)", "   (at least 0.3)"},
    {Slowo::Podstawa_przegubowa, "koniec 2: podstawa przegubowa, suma K = 0", "end 2: a pinned base, sum K = 0"},
    {Slowo::Podstawa_utwierdzona, "koniec 2: podstawa utwierdzona przyjęta jako K = K_c, bezpieczniej niż eta = 0",
     "end 2: a clamped base taken as K = K_c, on the safe side of eta = 0"},
    {Slowo::Pierwsza_kolumna_tablicy, " < 0.1, pierwsza kolumna tablicy: współczynniki odczytano dla 0.1",
     " < 0.1, the table's first column: the factors read at 0.1"},
    {Slowo::Odcinek_gorny_z_tablicy, "Współczynnik odcinka górnego z tablicy ", "Upper segment factor from the table "},
    {Slowo::Ograniczenie_do_3, " > 3: przyjęto ograniczenie do 3", " > 3: the limit of 3 applied"},
    {Slowo::Tylko_rygle, "Uwzględniono tylko rygle, bez słupa ciągłego powyżej lub poniżej;",
     "Only the girders are counted, not a column continuing above or below;"},
    {Slowo::Tylko_rygle_dalej, "dla takiego słupa wpisz współczynnik ręcznie.",
     "for such a column type the factor by hand."},

    {Slowo::Statyka_belki, "S T A T Y K A    B E L K I", "B E A M    S T A T I C S"},
    {Slowo::Dane_belki, "DANE BELKI:", "BEAM DATA:"},
    {Slowo::Obciazenia, "OBCIĄŻENIA:", "LOADS:"},
    {Slowo::Obciazenia_ciagle, "Obciążenia ciągłe:", "Distributed loads:"},
    {Slowo::Sily_skupione, "Siły:", "Forces:"},
    {Slowo::Momenty_skupione, "Momenty skupione:", "Point moments:"},
    {Slowo::Wykresy_belki, "Wykresy momentów zginających, sił poprzecznych i ugięć:",
     "Diagrams of bending moments, shear forces and deflections:"},
    {Slowo::Wszystkie_wartosci_zero, "wszystkie wartości 0", "all values 0"},
    {Slowo::Skala, "skala 10 mm = ", "scale 10 mm = "},
    {Slowo::Legenda_momentow, "M: obliczeniowe momenty zginające [kNm] (linia fioletowa), ",
     "M: design bending moments [kNm] (magenta line), "},
    {Slowo::Legenda_sil_poprzecznych, "V: obliczeniowe siły poprzeczne [kN] (linia czerwona), ",
     "V: design shear forces [kN] (red line), "},
    {Slowo::Legenda_ugiec, "w: charakterystyczne ugięcia [mm] (linia zielona, gruba), ",
     "w: characteristic deflections [mm] (green line, thick), "},
    {Slowo::Legenda_znakow, "M > 0 (rozciągane spody) i w > 0 (w dół) pod osią, V > 0 nad osią; wzdłuż belki ",
     "M > 0 (bottom in tension) and w > 0 (downward) below the axis, V > 0 above it; along the beam "},
    {Slowo::Momenty_obliczeniowe, "Momenty zginające (obliczeniowe):", "Bending moments (design):"},
    {Slowo::Momenty_charakterystyczne, "Momenty zginające (charakterystyczne):", "Bending moments (characteristic):"},
    {Slowo::Sily_poprzeczne_obliczeniowe, "Siły poprzeczne (obliczeniowe):", "Shear forces (design):"},
    {Slowo::Ugiecia_charakterystyczne,
     "Ugięcia (charakterystyczne, w dół):", "Deflections (characteristic, downward):"},
    {Slowo::Reakcje_podpor,
     "Reakcje podpór (obliczeniowe, dodatnie w górę):", "Support reactions (design, positive upward):"},
    {Slowo::Momenty_nad_podporami, "Momenty zginające nad podporami pośrednimi (obliczeniowe):",
     "Bending moments over the intermediate supports (design):"},
    {Slowo::Momenty_utwierdzenia, "Momenty utwierdzenia (momenty podporowe, obliczeniowe):",
     "Moments of the clamped ends (support moments, design):"},
    {Slowo::Obciazenia_obliczeniowe, "Obciążenia obliczeniowe (wartości charakterystyczne razy ich współczynniki):",
     "Design loads (the characteristic values times their factors):"},
    // The frame column's ends as its dialogs name them: 1 the top, 2 the base.
    {Slowo::Koniec_gorny, " (górnym)", " (top)"},
    {Slowo::Koniec_dolny, " (dolnym)", " (bottom)"},
};

// The row count of the built table and the bound of the checked access in W_jezyku.
constexpr std::size_t LICZBA = static_cast<std::size_t>(Slowo::Liczba_slow);
// A word added to Slowo without an entry, or an entry without a word, changes one side of this
// comparison only, and the build stops here.
static_assert(std::size(SLOWA) == LICZBA, "every word of the list has its entry in the table");

// The entries stand in the order of the list, so a word is found by its
// place; a word only in one language, or the same in both, has no entry.
constexpr bool Wpisy_w_porzadku() {
    // The loop runs at compile time, so it may only use what constexpr allows: string_view
    // comparisons and enum casts.
    for (std::size_t i = 0; i < std::size(SLOWA); ++i) {
        // If two rows were swapped, e.g. Przeslo written before Sprawdzenie_elementu, asking for
        // one word would silently print the other. This line turns that into a build error.
        if (SLOWA[i].slowo != static_cast<Slowo>(i)) return false;
        // Rejects an empty text on either side and any entry whose two texts are equal, such as
        // {"J", "J"}.
        if (SLOWA[i].pl.empty() || SLOWA[i].en.empty() || SLOWA[i].pl == SLOWA[i].en) return false;
    }
    return true;
}
// The call runs inside static_assert, so it is evaluated at compile time and costs nothing at run
// time.
static_assert(Wpisy_w_porzadku(), "entries in the order of the list, each two different words");

// Made once, so that a word is handed out as a string without a copy.
const std::array<std::array<std::string, 2>, LICZBA>& Tablica() {
    // A function-local static is built on the first call only, and the language guarantees that
    // this first build is thread-safe. Later calls return the same array, so references handed out
    // stay valid for the rest of the program.
    static const auto t = [] {
        // The outer index is the word's value and the inner index is the language: 0 Polish, 1
        // English.
        std::array<std::array<std::string, 2>, LICZBA> w;
        // Each string is built from its view once here. Every later lookup returns a reference
        // without allocating.
        for (std::size_t i = 0; i < LICZBA; ++i) w[i] = {std::string(SLOWA[i].pl), std::string(SLOWA[i].en)};
        return w;
    }();
    return t;
}

}  // namespace

// For example, a language of 1 gives the English text, while 0, 2 or -1 give the Polish one. The
// result is a reference into the static table, so callers may hold it, or concatenate it as
// Pisz_zakonczenie does, without a copy being made.
const std::string& W_jezyku(int jezyk, Slowo s) {
    // Liczba_slow is no word: asking for it is a fault of the caller, shown
    // by the checked access rather than a read past the table.
    return Tablica().at(static_cast<std::size_t>(s))[jezyk == 1 ? 1 : 0];
}

// Uses the model's own language, so blocks of one report all read in the same language as m.jezyk.
const std::string& W_jezyku(const core::Model& m, Slowo s) { return W_jezyku(m.jezyk, s); }

}  // namespace report
