// From the main window to the properties window and the report: a rolled
// section of the HE C and HD ranges, chosen by family and size as the user
// chooses it, shows its published properties.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/core/controls.h"
#include "app/report/vq_wyniki.h"
#include "app/section/vq_hm4.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "report/raport.h"
#include "scripted_port.h"
#include "test_nosnosc_przebieg.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path d = fs::temp_directory_path() / ("dane_katalog_" + std::to_string(::getpid()));
    fs::path poprzedni = core::folder_programu();
    Folder() {
        przebieg::Przygotuj_folder(d, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
        fs::create_symlink(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik", d / "Ostrik");
    }
    ~Folder() {
        core::ustaw_folder_programu(poprzedni);
        fs::remove_all(d);
    }
};

// The number after "= " in a printed line ("8 356" reads as 8356).
double liczba_po_rownosci(const std::string& s) {
    auto p = s.find("= ");
    if (p == std::string::npos) return NAN;
    std::string t;
    for (char c : s.substr(p + 2)) {
        if (c == ' ') continue;
        if (c == ',') c = '.';
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) break;
        t += c;
    }
    return t.empty() ? NAN : std::strtod(t.c_str(), nullptr);
}

void blisko(double v, double opublikowana, const char* co) {
    EXPECT_NEAR(v / opublikowana, 1.0, 0.01) << co << ": shown " << v << ", published " << opublikowana;
}

struct Profil {
    const char* nazwa;          // published designation
    core::int16 typ, rozmiar;   // family and size in the main window's lists
    const char* pozycja;        // the size as the list shows it
    const char* nazwa_profilu;  // Nazwa_profilu
    double A, Iy, Iz;           // published: cm2, cm4
};

}  // namespace

// HE 300 C: h 320, b 305, tw 16, tf 29, r 27 mm; A 225 cm2, Iy 41 000 cm4,
// Iz 13 700 cm4. HD 320 x 158: h 330, b 303, tw 14.5, tf 25.5, r 27 mm;
// A 201 cm2, Iy 39 600 cm4, Iz 11 800 cm4 (the producers' published tables).
// The shear area of 6.2.6(3)(a): HE 300 C 225 - 2 x 30.5 x 2.9 + (1.6 +
// 5.4) 2.9 = 68.4 cm2; HD 320 x 158 201 - 2 x 30.3 x
// 2.55 + (1.45 + 5.4) 2.55 = 63.9 cm2 (both far above hw tw).
TEST(Katalog_z_okna_glownego, he_300_c_and_hd_320x158_show_their_published_properties) {
    Folder f;
    const char* zrzuty = std::getenv("QUORZEL_ZRZUTY");
    const Profil profile[] = {
        {"HE 300 C", 8, 11, "300", "HEC 300", 225, 41000, 13700},
        {"HD 320x158", 16, 12, "320x158", "HD 320x158", 201, 39600, 11800},
    };
    for (const Profil& p : profile) {
        SCOPED_TRACE(p.nazwa);
        core::Model model;
        testing_support::ScriptedPort port;
        VqConfig w(model, port);
        w.Form_Load();
        w.optPL->click();
        w.optZadanie[0]->click();
        w.optStal[0]->click();
        w.cmbDTWA->click();
        w.cmbTypI->setCurrentIndex(p.typ - 1);
        w.cmbTypI_Click();
        w.cmbSize->setCurrentIndex(p.rozmiar - 1);
        w.cmbSize_Click();
        EXPECT_EQ(w.cmbSize->currentText().toStdString(), p.pozycja);
        w.Text5[0]->setText("-500");
        for (int i = 1; i < 10; ++i) w.Text5[i]->setText(i == 4 ? "100" : "0");

        // The properties command: the window prints what the model holds.
        std::vector<std::string> okno;
        port.oczekuj_okna("Vq_Hm4", [&](core::Model& m) {
            Vq_Hm4 hm4(m, port);
            for (const auto& l : hm4.wydruk()) okno.push_back(l.tekst.toStdString());
            if (zrzuty) {
                fs::create_directories(zrzuty);
                hm4.grab().save(QString::fromStdString(
                    (fs::path(zrzuty) / (std::string("vq_hm4_") + p.pozycja + ".png")).string()));
            }
        });
        w.cmdWlasciwosci_Click();
        ASSERT_EQ(okno.size(), 13u);
        EXPECT_EQ(okno[0], p.nazwa_profilu);
        blisko(liczba_po_rownosci(okno[2]), p.A, "A in the window");
        blisko(liczba_po_rownosci(okno[3]), p.Iy, "Jy in the window");
        blisko(liczba_po_rownosci(okno[4]), p.Iz, "Jz in the window");
        const double Av = model.Wlasciwosci.Pole_scinania_z;
        EXPECT_NEAR(liczba_po_rownosci(okno[9]), Av, 0.06) << okno[9];

        // The compute: the report's input block lists the same properties.
        port.oczekuj_okna("Vq_Wyniki", [&](core::Model& m) { Vq_Wyniki wyniki(m, port); });
        w.cmdOK_Click();
        EXPECT_EQ(model.Nazwa_profilu, p.nazwa_profilu);
        blisko(model.Wlasciwosci.A, p.A, "A");
        blisko(model.Wlasciwosci.Jy, p.Iy, "Jy");
        blisko(model.Wlasciwosci.Jz, p.Iz, "Jz");
        auto r = report_format::Czytaj_plik_raportu(f.d / report::PLIK_RAPORTU);
        ASSERT_TRUE(r.ok());
        const auto t = przebieg::Tresci_tresci(r.polecenia);
        bool nazwa = false;
        double A = NAN, Jy = NAN, Jz = NAN, Avz = NAN;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == p.nazwa_profilu) nazwa = true;
            if (t[i].rfind("A = ", 0) == 0 && std::isnan(A)) A = liczba_po_rownosci(t[i]);
            if (i + 2 < t.size() && t[i] == "J" && t[i + 1] == "y" && std::isnan(Jy)) Jy = liczba_po_rownosci(t[i + 2]);
            if (i + 2 < t.size() && t[i] == "J" && t[i + 1] == "z" && std::isnan(Jz)) Jz = liczba_po_rownosci(t[i + 2]);
            if (i + 2 < t.size() && t[i] == "A" && t[i + 1] == "v,z" && std::isnan(Avz))
                Avz = liczba_po_rownosci(t[i + 2]);
        }
        EXPECT_TRUE(nazwa) << "the designation in the report";
        blisko(A, p.A, "A in the report");
        blisko(Jy, p.Iy, "Jy in the report");
        blisko(Jz, p.Iz, "Jz in the report");
        EXPECT_NEAR(Avz, Av, 0.06) << "the shear area in the report";
    }
}
