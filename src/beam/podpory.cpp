/*
 * Keeps the beam's supports and length consistent. Slots 1 and 6 of the support arrays are the
 * beam's ends and slots 2 to 5 its intermediate supports. Numeruj_podpory repacks and numbers the
 * slots, and it runs after every edit here: reading Belkac.cfg, adding or removing a support,
 * changing an end's type, or setting a new length. Belkac.cfg is read through Podpory_z_wierszy
 * and written from Tekst_podpor. Every message goes through core::Port, in Polish or English as
 * the beam's jezyk selects.
 */
#include "podpory.h"

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "core/vq_bel1.h"

namespace beam {

namespace {

// Returns a reference to one of its arguments: the English text when jezyk is 1, the Polish one
// otherwise. The result is only valid while those arguments live, so callers use it within the
// same expression.
const std::string& po_jezyku(const Belka& b, const std::string& pl, const std::string& en) {
    return b.jezyk == 1 ? en : pl;
}

// A refusal is shown with the critical icon under the title TYTUL_UWAGA.
void odmowa(const Belka& b, core::Port& port, const std::string& pl, const std::string& en) {
    port.komunikat(po_jezyku(b, pl, en), TYTUL_UWAGA, core::Ikona::Krytyczna);
}

// Slots 2 to 5 hold intermediate supports; slots 1 and 6 are the left and right ends.
bool posrednia(int slot) { return slot >= 2 && slot <= 5; }

// Leaves the slot empty without repacking, so the caller must run Numeruj_podpory afterwards.
void oproznij(Belka& b, int slot) {
    b.Typy_podpor[slot] = PODPORA_BRAK;
    b.Polozenia_podpor[slot] = 0;
    b.Numery_podpor[slot] = 0;
}

// A position [m] as Belkac.cfg keeps it.
float jak_w_pliku(float x) {
    // Formats the value to three decimals and reads it back, so it keeps only what the file keeps
    // (whole millimetres). If the text does not read back, the value is kept as it was.
    const auto v = core::parsuj_liczbe(core::Formatuj_kropka(x, "####0.000"));
    return v ? static_cast<float>(*v) : x;
}

}  // namespace

// Gathers the present intermediate supports and sorts them by position, then writes them back from
// slot 2. The sort is stable, so two at one position keep their slot order. For example, slot 2
// empty, slot 3 at 4.0 and slot 4 at 1.5 become slot 2 at 1.5, slot 3 at 4.0, and slots 4 and 5
// empty.
void Numeruj_podpory(Belka& b) {
    struct Podpora {
        float x;
    };
    std::vector<Podpora> obecne;
    for (int s = 2; s <= 5; ++s)
        if (b.Typy_podpor[s] == PODPORA_JEST) obecne.push_back({b.Polozenia_podpor[s]});
    std::stable_sort(obecne.begin(), obecne.end(), [](const Podpora& p, const Podpora& q) { return p.x < q.x; });
    for (int s = 2; s <= 5; ++s) {
        const size_t k = static_cast<size_t>(s - 2);
        if (k < obecne.size()) {
            b.Typy_podpor[s] = PODPORA_JEST;
            b.Polozenia_podpor[s] = obecne[k].x;
        } else {
            b.Typy_podpor[s] = PODPORA_BRAK;
            b.Polozenia_podpor[s] = 0;
        }
    }
    // A left end whose type is below KONIEC_WOLNY carries support number 1. A free left end gets
    // 0, so the first intermediate support becomes number 1.
    int n = b.Typy_podpor[1] < KONIEC_WOLNY ? 1 : 0;
    b.Numery_podpor[1] = static_cast<int16>(n);
    for (int s = 2; s <= 5; ++s) {
        if (b.Typy_podpor[s] == PODPORA_JEST) b.Numery_podpor[s] = static_cast<int16>(++n);
        else b.Numery_podpor[s] = 0;
    }
    if (b.Typy_podpor[6] < KONIEC_WOLNY) b.Numery_podpor[6] = static_cast<int16>(++n);
    else b.Numery_podpor[6] = 0;
    // The count equals the last number given. For example, a free left end, two intermediate
    // supports and a pinned right end give numbers 0, 1, 2, 3 and a count of 3.
    b.Liczba_podpor = static_cast<int16>(n);
}

void Podpory_domyslne(Belka& b) {
    // Element 0 is unused. The right end's position in slot 6 is always the beam's length.
    b.Typy_podpor = {0, KONIEC_PRZEGUB, PODPORA_BRAK, PODPORA_BRAK, PODPORA_BRAK, PODPORA_BRAK, KONIEC_PRZEGUB};
    b.Polozenia_podpor = {0, 0, 0, 0, 0, 0, 6.0f};
    b.Typ_konca_lewego = KONIEC_PRZEGUB;
    b.Typ_konca_prawego = KONIEC_PRZEGUB;
    b.Dlugosc_belki = 6.0f;
    Numeruj_podpory(b);
}

std::string Tekst_podpor(const Belka& b) {
    std::string t;
    for (int s = 1; s <= 6; ++s) {
        const int typ = b.Typy_podpor[s];
        // A non-negative type gets a leading blank, and the text is padded to 14 characters so the
        // position starts in column 15.
        std::string w = (typ < 0 ? "" : " ") + std::to_string(typ) + " ";
        w.resize(14, ' ');
        // Empty intermediate slots are written with position 0, whatever the array holds.
        const float x = posrednia(s) && typ == PODPORA_BRAK ? 0.0f : b.Polozenia_podpor[s];
        w += core::Formatuj_kropka(x, "####0.000");
        t += w + "\r\n";
    }
    return t;
}

// Everything is parsed into local arrays first, so each early false return leaves the beam
// untouched. Lines beyond the sixth are ignored.
bool Podpory_z_wierszy(Belka& b, const std::vector<std::string>& wiersze, int* porzucone) {
    if (wiersze.size() < 6) return false;
    std::array<int16, 7> typy{};
    std::array<float, 7> x{};
    for (int s = 1; s <= 6; ++s) {
        auto pola = core::Pola_liczbowe(wiersze[static_cast<size_t>(s - 1)]);
        // Each line needs a readable type and a finite position.
        if (pola.size() < 2 || !pola[0] || !pola[1] || !std::isfinite(*pola[1])) return false;
        const double t = *pola[0];
        // A type with a fractional part, such as 1.5, is refused.
        if (t != std::floor(t)) return false;
        const bool koniec = s == 1 || s == 6;
        // The ends accept only the three end types, and intermediate slots only present or absent.
        if (koniec ? !(t == KONIEC_PRZEGUB || t == KONIEC_UTWIERDZ || t == KONIEC_WOLNY)
                   : !(t == PODPORA_JEST || t == PODPORA_BRAK))
            return false;
        // Positions beyond a million metres are refused.
        if (std::fabs(*pola[1]) > 1e6) return false;
        typy[s] = static_cast<int16>(t);
        // Taken as the file would keep it (whole millimetres), so that
        // what is read is written back the same.
        x[s] = jak_w_pliku(static_cast<float>(*pola[1]));
    }
    // Written as a negation so that a NaN length is also refused.
    if (!(x[6] > 0)) return false;
    // The left end is always at 0, whatever the file says.
    x[1] = 0;
    int zle = 0;
    for (int s = 2; s <= 5; ++s) {
        if (typy[s] == PODPORA_BRAK) x[s] = 0;
        else if (!(x[s] > 0 && x[s] < x[6])) {
            typy[s] = PODPORA_BRAK;
            x[s] = 0;
            ++zle;
        }
    }
    b.Typy_podpor = typy;
    b.Polozenia_podpor = x;
    b.Typ_konca_lewego = typy[1];
    b.Typ_konca_prawego = typy[6];
    b.Dlugosc_belki = x[6];
    // Sorts the supports first, so the pass below walks them from left to right.
    Numeruj_podpory(b);
    // A support that falls on an end or on its neighbour (the file keeps
    // whole millimetres) would make a span of no length.
    double poprzednia = 0;
    for (int s = 2; s <= 5; ++s) {
        if (b.Typy_podpor[s] != PODPORA_JEST) continue;
        const double p = b.Polozenia_podpor[s];
        // Each support is measured against the last one kept (starting from the left end at 0) and
        // against the right end. For example, with L = 6, supports at 3.0 and 3.0005 keep only
        // 3.0.
        if (p - poprzednia < ODSTEP_PODPOR_MIN - 1e-7 || x[6] - p < ODSTEP_PODPOR_MIN - 1e-7) {
            oproznij(b, s);
            ++zle;
        } else {
            poprzednia = p;
        }
    }
    // Repacks the slots again after supports were dropped.
    Numeruj_podpory(b);
    if (porzucone) *porzucone = zle;
    return true;
}

void Czytaj_podpory(Belka& b, core::Port& port) {
    const auto sciezka = core::plik_programu(PLIK_PODPOR);
    std::string powod;
    auto wiersze = core::czytaj_wiersze(sciezka, &powod, b.jezyk);
    // When the file cannot be read, the default beam is set up.
    if (!wiersze) {
        // Nothing has stored the supports yet, or the file cannot be read.
        Podpory_domyslne(b);
        // An empty reason gets no message; only a reported failure is told.
        if (!powod.empty())
            port.komunikat(po_jezyku(b,
                                     "Nie można odczytać podpór: " + powod +
                                         " - przyjęto belkę swobodnie podpartą o długości 6000 mm.",
                                     "The supports cannot be read: " + powod +
                                         " - a simply supported beam of 6000 mm is taken instead."),
                           TYTUL_UWAGA, core::Ikona::Wykrzyknik);
        return;
    }
    int porzucone = 0;
    // A file that reads but does not parse also gives the default beam, with a message naming the
    // file.
    if (!Podpory_z_wierszy(b, *wiersze, &porzucone)) {
        Podpory_domyslne(b);
        port.komunikat(po_jezyku(b,
                                 "Plik " + sciezka.string() +
                                     " jest uszkodzony - przyjęto belkę swobodnie podpartą "
                                     "o długości 6000 mm.",
                                 "The file " + sciezka.string() +
                                     " is damaged - a simply supported beam of 6000 mm "
                                     "is taken instead."),
                       TYTUL_UWAGA, core::Ikona::Wykrzyknik);
        return;
    }
    // The supports that did read are kept; the message only tells that some were left out.
    if (porzucone > 0)
        port.komunikat(po_jezyku(b,
                                 "Plik " + sciezka.string() +
                                     ": pominięto podpory pośrednie leżące poza belką "
                                     "lub bliżej niż 1 mm od innej podpory.",
                                 "The file " + sciezka.string() +
                                     ": intermediate supports lying off the beam or closer than "
                                     "1 mm to another support are left out."),
                       TYTUL_UWAGA, core::Ikona::Wykrzyknik);
}

bool Zapisz_podpory(const Belka& b, core::Port& port) {
    const auto sciezka = core::plik_programu(PLIK_PODPOR);
    std::string powod;
    // The whole text goes to the file in one atomic write; on failure the reason is shown with the
    // critical icon.
    if (core::zapisz_atomowo(sciezka, Tekst_podpor(b), &powod, b.jezyk)) return true;
    port.komunikat(po_jezyku(b, "Nie można zapisać pliku " + sciezka.string() + ": " + powod,
                             "Cannot write the file " + sciezka.string() + ": " + powod),
                   TYTUL_UWAGA, core::Ikona::Krytyczna);
    return false;
}

void Czytaj_plaszczyzne(Belka& b, core::Port& port) {
    const auto sciezka = core::plik_programu(core::PLIK_VQ_BEL1);
    std::string powod;
    // The parser is given the read result even when reading failed, and its answer sets the plane
    // and moments in either case.
    const auto d = core::Czytaj_Vq_bel1(core::czytaj_wiersze(sciezka, &powod, b.jezyk));
    b.Plaszczyzna = static_cast<int16>(d.Plaszczyzna);
    b.J_plaszczyzn[0] = d.J_plaszczyzn[0];
    b.J_plaszczyzn[1] = d.J_plaszczyzn[1];
    // The moments are indexed by the plane, so this relies on the parser giving plane 0 or 1.
    b.J_belki = b.J_plaszczyzn[b.Plaszczyzna];
    if (!d.plik_jest)
        port.komunikat(po_jezyku(b,
                                 (powod.empty() ? "Nie można odczytać momentów bezwładności z pliku " + sciezka.string()
                                                : "Nie można odczytać momentów bezwładności: " + powod) +
                                     " - przyjęto 0; podaj moment bezwładności belki.",
                                 (powod.empty() ? "The second moments of area cannot be read from " + sciezka.string()
                                                : "The second moments of area cannot be read: " + powod) +
                                     " - 0 is taken; give the beam's second moment of area."),
                       TYTUL_UWAGA, core::Ikona::Wykrzyknik);
    else if (d.zly_wiersz != 0) {
        const std::string nr = std::to_string(d.zly_wiersz);
        port.komunikat(po_jezyku(b,
                                 "Plik " + sciezka.string() + " jest uszkodzony: wiersz " + nr +
                                     (d.zly_wiersz == 1 ? " nie podaje płaszczyzny 0 ani 1"
                                                        : " nie podaje dwóch momentów bezwładności") +
                                     ". Przyjęto wartości domyślne: płaszczyzna xz, momenty bezwładności 0; "
                                     "podaj moment bezwładności belki.",
                                 "The file " + sciezka.string() + " is damaged: line " + nr +
                                     (d.zly_wiersz == 1 ? " does not give the plane 0 or 1"
                                                        : " does not give two second moments of area") +
                                     ". The defaults are taken: plane xz, second moments 0; "
                                     "give the beam's second moment of area."),
                       TYTUL_UWAGA, core::Ikona::Wykrzyknik);
    }
}

float Na_liczbe_z_grupami(const std::string& tekst, core::Port& port) {
    std::string t;
    for (size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        // Blanks are dropped only between digits. For example, "12 000" becomes "12000" and "1
        // 234,5" becomes "1234,5", while "12 kN" and a trailing blank stay as typed.
        if (c == ' ') {
            // A blank with a digit on both sides separates digit groups.
            const bool cyfra_przed = !t.empty() && t.back() >= '0' && t.back() <= '9';
            // Looks past a run of blanks, so each blank in "1   000" is dropped.
            const size_t j = tekst.find_first_not_of(' ', i);
            const bool cyfra_po = j != std::string::npos && tekst[j] >= '0' && tekst[j] <= '9';
            if (cyfra_przed && cyfra_po) continue;
        }
        t += c;
    }
    return core::Na_liczbe(t, port);
}

std::optional<double> Liczba_pola(const std::string& tekst) {
    const core::Pole_liczby v = core::Czytaj_pole(tekst);
    return v ? std::optional<double>(*v) : std::nullopt;
}

std::string Odmowa_pola(const Belka& b, const std::string& nazwa, const std::string& tekst) {
    // A field holding only blanks and tabs counts as empty.
    const bool pusty = tekst.find_first_not_of(" \t") == std::string::npos;
    // A number that reads two ways gets its own explanation from core::Tekst_przecinka before the
    // empty or not-a-number cases are checked.
    if (core::Czytaj_pole(tekst).stan() == core::Stan_pola::Dwuznaczny)
        return nazwa + ": " + core::Tekst_przecinka(tekst, b.jezyk) + ".";
    if (b.jezyk == 1)
        return nazwa + (pusty ? ": the field is empty - type a number." : ": the text typed is not a number.");
    return nazwa + (pusty ? ": pole jest puste - wpisz liczbę." : ": wpisany tekst nie jest liczbą.");
}

std::string Odmowa_dlugosci(const Belka& b, const std::string& nazwa, double L_mm) {
    // Both limits are inclusive. A NaN fails both comparisons and so is refused.
    if (L_mm >= DLUGOSC_MIN_MM && L_mm <= DLUGOSC_MAX_MM) return {};
    const std::string v = core::liczba_krotka(L_mm);
    if (b.jezyk == 1) return nazwa + ": " + v + " mm lies outside 1 mm to 1 000 000 mm (1 000 m).";
    return nazwa + ": " + v + " mm leży poza zakresem od 1 mm do 1 000 000 mm (1 000 m).";
}

std::string Odmowa_J(const Belka& b, const std::string& nazwa, double J) {
    // The upper limit lies just below the largest single-precision value; NaN is refused here too.
    if (J >= J_MIN && J <= 3.0e38) return {};
    const std::string v = core::liczba_krotka(J);
    if (b.jezyk == 1) return nazwa + ": " + v + " cm⁴ is refused: the least second moment of area taken is 0.01 cm⁴.";
    return nazwa + ": " + v + " cm⁴ nie jest przyjmowane: najmniejszy moment bezwładności to 0,01 cm⁴.";
}

// Applies the same tests as Ustaw_dlugosc, so the list foretells exactly what it will do. Supports
// at or beyond L go, point loads strictly beyond L move, distributed loads starting at or beyond L
// go, and those ending beyond L are clipped.
std::vector<std::string> Zmiany_dlugosci(const Belka& b, float L) {
    std::vector<std::string> z;
    // A length that Ustaw_dlugosc would refuse changes nothing, so the list is empty.
    if (!(L > 0) || !std::isfinite(L)) return z;
    const bool en = b.jezyk == 1;
    auto m = [](float x) { return core::liczba_krotka(x) + " m"; };
    for (int s = 2; s <= 5; ++s)
        if (b.Typy_podpor[s] == PODPORA_JEST && b.Polozenia_podpor[s] >= L)
            z.push_back(en ? "the intermediate support at x = " + m(b.Polozenia_podpor[s]) + " is removed"
                           : "podpora pośrednia w x = " + m(b.Polozenia_podpor[s]) + " zostanie usunięta");
    for (int i = 1; i <= b.Liczba_sil; ++i)
        if (b.Sila_a[i] > L)
            z.push_back(en ? "force no. " + std::to_string(i) + " moves from a = " + m(b.Sila_a[i]) + " to " + m(L)
                           : "siła nr " + std::to_string(i) + " przesunie się z a = " + m(b.Sila_a[i]) + " na " + m(L));
    for (int i = 1; i <= b.Liczba_momentow; ++i)
        if (b.Mom_a[i] > L)
            z.push_back(en ? "moment no. " + std::to_string(i) + " moves from a = " + m(b.Mom_a[i]) + " to " + m(L)
                           : "moment nr " + std::to_string(i) + " przesunie się z a = " + m(b.Mom_a[i]) + " na " +
                                 m(L));
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        if (b.Obc_a[i] >= L)
            z.push_back(en ? "distributed load no. " + std::to_string(i) + " (from " + m(b.Obc_a[i]) + ") is removed"
                           : "obciążenie ciągłe nr " + std::to_string(i) + " (od " + m(b.Obc_a[i]) +
                                 ") zostanie usunięte");
        else if (b.Obc_b[i] > L)
            z.push_back(en ? "distributed load no. " + std::to_string(i) + " is clipped: it ends at " + m(L) +
                                 " instead of " + m(b.Obc_b[i])
                           : "obciążenie ciągłe nr " + std::to_string(i) + " zostanie przycięte: skończy się na " +
                                 m(L) + " zamiast " + m(b.Obc_b[i]));
    }
    return z;
}

