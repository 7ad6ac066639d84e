// Helpers shared by the windows of the program.
#pragma once

class QWidget;

namespace Belka_mod {

// Centres a window on the screen that shows it (the primary screen when
// it has none yet).
void Centruj_forme(QWidget& okno);

}  // namespace Belka_mod
