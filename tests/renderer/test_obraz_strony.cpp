#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "../core/bmp8_wzorzec.h"
#include "aplikacja.h"
#include "core/bmp8.h"
#include "obrazy.h"
#include "report_format/czytnik.h"
#include "rysowanie.h"

using namespace ostrik;
namespace fs = std::filesystem;

namespace {

std::vector<report_format::Polecenie> czytaj(const std::string& t) {
    auto w = report_format::Czytaj_raport(t);
    EXPECT_TRUE(w.ok()) << (w.blad ? w.blad->opis : "");
    return w.polecenia;
}

// The page at 150 dpi; sheet millimetres to pixels. The drawing area
// starts 16 mm from the left ((210 - 178) / 2) and 12.7 mm from the top.
constexpr double DPI = 150, PX = DPI / 25.4, LEWY = 16, GORA = 12.7;

struct Strona_testowa {
    QImage img;
    explicit Strona_testowa(const std::string& tresc) {
        zapewnij_aplikacje();
        const std::string naglowek = "14,0.,0.,0\r\n14,177.,0.,1\r\n9,10\r\n";
        Miernik_qt m;
        auto u = Rozloz(czytaj(naglowek), czytaj(naglowek + tresc), Parametry{}, m);
        EXPECT_TRUE(u.ok()) << u.blad;
        img = Obraz_strony(u.uklad.strony.at(0), Parametry{}, DPI);
    }
    // Share of dark pixels in a box given in report millimetres.
    double ciemne(double x0, double y0, double x1, double y1, int prog = 128) const {
        int n = 0, c = 0;
        for (int py = int((GORA + y0) * PX); py <= int((GORA + y1) * PX); ++py)
            for (int px = int((LEWY + x0) * PX); px <= int((LEWY + x1) * PX); ++px, ++n)
                if (qGray(img.pixel(px, py)) < prog) ++c;
        return n ? double(c) / n : 0;
    }
    QRgb piksel(double x, double y) const { return img.pixel(int((LEWY + x) * PX), int((GORA + y) * PX)); }
};

// A text of a laid-out page drawn by QPainter::drawText, its face set for
// it, on a painter set up as the page's (0.01 mm units): at its place, or
// moved, turned and stretched to it.
void rysuj_przez_drawText(QPainter& p, const Element& e) {
    p.save();
    p.setFont(Czcionka(e.styl));
    p.setPen(Qt::black);
    if (e.styl.kat == 0 && e.styl.sx == 1) {
        // At its place, as the page draws it: a painter moved to the text
        // sets a tab apart.
        p.drawText(QPointF(e.x * 100, e.y * 100), QString::fromStdString(e.tresc));
    } else {
        p.translate(e.x * 100, e.y * 100);
        p.rotate(-e.styl.kat);
        p.scale(e.styl.sx, 1);
        p.drawText(QPointF(0, 0), QString::fromStdString(e.tresc));
    }
    p.restore();
}

// Where a PDF page puts its glyphs: for every glyph shown, its face (in
// the order the page first uses them), its number in the face and its
// place on the sheet, in points. The content streams are read as a viewer
// reads them: q, Q and cm for the painter's matrix, Tf, Tm, Td and Tj for
// the text.
struct Glif_pdf {
    int czcionka;
    QString glif;
    double x, y;
};
std::vector<Glif_pdf> glify_pdf(const QByteArray& pdf) {
    struct Macierz {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        Macierz razy(const Macierz& m) const {  // this, then m
            return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
                    c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
        }
    };
    std::vector<Glif_pdf> glify;
    std::map<QByteArray, int> czcionki;
    for (qsizetype i = 0; (i = pdf.indexOf("stream", i)) >= 0;) {
        const qsizetype od = pdf.indexOf('\n', i) + 1, koniec = pdf.indexOf("endstream", od);
        if (pdf.mid(i - 3, 3) == "end" || od <= 0 || koniec < 0) {
            i += 6;
            continue;
        }
        i = koniec + 9;
        QByteArray z = pdf.mid(od, koniec - od);
        z.prepend(QByteArray("\x01\x00\x00\x00", 4));  // qUncompress's length, a guess it grows from
        const QByteArray tresc = qUncompress(z);
        if (!tresc.contains("\nBT\n")) continue;  // a face or a picture, not a page
        std::vector<Macierz> stos{Macierz{}};
        Macierz tm, tlm;
        int czcionka = -1;
        std::vector<double> liczby;
        QByteArray nazwa;
        for (const QByteArray& s : tresc.simplified().split(' ')) {
            bool ok = false;
            const double v = s.toDouble(&ok);
            if (ok) {
                liczby.push_back(v);
                continue;
            }
            auto m6 = [&] {
                const auto n = liczby.size();
                return n >= 6 ? Macierz{liczby[n - 6], liczby[n - 5], liczby[n - 4],
                                        liczby[n - 3], liczby[n - 2], liczby[n - 1]}
                              : Macierz{};
            };
            if (s == "q") stos.push_back(stos.back());
            else if (s == "Q" && stos.size() > 1) stos.pop_back();
            else if (s == "cm") stos.back() = m6().razy(stos.back());
            else if (s == "BT") tm = tlm = Macierz{};
            else if (s == "Tm") tm = tlm = m6();
            else if (s == "Td" && liczby.size() >= 2)
                tm = tlm = Macierz{1, 0, 0, 1, liczby[liczby.size() - 2], liczby.back()}.razy(tlm);
            else if (s.startsWith('/')) nazwa = s;
            else if (s == "Tf") czcionka = czcionki.try_emplace(nazwa, static_cast<int>(czcionki.size())).first->second;
            else if (s.startsWith('<') && s.endsWith('>') && !s.startsWith("<<")) nazwa = s;
            else if (s == "Tj") {
                const Macierz m = tm.razy(stos.back());
                glify.push_back({czcionka, QString::fromLatin1(nazwa), m.e, m.f});
            }
            if (!ok) liczby.clear();
        }
    }
    return glify;
}

// A PDF page draws its texts from glyphs set once for each face and text
// and keeps its face through texts of one face: it shows the very glyphs
// of QPainter::drawText, each face set for each text, at their places
// (to a hundredth of a point), for every face, decoration, angle and
// stretch; a text with tabs has them where the preview has them. The
// page draws the texts of one face together (smaller faces first, lighter
// before heavier, each in the order of the report), so that the face
// changes as seldom as it can.
TEST(Obraz_strony, PdfTeSameGlifyCoDrawText) {
    zapewnij_aplikacje();
    std::string wiersze =
        "3,10.,220.,1,2.5,3.0,1.,0.,1,0,0,400,5\r\nKursywa: M_Ed / M_b,Rd\r\n"
        "3,10.,225.,1,2.5,3.2,1.,0.,0,1,0,400,5\r\nPodkreslone\r\n"
        "3,10.,230.,1,2.5,3.2,1.,0.,0,0,1,400,5\r\nPrzekreslone\r\n"
        "3,10.,235.,1,2.5,4.1,1.,0.,0,0,0,400,2\r\nlcgLF\r\n"
        "3,,@1.2,1,2.5,2.5\r\n Ed\r\n"
        "3,100.,240.,1,2.5,3.2,1.5,0.,0,0,0,400,5\r\nRozciagniete\r\n"
        "3,120.,20.,1,2.5,3.2,1.,90.,0,0,0,400,5\r\nPionowo\r\n"
        "3,120.,100.,1,2.5,3.2,1.,30.,0,1,0,400,5\r\nPod katem\r\n"
        "3,10.,250.,1,2.5,3.2,1.,0.,0,0,0,400,5\r\nA\tpo\ttabulatorach\r\n";
    for (int k = 0; k < 40; ++k)
        wiersze += "3,10.," + std::to_string(20 + 5 * k) + ".,1,2.5," + (k % 3 == 2 ? "3.5" : "3.2") + ",1.,0.,0,0,0," +
                   (k % 5 == 4 ? "700" : "400") + ",5\r\nWiersz " + std::to_string(k) + " – αβγ Żółć AVAWAT 1,05\r\n";
    Miernik_qt m;
    Parametry par;
    auto u = Rozloz({}, czytaj(wiersze), par, m);
    ASSERT_TRUE(u.ok()) << u.blad;
    const Strona& s = u.uklad.strony.at(0);
    ASSERT_EQ(s.elementy.size(), 49u);
    auto pdf = [&](const std::function<void(QPainter&)>& rysuj) {
        QByteArray b;
        QBuffer bufor(&b);
        bufor.open(QIODevice::WriteOnly);
        {
            QPdfWriter w(&bufor);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            w.setResolution(1200);
            QPainter p(&w);
            rysuj(p);
        }
        return glify_pdf(b);
    };
    const double px_na_mm = 1200 / 25.4, k = par.skala * px_na_mm / 100;
    // Twice: the second page from memory.
    const auto strona = pdf([&](QPainter& p) {
        Rysuj_strone(p, s, par, px_na_mm);
        Rysuj_strone(p, s, par, px_na_mm);
    });
    // The same texts by drawText, the face set for each (`bez` of them
    // left off at the end).
    auto wzor = [&](std::size_t bez) {
        return pdf([&](QPainter& p) {
            std::vector<const Element*> kolejnosc;
            for (const Element& e : s.elementy) kolejnosc.push_back(&e);
            std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [](const Element* a, const Element* b) {
                const Styl &x = a->styl, &y = b->styl;
                return std::tuple(x.ch, x.waga, x.kursywa, x.podkreslenie, x.przekreslenie, x.grecki()) <
                       std::tuple(y.ch, y.waga, y.kursywa, y.podkreslenie, y.przekreslenie, y.grecki());
            });
            for (int raz = 0; raz < 2; ++raz) {
                p.save();
                p.translate(par.lewy_mm() * px_na_mm, par.gorny_mm() * px_na_mm);
                p.scale(k, k);
                for (std::size_t i = 0; i + bez * raz < kolejnosc.size(); ++i) {
                    const Element& e = *kolejnosc[i];
                    ASSERT_EQ(e.rodzaj, Element::Rodzaj::Tekst);
                    if (e.tresc.find('\t') == std::string::npos) {
                        rysuj_przez_drawText(p, e);
                        continue;
                    }
                    // drawText counts a tab's stops in the device's pixels;
                    // a laid-out line, as the preview shows it, in the face's.
                    QTextLayout l(QString::fromStdString(e.tresc), Czcionka(e.styl));
                    l.beginLayout();
                    const QTextLine w = l.createLine();
                    l.endLayout();
                    p.setPen(Qt::black);
                    l.draw(&p, QPointF(e.x * 100, e.y * 100 - w.ascent()));
                }
                p.restore();
            }
        });
    };
    auto te_same = [](const std::vector<Glif_pdf>& a, const std::vector<Glif_pdf>& b) {
        if (a.size() != b.size()) return testing::AssertionFailure() << a.size() << " glyphs against " << b.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].czcionka != b[i].czcionka || a[i].glif != b[i].glif || std::abs(a[i].x - b[i].x) > 0.01 ||
                std::abs(a[i].y - b[i].y) > 0.01)
                return testing::AssertionFailure()
                       << "glyph " << i << ": " << a[i].czcionka << " " << a[i].glif.toStdString() << " at " << a[i].x
                       << ", " << a[i].y << " against " << b[i].czcionka << " " << b[i].glif.toStdString() << " at "
                       << b[i].x << ", " << b[i].y;
        return testing::AssertionSuccess();
    };
    const auto w = wzor(0);
    EXPECT_GT(w.size(), 49u * 2 * 8);
    EXPECT_TRUE(te_same(strona, w));
    EXPECT_FALSE(te_same(strona, wzor(1)));  // the comparison sees a text
}

