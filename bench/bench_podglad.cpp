// The waits a user sees, each measured side by side with a bare program
// doing only the necessary part of the same work, and printed as ratios
// beside their goals (lower is better):
//   BM_Strona_1_podgladu  compute to page 1 painted in the results window,
//                         the program's main window against a bare
//                         program that lays out, rasters and shows the
//                         same page in a dialog with the same faces set
//                         up, each in a process of its own: the first
//                         compute after start-up, no renderer waiting yet
//                         (goal: at most 2), and later ones, a renderer
//                         waiting (goal: at most 1.2)
//   BM_Dlugi_raport       page 1 of a 300-page report shown against a
//                         1-page report (goal: at most 1.5), each further
//                         page (goal: at most 3 ms), and the private
//                         memory (USS) of the program and its renderer
//                         together at their height during a 1000-page
//                         preview (goal: at most 200 MB), the program in
//                         a process of its own (podglad_w_oknie --pamiec),
//                         with the two shares, and against a bare Qt
//                         window's
//   BM_Sklad_300_stron    the composition alone of the 300-page report
//                         (no goal: part of page 1's wait before the
//                         report is sent out as it grows)
//   BM_Zapis_300_stron    saving 300 pages as PDF and SVG (goal: at most
//                         2 s), and the bytes written
//   BM_Zapis_z_okna       the whole wait of a save through the results
//                         window, from the click to the message that the
//                         files are in place in the folder chosen, for 300
//                         pages (goal: at most 2 s on 2 cores) and 1000
//                         (goal: at most 5 s), against a bare process
//                         started and ended and against the renderer
//                         doing the same save alone; and the longest the
//                         window went without answering meanwhile, the
//                         click's own handling included (goal: at most
//                         100 ms)
//   BM_Oblicz_po_zamknieciu  a compute at once after the results window is
//                         closed, to page 1 painted, against one a while
//                         later, a renderer long ready (goal: at most 1.2)
//   BM_Wykresy_belki      the beam tool's compute to its diagrams painted,
//                         against the same window shown with the diagrams
//                         drawn in memory (goal: at most 1.2), and, for
//                         the record, against a bare dialog showing them
//   BM_Ustawienia         a compute that changes no input: the settings
//                         files rewritten (goal: none)
//   BM_Start_programu     start-up to the idle main window, against a bare
//                         main window with one tab control (goal: at most 1.3)
// Run it on all cores and pinned to two (taskset -c 0,1 quorzel_bench).
// Each iteration runs the reference and the subject one after the other,
// so the noise of a shared machine falls on both alike. Every file goes
// into a temporary folder, removed at the end (Usun_foldery_tymczasowe).
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/beam/belka_okna.h"
#include "app/beam/belka_wync.h"
#include "app/beam/belkac_dane.h"
#include "app/core/controls.h"
#include "app/report/vq_wyniki.h"
#include "app/vqconfig.h"
#include "beam/analiza.h"
#include "beam/belka.h"
#include "beam/obciazenia.h"
#include "beam/podpory.h"
#include "core/files.h"
#include "core/port.h"
#include "core/process.h"
#include "core/settings.h"
#include "drawing/beam_diagrams.h"
#include "drawing/image_canvas.h"
#include "report/raport.h"
#include "report/zlecenie_druku.h"
#include "report_format/czytnik.h"
#include "report_format/zlecenie.h"
#include "rysowanie.h"
#include "test_nosnosc_przebieg.h"

namespace podglad {

namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;

double ms_od(Zegar::time_point t0) { return std::chrono::duration<double, std::milli>(Zegar::now() - t0).count(); }

class Port_wynikow : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        throw std::runtime_error("unexpected message [" + tytul + "] " + tekst);
    }
    void sygnal() override {}
    core::Model wyniki;  // the model as the compute opened the results window
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        if (nazwa != "Vq_Wyniki") throw std::runtime_error("unexpected window " + nazwa);
        wyniki = m;
        report::Zmienne_okna z;
        if (!report::Vq_Wyniki::Pisz_raport(m, *this, z, report::Chwila{15, 12, 2024, 18, 4, '/', ':'}))
            throw std::runtime_error("no report");
    }
};

fs::path& Sciezka_folderu() {
    static fs::path f;
    return f;
}

