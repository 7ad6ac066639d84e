// The waits a user sees, each measured side by side with a bare Qt program
// started the same way, and printed as ratios (lower is better):
//   BM_Strona_1_podgladu  compute to page 1 of the preview loaded, against
//                         a bare Qt process start plus the raster of one
//                         page (goal: at most 1.5), with the renderer the
//                         idle main window keeps ready, and (for the
//                         record) with one started with the run
//   BM_Dalsza_strona      the cost of each further preview page (goal: at
//                         most 8 ms), from a 21-page and a 1-page preview
//   BM_Pdf_300_stron      the size of a 300-page PDF of the IPE 300 report
//                         (goal: under 2 MB)
//   BM_Start_programu     start-up to the idle main window, against a bare
//                         main window with one tab control (goal: at most 1.3)
// Each iteration runs the reference and the subject one after the other,
// so the noise of a shared machine falls on both alike.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/report/vq_wyniki.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "core/port.h"
#include "core/process.h"
#include "report/raport.h"
#include "report/zlecenie_druku.h"
#include "report_format/czytnik.h"
#include "report_format/zlecenie.h"
#include "rysowanie.h"
#include "test_nosnosc_przebieg.h"

namespace podglad {

namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;

double ms_od(Zegar::time_point t0) {
    return std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
}

class Port_wynikow : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        throw std::runtime_error("unexpected message [" + tytul + "] " + tekst);
    }
    void sygnal() override {}
    Zegar::time_point otwarcie_okna;  // when the compute opened the results window
    bool okno = false;                // the real results window, which renders and loads page 1
    int strony = 0;
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        if (nazwa != "Vq_Wyniki") throw std::runtime_error("unexpected window " + nazwa);
        otwarcie_okna = Zegar::now();
        if (okno) {
            Vq_Wyniki w(m, *this);
            strony = w.liczba_stron();
            return;
        }
        report::Zmienne_okna z;
        if (!report::Vq_Wyniki::Pisz_raport(m, *this, z, report::Chwila{15, 12, 2024, 18, 4, '/', ':'}))
            throw std::runtime_error("no report");
    }
};

// A program folder with the data, the pictures and the renderer.
const fs::path& Folder() {
    static const fs::path d = [] {
        fs::path f = fs::temp_directory_path() / ("quorzel_podglad_" + std::to_string(::getpid()));
        przebieg::Przygotuj_folder(f, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
        fs::create_symlink(fs::path(QUORZEL_PROGRAM_DIR) / "Ostrik", f / "Ostrik");
        return f;
    }();
    core::ustaw_folder_programu(d);
    return d;
}

const przebieg::Wejscie IPE300{"DTWA", 3, 11, {}, {-300, 60, 0, 0, 50, 0}};

double Uruchom(const QString& program, const QStringList& argumenty) {
    const auto t0 = Zegar::now();
    QProcess p;
    p.start(program, argumenty);
    Hm11::Czekaj_na_proces(p, -1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return ms_od(t0);
}

// The results window's opening: the report composed, the job written,
// the renderer run, and its pages loaded (and deleted) as the window
// does; the time to page 1 and the number of pages.
struct Podglad {
    double ms;         // from the compute command
    double ms_okna;    // from the opening of the results window
    int strony;
};
Podglad Podglad_raportu(bool skladaj) {
    const auto t0 = Zegar::now();
    auto okno = t0;
    if (skladaj) {
        core::Model m;
        Port_wynikow port;
        if (przebieg::Oblicz(m, port, IPE300).koniec != core::Koniec_obliczen::Wyniki)
            throw std::runtime_error("the check stopped");
        okno = port.otwarcie_okna;
    }
    const fs::path& f = Folder();
    auto z = report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::PODGLAD, f / report::PLIK_RAPORTU,
                                           f / report::PLIK_NAGLOWKA);
    if (!z.ok) throw std::runtime_error(z.powod);
    auto r = report::Uruchom_renderer();
    if (!r.ok) throw std::runtime_error(r.powod);
    int k = 1;
    for (;; ++k) {
        const fs::path plik = f / report_format::Nazwa_podgladu(k);
        QImage obraz(QString::fromStdString(plik.string()));
        if (obraz.isNull()) break;
        fs::remove(plik);
    }
    return {ms_od(t0), ms_od(okno), k - 1};
}

ostrik::Strona Strona_1() {
    auto n = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_NAGLOWKA);
    auto r = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_RAPORTU);
    ostrik::Miernik_qt mi;
    auto u = ostrik::Rozloz(n.polecenia, r.polecenia, ostrik::Parametry{}, mi);
    if (!u.ok()) throw std::runtime_error(u.blad);
    return u.uklad.strony.at(0);
}

// The compute command with the real results window, as the main window
// runs it: the renderer made ready (a no-op when one waits already), the
// check, composition, job, renderer, page 1 loaded into the window's
// picture; the time from the command and from the window's opening.
std::pair<double, double> Oblicz_do_strony_1() {
    const auto t0 = Zegar::now();
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, IPE300.jezyk);
    core::Model m;
    Port_wynikow port;
    port.okno = true;
    if (przebieg::Oblicz(m, port, IPE300).koniec != core::Koniec_obliczen::Wyniki || port.strony != 1)
        throw std::runtime_error("no preview page");
    report::Porzuc_przygotowany_renderer();
    return {ms_od(t0), ms_od(port.otwarcie_okna)};
}

