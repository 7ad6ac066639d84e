/*
 * Shows the notice that ends a run when a web is too slender for shear. It holds a warning icon,
 * the explanation from model_.Teksty, the web height and thickness in millimetres, and a sketch of
 * an I-section painted in code. The subscript "w" of each value line is a separate small label.
 * showEvent places it over blanks in the text once the layout has given the labels their geometry.
 * No exit handler is set, so only OK closes the window.
 */
#include "vq_622.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include "app/registry.h"
#include "core/model.h"
#include "core/numbers.h"
#include "section/check.h"

namespace {

QFont Czcionka(double punkty) {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    return f;
}

// The sketch beside the text: an I-section with its clear web height h_w
// and web thickness t_w.
QPixmap Szkic_srodnika() {
    const int W = 120, H = 150;
    QPixmap p(W, H);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double x0 = 18, b = 70, tf = 12, tw = 8, y0 = 14, h = 122;
    const double xs = x0 + b / 2 - tw / 2;
    QPainterPath obrys;
    obrys.moveTo(x0, y0);
    obrys.lineTo(x0 + b, y0);
    obrys.lineTo(x0 + b, y0 + tf);
    obrys.lineTo(xs + tw, y0 + tf);
    obrys.lineTo(xs + tw, y0 + h - tf);
    obrys.lineTo(x0 + b, y0 + h - tf);
    obrys.lineTo(x0 + b, y0 + h);
    obrys.lineTo(x0, y0 + h);
    obrys.lineTo(x0, y0 + h - tf);
    obrys.lineTo(xs, y0 + h - tf);
    obrys.lineTo(xs, y0 + tf);
    obrys.lineTo(x0, y0 + tf);
    obrys.closeSubpath();
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QColor(200, 200, 200));
    g.drawPath(obrys);

    // the clear web height, dimensioned on the right
    g.setPen(QPen(Qt::darkBlue, 1));
    // The dimension line stands at x 102, 14 px right of the flanges, between y 26 and 124. Those
    // are the inner faces of the flanges, so it measures the clear web height.
    const double xw = x0 + b + 14, ya = y0 + tf, yb = y0 + h - tf;
    g.drawLine(QPointF(xs + tw + 2, ya), QPointF(xw + 4, ya));
    g.drawLine(QPointF(xs + tw + 2, yb), QPointF(xw + 4, yb));
    g.drawLine(QPointF(xw, ya), QPointF(xw, yb));
    // Both strokes go 6 px down from p1 when kier is 1, so the head points up at the top end; with
    // kier -1 it points down at the bottom end.
    auto grot = [&g](QPointF p1, double kier) {
        g.drawLine(p1, p1 + QPointF(-3, 6 * kier));
        g.drawLine(p1, p1 + QPointF(3, 6 * kier));
    };
    grot(QPointF(xw, ya), 1);
    grot(QPointF(xw, yb), -1);
    QFont f = Czcionka(9);
    f.setItalic(true);
    g.setFont(f);
    g.drawText(QPointF(xw + 4, (ya + yb) / 2), "h");
    QFont fi = Czcionka(7);
    fi.setItalic(true);
    g.setFont(fi);
    g.drawText(QPointF(xw + 10, (ya + yb) / 2 + 3), "w");

    // the web thickness, marked across the web
    const double yt = y0 + h / 2 + 24;
    g.setFont(f);
    // At y 99, two 12 px lines come in from each side and stop at the web's faces, marking its
    // thickness.
    g.drawLine(QPointF(xs - 12, yt), QPointF(xs, yt));
    g.drawLine(QPointF(xs + tw, yt), QPointF(xs + tw + 12, yt));
    g.drawText(QPointF(xs - 16, yt - 4), "t");
    g.setFont(fi);
    g.drawText(QPointF(xs - 11, yt - 1), "w");
    return p;
}

// A formula of the text ("hw / tw > 72 ε") is kept on one line: the
// blanks around its operators and between a number and its Greek factor
// do not break.
QString Wzory_bez_lamania(QString t) {
    // The look-ahead leaves the next character unconsumed, so in "a / b > c" the b can start the
    // next match and both operators are joined. The captured character is written back through \1.
    static const QRegularExpression wokol_znaku(QStringLiteral("(\\S) ([/<>=≤≥]) (?=\\S)"));
    // A digit, a blank and a Greek letter, as in "72 ε", keep the digit and turn the blank into a
    // no-break space.
    static const QRegularExpression liczba_i_litera(QStringLiteral("(\\d) (?=[α-ωΑ-Ω])"));
    const QChar nbsp(0x00A0);
    t.replace(wokol_znaku, QStringLiteral("\\1") + nbsp + QStringLiteral("\\2") + nbsp);
    t.replace(liczba_i_litera, QStringLiteral("\\1") + nbsp);
    return t;
}

}  // namespace