// A program folder with the data, the pictures and the renderer.
const fs::path& Folder() {
    static const fs::path d = [] {
        fs::path f = fs::temp_directory_path() / ("quorzel_podglad_" + std::to_string(::getpid()));
        Sciezka_folderu() = f;
        przebieg::Przygotuj_folder(f, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
        fs::create_symlink(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik", f / "Ostrik");
        return f;
    }();
    core::ustaw_folder_programu(d);
    return d;
}

void Usun_foldery_tymczasowe() {
    std::error_code ec;
    if (!Sciezka_folderu().empty()) fs::remove_all(Sciezka_folderu(), ec);
}

const przebieg::Wejscie IPE300{"DTWA", 3, 11, {}, {-300, 60, 0, 0, 50, 0}};

// The IPE 300 check computed in process: the settings, the pictures and
// the report pair in the folder; the model as the results window gets it.
core::Model Oblicz_ipe300() {
    Folder();
    core::Model m;
    Port_wynikow port;
    m.nr_obrazka_znakow = 1;  // the main window's sign picture, as it stores it
    if (przebieg::Oblicz(m, port, IPE300).koniec != core::Koniec_obliczen::Wyniki)
        throw std::runtime_error("the check stopped");
    core::Zapisz_ustawienia(m, port);
    return port.wyniki;
}

QByteArray Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    core::Czekaj_na_proces(p, -1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

std::pair<double, double> Pierwszy_i_kolejne(const char* tryb) {
    std::istringstream w(
        Uruchom(QUORZEL_BENCH_DIR "/podglad_w_oknie", {QString::fromStdString(Folder().string()), tryb, "3"})
            .toStdString());
    double pierwszy = 0, kolejne = 0;
    if (!(w >> pierwszy >> kolejne)) throw std::runtime_error("podglad_w_oknie printed no times");
    return {pierwszy, kolejne};
}

void BM_Strona_1_podgladu(benchmark::State& st) {
    Oblicz_ipe300();  // the settings of the check and its report pair in place
    double wzor_1 = 0, wzor = 0, pierwszy = 0, kolejne = 0;
    for (auto _ : st) {
        auto [g1, g] = Pierwszy_i_kolejne("--goly");
        auto [p1, p] = Pierwszy_i_kolejne("--program");
        wzor_1 += g1, wzor += g, pierwszy += p1, kolejne += p;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["floor_first_ms"] = wzor_1 / n;
    st.counters["first_ms"] = pierwszy / n;
    st.counters["first_ratio"] = pierwszy / wzor_1;
    st.counters["first_goal"] = 2.0;
    st.counters["floor_ms"] = wzor / n;
    st.counters["waiting_ms"] = kolejne / n;
    st.counters["waiting_ratio"] = kolejne / wzor;
    st.counters["waiting_goal"] = 1.2;
}
BENCHMARK(BM_Strona_1_podgladu)->Unit(benchmark::kMillisecond)->Iterations(5);

// Notes the first paint of a watched widget, carried out in the filter so
// that the time includes the painting.
class Straznik_malowania : public QObject {
public:
    std::function<bool(QObject*)> czy;
    Zegar::time_point kiedy;
    bool bylo = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (bylo || e->type() != QEvent::Paint || !czy || !czy(o)) return false;
        o->event(e);  // the paint itself, within this paint
        kiedy = Zegar::now();
        bylo = true;
        return true;
    }
};

template <class Warunek>
void Czekaj_az(Warunek w, int limit_ms = 60000) {
    const auto t0 = Zegar::now();
    while (!w()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (ms_od(t0) > limit_ms) throw std::runtime_error("timed out");
    }
}

long Rss_kB() {
    std::ifstream f("/proc/self/status");
    std::string w;
    while (std::getline(f, w))
        if (w.rfind("VmRSS:", 0) == 0) return std::stol(w.substr(6));
    return 0;
}

// The results window opened on the IPE 300 report whose section-check
// block stands `razy` times: until page 1 is painted, and until every page
// of the report is in the window.
struct Otwarcie {
    double strona_1_ms = 0, wszystkie_ms = 0;
    int strony = 0;
    double pamiec_MB = 0;  // the process's memory, before and after
};
Otwarcie Otworz(const core::Model& wzor, int razy) {
    core::Model m = wzor;
    Port_wynikow port;
    const report::Bloki_raportu wlasciwe = report::Bloki_raportu::wlasciwe();
    Vq_Wyniki::bloki = wlasciwe;
    Vq_Wyniki::bloki.nosnosc_przekroju = [wlasciwe, razy](report::Kontekst& k, core::int16 kod, core::int16 lok) {
        for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(k, kod, lok);
    };
    // The pages the report takes, from its layout.
    report::Zmienne_okna z;
    report::Vq_Wyniki::Pisz_raport(m, port, z, report::Chwila_teraz(), Vq_Wyniki::bloki);
    auto n = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_NAGLOWKA);
    auto r = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_RAPORTU);
    ostrik::Miernik_qt mi;
    auto u = ostrik::Rozloz(n.polecenia, r.polecenia, ostrik::Parametry{}, mi);
    const int strony = static_cast<int>(u.uklad.strony.size());

    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, m.jezyk);
    std::this_thread::sleep_for(std::chrono::milliseconds(VqConfig::ZWLOKA_RENDERERA_MS + 400));
    Straznik_malowania s;
    s.czy = [](QObject* o) {
        auto* p = qobject_cast<Strony_podgladu*>(o);
        return p && p->liczba() > 0;
    };
    qApp->installEventFilter(&s);
    const long rss0 = Rss_kB();
    Otwarcie o;
    const auto t0 = Zegar::now();
    {
        Vq_Wyniki w(m, port);
        w.show();
        Czekaj_az([&] { return s.bylo; });
        o.strona_1_ms = std::chrono::duration<double, std::milli>(s.kiedy - t0).count();
        auto* p = w.findChild<Strony_podgladu*>("Picture2");
        Czekaj_az([&] { return p->liczba() >= strony; });
        o.wszystkie_ms = ms_od(t0);
        o.strony = p->liczba();
        o.pamiec_MB = static_cast<double>(Rss_kB() - rss0) / 1024;
        w.tlbWyniki_ButtonClick("Powrot");
    }
    qApp->removeEventFilter(&s);
    Vq_Wyniki::bloki = wlasciwe;
    return o;
}

