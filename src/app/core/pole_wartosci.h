// A number field filled from a value of the model. It shows the value so
// that its text reads back as the value (the mask's digit groups and
// decimals, and more decimals where the value has them), and it keeps the
// value: while the text stays as it was filled, OK takes the value itself,
// so that what the user did not touch is stored as it was given.
#pragma once

#include <optional>
#include <string_view>

class QLineEdit;

namespace app {

void Pokaz_wartosc(QLineEdit* pole, float wartosc, std::string_view maska);

// The value the field was filled with, while its text is the one filled
// in; empty once the text was changed, or for a field not so filled.
std::optional<float> Wartosc_niezmieniona(const QLineEdit* pole);

}  // namespace app
