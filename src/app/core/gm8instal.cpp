/*
 * Builds the user-steel dialog: a name field and a grid of three strength fields, of which only fy
 * is shown, with OK and Cancel picture buttons. Form_Load fills the name and fy from the model. OK
 * hands both texts to Przyjmij_stal_uzytkownika; on a refusal the field it names takes the focus
 * and the dialog stays open, and otherwise the dialog closes with accept(). Return or Enter
 * without modifiers acts as OK, while Escape and the close box act as Cancel, which writes nothing
 * to the model here. The window entry at the end builds the dialog and runs it with exec().
 */
#include "app/core/gm8instal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pictures.h"
#include "app/core/pole_wiersza.h"
#include "app/registry.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "core/stal_uzytkownika.h"

// The window flags keep only a title and a close button, with no minimise or maximise button.
GM8InStal::GM8InStal(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model),
      port_(port) {
    setObjectName("GM8InStal");
    const bool en = model_.jezyk == 1;
    setWindowTitle(en ? "User steel" : QString::fromUtf8("Stal użytkownika"));

    auto* nazwa = new QLabel(en ? "Material name" : QString::fromUtf8("Nazwa materiału"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMinimumWidth(220);
    app::Pole_jednowierszowe(Text1);
    nazwa->setBuddy(Text1);

    auto* siatka = new QGridLayout;
    const char* etykiety[3] = {"fd=", "fy=", "Rm="};
    for (int i = 0; i < 3; ++i) {
        Text2[i] = new QLineEdit(this);
        // The object names "Text2(0)" to "Text2(2)" are what Przejdz_do_pola looks up, so a
        // refusal must name a field in exactly this form to move the focus to it.
        Text2[i]->setObjectName(QString("Text2(%1)").arg(i));
        Text2[i]->setAlignment(Qt::AlignRight);
        Text2[i]->setMaximumWidth(90);
        auto* l = new QLabel(etykiety[i], this);
        auto* j = new QLabel("N/mm2", this);
        siatka->addWidget(l, i, 0);
        siatka->addWidget(Text2[i], i, 1);
        siatka->addWidget(j, i, 2);
        if (i != 1) {
            // fd and Rm are kept by the dialog but never shown.
            l->hide();
            Text2[i]->hide();
            j->hide();
        }
    }
    siatka->setColumnStretch(3, 1);

    using app::obrazy::Ikona;
    cmdOK = new app::Przycisk_obrazkowy("cmdOK", app::obrazy::Ikona_przycisku(Ikona::OK), "OK", this,
                                        Qt::ToolButtonTextBesideIcon);
    cmdCancel = new app::Przycisk_obrazkowy("cmdCancel", app::obrazy::Ikona_przycisku(Ikona::Anuluj),
                                            en ? "Cancel" : "Anuluj", this, Qt::ToolButtonTextBesideIcon);
    for (auto* b : {cmdOK, cmdCancel}) b->setMinimumWidth(100);
    connect(cmdOK, &QToolButton::clicked, this, &GM8InStal::cmdOK_Click);
    connect(cmdCancel, &QToolButton::clicked, this, &GM8InStal::cmdCancel_Click);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(cmdOK);
    przyciski->addWidget(cmdCancel);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 14, 16, 14);
    uklad->setSpacing(8);
    uklad->addWidget(nazwa);
    uklad->addWidget(Text1);
    uklad->addSpacing(4);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski);
    // The fd and Rm rows are already hidden here, so the fixed size leaves them out and the dialog
    // cannot be resized.
    setFixedSize(sizeHint());

    Form_Load();
}

void GM8InStal::Form_Load() {
    Belka_mod::Centruj_forme(*this);
    Text1->setText(QString::fromStdString(model_.Nazwa_stali_uzytkownika));
    Text2[1]->setText(QString::fromStdString(core::liczba_krotka(model_.Granica_plast)));
}

void GM8InStal::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Activate: the focus goes to the name.
    Text1->setFocus();
}

void GM8InStal::cmdOK_Click() {
    // Only the name and fy are passed on; the hidden fd and Rm fields are never read.
    const core::Pola_stali_uzytkownika pola{Text1->text().toStdString(), Text2[1]->text().toStdString()};
    // A refusal keeps the dialog open with the focus on the field it names, so only an accepted
    // pair reaches accept().
    if (const auto odmowa = core::Przyjmij_stal_uzytkownika(model_, port_, pola)) {
        app::Przejdz_do_pola(*this, *odmowa);
        return;
    }
    accept();
}

void GM8InStal::cmdCancel_Click() { QDialog::reject(); }

// Routed through cmdCancel_Click, so the button, Escape and the close box all take the same path.
void GM8InStal::reject() { cmdCancel_Click(); }

void GM8InStal::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

QUORZEL_OKNO(GM8InStal) {
    GM8InStal okno(model, port, parent);
    okno.exec();
}