// The number of copies of the block that makes a report of at least
// `strony` pages (the block takes less than a page).
int Kopie_na_strony(const core::Model& m, int strony) {
    Port_wynikow port;
    report::Zmienne_okna z;
    core::Model k = m;
    const report::Bloki_raportu wlasciwe = report::Bloki_raportu::wlasciwe();
    auto stron = [&](int razy) {
        report::Bloki_raportu b = wlasciwe;
        b.nosnosc_przekroju = [&](report::Kontekst& kt, core::int16 kod, core::int16 lok) {
            for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(kt, kod, lok);
        };
        report::Vq_Wyniki::Pisz_raport(k, port, z, report::Chwila_teraz(), b);
        auto n = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_NAGLOWKA);
        auto r = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_RAPORTU);
        ostrik::Miernik_qt mi;
        return static_cast<int>(ostrik::Rozloz(n.polecenia, r.polecenia, ostrik::Parametry{}, mi).uklad.strony.size());
    };
    // The fewest copies that make the pages, by halving.
    int od = 1, do_ = 2;
    while (stron(do_) < strony) od = do_, do_ *= 2;
    while (od < do_) {
        const int s = (od + do_) / 2;
        if (stron(s) >= strony) do_ = s;
        else od = s + 1;
    }
    return do_;
}

// The private memory (USS) of the 1000-page preview, taken in a process of
// its own as the program runs it (podglad_w_oknie --pamiec: the main
// window's compute, the results window holding every page), so that
// nothing of this process's heap is counted: the program, its renderers,
// and the two at one moment at their height; and the same with the
// preview done. Against it, a bare Qt window's.
struct Pamiec_podgladu {
    int strony = 0;
    double program_MB = 0, renderery_MB = 0, razem_MB = 0, program_po_MB = 0, renderery_po_MB = 0;
    double goly_MB = 0;
};
Pamiec_podgladu Zmierz_pamiec(int razy) {
    Pamiec_podgladu p;
    {
        std::istringstream w(Uruchom(QUORZEL_BENCH_DIR "/goly_qt", {"--okno", "--pamiec"}).toStdString());
        std::string gotowe;
        long kB = 0;
        if (!(w >> gotowe >> kB)) throw std::runtime_error("goly_qt printed no memory");
        p.goly_MB = static_cast<double>(kB) / 1024;
    }
    std::istringstream w(Uruchom(QUORZEL_BENCH_DIR "/podglad_w_oknie",
                                 {QString::fromStdString(Folder().string()), "--pamiec", QString::number(razy)})
                             .toStdString());
    long kB[5] = {};
    if (!(w >> p.strony >> kB[0] >> kB[1] >> kB[2] >> kB[3] >> kB[4]))
        throw std::runtime_error("podglad_w_oknie printed no memory");
    p.program_MB = static_cast<double>(kB[0]) / 1024;
    p.renderery_MB = static_cast<double>(kB[1]) / 1024;
    p.razem_MB = static_cast<double>(kB[2]) / 1024;
    p.program_po_MB = static_cast<double>(kB[3]) / 1024;
    p.renderery_po_MB = static_cast<double>(kB[4]) / 1024;
    return p;
}

