#include "rysowanie.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImageReader>
#include <QImageWriter>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "core/bmp8.h"
#include "core/files.h"
#include "druk.h"
#include "report_format/czytnik.h"
#include "report_format/komunikaty.h"
#include "zapis.h"

namespace ostrik {

namespace fs = std::filesystem;

namespace {

// The cores this process may run on (its affinity mask, which a machine
// shared by pinning narrows), not all the machine has.
unsigned Dostepne_rdzenie() {
    cpu_set_t zbior;
    CPU_ZERO(&zbior);
    if (sched_getaffinity(0, sizeof zbior, &zbior) == 0 && CPU_COUNT(&zbior) > 0)
        return static_cast<unsigned>(CPU_COUNT(&zbior));
    return std::max(1u, std::thread::hardware_concurrency());
}

constexpr double JEDNOSTEK_NA_MM = 100;  // painter units: 0.01 mm of the report

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The pictures read are shared by the pages a save draws side by side: an
// entry, once made, stays where it is.
std::mutex& pamiec_mutex() {
    static std::mutex m;
    return m;
}

// What tells one face from another.
using Klucz_czcionki = std::tuple<long, int, bool, bool, bool, bool>;
Klucz_czcionki klucz_czcionki(const Styl& s) {
    return {std::lround(s.ch * JEDNOSTEK_NA_MM), s.waga, s.kursywa, s.podkreslenie, s.przekreslenie, s.grecki()};
}
using Klucz_grupy = std::pair<int, Klucz_czcionki>;

// Each thread that draws pages has faces of its own.
const QFont& czcionka_z_pamieci(const Styl& s) {
    thread_local std::map<Klucz_czcionki, QFont> pamiec;
    const Klucz_czcionki k = klucz_czcionki(s);
    auto it = pamiec.find(k);
    if (it == pamiec.end()) it = pamiec.emplace(k, Czcionka(s)).first;
    return it->second;
}

}  // namespace

QImage Bitmapa_8(const QByteArray& b) {
    QImage o;
    const bool ok = core::Czytaj_bmp8(
        std::string_view(b.constData(), static_cast<std::size_t>(b.size())),
        [&](const core::Naglowek_bmp8& h) {
            o = QImage(h.szer, h.wys, QImage::Format_Indexed8);
            if (o.isNull()) return false;
            QList<QRgb> tabela;
            for (std::uint32_t k : h.paleta) tabela.push_back(0xFF000000u | k);
            while (tabela.size() < 256) tabela.push_back(0xFF000000u);
            o.setColorTable(tabela);
            if (h.dpm_x > 0) o.setDotsPerMeterX(h.dpm_x);
            if (h.dpm_y > 0) o.setDotsPerMeterY(h.dpm_y);
            return true;
        },
        [&](int y) { return o.scanLine(y); });
    if (!ok) return {};
    // Drawn as the 24-bit pictures are, without a conversion at each use.
    return o.convertToFormat(QImage::Format_RGB32);
}

namespace {

// A picture file: a bitmap or a PNG, known by its first bytes, through
// Qt's own reader of that format alone (no image plugin is loaded to ask
// whether it reads it); anything else as Qt reads it.
QImage czytaj_obraz(const fs::path& plik) {
    QFile f(q(plik.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray poczatek = f.peek(8);
    if (poczatek.startsWith("BM")) {
        const QByteArray bajty = f.readAll();
        QImage o = Bitmapa_24(bajty);
        if (o.isNull()) o = Bitmapa_8(bajty);
        if (!o.isNull()) return o;
        f.seek(0);
    }
    const char* format = poczatek.startsWith("BM") ? "bmp" : poczatek.startsWith("\x89PNG") ? "png" : nullptr;
    if (format) {
        QImageReader r(&f, format);
        r.setAutoDetectImageFormat(false);
        QImage obraz = r.read();
        if (!obraz.isNull()) return obraz;
    }
    f.close();
    return QImage(q(plik.string()));
}

// A picture is read once per job: a PDF then embeds it once however many
// pages show it (the PDF writer shares images it has seen before). The
// renderer made ready ahead has read the pictures of the last job: a file
// written since (another time, size or file at the path, as a write
// through a temporary file and a rename gives) is read anew.
struct Znak_pliku {
    fs::file_time_type czas;
    std::uintmax_t rozmiar = 0;
    std::uint64_t wezel = 0;
    bool operator==(const Znak_pliku&) const = default;
};
Znak_pliku znak_pliku(const fs::path& plik) {
    Znak_pliku z;
    std::error_code ec;
    z.czas = fs::last_write_time(plik, ec);
    z.rozmiar = ec ? 0 : fs::file_size(plik, ec);
#ifndef _WIN32
    struct stat st {};
    if (::stat(plik.c_str(), &st) == 0) z.wezel = static_cast<std::uint64_t>(st.st_ino);
#endif
    return z;
}

// While pages are drawn side by side, a picture read stays as read.
bool& obrazy_bez_zmian() {
    static bool tak = false;
    return tak;
}
struct Obrazy_bez_zmian {
    Obrazy_bez_zmian() { obrazy_bez_zmian() = true; }
    ~Obrazy_bez_zmian() { obrazy_bez_zmian() = false; }
};

const QImage& obraz_z_pamieci(const std::string& sciezka) {
    struct Wpis {
        Znak_pliku znak;
        QImage obraz;
    };
    static std::map<std::string, Wpis> pamiec;
    std::lock_guard<std::mutex> blokada(pamiec_mutex());
    auto it = pamiec.find(sciezka);
    if (it != pamiec.end() && obrazy_bez_zmian()) return it->second.obraz;
    const fs::path plik = report_format::znajdz_zapisana_sciezke(sciezka);
    const Znak_pliku znak = znak_pliku(plik);
    if (it == pamiec.end() || !(it->second.znak == znak))
        it = pamiec.insert_or_assign(sciezka, Wpis{znak, czytaj_obraz(plik)}).first;
    return it->second.obraz;
}

// A picture at a size in pixels, smoothly scaled, kept for the pages that
// show it at that size (each thread that draws pages keeps its own).
const QImage& obraz_w_rozmiarze(const QImage& obraz, const QSize& rozmiar) {
    thread_local std::map<std::tuple<qint64, int, int>, QImage> pamiec;
    const std::tuple<qint64, int, int> k{obraz.cacheKey(), rozmiar.width(), rozmiar.height()};
    auto it = pamiec.find(k);
    if (it == pamiec.end()) {
        if (pamiec.size() > 64) pamiec.clear();
        it = pamiec.emplace(k, obraz.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).first;
    }
    return it->second;
}

// A picture scaled into its box, keeping its proportions, centred; in
// painter units.
QRectF pole_obrazu(const Element& e, const QImage& obraz) {
    const double u = JEDNOSTEK_NA_MM;
    const QRectF pole(e.x * u, e.y * u, e.x2 * u, e.y2 * u);
    const QSizeF rozmiar = QSizeF(obraz.size()).scaled(pole.size(), Qt::KeepAspectRatio);
    return QRectF(pole.center().x() - rozmiar.width() / 2, pole.center().y() - rozmiar.height() / 2, rozmiar.width(),
                  rozmiar.height());
}

// A text in the face `f` (one of czcionka_z_pamieci's, the painter's
// face) with its baseline starting at `punkt`. On a rastered sheet and a
// PDF page (a printer's too) its glyphs are set once for each face and
// text of the thread and drawn from there: a report repeats its labels,
// symbols and units on page after page, and setting them anew was most of
// the drawing of a page. They are the glyphs drawText sets, kerned as it
// kerns them, to the pixel and to the PDF's point; a PDF still takes its
// text from its faces, to be searched and copied. Underlined and
// struck-out texts, whose lines Qt places apart for glyphs drawn so, are
// drawn by drawText; so is all text of an SVG page, which writes the text
// itself.
void rysuj_tekst(QPainter& p, const QFont& f, const QPointF& punkt, const std::string& tekst) {
    const bool z_pamieci = p.device()->devType() == QInternal::Image || p.paintEngine()->type() == QPaintEngine::Pdf;
    if (!z_pamieci || f.underline() || f.strikeOut()) {
        p.drawText(punkt, q(tekst));
        return;
    }
    struct Ulozony {
        QList<QGlyphRun> glify;
        double nad_linia = 0;  // the ascent: the runs start at the line's top
    };
    thread_local std::map<std::pair<const QFont*, std::string>, Ulozony> pamiec;
    if (pamiec.size() > 20000) pamiec.clear();
    auto [it, nowy] = pamiec.try_emplace({&f, tekst});
    if (nowy) {
        QTextLayout l(q(tekst), f);
        l.beginLayout();
        const QTextLine w = l.createLine();
        l.endLayout();
        it->second = {l.glyphRuns(), w.ascent()};
    }
    for (const QGlyphRun& g : it->second.glify) p.drawGlyphRun(punkt - QPointF(0, it->second.nad_linia), g);
}

// The face last set on the painter of this thread's page (one of
// czcionka_z_pamieci's), none at the start of a page.
const QFont*& ostatnia_czcionka() {
    thread_local const QFont* f = nullptr;
    return f;
}
// `bez_obrazow`: the pictures that can be read are left to the caller
// (a missing one still leaves its frame).
void rysuj_element(QPainter& p, const Element& e, bool bez_obrazow = false) {
    const double u = JEDNOSTEK_NA_MM;
    switch (e.rodzaj) {
        case Element::Rodzaj::Tekst: {
            if (e.tresc.empty()) return;
            const QFont& f = czcionka_z_pamieci(e.styl);
            // A face set anew costs the painter a search of the font
            // database at the next text, and an SVG page a group of its own
            // with the painter's whole state: a text in the face of the one
            // before leaves it set. (PDF and SVG take the face from each
            // text itself.)
            if (ostatnia_czcionka() != &f) p.setFont(f);
            ostatnia_czcionka() = &f;
            p.setPen(Qt::black);
            if (e.styl.kat == 0 && e.styl.sx == 1) {
                // Most texts: no change of the painter's coordinates, which
                // a PDF or SVG page would carry as a state of its own.
                rysuj_tekst(p, f, QPointF(e.x * u, e.y * u), e.tresc);
                break;
            }
            p.save();
            p.translate(e.x * u, e.y * u);
            if (e.styl.kat != 0) p.rotate(-e.styl.kat);
            if (e.styl.sx != 1) p.scale(e.styl.sx, 1);
            rysuj_tekst(p, f, QPointF(0, 0), e.tresc);
            p.restore();
            break;
        }
        case Element::Rodzaj::Odcinek: {
            QPen pen(Qt::black, (e.naglowek ? 0.25 : 0.2) * u, Qt::SolidLine, Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(QPointF(e.x * u, e.y * u), QPointF(e.x2 * u, e.y2 * u));
            break;
        }
        case Element::Rodzaj::Obraz: {
            const QImage& obraz = obraz_z_pamieci(e.tresc);
            if (obraz.isNull()) {
                // A missing picture leaves a thin empty frame; the page still renders.
                p.setPen(QPen(Qt::gray, 0.1 * u));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(e.x * u, e.y * u, e.x2 * u, e.y2 * u));
                break;
            }
            if (bez_obrazow) break;
            const QRectF pole = pole_obrazu(e, obraz);
            if (p.device()->devType() == QInternal::Image && p.transform().type() <= QTransform::TxScale) {
                // A page rastered for the preview: the picture scaled to
                // its box's pixels once, not resampled on every page.
                const QRect piksele = p.transform().mapRect(pole).toRect();
                if (!piksele.isEmpty()) {
                    p.save();
                    p.resetTransform();
                    p.drawImage(piksele.topLeft(), obraz_w_rozmiarze(obraz, piksele.size()));
                    p.restore();
                    break;
                }
            }
            p.drawImage(pole, obraz);
            break;
        }
        case Element::Rodzaj::Ramka: {
            p.setPen(QPen(Qt::black, 0.25 * u));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(e.x * u, e.y * u, e.x2 * u, e.y2 * u));
            break;
        }
    }
}

}  // namespace

QFont Czcionka(const Styl& s) {
    QFont f;
    // The text face, DejaVu Sans where Liberation Sans is missing. The
    // Greek letters the symbol face stands for are drawn in it too, so that
    // they match the letters around them.
    f.setFamilies(QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(s.ch * JEDNOSTEK_NA_MM))));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(s.waga, 1, 1000)));
    f.setItalic(s.kursywa);
    f.setUnderline(s.podkreslenie);
    f.setStrikeOut(s.przekreslenie);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

