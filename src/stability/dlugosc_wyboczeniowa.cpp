/*
 * Derives the buckling length factor μ of a frame column from the stiffness of the column and of
 * the girders at its two ends, and builds the refusals and questions for member lengths and
 * factors, in English for language 1 and Polish otherwise. Mi_slupa_ramy drives the frame path: it
 * reads one plane of m.Wyboczenie and forms Kc = I / (L / 10). It sums the girders of end 1 (slots
 * 0–1) and end 2 (slots 2–3) with suma_rygli, turns each end into η with Wspolczynnik_eta and then
 * into μ with Mi_z_eta, and writes w.Mi only on success. The remaining functions write the member
 * lengths into the beam file, choose a default restraint and take the end moments from the main
 * window.
 */
#include "stability/dlugosc_wyboczeniowa.h"
#include "core/sloty_sil.h"

#include <cmath>
#include <limits>

#include "core/files.h"
#include "core/numbers.h"
#include "section/properties.h"

namespace stability {

namespace {

// NaN and infinities fail here as well as zero and negative values.
bool skonczona_dodatnia(double v) { return std::isfinite(v) && v > 0; }

// Stiffness coefficient of a girder by the frame kind and its far end
// (1 pinned, 2 fixed); 0 for a far end of no known kind. It is the girder's
// stiffness against the column's 4EI/L as the girder bends with its far
// end as stated: 4EI/L fixed (1.0), 3EI/L pinned (0.75). A sway frame
// takes 0.5 for a pinned far end, below the 0.75 of the girder itself.
double wspolczynnik_rygla(core::int16 rama, core::int16 koniec) {
    const bool przechylowa = rama == 1;
    if (koniec == 1) return przechylowa ? 0.5 : 0.75;
    if (koniec == 2) return 1.0;
    return 0;
}

// Sum of the girder stiffnesses of slots od .. od + ile - 1 of plane p;
// empty when a girder cannot be used.
std::optional<double> suma_rygli(const core::Dane_wyboczenia& w, int p, int od, int ile) {
    // With ile = 0 the loop does not run and the sum is 0, which Wspolczynnik_eta turns into η =
    // 1, an end free to turn.
    double suma = 0;
    for (int k = od; k < od + ile; ++k) {
        const double c = wspolczynnik_rygla(w.Rama[p], w.Koniec_rygla[k][p]);
        const double L = w.Dlugosc_rygla[k][p];
        // The sign of the stored second moment of area is ignored.
        const double J = std::fabs(static_cast<double>(w.J_rygla[k][p]));
        // One unusable girder empties the whole sum rather than being skipped; a zero coefficient
        // comes from an unknown far end.
        if (c <= 0 || !skonczona_dodatnia(L) || !std::isfinite(J)) return std::nullopt;
        // L / 10 scales the length as Kc does in Mi_slupa_ramy, so the factor cancels in η; for
        // example c = 0.75, J = 8000 and L = 4000 give 0.75 · 8000 / 400 = 15.
        suma += c * J / (L / 10);
    }
    return suma;
}

// Any plane other than 0 is named z.
const char* os(int p) { return p == 0 ? "y" : "z"; }

}  // namespace

// Case 5 gives frame kind 1, which wspolczynnik_rygla and Mi_z_eta treat as sway; case 7 gives 2,
// and any other case gives 0.
core::int16 Rama_przypadku(int przypadek) { return przypadek == 5 ? 1 : przypadek == 7 ? 2 : 0; }

void Wyczysc_dane_ramy(core::Dane_wyboczenia& w, int p, Rygle_konca2 rygle_konca2) {
    // Any plane other than 1 clears plane 0; all four girder slots of the plane are cleared, and
    // the end 2 girder count only when asked.
    const auto i = static_cast<std::size_t>(p == 1 ? 1 : 0);
    w.Rama[i] = 0;
    w.Podparcie_konca2[i] = 0;
    w.Rygle_konca1[i] = 0;
    if (rygle_konca2 == Rygle_konca2::Zerowane) w.Rygle_konca2[i] = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        w.Dlugosc_rygla[k][i] = 0;
        w.J_rygla[k][i] = 0;
        w.Koniec_rygla[k][i] = 0;
    }
}

