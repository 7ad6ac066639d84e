// The edit dialogs of the three load kinds: Belka_edytPc (point forces),
// Belka_edytMc (point moments) and Belka_edytqc (distributed loads). They
// show the list, check every row, and write back the rows whose value is
// not zero. "OK" (and Return) takes the rows or names the field that
// stops it; "Wroc", Escape and the close box take them as well when they
// pass, and otherwise ask once whether to leave without keeping them.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "beam/belka.h"
#include "beam/obciazenia.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace core {
class Port;
}

class Belka_edytuj : public QDialog {
    Q_OBJECT
public:
    Belka_edytuj(beam::Rodzaj_obciazenia r, beam::Belka& b, core::Port& port, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();
    void tlbToolbar1_ButtonClick(const QString& klucz);

protected:
    void reject() override;  // Escape and the close box: as "Wroc"
    void closeEvent(QCloseEvent* e) override;

private:
    struct Wiersz {
        QLabel* nr = nullptr;
        QLineEdit* Text[6] = {};  // Text1..Text5 by their number
        QLabel* Label6 = nullptr;
        QLabel* Label7 = nullptr;
    };
    void Odswiez();
    std::optional<core::Odmowa> Przyjmij(bool wroc, core::Port& port);
    void Wroc();

    beam::Rodzaj_obciazenia r_;
    beam::Belka& b_;
    core::Port& port_;
    int n_;
    QToolBar* tlbToolbar1_;
    QLabel* Label1_;
    QPushButton* cmdOK_;
    std::vector<Wiersz> wiersze_;  // index 1..capacity
    bool zamkniete_ = false;
};
