// The report's own words that differ between its two languages, beyond
// the numbered language texts: one table of named entries, each in Polish
// and in English, looked up by the report's language. A block writes a
// word by its name here, never the two languages side by side; symbols,
// indices and units that read the same in both stay where they are written.
#pragma once

#include <string>

namespace core {
struct Model;
}

namespace report {

enum class Slowo {
    // The symbol of a second moment of area: J in Polish use, I in English.
    Moment_bezwladnosci,

    // The closing lines of the member report.
    Objasnienie_klasy,
    Objasnienie_klasy_koniec,
    Przekroj,
    Sprawdzenie_elementu,
    Przeslo,
    Element,
    Wynik_sprawdzenia,
    Wynik_bez_sil,
    Najwieksze_wytezenie,
    Warunku_nie_obliczono,
    Spelniony,
    Nie_spelniony,
    Wzor,

    // The stability section.
    Czynniki_interakcji,
    Wskazniki_plastyczne,
    Wskazniki_sprezyste,
    Ograniczenie_gorne,
    Ograniczenie_dolne,
    Bez_zginania_z,
    Klasa_elementu,
    Nosnosc_z_A,
    Klasa_4_przy_sciskaniu,
    Bez_czlonu_sily_podluznej,
    Rozciaganie_pominiete,

    // The flexural-buckling block: the frame column and the stepped column.
    Jednostki_sztywnosci,
    Rygiel,
    Konca,
    Pol_sztywnosci_rygla,
    Nie_mniej_niz,
    Podstawa_przegubowa,
    Podstawa_utwierdzona,
    Pierwsza_kolumna_tablicy,
    Odcinek_gorny_z_tablicy,
    Ograniczenie_do_3,
    Tylko_rygle,
    Tylko_rygle_dalej,

    // The beam report.
    Statyka_belki,
    Dane_belki,
    Obciazenia,
    Obciazenia_ciagle,
    Sily_skupione,
    Momenty_skupione,
    Wykresy_belki,
    Wszystkie_wartosci_zero,
    Skala,
    Legenda_momentow,
    Legenda_sil_poprzecznych,
    Legenda_ugiec,
    Legenda_znakow,
    Momenty_obliczeniowe,
    Momenty_charakterystyczne,
    Sily_poprzeczne_obliczeniowe,
    Ugiecia_charakterystyczne,
    Reakcje_podpor,
    Momenty_nad_podporami,
    Momenty_utwierdzenia,
    Obciazenia_obliczeniowe,
    Koniec_gorny,
    Koniec_dolny,

    Liczba_slow  // not a word: the size of the table
};

// The word in the language `jezyk` (1 English, else Polish).
const std::string& W_jezyku(int jezyk, Slowo s);
// The word in the language of the report the model is written in.
const std::string& W_jezyku(const core::Model& m, Slowo s);

}  // namespace report
