// What the beam tool's windows share: the beam model that lives as long as
// the program, number fields and the mask formatter.
#pragma once

#include <QString>

#include "beam/belka.h"

class QLineEdit;
class QLabel;
class QWidget;

namespace core {
class Port;
}

namespace app::belka {

// The beam tool's model: kept from one opening of the tool to the next.
beam::Belka& Belka_programu();

// The mask formatter with the system's decimal separator.
QString Maska(double v, const char* maska);

// A number for a field: thousands grouped by blanks, at most two
// decimals and no separator left standing alone ("8 356", "1 234.5").
QString Liczba_w_polu(double v);

}  // namespace app::belka