std::optional<float> Wspolczynnik_eta(float Kc, float SumaK) {
    // Kc is widened before the addition, so the sum is formed in double.
    const double mianownik = static_cast<double>(Kc) + SumaK;
    if (!std::isfinite(mianownik) || mianownik <= 0 || !std::isfinite(Kc)) return std::nullopt;
    const double eta = Kc / mianownik;
    // η = Kc / (Kc + ΣK), floored at 0.3; for example Kc = 10 with ΣK = 15 gives 0.4, with ΣK = 40
    // gives 0.2 and so 0.3, and with ΣK = 0 gives 1.0.
    return static_cast<float>(eta < 0.3 ? 0.3 : eta);
}

bool Mechanizm(double eta1, double eta2) {
    const double s = eta1 + eta2, q = eta1 * eta2;
    // True when the sway denominator 1 − 0.8s + 0.6q is at most 1e-9, and also for NaN input
    // because the comparison then fails; η1 = η2 = 1 gives 1 − 1.6 + 0.6 = 0.
    return !(1 - 0.8 * s + 0.6 * q > 1e-9);
}

std::optional<float> Mi_z_eta(core::int16 rama, double eta1, double eta2) {
    const double s = eta1 + eta2, q = eta1 * eta2;
    double mi;
    // Only frame kind 1 takes the sway formula; kinds 0, 2 and any other take the non-sway one.
    if (rama == 1) {
        const double licznik = 1 - 0.2 * s - 0.12 * q;
        const double mianownik = 1 - 0.8 * s + 0.6 * q;
        // Both ends free to turn: the sway frame is a mechanism.
        if (Mechanizm(eta1, eta2) || licznik < 0) return std::nullopt;
        // For example η1 = 0.4 and η2 = 0.5 give s = 0.9 and q = 0.2, so μ = √(0.796 / 0.4) ≈
        // 1.411.
        mi = std::sqrt(licznik / mianownik);
    } else {
        // For example η1 = η2 = 1 gives s = 2 and μ = 0.5 + 0.28 + 0.22 = 1.0, and η1 = η2 = 0.3
        // gives about 0.604.
        mi = 0.5 + 0.14 * s + 0.055 * s * s;
    }
    if (!std::isfinite(mi)) return std::nullopt;
    return static_cast<float>(mi);
}

bool Mi_slupa_ramy(core::Model& m, Blad_ramy* blad) {
    // Every early false below reports a data error; only a sway mechanism and success change this.
    if (blad) *blad = Blad_ramy::Dane;
    // Plane 1 buckles about z with Jz; any other plane is treated as y with Jy.
    const int p = m.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    core::Dane_wyboczenia& w = m.Wyboczenie;
    const double I = p == 0 ? m.Wlasciwosci.Jy : m.Wlasciwosci.Jz;
    const double L = w.Dlugosc_wybocz[p];
    if (!skonczona_dodatnia(L) || !skonczona_dodatnia(I)) return false;
    const double Kc = I / (L / 10);

    const int n1 = w.Rygle_konca1[p], n2 = w.Rygle_konca2[p];
    // At most two girders per end, since end 1 owns slots 0–1 and end 2 owns slots 2–3.
    if (n1 < 0 || n1 > 2) return false;
    const auto suma1 = suma_rygli(w, p, 0, n1);
    if (!suma1) return false;

    std::optional<double> suma2;
    switch (w.Podparcie_konca2[p]) {
        case 0:
            if (n2 < 0 || n2 > 2) return false;
            suma2 = suma_rygli(w, p, 2, n2);
            break;
        // A pinned base is free to turn: the foundation is not designed
        // here for a moment that would hold it.
        case 1: suma2 = 0.0; break;
        // A clamped base counts as a stiffness equal to Kc, which gives η2 = Kc / 2Kc = 0.5.
        case 2: suma2 = Kc; break;
        // A support code outside 0–2 is refused as a data error.
        default: return false;
    }
    if (!suma2) return false;

    const auto eta1 = Wspolczynnik_eta(static_cast<float>(Kc), static_cast<float>(*suma1));
    const auto eta2 = Wspolczynnik_eta(static_cast<float>(Kc), static_cast<float>(*suma2));
    if (!eta1 || !eta2) return false;
    const auto mi = Mi_z_eta(w.Rama[p], *eta1, *eta2);
    if (!mi) {
        // A negative numerator with a nonvanishing denominator stays a data error; only a
        // vanishing sway denominator is reported as a mechanism.
        if (blad && w.Rama[p] == 1 && Mechanizm(*eta1, *eta2)) *blad = Blad_ramy::Mechanizm;
        return false;
    }
    // On any failure the earlier μ of this plane is left in place.
    w.Mi[p] = *mi;
    if (blad) *blad = Blad_ramy::Brak;
    return true;
}