bool Ustaw_dlugosc(Belka& b, float L, core::Port& port) {
    if (!(L > 0) || !std::isfinite(L)) {
        odmowa(b, port, "Długość belki musi być większa od zera - zachowano poprzednią długość.",
               "The beam length must be greater than zero - the previous length is kept.");
        return false;
    }
    // The right end's position and the length are set together, keeping them equal.
    b.Polozenia_podpor[6] = L;
    b.Dlugosc_belki = L;
    for (int s = 2; s <= 5; ++s)
        if (b.Typy_podpor[s] == PODPORA_JEST && b.Polozenia_podpor[s] >= L) oproznij(b, s);
    Numeruj_podpory(b);
    auto przytnij = [L](float& x) {
        if (x > L) x = L;
    };
    for (int i = 1; i <= b.Liczba_sil; ++i) przytnij(b.Sila_a[i]);
    for (int i = 1; i <= b.Liczba_momentow; ++i) przytnij(b.Mom_a[i]);
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        przytnij(b.Obc_a[i]);
        przytnij(b.Obc_b[i]);
    }
    // A distributed load that the new end leaves with no length goes.
    int n = 0;
    for (int i = 1; i <= b.Liczba_obc_ciaglych; ++i) {
        // After clipping, a load that started at or beyond L lies from L to L and is skipped. For
        // example, of three loads with the second from 5 to 7 and L = 4, the third moves to entry
        // 2 and the count becomes 2.
        if (!(b.Obc_b[i] > b.Obc_a[i]) && b.Obc_a[i] >= L) continue;
        // Since n never exceeds i, copying downward never overwrites an entry not yet read.
        ++n;
        b.Obc_qa[n] = b.Obc_qa[i];
        b.Obc_qb[n] = b.Obc_qb[i];
        b.Obc_a[n] = b.Obc_a[i];
        b.Obc_b[n] = b.Obc_b[i];
        b.Obc_wsp[n] = b.Obc_wsp[i];
        b.Obc_qa_obl[n] = b.Obc_qa_obl[i];
        b.Obc_qb_obl[n] = b.Obc_qb_obl[i];
    }
    // Entries past the new count are zeroed.
    for (int i = n + 1; i <= b.Liczba_obc_ciaglych; ++i)
        b.Obc_qa[i] = b.Obc_qb[i] = b.Obc_a[i] = b.Obc_b[i] = b.Obc_wsp[i] = b.Obc_qa_obl[i] = b.Obc_qb_obl[i] = 0;
    b.Liczba_obc_ciaglych = static_cast<int16>(n);
    return true;
}

