// Reader of report files: every record form of the report command
// language, decoded into typed commands. A file that does not follow the
// language gives the number of the offending line and what is wrong; it
// never gives made-up positions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace report_format {

using Opcja = std::optional<double>;  // empty or left-off field: nullopt

// A y field: a plain number, "@d" (d mm from the y of the previous text),
// "$d" (d mm from the bottom of the page's drawing area), or empty.
struct Wsp_y {
    enum class Rodzaj { Brak, Bezwzgledna, Od_poprzedniego, Od_dolu };
    Rodzaj rodzaj = Rodzaj::Brak;
    double wartosc = 0;
    bool operator==(const Wsp_y&) const = default;
};

// Commands 1 and 14: a line segment; pen 0 moves, pen 1 draws.
struct Odcinek {
    bool strony = false;  // command 14 (page header) rather than 1 (body)
    Opcja x;
    Wsp_y y;
    Opcja pioro;
};

// The style fields of a text record after x and y, in file order.
enum Pole_stylu { A = 0, CW, CH, F7_SX, F8_KAT, F9_KURSYWA, F10_PODKRESL, F11_PRZEKRESL, WAGA, KROJ };
inline constexpr int LICZBA_POL_STYLU = 10;

// Command 3 and its payload.
struct Tekst {
    Opcja x;
    Wsp_y y;
    std::array<Opcja, LICZBA_POL_STYLU> styl{};
    std::string tresc;
};

// A box: its place and its size in mm.
struct Pudelko {
    Opcja x;
    Wsp_y y;
    Opcja w, h;
};

// Command 5: a picture with its top-left corner at (x, y), w by h mm.
struct Obraz : Pudelko {
    std::string sciezka;  // as written
};

// Command 6: the comment frame, w by h mm about (x, y).
struct Ramka : Pudelko {};

struct Koniec_naglowka {};

// Command 15: keep about n mm of what follows together.
struct Blok {
    Opcja n;
};

struct Polecenie {
    int wiersz = 0;  // 1-based line of the record in the file
    std::variant<Odcinek, Tekst, Obraz, Ramka, Koniec_naglowka, Blok> tresc;
};

struct Blad_odczytu {
    int wiersz = 0;  // 0: the file as a whole
    std::string opis;
};

struct Wynik_odczytu {
    std::vector<Polecenie> polecenia;
    std::optional<Blad_odczytu> blad;
    bool ok() const { return !blad; }
};

// A number field: "15.", "0.", "54", ".5", "-1", "+2.5"; with a point only.
// Blanks around it are allowed. Non-finite or beyond 1e6 is no number.
std::optional<double> liczba_pola(std::string_view pole);

// Splits a record line into fields at "," and trims blanks around each.
std::vector<std::string> pola_rekordu(std::string_view wiersz);

// The largest report file read: 32 MB, far above a report of the 2000
// pages the renderer lays out at most. A larger one is refused unread.
inline constexpr std::uintmax_t MAKS_ROZMIAR_RAPORTU = 32u << 20;

// A report file's text read record by record, a few at a time, so that
// what is read first can be laid out while the rest waits (UTF-8; LF or
// CR LF). The reason of a failure is worded in the language `jezyk`.
// A text still being written is read as it grows: made with `rosnacy`,
// the reader takes its text from dopisz() (whole lines) and stops at the
// end of what it has, with czeka(), until zakoncz() says no more comes.
class Czytnik_raportu {
public:
    explicit Czytnik_raportu(std::string tekst, int jezyk = 0);
    struct Rosnacy {};
    Czytnik_raportu(Rosnacy, int jezyk = 0);
    // Reads `widok` in place; it must outlive the reader.
    struct Widok {};
    Czytnik_raportu(Widok, std::string_view widok, int jezyk = 0);

    // Appends up to `ile` further records to `out`; false once the text
    // has ended or a record does not follow the language (then `blad`), or
    // when a growing text has no further whole record yet (then czeka()).
    bool dalej(std::size_t ile, std::vector<Polecenie>& out);
    const std::optional<Blad_odczytu>& blad() const { return blad_; }

    // A growing text: more of it, and its end.
    void dopisz(std::string_view kawalek);
    void zakoncz() {
        koniec_ = true;
        czeka_ = false;
    }
    bool czeka() const { return czeka_; }

private:
    bool wiersz(std::string_view& w);
    std::string_view tekst() const { return wlasny_ ? std::string_view(tekst_) : widok_; }

    std::string tekst_;
    std::string_view widok_;
    bool wlasny_ = true;
    bool koniec_ = true;
    bool czeka_ = false;
    std::size_t poz_ = 0;
    int nr_ = 0;  // the number of the line read last
    int jezyk_;
    std::optional<Blad_odczytu> blad_;
    std::vector<std::string_view> pola_;
};

// Parses the text of a whole report file (UTF-8; LF or CR LF). The reason
// of a failure is worded in the language `jezyk` (0 Polish, 1 English);
// an offending field is quoted short and printable.
Wynik_odczytu Czytaj_raport(std::string_view tekst, int jezyk = 0);

// A symbol of the report text and the value printed after it, as the
// writer sets them: the text that ends with the symbol's letter (alone or
// after a blank or a sign: "Nośność:  N", "|M", "N"), the index record
// right after it (an index: its y "@d" with d above 0) with the index
// (blanks around it do not count), and the text after " = " in the next
// text record, up to a double blank ("470,0 kN" of " = 470,0 kN     M").
// When nothing but blanks follows " =", the value is the next text record
// (a data row: "N" "Ed" " = ", then "-250,0 kN  ściskanie" at x 41).
// Found by what it says, not by where it stands: the first such symbol.
struct Wartosc_symbolu {
    std::string tekst;  // the value as printed, "470,0 kN"
    int wiersz = 0;     // line of the record that holds it
};
std::optional<Wartosc_symbolu> Znajdz_symbol(const std::vector<Polecenie>& polecenia, std::string_view litera,
                                             std::string_view indeks);

// Reads a report file (UTF-8 with the Windows-1250 fallback). Anything
// that is not a regular file (a folder, a device, a pipe) and a file
// larger than MAKS_ROZMIAR_RAPORTU are refused with the reason.
Wynik_odczytu Czytaj_plik_raportu(const std::filesystem::path& plik, int jezyk = 0);
// The same file opened to be read record by record; empty with the reason
// in `blad` (its line 0) when it cannot be read at all.
std::optional<Czytnik_raportu> Otworz_plik_raportu(const std::filesystem::path& plik, int jezyk, Blad_odczytu& blad);

// Why `plik` cannot be read as an input file of the renderer (missing, not
// a regular file, larger than `maks` bytes); empty when it can.
std::string Powod_nieczytelnosci(const std::filesystem::path& plik, std::uintmax_t maks, int jezyk = 0);
// The reason for a file larger than `maks` bytes.
std::string Powod_za_duzego(const std::filesystem::path& plik, std::uintmax_t maks, int jezyk = 0);

// A stored path as found on this machine: taken as written when it
// exists, else with either separator read as this platform's, else with
// the file name matched without regard to case. The plain path when none
// of these exists.
std::filesystem::path znajdz_zapisana_sciezke(const std::string& zapisana);

}  // namespace report_format
