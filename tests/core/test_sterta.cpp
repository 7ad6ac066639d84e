#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

#include "core/sterta.h"

namespace {

long bledy_stron() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// The address sanitizer's heap keeps freed blocks aside. Its runtime is
// asked for, not the compiler's macro: the tests' own code is built
// without the instrumentation while the libraries they test have it.
extern "C" void __asan_init() __attribute__((weak));

#if defined(__GLIBC__)
const bool Z_WLASNA_STERTA = &__asan_init == nullptr;
#else
constexpr bool Z_WLASNA_STERTA = false;
#endif

// A page sheet (794 x 1123 pixels, 4 bytes each) taken after the memory
// was given back: written whole, it faults in next to none of its 871
// pages; taken from fresh memory, every page faults once.
TEST(Pamiec_z_wyprzedzeniem, DuzyBlokPoOddaniuBezBledowStron) {
    if (!Z_WLASNA_STERTA) GTEST_SKIP() << "the heap is not the system library's";
    constexpr std::size_t ARKUSZ = 794 * 1123 * 4;
    {
        core::Pamiec_z_wyprzedzeniem z(8 << 20);
        z.oddaj(true);
        ASSERT_TRUE(z.gotowa());
    }
    auto* arkusz = static_cast<char*>(std::malloc(ARKUSZ));
    ASSERT_NE(arkusz, nullptr);
    const long przed = bledy_stron();
    std::memset(arkusz, 0xFF, ARKUSZ);
    asm volatile("" : : "r"(arkusz) : "memory");  // the writing is kept
    const long bledy = bledy_stron() - przed;
    std::free(arkusz);
    EXPECT_LT(bledy, 20) << "of " << ARKUSZ / 4096 << " pages";
}

// Given back at once, twice, or only at its end, and of no size at all:
// the thread that puts it in place is stopped (or, given back whole,
// waited for) and the block freed once.
TEST(Pamiec_z_wyprzedzeniem, OddanaWKazdejChwili) {
    {
        core::Pamiec_z_wyprzedzeniem z(64 << 20);
        z.oddaj();
        z.oddaj();
    }
    { core::Pamiec_z_wyprzedzeniem z(64 << 20); }
    {
        core::Pamiec_z_wyprzedzeniem z(0);
        z.oddaj(true);
        EXPECT_TRUE(z.gotowa());
        z.oddaj(true);
    }
}

}  // namespace
