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

}  // namespace beam
