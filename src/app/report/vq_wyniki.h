// The results window: composes the report, has the renderer draw it, shows
// the pages in a scrolling view, and prints, saves, edits the headings or
// the comment (and renders again), goes back or ends the program.
#pragma once

#include <QDialog>
#include <QByteArray>
#include <QStringList>

#include <functional>
#include <string_view>

#include "report/raport.h"

class QScrollBar;
class QToolBar;
class QWidget;

namespace core {
struct Model;
class Port;
}

#include <QImage>
#include <QLabel>

#include <vector>

#include "strona_podgladu.h"

// The pages of the preview, one under another on a grey ground, each
// drawn from its own image when it comes into view (a report of hundreds
// of pages needs no picture of them all).
class Strony_podgladu : public QLabel {
    Q_OBJECT
public:
    static constexpr int MARGINES = 12;  // around and between the pages
    explicit Strony_podgladu(QWidget* parent = nullptr);
    void dodaj(QImage strona);  // the next page, below the others
    void wyczysc();
    int liczba() const { return static_cast<int>(strony_.size()); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<QImage> strony_;
    std::vector<int> gora_;  // the top of each page
};

class Vq_Wyniki : public QDialog {
    Q_OBJECT
public:
    Vq_Wyniki(core::Model& model, core::Port& port, QWidget* parent = nullptr);

    // Ends the program ("Exit"); tests put their own in.
    static std::function<void()> zakoncz_program;
    // Asks where to keep the saved report (proposed full path in, chosen
    // path or empty out); tests put their own in.
    static std::function<QString(QWidget*, const QString&)> pytaj_o_plik;

    // After a save job: asks where to keep the PDF of the report `plik`
    // (a report file of the program folder) and copies it there with the
    // SVG of each page beside it (name_1.svg ...); tells the user what was
    // written, as `zapisano_pl` / `zapisano_en` begin it.
    static void Zapisz_strony_jako(QWidget* okno, const core::Model& m, core::Port& port,
                                   const std::string& plik, const QString& proponowana,
                                   const char* zapisano_pl, const char* zapisano_en);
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
    bool Uruchom_renderer(bool podglad = false);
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
    Strony_podgladu* Picture2_;
    QScrollBar* VScroll1_;
    int strony_ = 0;
    bool zamkniete_ = false;
};
