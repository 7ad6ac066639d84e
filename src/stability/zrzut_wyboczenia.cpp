/*
 * Builds the text of hmsys.slu from the buckling record and writes it. Every number goes through
 * f, which prints it by a mask in the system's decimal separator. For each plane, plaszczyzna
 * gives nine lines and zapasy four. The plane lines of planes 0 and 1 come first, then the
 * torsional line and two fixed lines, then the reserve lines of both planes: 9·2 + 1 + 2 + 4·2 =
 * 29 lines. Wiersze_danych_wyboczenia first copies the buckling lengths into Kopia_dlugosci, so
 * the file always shows the two equal.
 */
#include "stability/zrzut_wyboczenia.h"

#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"

namespace stability {

namespace {

// The blanks that open a mask separate the items of a line: they are
// written whatever the number, ahead of its digits.
std::string f(double v, std::string_view maska) {
    // For "  ######0." the prefix is the two blanks and the number mask is "######0."; a mask with
    // no leading blank gives an empty prefix.
    const size_t poczatek = maska.find_first_not_of(' ');
    return std::string(maska.substr(0, poczatek)) +
           core::formatuj_maska(v, maska.substr(poczatek), core::separator_dziesietny());
}

// Lines 1 to 9 of one plane.
void plaszczyzna(const core::Dane_wyboczenia& w, int p, std::vector<std::string>& L) {
    auto rygiel = [&](int k, std::string_view maska_j) {
        L.push_back(f(w.Dlugosc_rygla[k][p], "####0.") + f(w.J_rygla[k][p], maska_j) + f(w.Koniec_rygla[k][p], "  #0"));
    };
    L.push_back(f(w.Rama[p], "#0"));
    L.push_back(f(w.Podparcie_konca2[p], "#0"));
    L.push_back(f(w.Rygle_konca1[p], "#0"));
    rygiel(0, "  #######0.");
    rygiel(1, "  #######0.");
    L.push_back(f(w.Rygle_konca2[p], "#0"));
    rygiel(2, "  ######0.");
    rygiel(3, "  ######0.");
    L.push_back(f(w.Mi[p], "0.00") + f(w.Dlugosc_wybocz[p], "  ######0.") + f(w.Kopia_dlugosci[p], " ######0."));
}

// Lines 22 to 25 of one plane.
void zapasy(const core::Dane_wyboczenia& w, int p, std::vector<std::string>& L) {
    L.push_back(f(w.Zapas_I2[p], "#0"));
    L.push_back(f(w.Zapas_S3[p], "  ######0.") + f(w.Zapas_S1[p], "  ####0."));
    L.push_back(f(w.Zapas_I1[p], "#0"));
    L.push_back(f(w.Zapas_S4[p], "  ######0.") + f(w.Zapas_S2[p], "  ####0."));
}

}  // namespace

std::vector<std::string> Wiersze_danych_wyboczenia(core::Dane_wyboczenia& w) {
    // Must run before plaszczyzna, which prints Kopia_dlugosci on each plane's ninth line.
    w.Kopia_dlugosci = w.Dlugosc_wybocz;
    std::vector<std::string> L;
    plaszczyzna(w, 0, L);
    plaszczyzna(w, 1, L);
    L.push_back(f(w.Mi_skretne, "0.00") + f(w.Dlugosc_skretna, "  ######0."));
    L.push_back("123456789");
    L.push_back("123456789");
    zapasy(w, 0, L);
    zapasy(w, 1, L);
    return L;
}

bool Zapisz_dane_wyboczenia(core::Model& m, std::string* powod) {
    std::string tekst;
    // Each line ends in CR LF, and the last one too.
    for (const std::string& l : Wiersze_danych_wyboczenia(m.Wyboczenie)) tekst += l + "\r\n";
    return core::zapisz_atomowo(core::plik_programu("hmsys.slu"), tekst, powod, m.jezyk);
}

}  // namespace stability
