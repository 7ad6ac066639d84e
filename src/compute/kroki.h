// The compute steps of the program: the section, member and picture steps
// of the compute chain, as the compute button runs them. The main window
// adds its field readers (print option, page-number text, the input
// collection, the dimension sketch); the tests and the benchmark add
// theirs and run the same steps.
#pragma once

#include "core/chain.h"

namespace compute {

// Every step of the chain except the four field readers
// (Opcja_czarno_biala, Tekst_numeru_strony, Zbierz_dane,
// Zapisz_szkic_wymiarow), which stay empty for the caller to fill.
core::Kroki_obliczen Kroki_programu();

}  // namespace compute
