// The main window.
#pragma once

#include <QMainWindow>

namespace core {
struct Model;
class Port;
}

class VqConfig : public QMainWindow {
    Q_OBJECT
public:
    VqConfig(core::Model& model, core::Port& port, QWidget* parent = nullptr);

private:
    core::Model& model_;
    core::Port& port_;
};