// Text stands where its record puts it: baseline at y, capitals above it.
TEST(Obraz_strony, TekstWOczekiwanymMiejscu) {
    Strona_testowa s("3,50.,100.,1,2.5,5.,1.,0.,0,0,0,400,5\r\nHHHHHHHHHH\r\n");
    EXPECT_EQ(s.img.width(), 1240);  // 210 mm at 150 dpi
    EXPECT_EQ(s.img.height(), 1754);
    // Capitals of a 5 mm face are about 3.6 mm high: ten H's are over 30 mm
    // wide, with much ink between y 97 and 99.8.
    EXPECT_GT(s.ciemne(50.5, 97.2, 78, 99.6), 0.25);
    EXPECT_LT(s.ciemne(50.5, 100.6, 78, 110), 0.001);  // nothing below the baseline
    EXPECT_LT(s.ciemne(50.5, 85, 78, 95.6), 0.001);    // nor above the capitals
    EXPECT_LT(s.ciemne(0, 50, 45, 140), 0.001);        // nor left of x 50
    // The header line along the top of the drawing area.
    EXPECT_GT(s.ciemne(10, -0.05, 160, 0.05), 0.5);
}

// The Greek face draws real Greek letters: a lambda has far more ink than
// the Latin l of the text face.
TEST(Obraz_strony, LiteraGreckaToNieLiteraLacinska) {
    Strona_testowa g("3,50.,100.,1,2.5,6.,1.,0.,0,0,0,400,2\r\nllll\r\n");
    Strona_testowa l("3,50.,100.,1,2.5,6.,1.,0.,0,0,0,400,5\r\nllll\r\n");
    double lambda = g.ciemne(49, 93, 80, 101), el = l.ciemne(49, 93, 80, 101);
    EXPECT_GT(lambda, 1.5 * el);
}

