// The beam data window: the beam's length, second moment of area and
// bending plane, a sketch of the beam with its ends, supports, support
// numbers and loads, and the buttons that change the ends, add and remove
// intermediate supports, add and edit loads, run the analysis and leave
// the tool (storing the supports in Belkac.cfg).
#pragma once

#include <QDialog>

#include <memory>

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
namespace drawing {
class Powierzchnia_obrazu;
}  // namespace drawing

class Belkac_dane : public QDialog {
    Q_OBJECT
public:
    Belkac_dane(core::Model& model, core::Port& port, QWidget* parent = nullptr);
    ~Belkac_dane() override;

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
    void Rysuj();          // the sketch, drawn anew when the events are next processed
    void Narysuj_szkic();  // the sketch drawn now
    // The length box, when it changed since it was last applied (a text
    // that is no length is refused and the length in force shown again).
    bool Przyjmij_dlugosc();
    bool dlugosc_odrzucona_ = false;  // the last reading of the length box refused it
    // The second moment shown: the one typed earlier when it stands for
    // the plane, else the section's, with a note saying which.
    void Pokaz_J();
    void Ustaw_przyciski();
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
    QLabel* LabelJ_ = nullptr;
    std::unique_ptr<drawing::Powierzchnia_obrazu> szkic_;  // the sketch's image, drawn over at each change
    QPushButton *cmdLewaP_, *cmdPrawaP_, *cmdDodajpp_, *cmdUsun_pp_;
    QPushButton *cmdDodajP_, *cmdDodajq_, *cmdDodajM_, *cmdEdytP_, *cmdEdytq_, *cmdEdytM_;
    QToolButton *cmdOblicz_, *cmdExit_;
    QString dlugosc_przyjeta_;
    bool pogrubiona_os_ = false;
    bool szkic_w_kolejce_ = false;
    bool dlugosc_w_toku_ = false;
};
