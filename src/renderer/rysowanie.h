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
#include <tuple>
#include <vector>

#include "report_format/zlecenie.h"
#include "uklad.h"

class QPainter;

#include "obrazy.h"

namespace ostrik {

// The faces: the text face and, for the Greek letters, a face that has them.
QFont Czcionka(const Styl& s);

// Sets up the faces of a report's texts (regular, bold, italic, Greek)
// ahead of the first job of a process.
void Przygotuj_czcionki();

// Measures with the faces above at a size of 100 units per mm.
class Miernik_qt : public Miernik {
public:
    double szerokosc(const std::string& tekst, const Styl& s) override;
    double wysokosc_wersalikow(const Styl& s) override;
};

// Draws one page on a device whose sheet starts at (0, 0) with the given
// device pixels per paper millimetre.
void Rysuj_strone(QPainter& p, const Strona& s, const Parametry& par, double px_na_mm);

// A page as an image of the whole sheet.
QImage Obraz_strony(const Strona& s, const Parametry& par, double dpi);

struct Wynik_trybu {
    bool ok = true;
    std::string blad;
};

// The preview pages (report_format::Nazwa_podgladu) in the folder; later
// files of an earlier, longer preview are removed.
Wynik_trybu Zapisz_podglad(const Uklad& u, const Parametry& par, const std::filesystem::path& folder);

// PDF of all pages and an SVG per page beside the report file, named
// after it: Quorzel.pdf, Quorzel_1.svg, Quorzel_2.svg ...
Wynik_trybu Zapisz_pdf_i_svg(const Uklad& u, const Parametry& par, const std::filesystem::path& raport);

// Prints through QPrinter: the default printer, or after the print dialog.
// With a file name, prints into that PDF file without asking (tests and
// printing to a file).
Wynik_trybu Drukuj(const Uklad& u, const Parametry& par, bool z_wyborem, const QString& do_pliku);

// A renderer started ahead of its job goes through the last job of the
// folder (if there is one) as far as page 1 drawn in memory, so that the
// next one, much like it, finds its faces, glyphs and pictures ready. It
// writes nothing, and stops as soon as `przerwij` says the job has come.
void Przecwicz_zlecenie(const std::filesystem::path& plik_zlecenia, const std::function<bool()>& przerwij);

// The job file read; empty with the reason in `blad` when it cannot be.
std::optional<report_format::Zlecenie> Czytaj_zlecenie_renderera(const std::filesystem::path& plik_zlecenia,
                                                                 int jezyk, std::string& blad);

// The whole job: read, lay out, and carry out the mode. Reasons are
// worded in the language `jezyk` (0 Polish, 1 English).
Wynik_trybu Wykonaj_zlecenie(const report_format::Zlecenie& zl, const std::filesystem::path& plik_zlecenia,
                             const QString& do_pliku, int jezyk = 0);
Wynik_trybu Wykonaj_zlecenie(const std::filesystem::path& plik_zlecenia, const QString& do_pliku, int jezyk = 0);

}  // namespace ostrik
