// The report windows offscreen: the results window with the real renderer
// program, the headings, comment and logo dialogs.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <map>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "../renderer/aplikacja.h"
#include "app/core/gm8instal.h"
#include "app/core/pictures.h"
#include "app/qt_port.h"
#include "app/registry.h"
#include "app/report/vq_koment.h"
#include "app/report/vq_tytul.h"
#include "app/report/vq_wyniki.h"
#include "app/report/vqlogo.h"
#include "core/bmp8.h"
#include "core/files.h"
#include "core/numbers.h"
#include "folder_testowy.h"
#include "report/raport.h"
#include "report/zlecenie_druku.h"
#include "report_format/tlogo.h"
#include "report_format/zlecenie.h"
#include "scripted_port.h"

namespace fs = std::filesystem;

namespace {

void klawisz(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A program folder with the renderer and the default logo of the build.
struct Folder_programu : Folder_testowy {
    explicit Folder_programu(const std::string& nazwa, bool z_rendererem = true) : Folder_testowy(nazwa) {
        zapewnij_aplikacje();
        const fs::path bin = QUORZEL_PROGRAM_DIR;
        if (z_rendererem) fs::create_symlink(bin / "Ostrik", d / "Ostrik");
        fs::copy_file(bin / "Quorzel_logo.bmp", d / "Quorzel_logo.bmp");
        fs::copy_file(QUORZEL_SOURCE_DIR "/data/Tlogo.cfg", d / "Tlogo.cfg");
    }
    std::string pierwszy_wiersz(const std::string& plik) const {
        std::string t = czytaj(plik);
        return t.substr(0, t.find("\r\n"));
    }
};

template <class T>
T* dziecko(QWidget* w, const char* nazwa) {
    T* d = w->findChild<T*>(nazwa);
    EXPECT_TRUE(d) << nazwa;
    return d;
}

// Opening composes the report, runs the renderer and shows the page; the
// scroll range is the pages' height less the viewport's.
TEST(Vq_Wyniki, OtwarciePokazujePodglad) {
    Folder_programu f("wyniki_otwarcie");
    QApplication::clipboard()->setText("schowek użytkownika");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    Vq_Wyniki w(m, port);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.liczba_stron(), 1);
    auto* p1 = dziecko<QWidget>(&w, "Picture1");
    auto* p2 = dziecko<QLabel>(&w, "Picture2");
    auto* sb = dziecko<QScrollBar>(&w, "VScroll1");
    // The page is shown: the grab of the pages holds its dark text.
    const QImage widok = p2->grab().toImage();
    int ciemne = 0;
    for (int y = 0; y < widok.height(); y += 2)
        for (int x = 0; x < widok.width(); x += 2) ciemne += qGray(widok.pixel(x, y)) < 80;
    EXPECT_GT(ciemne, 200);
    EXPECT_GT(p2->height(), 1123);  // one A4 page at 96 dpi and its margins
    EXPECT_TRUE(sb->isEnabled());
    EXPECT_EQ(sb->maximum(), p2->height() - p1->height());
    EXPECT_FALSE(fs::exists(f.d / report_format::Nazwa_podgladu(1)));  // loaded and deleted
    EXPECT_EQ(f.pierwszy_wiersz("W_Rb.txt"), "3, 1.0, 0.5, 0.5");
    EXPECT_EQ(QApplication::clipboard()->text(), "schowek użytkownika");  // never touched
    // The toolbar buttons in their order, found by their keys.
    QStringList klucze;
    for (QAction* a : dziecko<QToolBar>(&w, "tlbWyniki")->actions())
        if (!a->isSeparator()) klucze << a->objectName();
    EXPECT_EQ(klucze, (QStringList{"Drukuj", "Drukujw", "ZapiszEMF", "Powrot", "Komentarz", "Koment2", "Exit"}));
    EXPECT_TRUE(w.findChild<QToolButton*>("Drukuj"));
    w.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vq_Wyniki.png").string()));
    sb->setValue(200);
    EXPECT_EQ(p2->y(), -200);
}

// The renderer made ready with the compute takes the preview's job; one
// made ready for another language is not used, and one not used at all
// is ended without leaving anything.
TEST(Vq_Wyniki, PodgladPrzezPrzygotowanyRenderer) {
    Folder_programu f("wyniki_przygotowany");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
    EXPECT_TRUE(report::Jest_przygotowany_renderer());
    const std::int64_t pierwszy = report::Pid_przygotowanego_renderera();
    {
        // Taken, and the next compute's started as soon as the preview is done.
        Vq_Wyniki w(m, port);
        EXPECT_EQ(w.liczba_stron(), 1);
        EXPECT_TRUE(report::Jest_przygotowany_renderer());
        EXPECT_NE(report::Pid_przygotowanego_renderera(), pierwszy);
    }
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, 1);
    {
        Vq_Wyniki w(m, port);
        EXPECT_EQ(w.liczba_stron(), 1);
        EXPECT_FALSE(report::Jest_przygotowany_renderer());
    }
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
    report::Porzuc_przygotowany_renderer();
    EXPECT_FALSE(report::Jest_przygotowany_renderer());
    EXPECT_FALSE(fs::exists(f.d / report_format::Nazwa_podgladu(1)));
}

