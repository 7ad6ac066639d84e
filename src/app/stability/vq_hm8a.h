// The buckling-length dialog: per plane of buckling (about y, about z) the
// member length and the effective-length factor, from one of eight cases
// or typed; the two frame cases open the frame end-conditions dialog and
// take the frame-column factor.
#pragma once

#include <array>

#include "app/core/controls.h"
#include "app/section/okno_zatrzymania.h"
#include "app/stability/wspolne.h"

class QLabel;
class QLineEdit;
namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_Hm8A : public Okno_zatrzymania {
    Q_OBJECT
public:
    Vq_Hm8A(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // Case pictures and buttons: Picture1 / cmdMi for plane y, Picture2 /
    // cmdMiy for plane z, index = case.
    std::array<app::Obrazek*, 8> Picture1{}, Picture2{};
    std::array<app::statecznosc::Przycisk_zawijany*, 8> cmdMi{}, cmdMiy{};
    std::array<QLineEdit*, 3> Text1{}, Text2{};
    std::array<QLabel*, 3> Label1{}, Label2{}, Label3{};
    std::array<app::Przycisk_obrazkowy*, 2> cmdOK{}, cmdCancel{};

    // The factor of the case chosen last per plane; stability::MI_RAMY
    // marks a frame case.
    std::array<float, 2> Mi_przycisku{};

public slots:
    void cmdMi_Click(int index);
    void cmdMiy_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
    void zaznacz(int p, int przypadek);
    void wybierz(int p, int przypadek);
    void pokaz_wspolczynnik(int p);
    QString tekst_ramy() const;

    core::Model& model_;
    core::Port& port_;
};
