/*
 * Sets up the application before its first window and implements the small controls declared
 * beside it. Styl_programu wraps the platform style and draws the two toolbar-extension chevrons
 * itself, and Ustaw_styl_programu installs it and copies the active palette into the inactive
 * group. Several controls put their drawing off until first shown: Przycisk_obrazkowy holds a
 * transparent placeholder of the final size, Obrazek keeps a pointer into a Lista_obrazow with a
 * 1-based index, and Lista_obrazow draws each picture once and caches it. Etykieta_wzoru splits
 * its markup into styled runs that it measures and paints itself.
 */
#include "app/core/controls.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "core/files.h"
#include "core/numbers.h"
#include "core/odmowa.h"
#include "core/port.h"
#include "core/sterta.h"

namespace app {

namespace {

class Styl_programu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Each chevron is made once per orientation and cached in the mutable members. Its colour is
    // the ButtonText of the widget that first asks for it, or black when no widget is given, and
    // later requests get that same icon whatever their widget's palette.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opcja, const QWidget* w) const override {
        if (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(sp, opcja, w);
        const bool pozioma = sp == SP_ToolBarHorizontalExtensionButton;
        QIcon& ikona = pozioma ? pozioma_ : pionowa_;
        if (ikona.isNull()) ikona = szewron(pozioma, w ? w->palette().color(QPalette::ButtonText) : Qt::black);
        return ikona;
    }

private:
    // Two small chevrons pointing on (right, or down), 8 by 8 pixels.
    static QIcon szewron(bool pozioma, const QColor& kolor) {
        QIcon ikona;
        // A 1x and a 2x pixmap go into the icon, so a larger size can be served without scaling.
        // The painter's scale keeps the drawing in the same 8-unit coordinates for both.
        for (int skala : {1, 2}) {
            QPixmap px(8 * skala, 8 * skala);
            px.fill(Qt::transparent);
            QPainter p(&px);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(skala, skala);
            // For the vertical chevron a point (x, y) is drawn at (8 - y, x): turned a quarter
            // clockwise and moved 8 right so that it stays inside the square. The tips that
            // pointed right now point down.
            if (!pozioma) p.translate(8, 0), p.rotate(90);
            p.setPen(QPen(kolor, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (double x : {1.0, 4.5}) {
                QPainterPath s;
                s.moveTo(x, 1.5);
                s.lineTo(x + 2.5, 4);
                s.lineTo(x, 6.5);
                p.drawPath(s);
            }
            p.end();
            ikona.addPixmap(px);
        }
        return ikona;
    }
    mutable QIcon pozioma_, pionowa_;
};

}  // namespace

void Ustaw_styl_programu(QApplication& app) {
    // A second call finds the program's style already in place and returns, so the style never
    // wraps itself.
    if (dynamic_cast<Styl_programu*>(QApplication::style())) return;
    // The base style is made anew from the current style's name rather than handed over, since
    // QApplication deletes the style it owns when a new one is set.
    app.setStyle(new Styl_programu(QApplication::style()->name()));
    // A window looks the same when another is in front of it: opening a
    // dialog then does not repaint every control of the window under it.
    QPalette p = QApplication::palette();
    // Every role's Active brush is copied into the Inactive group; NoRole is skipped, as it names
    // no real colour.
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto rola = static_cast<QPalette::ColorRole>(r);
        if (rola != QPalette::NoRole) p.setBrush(QPalette::Inactive, rola, p.brush(QPalette::Active, rola));
    }
    app.setPalette(p);
}

void Przygotuj_program(QApplication& app, const std::filesystem::path& folder) {
    core::Zatrzymuj_duze_bloki();  // a later compute finds its pages in place
    Ustaw_styl_programu(app);
    core::ustaw_folder_programu(folder);
    core::usun_stare_pliki_tymczasowe(core::folder_programu());
    const QString dp = QLocale().decimalPoint();
    core::ustaw_separator_dziesietny(dp == "," ? ',' : '.');
}

Zakladki::Zakladki(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(false);
    setUsesScrollButtons(false);
}

void Zakladki::ustaw_rozmiar_z_okna() {
    z_okna_ = true;
    // The page stack would otherwise take the smallest size of every page
    // as its least size, and, shown before it is placed, size itself to
    // the largest.
    if (auto* stos = findChild<QStackedWidget*>()) {
        stos->setMinimumSize(1, 1);
        stos->resize(1, 1);
    }
}

// With z_okna_ set the preferred size equals the minimum, so the window's layout decides the size,
// not the largest page.
QSize Zakladki::sizeHint() const { return z_okna_ ? minimumSizeHint() : QTabWidget::sizeHint(); }

QSize Zakladki::minimumSizeHint() const {
    if (!z_okna_) return QTabWidget::minimumSizeHint();
    // The tab row and the frame only; the pages fill what the window gives.
    return tabBar()->minimumSizeHint() + QSize(4, 4);
}

bool Zakladki::hasHeightForWidth() const { return z_okna_ ? false : QTabWidget::hasHeightForWidth(); }

Przycisk_obrazkowy::Przycisk_obrazkowy(const QString& nazwa, const QPixmap& obraz, const QString& tekst,
                                       QWidget* parent, Qt::ToolButtonStyle styl)
    : QToolButton(parent) {
    setObjectName(nazwa);
    setIcon(QIcon(obraz));
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a picture drawn at 2x
    // gives its logical size as the icon size.
    setIconSize(obraz.deviceIndependentSize().toSize());
    setText(tekst);
    setToolButtonStyle(styl);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

Przycisk_obrazkowy::Przycisk_obrazkowy(const QString& nazwa, QSize rozmiar, std::function<QPixmap()> rysunek,
                                       const QString& tekst, QWidget* parent, Qt::ToolButtonStyle styl)
    : Przycisk_obrazkowy(nazwa, QPixmap(), tekst, parent, styl) {
    // Until it is drawn, a clear picture of its size holds its place, so
    // that the button is laid out as it will look.
    static std::map<std::pair<int, int>, QPixmap> puste;
    // One placeholder is made per size, kept for the program's life and shared by every button of
    // that size; for example, two 32 by 32 buttons get the same transparent pixmap.
    QPixmap& pusty = puste[{rozmiar.width(), rozmiar.height()}];
    if (pusty.isNull()) {
        pusty = QPixmap(rozmiar);
        pusty.fill(Qt::transparent);
    }
    setIcon(QIcon(pusty));
    setIconSize(rozmiar);
    rysunek_ = std::move(rysunek);
}

void Przycisk_obrazkowy::showEvent(QShowEvent* e) {
    if (rysunek_) {
        const QPixmap p = rysunek_();
        // The drawing function is dropped before the icon is set, so later shows keep the drawn
        // picture and never call it again.
        rysunek_ = nullptr;
        setIcon(QIcon(p));
    }
    QToolButton::showEvent(e);
}

Obrazek::Obrazek(const QString& nazwa, QWidget* parent) : QLabel(parent) {
    setObjectName(nazwa);
    setAlignment(Qt::AlignCenter);
}

Etykieta_wzoru::Etykieta_wzoru(const QString& znaczniki, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    ustaw(znaczniki);
}

void Etykieta_wzoru::ustaw(const QString& znaczniki) {
    setText(znaczniki);
    kawalki_.clear();
    bool kursywa = false, indeks = false;
    QString t;
    auto dodaj = [&] {
        if (!t.isEmpty()) kawalki_.push_back({t, kursywa, indeks});
        t.clear();
    };
    // One pass over the text: at each position the four tags are tried, and a match first closes
    // the run so far with the old styles. For example, "<i>M</i><sub><i>y</i></sub> =" gives M in
    // italics, y in italics as a subscript, and " =" plain. Any other tag, such as "<b>", is kept
    // as literal characters.
    for (qsizetype i = 0; i < znaczniki.size();) {
        static const std::pair<const char*, int> ZNACZNIKI[] = {{"<i>", 1}, {"</i>", 2}, {"<sub>", 3}, {"</sub>", 4}};
        bool znacznik = false;
        for (const auto& [z, kod] : ZNACZNIKI)
            if (QStringView(znaczniki).mid(i).startsWith(QLatin1String(z))) {
                dodaj();
                // Codes 1 and 2 switch italics on and off, and 3 and 4 the subscript. Nesting is
                // not counted, so a single closing tag ends the style.
                if (kod <= 2) kursywa = kod == 1;
                else indeks = kod == 3;
                i += static_cast<qsizetype>(std::strlen(z));
                znacznik = true;
                break;
            }
        if (!znacznik) t += znaczniki[i++];
    }
    dodaj();
    updateGeometry();
    update();
}

QFont Etykieta_wzoru::czcionka(const Kawalek& k) const {
    QFont f = font();
    f.setItalic(k.kursywa);
    // A subscript two thirds of the size, as rich text sets it.
    if (k.indeks) f.setPointSizeF(f.pointSizeF() * 2 / 3);
    return f;
}

QSize Etykieta_wzoru::sizeHint() const {
    const QFontMetricsF fm(font());
    double w = 0, h = fm.height();
    for (const Kawalek& k : kawalki_) {
        const QFontMetricsF m(czcionka(k));
        w += m.horizontalAdvance(k.tekst);
        // A subscript sits a third of its own ascent below the baseline, so the line grows only
        // when that drop and its descent reach lower than the plain face's height.
        if (k.indeks) h = std::max(h, fm.ascent() + m.ascent() / 3 + m.descent());
    }
    const QMargins mg = contentsMargins();
    return QSize(static_cast<int>(std::ceil(w)) + 2 + mg.left() + mg.right(),
                 static_cast<int>(std::ceil(h)) + mg.top() + mg.bottom());
}

void Etykieta_wzoru::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetricsF fm(font());
    const QRect r = contentsRect();
    const QSize s = sizeHint();
    double x = r.left() + 1;
    if (alignment() & Qt::AlignRight) x = r.right() - s.width() + 2;
    else if (alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - s.width()) / 2.0 + 1;
    // The baseline of the letters where a plain label of the face has it;
    // a subscript hangs into the room below.
    const double y = r.top() + (r.height() - fm.height()) / 2.0 + fm.ascent();
    for (const Kawalek& k : kawalki_) {
        const QFont f = czcionka(k);
        p.setFont(f);
        const QFontMetricsF m(f);
        p.drawText(QPointF(x, k.indeks ? y + m.ascent() / 3 : y), k.tekst);
        x += m.horizontalAdvance(k.tekst);
    }
}

void Obrazek::ustaw(const QPixmap& p) {
    lista_ = nullptr;
    setPixmap(p);
    setMinimumSize(p.deviceIndependentSize().toSize());
}

void Obrazek::ustaw(const Lista_obrazow& lista, int k) {
    // A visible box gets no further showEvent, so its picture is drawn at once. Otherwise only the
    // pointer, the index and the size are kept, so the list must outlive the box at least until
    // the box is shown.
    if (isVisible()) {
        lista_ = nullptr;
        ustaw(lista.obraz(k));
        return;
    }
    lista_ = &lista;
    nr_ = k;
    setMinimumSize(lista.rozmiar(k));
}

void Obrazek::showEvent(QShowEvent* e) {
    if (lista_) {
        const Lista_obrazow* l = lista_;
        lista_ = nullptr;
        ustaw(l->obraz(nr_));
    }
    QLabel::showEvent(e);
}

void Obrazek::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only when the left button is released inside the box, so pressing and then
    // moving out before release sends nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit klikniety();
    QLabel::mouseReleaseEvent(e);
}

