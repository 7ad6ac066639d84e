// The dialogs' picture reader: whatever the bytes of a picture file, it
// gives a null picture or one within its limits, and reads no picture
// larger than a dialog can show.
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/core/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    const QImage o = app::obrazy::Obraz_z_bajtow(bajty);
    if (!o.isNull()) {
        if (o.width() > app::obrazy::NAJWIEKSZY_BOK_OBRAZU || o.height() > app::obrazy::NAJWIEKSZY_BOK_OBRAZU)
            std::abort();
        if (o.width() <= 0 || o.height() <= 0) std::abort();
    }
    return 0;
}
