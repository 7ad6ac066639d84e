// What the continuous-beam solver costs: a five-span beam with every load
// kind (point forces, point moments, uniform, trapezoidal and part loads,
// loads over the supports), 200 intervals (201 stations) per span; one
// solver pass, and the whole analysis of both load cases with the
// extremes.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "beam/analiza.h"
#include "beam/belka.h"
#include "beam/obciazenia.h"
#include "beam/podpory.h"
#include "beam/solver.h"
#include "core/port.h"

namespace {

class Port_belki : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        throw std::runtime_error("unexpected message [" + tytul + "] " + tekst);
    }
    void sygnal() override {}
    void okno_modalne(const std::string& nazwa, core::Model&) override {
        throw std::runtime_error("unexpected window " + nazwa);
    }
};

std::unique_ptr<beam::Belka> piec_przesel() {
    auto b = std::make_unique<beam::Belka>();
    b->Typy_podpor = {0,
                      beam::KONIEC_UTWIERDZ,
                      beam::PODPORA_JEST,
                      beam::PODPORA_JEST,
                      beam::PODPORA_JEST,
                      beam::PODPORA_JEST,
                      beam::KONIEC_WOLNY};
    b->Polozenia_podpor = {0, 0, 4, 9, 13, 18, 20};
    b->Typ_konca_lewego = beam::KONIEC_UTWIERDZ;
    b->Typ_konca_prawego = beam::KONIEC_WOLNY;
    b->Dlugosc_belki = 20;
    beam::Numeruj_podpory(*b);
    int i = 0;
    for (float a : {1.0f, 4.0f, 6.5f, 9.0f, 11.0f, 15.0f, 17.5f, 20.0f}) beam::Zapisz_sile(*b, ++i, 10 + a, 1.35f, a);
    b->Liczba_sil = static_cast<beam::int16>(i);
    i = 0;
    for (float a : {0.0f, 4.0f, 10.0f, 16.0f, 20.0f}) beam::Zapisz_moment(*b, ++i, 5, 1.5f, a);
    b->Liczba_momentow = static_cast<beam::int16>(i);
    beam::Zapisz_obciazenie_ciagle(*b, 1, 8, 8, 1.35f, 0, 20);   // uniform, all spans
    beam::Zapisz_obciazenie_ciagle(*b, 2, 0, 12, 1.5f, 2, 11);   // triangle over a support
    beam::Zapisz_obciazenie_ciagle(*b, 3, 6, 2, 1.5f, 13, 18);   // trapezoid, one whole span
    beam::Zapisz_obciazenie_ciagle(*b, 4, -3, 3, 1.2f, 18, 20);  // ends of opposite sign
    b->Liczba_obc_ciaglych = 4;
    b->J_belki = 8356;
    return b;
}

void BM_Rozwiaz_belke_piec_przesel(benchmark::State& state) {
    auto b = piec_przesel();
    beam::Wezly_z_podpor(*b);
    b->E_belki = beam::E_STALI;
    b->Liczba_odcinkow = beam::ODCINKI_PRZESLA;
    b->Przypadek_obciazenia = 0;
    for (auto _ : state) {
        if (beam::Rozwiaz_belke(*b) != beam::Stan_rozwiazania::OK)
            throw std::runtime_error("the five-span beam did not solve");
        benchmark::DoNotOptimize(b->Ugiecia_w_punktach[51][3]);
    }
}
BENCHMARK(BM_Rozwiaz_belke_piec_przesel);

void BM_Analiza_belki_piec_przesel(benchmark::State& state) {
    auto b = piec_przesel();
    Port_belki port;
    beam::Wynik_analizy w;
    for (auto _ : state) {
        if (!beam::Analiza_belki(*b, 20, 8356, port, w)) throw std::runtime_error("the five-span beam did not solve");
        benchmark::DoNotOptimize(w.Vmin);
    }
}
BENCHMARK(BM_Analiza_belki_piec_przesel);

}  // namespace
