#include "obciazenia.h"

#include "core/port.h"
#include "podpory.h"

namespace beam {

int Pojemnosc(Rodzaj_obciazenia r) {
    switch (r) {
        case Rodzaj_obciazenia::Sila: return MAX_SIL;
        case Rodzaj_obciazenia::Moment: return MAX_MOMENTOW;
        case Rodzaj_obciazenia::Ciagle: return MAX_OBC_CIAGLYCH;
    }
    return 0;
}

int16& Liczba(Belka& b, Rodzaj_obciazenia r) {
    switch (r) {
        case Rodzaj_obciazenia::Sila: return b.Liczba_sil;
        case Rodzaj_obciazenia::Moment: return b.Liczba_momentow;
        case Rodzaj_obciazenia::Ciagle: break;
    }
    return b.Liczba_obc_ciaglych;
}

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

void Cofnij_miejsce(Belka& b, Rodzaj_obciazenia r) {
    int16& n = Liczba(b, r);
    if (n > 0) --n;
}

void Zapisz_sile(Belka& b, int i, float P, float wsp, float a) {
    if (i < 1 || i > MAX_SIL) return;
    b.Sila_P[i] = P;
    b.Sila_wsp[i] = wsp;
    b.Sila_P_obl[i] = wsp * P;
    b.Sila_a[i] = a;
}

void Zapisz_moment(Belka& b, int i, float M, float wsp, float a) {
    if (i < 1 || i > MAX_MOMENTOW) return;
    b.Mom_M[i] = M;
    b.Mom_wsp[i] = wsp;
    b.Mom_M_obl[i] = wsp * M;
    b.Mom_a[i] = a;
}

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

std::string Odmowa_wspolczynnika(const Belka& b, Rodzaj_obciazenia r, int nr, float wsp, bool wroc) {
    // A point force given with OK keeps at least 0.8 of its value; every
    // other load, and a force taken back with "Wroc", at least 0.1.
    const bool od_08 = r == Rodzaj_obciazenia::Sila && !wroc;
    if (wsp >= (od_08 ? 0.8f : 0.1f) && wsp <= 2.0f) return {};
    const std::string zakres = od_08 ? " <0.8 .. 2.0>." : " <0.1 .. 2.0>.";
    const std::string n = std::to_string(nr);
    return b.jezyk == 1 ? "Load factor " + n + " out of the range" + zakres
                        : "Współczynnik obciążenia " + n + " poza zakresem" + zakres;
}

std::string Odmowa_odwroconego(const Belka& b, int nr, float a, float bk) {
    if (a < bk) return {};
    const std::string n = std::to_string(nr);
    if (a == bk)
        return b.jezyk == 1 ? "Distributed load " + n + ": its start and its end lie at the same point."
                            : "Obciążenie ciągłe " + n + ": początek i koniec leżą w tym samym miejscu.";
    return b.jezyk == 1 ? "Distributed load " + n + ": its start lies right of its end."
                        : "Obciążenie ciągłe " + n + ": początek leży na prawo od końca.";
}

namespace {

std::optional<core::Odmowa> odmowa(core::Port& port, const std::string& tekst) {
    port.komunikat(tekst, TYTUL_ODMOWY_OBCIAZENIA, core::Ikona::Krytyczna);
    return core::Odmowa{};
}

}  // namespace

std::optional<core::Odmowa> Przyjmij_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                             core::Port& port) {
    using R = Rodzaj_obciazenia;
    auto liczba = [&port](const std::string& t) { return Na_liczbe_z_grupami(t, port); };
    const float L = b.Polozenia_podpor[6];
    const float a = liczba(pola.Text2[0]) / 1000;
    if (r == R::Sila || r == R::Moment) {
        if (a < 0 || a > L)
            return odmowa(port, r == R::Sila ? "Podane położenie siły jest poza belką!"
                                             : "Podane położenie momentu jest poza belką!");
        const float v = liczba(pola.Text1[0]), wsp = liczba(pola.Text3);
        if (const std::string odm = Odmowa_wspolczynnika(b, r, n, wsp, false); !odm.empty()) return odmowa(port, odm);
        if (r == R::Sila) Zapisz_sile(b, n, v, wsp, a);
        else Zapisz_moment(b, n, v, wsp, a);
        return std::nullopt;
    }
    if (a < 0 || a > L) return odmowa(port, "Podany początek obciążenia jest poza belką!");
    const float bk = liczba(pola.Text2[1]) / 1000;
    if (bk < 0 || bk > L) return odmowa(port, "Podany koniec obciążenia jest poza belką!");
    if (!(a < bk)) return odmowa(port, "Źle podane położenie obciążenia (x1 musi byc na lewo od x2)");
    const float wsp = liczba(pola.Text3);
    if (wsp < 0.1f || wsp > 2.0f) return odmowa(port, "Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>");
    const float qa = liczba(pola.Text1[0]), qb = liczba(pola.Text1[1]);
    if (qa != 0 && qb != 0 && (qa > 0) != (qb > 0))
        return odmowa(port, "Obciążenia q1 i q2 muszą mieć jednakowe zwroty");
    Zapisz_obciazenie_ciagle(b, n, qa, qb, wsp, a, bk);
    return std::nullopt;
}

