// The printing built into the program, the tests and the benchmarks.
#include "druk.h"

namespace ostrik {

const Tryby_druku* Tryby_druku_programu(int, std::string&) { return ostrik_tryby_druku(); }

}  // namespace ostrik
