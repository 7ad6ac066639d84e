#include "stability/rygle.h"

#include <cmath>

#include "core/pole_liczby.h"
#include "core/port.h"

namespace stability {

bool Obrazek_konca2(int b) { return (b >= 0 && b <= 2) || Slup_dwuodcinkowy(b); }
bool Slup_dwuodcinkowy(int b) { return b >= 6 && b <= 9; }

void Ustaw_rygle(core::Model& m, int b, int n1, int n2) {
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    auto& w = m.Wyboczenie;
    m.Warunki_koncow[2] = static_cast<core::int16>(n1);
    m.Warunki_koncow[5] = static_cast<core::int16>(n2);
    m.Rygle_do_wpisania = static_cast<core::int16>(n1 + n2);
    m.Uklad_rygli = static_cast<core::int16>(2 * n2 + n1);
    w.Podparcie_konca2[p] = static_cast<core::int16>(b);
    w.Rygle_konca1[p] = static_cast<core::int16>(n1);
    w.Rygle_konca2[p] = static_cast<core::int16>(n2);
    w.Zapas_I1[p] = 0;
    w.Zapas_I2[p] = 0;
}

std::vector<int> Kolejnosc_slotow(int uklad) {
    switch (uklad) {
        case 1: return {0};
        case 2: return {0, 1};
        case 3: return {0, 2};
        case 4: return {0, 1, 2};
        case 5: return {0, 2, 3};
        case 6: return {0, 1, 2, 3};
        default: return {0};
    }
}

Podpisy_rygla Podpisy(int slot, int jezyk) {
    switch (slot) {
        case 0:
            return jezyk == 1 ? Podpisy_rygla{"End 1", "First girder"} : Podpisy_rygla{"Koniec 1", "Pierwsze stężenie"};
        case 1:
            return jezyk == 1 ? Podpisy_rygla{"End 1", "Second girder"} : Podpisy_rygla{"Koniec 1", "Drugie stężenie"};
        case 2:
            return jezyk == 1 ? Podpisy_rygla{"End 2", "First girder"} : Podpisy_rygla{"Koniec 2", "Pierwsze stężenie"};
        default:
            return jezyk == 1 ? Podpisy_rygla{"End 2", "Second girder"} : Podpisy_rygla{"Koniec 2", "Drugie stężenie"};
    }
}

std::string Tytul_rygli(int jezyk) { return jezyk == 1 ? "Frame member" : "Elementy ramy"; }

bool Zapisz_rygiel(core::Model& m, core::Port& port, int slot, int koniec, const std::string& dlugosc,
                   const std::string& moment) {
    const bool gb = m.jezyk == 1;
    auto odmowa = [&](const std::string& tekst) {
        port.komunikat(tekst, Tytul_rygli(m.jezyk), core::Ikona::Wykrzyknik);
        return false;
    };
    auto zla_liczba = [&] {
        port.komunikat(core::Tekst_bledu_liczby(m), "Quorzel ", core::Ikona::Wykrzyknik);
        return false;
    };
    if (koniec != 1 && koniec != 2)
        return odmowa(gb ? "Choose the support of the girder's far end"
                         : "Wskaż sposób podparcia drugiego końca stężenia");
    auto L = core::Czytaj_pole(dlugosc);
    if (!L) return zla_liczba();
    if (*L < 100) return odmowa(gb ? "Wrong girder length" : "Zła długość stężenia");
    auto J = core::Czytaj_pole(moment);
    if (!J) return zla_liczba();
    if (*J < 10) return odmowa(gb ? "Wrong second moment of area of the girder" : "Zły moment bezwładności stężenia");
    if (slot < 0 || slot > 3) return false;
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    auto& w = m.Wyboczenie;
    const auto s = static_cast<std::size_t>(slot);
    w.Koniec_rygla[s][static_cast<std::size_t>(p)] = static_cast<core::int16>(koniec);
    w.Dlugosc_rygla[s][static_cast<std::size_t>(p)] = static_cast<float>(*L);
    w.J_rygla[s][static_cast<std::size_t>(p)] = static_cast<float>(*J);
    return true;
}

}  // namespace stability
