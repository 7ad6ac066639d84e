/*
 * Holds the beam tool's shared model and formats numbers with the system's decimal separator.
 */
#include "belka_okna.h"

#include <QLineEdit>

#include "beam/podpory.h"
#include "core/numbers.h"
#include "core/port.h"

namespace app::belka {

beam::Belka& Belka_programu() {
    // A function-local static: created on the first call, and the same object on every later call.
    static beam::Belka b;
    return b;
}

QString Maska(double v, const char* maska) {
    return QString::fromStdString(core::formatuj_maska(v, maska, core::separator_dziesietny()));
}

QString Liczba_w_polu(double v) {
    QString t = Maska(v, "### ### ##0.##");
    if (t.endsWith(QChar(core::separator_dziesietny()))) t.chop(1);
    return t;
}

}  // namespace app::belka
