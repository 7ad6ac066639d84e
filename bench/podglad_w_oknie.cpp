// The wait from a compute to page 1 of the preview painted on the screen,
// in a process of its own, started as the benchmark starts it:
//     podglad_w_oknie <folder> --program [N]
//         the program's main window in the program folder <folder>, shown
//         as main() shows it (with a renderer kept ready); the compute
//         button clicked as soon as the window is painted and idle (the first compute
//         after start-up: no renderer waits yet), then N more times, each
//         a while after the last (a renderer waits);
//     podglad_w_oknie <folder> --od-razu [N]
//         the same, each later compute clicked as soon as the results
//         window of the last is closed, half a second after its page 1;
//     podglad_w_oknie <folder> --goly [N]
//         the floor: a bare program that, with the report's faces set up,
//         reads the report pair of <folder>, lays it out, rasters page 1
//         and shows it in a dialog, at the same moments.
//     podglad_w_oknie <folder> --pamiec K
//         the program's main window as with --program, its compute making
//         a report whose section-check block stands K times; the private
//         memory (USS) of this process and of its children (the
//         renderers) sampled every 20 ms from the click until the preview
//         holds every page, and once more half a second later. Prints
//         "<pages> <program kB> <renderers kB> <together kB> <program kB
//         at rest> <renderers kB at rest> <pages kB>": the heights, the
//         height of the sum at one moment, the memory with the preview
//         done, and what the preview's pages hold of it.
// Each time runs until page 1 is painted. Prints "<first ms> <mean of the
// later ms>" on standard output and ends; exit code 1 on a failure (an
// unexpected message box or window, or no page within 30 s).
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/controls.h"
#include "app/qt_port.h"
#include "app/report/vq_wyniki.h"
#include "app/vqconfig.h"
#include "core/model.h"
#include "pamiec_procesu.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "rysowanie.h"

namespace {

namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;

// The pause before each later compute: the main window makes a renderer
// ready a moment after it is shown and after each compute; a user's next
// click comes later than that.
constexpr int PRZERWA_MS = VqConfig::ZWLOKA_RENDERERA_MS + 1300;

void nie_udalo_sie(const std::string& co) {
    std::fprintf(stderr, "podglad_w_oknie: %s\n", co.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Notes the moment a watched widget has painted a page: the paint event
// is carried out here, so the time includes the painting itself.
class Straznik_malowania : public QObject {
public:
    std::function<bool(QObject*)> czy_strona;  // a page is there to paint
    std::function<void()> po_malowaniu;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !czy_strona || !czy_strona(o)) return false;
        o->event(e);  // paintEvent, within this paint (QObject::event is public)
        auto f = std::exchange(po_malowaniu, nullptr);
        czy_strona = nullptr;
        if (f) f();
        return true;
    }
};

// Calls `potem` once the watched window has painted itself for the first
// time.
class Pierwsze_malowanie : public QObject {
public:
    Pierwsze_malowanie(QWidget* okno, std::function<void()> potem) : okno_(okno), potem_(std::move(potem)) {
        okno_->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != okno_ || e->type() != QEvent::Paint || !potem_) return false;
        okno_->removeEventFilter(this);
        o->event(e);
        std::exchange(potem_, nullptr)();
        return true;
    }

private:
    QWidget* okno_;
    std::function<void()> potem_;
};

struct Pomiar {
    double pierwszy = 0, kolejne = 0;
    int ile_kolejnych = 0;
    void dodaj(double ms) {
        kolejne += ms;
        ++ile_kolejnych;
    }
};