// A long report: page 1 is shown while the composition is still writing
// the rest (its block stops half-way until the window has page 1), the
// other pages come as they are written, and the report is whole in its
// file at the end, with as many pages as a preview of the whole file.
// With a renderer made ready (told by its line) and without one (told by
// its arguments).
TEST(Vq_Wyniki, DlugiRaportPokazanyPrzedKoncemSkladu) {
    Folder_programu f("wyniki_dlugi");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    const auto poprzednie = Vq_Wyniki::bloki;
    for (bool przygotowany : {true, false}) {
        SCOPED_TRACE(przygotowany ? "made ready" : "its own");
        if (przygotowany) report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
        std::promise<void> dalej;
        std::shared_future<void> sygnal = dalej.get_future().share();
        std::atomic<bool> doczekal{false};
        // 1500 lines 5 mm apart, about 33 pages of 70 kB; the stop after
        // 1000, far past the first pages sent.
        Vq_Wyniki::bloki.statecznosc = [&](report::Kontekst& k) {
            for (int i = 0; i < 1500; ++i) {
                if (i == 1000) doczekal = sygnal.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
                k.Pozycja_y += 5;
                k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")},
                             "Wiersz " + std::to_string(i) + " – przekrój sprawdzony, wytężenie poniżej jedności");
            }
        };
        {
            Vq_Wyniki w(m, port);
            EXPECT_GE(w.findChild<Strony_podgladu*>("Picture2")->liczba(), 1);
            dalej.set_value();
            const int stron = w.liczba_stron();
            EXPECT_TRUE(doczekal);
            EXPECT_NE(f.czytaj(report::PLIK_RAPORTU).find("Wiersz 1499"), std::string::npos);
            EXPECT_TRUE(core::plik_rosnacy(f.d / report::PLIK_RAPORTU, ::getpid()).empty());
            // The whole file previewed again gives the same pages.
            ASSERT_TRUE(report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::PODGLAD, f.d / report::PLIK_RAPORTU,
                                                      f.d / report::PLIK_NAGLOWKA, m.jezyk)
                            .ok);
            ASSERT_TRUE(report::Uruchom_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk).ok);
            int cale = 0;
            while (fs::exists(f.d / report_format::Nazwa_podgladu(cale + 1))) ++cale;
            EXPECT_EQ(stron, cale);
            EXPECT_GE(stron, 30);
        }
        // A program that keeps one ready has the next one ready again.
        EXPECT_EQ(report::Jest_przygotowany_renderer(), przygotowany);
        report::Porzuc_przygotowany_renderer();
    }
    // A write that fails half-way, after the renderer has begun on it: the
    // message, no pages, and the report as it was before.
    const std::string przed = f.czytaj(report::PLIK_RAPORTU);
    Vq_Wyniki::bloki.statecznosc = [&](report::Kontekst& k) {
        for (int i = 0; i < 1500; ++i) {
            k.Pozycja_y += 5;
            k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")},
                         "Inny " + std::to_string(i) + " – przekrój sprawdzony, wytężenie poniżej jedności");
        }
    };
    core::ustaw_awarie_zapisu([](const fs::path& t, std::size_t zapisane) {
        return t.filename().string().rfind(report::PLIK_RAPORTU, 0) == 0 && zapisane >= 40000 ? ENOSPC : 0;
    });
    port.oczekuj_komunikatu("Quorzel ", "Nie można zapisać pliku raportu");
    {
        Vq_Wyniki w(m, port);
        EXPECT_EQ(w.liczba_stron(), 0);
        EXPECT_EQ(w.findChild<Strony_podgladu*>("Picture2")->liczba(), 0);
    }
    core::ustaw_awarie_zapisu({});
    EXPECT_TRUE(f.czytaj(report::PLIK_RAPORTU) == przed);
    EXPECT_TRUE(core::plik_rosnacy(f.d / report::PLIK_RAPORTU, ::getpid()).empty());
    Vq_Wyniki::bloki = poprzednie;
}

// The renderer the idle main window keeps ready: made ready again with the
// same arguments it is the same process; a job of another kind (a save)
// leaves it waiting for its preview; one ended from outside while it
// waited is not used, and the preview comes all the same.
TEST(Vq_Wyniki, PrzygotowanyRendererCzekaNaSwojPodglad) {
    Folder_programu f("wyniki_czekajacy");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    { Vq_Wyniki w(m, port); }  // the report pair in place
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
    const std::int64_t pid = report::Pid_przygotowanego_renderera();
    ASSERT_GT(pid, 0);
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
    EXPECT_EQ(report::Pid_przygotowanego_renderera(), pid);
    ASSERT_TRUE(report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::ZAPISZ, f.d / report::PLIK_RAPORTU,
                                              f.d / report::PLIK_NAGLOWKA, m.jezyk)
                    .ok);
    EXPECT_TRUE(report::Uruchom_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk).ok);
    EXPECT_TRUE(fs::exists(f.d / "Quorzel.pdf"));
    EXPECT_EQ(report::Pid_przygotowanego_renderera(), pid);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ::usleep(100000);
    {
        Vq_Wyniki w(m, port);
        EXPECT_EQ(w.liczba_stron(), 1);
    }
    EXPECT_FALSE(report::Jest_przygotowany_renderer());
}

// A preview page is read from the renderer's grey bitmap, run-length coded
// or plain; bytes that are no such page give no page.
TEST(Vq_Wyniki, StronaPodgladuZBitmapy) {
    core::Naglowek_bmp8 h;
    h.szer = 3;
    h.wys = 2;
    h.paleta = core::Paleta_szarosci();
    const std::uint8_t wiersze[2][3] = {{0x00, 0x80, 0xff}, {0x10, 0x20, 0x30}};
    const std::string b = core::Zapisz_bmp_rle8(h, [&](int y) { return wiersze[y]; });
    const QImage o = Strona_podgladu(QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    ASSERT_EQ(o.size(), QSize(3, 2));
    EXPECT_EQ(o.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(o.constScanLine(0)[1], 0x80);
    EXPECT_EQ(o.constScanLine(1)[2], 0x30);
    for (const char* zle : {"P5\n3 2\n255\n012345", "BM", ""})
        EXPECT_TRUE(Strona_podgladu(QByteArray(zle)).isNull()) << zle;
    EXPECT_TRUE(Strona_podgladu(QByteArray(b.data(), static_cast<qsizetype>(b.size()) - 6)).isNull());
}

// The pages of a long report are kept packed and drawn when they come into
// view: page 1, a middle page and the last, the view scrolled to each,
// show exactly as the renderer drew them from the whole file.
TEST(Vq_Wyniki, DlugiRaportStronyJakOdRenderera) {
    Folder_programu f("wyniki_dlugi_strony");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    const auto poprzednie = Vq_Wyniki::bloki;
    // 1500 numbered lines 5 mm apart: about 33 pages, no two alike.
    Vq_Wyniki::bloki.statecznosc = [](report::Kontekst& k) {
        for (int i = 0; i < 1500; ++i) {
            k.Pozycja_y += 5;
            k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")},
                         "Wiersz " + std::to_string(i) + " – przekrój sprawdzony, wytężenie poniżej jedności");
        }
    };
    {
        Vq_Wyniki w(m, port);
        w.show();
        const int stron = w.liczba_stron();
        ASSERT_GE(stron, 30);
        ASSERT_TRUE(report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::PODGLAD, f.d / report::PLIK_RAPORTU,
                                                  f.d / report::PLIK_NAGLOWKA, m.jezyk)
                        .ok);
        ASSERT_TRUE(report::Uruchom_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk).ok);
        auto* strony = dziecko<Strony_podgladu>(&w, "Picture2");
        auto* suwak = dziecko<QScrollBar>(&w, "VScroll1");
        const int mg = Strony_podgladu::MARGINES;
        for (int k : {1, stron / 2, stron}) {
            SCOPED_TRACE("page " + std::to_string(k));
            const auto b = core::czytaj_bajty(f.d / report_format::Nazwa_podgladu(k));
            ASSERT_TRUE(b);
            const QImage wzor = Strona_podgladu(QByteArray(b->data(), static_cast<qsizetype>(b->size())));
            ASSERT_EQ(wzor.size(), QSize(794, 1123));
            const int gora = mg + (k - 1) * (wzor.height() + mg);
            suwak->setValue(gora);
            EXPECT_EQ(w.strona_w_widoku(), k);
            const QImage widok =
                strony->grab(QRect(QPoint(mg, gora), wzor.size())).toImage().convertToFormat(QImage::Format_Grayscale8);
            EXPECT_TRUE(widok == wzor);
        }
        // Kept packed, under half the renderer's coded pages, beside the
        // pictures of the three pages drawn.
        std::size_t kodowane = 0;
        for (int k = 1; k <= stron; ++k) kodowane += fs::file_size(f.d / report_format::Nazwa_podgladu(k));
        EXPECT_LT(strony->bajty(), kodowane / 2 + 3u * 794u * 1123u);
    }
    Vq_Wyniki::bloki = poprzednie;
}

