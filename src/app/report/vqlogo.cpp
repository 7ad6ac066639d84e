/*
 * Lets the user pick a bitmap in the program folder as the report logo and give its size in
 * centimetres, then stores the name and a scaled size through report_format::Tekst_tlogo. The
 * constructor lays out nine instruction lines, a name field and two size fields, and wires OK and
 * Cancel to the slots. cmdOK_Click checks the inputs in a fixed order: the file, that it loads as
 * a picture, H, then V. The first refusal shows a message through the Port and returns with the
 * dialog still open. Only a successful write accepts the dialog, and Cancel or Escape leave the
 * file untouched.
 */
#include "vqlogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/core/pictures.h"
#include "app/core/pole_wiersza.h"
#include "app/registry.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "ikony_raportu.h"
#include "report_format/czytnik.h"
#include "report_format/tlogo.h"

Vqlogo::Vqlogo(core::Port& port, QWidget* parent, int jezyk)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      port_(port),
      jezyk_(jezyk) {
    setObjectName("Vqlogo");
    setWindowTitle("Zmiana logo");
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
    setPalette(pal);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(18, 16, 18, 14);
    uklad->setSpacing(4);
    const char* instrukcje[] = {
        "1. Nowe logo musi być w formacie *.bmp",
        "2. Umieść plik z nowym logo w katalogu, programu Quorzel",
        "3. W pole poniżej wpisz nazwę logo np. \"Superfirma.bmp\"",
        "4. W pola obok wpisz  poziomy",
        " i pionowy wymiar nowego logo ",
        "Można je określić np. we właściwościach obrazu",
        "w dowolnym programie graficznym",
        "W arkuszu wyników logo zostanie automatycznie przeskalowane",
        "do wymiaru pola 2 x 2 cm",
    };
    // nr counts from 1, so the labels are named Label1 to Label9, and the extra 2 px fall after
    // the fourth and the seventh line.
    int nr = 0;
    for (const char* t : instrukcje) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString("Label%1").arg(++nr));
        uklad->addWidget(l);
        if (nr == 4 || nr == 7) uklad->addSpacing(2);
    }
    uklad->addSpacing(10);

    auto* pola = new QHBoxLayout;
    pola->setSpacing(8);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setMinimumWidth(200);
    app::Pole_jednowierszowe(Text1_);
    pola->addWidget(Text1_, 1);
    pola->addSpacing(10);
    // Builds one size field with its caption before it and "cm" after it, in the same row as the
    // name. It returns the field so the constructor can keep it as Text2_ or Text3_.
    auto wymiar = [&](const char* etykieta, const char* nazwa) {
        pola->addWidget(new QLabel(etykieta, this));
        auto* t = new QLineEdit(this);
        t->setObjectName(nazwa);
        t->setFixedWidth(60);
        t->setAlignment(Qt::AlignRight);
        pola->addWidget(t);
        pola->addWidget(new QLabel("cm", this));
        return t;
    };
    Text2_ = wymiar("H =", "Text2");
    Text3_ = wymiar("V =", "Text3");
    uklad->addLayout(pola);
    uklad->addSpacing(12);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    cmdOK_ = new QPushButton(ikony::Zatwierdz(), "OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setToolTip("Kontynuacja..");
    cmdCancel_ = new QPushButton(ikony::Anuluj(), "Anuluj", this);
    cmdCancel_->setObjectName("cmdCancel");
    for (QPushButton* b : {cmdOK_, cmdCancel_}) {
        b->setIconSize(QSize(18, 18));
        b->setMinimumWidth(100);
        przyciski->addWidget(b);
    }
    // As the default button, OK is pressed by Return while the focus is in any of the line edits.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &Vqlogo::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &Vqlogo::cmdCancel_Click);
    uklad->addLayout(przyciski);
    adjustSize();
}