void BM_Dlugi_raport(benchmark::State& st) {
    const core::Model m = Oblicz_ipe300();
    const int razy_300 = Kopie_na_strony(m, 300);
    double jedna = 0, dluga = 0, dalsze = 0;
    int strony = 0;
    // The results window's first opening in the process sets up what every
    // later one finds ready (about 60 ms): not a wait of either report.
    Otworz(m, 1);
    for (auto _ : st) {
        const Otwarcie o1 = Otworz(m, 1);
        const Otwarcie o300 = Otworz(m, razy_300);
        jedna += o1.strona_1_ms;
        dluga += o300.strona_1_ms;
        dalsze += (o300.wszystkie_ms - o1.wszystkie_ms) / (o300.strony - o1.strony);
        strony = o300.strony;
    }
    const int razy_1000 = Kopie_na_strony(m, 1000);
    const Otwarcie o1000 = Otworz(m, razy_1000);
    const Pamiec_podgladu pm = Zmierz_pamiec(razy_1000);
    const double n = static_cast<double>(st.iterations());
    st.counters["pages"] = strony;
    st.counters["page1_of_1_ms"] = jedna / n;
    st.counters["page1_of_300_ms"] = dluga / n;
    st.counters["page1_ratio"] = dluga / jedna;
    st.counters["page1_goal"] = 1.5;
    st.counters["ms_per_further_page"] = dalsze / n;
    st.counters["further_goal_ms"] = 3;
    st.counters["pages_1000"] = o1000.strony;
    st.counters["memory_1000_MB"] = o1000.pamiec_MB;  // this process's RSS growth, for the record
    st.counters["uss_pages"] = pm.strony;
    st.counters["uss_copies"] = razy_1000;  // podglad_w_oknie <folder> --pamiec <copies> runs it alone
    st.counters["uss_1000_MB"] = pm.razem_MB;
    st.counters["uss_goal_MB"] = 200;
    st.counters["uss_program_MB"] = pm.program_MB;
    st.counters["uss_renderer_MB"] = pm.renderery_MB;
    st.counters["uss_after_program_MB"] = pm.program_po_MB;
    st.counters["uss_after_renderer_MB"] = pm.renderery_po_MB;
    st.counters["uss_bare_qt_MB"] = pm.goly_MB;
    st.counters["uss_ratio_to_bare_qt"] = pm.razem_MB / pm.goly_MB;
}
BENCHMARK(BM_Dlugi_raport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The composition alone of the 300-page report (its part of page 1's
// wait, printed for the record; no goal of its own).
void BM_Sklad_300_stron(benchmark::State& st) {
    const core::Model m = Oblicz_ipe300();
    const int razy = Kopie_na_strony(m, 300);
    Port_wynikow port;
    report::Zmienne_okna z;
    report::Bloki_raportu b = report::Bloki_raportu::wlasciwe();
    const report::Bloki_raportu wlasciwe = b;
    b.nosnosc_przekroju = [&](report::Kontekst& kt, core::int16 kod, core::int16 lok) {
        for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(kt, kod, lok);
    };
    for (auto _ : st) {
        core::Model k = m;
        report::Vq_Wyniki::Pisz_raport(k, port, z, report::Chwila_teraz(), b);
    }
}
BENCHMARK(BM_Sklad_300_stron)->Unit(benchmark::kMillisecond)->Iterations(10);

std::uintmax_t Bajty_plikow(const fs::path& folder, const std::string& przyrostek) {
    std::uintmax_t suma = 0;
    std::error_code ec;
    for (const auto& w : fs::directory_iterator(folder, ec)) {
        const std::string n = w.path().filename().string();
        if (n.size() >= przyrostek.size() &&
            n.compare(n.size() - przyrostek.size(), przyrostek.size(), przyrostek) == 0)
            suma += w.file_size(ec);
    }
    return suma;
}

void BM_Zapis_300_stron(benchmark::State& st) {
    const core::Model m = Oblicz_ipe300();
    const int razy = Kopie_na_strony(m, 300);
    Port_wynikow port;
    report::Zmienne_okna z;
    core::Model k = m;
    report::Bloki_raportu b = report::Bloki_raportu::wlasciwe();
    const report::Bloki_raportu wlasciwe = b;
    b.nosnosc_przekroju = [&](report::Kontekst& kt, core::int16 kod, core::int16 lok) {
        for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(kt, kod, lok);
    };
    report::Vq_Wyniki::Pisz_raport(k, port, z, report::Chwila_teraz(), b);
    const fs::path& f = Folder();
    double ms = 0, wzor = 0;
    for (auto _ : st) {
        // The floor: a process started and ended.
        auto t0 = Zegar::now();
        Uruchom(QUORZEL_BENCH_DIR "/goly_qt", {});
        wzor += ms_od(t0);
        t0 = Zegar::now();
        report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::ZAPISZ, f / report::PLIK_RAPORTU,
                                      f / report::PLIK_NAGLOWKA);
        auto r = report::Uruchom_renderer();
        if (!r.ok) throw std::runtime_error(r.powod);
        ms += ms_od(t0);
    }
    int strony = 0;
    for (int n = 1; fs::exists(f / ("Quorzel_" + std::to_string(n) + ".svg")); ++n) strony = n;
    const double n = static_cast<double>(st.iterations());
    st.counters["pages"] = strony;
    st.counters["save_s"] = ms / n / 1000;
    st.counters["save_goal_s"] = 2;
    st.counters["process_start_ms"] = wzor / n;
    st.counters["pdf_MB"] = static_cast<double>(fs::file_size(f / "Quorzel.pdf")) / (1 << 20);
    st.counters["svg_MB"] = static_cast<double>(Bajty_plikow(f, ".svg")) / (1 << 20);
    st.counters["pictures_MB"] = static_cast<double>(Bajty_plikow(f, ".png")) / (1 << 20);
}
BENCHMARK(BM_Zapis_300_stron)->Unit(benchmark::kMillisecond)->Iterations(2);

// The results window's save as the user sees it: the folder chosen at
// once, the earlier report of the name replaced; the time from the click
// to the message that the files are in place.
class Port_zapisu : public Port_wynikow {
public:
    Zegar::time_point zapisano{};
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona i,
                              core::Przyciski p) override {
        if (tekst.find("Zastąpić je?") != std::string::npos) return core::Odpowiedz::Tak;
        if (tekst.rfind("Wyniki zapisano w pliku", 0) == 0) {
            zapisano = Zegar::now();
            return core::Odpowiedz::OK;
        }
        return Port_wynikow::komunikat(tekst, tytul, i, p);
    }
};

