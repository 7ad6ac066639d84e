#include "ikony_raportu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <map>

namespace ikony {

namespace {

const QColor GRANAT(0x1d, 0x3a, 0x5c);
const QColor NIEBIESKI(0x2f, 0x6d, 0xb5);
const QColor SZARY(0x5a, 0x60, 0x68);
const QColor JASNY(0xe9, 0xee, 0xf4);
const QColor ZIELONY(0x2e, 0x8b, 0x3e);
const QColor CZERWONY(0xc0, 0x39, 0x2b);

template <class F>
QIcon rysuj(F f) {
    QIcon ikona;
    for (int rozmiar : {32, 64}) {
        QPixmap px(rozmiar, rozmiar);
        px.fill(Qt::transparent);
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(rozmiar / 32.0, rozmiar / 32.0);
        f(p);
        p.end();
        ikona.addPixmap(px);
    }
    return ikona;
}

void drukarka(QPainter& p) {
    p.setPen(QPen(SZARY, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 9));  // paper in
    p.setBrush(JASNY);
    p.drawRoundedRect(QRectF(3, 11, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 18, 16, 11));  // paper out
    p.setPen(QPen(NIEBIESKI, 1.2));
    p.drawLine(QPointF(11, 22), QPointF(21, 22));
    p.drawLine(QPointF(11, 25), QPointF(18, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(ZIELONY);
    p.drawEllipse(QPointF(25.5, 14.5), 1.3, 1.3);
}

void dokument(QPainter& p, QRectF r) {
    p.setPen(QPen(SZARY, 1.2));
    p.setBrush(Qt::white);
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right() - 6, r.top());
    s.lineTo(r.right(), r.top() + 6);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    p.drawPath(s);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

void strzalka(QPainter& p, QPointF a, QPointF b, const QColor& k, double grubosc) {
    p.setPen(QPen(k, grubosc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    QLineF l(b, a);
    QLineF g1 = l, g2 = l;
    g1.setLength(6);
    g2.setLength(6);
    g1.setAngle(l.angle() + 40);
    g2.setAngle(l.angle() - 40);
    p.drawLine(g1);
    p.drawLine(g2);
}

}  // namespace

namespace {
QIcon narysuj_przycisk_wynikow(const QString& klucz);
}  // namespace

QIcon Przycisk_wynikow(const QString& klucz) {
    // Drawn once a session: every results window shows the same faces.
    // The cache is never destroyed, so no icon outlives the application's
    // painting machinery on the way out.
    static auto* pamiec = new std::map<QString, QIcon>;
    auto it = pamiec->find(klucz);
    if (it == pamiec->end()) it = pamiec->emplace(klucz, narysuj_przycisk_wynikow(klucz)).first;
    return it->second;
}

namespace {
QIcon narysuj_przycisk_wynikow(const QString& klucz) {
    if (klucz == "Drukuj") return rysuj(drukarka);
    if (klucz == "Drukujw")
        return rysuj([](QPainter& p) {
            drukarka(p);
            p.setPen(QPen(GRANAT, 1));
            p.setBrush(QColor(0xff, 0xd8, 0x4d));
            p.drawRoundedRect(QRectF(18, 1, 13, 10), 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(GRANAT);
            for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(21.2 + 3.3 * k, 6), 1, 1);
        });
    if (klucz == "ZapiszEMF")
        return rysuj([](QPainter& p) {
            dokument(p, QRectF(6, 2, 20, 27));
            p.setPen(Qt::NoPen);
            p.setBrush(CZERWONY);
            p.drawRect(QRectF(4, 15, 17, 8));
            QFont f;
            f.setPixelSize(7);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(4, 15, 17, 8), Qt::AlignCenter, "PDF");
            strzalka(p, QPointF(25, 14), QPointF(25, 28), NIEBIESKI, 2.2);
        });
    if (klucz == "Powrot")
        return rysuj([](QPainter& p) {
            p.setPen(QPen(NIEBIESKI, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            QPainterPath s;
            s.moveTo(8, 13);
            s.lineTo(20, 13);
            s.cubicTo(28, 13, 28, 26, 20, 26);
            s.lineTo(13, 26);
            p.drawPath(s);
            p.setBrush(NIEBIESKI);
            p.setPen(Qt::NoPen);
            QPolygonF grot{{3, 13}, {11, 6}, {11, 20}};
            p.drawPolygon(grot);
        });
    if (klucz == "Komentarz")
        return rysuj([](QPainter& p) {
            dokument(p, QRectF(5, 3, 22, 26));
            p.setPen(QPen(GRANAT, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(9, 9), QPointF(19, 9));
            p.setPen(QPen(GRANAT, 1.6));
            p.drawLine(QPointF(9, 14), QPointF(17, 14));
            p.setPen(QPen(SZARY, 1));
            for (double y : {19.0, 22.0, 25.0}) p.drawLine(QPointF(9, y), QPointF(23, y));
        });
    if (klucz == "Koment2")
        return rysuj([](QPainter& p) {
            p.setPen(QPen(SZARY, 1.2));
            p.setBrush(QColor(0xff, 0xf4, 0xc2));
            QPainterPath s;
            s.addRoundedRect(QRectF(3, 4, 26, 18), 4, 4);
            QPainterPath ogon;
            ogon.moveTo(9, 21);
            ogon.lineTo(7, 28);
            ogon.lineTo(15, 21);
            p.drawPath(s.united(ogon));
            p.setPen(QPen(GRANAT, 1.4));
            p.drawLine(QPointF(8, 10), QPointF(24, 10));
            p.drawLine(QPointF(8, 15), QPointF(20, 15));
        });
    if (klucz == "Exit")
        return rysuj([](QPainter& p) {
            p.setPen(QPen(SZARY, 1.4));
            p.setBrush(JASNY);
            p.drawRect(QRectF(5, 3, 14, 26));
            p.setPen(Qt::NoPen);
            p.setBrush(SZARY);
            p.drawEllipse(QPointF(16, 16), 1.2, 1.2);
            strzalka(p, QPointF(14, 16), QPointF(29, 16), CZERWONY, 2.6);
        });
    return {};
}
}  // namespace

QIcon Dalej() {
    return rysuj([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ZIELONY);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        strzalka(p, QPointF(9, 16), QPointF(23, 16), Qt::white, 3);
    });
}

QIcon Wyczysc() {
    return rysuj([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb0, 0xb6, 0xbe));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    });
}

QIcon Zatwierdz() {
    return rysuj([](QPainter& p) {
        p.setPen(QPen(ZIELONY, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath s;
        s.moveTo(5, 17);
        s.lineTo(13, 25);
        s.lineTo(27, 8);
        p.drawPath(s);
    });
}

QIcon Anuluj() {
    return rysuj([](QPainter& p) {
        p.setPen(QPen(CZERWONY, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    });
}

}  // namespace ikony

void Centruj_na_ekranie(QWidget* okno) {
    QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    QRect r = ekran->availableGeometry();
    okno->move(r.left() + (r.width() - okno->width()) / 2, r.top() + (r.height() - okno->height()) / 2);
}

void Przyciski_dalej(QWidget* okno, QHBoxLayout* uklad, const QString& nazwa, const QString& podpowiedz, int jezyk,
                     QPushButton* (&przyciski)[2]) {
    const char* napisy[2] = {"Dalej", "Continue"};
    for (int i = 0; i < 2; ++i) {
        przyciski[i] = new QPushButton(ikony::Dalej(), napisy[i], okno);
        przyciski[i]->setObjectName(QString("%1(%2)").arg(nazwa).arg(i));
        if (!podpowiedz.isEmpty()) przyciski[i]->setToolTip(podpowiedz);
        przyciski[i]->setIconSize(QSize(20, 20));
        przyciski[i]->setMinimumWidth(110);
        przyciski[i]->setVisible(i == jezyk);
        uklad->addWidget(przyciski[i]);
    }
    przyciski[jezyk == 1 ? 1 : 0]->setDefault(true);
}

Okno_bez_anulowania::Okno_bez_anulowania(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
}

void Okno_bez_anulowania::closeEvent(QCloseEvent* e) {
    if (!zamkniete_) e->ignore();
}

void Okno_bez_anulowania::zamknij() {
    zamkniete_ = true;
    accept();
}
