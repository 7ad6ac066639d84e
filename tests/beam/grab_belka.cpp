// Pictures of the beam tool for a person to look at (run by hand): the
// data window with a three-span beam under every load kind, the dialogs,
// the results window, the sketch and diagram bitmaps and the report pages
// in both languages, as PNG files in the folder given as the argument.
#include <QApplication>
#include <QDir>
#include <QImage>

#include <filesystem>
#include <fstream>

#include "app/beam/belka_dodaj.h"
#include "app/beam/belka_edytuj.h"
#include "app/beam/belka_okna.h"
#include "app/beam/belka_wync.h"
#include "app/beam/belkac_dane.h"
#include "app/beam/belkappc.h"
#include "app/qt_port.h"
#include "beam/analiza.h"
#include "beam/obciazenia.h"
#include "beam/podpory.h"
#include "core/files.h"
#include "core/model.h"
#include "core/texts.h"
#include "drawing/beam_diagrams.h"
#include "report/belka_raport.h"
#include "report/zlecenie_druku.h"
#include "report_format/zlecenie.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString cel = QDir(argc > 1 ? argv[1] : "grabs_belka").absolutePath();
    QDir().mkpath(cel);
    const fs::path folder = fs::temp_directory_path() / "quorzel_grab_belka";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(QUORZEL_PROGRAM_DIR))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    core::ustaw_folder_programu(folder);
    {
        std::ofstream f(folder / "Belkac.cfg", std::ios::binary);
        f << " 1            0.000\r\n 4            5.000\r\n 4            11.000\r\n-1            0.000\r\n"
             "-1            0.000\r\n 2            14.000\r\n";
    }

    beam::Belka& b = app::belka::Belka_programu();
    beam::Zapisz_sile(b, 1, 40, 1.35f, 2.5f);
    beam::Zapisz_sile(b, 2, -15, 1.5f, 14);
    beam::Zapisz_sile(b, 3, 20, 1.35f, 5);
    b.Liczba_sil = 3;
    beam::Zapisz_moment(b, 1, 25, 1.5f, 8);
    beam::Zapisz_moment(b, 2, -10, 1.5f, 11);
    b.Liczba_momentow = 2;
    beam::Zapisz_obciazenie_ciagle(b, 1, 12, 12, 1.35f, 0, 14);
    beam::Zapisz_obciazenie_ciagle(b, 2, 0, 18, 1.5f, 5, 11);
    beam::Zapisz_obciazenie_ciagle(b, 3, 9, 4, 1.5f, 11, 14);
    b.Liczba_obc_ciaglych = 3;

    // The report of the three-span beam, and of two spans of 6 m under
    // 20 kN/m (factor 1.35) with I = 8356 cm4, in both languages.
    beam::Belka dwa;
    dwa.Typy_podpor = {0,
                       beam::KONIEC_PRZEGUB,
                       beam::PODPORA_JEST,
                       beam::PODPORA_BRAK,
                       beam::PODPORA_BRAK,
                       beam::PODPORA_BRAK,
                       beam::KONIEC_PRZEGUB};
    dwa.Polozenia_podpor = {0, 0, 6, 0, 0, 0, 12};
    dwa.Dlugosc_belki = 12;
    beam::Numeruj_podpory(dwa);
    beam::Zapisz_obciazenie_ciagle(dwa, 1, 20, 20, 1.35f, 0, 12);
    dwa.Liczba_obc_ciaglych = 1;
    struct Przypadek {
        const char* nazwa;
        beam::Belka* b;
        float L, J;
    } przypadki[] = {{"", &b, 14, 8356}, {"dwa_", &dwa, 12, 8356}};
    for (const Przypadek& pr : przypadki)
        for (int jezyk = 0; jezyk < 2; ++jezyk) {
            const QString j = QString(pr.nazwa) + (jezyk ? "en" : "pl");
            core::Model m;
            m.jezyk = static_cast<core::int16>(jezyk);
            m.Tytul_1 = jezyk ? "Continuous beam B-1" : "Belka ciągła B-1";
            m.Tytul_2 = jezyk ? "Floor over the ground level" : "Strop nad parterem";
            m.Numer_strony_do_druku = 3;
            app::QtPort port;
            if (!core::Wczytaj_teksty(m, port)) {
                fprintf(stderr, "texts failed\n");
                return 1;
            }
            if (pr.b == &b) {
                Belkac_dane dane(m, port);
                dane.show();
                QApplication::processEvents();
                dane.grab().save(cel + "/belkac_dane_" + j + ".png");
            }
            beam::Belka& x = *pr.b;
            x.jezyk = m.jezyk;
            drawing::Powierzchnia_obrazu szkic(drawing::SZKIC_SZEROKOSC, drawing::SZKIC_WYSOKOSC, 5);
            drawing::Rysuj_szkic_belki(szkic, x, true);
            drawing::zapisz_bmp(szkic.obraz(), folder / "belka1.bmp");
            beam::Wynik_analizy w;
            if (!beam::Analiza_belki(x, pr.L, pr.J, port, w)) {
                fprintf(stderr, "analysis failed\n");
                return 1;
            }
            {
                Belka_wync wyn(m, port, x, w);
                wyn.show();
                QApplication::processEvents();
                wyn.grab().save(cel + "/belka_wync_" + j + ".png");
            }
            namespace bm = report::Belka_mod;
            const auto sk = beam::Skale(x, w, bm::WYKRESY_WYSOKOSC);
            drawing::Powierzchnia_obrazu ukr(bm::WYKRESY_SZEROKOSC, bm::WYKRESY_WYSOKOSC, 5);
            drawing::Rysuj_wykresy(ukr, x, sk,
                                   {bm::WYKRESY_OS_X1, bm::WYKRESY_OS_X2, bm::WYKRESY_OS_Y + sk.Przesuniecie_osi}, 4,
                                   true, &w);
            drawing::zapisz_bmp(ukr.obraz(), folder / "belka2.bmp");
            QImage(QString::fromStdString((folder / "belka2.bmp").string())).save(cel + "/belka2_" + j + ".png");
            if (!bm::Pisz_raport_belki(m, x, w, sk, port, folder, report::Chwila_teraz())) {
                fprintf(stderr, "report failed\n");
                return 1;
            }
            auto z = report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::BELKA_PODGLAD, folder / "SCRATCH.wyd",
                                                   folder / "SCRATCH1.wyd", m.jezyk);
            auto r = report::Uruchom_renderer({}, m.jezyk);
            if (!z.ok || !r.ok) {
                fprintf(stderr, "renderer: %s %s\n", z.powod.c_str(), r.powod.c_str());
                return 1;
            }
            // The preview pages, as PNG files.
            for (int k = 1; fs::exists(folder / report_format::Nazwa_podgladu(k)); ++k)
                QImage(QString::fromStdString((folder / report_format::Nazwa_podgladu(k)).string()))
                    .save(cel + QString("/raport_%1_%2.png").arg(j).arg(k));
        }
    {
        // A simply supported span of 4 m under a moment at mid-span: the
        // deflection line antisymmetric, +/- 6.11 cm.
        core::Model m;
        app::QtPort port;
        beam::Belka prosta;
        prosta.Typy_podpor = {0,
                              beam::KONIEC_PRZEGUB,
                              beam::PODPORA_BRAK,
                              beam::PODPORA_BRAK,
                              beam::PODPORA_BRAK,
                              beam::PODPORA_BRAK,
                              beam::KONIEC_PRZEGUB};
        prosta.Polozenia_podpor = {0, 0, 0, 0, 0, 0, 4};
        prosta.Typ_konca_prawego = beam::KONIEC_PRZEGUB;
        prosta.Dlugosc_belki = 4;
        beam::Numeruj_podpory(prosta);
        beam::Zapisz_moment(prosta, 1, 10, 1, 2);
        prosta.Liczba_momentow = 1;
        beam::Wynik_analizy w;
        if (!beam::Analiza_belki(prosta, 4, 10, port, w)) return 1;
        Belka_wync wyn(m, port, prosta, w);
        wyn.show();
        QApplication::processEvents();
        wyn.grab().save(cel + "/belka_wync_moment.png");
    }
    core::Model m;
    app::QtPort port;
    {
        beam::Belka kopia = b;
        kopia.Liczba_sil = 4;
        Belka_dodaj d(beam::Rodzaj_obciazenia::Sila, kopia, port);
        d.show();
        QApplication::processEvents();
        d.grab().save(cel + "/belka_pc.png");
        kopia.Liczba_obc_ciaglych = 4;
        Belka_dodaj q(beam::Rodzaj_obciazenia::Ciagle, kopia, port);
        q.show();
        QApplication::processEvents();
        q.grab().save(cel + "/belka_qc.png");
        kopia.Liczba_momentow = 3;
        Belka_dodaj mm(beam::Rodzaj_obciazenia::Moment, kopia, port);
        mm.show();
        QApplication::processEvents();
        mm.grab().save(cel + "/belka_mc.png");
    }
    for (auto r : {beam::Rodzaj_obciazenia::Sila, beam::Rodzaj_obciazenia::Moment, beam::Rodzaj_obciazenia::Ciagle}) {
        Belka_edytuj e(r, b, port);
        e.show();
        QApplication::processEvents();
        e.grab().save(cel + "/" + e.objectName().toLower() + ".png");
    }
    b.Tryb_podpory = 1;
    Belkappc p(b, port);
    p.show();
    QApplication::processEvents();
    p.grab().save(cel + "/belkappc.png");
    QImage(QString::fromStdString((folder / "belka1.bmp").string())).save(cel + "/belka1.png");
    fs::remove_all(folder);
    return 0;
}
