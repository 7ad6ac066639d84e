#include "texts.h"

#include "files.h"
#include "model.h"
#include "port.h"

namespace core {

std::string Plik_tekstow(int jezyk) { return jezyk == 1 ? "HmGB.txt" : "HmPL.txt"; }

bool Teksty_z_wierszy(core::Model& m, const std::vector<std::string>& lines) {
    if (lines.size() < static_cast<size_t>(core::LICZBA_TEKSTOW)) return false;
    for (int k = 1; k <= core::LICZBA_TEKSTOW; ++k) m.Teksty[k] = lines[k - 1];
    return true;
}

bool Wczytaj_teksty(core::Model& m, core::Port& port) {
    const std::string name = Plik_tekstow(m.jezyk);
    auto path = core::plik_programu(name);
    auto lines = core::czytaj_wiersze(path);
    if (!lines) {
        port.komunikat(m.jezyk == 1 ? "The texts file " + name + " is missing from the program folder (" +
                                          path.parent_path().string() + ").\nThe computation was stopped."
                                    : "Brak pliku tekstów " + name + " w folderze programu (" +
                                          path.parent_path().string() + ").\nObliczenia przerwano.",
                       m.jezyk == 1 ? "WARNING" : "UWAGA", core::Ikona::Krytyczna);
        return false;
    }
    if (!Teksty_z_wierszy(m, *lines)) {
        port.komunikat(m.jezyk == 1 ? "The texts file " + name + " has " + std::to_string(lines->size()) +
                                          " lines where 137 are needed.\nThe computation was stopped."
                                    : "Plik tekstów " + name + " ma " + std::to_string(lines->size()) +
                                          " wierszy, a potrzeba 137.\nObliczenia przerwano.",
                       m.jezyk == 1 ? "WARNING" : "UWAGA", core::Ikona::Krytyczna);
        return false;
    }
    return true;
}

}  // namespace core
