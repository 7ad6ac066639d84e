// The typesetting checks of a laid-out report page, shared by the tests of
// the section-check and member-check reports: every body element inside
// the page frame (between the header box and the footer rule), no text on
// another, no text on a picture, an index set against its letter, every
// picture of the body found on disk (a picture missing under its name
// would be drawn as an empty frame), an overbar over its letter and clear
// of the line above, a fraction bar as long as the longer of its
// numerator and denominator, large parentheses around what they enclose,
// a Greek letter of the height and face of the text beside it; and over
// the whole report: every page numbered, no check parted from its heading
// by a page break, and no page started by an orphan line.
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/wyniki_elementu.h"
#include "rysowanie.h"
#include "uklad.h"

namespace sklad {

// The box a text takes on the page, mm: across, its ink; down, from the
// top of its capitals to the descent of its face. A line's descent may
// come near the capitals of the next line, but not into them.
struct Pudlo {
    double x1, y1, x2, y2;
    std::string co;
};

// A letter of the Greek face is a symbol of a formula: its box reaches up
// to its ink (a chi is no taller than its ink), not to the capitals.
// With `tusz_w_pionie` the box is the ink down too.
inline Pudlo pudlo_tekstu(const ostrik::Element& e, bool tusz_w_pionie = false) {
    const QFontMetricsF fm(ostrik::Czcionka(e.styl));  // units of 0.01 mm
    const QString t = QString::fromStdString(e.tresc);
    const QString blanki = t.left(t.size() - QString(t).remove(QRegularExpression("^ +")).size());
    const double wciecie = fm.horizontalAdvance(blanki);
    const QRectF tusz = fm.tightBoundingRect(t.mid(blanki.size()));
    const double gora = tusz_w_pionie || e.styl.grecki() ? tusz.top() : -fm.capHeight();
    const double dol = tusz_w_pionie ? tusz.bottom() : fm.descent();
    return {e.x + (wciecie + tusz.left()) / 100 * e.styl.sx, e.y + gora / 100,
            e.x + (wciecie + tusz.right()) / 100 * e.styl.sx, e.y + dol / 100, e.tresc};
}

// The page frame: the header box ends at 20.5 mm, the footer rule stands
// 9 mm above the bottom of the drawing area.
inline constexpr double DOL_NAGLOWKA = 20.5;
inline constexpr double STOPKA = 9;

inline bool nachodza(const Pudlo& a, const Pudlo& b, double luz) {
    return a.x1 < b.x2 - luz && b.x1 < a.x2 - luz && a.y1 < b.y2 - luz && b.y1 < a.y2 - luz;
}

inline std::string opis(const Pudlo& p) {
    std::ostringstream s;
    s << '"' << p.co << "\" [" << p.x1 << ", " << p.y1 << " .. " << p.x2 << ", " << p.y2 << "]";
    return s.str();
}

// Checks one page of the body; `obraz` is called for each picture of the
// body (the caller's own checks of it). Returns nothing: failures are
// reported as test failures.
inline void Sprawdz_strone(const ostrik::Strona& st, double wys_obszaru,
                           const std::function<void(const ostrik::Element&)>& obraz = {}) {
    using E = ostrik::Element::Rodzaj;
    std::vector<Pudlo> teksty, obrazy, tusze, kreski;
    std::vector<const ostrik::Element*> elementy_tekstow;
    const ostrik::Element* poprzedni = nullptr;
    for (const ostrik::Element& e : st.elementy) {
        if (e.naglowek) continue;
        if (e.rodzaj == E::Tekst) {
            // An index right after its letter stands against it.
            if (poprzedni && std::fabs(e.x - (poprzedni->x + poprzedni->szerokosc)) < 1e-6 && e.y != poprzedni->y &&
                e.styl.ch < poprzedni->styl.ch) {
                EXPECT_NE(e.tresc.front(), ' ') << '"' << poprzedni->tresc << "\" + \"" << e.tresc << '"';
            }
            poprzedni = &e;
        }
        if (e.rodzaj == E::Tekst && e.tresc.find_first_not_of(' ') != std::string::npos) {
            Pudlo b = pudlo_tekstu(e);
            // Inside the frame, clear of its sides.
            EXPECT_GT(b.x1, 0.3) << opis(b);
            EXPECT_LT(b.x2, 176.7) << opis(b);
            EXPECT_LT(b.y2, wys_obszaru - STOPKA - 0.2) << opis(b);
            EXPECT_GT(b.y1, DOL_NAGLOWKA + 0.2) << opis(b);
            teksty.push_back(b);
            tusze.push_back(pudlo_tekstu(e, true));
            elementy_tekstow.push_back(&e);
        } else if (e.rodzaj == E::Odcinek && e.y == e.y2 && e.x != e.x2) {
            kreski.push_back({std::min(e.x, e.x2), e.y, std::max(e.x, e.x2), e.y, "line"});
        } else if (e.rodzaj == E::Obraz) {
            EXPECT_FALSE(QImage(QString::fromStdString(e.tresc)).isNull()) << "no picture " << e.tresc;
            if (obraz) obraz(e);
            obrazy.push_back({e.x, e.y, e.x + e.x2, e.y + e.y2, e.tresc});
            EXPECT_GE(e.x, 0) << e.tresc;
            EXPECT_LE(e.x + e.x2, 177) << e.tresc;
            EXPECT_LE(e.y + e.y2, wys_obszaru - STOPKA) << e.tresc;
            EXPECT_GE(e.y, DOL_NAGLOWKA) << e.tresc;
        } else if (e.rodzaj == E::Odcinek || e.rodzaj == E::Ramka) {
            const double x2 = e.rodzaj == E::Ramka ? e.x + e.x2 : e.x2;
            const double y2 = e.rodzaj == E::Ramka ? e.y + e.y2 : e.y2;
            EXPECT_GE(std::min(e.x, x2), 0) << "line on line " << e.wiersz;
            EXPECT_LE(std::max(e.x, x2), 177) << "line on line " << e.wiersz;
            EXPECT_LE(std::max(e.y, y2), wys_obszaru - STOPKA) << "line on line " << e.wiersz;
            EXPECT_GE(std::min(e.y, y2), DOL_NAGLOWKA) << "line on line " << e.wiersz;
        }
    }
    // A Greek letter is a letter of the line it stands in: the height of
    // its lowercase glyphs and its face (upright or slanted too) are those
    // of the largest text on its baseline within 15 mm of it.
    for (const ostrik::Element* g : elementy_tekstow) {
        if (!g->styl.grecki()) continue;
        const ostrik::Element* obok = nullptr;
        for (const ostrik::Element* t : elementy_tekstow)
            if (!t->styl.grecki() && std::fabs(t->y - g->y) < 0.3 && t->x < g->x + g->szerokosc + 15 &&
                g->x < t->x + t->szerokosc + 15 && (!obok || t->styl.ch > obok->styl.ch))
                obok = t;
        if (!obok) continue;
        const QFont fg = ostrik::Czcionka(g->styl), ft = ostrik::Czcionka(obok->styl);
        const double hg = QFontMetricsF(fg).xHeight() / 100, ht = QFontMetricsF(ft).xHeight() / 100;
        EXPECT_NEAR(hg, ht, 0.03 * ht) << "the Greek \"" << g->tresc << "\" (line " << g->wiersz << ") beside \""
                                       << obok->tresc << "\": lowercase " << hg << " mm against " << ht << " mm";
        EXPECT_EQ(QFontInfo(fg).family(), QFontInfo(ft).family()) << "the Greek \"" << g->tresc << '"';
        EXPECT_EQ(g->styl.kursywa, obok->styl.kursywa)
            << "the Greek \"" << g->tresc << "\" beside \"" << obok->tresc << '"';
    }

    // An index joined to its letter (it starts where the letter's advance
    // ends) may meet the letter's ink; any other two texts keep apart.
    auto dolaczony = [&](std::size_t i, std::size_t j) {
        const ostrik::Element& a = *elementy_tekstow[i];
        const ostrik::Element& b = *elementy_tekstow[j];
        return std::fabs(b.x - (a.x + a.szerokosc)) < 1e-6 || std::fabs(a.x - (b.x + b.szerokosc)) < 1e-6;
    };
    for (std::size_t i = 0; i < teksty.size(); ++i)
        for (std::size_t j = i + 1; j < teksty.size(); ++j)
            EXPECT_TRUE(dolaczony(i, j) || !nachodza(teksty[i], teksty[j], 0.05))
                << opis(teksty[i]) << " on " << opis(teksty[j]);
    // A fraction bar or an overbar crosses no ink; the ends of a bar may
    // meet the bracket around its fraction.
    for (const Pudlo& k : kreski)
        for (const Pudlo& t : tusze)
            EXPECT_FALSE(k.x1 < t.x2 - 0.15 && t.x1 < k.x2 - 0.15 && t.y1 < k.y1 - 0.05 && k.y1 < t.y2 - 0.05)
                << opis(t) << " crossed by the line at y " << k.y1 << " from x " << k.x1 << " to " << k.x2;
    for (const Pudlo& o : obrazy)
        for (const Pudlo& t : teksty) EXPECT_FALSE(nachodza(o, t, 0.05)) << opis(t) << " on the picture " << o.co;

    for (const Pudlo& k : kreski) {
        // Ink right above the bar (within 3 mm) and right below it (within
        // 3.5 mm) that it spans.
        std::vector<std::size_t> nad, pod;
        for (std::size_t i = 0; i < tusze.size(); ++i) {
            const Pudlo& t = tusze[i];
            if (!(t.x1 < k.x2 && k.x1 < t.x2)) continue;
            if (t.y2 <= k.y1 + 0.05 && t.y2 > k.y1 - 3) nad.push_back(i);
            if (t.y1 >= k.y1 - 0.05 && t.y1 < k.y1 + 3.5) pod.push_back(i);
        }
        // An overbar: a Greek letter right under the bar (its ink top
        // within 1 mm), and nothing else under it.
        const ostrik::Element* litera = nullptr;
        for (std::size_t i : pod)
            if (elementy_tekstow[i]->styl.grecki() && tusze[i].y1 - k.y1 < 1.0) litera = elementy_tekstow[i];
        if (litera && pod.size() == 1) {
            const Pudlo& t = tusze[pod[0]];
            EXPECT_NEAR(k.x1, t.x1, 0.35) << "overbar left of " << opis(t);
            EXPECT_NEAR(k.x2, t.x2, 0.35) << "overbar right of " << opis(t);
            EXPECT_GT(t.y1 - k.y1, 0.2) << "overbar on " << opis(t);
            // The line above keeps 0.3 mm clear of the bar.
            for (const Pudlo& a : tusze) {
                if (a.x1 < k.x2 + 0.3 && k.x1 - 0.3 < a.x2 && a.y2 <= k.y1 + 0.05) {
                    EXPECT_LT(a.y2, k.y1 - 0.3) << opis(a) << " against the overbar at y " << k.y1;
                }
            }
            continue;
        }
        // A fraction bar: as long as the longer of its numerator and its
        // denominator (the ink of the texts it spans, grown by what they run
        // into past its ends), no shorter and at most 1.5 mm longer at each end.
        if (nad.empty() || pod.empty()) continue;
        auto zasieg = [&](const std::vector<std::size_t>& v) {
            double a = 1e9, b = -1e9;
            for (std::size_t i : v) {
                a = std::min(a, tusze[i].x1);
                b = std::max(b, tusze[i].x2);
            }
            return std::pair{a, b};
        };
        const auto [l1, l2] = zasieg(nad);
        const auto [m1, m2] = zasieg(pod);
        const double szer = std::max(l2 - l1, m2 - m1);
        EXPECT_GE(k.x2 - k.x1, szer - 0.3) << "bar at y " << k.y1 << " from x " << k.x1 << " shorter than "
                                           << opis(tusze[nad[0]]) << " / " << opis(tusze[pod[0]]);
        EXPECT_LE(k.x2 - k.x1, szer + 3.0) << "bar at y " << k.y1 << " from x " << k.x1 << " longer than "
                                           << opis(tusze[nad[0]]) << " / " << opis(tusze[pod[0]]);
    }

    // Large parentheses (taller than the text) enclose the ink between an
    // opening one and the closing one after it on the same baseline.
    for (std::size_t i = 0; i < elementy_tekstow.size(); ++i) {
        const ostrik::Element& o = *elementy_tekstow[i];
        if (o.styl.ch < 4.5 || o.tresc.find('(') == std::string::npos) continue;
        std::size_t j = i + 1;
        while (j < elementy_tekstow.size() &&
               !(elementy_tekstow[j]->styl.ch >= 4.5 && elementy_tekstow[j]->tresc.find(')') != std::string::npos &&
                 std::fabs(elementy_tekstow[j]->y - o.y) < 0.05))
            ++j;
        if (j == elementy_tekstow.size()) continue;
        const Pudlo& a = tusze[i];
        const Pudlo& b = tusze[j];
        for (std::size_t n = 0; n < tusze.size(); ++n) {
            const Pudlo& t = tusze[n];
            if (n == i || n == j || !(t.x1 > a.x1 && t.x2 < b.x2) || t.y1 > a.y2 - 0.1 || t.y2 < a.y1 + 0.1) continue;
            EXPECT_LE(std::max(a.y1, b.y1), t.y1 + 0.2) << opis(t) << " above the parentheses " << opis(a);
            EXPECT_GE(std::min(a.y2, b.y2), t.y2 - 0.2) << opis(t) << " below the parentheses " << opis(a);
        }
        for (const Pudlo& k : kreski)
            if (k.x1 > a.x1 && k.x2 < b.x2 + 0.5 && k.y1 > a.y1 - 1 && k.y1 < a.y2 + 1) {
                EXPECT_GE(k.x1, a.x2 - 0.1) << "bar at y " << k.y1 << " into " << opis(a);
                EXPECT_LE(k.x2, b.x1 + 0.1) << "bar at y " << k.y1 << " into " << opis(b);
            }
    }
}

// The whole report: each page carries its number ("Strona " or "Page "
// and the number, from `pierwszy` on) at the same place; every verdict
// stands on the page of the check line it ends (a text that starts with
// one of `otwarcia_warunku`); and a page after the first starts, under its
// number, with a text that opens a block (one that starts with one of
// `otwarcia_blokow`).
inline void Sprawdz_raport(const ostrik::Uklad& u, const std::string& slowo_strony, int pierwszy,
                           const std::vector<std::string>& otwarcia_warunku,
                           const std::vector<std::string>& otwarcia_blokow) {
    auto zaczyna = [](const std::string& t, const std::vector<std::string>& v) {
        return std::any_of(v.begin(), v.end(),
                           [&](const std::string& o) { return !o.empty() && t.compare(0, o.size(), o) == 0; });
    };
    double x0 = 0, y0 = 0;
    for (std::size_t s = 0; s < u.strony.size(); ++s) {
        SCOPED_TRACE("page " + std::to_string(s + 1));
        std::vector<const ostrik::Element*> teksty;
        for (const ostrik::Element& e : u.strony[s].elementy)
            if (!e.naglowek && e.rodzaj == ostrik::Element::Rodzaj::Tekst &&
                e.tresc.find_first_not_of(' ') != std::string::npos)
                teksty.push_back(&e);
        const ostrik::Element* numer = nullptr;
        for (std::size_t i = 0; i + 1 < teksty.size(); ++i)
            if (teksty[i]->tresc == slowo_strony && teksty[i + 1]->tresc == std::to_string(pierwszy + int(s)))
                numer = teksty[i];
        ASSERT_TRUE(numer) << "no page number " << pierwszy + s;
        if (s == 0) {
            x0 = numer->x;
            y0 = numer->y;
        }
        EXPECT_NEAR(numer->x, x0, 0.01);
        EXPECT_NEAR(numer->y, y0, 0.3);
        bool warunek = false;
        for (const ostrik::Element* e : teksty) {
            if (zaczyna(e->tresc, otwarcia_warunku)) warunek = true;
            const std::string& t = e->tresc;
            if (t == " < 1" || t == " <= 1" || t == " > 1" || t == " > 1!") {
                EXPECT_TRUE(warunek) << "the verdict \"" << t << "\" (line " << e->wiersz
                                     << ") parted from its check line";
            }
        }
        if (s == 0) continue;
        // The first text under the page number, by its place on the page:
        // the leftmost of the top line (an exponent, raised above its line,
        // counts as on it).
        const ostrik::Element* pierwszy_tekst = nullptr;
        for (const ostrik::Element* e : teksty)
            if (e != numer && e->tresc != std::to_string(pierwszy + int(s)) &&
                (!pierwszy_tekst || e->y < pierwszy_tekst->y - 1.5 ||
                 (std::fabs(e->y - pierwszy_tekst->y) < 1.5 && e->x < pierwszy_tekst->x)))
                pierwszy_tekst = e;
        if (pierwszy_tekst) {
            EXPECT_TRUE(zaczyna(pierwszy_tekst->tresc, otwarcia_blokow))
                << "the page starts with \"" << pierwszy_tekst->tresc << "\" (line " << pierwszy_tekst->wiersz << ")";
        }
    }
}

// The report of the model checked whole: its page numbers from the first
// page number of the settings, its check lines ("Warunek nośności:", or
// the line of a check that ended early) and the texts its blocks open with.
inline void Sprawdz_raport(const ostrik::Uklad& u, const core::Model& m) {
    const auto& T = m.Teksty;
    std::vector<std::string> otwarcia = {T[7],       T[38],           T[75],           T[51],
                                         T[13],      T[135],          T[52],           T[134],
                                         T[25],      T[30],           T[46],           T[81],
                                         T[119],     T[104],          T[133],          "Wynik sprawdzenia:",
                                         "Result:",  "Klasa (x/y/z)", "Class (x/y/z)", T[106] + " (N + M)",
                                         "Przęsło:", "Span:"};
    for (const std::string& k : m.Wyniki_el->Tekst_krzywej)
        if (!k.empty()) otwarcia.push_back(k);
    Sprawdz_raport(u, T[54], std::max<int>(1, m.Numer_strony_do_druku), {T[133], T[81]}, otwarcia);
}

}  // namespace sklad
