/*
 * Shows the results of one beam analysis and makes reports from them. The constructor draws the
 * diagrams into the window's picture, places the captions of the extremes and reactions under it,
 * and keeps the diagram scales in sk_ for later drawing. The print and save buttons run three
 * steps in turn: Zlecenie writes the print order, Pisz_raport writes the pictures and the report,
 * and Renderuj starts the renderer. Each step runs only when the one before succeeded. The window
 * closes only through OK or "Wroc", which set zamkniete_ so that closeEvent lets the close
 * through.
 */
#include "belka_wync.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

#include "app/belka_mod.h"
#include "app/report/ikony_raportu.h"
#include "app/report/vq_wyniki.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "drawing/beam_diagrams.h"
#include "report/belka_raport.h"
#include "report/zlecenie_druku.h"
#include "report_format/zlecenie.h"

namespace fs = std::filesystem;

namespace {

// Twips per pixel of the pictures: the window's picture at twice the
// screen's density, the report's one at three times.
constexpr double TWIPY_EKRANU = 7.5;
constexpr double TWIPY_RAPORTU = 5;

// One toolbar button: its key, the name of its icon, its caption and its tooltip.
struct Przycisk {
    const char* klucz;
    const char* ikona;
    const char* tekst;
    const char* opis;
};
// The order of this table is the order on the toolbar; a separator follows "Wroc" and "ZapiszEMF".
const Przycisk PRZYCISKI[] = {
    {"Wroc", "Powrot", "Wróć", "Powrót do danych belki"},
    {"Drukuj", "Drukuj", "Drukuj", "Drukuj raport na drukarce domyślnej"},
    {"Drukujw", "Drukujw", "Drukuj…", "Drukuj raport po wybraniu drukarki"},
    {"ZapiszEMF", "ZapiszEMF", "Zapisz", "Zapisz raport jako PDF i SVG"},
    {"Nazwa", "Komentarz", "Nagłówki", "Zmień nagłówki raportu"},
    {"Podglad", "Koment2", "Podgląd", "Podgląd szczegółów"},
};

using namespace report::Belka_mod;

// Converts a std::string to a QString, reading it as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The window flags give a title bar with no close button, and closeEvent refuses any close until
// OK.
Belka_wync::Belka_wync(core::Model& model, core::Port& port, beam::Belka& b, const beam::Wynik_analizy& w,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_(model),
      port_(port),
      b_(b),
      w_(w) {
    setObjectName("Belka_wync");
    // The beam model takes the program's language here, before any caption or report is made.
    b_.jezyk = m_.jezyk;
    setWindowTitle("W Y N I K I");
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setObjectName("Toolbar1");
    Toolbar1_->setIconSize(QSize(24, 24));
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1_->setMovable(false);
    Toolbar1_->setStyleSheet(
        "QToolBar { background: #f3f5f8; border-bottom: 1px solid #c9ced6; padding: 2px; }"
        "QToolButton { min-width: 56px; padding: 2px 4px; }");
    for (const Przycisk& p : PRZYCISKI) {
        QAction* a = Toolbar1_->addAction(ikony::Przycisk_wynikow(p.ikona), p.tekst);
        a->setObjectName(p.klucz);
        a->setToolTip(p.opis);
        const QString klucz = p.klucz;
        connect(a, &QAction::triggered, this, [this, klucz] { Toolbar1_ButtonClick(klucz); });
        if (QWidget* x = Toolbar1_->widgetForAction(a)) x->setObjectName(p.klucz);
        // addSeparator right after the action puts the gap just after these two buttons.
        if (QString(p.klucz) == "Wroc" || QString(p.klucz) == "ZapiszEMF") Toolbar1_->addSeparator();
    }
    uklad->addWidget(Toolbar1_);

    auto* srodek = new QGridLayout;
    srodek->setContentsMargins(20, 8, 20, 0);
    srodek->setHorizontalSpacing(24);
    srodek->setVerticalSpacing(4);
    uklad->addLayout(srodek);
    const bool en = m_.jezyk == 1;
    auto* Label1 = new QLabel(en ? "Diagrams of bending moments, shear forces and deflections:"
                                 : "Wykresy momentów zginających, sił poprzecznych i ugięć:",
                              this);
    Label1->setObjectName("Label1");
    srodek->addWidget(Label1, 0, 0, 1, 2);
    // What each line is; the values at the extremes stand beside their marks.
    // An entry is never broken across lines: the legend wraps between them.
    const auto wpis = [](const char* kolor, const QString& tekst) {
        return QString("<span style='color:%1'>&#9632;</span>&nbsp;").arg(kolor) +
               QString(tekst).replace(' ', "&nbsp;");
    };
    const QString odstep = "&nbsp;&nbsp; ";
    auto* legenda = new QLabel(
        en ? wpis("#c000c0", "design bending moments M [kNm], sagging below the axis") + odstep +
                 wpis("#e00000", "design shear forces V [kN], positive above") + odstep +
                 wpis("#008000", "characteristic deflections w [mm], downward below")
           : wpis("#c000c0", QString::fromUtf8("obliczeniowe momenty zginające M [kNm], dodatnie pod osią")) + odstep +
                 wpis("#e00000", QString::fromUtf8("obliczeniowe siły poprzeczne V [kN], dodatnie nad osią")) + odstep +
                 wpis("#008000", QString::fromUtf8("charakterystyczne ugięcia w [mm], w dół pod osią")),
        this);
    legenda->setObjectName("Legenda");
    legenda->setWordWrap(true);
    legenda->setTextFormat(Qt::RichText);
    pctWyniki_ = new QLabel(this);
    pctWyniki_->setObjectName("pctWyniki");
    srodek->addWidget(pctWyniki_, 1, 0, 1, 2);
    srodek->addWidget(legenda, 2, 0, 1, 2);

    // The analysis run's scales, axis shift and captions.
    const beam::Skale_wykresow sk = beam::Skale(b_, w, WYSOKOSC_WYKRESU);

    // The window's diagrams: axis from 120 to 8760 at half the height,
    // moved by the shift. The surface is gone before the density is set,
    // so the pixmap keeps the drawn image instead of a copy of it.
    QPixmap px = [&] {
        drawing::Powierzchnia_obrazu okno(8895, WYSOKOSC_WYKRESU, TWIPY_EKRANU, {255, 255, 192});
        drawing::Rysuj_wykresy(okno, b_, sk, {120, 8760, WYSOKOSC_WYKRESU / 2 + sk.Przesuniecie_osi}, 4, false, &w_,
                               core::separator_dziesietny());
        return QPixmap::fromImage(okno.obraz());
    }();
    // The ratio of the screen's twips per pixel to the picture's makes Qt show the picture at its
    // size in twips. At 7.5 twips per picture pixel and 15 per screen pixel, the ratio is 2.
    px.setDevicePixelRatio(drawing::TWIPY_PIKSELA_EKRANU / TWIPY_EKRANU);
    pctWyniki_->setPixmap(px);

    // The report's pictures are drawn and written when a report is asked for.
    sk_ = sk;

    const auto t = beam::Napisy(b_, w, core::separator_dziesietny());
    auto etykieta = [this](const std::string& tekst, const QString& nazwa) {
        auto* l = new QLabel(q(tekst), this);
        l->setObjectName(nazwa);
        return l;
    };
    Label2_[0] = etykieta(t.Mmax, "Label2(0)");
    Label2_[1] = etykieta(t.Mmin, "Label2(1)");
    Label3_[0] = etykieta(t.Ugiecie_max, "Label3(0)");
    Label3_[1] = etykieta(t.Ugiecie_min, "Label3(1)");
    Label6_ = etykieta(t.Vext, "Label6");
    srodek->addWidget(Label2_[0], 3, 0);
    srodek->addWidget(Label2_[1], 4, 0);
    srodek->addWidget(Label3_[0], 3, 1);
    srodek->addWidget(Label3_[1], 4, 1);
    srodek->addWidget(Label6_, 5, 0);
    auto* Label4 = etykieta(en ? "Reactions (design):" : "Reakcje (obliczeniowe):", "Label4");
    QFont f = Label4->font();
    f.setBold(true);
    Label4->setFont(f);
    srodek->addWidget(Label4, 6, 0);
    // The six reaction labels sit in rows of two: j = 3 goes to row 7 + 1 = 8, column 1. Labels
    // that Napisy marks as not shown are hidden.
    for (int j = 0; j < 6; ++j) {
        Label5_[j] = etykieta(t.Reakcje[static_cast<size_t>(j)], QString("Label5(%1)").arg(j));
        Label5_[j]->setVisible(t.Widoczne[static_cast<size_t>(j)]);
        srodek->addWidget(Label5_[j], 7 + j / 2, j % 2);
    }
    // The ampersand makes Alt+K press OK.
    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setMinimumWidth(90);
    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(20, 6, 20, 0);
    dol->addStretch(1);
    dol->addWidget(cmdOK_);
    uklad->addLayout(dol);
    connect(cmdOK_, &QPushButton::clicked, this, &Belka_wync::cmdOK_Click);
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Belka_wync::cmdOK_Click() {
    if (zamkniete_) return;
    // zamkniete_ is set before hide and accept, so the close that follows passes closeEvent and a
    // second click does nothing.
    zamkniete_ = true;
    hide();
    accept();
}

void Belka_wync::closeEvent(QCloseEvent* e) {
    // Until OK sets the flag, every close request is ignored.
    if (!zamkniete_) e->ignore();
    else QDialog::closeEvent(e);
}

void Belka_wync::Blad(const std::string& tekst) {
    // The fixed heading, in the program's language, comes before the reason.
    port_.komunikat(
        (m_.jezyk == 1 ? "The report could not be made.\n" : "Nie udało się przygotować raportu.\n") + tekst,
        "Quorzel ", core::Ikona::Krytyczna);
}

bool Belka_wync::Zapisz_obrazy() {
    // The flag is set only after both files are written, so after a failed write the next report
    // draws and writes both again.
    if (obrazy_zapisane_) return true;
    // The sketch with the beam line marked, and the diagrams along the
    // axis of the report's picture; drawn anew before every report, so
    // not waited for on the disk.
    drawing::Powierzchnia_obrazu szkic(drawing::SZKIC_SZEROKOSC, drawing::SZKIC_WYSOKOSC, TWIPY_RAPORTU);
    drawing::Rysuj_szkic_belki(szkic, b_, true);
    drawing::Powierzchnia_obrazu ukr(WYKRESY_SZEROKOSC, WYKRESY_WYSOKOSC, TWIPY_RAPORTU);
    drawing::Rysuj_wykresy(ukr, b_, sk_, {WYKRESY_OS_X1, WYKRESY_OS_X2, WYKRESY_OS_Y + sk_.Przesuniecie_osi}, 4, true,
                           &w_, core::separator_dziesietny());
    for (const auto& [obraz, nazwa] :
         {std::pair{&szkic, report::Belka_mod::SZKIC_BELKI}, std::pair{&ukr, report::Belka_mod::WYKRESY_BELKI}}) {
        // Each picture goes to the program folder under its fixed name. The first file that cannot
        // be written stops the loop with a message and false, and the second is then not tried.
        const fs::path plik = core::folder_programu() / nazwa;
        std::string powod;
        if (!drawing::zapisz_bmp(obraz->obraz(), plik, &powod, 0, false)) {
            port_.komunikat(
                (m_.jezyk == 1 ? "Cannot write the file " : "Nie można zapisać pliku ") + plik.string() + ": " + powod,
                "Quorzel ", core::Ikona::Krytyczna);
            return false;
        }
    }
    obrazy_zapisane_ = true;
    return true;
}

bool Belka_wync::Pisz_raport() {
    // The report file is written only once the pictures are on disk.
    return Zapisz_obrazy() && report::Belka_mod::Pisz_raport_belki(m_, b_, w_, sk_, port_, core::folder_programu(),
                                                                   report::Chwila_teraz());
}

bool Belka_wync::Zlecenie(std::string_view tryb) {
    const fs::path folder = core::folder_programu();
    // The order names the report and header files in the program folder and the language; tryb
    // tells the renderer what to do with them.
    auto w = report::Zapisz_zlecenie_druku(tryb, folder / report::Belka_mod::PLIK_RAPORTU_BELKI,
                                           folder / report::Belka_mod::PLIK_NAGLOWKA_BELKI, m_.jezyk);
    if (!w.ok) Blad(w.powod);
    return w.ok;
}

bool Belka_wync::Renderuj(std::string_view tryb) {
    using namespace report_format::wiersz_trybu;
    auto w = report::Uruchom_renderer(Vq_Wyniki::dodatkowe_argumenty, m_.jezyk);
    if (w.ok) return true;
    const bool en = m_.jezyk == 1;
    // The message follows the mode: printing, saving, or otherwise the general report message from
    // Blad.
    if (tryb == BELKA_DRUKUJ || tryb == BELKA_DRUKUJ_Z_WYBOREM)
        port_.komunikat((en ? "The report could not be printed.\n" : "Nie udało się wydrukować raportu.\n") + w.powod,
                        "Quorzel ", core::Ikona::Krytyczna);
    else if (tryb == BELKA_ZAPISZ)
        port_.komunikat((en ? "The report could not be saved.\n" : "Nie udało się zapisać raportu.\n") + w.powod,
                        "Quorzel ", core::Ikona::Krytyczna);
    else Blad(w.powod);
    return false;
}

void Belka_wync::Toolbar1_ButtonClick(const QString& klucz) {
    using namespace report_format::wiersz_trybu;
    // Each step runs only when the one before returned true; a step that fails has already shown
    // its own message.
    auto wydruk = [&](std::string_view tryb) { return Zlecenie(tryb) && Pisz_raport() && Renderuj(tryb); };
    if (klucz == "Wroc") {
        cmdOK_Click();
    } else if (klucz == "Drukuj") {
        wydruk(BELKA_DRUKUJ);
    } else if (klucz == "Drukujw") {
        wydruk(BELKA_DRUKUJ_Z_WYBOREM);
    } else if (klucz == "ZapiszEMF") {
        // The save dialog opens only after the rendering succeeded.
        if (wydruk(BELKA_ZAPISZ)) Zapisz_jako();
    } else if (klucz == "Nazwa") {
        // The modal window opens before the report is written, so whatever it changes in m_ goes
        // into the report.
        port_.okno_modalne("Vq_Tytul", m_);
        // Here the report is written before the print order, in preview mode.
        if (Pisz_raport() && Zlecenie(BELKA_PODGLAD) && Renderuj(BELKA_PODGLAD)) {
            // The pages are rendered as preview files and not shown.
            const fs::path folder = core::folder_programu();
            std::error_code ec;
            // Preview files are removed from number 1 up to the first number with no file. An
            // error from exists ends the loop, and an error from remove is ignored.
            for (int k = 1; fs::exists(folder / report_format::Nazwa_podgladu(k), ec); ++k)
                fs::remove(folder / report_format::Nazwa_podgladu(k), ec);
        }
    } else if (klucz == "Podglad") {
        // A notice, titled as the program's other notices.
        port_.komunikat(m_.jezyk == 1 ? "The detail view is not available yet"
                                      : "Funkcja podglądu szczegółów jeszcze nie jest czynna",
                        "Quorzel ", core::Ikona::Informacja);
    }
}

void Belka_wync::Zapisz_jako() {
    // The suggested file name follows the language, and both notice texts, Polish and English, are
    // passed on.
    Vq_Wyniki::Zapisz_strony_jako(this, m_, port_, report::Belka_mod::PLIK_RAPORTU_BELKI,
                                  m_.jezyk == 1 ? "beam.pdf" : "belka.pdf", "Raport zapisano w pliku",
                                  "The report was saved in");
}
