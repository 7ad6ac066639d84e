// The report driver: the blocks of the member report in their order, then
// the closing lines (class 4 note, effective values, member-check note,
// final move and the comment).
#include "raport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bloki.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/port.h"
#include "nosnosc.h"
#include "slowa.h"
#include "strony.h"

namespace report {

Bloki_raportu Bloki_raportu::wlasciwe() {
    return {Vq_Wyniki::Pisz_dane,
            Vq_Wyniki::Pisz_wyboczenie_elementu,
            Vq_Wyniki::Pisz_nosnosc_przekroju,
            {Vq_Wyniki::Pisz_zwichrzenie_elementu, Vq_Wyniki::Pisz_warunki_elementu}};
}

}  // namespace report

namespace report::Vq_Wyniki {

using report_format::Indeks;
using report_format::Liczba;

bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z) { return Pisz_raport(m, port, z, Chwila_teraz()); }

bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila) {
    return Pisz_raport(m, port, z, chwila, Bloki_raportu::wlasciwe());
}

namespace {

// The page number at the top right of the body of the page: its band is
// the first of the page, so the renderer sets it at the same height on
// every page.
constexpr float CH_NUMERU = 3.2f;

void Pisz_numer_strony(Kontekst& k, float y, int numer) {
    k.plik.linia_tekstu("152.", y, k.m.Teksty[54]);
    k.plik.dalej(std::to_string(numer));
}

// The advance of a character of the text face (Liberation Sans) in em, by
// its first byte; a letter outside the table taken as wide as a capital.
double Szerokosc_znaku_em(unsigned char c) {
    static const char* waskie = " ,.:;'!|ijlIft[]()/-";
    if (c != 0 && std::strchr(waskie, c)) return 0.3;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.89;
    if (c >= 'A' && c <= 'Z') return 0.72;
    return c < 0x80 ? 0.56 : 0.72;
}

bool bajt_kontynuacji(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The width of a text in em; at the body height of 3.2 mm, times 3.2 mm.
double Em_tekstu(std::string_view t, std::size_t* zmierzone) {
    double em = 0;
    for (char c : t)
        if (!bajt_kontynuacji(c)) em += Szerokosc_znaku_em(static_cast<unsigned char>(c));
    if (zmierzone) *zmierzone += t.size();
    return em;
}

}  // namespace

std::vector<std::string> Zawin(const std::string& t, double szerokosc, std::size_t* zmierzone) {
    std::vector<std::string> wiersze;
    std::string biezacy;
    double szer_biezacego = 0;  // em of `biezacy`
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t j = t.find(' ', i);
        std::string slowo_ = t.substr(i, j == std::string::npos ? std::string::npos : j - i);
        i = j == std::string::npos ? t.size() : j + 1;
        // Each word measured once; the line's width is kept as it grows.
        const double szer_slowa = Em_tekstu(slowo_, zmierzone);
        const double proba = biezacy.empty() ? szer_slowa : szer_biezacego + Szerokosc_znaku_em(' ') + szer_slowa;
        if (proba * 3.2 <= szerokosc) {
            if (!biezacy.empty()) biezacy += ' ';
            biezacy += slowo_;
            szer_biezacego = proba;
            continue;
        }
        if (!biezacy.empty()) wiersze.push_back(biezacy);
        biezacy.clear();
        // A word longer than a line, cut at character boundaries: each
        // piece takes characters while they fit, at least one.
        std::size_t od = 0;
        double em = 0;
        if (szer_slowa * 3.2 > szerokosc) {
            for (std::size_t p = 0; p < slowo_.size();) {
                std::size_t q = p + 1;
                while (q < slowo_.size() && bajt_kontynuacji(slowo_[q])) ++q;
                const double z = Szerokosc_znaku_em(static_cast<unsigned char>(slowo_[p]));
                if (zmierzone) *zmierzone += q - p;
                if (p > od && (em + z) * 3.2 > szerokosc) {
                    wiersze.push_back(slowo_.substr(od, p - od));
                    od = p;
                    em = 0;
                }
                em += z;
                p = q;
            }
        } else {
            em = szer_slowa;
        }
        biezacy = slowo_.substr(od);
        szer_biezacego = em;
    }
    if (!biezacy.empty() || wiersze.empty()) wiersze.push_back(biezacy.empty() ? " " : biezacy);
    return wiersze;
}

