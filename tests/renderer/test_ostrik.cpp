// The renderer program as its callers run it: an argument list, a job
// file, and an exit code with a reason on failure.
#include <unistd.h>

#include <QImage>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "aplikacja.h"
#include "core/files.h"
#include "core/process.h"
#include "report_format/zlecenie.h"

namespace fs = std::filesystem;

namespace {

const std::string NAGLOWEK =
    "14,0.,0.,0\r\n14,177.,0.,1\r\n14,177.,20.5,1\r\n14,0.,20.5,1\r\n14,0.,0.,1\r\n"
    "3,26.,5.4,1,2.5,5.,1.,0.,0,0,0,700,5\r\nTytuł\r\n"
    "3,5.,$-3.3,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nStopka\r\n9,10\r\n3,5.,28.\r\n \r\n";

struct Folder {
    fs::path d = fs::temp_directory_path() / ("ostrik_" + std::to_string(::getpid()));
    Folder() {
        zapewnij_aplikacje();
        fs::remove_all(d);
        fs::create_directories(d);
    }
    ~Folder() { fs::remove_all(d); }

    void zapisz(const std::string& nazwa, const std::string& tresc) const {
        std::ofstream(d / nazwa, std::ios::binary) << tresc;
    }
    // A report of `linie` body lines 4 mm apart (about 58 to a page).
    void raport(int linie) const {
        std::string t = NAGLOWEK;
        for (int k = 0; k < linie; ++k)
            t += "3,3.," + std::to_string(31 + 4 * k) + ".,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nLinia " + std::to_string(k) +
                 "\r\n";
        zapisz("Quorzel.wyd", t);
        zapisz("Quorzel1.wyd", NAGLOWEK);
    }
    void zlecenie(std::string_view tryb) const {
        ASSERT_TRUE(report_format::Zapisz_zlecenie(d / "W_Rb.txt", tryb, d / "Quorzel.wyd", d / "Quorzel1.wyd"));
    }
    struct Wynik {
        int kod;
        std::string blad;
    };
    Wynik uruchom(QStringList dodatkowe = {},
                  const fs::path& program = fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik") const {
        QProcess p;
        p.setProgram(QString::fromStdString(program.string()));
        p.setArguments(QStringList{QString::fromStdString((d / "W_Rb.txt").string())} + dodatkowe);
        p.start();
        core::Czekaj_na_proces(p, -1);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError().toStdString()};
    }
    bool jest(const std::string& nazwa) const { return fs::exists(d / nazwa); }
};

// Pages of a PDF: its page objects.
int strony_pdf(const fs::path& pdf) {
    std::ifstream f(pdf, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), {});
    std::regex strona("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(s.begin(), s.end(), strona), std::sregex_iterator()));
}

// Save: a PDF of all pages and an SVG per page beside the report files,
// named after the report file; SVGs of an earlier, longer report go.
TEST(Ostrik, ZapisPdfISvgKazdejStrony) {
    Folder f;
    f.raport(100);  // 58 lines on page 1, 42 on page 2
    f.zapisz("Quorzel_3.svg", "old");
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    auto w = f.uruchom();
    ASSERT_EQ(w.kod, 0) << w.blad;
    ASSERT_TRUE(f.jest("Quorzel.pdf"));
    EXPECT_EQ(strony_pdf(f.d / "Quorzel.pdf"), 2);
    EXPECT_TRUE(f.jest("Quorzel_1.svg"));
    EXPECT_TRUE(f.jest("Quorzel_2.svg"));
    EXPECT_FALSE(f.jest("Quorzel_3.svg"));
    std::ifstream svg(f.d / "Quorzel_2.svg");
    std::string s((std::istreambuf_iterator<char>(svg)), {});
    EXPECT_NE(s.find("Linia 99"), std::string::npos);
    // The 42 lines of one face go in one group of the painter's state, not
    // a group each: a page of a long report stays small.
    std::size_t grupy = 0;
    for (auto i = s.find("<g "); i != std::string::npos; i = s.find("<g ", i + 1)) ++grupy;
    EXPECT_LT(grupy, 10u) << s;
}

