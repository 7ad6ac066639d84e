// Pictures of the main window and its dialogs, drawn by code: language
// flags, faces of the section-kind buttons, dimension sketches, the sign
// conventions of the end forces and the faces of the command buttons.
#pragma once

#include <QPixmap>
#include <QString>

namespace app::obrazy {

// The flag of a language: 0 Polish, 1 English.
QPixmap Flaga(int jezyk);

// The face of a section-kind button: "DTWA", "DTSS", "RURP", "RURA",
// "CWAL", "CSPA".
QPixmap Przekroj(const QString& kod);

// Dimension sketch k of the image list imlWymiary: 1 welded I, 2
// rectangular tube, 3 circular tube, 4 welded channel.
// `skala` draws the same picture larger (for the report file).
QPixmap Szkic_wymiarow(int k, qreal skala = 1);

// Sign-convention picture k of the image list imlZnaki: 1 the section and
// its axes, 2 the forces in the plane xz, 3 the forces in the plane xy.
QPixmap Znaki(int k);

// Faces of the command buttons.
enum class Ikona { Oblicz, Koniec, OK, Anuluj, Logo, Wlasciwosci };
QPixmap Ikona_przycisku(Ikona i, int rozmiar = 24);

}  // namespace app::obrazy
