// Writes the default settings file (data/Vqsys.cfg) from the built-in
// defaults: write_default_settings <path>
#include <cstdio>
#include <fstream>

#include "core/model.h"
#include "core/settings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of Vqsys.cfg>\n", argv[0]);
        return 2;
    }
    core::Model m;
    core::Ustawienia_domyslne(m);
    std::ofstream(argv[1], std::ios::binary) << core::Tekst_ustawien(m);
    return 0;
}
