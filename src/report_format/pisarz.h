// Writer of report files: one call per record kind. Every block writer
// goes through it, so the records it produces are exact: literal pieces
// are written as given, numbers in fields always carry a decimal point,
// and a payload can never break the record stream.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/files.h"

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

// The place of a text as its record gives it: x and y as written or as a
// Liczba (empty: those of the text before; "@-2.6": 2.6 mm above it),
// then the tail of its style (empty: the style of the text before).
struct Miejsce {
    Kawalek x;
    Kawalek y;
    std::string_view ogon;
};

// The usual tails and style records of the report (see README of the
// renderer for what the fields mean). A text record is "3,x,y" and the
// style fields: alignment, character width and height (mm), then the
// slant, angle, italic, underline, strike-out, weight and face (5 the text
// face, 2 the Greek face). An empty field keeps what the text before had.
// A y of "@d" stands d mm below the text before (an index +1, back -1).
inline constexpr std::string_view OGON_LINII = ",1,1.5,3.2,1.,0.,0,0,0,400,5";  // the body text
inline constexpr std::string_view OGON_LINII_ZE_SPACJA = ", 1,1.5,3.2,1.,0.,0,0,0,400,5";
inline constexpr std::string_view OGON_ROZMIARU = ",1,1.5,3.2";       // the body text's size, the rest kept
inline constexpr std::string_view PELNY_STYL = ",1.,0.,0,0,0,400,5";  // the style fields after the size
inline constexpr std::string_view KROJ_TEKSTU = ",,,,,,,5";           // the text face, the rest kept
inline constexpr std::string_view POWROT_DO_LINII = "3,,@-1.,1,1.5,3.2";
inline constexpr std::string_view WYKLADNIK = "3,,@-1.,1,1.25,2.5";
inline constexpr std::string_view DALEJ = "3";
// Text continuing the line in the body text's whole style (after a Greek
// letter or another style), in its weight or in bold.
inline constexpr std::string_view DALEJ_W_STYLU_LINII = "3,,,1,1.5,3.2,1.,0.,0,0,0,400,5";
inline constexpr std::string_view DALEJ_POGRUBIONE = "3,,,1,1.5,3.2,1.,0.,0,0,0,700,5";
// A letter of the Greek face at the height of the body text; the same in
// the alignment of the text before; the style fields after a place.
inline constexpr std::string_view GRECKA = "3,,,1,1.5,3.2,1.,0.,0,0,0,400,2";
inline constexpr std::string_view GRECKA_W_WYROWNANIU = "3,,,,1.5,3.2,1.,0.,0,0,0,400,2";
inline constexpr std::string_view OGON_GRECKI = ",1,1.5,3.2,1.,0.,0,0,0,400,2";

// The sizes of an index (a subscript) after a symbol: the small one of the
// fractions of the simple force states and of the effective values
// (1.25 by 2.5 mm), the one of the checks and of the stability section
// (1.3 by 2.6 mm), and the one of the input data and of the buckling block
// (1.3 by 2.7 mm); the input data's section dimensions take 1.35 by 2.7 mm
// (Wymiaru) or 2.7 mm high as wide as the letter before (Wasko).
enum class Indeks { Maly, Sredni, Duzy, Wymiaru, Wasko };
inline constexpr std::string_view INDEKS_MALY = "3,,@1.,1,1.25,2.5";
inline constexpr std::string_view INDEKS_SREDNI = "3,,@1.,1,1.3,2.6";
inline constexpr std::string_view INDEKS_DUZY = "3,,@1.,1,1.3,2.7";
inline constexpr std::string_view INDEKS_WYMIARU = "3,,@1.,1,1.35,2.7";
inline constexpr std::string_view INDEKS_WASKO = "3,,@1.,1,,2.7";
// Back to the line at the body text's height, as wide as the index was
// (after Indeks::Wasko or Indeks::Duzy), and back down from an exponent
// in the body text's whole style.
inline constexpr std::string_view POWROT_W_SZEROKOSCI_INDEKSU = "3,,@-1.,1,,3.2";
inline constexpr std::string_view POWROT_Z_WYKLADNIKA = "3,,@1.,1,1.5,3.2,1.,0.,0,0,0,400,5";
// An index record of that size; with the whole style (face 5, regular)
// after a letter of the Greek face, else with its size alone.
std::string rekord_indeksu(Indeks rozmiar, bool pelny_styl = false);