struct Zapis_z_okna {
    double s = 0;             // click to message
    double najdluzej_ms = 0;  // the longest the window went unanswering, the click's own handling included
    double klik_ms = 0;       // the click's own handling
    double sam_s = 0;         // the same save by the renderer alone, no window
    int strony = 0;
};

Zapis_z_okna Zapisz_z_okna(const core::Model& wzor, int razy) {
    core::Model m = wzor;
    Port_zapisu port;
    const report::Bloki_raportu wlasciwe = report::Bloki_raportu::wlasciwe();
    Vq_Wyniki::bloki = wlasciwe;
    Vq_Wyniki::bloki.nosnosc_przekroju = [wlasciwe, razy](report::Kontekst& k, core::int16 kod, core::int16 lok) {
        for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(k, kod, lok);
    };
    const fs::path moje = Folder() / "moje";
    fs::create_directories(moje);
    auto poprzedni = Vq_Wyniki::pytaj_o_plik;
    Vq_Wyniki::pytaj_o_plik = [&](QWidget*, const QString&) {
        return QString::fromStdString((moje / "raport").string());
    };
    Zapis_z_okna z;
    {
        Vq_Wyniki w(m, port);
        w.show();
        z.strony = w.liczba_stron();
        Czekaj_az([&] { return !w.podglad_w_toku(); });
        // Every turn of the event loop noted: the longest gap between two
        // is the longest a click would have waited.
        QTimer t;
        auto ostatni = Zegar::now();
        QObject::connect(&t, &QTimer::timeout, [&] {
            z.najdluzej_ms = std::max(z.najdluzej_ms, ms_od(ostatni));
            ostatni = Zegar::now();
        });
        port.zapisano = {};
        const auto t0 = Zegar::now();
        w.tlbWyniki_ButtonClick("ZapiszEMF");
        z.klik_ms = ms_od(t0);
        z.najdluzej_ms = z.klik_ms;
        ostatni = Zegar::now();
        t.start(5);
        w.czekaj_na_zadanie();
        t.stop();
        if (port.zapisano == Zegar::time_point{}) throw std::runtime_error("the save said nothing");
        z.s = std::chrono::duration<double>(port.zapisano - t0).count();
        w.tlbWyniki_ButtonClick("Powrot");
    }
    // The bare reference: the renderer given the same job and the same
    // folder, started and waited for.
    {
        const auto t0 = Zegar::now();
        report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::ZAPISZ, Folder() / report::PLIK_RAPORTU,
                                      Folder() / report::PLIK_NAGLOWKA);
        auto r = report::Uruchom_renderer(
            Vq_Wyniki::dodatkowe_argumenty +
                QStringList{"--zapisz-jako", QString::fromStdString((moje / "raport.pdf").string())},
            0);
        if (!r.ok) throw std::runtime_error(r.powod);
        z.sam_s = std::chrono::duration<double>(Zegar::now() - t0).count();
    }
    Vq_Wyniki::pytaj_o_plik = poprzedni;
    Vq_Wyniki::bloki = wlasciwe;
    return z;
}