std::string Komunikat_mechanizmu(int p, int jezyk) {
    const std::string os_p = os(p);
    if (jezyk == 1)
        return "The column of a sway frame is a mechanism in buckling about the axis " + os_p +
               ": both of its ends are free to turn (the girders restrain neither end), so the "
               "frame sways without any load.\n\nClamp the column base, add a girder or give "
               "the girders a larger second moment of area, or choose a non-sway frame "
               "member if the frame is braced.";
    return "Słup ramy przechyłowej jest mechanizmem przy wyboczeniu względem osi " + os_p +
           ": oba jego końce mogą się swobodnie obracać (rygle nie usztywniają żadnego końca), "
           "więc rama przechyla się bez obciążenia.\n\nZamocuj podstawę słupa, dodaj rygiel "
           "lub zwiększ moment bezwładności rygli, albo wybierz nieprzechyłowy element ramy, "
           "jeśli rama jest stężona.";
}

std::optional<std::string> Odmowa_dlugosci(float L, int p, int jezyk) {
    // NaN fails both comparisons, so it is refused with the range message, not the zero message.
    if (L >= DLUGOSC_PRETA_MIN && L <= DLUGOSC_PRETA_MAKS) return std::nullopt;
    // The rows are named by their axes, as the dialog captions them.
    const char* nazwa = p == 0 ? " (y)" : " (z)";
    if (L == 0)
        return (jezyk == 1 ? std::string("Give the member length") : std::string("Określ długość pręta")) + nazwa;
    return jezyk == 1
               ? std::string("The member length") + nazwa + " must lie between 1 mm and 1 000 000 mm (1000 m)"
               : std::string("Długość pręta") + nazwa + " musi leżeć w przedziale od 1 mm do 1 000 000 mm (1000 m)";
}

std::optional<std::string> Odmowa_wspolczynnika(float mi, float L, int p, int przypadek, int jezyk) {
    // The negated test also catches NaN, and isfinite rejects +∞.
    if (!(mi >= 0) || !std::isfinite(mi))
        return jezyk == 1 ? std::string("The buckling length factor must not be negative: \u03bc") + os(p)
                          : std::string("Współczynnik długości wyboczeniowej nie może być ujemny: \u03bc") + os(p);
    // μ = 0 is accepted only for PRZYPADEK_UTRZYMANY; in any other case it reaches the test below
    // and is refused as giving a length under the minimum.
    if (mi == 0 && przypadek == PRZYPADEK_UTRZYMANY) return std::nullopt;
    // The product is formed in double, so a small μ on a long member can pass where the same μ on
    // a short one is refused.
    if (static_cast<double>(mi) * L >= DLUGOSC_PRETA_MIN) return std::nullopt;
    if (jezyk == 1)
        return std::string("The buckling length factor \u03bc") + os(p) +
               " gives a buckling length below 1 mm. A member held along its whole length in this plane is the "
               "case \u03bc = 0.0.";
    return std::string("Współczynnik długości wyboczeniowej \u03bc") + os(p) +
           " daje długość wyboczeniową poniżej 1 mm. Pręt utrzymany na całej długości w tej płaszczyźnie to "
           "przypadek \u03bc = 0.0.";
}

// Returns a confirmation question, or nothing when the factor needs no confirmation.
std::optional<std::string> Pytanie_wspolczynnika(float mi, int p, int przypadek, int jezyk) {
    const std::string o = os(p);
    if (mi == 0 && przypadek == PRZYPADEK_UTRZYMANY) {
        if (jezyk == 1)
            return "\u03bc" + o + " = 0: the member is held along its whole length, and its flexural buckling about " +
                   "the axis " + o + " is not checked.\n\nIs the member held so?";
        return "\u03bc" + o + " = 0: pręt jest utrzymany na całej długości i jego wyboczenie giętne względem osi " + o +
               " nie jest sprawdzane.\n\nCzy pręt jest tak utrzymany?";
    }
    // Both bounds are strict, so μ equal to MI_UTWIERDZONY is taken without a question.
    if (mi > 0 && mi < MI_UTWIERDZONY) {
        const std::string v = core::formatuj_maska(mi, "0.000", core::separator_dziesietny());
        if (jezyk == 1)
            return "\u03bc" + o + " = " + v +
                   " is below 0.5: the member would be stiffer than one clamped at both ends.\n\nTake this factor?";
        return "\u03bc" + o + " = " + v +
               " jest mniejszy od 0,5: pręt byłby sztywniejszy niż utwierdzony na obu końcach.\n\nPrzyjąć ten "
               "współczynnik?";
    }
    return std::nullopt;
}

