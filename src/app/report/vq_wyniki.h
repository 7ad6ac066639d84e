// The results window: composes the report, has the renderer draw it, shows
// the pages in a scrolling view, and prints, saves, edits the headings or
// the comment (and renders again), goes back or ends the program.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string_view>

#include "report/raport.h"

class QLabel;
class QScrollBar;
class QToolBar;
class QWidget;

namespace core {
struct Model;
class Port;
}

class Vq_Wyniki : public QDialog {
    Q_OBJECT
public:
    Vq_Wyniki(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // Ends the program ("Exit"); tests put their own in.
    static std::function<void()> zakoncz_program;
    // Asks where to keep the saved report (proposed full path in, chosen
    // path or empty out); tests put their own in.
    static std::function<QString(QWidget*, const QString&)> pytaj_o_plik;
    // Arguments added after the job file when the renderer is started.
    static QStringList dodatkowe_argumenty;
    // The block writers of the compositions (tests put their own in).
    static report::Bloki_raportu bloki;

    int liczba_stron() const { return strony_; }

public slots:
    void tlbWyniki_ButtonClick(const QString& klucz);
    void VScroll1_Change(int wartosc);

protected:
    void reject() override;  // Escape: back to the main window
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool Pisz_raport();
    bool Pisz_zlecenie(std::string_view tryb);
    bool Uruchom_renderer();
    void Renderuj_podglad();
    void Pokaz_podglad();
    void Uloz();
    void Zapisz_jako();
    void Opusc(bool koniec);
    void Blad(const std::string& tekst);

    core::Model& m_;
    core::Port& port_;
    report::Zmienne_okna z_;
    QToolBar* tlbWyniki_;
    QWidget* Picture1_;
    QLabel* Picture2_;
    QScrollBar* VScroll1_;
    int strony_ = 0;
    bool zamkniete_ = false;
};