Vq_622::Vq_622(core::Model& model, QWidget* parent) : Okno_zatrzymania(parent), model_(model) {
    setObjectName("Vq_622");
    setFont(Czcionka(12));

    Picture2_ = new QLabel(this);
    Picture2_->setObjectName("Picture2");
    Picture2_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Picture2_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < 2; ++i) {
        Label2_[i] = new QLabel(this);
        Label2_[i]->setObjectName(QString("Label2(%1)").arg(i));
        // the subscript "w" of h_w and t_w, laid over the blanks after the letter
        Label3_[i] = new QLabel("w", this);
        Label3_[i]->setObjectName(QString("Label3(%1)").arg(i));
        Label3_[i]->setFont(Czcionka(8));
    }
    // Form_Load appends each value to these prefixes, so it has to run exactly once after they are
    // set.
    Label2_[0]->setText("h    = ");
    Label2_[1]->setText("t    = ");

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName("Picture1");
    Picture1_->setPixmap(Szkic_srodnika());
    Picture1_->setFrameShape(QFrame::Box);
    Picture1_->setAlignment(Qt::AlignCenter);

    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    cmdOK_->setMinimumWidth(96);
    connect(cmdOK_, &QPushButton::clicked, this, &Vq_622::cmdOK_Click);

    auto* wartosci = new QVBoxLayout;
    wartosci->setSpacing(2);
    wartosci->addWidget(Label2_[0]);
    wartosci->addWidget(Label2_[1]);

    auto* tekst = new QVBoxLayout;
    tekst->addWidget(Label1_, 1);
    tekst->addSpacing(6);
    tekst->addLayout(wartosci);

    auto* gora = new QHBoxLayout;
    gora->setSpacing(12);
    gora->addWidget(Picture2_, 0, Qt::AlignTop);
    gora->addLayout(tekst, 1);
    gora->addWidget(Picture1_, 0, Qt::AlignTop);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(cmdOK_);
    dol->addStretch(1);

    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(14, 14, 14, 12);
    calosc->addLayout(gora, 1);
    calosc->addSpacing(8);
    calosc->addLayout(dol);

    Form_Load();
}

void Vq_622::Form_Load() {
    const auto& t = model_.Teksty;
    // Entries 10 and 19 of model_.Teksty give the title and the explanation, and the explanation
    // passes through Wzory_bez_lamania first.
    setWindowTitle(QString::fromStdString(t[10]));
    Label1_->setText(Wzory_bez_lamania(QString::fromStdString(t[19])));
    const char sep = core::separator_dziesietny();
    // When no thickness is available, 0.0 mm is shown.
    const float grubosc = section::Grubosc_srodnika(model_).value_or(0.0f);
    Label2_[0]->setText(Label2_[0]->text() +
                        QString::fromStdString(core::formatuj_maska(model_.Wlasciwosci.Hw, "###0.0", sep)) + " mm");
    Label2_[1]->setText(Label2_[1]->text() + QString::fromStdString(core::formatuj_maska(grubosc, "##0.0", sep)) +
                        " mm");
    // 6450 x 2775 twips at 15 twips a pixel; wider where the text needs it
    setMinimumSize(430, 185);
    Label1_->setMinimumWidth(260);
    // adjustSize lets the window grow past its minimum when the wrapped text needs more height.
    adjustSize();
}

// Placement waits for the show, because label geometry is final only after the layout has run. It
// is redone at every show.
void Vq_622::showEvent(QShowEvent* e) {
    Okno_zatrzymania::showEvent(e);
    for (int i = 0; i < 2; ++i) {
        // just right of the letter, its baseline a little below the line's
        const QFontMetrics fm(Label2_[i]->font());
        const QFontMetrics fw(Label3_[i]->font());
        const QRect r = Label2_[i]->geometry();
        // linia is the baseline of the big text, taking it as vertically centred in its label: the
        // top, plus half the spare height, plus the ascent.
        const int linia = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
        Label3_[i]->resize(Label3_[i]->sizeHint());
        // x is 1 px past the first letter. The small label's bottom edge goes the small font's
        // descent plus 2 px below the big baseline, so its own baseline sits about 2 px lower.
        Label3_[i]->move(r.left() + fm.horizontalAdvance(Label2_[i]->text().left(1)) + 1,
                         linia + fw.descent() + 2 - Label3_[i]->height());
        // raise puts the subscript on top of its siblings, so Label2_ cannot cover it.
        Label3_[i]->raise();
    }
}

// Zamknij sets the closing flag and accepts; the model is not changed.
void Vq_622::cmdOK_Click() { Zamknij(); }

QUORZEL_OKNO(Vq_622) {
    Vq_622 okno(model, parent);
    okno.exec();
}
