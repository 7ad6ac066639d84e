/*
 * Keeps a frame column's girder data per buckling plane and turns it into the column's
 * buckling-length factor. The plane is 1 (z) when Plaszczyzna_wyboczenia is 1 and 0 (y) for any
 * other value. Ustaw_rygle records how many girders sit at each end, and Kolejnosc_slotow turns
 * that count into the slots the girder dialog visits. Zapisz_rygiel checks and stores one girder
 * per slot. Sztywnosci later reads those slots back, with the section's second moment and the
 * buckling length, to get the stiffnesses, the distribution factors and mu.
 */
#include "stability/rygle.h"

#include <cmath>

#include "core/pole_liczby.h"
#include "core/port.h"
#include "stability/dlugosc_wyboczeniowa.h"

namespace stability {

bool Obrazek_konca2(int b) { return (b >= 0 && b <= 2) || Slup_dwuodcinkowy(b); }
bool Slup_dwuodcinkowy(int b) { return b >= 6 && b <= 9; }

// Uklad_rygli packs both counts into one number: 1 girder at end 1 and 2 at end 2 give 2 x 2 + 1 =
// 5, which Kolejnosc_slotow turns into slots 0, 2, 3. The plane's Zapas_I fields are reset to 0
// whenever the arrangement is set.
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

// Slots 0 and 1 belong to end 1, and 2 and 3 to end 2, so end 1's slots always come first; 4 (two
// at end 1, one at end 2) gives 0, 1, 2. A code outside 1 to 6 still yields slot 0.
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
    // The frame's ends are the column's top (1) and bottom (2), as its
    // pictures mark them: a pair of their own, not the force ends a and b.
    const bool en = jezyk == 1;
    const bool gora = slot < 2;
    const bool pierwszy = slot == 0 || slot == 2;
    Podpisy_rygla p;
    p.koniec = en ? (gora ? "End 1 (top)" : "End 2 (bottom)") : (gora ? "Koniec 1 (górny)" : "Koniec 2 (dolny)");
    p.rygiel = en ? (pierwszy ? "First girder" : "Second girder") : (pierwszy ? "Pierwszy rygiel" : "Drugi rygiel");
    return p;
}

// A refused girder is a refused input: the program's warning title.
std::string Tytul_rygli(int jezyk) { return jezyk == 1 ? "WARNING" : "UWAGA"; }

bool Zapisz_rygiel(core::Model& m, core::Port& port, int slot, int koniec, const std::string& dlugosc,
                   const std::string& moment, std::optional<float> dana_dlugosc, std::optional<float> dany_moment) {
    const bool gb = m.jezyk == 1;
    auto odmowa = [&](const std::string& tekst) {
        port.komunikat(tekst, Tytul_rygli(m.jezyk), core::Ikona::Wykrzyknik);
        return false;
    };
    // A field that holds no number, or a number that reads two ways, is
    // refused with the field named.
    auto liczba = [&](const std::string& tekst, const char* pl, const char* en) -> std::optional<double> {
        const core::Pole_liczby v = core::Czytaj_pole(tekst);
        if (!v) odmowa(std::string(gb ? en : pl) + ": " + v.powod(m.jezyk));
        return v ? std::optional<double>(*v) : std::nullopt;
    };
    // The far end is checked before either number is read, so with no far end chosen the length
    // and moment texts are not looked at.
    if (koniec != 1 && koniec != 2)
        return odmowa(gb ? "Choose the support of the girder's far end"
                         : "Wskaż sposób podparcia drugiego końca rygla");
    auto L = liczba(dlugosc, "Długość rygla", "Girder length");
    if (!L) return false;
    if (dana_dlugosc) L = *dana_dlugosc;
    // The limit applies to the value actually stored, after a filled value has replaced the parsed
    // one.
    if (*L < 100) return odmowa(gb ? "Wrong girder length" : "Zła długość rygla");
    auto J = liczba(moment, "Moment bezwładności rygla", "Girder second moment of area");
    if (!J) return false;
    if (dany_moment) J = *dany_moment;
    if (*J < 10) return odmowa(gb ? "Wrong second moment of area of the girder" : "Zły moment bezwładności rygla");
    // A slot outside 0 to 3 is refused without a message, and only after all field checks have
    // passed.
    if (slot < 0 || slot > 3) return false;
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    auto& w = m.Wyboczenie;
    const auto s = static_cast<std::size_t>(slot);
    w.Koniec_rygla[s][static_cast<std::size_t>(p)] = static_cast<core::int16>(koniec);
    w.Dlugosc_rygla[s][static_cast<std::size_t>(p)] = static_cast<float>(*L);
    w.J_rygla[s][static_cast<std::size_t>(p)] = static_cast<float>(*J);
    return true;
}

