// The girder entry dialog: length, second moment and far end of each
// girder that restrains a frame column in one plane, one after the other.
// It cannot be left before the last girder is entered.
#pragma once

#include <array>
#include <vector>

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {
class Obrazek;
}
namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_GL2A : public QDialog {
    Q_OBJECT
public:
    Vq_GL2A(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // The slot of the girder being shown (0..3).
    int slot() const;

public slots:
    // Escape (and, where the window has one, the close box).
    void reject() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdObliczJ_Click();
    void chkObrot_Click();
    void Option_Click();

private:
    void Form_Load();

    core::Model& m_;
    core::Port& port_;
    std::vector<int> sloty_;
    std::size_t krok_ = 0;
    bool koniec_ = false;

    QLabel *Label1_, *Label2_, *Label4_, *Label5_;
    std::array<QLineEdit*, 2> Text1_{};
    QPushButton* cmdObliczJ_;
    QCheckBox* chkObrot_;
    QGroupBox* Frame1_;
    QRadioButton *Option1_, *Option2_;
    std::array<app::Obrazek*, 2> Picture1_{};
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};