namespace {
const QFontMetricsF& miara_z_pamieci(const Styl& s) {
    static std::map<const QFont*, QFontMetricsF> pamiec;
    const QFont& f = czcionka_z_pamieci(s);
    auto it = pamiec.find(&f);
    if (it == pamiec.end()) it = pamiec.emplace(&f, QFontMetricsF(f)).first;
    return it->second;
}
}  // namespace

void Przygotuj_czcionki() {
    Miernik_qt m;
    // The faces and the sizes (character heights, mm) reports use most.
    for (int waga : {400, 700})
        for (double ch : {2.5, 2.6, 2.7, 3.2, 3.5}) {
            Styl s;
            s.waga = waga;
            s.ch = ch;
            m.szerokosc("Ag 1,5", s);
            m.wysokosc_wersalikow(s);
        }
    for (double ch : {3.0, 3.2, 4.1}) {
        Styl s;
        s.ch = ch;
        s.kursywa = true;
        m.szerokosc("Ag", s);
        s.kursywa = false;
        s.kroj = 2;
        m.szerokosc("\xCE\xB3\xCE\xBB", s);  // the Greek face: gamma, lambda
    }
}

double Miernik_qt::szerokosc(const std::string& tekst, const Styl& s) {
    // Measured once for each face and text, as the pages draw them.
    const QFontMetricsF& m = miara_z_pamieci(s);
    thread_local std::map<std::pair<const QFontMetricsF*, std::string>, double> pamiec;
    if (pamiec.size() > 20000) pamiec.clear();
    auto [it, nowa] = pamiec.try_emplace({&m, tekst}, 0.0);
    if (nowa) it->second = m.horizontalAdvance(q(tekst)) / JEDNOSTEK_NA_MM;
    return it->second;
}
double Miernik_qt::wysokosc_wersalikow(const Styl& s) { return miara_z_pamieci(s).capHeight() / JEDNOSTEK_NA_MM; }