Lista_obrazow::Lista_obrazow(const QString& nazwa, std::vector<QPixmap> obrazy, QObject* parent)
    : QObject(parent), obrazy_(obrazy.begin(), obrazy.end()) {
    setObjectName(nazwa);
}

Lista_obrazow::Lista_obrazow(const QString& nazwa, std::vector<Rysunek> rysunki, QObject* parent)
    : QObject(parent), obrazy_(rysunki.size()), rysunki_(std::move(rysunki)) {
    setObjectName(nazwa);
}

QPixmap Lista_obrazow::obraz(int k) const {
    // Indexes are 1-based: k = 1 reads slot 0, and k = 0 or k = liczba() + 1 gives an empty
    // pixmap.
    if (k < 1 || k > liczba()) return {};
    auto& o = obrazy_[static_cast<size_t>(k - 1)];
    if (!o) o = rysunki_[static_cast<size_t>(k - 1)].rysuj();
    return *o;
}

QSize Lista_obrazow::rozmiar(int k) const {
    if (k < 1 || k > liczba()) return {};
    const auto& o = obrazy_[static_cast<size_t>(k - 1)];
    if (o) return o->deviceIndependentSize().toSize();
    return rysunki_[static_cast<size_t>(k - 1)].rozmiar;
}

void Przejdz_do_pola(QWidget& okno, const core::Odmowa& o) {
    if (o.kontrolka.empty()) return;
    // The field is looked up by object name among all descendants of okno, so an empty or unknown
    // name leaves the focus where it is.
    auto* w = okno.findChild<QWidget*>(QString::fromStdString(o.kontrolka));
    if (!w) return;
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w); e && o.zaznacz) e->selectAll();
}

}  // namespace app
