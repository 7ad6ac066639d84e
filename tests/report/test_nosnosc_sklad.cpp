// The typesetting of the check reports on the laid-out page, with the
// renderer's own faces: every element inside the page frame, no text on
// another, an index set against its letter, the dimension sketch as
// legible as the body text. For rolled, welded class 4 and tubular
// sections in both languages, also after an ended check and under
// torsion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/core/pictures.h"
#include "core/files.h"
#include "core/port.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "rysowanie.h"
#include "sklad_strony.h"
#include "test_nosnosc_przebieg.h"

namespace {

namespace fs = std::filesystem;
using ostrik::Element;

// A port that lets a check run to its report: notices are acknowledged,
// the results window composes the report pair.
class Port_do_raportu : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string&, const std::string&, core::Ikona, core::Przyciski) override {
        return core::Odpowiedz::OK;
    }
    void sygnal() override {}
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        if (nazwa != "Vq_Wyniki") return;
        report::Zmienne_okna z;
        report::Vq_Wyniki::Pisz_raport(m, *this, z, report::Chwila{15, 12, 2024, 18, 4, '/', ':'});
    }
};

struct Folder {
    fs::path d = fs::temp_directory_path() / ("sklad_" + std::to_string(::getpid()));
    fs::path poprzedni = core::folder_programu();
    Folder() { przebieg::Przygotuj_folder(d, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR); }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni);
        fs::remove_all(d);
    }
};

struct Przypadek {
    const char* nazwa;
    przebieg::Wejscie w;
};

std::vector<Przypadek> Przypadki() {
    auto ipe = [](std::array<float, 6> s) { return przebieg::Wejscie{"DTWA", 3, 11, {}, s}; };
    auto i800 = [](std::array<float, 6> s) { return przebieg::Wejscie{"DTSS", 0, 0, {800, 200, 12, 5, 0}, s}; };
    auto i600 = [](std::array<float, 6> s) { return przebieg::Wejscie{"DTSS", 0, 0, {600, 200, 12, 6, 0}, s}; };
    auto chs = [](std::array<float, 6> s) { return przebieg::Wejscie{"RURA", 0, 0, {168.3f, 0, 0, 8, 0}, s}; };
    auto rhs = [](std::array<float, 6> s) { return przebieg::Wejscie{"RURP", 0, 0, {200, 100, 6, 0, 6}, s}; };
    return {
        {"IPE_N_My_Vz", ipe({-300, 60, 0, 0, 50, 0})},        {"IPE_N_My_Mz_Vy_Vz", ipe({200, 40, 5, 20, 40, 0})},
        {"IPE_duze_scinanie", ipe({-200, 50, 0, 0, 220, 0})}, {"IPE_zginanie_y_scinanie", ipe({0, 100, 0, 0, 200, 0})},
        {"IPE_przerwane", ipe({0, 150, 0, 0, 100, 0})},       {"IPE_skrecanie", ipe({0, 10, 0, 0, 0, 1})},
        {"IPE_skrecanie_z_N", ipe({-10, 0, 0, 0, 0, 1})},     {"I800_N_My_klasa4", i800({-300, 200, 0, 0, 0, 0})},
        {"I800_zginanie_klasa4", i800({0, 300, 0, 0, 0, 0})}, {"I600_sciskanie_klasa4", i600({-300, 0, 0, 0, 0, 0})},
        {"I600_N_My", i600({-300, 100, 0, 0, 0, 0})},         {"CHS_N_M_V", chs({-200, 10, 5, 40, 30, 0})},
        {"CHS_N_My_Mz", chs({-200, 10, 10, 0, 0, 0})},        {"CHS_duze_scinanie", chs({-50, 10, 0, 150, 150, 0})},
        {"RHS_N_My_Vz", rhs({-200, 30, 0, 0, 60, 0})},
    };
}

struct Strony {
    ostrik::Uklad uklad;
    ostrik::Parametry par;
    core::Model m;
};

Strony Rozlozony_raport(const przebieg::Wejscie& w) {
    // The dimension sketch, saved for the report as the main window does.
    if (w.kod != "DTWA")
        app::obrazy::Szkic_wymiarow(w.kod == "DTSS"   ? 1
                                    : w.kod == "RURP" ? 2
                                                      : 3,
                                    app::obrazy::SKALA_SZKICU_RAPORTU, app::obrazy::LITERY_SZKICU_RAPORTU)
            .save(QString::fromStdString(core::plik_programu("Vqrys2.bmp").string()), "BMP");
    core::Model m;
    Port_do_raportu port;
    przebieg::Oblicz(m, port, w);
    auto n = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_NAGLOWKA);
    auto r = report_format::Czytaj_plik_raportu(core::folder_programu() / report::PLIK_RAPORTU);
    EXPECT_TRUE(n.ok() && r.ok());
    Strony s;
    s.m = m;
    ostrik::Miernik_qt mi;
    auto u = ostrik::Rozloz(n.polecenia, r.polecenia, s.par, mi);
    EXPECT_TRUE(u.ok()) << u.blad;
    s.uklad = u.uklad;
    return s;
}

TEST(Sklad_raportu, TekstyWRamceINieNachodza) {
    Folder f;
    for (auto p : Przypadki())
        for (int jezyk : {0, 1}) {
            p.w.jezyk = static_cast<core::int16>(jezyk);
            SCOPED_TRACE(std::string(p.nazwa) + (jezyk ? " en" : " pl"));
            Strony s = Rozlozony_raport(p.w);
            int szkice = 0;
            for (const ostrik::Strona& st : s.uklad.strony)
                sklad::Sprawdz_strone(st, s.uklad.wys_obszaru, [&](const Element& e) {
                    if (e.tresc.find("Vqrys2.bmp") == std::string::npos) return;
                    // Its labels at least as tall as the body text (em 3.2 mm).
                    const QImage szkic(QString::fromStdString(e.tresc));
                    ASSERT_FALSE(szkic.isNull());
                    const double mm_na_px = std::min(e.x2 / szkic.width(), e.y2 / szkic.height());
                    EXPECT_GE(app::obrazy::PX_ETYKIETY_SZKICU * app::obrazy::SKALA_SZKICU_RAPORTU *
                                  app::obrazy::LITERY_SZKICU_RAPORTU * mm_na_px,
                              3.2);
                    ++szkice;
                });
            EXPECT_EQ(szkice, p.w.kod == "DTWA" ? 0 : 1);
            // Numbered pages, no check parted from its line, no orphan.
            sklad::Sprawdz_raport(s.uklad, s.m);
        }
}

}  // namespace
