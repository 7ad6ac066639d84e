/*
 * Draws every picture of the windows from code (flags, section icons, dimension sketches, sign
 * conventions, button icons) and decodes image bytes under size limits. Decoding rejects an image
 * whose header or decoded size passes NAJWIEKSZY_BOK_OBRAZU, and a file longer than
 * NAJWIEKSZY_PLIK_OBRAZU. The drawing helpers in the unnamed namespace share one palette and the
 * file-wide skala_liter, which Szkic_wymiarow sets only while one sketch is drawn. Each public
 * picture function makes a canvas with plotno, sets up a painter, builds outlines from the path
 * helpers, adds dimensions, axes and arrows, and returns the pixmap.
 */
#include "app/core/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>

#include "core/files.h"

namespace app::obrazy {

// Empty bytes, an unreadable buffer, an oversized image or a failed decode all give a null image.
QImage Obraz_z_bajtow(const std::string& bajty) {
    if (bajty.empty()) return {};
    // fromRawData wraps the string's memory without copying it, so the buffer is valid only while
    // `bajty` lives, which holds for the whole call.
    QByteArray b = QByteArray::fromRawData(bajty.data(), static_cast<qsizetype>(bajty.size()));
    QBuffer bufor(&b);
    if (!bufor.open(QIODevice::ReadOnly)) return {};
    QImageReader czytnik(&bufor);
    // The buffer carries no file name, so the format can come only from the bytes themselves.
    czytnik.setDecideFormatFromContent(true);
    // The size the header gives, before any pixel is read or memory taken.
    const QSize rozmiar = czytnik.size();
    // An invalid size (the header gave none) does not reject here; the decoded image is checked
    // again below.
    if (rozmiar.isValid() && (rozmiar.width() > NAJWIEKSZY_BOK_OBRAZU || rozmiar.height() > NAJWIEKSZY_BOK_OBRAZU))
        return {};
    // A failed read gives a null image of width 0, which passes the check below and reaches the
    // caller as null.
    QImage obraz = czytnik.read();
    if (obraz.width() > NAJWIEKSZY_BOK_OBRAZU || obraz.height() > NAJWIEKSZY_BOK_OBRAZU) return {};
    return obraz;
}

QPixmap Obraz_z_pliku(const std::filesystem::path& plik) {
    // One byte over the limit tells a file too large from one just as large.
    const auto bajty = core::czytaj_bajty(plik, NAJWIEKSZY_PLIK_OBRAZU + 1, nullptr, 0);
    // No bytes, more bytes than the limit, or content that does not decode all give a null pixmap.
    if (!bajty || bajty->size() > NAJWIEKSZY_PLIK_OBRAZU) return {};
    const QImage obraz = Obraz_z_bajtow(*bajty);
    return obraz.isNull() ? QPixmap() : QPixmap::fromImage(obraz);
}

namespace {

// The palette shared by every helper: the two ends of the steel gradient, outlines, dimensions,
// centre axes, forces and welds.
const QColor kStal_jasna(0xc9, 0xd3, 0xdd);
const QColor kStal_ciemna(0x8d, 0x9d, 0xae);
const QColor kKontur(0x26, 0x34, 0x44);
const QColor kWymiar(0x1b, 0x4f, 0x8a);
const QColor kOs(0xa0, 0x30, 0x30);
const QColor kSila(0xb0, 0x3a, 0x1c);
const QColor kSpoina(0x3b, 0x3b, 0x3b);

// The pixel size is the logical size times `skala`, rounded: 44 at 1.5 gives 66. przygotuj must
// then scale the painter by the same factor so drawing stays in logical units.
QPixmap plotno(int w, int h, qreal skala = 1, QColor tlo = Qt::transparent) {
    QPixmap p(qRound(w * skala), qRound(h * skala));
    p.fill(tlo);
    return p;
}

// Must get the same `skala` as plotno, or the logical drawing would not fill the canvas.
void przygotuj(QPainter& g, qreal skala) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.scale(skala, skala);
}

// Light at the top left corner of `r`, dark at the bottom right; wypelnij passes the path's
// bounding box, so every shape gets the full shading whatever its size.
QBrush stal(const QRectF& r) {
    QLinearGradient gr(r.topLeft(), r.bottomRight());
    gr.setColorAt(0, kStal_jasna);
    gr.setColorAt(1, kStal_ciemna);
    return gr;
}

// Leaves this pen and brush set on the painter; the helpers drawn after it set their own.
void wypelnij(QPainter& g, const QPainterPath& p, qreal pioro = 1.2) {
    g.setPen(QPen(kKontur, pioro, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(stal(p.boundingRect()));
    g.drawPath(p);
}

// Labels of the picture being drawn are this many times their size.
qreal skala_liter = 1;

// The pixel size is `px` times skala_liter, rounded: 14 at a letter scale of 1.5 gives 21.
QFont czcionka_symbolu(qreal px, bool kursywa = true) {
    QFont f("DejaVu Serif");
    f.setPixelSize(qRound(px * skala_liter));
    f.setItalic(kursywa);
    return f;
}

// A symbol with a subscript ("t" + "f"), centred on `c`.
void symbol(QPainter& g, QPointF c, const QString& litera, const QString& indeks = {}, QColor kolor = Qt::black,
            qreal px = PX_ETYKIETY_SZKICU) {
    // The subscript is 0.68 of the symbol's size.
    QFont duza = czcionka_symbolu(px);
    QFont mala = czcionka_symbolu(px * 0.68);
    QFontMetricsF md(duza), mm(mala);
    // The whole width is the letter, plus the subscript and a 1 px gap when there is one; half of
    // it to the left centres the pair on c.
    qreal w = md.horizontalAdvance(litera) + (indeks.isEmpty() ? 0 : mm.horizontalAdvance(indeks) + 1);
    qreal x = c.x() - w / 2;
    // The baseline goes half the ascent below c, so the body of the letter sits about level with
    // c.
    qreal base = c.y() + md.ascent() / 2 - 1;
    g.setPen(kolor);
    g.setFont(duza);
    g.drawText(QPointF(x, base), litera);
    if (!indeks.isEmpty()) {
        g.setFont(mala);
        // The subscript drops 0.28 of the scaled size: at px 14 and letter scale 1 that is 3.92 px
        // below the baseline.
        g.drawText(QPointF(x + md.horizontalAdvance(litera) + 1, base + px * skala_liter * 0.28), indeks);
    }
}

// A filled triangle with its tip at `koniec`, pointing along `kierunek`; only the direction
// counts, and a zero vector draws nothing. It fills with the caller's brush and leaves the pen
// off.
void grot(QPainter& g, QPointF koniec, QPointF kierunek, qreal dl = 7, qreal szer = 2.6) {
    qreal n = std::hypot(kierunek.x(), kierunek.y());
    if (n == 0) return;
    QPointF u = kierunek / n, v(-u.y(), u.x());
    // The base lies `dl` behind the tip with `szer` to each side: 7 long and 5.2 wide by default.
    QPolygonF t{koniec, koniec - u * dl + v * szer, koniec - u * dl - v * szer};
    g.setPen(Qt::NoPen);
    g.drawPolygon(t);
}

// A dimension line between a and b with arrows at both ends; the label
// at its middle, shifted by `przesun`.
void wymiar(QPainter& g, QPointF a, QPointF b, const QString& lit, const QString& ind, QPointF przesun,
            bool groty_na_zewnatrz = false) {
    g.setPen(QPen(kWymiar, 1));
    g.setBrush(kWymiar);
    QPointF d = b - a;
    // Outward heads suit short dimensions such as thicknesses: the line runs 14 past each end and
    // the heads point in at a and b. Otherwise the heads sit at the ends pointing away from each
    // other.
    if (groty_na_zewnatrz) {
        qreal n = std::hypot(d.x(), d.y());
        QPointF u = d / n;
        g.setPen(QPen(kWymiar, 1));
        g.drawLine(a - u * 14, b + u * 14);
        grot(g, a, u);
        grot(g, b, -u);
    } else {
        g.drawLine(a, b);
        grot(g, a, -d);
        grot(g, b, d);
    }
    symbol(g, (a + b) / 2 + przesun, lit, ind, kWymiar);
}

void linia_pomocnicza(QPainter& g, QPointF a, QPointF b) {
    g.setPen(QPen(kWymiar, 0.8));
    g.drawLine(a, b);
}

// A dash-dot centre line named at both ends, 8 units beyond each end along the line, in 12 px
// letters.
void os(QPainter& g, QPointF a, QPointF b, const QString& nazwa) {
    QPen p(kOs, 0.9, Qt::DashDotLine);
    g.setPen(p);
    g.drawLine(a, b);
    QPointF d = b - a;
    qreal n = std::hypot(d.x(), d.y());
    QPointF u = d / n;
    symbol(g, a - u * 8, nazwa, {}, kOs, 12);
    symbol(g, b + u * 8, nazwa, {}, kOs, 12);
}

// Fillet welds: small dark triangles in the corners at (x, y), legs
// along +-dx and +-dy.
void spoina(QPainter& g, QPointF naroze, qreal dx, qreal dy) {
    g.setPen(Qt::NoPen);
    g.setBrush(kSpoina);
    // The right angle lies at the corner; the signs of dx and dy choose which quadrant the
    // triangle fills.
    g.drawPolygon(QPolygonF{naroze, naroze + QPointF(dx, 0), naroze + QPointF(0, dy)});
}

// The outline runs clockwise from the top left: top flange, down the right face of the web, bottom
// flange, up its left face. The web is centred on r; a positive `promien` rounds the four
// web-to-flange corners with quadratic curves whose control point is the sharp corner. With 0
// those curves are skipped and the corners stay sharp.
QPainterPath dwuteownik(QRectF r, qreal tf, qreal tw, qreal promien) {
    QPainterPath p;
    const qreal xl = r.center().x() - tw / 2, xp = r.center().x() + tw / 2;
    p.moveTo(r.left(), r.top());
    p.lineTo(r.right(), r.top());
    p.lineTo(r.right(), r.top() + tf);
    p.lineTo(xp + promien, r.top() + tf);
    if (promien > 0) p.quadTo(xp, r.top() + tf, xp, r.top() + tf + promien);
    p.lineTo(xp, r.bottom() - tf - promien);
    if (promien > 0) p.quadTo(xp, r.bottom() - tf, xp + promien, r.bottom() - tf);
    p.lineTo(r.right(), r.bottom() - tf);
    p.lineTo(r.right(), r.bottom());
    p.lineTo(r.left(), r.bottom());
    p.lineTo(r.left(), r.bottom() - tf);
    p.lineTo(xl - promien, r.bottom() - tf);
    if (promien > 0) p.quadTo(xl, r.bottom() - tf, xl, r.bottom() - tf - promien);
    p.lineTo(xl, r.top() + tf + promien);
    if (promien > 0) p.quadTo(xl, r.top() + tf, xl - promien, r.top() + tf);
    p.lineTo(r.left(), r.top() + tf);
    p.closeSubpath();
    return p;
}

// A channel with its web along the left edge and the flanges open to the right; `tw` is measured
// from r.left().
QPainterPath ceownik(QRectF r, qreal tf, qreal tw, qreal promien) {
    QPainterPath p;
    p.moveTo(r.left(), r.top());
    p.lineTo(r.right(), r.top());
    p.lineTo(r.right(), r.top() + tf);
    p.lineTo(r.left() + tw + promien, r.top() + tf);
    if (promien > 0) p.quadTo(r.left() + tw, r.top() + tf, r.left() + tw, r.top() + tf + promien);
    p.lineTo(r.left() + tw, r.bottom() - tf - promien);
    if (promien > 0) p.quadTo(r.left() + tw, r.bottom() - tf, r.left() + tw + promien, r.bottom() - tf);
    p.lineTo(r.right(), r.bottom() - tf);
    p.lineTo(r.right(), r.bottom());
    p.lineTo(r.left(), r.bottom());
    p.closeSubpath();
    return p;
}

// The outer corners round by promien + t and the inner by promien, so the wall keeps thickness t
// round the bends; subtracting the inner path leaves the hole.
QPainterPath rura_prostokatna(QRectF r, qreal t, qreal promien) {
    QPainterPath p;
    p.addRoundedRect(r, promien + t, promien + t);
    QPainterPath w;
    w.addRoundedRect(r.adjusted(t, t, -t, -t), promien, promien);
    return p.subtracted(w);
}

// A ring: outer radius R, inner radius R - t.
QPainterPath rura_okragla(QPointF c, qreal R, qreal t) {
    QPainterPath p;
    p.addEllipse(c, R, R);
    QPainterPath w;
    w.addEllipse(c, R - t, R - t);
    return p.subtracted(w);
}

// A plate I-section (welded) with its four fillet welds.
void dwuteownik_spawany(QPainter& g, QRectF r, qreal tf, qreal tw, qreal spoiny) {
    // Radius 0, as plates meet at sharp corners; a weld leg `spoiny` of 0 or less draws no welds.
    wypelnij(g, dwuteownik(r, tf, tw, 0));
    if (spoiny <= 0) return;
    // The signs turn each triangle into the space between web and flange on its own side.
    const qreal xl = r.center().x() - tw / 2, xp = r.center().x() + tw / 2;
    spoina(g, {xl, r.top() + tf}, -spoiny, spoiny);
    spoina(g, {xp, r.top() + tf}, spoiny, spoiny);
    spoina(g, {xl, r.bottom() - tf}, -spoiny, -spoiny);
    spoina(g, {xp, r.bottom() - tf}, spoiny, -spoiny);
}

void ceownik_spawany(QPainter& g, QRectF r, qreal tf, qreal tw, qreal spoiny) {
    wypelnij(g, ceownik(r, tf, tw, 0));
    if (spoiny <= 0) return;
    // Only the two inner corners next to the web take welds.
    spoina(g, {r.left() + tw, r.top() + tf}, spoiny, spoiny);
    spoina(g, {r.left() + tw, r.bottom() - tf}, spoiny, -spoiny);
}

// A moment drawn as a circular arc with an arrowhead, open towards the
// member on the side `otwarte` (0 right, 180 left): clockwise on the
// screen when `zgodnie`.
void moment(QPainter& g, QPointF c, qreal R, qreal otwarte, bool zgodnie, QColor kolor) {
    g.setPen(QPen(kolor, 1.6, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    QRectF box(c.x() - R, c.y() - R, 2 * R, 2 * R);
    const qreal start = otwarte + 55, span = 250;
    g.drawArc(box, qRound(start * 16), qRound(span * 16));
    // The arrowhead at the end the turn runs to.
    const qreal a = qDegreesToRadians(zgodnie ? start : start + span);
    // The sine is subtracted because screen y grows downwards.
    QPointF p(c.x() + R * std::cos(a), c.y() - R * std::sin(a));
    // Screen-clockwise tangent at angle a (y grows downwards).
    QPointF styczna = zgodnie ? QPointF(std::sin(a), std::cos(a)) : QPointF(-std::sin(a), -std::cos(a));
    g.setBrush(kolor);
    // The tip sits 2 units past the end of the arc along the tangent.
    grot(g, p + styczna * 2, styczna, 8, 3.2);
}

// An arrow from a to b, its head at b.
void strzalka(QPainter& g, QPointF a, QPointF b, QColor kolor, qreal grubosc = 1.6) {
    g.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(a, b);
    g.setBrush(kolor);
    grot(g, b, b - a, 8, 3.2);
}

// The end of a coordinate axis pointing out of (kropka) or into the picture.
void os_prostopadla(QPainter& g, QPointF c, bool ku_patrzacemu, const QString& nazwa) {
    g.setPen(QPen(kKontur, 1.2));
    g.setBrush(Qt::white);
    // A white disc of radius 5: a dot inside for an axis towards the viewer, a cross for one away
    // from them; the name goes 12 to the right.
    g.drawEllipse(c, 5, 5);
    if (ku_patrzacemu) {
        g.setBrush(kKontur);
        g.drawEllipse(c, 1.6, 1.6);
    } else {
        g.drawLine(c + QPointF(-3.2, -3.2), c + QPointF(3.2, 3.2));
        g.drawLine(c + QPointF(-3.2, 3.2), c + QPointF(3.2, -3.2));
    }
    symbol(g, c + QPointF(12, -1), nazwa, {}, kKontur, 13);
}

void os_ze_strzalka(QPainter& g, QPointF a, QPointF b, const QString& nazwa, QPointF przesun) {
    g.setPen(QPen(kKontur, 1.2));
    g.drawLine(a, b);
    g.setBrush(kKontur);
    grot(g, b, b - a, 7, 2.8);
    // The name sits at the arrow's tip moved by `przesun`.
    symbol(g, b + przesun, nazwa, {}, kKontur, 13);
}

// The fibres that a positive moment stretches: a dashed line just
// outside the face.
void wlokna(QPainter& g, QPointF a, QPointF b) {
    g.setPen(QPen(kKontur, 1.3, Qt::DashLine));
    g.drawLine(a, b);
}

// A member seen from the side, end a on the left and end b on the right,
// with the dashed fibre below it; moments of the sign > 0 stretch it.
QPixmap znaki_w_plaszczyznie(const QString& os_poprzeczna, const QString& os_prostopadla_nazwa,
                             bool os_prostopadla_ku_patrzacemu, const QString& os_momentu, const QString& os_sily) {
    // The member is a 160 x 18 bar at (70, 82); the dashed fibre runs 5 below its lower face, 4 in
    // from each end.
    const int W = SZEROKOSC_ZNAKOW, H = WYSOKOSC_ZNAKOW;
    QPixmap p = plotno(W, H, 1, Qt::white);
    QPainter g(&p);
    przygotuj(g, 1);
    QRectF pret(70, 82, 160, 18);
    wypelnij(g, [&] {
        QPainterPath s;
        s.addRect(pret);
        return s;
    }());
    wlokna(g, pret.bottomLeft() + QPointF(4, 5), pret.bottomRight() + QPointF(-4, 5));
    symbol(g, pret.topLeft() + QPointF(10, -10), "a", {}, kKontur, 14);
    symbol(g, pret.topRight() + QPointF(-10, -10), "b", {}, kKontur, 14);

    // Coordinate axes at the bottom left.
    QPointF o(26, 160);
    os_ze_strzalka(g, o, o + QPointF(34, 0), "x", QPointF(8, 0));
    // The transverse axis comes down from 34 above `o` to `o`, its head at the origin.
    os_ze_strzalka(g, o + QPointF(0, -34), o, os_poprzeczna, QPointF(10, -30));
    // The perpendicular axis sign sits 12 above the top of the transverse axis.
    os_prostopadla(g, o + QPointF(0, -34) + QPointF(0, -12), os_prostopadla_ku_patrzacemu, os_prostopadla_nazwa);

    const qreal yc = pret.center().y();
    // Axial force, positive in tension.
    strzalka(g, {pret.left() - 4, yc}, {pret.left() - 36, yc}, kSila);
    strzalka(g, {pret.right() + 4, yc}, {pret.right() + 36, yc}, kSila);
    symbol(g, {pret.left() - 30, yc - 11}, "N", {}, kSila, 14);
    symbol(g, {pret.right() + 30, yc - 11}, "N", {}, kSila, 14);

    // End moments of the same sign bend the member the same way: both
    // stretch the dashed fibre.
    moment(g, {pret.left() + 14, yc - 40}, 13, 0, true, kWymiar);
    moment(g, {pret.right() - 14, yc - 40}, 13, 180, false, kWymiar);
    // The subscript is the axis name then the end: "y" with "a" gives "ya".
    symbol(g, {pret.left() + 44, yc - 42}, "M", os_momentu + "a", kWymiar, 14);
    symbol(g, {pret.right() - 44, yc - 42}, "M", os_momentu + "b", kWymiar, 14);

    // Shear forces turning the member clockwise.
    strzalka(g, {pret.left() + 6, pret.bottom() + 44}, {pret.left() + 6, pret.bottom() + 12}, kSila);
    strzalka(g, {pret.right() - 6, pret.bottom() + 12}, {pret.right() - 6, pret.bottom() + 44}, kSila);
    symbol(g, {pret.left() + 28, pret.bottom() + 38}, "V", os_sily + "a", kSila, 14);
    symbol(g, {pret.right() - 28, pret.bottom() + 38}, "V", os_sily + "b", kSila, 14);

    // Compression is negative: two arrows pushing a short bar.
    const QPointF z(W - 30, H - 16);
    symbol(g, z + QPointF(-44, 0), "N < 0", {}, kSila, 12);
    g.setPen(QPen(kKontur, 3));
    g.drawLine(z + QPointF(-7, 0), z + QPointF(7, 0));
    strzalka(g, z + QPointF(-22, 0), z + QPointF(-9, 0), kSila, 1.3);
    strzalka(g, z + QPointF(22, 0), z + QPointF(9, 0), kSila, 1.3);
    return p;
}

}  // namespace

// Language 0 draws a flag of white over red halves; any other value draws the Union Flag. Both get
// a grey 1 px border.
QPixmap Flaga(int jezyk) {
    const int W = 44, H = 26;
    QPixmap p = plotno(W, H);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the 1 px border on pixel centres, so it stays sharp.
    QRectF r(0.5, 0.5, W - 1, H - 1);
    if (jezyk == 0) {
        g.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), Qt::white);
        g.fillRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), QColor(0xdc, 0x14, 0x3c));
    } else {
        // The Union Flag on its 50 x 30 field; the red saltire is
        // counterchanged, offset anticlockwise from the white one.
        g.save();
        g.translate(r.topLeft());
        // Maps the 50 x 30 field onto the 43 x 25 rectangle.
        g.scale(r.width() / 50.0, r.height() / 30.0);
        g.setClipRect(QRectF(0, 0, 50, 30));
        const QColor niebieski(0x01, 0x21, 0x69), czerwony(0xc8, 0x10, 0x2e);
        g.fillRect(QRectF(0, 0, 50, 30), niebieski);
        const QPointF c(25, 15);
        const std::array<QPointF, 4> naroza{QPointF(0, 0), QPointF(50, 0), QPointF(50, 30), QPointF(0, 30)};
        g.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
        g.drawLine(naroza[0], naroza[2]);
        g.drawLine(naroza[1], naroza[3]);
        // For each corner the red line is moved one unit anticlockwise from the white diagonal and
        // clipped to the quarter between the centre and that corner, so each quarter holds its own
        // offset strip.
        for (const QPointF& n : naroza) {
            QPointF d = n - c;
            QPointF u = d / std::hypot(d.x(), d.y());
            // Anticlockwise on the screen (y grows downwards).
            QPointF v(u.y(), -u.x());
            g.save();
            // The quarter is 25 x 15, starting at the smaller coordinates of centre and corner.
            g.setClipRect(QRectF(std::min(c.x(), n.x()), std::min(c.y(), n.y()), 25, 15));
            g.setPen(QPen(czerwony, 2, Qt::SolidLine, Qt::FlatCap));
            g.drawLine(c + v, n + v);
            g.restore();
        }
        // The white cross, 10 wide, goes over the diagonals; the red cross, 6 wide, over it.
        g.fillRect(QRectF(20, 0, 10, 30), Qt::white);
        g.fillRect(QRectF(0, 10, 50, 10), Qt::white);
        g.fillRect(QRectF(22, 0, 6, 30), czerwony);
        g.fillRect(QRectF(0, 12, 50, 6), czerwony);
        // Restored before the border, so the border is drawn unscaled and unclipped.
        g.restore();
    }
    g.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
    return p;
}

