// Notice of a class 4 cross-section out of the program's scope: the run
// ends after it.
#pragma once

#include "okno_zatrzymania.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace core {
struct Model;
}

class Lumex_Pytan : public Okno_zatrzymania {
    Q_OBJECT
public:
    Lumex_Pytan(core::Model& model, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

private:
    void Form_Load();

    core::Model& model_;
    QLabel* Label1_;
    QLabel* Picture1_;
    QLineEdit* Text1_;
    QPushButton* cmdOK_;
};
