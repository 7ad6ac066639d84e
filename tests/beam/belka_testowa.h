// Small builders of beams for the tests: supports by slot, loads with the
// load factor 1 unless told otherwise.
#pragma once

#include <initializer_list>
#include <memory>

#include "beam/analiza.h"
#include "beam/belka.h"
#include "beam/obciazenia.h"
#include "beam/podpory.h"
#include "beam/solver.h"

namespace testy_belki {

// A beam of length L [m] with the given end types and intermediate
// supports at the positions xs [m].
inline std::unique_ptr<beam::Belka> belka(float L, beam::int16 lewy, beam::int16 prawy,
                                          std::initializer_list<float> xs = {}) {
    auto b = std::make_unique<beam::Belka>();
    b->Typy_podpor = {0, lewy, beam::PODPORA_BRAK, beam::PODPORA_BRAK, beam::PODPORA_BRAK, beam::PODPORA_BRAK, prawy};
    b->Polozenia_podpor = {0, 0, 0, 0, 0, 0, L};
    int s = 2;
    for (float x : xs) {
        b->Typy_podpor[s] = beam::PODPORA_JEST;
        b->Polozenia_podpor[s++] = x;
    }
    b->Typ_konca_lewego = lewy;
    b->Typ_konca_prawego = prawy;
    b->Dlugosc_belki = L;
    beam::Numeruj_podpory(*b);
    return b;
}

inline void sila(beam::Belka& b, float P, float a, float wsp = 1) {
    int i = ++b.Liczba_sil;
    beam::Zapisz_sile(b, i, P, wsp, a);
}
inline void moment(beam::Belka& b, float M, float a, float wsp = 1) {
    int i = ++b.Liczba_momentow;
    beam::Zapisz_moment(b, i, M, wsp, a);
}
inline void ciagle(beam::Belka& b, float qa, float qb, float a, float bk, float wsp = 1) {
    int i = ++b.Liczba_obc_ciaglych;
    beam::Zapisz_obciazenie_ciagle(b, i, qa, qb, wsp, a, bk);
}

// Nodes from the supports and one solver pass with EI = 1000 kNm2
// (J = 1000 cm4, E = 10000 kN/cm2) and 200 intervals per span.
inline beam::Stan_rozwiazania rozwiaz(beam::Belka& b, int przypadek = 0) {
    beam::Wezly_z_podpor(b);
    b.J_belki = 1000;
    b.E_belki = 10000;
    b.Liczba_odcinkow = 200;
    b.Przypadek_obciazenia = static_cast<beam::int16>(przypadek);
    return beam::Rozwiaz_belke(b);
}

}  // namespace testy_belki