// The code picks the outline: rolled sections get root radii, welded ones sharp corners with
// fillet welds. An unknown code gives the empty transparent canvas.
QPixmap Przekroj(const QString& kod) {
    const int S = ROZMIAR_PRZEKROJU.width();
    QPixmap p = plotno(S, S);
    QPainter g(&p);
    przygotuj(g, 1);
    QRectF r(7, 5, 30, 34);
    if (kod == "DTWA") {
        wypelnij(g, dwuteownik(r, 5, 4, 3.5));
    } else if (kod == "DTSS") {
        dwuteownik_spawany(g, r, 4.5, 3, 2.4);
    } else if (kod == "RURP") {
        wypelnij(g, rura_prostokatna(QRectF(6, 6, 32, 32), 4, 2.5));
    } else if (kod == "RURA") {
        wypelnij(g, rura_okragla({22, 22}, 16, 4));
    } else if (kod == "CWAL") {
        wypelnij(g, ceownik(QRectF(10, 5, 24, 34), 5, 5, 3));
    } else if (kod == "CSPA") {
        ceownik_spawany(g, QRectF(10, 5, 24, 34), 4.5, 4, 2.4);
    }
    return p;
}

// k picks the sketch: 1 a welded I-section, 4 a welded channel, 2 a rectangular tube, 3 a round
// tube; any other k gives a blank white canvas. `skala` scales the whole sketch and `litery` its
// labels on top of that.
QPixmap Szkic_wymiarow(int k, qreal skala, qreal litery) {
    const int W = SZEROKOSC_SZKICU, H = WYSOKOSC_SZKICU;
    // Sets skala_liter for this sketch and puts back 1 when the function ends; the painter is
    // destroyed first, so all labels are drawn at the sketch's letter scale.
    struct Litery {
        explicit Litery(qreal s) { skala_liter = s; }
        ~Litery() { skala_liter = 1; }
    } litery_szkicu(litery);
    QPixmap p = plotno(W, H, skala, Qt::white);
    QPainter g(&p);
    przygotuj(g, skala);
    const QPointF c(118, 122);
    switch (k) {
        case 1:
        case 4: {
            QRectF r(c.x() - 55, c.y() - 78, 110, 156);
            const qreal tf = 15, tw = 11;
            if (k == 1) {
                dwuteownik_spawany(g, r, tf, tw, 0);  // plates welded: no root fillets
                os(g, {r.left() - 8, c.y()}, {r.right() + 8, c.y()}, "y");
                os(g, {c.x(), r.top() - 32}, {c.x(), r.bottom() + 10}, "z");
            } else {
                // The channel moves 10 left and gets only the y axis.
                r.translate(-10, 0);
                ceownik_spawany(g, r, tf, tw, 0);
                os(g, {r.left() - 8, c.y()}, {r.right() + 8, c.y()}, "y");
            }
            // h on the left, b above.
            linia_pomocnicza(g, r.topLeft() + QPointF(-3, 0), r.topLeft() + QPointF(-30, 0));
            linia_pomocnicza(g, r.bottomLeft() + QPointF(-3, 0), r.bottomLeft() + QPointF(-30, 0));
            wymiar(g, r.topLeft() + QPointF(-24, 0), r.bottomLeft() + QPointF(-24, 0), "h", {}, QPointF(-12, 0));
            linia_pomocnicza(g, r.topLeft() + QPointF(0, -3), r.topLeft() + QPointF(0, -24));
            linia_pomocnicza(g, r.topRight() + QPointF(0, -3), r.topRight() + QPointF(0, -24));
            // For the I-section the label moves 22 right, off the z axis that runs through its
            // middle; for the channel it stays centred.
            wymiar(g, r.topLeft() + QPointF(0, -18), r.topRight() + QPointF(0, -18), "b", "f",
                   QPointF(k == 1 ? 22 : 0, -11));
            // tf at the right end of the top flange, tw across the web.
            const qreal xt = r.right() + 14;
            linia_pomocnicza(g, r.topRight() + QPointF(3, 0), {xt + 5, r.top()});
            linia_pomocnicza(g, r.topRight() + QPointF(3, tf), {xt + 5, r.top() + tf});
            wymiar(g, {xt, r.top()}, {xt, r.top() + tf}, "t", "f", QPointF(14, 4), true);
            // The I-section's web is centred on c, the channel's lies at the left edge.
            const qreal xs = k == 1 ? c.x() - tw / 2 : r.left();
            const qreal ys = c.y() + 38;
            wymiar(g, {xs, ys}, {xs + tw, ys}, "t", "w", QPointF(k == 1 ? 30 : 34, 0), true);
            break;
        }
        case 2: {
            QRectF r(c.x() - 58, c.y() - 78, 116, 156);
            const qreal t = 12, rw = 10;
            wypelnij(g, rura_prostokatna(r, t, rw));
            os(g, {r.left() - 8, c.y()}, {r.right() + 8, c.y()}, "y");
            os(g, {c.x(), r.top() - 32}, {c.x(), r.bottom() + 10}, "z");
            // The extension lines start 12 inside the outline, within the wall.
            linia_pomocnicza(g, r.topLeft() + QPointF(12, 0), r.topLeft() + QPointF(-30, 0));
            linia_pomocnicza(g, r.bottomLeft() + QPointF(12, 0), r.bottomLeft() + QPointF(-30, 0));
            wymiar(g, r.topLeft() + QPointF(-24, 0), r.bottomLeft() + QPointF(-24, 0), "h", {}, QPointF(-12, 0));
            linia_pomocnicza(g, r.topLeft() + QPointF(0, 12), r.topLeft() + QPointF(0, -24));
            linia_pomocnicza(g, r.topRight() + QPointF(0, 12), r.topRight() + QPointF(0, -24));
            wymiar(g, r.topLeft() + QPointF(0, -18), r.topRight() + QPointF(0, -18), "b", {}, QPointF(22, -11));
            const qreal ys = c.y() + 36;
            // The wall thickness is dimensioned across the right wall, 36 below the centre.
            wymiar(g, {r.right() - t, ys}, {r.right(), ys}, "t", {}, QPointF(-30, 0), true);
            // Inner corner radius: a leader from the centre of the inner
            // arc of the top right corner.
            QPointF srodek(r.right() - t - rw, r.top() + t + rw);
            // 0.7071 is the cosine of 45 degrees: the point on the inner arc up and to the right
            // of its centre, at radius rw.
            QPointF na_luku = srodek + QPointF(rw * 0.7071, -rw * 0.7071);
            g.setPen(QPen(kWymiar, 1));
            g.setBrush(kWymiar);
            g.drawLine(srodek + QPointF(-16, 16), na_luku);
            grot(g, na_luku, na_luku - srodek, 6, 2.4);
            symbol(g, srodek + QPointF(-22, 22), "r", {}, kWymiar);
            break;
        }
        case 3: {
            const qreal R = 74, t = 12;
            wypelnij(g, rura_okragla(c, R, t));
            os(g, {c.x() - R - 8, c.y()}, {c.x() + R + 8, c.y()}, "y");
            os(g, {c.x(), c.y() - R - 26}, {c.x(), c.y() + R + 8}, "z");
            linia_pomocnicza(g, {c.x() - R, c.y() - 6}, {c.x() - R, c.y() - R - 20});
            linia_pomocnicza(g, {c.x() + R, c.y() - 6}, {c.x() + R, c.y() - R - 20});
            wymiar(g, {c.x() - R, c.y() - R - 14}, {c.x() + R, c.y() - R - 14}, "D", {}, QPointF(24, -11));
            // 225 degrees is the lower left; the thickness is dimensioned across the wall there
            // with outward heads.
            const qreal a = qDegreesToRadians(225.0);
            QPointF zew(c.x() + R * std::cos(a), c.y() - R * std::sin(a));
            QPointF wew(c.x() + (R - t) * std::cos(a), c.y() - (R - t) * std::sin(a));
            wymiar(g, wew, zew, "t", {}, QPointF(-26, 4), true);
            break;
        }
        default: break;
    }
    return p;
}

