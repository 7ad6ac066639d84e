// Pictures of the report windows' buttons, drawn by code, and the small
// helpers those windows share.
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace ikony {

// The toolbar of the results window, by button key ("Drukuj", "Drukujw",
// "ZapiszEMF", "Powrot", "Komentarz", "Koment2", "Exit").
QIcon Przycisk_wynikow(const QString& klucz);

QIcon Dalej();     // continue
QIcon Wyczysc();   // clear a field
QIcon Zatwierdz(); // OK
QIcon Anuluj();    // cancel

}  // namespace ikony

// Centres a window on its screen.
void Centruj_na_ekranie(QWidget* okno);
