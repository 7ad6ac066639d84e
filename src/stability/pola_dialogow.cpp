#include "stability/pola_dialogow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/zrzut_wyboczenia.h"

namespace stability {

namespace {

bool jest_kodem(const std::string& kod, std::initializer_list<const char*> kody) {
    for (const char* k : kody)
        if (kod == k) return true;
    return false;
}

std::string pole(const char* rdzen, int i) { return std::string(rdzen) + "(" + std::to_string(i) + ")"; }

core::Odmowa do_pola(std::string kontrolka, bool zaznacz) {
    core::Odmowa o;
    o.kontrolka = std::move(kontrolka);
    o.zaznacz = zaznacz;
    return o;
}

// The title of every refused input, and of a failure of the program.
std::string tytul_uwagi(const core::Model& m) { return m.jezyk == 1 ? "WARNING" : "UWAGA"; }
std::string tytul_bledu(const core::Model& m) { return m.jezyk == 1 ? "Error" : "Błąd"; }

// A field refused inside the OK of the buckling-length dialog: told, and
// the run does not go on unless OK is pressed again.
void blad(core::Model& m, core::Port& port, const std::string& tekst) {
    port.komunikat(tekst, tytul_uwagi(m), core::Ikona::Wykrzyknik);
    m.Kontynuacja = 0;
}

// The frame case of plane p: the end conditions are asked in the frame
// dialog. False when the buckling-length dialog must stay open.
bool rama_plaszczyzny(core::Model& m, core::Port& port, int p) {
    m.Plaszczyzna_wyboczenia = static_cast<core::int16>(p);
    // A frame dialog that reports nothing counts as cancelled.
    m.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE;
    port.okno_modalne("Vq_GL1A", m);
    switch (m.Wynik_ramy) {
        case core::WYNIK_RAMY_RYGLE: {
            Blad_ramy przyczyna = Blad_ramy::Brak;
            if (Mi_slupa_ramy(m, &przyczyna)) return true;
            if (przyczyna == Blad_ramy::Mechanizm) {
                blad(m, port, Komunikat_mechanizmu(p, m.jezyk));
            } else {
                port.komunikat(m.jezyk == 1 ? "Other error" : "Inny błąd", tytul_bledu(m), core::Ikona::Wykrzyknik);
                m.Kontynuacja = 0;
            }
            return false;
        }
        case core::WYNIK_RAMY_SLUP2: return true;  // the two-segment dialog stored the factor
        default: return false;                     // cancelled: back to the dialog, the flag as it was
    }
}

// A field that reads two ways ("4,000" with a decimal point): told and
// refused, as a field that is no number is.
bool dwuznaczny(core::Model& m, core::Port& port, const std::string& tekst, const std::string& tytul) {
    if (!core::Przecinek_dwuznaczny(tekst, core::separator_dziesietny())) return false;
    port.komunikat(core::Tekst_przecinka(tekst, m.jezyk), tytul, core::Ikona::Wykrzyknik);
    m.Kontynuacja = 0;
    return true;
}

}  // namespace

bool Wiersz_skretny(const std::string& kod) { return jest_kodem(kod, {"dtsn", "krz1", "krts", "krtw", "cspw"}); }

bool Osie_katownika(const std::string& kod) { return jest_kodem(kod, {"knro", "krow", "kroA", "kroB"}); }

Otwarcie_Vq_Hm8A Otworz_Vq_Hm8A(core::Model& m) {
    // The lengths offered: the last check's, unless the member tab's
    // lengths changed since then, which are offered instead.
    const float tab[2] = {m.Lycr, m.Lzcr};
    float* domysl[2] = {&m.Domysl_Ly, &m.Domysl_Lz};
    for (int p = 0; p < 2; ++p) {
        float& oferowana = m.Dlugosci_zakladki_oferowane[static_cast<size_t>(p)];
        if (tab[p] != oferowana && tab[p] > 0) *domysl[p] = tab[p];
        oferowana = tab[p];
    }
    Otwarcie_Vq_Hm8A o;
    core::Dane_wyboczenia& w = m.Wyboczenie;
    for (int p = 0; p < 2; ++p) {
        int n = p == 0 ? m.Domysl_przyp_y : m.Domysl_przyp_z;
        if (n < 0 || n > 7) n = 1;
        o.przypadek[p] = n;
        w.Przyp_mi[p] = static_cast<core::int16>(n);
        if (const core::int16 rama = Rama_przypadku(n)) {
            o.Mi_przycisku[p] = MI_RAMY;
            w.Rama[p] = rama;
        } else {
            o.Mi_przycisku[p] = m.Mi_domyslne[static_cast<size_t>(n)];
            Wyczysc_dane_ramy(w, p, Rygle_konca2::Zostaja);
        }
    }
    return o;
}

std::optional<core::Odmowa> Przyjmij_Vq_Hm8A(core::Model& m, core::Port& port, const Pola_Vq_Hm8A& pola) {
    core::Dane_wyboczenia& w = m.Wyboczenie;
    const int jezyk = m.jezyk;

    // 1. The member lengths: a number above zero in each plane.
    for (int p = 0; p < 2; ++p) {
        float L = 0;
        if (pola.dane1[p]) {
            L = *pola.dane1[p];
        } else {
            if (dwuznaczny(m, port, pola.Text1[p], tytul_uwagi(m))) return do_pola(pole("Text1", p), true);
            const auto typed = core::Czytaj_pole(pola.Text1[p]);
            if (!typed) {
                // The field is named as the length's own refusals name it.
                blad(m, port,
                     std::string(jezyk == 1 ? "The member length (" : "Długość pręta (") + (p == 0 ? "y" : "z") +
                         "): " + typed.powod(jezyk));
                return do_pola(pole("Text1", p), false);
            }
            L = static_cast<float>(*typed);
        }
        w.Dlugosc_wybocz[p] = L;
        (p == 0 ? m.Domysl_Ly : m.Domysl_Lz) = L;
        if (auto odmowa = Odmowa_dlugosci(L, p, jezyk)) {
            port.komunikat(*odmowa, tytul_uwagi(m));
            return do_pola(pole("Text1", p), true);
        }
    }
    // 2. The typed factors of the planes that are no frame cases: read and
    // checked before anything is opened or written.
    std::array<float, 2> mi{};
    for (int p = 0; p < 2; ++p) {
        if (pola.Mi_przycisku[p] == MI_RAMY) continue;
        std::optional<float> v = pola.dane2[p];
        if (!v) {
            if (dwuznaczny(m, port, pola.Text2[p], tytul_uwagi(m))) return do_pola(pole("Text2", p), true);
            const auto typed = core::Czytaj_pole(pola.Text2[p]);
            if (!typed) {
                blad(m, port,
                     std::string(jezyk == 1 ? "The buckling length factor \u03bc"
                                            : "Współczynnik długości wyboczeniowej \u03bc") +
                         (p == 0 ? "y" : "z") + ": " + typed.powod(jezyk));
                return do_pola(pole("Text2", p), false);
            }
            v = static_cast<float>(*typed);
        }
        const int przypadek = p == 0 ? m.Domysl_przyp_y : m.Domysl_przyp_z;
        if (auto odmowa = Odmowa_wspolczynnika(*v, w.Dlugosc_wybocz[p], p, przypadek, jezyk)) {
            port.komunikat(*odmowa, tytul_uwagi(m));
            return do_pola(pole("Text2", p), true);
        }
        if (auto pytanie = Pytanie_wspolczynnika(*v, p, przypadek, jezyk))
            if (port.komunikat(*pytanie, tytul_uwagi(m), core::Ikona::Pytanie, core::Przyciski::TakNie) !=
                core::Odpowiedz::Tak)
                return do_pola(pole("Text2", p), true);
        mi[p] = *v;
    }

    // 3. The member lengths for the beam tool, line 3 of Vq_bel1.cfg; a
    // missing or short file is completed. Nothing reads the line back, so
    // a file that cannot be written is told and the check goes on.
    std::string powod;
    if (!Zapisz_dlugosci_dla_belki(m, w.Dlugosc_wybocz[0], w.Dlugosc_wybocz[1], &powod))
        port.komunikat(
            (jezyk == 1 ? "Cannot write the file Vq_bel1.cfg: " : "Nie można zapisać pliku Vq_bel1.cfg: ") + powod,
            tytul_bledu(m), core::Ikona::Wykrzyknik);

    // 4. The torsional defaults.
    if (pola.skret) {
        if (auto v = core::Czytaj_pole(pola.Text1[2])) m.Domysl_LT = *v;
        if (auto v = core::Czytaj_pole(pola.Text2[2]))
            m.Domysl_miT_1000 = static_cast<core::int16>(
                std::lround(std::clamp(static_cast<float>(*v) * 1000.0f, -32768.0f, 32767.0f)));
    }

    // 5. The two planes.
    for (int p = 0; p < 2; ++p) {
        w.Przyp_mi[p] = p == 0 ? m.Domysl_przyp_y : m.Domysl_przyp_z;
        const int n = w.Przyp_mi[p];
        if (const core::int16 rama = Rama_przypadku(n)) {
            w.Rama[p] = rama;
            w.Mi[p] = 0;
        } else {
            Wyczysc_dane_ramy(w, p, Rygle_konca2::Zostaja);
        }
        if (pola.Mi_przycisku[p] != MI_RAMY) {
            w.Mi[p] = mi[p];
            const float domyslny = n >= 0 && n <= 7 ? m.Mi_domyslne[static_cast<size_t>(n)] : 0;
            m.Mi_reczne[p] = mi[p] != domyslny ? -1 : 0;
        } else if (!rama_plaszczyzny(m, port, p)) {
            return core::Odmowa{};
        }
    }

    // 6. The torsional row, for the dump only.
    if (pola.skret) {
        if (auto v = core::Czytaj_pole(pola.Text1[2])) w.Dlugosc_skretna = *v;
        if (auto v = core::Czytaj_pole(pola.Text2[2])) w.Mi_skretne = *v;
    }
    // The dump is only a record for the user: a file that cannot be
    // written stops nothing.
    Zapisz_dane_wyboczenia(m);
    m.Kontynuacja = -1;
    return std::nullopt;
}

std::optional<core::Odmowa> Przyjmij_Vq_Hm9(core::Model& m, core::Port& port, const Pola_Vq_Hm9& pola) {
    const bool gb = m.jezyk == 1;
    const std::string tytul = tytul_uwagi(m);
    float L = 0;
    if (pola.dana) {
        L = *pola.dana;
    } else {
        if (dwuznaczny(m, port, pola.Text1, tytul)) return do_pola("Text1(1)", true);
        const auto typed = core::Czytaj_pole(pola.Text1);
        if (!typed) {
            // Named as the dialog captions the field in its case.
            const char* nazwa = pola.przypadek == 3
                                    ? (gb ? "Restraint spacing L" : "Rozstaw stężeń L")
                                    : (gb ? "Lateral-torsional buckling length L" : "Długość zwichrzenia L");
            port.komunikat(std::string(nazwa) + ": " + typed.powod(m.jezyk), tytul, core::Ikona::Wykrzyknik);
            m.Kontynuacja = 0;
            return do_pola("Text1(1)", false);
        }
        L = static_cast<float>(*typed);
    }
    m.Lscr = L;
    if (pola.przypadek != 1 && pola.przypadek != 3) {
        port.komunikat(gb ? "Choose the restraint case!" : "Musisz wybrać przypadek usztywnienia!", tytul);
        return core::Odmowa{};
    }
    if (auto odmowa = Odmowa_Lscr(L, pola.przypadek == 3, m.jezyk)) {
        port.komunikat(*odmowa, tytul);
        return do_pola("Text1(1)", true);
    }
    m.Kontynuacja = -1;
    return std::nullopt;
}

std::optional<core::Odmowa> Przyjmij_Vq_B3stez(core::Model& m, core::Port& port, const Pola_Vq_B3stez& pola) {
    const bool gb = m.jezyk == 1;
    const std::string tytul = tytul_uwagi(m);
    const core::int16 obciazenie = static_cast<core::int16>(pola.obciazenie < 0 ? 0 : pola.obciazenie);
    // Every field in turn: an empty one is 0, a text that is no number or
    // reads two ways is refused, naming the field, and nothing is stored.
    struct Pole {
        const std::string* tekst;
        const char* kontrolka;
        const char* pl;
        const char* en;
        const std::optional<float>* dana;
    };
    const Pole pola_[3] = {{&pola.Text2_A, "Text2(1)", "Moment MA", "Moment MA", &pola.dane_A},
                           {&pola.Text2_B, "Text2(2)", "Moment MB", "Moment MB", &pola.dane_B},
                           {&pola.Text2_przeslo, "Text2(0)", "Moment przęsłowy", "Span moment", &pola.dane_przeslo}};
    float v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && obciazenie == 0) break;
        if (*pola_[i].dana) {
            v[i] = **pola_[i].dana;
            continue;
        }
        const std::string& t = *pola_[i].tekst;
        const std::string nazwa = gb ? pola_[i].en : pola_[i].pl;
        if (t.find_first_not_of(" \t") == std::string::npos) {
            // 0, after its warning, in the dialog's language.
            port.ostrzezenie_liczby(
                nazwa + (gb ? ": Empty field - ZERO taken" : ": Puste pole - Przyjęto wartość ZERO"), tytul);
            v[i] = 0;
            continue;
        }
        if (core::Przecinek_dwuznaczny(t, core::separator_dziesietny())) {
            port.komunikat(nazwa + ": " + core::Tekst_przecinka(t, m.jezyk), tytul, core::Ikona::Wykrzyknik);
            return do_pola(pola_[i].kontrolka, true);
        }
        const auto x = core::Czytaj_pole(t);
        if (!x) {
            port.komunikat(nazwa + ": " + (gb ? "the text typed is not a number" : "wpisany tekst nie jest liczbą"),
                           tytul, core::Ikona::Wykrzyknik);
            return do_pola(pola_[i].kontrolka, true);
        }
        v[i] = *x;
    }
    m.Charobcs = obciazenie;
    m.Moment_A = v[0];
    m.Moment_B = v[1];
    m.Moment_przesla = v[2];
    return std::nullopt;
}

}  // namespace stability