namespace {

// Writes a block so that a page break never parts it: the block is
// written once aside to see how far down it reaches; when it does not fit
// on the rest of the page, the next page is started before it (a hint the
// renderer cannot fit on this page, then the page number as the new
// page's first band).
class Skladacz {
public:
    Skladacz(Kontekst& k) : k_(k), strony_(std::max<int>(1, k.m.Numer_strony_do_druku)) {
        miara_.czytaj(k.plik.tresc_pliku());
        Pisz_numer_strony(k_, static_cast<float>(GORA_TRESCI + WERSALIKI * CH_NUMERU), strony_.numer());
        miara_.czytaj(nowe());
    }

    template <class F>
    void blok(F&& pisz) {
        // Only a page that holds something already is left for the next.
        if (ma_tresc_ && !miesci_sie(pisz)) nowa_strona();
        pisz_tu(pisz);
    }

    // A block of `n` pieces (the lines of a long text) that may be parted
    // between pages after any piece, though not before its `najmniej`-th:
    // each page takes as many pieces as fit on it. `pisz(k, od, do_)`
    // writes pieces od .. do_ - 1 as a block of their own.
    template <class F>
    void blok_dzielony(std::size_t n, std::size_t najmniej, F&& pisz) {
        std::size_t od = 0;
        bool swieza = false;  // a page with nothing on it yet
        while (od < n) {
            auto czesc = [&pisz, &od](std::size_t ile) {
                return [&pisz, od, ile](Kontekst& kk) { pisz(kk, od, od + ile); };
            };
            auto miesci = [&](std::size_t ile) {
                auto c = czesc(ile);
                return miesci_sie(c);
            };
            const std::size_t reszta = n - od;
            const std::size_t minimum = std::min(reszta, od == 0 ? std::max<std::size_t>(najmniej, 1) : 1);
            std::size_t ile = 0;
            if (miesci(reszta)) ile = reszta;
            else if (miesci(minimum)) {
                // The most pieces that fit: lo fits, hi does not.
                std::size_t lo = minimum, hi = reszta;
                while (hi - lo > 1) {
                    const std::size_t s = lo + (hi - lo) / 2;
                    (miesci(s) ? lo : hi) = s;
                }
                ile = lo;
            }
            if (ile == 0) {
                if ((ma_tresc_ || od > 0) && !swieza) {
                    nowa_strona();
                    swieza = true;
                    continue;
                }
                ile = minimum;  // taller than a page: as much as must
            }
            auto c = czesc(ile);
            pisz_tu(c);
            od += ile;
            swieza = false;
            if (od < n) {
                nowa_strona();
                swieza = true;
            }
        }
    }

private:
    // The next page is begun: a hint the renderer cannot fit on this page,
    // then the page number as the new page's first band.
    void nowa_strona() {
        const float y_numeru = static_cast<float>(std::max<double>(k_.Pozycja_y, dol_) + 0.5 + WERSALIKI * CH_NUMERU);
        k_.plik.blok({"15, ", Liczba(static_cast<float>(WYSOKOSC_TRESCI - 0.5), "###0.0")});
        Pisz_numer_strony(k_, y_numeru, strony_.numer() + 1);
        miara_.czytaj(nowe());
        strony_.nowa(y_numeru - WERSALIKI * CH_NUMERU);
        dol_ = y_numeru;
        k_.Pozycja_y = y_numeru + 2;
    }

    template <class F>
    void pisz_tu(F& pisz) {
        pisz(k_);
        const Zasieg w = miara_.czytaj(nowe());
        if (!w.pusty()) {
            dol_ = std::max(dol_, w.dol);
            ma_tresc_ = true;
        }
    }

    // Whether the block fits on the rest of the page: written aside and
    // measured as it goes, and given up as soon as it reaches past the
    // page, which the rest of it cannot undo.
    template <class F>
    bool miesci_sie(F& pisz) {
        struct Nie_miesci {};
        report_format::Pisarz proba(k_.plik.plik());
        float y = k_.Pozycja_y, ys = k_.Pozycja_y_schematow;
        Kontekst kp{k_.m, k_.port, proba, y, ys, k_.folder};
        kp.Dol_ulamkow = k_.Dol_ulamkow;
        kp.Lokalizacja = k_.Lokalizacja;
        Miara_tresci miara = miara_;
        Zasieg z;
        std::size_t zmierzone = 0;
        auto zmierz = [&](const std::string& t) {
            const Zasieg d = miara.czytaj(std::string_view(t).substr(zmierzone));
            zmierzone = t.size();
            z.gora = std::min(z.gora, d.gora);
            z.dol = std::max(z.dol, d.dol);
            z.trzymaj_do = std::max(z.trzymaj_do, d.trzymaj_do);
            return strony_.miesci(z);
        };
        proba.przed_rekordem([&](const std::string& t) {
            if (t.size() - zmierzone >= 4096 && !zmierz(t)) throw Nie_miesci{};
        });
        try {
            pisz(kp);
        } catch (const Nie_miesci&) {
            return false;
        }
        return zmierz(proba.tresc_pliku());
    }

