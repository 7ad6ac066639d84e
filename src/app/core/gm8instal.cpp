#include "app/core/gm8instal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "core/model.h"
#include "core/numbers.h"
#include "app/core/pictures.h"
#include "core/port.h"
#include "app/registry.h"

namespace {

// The yield strength as typed: either decimal separator, blanks around
// the number allowed; empty when it is not a number.
std::optional<double> czytaj_fy(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    size_t a = t.find_first_not_of(' ');
    size_t b = t.find_last_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    auto v = core::parsuj_liczbe(t.substr(a, b - a + 1));
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return v;
}

}  // namespace

constexpr double FY_MIN = 100, FY_MAKS = 1000;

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
    nazwa->setBuddy(Text1);

    auto* siatka = new QGridLayout;
    auto* filtr = new app::Filtr_liczb(port_, this);
    const char* etykiety[3] = {"fd=", "fy=", "Rm="};
    for (int i = 0; i < 3; ++i) {
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QString("Text2(%1)").arg(i));
        Text2[i]->setAlignment(Qt::AlignRight);
        Text2[i]->setMaximumWidth(90);
        Text2[i]->installEventFilter(filtr);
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
    auto fy = czytaj_fy(Text2[1]->text().toStdString());
    if (!fy) {
        port_.komunikat(model_.Komunikat_bledu, "Quorzel", core::Ikona::Wykrzyknik);
        Text2[1]->setFocus();
        return;
    }
    // Steels for structures lie well inside 100 to 1000 MPa; anything
    // else is a typing slip that would scale every resistance.
    if (!(*fy >= FY_MIN && *fy <= FY_MAKS)) {
        port_.komunikat(model_.jezyk == 1 ? "The yield strength fy must lie between 100 and 1000 MPa."
                                          : "Granica plastyczności fy musi leżeć w przedziale od 100 do 1000 MPa.",
                        "Quorzel", core::Ikona::Wykrzyknik);
        Text2[1]->setFocus();
        return;
    }
    model_.Granica_plast = static_cast<float>(*fy);
    model_.Granica_plast_40 = static_cast<float>(*fy);
    model_.Nazwa_stali = Text1->text().toStdString();
    model_.Nazwa_stali_uzytkownika = model_.Nazwa_stali;
    model_.Stal_uzytkownika_przyjeta = -1;
    accept();
}

void GM8InStal::cmdCancel_Click() { QDialog::reject(); }

void GM8InStal::reject() { cmdCancel_Click(); }

QUORZEL_OKNO(GM8InStal) {
    GM8InStal okno(model, port, parent);
    okno.exec();
}
