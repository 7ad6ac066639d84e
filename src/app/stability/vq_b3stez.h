// The segment of the beam between lateral restraints: the kind of load on
// it, its end moments A and B and its span moment about y.
#pragma once

#include <array>

#include "app/core/controls.h"
#include "app/section/okno_zatrzymania.h"

class QComboBox;
class QLabel;
class QLineEdit;
namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_B3stez : public Okno_zatrzymania {
    Q_OBJECT
public:
    Vq_B3stez(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    QComboBox* cmbCharobcy = nullptr;
    std::array<QLineEdit*, 3> Text2{};  // 0 span moment, 1 moment A, 2 moment B
    std::array<QLabel*, 5> Label2{};
    std::array<QLabel*, 3> Label1{};
    QLabel* Label3 = nullptr;
    app::Obrazek* Picture1 = nullptr;
    std::array<app::Przycisk_obrazkowy*, 2> cmdOK{}, cmdWroc{};

public slots:
    void cmbCharobcy_Click();
    void cmdOK_Click();
    void cmdWroc_Click();

private:
    void Form_Load();

    core::Model& model_;
    core::Port& port_;
};
