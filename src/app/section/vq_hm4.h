// The section-properties window: the current section drawn to scale with
// its axes, and its gross properties printed beside it.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

namespace core {
struct Model;
class Port;
}  // namespace core

class Vq_Hm4 : public QDialog {
    Q_OBJECT
public:
    Vq_Hm4(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // A line printed on the window, at its position in twips.
    struct Wiersz {
        int x = 0;
        int y = 0;
        QString tekst;
    };
    const std::vector<Wiersz>& wydruk() const { return wydruk_; }

public slots:
    void cmdOK_Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Form_Load();
    int piksele(double twipy) const;
    QFont czcionka_okna() const;

    core::Model& model_;
    core::Port& port_;
    std::vector<Wiersz> wydruk_;
    QLabel* Picture3_ = nullptr;
    QLabel* lblCiezar_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    bool zamykanie_ = false;
};
