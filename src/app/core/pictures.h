// Pictures of the main window and its dialogs, drawn by code: language
// flags, faces of the section-kind buttons, dimension sketches, the sign
// conventions of the end forces and the faces of the command buttons.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <string>

namespace app::obrazy {

// A picture file of the program folder (a dialog's picture), read as the
// data files are read: only a regular file, opened without waiting, so a
// named pipe or a device in its place is refused at once and never waited
// on. A null picture when there is none, it cannot be read, it is larger
// than NAJWIEKSZY_PLIK_OBRAZU or it is not a picture.
QPixmap Obraz_z_pliku(const std::filesystem::path& plik);
inline constexpr std::size_t NAJWIEKSZY_PLIK_OBRAZU = 16u << 20;

// A picture from the bytes of a file, by what the bytes are (not by the
// file's name); null when they are no picture or the picture would be
// larger than NAJWIEKSZY_BOK_OBRAZU pixels a side.
QImage Obraz_z_bajtow(const std::string& bajty);
inline constexpr int NAJWIEKSZY_BOK_OBRAZU = 4000;

// The flag of a language: 0 Polish, 1 English.
QPixmap Flaga(int jezyk);

// The face of a section-kind button: "DTWA", "DTSS", "RURP", "RURA",
// "CWAL", "CSPA".
QPixmap Przekroj(const QString& kod);
inline const QSize ROZMIAR_PRZEKROJU(44, 44);  // of the pictures above

// The sizes the dimension sketches and the sign-convention pictures are
// drawn at (scale 1), known before they are drawn.
inline constexpr int SZEROKOSC_SZKICU = 220, WYSOKOSC_SZKICU = 230;
inline constexpr int SZEROKOSC_ZNAKOW = 300, WYSOKOSC_ZNAKOW = 190;

// Dimension sketch k of the image list imlWymiary: 1 welded I, 2
// rectangular tube, 3 circular tube, 4 welded channel.
// `skala` draws the same picture larger (for the report file); `litery`
// enlarges its labels alone, so that they stay legible where the picture
// is printed small. Welded sections are drawn without root fillets.
QPixmap Szkic_wymiarow(int k, qreal skala = 1, qreal litery = 1);

// The sketch as the report prints it (Vqrys2.bmp): three times the
// window's size, with labels as tall as the report's body text in the
// report's 40 by 37 mm box.
inline constexpr qreal SKALA_SZKICU_RAPORTU = 3;
inline constexpr qreal PX_ETYKIETY_SZKICU = 14;  // em of a dimension label in the window's sketch
inline constexpr qreal LITERY_SZKICU_RAPORTU = 1.45;

// Sign-convention picture k of the image list imlZnaki: 1 the section and
// its axes, 2 the forces in the plane xz, 3 the forces in the plane xy.
QPixmap Znaki(int k);

// Faces of the command buttons.
enum class Ikona { Oblicz, Koniec, OK, Anuluj, Logo, Wlasciwosci };
QPixmap Ikona_przycisku(Ikona i, int rozmiar = 24);

}  // namespace app::obrazy