bool Dodaj_podpore(Belka& b, float x_mm, core::Port& port) {
    const float L = b.Polozenia_podpor[6];
    const double x = x_mm / 1000.0;
    // Compared in millimetres. A support exactly at the end passes this check and is caught by the
    // 1 mm test below.
    if (L * 1000.0 < x_mm) {
        odmowa(b, port, "Podpora poza końcem belki!", "Podpora poza końcem belki!");
        return false;
    }
    // Written as a negation so a NaN position is refused too.
    if (!(x > 0)) {
        odmowa(b, port, "Podpora pośrednia musi stać na prawo od lewego końca belki (x > 0 mm).",
               "An intermediate support must stand right of the beam's left end (x > 0 mm).");
        return false;
    }
    for (int s = 1; s <= 6; ++s) {
        // Both ends take part in these tests, so a support cannot stand next to an end.
        if (b.Typy_podpor[s] == PODPORA_BRAK) continue;
        const double p = b.Polozenia_podpor[s];
        // A 5 % window around each support: for one at 2 m, any x from 1.9 to 2.1 m is refused.
        // The left end at 0 has an empty window, so only the 1 mm test applies there.
        if (0.95 * p < x && x < 1.05 * p) {
            odmowa(b, port, "Ta podpora byłaby za blisko innej podpory lub końca wspornika!",
                   "Ta podpora byłaby za blisko innej podpory lub końca wspornika!");
            return false;
        }
        // Belkac.cfg keeps positions to the millimetre: two supports closer
        // than that would come back as one, a span of no length.
        // (A tenth of a micrometre allowed for the single-precision positions.)
        if (std::fabs(x - p) < ODSTEP_PODPOR_MIN - 1e-7) {
            odmowa(b, port, "Podpora byłaby bliżej niż 1 mm od innej podpory lub końca belki.",
                   "The support would lie closer than 1 mm to another support or to an end of the beam.");
            return false;
        }
    }
    // The support takes the first empty slot; the renumbering then sorts it into place by
    // position.
    for (int s = 2; s <= 5; ++s) {
        if (b.Typy_podpor[s] != PODPORA_BRAK) continue;
        b.Typy_podpor[s] = PODPORA_JEST;
        b.Polozenia_podpor[s] = static_cast<float>(x);
        Numeruj_podpory(b);
        return true;
    }
    odmowa(b, port, "Belka ma już cztery podpory pośrednie - więcej nie można dodać.",
           "The beam already has four intermediate supports - no more can be added.");
    return false;
}

