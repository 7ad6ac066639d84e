// The pictures the compute run saves for the report.
#pragma once

class QImage;
class QPixmap;

namespace core {
struct Model;
class Port;
}  // namespace core

namespace compute {

// Draws the current section to scale on the hidden surface Vq_ukr and
// saves it as Vqrys1.bmp in the program folder, replacing an earlier file.
// False after a message ("UWAGA", in English "WARNING") when the file
// cannot be written; the old
// file, if any, is then left as it was.
bool Zapisz_rysunek_przekroju(core::Model& model, core::Port& port);

// Saves the main window's dimension sketch as Vqrys2.bmp in the program
// folder (transparent parts white). False after a message when the sketch
// is empty or the file cannot be written.
// The message follows `jezyk` (0 Polish, 1 English).
bool Zapisz_szkic_wymiarow(const QImage& szkic, core::Port& port, int jezyk = 0);
bool Zapisz_szkic_wymiarow(const QPixmap& szkic, core::Port& port, int jezyk = 0);

}  // namespace compute
