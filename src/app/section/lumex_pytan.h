// Notice of a class 4 cross-section out of the program's scope: the run
// ends after it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace core {
struct Model;
}

class Lumex_Pytan : public QDialog {
    Q_OBJECT
public:
    Lumex_Pytan(core::Model& model, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    // No back button and no control box: OK is the only way out.
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();

    core::Model& model_;
    QLabel* Label1_;
    QLabel* Picture1_;
    QLineEdit* Text1_;
    QPushButton* cmdOK_;
    bool zamykanie_ = false;
};