// A long report saved: its pages are drawn side by side, yet each SVG
// page holds its own lines, in order, every line on one page only; the
// PDF has as many pages, and no temporary file is left.
TEST(Ostrik, DlugiZapisKazdaStronaSwojeLinie) {
    Folder f;
    const int linii = 1500;  // about 26 pages
    f.raport(linii);
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    auto w = f.uruchom();
    ASSERT_EQ(w.kod, 0) << w.blad;
    std::vector<int> strona_linii(linii, 0);
    int stron = 0, ostatnia = -1;
    for (int k = 1; f.jest("Quorzel_" + std::to_string(k) + ".svg"); ++k) {
        stron = k;
        std::ifstream in(f.d / ("Quorzel_" + std::to_string(k) + ".svg"));
        const std::string svg((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(svg.find("<title>Quorzel " + std::to_string(k) + "</title>"), std::string::npos) << k;
        const std::regex linia(">Linia ([0-9]+)<");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), linia); it != std::sregex_iterator(); ++it) {
            const int n = std::stoi((*it)[1]);
            ASSERT_LT(n, linii);
            EXPECT_EQ(strona_linii[n], 0) << "line " << n << " on pages " << strona_linii[n] << " and " << k;
            strona_linii[n] = k;
            EXPECT_GT(n, ostatnia) << k;
            ostatnia = n;
        }
    }
    EXPECT_GT(stron, 20);
    EXPECT_EQ(std::count(strona_linii.begin(), strona_linii.end(), 0), 0);
    EXPECT_EQ(strony_pdf(f.d / "Quorzel.pdf"), stron);
    for (const auto& e : fs::directory_iterator(f.d))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A long save whose later page cannot be written (its name is a folder's)
// fails with that page's reason, though its pages go to the disk while
// others are drawn, and leaves the earlier report and nothing else.
TEST(Ostrik, DlugiZapisZNieudanaStronaZostawiaStaryRaport) {
    Folder f;
    f.raport(1500);  // about 26 pages
    f.zapisz("Quorzel.pdf", "stary raport");
    f.zapisz("Quorzel_1.svg", "stara strona 1");
    fs::create_directories(f.d / "Quorzel_20.svg");
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    auto w = f.uruchom();
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("Quorzel_20.svg nie jest zwykłym plikiem"), std::string::npos) << w.blad;
    auto czytaj = [&](const std::string& p) {
        std::ifstream in(f.d / p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    EXPECT_EQ(czytaj("Quorzel.pdf"), "stary raport");
    EXPECT_EQ(czytaj("Quorzel_1.svg"), "stara strona 1");
    EXPECT_FALSE(f.jest("Quorzel_2.svg"));
    EXPECT_TRUE(fs::is_directory(f.d / "Quorzel_20.svg"));
    for (const auto& e : fs::directory_iterator(f.d))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// Preview: one image per page beside the job file.
TEST(Ostrik, PodgladStronJakoObrazy) {
    Folder f;
    f.raport(3);
    f.zapisz(report_format::Nazwa_podgladu(2), "old");
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    auto w = f.uruchom();
    ASSERT_EQ(w.kod, 0) << w.blad;
    // A grey-level bitmap, run-length coded: any reader of the format
    // reads it, and a page of text takes a small part of its 0.9 MB image.
    const fs::path strona = f.d / report_format::Nazwa_podgladu(1);
    QImage img(QString::fromStdString(strona.string()));
    EXPECT_EQ(img.width(), 794);  // A4 at 96 dpi
    EXPECT_EQ(img.height(), 1123);
    EXPECT_LT(fs::file_size(strona), 794u * 1123u / 5);
    EXPECT_FALSE(f.jest(report_format::Nazwa_podgladu(2)));
}

// Each preview page is announced on standard output as soon as its file
// is in place, page 1 first, so the caller can show it while the rest are
// drawn; a save announces no page, only how far it is, its last line
// all the pages done.
TEST(Ostrik, PodgladZapowiadaKazdaStrone) {
    Folder f;
    f.raport(130);  // three pages
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    QProcess p;
    p.setProgram(QString(QUORZEL_PROGRAM_DIR) + "/Ostrik");
    p.setArguments({QString::fromStdString((f.d / "W_Rb.txt").string())});
    p.start();
    ASSERT_TRUE(p.waitForReadyRead(-1));
    ASSERT_TRUE(p.canReadLine() || p.waitForReadyRead(-1));
    EXPECT_EQ(p.readLine(), "strona 1\n");
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(1)));  // in place when announced
    core::Czekaj_na_proces(p, -1);
    EXPECT_EQ(p.readAllStandardOutput(), "strona 2\nstrona 3\n");
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    p.start();
    core::Czekaj_na_proces(p, -1);
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray postep = p.readAllStandardOutput();
    EXPECT_FALSE(postep.contains("strona")) << postep.toStdString();
    EXPECT_TRUE(postep.endsWith("zrobione 3 3\n")) << postep.toStdString();
}

// A record that goes back up onto a page already announced: at the end
// that page is written and announced again with the pages after it, and
// then the number of pages.
TEST(Ostrik, PodgladPonownieStronyNaKtoraWrocilRekord) {
    Folder f;
    f.raport(1000);  // 18 pages, read a few pages at a time
    { std::ofstream(f.d / "Quorzel.wyd", std::ios::binary | std::ios::app) << "3,100.,40.,1,1.5,3.2\r\nPozno\r\n"; }
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    QProcess p;
    p.setProgram(QString(QUORZEL_PROGRAM_DIR) + "/Ostrik");
    p.setArguments({QString::fromStdString((f.d / "W_Rb.txt").string())});
    p.start();
    core::Czekaj_na_proces(p, -1);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QList<QByteArray> linie = p.readAllStandardOutput().trimmed().split('\n');
    ASSERT_GE(linie.size(), 19);
    EXPECT_EQ(linie.front(), "strona 1");
    EXPECT_EQ(linie.back(), "stron 18");
    // Pages 1 to 18 once as read, and then again from page 1.
    const QList<QByteArray> ponownie = linie.mid(linie.size() - 19, 18);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(ponownie[k], "strona " + QByteArray::number(k + 1));
    EXPECT_EQ(linie.count("strona 1"), 2);
    EXPECT_EQ(linie.size(), 2 * 18 + 1);
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(18)));
    EXPECT_FALSE(f.jest(report_format::Nazwa_podgladu(19)));
}

