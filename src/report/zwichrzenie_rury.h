// The lateral-torsional buckling lines of a rectangular tube in the member
// report: the torsion constant, C1, the unrestrained length and the
// elastic critical moment, then the curve, lambda_LT and chi_LT.
#pragma once

#include "raport.h"

namespace report::Vq_Wyniki {

// The lines of a rectangular tube bent about y in schemes 2 to 4, from
// the running y on (left at the last line): the two lines above where the
// member check formed the elastic critical moment, else (a square tube,
// or one wider than deep) the line that hollow sections do not buckle
// laterally. False, with nothing written, for any other member.
bool Pisz_zwichrzenie_rury(Kontekst& k);

}  // namespace report::Vq_Wyniki