std::optional<std::string> Odmowa_Lscr(float L, bool stezona, int jezyk) {
    // Unlike Odmowa_dlugosci, a zero length gets no separate message here.
    if (L >= DLUGOSC_PRETA_MIN && L <= DLUGOSC_PRETA_MAKS) return std::nullopt;
    if (jezyk == 1)
        return std::string(stezona ? "The restraint spacing" : "The lateral-torsional buckling length") +
               " must lie between 1 mm and 1 000 000 mm (1000 m)";
    return std::string(stezona ? "Rozstaw stężeń" : "Długość zwichrzenia") +
           " musi leżeć w przedziale od 1 mm do 1 000 000 mm (1000 m)";
}

std::vector<std::string> Wiersze_Vq_bel1_z_dlugosciami(const std::optional<std::vector<std::string>>& stare, float Jy,
                                                       float Jz, float Ly, float Lz, char sep) {
    std::vector<std::string> w;
    // A stored file of two or more lines is kept as read; a shorter or unreadable one is rebuilt
    // from Jy and Jz.
    if (stare && stare->size() >= 2) w = *stare;
    else w = section::Wiersze_Vq_bel1(stare, Jy, Jz, sep);  // line 1 kept when present
    const std::string l3 =
        core::formatuj_maska(Ly, "#####0.", sep) + "      " + core::formatuj_maska(Lz, "#####0.", sep);
    // Padding with an empty line when only two exist; lines after the third are kept.
    if (w.size() < 3) w.resize(3);
    // The third line holds Ly and Lz, formatted with no decimal places.
    w[2] = l3;
    return w;
}

bool Zapisz_dlugosci_dla_belki(const core::Model& m, float Ly, float Lz, std::string* powod) {
    const auto sciezka = core::plik_programu(section::PLIK_BELKI);
    const auto w = Wiersze_Vq_bel1_z_dlugosciami(core::czytaj_wiersze(sciezka), m.Wlasciwosci.Jy, m.Wlasciwosci.Jz, Ly,
                                                 Lz, core::separator_dziesietny());
    std::string tekst;
    // Every line ends with CRLF, the last included.
    for (const auto& l : w) tekst += l + "\r\n";
    return core::zapisz_atomowo(sciezka, tekst, powod, m.jezyk);
}

core::int16 Domyslne_stezenie(const core::Model& m) {
    if (m.Schemat_preta == 4) return 0;
    // For example Ly = 5000 and Lz = 4000 give 4500 > 4000 and so −1, while Lz = 4600 gives 0.
    const float dziewiec_dziesiatych = 0.9f * m.Wyboczenie.Dlugosc_wybocz[0];
    return dziewiec_dziesiatych > m.Wyboczenie.Dlugosc_wybocz[1] ? -1 : 0;
}

void Momenty_na_otwarcie(core::Model& m) {
    // The main window's end moments, when none is kept or they have
    // changed since the dialog last took them.
    const float Mya = m.Sily[core::sloty::sily::M_y_a], Myb = m.Sily[core::sloty::sily::M_y_b];
    // A moment kept in the dialog survives unless it is near zero or the main window's value has
    // moved since the last snapshot.
    if (std::fabs(m.Moment_A) < 0.01f || Mya != m.Segment_Mya) m.Moment_A = Mya;
    if (std::fabs(m.Moment_B) < 0.01f || Myb != m.Segment_Myb) m.Moment_B = Myb;
    // The snapshot is refreshed on every call, so the next call detects only later changes.
    m.Segment_Mya = Mya;
    m.Segment_Myb = Myb;
    // For example end moments 40 and −20 give Msy = 10.
    if (std::fabs(m.Msy) < 0.01f) m.Msy = (m.Moment_A + m.Moment_B) / 2;
}

}  // namespace stability
