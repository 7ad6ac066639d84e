// Placeholder until this block of the report is written: it writes nothing.
#include "bloki.h"

namespace report::Vq_Wyniki {
void Pisz_nosnosc_przekroju(Kontekst&, core::int16, core::int16) {}
}  // namespace report::Vq_Wyniki
