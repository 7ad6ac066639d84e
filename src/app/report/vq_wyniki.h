// The results window: composes the report, has the renderer draw it, shows
// the pages in a scrolling view, and prints, saves, edits the headings or
// the comment (and renders again), goes back or ends the program.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/sterta.h"
#include "report/raport.h"

class QProcess;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QToolBar;
class QWidget;

namespace core {
struct Model;
class Port;
}  // namespace core

#include <QImage>
#include <QLabel>

#include <vector>

#include "strona_podgladu.h"

// The pages of the preview, one under another on a grey ground. Each is
// kept as the renderer's coded page packed once more (deflate: some 25 kB,
// a third or a quarter of the coded page, a fortieth of its image) and
// drawn from its image when it comes into view, so a report of a thousand
// pages needs no picture of them all and holds some 25 MB.
class Strony_podgladu : public QLabel {
    Q_OBJECT
public:
    static constexpr int MARGINES = 12;  // around and between the pages
    explicit Strony_podgladu(QWidget* parent = nullptr);
    // The next page, below the others: the renderer's file as it is, or
    // an image. False (and nothing added) when the bytes are no page.
    bool dodaj(QByteArray strona);
    void dodaj(const QImage& strona);
    // Page k (from 1) drawn anew by the renderer, in its place; false (and
    // nothing changed) when the bytes are no page.
    bool zastap(int k, QByteArray strona);
    // The pages after the first n go.
    void przytnij(int n);
    void wyczysc();
    int liczba() const { return static_cast<int>(strony_.size()); }
    // The page (from 1) that holds the height y of the view; 0 when none.
    int strona_na(int y) const;
    // The bytes the pages hold, packed and drawn.
    std::size_t bajty() const;
    // The renderer's coded page as the pages keep it, and back (empty
    // when the bytes are not so kept).
    static QByteArray spakuj(const QByteArray& strona);
    static QByteArray rozpakuj(const QByteArray& kod);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Strona {
        QByteArray kod;  // packed (spakuj)
        QSize rozmiar;
        int gora = 0;
    };
    const QImage& obraz(std::size_t k);
    void dodaj(Strona s);
    void uloz_od(std::size_t k);
    std::vector<Strona> strony_;
    // The images of the pages last drawn, the latest at the back.
    std::vector<std::pair<std::size_t, QImage>> obrazy_;
};

class Vq_Wyniki : public QDialog {
    Q_OBJECT
public:
    Vq_Wyniki(core::Model& model, core::Port& port, QWidget* parent = nullptr);
    ~Vq_Wyniki() override;

    // Ends the program ("Exit"); tests put their own in.
    static std::function<void()> zakoncz_program;
    // Asks where to keep the saved report (proposed full path in, chosen
    // path or empty out); tests put their own in.
    static std::function<QString(QWidget*, const QString&)> pytaj_o_plik;

    // After a save job: asks where to keep the PDF of the report `plik`
    // (a report file of the program folder) and copies it there with the
    // SVG of each page beside it (name_1.svg ...), as one set
    // (core::zapisz_zestaw); tells the user what was written, as
    // `zapisano_pl` / `zapisano_en` begin it.
    static void Zapisz_strony_jako(QWidget* okno, const core::Model& m, core::Port& port, const std::string& plik,
                                   const QString& proponowana, const char* zapisano_pl, const char* zapisano_en);
    // Arguments added after the job file when the renderer is started.
    static QStringList dodatkowe_argumenty;
    // The block writers of the compositions (tests put their own in).
    static report::Bloki_raportu bloki;

    // Before a save into the PDF `cel` of `stron` pages: asks whether to
    // replace the files of that name already there (the PDF and its SVG
    // pages, never the pictures, which are named after their content) and
    // to remove the earlier report's pages beyond the new count. False,
    // after saying that nothing was saved, when the user answers No.
    static bool Potwierdz_zastapienie(core::Port& port, const core::Model& m, const std::filesystem::path& cel,
                                      int stron);

    // The pages of the preview, once all have come.
    int liczba_stron();
    // A print or a save runs while the window goes on answering, its
    // progress shown below the pages: whether one is under way, and a
    // wait (events going on) until it has ended and said how it went.
    bool zadanie_w_toku() const { return zadanie_ != nullptr; }
    void czekaj_na_zadanie();
    // Gives up the print or save under way: nothing is printed, and the
    // folder of a save stays as it was.
    void Przerwij_zadanie();
    // The page at the top of the view (from 1), as the window shows it.
    int strona_w_widoku() const;
    // Whether the renderer is still drawing the preview's later pages.
    bool podglad_w_toku() const { return renderer_ != nullptr; }

public slots:
    void tlbWyniki_ButtonClick(const QString& klucz);
    void VScroll1_Change(int wartosc);

protected:
    void reject() override;  // Escape: back to the main window
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Sklad;
    bool Pisz_raport();
    void Sklad_i_podglad();                          // composes the report and previews it as it goes
    bool Dokoncz_sklad(bool z_komunikatami = true);  // waits for the composition; whether it wrote the report
    bool Pisz_zlecenie(std::string_view tryb);
    bool Uruchom_renderer(bool podglad = false);
    void Renderuj_podglad();
    void Zacznij_podglad(bool z_wyprzedzeniem);
    void Czytaj_strony();     // the pages the renderer has announced
    void Koniec_podgladu();   // the renderer has ended
    void Dokoncz_podglad();   // waits for the rest of the pages
    void Przerwij_podglad();  // ends the renderer; its pages go
    void Uloz();
    void Zapisz_jako();
    void Opusc(bool koniec);
    enum class Czynnosc { Podglad, Druk, Zapis };
    void Blad(const std::string& tekst, Czynnosc c = Czynnosc::Podglad);
    struct Zadanie;
    void Zacznij_zadanie(Czynnosc c, const QStringList& argumenty, const std::filesystem::path& cel);
    void Czytaj_postep();
    void Koniec_zadania();
    void Pokaz_strone();  // "page n of N" under the pages
    void Ustaw_tytul();

    core::Model& m_;
    core::Port& port_;
    report::Zmienne_okna z_;
    QToolBar* tlbWyniki_;
    QWidget* Picture1_;
    Strony_podgladu* Picture2_;
    QScrollBar* VScroll1_;
    std::unique_ptr<QProcess> renderer_;  // the preview's, while it draws
    std::unique_ptr<Sklad> sklad_;        // the composition of a long report, until it is waited for
    std::unique_ptr<Zadanie> zadanie_;    // the print or save under way
    QWidget* pasek_ = nullptr;            // under the pages: the progress of a job, the page in view
    QLabel* lblPostep_ = nullptr;
    QProgressBar* prgPostep_ = nullptr;
    QPushButton* cmdPrzerwij_ = nullptr;
    QLabel* lblStrona_ = nullptr;
    bool rosnie_ = false;           // the renderer follows a report still being written
    bool raport_na_dysku_ = false;  // the report pair holds the last composition, whole
    bool z_gotowego_ = false;       // the preview took the renderer the program keeps ready
    int strony_ = 0;
    bool zamkniete_ = false;
    // The first results window of the program puts memory in place for
    // its showing while the compute and the renderer work.
    std::optional<core::Pamiec_z_wyprzedzeniem> zapas_;
};
