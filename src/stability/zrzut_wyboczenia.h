// The buckling-data dump hmsys.slu: the whole buckling-length record of
// the member, rewritten each time a buckling dialog has stored its data.
// Nothing reads it back; it is kept for the user to look at.
#pragma once

#include <string>
#include <vector>

#include "core/dane_wyboczenia.h"

namespace core {
struct Model;
}

namespace stability {

// The 29 lines of hmsys.slu for the record (numbers in the system's
// number format). Copies Dlugosc_wybocz into Kopia_dlugosci first.
std::vector<std::string> Wiersze_danych_wyboczenia(core::Dane_wyboczenia& w);

// Writes hmsys.slu in the program folder, replacing it. A file that
// cannot be written is left as it was: the dump is only a record for the
// user, so no check stops for it; false (with the reason) tells the
// caller.
bool Zapisz_dane_wyboczenia(core::Model& m, std::string* powod = nullptr);

}  // namespace stability