QPixmap Znaki(int k) {
    // k 2 and 3 show the member from the side with the axes swapped; any other k draws the section
    // view below.
    if (k == 2) return znaki_w_plaszczyznie("z", "y", true, "y", "z");
    if (k == 3) return znaki_w_plaszczyznie("y", "z", false, "z", "y");
    // The section with its axes and the fibres stretched by My > 0 and
    // Mz > 0.
    const int W = SZEROKOSC_ZNAKOW, H = WYSOKOSC_ZNAKOW;
    QPixmap p = plotno(W, H, 1, Qt::white);
    QPainter g(&p);
    przygotuj(g, 1);
    const QPointF c(130, 96);
    QRectF r(c.x() - 44, c.y() - 58, 88, 116);
    wypelnij(g, dwuteownik(r, 12, 8, 7));
    os_ze_strzalka(g, {r.left() - 30, c.y()}, {r.right() + 40, c.y()}, "y", QPointF(2, -12));
    os_ze_strzalka(g, {c.x(), r.top() - 16}, {c.x(), r.bottom() + 24}, "z", QPointF(12, -4));
    // The x axis points into the picture.
    os_prostopadla(g, c + QPointF(-18, -18), false, "x");
    // The fibre below the lower flange is stretched by My > 0, the one beside the right flange by
    // Mz > 0.
    wlokna(g, r.bottomLeft() + QPointF(3, 6), r.bottomRight() + QPointF(-3, 6));
    wlokna(g, r.topRight() + QPointF(6, 3), r.bottomRight() + QPointF(6, -3));
    symbol(g, {r.left() - 4, r.bottom() + 22}, "M", "y", kWymiar, 14);
    symbol(g, {r.left() + 20, r.bottom() + 22}, "> 0", {}, kWymiar, 13);
    symbol(g, {r.right() + 34, r.top() + 14}, "M", "z", kWymiar, 14);
    symbol(g, {r.right() + 58, r.top() + 14}, "> 0", {}, kWymiar, 13);
    // Legend of the dashed fibre.
    wlokna(g, {W - 70, H - 18}, {W - 46, H - 18});
    symbol(g, {W - 26, H - 18}, "+", {}, kKontur, 14);
    return p;
}

