// The user-steel dialog: the name and the yield strength of a grade of
// the user's own.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
namespace core {
struct Model;
class Port;
}  // namespace core
namespace app {
class Przycisk_obrazkowy;
}

class GM8InStal : public QDialog {
    Q_OBJECT
public:
    GM8InStal(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* Text1;                 // name of the grade
    std::array<QLineEdit*, 3> Text2;  // 0 fd, 1 fy, 2 Rm (only fy is shown)
    app::Przycisk_obrazkowy* cmdOK;
    app::Przycisk_obrazkowy* cmdCancel;

protected:
    void showEvent(QShowEvent* e) override;
    // Escape and the window manager's close act as Cancel.
    void reject() override;
    // Return (or Enter) acts as OK, as in every dialog.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    core::Model& model_;
    core::Port& port_;
};