// A report still being written: the renderer follows the temporary file as
// it grows, shows page 1 before the rest is written, and when told that
// the report is whole (its standard input closed) ends with the very
// pages a preview of the whole file gives. The pieces break a text
// record from its text line, and a line in the middle.
TEST(Ostrik, PodgladRaportuPisanegoNaBiezaco) {
    Folder f;
    f.raport(700);  // 13 pages
    const std::string cala = [&] {
        std::ifstream in(f.d / "Quorzel.wyd", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }();
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    // The pages of the whole file, for comparison.
    ASSERT_EQ(f.uruchom().kod, 0);
    std::vector<std::string> wzor;
    for (int k = 1; f.jest(report_format::Nazwa_podgladu(k)); ++k) {
        std::ifstream in(f.d / report_format::Nazwa_podgladu(k), std::ios::binary);
        wzor.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(f.d / report_format::Nazwa_podgladu(k));
    }
    ASSERT_EQ(wzor.size(), 13u);

    // A third of it out, the rest after page 1 has come.
    const std::size_t trzecia = cala.find("\r\nLinia 240") + 2;
    core::Zapis_rosnacy z(f.d / "Quorzel.wyd");
    ASSERT_TRUE(z.otworz());
    ASSERT_TRUE(z.dopisz(std::string_view(cala).substr(0, trzecia)));
    QProcess p;
    p.setProgram(QString(QUORZEL_PROGRAM_DIR) + "/Ostrik");
    p.setArguments({QString::fromStdString((f.d / "W_Rb.txt").string()), "--rosnie", QString::number(::getpid())});
    p.start();
    ASSERT_TRUE(p.waitForStarted(-1));
    while (!p.canReadLine()) ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readLine().trimmed(), "strona 1");
    // Waiting at the end of what is written, not finished with it.
    ::usleep(50000);
    EXPECT_EQ(p.state(), QProcess::Running);
    const std::size_t w_linii = cala.find("Linia 500") + 3;
    ASSERT_TRUE(z.dopisz(std::string_view(cala).substr(trzecia, w_linii - trzecia)));
    ::usleep(20000);
    ASSERT_TRUE(z.dopisz(std::string_view(cala).substr(w_linii)));
    ASSERT_TRUE(z.zatwierdz());
    p.closeWriteChannel();
    core::Czekaj_na_proces(p, -1);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(core::plik_rosnacy(f.d / "Quorzel.wyd", ::getpid()).empty());
    for (std::size_t k = 0; k < wzor.size(); ++k) {
        std::ifstream in(f.d / report_format::Nazwa_podgladu(static_cast<int>(k) + 1), std::ios::binary);
        const std::string strona((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(strona == wzor[k]) << "page " << k + 1;
    }
    EXPECT_FALSE(f.jest(report_format::Nazwa_podgladu(14)));

    // Renamed into place before the renderer looked: once told it is whole,
    // it reads the report's own file.
    for (std::size_t k = 0; k < wzor.size(); ++k)
        fs::remove(f.d / report_format::Nazwa_podgladu(static_cast<int>(k) + 1));
    QProcess q;
    q.setProgram(p.program());
    q.setArguments(p.arguments());
    q.start();
    ASSERT_TRUE(q.waitForStarted(-1));
    q.closeWriteChannel();
    core::Czekaj_na_proces(q, -1);
    ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    EXPECT_EQ(q.readAllStandardOutput().count("strona "), 13);
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(13)));
}

