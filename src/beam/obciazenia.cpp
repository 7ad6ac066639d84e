/*
 * Keeps the beam's three load lists (point forces, point moments and trapezoidal distributed
 * loads) and checks what the load windows hand in before it reaches them. Zrob_miejsce reserves a
 * slot by raising one list's count up to its capacity, and Cofnij_miejsce gives the slot back. The
 * Zapisz_* functions fill an entry, counted from 1, with its characteristic value, factor, design
 * value (factor times value) and position. Przyjmij_dodanie validates one new entry,
 * Odswiez_dodanie recomputes design values while fields are typed, and Przyjmij_edycje validates a
 * whole edited table before rewriting the list compactly. Refusals are shown through the port and
 * name the control to return to.
 */
#include "obciazenia.h"

#include <cctype>
#include <cstdio>

#include "core/numbers.h"
#include "core/port.h"
#include "podpory.h"

namespace beam {

// Capacity of each list; the list arrays are one longer than this, because entries are used from
// index 1.
int Pojemnosc(Rodzaj_obciazenia r) {
    switch (r) {
        case Rodzaj_obciazenia::Sila: return MAX_SIL;
        case Rodzaj_obciazenia::Moment: return MAX_MOMENTOW;
        case Rodzaj_obciazenia::Ciagle: return MAX_OBC_CIAGLYCH;
    }
    return 0;
}

// Returns a reference to the model's count, so callers can change it in place; any kind other than
// force or moment yields the distributed-load count.
int16& Liczba(Belka& b, Rodzaj_obciazenia r) {
    switch (r) {
        case Rodzaj_obciazenia::Sila: return b.Liczba_sil;
        case Rodzaj_obciazenia::Moment: return b.Liczba_momentow;
        case Rodzaj_obciazenia::Ciagle: break;
    }
    return b.Liczba_obc_ciaglych;
}

// Reserves one more entry in list r. A negative count is first reset to 0. At capacity the count
// stays as it is, a message in the beam's language is shown and false comes back: with 20 forces
// held, a twenty-first is refused; with 19 the count becomes 20 and true is returned.
bool Zrob_miejsce(Belka& b, Rodzaj_obciazenia r, core::Port& port) {
    int16& n = Liczba(b, r);
    const int max = Pojemnosc(r);
    if (n < 0) n = 0;
    if (n >= max) {
        const std::string ile = std::to_string(max);
        std::string pl, en;
        switch (r) {
            case Rodzaj_obciazenia::Sila:
                pl = "Można podać najwyżej " + ile + " sił skupionych.";
                en = "At most " + ile + " point forces can be given.";
                break;
            case Rodzaj_obciazenia::Moment:
                pl = "Można podać najwyżej " + ile + " momentów skupionych.";
                en = "At most " + ile + " point moments can be given.";
                break;
            case Rodzaj_obciazenia::Ciagle:
                pl = "Można podać najwyżej " + ile + " obciążeń ciągłych.";
                en = "At most " + ile + " distributed loads can be given.";
                break;
        }
        port.komunikat(b.jezyk == 1 ? en : pl, TYTUL_UWAGA, core::Ikona::Krytyczna);
        return false;
    }
    ++n;
    return true;
}

// Undoes a reservation made by Zrob_miejsce; an empty list stays at 0.
void Cofnij_miejsce(Belka& b, Rodzaj_obciazenia r) {
    int16& n = Liczba(b, r);
    if (n > 0) --n;
}

// Stores force i; an index outside 1..MAX_SIL is ignored without a word. The design value is the
// factor times the characteristic value: P 10 kN with factor 1.35 gives 13.5 kN.
void Zapisz_sile(Belka& b, int i, float P, float wsp, float a) {
    if (i < 1 || i > MAX_SIL) return;
    b.Sila_P[i] = P;
    b.Sila_wsp[i] = wsp;
    b.Sila_P_obl[i] = wsp * P;
    b.Sila_a[i] = a;
}

// Works as Zapisz_sile for moment i, within 1..MAX_MOMENTOW.
void Zapisz_moment(Belka& b, int i, float M, float wsp, float a) {
    if (i < 1 || i > MAX_MOMENTOW) return;
    b.Mom_M[i] = M;
    b.Mom_wsp[i] = wsp;
    b.Mom_M_obl[i] = wsp * M;
    b.Mom_a[i] = a;
}

// Stores distributed load i from a to bk, with both ends scaled by the one factor; indices outside
// 1..MAX_OBC_CIAGLYCH are ignored.
void Zapisz_obciazenie_ciagle(Belka& b, int i, float qa, float qb, float wsp, float a, float bk) {
    if (i < 1 || i > MAX_OBC_CIAGLYCH) return;
    b.Obc_qa[i] = qa;
    b.Obc_qb[i] = qb;
    b.Obc_wsp[i] = wsp;
    b.Obc_qa_obl[i] = wsp * qa;
    b.Obc_qb_obl[i] = wsp * qb;
    b.Obc_a[i] = a;
    b.Obc_b[i] = bk;
}

// Returns an empty string when the factor lies in range. Otherwise it returns the refusal text
// with the load's kind, its number nr and the factor printed to six significant digits. A force
// accepted with OK at 0.5 is refused with the range <0.8 .. 2.0>; the same 0.5 passes for a
// moment, or for a force when wroc is true.
std::string Odmowa_wspolczynnika(const Belka& b, Rodzaj_obciazenia r, int nr, float wsp, bool wroc) {
    // A point force given with OK keeps at least 0.8 of its value; every
    // other load, and a force taken back with "Wroc", at least 0.1.
    const bool od_08 = r == Rodzaj_obciazenia::Sila && !wroc;
    // Both bounds are inclusive, so 0.8 and 2.0 themselves pass.
    if (wsp >= (od_08 ? 0.8f : 0.1f) && wsp <= 2.0f) return {};
    const std::string zakres = od_08 ? " <0.8 .. 2.0>." : " <0.1 .. 2.0>.";
    const std::string n = std::to_string(nr);
    char v[32];
    std::snprintf(v, sizeof v, "%.6g", static_cast<double>(wsp));
    const char* rodzaj_pl = r == Rodzaj_obciazenia::Sila     ? "Siła "
                            : r == Rodzaj_obciazenia::Moment ? "Moment "
                                                             : "Obciążenie ciągłe ";
    const char* rodzaj_en = r == Rodzaj_obciazenia::Sila     ? "Force "
                            : r == Rodzaj_obciazenia::Moment ? "Moment "
                                                             : "Distributed load ";
    return b.jezyk == 1
               ? std::string(rodzaj_en) + n + ": the load factor " + v + " lies outside" + zakres
               : std::string(rodzaj_pl) + n + ": współczynnik obciążenia " + v + " leży poza zakresem" + zakres;
}

// Empty when the start lies strictly left of the end; otherwise it tells a load of no length (a
// equal to bk) apart from one whose ends are swapped.
std::string Odmowa_odwroconego(const Belka& b, int nr, float a, float bk) {
    if (a < bk) return {};
    const std::string n = std::to_string(nr);
    if (a == bk)
        return b.jezyk == 1 ? "Distributed load " + n + ": its start and its end lie at the same point."
                            : "Obciążenie ciągłe " + n + ": początek i koniec leżą w tym samym miejscu.";
    return b.jezyk == 1 ? "Distributed load " + n + ": its start lies right of its end."
                        : "Obciążenie ciągłe " + n + ": początek leży na prawo od końca.";
}

namespace {}  // namespace

namespace {

// The fields' names in refusals, as their labels call them.
std::string nazwa_wartosci(const Belka& b, Rodzaj_obciazenia r, int i) {
    const bool en = b.jezyk == 1;
    switch (r) {
        case Rodzaj_obciazenia::Sila: return en ? "Characteristic force P" : "Siła charakterystyczna P";
        case Rodzaj_obciazenia::Moment: return en ? "Characteristic moment M" : "Char. moment M";
        case Rodzaj_obciazenia::Ciagle: break;
    }
    return en ? (i == 0 ? "Characteristic load qa" : "Characteristic load qb")
              : (i == 0 ? "Obciążenie charakter. qa" : "Obciążenie charakter. qb");
}
std::string nazwa_polozenia(const Belka& b, Rodzaj_obciazenia r, int i) {
    const bool en = b.jezyk == 1;
    if (r != Rodzaj_obciazenia::Ciagle) return en ? "Position a" : "Położenie a";
    return i == 0 ? (en ? "Distance a" : "Odległość a") : (en ? "Distance b" : "Odległość b");
}
std::string nazwa_wspolczynnika(const Belka& b) { return b.jezyk == 1 ? "Load factor" : "Współczynnik obciążenia"; }

// Reads one field; a text that is no number is refused, naming the field
// and leading to it.
struct Czytnik {
    const Belka& b;
    core::Port& port;
    std::optional<core::Odmowa> odmowa;
    // After the first refusal every later call returns 0 without reading. A form with several bad
    // fields therefore shows only one message and keeps the first field's name and control.
    double operator()(const std::string& tekst, const std::string& nazwa, const std::string& kontrolka) {
        if (odmowa) return 0;
        if (auto v = Liczba_pola(tekst)) return *v;
        odmowa = core::Odmowa{0, kontrolka, Odmowa_pola(b, nazwa, tekst), true};
        port.komunikat(odmowa->tekst, TYTUL_ODMOWY_OBCIAZENIA, core::Ikona::Krytyczna);
        return 0;
    }
};

// Shows the refusal text and returns it together with the control to lead back to.
std::optional<core::Odmowa> odmowa_pola(core::Port& port, const std::string& tekst, const std::string& kontrolka) {
    port.komunikat(tekst, TYTUL_ODMOWY_OBCIAZENIA, core::Ikona::Krytyczna);
    return core::Odmowa{0, kontrolka, tekst, true};
}

}  // namespace

// Checks the fields of new entry n and writes it only when all of them pass; on a refusal the
// model is left untouched. Positions are typed in mm and held in metres, checked against the
// length L from slot 6.
std::optional<core::Odmowa> Przyjmij_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                             core::Port& port) {
    using R = Rodzaj_obciazenia;
    const float L = b.Polozenia_podpor[6];
    const bool q = r == R::Ciagle;
    // Every field must hold a number before any is used.
    Czytnik liczba{b, port, std::nullopt};
    const double v0 = liczba(pola.Text1[0], nazwa_wartosci(b, r, 0), q ? "Text1(0)" : "Text1");
    const double v1 = q ? liczba(pola.Text1[1], nazwa_wartosci(b, r, 1), "Text1(1)") : 0;
    const double wsp_d = liczba(pola.Text3, nazwa_wspolczynnika(b), "Text3");
    const double a_mm = liczba(pola.Text2[0], nazwa_polozenia(b, r, 0), q ? "Text2(0)" : "Text2");
    const double b_mm = q ? liczba(pola.Text2[1], nazwa_polozenia(b, r, 1), "Text2(1)") : 0;
    if (liczba.odmowa) return liczba.odmowa;
    // Millimetres become metres: 2500 mm becomes a = 2.5 m.
    const float a = static_cast<float>(a_mm) / 1000;
    const float wsp = static_cast<float>(wsp_d);
    if (r == R::Sila || r == R::Moment) {
        // The beam's ends themselves (0 and L) are accepted.
        if (a < 0 || a > L)
            return odmowa_pola(
                port,
                r == R::Sila ? "Podane położenie siły jest poza belką!" : "Podane położenie momentu jest poza belką!",
                "Text2");
        if (const std::string odm = Odmowa_wspolczynnika(b, r, n, wsp, false); !odm.empty())
            return odmowa_pola(port, odm, "Text3");
        if (r == R::Sila) Zapisz_sile(b, n, static_cast<float>(v0), wsp, a);
        else Zapisz_moment(b, n, static_cast<float>(v0), wsp, a);
        return std::nullopt;
    }
    if (a < 0 || a > L) return odmowa_pola(port, "Podany początek obciążenia jest poza belką!", "Text2(0)");
    const float bk = static_cast<float>(b_mm) / 1000;
    if (bk < 0 || bk > L) return odmowa_pola(port, "Podany koniec obciążenia jest poza belką!", "Text2(1)");
    // A start equal to the end is refused, as is one to the right of it.
    if (!(a < bk)) return odmowa_pola(port, "Źle podane położenie obciążenia (x1 musi byc na lewo od x2)", "Text2(0)");
    if (const std::string odm = Odmowa_wspolczynnika(b, r, n, wsp, false); !odm.empty())
        return odmowa_pola(port, odm, "Text3");
    const float qa = static_cast<float>(v0), qb = static_cast<float>(v1);
    // Both ends must act the same way, though either may be 0: qa 5 with qb -3 is refused, while
    // qa 0 with qb -3 is kept.
    if (qa != 0 && qb != 0 && (qa > 0) != (qb > 0))
        return odmowa_pola(port, "Obciążenia q1 i q2 muszą mieć jednakowe zwroty", "Text1(1)");
    Zapisz_obciazenie_ciagle(b, n, qa, qb, wsp, a, bk);
    return std::nullopt;
}