int program(const fs::path& folder, int kolejne, int przerwa_ms = PRZERWA_MS) {
    int argc = 1;
    char nazwa[] = "podglad_w_oknie";
    char* argv[] = {nazwa, nullptr};
    QApplication app(argc, argv);
    app::Przygotuj_program(app, folder);
    // A message box at start-up (a damaged settings file) fails the run.
    QTimer::singleShot(30000 + kolejne * 3000, [] { nie_udalo_sie("no page within the time"); });
    core::Model model;
    app::QtPort port;
    VqConfig okno(model, port);
    port.ustaw_rodzica(&okno);
    okno.Trzymaj_renderer_w_gotowosci(true);
    okno.Form_Load();
    okno.show();

    Straznik_malowania s;
    app.installEventFilter(&s);
    Pomiar p;
    int zostalo = kolejne;
    std::function<void()> oblicz = [&] {
        auto* przycisk = okno.findChild<QAbstractButton*>(model.jezyk == 1 ? "cmdOK(1)" : "cmdOK(0)");
        if (!przycisk) nie_udalo_sie("no compute button");
        bool pokazana = false;
        const auto t0 = Zegar::now();
        s.czy_strona = [](QObject* o) {
            auto* st = qobject_cast<Strony_podgladu*>(o);
            return st && st->liczba() > 0;
        };
        s.po_malowaniu = [&, t0] {
            const double ms = std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
            if (zostalo == kolejne) p.pierwszy = ms;
            else p.dodaj(ms);
            pokazana = true;
            // Back to the main window, as the user would go: at once, or
            // (computing again at once) after a look at the page.
            QTimer::singleShot(przerwa_ms == 0 ? 500 : 0, [] {
                if (auto* w = qobject_cast<Vq_Wyniki*>(QApplication::activeModalWidget()))
                    w->tlbWyniki_ButtonClick("Powrot");
                else nie_udalo_sie("no results window");
            });
        };
        przycisk->click();  // runs the compute and the results window to its end
        if (!pokazana) nie_udalo_sie("the compute showed no preview page");
        if (zostalo-- == 0) {
            std::printf("%.3f %.3f\n", p.pierwszy, p.ile_kolejnych ? p.kolejne / p.ile_kolejnych : 0.0);
            std::fflush(stdout);
            okno.close();
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(przerwa_ms, oblicz);
    };
    // The first click comes once the main window is on the screen: painted
    // and idle, as a user first sees it.
    Pierwsze_malowanie pm(&okno, [&] { QTimer::singleShot(0, oblicz); });
    return app.exec();
}

// QUORZEL_SMAPS=<prefix> set: the maps of this process and of each child
// into <prefix><pid>.<kiedy>.smaps.
void Zrzuc_mapy(const char* kiedy) {
    const char* z = std::getenv("QUORZEL_SMAPS");
    if (!z) return;
    if (std::FILE* f = std::fopen((z + std::to_string(::getpid()) + "." + kiedy + ".malloc").c_str(), "w")) {
        ::malloc_info(0, f);
        std::fclose(f);
    }
    std::vector<long> pidy = pamiec::Dzieci(::getpid());
    pidy.push_back(::getpid());
    for (long pid : pidy) {
        std::ifstream a("/proc/" + std::to_string(pid) + "/smaps");
        std::ofstream(z + std::to_string(pid) + "." + kiedy + ".smaps") << a.rdbuf();
    }
}

// The heights of the private memory of this process and of its children,
// sampled on a thread of its own (the window's thread may be waiting).
class Probki_pamieci {
public:
    Probki_pamieci()
        : watek_([this] {
              while (!dosc_) {
                  probka();
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~Probki_pamieci() { zatrzymaj(); }
    void zatrzymaj() {
        dosc_ = true;
        if (watek_.joinable()) watek_.join();
    }
    // One sample now: this process, its children.
    std::pair<long, long> probka() {
        const long ja = pamiec::Uss_kB(::getpid()), dzieci = pamiec::Uss_dzieci_kB(::getpid());
        std::lock_guard<std::mutex> b(m_);
        program = std::max(program, ja);
        renderery = std::max(renderery, dzieci);
        if (ja + dzieci > razem) {
            razem = ja + dzieci;
            Zrzuc_mapy("szczyt");
        }
        return {ja, dzieci};
    }
    std::mutex m_;
    long program = 0, renderery = 0, razem = 0;

private:
    std::atomic<bool> dosc_{false};
    std::thread watek_;
};

int pamiec_podgladu(const fs::path& folder, int razy) {
    int argc = 1;
    char nazwa[] = "podglad_w_oknie";
    char* argv[] = {nazwa, nullptr};
    QApplication app(argc, argv);
    app::Przygotuj_program(app, folder);
    QTimer::singleShot(180000, [] { nie_udalo_sie("no whole preview within the time"); });
    // The section-check block stands `razy` times.
    const report::Bloki_raportu wlasciwe = report::Bloki_raportu::wlasciwe();
    Vq_Wyniki::bloki.nosnosc_przekroju = [wlasciwe, razy](report::Kontekst& k, core::int16 kod, core::int16 lok) {
        for (int i = 0; i < razy; ++i) wlasciwe.nosnosc_przekroju(k, kod, lok);
    };
    core::Model model;
    app::QtPort port;
    VqConfig okno(model, port);
    port.ustaw_rodzica(&okno);
    okno.Trzymaj_renderer_w_gotowosci(true);
    okno.Form_Load();
    okno.show();
    std::optional<Probki_pamieci> probki;
    int strony = 0;
    std::size_t bajty_stron = 0;
    std::pair<long, long> spoczynek;
    // Once the preview holds every page: half a second more, a last
    // sample, and back to the main window.
    QTimer patrz;
    QObject::connect(&patrz, &QTimer::timeout, [&] {
        auto* w = qobject_cast<Vq_Wyniki*>(QApplication::activeModalWidget());
        if (!w || w->podglad_w_toku()) return;
        auto* p = w->findChild<Strony_podgladu*>("Picture2");
        if (!p || p->liczba() == 0) return;
        patrz.stop();
        strony = p->liczba();
        bajty_stron = p->bajty();
        QTimer::singleShot(500, w, [&, w] {
            spoczynek = probki->probka();
            probki->zatrzymaj();
            Zrzuc_mapy("spoczynek");
            w->tlbWyniki_ButtonClick("Powrot");
        });
    });
    Pierwsze_malowanie pm(&okno, [&] {
        QTimer::singleShot(0, [&] {
            auto* przycisk = okno.findChild<QAbstractButton*>(model.jezyk == 1 ? "cmdOK(1)" : "cmdOK(0)");
            if (!przycisk) nie_udalo_sie("no compute button");
            probki.emplace();
            patrz.start(10);
            przycisk->click();  // runs the compute and the results window to its end
            if (strony == 0) nie_udalo_sie("the compute showed no whole preview");
            std::printf("%d %ld %ld %ld %ld %ld %zu\n", strony, probki->program, probki->renderery, probki->razem,
                        spoczynek.first, spoczynek.second, bajty_stron / 1024);
            std::fflush(stdout);
            okno.close();
            QCoreApplication::quit();
        });
    });
    return app.exec();
}

int goly(const fs::path& folder, int kolejne) {
    int argc = 1;
    char nazwa[] = "podglad_w_oknie";
    char* argv[] = {nazwa, nullptr};
    QApplication app(argc, argv);
    app::Ustaw_styl_programu(app);
    app.setQuitOnLastWindowClosed(false);  // the dialog is shown again and again
    ostrik::Przygotuj_czcionki();
    Straznik_malowania s;
    app.installEventFilter(&s);
    Pomiar p;
    int zostalo = kolejne;
    std::function<void()> pokaz = [&] {
        const auto t0 = Zegar::now();
        auto n = report_format::Czytaj_plik_raportu(folder / report::PLIK_NAGLOWKA);
        auto r = report_format::Czytaj_plik_raportu(folder / report::PLIK_RAPORTU);
        ostrik::Miernik_qt mi;
        ostrik::Parametry par;
        auto u = ostrik::Rozloz(n.polecenia, r.polecenia, par, mi);
        if (!u.ok() || u.uklad.strony.empty()) nie_udalo_sie("no page laid out: " + u.blad);
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        auto* strona = new QLabel(&d);
        strona->setPixmap(QPixmap::fromImage(ostrik::Obraz_strony(u.uklad.strony[0], par, 96)));
        l->addWidget(strona);
        d.resize(830, 760);
        bool pokazana = false;
        s.czy_strona = [strona](QObject* o) { return o == strona; };
        s.po_malowaniu = [&, t0] {
            const double ms = std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
            if (zostalo == kolejne) p.pierwszy = ms;
            else p.dodaj(ms);
            pokazana = true;
            QTimer::singleShot(0, &d, &QDialog::accept);
        };
        d.exec();
        if (!pokazana) nie_udalo_sie("the page was not shown");
        if (zostalo-- == 0) {
            std::printf("%.3f %.3f\n", p.pierwszy, p.ile_kolejnych ? p.kolejne / p.ile_kolejnych : 0.0);
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(PRZERWA_MS, pokaz);
    };
    QTimer::singleShot(0, pokaz);
    QTimer::singleShot(30000 + kolejne * 3000, [] { nie_udalo_sie("no page within the time"); });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: podglad_w_oknie <folder> --program|--od-razu|--goly|--pamiec [N]\n", stderr);
        return 2;
    }
    const int kolejne = argc > 3 ? std::max(0, std::atoi(argv[3])) : 3;
    if (std::strcmp(argv[2], "--program") == 0) return program(argv[1], kolejne);
    if (std::strcmp(argv[2], "--od-razu") == 0) return program(argv[1], kolejne, 0);
    if (std::strcmp(argv[2], "--goly") == 0) return goly(argv[1], kolejne);
    if (std::strcmp(argv[2], "--pamiec") == 0) return pamiec_podgladu(argv[1], std::max(1, kolejne));
    return 2;
}