// A picture is scaled into its box keeping its proportions; a missing one
// leaves a thin empty frame.
TEST(Obraz_strony, ObrazWPoluIBrakujacyObraz) {
    fs::path d = fs::temp_directory_path() / ("obraz_" + std::to_string(::getpid()));
    fs::create_directories(d);
    QImage czerwony(20, 10, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    ASSERT_TRUE(czerwony.save(QString::fromStdString((d / "czerwony.bmp").string()), "BMP"));
    // A 2:1 picture in a 40 x 40 box: 40 x 20 mm, from y 160 to 180.
    Strona_testowa s("5,100.,150.,40.,40.\r\n" + (d / "czerwony.bmp").string() + "\r\n" + "5,20.,150.,30.,20.\r\n" +
                     (d / "brak.bmp").string() + "\r\n");
    QRgb srodek = s.piksel(120, 170);
    EXPECT_GT(qRed(srodek), 200);
    EXPECT_LT(qGreen(srodek), 60);
    EXPECT_EQ(s.piksel(120, 155), qRgb(255, 255, 255));  // box above the scaled picture
    EXPECT_EQ(s.piksel(120, 185), qRgb(255, 255, 255));
    // The frame of the missing one: its edge is drawn, its inside is empty.
    EXPECT_GT(s.ciemne(20, 149.9, 50, 150.1, 250), 0.3);
    EXPECT_LT(s.ciemne(22, 152, 48, 168, 250), 0.001);
    fs::remove_all(d);
}

}  // namespace

