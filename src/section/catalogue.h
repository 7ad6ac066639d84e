// Catalogue files of rolled sections: the index, the size lists and the
// chosen row.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {
struct Model;
class Port;
}  // namespace core

namespace section {

// Reads Katalog.WAL into the eight DHin.WAL offsets of the model, and from
// its fourth line the offsets GdzieCAST, GdzieKroA and GdzieKroB of
// Cnor.WAL and Krow.WAL. Returns false (the offsets stay 0) with the reason
// in `blad`, naming the file; the caller shows it (the main window goes on
// with empty lists for the families of DHin.WAL).
bool Czytaj_indeks_katalogu(core::Model& m, std::string* blad = nullptr);
// The same on the lines of the file (`nazwa` is the name used in messages).
bool Czytaj_indeks_z_wierszy(core::Model& m, const std::vector<std::string>& wiersze, const std::string& nazwa,
                             std::string* blad);

// The size list of the family Typ_profilu: the designations in file order,
// without the blanks that align them in the row. `wypelnij` is false for a
// Typ_profilu outside 1..17 (the size list is left as it is). The whole file
// is checked first (the row count of line 1 and every row): when the file
// is missing, short or holds a row that does not read, the list is empty and
// `blad` is one message naming the file and the row. Rozmiar_profilu is
// never changed: a stored size beyond the list is kept, `brak_rozmiaru`
// says so and no size is to be selected.
struct Lista_rozmiarow {
    std::vector<std::string> pozycje;
    std::string blad;           // empty when the list was read completely
    std::string brak_rozmiaru;  // the stored size is not in the list
    bool wypelnij = false;      // true when the size combo is to be refilled
};
Lista_rozmiarow Ustaw_rodzine(core::Model& m);

// Fills the size list from rows Skad + 1 .. Dokad of a catalogue file (the
// rows themselves are not checked here; see Sprawdz_plik_dwuteownikow). A
// negative Dokad is replaced by the file's row count; with `do_konca_pliku`
// the list ends at the file's last row when Dokad lies beyond it.
Lista_rozmiarow Wypelnij_rozmiary(core::Model& m, const std::string& plik, int Skad, int& Dokad, int pocz, int kon,
                                  bool do_konca_pliku = false);
Lista_rozmiarow Wypelnij_rozmiary_z_wierszy(core::Model& m, const std::vector<std::string>& wiersze,
                                            const std::string& plik, int Skad, int& Dokad, int pocz, int kon,
                                            bool do_konca_pliku = false);

// Reads the chosen row into the model (dimensions, A, Jy, Jz, Hw,
// Nazwa_profilu). Returns false with a message through the port naming
// the file and the row when it cannot be read: the input is refused, and
// nothing of the model is changed.
bool Czytaj_profil_walcowany(core::Model& m, core::Port& port);

// --- Building blocks, also used by the section properties -------------

// A rolled I-section family of the main window (Typ_profilu 1..17).
struct Rodzina_dwuteownikow {
    const char* prefiks;  // prefix of Nazwa_profilu ("IPE")
    const char* plik;     // catalogue file ("dipe.WAL")
    int pocz, kon;        // list item: the last pocz characters without the last kon
};
const Rodzina_dwuteownikow* Rodzina(int typ_profilu);  // nullptr outside 1..17

// The family list item of cmbTypI for Typ_profilu (item 17 by language).
std::string Nazwa_rodziny(int typ_profilu, int jezyk);

// The rows of the family in its file: data rows Skad + 1 .. Dokad. Dokad is
// -1 for "the row count of the file"; `do_konca_pliku` for the HD list,
// which is cut at the file's last row.
struct Zakres_rodziny {
    int Skad = 0;
    int Dokad = -1;
    bool do_konca_pliku = false;
};
Zakres_rodziny Zakres(const core::Model& m, int typ_profilu);

// The list item of a row: the last pocz characters without the last kon.
std::string Pozycja_listy(const std::string& wiersz, int pocz, int kon);

// Checks a file of I-section rows as a whole: line 1 gives the number of
// data rows the file holds, and every data row reads as an I-section row.
// Returns the message (in the language `jezyk`) naming the file and the
// first row that fails, or an empty text.
std::string Sprawdz_plik_dwuteownikow(const std::vector<std::string>& wiersze, const std::string& plik, int jezyk = 0);

// The row count written in the first three characters of line 1.
std::optional<int> Liczba_wierszy(const std::string& linia1);

// The numbers of an I-section row (cm, cm2, cm4) and its designation.
struct Wiersz_dwuteownika {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, kol6 = 0;
    double A = 0, Iy = 0, Iz = 0, kol10 = 0, It = 0;
    std::string oznaczenie;  // the rest of the line without its leading blanks
};
// Parses and checks a row: eleven numbers with a decimal point, a
// designation, positive dimensions and properties that fit the dimensions.
// On failure `blad` says what is wrong (without file and row), in the
// language `jezyk`.
bool Czytaj_wiersz_dwuteownika(const std::string& wiersz, Wiersz_dwuteownika& w, std::string* blad = nullptr,
                               int jezyk = 0);

// The catalogue row of the chosen family and size, for the row reader and
// the section properties. On failure `blad` is the whole message, naming
// the file and the row.
struct Profil_z_katalogu {
    Wiersz_dwuteownika wiersz;
    std::string linia;      // the row as it stands in the file
    std::string plik;       // file name of the family
    int numer_wiersza = 0;  // data row (line = data row + 2)
};
std::optional<Profil_z_katalogu> Znajdz_profil(const core::Model& m, std::string* blad);
// The same, showing the message through the port when the row does not read.
std::optional<Profil_z_katalogu> Znajdz_profil(const core::Model& m, core::Port& port);

// Puts a row into the model: Wym_h, Wym_b, Wym_tw, Wym_tf, Wym_r in mm,
// A, Jy, Jz and the clear web height Hw = h - 2 (r + tf).
void Ustaw_z_wiersza(core::Model& m, const Wiersz_dwuteownika& w);

// Title of the catalogue messages.
inline constexpr const char* TYTUL_KATALOGU = "UWAGA";

// Tells a catalogue fault ("WARNING" in English, else TYTUL_KATALOGU), once:
// a damaged file is named at start-up and again by every compute that
// meets it; the same fault is told the first time only, a different one
// (the file changed) is told again.
void Zglos_blad_katalogu(const core::Model& m, core::Port& port, const std::string& blad);

}  // namespace section