bool Usun_podpore(Belka& b, int c, core::Port& port) {
    // Here c is a support number as Numeruj_podpory gives it, not a slot.
    if (c == 0) {
        odmowa(b, port, "Nie ma takiej podpory", "Nie ma takiej podpory");
        return false;
    }
    if (c == 1) {
        odmowa(b, port, "Dla podpory na końcu pręta użyj przycisku <Zmień lewy koniec>",
               "Dla podpory na końcu pręta użyj przycisku <Zmień lewy koniec>");
        return false;
    }
    // The highest number is taken to be the right end.
    if (c == b.Liczba_podpor) {
        odmowa(b, port, "Dla podpory na końcu pręta użyj przycisku <Zmień prawa koniec>",
               "Dla podpory na końcu pręta użyj przycisku <Zmień prawa koniec>");
        return false;
    }
    if (c > b.Liczba_podpor) {
        odmowa(b, port, "Nie ma takiej podpory", "Nie ma takiej podpory");
        return false;
    }
    // A negative c matches no slot and returns false without a message.
    for (int s = 2; s <= 5; ++s) {
        if (b.Numery_podpor[s] == c && b.Typy_podpor[s] == PODPORA_JEST) {
            oproznij(b, s);
            Numeruj_podpory(b);
            return true;
        }
    }
    return false;
}

