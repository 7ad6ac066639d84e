// The add dialogs of the three load kinds: Belka_Pc (a point force),
// Belka_Mc (a point moment) and Belka_qc (a distributed load). Each works
// on entry n = the list's count, which the data window has raised before
// opening it; "Anuluj", Escape and the close box give that entry back.
#pragma once

#include <QDialog>

#include "beam/belka.h"
#include "beam/obciazenia.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace core {
class Port;
}

class Belka_dodaj : public QDialog {
    Q_OBJECT
public:
    Belka_dodaj(beam::Rodzaj_obciazenia r, beam::Belka& b, core::Port& port, QWidget* parent = nullptr);

    bool zapisane() const { return zapisane_; }

public slots:
    void cmdOK_Click();
    void tlbBelka_ButtonClick(const QString& klucz);
    void Odswiez(bool zapisz, int koniec = -1);

protected:
    void reject() override;  // Escape and the close box: as "Anuluj"
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Anuluj();
    beam::Pola_dodania pola() const;

    beam::Rodzaj_obciazenia r_;
    beam::Belka& b_;
    core::Port& port_;
    int n_;
    QToolBar* tlbBelka_;
    QLabel* Ile_;
    QLineEdit* Text1_[2] = {};
    QLineEdit* Text2_[2] = {};
    QLineEdit* Text3_ = nullptr;
    QLabel* Label1_[2] = {};
    QLabel* Label5_[2] = {};
    QPushButton* cmdOK_;
    bool zamkniete_ = false;
    bool zapisane_ = false;
};
