// Notice of a web too slender for shear: the run ends after it.
#pragma once

#include "okno_zatrzymania.h"

class QLabel;
class QPushButton;
namespace core {
struct Model;
}

class Vq_622 : public Okno_zatrzymania {
    Q_OBJECT
public:
    Vq_622(core::Model& model, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();

    core::Model& model_;
    QLabel* Label1_;
    QLabel* Label2_[2];
    QLabel* Label3_[2];
    QLabel* Picture1_;
    QLabel* Picture2_;
    QPushButton* cmdOK_;
};
