// The headings editor: the two title lines of the page header. Continue
// (or Return) takes them; Escape and the close box leave them as they were.
#pragma once

#include "ikony_raportu.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QLabel;

namespace core {
struct Model;
}

class Vq_Tytul : public Okno_bez_anulowania {
    Q_OBJECT
public:
    explicit Vq_Tytul(core::Model& model, QWidget* parent = nullptr);

public slots:
    void Command2_Click();
    void Command3_Click();
    void cmdDalej_Click();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    core::Model& m_;
    QLineEdit* Text1_[2];
    QLabel* Label1_[2];
    QToolButton* Command2_;
    QToolButton* Command3_;
    QPushButton* cmdDalej_[2];
};
