// The logo dialog: the picture of the report header and its size, kept
// in Tlogo.cfg.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {
struct Model;
class Port;
}  // namespace core

class Vqlogo : public QDialog {
    Q_OBJECT
public:
    // `jezyk` words the messages of our own (the dialog itself is Polish).
    Vqlogo(core::Port& port, QWidget* parent = nullptr, int jezyk = 0);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }

private:
    core::Port& port_;
    int jezyk_ = 0;
    QLineEdit* Text1_;
    QLineEdit* Text2_;
    QLineEdit* Text3_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};
