// The compute chain of the main window's compute button, the collection of
// the main window's input into the model and the steel grade table.
//
// The chain only fixes the order of the steps, what it passes them and the
// continue flag protocol; every step is a call through the table
// `Kroki_obliczen`: compute::Kroki_programu gives the section, member and
// picture steps (they live in libraries that core does not link), and the
// main window adds its field readers. Every entry must be filled: a run
// with an empty one is refused with a message before anything is reset.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/model.h"
#include "core/odmowa.h"

namespace core {

class Port;

// The main window's fields as the user left them, read once per
// collection. Indices are the control array indices.
struct Dane_okna {
    std::string Text2, Text6;               // titles 1 and 2
    std::array<std::string, 5> Text3;       // h, b, tf, tw, r (mm)
    std::array<std::string, 10> Text5;      // N, Mya, Mza, Vya, Vza, Ms, Myb, Mzb, Vyb, Vzb
    std::string Text4;                      // partial factor gamma M
    int16 Zadanie = 0;                      // 0 when optZadanie(0) is selected, else 1
    std::array<std::string, 2> Text7;       // bending lengths, planes xz and xy (mm)
    std::array<int, 2> Charobc{};           // selected index of cmbCharobcy(p), -1 none
    std::array<std::string, 2> Text8;       // span moments (kNm)
    std::array<bool, 2> Moment_widoczny{};  // span-moment row of plane p shown
};

// Where the main window must take the user after a refused input:
// core::Odmowa (core/odmowa.h).

// The steps of the chain.
struct Kroki_obliczen {
    // Main window: state of the print options and the page-number text.
    std::function<bool()> Opcja_czarno_biala;
    std::function<std::string()> Tekst_numeru_strony;
    // Main window: the input collection; false when the input is refused
    // (the field has been named to the user already).
    std::function<bool(Model&, Port&)> Zbierz_dane;

    // Section: catalogue row, properties, the checks of one location.
    std::function<bool(Model&, Port&)> Czytaj_profil_walcowany;
    std::function<bool(Model&, Port&)> Charakterystyki_przekroju;
    std::function<void(Model&, Port&)> Sprawdz_smuklosc_srodnika;
    std::function<void(Model&, Port&, int16&, int16&, int)> Kod_stanu_sil;
    std::function<void(Model&, int16&, int16&, int)> Koryguj_kod_ceownika;
    std::function<void(Model&, Port&, int16, int16, int)> Klasa_przekroju;
    std::function<void(Model&, Port&, int, int16, Klasa_przypadku&, int16)> Nosnosc_przekroju;

    // Member: loading scheme and stability check.
    std::function<void(Model&, Port&)> Schemat_elementu;
    std::function<void(Model&, Port&)> Sprawdz_element;

    // Pictures for the report: the section drawn to scale (Vqrys1.bmp)
    // and the dimension sketch (Vqrys2.bmp) when the window shows one.
    std::function<void(Model&, Port&)> Rysuj_przekroj;
    std::function<void(Model&)> Zapisz_szkic_wymiarow;
};

// How a run ended.
enum class Koniec_obliczen {
    Brak_kroku,      // a step of the table was empty: refused, nothing done
    Dane_odrzucone,  // the input was refused, nothing computed (settings saved once the fields are collected)
    Zatrzymane,      // a step cleared Kontynuacja (or could not run)
    Wyniki,          // the results window was opened
};
struct Wynik_obliczen {
    Koniec_obliczen koniec = Koniec_obliczen::Zatrzymane;
    int krok = 0;  // the step of the run where it ended (1..14)
};

// The name of the first empty entry of the table, or empty when every
// step is there.
std::string Brakujacy_krok(const Kroki_obliczen& kroki);

// The message of a program fault (a missing step or window): shown with
// the title "Quorzel " and the critical icon, in the language `jezyk`.
void Blad_programu(Port& port, int16 jezyk, const std::string& pl, const std::string& en);

// The reset at the start of every run.
void Zeruj_wyniki(Model& m);

// The run of the compute button.
Wynik_obliczen Oblicz(Model& m, Port& port, const Kroki_obliczen& kroki);

// The first printed page from the text of its (hidden) field: an empty
// field keeps the stored number without a warning; 999 or more becomes 1.
// A text that is no number, or reads two ways, is refused like any field:
// its message names the field and nothing is returned.
std::optional<int16> Numer_strony(Model& m, Port& port, const std::string& text);

// Rounds to the nearest whole number, halves to the even neighbour.
double Zaokraglij_do_parzystej(double v);

// A bending length as typed ("6 000", "6000", "6000,0"): blanks between
// the digits are thousands separators, either decimal separator is read,
// a fraction is rounded (halves to even). Empty when the text is empty,
// not a number or outside the 16-bit range.
std::optional<int16> Dlugosc_zginania(std::string_view text);

// The steel grade table: grades 0..5 from the table, 6 through the
// user-steel dialog GM8InStal (its OK sets the grade, its Cancel leaves
// it); then the value above 40 mm when the thickest wall exceeds 40 mm.
void Ustaw_stal(Model& m, Port& port, int16 g);

// The collection of the main window's fields into the model. Every field
// is stored first, so nothing typed is lost; then the input is checked
// before any section property is computed. A refused input names the
// field in a message and returns false (with `odmowa` filled); the
// section properties and the steel grade are then not computed.
bool Zbierz_dane(Model& m, Port& port, const Dane_okna& pola, const Kroki_obliczen& kroki, Odmowa* odmowa = nullptr);

// The checks of the collected input, in field order; the first fault.
std::optional<Odmowa> Sprawdz_przekroj(const Model& m);

}  // namespace core
