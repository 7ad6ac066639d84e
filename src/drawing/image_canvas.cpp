/*
 * Powierzchnia_obrazu renders the surface's drawing calls into a QImage. Each point is mapped by
 * na_powierzchnie into surface twips, then divided by the twips per pixel, clamped and rounded.
 * Every rysuj_ method opens its own QPainter and takes its pen from the line style, palette colour
 * and width, and its brush from the fill style. Text uses a font sized in pixels from its point
 * size at 20 twips per point. bmp_24 and bmp_8 encode an image as BMP bytes. zapisz_bmp flattens
 * transparency, encodes with bmp_8 and writes the file only when its bytes differ.
 */
#include "drawing/image_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "core/bmp8.h"
#include "core/files.h"

namespace drawing {

namespace {

QColor kolor_qt(Kolor k) { return QColor(k.r, k.g, k.b); }

// Coordinates far outside the image are held at a bound, so that a
// degenerate figure never overflows the painter.
constexpr double GRANICA_PIKSELI = 1e5;

// Converts to degrees because Qt's arc calls take angles in degrees.
double stopnie(double radiany) { return radiany * 180.0 / std::numbers::pi; }

}  // namespace

QFont czcionka_powierzchni(double punkty, bool pogrubiona) {
    QFont f;
    f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

// A twips-per-pixel value of zero or below falls back to the screen value.
Powierzchnia_obrazu::Powierzchnia_obrazu(double szerokosc, double wysokosc, double twipy_piksela, Kolor tlo)
    : Powierzchnia(szerokosc, wysokosc),
      twipy_piksela_(twipy_piksela > 0 ? twipy_piksela : TWIPY_PIKSELA_EKRANU),
      tlo_(tlo),
      czcionka_(czcionka_powierzchni()) {
    // The pixel size is rounded and is at least 1: 1200 twips at 15 twips per pixel gives 80
    // pixels.
    int w = std::max(1, static_cast<int>(std::lround(szerokosc / twipy_piksela_)));
    int h = std::max(1, static_cast<int>(std::lround(wysokosc / twipy_piksela_)));
    obraz_ = QImage(w, h, QImage::Format_RGB32);
    // The image's own density: 1440 twips to the inch.
    int na_metr = static_cast<int>(std::lround(1440.0 / twipy_piksela_ / 0.0254));
    obraz_.setDotsPerMeterX(na_metr);
    obraz_.setDotsPerMeterY(na_metr);
    obraz_.fill(kolor_qt(tlo_));
}

void Powierzchnia_obrazu::ustaw_czcionke(const QFont& czcionka) { czcionka_ = czcionka; }

QFont Powierzchnia_obrazu::czcionka_piksele() const {
    QFont f = czcionka_;
    // A font with no point size falls back to 8.25 points.
    double punkty = czcionka_.pointSizeF() > 0 ? czcionka_.pointSizeF() : 8.25;
    // 20 twips to the point.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkty * 20.0 / twipy_piksela_))));
    return f;
}

double Powierzchnia_obrazu::pioro_pikseli() const {
    // The line width is counted in screen pixels, at least 1, and scaled by the density ratio: on
    // an image twice as dense as the screen, width 1 becomes 2 pixels.
    return std::max(1, szerokosc_linii()) * TWIPY_PIKSELA_EKRANU / twipy_piksela_;
}

// A frame point to image pixels: rounded to the nearest pixel (halves to
// the even one), then to the pixel's centre when the pen is an odd number
// of pixels wide, so that straight lines stay sharp.
bool Powierzchnia_obrazu::punkt_pikseli(Punkt p, double& x, double& y) const {
    Punkt s = na_powierzchnie(p);
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return false;
    double px = std::clamp(s.x / twipy_piksela_, -GRANICA_PIKSELI, GRANICA_PIKSELI);
    double py = std::clamp(s.y / twipy_piksela_, -GRANICA_PIKSELI, GRANICA_PIKSELI);
    // With an odd pen, such as 1 pixel, the point moves to the pixel's centre. A 1-pixel line then
    // covers a single pixel row or column instead of smearing over two.
    long pioro = std::lround(pioro_pikseli());
    double przesuniecie = (pioro % 2 == 1) ? 0.5 : 0.0;
    x = std::nearbyint(px) + przesuniecie;
    y = std::nearbyint(py) + przesuniecie;
    return true;
}

namespace {

// The painter state of one element.
struct Malarz {
    // A painter opened for one element ends when it leaves scope, so no painter stays open on the
    // image between calls.
    QPainter p;
    explicit Malarz(QImage& obraz) : p(&obraz) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
};

QPen pioro(int styl, Kolor kolor, double szerokosc) {
    if (styl == LINIA_NIEWIDOCZNA) return QPen(Qt::NoPen);
    QPen pen(kolor_qt(kolor));
    pen.setWidthF(szerokosc);
    // Miter joins keep the corners of rectangles square.
    pen.setJoinStyle(Qt::MiterJoin);
    // Dash patterns in pen widths, as the screen draws its one-pixel styles.
    switch (styl) {
        case LINIA_KRESKOWA: pen.setDashPattern({18, 6}); break;
        case LINIA_KROPKOWA: pen.setDashPattern({3, 3}); break;
        case LINIA_KRESKA_KROPKA: pen.setDashPattern({9, 6, 3, 6}); break;
        case LINIA_KRESKA_DWIE_KROPKI: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: pen.setStyle(Qt::SolidLine); break;
    }
    // Solid lines get round caps, while dashed lines get flat caps so that each dash keeps its
    // pattern length.
    pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
    return pen;
}

// Styles 2..7 are black hatches whatever the current colour; any other style, transparent
// included, gives no fill.
QBrush pedzel(int styl) {
    switch (styl) {
        case WYPELNIENIE_PELNE: return QBrush(Qt::black);
        case 2: return QBrush(Qt::black, Qt::HorPattern);
        case 3: return QBrush(Qt::black, Qt::VerPattern);
        case 4: return QBrush(Qt::black, Qt::BDiagPattern);
        case 5: return QBrush(Qt::black, Qt::FDiagPattern);
        case 6: return QBrush(Qt::black, Qt::CrossPattern);
        case 7: return QBrush(Qt::black, Qt::DiagCrossPattern);
        default: return QBrush(Qt::NoBrush);
    }
}

}  // namespace

void Powierzchnia_obrazu::rysuj_wyczysc() { obraz_.fill(kolor_qt(tlo_)); }

void Powierzchnia_obrazu::rysuj_odcinek(Punkt p, Punkt q) {
    double x1, y1, x2, y2;
    // If either end cannot be mapped, the whole segment is skipped.
    if (!punkt_pikseli(p, x1, y1) || !punkt_pikseli(q, x2, y2)) return;
    Malarz m(obraz_);
    m.p.setPen(pioro(styl_linii(), kolor_palety(kolor()), pioro_pikseli()));
    m.p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Powierzchnia_obrazu::rysuj_prostokat(Punkt p, Punkt q) {
    double x1, y1, x2, y2;
    if (!punkt_pikseli(p, x1, y1) || !punkt_pikseli(q, x2, y2)) return;
    Malarz m(obraz_);
    m.p.setPen(pioro(styl_linii(), kolor_palety(kolor()), pioro_pikseli()));
    m.p.setBrush(pedzel(styl_wypelnienia()));
    // normalized lets the two corners come in any order.
    m.p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Powierzchnia_obrazu::rysuj_okrag(Punkt c, double r) {
    double x, y;
    // Only the x scale sizes the radius, so a circle stays round even when the frame's y scale
    // differs; the absolute value copes with a mirrored frame.
    double rp = std::abs(r * skala_x() / twipy_piksela_);
    if (!punkt_pikseli(c, x, y) || !std::isfinite(rp)) return;
    rp = std::min(rp, GRANICA_PIKSELI);
    Malarz m(obraz_);
    m.p.setPen(pioro(styl_linii(), kolor_palety(kolor()), pioro_pikseli()));
    m.p.setBrush(pedzel(styl_wypelnienia()));
    m.p.drawEllipse(QPointF(x, y), rp, rp);
}

void Powierzchnia_obrazu::rysuj_luk(Punkt c, double r, double a1, double a2) {
    double x, y;
    double rp = std::abs(r * skala_x() / twipy_piksela_);
    double kat = kat_luku(a1, a2);
    if (!punkt_pikseli(c, x, y) || !std::isfinite(rp) || !std::isfinite(kat) || !std::isfinite(a1)) return;
    rp = std::min(rp, GRANICA_PIKSELI);
    // The angle runs with growing frame angle; on the image (y down, angles
    // counter-clockwise as seen) that depends on the frame's directions.
    double sx = skala_x() < 0 ? -1 : 1;
    double sy = skala_y() < 0 ? -1 : 1;
    // Turns the frame's start angle and sweep into Qt's counter-clockwise-as-seen angles. With sx
    // = 1 and sy = -1 the start is a1 itself and the sweep keeps its sign. With both scales
    // positive the start becomes -a1 and the sweep runs the other way.
    double poczatek = std::atan2(-sy * std::sin(a1), sx * std::cos(a1));
    double kierunek = sx * -sy;
    QRectF kolo(x - rp, y - rp, 2 * rp, 2 * rp);
    QPainterPath sciezka;
    sciezka.arcMoveTo(kolo, stopnie(poczatek));
    sciezka.arcTo(kolo, stopnie(poczatek), stopnie(kierunek * kat));
    Malarz m(obraz_);
    m.p.setPen(pioro(styl_linii(), kolor_palety(kolor()), pioro_pikseli()));
    m.p.setBrush(Qt::NoBrush);
    m.p.drawPath(sciezka);
}

void Powierzchnia_obrazu::rysuj_tekst(Punkt p, const std::string& t) {
    Punkt s = na_powierzchnie(p);
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
    double x = std::nearbyint(std::clamp(s.x / twipy_piksela_, -GRANICA_PIKSELI, GRANICA_PIKSELI));
    double y = std::nearbyint(std::clamp(s.y / twipy_piksela_, -GRANICA_PIKSELI, GRANICA_PIKSELI));
    QFont f = czcionka_piksele();
    QFontMetricsF fm(f, &obraz_);
    QString tekst = QString::fromStdString(t);
    Malarz m(obraz_);
    // When tlo_tekstu is set, a box the size of the text is first filled with the background
    // colour.
    if (tlo_tekstu()) m.p.fillRect(QRectF(x, y, fm.horizontalAdvance(tekst), fm.height()), kolor_qt(tlo_));
    m.p.setFont(f);
    m.p.setPen(kolor_qt(kolor_palety(kolor())));
    // The baseline is placed one ascent below the point, so the point is the text's top-left
    // corner.
    m.p.drawText(QPointF(x, y + fm.ascent()), tekst);
}

double Powierzchnia_obrazu::wiersz_powierzchni() const {
    QFontMetricsF fm(czcionka_piksele(), &obraz_);
    // The metrics are in pixels and are multiplied back into twips for the caller's frame.
    return fm.height() * twipy_piksela_;
}

double Powierzchnia_obrazu::szerokosc_tekstu_powierzchni(const std::string& t) const {
    QFontMetricsF fm(czcionka_piksele(), &obraz_);
    return fm.horizontalAdvance(QString::fromStdString(t)) * twipy_piksela_;
}

std::string bmp_24(const QImage& obraz, int dpm_x, int dpm_y) {
    const QImage rgb = obraz.format() == QImage::Format_RGB32 ? obraz : obraz.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return {};
    const std::uint32_t szer = static_cast<std::uint32_t>(rgb.width()), wys = static_cast<std::uint32_t>(rgb.height());
    // Each row is padded to 4 bytes: a width of 5 gives 15 bytes of pixels and a 16-byte row.
    const std::uint32_t wiersz = (szer * 3 + 3) / 4 * 4;  // each row padded to 4 bytes
    const std::uint32_t dane = wiersz * wys;
    std::string b(54 + static_cast<std::size_t>(dane), '\0');
    auto slowo = [&](std::size_t at, std::uint32_t v, int ile) {
        for (int k = 0; k < ile; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    slowo(2, 54 + dane, 4);
    slowo(10, 54, 4);
    slowo(14, 40, 4);  // BITMAPINFOHEADER
    slowo(18, szer, 4);
    slowo(22, wys, 4);  // rows from the bottom up
    slowo(26, 1, 2);
    slowo(28, 24, 2);
    slowo(34, dane, 4);
    // No resolution stands for 72 dpi, as in other writers of the format.
    slowo(38, static_cast<std::uint32_t>(dpm_x > 0 ? dpm_x : 2834), 4);
    slowo(42, static_cast<std::uint32_t>(dpm_y > 0 ? dpm_y : 2834), 4);
    for (std::uint32_t y = 0; y < wys; ++y) {
        // BMP rows run bottom-up, so file row y takes image row wys - 1 - y. Each pixel is written
        // in blue, green, red order.
        const auto* z = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(wys - 1 - y)));
        char* c = b.data() + 54 + static_cast<std::size_t>(y) * wiersz;
        for (std::uint32_t x = 0; x < szer; ++x) {
            *c++ = static_cast<char>(qBlue(z[x]));
            *c++ = static_cast<char>(qGreen(z[x]));
            *c++ = static_cast<char>(qRed(z[x]));
        }
    }
    return b;
}

// Makes two passes over the runs of one colour in each row. The first counts the pixels of each
// colour and records the order in which colours first appear; the second fills an index per pixel.
// A null image gives an empty string.
std::string bmp_8(const QImage& obraz, int dpm_x, int dpm_y, bool przybliz) {
    const QImage rgb = obraz.format() == QImage::Format_RGB32 ? obraz : obraz.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) return {};
    core::Naglowek_bmp8 h;
    h.szer = rgb.width();
    h.wys = rgb.height();
    h.dpm_x = dpm_x;
    h.dpm_y = dpm_y;
    const std::size_t szer = static_cast<std::size_t>(h.szer);
    auto wiersz = [&](int y) { return reinterpret_cast<const QRgb*>(rgb.constScanLine(y)); };
    // Goes through the picture run by run (neighbours mostly share their
    // colour): f(y, from, to, colour) for each run of one colour in a row.
    auto odcinki = [&](auto&& f) {
        for (int y = 0; y < h.wys; ++y) {
            const QRgb* z = wiersz(y);
            std::size_t x = 0;
            while (x < szer) {
                // Alpha is masked off, so pixels that differ only in alpha count as one colour.
                const std::uint32_t k = z[x] & 0xFFFFFFu;
                std::size_t d = x + 1;
                while (d < szer && (z[d] & 0xFFFFFFu) == k) ++d;
                f(y, x, d, k);
                x = d;
            }
        }
    };
    // The colours the picture has: how many pixels each, and the order met.
    struct Barwa {
        std::size_t liczba = 0;
        std::size_t kolejnosc = 0;
        std::uint8_t indeks = 0;
    };
    std::unordered_map<std::uint32_t, Barwa> barwy;
    std::vector<std::uint32_t> wg_kolejnosci;
    odcinki([&](int, std::size_t od, std::size_t do_, std::uint32_t k) {
        auto [it, nowa] = barwy.try_emplace(k);
        if (nowa) {
            it->second.kolejnosc = wg_kolejnosci.size();
            wg_kolejnosci.push_back(k);
        }
        it->second.liczba += do_ - od;
    });
    if (wg_kolejnosci.size() <= 256) {
        // The palette of the colours the picture has, in the order met.
        h.paleta = wg_kolejnosci;
        // With at most 256 colours, each first-seen position from 0 to 255 fits in a byte and
        // serves directly as the palette index.
        for (auto& [kolor, b] : barwy) b.indeks = static_cast<std::uint8_t>(b.kolejnosc);
    } else {
        // Without przybliz, a picture of more than 256 colours gives an empty string.
        if (!przybliz) return {};
        // More colours than the format holds: the 256 most used make the
        // palette, and each other colour (the rarer shades of the smoothed
        // edges) takes the nearest of them.
        std::vector<std::pair<std::uint32_t, std::size_t>> wg_liczby;
        wg_liczby.reserve(barwy.size());
        for (const auto& [kolor, b] : barwy) wg_liczby.emplace_back(kolor, b.liczba);
        // Sorts by pixel count from most to least, and by lower colour value on ties, so the same
        // picture always gives the same palette.
        std::sort(wg_liczby.begin(), wg_liczby.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        // This branch has at least 257 colours, so the first 256 entries exist.
        for (std::size_t k = 0; k < 256; ++k) h.paleta.push_back(wg_liczby[k].first);
        auto skladowa = [](std::uint32_t c, int s) { return static_cast<int>((c >> s) & 0xFF); };
        for (auto& [kolor, b] : barwy) {
            int najlepszy = 0;
            long odl = -1;
            for (int k = 0; k < 256; ++k) {
                const std::uint32_t p = h.paleta[static_cast<std::size_t>(k)];
                long d = 0;
                for (int sh : {0, 8, 16}) {
                    const int r = skladowa(kolor, sh) - skladowa(p, sh);
                    d += static_cast<long>(r) * r;
                }
                // Distance is the sum of squared red, green and blue differences. On a tie the
                // earlier palette entry wins, and a palette colour maps to itself at distance 0.
                if (odl < 0 || d < odl) odl = d, najlepszy = k;
            }
            b.indeks = static_cast<std::uint8_t>(najlepszy);
        }
    }
    std::vector<std::uint8_t> indeksy(szer * static_cast<std::size_t>(h.wys));
    odcinki([&](int y, std::size_t od, std::size_t do_, std::uint32_t k) {
        std::uint8_t* w = indeksy.data() + static_cast<std::size_t>(y) * szer;
        // The lookup always finds the colour, because this pass meets exactly the colours counted
        // in the first pass.
        std::fill(w + od, w + do_, barwy.find(k)->second.indeks);
    });
    return core::Zapisz_bmp_rle8(h, [&](int y) { return indeksy.data() + static_cast<std::size_t>(y) * szer; });
}

bool zapisz_bmp(const QImage& obraz, const std::filesystem::path& sciezka, std::string* powod, int jezyk,
                bool na_dysk) {
    // A jezyk of 1 gives English reasons; any other value gives Polish ones.
    const bool gb = jezyk == 1;
    if (obraz.isNull()) {
        if (powod) *powod = gb ? "the picture is empty" : "pusty obraz";
        return false;
    }
    QImage plaski = obraz;
    // A picture with transparency is painted onto white first, so its transparent parts become
    // white in the file.
    if (obraz.hasAlphaChannel()) {
        plaski = QImage(obraz.size(), QImage::Format_RGB32);
        plaski.fill(Qt::white);
        QPainter p(&plaski);
        p.drawImage(0, 0, obraz);
    }
    // The resolution is taken from the original image. przybliz is true, so a picture of many
    // colours is approximated rather than refused.
    std::string bajty = bmp_8(plaski, obraz.dotsPerMeterX(), obraz.dotsPerMeterY(), true);
    if (bajty.empty()) {
        if (powod) *powod = gb ? "the picture cannot be encoded" : "nie można zakodować obrazu";
        return false;
    }
    // The same picture as the file holds (a compute that changed nothing
    // drawn): the file stays as it is, and whoever read it keeps it read.
    if (auto stare = core::czytaj_bajty(sciezka); stare && *stare == bajty) return true;
    // The reason and result of a failed write come from zapisz_atomowo.
    return core::zapisz_atomowo(sciezka, bajty, powod, jezyk, na_dysk);
}

}  // namespace drawing
