// The frame end-conditions dialog: how a frame column is held at its ends
// in one plane. The user picks the base condition (girders, pinned,
// clamped, or one of the two-segment column cases) and the number of
// girders at each end; OK goes on to the girder dialog or to the
// two-segment column dialog. Wynik_ramy tells the caller how it ended.
#pragma once

#include <array>

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;

namespace app {
class Obrazek;
class Przycisk_obrazkowy;
}  // namespace app
namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_GL1A : public QDialog {
    Q_OBJECT
public:
    Vq_GL1A(core::Model& model, core::Port& port, QWidget* parent = nullptr);

public slots:
    // Escape (and, where the window has one, the close box).
    void reject() override;
    void Picture2_Click(int indeks);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
private:
    std::size_t plaszczyzna() const;
    void Form_Load();
    void obramuj(int indeks);

    core::Model& m_;
    core::Port& port_;
    QLabel *Label1_, *Label2_;
    std::array<app::Obrazek*, 10> Picture2_{};  // 0..2 and 6..9
    QFrame* ramka_;
    QGroupBox *fraGorar_, *fraDolr_;
    QRadioButton *Option1_, *Option2_, *Option3_, *Option4_;
    QPushButton* cmdOK_;
    std::array<app::Przycisk_obrazkowy*, 2> cmdCancel_{};
};

namespace app {
// Starts the girder entry: when girders remain to be entered, shows the
// girder dialog for the first girder of end 1 (one fewer remains then).
void Pokaz_pierwsze_stezenie(core::Model& m, core::Port& port);
}  // namespace app
