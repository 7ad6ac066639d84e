// Writer of report files: one call per record kind. Every block writer
// goes through it, so the records it produces are exact: literal pieces
// are written as given, numbers in fields always carry a decimal point,
// and a payload can never break the record stream.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace report_format {

// A number in a record field, written by core::Formatuj_kropka with the
// mask. A float is formatted as a float: 31.05f gives "31.1" with
// "###0.0", where the same value widened to double would give "31.0".
struct Liczba {
    Liczba(float v, std::string_view m) : wartosc(v), maska(m) {}
    Liczba(double v, std::string_view m) : wartosc(v), maska(m) {}
    std::variant<float, double> wartosc;
    std::string_view maska;
};

// One piece of a record: literal text or a number.
class Kawalek {
public:
    Kawalek(const char* t) : tekst_(t) {}
    Kawalek(std::string_view t) : tekst_(t) {}
    Kawalek(const std::string& t) : tekst_(t) {}
    Kawalek(const Liczba& l);
    const std::string& tekst() const { return tekst_; }

private:
    std::string tekst_;
};

using Rekord = std::initializer_list<Kawalek>;

// The usual tails and style records of the report (see README of the
// renderer for what the fields mean).
inline constexpr std::string_view OGON_LINII = ",1,1.5,3.2,1.,0.,0,0,0,400,5";
inline constexpr std::string_view OGON_LINII_ZE_SPACJA = ", 1,1.5,3.2,1.,0.,0,0,0,400,5";
inline constexpr std::string_view INDEKS_DOLNY = "3,,@1.,1,1.3,2.7";
inline constexpr std::string_view POWROT_DO_LINII = "3,,@-1.,1,1.5,3.2";
inline constexpr std::string_view WYKLADNIK = "3,,@-1.,1,1.25,2.5";
inline constexpr std::string_view DALEJ = "3";

// A payload as it is written: every line break or other control character
// (a pasted title or comment) becomes a blank.
std::string oczyszczona_tresc(std::string_view tresc);

// A number inside a payload text: the mask formatter with the system's
// decimal separator, its whole part grouped in thousands by blanks from
// four digits on ("4 000", "12 345.6"), whatever blanks the mask has, so
// that every number of a report is grouped alike.
std::string liczba_w_tekscie(float v, std::string_view maska);
std::string liczba_w_tekscie(double v, std::string_view maska);

// A formatted number with the whole part of its first run of digits
// grouped so; a number in exponent form is left as it is.
std::string Z_grupami_tysiecy(std::string liczba);

class Pisarz {
public:
    explicit Pisarz(std::filesystem::path plik) : plik_(std::move(plik)) {}

    // Command 1: body line segment ("1,5.," y ",0,1").
    void linia(Rekord r);
    // Command 3 and its payload line.
    void tekst(Rekord r, std::string_view tresc);
    // Command 5 and the full path of the picture file.
    void obraz(Rekord r, const std::filesystem::path& plik);
    // Command 6: the frame around the comment.
    void ramka(Rekord r);
    // "9,10": the last page-header record.
    void koniec_naglowka();
    // Command 14: page-header line segment in page coordinates.
    void linia_strony(Rekord r);
    // Command 15: keep the next n mm together ("15, 28").
    void blok(Rekord r);

    // Writes the file (a temporary file renamed over the old one, so a
    // failed write keeps the previous report whole). False with a reason
    // in the language `jezyk`.
    bool zamknij(std::string* powod = nullptr, int jezyk = 0);

    const std::string& tresc_pliku() const { return tekst_; }
    const std::filesystem::path& plik() const { return plik_; }

private:
    void rekord(int kod, Rekord r);
    void wiersz(std::string_view w);

    std::filesystem::path plik_;
    std::string tekst_;
};

}  // namespace report_format