// Hundreds of pages are shown one under another, each drawn as it comes
// into view: far more than one picture of them all could hold.
TEST(Vq_Wyniki, SetkiStronPodgladu) {
    zapewnij_aplikacje();
    Strony_podgladu s;
    QImage strona(794, 1123, QImage::Format_Grayscale8);
    strona.fill(255);
    for (int k = 0; k < 300; ++k) {
        QImage z = strona.copy();
        z.setPixel(10 + k, 10, qRgb(0, 0, 0));
        s.dodaj(z);
    }
    EXPECT_EQ(s.liczba(), 300);
    // Each page is kept coded, a small part of its image.
    EXPECT_LT(s.bajty(), 300u * 794u * 1123u / 20);
    const int m = Strony_podgladu::MARGINES;
    EXPECT_EQ(s.height(), m + 300 * (1123 + m));
    EXPECT_EQ(s.width(), 794 + 2 * m);
    // Page 250 where it stands: its mark at (10 + 249, 10) of the page.
    const int gora = m + 249 * (1123 + m);
    const QImage widok = s.grab(QRect(0, gora, s.width(), 40)).toImage();
    EXPECT_EQ(qGray(widok.pixel(m + 10 + 249, 10)), 0);
    EXPECT_EQ(qGray(widok.pixel(m + 10 + 248, 10)), 255);
    // A page drawn anew takes its place, and the pages after the last go.
    auto kod = [](const QImage& o) {
        core::Naglowek_bmp8 h;
        h.szer = o.width();
        h.wys = o.height();
        h.paleta = core::Paleta_szarosci();
        const std::string b = core::Zapisz_bmp_rle8(h, [&](int y) { return o.constScanLine(y); });
        return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
    };
    QImage nowa = strona.copy();
    nowa.setPixel(600, 10, qRgb(0, 0, 0));
    EXPECT_TRUE(s.zastap(250, kod(nowa)));
    EXPECT_FALSE(s.zastap(301, kod(nowa)));
    EXPECT_FALSE(s.zastap(2, "no page"));
    const QImage po = s.grab(QRect(0, gora, s.width(), 40)).toImage();
    EXPECT_EQ(qGray(po.pixel(m + 600, 10)), 0);
    EXPECT_EQ(qGray(po.pixel(m + 10 + 249, 10)), 255);
    s.przytnij(120);
    EXPECT_EQ(s.liczba(), 120);
    EXPECT_EQ(s.height(), m + 120 * (1123 + m));
    s.wyczysc();
    EXPECT_EQ(s.liczba(), 0);
    EXPECT_EQ(s.height(), 0);
}

// After a comment edit the report is rendered again and the scroll range
// follows the new pages: a comment far down adds a page.
TEST(Vq_Wyniki, ZakresPrzewijaniaPoEdycji) {
    Folder_programu f("wyniki_edycja");
    core::Model m = model_z_naglowkiem();
    m.jezyk = 1;
    m.Sily[0] = -100;  // a force, so that the report ends with no more lines than its blocks
    testing_support::ScriptedPort port;
    port.oczekuj_okna("Vq_Koment", [](core::Model& m) { m.Tekst_komentarza = "Styk montażowy"; });
    port.oczekuj_okna("Vq_Tytul", [](core::Model& m) { m.Tytul_1 = "Nowy tytuł"; });
    // The input-data block leaves the body at y 100, then (a longer report)
    // at 300, where the comment goes onto a second page.
    float y_po_danych = 100;
    auto poprzednie = Vq_Wyniki::bloki;
    Vq_Wyniki::bloki.dane = [&](report::Kontekst& k) { k.Pozycja_y = y_po_danych; };
    Vq_Wyniki w(m, port);
    w.show();
    auto* sb = dziecko<QScrollBar>(&w, "VScroll1");
    const int przed = sb->maximum();
    EXPECT_EQ(w.liczba_stron(), 1);
    y_po_danych = 300;
    w.tlbWyniki_ButtonClick("Koment2");
    EXPECT_EQ(w.liczba_stron(), 2);
    EXPECT_GT(sb->maximum(), przed + 1000);
    EXPECT_EQ(sb->maximum(), dziecko<QLabel>(&w, "Picture2")->height() - dziecko<QWidget>(&w, "Picture1")->height());
    EXPECT_NE(f.czytaj("Quorzel.wyd").find("Styk montażowy"), std::string::npos);
    sb->setValue(1000);
    w.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vq_Wyniki_2.png").string()));
    w.tlbWyniki_ButtonClick("Komentarz");
    EXPECT_NE(f.czytaj("Quorzel1.wyd").find("Nowy tytuł"), std::string::npos);
    EXPECT_EQ(f.pierwszy_wiersz("W_Rb.txt"), "3, 1.0, 0.5, 0.5");
    Vq_Wyniki::bloki = poprzednie;
}

