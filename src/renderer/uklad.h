// Page layout of a report: the report commands turned into positioned
// elements on A4 pages. Plain C++: text is measured through Miernik, so
// the layout is the same for the screen, the printer, PDF and SVG, and
// can be tested without fonts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report_format/czytnik.h"

namespace ostrik {

// A text style, as the style fields of a text record leave it.
struct Styl {
    double a = 1;
    double cw = 1.5;  // character width, mm (a hint; the face's own widths are used)
    double ch = 3.2;  // character height (the em of the face), mm
    double sx = 1;    // horizontal stretch
    double kat = 0;   // angle of the baseline, degrees counter-clockwise
    bool kursywa = false, podkreslenie = false, przekreslenie = false;
    int waga = 400;  // 400 regular, 700 bold
    int kroj = 5;    // 2 the Greek face, any other the text face
    bool grecki() const { return kroj == 2; }
};

class Miernik {
public:
    virtual ~Miernik() = default;
    // Advance width of the text in mm, without the stretch sx.
    virtual double szerokosc(const std::string& tekst, const Styl& s) = 0;
    // Height of the capitals above the baseline, mm. Paging takes a text as
    // reaching from its baseline up by this much: subscripts and
    // descenders hang into the gap below a line and keep to it.
    virtual double wysokosc_wersalikow(const Styl& s) = 0;
};

// The Greek face's letters are written as their Latin keys ("l" lambda,
// "c" chi, "F" Phi ...): the text with the real Greek letters.
std::string Na_grecki(std::string_view klucze);

// (A field added here is packed with the others too: Elementy_tresci in
// uklad.cpp.)
struct Element {
    enum class Rodzaj { Tekst, Odcinek, Obraz, Ramka };
    Rodzaj rodzaj = Rodzaj::Tekst;
    double x = 0, y = 0;    // text: start of the baseline; segment: start; picture, frame: top-left
    double x2 = 0, y2 = 0;  // segment: end; picture, frame: width and height
    std::string tresc;      // text as drawn (Greek mapped), or the picture's path as written
    Styl styl;
    double szerokosc = 0;   // text: advance in mm, stretch included
    bool naglowek = false;  // part of the page header
    int wiersz = 0;         // line of the record in its file
};

struct Strona {
    std::vector<Element> elementy;  // header first, then the body
};

// The sheet and the three numbers of the job's mode line.
struct Parametry {
    double szer_arkusza = 210, wys_arkusza = 297;  // A4, mm
    double skala = 1.0;                            // record mm to paper mm
    double margines_lewy = 0.5;                    // least left margin, inches
    double margines_pionowy = 0.5;                 // top and bottom margins, inches
    int jezyk = 0;                                 // wording of the reasons: 0 Polish, 1 English

    double wys_obszaru() const;  // height of the drawing area, record mm
    double lewy_mm() const;      // left edge of the drawing area on the sheet, paper mm
    double gorny_mm() const;     // top edge of the drawing area on the sheet, paper mm
};

// Where the body goes on a page, in record mm of the drawing area.
inline constexpr double SZEROKOSC_RYSUNKU = 178;  // page frame 0..177 and the extent marks at 178
inline constexpr double GORA_TRESCI = 24;         // body top on the pages after the first
inline constexpr double ODSTEP_STOPKI = 11;       // body bottom above the drawing area's bottom
inline constexpr int MAKS_STRON = 2000;
// The most elements one page may hold (header included). A dense page of a
// real report holds a few hundred; a page beyond this is refused, so a
// hostile file cannot make the renderer take gigabytes and minutes.
inline constexpr std::size_t MAKS_ELEMENTOW_STRONY = 20000;

struct Uklad {
    std::vector<Strona> strony;
    double wys_obszaru = 0;
};

struct Wynik_ukladu {
    Uklad uklad;
    std::string blad;  // empty when laid out
    bool ok() const { return blad.empty(); }
};

// Lays out the report: `naglowek` are the commands of the header-alone
// file (its page header is drawn on every page), `raport` those of the
// header-and-body file (its own header only sets the text state; the
// body follows its "9,10").
Wynik_ukladu Rozloz(const std::vector<report_format::Polecenie>& naglowek,
                    const std::vector<report_format::Polecenie>& raport, const Parametry& p, Miernik& miernik);

class Interpreter;
struct Tresc_ukladu;

// The same layout made as the header-and-body file is read, a few records
// at a time: each page is given out as soon as the reading has gone a page
// beyond it, so page 1 of a long report comes before the rest is read.
// At the end the pages given out are checked against the layout of the
// whole body (`Rozloz`); a page that comes out otherwise (a record that
// went back up onto a page already out) is given out again under its
// number, with every page after it. `strona` is told each page (its index
// from 0); false from it stops the layout.
class Rozkladacz {
public:
    using Odbiorca_strony = std::function<bool(std::size_t, Strona&&)>;
    Rozkladacz(const std::vector<report_format::Polecenie>& naglowek, const Parametry& p, Miernik& m,
               Odbiorca_strony strona);
    ~Rozkladacz();
    // The next records of the header-and-body file (taken from `polecenia`).
    bool dodaj(std::vector<report_format::Polecenie>& polecenia);
    // The file has ended: the remaining pages, and those given out again.
    bool zakoncz();
    // Empty while the layout goes on; the reason of a refused report.
    const std::string& blad() const { return blad_; }
    bool przerwany() const { return przerwany_; }
    // The pages of the whole report, after `zakoncz`.
    std::size_t liczba_stron() const { return liczba_stron_; }

    bool dziala() const { return blad_.empty() && !przerwany_; }

private:
    void czytaj_tresc(const std::vector<report_format::Polecenie>& polecenia);
    bool wydaj(bool koniec);
    bool daj(std::size_t k, const std::vector<std::size_t>& ktore, const std::vector<double>& podzialy);

    Parametry p_;
    double H_;
    Miernik& miernik_;
    Odbiorca_strony strona_;
    std::unique_ptr<Interpreter> in_;
    std::unique_ptr<Tresc_ukladu> t_;
    std::vector<Element> naglowek_;
    std::vector<report_format::Polecenie> przed_;  // records before the header's end is known
    bool w_tresci_ = false;
    std::vector<std::size_t> czekajace_;            // elements on no page yet, in file order
    std::vector<std::vector<std::size_t>> wydane_;  // the elements of each page given out
    std::vector<double> podzialy_;                  // the breaks before the pages after the first
    double front_ = -1e300;                         // the top of the last visible element read
    std::size_t liczba_stron_ = 0;
    std::string blad_;
    bool przerwany_ = false;
};

}  // namespace ostrik