// A picture shown on every page is written once beside the SVG pages, as
// a PNG file named after the report and its content, and each page shows
// it from there, in its box; no page embeds it. Pictures of an earlier
// report of the name go; a missing picture leaves its frame.
TEST(Ostrik, ObrazSvgZapisanyRazDlaCalegoRaportu) {
    Folder f;
    QImage o(60, 30, QImage::Format_RGB32);
    o.fill(Qt::red);
    ASSERT_TRUE(o.save(QString::fromStdString((f.d / "rys.bmp").string()), "BMP"));
    std::string t = NAGLOWEK;
    for (int k = 0; k < 3; ++k) {
        // A picture 40 x 20 mm at the top of each page's body, then a page
        // of lines.
        const int y0 = 31 + 300 * k;
        t += "5,10.," + std::to_string(y0) + ".,40.,20.\r\n" + (f.d / "rys.bmp").string() + "\r\n";
        t += "5,60.," + std::to_string(y0) + ".,40.,20.\r\n" + (f.d / "brak.bmp").string() + "\r\n";
        for (int l = 0; l < 40; ++l)
            t += "3,3.," + std::to_string(y0 + 24 + 4 * l) + ".,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nLinia\r\n";
    }
    f.zapisz("Quorzel.wyd", t);
    f.zapisz("Quorzel1.wyd", NAGLOWEK);
    f.zapisz("Quorzel_rys_0123456789abcdef.png", "stary");
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    auto w = f.uruchom();
    ASSERT_EQ(w.kod, 0) << w.blad;
    std::vector<fs::path> png;
    for (const auto& e : fs::directory_iterator(f.d))
        if (e.path().extension() == ".png") png.push_back(e.path());
    ASSERT_EQ(png.size(), 1u);
    const std::string nazwa = png[0].filename().string();
    EXPECT_EQ(nazwa.rfind("Quorzel_rys_", 0), 0u);
    EXPECT_EQ(QImage(QString::fromStdString(png[0].string())).pixel(5, 5), qRgb(255, 0, 0));
    int obrazy = 0;
    for (int k = 1; f.jest("Quorzel_" + std::to_string(k) + ".svg"); ++k) {
        std::ifstream in(f.d / ("Quorzel_" + std::to_string(k) + ".svg"));
        const std::string svg((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(svg.find("data:image"), std::string::npos) << k;
        EXPECT_NE(svg.find("xmlns:xlink=\"http://www.w3.org/1999/xlink\""), std::string::npos);
        // The picture's box on the sheet, in pixels of 96 dpi: the 2:1
        // picture fills its 40 x 20 mm box; the drawing area starts 16 mm
        // from the sheet's left (the 178 mm drawing centred) and 12.7 mm
        // from its top, where page 1 shows the body at its own y.
        const std::regex obraz(
            "<image x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\"[^>]*xlink:href=\"" +
            nazwa + "\"/>");
        std::smatch m;
        if (!std::regex_search(svg, m, obraz)) continue;
        ++obrazy;
        const double px = 96 / 25.4;
        EXPECT_NEAR(std::stod(m[1]), (16 + 10) * px, 0.5);
        if (k == 1) {
            EXPECT_NEAR(std::stod(m[2]), (12.7 + 31) * px, 0.5);
        }
        EXPECT_NEAR(std::stod(m[3]), 40 * px, 0.5);
        EXPECT_NEAR(std::stod(m[4]), 20 * px, 0.5);
        // The white sheet comes before the picture, which comes before the texts.
        EXPECT_LT(svg.find("fill=\"#ffffff\""), svg.find("<image"));
        EXPECT_LT(svg.find("<image"), svg.find("Linia"));
    }
    EXPECT_EQ(obrazy, 3);
}

// Both print modes go through QPrinter; here into a PDF file.
TEST(Ostrik, DrukowanieDoPliku) {
    Folder f;
    f.raport(130);
    for (auto tryb : {report_format::wiersz_trybu::DRUKUJ, report_format::wiersz_trybu::DRUKUJ_Z_WYBOREM}) {
        f.zlecenie(tryb);
        fs::remove(f.d / "wydruk.pdf");
        auto w = f.uruchom({"--plik-druku", QString::fromStdString((f.d / "wydruk.pdf").string())});
        ASSERT_EQ(w.kod, 0) << w.blad;
        EXPECT_EQ(strony_pdf(f.d / "wydruk.pdf"), 3);
    }
}

// Printing and saving come from the module beside the renderer program.
// Without it, a preview still works, and a print or a save ends with the
// reason, having written nothing.
TEST(Ostrik, BezModuluDrukowaniaPodgladDziala) {
    Folder f;
    f.raport(70);
    const fs::path sam = f.d / "sam";
    fs::create_directories(sam);
    fs::copy_file(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik", sam / "Ostrik");
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    auto w = f.uruchom({}, sam / "Ostrik");
    ASSERT_EQ(w.kod, 0) << w.blad;
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(2)));
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    w = f.uruchom({"--jezyk", "1"}, sam / "Ostrik");
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("Ostrik: cannot load the printing module " + (sam / "Ostrik_druk.so").string()),
              std::string::npos)
        << w.blad;
    EXPECT_FALSE(f.jest("Quorzel.pdf"));
    f.zlecenie(report_format::wiersz_trybu::DRUKUJ_Z_WYBOREM);
    w = f.uruchom({}, sam / "Ostrik");
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("nie można wczytać modułu drukowania"), std::string::npos) << w.blad;
    // Beside its module, the same program saves.
    fs::copy_file(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik_druk.so", sam / "Ostrik_druk.so");
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    w = f.uruchom({}, sam / "Ostrik");
    ASSERT_EQ(w.kod, 0) << w.blad;
    EXPECT_EQ(strony_pdf(f.d / "Quorzel.pdf"), 2);
}