// Any Rama other than 1 counts as non-sway here. The 0 for an unknown far end makes Sztywnosci
// give up on that girder.
double Wspolczynnik_rygla(core::int16 rama, core::int16 koniec) {
    if (koniec == 1) return rama == 1 ? 0.5 : 0.75;
    if (koniec == 2) return 1.0;
    return 0;
}

// Works in cm: L / 10 turns the mm lengths into cm, so I = 8000 cm4 with L = 4000 mm gives Kc =
// 8000 / 400 = 20 cm3. Each early return leaves ok false, with whatever was filled in so far.
Sztywnosci_ramy Sztywnosci(const core::Model& m, int p) {
    Sztywnosci_ramy s;
    p = p == 1 ? 1 : 0;
    const auto P = static_cast<std::size_t>(p);
    const auto& w = m.Wyboczenie;
    const double I = p == 0 ? m.Wlasciwosci.Jy : m.Wlasciwosci.Jz;
    const double L = w.Dlugosc_wybocz[P];
    if (!(L > 0) || !(I > 0) || !std::isfinite(I) || !std::isfinite(L)) return s;
    s.Kc = I / (L / 10);
    s.podparcie_konca2 = w.Podparcie_konca2[P];
    // The girders of one end take consecutive slots from od. A girder with no known far end, a
    // length not above 0 or a non-finite second moment stops the whole computation; its second
    // moment is taken as an absolute value.
    auto rygle = [&](int od, int ile, double& suma) {
        for (int k = od; k < od + ile; ++k) {
            const auto K = static_cast<std::size_t>(k);
            Rygiel_ramy r;
            r.slot = k;
            r.koniec = w.Koniec_rygla[K][P];
            r.I = std::fabs(static_cast<double>(w.J_rygla[K][P]));
            r.L = w.Dlugosc_rygla[K][P];
            r.c = Wspolczynnik_rygla(w.Rama[P], w.Koniec_rygla[K][P]);
            if (!(r.c > 0) || !(r.L > 0) || !std::isfinite(r.I)) return false;
            r.K = r.c * r.I / (r.L / 10);
            suma += r.K;
            s.rygle.push_back(r);
        }
        return true;
    };
    const int n1 = w.Rygle_konca1[P], n2 = w.Rygle_konca2[P];
    if (n1 < 0 || n1 > 2 || !rygle(0, n1, s.suma1)) return s;
    // A pinned base adds no stiffness, so eta2 = Kc / (Kc + 0) = 1. A clamped base counts as one
    // girder as stiff as the column, so eta2 = Kc / 2Kc = 0.5. Any other base code gives no
    // factor.
    switch (s.podparcie_konca2) {
        case 0:
            if (n2 < 0 || n2 > 2 || !rygle(2, n2, s.suma2)) return s;
            break;
        case 1: s.suma2 = 0; break;
        case 2: s.suma2 = s.Kc; break;
        default: return s;
    }
    const auto e1 = Wspolczynnik_eta(static_cast<float>(s.Kc), static_cast<float>(s.suma1));
    const auto e2 = Wspolczynnik_eta(static_cast<float>(s.Kc), static_cast<float>(s.suma2));
    if (!e1 || !e2) return s;
    s.eta1 = *e1;
    s.eta2 = *e2;
    const auto mi = Mi_z_eta(w.Rama[P], s.eta1, s.eta2);
    if (!mi) return s;
    s.mi = *mi;
    s.ok = true;
    return s;
}

}  // namespace stability
