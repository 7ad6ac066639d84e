/*
 * Builds and parses the renderer's job file. The writer joins the mode line and two paths with CR
 * LF and stores them through an atomic write. The reader first checks the file's kind and size,
 * then decodes its bytes and splits them into lines. It validates the mode number and the optional
 * scale and margins, and resolves both report paths against the job file's own folder. Each
 * failure returns a reason in Wynik_zlecenia.blad and leaves zlecenie empty.
 */
#include "zlecenie.h"

#include <cmath>
#include <vector>

#include "core/files.h"
#include "czytnik.h"
#include "komunikaty.h"

namespace report_format {

// Page 2 gives "$a2.bmp"; the number is written as is, without padding.
std::string Nazwa_podgladu(int strona) { return "$a" + std::to_string(strona) + ".bmp"; }

std::string Tekst_zlecenia(std::string_view wiersz_trybu, const std::filesystem::path& raport,
                           const std::filesystem::path& naglowek) {
    std::string t(wiersz_trybu);
    // Each of the three lines ends with CR LF, the last one included.
    t += "\r\n" + raport.string() + "\r\n" + naglowek.string() + "\r\n";
    return t;
}

bool Zapisz_zlecenie(const std::filesystem::path& plik, std::string_view wiersz_trybu,
                     const std::filesystem::path& raport, const std::filesystem::path& naglowek, std::string* powod,
                     int jezyk) {
    // Written anew before every renderer run: no wait for the disk.
    return core::zapisz_atomowo(plik, Tekst_zlecenia(wiersz_trybu, raport, naglowek), powod, jezyk, false);
}

Wynik_zlecenia Czytaj_zlecenie_z_tekstu(std::string_view tekst, const std::filesystem::path& folder, int jezyk) {
    Wynik_zlecenia w;
    std::vector<std::string> wiersze = core::podziel_wiersze(std::string(tekst));
    // Lines past the third are ignored; the message reports the count found.
    if (wiersze.size() < 3) {
        w.blad = slowo(jezyk, "plik zlecenia ma ", "the job file has ") + std::to_string(wiersze.size()) +
                 slowo(jezyk, " wierszy, a potrzeba 3", " lines where 3 are needed");
        return w;
    }
    std::vector<std::string> pola = pola_rekordu(wiersze[0]);
    Zlecenie z;
    auto tryb = liczba_pola(pola[0]);
    // A fractional or unreadable mode becomes 0, which matches no mode, so "2.5" is refused just
    // as "x" is.
    const int t = tryb && *tryb == std::floor(*tryb) ? static_cast<int>(*tryb) : 0;
    if (t != PODGLAD_PLIK && t != DRUKUJ && t != DRUKUJ_Z_WYBOREM && t != ZAPISZ && t != PODGLAD) {
        w.blad = slowo(jezyk, "nieznany tryb zlecenia ", "unknown job mode ") + cytat(pola[0]);
        return w;
    }
    z.tryb = t;
    // The three optional numbers after the mode, in field order: scale, left margin, top and
    // bottom margin, each with an inclusive range such as 0.1 to 10 for the scale.
    struct Liczba_trybu {
        double* cel;
        double od, do_;
        const char* nazwa;
    } liczby[] = {{&z.skala, 0.1, 10, slowo(jezyk, "skala", "scale")},
                  {&z.margines_lewy, 0, 3, slowo(jezyk, "margines lewy", "left margin")},
                  {&z.margines_pionowy, 0, 3, slowo(jezyk, "margines pionowy", "top and bottom margin")}};
    for (std::size_t k = 0; k < 3; ++k) {
        if (k + 1 >= pola.size() || pola[k + 1].empty()) continue;  // left off: the default
        auto v = liczba_pola(pola[k + 1]);
        // A value outside its range stops the parse with a message naming the field, for example a
        // scale of 12.
        if (!v || *v < liczby[k].od || *v > liczby[k].do_) {
            w.blad = slowo(jezyk, "wiersz trybu: ", "mode line: ") + std::string(liczby[k].nazwa) + " " +
                     cytat(pola[k + 1]) +
                     slowo(jezyk, " jest nieczytelna lub poza zakresem", " is unreadable or out of range");
            return w;
        }
        *liczby[k].cel = *v;
    }
    // Blanks and one pair of quotes are stripped. Relativity is decided on a copy with backslashes
    // turned to slashes, but the unconverted text is what gets resolved: "raport.txt" becomes
    // folder/raport.txt.
    auto sciezka = [&](const std::string& zapisana) {
        std::string s = zapisana;
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
        std::string jednolita = s;
        for (char& c : jednolita)
            if (c == '\\') c = '/';
        if (std::filesystem::path(jednolita).is_relative()) return znajdz_zapisana_sciezke((folder / s).string());
        return znajdz_zapisana_sciezke(s);
    };
    // Blank path lines are refused before resolving, so an empty name is never turned into the
    // folder itself.
    if (wiersze[1].find_first_not_of(" \t") == std::string::npos ||
        wiersze[2].find_first_not_of(" \t") == std::string::npos) {
        w.blad = slowo(jezyk, "plik zlecenia nie podaje plików raportu", "the job file names no report files");
        return w;
    }
    z.raport = sciezka(wiersze[1]);
    z.naglowek = sciezka(wiersze[2]);
    w.zlecenie = z;
    return w;
}

Wynik_zlecenia Czytaj_zlecenie(const std::filesystem::path& plik, int jezyk) {
    Wynik_zlecenia w;
    // The limit is 64u << 10 = 65536 bytes; an empty reason means the file passed.
    if (std::string powod = Powod_nieczytelnosci(plik, 64u << 10, jezyk); !powod.empty()) {
        w.blad = slowo(jezyk, "plik zlecenia: ", "job file: ") + powod;
        return w;
    }
    auto bajty = core::czytaj_bajty(plik);
    if (!bajty) {
        w.blad = slowo(jezyk, "nie można odczytać pliku zlecenia ", "cannot read the job file ") + plik.string();
        return w;
    }
    // Relative report paths are resolved from the directory that holds the job file.
    return Czytaj_zlecenie_z_tekstu(core::tekst_z_bajtow(*bajty), plik.parent_path(), jezyk);
}

}  // namespace report_format