void Vqlogo::cmdOK_Click() {
    namespace fs = std::filesystem;
    // The name is used as typed and joined to the program folder; as std::filesystem joins paths,
    // an absolute name replaces the folder.
    const std::string nazwa = Text1_->text().toStdString();
    const fs::path folder = core::folder_programu();
    const fs::path sciezka = folder / nazwa;
    std::error_code ec;
    // Refusals are titled as every refused input, the notice as the
    // program's other notices.
    const bool en = jezyk_ == 1;
    const std::string uwaga = en ? "WARNING" : "UWAGA";
    // A name that names no file (also an empty name, which names the folder)
    // is refused with the same message.
    fs::path znaleziony = report_format::znajdz_zapisana_sciezke(sciezka.string());
    if (nazwa.empty() || !fs::is_regular_file(znaleziony, ec)) {
        port_.komunikat((en ? "There is no file " : "Nie ma takiego pliku ") + sciezka.string(), uwaga,
                        core::Ikona::Wykrzyknik);
        return;
    }
    // A file that exists but does not load as a picture gets its own message, so the two refusals
    // can be told apart.
    if (app::obrazy::Obraz_z_pliku(znaleziony).isNull()) {
        port_.komunikat(
            (en ? "The file " : "Plik ") + sciezka.string() + (en ? " is not a picture" : " nie jest obrazem"), uwaga,
            core::Ikona::Wykrzyknik);
        return;
    }
    // A size that is no number (or reads two ways, "1,000") is refused,
    // naming the field, as every number field is.
    auto wymiar = [&](QLineEdit* pole, const char* nazwa_pl, const char* nazwa_en) -> std::optional<float> {
        // Czytaj_pole decides what counts as a number, and its reason, worded by jezyk_, follows
        // the field's name in the message.
        const core::Pole_liczby v = core::Czytaj_pole(pole->text().toStdString());
        if (v) return static_cast<float>(*v);
        port_.komunikat(std::string(en ? nazwa_en : nazwa_pl) + ": " + v.powod(jezyk_), uwaga, core::Ikona::Wykrzyknik);
        // Focus and selection go back to the bad field, so the next typing replaces its text.
        pole->setFocus();
        pole->selectAll();
        return std::nullopt;
    };
    const auto h = wymiar(Text2_, "Wymiar poziomy H", "Horizontal size H");
    if (!h) return;
    float H = *h;
    // H is checked before V is read, so a too-small H is reported even when V is invalid too.
    if (H < 0.2f) {
        port_.komunikat(
            en ? "The horizontal size is too small (at least 0.2 cm)" : "Za mały wymiar poziomy (co najmniej 0,2 cm)",
            uwaga, core::Ikona::Wykrzyknik);
        return;
    }
    const auto v = wymiar(Text3_, "Wymiar pionowy V", "Vertical size V");
    if (!v) return;
    float V = *v;
    if (V < 0.2f) {
        port_.komunikat(
            en ? "The vertical size is too small (at least 0.2 cm)" : "Za mały wymiar pionowy (co najmniej 0,2 cm)",
            uwaga, core::Ikona::Wykrzyknik);
        return;
    }
    // The logo keeps its proportions and just fits a field of 2.4 by 1.9 cm.
    double k = std::max(H / 2.4, V / 1.9);
    H = static_cast<float>(H / k);
    V = static_cast<float>(V / k);
    std::string powod;
    // The sizes are passed multiplied by ten, that is in millimetres. On failure powod holds the
    // reason, and the dialog stays open.
    if (!core::zapisz_atomowo(core::plik_programu(report_format::PLIK_LOGO),
                              report_format::Tekst_tlogo({nazwa, H * 10, V * 10}), &powod, jezyk_)) {
        port_.komunikat(
            (jezyk_ == 1 ? "Cannot write the file Tlogo.cfg\n" : "Nie można zapisać pliku Tlogo.cfg\n") + powod,
            en ? "Error" : "Błąd", core::Ikona::Krytyczna);
        return;
    }
    port_.komunikat(
        en ? "The logo chosen will be placed on the report" : "Wybrane logo zostanie umieszczone na wynikach",
        "Quorzel ", core::Ikona::Informacja);
    // accept is reached only after the write succeeded and the notice was sent.
    accept();
}

// Calls the base class directly, because the header's reject override calls this slot and calling
// reject here would loop.
void Vqlogo::cmdCancel_Click() { QDialog::reject(); }

QUORZEL_OKNO(Vqlogo) {
    // The dialog lives on the stack for the length of exec, and its messages are worded in the
    // model's language.
    Vqlogo w(port, parent, model.jezyk);
    w.exec();
}
