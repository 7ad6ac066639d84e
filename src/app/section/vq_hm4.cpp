/*
 * Shows the current section drawn to scale beside its gross properties and weight, in a fixed-size
 * light yellow window laid out in twips. Form_Load draws the section into an image at the screen's
 * pixel density. It collects the property lines with twip positions in wydruk_, and places the
 * weight label and the OK button absolutely. paintEvent then prints wydruk_, turning each "_{...}"
 * into a subscript. OK signals the Port and accepts; Escape or the window's close run the same
 * path once, guarded by zamykanie_.
 */
#include "app/section/vq_hm4.h"

#include <cmath>
#include <string>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/registry.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "drawing/image_canvas.h"
#include "drawing/section_drawing.h"

QUORZEL_OKNO(Vq_Hm4) {
    Vq_Hm4 w(model, port, parent);
    w.exec();
}

namespace {

// Sizes of the window, in twips.
constexpr int SZEROKOSC_OKNA = 7545;
constexpr int WYSOKOSC_OKNA = 3780;
// The weight line and the OK button sit two text lines lower than in the
// window without the shear areas.
constexpr int NIZEJ = 420;
constexpr int BOK_RYSUNKU = 2505;

// Light yellow, the window's background and the drawing's.
const QColor JASNOZOLTY(255, 255, 192);
constexpr drawing::Kolor TLO_RYSUNKU{255, 255, 192};

struct Napisy {
    const char* tytul;
    const char* tmax;
    const char* pole;
    const char* Jy;
    const char* Wy;
    const char* Wypl;
    const char* skret;
    const char* scinanie;
    const char* ciezar;
    const char* spoiny;
};

// A text "_{...}" is drawn as a subscript (see Vq_Hm4::paintEvent).
constexpr Napisy POLSKIE{
    "Quorzel  - Właściwości przekroju", "Max. grubość ścianki t_{max} = ", "Pole przekroju A = ",
    "Moment bezwładności J_{y} = ",     "Wskaźnik wytrzymałości W_{y} = ", "Wskaźnik wytrzym. plast. W_{pl,y} = ",
    "Wskaźnik wytrzym. na skręcanie:",  "Pole przy ścinaniu A_{v,z} = ",   "Ciężar ",
    " (bez uwzgl. ciężaru spoin)"};
constexpr Napisy ANGIELSKIE{
    "Quorzel  - Section properties",  "Max. wall thickness t_{max} = ", "Cross section area A = ",
    "Second moment of area I_{y} = ", "Section modulus W_{y} = ",       "Plastic section modulus W_{pl,y} = ",
    "Section modulus for torsion:",   "Shear area A_{v,z} = ",          "Weight ",
    " (weight of welds not included)"};

// A property with as many decimals as its size needs, thousands grouped
// as everywhere else ("16 266", "47 865", "80.5", "18.80").
std::string F(float v) {
    const float a = std::fabs(v);
    const char* maska = a < 50 ? "### ### ##0.00" : a <= 500 ? "### ### ##0.0" : "### ### ##0";
    return core::formatuj_maska(v, maska, core::separator_dziesietny());
}

}  // namespace

Vq_Hm4::Vq_Hm4(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), port_(port) {
    setObjectName("Vq_Hm4");
    Form_Load();
}

// Twips times dots per inch over 1440, rounded: at 96 dpi the 7545 by 3780 window becomes 503 by
// 252 px.
int Vq_Hm4::piksele(double twipy) const { return static_cast<int>(std::lround(twipy * logicalDpiX() / 1440.0)); }

QFont Vq_Hm4::czcionka_okna() const { return drawing::czcionka_powierzchni(8.25, true); }

