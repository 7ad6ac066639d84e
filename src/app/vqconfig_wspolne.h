// What the main window's source files share: the number format of its
// fields and the names of its picture controls.
#pragma once

#include <QString>

#include "app/core/controls.h"
#include "app/core/pictures.h"
#include "core/numbers.h"

namespace app::vqconfig {

using app::Lista_obrazow;
using app::Obrazek;
using app::Przycisk_obrazkowy;
namespace obrazy = app::obrazy;

// The tab of the member data, switched off in a cross-section check.
inline constexpr int ZAKLADKA_ELEMENTU = 5;

// A number with a mask and the system's decimal separator.
inline QString fmt(float v, const char* maska) {
    return QString::fromStdString(core::formatuj_maska(v, maska, core::separator_dziesietny()));
}

}  // namespace app::vqconfig
