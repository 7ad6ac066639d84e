// Lateral restraints of the beam: restrained by girders or without
// restraints, with the restraint spacing or the lateral-torsional
// buckling length.
#pragma once

#include <array>

#include "app/core/controls.h"
#include "app/section/okno_zatrzymania.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_Hm9 : public Okno_zatrzymania {
    Q_OBJECT
public:
    Vq_Hm9(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // Elements 1 (without restraints) and 3 (restrained by girders) are used.
    std::array<QPushButton*, 4> cmdZw1{};
    std::array<app::Obrazek*, 4> Picture1{};
    std::array<QLineEdit*, 2> Text1{};  // element 1 used
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<app::Przycisk_obrazkowy*, 2> cmdOK{}, cmdCancel{};

public slots:
    void cmdZw1_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
    void zaznacz(int index);
    QString napis_dlugosci(int index) const;

    core::Model& model_;
    core::Port& port_;
};
