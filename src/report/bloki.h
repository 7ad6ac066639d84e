// The block writers of the member report. The composer calls them in the
// order of the report; each appends its records to k.plik through the
// report_format writer and advances k.Pozycja_y.
#pragma once

#include "core/model.h"
#include "raport.h"

namespace report::Vq_Wyniki {

// A class text as printed: "<=" as the sign "≤".
std::string Z_nierownoscia(std::string t);

// Whether the input data print the class line: a class text there is, and
// something was classified (a cross-section without any force has no
// class, though its classification leaves the text of class 0).
bool Klasa_w_danych(const core::Model& m);

// The input-data block, right after the page header. Sets Pozycja_y and
// Pozycja_y_schematow for the blocks that follow.
void Pisz_dane(Kontekst& k);

// The stability section of a member check; writes nothing when the member
// loading scheme is 0 (a cross-section check).
void Pisz_statecznosc(Kontekst& k);
// The same in three parts, which the report writes as blocks of their own
// so that a long section parts between them: the flexural buckling (a
// beam's data), then from the lateral-torsional heading to the interaction
// factors, then the member checks with their verdicts.
void Pisz_wyboczenie_elementu(Kontekst& k);
void Pisz_zwichrzenie_elementu(Kontekst& k);
void Pisz_warunki_elementu(Kontekst& k);

// The cross-section check block of one location (0 the cross-section,
// 1 end a, 2 end b) with that location's force-state code.
void Pisz_nosnosc_przekroju(Kontekst& k, core::int16 kod, core::int16 lok);

// The section class after the checks: what decided the class of each
// location reported, and for class 4 the plates reduced and the effective
// values.
void Pisz_klase_przekroju(Kontekst& k);

}  // namespace report::Vq_Wyniki