// Both print buttons print through QPrinter (into a file here).
TEST(Vq_Wyniki, DrukowanieIZapis) {
    Folder_programu f("wyniki_druk");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    Vq_Wyniki w(m, port);
    const fs::path druk = f.d / "druk.pdf";
    Vq_Wyniki::dodatkowe_argumenty = {"--plik-druku", QString::fromStdString(druk.string())};
    w.tlbWyniki_ButtonClick("Drukuj");
    w.czekaj_na_zadanie();
    EXPECT_EQ(f.pierwszy_wiersz("W_Rb.txt"), "-1, 1.0, 0.5, 0.5");
    EXPECT_TRUE(fs::exists(druk));
    fs::remove(druk);
    w.tlbWyniki_ButtonClick("Drukujw");
    w.czekaj_na_zadanie();
    EXPECT_EQ(f.pierwszy_wiersz("W_Rb.txt"), "1, 1.0, 0.5, 0.5");
    EXPECT_TRUE(fs::exists(druk));
    Vq_Wyniki::dodatkowe_argumenty.clear();

    // Save: PDF and SVG where the user chose.
    fs::create_directories(f.d / "moje");
    QString proponowany;
    auto poprzedni = Vq_Wyniki::pytaj_o_plik;
    Vq_Wyniki::pytaj_o_plik = [&](QWidget*, const QString& p) {
        proponowany = p;
        return QString::fromStdString((f.d / "moje" / "raport").string());
    };
    port.oczekuj_komunikatu("Quorzel ", "raport.pdf");
    w.tlbWyniki_ButtonClick("ZapiszEMF");
    w.czekaj_na_zadanie();
    Vq_Wyniki::pytaj_o_plik = poprzedni;
    EXPECT_EQ(f.pierwszy_wiersz("W_Rb.txt"), "2, 1.0, 0.5, 0.5");
    EXPECT_TRUE(proponowany.endsWith("/Quorzel.pdf"));
    EXPECT_TRUE(fs::exists(f.d / "moje" / "raport.pdf"));
    // The pictures the pages show lie beside them, under the names the pages give.
    const std::string svg = f.czytaj("moje/raport_1.svg");
    int obrazow = 0;
    for (std::size_t k = svg.find("xlink:href=\""); k != std::string::npos; k = svg.find("xlink:href=\"", k + 1)) {
        const std::size_t od = k + 12, do_ = svg.find('"', od);
        const std::string nazwa = svg.substr(od, do_ - od);
        EXPECT_EQ(nazwa.rfind("raport_rys_", 0), 0u) << nazwa;
        EXPECT_TRUE(fs::exists(f.d / "moje" / nazwa)) << nazwa;
        ++obrazow;
    }
    EXPECT_GE(obrazow, 1);
    // Written straight there: nothing of the save in the program folder.
    EXPECT_FALSE(fs::exists(f.d / "Quorzel.pdf"));
    for (const auto& e : fs::directory_iterator(f.d / "moje"))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

namespace {

// An earlier report saved as moje/raport.pdf with `stare` SVG pages, and
// the renderer's new PDF with `nowe` pages in the program folder.
struct Zapis_nad_starym : Folder_testowy {
    fs::path moje = d / "moje";
    explicit Zapis_nad_starym(int stare, int nowe) : Folder_testowy("wyniki_nad_starym") {
        fs::create_directories(moje);
        std::ofstream(moje / "raport.pdf", std::ios::binary) << "stary raport";
        for (int k = 1; k <= stare; ++k)
            std::ofstream(moje / ("raport_" + std::to_string(k) + ".svg"), std::ios::binary) << "stara strona " << k;
        // A PDF of several pieces of a write, so that a kill can cut one.
        zapisz("Quorzel.pdf", "%PDF-1.4\n" + std::string(200000, 'x'));
        for (int k = 1; k <= nowe; ++k) zapisz("Quorzel_" + std::to_string(k) + ".svg", "<svg>" + std::to_string(k));
        poprzedni_pytaj = Vq_Wyniki::pytaj_o_plik;
        Vq_Wyniki::pytaj_o_plik = [this](QWidget*, const QString&) {
            return QString::fromStdString((moje / "raport").string());
        };
    }
    ~Zapis_nad_starym() {
        Vq_Wyniki::pytaj_o_plik = poprzedni_pytaj;
        core::ustaw_awarie_zapisu({});
    }
    void zapisz_jako(core::Model& m, core::Port& port) {
        Vq_Wyniki::Zapisz_strony_jako(nullptr, m, port, report::PLIK_RAPORTU, "Quorzel.pdf", "Wyniki zapisano w pliku",
                                      "The results were saved in");
    }
    std::string moj(const std::string& nazwa) const {
        std::ifstream f(moje / nazwa, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), {});
    }
    // The earlier report is there as it was, and nothing else.
    void stary_caly(int stare) const {
        EXPECT_EQ(moj("raport.pdf"), "stary raport");
        for (int k = 1; k <= stare; ++k)
            EXPECT_EQ(moj("raport_" + std::to_string(k) + ".svg"), "stara strona " + std::to_string(k));
        int plikow = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(moje)) ++plikow;
        EXPECT_EQ(plikow, 1 + stare);
    }
    std::function<QString(QWidget*, const QString&)> poprzedni_pytaj;
};

}  // namespace

// Saving over an earlier report asks first, naming the SVG pages it
// replaces and those of the earlier report beyond the new page count,
// which go; "No" leaves everything as it was.
TEST(Vq_Wyniki, ZapisNadWczesniejszymRaportem) {
    {
        Zapis_nad_starym z(4, 2);
        core::Model m;
        testing_support::ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ",
                                "te pliki już istnieją i zostaną zastąpione:\n   raport.pdf\n   raport_1.svg\n"
                                "   raport_2.svg\nte strony wcześniejszego raportu zostaną usunięte:\n"
                                "   raport_3.svg\n   raport_4.svg\n\nZastąpić je?",
                                core::Odpowiedz::Nie)
            .oczekuj_komunikatu("Quorzel ", "Nic nie zapisano: pliki w folderze pozostały bez zmian.");
        z.zapisz_jako(m, port);
        z.stary_caly(4);
        port.oczekuj_komunikatu("Quorzel ", "Zastąpić je?", core::Odpowiedz::Tak)
            .oczekuj_komunikatu("Quorzel ", "Wyniki zapisano w pliku");
        z.zapisz_jako(m, port);
        EXPECT_EQ(z.moj("raport.pdf").substr(0, 8), "%PDF-1.4");
        EXPECT_EQ(z.moj("raport_1.svg"), "<svg>1");
        EXPECT_EQ(z.moj("raport_2.svg"), "<svg>2");
        EXPECT_FALSE(fs::exists(z.moje / "raport_3.svg"));
        EXPECT_FALSE(fs::exists(z.moje / "raport_4.svg"));
    }
    {
        // In English, and a long run of pages named by its ends.
        Zapis_nad_starym z(9, 1);
        core::Model m;
        m.jezyk = 1;
        testing_support::ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ",
                                "these files already exist and will be replaced:\n   raport.pdf\n   raport_1.svg\n"
                                "these pages of the earlier report will be removed:\n"
                                "   raport_2.svg … raport_9.svg (8 files)\n\nReplace them?",
                                core::Odpowiedz::Tak)
            .oczekuj_komunikatu("Quorzel ", "The results were saved in");
        z.zapisz_jako(m, port);
        EXPECT_EQ(z.moj("raport_1.svg"), "<svg>1");
        EXPECT_FALSE(fs::exists(z.moje / "raport_2.svg"));
        EXPECT_FALSE(fs::exists(z.moje / "raport_9.svg"));
    }
}

// A full disk half-way through the new files: the old report stays whole
// (the PDF was already written aside when the first SVG page failed) and
// the message says so.
TEST(Vq_Wyniki, PelnyDyskZostawiaStaryRaport) {
    Zapis_nad_starym z(3, 3);
    core::Model m;
    testing_support::ScriptedPort port;
    core::ustaw_awarie_zapisu([](const fs::path& tmp, std::size_t) {
        return tmp.filename().string().rfind("raport_2.svg", 0) == 0 ? ENOSPC : 0;
    });
    port.oczekuj_komunikatu("Quorzel ", "Zastąpić je?", core::Odpowiedz::Tak)
        .oczekuj_komunikatu("Quorzel ", "Pliki, które tam były, pozostały bez zmian.");
    z.zapisz_jako(m, port);
    ASSERT_FALSE(port.pokazane.empty());
    EXPECT_NE(port.pokazane.back().find(": dysk jest pełny"), std::string::npos) << port.pokazane.back();
    EXPECT_NE(port.pokazane.back().find("raport_2.svg"), std::string::npos) << port.pokazane.back();
    z.stary_caly(3);
}

