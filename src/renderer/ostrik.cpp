// Ostrik, the report renderer: reads the print job file named by its
// argument and previews, prints or saves the report pages. A failed job
// ends with exit code 1 and its reason on standard error.
//
//     Ostrik <job file> [--plik-druku <file.pdf>] [--zapisz-jako <file.pdf>] [--jezyk 0|1] [--czekaj]
//            [--rosnie <pid>]
//
// "--zapisz-jako FILE": a save writes the PDF as FILE, its SVG pages and
// pictures beside it, in place of beside the report. A print or a save
// tells its progress on standard output ("zrobione K N": K pages of N
// done) and gives up, having printed or put in place nothing, at the
// line "przerwij" on standard input (exit code 3). A save that fails says
// first which files its folder holds ("zestaw stary": those that were
// there, whole; "zestaw mieszany": some of each).
//
// "--jezyk 1" words the reasons in English (the program's `jezyk`).
// "--rosnie PID": the report is still being written by the program PID,
// which says it is whole by closing standard input (see Rosnacy_raport);
// a renderer started ahead is told the same by the line "rosnie PID".
// "--czekaj": started ahead of its job, the renderer sets up its painting
// and its faces, then waits for a line on standard input before it reads
// the job file (a preview, a save or a print into a file); standard input
// closed without a line ends it at once, having done nothing. While it
// waits, it goes through the folder's last job in memory (see
// Przecwicz_zlecenie).
#include <QGuiApplication>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/sterta.h"
#include "druk.h"
#include "report_format/komunikaty.h"
#include "rysowanie.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    QString do_pliku;
    std::filesystem::path zapisz_jako;
    int jezyk = 0;
    bool czekaj = false;
    long rosnie = 0;  // the pid of the program writing a growing report
    auto pid_z = [](const std::string& t) -> long {
        if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
        return std::stol(t);
    };
    for (std::size_t k = 0; k < args.size();) {
        if (args[k] == "--czekaj") {
            czekaj = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(k));
        } else ++k;
    }
    // "--plik-druku FILE" prints into a PDF file in place of a printer.
    for (std::size_t k = 0; k + 1 < args.size();) {
        if (args[k] == "--plik-druku") {
            do_pliku = QString::fromLocal8Bit(args[k + 1].c_str());
        } else if (args[k] == "--zapisz-jako") {
            zapisz_jako = args[k + 1];
        } else if (args[k] == "--jezyk") {
            jezyk = args[k + 1] == "1" ? 1 : 0;
        } else if (args[k] == "--rosnie") {
            rosnie = pid_z(args[k + 1]);
        } else {
            ++k;
            continue;
        }
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(k), args.begin() + static_cast<std::ptrdiff_t>(k) + 2);
    }
    if (args.size() != 1) {
        std::fputs(jezyk == 1 ? "Ostrik: usage: Ostrik <job file> [--plik-druku <file.pdf>] [--zapisz-jako <file.pdf>] "
                                "[--jezyk 0|1] [--czekaj] [--rosnie <pid>]\n"
                              : "Ostrik: użycie: Ostrik <plik zlecenia> [--plik-druku <plik.pdf>] [--zapisz-jako "
                                "<plik.pdf>] [--jezyk 0|1] [--czekaj] [--rosnie <pid>]\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path plik_zlecenia(args[0]);
    core::Zatrzymuj_duze_bloki();
    std::unique_ptr<QGuiApplication> app;
    if (czekaj) {
        // Everything a job needs before its file: the painting and the
        // faces; and, meanwhile, the memory of page 1 (its sheet, its
        // pictures and their scaled copies) put in place, all of it: a part
        // left out would be the first a job takes, and fault after all.
        app = std::make_unique<QGuiApplication>(argc, argv);
        {
            core::Pamiec_z_wyprzedzeniem zapas(8 << 20);
            ostrik::Przygotuj_czcionki();
            zapas.oddaj(true);
        }
        // Started with a compute, the job comes in a moment; started to
        // wait while the program sits idle, it goes through the last job
        // meanwhile, and the job's line (or the input closed) ends that.
        auto linia = [](int ms) {
            pollfd p{STDIN_FILENO, POLLIN, 0};
            return ::poll(&p, 1, ms) != 0;
        };
        if (!linia(20)) ostrik::Przecwicz_zlecenie(plik_zlecenia, [&linia] { return linia(0); });
        char wiersz[32];
        if (!std::fgets(wiersz, sizeof wiersz, stdin)) ::_exit(0);
        if (std::strncmp(wiersz, "rosnie ", 7) == 0) {
            std::string pid(wiersz + 7);
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == '\r')) pid.pop_back();
            rosnie = pid_z(pid);
        }
    }
    std::string blad;
    auto zlecenie = ostrik::Czytaj_zlecenie_renderera(plik_zlecenia, jezyk, blad);
    if (!zlecenie) {
        std::fprintf(stderr, "Ostrik: %s\n", blad.c_str());
        return 1;
    }
    // Widgets are started only for the print dialog; every other mode
    // needs no more than the painting of pages, which starts sooner. The
    // program itself is linked to no more than that: printing and the SVG
    // writer are loaded for the jobs that need them (druk.h).
    const bool z_dialogiem = zlecenie->tryb == report_format::DRUKUJ_Z_WYBOREM && do_pliku.isEmpty();
    if (app && z_dialogiem) {
        std::fputs(jezyk == 1 ? "Ostrik: a renderer started ahead cannot show the print dialog\n"
                              : "Ostrik: program uruchomiony z wyprzedzeniem nie pokaże okna drukowania\n",
                   stderr);
        return 1;
    }
    if (!app && z_dialogiem) {
        // The widgets of the dialog come with the printing module.
        std::string bez_modulu;
        const ostrik::Tryby_druku* tryby = ostrik::Tryby_druku_programu(jezyk, bez_modulu);
        if (!tryby) {
            std::fprintf(stderr, "Ostrik: %s\n", bez_modulu.c_str());
            return 1;
        }
        app = tryby->aplikacja_z_oknami(argc, argv);
    }
    if (!app) app = std::make_unique<QGuiApplication>(argc, argv);
    // Each preview page is announced on standard output ("strona N") as
    // soon as its file is in place, so the caller can show page 1 while the
    // rest are drawn.
    // A page laid out again at the end is announced again, and then the
    // number of pages ("stron N").
    // A growing report is whole once standard input ends.
    std::optional<ostrik::Rosnacy_raport> rosnacy;
    if (rosnie > 0)
        rosnacy = ostrik::Rosnacy_raport{core::plik_rosnacy(zlecenie->raport, rosnie), [](int us) {
                                             pollfd p{STDIN_FILENO, POLLIN, 0};
                                             const timespec t{us / 1000000, (us % 1000000) * 1000L};
                                             if (::ppoll(&p, 1, &t, nullptr) <= 0) return false;
                                             char c[64];
                                             return ::read(STDIN_FILENO, c, sizeof c) <= 0;
                                         }};
    // Progress, at most one line in 20 ms and the last one always; the
    // caller's word to give up is a line on standard input.
    using Zegar = std::chrono::steady_clock;
    Zegar::time_point ostatni{};
    bool przerwij = false;
    ostrik::Postep_zadania postep{
        [&](int k, int n) {
            const auto teraz = Zegar::now();
            if (k < n && teraz - ostatni < std::chrono::milliseconds(20)) return;
            ostatni = teraz;
            std::printf("zrobione %d %d\n", k, n);
            std::fflush(stdout);
        },
        [&] {
            pollfd p{STDIN_FILENO, POLLIN, 0};
            while (!przerwij && ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
                char c[64];
                const ssize_t r = ::read(STDIN_FILENO, c, sizeof c);
                if (r <= 0) break;
                przerwij = std::string_view(c, static_cast<std::size_t>(r)).find("przerwij") != std::string_view::npos;
            }
            return przerwij;
        }};
    ostrik::Wynik_trybu w = ostrik::Wykonaj_zlecenie(
        *zlecenie, plik_zlecenia, do_pliku, jezyk,
        [](int strona) {
            std::printf("strona %d\n", strona);
            std::fflush(stdout);
        },
        [](int stron) {
            std::printf("stron %d\n", stron);
            std::fflush(stdout);
        },
        rosnacy ? &*rosnacy : nullptr, &postep, zapisz_jako);
    if (!w.ok) {
        if (w.przerwany) return 3;
        if (zlecenie->tryb == report_format::ZAPISZ) {
            std::printf("zestaw %s\n", w.zestaw == core::Stan_zestawu::Mieszany ? "mieszany" : "stary");
            std::fflush(stdout);
        }
        std::fprintf(stderr, "Ostrik: %s\n", w.blad.c_str());
        return 1;
    }
    // The preview and the saved files are complete and in place: the
    // caller waits for nothing more, not even the tidying up of fonts and
    // caches that the system does anyway when the process ends.
    if (zlecenie->tryb != report_format::DRUKUJ && zlecenie->tryb != report_format::DRUKUJ_Z_WYBOREM) {
        std::fflush(nullptr);
        ::_exit(0);
    }
    return 0;
}