namespace {
double skala_strony(const Parametry& par, double px_na_mm) { return par.skala * px_na_mm / JEDNOSTEK_NA_MM; }
}  // namespace

void Rysuj_strone(QPainter& p, const Strona& s, const Parametry& par, double px_na_mm, bool obrazy) {
    ostatnia_czcionka() = nullptr;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(par.lewy_mm() * px_na_mm, par.gorny_mm() * px_na_mm);
    const double k = skala_strony(par, px_na_mm);
    p.scale(k, k);
    // Pictures first: a picture's white ground never covers a rule or a
    // text of the page, in every output alike.
    for (const Element& e : s.elementy)
        if (e.rodzaj == Element::Rodzaj::Obraz) rysuj_element(p, e, !obrazy);
    if (p.device()->devType() == QInternal::Image) {
        for (const Element& e : s.elementy)
            if (e.rodzaj != Element::Rodzaj::Obraz) rysuj_element(p, e);
    } else {
        // PDF, SVG and printers write the painter's state out at each
        // change of it: the lines of one pen, the frames, and the texts of
        // one face each go in one run. Everything drawn here is black
        // strokes and black text on no fill, so the order among them does
        // not change the page.
        std::vector<const Element*> kolejnosc;
        kolejnosc.reserve(s.elementy.size());
        for (const Element& e : s.elementy)
            if (e.rodzaj != Element::Rodzaj::Obraz) kolejnosc.push_back(&e);
        // By the face's key, not its place in memory: a page is written
        // the same in every run.
        auto grupa = [](const Element* e) {
            switch (e->rodzaj) {
                case Element::Rodzaj::Odcinek: return Klucz_grupy{e->naglowek ? 0 : 1, {}};
                case Element::Rodzaj::Ramka: return Klucz_grupy{2, {}};
                default: return Klucz_grupy{3, klucz_czcionki(e->styl)};
            }
        };
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                         [&](const Element* a, const Element* b) { return grupa(a) < grupa(b); });
        for (const Element* e : kolejnosc) rysuj_element(p, *e);
    }
    p.restore();
}

namespace {
// A sheet's image made while the renderer waited, for its first page; and
// then the sheet each thread that draws preview pages draws its next on.
QImage& zapasowy_arkusz() {
    thread_local QImage a;
    return a;
}
}  // namespace