// Killed in the middle of writing the new PDF, or between the PDF and its
// pages: the old report stays whole, and what the killed save left aside
// goes at the next clean-up.
TEST(Vq_Wyniki, ZabicieWTrakcieZapisuZostawiaStaryRaport) {
    for (const char* gdzie : {"raport.pdf", "raport_1.svg"}) {
        Zapis_nad_starym z(2, 2);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            core::Model m;
            testing_support::ScriptedPort port;
            port.oczekuj_komunikatu("Quorzel ", "Zastąpić je?", core::Odpowiedz::Tak);
            const std::string cel = gdzie;
            core::ustaw_awarie_zapisu([cel](const fs::path& tmp, std::size_t zapisane) {
                // The PDF once a first piece is on disk; a page at once.
                if (tmp.filename().string().rfind(cel, 0) == 0 && (cel != "raport.pdf" || zapisane > 0))
                    ::raise(SIGKILL);
                return 0;
            });
            z.zapisz_jako(m, port);
            ::_exit(3);  // not killed: the test fails below
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL) << gdzie;
        EXPECT_EQ(z.moj("raport.pdf"), "stary raport") << gdzie;
        EXPECT_EQ(z.moj("raport_1.svg"), "stara strona 1") << gdzie;
        EXPECT_EQ(z.moj("raport_2.svg"), "stara strona 2") << gdzie;
        EXPECT_GE(core::usun_stare_pliki_tymczasowe(z.moje), 1) << gdzie;
        z.stary_caly(2);
    }
}

namespace {
// A report of about `linii` / 45 pages.
report::Bloki_raportu dlugi_raport(int linii) {
    report::Bloki_raportu b = report::Bloki_raportu::wlasciwe();
    b.statecznosc = [linii](report::Kontekst& k) {
        for (int i = 0; i < linii; ++i) {
            k.Pozycja_y += 5;
            k.plik.tekst({"3,3.,", report_format::Liczba(k.Pozycja_y, "###0.0")},
                         "Wiersz " + std::to_string(i) + " – przekrój sprawdzony, wytężenie poniżej jedności");
        }
    };
    return b;
}

// Each file of the folder with its content.
std::map<std::string, std::string> zawartosc(const fs::path& d) {
    std::map<std::string, std::string> z;
    for (const auto& e : fs::directory_iterator(d)) {
        std::ifstream f(e.path(), std::ios::binary);
        z[e.path().filename().string()] = std::string((std::istreambuf_iterator<char>(f)), {});
    }
    return z;
}
}  // namespace

// The save asks about the files the user knows, the PDF and its pages,
// never the pictures beside them; a second report under another name
// goes beside the first without a question; "No" says nothing was saved
// and leaves every file as it was.
TEST(Vq_Wyniki, ZapisPytaTylkoOPlikiUzytkownika) {
    Folder_programu f("wyniki_pytanie");
    fs::create_directories(f.d / "moje");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    Vq_Wyniki w(m, port);
    ASSERT_EQ(w.liczba_stron(), 1);
    std::string nazwa = "raport";
    auto poprzedni = Vq_Wyniki::pytaj_o_plik;
    Vq_Wyniki::pytaj_o_plik = [&](QWidget*, const QString&) {
        return QString::fromStdString((f.d / "moje" / nazwa).string());
    };
    auto zapisz = [&] {
        w.tlbWyniki_ButtonClick("ZapiszEMF");
        w.czekaj_na_zadanie();
    };
    port.oczekuj_komunikatu("Quorzel ", "Wyniki zapisano w pliku");
    zapisz();
    nazwa = "inny";
    port.oczekuj_komunikatu("Quorzel ", "Wyniki zapisano w pliku");
    zapisz();
    EXPECT_EQ(port.pokazane.size(), 2u);
    const auto przed = zawartosc(f.d / "moje");
    nazwa = "raport";
    port.oczekuj_komunikatu(
            "Quorzel ", "te pliki już istnieją i zostaną zastąpione:\n   raport.pdf\n   raport_1.svg\n\nZastąpić je?",
            core::Odpowiedz::Nie)
        .oczekuj_komunikatu("Quorzel ", "Nic nie zapisano: pliki w folderze pozostały bez zmian.");
    zapisz();
    ASSERT_EQ(port.pokazane.size(), 4u);
    EXPECT_EQ(port.pokazane[2].find("_rys_"), std::string::npos) << port.pokazane[2];
    EXPECT_TRUE(zawartosc(f.d / "moje") == przed);
    Vq_Wyniki::pytaj_o_plik = poprzedni;
}

// A save of many pages shows how far it is, the window answering all the
// while (the page in view moves on a key); cancelled, it leaves the
// folder with the earlier report exactly as it was.
TEST(Vq_Wyniki, PrzerwanyZapisZostawiaFolderJakByl) {
    Folder_programu f("wyniki_przerwany");
    fs::create_directories(f.d / "moje");
    std::ofstream(f.d / "moje" / "raport.pdf") << "stary raport";
    for (int k = 1; k <= 3; ++k)
        std::ofstream(f.d / "moje" / ("raport_" + std::to_string(k) + ".svg")) << "strona " << k;
    const auto przed = zawartosc(f.d / "moje");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    const auto poprzednie = Vq_Wyniki::bloki;
    Vq_Wyniki::bloki = dlugi_raport(1500);
    auto poprzedni = Vq_Wyniki::pytaj_o_plik;
    Vq_Wyniki::pytaj_o_plik = [&](QWidget*, const QString&) {
        return QString::fromStdString((f.d / "moje" / "raport").string());
    };
    {
        Vq_Wyniki w(m, port);
        w.show();
        const int stron = w.liczba_stron();
        ASSERT_GE(stron, 30);
        port.oczekuj_komunikatu("Quorzel ", "Zastąpić je?", core::Odpowiedz::Tak)
            .oczekuj_komunikatu("Quorzel ", "Zapis przerwano: nic nie zapisano");
        w.tlbWyniki_ButtonClick("ZapiszEMF");
        ASSERT_TRUE(w.zadanie_w_toku());
        auto* postep = dziecko<QLabel>(&w, "lblPostep");
        auto* przerwij = dziecko<QPushButton>(&w, "cmdPrzerwij");
        EXPECT_TRUE(przerwij->isVisible());
        // The window goes on answering: a key moves the view meanwhile.
        const int strona = w.strona_w_widoku();
        klawisz(&w, Qt::Key_PageDown);
        klawisz(&w, Qt::Key_PageDown);
        EXPECT_GT(w.strona_w_widoku(), strona);
        EXPECT_TRUE(w.zadanie_w_toku());
        // Cancelled once the first pages are done.
        while (w.zadanie_w_toku() && !postep->text().startsWith("Zapisywanie: strona"))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(postep->text().endsWith(QString(" z %1").arg(stron))) << postep->text().toStdString();
        w.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vq_Wyniki_zapis.png").string()));
        przerwij->click();
        w.czekaj_na_zadanie();
        EXPECT_FALSE(przerwij->isVisible());
        EXPECT_TRUE(zawartosc(f.d / "moje") == przed);
        // Saved to the end, the new report replaces the old one whole.
        port.oczekuj_komunikatu("Quorzel ", "Zastąpić je?", core::Odpowiedz::Tak)
            .oczekuj_komunikatu("Quorzel ", "Wyniki zapisano w pliku");
        w.tlbWyniki_ButtonClick("ZapiszEMF");
        w.czekaj_na_zadanie();
        EXPECT_EQ(f.czytaj("moje/raport.pdf").substr(0, 5), "%PDF-");
        EXPECT_TRUE(fs::exists(f.d / "moje" / ("raport_" + std::to_string(stron) + ".svg")));
    }
    Vq_Wyniki::pytaj_o_plik = poprzedni;
    Vq_Wyniki::bloki = poprzednie;
}

