// Draws the default report logo (a rolled I-section in a ring) as a
// bitmap; the build writes it into the program folder.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: rysuj_logo <file.bmp>\n", stderr);
        return 2;
    }
    const int n = 448;  // 19 mm at 600 dpi
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor granat(0x1d, 0x3a, 0x5c), stal(0x3f, 0x74, 0xb0);
    p.setPen(QPen(granat, n * 0.045));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(n * 0.06, n * 0.06, n * 0.88, n * 0.88));
    // An I-section with root radii: flanges b = 0.48 n, h = 0.56 n.
    const double b = n * 0.46, h = n * 0.54, tf = n * 0.085, tw = n * 0.06, r = n * 0.05;
    const double cx = n / 2.0, cy = n / 2.0;
    QPainterPath s;
    s.moveTo(cx - b / 2, cy - h / 2);
    s.lineTo(cx + b / 2, cy - h / 2);
    s.lineTo(cx + b / 2, cy - h / 2 + tf);
    s.lineTo(cx + tw / 2 + r, cy - h / 2 + tf);
    s.quadTo(cx + tw / 2, cy - h / 2 + tf, cx + tw / 2, cy - h / 2 + tf + r);
    s.lineTo(cx + tw / 2, cy + h / 2 - tf - r);
    s.quadTo(cx + tw / 2, cy + h / 2 - tf, cx + tw / 2 + r, cy + h / 2 - tf);
    s.lineTo(cx + b / 2, cy + h / 2 - tf);
    s.lineTo(cx + b / 2, cy + h / 2);
    s.lineTo(cx - b / 2, cy + h / 2);
    s.lineTo(cx - b / 2, cy + h / 2 - tf);
    s.lineTo(cx - tw / 2 - r, cy + h / 2 - tf);
    s.quadTo(cx - tw / 2, cy + h / 2 - tf, cx - tw / 2, cy + h / 2 - tf - r);
    s.lineTo(cx - tw / 2, cy - h / 2 + tf + r);
    s.quadTo(cx - tw / 2, cy - h / 2 + tf, cx - tw / 2 - r, cy - h / 2 + tf);
    s.lineTo(cx - b / 2, cy - h / 2 + tf);
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(stal);
    p.drawPath(s);
    // The two axes of the section, dash-dot, as on a drawing.
    QPen os(granat, n * 0.012, Qt::DashDotLine);
    p.setPen(os);
    p.drawLine(QPointF(n * 0.16, cy), QPointF(n * 0.84, cy));
    p.drawLine(QPointF(cx, n * 0.16), QPointF(cx, n * 0.84));
    p.end();
    return img.save(argv[1], "BMP") ? 0 : 1;
}
