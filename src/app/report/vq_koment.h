// The comment dialog: the one-line comment printed at the end of the report.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {
struct Model;
}

class Vq_Koment : public QDialog {
    Q_OBJECT
public:
    explicit Vq_Koment(core::Model& model, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    void reject() override {}  // no cancel: it is left only by continuing
    void closeEvent(QCloseEvent* e) override;

private:
    core::Model& m_;
    QLineEdit* Text1_;
    QPushButton* cmdOK_[2];
    bool zamkniete_ = false;
};
