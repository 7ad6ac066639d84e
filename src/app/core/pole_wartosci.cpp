#include "app/core/pole_wartosci.h"

#include <QLineEdit>
#include <QVariant>

#include "core/numbers.h"

namespace app {

namespace {
constexpr const char* WARTOSC = "quorzel_wartosc";
constexpr const char* TEKST = "quorzel_tekst_wartosci";
}  // namespace

void Pokaz_wartosc(QLineEdit* pole, float wartosc, std::string_view maska) {
    const QString tekst =
        QString::fromStdString(core::formatuj_dokladnie(wartosc, maska, core::separator_dziesietny()));
    pole->setText(tekst);
    pole->setProperty(WARTOSC, QVariant(wartosc));
    pole->setProperty(TEKST, tekst);
}

std::optional<float> Wartosc_niezmieniona(const QLineEdit* pole) {
    const QVariant w = pole->property(WARTOSC);
    const QVariant t = pole->property(TEKST);
    if (!w.isValid() || !t.isValid() || pole->text() != t.toString()) return std::nullopt;
    return w.toFloat();
}

}  // namespace app