    std::string_view nowe() {
        const std::string& t = k_.plik.tresc_pliku();
        std::string_view v(t);
        v.remove_prefix(przeczytane_);
        przeczytane_ = t.size();
        return v;
    }

    Kontekst& k_;
    Strony strony_;
    Miara_tresci miara_;
    std::size_t przeczytane_ = 0;
    double dol_ = -1e300;
    bool ma_tresc_ = false;
};

// The notes after the checks: the class 4 note with the effective values
// a reported check used, and the note on the span of a member.
void Pisz_uwagi_koncowe(Kontekst& k) {
    const core::Model& m = k.m;
    float& y = k.Pozycja_y;
    const core::Wlasciwosci_przekroju& w = m.Wlasciwosci;
    // The effective values a reported check used: the section's own in a
    // section check; in a member check the member check's (location 0),
    // else that of the first end that formed one. The shared values hold
    // whatever the last location computed.
    auto uzyta = [&m](float core::Wartosci_lokalizacji::*pole) {
        if (m.Zadanie == 0) return m.Wartosci_lok[core::LOK_0].*pole;
        for (int lok : {core::LOK_0, core::LOK_A, core::LOK_B, core::LOK_P})
            if (m.Wartosci_lok[lok].*pole > 0.001f) return m.Wartosci_lok[lok].*pole;
        return 0.0f;
    };
    const float A_eff = uzyta(&core::Wartosci_lokalizacji::A_eff);
    const float Wy_eff = uzyta(&core::Wartosci_lokalizacji::Wy_eff);
    if (w.Przyczyna_kl4 > 0) {
        y += 5;
        // A fraction on the last line takes the height it needs: the note's
        // capitals (2.3 mm) keep 0.5 mm under its denominator.
        y = std::max(y, k.Dol_ulamkow + 2.8f);
        k.plik.linia_tekstu("3.", y, m.Teksty[25]);
    }
    if (A_eff > 0.001f) {
        k.plik.dalej(" A", true);
        k.plik.indeks("eff", Indeks::Maly);
        k.plik.linia_tekstu("", y, " = " + core::Formatuj_wg_wielkosci(A_eff) + " cm");
        k.plik.wykladnik("2");
    }
    if (Wy_eff > 0.001f) {
        k.plik.linia_tekstu("", y, "  W");
        k.plik.indeks("y,eff", Indeks::Maly);
        k.plik.linia_tekstu("", y, " = " + core::Formatuj_wg_wielkosci(Wy_eff) + " cm");
        k.plik.wykladnik("3");
    }
    // What the class line of the input data means.
    if (Klasa_w_danych(m)) {
        y = std::max(y + 5, k.Dol_ulamkow + 2.8f);
        k.plik.linia_tekstu("3.", y, W_jezyku(m, Slowo::Objasnienie_klasy));
        k.plik.indeks_i_dalej("y", ", V", Indeks::Duzy);
        k.plik.indeks_i_dalej("z", W_jezyku(m, Slowo::Objasnienie_klasy_koniec), Indeks::Duzy);
    }
}

// The closing lines: for each place checked its largest utilisation, the
// check that gives it and whether the place satisfies every check; then
// the same for the member as a whole.
void Pisz_zakonczenie(Kontekst& k) {
    const core::Model& m = k.m;
    float& y = k.Pozycja_y;
    struct Miejsce {
        int lok;
        std::string nazwa;
    };
    std::vector<Miejsce> miejsca;
    if (m.Zadanie == 0) {
        miejsca.push_back({core::LOK_0, W_jezyku(m, Slowo::Przekroj)});
    } else {
        miejsca.push_back({-1, W_jezyku(m, Slowo::Sprawdzenie_elementu)});
        miejsca.push_back({core::LOK_A, m.Teksty[TEKST_KONIEC] + "a"});
        miejsca.push_back({core::LOK_B, m.Teksty[TEKST_KONIEC] + "b"});
        miejsca.push_back({core::LOK_P, W_jezyku(m, Slowo::Przeslo)});
    }
    auto linia = [&](const std::string& nazwa, const Ocena* o, bool nieobliczone, const std::string& gdzie) {
        y += 4.5f;
        const bool spelniony = o && !nieobliczone && o->r <= 1.0f;
        std::string t = nazwa + ": ";
        if (o) t += W_jezyku(m, Slowo::Najwieksze_wytezenie) + F(o->r, "0.000") + " (" + gdzie;
        k.plik.linia_tekstu("3.", y, t);
        if (o) {
            for (const Czlon_wzoru& c : o->warunek) {
                k.plik.dalej(c.tekst);
                if (!c.indeks.empty()) k.plik.indeks_i_dalej(c.indeks, "", Indeks::Duzy);
            }
            k.plik.dalej(")");
        }
        if (nieobliczone) k.plik.dalej((o ? ", " : "") + W_jezyku(m, Slowo::Warunku_nie_obliczono));
        k.plik.dalej_pogrubione(W_jezyku(m, spelniony ? Slowo::Spelniony : Slowo::Nie_spelniony));
        k.plik.dalej(" ", true);
    };
    const Ocena* calosc = nullptr;
    bool calosc_nieobliczone = false;
    std::string gdzie_calosc;
    bool naglowek = false;
    for (const Miejsce& p : miejsca) {
        const Ocena* naj = nullptr;
        for (const Ocena& o : k.Oceny)
            if (o.lok == p.lok && (!naj || o.r > naj->r)) naj = &o;
        const bool nieobl = k.Nieobliczone[static_cast<std::size_t>(p.lok + 1)];
        if (!naj && !nieobl) continue;
        if (!naglowek) {
            y += 3;
            k.plik.linia_tekstu("3.", y + 1.5f, W_jezyku(m, Slowo::Wynik_sprawdzenia));
            y += 1.5f;
            naglowek = true;
        }
        linia(p.nazwa, naj, nieobl, "");
        calosc_nieobliczone = calosc_nieobliczone || nieobl;
        if (naj && (!calosc || naj->r > calosc->r)) {
            calosc = naj;
            gdzie_calosc = p.nazwa + ", ";
        }
    }
    // No force at all: nothing was checked, and the report says why.
    const bool bez_sil = std::all_of(m.Sily.begin(), m.Sily.end(), [](float v) { return std::fabs(v) < 0.01f; }) &&
                         std::fabs(m.M3y) < 0.01f && std::fabs(m.M3z) < 0.01f && m.Schemat_preta == 0 &&
                         m.Stan_sil_0 <= 0 && m.Stan_sil_a <= 0 && m.Stan_sil_b <= 0 && m.Stan_sil_p <= 0;
    if (!naglowek && bez_sil) {
        y += 4.5f;
        k.plik.linia_tekstu("3.", y + 1.5f, W_jezyku(m, Slowo::Wynik_bez_sil));
        y += 1.5f;
        return;
    }
    if (m.Zadanie != 0 && (calosc || calosc_nieobliczone))
        linia(W_jezyku(m, Slowo::Element), calosc, calosc_nieobliczone, gdzie_calosc);
}

}  // namespace

bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila, const Bloki_raportu& bloki) {
    return Pisz_raport(m, port, z, chwila, bloki, {});
}

bool Pisz_raport(core::Model& m, core::Port& port, Zmienne_okna& z, const Chwila& chwila, const Bloki_raportu& bloki,
                 const std::function<void(std::size_t)>& wyslano) {
    const std::filesystem::path folder = core::folder_programu();
    report_format::Pisarz plik(folder / PLIK_RAPORTU);
    if (!Pisz_naglowek(m, port, folder, chwila, plik)) return false;
    if (wyslano) plik.na_biezaco(PORCJA_NA_BIEZACO, wyslano, m.jezyk);
    Kontekst k{m, port, plik, z.Pozycja_y, z.Pozycja_y_schematow, folder};
    Skladacz sklad(k);

    sklad.blok([&](Kontekst& kk) { bloki.dane(kk); });
    k.Lokalizacja = -1;
    sklad.blok([&](Kontekst& kk) { bloki.statecznosc(kk); });
    for (const auto& dalej : bloki.statecznosc_dalej) sklad.blok([&](Kontekst& kk) { dalej(kk); });
    if (m.Stan_sil_0 > 0) {
        k.Lokalizacja = core::LOK_0;
        sklad.blok([&](Kontekst& kk) { bloki.nosnosc_przekroju(kk, m.Stan_sil_0, core::LOK_0); });
    }
    if (m.Stan_sil_a > 0) {
        k.Lokalizacja = core::LOK_A;
        sklad.blok([&](Kontekst& kk) { bloki.nosnosc_przekroju(kk, m.Stan_sil_a, core::LOK_A); });
    }
    if (m.Stan_sil_b > 0 && m.Koniec_b_pusty == 0) {
        k.Lokalizacja = core::LOK_B;
        sklad.blok([&](Kontekst& kk) {
            kk.plik.blok({"15, 28"});
            bloki.nosnosc_przekroju(kk, m.Stan_sil_b, core::LOK_B);
        });
    }
    if (m.Stan_sil_p > 0) {
        k.Lokalizacja = core::LOK_P;
        sklad.blok([&](Kontekst& kk) { bloki.nosnosc_przekroju(kk, m.Stan_sil_p, core::LOK_P); });
    }
    k.Lokalizacja = -1;

    // The notes after the checks, and the closing lines.
    sklad.blok([&](Kontekst& kk) { Pisz_uwagi_koncowe(kk); });
    sklad.blok([&](Kontekst& kk) { Pisz_klase_przekroju(kk); });
    sklad.blok([&](Kontekst& kk) {
        kk.Oceny = k.Oceny;
        kk.Nieobliczone = k.Nieobliczone;
        Pisz_zakonczenie(kk);
    });
    float& y = z.Pozycja_y;
    y += 4;
    plik.linia({"1,5.,", Liczba(y + 15, "###.0"), ",0,1"});
    if (!m.Tekst_komentarza.empty()) {
        // The comment wrapped to the width of its frame (x 6 to 161), the
        // frame as tall as its lines. A comment longer than the rest of the
        // page runs onto the next pages, each part in a frame of its own;
        // the heading keeps its first two lines with it.
        const std::vector<std::string> wiersze = Zawin(report_format::oczyszczona_tresc(m.Tekst_komentarza), 148);
        sklad.blok_dzielony(wiersze.size(), 2, [&](Kontekst& kk, std::size_t od, std::size_t do_) {
            float& yk = kk.Pozycja_y;
            if (od == 0) {
                kk.plik.blok({"15, 19"});
                yk += 4;
                kk.plik.linia_tekstu("5.", Liczba(yk, "###.0"), m.Teksty[46]);
            }
            yk += 5.5f;
            const float y0 = yk;
            for (std::size_t i = od; i < do_; ++i) {
                if (i > od) yk += 4.5f;
                kk.plik.linia_tekstu("8.", Liczba(yk, "###.0"), wiersze[i]);
            }
            const float srodek = (y0 + yk) / 2;
            kk.plik.ramka({"6,83.5,", Liczba(srodek, "###.0"), ",,155,", Liczba(6 + (yk - y0), "###0.0"), ",1"});
        });
    } else {
        plik.blok({"15, 19"});
    }

    std::string powod;
    if (!plik.zamknij(&powod, m.jezyk)) {
        // A result that is not a number stops the report: it is never shown.
        if (!plik.wiersz_nieskonczony().empty()) {
            port.komunikat(m.jezyk == 1 ? "The report is not shown: " + powod +
                                              ".\nA result could not be computed; check the input data "
                                              "(dimensions, lengths, forces)."
                                        : "Raportu nie pokazano: " + powod +
                                              ".\nWyniku nie dało się obliczyć; sprawdź dane wejściowe "
                                              "(wymiary, długości, siły).",
                           "Quorzel ", core::Ikona::Krytyczna);
            return false;
        }
        port.komunikat((m.jezyk == 1 ? "Cannot write the report file " : "Nie można zapisać pliku raportu ") +
                           plik.plik().string() + "\n" + powod,
                       "Quorzel ", core::Ikona::Krytyczna);
        return false;
    }
    return true;
}

std::string Z_nierownoscia(std::string t) {
    for (std::size_t i = 0; (i = t.find("<=", i)) != std::string::npos;) t.replace(i, 2, "≤");
    return t;
}

void Jedynka(Kontekst& k, float r, Opis_warunku warunek) {
    if (!std::isfinite(r)) return;
    k.plik.werdykt(r);
    k.Oceny.push_back({k.Lokalizacja, r, std::move(warunek)});
}

core::Tagged Wartosc_do_druku(float v) { return v; }

}  // namespace report::Vq_Wyniki