// Recomputes the design values shown beside the fields as they change, with no message. For a
// force or moment it writes the value, factor and design value into entry n at once. For a
// distributed load only end koniec is read (0 start, 1 end, negative both), and the model is
// written only when zapisz is set.
std::array<std::optional<float>, 2> Odswiez_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                                    bool zapisz, int koniec, core::Port&) {
    using R = Rodzaj_obciazenia;
    // Read without a word: a field that holds no number yet shows no
    // design value, and OK names it.
    std::array<std::optional<float>, 2> obl;
    const auto wsp = Liczba_pola(pola.Text3);
    if (r == R::Sila || r == R::Moment) {
        const auto v = Liczba_pola(pola.Text1[0]);
        // If either field lacks a number, nothing is written and both results stay empty.
        if (!wsp || !v) return obl;
        const float f = static_cast<float>(*wsp), x = static_cast<float>(*v);
        if (r == R::Sila) {
            b.Sila_P[n] = x;
            b.Sila_wsp[n] = f;
            b.Sila_P_obl[n] = f * x;
            obl[0] = b.Sila_P_obl[n];
        } else {
            b.Mom_M[n] = x;
            b.Mom_wsp[n] = f;
            b.Mom_M_obl[n] = f * x;
            obl[0] = b.Mom_M_obl[n];
        }
        return obl;
    }
    for (int i = 0; i < 2; ++i) {
        if (koniec >= 0 && koniec != i) continue;
        const auto v = Liczba_pola(pola.Text1[i]);
        if (!wsp || !v) continue;
        const float f = static_cast<float>(*wsp), q = static_cast<float>(*v);
        obl[static_cast<size_t>(i)] = f * q;
        if (zapisz) {
            (i == 0 ? b.Obc_qa : b.Obc_qb)[n] = q;
            (i == 0 ? b.Obc_qa_obl : b.Obc_qb_obl)[n] = f * q;
            b.Obc_wsp[n] = f;
        }
    }
    return obl;
}

