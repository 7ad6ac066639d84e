// Draws the pictures the report loads by name and writes them into the
// program folder given as the only argument: the bracket of the force
// table, Nawias.bmp.
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "drawing/nawias.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_pictures <program folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::string powod;
    if (!drawing::Zapisz_nawias(folder / "Nawias.bmp", 600, &powod)) {
        std::fprintf(stderr, "Nawias.bmp: %s\n", powod.c_str());
        return 1;
    }
    return 0;
}
