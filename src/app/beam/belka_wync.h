// The beam results window: the diagrams, the extreme values and the
// reactions of the last analysis, and a toolbar that composes the beam
// report and prints it, saves it (PDF and SVG) or renders it again after
// the headings were edited.
#pragma once

#include <QDialog>

#include "beam/analiza.h"
#include "beam/belka.h"

class QLabel;
class QPushButton;
class QToolBar;

namespace core {
struct Model;
class Port;
}  // namespace core

class Belka_wync : public QDialog {
    Q_OBJECT
public:
    // Draws the diagrams on the window's picture, in memory, and fills the
    // captions. The report's pictures, the sketch (belka1.bmp) and the
    // diagrams (belka2.bmp), are drawn and written when a report is first
    // asked for.
    Belka_wync(core::Model& model, core::Port& port, beam::Belka& b, const beam::Wynik_analizy& w,
               QWidget* parent = nullptr);

    static constexpr double WYSOKOSC_WYKRESU = 3015;  // twips

public slots:
    void Toolbar1_ButtonClick(const QString& klucz);
    void cmdOK_Click();

protected:
    void reject() override { cmdOK_Click(); }
    void closeEvent(QCloseEvent* e) override;

private:
    bool Zapisz_obrazy();
    bool Pisz_raport();
    bool Zlecenie(std::string_view tryb);
    // The renderer run for the job `tryb`; a failure is told as the print,
    // the save or the making of the report that did not happen.
    bool Renderuj(std::string_view tryb);
    void Zapisz_jako();
    void Blad(const std::string& tekst);

    core::Model& m_;
    core::Port& port_;
    beam::Belka& b_;
    QToolBar* Toolbar1_;
    QLabel* pctWyniki_;
    QLabel* Label2_[2];
    QLabel* Label3_[2];
    QLabel* Label6_;
    QLabel* Label5_[6];
    QPushButton* cmdOK_;
    beam::Skale_wykresow sk_{};
    beam::Wynik_analizy w_{};
    bool obrazy_zapisane_ = false;
    bool zamkniete_ = false;
};