void Vq_Hm4::Form_Load() {
    const Napisy& n = model_.jezyk == 1 ? ANGIELSKIE : POLSKIE;
    setWindowTitle(QString::fromUtf8(n.tytul));
    setFont(czcionka_okna());
    // The size is fixed, so the absolute positions below keep their place.
    setFixedSize(piksele(SZEROKOSC_OKNA), piksele(WYSOKOSC_OKNA));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, JASNOZOLTY);
    setPalette(pal);
    setAutoFillBackground(true);

    // The section, drawn at the screen's own pixel density.
    Picture3_ = new QLabel(this);
    Picture3_->setObjectName("Picture3");
    Picture3_->setGeometry(0, 0, piksele(BOK_RYSUNKU), piksele(BOK_RYSUNKU));
    double dpr = devicePixelRatioF();
    // Twips per image pixel shrink with the device pixel ratio, so the image gets that many more
    // pixels, and setDevicePixelRatio shows it at logical size. At 96 dpi and ratio 2 a pixel is
    // 7.5 twips, and Picture3_ is 167 px square.
    double twipy_piksela = 1440.0 / (logicalDpiX() * dpr);
    auto W = static_cast<core::int16>(BOK_RYSUNKU);
    drawing::Powierzchnia_obrazu rysunek(W, W, twipy_piksela, TLO_RYSUNKU);
    drawing::Rysuj_przekroj(model_, rysunek, W, W);
    QPixmap obraz = QPixmap::fromImage(rysunek.obraz());
    obraz.setDevicePixelRatio(dpr);
    Picture3_->setPixmap(obraz);

    // The properties, one to a line.
    const core::Wlasciwosci_przekroju& w = model_.Wlasciwosci;
    char sep = core::separator_dziesietny();
    const std::pair<int, std::string> wiersze[] = {
        {2700, model_.Nazwa_profilu},
        {2700, n.tmax + core::formatuj_maska(w.Tmax, "###.0", sep) + " mm"},
        {2700, n.pole + F(w.A) + " cm²"},
        {2700, n.Jy + F(w.Jy) + " cm⁴"},
        {4600, std::string(model_.jezyk == 1 ? "I_{z} = " : "J_{z} = ") + F(w.Jz) + " cm⁴"},
        {2700, n.Wy + F(w.Wy) + " cm³"},
        {4850, "W_{z} = " + F(w.Wz) + " cm³"},
        {2700, n.Wypl + F(w.Wypl) + " cm³"},
        {4850, "W_{pl,z} = " + F(w.Wzpl) + " cm³"},
        // the shear areas of the shear resistances (Vz, Vy)
        {2700, n.scinanie + F(w.Pole_scinania_z) + " cm²"},
        {4850, "A_{v,y} = " + F(w.Pole_scinania_y) + " cm²"},
        {2700, n.skret},
        {4850, "W_{T} = " + F(w.WT) + " cm³"},
    };
    // One line step is the font height converted from pixels to twips, so the rows follow the
    // font; the first row is at 100 twips.
    int wiersz = static_cast<int>(std::lround(QFontMetrics(font()).height() * 1440.0 / logicalDpiY()));
    int y = 100;
    for (const auto& [x, tekst] : wiersze) {
        wydruk_.push_back({x, y, QString::fromStdString(tekst)});
        y += wiersz;
    }

    // Labels of the multi-branch torsion sum, not used by a single section.
    auto* wt0 = new QLabel("cm³", this);
    wt0->setObjectName("WTcm3(0)");
    wt0->hide();
    auto* wt1 = new QLabel(QString::fromUtf8("(suma wskaźników gałęzi)   WT ="), this);
    wt1->setObjectName("WTcm3(1)");
    wt1->hide();

    // The weight is the area times a fixed factor, with one decimal. A section whose code is
    // "DTSS" gets the note that welds are left out.
    std::string ciezar = n.ciezar + core::formatuj_maska(w.A * 0.785, "####0.0", sep) + " kg/m";
    if (model_.Kod_przekroju == "DTSS") ciezar += n.spoiny;
    lblCiezar_ = new QLabel(QString::fromStdString(ciezar), this);
    lblCiezar_->setObjectName("lblCiezar");
    // The background is translucent so the window's yellow shows through.
    lblCiezar_->setAttribute(Qt::WA_TranslucentBackground);
    lblCiezar_->adjustSize();
    lblCiezar_->move(piksele(2760), piksele(2640 + NIZEJ));
    lblCiezar_->show();

    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setToolTip("Kontynuacja...");
    // Below the weight line, which may run as far as the right edge.
    cmdOK_->setGeometry(piksele(6210), piksele(2895 + NIZEJ), piksele(1215), piksele(375));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &Vq_Hm4::cmdOK_Click);

    // Centred on the screen.
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        QRect g = ekran->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void Vq_Hm4::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    QFontMetrics fm(font());
    // "_{...}" is a subscript: smaller and lowered, as the report sets it.
    QFont maly = font();
    // The subscript font is 72 percent of the window font, and it is drawn lowered by the window
    // font's descent.
    maly.setPointSizeF(font().pointSizeF() * 0.72);
    const QFontMetrics fmm(maly);
    for (const Wiersz& w : wydruk_) {
        int x = piksele(w.x);
        const int y = piksele(w.y) + fm.ascent();
        const QString& t = w.tekst;
        // Each pass draws the plain text up to the next "_{" and moves x by its width. It then
        // draws the part up to the next "}" as a subscript and carries on after it. "W_{pl,y} = 8"
        // draws "W", then "pl,y", then " = 8". A "_{" with no closing brace is printed as plain
        // text with the rest of the line.
        for (int i = 0; i < t.size();) {
            const int a = t.indexOf("_{", i);
            const int b = a < 0 ? -1 : t.indexOf('}', a);
            const QString zwykly = t.mid(i, (a < 0 || b < 0 ? t.size() : a) - i);
            p.setFont(font());
            p.drawText(x, y, zwykly);
            x += fm.horizontalAdvance(zwykly);
            if (a < 0 || b < 0) break;
            const QString indeks = t.mid(a + 2, b - a - 2);
            p.setFont(maly);
            p.drawText(x, y + fm.descent(), indeks);
            x += fmm.horizontalAdvance(indeks);
            i = b + 1;
        }
    }
}

void Vq_Hm4::cmdOK_Click() {
    // The Port is signalled, then zamykanie_ is set, so a later reject or close event does not
    // signal a second time.
    port_.sygnal();
    zamykanie_ = true;
    accept();
}

// Escape and the window manager's close act as the OK button.
void Vq_Hm4::reject() {
    if (!zamykanie_) cmdOK_Click();
}

void Vq_Hm4::closeEvent(QCloseEvent* e) {
    if (!zamykanie_) {
        cmdOK_Click();
    }
    // The close event is always accepted, so a close from the window manager does close the
    // window.
    e->accept();
}