// A job that cannot be done ends with exit code 1 and says why.
TEST(Ostrik, BledneZlecenieKonczySiePowodem) {
    Folder f;
    struct P {
        std::function<void(const Folder&)> przygotuj;
        std::string fragment;
    } tabela[] = {
        {[](const Folder&) {}, "W_Rb.txt"},
        {[](const Folder& f) { f.zapisz("W_Rb.txt", "9, 1, 1, 1\r\na\r\nb\r\n"); }, "nieznany tryb"},
        {[](const Folder& f) {
             f.zlecenie(report_format::wiersz_trybu::PODGLAD);
             f.zapisz("Quorzel1.wyd", NAGLOWEK);
         },
         "Quorzel.wyd"},
        {[](const Folder& f) {
             f.raport(2);
             f.zapisz("Quorzel.wyd", NAGLOWEK + "3,3.,31.\r\nx\r\n3,abc,35.\r\ny\r\n");
             f.zlecenie(report_format::wiersz_trybu::PODGLAD);
         },
         "Quorzel.wyd, wiersz 15: pole 2 (x)"},
    };
    for (const auto& p : tabela) {
        fs::remove_all(f.d);
        fs::create_directories(f.d);
        p.przygotuj(f);
        auto w = f.uruchom();
        EXPECT_EQ(w.kod, 1) << p.fragment;
        EXPECT_NE(w.blad.find(p.fragment), std::string::npos) << w.blad;
    }
}

}  // namespace

