/*
 * Saves the report's two pictures as bitmaps in the program folder. The section is drawn on a
 * Vq_ukr surface built anew at each call and written as Vqrys1.bmp, while the caller supplies the
 * dimension sketch, written as Vqrys2.bmp. Both go through zapisz, which shows a warning with the
 * reason on failure.
 */
#include "compute/report_pictures.h"

#include <string>

#include <QImage>
#include <QPixmap>

#include "compute/vq_ukr.h"
#include "core/files.h"
#include "core/model.h"
#include "core/port.h"
#include "drawing/section_drawing.h"

namespace compute {

namespace {

bool zapisz(const QImage& obraz, const std::string& nazwa, core::Port& port, int jezyk) {
    std::filesystem::path sciezka = core::plik_programu(nazwa);
    std::string powod;
    // Drawn anew at every compute: no wait for the disk.
    if (drawing::zapisz_bmp(obraz, sciezka, &powod, jezyk, false)) return true;
    // A language of 1 gives the English texts; any other value gives Polish.
    const bool gb = jezyk == 1;
    port.komunikat((gb ? "Cannot write the picture " : "Nie można zapisać rysunku ") + sciezka.string() + "\n" + powod,
                   gb ? "WARNING" : "UWAGA", core::Ikona::Wykrzyknik);
    return false;
}

}  // namespace

bool Zapisz_rysunek_przekroju(core::Model& model, core::Port& port) {
    Vq_ukr ukr;
    // The section fills the whole 2800 x 3500 twip box of Picture3.
    drawing::Rysuj_przekroj(model, ukr.Picture3, Vq_ukr::SZEROKOSC, Vq_ukr::WYSOKOSC);
    return zapisz(ukr.Picture3.obraz(), "Vqrys1.bmp", port, model.jezyk);
}

bool Zapisz_szkic_wymiarow(const QImage& szkic, core::Port& port, int jezyk) {
    return zapisz(szkic, "Vqrys2.bmp", port, jezyk);
}

// The pixmap is converted to an image and saved by the QImage overload.
bool Zapisz_szkic_wymiarow(const QPixmap& szkic, core::Port& port, int jezyk) {
    return Zapisz_szkic_wymiarow(szkic.toImage(), port, jezyk);
}

}  // namespace compute
