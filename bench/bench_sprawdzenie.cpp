// What a cross-section check costs: the whole check in process, from the
// collection of the main window's fields to the composed report pair, and
// the rendering of the report's pages (layout, PDF and SVG, a preview
// image).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/port.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "rysowanie.h"
#include "test_nosnosc_przebieg.h"

namespace {

namespace fs = std::filesystem;

const report::Chwila CHWILA{15, 12, 2024, 18, 4, '/', ':'};

// A port for a run that must show nothing but the results window, which
// composes the report pair as the real one does on opening.
class Port_cichy : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        throw std::runtime_error("unexpected message [" + tytul + "] " + tekst);
    }
    void sygnal() override {}
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        if (nazwa != "Vq_Wyniki") throw std::runtime_error("unexpected window " + nazwa);
        report::Zmienne_okna z;
        if (!report::Vq_Wyniki::Pisz_raport(m, *this, z, CHWILA)) throw std::runtime_error("no report");
    }
};

fs::path Folder() {
    static const fs::path d = [] {
        fs::path f = fs::temp_directory_path() / ("quorzel_bench_" + std::to_string(::getpid()));
        przebieg::Przygotuj_folder(f, QUORZEL_SOURCE_DIR "/data", QUORZEL_PROGRAM_DIR);
        return f;
    }();
    core::ustaw_folder_programu(d);  // other benchmarks of the run have folders of their own
    return d;
}

// The inputs: a rolled I-section under N, My and Vz (the biaxial
// criterion), a class 4 welded section under N and My, a circular tube
// under N, both moments and both shears.
przebieg::Wejscie Wejscie_nr(int i) {
    switch (i) {
        case 0: return {"DTWA", 3, 11, {}, {-300, 60, 0, 0, 50, 0}};
        case 1: return {"DTSS", 0, 0, {800, 200, 12, 5, 0}, {-300, 200, 0, 0, 0, 0}};
        default: return {"RURA", 0, 0, {168.3f, 0, 0, 8, 0}, {-200, 10, 5, 40, 30, 0}};
    }
}

void Sprawdz_i_zloz(int i) {
    Folder();
    core::Model m;
    Port_cichy port;
    if (przebieg::Oblicz(m, port, Wejscie_nr(i)).koniec != core::Koniec_obliczen::Wyniki)
        throw std::runtime_error("the check stopped");
}

// The compute command: the fields collected, the settings saved, the
// texts loaded, section properties, force state, class, resistance, the
// section picture, and the report pair composed by the results window.
void BM_Sprawdzenie_przekroju(benchmark::State& st) {
    Folder();
    for (auto _ : st) Sprawdz_i_zloz(static_cast<int>(st.range(0)));
}
BENCHMARK(BM_Sprawdzenie_przekroju)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The composition alone, from a model whose check has run.
void BM_Skladanie_raportu(benchmark::State& st) {
    Folder();
    core::Model m;
    Port_cichy port;
    przebieg::Oblicz(m, port, Wejscie_nr(static_cast<int>(st.range(0))));
    for (auto _ : st) {
        report::Zmienne_okna z;
        report::Vq_Wyniki::Pisz_raport(m, port, z, CHWILA);
    }
}
BENCHMARK(BM_Skladanie_raportu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

struct Strony {
    ostrik::Parametry par;
    ostrik::Uklad uklad;
};

Strony Rozloz_raport() {
    auto naglowek = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_NAGLOWKA);
    auto raport = report_format::Czytaj_plik_raportu(Folder() / report::PLIK_RAPORTU);
    if (!naglowek.ok() || !raport.ok()) throw std::runtime_error("report files do not read");
    Strony s;
    ostrik::Miernik_qt miernik;
    auto u = ostrik::Rozloz(naglowek.polecenia, raport.polecenia, s.par, miernik);
    if (!u.ok()) throw std::runtime_error(u.blad);
    s.uklad = u.uklad;
    return s;
}

// Reading the report pair and laying out its pages.
void BM_Uklad_stron(benchmark::State& st) {
    Sprawdz_i_zloz(static_cast<int>(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(Rozloz_raport());
}
BENCHMARK(BM_Uklad_stron)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The save mode: a PDF of all pages and an SVG per page.
void BM_Zapis_pdf_i_svg(benchmark::State& st) {
    Sprawdz_i_zloz(static_cast<int>(st.range(0)));
    Strony s = Rozloz_raport();
    for (auto _ : st) {
        auto w = ostrik::Zapisz_pdf_i_svg(s.uklad, s.par, Folder() / report::PLIK_RAPORTU);
        if (!w.ok) throw std::runtime_error(w.blad);
    }
}
BENCHMARK(BM_Zapis_pdf_i_svg)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The preview: the first page as an image of the sheet at 96 dpi.
void BM_Obraz_podgladu(benchmark::State& st) {
    Sprawdz_i_zloz(static_cast<int>(st.range(0)));
    Strony s = Rozloz_raport();
    for (auto _ : st) benchmark::DoNotOptimize(ostrik::Obraz_strony(s.uklad.strony.at(0), s.par, 96));
}
BENCHMARK(BM_Obraz_podgladu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

namespace strona_bmp {
// Every page of input i's report as the preview rasters it
// (bench_strona_bmp.cpp).
std::vector<QImage> Strony_raportu(int i) {
    Sprawdz_i_zloz(i);
    const Strony s = Rozloz_raport();
    std::vector<QImage> o;
    for (const auto& strona : s.uklad.strony) o.push_back(ostrik::Obraz_strony(strona, s.par, 96));
    return o;
}
}  // namespace strona_bmp

namespace podglad {
void Usun_foldery_tymczasowe();  // bench_podglad.cpp
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the results window is measured too
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int wynik = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorzel_bench: %s\n", e.what());
        wynik = 1;
    }
    benchmark::Shutdown();
    const fs::path f = fs::temp_directory_path() / ("quorzel_bench_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(f, ec);
    podglad::Usun_foldery_tymczasowe();
    return wynik;
}