namespace bledy_i_zapis {

// A folder, a device or a pipe named as a report or job file is refused
// with the reason; nothing is written. The reasons follow "--jezyk".
TEST(Ostrik, TylkoZwyklePliki) {
    Folder f;
    f.raport(3);
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    fs::remove(f.d / "Quorzel.wyd");
    fs::create_directories(f.d / "Quorzel.wyd");
    auto w = f.uruchom();
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("Quorzel.wyd nie jest zwykłym plikiem (to folder)"), std::string::npos) << w.blad;
    EXPECT_FALSE(f.jest("Quorzel.pdf"));
    EXPECT_FALSE(f.jest("Quorzel_1.svg"));
    w = f.uruchom({"--jezyk", "1"});
    EXPECT_NE(w.blad.find("Quorzel.wyd is not a regular file (it is a folder)"), std::string::npos) << w.blad;

    fs::remove_all(f.d / "Quorzel.wyd");
    ASSERT_TRUE(report_format::Zapisz_zlecenie(f.d / "W_Rb.txt", report_format::wiersz_trybu::ZAPISZ, "/dev/zero",
                                               f.d / "Quorzel1.wyd"));
    w = f.uruchom();
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("/dev/zero nie jest zwykłym plikiem"), std::string::npos) << w.blad;

    fs::remove(f.d / "W_Rb.txt");
    fs::create_directories(f.d / "W_Rb.txt");
    w = f.uruchom({"--jezyk", "1"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("job file: "), std::string::npos) << w.blad;
    EXPECT_NE(w.blad.find("is not a regular file"), std::string::npos) << w.blad;
}

// The reason line stays one short line whatever the offending field holds.
TEST(Ostrik, PowodJednymKrotkimWierszem) {
    Folder f;
    f.raport(1);
    f.zapisz("Quorzel.wyd", NAGLOWEK + "3," + std::string(1 << 20, 'a') + "\x01\x02\x1b[31m,31.\r\nx\r\n");
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    auto w = f.uruchom();
    EXPECT_EQ(w.kod, 1);
    ASSERT_LT(w.blad.size(), 400u) << w.blad.substr(0, 500);
    const std::size_t od = w.blad.find("Ostrik: ");
    ASSERT_NE(od, std::string::npos);
    const std::string wiersz = w.blad.substr(od, w.blad.find('\n', od) - od);
    EXPECT_LT(wiersz.size(), 160u) << wiersz;
    EXPECT_EQ(w.blad.find('\x1b'), std::string::npos);
    EXPECT_NE(wiersz.find("\"" + std::string(60, 'a') + "…\" nie jest liczbą"), std::string::npos) << wiersz;
}

// Pages, PDF, SVG and a print into a file are written to a temporary file
// and renamed over the old one: a link to the old file keeps the old
// content (the old file was never written into), and no temporary file
// stays behind.
TEST(Ostrik, WynikiZastepujaStarePlikiPrzezZmianeNazwy) {
    Folder f;
    f.raport(70);  // two pages
    const std::vector<std::string> pliki{"Quorzel.pdf", "Quorzel_1.svg", "wydruk.pdf",
                                         report_format::Nazwa_podgladu(1)};
    for (const auto& p : pliki) {
        f.zapisz(p, "stary");
        fs::create_hard_link(f.d / p, f.d / (p + ".link"));
    }
    f.zlecenie(report_format::wiersz_trybu::ZAPISZ);
    ASSERT_EQ(f.uruchom().kod, 0);
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    ASSERT_EQ(f.uruchom().kod, 0);
    f.zlecenie(report_format::wiersz_trybu::DRUKUJ);
    ASSERT_EQ(f.uruchom({"--plik-druku", QString::fromStdString((f.d / "wydruk.pdf").string())}).kod, 0);
    auto czytaj = [&](const std::string& p) {
        std::ifstream in(f.d / p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    for (const auto& p : pliki) {
        EXPECT_EQ(czytaj(p + ".link"), "stary") << p;
        EXPECT_GT(czytaj(p).size(), 100u) << p;
    }
    EXPECT_EQ(strony_pdf(f.d / "wydruk.pdf"), 2);
    for (const auto& e : fs::directory_iterator(f.d))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace bledy_i_zapis

// Started ahead ("--czekaj"), the renderer reads its job file only after
// the line on its input: a job written afterwards is the one done. Input
// closed without a line ends it having done nothing.
TEST(Ostrik, UruchomionyZWyprzedzeniemCzekaNaWiersz) {
    Folder f;
    auto uruchom = [&](const QByteArray& wejscie, auto przed_wierszem) {
        QProcess p;
        p.setProgram(QString(QUORZEL_PROGRAM_DIR) + "/Ostrik");
        p.setArguments({QString::fromStdString((f.d / "W_Rb.txt").string()), "--jezyk", "1", "--czekaj"});
        p.start();
        EXPECT_TRUE(p.waitForStarted(-1));
        przed_wierszem();
        p.write(wejscie);
        p.closeWriteChannel();
        core::Czekaj_na_proces(p, -1);
        return Folder::Wynik{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                             p.readAllStandardError().toStdString()};
    };
    // No job file yet when it starts: written before the line, it is read.
    auto w = uruchom("\n", [&] {
        f.raport(70);
        f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    });
    EXPECT_EQ(w.kod, 0) << w.blad;
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(1)));
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(2)));
    fs::remove(f.d / report_format::Nazwa_podgladu(1));
    fs::remove(f.d / report_format::Nazwa_podgladu(2));
    // No line: nothing done, no failure.
    w = uruchom("", [] {});
    EXPECT_EQ(w.kod, 0) << w.blad;
    EXPECT_FALSE(f.jest(report_format::Nazwa_podgladu(1)));
    // The print dialog needs the widgets a renderer started ahead has not.
    f.zlecenie(report_format::wiersz_trybu::DRUKUJ_Z_WYBOREM);
    w = uruchom("\n", [] {});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.blad.find("Ostrik: a renderer started ahead cannot show the print dialog"), std::string::npos)
        << w.blad;
}