std::array<std::optional<float>, 2> Odswiez_dodanie(Belka& b, Rodzaj_obciazenia r, int n, const Pola_dodania& pola,
                                                    bool zapisz, int koniec, core::Port& port) {
    using R = Rodzaj_obciazenia;
    std::array<std::optional<float>, 2> obl;
    const float wsp = Na_liczbe_z_grupami(pola.Text3, port);
    if (r == R::Sila) {
        const float P = Na_liczbe_z_grupami(pola.Text1[0], port);
        b.Sila_P[n] = P;
        b.Sila_wsp[n] = wsp;
        b.Sila_P_obl[n] = wsp * P;
        obl[0] = b.Sila_P_obl[n];
    } else if (r == R::Moment) {
        const float M = Na_liczbe_z_grupami(pola.Text1[0], port);
        b.Mom_M[n] = M;
        b.Mom_wsp[n] = wsp;
        b.Mom_M_obl[n] = wsp * M;
        obl[0] = b.Mom_M_obl[n];
    } else {
        for (int i = 0; i < 2; ++i) {
            if (koniec >= 0 && koniec != i) continue;
            const float q = Na_liczbe_z_grupami(pola.Text1[i], port);
            obl[static_cast<size_t>(i)] = wsp * q;
            if (zapisz) {
                (i == 0 ? b.Obc_qa : b.Obc_qb)[n] = q;
                (i == 0 ? b.Obc_qa_obl : b.Obc_qb_obl)[n] = wsp * q;
                b.Obc_wsp[n] = wsp;
            }
        }
    }
    return obl;
}

std::optional<core::Odmowa> Przyjmij_edycje(Belka& b, Rodzaj_obciazenia r, const std::vector<Wiersz_edycji>& wiersze,
                                            bool wroc, core::Port& port) {
    using R = Rodzaj_obciazenia;
    auto liczba = [&port](const std::string& t) { return Na_liczbe_z_grupami(t, port); };
    const float L = b.Polozenia_podpor[6];
    const int n = static_cast<int>(wiersze.size());
    struct Dane {
        float v1 = 0, v2 = 0, a = 0, b = 0, wsp = 0;
    };
    std::vector<Dane> d(wiersze.size());
    // First pass: every row must stand on the beam with a factor in range.
    for (int i = 1; i <= n; ++i) {
        const Wiersz_edycji& w = wiersze[static_cast<size_t>(i - 1)];
        Dane& x = d[static_cast<size_t>(i - 1)];
        const std::string nr = std::to_string(i);
        x.a = liczba(w.Text[2]) / 1000;
        if (x.a < 0 || x.a > L)
            return odmowa(port, r == R::Sila     ? "Siła " + nr + "stoi poza belką."
                                : r == R::Moment ? "Moment " + nr + "jest poza belką."
                                                 : "Początek obciążenienia " + nr + "jest poza belką.");
        if (r == R::Ciagle) {
            x.b = liczba(w.Text[4]) / 1000;
            if (x.b < 0 || x.b > L) return odmowa(port, "Koniec obciążenienia " + nr + "jest poza belką.");
            // A load of no length is refused, unless it is being deleted.
            x.v1 = liczba(w.Text[1]);
            x.v2 = liczba(w.Text[3]);
            const bool usuwany = x.v1 == 0 && x.v2 == 0 && x.a == x.b;
            const std::string odwr = usuwany ? std::string() : Odmowa_odwroconego(b, i, x.a, x.b);
            if (!odwr.empty()) return odmowa(port, odwr);
        }
        x.wsp = liczba(w.Text[r == R::Ciagle ? 5 : 3]);
        if (const std::string odm = Odmowa_wspolczynnika(b, r, i, x.wsp, wroc); !odm.empty()) return odmowa(port, odm);
        if (r != R::Ciagle) x.v1 = liczba(w.Text[1]);
    }
    // Second pass: the rows of a value other than zero, compactly.
    int m = 0;
    for (const Dane& x : d) {
        if (r == R::Sila && x.v1 != 0) Zapisz_sile(b, ++m, x.v1, x.wsp, x.a);
        else if (r == R::Moment && x.v1 != 0) Zapisz_moment(b, ++m, x.v1, x.wsp, x.a);
        else if (r == R::Ciagle && (x.v1 != 0 || x.v2 != 0))
            Zapisz_obciazenie_ciagle(b, ++m, x.v1, x.v2, x.wsp, x.a, x.b);
    }
    Liczba(b, r) = static_cast<int16>(m);
    return std::nullopt;
}

}  // namespace beam