#include "zapis.h"

namespace zapis_tymczasowy {

namespace fs = std::filesystem;

// A write that is not committed leaves the old file as it was and no
// temporary file; a committed one replaces it whole.
TEST(Zapis_przez_tymczasowy, StaryPlikZostajeDoZatwierdzenia) {
    const fs::path d = fs::temp_directory_path() / ("zapis_" + std::to_string(::getpid()));
    fs::create_directories(d);
    const fs::path cel = d / "Quorzel.pdf";
    std::ofstream(cel) << "stary";
    auto tresc = [&] {
        std::ifstream in(cel);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    fs::path tymczasowa;
    {
        ostrik::Zapis_przez_tymczasowy z(cel);
        ASSERT_TRUE(z.otworz());
        z.plik().write("pol");
        // Beside the target, made anew under a name of its writer's pid and chance.
        tymczasowa = z.sciezka_tymczasowa();
        const std::string przedrostek = cel.string() + ".tmp" + std::to_string(::getpid()) + ".";
        EXPECT_EQ(tymczasowa.string().rfind(przedrostek, 0), 0u) << tymczasowa;
        EXPECT_EQ(tymczasowa.string().size(), przedrostek.size() + 6) << tymczasowa;
        EXPECT_TRUE(fs::is_regular_file(tymczasowa));
    }  // interrupted: never committed
    EXPECT_EQ(tresc(), "stary");
    EXPECT_FALSE(fs::exists(tymczasowa));
    {
        ostrik::Zapis_przez_tymczasowy z(cel);
        ASSERT_TRUE(z.otworz());
        z.plik().write("nowy");
        EXPECT_EQ(tresc(), "stary");
        EXPECT_TRUE(z.zatwierdz());
    }
    EXPECT_EQ(tresc(), "nowy");
    {
        ostrik::Zapis_przez_tymczasowy z(d / "brak" / "x.pdf");  // no such folder
        EXPECT_FALSE(z.otworz());
        EXPECT_FALSE(z.zatwierdz());
    }
    fs::remove_all(d);
}

}  // namespace zapis_tymczasowy

namespace kolejnosc {

// A picture's white ground never covers a rule of the page: the header
// box's bottom rule under the section picture stays drawn.
TEST(Obraz_strony, ObrazPodLiniami) {
    const fs::path d = fs::temp_directory_path() / ("obraz_pod_" + std::to_string(::getpid()));
    fs::create_directories(d);
    QImage biale(200, 250, QImage::Format_RGB32);
    biale.fill(Qt::white);
    ASSERT_TRUE(biale.save(QString::fromStdString((d / "Vqrys1.bmp").string())));
    auto n = czytaj("14,0.,20.5,0\r\n14,177.,20.5,1\r\n9,10\r\n");
    auto r = czytaj("14,0.,20.5,0\r\n14,177.,20.5,1\r\n9,10\r\n5,2.,20.5,40.,50.\r\n" + (d / "Vqrys1.bmp").string() +
                    "\r\n");
    Miernik_qt m;
    Parametry par;
    auto u = Rozloz(n, r, par, m);
    ASSERT_TRUE(u.ok());
    const double dpi = 300, k = dpi / 25.4;
    QImage img = Obraz_strony(u.uklad.strony.at(0), par, dpi);
    // Where the rule runs across the picture's box (x 10 to 30 mm of the area).
    const int y = static_cast<int>(std::lround((par.gorny_mm() + 20.5) * k));
    int ciemne = 0;
    for (int x = static_cast<int>((par.lewy_mm() + 10) * k); x < (par.lewy_mm() + 30) * k; ++x)
        if (qGray(img.pixel(x, y)) < 128) ++ciemne;
    EXPECT_GT(ciemne, static_cast<int>(19 * k));
    fs::remove_all(d);
}

}  // namespace kolejnosc

namespace glify {

// Texts on a rastered page are drawn from glyphs set once for each face
// and text; every face, decoration, angle and stretch, and a text with a
// tab, looks to the pixel as QPainter::drawText draws it, the first time
// and from memory alike.
TEST(Obraz_strony, TekstZPamieciJakDrawText) {
    zapewnij_aplikacje();
    const std::string wiersze =
        "3,10.,20.,1,2.5,3.2,1.,0.,0,0,0,400,5\r\nNośność przekroju AVAWAT Żółć 1,05\r\n"
        "3,10.,30.,1,2.5,3.5,1.,0.,0,0,0,700,5\r\nWyniki obliczeń (pogrubione)\r\n"
        "3,10.,40.,1,2.5,3.0,1.,0.,1,0,0,400,5\r\nKursywa: M_Ed / M_b,Rd\r\n"
        "3,10.,50.,1,2.5,3.2,1.,0.,0,1,0,400,5\r\nPodkreslone\r\n"
        "3,10.,60.,1,2.5,3.2,1.,0.,0,0,1,400,5\r\nPrzekreslone\r\n"
        "3,10.,70.,1,2.5,4.1,1.,0.,0,0,0,400,2\r\nlcgLF\r\n"
        "3,,@1.2,1,2.5,2.5\r\n Ed\r\n"
        "3,100.,120.,1,2.5,3.2,1.5,0.,0,0,0,400,5\r\nRozciagniete\r\n"
        "3,60.,160.,1,2.5,3.2,1.,90.,0,0,0,400,5\r\nPionowo\r\n"
        "3,120.,160.,1,2.5,3.2,1.,30.,0,1,0,400,5\r\nPod katem\r\n"
        "3,10.,180.,1,2.5,3.2,1.,0.,0,0,0,400,5\r\nA\tpo tabulatorze\r\n";
    Miernik_qt m;
    Parametry par;
    auto u = Rozloz({}, czytaj(wiersze), par, m);
    ASSERT_TRUE(u.ok()) << u.blad;
    const Strona& s = u.uklad.strony.at(0);
    for (double dpi : {96.0, 150.0}) {
        // The same texts by drawText, on a sheet set up as the page's.
        const double px_na_mm = dpi / 25.4, u100 = 100, k = par.skala * px_na_mm / u100;
        const QImage strona = Obraz_strony(s, par, dpi);
        QImage wzor(strona.size(), QImage::Format_RGB32);
        wzor.fill(Qt::white);
        {
            QPainter p(&wzor);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.translate(par.lewy_mm() * px_na_mm, par.gorny_mm() * px_na_mm);
            p.scale(k, k);
            int teksty = 0;
            for (const Element& e : s.elementy) {
                if (e.rodzaj != Element::Rodzaj::Tekst) continue;
                ++teksty;
                rysuj_przez_drawText(p, e);
            }
            EXPECT_EQ(teksty, 11);
        }
        int ciemne = 0;
        for (int y = 0; y < wzor.height(); ++y)
            for (int x = 0; x < wzor.width(); ++x) ciemne += qGray(wzor.pixel(x, y)) < 128;
        EXPECT_GT(ciemne, 2000) << dpi;
        EXPECT_TRUE(strona == wzor) << dpi;
        EXPECT_TRUE(Obraz_strony(s, par, dpi) == wzor) << dpi << ": drawn again, from memory";
    }
}

}  // namespace glify

namespace strona_bmp {

// A rendered preview page codes to the very bytes of the plain coder that
// turns each pixel to grey (qGray) and codes the row a byte at a time, and
// reads back as those grey levels: text of several sizes and faces, rules,
// and a picture in colour, at the preview's 96 dpi (794 pixels a row, no
// multiple of 4) and at 150 dpi.
TEST(Strona_bmp, JakKoderPikselPoPikselu) {
    zapewnij_aplikacje();
    const fs::path d = fs::temp_directory_path() / ("strona_bmp_" + std::to_string(::getpid()));
    fs::create_directories(d);
    QImage barwy(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) barwy.setPixel(x, y, qRgb(4 * x, 6 * y, 255 - 4 * x));
    ASSERT_TRUE(barwy.save(QString::fromStdString((d / "barwy.bmp").string()), "BMP"));
    std::string tresc =
        "3,26.,5.4,1,2.5,5.,1.,0.,0,0,0,700,5\r\nTytuł strony\r\n"
        "3,50.,40.,1,2.5,6.,1.,0.,0,0,0,400,2\r\nlambda\r\n"
        "5,100.,150.,40.,40.\r\n" +
        (d / "barwy.bmp").string() + "\r\n14,0.,60.,0\r\n14,177.,60.,1\r\n";
    for (int k = 0; k < 40; ++k)
        tresc += "3,3.," + std::to_string(70 + 4 * k) + ".,1,1.5," + std::to_string(2 + k % 4) +
                 ".,1.,0.,0,0,0,400,5\r\nWiersz " + std::to_string(k) + " o nośności przekroju\r\n";
    const std::string naglowek = "14,0.,0.,0\r\n14,177.,0.,1\r\n9,10\r\n";
    Miernik_qt m;
    auto u = Rozloz(czytaj(naglowek), czytaj(naglowek + tresc), Parametry{}, m);
    ASSERT_TRUE(u.ok()) << u.blad;
    for (double dpi : {96.0, 150.0}) {
        const QImage img = Obraz_strony(u.uklad.strony.at(0), Parametry{}, dpi);
        ASSERT_EQ(img.format(), QImage::Format_RGB32);
        const std::string b = Strona_bmp(img);
        EXPECT_EQ(b, wzorzec::Strona_szara(img.width(), img.height(), img.dotsPerMeterX(), img.dotsPerMeterY(),
                                           reinterpret_cast<const std::uint32_t*>(img.constBits()),
                                           static_cast<std::size_t>(img.bytesPerLine()) / 4))
            << dpi;
        std::vector<std::uint8_t> szare;
        int szer = 0;
        ASSERT_TRUE(core::Czytaj_bmp8(
            b,
            [&](const core::Naglowek_bmp8& h) {
                szer = h.szer;
                szare.assign(static_cast<std::size_t>(h.szer) * static_cast<std::size_t>(h.wys), 1);
                return h.szer == img.width() && h.wys == img.height();
            },
            [&](int y) { return szare.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(szer); }));
        int rozne = 0, kolorowe = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < szer; ++x) {
                const QRgb c = img.pixel(x, y);
                rozne +=
                    szare[static_cast<std::size_t>(y) * static_cast<std::size_t>(szer) + static_cast<std::size_t>(x)] !=
                    qGray(c);
                kolorowe += qRed(c) != qBlue(c);
            }
        EXPECT_EQ(rozne, 0) << dpi;
        EXPECT_GT(kolorowe, 1000) << dpi;  // the picture is on the page, in colour
    }
    fs::remove_all(d);
}

}  // namespace strona_bmp