// The window is titled with the report's titles and says which page is
// in view of how many, in the language of the program.
TEST(Vq_Wyniki, TytulIStronaWWidoku) {
    Folder_programu f("wyniki_tytul");
    core::Model m = model_z_naglowkiem();
    m.Tytul_1 = "Hala A";
    m.Tytul_2 = "Słup S1";
    testing_support::ScriptedPort port;
    const auto poprzednie = Vq_Wyniki::bloki;
    Vq_Wyniki::bloki = dlugi_raport(200);
    {
        Vq_Wyniki w(m, port);
        w.show();
        const int stron = w.liczba_stron();
        ASSERT_GE(stron, 3);
        EXPECT_EQ(w.windowTitle(), "Hala A – Słup S1");
        auto* strona = dziecko<QLabel>(&w, "lblStrona");
        EXPECT_EQ(strona->text(), QString("Strona 1 z %1").arg(stron));
        klawisz(&w, Qt::Key_End);
        EXPECT_EQ(strona->text(), QString("Strona %1 z %1").arg(stron));
        w.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vq_Wyniki_strony.png").string()));
    }
    m.jezyk = 1;
    m.Tytul_2.clear();
    {
        Vq_Wyniki w(m, port);
        w.show();
        const int stron = w.liczba_stron();
        EXPECT_EQ(w.windowTitle(), "Hala A");
        EXPECT_EQ(dziecko<QLabel>(&w, "lblStrona")->text(), QString("Page 1 of %1").arg(stron));
    }
    Vq_Wyniki::bloki = poprzednie;
}

// A renderer that cannot be started, or that fails, shows its reason and
// the window stays usable.
TEST(Vq_Wyniki, BladRendereraZglaszany) {
    {
        Folder_programu f("wyniki_brak", false);
        core::Model m = model_z_naglowkiem();
        testing_support::ScriptedPort port;
        port.oczekuj_komunikatu("Quorzel ", "Ostrik");
        Vq_Wyniki w(m, port);
        EXPECT_EQ(w.liczba_stron(), 0);
        EXPECT_FALSE(dziecko<QScrollBar>(&w, "VScroll1")->isEnabled());
    }
    Folder_programu f("wyniki_blad", false);
    f.zapisz("Ostrik", "#!/bin/sh\necho 'QStandardPaths: uwaga' >&2\necho 'Ostrik: brak papieru' >&2\nexit 1\n");
    fs::permissions(f.d / "Ostrik", fs::perms::owner_all);
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("Quorzel ", "Nie udało się pokazać wyników.\nbrak papieru");
    port.oczekuj_komunikatu("Quorzel ", "Nie udało się wydrukować wyników.\nbrak papieru");
    Vq_Wyniki w(m, port);
    w.tlbWyniki_ButtonClick("Drukuj");
    w.czekaj_na_zadanie();
    for (const std::string& s : port.pokazane) EXPECT_EQ(s.find("QStandardPaths"), std::string::npos) << s;
    EXPECT_TRUE(w.isEnabled());
}

// In English the print failure box is English throughout: our caption
// line and the renderer's reason (here: no default printer on this
// machine), and so is the save dialog's caption.
TEST(Vq_Wyniki, BladDrukuPoAngielsku) {
    Folder_programu f("wyniki_druk_gb");
    core::Model m = model_z_naglowkiem();
    m.jezyk = 1;
    testing_support::ScriptedPort port;
    Vq_Wyniki w(m, port);
    EXPECT_EQ(w.property("tytul_zapisu").toString(), "Save the results as");
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    port.oczekuj_komunikatu("Quorzel ",
                            "The results could not be printed.\nno default printer is set up on this system");
    w.tlbWyniki_ButtonClick("Drukuj");
    w.czekaj_na_zadanie();
    ASSERT_EQ(port.pokazane.size(), 1u);
    for (const char* polskie : {"ą", "ę", "ł", "ó", "ś", "ż", "drukark", "nie "})
        EXPECT_EQ(port.pokazane[0].find(polskie), std::string::npos) << port.pokazane[0];
}

// "Powrot" and "Exit" write the settings and close; "Exit" ends the
// program; the close button and Escape go back.
TEST(Vq_Wyniki, PowrotIKoniec) {
    Folder_programu f("wyniki_koniec");
    core::Model m = model_z_naglowkiem();
    testing_support::ScriptedPort port;
    bool koniec = false;
    auto poprzedni = Vq_Wyniki::zakoncz_program;
    Vq_Wyniki::zakoncz_program = [&] { koniec = true; };
    {
        Vq_Wyniki w(m, port);
        w.show();
        klawisz(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(fs::exists(f.d / "Vqsys.cfg"));
        EXPECT_FALSE(koniec);
    }
    fs::remove(f.d / "Vqsys.cfg");
    {
        Vq_Wyniki w(m, port);
        w.show();
        w.tlbWyniki_ButtonClick("Exit");
        EXPECT_TRUE(koniec);
        EXPECT_TRUE(fs::exists(f.d / "Vqsys.cfg"));
    }
    Vq_Wyniki::zakoncz_program = poprzedni;
}

// Opened by name as the compute chain opens it; the window comes back
// when "Powrot" is pressed.
TEST(Vq_Wyniki, OtwieranyPrzezPort) {
    Folder_programu f("wyniki_port");
    core::Model m = model_z_naglowkiem();
    app::QtPort port;
    bool widziany = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Vq_Wyniki*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        widziany = w->liczba_stron() == 1;
        w->tlbWyniki_ButtonClick("Powrot");
    });
    port.okno_modalne("Vq_Wyniki", m);
    EXPECT_TRUE(widziany);
    for (const char* n : {"Vq_Wyniki", "Vq_Tytul", "Vq_Koment", "Vqlogo"}) EXPECT_TRUE(app::znajdz_okno(n)) << n;
}

