// Placeholder until this block of the report is written: it writes nothing.
#include "bloki.h"

namespace report::Vq_Wyniki {
void Pisz_dane(Kontekst&) {}
}  // namespace report::Vq_Wyniki
