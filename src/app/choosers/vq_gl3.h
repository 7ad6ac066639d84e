// The girder section chooser: a rolled I-section from a catalogue family,
// a circular tube, a welded or built-up shape, or a multi-branch section.
// OK checks the choice and records it in the girder descriptor WSKr, with
// the girder's second moments where the section gives them. Cancel,
// Escape and the close box leave the descriptor as it was.
#pragma once

#include <array>
#include <string>

#include <QDialog>

#include "core/model.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace app {
class Obrazek;
}
namespace core {
class Port;
}

class Vq_GL3 : public QDialog {
    Q_OBJECT
public:
    Vq_GL3(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    QAction* akcja(const QString& nazwa) const;
    // Why the rolled channels, tees and angles are greyed: the tool tip of
    // each of their items, in the language `jezyk`.
    static QString Powod_szarej_pozycji(int jezyk);

public slots:
    // Escape (and, where the window has one, the close box).
    void reject() override;
    void mnuPrzekroj_Click();
    void Rodzina_Click(int numer);
    void mnuRura_Click();
    void mnuSpawany_Click();
    void mnuWielog_Click();
    void Picture1_Click(int indeks);
    void cmbProfil_LostFocus();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void pokaz_pola(const std::string& kod);
    void anuluj();

    core::Model& m_;
    core::Port& port_;
    // What Escape or the close box give back.
    std::array<core::Tagged, 17> WSKr_przed_;
    std::string Kod_rygla_przed_;
    core::int16 Tryb_rygla_przed_ = 0;
    bool zamkniety_ = false;

    QMenuBar* menu_;
    QMenu *mnuPrzekroj_, *mnuWalcowany_, *mnuDwuteo_, *mnuCeown_, *mnuTeowy_, *mnuKatown_;
    QAction *mnuRura_, *mnuSpawany_, *mnuWielog_, *mnuKratownica_;
    std::array<app::Obrazek*, 9> Picture1_{};
    std::array<QLabel*, 9> Podpis_{};
    QLabel* Picture2_;
    QComboBox* cmbProfil_;
    std::array<QLabel*, 6> Label2_{};
    std::array<QLineEdit*, 6> Text1_{};
    QLabel* Label4_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};