TEST(Vq_Tytul, PolaPrzyciskiIJezyk) {
    zapewnij_aplikacje();
    for (int jezyk : {0, 1}) {
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        m.Tytul_1 = "A";
        m.Tytul_2 = "B";
        Vq_Tytul w(m);
        w.show();
        EXPECT_EQ(w.windowTitle(), jezyk ? "Headings editor" : "Edycja nagłówków");
        EXPECT_EQ(dziecko<QLineEdit>(&w, "Text1(0)")->text(), "A");
        EXPECT_EQ(dziecko<QLineEdit>(&w, "Text1(1)")->text(), "B");
        EXPECT_EQ(dziecko<QPushButton>(&w, "cmdDalej(0)")->isVisible(), jezyk == 0);
        EXPECT_EQ(dziecko<QPushButton>(&w, "cmdDalej(1)")->isVisible(), jezyk == 1);
        // Escape and the close button leave the titles as they were.
        dziecko<QLineEdit>(&w, "Text1(0)")->setText("X");
        klawisz(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(m.Tytul_1, "A");
        Vq_Tytul z(m);
        z.show();
        dziecko<QLineEdit>(&z, "Text1(1)")->setText("Y");
        z.close();
        EXPECT_FALSE(z.isVisible());
        EXPECT_EQ(m.Tytul_2, "B");
        // Clearing both and continuing (Return) stores empty titles.
        Vq_Tytul v(m);
        v.show();
        if (jezyk == 0) v.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vq_Tytul.png").string()));
        dziecko<QToolButton>(&v, "Command2")->click();
        dziecko<QToolButton>(&v, "Command3")->click();
        klawisz(dziecko<QLineEdit>(&v, "Text1(1)"), Qt::Key_Return);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(m.Tytul_1, "");
        EXPECT_EQ(m.Tytul_2, "");
    }
}

// Continue and Return take the comment; Escape and the close box leave it
// as it was, in either language.
TEST(Vq_Koment, KomentarzZapisywany) {
    zapewnij_aplikacje();
    for (int jezyk : {0, 1}) {
        SCOPED_TRACE(jezyk);
        core::Model m;
        m.jezyk = static_cast<core::int16>(jezyk);
        m.Teksty[46] = jezyk ? "Comment on the calculation" : "Komentarz do obliczeń";
        m.Tekst_komentarza = "stary";
        const char* dalej = jezyk ? "cmdOK(1)" : "cmdOK(0)";
        {
            Vq_Koment w(m);
            w.show();
            EXPECT_EQ(w.windowTitle(), QString::fromStdString(m.Teksty[46]));
            EXPECT_TRUE(dziecko<QPushButton>(&w, dalej)->isVisible());
            EXPECT_FALSE(dziecko<QPushButton>(&w, jezyk ? "cmdOK(0)" : "cmdOK(1)")->isVisible());
            auto* t = dziecko<QLineEdit>(&w, "Text1");
            EXPECT_EQ(t->text(), "stary");
            w.grab().save(QString::fromStdString(
                (fs::temp_directory_path() / (jezyk ? "Vq_Koment_en.png" : "Vq_Koment.png")).string()));
            t->setText("nie");
            klawisz(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(m.Tekst_komentarza, "stary");
        }
        {
            Vq_Koment w(m);
            w.show();
            dziecko<QLineEdit>(&w, "Text1")->setText("nie");
            w.close();
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(m.Tekst_komentarza, "stary");
        }
        {
            Vq_Koment w(m);
            w.show();
            auto* t = dziecko<QLineEdit>(&w, "Text1");
            t->setText("Styk montażowy");
            klawisz(t, Qt::Key_Return);
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(m.Tekst_komentarza, "Styk montażowy");
        }
        {
            Vq_Koment w(m);
            w.show();
            dziecko<QLineEdit>(&w, "Text1")->setText("Styk 2");
            dziecko<QPushButton>(&w, dalej)->click();
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(m.Tekst_komentarza, "Styk 2");
        }
    }
}

struct Logo_przypadek {
    const char* h;
    const char* v;
    const char* tlogo;  // lines 2 and 3 written, or null when refused
    const char* komunikat;
};

// H and V in cm scaled to just fit 2.4 by 1.9 cm, stored in mm:
//   4.8 x 1.9: k = max(2, 1) = 2, 2.4 x 0.95 cm;
//   1.2 x 0.95: k = 0.5, 2.4 x 1.9 cm; 3 x 3: k = 3 / 1.9, 1.9 x 1.9 cm;
//   0.2 x 0.2: k = 0.2 / 1.9, 1.9 x 1.9 cm.
TEST(Vqlogo, SkalowanieIOdmowy) {
    Folder_programu f("vqlogo");
    f.zapisz("Superfirma.bmp", f.czytaj("Quorzel_logo.bmp"));
    const std::string pierwotny = f.czytaj("Tlogo.cfg");
    Logo_przypadek tabela[] = {
        {"4.8", "1.9", "24.00         Poz_skalowany\r\n9.50          Pio_skalowany\r\n", nullptr},
        {"1,2", "0.95", "24.00         Poz_skalowany\r\n19.00         Pio_skalowany\r\n", nullptr},
        {"3", "3", "19.00         Poz_skalowany\r\n19.00         Pio_skalowany\r\n", nullptr},
        {"0.2", "0.2", "19.00         Poz_skalowany\r\n19.00         Pio_skalowany\r\n", nullptr},
        {"0.19", "1", nullptr, "Za mały wymiar poziomy"},
        {"1", "0.1", nullptr, "Za mały wymiar pionowy"},
    };
    for (char sep : {'.', ','}) {
        core::Separator_zakresowy s(sep);
        for (const auto& p : tabela) {
            f.zapisz("Tlogo.cfg", pierwotny);
            testing_support::ScriptedPort port;
            port.oczekuj_komunikatu(p.komunikat ? "UWAGA" : "Quorzel ",
                                    p.komunikat ? p.komunikat : "Wybrane logo zostanie umieszczone");
            Vqlogo w(port);
            w.show();
            dziecko<QLineEdit>(&w, "Text1")->setText("Superfirma.bmp");
            dziecko<QLineEdit>(&w, "Text2")->setText(p.h);
            dziecko<QLineEdit>(&w, "Text3")->setText(p.v);
            dziecko<QPushButton>(&w, "cmdOK")->click();
            if (p.tlogo) {
                EXPECT_EQ(f.czytaj("Tlogo.cfg"), std::string("Superfirma.bmp\r\n") + p.tlogo) << p.h << " " << p.v;
                EXPECT_FALSE(w.isVisible());
            } else {
                EXPECT_EQ(f.czytaj("Tlogo.cfg"), pierwotny);
                EXPECT_TRUE(w.isVisible());
            }
        }
    }
}

// A size that is no number, reads two ways or is empty is refused with the
// field named, the file left as it was and the dialog open; it was once
// read as 1 ("1,000") or 0 after a warning.
TEST(Vqlogo, RozmiarNieLiczbaOdrzuconyZNazwaPola) {
    Folder_programu f("vqlogo_nie_liczba");
    f.zapisz("Superfirma.bmp", f.czytaj("Quorzel_logo.bmp"));
    const std::string pierwotny = f.czytaj("Tlogo.cfg");
    struct Przypadek {
        const char *h, *v;
        int jezyk;
        const char *tytul, *komunikat, *pole;
    };
    const Przypadek tabela[] = {
        {"1,000", "1", 0, "UWAGA", "Wymiar poziomy H: \"1,000\" można odczytać dwojako: wpisz 1000 albo 1.000",
         "Text2"},
        {"2", "1 o", 0, "UWAGA", "Wymiar pionowy V: wpisany tekst nie jest liczbą", "Text3"},
        {"2", "", 1, "WARNING", "Vertical size V: the field is empty", "Text3"},
        {"2,500", "1", 1, "WARNING", "Horizontal size H: \"2,500\" reads two ways", "Text2"},
    };
    core::Separator_zakresowy kropka('.');
    for (const auto& p : tabela) {
        SCOPED_TRACE(std::string(p.h) + " x " + p.v);
        testing_support::ScriptedPort port;
        port.oczekuj_komunikatu(p.tytul, p.komunikat);
        Vqlogo w(port, nullptr, p.jezyk);
        w.show();
        dziecko<QLineEdit>(&w, "Text1")->setText("Superfirma.bmp");
        dziecko<QLineEdit>(&w, "Text2")->setText(p.h);
        dziecko<QLineEdit>(&w, "Text3")->setText(p.v);
        dziecko<QPushButton>(&w, "cmdOK")->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(f.czytaj("Tlogo.cfg"), pierwotny);
        EXPECT_EQ(port.pokazane.size(), 1u);
        EXPECT_EQ(w.focusWidget(), dziecko<QLineEdit>(&w, p.pole));
    }
    // In English the dialog's other messages speak English too, a refusal
    // titled WARNING, the notice as the program's other notices.
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("WARNING", "The file " + (f.d / "Brak.bmp").string() + " is not a picture");
    port.oczekuj_komunikatu("WARNING", "The horizontal size is too small (at least 0.2 cm)");
    port.oczekuj_komunikatu("Quorzel ", "The logo chosen will be placed on the report");
    Vqlogo w(port, nullptr, 1);
    w.show();
    f.zapisz("Brak.bmp", "no picture");
    dziecko<QLineEdit>(&w, "Text1")->setText("Brak.bmp");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    dziecko<QLineEdit>(&w, "Text1")->setText("Superfirma.bmp");
    dziecko<QLineEdit>(&w, "Text2")->setText("0.1");
    dziecko<QLineEdit>(&w, "Text3")->setText("1");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    EXPECT_EQ(f.czytaj("Tlogo.cfg"), pierwotny);
    dziecko<QLineEdit>(&w, "Text2")->setText("2.4");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(Vqlogo, BrakPlikuIAnuluj) {
    Folder_programu f("vqlogo_brak");
    const std::string pierwotny = f.czytaj("Tlogo.cfg");
    testing_support::ScriptedPort port;
    port.oczekuj_komunikatu("UWAGA", "Nie ma takiego pliku " + (f.d / "Brak.bmp").string());
    port.oczekuj_komunikatu("UWAGA", "Nie ma takiego pliku ");
    port.oczekuj_komunikatu("UWAGA", "nie jest obrazem");
    port.oczekuj_komunikatu("UWAGA", "Wymiar poziomy H: wpisany tekst nie jest liczbą");
    Vqlogo w(port);
    w.show();
    EXPECT_EQ(dziecko<QLineEdit>(&w, "Text1")->text(), "");
    w.grab().save(QString::fromStdString((fs::temp_directory_path() / "Vqlogo.png").string()));
    dziecko<QLineEdit>(&w, "Text1")->setText("Brak.bmp");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    dziecko<QLineEdit>(&w, "Text1")->setText("");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    f.zapisz("tekst.bmp", "to nie jest obraz");
    dziecko<QLineEdit>(&w, "Text1")->setText("tekst.bmp");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    dziecko<QLineEdit>(&w, "Text1")->setText("Quorzel_logo.bmp");
    dziecko<QLineEdit>(&w, "Text2")->setText("abc");
    dziecko<QPushButton>(&w, "cmdOK")->click();
    EXPECT_TRUE(w.isVisible());
    klawisz(&w, Qt::Key_Escape);  // Escape is the cancel button
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.czytaj("Tlogo.cfg"), pierwotny);
}

// A single-line field takes a pasted line break (CR LF, LF or CR) as a
// blank, as it takes a text set into it: the titles, the comment, the
// user steel's name and the logo file. A break kept in a pasted title
// would go raw into the settings file and move every later line.
TEST(Pola_jednowierszowe, WklejonyKoniecWierszaToSpacja) {
    zapewnij_aplikacje();
    core::Model m;
    m.Teksty[46] = "Komentarz";
    testing_support::ScriptedPort port;
    Vq_Tytul tytul(m);
    Vq_Koment koment(m);
    Vqlogo logo(port);
    GM8InStal stal(m, port);
    const std::vector<QLineEdit*> pola = {dziecko<QLineEdit>(&tytul, "Text1(0)"),
                                          dziecko<QLineEdit>(&tytul, "Text1(1)"), dziecko<QLineEdit>(&koment, "Text1"),
                                          dziecko<QLineEdit>(&logo, "Text1"), dziecko<QLineEdit>(&stal, "Text1")};
    for (QLineEdit* p : pola) {
        SCOPED_TRACE(p->window()->objectName().toStdString() + " " + p->objectName().toStdString());
        p->clear();
        QApplication::clipboard()->setText("Hala A\r\noś 3\nrama\r2");
        p->paste();
        EXPECT_EQ(p->text().toStdString(), "Hala A oś 3 rama 2");
        EXPECT_EQ(p->cursorPosition(), p->text().size());
        p->setText("a\nb");
        EXPECT_EQ(p->text().toStdString(), "a b");
    }
    // What the headings editor stores has no break either.
    dziecko<QLineEdit>(&tytul, "Text1(0)")->clear();
    QApplication::clipboard()->setText("Tytuł\r\n1");
    dziecko<QLineEdit>(&tytul, "Text1(0)")->paste();
    dziecko<QPushButton>(&tytul, "cmdDalej(0)")->click();
    EXPECT_EQ(m.Tytul_1, "Tytuł 1");
}

// A dialog's picture is read as the data files are: a named pipe, a
// folder or a device in its place gives no picture at once (QPixmap::load
// waited on a pipe for good); a picture is known by its bytes.
TEST(Obraz_z_pliku, TylkoZwyklyPlikBezCzekania) {
    zapewnij_aplikacje();
    Folder_testowy f("obraz_z_pliku");
    ASSERT_EQ(::mkfifo((f.d / "HmDTWA.bmp").c_str(), 0644), 0);
    fs::create_directory(f.d / "Konce_ramy_1.bmp");
    fs::create_symlink("/dev/zero", f.d / "S2odcgp.bmp");
    f.zapisz("zly.bmp", "BM to nie jest obraz");
    for (const char* n : {"HmDTWA.bmp", "Konce_ramy_1.bmp", "S2odcgp.bmp", "zly.bmp", "brak.bmp"})
        EXPECT_TRUE(app::obrazy::Obraz_z_pliku(f.d / n).isNull()) << n;
    QImage o(7, 5, QImage::Format_RGB32);
    o.fill(Qt::red);
    ASSERT_TRUE(o.save(QString::fromStdString((f.d / "dobry.bmp").string()), "BMP"));
    ASSERT_TRUE(o.save(QString::fromStdString((f.d / "png_jako.bmp").string()), "PNG"));
    for (const char* n : {"dobry.bmp", "png_jako.bmp"}) {
        const QPixmap p = app::obrazy::Obraz_z_pliku(f.d / n);
        EXPECT_EQ(p.size(), QSize(7, 5)) << n;
    }
    // A picture wider than a dialog could show is refused by its header.
    QImage szeroki(app::obrazy::NAJWIEKSZY_BOK_OBRAZU + 1, 1, QImage::Format_Mono);
    szeroki.fill(0);
    ASSERT_TRUE(szeroki.save(QString::fromStdString((f.d / "szeroki.bmp").string()), "BMP"));
    EXPECT_TRUE(app::obrazy::Obraz_z_pliku(f.d / "szeroki.bmp").isNull());
}

}  // namespace
