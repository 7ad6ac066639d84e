// The comment dialog: the one-line comment printed at the end of the report.
// Continue (or Return: the comment is one line) takes it; Escape and the
// close box leave it as it was.
#pragma once

#include "ikony_raportu.h"

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace core {
struct Model;
}

class Vq_Koment : public Okno_bez_anulowania {
    Q_OBJECT
public:
    explicit Vq_Koment(core::Model& model, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    core::Model& m_;
    QLineEdit* Text1_;
    QPushButton* cmdOK_[2];
};
