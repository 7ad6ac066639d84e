// Pictures of the report windows' buttons, drawn by code, and the small
// helpers those windows share.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ikony {

// The toolbar of the results window, by button key ("Drukuj", "Drukujw",
// "ZapiszEMF", "Powrot", "Komentarz", "Koment2", "Exit").
QIcon Przycisk_wynikow(const QString& klucz);

QIcon Dalej();      // continue
QIcon Wyczysc();    // clear a field
QIcon Zatwierdz();  // OK
QIcon Anuluj();     // cancel

}  // namespace ikony

// Centres a window on its screen.
void Centruj_na_ekranie(QWidget* okno);

// The continue buttons of a language pair at one place: element 0 Polish
// ("Dalej"), element 1 English ("Continue"); only the element of the
// language `jezyk` shows. Named `nazwa`(0) and `nazwa`(1).
void Przyciski_dalej(QWidget* okno, QHBoxLayout* uklad, const QString& nazwa, const QString& podpowiedz, int jezyk,
                     QPushButton* (&przyciski)[2]);

// A dialog that is left only through its continue button: Escape and the
// close button do nothing.
class Okno_bez_anulowania : public QDialog {
public:
    explicit Okno_bez_anulowania(QWidget* parent);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;
    void zamknij();  // the continue button's way out

private:
    bool zamkniete_ = false;
};
