// The member report: composition of the report pair Quorzel1.wyd (page
// header alone) and Quorzel.wyd (page header and body).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model.h"
#include "report_format/pisarz.h"
#include "slowa.h"

namespace core {
class Port;
}

namespace report {

inline constexpr const char* PLIK_RAPORTU = "Quorzel.wyd";
inline constexpr const char* PLIK_NAGLOWKA = "Quorzel1.wyd";

// The moment printed in the page header, with the separators of the
// system's date and time.
struct Chwila {
    int dzien = 1, miesiac = 1, rok = 2000, godzina = 0, minuta = 0;
    char sep_daty = '/';
    char sep_czasu = ':';
};

// Now, with the separators of the user's locale.
Chwila Chwila_teraz();

// "dd/mm/yy  hh:mm" with the moment's separators.
std::string Tekst_chwili(const Chwila& c);

// The results window's own variables, kept between compositions.
struct Zmienne_okna {
    float Pozycja_y = 0;            // running y of the body, mm
    float Pozycja_y_schematow = 0;  // y of the two buckling-scheme pictures, mm
};

// The name of a check as its formula reads: letters with their indices
// ("N" "Ed", " / N" "c,Rd").
struct Czlon_wzoru {
    std::string tekst, indeks;
};
using Opis_warunku = std::vector<Czlon_wzoru>;
// A check named by the number of its formula in EN 1993-1-1 ("(6.61)").
inline Opis_warunku Wzor(const core::Model& m, const std::string& numer) {
    return {{W_jezyku(m, Slowo::Wzor) + numer, ""}};
}

// A verdict written in the report: where (-1 the member checks, else the
// location 0, a, b), the utilisation ratio and the check.
struct Ocena {
    int lok = -1;
    float r = 0;
    Opis_warunku warunek;
};

// One composition in progress: what every block writer gets.
struct Kontekst {
    core::Model& m;
    core::Port& port;
    report_format::Pisarz& plik;  // Quorzel.wyd, open for appending
    float& Pozycja_y;
    float& Pozycja_y_schematow;
    std::filesystem::path folder;  // the program folder, for picture paths
    // The lowest y a fraction of the body reaches (the descent of its
    // denominator's index), so that a line written after the block clears
    // it; block writers that set a fraction raise it.
    float Dol_ulamkow = -1e9f;
    // Where the block being written stands (-1 the member checks, else the
    // location), the verdicts written so far, and per place (lok + 1)
    // whether a check there could not be evaluated.
    int Lokalizacja = -1;
    std::vector<Ocena> Oceny{};
    std::array<bool, core::LICZBA_LOKALIZACJI + 1> Nieobliczone{};
    void nieobliczony() { Nieobliczone[static_cast<std::size_t>(Lokalizacja + 1)] = true; }

    // The full path of a picture in the program folder, as written in a
    // picture record.
    std::filesystem::path obraz(const std::string& nazwa) const { return folder / nazwa; }
};

// The block writers a composition calls (see bloki.h): the real ones,
// unless a test puts others in.
struct Bloki_raportu {
    std::function<void(Kontekst&)> dane;
    std::function<void(Kontekst&)> statecznosc;
    std::function<void(Kontekst&, core::int16 kod, core::int16 lok)> nosnosc_przekroju;
    // The stability section's further parts after `statecznosc`, each a
    // block of its own, so that a long section parts between them.
    std::vector<std::function<void(Kontekst&)>> statecznosc_dalej;
    static Bloki_raportu wlasciwe();
};

// What a page header shows. The member report and the beam report write
// the same header with small differences of style.
struct Dane_naglowka {
    enum class Rodzaj { Pret, Belka };
    Rodzaj rodzaj = Rodzaj::Pret;
    std::string tytul_1, tytul_2;
    std::string stopka;  // the standards applied
    Chwila chwila;
    std::filesystem::path folder;  // the program folder (logo settings and picture)
};

// The page-header records, in their fixed order, into one file.
void Rekordy_naglowka(report_format::Pisarz& plik, const Dane_naglowka& d);

}  // namespace report

namespace report::Vq_Wyniki {

// Writes the page header into the header-alone file (written and closed)
// and into `plik`, which stays open for the body. False after a message
// when the header-alone file cannot be written.
bool Pisz_naglowek(const core::Model& m, core::Port& port, const std::filesystem::path& folder, const Chwila& chwila,
                   report_format::Pisarz& plik);

// Composes the whole report pair in the program folder. False after a
// message when a report file cannot be written.
bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila, const Bloki_raportu& bloki);
bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila);
// The same, with the report sent out as it is composed: every
// PORCJA_NA_BIEZACO bytes go to the report file's temporary file, and
// `wyslano` is told how many are out (from the composing thread); the
// file is renamed into place at the end. A report shorter than that is
// written whole at the end, as without. The renderer can
// follow the temporary file meanwhile (a growing report).
inline constexpr std::size_t PORCJA_NA_BIEZACO = 16 << 10;
bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila, const Bloki_raportu& bloki,
                 const std::function<void(std::size_t)>& wyslano);
bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z);

// The verdict on a utilisation ratio, continuing the current line (the
// writer's `werdykt`: " < 1", " <= 1", " > 1" or " > 1!"). A ratio that is
// not a finite number gets no verdict. The verdict is kept, with the check
// it is for, for the closing lines of the report.
void Jedynka(Kontekst& k, float r, Opis_warunku warunek = {});

// Returns the value unchanged, as a tagged single.
core::Tagged Wartosc_do_druku(float v);

// A text broken at blanks into lines no wider than `szerokosc` mm of the
// body text; a word wider than a line is cut at character boundaries, each
// piece as long as fits. Each character is measured a bounded number of
// times: `zmierzone`, when given, gets how many were measured in all.
std::vector<std::string> Zawin(const std::string& t, double szerokosc, std::size_t* zmierzone = nullptr);

}  // namespace report::Vq_Wyniki