// Started ahead in a folder that holds the last job, the renderer goes
// through it while it waits, writing nothing; the job given afterwards is
// done from its own files: its pages, and a picture written anew at the
// same path (through a temporary file, as the program writes pictures).
TEST(Ostrik, PrzecwiczoneOstatnieZlecenieNieZastepujeNowego) {
    Folder f;
    auto bmp = [&](Qt::GlobalColor kolor) {
        QImage o(40, 40, QImage::Format_RGB32);
        o.fill(kolor);
        const fs::path tymczasowy = f.d / "rys.bmp.tmp";
        ASSERT_TRUE(o.save(QString::fromStdString(tymczasowy.string()), "BMP"));
        fs::rename(tymczasowy, f.d / "rys.bmp");
    };
    // The last job: two pages, a red picture 40 mm square at (100, 150).
    auto raport = [&](int linie) {
        std::string t = NAGLOWEK + "5,100.,150.,40.,40.\r\n" + (f.d / "rys.bmp").string() + "\r\n";
        for (int k = 0; k < linie; ++k)
            t += "3,3.," + std::to_string(31 + 4 * k) + ".,1,1.5,3.2,1.,0.,0,0,0,400,5\r\nLinia\r\n";
        f.zapisz("Quorzel.wyd", t);
        f.zapisz("Quorzel1.wyd", NAGLOWEK);
    };
    bmp(Qt::red);
    raport(70);
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);

    QProcess p;
    p.setProgram(QString(QUORZEL_PROGRAM_DIR) + "/Ostrik");
    p.setArguments({QString::fromStdString((f.d / "W_Rb.txt").string()), "--czekaj"});
    p.start();
    ASSERT_TRUE(p.waitForStarted(-1));
    // Time enough to go through the last job (it takes a few ms).
    EXPECT_FALSE(p.waitForFinished(1500));
    for (const auto& e : fs::directory_iterator(f.d))
        EXPECT_NE(e.path().filename().string().rfind("$a", 0), 0u) << "written while waiting: " << e.path();

    // The new job: one page, the picture blue.
    bmp(Qt::blue);
    raport(10);
    f.zlecenie(report_format::wiersz_trybu::PODGLAD);
    p.write("\n");
    p.closeWriteChannel();
    core::Czekaj_na_proces(p, -1);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(f.jest(report_format::Nazwa_podgladu(1)));
    EXPECT_FALSE(f.jest(report_format::Nazwa_podgladu(2)));
    // The picture's middle, (120, 170) mm on the report; the drawing area
    // starts 16 mm from the sheet's left and 12.7 mm from its top. Grey
    // of blue is 255 * 5 / 32 = 39, of red 255 * 11 / 32 = 87.
    QImage strona;
    ASSERT_TRUE(strona.load(QString::fromStdString((f.d / report_format::Nazwa_podgladu(1)).string()), "BMP"));
    const double px = 96 / 25.4;
    EXPECT_NEAR(qGray(strona.pixel(int((16 + 120) * px), int((12.7 + 170) * px))), 39, 6);
}
