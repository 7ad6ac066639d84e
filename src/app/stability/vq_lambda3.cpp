#include "app/stability/vq_lambda3.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/registry.h"
#include "app/stability/wspolne.h"
#include "core/model.h"
#include "core/wyniki_elementu.h"
#include "drawing/buckling_cases.h"

namespace st = app::statecznosc;

Vq_Lambda3::Vq_Lambda3(core::Model& model, QWidget* parent) : Okno_zatrzymania(parent), model_(model) {
    setObjectName("Vq_Lambda3");
    setFont(st::Czcionka(10));
    Picture1 = new app::Obrazek("Picture1", this);
    Picture1->ustaw(st::Obraz_programu(drawing::PLIK_SMUKLOSCI));
    Picture2 = new QLabel(this);
    Picture2->setObjectName("Picture2");
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setFont(st::Czcionka(11, true));
    Label1->setMinimumWidth(260);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(96);
    connect(cmdOK, &QPushButton::clicked, this, &Vq_Lambda3::cmdOK_Click);

    auto* teksty = new QVBoxLayout;
    teksty->setSpacing(10);
    teksty->addWidget(Picture2, 0, Qt::AlignLeft);
    teksty->addWidget(Label1);
    teksty->addWidget(Label2);
    teksty->addStretch(1);
    auto* gora = new QHBoxLayout;
    gora->setSpacing(16);
    gora->addWidget(Picture1, 0, Qt::AlignTop);
    gora->addLayout(teksty, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(cmdOK);
    dol->addStretch(1);
    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(16, 16, 16, 14);
    calosc->addLayout(gora, 1);
    calosc->addSpacing(6);
    calosc->addLayout(dol);
    Form_Load();
}

void Vq_Lambda3::Form_Load() {
    const auto& t = model_.Teksty;
    setWindowTitle(QString::fromStdString(t[10]));
    Label1->setText(QString::fromStdString(t[18]));
    QString plaszczyzna = model_.Wyniki_el->Przekroczenie_lambda == 1   ? "xz"
                          : model_.Wyniki_el->Przekroczenie_lambda == 2 ? "xy"
                                                                        : "";
    Label2->setText(QString::fromStdString(t[26]) + plaszczyzna);
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Vq_Lambda3::cmdOK_Click() { Zamknij(); }

QUORZEL_OKNO(Vq_Lambda3) {
    Vq_Lambda3 okno(model, parent);
    okno.exec();
}
