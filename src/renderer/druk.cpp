// Printing and the SVG writer (see druk.h): built into the program and
// the tests, and the renderer program's module Ostrik_druk.so.
#include "druk.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "report_format/komunikaty.h"
#include "zapis.h"

namespace ostrik {

namespace fs = std::filesystem;

namespace {

// Widgets are needed only for the print dialog; argc goes by reference as QApplication takes it.
std::unique_ptr<QGuiApplication> aplikacja_z_oknami(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}

// The SVG is written into `cel` as the painter's end finishes it, so `cel` must outlive the
// painting.
std::unique_ptr<QPaintDevice> strona_svg(QIODevice* cel, const QSize& rozmiar, const QRectF& widok,
                                         const QString& tytul) {
    auto g = std::make_unique<QSvgGenerator>();
    g->setOutputDevice(cel);
    g->setResolution(96);
    g->setSize(rozmiar);
    g->setViewBox(widok);
    g->setTitle(tytul);
    return g;
}

}  // namespace

Wynik_trybu Drukuj(const Uklad& u, const Parametry& par, bool z_wyborem, const QString& do_pliku,
                   const Postep_zadania* postep) {
    using report_format::slowo;
    QPrinter printer(QPrinter::HighResolution);
    // Set only when printing into a file; it is committed after the painter has ended.
    std::optional<Zapis_przez_tymczasowy> zapis;
    if (!do_pliku.isEmpty()) {
        zapis.emplace(fs::path(do_pliku.toStdString()), par.jezyk);
        // QPrinter opens its file by name: in a folder of the renderer's
        // own, where nothing can be planted under it.
        const fs::path sciezka = zapis->sciezka_dla_pisarza();
        // An empty path means no temporary file could be made for QPrinter to write.
        if (sciezka.empty())
            return {false,
                    slowo(par.jezyk, "nie można zapisać pliku ", "cannot write the file ") + do_pliku.toStdString()};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(sciezka.string()));
    } else if (!z_wyborem && QPrinterInfo::defaultPrinter().isNull()) {
        // The print dialog can still print into a file; the default printer cannot.
        return {false, slowo(par.jezyk, "w systemie nie ustawiono drukarki domyślnej",
                             "no default printer is set up on this system")};
    }
    printer.setFullPage(true);
    // Zero margins on full page put the painter's origin at the sheet's corner; Rysuj_strone
    // shifts by the report's own margins.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName("Quorzel");
    if (z_wyborem && do_pliku.isEmpty()) {
        // Offers the dialog pages 1 to the page count.
        printer.setFromTo(1, static_cast<int>(u.strony.size()));
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(slowo(par.jezyk, "Drukowanie", "Print"));
        if (dialog.exec() != QDialog::Accepted) return {};  // the user chose not to print
    }
    QPainter p;
    if (!p.begin(&printer))
        return {false, slowo(par.jezyk, "nie można rozpocząć drukowania na drukarce ", "cannot start printing on ") +
                           printer.printerName().toStdString()};
    int od = 1, do_ = static_cast<int>(u.strony.size());
    // A range chosen in the dialog is clipped to the report: with 10 pages, 3 to 20 prints 3 to
    // 10, and a to-page of 0 means to the end.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        od = std::max(1, printer.fromPage());
        do_ = std::min(do_, printer.toPage() > 0 ? printer.toPage() : do_);
    }
    // Printer pixels per mm, e.g. 23.6 at 600 dpi.
    const double px_na_mm = printer.resolution() / 25.4;
    for (int k = od; k <= do_; ++k) {
        // Checked before each page; abort discards what was sent, and the result is marked
        // cancelled.
        if (postep && postep->przerwany && postep->przerwany()) {
            printer.abort();
            p.end();
            return {false, slowo(par.jezyk, "drukowanie przerwano", "the print was cancelled"),
                    core::Stan_zestawu::Stary, true};
        }
        // A new page only between pages, so no blank sheet comes first.
        if (k > od) printer.newPage();
        Rysuj_strone(p, u.strony[k - 1], par, px_na_mm);
        // Counts from the first page printed: pages 3 to 10 report 1 of 8 up to 8 of 8.
        if (postep && postep->postep) postep->postep(k - od + 1, do_ - od + 1);
    }
    if (!p.end()) return {false, slowo(par.jezyk, "drukowanie nie powiodło się", "printing failed")};
    // The PDF is put in place only after painting ended without failure.
    if (zapis && !zapis->zatwierdz_zapisany())
        return {false, slowo(par.jezyk, "nie można zapisać pliku ", "cannot write the file ") + do_pliku.toStdString()};
    return {};
}

}  // namespace ostrik

// One static table, so the returned pointer stays valid for the process; extern C lets the
// module's symbol be found by name.
const ostrik::Tryby_druku* ostrik_tryby_druku() {
    static const ostrik::Tryby_druku tryby{ostrik::aplikacja_z_oknami, ostrik::Drukuj, ostrik::strona_svg};
    return &tryby;
}
