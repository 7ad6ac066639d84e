// What the member check costs on its own: the loading scheme and the
// stability check of a beam-column (flexural and lateral-torsional
// buckling, moment and interaction factors), with the dialogs answered in
// process as their OK buttons leave the model.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "core/model.h"
#include "core/port.h"
#include "core/wyniki_elementu.h"
#include "stability/element.h"

namespace {

class Port_dialogow : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        throw std::runtime_error("unexpected message [" + tytul + "] " + tekst);
    }
    void sygnal() override {}
    void okno_modalne(const std::string& nazwa, core::Model& m) override {
        m.Kontynuacja = -1;
        if (nazwa == "Vq_Hm8A") {
            m.Wyboczenie.Dlugosc_wybocz = {4000, 4000};
            m.Wyboczenie.Mi = {1, 1};
        } else if (nazwa == "Vq_Hm9") {
            m.Sa_stezenia_1_nie_ma_0 = 0;
            m.Lscr = 3000;
        } else {
            throw std::runtime_error("unexpected window " + nazwa);
        }
    }
};

// IPE 300, S235, N = -200 kN, M_y,a = 40 kNm: scheme 3.
core::Model Slup_belka() {
    core::Model m;
    m.Zadanie = 1;
    m.Kod_przekroju = "DTWA";
    m.Wymiary = {300, 150, 10.7f, 7.1f, 15};
    auto& w = m.Wlasciwosci;
    w.A = 53.81f, w.Jy = 8356, w.Jz = 603.8f, w.Wy = 557.1f, w.Wz = 80.5f;
    w.Wypl = 628.4f, w.Wzpl = 125.2f, w.Avz = 25.68f, w.Avy = 32.1f;
    w.Promien_iy = 12.46f, w.Promien_iz = 3.35f, w.Tmax = 10.7f;
    m.Granica_plast = 235;
    m.gamaM = 1.0f;
    m.Sily[0] = -200;
    m.Sily[1] = 40;
    return m;
}

void BM_Sprawdzenie_elementu(benchmark::State& state) {
    Port_dialogow port;
    const core::Model wzor = Slup_belka();
    for (auto _ : state) {
        core::Model m = wzor;
        m.Kontynuacja = -1;
        stability::Schemat_elementu(m, port);
        m.Kontynuacja = -1;
        stability::Sprawdz_element(m, port);
        benchmark::DoNotOptimize(m.Wyniki_el->Kzy);
    }
}
BENCHMARK(BM_Sprawdzenie_elementu);

}  // namespace
