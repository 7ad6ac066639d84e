// The pages of the member report: the composer decides where a page ends,
// between its blocks, so that no block is parted by a page break and every
// page carries its number. The renderer keeps a band of the body together
// and starts a page where a "15, n" hint does not fit (see the renderer's
// README); the composer lays its blocks out against the same page: A4 at
// the 0.5 inch margins and the scale 1.0 of every member-report job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report_format/czytnik.h"

namespace report {

// The page as the renderer lays out the member report, mm of the body.
inline constexpr double WYSOKOSC_OBSZARU = 297 - 2 * 12.7;   // drawing area of an A4 sheet
inline constexpr double DOL_TRESCI = WYSOKOSC_OBSZARU - 11;  // lowest baseline of a page's body
inline constexpr double GORA_TRESCI = 24;                    // body top of the pages after the first
inline constexpr double WYSOKOSC_TRESCI = DOL_TRESCI - GORA_TRESCI;
// The capitals of the text face, and of the Greek face, as a share of the
// character height (Liberation Sans and DejaVu Sans: 0.73).
inline constexpr double WERSALIKI = 0.73;

// How far down a run of body records reaches, as the renderer reckons it:
// a text from its capitals to its baseline, a segment its ends, a picture
// and a frame their boxes; and the lowest point that a "15, n" hint among
// them asks to keep on the same page.
struct Zasieg {
    double gora = 1e300, dol = -1e300;  // no visible element: gora > dol
    double trzymaj_do = -1e300;
    bool pusty() const { return gora > dol; }
};

// Follows the records of the body in their order, with the state that a
// record carries over to the next (the previous text's y and height, the
// pen's point), and measures runs of them.
class Miara_tresci {
public:
    // The reach of the records in `tekst` (complete records of the report
    // language), from the state left by the records before; the state then
    // moves on past them.
    Zasieg czytaj(std::string_view tekst);

private:
    double tekst_y_ = 0, ch_ = 3.2;
    double pioro_y_ = 0;
    int pioro_ = 0;
    double obraz_y_ = 0, obraz_h_ = 0;
    double ramka_y_ = 0, ramka_h_ = 0;
    double hint_ = -1;  // a "15, n" hint waiting for the element it keeps
    std::vector<report_format::Polecenie> bufor_;
};

// The page a composition is on: where it starts, and whether the next
// block still fits on it.
class Strony {
public:
    explicit Strony(int pierwszy_numer) : numer_(pierwszy_numer) {}

    // Whether a block that reaches `z` fits on the current page.
    bool miesci(const Zasieg& z) const;
    // A new page whose first band starts at body y `gora`.
    void nowa(double gora);
    int numer() const { return numer_; }
    int liczba() const { return liczba_; }

private:
    double poczatek_ = 0;  // body y of the page's top
    bool pierwsza_ = true;
    int numer_;
    int liczba_ = 1;
};

}  // namespace report