// What an index or the way back to the line sets after its size: nothing
// more (the style of the text before), the text face alone (KROJ_TEKSTU),
// or the whole style (PELNY_STYL).
enum class Styl { Rozmiar, Kroj, Pelny };

// The letters of the Greek face, by the Latin letter that sets each.
enum class Grecka : char {
    alfa = 'a',
    beta = 'b',
    gamma = 'g',
    epsilon = 'e',
    lambda = 'l',
    mi = 'm',
    chi = 'c',
    Fi = 'F',
};

// The verdict on a utilisation ratio as printed: " < 1" up to 0.99,
// " <= 1" up to 1.0, " > 1" up to 1.05, " > 1!" above.
std::string_view tekst_werdyktu(float r);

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
    explicit Pisarz(std::filesystem::path plik);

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

    // The idioms of the report text, built of the records above. A line is
    // a text at (x, y) and what continues it: more text, a symbol's index
    // and the way back to the line, an exponent, a Greek letter.

    // A text line at x (as written, "3.") and y ("###0.0"), in the body
    // text's style or with another tail.
    void linia_tekstu(std::string_view x, float y, std::string_view tresc, std::string_view ogon = OGON_LINII);
    // A text line at a place given as written ("46.", "70."; a number in
    // another mask as a Liczba), in the body text's style or with another
    // tail (empty: the style of the text before).
    void linia_tekstu(const Kawalek& x, const Kawalek& y, std::string_view tresc, std::string_view ogon = OGON_LINII);
    // Text continuing the line in the style of the text before ("3"), or
    // in the body text's whole style (DALEJ_W_STYLU_LINII); in bold.
    void dalej(std::string_view tresc, bool pelny_styl = false);
    void dalej_pogrubione(std::string_view tresc);
    // A symbol's index continuing the line.
    void indeks(std::string_view idx, Indeks rozmiar = Indeks::Sredni, bool pelny_styl = false);
    void indeks(std::string_view idx, Indeks rozmiar, Styl styl);
    // Back to the line after an index, in the body text's size; with the
    // whole style after an index in the Greek face's style.
    void powrot(std::string_view tresc, bool pelny_styl = false);
    void powrot(std::string_view tresc, Styl styl);
    // The index set `o_ile` mm lower than the line (written as it stands,
    // "1.4"), and the way back up by as much, where an index keeps clear
    // of a Greek letter or a fraction's bar.
    void indeks(std::string_view idx, Indeks rozmiar, Styl styl, std::string_view o_ile);
    void powrot(std::string_view tresc, Styl styl, std::string_view o_ile);
    // Back to the line after an index, its characters as wide as the
    // index's (POWROT_W_SZEROKOSCI_INDEKSU).
    void powrot_w_szerokosci_indeksu(std::string_view tresc);
    // An index, then back to the line with what follows it (" = 470.0 kN").
    void indeks_i_dalej(std::string_view idx, std::string_view dalej, Indeks rozmiar = Indeks::Sredni);
    // An exponent after a unit ("cm", "2"), in the small size; or in an
    // index's size, with the whole style after a letter of the Greek face.
    void wykladnik(std::string_view w, Indeks rozmiar = Indeks::Maly, bool pelny_styl = false);
    // Back down to the line after an exponent, in the body text's whole
    // style (what follows a unit such as "N/mm" "2"), or in its size alone.
    void powrot_z_wykladnika(std::string_view tresc, bool pelny_styl = true);
    // An exponent in an index's size `o_ile` mm above the line ("2."), and
    // the way back down by as much in the body text's size.
    void wykladnik_wyzej(std::string_view w, Indeks rozmiar, std::string_view o_ile);
    void powrot_z_wyzszego_wykladnika(std::string_view tresc, std::string_view o_ile);
    // A Greek letter continuing the line in the style `styl` (a text
    // record without its payload), or in a record of its own.
    void grecka(Grecka litera, std::string_view styl = GRECKA);
    void grecka(Rekord r, Grecka litera);
    // A Greek letter beginning a line at x and y as a text line is placed
    // (or at a place as written), at the height of the body text.
    void grecka(std::string_view x, float y, Grecka litera);
    void grecka(const Kawalek& x, const Kawalek& y, Grecka litera);
    // A fraction bar from x1 to x2 at y: the move and the draw.
    void kreska(std::string_view x1, std::string_view x2, float y);
    // The bar over a letter (the relative slenderness's lambda) from x1 to
    // x2 at y, its fields after a blank ("1, 78.,"); and a move of the pen
    // to x, y in that form, drawing nothing.
    void nadkreslenie(std::string_view x1, std::string_view x2, float y);
    void przesun_pioro(std::string_view x, float y);
    // A line of the page header from the current point to x, y (page
    // coordinates as written; "$-1." from the page's foot), drawn, or a
    // move of the pen there ("14,x,y,1" or "14,x,y,0").
    void odcinek_strony(std::string_view x, std::string_view y, bool rysuj);
    // A picture at x, y (its top left corner) of the width and height
    // given, each as written or as a Liczba in its mask.
    void obraz(const Kawalek& x, const Kawalek& y, const Kawalek& szerokosc, const Kawalek& wysokosc,
               const std::filesystem::path& plik);
    // A fraction of one letter over the same letter: the letter at the
    // numerator's place and its index (the index record, INDEKS_SREDNI or
    // another); the bar; the letter at the denominator's place and its
    // index.
    void ulamek(const Miejsce& licznik, std::string_view litera, std::string_view rek_indeksu_l,
                std::string_view indeks_l, std::string_view x1, std::string_view x2, float y_kreski,
                const Miejsce& mianownik, std::string_view rek_indeksu_m, std::string_view indeks_m);
    // The verdict on a utilisation ratio, continuing the line.
    void werdykt(float r);

    // Writes the file (a temporary file renamed over the old one, so a
    // failed write keeps the previous report whole). False with a reason
    // in the language `jezyk`. A report that holds a value that is not a
    // finite number is not written: a result is never passed on as "∞".
    bool zamknij(std::string* powod = nullptr, int jezyk = 0);

    // The report line (its texts joined) that first held a value that is
    // not finite, as the mask formatter wrote it ("∞", "NaN"); empty when
    // none did. Values formatted while another writer wrote (a block
    // written aside to be measured) count for that writer.
    const std::string& wiersz_nieskonczony() const { return wiersz_nieskonczony_; }

    // Written as it is composed: from here on, whenever `porcja` bytes of
    // whole records wait, they go out to the file's temporary file (see
    // core::Zapis_rosnacy), and `wyslano` is told how many bytes are out;
    // zamknij() adds the rest and renames it over the file. A text that
    // never reaches `porcja` is written by zamknij() as a whole, as without.
    // A temporary file that cannot be made or written is told by zamknij().
    void na_biezaco(std::size_t porcja, std::function<void(std::size_t)> wyslano, int jezyk = 0);

    const std::string& tresc_pliku() const { return tekst_; }

    // Called as each record is begun, with the text so far (whole
    // records): a composer may measure it, or stop the writing by throwing.
    void przed_rekordem(std::function<void(const std::string&)> f) { przed_rekordem_ = std::move(f); }
    const std::filesystem::path& plik() const { return plik_; }

private:
    void rekord(int kod, Rekord r);
    void wiersz(std::string_view w);
    void wypchnij();  // the records waiting, out to the temporary file

    std::filesystem::path plik_;
    std::string tekst_;
    std::function<void(const std::string&)> przed_rekordem_;
    std::unique_ptr<core::Zapis_rosnacy> strumien_;
    bool na_biezaco_ = false;
    int jezyk_strumienia_ = 0;
    std::size_t porcja_ = 0, wyslane_ = 0;
    std::function<void(std::size_t)> wyslano_;
    std::optional<std::string> blad_strumienia_;
    std::string wiersz_;  // the texts of the line being written
    std::string wiersz_nieskonczony_;
};

}  // namespace report_format
