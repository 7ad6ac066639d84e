/*
 * Loads the language texts. Wczytaj_teksty reads at most NAJWIECEJ_BAJTOW bytes of the language
 * file from the program folder. Teksty_z_bajtow runs the shared check sprawdz and, only when that
 * finds nothing, copies the 137 lines into Teksty through Teksty_z_wierszy. sprawdz refuses UTF-16
 * or NUL-bearing bytes, splits off the first 137 raw lines, and refuses a line that is too long or
 * a file that is too short. It then converts the lines in one piece and checks that each marker
 * line stands on its own number. Blad_tekstow runs the same check for its message alone, and an
 * empty message means the bytes are good.
 */
#include "texts.h"

#include <algorithm>
#include <string_view>

#include "files.h"
#include "model.h"
#include "port.h"

namespace core {

namespace {

// The most a language file can hold before its 137th line ends: every
// line at its longest with CR LF, and a byte-order mark.
constexpr std::size_t NAJWIECEJ_BAJTOW = static_cast<std::size_t>(core::LICZBA_TEKSTOW) * (NAJDLUZSZY_TEKST + 2) + 3;

std::string po_jezyku(int jezyk, const std::string& pl, const std::string& en) { return jezyk == 1 ? en : pl; }

// The number a marker line gives itself ("(nieużywany 53)" gives 53), or
// -1 for a line that is no marker.
long numer_znacznika(std::string_view w) {
    while (!w.empty() && (w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
    // Each marker word ends in a blank, so "(unused 5)" matches but "(unused5)" does not.
    for (std::string_view slowo : {"(nieużywany ", "(unused ", "(rezerwa ", "(reserved "}) {
        // Needing more than one byte past the word rules out "(unused )". A line that starts
        // otherwise, or does not end in ')', goes on to the next word.
        if (w.size() <= slowo.size() + 1 || w.substr(0, slowo.size()) != slowo || w.back() != ')') continue;
        const std::string_view cyfry = w.substr(slowo.size(), w.size() - slowo.size() - 1);
        // At most six digits are read, so n stays at most 999999 and cannot overflow. A marker
        // word followed by anything but digits returns -1 at once, without trying the remaining
        // words.
        if (cyfry.empty() || cyfry.size() > 6 ||
            !std::all_of(cyfry.begin(), cyfry.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return -1;
        long n = 0;
        for (char c : cyfry) n = n * 10 + (c - '0');
        return n;
    }
    return -1;
}

// The lines of a text split at LF, without a CR before the LF, no more
// than `ile` of them; `za_dlugi` gets the number of the first of them
// longer than NAJDLUZSZY_TEKST (0 when none is).
std::vector<std::string> pierwsze_wiersze(const std::string& tekst, std::size_t ile, std::size_t& za_dlugi) {
    std::vector<std::string> w;
    za_dlugi = 0;
    std::size_t start = 0;
    // Splitting stops after `ile` lines, so bytes past the 137th line are never split; an empty
    // text gives no lines.
    while (start < tekst.size() && w.size() < ile) {
        const std::size_t nl = tekst.find('\n', start);
        std::size_t koniec = nl == std::string::npos ? tekst.size() : nl;
        // A CR is dropped only when it stands just before the LF or at the text's end: "ab\r\ncd"
        // gives "ab" and "cd".
        if (koniec > start && tekst[koniec - 1] == '\r') --koniec;
        // The length is measured after the CR is dropped, so a line of exactly 4096 bytes ending
        // in CR LF passes. The too-long line is counted from 1, and the lines before it come back
        // with it.
        if (koniec - start > NAJDLUZSZY_TEKST) {
            za_dlugi = w.size() + 1;
            return w;
        }
        w.emplace_back(tekst, start, koniec - start);
        // A text ending in LF adds no empty last line, because start then equals the size and the
        // loop ends.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return w;
}

}  // namespace

std::string Plik_tekstow(int jezyk) { return jezyk == 1 ? "HmGB.txt" : "HmPL.txt"; }

bool Teksty_z_wierszy(core::Model& m, const std::vector<std::string>& lines) {
    // With fewer than 137 lines Teksty is left untouched. Lines past the 137th are ignored, and
    // Teksty[0] is never written.
    if (lines.size() < static_cast<size_t>(core::LICZBA_TEKSTOW)) return false;
    for (int k = 1; k <= core::LICZBA_TEKSTOW; ++k) m.Teksty[k] = lines[k - 1];
    return true;
}

namespace {

// The check of Blad_tekstow, with the lines it read when they are good.
std::string sprawdz(const std::string& bytes, const std::string& nazwa, int jezyk, std::vector<std::string>& wiersze) {
    const std::string plik = po_jezyku(jezyk, "Plik tekstów ", "The texts file ") + nazwa;
    // A UTF-16 byte-order mark in either byte order, FF FE or FE FF, is refused whatever follows
    // it.
    const bool bom16 =
        bytes.size() >= 2 &&
        ((static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) ||
         (static_cast<unsigned char>(bytes[0]) == 0xFE && static_cast<unsigned char>(bytes[1]) == 0xFF));
    std::string_view poczatek(bytes.data(), std::min(bytes.size(), NAJWIECEJ_BAJTOW));
    if (poczatek.substr(0, 3) == "\xEF\xBB\xBF") poczatek.remove_prefix(3);
    if (bom16 || poczatek.find('\0') != std::string_view::npos)
        return plik + po_jezyku(jezyk,
                                " nie jest zapisany jako tekst UTF-8 ani Windows-1250 (zawiera znaki NUL, "
                                "jak plik UTF-16).",
                                " is not saved as UTF-8 or Windows-1250 text (it holds NUL characters, as a "
                                "UTF-16 file does).");
    std::size_t za_dlugi = 0;
    // Only the lines in use are split off and converted.
    std::vector<std::string> surowe =
        pierwsze_wiersze(std::string(poczatek), static_cast<std::size_t>(core::LICZBA_TEKSTOW), za_dlugi);
    if (za_dlugi > 0)
        return plik + po_jezyku(jezyk,
                                " jest uszkodzony: wiersz " + std::to_string(za_dlugi) + " ma ponad " +
                                    std::to_string(NAJDLUZSZY_TEKST) + " bajtów.",
                                " is damaged: line " + std::to_string(za_dlugi) + " is longer than " +
                                    std::to_string(NAJDLUZSZY_TEKST) + " bytes.");
    // The message states how many lines were found, for instance "has 120 lines where 137 are
    // needed".
    if (surowe.size() < static_cast<std::size_t>(core::LICZBA_TEKSTOW))
        return jezyk == 1 ? plik + " has " + std::to_string(surowe.size()) + " lines where 137 are needed."
                          : plik + " ma " + std::to_string(surowe.size()) + " wierszy, a potrzeba 137.";
    // One encoding for the whole file, as the other readers take it.
    std::string razem;
    for (const auto& w : surowe) razem += w + '\n';
    wiersze = podziel_wiersze(tekst_z_bajtow(razem));
    for (std::size_t k = 1; k <= wiersze.size(); ++k) {
        const long n = numer_znacznika(wiersze[k - 1]);
        if (n >= 0 && static_cast<std::size_t>(n) != k)
            return plik +
                   po_jezyku(jezyk,
                             " jest uszkodzony: w wierszu " + std::to_string(k) + " stoi tekst nr " +
                                 std::to_string(n) + " (\"" + wiersze[k - 1] + "\"), więc wiersze są przesunięte.",
                             " is damaged: line " + std::to_string(k) + " holds text no. " + std::to_string(n) +
                                 " (\"" + wiersze[k - 1] + "\"), so its lines have moved.");
    }
    return {};
}

}  // namespace

std::string Blad_tekstow(const std::string& bytes, const std::string& nazwa, int jezyk) {
    std::vector<std::string> wiersze;
    // The lines read are discarded; only the message is kept.
    return sprawdz(bytes, nazwa, jezyk, wiersze);
}

std::string Teksty_z_bajtow(core::Model& m, const std::string& bytes, const std::string& nazwa, int jezyk) {
    std::vector<std::string> wiersze;
    std::string blad = sprawdz(bytes, nazwa, jezyk, wiersze);
    // Teksty is written only after a clean check, so a damaged file leaves the earlier texts in
    // place.
    if (blad.empty()) Teksty_z_wierszy(m, wiersze);
    return blad;
}

bool Wczytaj_teksty(core::Model& m, core::Port& port) {
    const std::string name = Plik_tekstow(m.jezyk);
    const bool gb = m.jezyk == 1;
    auto path = core::plik_programu(name);
    std::string powod;
    // No more is read than 137 lines at their longest can fill.
    auto bajty = core::czytaj_bajty(path, NAJWIECEJ_BAJTOW, &powod, m.jezyk);
    // Each failure ends here: the message gets a note that the computation stopped and a critical
    // icon, and the function returns false.
    auto stop = [&](const std::string& co) {
        port.komunikat(co + (gb ? "\nThe computation was stopped." : "\nObliczenia przerwano."),
                       gb ? "WARNING" : "UWAGA", core::Ikona::Krytyczna);
        return false;
    };
    if (!bajty) {
        // A reason filled in means the file is there but unreadable. No bytes and no reason is
        // reported as a missing file.
        if (!powod.empty())
            return stop(gb ? "The texts file " + name + " cannot be read: " + powod + "."
                           : "Nie można odczytać pliku tekstów " + name + ": " + powod + ".");
        return stop(gb ? "The texts file " + name + " is missing from the program folder (" +
                             path.parent_path().string() + ")."
                       : "Brak pliku tekstów " + name + " w folderze programu (" + path.parent_path().string() + ").");
    }
    const std::string blad = Teksty_z_bajtow(m, *bajty, name, m.jezyk);
    if (!blad.empty()) return stop(blad);
    return true;
}

}  // namespace core
