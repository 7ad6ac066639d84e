#include "vqconfig.h"

#include "core/model.h"
#include "core/port.h"
#include "core/settings.h"

VqConfig::VqConfig(core::Model& model, core::Port& port, QWidget* parent)
    : QMainWindow(parent), model_(model), port_(port) {
    setObjectName("VqConfig");
    setWindowTitle("Quorzel");
    resize(800, 600);
    Hm11::Czytaj_ustawienia(model_, port_);
}
