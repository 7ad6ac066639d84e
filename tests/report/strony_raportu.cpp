// The report pages of the typical checks, in both languages, as images
// and PDF for a person to look at (run by hand):
//     strony_raportu <folder> [dpi]
// A rolled IPE 300 under N, My and Vz, a welded class 4 I-section under N
// and My, a circular tube under N, both moments and both shears, and a
// check that ended on a ratio above 1.0 and one under torsion.
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/port.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "rysowanie.h"
#include "test_nosnosc_przebieg.h"

namespace fs = std::filesystem;

namespace {

// Answers every message with OK after printing it to stderr, and drops signals, so a run needs no
// one at the keyboard.
class Port_cichy : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string&, core::Ikona, core::Przyciski) override {
        std::fprintf(stderr, "message: %s\n", tekst.c_str());
        return core::Odpowiedz::OK;
    }
    void sygnal() override {}
    // Acts only on the window named "Vq_Wyniki", where it writes the report files through
    // Pisz_raport with a fixed Chwila, so each run passes the same moment. Any other window is
    // ignored.
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        if (nazwa != "Vq_Wyniki") return;
        report::Zmienne_okna z;
        report::Vq_Wyniki::Pisz_raport(m, *this, z, report::Chwila{15, 12, 2024, 18, 4, '/', ':'});
    }
};

}  // namespace

int main(int argc, char** argv) {
    // This must be set before QGuiApplication is built, so that fonts and images work without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // With no folder given, the program prints its usage and exits with 2.
    if (argc < 2) {
        std::fputs("usage: strony_raportu <folder> [dpi]\n", stderr);
        return 2;
    }
    const fs::path cel = argv[1];
    // The second argument is the resolution, 150 by default. atof gives 0 for text that is not a
    // number.
    const double dpi = argc > 2 ? std::atof(argv[2]) : 150;
    fs::create_directories(cel);
    // The working folder is named by the process id, so two runs at once do not share it. It is
    // filled from the data and program folders and removed at the end.
    const fs::path folder = fs::temp_directory_path() / ("strony_raportu_" + std::to_string(::getpid()));
    przebieg::Przygotuj_folder(folder, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
    struct Przypadek {
        const char* nazwa;
        przebieg::Wejscie w;
    } przypadki[] = {
        {"ipe300", {"DTWA", 3, 11, {}, {-300, 60, 0, 0, 50, 0}}},
        {"spawany_kl4", {"DTSS", 0, 0, {800, 200, 12, 5, 0}, {-300, 200, 0, 0, 0, 0}}},
        {"rura", {"RURA", 0, 0, {168.3f, 0, 0, 8, 0}, {-200, 10, 5, 40, 30, 0}}},
        {"ipe300_przerwane", {"DTWA", 3, 11, {}, {0, 150, 0, 0, 100, 0}}},
        {"ipe300_skrecanie", {"DTWA", 3, 11, {}, {0, 10, 0, 0, 0, 1}}},
        {"spawany_sciskanie_kl4", {"DTSS", 0, 0, {600, 200, 12, 6, 0}, {-300, 0, 0, 0, 0, 0}}},
        {"ipe300_duze_scinanie", {"DTWA", 3, 11, {}, {-200, 50, 0, 0, 220, 0}}},
        {"ipe300_N_My_Mz_Vy_Vz", {"DTWA", 3, 11, {}, {200, 40, 5, 20, 40, 0}}},
        {"rura_prostokatna", {"RURP", 0, 0, {200, 100, 6, 0, 6}, {-200, 30, 0, 0, 60, 0}}},
        {"rura_duza", {"RURA", 0, 0, {508, 0, 0, 6.3f, 0}, {-500, 50, 40, 20, 30, 0}}},
    };
    // Each case runs twice, first with jezyk 0 and then with 1, giving the _pl and _en files. Only
    // jezyk changes between the two runs.
    for (auto& p : przypadki)
        for (int jezyk : {0, 1}) {
            p.w.jezyk = static_cast<core::int16>(jezyk);
            core::Model m;
            Port_cichy port;
            // The dimension sketch as the main window saves it for the report.
            const std::string& kod = p.w.kod;
            // For codes other than DTWA, a sketch is saved as Vqrys2.bmp before Oblicz runs. DTSS
            // picks sketch 1, RURP sketch 2, and any other code sketch 3.
            if (kod != "DTWA")
                app::obrazy::Szkic_wymiarow(kod == "DTSS"   ? 1
                                            : kod == "RURP" ? 2
                                                            : 3,
                                            app::obrazy::SKALA_SZKICU_RAPORTU, app::obrazy::LITERY_SZKICU_RAPORTU)
                    .save(QString::fromStdString((folder / "Vqrys2.bmp").string()), "BMP");
            // Oblicz writes the header file and the report file into the working folder, and both
            // are read back here. A failed read or layout ends the program with 1.
            przebieg::Oblicz(m, port, p.w);
            auto n = report_format::Czytaj_plik_raportu(folder / report::PLIK_NAGLOWKA);
            auto r = report_format::Czytaj_plik_raportu(folder / report::PLIK_RAPORTU);
            if (!n.ok() || !r.ok()) return 1;
            ostrik::Parametry par;
            ostrik::Miernik_qt mi;
            // The header and body commands are laid out into pages, measured by Qt font metrics.
            auto u = ostrik::Rozloz(n.polecenia, r.polecenia, par, mi);
            if (!u.ok()) return 1;
            const std::string baza = std::string(p.nazwa) + (jezyk ? "_en" : "_pl");
            for (std::size_t i = 0; i < u.uklad.strony.size(); ++i) {
                QImage obraz = ostrik::Obraz_strony(u.uklad.strony[i], par, dpi);
                // QUORZEL_WYCINEK="x,y,w,h" (mm of the sheet) keeps that part only.
                if (const char* w = std::getenv("QUORZEL_WYCINEK")) {
                    double x = 0, y = 0, sz = 0, wy = 0;
                    // The part is cut only when all four numbers parse; otherwise the whole page
                    // is kept.
                    if (std::sscanf(w, "%lf,%lf,%lf,%lf", &x, &y, &sz, &wy) == 4) {
                        // This converts mm to pixels at dpi / 25.4 pixels per mm. At 150 dpi, x =
                        // 10 mm gives 59.06 px.
                        const double k = dpi / 25.4;
                        obraz = obraz.copy(QRectF(x * k, y * k, sz * k, wy * k).toRect());
                    }
                }
                // Pages are numbered from 1, as in ipe300_pl_1.png.
                obraz.save(QString::fromStdString((cel / (baza + "_" + std::to_string(i + 1) + ".png")).string()));
            }
            ostrik::Zapisz_pdf_i_svg(u.uklad, par, folder / report::PLIK_RAPORTU);
            // The PDF and the report file are copied out under the case name, replacing files from
            // an earlier run.
            fs::copy_file(folder / "Quorzel.pdf", cel / (baza + ".pdf"), fs::copy_options::overwrite_existing);
            fs::copy_file(folder / report::PLIK_RAPORTU, cel / (baza + ".wyd"), fs::copy_options::overwrite_existing);
        }
    fs::remove_all(folder);
    return 0;
}
