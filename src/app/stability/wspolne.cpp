#include "app/stability/wspolne.h"

#include <filesystem>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/port.h"

namespace app::statecznosc {

QFont Czcionka(double punkty, bool pogrubiona) {
    QFont f;
    f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

QPixmap Obraz_programu(const std::string& nazwa) { return app::obrazy::Obraz_z_pliku(core::plik_programu(nazwa)); }

std::array<Przycisk_obrazkowy*, 2> Para_przyciskow(QWidget* rodzic, QBoxLayout* uklad, const char* rdzen,
                                                   obrazy::Ikona ikona, const char* polski, const char* angielski,
                                                   int jezyk) {
    std::array<Przycisk_obrazkowy*, 2> para{};
    for (int i = 0; i < 2; ++i) {
        para[i] = new Przycisk_obrazkowy(QString("%1(%2)").arg(rdzen).arg(i), obrazy::Ikona_przycisku(ikona),
                                         QString::fromUtf8(i == 0 ? polski : angielski), rodzic,
                                         Qt::ToolButtonTextBesideIcon);
        para[i]->setMinimumSize(112, 34);
        uklad->addWidget(para[i]);
    }
    // Hide both, then show the element of the language.
    for (auto* b : para) b->hide();
    para[jezyk == 1 ? 1 : 0]->show();
    return para;
}

Przycisk_zawijany::Przycisk_zawijany(const QString& nazwa, QWidget* rodzic) : QPushButton(rodzic) {
    setObjectName(nazwa);
    setAutoDefault(false);
}

QSize Przycisk_zawijany::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance("m = 0.7") + 14, 2 * fm.height() + 8};
}

void Przycisk_zawijany::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

QString Plaszczyzna_wyboczenia(int p, int jezyk) {
    if (jezyk == 1) return p == 0 ? "plane xz (buckling about y)" : "plane xy (buckling about z)";
    return QString::fromUtf8(p == 0 ? "płaszczyzna xz (wyboczenie względem osi y)"
                                    : "płaszczyzna xy (wyboczenie względem osi z)");
}

}  // namespace app::statecznosc