QImage Obraz_strony(const Strona& s, const Parametry& par, double dpi) {
    const double px_na_mm = dpi / 25.4;
    const QSize rozmiar(static_cast<int>(std::lround(par.szer_arkusza * px_na_mm)),
                        static_cast<int>(std::lround(par.wys_arkusza * px_na_mm)));
    QImage img;
    if (zapasowy_arkusz().size() == rozmiar) std::swap(img, zapasowy_arkusz());
    else img = QImage(rozmiar, QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(std::lround(px_na_mm * 1000)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(px_na_mm * 1000)));
    img.fill(Qt::white);
    QPainter p(&img);
    Rysuj_strone(p, s, par, px_na_mm);
    return img;
}

namespace {

void usun_dalsze(const fs::path& folder, int od, const std::function<std::string(int)>& nazwa) {
    std::error_code ec;
    for (int k = od; fs::exists(folder / nazwa(k), ec); ++k) fs::remove(folder / nazwa(k), ec);
}

}  // namespace

Wynik_trybu Zapisz_pdf_i_svg(const Uklad& u, const Parametry& par, const fs::path& raport) {
    return Zapisz_pdf_i_svg(u, par, raport.parent_path() / (raport.stem().string() + ".pdf"), nullptr);
}

Wynik_trybu Zapisz_pdf_i_svg(const Uklad& u, const Parametry& par, const fs::path& pdf, const Postep_zadania* postep) {
    using report_format::slowo;
    std::string bez_modulu;
    const Tryby_druku* tryby = Tryby_druku_programu(par.jezyk, bez_modulu);
    if (!tryby) return {false, bez_modulu};
    const fs::path folder = pdf.parent_path();
    const std::string baza = pdf.stem().string();
    auto nie_zapisano = [&](const fs::path& plik, const std::string& powod = {}) -> Wynik_trybu {
        return {false,
                powod.empty() ? slowo(par.jezyk, "nie można zapisać pliku ", "cannot write the file ") + plik.string()
                              : powod,
                core::Stan_zestawu::Stary};
    };
    const std::size_t n = u.strony.size();
    // Pages done, the PDF's and the SVG's each counting half, told to the
    // caller as whole pages.
    std::atomic<std::size_t> polowki{0};
    std::atomic<bool> przerwany{false};
    std::mutex m_postepu;
    auto dalej = [&] {
        if (!postep) return;
        const std::size_t k = ++polowki;
        std::lock_guard<std::mutex> b(m_postepu);
        if (!przerwany && postep->przerwany && postep->przerwany()) przerwany = true;
        if (postep->postep) postep->postep(static_cast<int>(k / 2), static_cast<int>(n));
    };
    auto przerwano = [&]() -> Wynik_trybu {
        return {false, slowo(par.jezyk, "zapis przerwano", "the save was cancelled"), core::Stan_zestawu::Stary, true};
    };
    // Every file is committed with the others at the end.
    std::vector<std::unique_ptr<Zapis_przez_tymczasowy>> zapisy;
    auto nazwa_svg = [&](int k) { return baza + "_" + std::to_string(k) + ".svg"; };
    // Each picture of the report is written once, as a PNG file beside the
    // pages, and every page shows it from there: a page opens on its own in
    // a browser or viewer, with its pictures, as long as they stay beside it.
    std::map<std::string, std::string> pliki_obrazow;  // the picture's path in the report, the file
    for (const Strona& s : u.strony)
        for (const Element& e : s.elementy) {
            if (e.rodzaj != Element::Rodzaj::Obraz || pliki_obrazow.count(e.tresc)) continue;
            const QImage& obraz = obraz_z_pamieci(e.tresc);
            if (obraz.isNull()) continue;
            QByteArray png;
            {
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                QImageWriter w(&b, "png");
                w.setCompression(1);
                if (!w.write(obraz)) return nie_zapisano(folder / e.tresc);
            }
            const std::string nazwa =
                Nazwa_obrazu_svg(baza, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
            pliki_obrazow[e.tresc] = nazwa;
            if (std::any_of(pliki_obrazow.begin(), pliki_obrazow.end(),
                            [&](const auto& p) { return p.first != e.tresc && p.second == nazwa; }))
                continue;  // the same picture under another path
            zapisy.push_back(std::make_unique<Zapis_przez_tymczasowy>(folder / nazwa, par.jezyk));
            Zapis_przez_tymczasowy& z = *zapisy.back();
            if (!z.otworz() || z.plik().write(png) != png.size() || !z.odloz())
                return nie_zapisano(folder / nazwa, z.powod());
        }
    const double px_na_mm = 96 / 25.4;
    const QRectF arkusz(0, 0, par.szer_arkusza * px_na_mm, par.wys_arkusza * px_na_mm);
    const double k = skala_strony(par, px_na_mm);
    const QPointF poczatek(par.lewy_mm() * px_na_mm, par.gorny_mm() * px_na_mm);
    // The SVG pages, each through a temporary file of its own.
    std::vector<std::unique_ptr<Zapis_przez_tymczasowy>> strony_svg;
    for (std::size_t i = 0; i < n; ++i)
        strony_svg.push_back(
            std::make_unique<Zapis_przez_tymczasowy>(folder / nazwa_svg(static_cast<int>(i) + 1), par.jezyk));
    // The pages' files go to the disk on threads of their own, done before
    // the files go. Those threads mostly wait for the disk, so there are
    // more of them than cores: on a busy disk the wait for each file
    // grows, not the work.
    Zapisy_w_tle pisarz(static_cast<unsigned>(std::clamp<std::size_t>(n, 1, 16)), 64);
    // One SVG page, drawn and handed to the writer; false when it cannot be
    // drawn, or an earlier page could not be written.
    auto strona_svg = [&](std::size_t i, Zapis_przez_tymczasowy& z) {
        QByteArray tekst;
        {
            QBuffer b(&tekst);
            b.open(QIODevice::WriteOnly);
            const std::unique_ptr<QPaintDevice> g = tryby->strona_svg(
                &b,
                QSize(static_cast<int>(std::lround(arkusz.width())), static_cast<int>(std::lround(arkusz.height()))),
                arkusz, q(baza) + QString(" %1").arg(i + 1));
            QPainter p;
            if (!p.begin(g.get())) return false;
            Rysuj_strone(p, u.strony[i], par, px_na_mm, false);
            if (!p.end()) return false;
        }
        // The white sheet and the pictures, under everything else.
        QByteArray spod =
            QString("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#ffffff\" stroke=\"none\"/>\n")
                .arg(arkusz.width())
                .arg(arkusz.height())
                .toUtf8();
        for (const Element& e : u.strony[i].elementy) {
            if (e.rodzaj != Element::Rodzaj::Obraz) continue;
            auto plik = pliki_obrazow.find(e.tresc);
            if (plik == pliki_obrazow.end()) continue;
            const QRectF c = pole_obrazu(e, obraz_z_pamieci(e.tresc));
            spod += QString(
                        "<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" preserveAspectRatio=\"none\" "
                        "xlink:href=\"%5\"/>\n")
                        .arg(poczatek.x() + c.x() * k)
                        .arg(poczatek.y() + c.y() * k)
                        .arg(c.width() * k)
                        .arg(c.height() * k)
                        .arg(q(plik->second).toHtmlEscaped())
                        .toUtf8();
        }
        const qsizetype defs = tekst.indexOf("</defs>");
        if (defs < 0) return false;
        tekst.insert(defs + 7, "\n" + spod);
        if (!tekst.contains("xmlns:xlink="))
            tekst.replace("<svg ", "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" ");
        return pisarz.zlec(z, std::move(tekst));
    };
    // The SVG pages are drawn on the other cores while this one draws the
    // PDF, and then here too; the pictures they share are in memory
    // already, and stay as they are until every page is done.
    std::atomic<std::size_t> nastepna{0};
    std::atomic<std::size_t> nieudana{n};
    auto rysuj_svg = [&] {
        for (std::size_t i; nieudana.load() == n && !przerwany && (i = nastepna++) < n;) {
            if (!strona_svg(i, *strony_svg[i])) {
                std::size_t brak = n;
                nieudana.compare_exchange_strong(brak, i);
            }
            dalej();
        }
    };
    Obrazy_bez_zmian bez_zmian;
    std::vector<std::thread> watki;
    const unsigned rdzenie = std::max(2u, Dostepne_rdzenie());
    for (unsigned w = 1; w < std::min<unsigned>(rdzenie, 8) && w < n; ++w) watki.emplace_back(rysuj_svg);
    bool pdf_zapisany = false;
    {
        zapisy.push_back(std::make_unique<Zapis_przez_tymczasowy>(pdf, par.jezyk));
        Zapis_przez_tymczasowy& z = *zapisy.back();
        if (z.otworz()) {
            QPdfWriter w(&z.plik());
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            w.setResolution(1200);
            w.setTitle(q(baza));
            w.setCreator("Quorzel");
            QPainter p;
            if (p.begin(&w)) {
                for (std::size_t i = 0; i < n && !przerwany; ++i) {
                    if (i > 0) w.newPage();
                    Rysuj_strone(p, u.strony[i], par, 1200 / 25.4);
                    dalej();
                }
                pdf_zapisany = p.end() && !przerwany;
            }
        }
        pdf_zapisany = pdf_zapisany && z.odloz();
    }
    if (pdf_zapisany) rysuj_svg();
    else nieudana = 0;
    for (std::thread& t : watki) t.join();
    // A cancel does not wait for the disk.
    if (przerwany) pisarz.porzuc();
    // The files of the pages drawn are on the disk, or one could not be
    // written, and that one is named (the page that found the writer
    // stopped is not at fault).
    if (Zapis_przez_tymczasowy* nz = pisarz.zakoncz())
        for (std::size_t i = 0; i < n; ++i)
            if (strony_svg[i].get() == nz) nieudana = i;
    if (przerwany) return przerwano();
    if (!pdf_zapisany) return nie_zapisano(pdf, zapisy.back()->powod());
    if (nieudana.load() < n)
        return nie_zapisano(folder / nazwa_svg(static_cast<int>(nieudana.load()) + 1),
                            strony_svg[nieudana.load()]->powod());
    for (auto& z : strony_svg) zapisy.push_back(std::move(z));
    // The last word: a cancel now still leaves the folder as it was.
    if (postep && postep->przerwany && postep->przerwany()) return przerwano();
    // What an earlier report of this name left that the new one does not
    // have goes with the old set: its later pages and its other pictures.
    std::vector<fs::path> usuwane;
    {
        std::error_code ec;
        for (int s = static_cast<int>(n) + 1; fs::exists(folder / nazwa_svg(s), ec); ++s)
            usuwane.push_back(folder / nazwa_svg(s));
        for (const auto& w : fs::directory_iterator(folder, ec)) {
            const std::string nz = w.path().filename().string();
            if (nz.rfind(baza + PRZEDROSTEK_OBRAZU_SVG, 0) != 0 || w.path().extension() != ".png") continue;
            if (std::none_of(pliki_obrazow.begin(), pliki_obrazow.end(), [&](const auto& p) { return p.second == nz; }))
                usuwane.push_back(w.path());
        }
    }
    const core::Wynik_zestawu z = Zatwierdz_razem(zapisy, usuwane, par.jezyk);
    if (!z.ok) return {false, z.powod, z.stan};
    return {};
}

std::string Nazwa_obrazu_svg(const std::string& baza, std::string_view bajty) {
    // Named after its content (FNV-1a), so a picture keeps its name in
    // whatever folder the pages are copied to, and two reports saved side
    // by side keep their own.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bajty) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return baza + PRZEDROSTEK_OBRAZU_SVG + hex + ".png";
}

std::optional<report_format::Zlecenie> Czytaj_zlecenie_renderera(const fs::path& plik_zlecenia, int jezyk,
                                                                 std::string& blad) {
    auto z = report_format::Czytaj_zlecenie(plik_zlecenia, jezyk);
    if (!z.zlecenie) blad = z.blad;
    return z.zlecenie;
}

namespace {

// The reason a report file cannot be read: its file and line.
std::string powod_odczytu(const fs::path& plik, const report_format::Blad_odczytu& b, int jezyk) {
    if (b.wiersz == 0) return b.opis;
    return plik.filename().string() + report_format::slowo(jezyk, ", wiersz ", ", line ") + std::to_string(b.wiersz) +
           ": " + b.opis;
}

void ustaw_parametry(Parametry& par, const report_format::Zlecenie& zl, int jezyk) {
    par.skala = zl.skala;
    par.margines_lewy = zl.margines_lewy;
    par.margines_pionowy = zl.margines_pionowy;
    par.jezyk = jezyk;
}

// The job's report pair read and laid out with the job's page settings;
// a file that cannot be read gives its reason (file and line).
Wynik_ukladu Rozloz_zlecenie(const report_format::Zlecenie& zl, int jezyk, Parametry& par) {
    auto czytaj = [jezyk](const fs::path& plik, std::vector<report_format::Polecenie>& out) -> std::string {
        auto w = report_format::Czytaj_plik_raportu(plik, jezyk);
        if (!w.ok()) return powod_odczytu(plik, *w.blad, jezyk);
        out = std::move(w.polecenia);
        return {};
    };
    std::vector<report_format::Polecenie> naglowek, raport;
    if (std::string b = czytaj(zl.naglowek, naglowek); !b.empty()) return {{}, b};
    if (std::string b = czytaj(zl.raport, raport); !b.empty()) return {{}, b};
    ustaw_parametry(par, zl, jezyk);
    Miernik_qt m;
    return Rozloz(naglowek, raport, par, m);
}

// The job's pages laid out as the header-and-body file is read, each handed
// to `strona` as soon as it is laid out (a page given out again replaces
// the one of its number); the number of pages at the end. Between the
// records read `przerwij` may cut it short (no reason, no pages counted).
struct Wynik_strumienia {
    std::size_t strony = 0;
    std::string blad;
};
// A growing report's text into its reader, as the program writes it: the
// temporary file while it is written, read on to its end once the program
// has said it is whole; the report's own file when the temporary one went
// (renamed into place, or removed on a failure, before it was opened),
// once the program has said which.
class Czytanie_rosnacego {
public:
    Czytanie_rosnacego(const Rosnacy_raport& r, fs::path raport, int jezyk)
        : r_(r), raport_(std::move(raport)), jezyk_(jezyk) {}
    ~Czytanie_rosnacego() {
        if (fd_ >= 0) ::close(fd_);
    }

    // More of the text (or its end) into `c`; false with the reason.
    bool dalej(report_format::Czytnik_raportu& c, std::string& blad) {
        using report_format::slowo;
        while (true) {
            if (fd_ < 0) {
                fd_ = r_.plik.empty() ? -1 : ::open(r_.plik.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
                if (fd_ < 0) {
                    while (!skonczony_) skonczony_ = r_.skonczony(100000);
                    fd_ = ::open(raport_.c_str(), O_RDONLY | O_CLOEXEC);
                    if (fd_ < 0) {
                        blad = slowo(jezyk_, "nie można odczytać pliku ", "cannot read the file ") + raport_.string();
                        return false;
                    }
                }
            }
            char bufor[1 << 16];
            const ssize_t n = ::read(fd_, bufor, sizeof bufor);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                blad = slowo(jezyk_, "nie można odczytać pliku ", "cannot read the file ") + raport_.string();
                return false;
            }
            if (n > 0) {
                razem_ += static_cast<std::uintmax_t>(n);
                if (razem_ > report_format::MAKS_ROZMIAR_RAPORTU) {
                    blad = report_format::Powod_za_duzego(raport_, report_format::MAKS_ROZMIAR_RAPORTU, jezyk_);
                    return false;
                }
                reszta_.append(bufor, static_cast<std::size_t>(n));
                // Whole lines go to the reader; the rest waits for its end.
                const std::size_t nl = reszta_.rfind('\n');
                if (nl == std::string::npos) continue;
                dopisz(c, std::string_view(reszta_).substr(0, nl + 1));
                reszta_.erase(0, nl + 1);
                return true;
            }
            if (skonczony_) {
                dopisz(c, reszta_);
                reszta_.clear();
                c.zakoncz();
                return true;
            }
            // At the end of what is written: a moment for more (the program
            // writes some 10 kB a millisecond), or the word that it is whole
            // (then read on to its end).
            skonczony_ = r_.skonczony(250);
        }
    }

private:
    // As the whole file is taken (core::tekst_z_bajtow): UTF-8, else
    // Windows-1250, and no byte-order mark.
    void dopisz(report_format::Czytnik_raportu& c, std::string_view t) {
        if (poczatek_) {
            poczatek_ = false;
            if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
        }
        const std::string bajty(t);
        if (core::poprawny_utf8(bajty)) c.dopisz(bajty);
        else c.dopisz(core::cp1250_na_utf8(bajty));
    }

    const Rosnacy_raport& r_;
    fs::path raport_;
    int jezyk_;
    int fd_ = -1;
    bool skonczony_ = false, poczatek_ = true;
    std::uintmax_t razem_ = 0;
    std::string reszta_;
};

Wynik_strumienia Rozloz_strumieniem(
    const report_format::Zlecenie& zl, int jezyk, Parametry& par, const Rozkladacz::Odbiorca_strony& strona,
    const std::function<bool()>& przerwij = [] { return false; }, const Rosnacy_raport* rosnacy = nullptr) {
    auto n = report_format::Czytaj_plik_raportu(zl.naglowek, jezyk);
    if (!n.ok()) return {0, powod_odczytu(zl.naglowek, *n.blad, jezyk)};
    report_format::Blad_odczytu b;
    std::optional<report_format::Czytnik_raportu> c;
    std::optional<Czytanie_rosnacego> rosnie;
    if (rosnacy) {
        c.emplace(report_format::Czytnik_raportu::Rosnacy{}, jezyk);
        rosnie.emplace(*rosnacy, zl.raport, jezyk);
    } else {
        c = report_format::Otworz_plik_raportu(zl.raport, jezyk, b);
        if (!c) return {0, powod_odczytu(zl.raport, b, jezyk)};
    }
    ustaw_parametry(par, zl, jezyk);
    Miernik_qt m;
    Rozkladacz r(n.polecenia, par, m, strona);
    // A few hundred records at a time: about a page of a report.
    constexpr std::size_t KAWALEK = 400;
    std::vector<report_format::Polecenie> p;
    for (bool dalej = true; dalej;) {
        if (przerwij()) return {};
        dalej = c->dalej(KAWALEK, p);
        if (!r.dodaj(p)) break;
        p.clear();
        if (!dalej && c->czeka()) {
            std::string blad;
            if (!rosnie->dalej(*c, blad)) return {0, blad};
            dalej = true;
        }
    }
    if (c->blad()) return {0, powod_odczytu(zl.raport, *c->blad(), jezyk)};
    if (r.dziala()) r.zakoncz();
    if (r.przerwany()) return {};
    if (!r.blad().empty()) return {0, r.blad()};
    return {r.liczba_stron(), {}};
}

// A preview page written and announced.
bool zapisz_strone_podgladu(const Strona& s, const Parametry& par, const fs::path& plik) {
    Zapis_przez_tymczasowy z(plik);
    // Grey levels, run-length coded: a mostly white sheet is a tenth of
    // its plain size, and quick to write and to read back; a
    // black-on-white page loses nothing.
    QImage obraz = Obraz_strony(s, par, 96);
    const std::string bmp = Strona_bmp(obraz);
    zapasowy_arkusz() = std::move(obraz);  // the next page is drawn on the same sheet
    return z.otworz() &&
           z.plik().write(bmp.data(), static_cast<qint64>(bmp.size())) == static_cast<qint64>(bmp.size()) &&
           z.zatwierdz(false);
}

// Preview pages drawn and written on the other cores while the layout
// goes on here, and announced in their order: a page once every page
// before it is in place. The first pages are drawn here at once, with the
// faces and the sheet made ready while the renderer waited; the threads,
// which set up faces of their own, start with the third.
class Rysownia_podgladu {
public:
    Rysownia_podgladu(const Parametry& par, const fs::path& folder, const std::function<void(int)>& zapisana)
        : par_(par), folder_(folder), zapisana_(zapisana) {}
    ~Rysownia_podgladu() { zakoncz(); }

    // Page k (from 0); false once a page could not be written.
    bool daj(std::size_t k, Strona&& s) {
        std::unique_lock<std::mutex> b(m_);
        if (!blad_.empty()) return false;
        ponownie_ = ponownie_ || k < wydane_;
        if (k >= 2 && k >= wydane_ && watki_.empty() && !koniec_) {
            const unsigned rdzenie = Dostepne_rdzenie();
            for (unsigned w = 1; w < std::min<unsigned>(rdzenie, 4); ++w) watki_.emplace_back([this] { rysuj(); });
        }
        if (k < 2 || watki_.empty() || k < wydane_) {
            // The first pages, and a page laid out again: drawn here, once
            // every page given before it is done.
            czekaj_.wait(b, [&] { return kolejka_.empty() && w_toku_ == 0; });
            if (!blad_.empty()) return false;
            wydane_ = std::max(wydane_, k + 1);
            b.unlock();
            const bool ok = zapisz(k, s);
            b.lock();
            if (ok) zapowiedz(k);
            return ok;
        }
        // A few pages wait at most: the layout runs ahead of the drawing.
        czekaj_.wait(b, [&] { return kolejka_.size() < 2 * watki_.size() || !blad_.empty(); });
        if (!blad_.empty()) return false;
        wydane_ = std::max(wydane_, k + 1);
        kolejka_.emplace_back(k, std::move(s));
        praca_.notify_one();
        return true;
    }

    // Every page given is written; the reason when one could not be.
    std::string zakoncz() {
        {
            std::unique_lock<std::mutex> b(m_);
            koniec_ = true;
            praca_.notify_all();
        }
        for (std::thread& t : watki_) t.join();
        watki_.clear();
        return blad_;
    }
    // A page was given again (after `zakoncz`).
    bool ponownie() const { return ponownie_; }

private:
    void rysuj() {
        std::unique_lock<std::mutex> b(m_);
        while (true) {
            praca_.wait(b, [&] { return !kolejka_.empty() || koniec_; });
            if (kolejka_.empty()) return;
            auto [k, s] = std::move(kolejka_.front());
            kolejka_.pop_front();
            ++w_toku_;
            czekaj_.notify_all();
            const bool dalej = blad_.empty();
            b.unlock();
            const bool ok = dalej && zapisz(k, s);
            b.lock();
            --w_toku_;
            if (ok) zapowiedz(k);
            czekaj_.notify_all();
        }
    }

    bool zapisz(std::size_t k, const Strona& s) {
        const fs::path plik = folder_ / report_format::Nazwa_podgladu(static_cast<int>(k) + 1);
        if (zapisz_strone_podgladu(s, par_, plik)) return true;
        std::lock_guard<std::mutex> b(m_);
        if (blad_.empty())
            blad_ = report_format::slowo(par_.jezyk, "nie można zapisać podglądu ", "cannot write the preview page ") +
                    plik.string();
        return false;
    }

    // Under m_: page k is in place; the pages now complete from the first
    // not yet announced are announced.
    void zapowiedz(std::size_t k) {
        if (k < nastepna_) {
            // A page laid out again, drawn once every page given before it
            // was in place: announced again at once.
            if (zapisana_) zapisana_(static_cast<int>(k) + 1);
            return;
        }
        gotowe_.insert(k);
        while (!gotowe_.empty() && *gotowe_.begin() == nastepna_) {
            gotowe_.erase(gotowe_.begin());
            if (zapisana_) zapisana_(static_cast<int>(nastepna_) + 1);
            ++nastepna_;
        }
    }

    const Parametry& par_;
    const fs::path& folder_;
    const std::function<void(int)>& zapisana_;
    std::vector<std::thread> watki_;
    std::mutex m_;
    std::condition_variable praca_, czekaj_;
    std::deque<std::pair<std::size_t, Strona>> kolejka_;
    std::set<std::size_t> gotowe_;  // pages in place, not yet announced
    std::size_t wydane_ = 0, nastepna_ = 0;
    bool ponownie_ = false;
    int w_toku_ = 0;
    bool koniec_ = false;
    std::string blad_;
};

// The preview: each page written as soon as it is laid out, page 1 first
// while the rest of the report is still being read. A page given out
// again (a record went back up onto it) is written and announced again,
// and then `liczba_stron` is told the number of pages at the end.
Wynik_trybu Podglad(const report_format::Zlecenie& zl, const fs::path& folder, int jezyk,
                    const std::function<void(int)>& zapisana, const std::function<void(int)>& liczba_stron,
                    const Rosnacy_raport* rosnacy) {
    Parametry par;
    std::string blad_zapisu;
    bool ponownie = false;
    Wynik_strumienia w;
    {
        Rysownia_podgladu r(par, folder, zapisana);
        w = Rozloz_strumieniem(
            zl, jezyk, par, [&](std::size_t k, Strona&& s) { return r.daj(k, std::move(s)); }, [] { return false; },
            rosnacy);
        blad_zapisu = r.zakoncz();
        ponownie = r.ponownie();
    }
    if (!blad_zapisu.empty()) return {false, blad_zapisu};
    if (!w.blad.empty()) return {false, w.blad};
    usun_dalsze(folder, static_cast<int>(w.strony) + 1, report_format::Nazwa_podgladu);
    if (ponownie && liczba_stron) liczba_stron(static_cast<int>(w.strony));
    return {};
}

}  // namespace

void Przecwicz_zlecenie(const fs::path& plik_zlecenia, const std::function<bool()>& przerwij) {
    // Everything read and drawn here is only kept in memory: the faces,
    // the glyphs at the preview's size, the pictures (each read anew if
    // its file has changed by the job) and the sheet's image. Page 1 is
    // as far as it goes.
    std::string blad;
    auto zl = Czytaj_zlecenie_renderera(plik_zlecenia, 0, blad);
    if (!zl || przerwij()) return;
    Parametry par;
    Rozloz_strumieniem(
        *zl, 0, par,
        [&](std::size_t, Strona&& s) {
            if (!przerwij()) zapasowy_arkusz() = Obraz_strony(s, par, 96);
            return false;
        },
        przerwij);
}

Wynik_trybu Wykonaj_zlecenie(const report_format::Zlecenie& zl, const fs::path& plik_zlecenia, const QString& do_pliku,
                             int jezyk, const std::function<void(int)>& strona_podgladu,
                             const std::function<void(int)>& liczba_stron, const Rosnacy_raport* rosnacy,
                             const Postep_zadania* postep, const fs::path& zapisz_jako) {
    using report_format::slowo;
    if (zl.tryb == report_format::PODGLAD || zl.tryb == report_format::PODGLAD_PLIK)
        return Podglad(zl, plik_zlecenia.parent_path(), jezyk, strona_podgladu, liczba_stron, rosnacy);
    if (rosnacy)
        while (!rosnacy->skonczony(1000000)) {}
    Parametry par;
    Wynik_ukladu u = Rozloz_zlecenie(zl, jezyk, par);
    if (!u.ok()) return {false, u.blad};
    switch (zl.tryb) {
        case report_format::PODGLAD:
        case report_format::PODGLAD_PLIK: break;
        case report_format::ZAPISZ:
            return Zapisz_pdf_i_svg(
                u.uklad, par,
                zapisz_jako.empty() ? zl.raport.parent_path() / (zl.raport.stem().string() + ".pdf") : zapisz_jako,
                postep);
        case report_format::DRUKUJ:
        case report_format::DRUKUJ_Z_WYBOREM: {
            std::string bez_modulu;
            const Tryby_druku* tryby = Tryby_druku_programu(jezyk, bez_modulu);
            if (!tryby) return {false, bez_modulu};
            return tryby->drukuj(u.uklad, par, zl.tryb == report_format::DRUKUJ_Z_WYBOREM, do_pliku, postep);
        }
    }
    return {false, slowo(jezyk, "nieznany tryb zlecenia", "unknown job mode")};
}

Wynik_trybu Wykonaj_zlecenie(const fs::path& plik_zlecenia, const QString& do_pliku, int jezyk) {
    std::string blad;
    auto zl = Czytaj_zlecenie_renderera(plik_zlecenia, jezyk, blad);
    if (!zl) return {false, blad};
    return Wykonaj_zlecenie(*zl, plik_zlecenia, do_pliku, jezyk);
}

}  // namespace ostrik
