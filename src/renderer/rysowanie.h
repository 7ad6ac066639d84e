// Drawing laid-out pages with QPainter, and the modes of the renderer.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/files.h"
#include "report_format/zlecenie.h"
#include "uklad.h"

class QPainter;

#include "obrazy.h"

namespace ostrik {

// The face of a text: the text face, which carries the Greek letters too.
QFont Czcionka(const Styl& s);

// Sets up the faces of a report's texts (regular, bold, italic, Greek)
// ahead of the first job of a process.
void Przygotuj_czcionki();

// An 8-bit bitmap with a palette, run-length coded or not (the program's
// pictures of a few colours), read into a 24-bit image; a null image for
// any other kind.
QImage Bitmapa_8(const QByteArray& bajty);

// Measures with the faces above at a size of 100 units per mm.
class Miernik_qt : public Miernik {
public:
    double szerokosc(const std::string& tekst, const Styl& s) override;
    double wysokosc_wersalikow(const Styl& s) override;
};

// Draws one page on a device whose sheet starts at (0, 0) with the given
// device pixels per paper millimetre. Without `obrazy` the pictures that
// can be read are left out (their boxes stay empty).
void Rysuj_strone(QPainter& p, const Strona& s, const Parametry& par, double px_na_mm, bool obrazy = true);

// A page as an image of the whole sheet.
QImage Obraz_strony(const Strona& s, const Parametry& par, double dpi);

struct Wynik_trybu {
    bool ok = true;
    std::string blad;
    // A save that failed leaves the files that were there as they were,
    // or (when an old file could not be put back) some of each.
    core::Stan_zestawu zestaw = core::Stan_zestawu::Nowy;
    bool przerwany = false;  // given up at the caller's word; nothing written
};

// How far a print or a save has gone: `postep` is told the pages done of
// all as they are done, and `przerwany` asked between pages whether the
// caller gave up (then nothing is printed or put in place).
struct Postep_zadania {
    std::function<void(int zrobione, int wszystkie)> postep;
    std::function<bool()> przerwany;
};

// PDF of all pages and an SVG per page beside the report file, named
// after it: Quorzel.pdf, Quorzel_1.svg, Quorzel_2.svg ... Each picture of
// the report is written once beside them as a PNG file named after the
// report and the picture's content (Nazwa_obrazu_svg), which the pages
// show by its name; pictures of an earlier report of the name go.
inline constexpr const char* PRZEDROSTEK_OBRAZU_SVG = "_rys_";
std::string Nazwa_obrazu_svg(const std::string& baza, std::string_view bajty);
Wynik_trybu Zapisz_pdf_i_svg(const Uklad& u, const Parametry& par, const std::filesystem::path& raport);
// The same saved as the PDF `pdf`, the SVG pages and pictures beside it
// and named after it, as one set of files (core::zatwierdz_zestaw): the
// folder then holds the earlier report of the name or the new one, whole,
// and what the earlier one had beyond the new (later pages, other
// pictures) goes with it. Its progress told to `postep`.
Wynik_trybu Zapisz_pdf_i_svg(const Uklad& u, const Parametry& par, const std::filesystem::path& pdf,
                             const Postep_zadania* postep);

// A renderer started ahead of its job goes through the last job of the
// folder (if there is one) as far as page 1 drawn in memory, so that the
// next one, much like it, finds its faces, glyphs and pictures ready. It
// writes nothing, and stops as soon as `przerwij` says the job has come.
void Przecwicz_zlecenie(const std::filesystem::path& plik_zlecenia, const std::function<bool()>& przerwij);

// The job file read; empty with the reason in `blad` when it cannot be.
std::optional<report_format::Zlecenie> Czytaj_zlecenie_renderera(const std::filesystem::path& plik_zlecenia, int jezyk,
                                                                 std::string& blad);

// A report the program is still writing (core::Zapis_rosnacy): the body is
// read from the temporary file `plik` as it grows, and `skonczony(us)`
// waits up to us microseconds for the program to say that the report is
// whole and in place (true once it has). A report it does not complete
// it does not say so of: it ends the renderer instead.
struct Rosnacy_raport {
    std::filesystem::path plik;
    std::function<bool(int us)> skonczony;
};

// The whole job: read, lay out, and carry out the mode. Reasons are
// worded in the language `jezyk` (0 Polish, 1 English).
// A preview (report_format::Nazwa_podgladu, page 1 first, beside the job
// file) is laid out as the report is read: `strona_podgladu` is told each
// page's number as soon as its file is in place, page 1 while the rest of
// the report is still being read. A page laid out again at the end (a
// record went back up onto it) is written and told again, with the pages
// after it, and then `liczba_stron` is told how many pages there are.
// Later files of an earlier, longer preview are removed.
// With `rosnacy`, a preview follows the growing report; any other mode
// waits until it is whole.
Wynik_trybu Wykonaj_zlecenie(const report_format::Zlecenie& zl, const std::filesystem::path& plik_zlecenia,
                             const QString& do_pliku, int jezyk = 0,
                             const std::function<void(int)>& strona_podgladu = {},
                             const std::function<void(int)>& liczba_stron = {}, const Rosnacy_raport* rosnacy = nullptr,
                             const Postep_zadania* postep = nullptr, const std::filesystem::path& zapisz_jako = {});
Wynik_trybu Wykonaj_zlecenie(const std::filesystem::path& plik_zlecenia, const QString& do_pliku, int jezyk = 0);

}  // namespace ostrik