// Checks an edited table of rows for list r. Only when every row passes is the list rewritten from
// entry 1. On the first refusal it returns before anything is stored, so the model keeps its old
// entries.
std::optional<core::Odmowa> Przyjmij_edycje(Belka& b, Rodzaj_obciazenia r, const std::vector<Wiersz_edycji>& wiersze,
                                            bool wroc, core::Port& port) {
    using R = Rodzaj_obciazenia;
    const bool en = b.jezyk == 1;
    const float L = b.Polozenia_podpor[6];
    const int n = static_cast<int>(wiersze.size());
    struct Dane {
        float v1 = 0, v2 = 0, a = 0, b = 0, wsp = 0;
    };
    std::vector<Dane> d(wiersze.size());
    // Every cell must hold a number, named by its row and column.
    Czytnik liczba{b, port, std::nullopt};
    const char* kolumny_pl[6] = {"", "wartość", "a [mm]", "wsp. obc.", "", ""};
    const char* kolumny_en[6] = {"", "value", "a [mm]", "load f.", "", ""};
    const char* kolumny_q_pl[6] = {"", "qa char.", "a [mm]", "qb char.", "b [mm]", "wsp. obc."};
    const char* kolumny_q_en[6] = {"", "qa char.", "a [mm]", "qb char.", "b [mm]", "load f."};
    const char* rodzaj = r == R::Sila     ? (en ? "force " : "siła ")
                         : r == R::Moment ? (en ? "moment " : "moment ")
                                          : (en ? "distributed load " : "obciążenie ciągłe ");
    std::vector<std::array<double, 6>> liczby(wiersze.size());
    // Forces and moments read three columns per row: 1 value, 2 position, 3 factor. Distributed
    // loads read five: 1 qa, 2 a, 3 qb, 4 b, 5 factor. Each cell is named like "Force 2, value",
    // and its control is named like Text3(2).
    for (int i = 1; i <= n && !liczba.odmowa; ++i)
        for (int t = 1; t <= (r == R::Ciagle ? 5 : 3); ++t) {
            const char* k =
                r == R::Ciagle ? (en ? kolumny_q_en[t] : kolumny_q_pl[t]) : (en ? kolumny_en[t] : kolumny_pl[t]);
            std::string nazwa = rodzaj + std::to_string(i) + ", " + k;
            // Only the first byte is raised, which gives the capital for the ASCII first letters
            // of these kind names.
            nazwa[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nazwa[0])));
            liczby[static_cast<size_t>(i - 1)][static_cast<size_t>(t)] =
                liczba(wiersze[static_cast<size_t>(i - 1)].Text[t], nazwa,
                       "Text" + std::to_string(t) + "(" + std::to_string(i) + ")");
        }
    if (liczba.odmowa) return liczba.odmowa;
    // A cell left as filled keeps its value (the positions below).
    for (int i = 1; i <= n; ++i)
        for (int t : {1, 3, 5})
            if (const auto& dana = wiersze[static_cast<size_t>(i - 1)].dane[t])
                liczby[static_cast<size_t>(i - 1)][static_cast<size_t>(t)] = *dana;
    // Every row must stand on the beam with a factor in range.
    for (int i = 1; i <= n; ++i) {
        const auto& v = liczby[static_cast<size_t>(i - 1)];
        Dane& x = d[static_cast<size_t>(i - 1)];
        const std::string nr = std::to_string(i);
        const std::string pole = "(" + nr + ")";
        const auto& dane = wiersze[static_cast<size_t>(i - 1)].dane;
        // A kept position is already in metres; a position read from the cell is in mm and is
        // divided by 1000.
        x.a = dane[2] ? *dane[2] : static_cast<float>(v[2]) / 1000;
        if (x.a < 0 || x.a > L)
            return odmowa_pola(port,
                               r == R::Sila     ? "Siła " + nr + " stoi poza belką."
                               : r == R::Moment ? "Moment " + nr + " jest poza belką."
                                                : "Początek obciążenienia " + nr + " jest poza belką.",
                               "Text2" + pole);
        if (r == R::Ciagle) {
            x.b = dane[4] ? *dane[4] : static_cast<float>(v[4]) / 1000;
            if (x.b < 0 || x.b > L)
                return odmowa_pola(port, "Koniec obciążenienia " + nr + " jest poza belką.", "Text4" + pole);
            // A load of no length is refused, unless it is being deleted.
            x.v1 = static_cast<float>(v[1]);
            x.v2 = static_cast<float>(v[3]);
            // A row with both values 0 and no length counts as being deleted. It skips the order
            // check and is dropped later because its values are 0.
            const bool usuwany = x.v1 == 0 && x.v2 == 0 && x.a == x.b;
            const std::string odwr = usuwany ? std::string() : Odmowa_odwroconego(b, i, x.a, x.b);
            if (!odwr.empty()) return odmowa_pola(port, odwr, "Text2" + pole);
        }
        const int kol_wsp = r == R::Ciagle ? 5 : 3;
        x.wsp = static_cast<float>(v[static_cast<size_t>(kol_wsp)]);
        if (const std::string odm = Odmowa_wspolczynnika(b, r, i, x.wsp, wroc); !odm.empty())
            return odmowa_pola(port, odm, "Text" + std::to_string(kol_wsp) + pole);
        if (r != R::Ciagle) x.v1 = static_cast<float>(v[1]);
    }
    // Then the rows of a value other than zero, compactly.
    int m = 0;
    // Rows whose values are all 0 are dropped, and the rest are renumbered from 1 in table order:
    // values 5, 0 and 3 become entries 1 and 2, and the count is set to 2.
    for (const Dane& x : d) {
        if (r == R::Sila && x.v1 != 0) Zapisz_sile(b, ++m, x.v1, x.wsp, x.a);
        else if (r == R::Moment && x.v1 != 0) Zapisz_moment(b, ++m, x.v1, x.wsp, x.a);
        else if (r == R::Ciagle && (x.v1 != 0 || x.v2 != 0))
            Zapisz_obciazenie_ciagle(b, ++m, x.v1, x.v2, x.wsp, x.a, x.b);
    }
    // The count is set after the writes, so entries past m keep their old data but lie outside the
    // list.
    Liczba(b, r) = static_cast<int16>(m);
    return std::nullopt;
}

}  // namespace beam
