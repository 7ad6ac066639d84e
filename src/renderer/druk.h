// Printing and the SVG pages: the parts of the renderer that need Qt's
// widgets, its printing and its SVG writer. The renderer program loads
// them from the module beside it (Ostrik_druk.so) only for a job that
// prints or saves, so that a preview starts without those libraries; the
// program, the tests and the benchmarks have them built in.
#pragma once

#include <QGuiApplication>
#include <QIODevice>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

#include "rysowanie.h"

namespace ostrik {

struct Tryby_druku {
    // The application of a job that shows the print dialog (QApplication).
    std::unique_ptr<QGuiApplication> (*aplikacja_z_oknami)(int& argc, char** argv);
    // Drukuj, below.
    Wynik_trybu (*drukuj)(const Uklad& u, const Parametry& par, bool z_wyborem, const QString& do_pliku,
                          const Postep_zadania* postep);
    // An SVG page `rozmiar` pixels at 96 dpi showing `widok` of the
    // painter's coordinates, titled `tytul`; written to `cel` as its
    // painting ends.
    std::unique_ptr<QPaintDevice> (*strona_svg)(QIODevice* cel, const QSize& rozmiar, const QRectF& widok,
                                                const QString& tytul);
};

// The printing of this program: built in, or loaded from the module beside
// the renderer once, at its first call. Null, with the reason worded in
// `jezyk` in `blad`, when the module cannot be loaded.
const Tryby_druku* Tryby_druku_programu(int jezyk, std::string& blad);

// Prints through QPrinter: the default printer, or after the print dialog.
// With a file name, prints into that PDF file without asking (tests and
// printing to a file).
// `postep` is told each page sent to the printer; a print given up
// between pages is cancelled (nothing printed).
Wynik_trybu Drukuj(const Uklad& u, const Parametry& par, bool z_wyborem, const QString& do_pliku,
                   const Postep_zadania* postep = nullptr);

}  // namespace ostrik

// What the module gives the renderer (the same table as built in).
extern "C" const ostrik::Tryby_druku* ostrik_tryby_druku();
