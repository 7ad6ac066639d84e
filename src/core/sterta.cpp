#include "sterta.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <unistd.h>

namespace core {

namespace {

// The block's whole pages put in place (in one call a piece where the
// system can, Linux 5.14 on) and written once each, until `dosc`.
void w_miejscu(void* blok, std::size_t bajty, const std::atomic<bool>& dosc) {
    auto* p = static_cast<volatile char*>(blok);
    const auto strona = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<std::uintptr_t>(blok);
    const std::uintptr_t od = (a + strona - 1) & ~(strona - 1), do_ = (a + bajty) & ~(strona - 1);
    // In pieces: the rest of the process may map memory meanwhile, and
    // the work may be cut short between them. Each page is also written
    // once: on a virtual machine the host may map a page only at its first
    // touch, even one the system has put in place.
    constexpr std::uintptr_t KAWALEK = 256 << 10;
    for (std::uintptr_t s = od; s < do_ && !dosc.load(std::memory_order_relaxed); s += KAWALEK) {
        const std::uintptr_t n = std::min(KAWALEK, do_ - s);
#if defined(MADV_POPULATE_WRITE)
        ::madvise(reinterpret_cast<void*>(s), n, MADV_POPULATE_WRITE);
#endif
        for (std::uintptr_t k = s; k < s + n; k += strona) p[k - a] = 0;
    }
}

constexpr int PROG_ZWROTU = 32 << 20;
std::atomic<bool> zatrzymuje{false};

}  // namespace

void Zatrzymuj_duze_bloki() {
#if defined(__GLIBC__)
    static const bool raz = [] {
        ::mallopt(M_MMAP_THRESHOLD, 16 << 20);
        ::mallopt(M_TRIM_THRESHOLD, PROG_ZWROTU);
        zatrzymuje = true;
        return true;
    }();
    (void)raz;
#endif
}

void Oddaj_wolna_pamiec() {
#if defined(__GLIBC__)
    // The free blocks of every heap go back; the free top of the calling
    // thread's heap, when it is a thread's own, goes back only at a free
    // there past the threshold: one is made with the threshold low.
    ::mallopt(M_TRIM_THRESHOLD, 128 << 10);
    if (void* p = std::malloc(256 << 10)) {
        static_cast<volatile char*>(p)[0] = 0;
        std::free(p);
    }
    ::malloc_trim(0);
    if (zatrzymuje) ::mallopt(M_TRIM_THRESHOLD, PROG_ZWROTU);
#endif
}

Pamiec_z_wyprzedzeniem::Pamiec_z_wyprzedzeniem(std::size_t bajty) {
    Zatrzymuj_duze_bloki();
    blok_ = std::malloc(bajty);
    if (!blok_) {
        gotowa_ = true;
        return;
    }
    // Only the pages are touched there; the heap itself is this thread's.
    watek_ = std::thread([this, b = blok_, bajty] {
        w_miejscu(b, bajty, dosc_);
        if (!dosc_) gotowa_ = true;
    });
}

void Pamiec_z_wyprzedzeniem::oddaj(bool do_konca) {
    if (!do_konca) dosc_ = true;
    if (watek_.joinable()) watek_.join();
    std::free(blok_);
    blok_ = nullptr;
}

}  // namespace core
