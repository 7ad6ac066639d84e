// The beam data window: the beam's length, second moment of area and
// bending plane, a sketch of the beam with its ends, supports, support
// numbers and loads, and the buttons that change the ends, add and remove
// intermediate supports, add and edit loads, run the analysis and leave
// the tool (storing the supports in Belkac.cfg).
#pragma once

#include <QDialog>

#include "beam/belka.h"
#include "beam/obciazenia.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QGroupBox;

namespace core {
struct Model;
class Port;
}  // namespace core

class Belkac_dane : public QDialog {
    Q_OBJECT
public:
    Belkac_dane(core::Model& model, core::Port& port, QWidget* parent = nullptr);

public slots:
    void Text1_LostFocus();
    void optPlaszcz_Click(int indeks);
    void cmdLewaP_Click();
    void cmdPrawaP_Click();
    void cmdDodajpp_Click();
    void cmdUsun_pp_Click();
    void cmdDodajP_Click();
    void cmdDodajM_Click();
    void cmdDodajq_Click();
    void cmdEdytP_Click();
    void cmdEdytM_Click();
    void cmdEdytq_Click();
    void cmdOblicz_Click();
    void cmdExit_Click();

private:
    void Rysuj();
    void Przyjmij_dlugosc();  // the length box, when it changed since it was last applied
    void Pokaz_dlugosc();
    void Dodaj(beam::Rodzaj_obciazenia r);
    void Edytuj(beam::Rodzaj_obciazenia r);

    core::Model& m_;
    core::Port& port_;
    beam::Belka& b_;
    QLineEdit* Text1_;
    QLineEdit* Text2_;
    QGroupBox* frmosbe_;
    QRadioButton* optPlaszcz_[2];
    QLabel* Picture1_;
    QPushButton *cmdLewaP_, *cmdPrawaP_, *cmdDodajpp_, *cmdUsun_pp_;
    QPushButton *cmdDodajP_, *cmdDodajq_, *cmdDodajM_, *cmdEdytP_, *cmdEdytq_, *cmdEdytM_;
    QToolButton *cmdOblicz_, *cmdExit_;
    QString dlugosc_przyjeta_;
    bool pogrubiona_os_ = false;
    bool dlugosc_w_toku_ = false;
};
