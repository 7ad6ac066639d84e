#include "vq_bel1.h"

#include <cmath>

#include "files.h"
#include "numbers.h"

namespace core {

namespace {
std::string para(float a, float b, const char* maska, char sep) {
    return formatuj_maska(a, maska, sep) + "      " + formatuj_maska(b, maska, sep);
}
}  // namespace

std::string Wiersz_momentow_Vq_bel1(float Jy, float Jz, char sep) { return para(Jy, Jz, "#######0.", sep); }

std::string Wiersz_dlugosci_Vq_bel1(float Ly, float Lz, char sep) { return para(Ly, Lz, "#####0.", sep); }

std::vector<std::string> Wiersze_Vq_bel1_z_wierszem(const std::optional<std::vector<std::string>>& stare, int nr,
                                                    const std::string& wiersz, char sep) {
    std::vector<std::string> w = stare ? *stare : std::vector<std::string>{};
    if (w.size() < 1) w.push_back("0");
    if (w.size() < 2) w.push_back(Wiersz_momentow_Vq_bel1(0, 0, sep));
    if (w.size() < 3) w.push_back(Wiersz_dlugosci_Vq_bel1(0, 0, sep));
    if (nr >= 1 && nr <= 3) w[static_cast<size_t>(nr - 1)] = wiersz;
    return w;
}

bool Zapisz_wiersz_Vq_bel1(int nr, const std::string& wiersz, std::string* powod) {
    auto sciezka = plik_programu(PLIK_VQ_BEL1);
    // Defaults for missing lines are written with the system's current decimal separator.
    auto w = Wiersze_Vq_bel1_z_wierszem(czytaj_wiersze(sciezka), nr, wiersz, separator_dziesietny());
    std::string tekst;
    for (const auto& l : w) tekst += l + "\r\n";
    return zapisz_atomowo(sciezka, tekst, powod);
}

std::vector<std::optional<double>> Pola_liczbowe(const std::string& wiersz) {
    std::vector<std::optional<double>> pola;
    std::string pole;
    auto zamknij = [&] {
        if (!pole.empty()) pola.push_back(parsuj_liczbe(pole));
        pole.clear();
    };
    for (char c : wiersz) {
        // Runs of separators make no empty fields: "0,      0," gives two fields, 0 and 0, and "0.
        // 0." gives the same.
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') zamknij();
        else pole += c;
    }
    zamknij();
    return pola;
}

Dane_Vq_bel1 Czytaj_Vq_bel1(const std::optional<std::vector<std::string>>& wiersze) {
    Dane_Vq_bel1 d;
    if (!wiersze) return d;
    d.plik_jest = true;
    int plaszczyzna = 0;
    if (wiersze->size() >= 1) {
        auto p = Pola_liczbowe((*wiersze)[0]);
        if (p.size() == 1 && p[0] && (*p[0] == 0 || *p[0] == 1)) {
            d.plaszczyzna_poprawna = true;
            plaszczyzna = static_cast<int>(*p[0]);
        }
    }
    float J[2] = {0, 0};
    if (wiersze->size() >= 2) {
        const std::string& w = (*wiersze)[1];
        const size_t k = w.find_last_not_of(" \t\r");
        // The last non-blank character must be the separator the mask puts after the whole number,
        // so a line cut to "1234.      56" is refused.
        const bool zamkniety = k != std::string::npos && (w[k] == '.' || w[k] == ',');
        auto p = Pola_liczbowe(w);
        if (zamkniety && p.size() == 2 && p[0] && p[1] && std::isfinite(*p[0]) && std::isfinite(*p[1]) && *p[0] >= 0 &&
            *p[1] >= 0 && *p[0] < 1e30 && *p[1] < 1e30) {
            J[0] = static_cast<float>(*p[0]);
            J[1] = static_cast<float>(*p[1]);
            d.momenty_poprawne = true;
        }
    }
    if (!d.plaszczyzna_poprawna) d.zly_wiersz = 1;
    else if (!d.momenty_poprawne) d.zly_wiersz = 2;
    else {
        d.Plaszczyzna = plaszczyzna;
        d.J_plaszczyzn[0] = J[0];
        d.J_plaszczyzn[1] = J[1];
    }
    return d;
}

}  // namespace core
