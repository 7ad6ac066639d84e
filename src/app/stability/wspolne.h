// Pieces shared by the member-stability dialogs: their font, the pictures
// they load from the program folder, the language pairs of picture
// buttons and a push button whose caption wraps.
#pragma once

#include <array>
#include <string>

#include <QObject>
#include <QPixmap>
#include <QPushButton>

#include "app/core/controls.h"
#include "app/core/pictures.h"

namespace core {
class Port;
}
class QBoxLayout;
class QWidget;

namespace app::statecznosc {

// The dialogs' font: "MS Sans Serif" of the given size, or the nearest
// sans face.
QFont Czcionka(double punkty = 8.25, bool pogrubiona = false);

// A picture of the program folder by its file name; an empty picture when
// the file is missing or unreadable.
QPixmap Obraz_programu(const std::string& nazwa);

// A language pair of picture buttons `rdzen(0)` (Polish caption) and
// `rdzen(1)` (English caption), added to `uklad`; only the element of the
// language `jezyk` is shown.
std::array<Przycisk_obrazkowy*, 2> Para_przyciskow(QWidget* rodzic, QBoxLayout* uklad, const char* rdzen,
                                                   obrazy::Ikona ikona, const char* polski, const char* angielski,
                                                   int jezyk);

// The plane of buckling p as the report names it: buckling about y (p = 0)
// is in plane xz, about z (p = 1) in plane xy.
QString Plaszczyzna_wyboczenia(int p, int jezyk);

// A push button whose caption wraps onto more lines when it is wider than
// the button; text() keeps the whole caption. An underlined font marks the
// chosen case.
class Przycisk_zawijany : public QPushButton {
public:
    Przycisk_zawijany(const QString& nazwa, QWidget* rodzic);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace app::statecznosc
