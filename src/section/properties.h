// Gross section properties of every main section kind.
#pragma once

#include "core/model.h"

namespace core {
class Port;
}

namespace section {

// Computes Wlasciwosci_przekroju for Kod_przekroju and rewrites line 2 of
// Vq_bel1.cfg. Returns false after a message when it cannot (a catalogue
// row that does not read).
bool Charakterystyki_przekroju(core::Model& m, core::Port& port);

}  // namespace section