void BM_Strona_1_podgladu(benchmark::State& st) {
    Folder();
    Podglad_raportu(true);  // the pictures and the report pair in place
    const ostrik::Strona s = Strona_1();
    double wzor = 0, podglad = 0, z_okna = 0, zimny = 0;
    for (auto _ : st) {
        auto t0 = Zegar::now();
        Uruchom(QUORZEL_BENCH_DIR "/goly_qt", {});
        benchmark::DoNotOptimize(ostrik::Obraz_strony(s, ostrik::Parametry{}, 96));
        wzor += ms_od(t0);
        // The main window keeps a renderer ready while it sits idle (made
        // ready a moment after it is shown and after each compute), so the
        // user's compute finds one waiting.
        report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, IPE300.jezyk);
        std::this_thread::sleep_for(std::chrono::milliseconds(VqConfig::ZWLOKA_RENDERERA_MS + 100));
        auto [od_polecenia, od_okna] = Oblicz_do_strony_1();
        podglad += od_polecenia;
        z_okna += od_okna;
        // A compute sooner than that starts the renderer with the run.
        zimny += Oblicz_do_strony_1().first;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["floor_ms"] = wzor / n;
    st.counters["page1_ms"] = podglad / n;
    st.counters["ratio"] = podglad / wzor;  // goal <= 1.5
    // The same from the results window's opening (the check itself, the
    // section picture and the settings written, left out).
    st.counters["window_page1_ms"] = z_okna / n;
    st.counters["window_ratio"] = z_okna / wzor;
    // A compute within a moment of the window's showing or of the last
    // compute: the renderer started with the run.
    st.counters["started_with_run_ms"] = zimny / n;
    st.counters["started_with_run_ratio"] = zimny / wzor;
}
BENCHMARK(BM_Strona_1_podgladu)->Unit(benchmark::kMillisecond)->Iterations(20);

// The report pair of the IPE 300 check, its body repeated `razy` times,
// each copy a page further down (every record's plain y moved on).
void Powiel_raport(int razy) {
    Podglad_raportu(true);
    const fs::path plik = Folder() / report::PLIK_RAPORTU;
    auto wiersze = core::czytaj_wiersze(plik);
    if (!wiersze) throw std::runtime_error("no report");
    std::size_t tresc = 0;
    while (tresc < wiersze->size() && (*wiersze)[tresc].rfind("9,", 0) != 0) ++tresc;
    ++tresc;
    std::string t;
    for (std::size_t i = 0; i < tresc; ++i) t += (*wiersze)[i] + "\r\n";
    for (int k = 0; k < razy; ++k)
        for (std::size_t i = tresc; i < wiersze->size(); ++i) {
            const std::string& w = (*wiersze)[i];
            auto pola = report_format::pola_rekordu(w);
            const bool z_trescia = pola[0] == "3" || pola[0] == "5";
            if (pola.size() > 2 && k > 0) {
                if (auto y = report_format::liczba_pola(pola[2])) pola[2] = std::to_string(*y + 300.0 * k);
            }
            std::string r;
            for (std::size_t p = 0; p < pola.size(); ++p) r += (p ? "," : "") + pola[p];
            t += r + "\r\n";
            if (z_trescia && i + 1 < wiersze->size()) t += (*wiersze)[++i] + "\r\n";
        }
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << t;
}

void BM_Dalsza_strona(benchmark::State& st) {
    Folder();
    double jedna = 0, wiele = 0;
    int strony = 0;
    for (auto _ : st) {
        Powiel_raport(1);
        jedna += Podglad_raportu(false).ms;
        Powiel_raport(21);
        Podglad p = Podglad_raportu(false);
        wiele += p.ms;
        strony = p.strony;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["pages"] = strony;
    st.counters["ms_per_further_page"] = (wiele - jedna) / n / (strony - 1);  // goal <= 8
}
BENCHMARK(BM_Dalsza_strona)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_Pdf_300_stron(benchmark::State& st) {
    Folder();
    for (auto _ : st) {
        Powiel_raport(300);
        const fs::path& f = Folder();
        report::Zapisz_zlecenie_druku(report_format::wiersz_trybu::ZAPISZ, f / report::PLIK_RAPORTU,
                                      f / report::PLIK_NAGLOWKA);
        auto r = report::Uruchom_renderer();
        if (!r.ok) throw std::runtime_error(r.powod);
    }
    const fs::path pdf = Folder() / "Quorzel.pdf";
    int strony = 0;
    for (int k = 1; fs::exists(Folder() / ("Quorzel_" + std::to_string(k) + ".svg")); ++k) strony = k;
    st.counters["pages"] = strony;
    st.counters["pdf_MB"] = static_cast<double>(fs::file_size(pdf)) / (1 << 20);  // goal < 2
}
BENCHMARK(BM_Pdf_300_stron)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the start of the process to its "gotowe": the window shown and
// the event loop idle (the ending that follows is no wait of the user's).
double Do_gotowosci(const QString& program, const QStringList& argumenty) {
    const auto t0 = Zegar::now();
    QProcess p;
    p.start(program, argumenty);
    while (!p.canReadLine() && p.waitForReadyRead(-1)) {
    }
    const double ms = ms_od(t0);
    if (!p.readLine().startsWith("gotowe")) throw std::runtime_error(program.toStdString() + " did not start");
    Hm11::Czekaj_na_proces(p, -1);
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
    st.counters["ratio"] = program / wzor;  // goal <= 1.3
}
BENCHMARK(BM_Start_programu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace podglad
