// A preview page coded as the renderer writes it (a grey-level bitmap,
// run-length coded) and read back as the results window reads it, against
// the plain coder that turns every pixel to grey and codes the row a byte
// at a time and the plain reader that clears the picture and writes each
// code as it comes, side by side on the pages of real reports (ratio and
// read_ratio; lower is better); and the page as the results window keeps
// it (packed once more) read against the coded page read (kept_read_ratio:
// the wait of a page coming into view).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QImage>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/report/strona_podgladu.h"
#include "app/report/vq_wyniki.h"
#include "bmp8_wzorzec.h"
#include "core/bmp8.h"
#include "obrazy.h"

namespace strona_bmp {

std::vector<QImage> Strony_raportu(int i);  // bench_sprawdzenie.cpp

namespace {

using Zegar = std::chrono::steady_clock;

double ms_od(Zegar::time_point t0) { return std::chrono::duration<double, std::milli>(Zegar::now() - t0).count(); }

// The pages of the three reports (a rolled I-section, a welded class 4
// section, a tube); per page, the plain coder against the renderer's, and
// the reading of a page.
void BM_Strona_bmp(benchmark::State& st) {
    std::vector<QImage> strony;
    for (int i = 0; i < 3; ++i)
        for (QImage& s : Strony_raportu(i)) strony.push_back(std::move(s));
    double zwykly = 0, nasz = 0, zwykly_odczyt = 0, odczyt = 0, okno = 0, pakowanie = 0, z_paczki = 0;
    std::vector<std::uint8_t> piksele;
    std::size_t bajty = 0, spakowane = 0;
    for (auto _ : st) {
        for (const QImage& s : strony) {
            auto t0 = Zegar::now();
            const std::string wzor =
                wzorzec::Strona_szara(s.width(), s.height(), s.dotsPerMeterX(), s.dotsPerMeterY(),
                                      reinterpret_cast<const std::uint32_t*>(s.constBits()),
                                      static_cast<std::size_t>(s.bytesPerLine()) / sizeof(std::uint32_t));
            zwykly += ms_od(t0);
            t0 = Zegar::now();
            const std::string b = ostrik::Strona_bmp(s);
            nasz += ms_od(t0);
            if (b != wzor) throw std::runtime_error("the page codes to other bytes than the plain coder's");
            // Read into the same pixels by the plain reader and by the program's.
            piksele.resize(static_cast<std::size_t>(s.width()) * static_cast<std::size_t>(s.height()));
            t0 = Zegar::now();
            if (!wzorzec::Czytaj_rle8(b, 54 + 1024, s.width(), s.height(), piksele.data()))
                throw std::runtime_error("the page does not read back");
            zwykly_odczyt += ms_od(t0);
            const std::vector<std::uint8_t> wzor_pikseli = piksele;
            t0 = Zegar::now();
            core::Czytaj_bmp8(
                b, [](const core::Naglowek_bmp8&) { return true; },
                [&](int y) {
                    return piksele.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width());
                });
            odczyt += ms_od(t0);
            if (piksele != wzor_pikseli)
                throw std::runtime_error("the page reads back otherwise than by the plain reader");
            // As the results window reads it, into a picture of its own.
            t0 = Zegar::now();
            const QImage z = Strona_podgladu(QByteArray::fromRawData(b.data(), static_cast<qsizetype>(b.size())));
            okno += ms_od(t0);
            if (z.size() != s.size()) throw std::runtime_error("the page does not read back");
            bajty += b.size();
            // As the window keeps it, and reads it when it comes into view.
            t0 = Zegar::now();
            const QByteArray kod =
                Strony_podgladu::spakuj(QByteArray::fromRawData(b.data(), static_cast<qsizetype>(b.size())));
            pakowanie += ms_od(t0);
            t0 = Zegar::now();
            const QImage zk = Strona_podgladu(Strony_podgladu::rozpakuj(kod));
            z_paczki += ms_od(t0);
            if (zk != z) throw std::runtime_error("the packed page reads back otherwise");
            spakowane += static_cast<std::size_t>(kod.size());
        }
    }
    const double n = static_cast<double>(st.iterations() * strony.size());
    st.counters["pages"] = static_cast<double>(strony.size());
    st.counters["plain_ms_per_page"] = zwykly / n;
    st.counters["coded_ms_per_page"] = nasz / n;
    st.counters["ratio"] = nasz / zwykly;
    st.counters["plain_read_ms_per_page"] = zwykly_odczyt / n;
    st.counters["read_ms_per_page"] = odczyt / n;
    st.counters["read_ratio"] = odczyt / zwykly_odczyt;
    st.counters["window_read_ms_per_page"] = okno / n;
    st.counters["kB_per_page"] = static_cast<double>(bajty) / n / 1024;
    st.counters["pack_ms_per_page"] = pakowanie / n;
    st.counters["kept_kB_per_page"] = static_cast<double>(spakowane) / n / 1024;
    st.counters["kept_read_ms_per_page"] = z_paczki / n;
    st.counters["kept_read_ratio"] = z_paczki / okno;
}
BENCHMARK(BM_Strona_bmp)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace strona_bmp