void Zmien_koniec(Belka& b, bool lewy) {
    const int s = lewy ? 1 : 6;
    // The type advances by one modulo 3, so an end's type stays within 0 to 2.
    const int16 nowy = static_cast<int16>((b.Typy_podpor[s] + 1) % 3);
    b.Typy_podpor[s] = nowy;
    // The end type is also kept in Typ_konca_lewego or Typ_konca_prawego, which must stay equal to
    // the slot's type.
    if (lewy) b.Typ_konca_lewego = nowy;
    else b.Typ_konca_prawego = nowy;
    // Freeing or fixing an end shifts the numbers of all supports to its right.
    Numeruj_podpory(b);
}

bool Przyjmij_wpis_podpory(Belka& b, const std::string& tekst, core::Port& port) {
    const auto v = Liczba_pola(tekst);
    if (!v) {
        const bool en = b.jezyk == 1;
        // The refusal names the field by the prompt's mode: a number when removing, a distance
        // otherwise.
        const std::string nazwa = b.Tryb_podpory == 2 ? (en ? "The support's number" : "Numer podpory")
                                                      : (en ? "The support's distance" : "Odległość podpory");
        port.komunikat(Odmowa_pola(b, nazwa, tekst), TYTUL_UWAGA, core::Ikona::Krytyczna);
        return false;
    }
    b.Podpora_wpis = static_cast<float>(*v);
    if (b.Tryb_podpory == 2) {
        // Rounded down, so 2.7 gives 2 and -0.5 gives -1. A value of 1000 or more in size becomes
        // 0, which Usun_podpore refuses as no such support.
        const double c = std::floor(b.Podpora_wpis);
        b.Podpora_numer = static_cast<int16>(std::fabs(c) < 1000 ? c : 0);
    }
    return true;
}

}  // namespace beam
