// The two-segment (stepped) column dialog: the member's own segment as the
// end-conditions dialog fills it, the other segment typed by the user; its
// compute button stores the effective-length factor, its back button
// returns to the end-conditions dialog.
#pragma once

#include <QDialog>

#include "stability/slup_dwuodcinkowy.h"

class QLabel;
class QLineEdit;

namespace app {
class Obrazek;
class Lista_obrazow;
class Przycisk_obrazkowy;
}  // namespace app

namespace core {
struct Model;
class Port;
}  // namespace core

class Slup2odc : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog and fills it from the model for the plane
    // Plaszczyzna_wyboczenia and the picture Warunki_koncow(1) (6 to 9),
    // adjusting the plane's remembered Slup2_pamiec_* values and setting
    // Slup2_powrot to 0 (stability::Wypelnij_slup2): the end-conditions
    // dialog only opens it by name and reads Slup2_powrot afterwards.
    Slup2odc(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    QLineEdit* Text1[2];
    QLineEdit* Text2[2];
    QLineEdit* Text3[2];
    QLabel* Label5[2];
    app::Przycisk_obrazkowy* cmdOblicz_mi[2];
    app::Przycisk_obrazkowy* cmdWroc[2];

public slots:
    void cmdOblicz_mi_Click();
    void cmdWroc_Click();

protected:
    // Escape and the window's close act as the back button.
    void reject() override;
    // Return (or Enter) computes, as the OK of every dialog confirms it.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void tytul(const QString& t);
    void Form_Load();
    void Wypelnij();

    core::Model& model_;
    core::Port& port_;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLabel* Label8_ = nullptr;  // what the lower segment's axial force is
    app::Obrazek* Picture1_ = nullptr;
    app::Obrazek* Picture2_ = nullptr;
    app::Lista_obrazow* imlOgran_ = nullptr;
    bool zamkniety_ = false;
};
