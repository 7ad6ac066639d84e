/*
 * Measures how far runs of body records reach down the page and decides whether a block still
 * fits. Miara_tresci::czytaj reads records in batches, turns each kind's relative or omitted y
 * into a body y from state kept across calls, and widens a Zasieg with every visible element.
 * Strony::miesci compares that reach with the current page's lowest line, and Strony::nowa moves
 * the composition onto a new page.
 */
#include "strony.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "report_format/czytnik.h"

namespace report {

namespace {

// Empty or blank-only text is invisible: it moves the running y but never widens the reach.
bool widoczny(const std::string& t) { return t.find_first_not_of(" \t") != std::string::npos; }

}  // namespace

Zasieg Miara_tresci::czytaj(std::string_view tekst) {
    using namespace report_format;
    Zasieg z;
    // A hint keeps n mm from the top of the first visible element after it
    // (in this run or a later one).
    auto element = [&](double gora, double dol) {
        z.gora = std::min(z.gora, gora);
        z.dol = std::max(z.dol, dol);
        if (hint_ > 0) z.trzymaj_do = std::max(z.trzymaj_do, gora + hint_);
        // Cleared after any element, so a hint only keeps the first element that follows it.
        hint_ = -1;
    };
    auto y_z = [&](const Wsp_y& y, double poprzedni) {
        switch (y.rodzaj) {
            case Wsp_y::Rodzaj::Brak: return poprzedni;
            case Wsp_y::Rodzaj::Bezwzgledna: return y.wartosc;
            // Relative y always adds to the last text's y, even for segments, pictures and frames.
            case Wsp_y::Rodzaj::Od_poprzedniego: return tekst_y_ + y.wartosc;
            case Wsp_y::Rodzaj::Od_dolu: return WYSOKOSC_OBSZARU + y.wartosc;
        }
        return poprzedni;
    };
    // Read in place, a few hundred records at a time.
    Czytnik_raportu czytnik(Czytnik_raportu::Widok{}, tekst);
    std::vector<Polecenie>& polecenia = bufor_;
    for (bool dalej = true; dalej;) {
        polecenia.clear();
        dalej = czytnik.dalej(256, polecenia);
        for (const Polecenie& p : polecenia) {
            std::visit(
                [&](const auto& c) {
                    using T = std::decay_t<decltype(c)>;
                    if constexpr (std::is_same_v<T, Tekst>) {
                        if (c.styl[CH]) ch_ = *c.styl[CH];
                        tekst_y_ = y_z(c.y, tekst_y_);
                        // Baseline 100 at height 3.2 reaches from 100 − 0.73·3.2 = 97.664 down to
                        // 100.
                        if (widoczny(c.tresc)) element(tekst_y_ - WERSALIKI * ch_, tekst_y_);
                    } else if constexpr (std::is_same_v<T, Odcinek>) {
                        // Records marked for every page are not part of the body and are skipped.
                        if (c.strony) return;
                        const double y = y_z(c.y, pioro_y_);
                        if (c.pioro) pioro_ = static_cast<int>(*c.pioro);
                        // Only pen 1 strokes count, padded 0.1 mm at each end.
                        if (pioro_ == 1) element(std::min(y, pioro_y_) - 0.1, std::max(y, pioro_y_) + 0.1);
                        pioro_y_ = y;
                    } else if constexpr (std::is_same_v<T, Obraz>) {
                        obraz_y_ = y_z(c.y, obraz_y_);
                        if (c.h) obraz_h_ = *c.h;
                        element(obraz_y_, obraz_y_ + obraz_h_);
                    } else if constexpr (std::is_same_v<T, Ramka>) {
                        ramka_y_ = y_z(c.y, ramka_y_);
                        if (c.h) ramka_h_ = *c.h;
                        // Centred 1 mm above its y: y 50, h 10 spans 44 to 54.
                        element(ramka_y_ - 1 - ramka_h_ / 2, ramka_y_ - 1 + ramka_h_ / 2);
                    } else if constexpr (std::is_same_v<T, Blok>) {
                        if (c.n && *c.n > 0) hint_ = *c.n;
                    }
                },
                p.tresc);
        }
    }
    // Emptied, so that a copy of the measure copies no records.
    polecenia.clear();
    return z;
}

bool Strony::miesci(const Zasieg& z) const {
    if (z.pusty()) return true;
    // A millimetre kept in hand for the capitals reckoned by their share.
    const double limit = (pierwsza_ ? DOL_TRESCI : poczatek_ + WYSOKOSC_TRESCI) - 1;
    return z.dol <= limit && z.trzymaj_do <= limit;
}

void Strony::nowa(double gora) {
    poczatek_ = gora;
    pierwsza_ = false;
    ++numer_;
    ++liczba_;
}

}  // namespace report
