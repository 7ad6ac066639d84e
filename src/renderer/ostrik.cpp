// Ostrik, the report renderer: reads the print job file named by its only
// argument and previews, prints or saves the report pages. A failed job
// ends with exit code 1 and its reason on standard error.
#include <QApplication>

#include <cstdio>
#include <filesystem>

#include "rysowanie.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString do_pliku;
    // "--plik-druku FILE" prints into a PDF file in place of a printer.
    if (int k = static_cast<int>(args.indexOf("--plik-druku")); k >= 0 && k + 1 < args.size()) {
        do_pliku = args[k + 1];
        args.remove(k, 2);
    }
    if (args.size() != 1) {
        std::fputs("Ostrik: użycie: Ostrik <plik zlecenia> [--plik-druku <plik.pdf>]\n", stderr);
        return 2;
    }
    std::filesystem::path zlecenie(args[0].toStdString());
    ostrik::Wynik_trybu w = ostrik::Wykonaj_zlecenie(zlecenie, do_pliku);
    if (!w.ok) {
        std::fprintf(stderr, "Ostrik: %s\n", w.blad.c_str());
        return 1;
    }
    return 0;
}