// Drawn on a 24 x 24 grid scaled to S; Oblicz and OK share the green tick, Anuluj and Koniec the
// red tile.
QPixmap Ikona_przycisku(Ikona i, int S) {
    QPixmap p = plotno(S, S);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(S / 24.0, S / 24.0);
    // A rounded tile shaded from `a` at the top to `b` at the bottom, its border `b` darkened.
    auto plytka = [&g](QColor a, QColor b) {
        QLinearGradient gr(0, 0, 0, 24);
        gr.setColorAt(0, a);
        gr.setColorAt(1, b);
        g.setPen(QPen(b.darker(130), 0.8));
        g.setBrush(gr);
        g.drawRoundedRect(QRectF(1, 1, 22, 22), 4.5, 4.5);
    };
    QPen biale(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (i) {
        case Ikona::Oblicz:
        case Ikona::OK:
            plytka(QColor(0x4c, 0xaf, 0x50), QColor(0x2e, 0x7d, 0x32));
            g.setPen(biale);
            g.drawPolyline(QPolygonF{QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 7.5)});
            break;
        case Ikona::Anuluj:
            plytka(QColor(0xe5, 0x57, 0x4f), QColor(0xb7, 0x1c, 0x1c));
            g.setPen(biale);
            g.drawLine(QPointF(8, 8), QPointF(16, 16));
            g.drawLine(QPointF(16, 8), QPointF(8, 16));
            break;
        case Ikona::Koniec: {
            plytka(QColor(0xe5, 0x57, 0x4f), QColor(0xb7, 0x1c, 0x1c));
            // A switch-off sign.
            g.setPen(biale);
            g.setBrush(Qt::NoBrush);
            // The arc covers 290 degrees from 125, leaving the gap at the top where the vertical
            // stroke stands.
            g.drawArc(QRectF(6.5, 6.5, 11, 11), 125 * 16, 290 * 16);
            g.drawLine(QPointF(12, 5), QPointF(12, 11.5));
            break;
        }
        case Ikona::Logo: {
            plytka(QColor(0x5c, 0x8d, 0xd6), QColor(0x1f, 0x4e, 0x9a));
            g.setPen(Qt::NoPen);
            g.setBrush(Qt::white);
            g.drawPolygon(
                QPolygonF{QPointF(5, 18), QPointF(10, 10), QPointF(13.5, 15), QPointF(15.5, 12.5), QPointF(19, 18)});
            g.drawEllipse(QPointF(16.5, 7.5), 2, 2);
            break;
        }
        case Ikona::Wlasciwosci: {
            plytka(QColor(0xf2, 0xf4, 0xf7), QColor(0xc9, 0xd0, 0xd8));
            g.setPen(QPen(kKontur, 0.8));
            // The gradient spans the same rectangle as the section outline.
            g.setBrush(stal(QRectF(6, 4, 12, 16)));
            g.drawPath(dwuteownik(QRectF(6, 4, 12, 16), 2.6, 2, 1.2));
            break;
        }
    }
    return p;
}

}  // namespace app::obrazy
