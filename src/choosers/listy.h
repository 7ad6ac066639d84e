// Catalogue list fillers of the profile choosers and the built-up name
// prefix.
//
// A filler reads one rolled-section family from the catalogue files and
// gives the entries of the chooser's profile list: for every row of the
// family, in file order, the prefix followed by the last N characters of
// the row (the whole row when it is shorter). The list position of an
// entry plus 1 is its row within the family, the number the choosers
// store. The fillers never clear a list: the chooser clears its own list,
// then appends the entries it is given.
//
// Each filler also records the family: in girder mode (Tryb_rygla not 0)
// Kod_rygla := code; in member mode Kod_przekroju := code, but only while
// element 1 of WSKw is below 3 (not a multi-branch member).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {
struct Model;
}

namespace choosers {

// The entries of a list and, when the file could not be read as far as
// the family reaches, the reason (naming the file). A file shorter than
// its rows ends the list at its last row; the entries read stay listed.
struct Lista_profili {
    std::vector<std::string> pozycje;
    std::string blad;  // empty when the family was read completely
};

// The rows of a family's block within its catalogue file: data rows
// pominiete + 1 .. pominiete + liczba (rows counted from line 3).
struct Blok_pliku {
    int pominiete = 0;
    int liczba = 0;
};

// The block of a DHin.WAL family, from the catalogue index offsets of the
// model: "dhin" rows 1 .. GdzieHEC, "dhec" GdzieHEC + 1 .. GdzieW, and so on
// in file order; "dthd" runs from GdzieHD + 1 to the last row of the file
// (`wiersze_pliku` data rows). Empty for a code the file does not hold, or
// when the offsets leave the block empty or out of order (an index that
// does not fit the file): `blad` then says so.
std::optional<Blok_pliku> Blok_dhin(const core::Model& m, const std::string& kod, int wiersze_pliku,
                                    std::string* blad = nullptr);

// The list entry of a row: prefix & the last N characters.
std::string Pozycja(const std::string& wiersz, const std::string& prefiks, int N);

// The data rows of a catalogue file of the program folder (line 1 and the
// header line 2 first). Empty with `blad` (in the language `jezyk`) when
// the file is missing or has no header. The fillers word their messages
// in the model's language.
std::optional<std::vector<std::string>> Czytaj_plik_katalogu(const std::string& plik, std::string* blad, int jezyk = 0);

}  // namespace choosers

namespace choosers {

// Krow.WAL, equal-leg angles: "krow" (rows before GdzieKroA), "kroA" (13
// rows after GdzieKroA), "kroB" (from GdzieKroB to the total of line 1).
choosers::Lista_profili Wypelnij_katowniki(core::Model& m, const std::string& kod, const std::string& prefiks, int N);
// Cnor.WAL, channels: "cnor" (rows before GdzieCAST), "cAST" (7 rows after).
choosers::Lista_profili Wypelnij_ceowniki(core::Model& m, const std::string& kod, const std::string& prefiks, int N);
// DHin.WAL, the combined I-sections: the block of the code (Blok_dhin).
// A code the file does not hold lists nothing.
choosers::Lista_profili Wypelnij_blok_dhin(core::Model& m, const std::string& kod, const std::string& prefiks, int N);
// A family file code & ".WAL": the count of rows from the first three
// characters of line 1, ending at the file's last row when it has fewer.
choosers::Lista_profili Wypelnij_rodzine(core::Model& m, const std::string& kod, const std::string& prefiks, int N);

// Sets Prefiks_nazwy from the member's Kod_przekroju ("Skrzynka z " for a
// box of two channels, "" for every code without a prefix). Returns the
// name a chooser may show: Prefiks_nazwy & Opis_przekroju.
std::string Ustaw_prefiks_nazwy(core::Model& m);

}  // namespace choosers