// The cores this process may run on (its affinity: two under taskset -c
// 0,1 on a machine of eight).
double Rdzenie() {
    cpu_set_t c;
    CPU_ZERO(&c);
    if (::sched_getaffinity(0, sizeof c, &c) != 0) return static_cast<double>(std::thread::hardware_concurrency());
    return static_cast<double>(CPU_COUNT(&c));
}

void BM_Zapis_z_okna(benchmark::State& st) {
    const core::Model m = Oblicz_ipe300();
    const int razy_300 = Kopie_na_strony(m, 300), razy_1000 = Kopie_na_strony(m, 1000);
    double wzor = 0, s300 = 0, s1000 = 0, najdluzej = 0, klik = 0, sam300 = 0, sam1000 = 0;
    int strony_300 = 0, strony_1000 = 0;
    for (auto _ : st) {
        auto t0 = Zegar::now();
        Uruchom(QUORZEL_BENCH_DIR "/goly_qt", {});
        wzor += ms_od(t0);
        const Zapis_z_okna a = Zapisz_z_okna(m, razy_300);
        const Zapis_z_okna b = Zapisz_z_okna(m, razy_1000);
        s300 += a.s, s1000 += b.s;
        sam300 += a.sam_s, sam1000 += b.sam_s;
        najdluzej = std::max({najdluzej, a.najdluzej_ms, b.najdluzej_ms});
        klik = std::max({klik, a.klik_ms, b.klik_ms});
        strony_300 = a.strony, strony_1000 = b.strony;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["cores"] = Rdzenie();
    st.counters["pages_300"] = strony_300;
    st.counters["save_300_s"] = s300 / n;
    st.counters["save_300_goal_s"] = 2;
    st.counters["pages_1000"] = strony_1000;
    st.counters["save_1000_s"] = s1000 / n;
    st.counters["save_1000_goal_s"] = 5;
    st.counters["process_start_ms"] = wzor / n;
    st.counters["save_1000_ratio_to_start"] = s1000 / n * 1000 / (wzor / n);
    st.counters["bare_save_300_s"] = sam300 / n;
    st.counters["save_300_ratio_to_bare"] = s300 / sam300;
    st.counters["bare_save_1000_s"] = sam1000 / n;
    st.counters["save_1000_ratio_to_bare"] = s1000 / sam1000;
    st.counters["click_max_ms"] = klik;
    st.counters["unanswered_max_ms"] = najdluzej;
    st.counters["unanswered_goal_ms"] = 100;
}
BENCHMARK(BM_Zapis_z_okna)->Unit(benchmark::kMillisecond)->Iterations(2);

// A compute at once after the results window closed, against one a while
// later: the first finds the renderer the window started ahead.
void BM_Oblicz_po_zamknieciu(benchmark::State& st) {
    Oblicz_ipe300();
    double od_razu = 0, pozniej = 0;
    for (auto _ : st) {
        std::istringstream a(
            Uruchom(QUORZEL_BENCH_DIR "/podglad_w_oknie", {QString::fromStdString(Folder().string()), "--od-razu", "3"})
                .toStdString());
        double pierwszy = 0, kolejne = 0;
        if (!(a >> pierwszy >> kolejne)) throw std::runtime_error("podglad_w_oknie printed no times");
        od_razu += kolejne;
        pozniej += Pierwszy_i_kolejne("--program").second;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["later_ms"] = pozniej / n;
    st.counters["at_once_ms"] = od_razu / n;
    st.counters["ratio"] = od_razu / pozniej;
    st.counters["goal"] = 1.2;
}
BENCHMARK(BM_Oblicz_po_zamknieciu)->Unit(benchmark::kMillisecond)->Iterations(3);

// A two-span beam with a uniform load and a point force.
void Ustaw_belke(beam::Belka& b) {
    b.Typy_podpor = {0, 0, beam::PODPORA_JEST, -1, -1, -1, 0};
    b.Polozenia_podpor = {0, 0, 3, 0, 0, 0, 6};
    b.Typ_konca_lewego = 0;
    b.Typ_konca_prawego = 0;
    b.Dlugosc_belki = 6;
    beam::Numeruj_podpory(b);
    beam::Zapisz_obciazenie_ciagle(b, 1, 10, 10, 1.35f, 0, 6);
    b.Liczba_obc_ciaglych = 1;
    beam::Zapisz_sile(b, 1, 20, 1.5f, 4.5f);
    b.Liczba_sil = 1;
    b.Liczba_momentow = 0;
}

void BM_Wykresy_belki(benchmark::State& st) {
    // The windows are styled as the program styles them (its style, with
    // its toolbar pictures, and its palette); the floor runs under it too.
    app::Ustaw_styl_programu(*qApp);
    const core::Model wzor = Oblicz_ipe300();
    double goly = 0, to_samo = 0, okno = 0;
    // The beam tool's data window stays open from one compute to the next,
    // as it does for a user who computes, looks and computes again. (A new
    // one at every compute would make the style's picture cache take new
    // memory each time, which then lies between the windows' blocks.)
    core::Model m_danych = wzor;
    Port_wynikow port_danych;
    Belkac_dane dane(m_danych, port_danych);
    for (auto _ : st) {
        // A stricter floor, for the record: the analysis, the diagrams
        // drawn in memory and shown in a bare dialog.
        {
            beam::Belka b;
            Ustaw_belke(b);
            Port_wynikow port;
            Straznik_malowania s;
            QLabel* obraz = nullptr;
            s.czy = [&](QObject* o) { return o == obraz; };
            qApp->installEventFilter(&s);
            const auto t0 = Zegar::now();
            beam::Wynik_analizy w;
            if (!beam::Analiza_belki(b, 6, 8356, port, w)) throw std::runtime_error("the beam did not solve");
            const beam::Skale_wykresow sk = beam::Skale(b, w, Belka_wync::WYSOKOSC_WYKRESU);
            // The surface goes before the density is set: the pixmap keeps
            // the drawn image and copies nothing.
            QPixmap px = [&] {
                drawing::Powierzchnia_obrazu p(8895, Belka_wync::WYSOKOSC_WYKRESU, 7.5, {255, 255, 192});
                drawing::Rysuj_wykresy(p, b, sk, {120, 8760, Belka_wync::WYSOKOSC_WYKRESU / 2 + sk.Przesuniecie_osi}, 4,
                                       false);
                return QPixmap::fromImage(p.obraz());
            }();
            px.setDevicePixelRatio(2);
            QDialog d;
            auto* l = new QVBoxLayout(&d);
            obraz = new QLabel(&d);
            obraz->setPixmap(px);
            l->addWidget(obraz);
            d.show();
            Czekaj_az([&] { return s.bylo; });
            goly += std::chrono::duration<double, std::milli>(s.kiedy - t0).count();
            qApp->removeEventFilter(&s);
        }
        // The floor the goal names: the same results window, given the
        // analysis, drawing its diagrams in memory and shown.
        {
            core::Model m = wzor;
            beam::Belka b;
            Ustaw_belke(b);
            Port_wynikow port;
            Straznik_malowania s;
            s.czy = [](QObject* o) {
                auto* w = qobject_cast<QWidget*>(o);
                return w && w->objectName() == "pctWyniki";
            };
            qApp->installEventFilter(&s);
            const auto t0 = Zegar::now();
            beam::Wynik_analizy w;
            if (!beam::Analiza_belki(b, 6, 8356, port, w)) throw std::runtime_error("the beam did not solve");
            Belka_wync okno(m, port, b, w);
            okno.show();
            Czekaj_az([&] { return s.bylo; });
            to_samo += std::chrono::duration<double, std::milli>(s.kiedy - t0).count();
            qApp->removeEventFilter(&s);
        }
        // The beam tool's compute button to its results window painted.
        {
            m_danych = wzor;
            Ustaw_belke(app::belka::Belka_programu());
            dane.findChild<QLineEdit*>("Text1")->setText("6000");
            dane.findChild<QLineEdit*>("Text2")->setText("8356");
            dane.show();
            QCoreApplication::processEvents();
            Straznik_malowania s;
            s.czy = [](QObject* o) {
                auto* w = qobject_cast<QWidget*>(o);
                return w && w->objectName() == "pctWyniki";
            };
            qApp->installEventFilter(&s);
            QTimer t;
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (!s.bylo) return;
                if (auto* w = qobject_cast<Belka_wync*>(QApplication::activeModalWidget())) w->cmdOK_Click();
            });
            t.start(1);
            const auto t0 = Zegar::now();
            dane.cmdOblicz_Click();
            if (!s.bylo) throw std::runtime_error("no diagrams shown");
            okno += std::chrono::duration<double, std::milli>(s.kiedy - t0).count();
            qApp->removeEventFilter(&s);
        }
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["same_window_ms"] = to_samo / n;
    st.counters["diagrams_ms"] = okno / n;
    st.counters["ratio"] = okno / to_samo;
    st.counters["goal"] = 1.2;
    st.counters["bare_dialog_ms"] = goly / n;
    st.counters["ratio_to_bare_dialog"] = okno / goly;
    std::uintmax_t bmp = 0;
    std::error_code ec;
    for (const char* p : {"belka1.bmp", "belka2.bmp"})
        if (fs::exists(Folder() / p, ec)) bmp += fs::file_size(Folder() / p, ec);
    st.counters["bitmaps_written_MB"] = static_cast<double>(bmp) / (1 << 20);
}
BENCHMARK(BM_Wykresy_belki)->Unit(benchmark::kMillisecond)->Iterations(10);

std::uint64_t Wezel(const fs::path& p) {
    struct stat s {};
    return ::stat(p.c_str(), &s) == 0 ? static_cast<std::uint64_t>(s.st_ino) : 0;
}

void BM_Ustawienia(benchmark::State& st) {
    Oblicz_ipe300();
    int przepisane = 0;
    for (auto _ : st) {
        const fs::path pliki[] = {Folder() / "Vqsys.cfg", Folder() / "Vq_bel1.cfg"};
        std::uint64_t przed[2] = {Wezel(pliki[0]), Wezel(pliki[1])};
        Oblicz_ipe300();  // the same input again
        for (int k = 0; k < 2; ++k) przepisane += Wezel(pliki[k]) != przed[k];
    }
    st.counters["files_rewritten"] = static_cast<double>(przepisane) / static_cast<double>(st.iterations());
    st.counters["goal"] = 0;
}
BENCHMARK(BM_Ustawienia)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the start of the process to its "gotowe": the window shown and
// the event loop idle (the ending that follows is no wait of the user's).
double Do_gotowosci(const QString& program, const QStringList& argumenty) {
    const auto t0 = Zegar::now();
    QProcess p;
    p.start(program, argumenty);
    while (!p.canReadLine() && p.waitForReadyRead(-1)) {}
    const double ms = ms_od(t0);
    if (!p.readLine().startsWith("gotowe")) throw std::runtime_error(program.toStdString() + " did not start");
    core::Czekaj_na_proces(p, -1);
    return ms;
}

void BM_Start_programu(benchmark::State& st) {
    double wzor = 0, program = 0;
    for (auto _ : st) {
        wzor += Do_gotowosci(QUORZEL_BENCH_DIR "/goly_qt", {"--okno"});
        program += Do_gotowosci(QUORZEL_BENCH_DIR "/start_quorzel", {});
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["bare_window_ms"] = wzor / n;
    st.counters["main_window_ms"] = program / n;
    st.counters["ratio"] = program / wzor;
    st.counters["goal"] = 1.3;
}
BENCHMARK(BM_Start_programu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace podglad