// A 24-bit bitmap reads as Qt's reader reads it: padded rows from the
// bottom up, or from the top down under a negative height, and the
// resolution; a bitmap of another kind is left to Qt's reader.
TEST(Bitmapa_24, JakCzytnikQt) {
    zapewnij_aplikacje();
    for (int szer : {5, 8}) {
        QImage im(szer, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < szer; ++x) im.setPixel(x, y, qRgb(40 * x, 90 * y, (7 * x + 11 * y) % 256));
        im.setDotsPerMeterX(3780);
        im.setDotsPerMeterY(3779);
        QByteArray b;
        QBuffer bufor(&b);
        bufor.open(QIODevice::WriteOnly);
        ASSERT_TRUE(im.convertToFormat(QImage::Format_RGB888).save(&bufor, "BMP"));
        const QImage nasz = ostrik::Bitmapa_24(b);
        QImage qt;
        ASSERT_TRUE(qt.loadFromData(b, "BMP"));
        ASSERT_EQ(nasz.size(), qt.size());
        EXPECT_EQ(nasz.convertToFormat(QImage::Format_RGB32), qt.convertToFormat(QImage::Format_RGB32)) << szer;
        EXPECT_EQ(nasz.dotsPerMeterX(), 3780);
        EXPECT_EQ(nasz.dotsPerMeterY(), 3779);
        // The same rows stored from the top down.
        QByteArray odwrocone = b;
        const qint32 minus = -3;
        std::memcpy(odwrocone.data() + 22, &minus, 4);
        const int wiersz = (szer * 3 + 3) / 4 * 4;
        for (int y = 0; y < 3; ++y)
            std::memcpy(odwrocone.data() + 54 + y * wiersz, b.constData() + 54 + (2 - y) * wiersz, wiersz);
        EXPECT_EQ(ostrik::Bitmapa_24(odwrocone).convertToFormat(QImage::Format_RGB32),
                  qt.convertToFormat(QImage::Format_RGB32));
        // Cut short: no picture.
        EXPECT_TRUE(ostrik::Bitmapa_24(b.left(b.size() - 1)).isNull());
    }
    QImage szary(4, 4, QImage::Format_Indexed8);
    szary.setColorCount(2);
    szary.setColor(0, qRgb(0, 0, 0));
    szary.setColor(1, qRgb(255, 255, 255));
    szary.fill(1);
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    ASSERT_TRUE(szary.save(&bufor, "BMP"));
    EXPECT_TRUE(ostrik::Bitmapa_24(b).isNull());
}
