#include "app/stability/vq_przypb4.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/registry.h"
#include "app/stability/wspolne.h"
#include "core/model.h"
#include "drawing/buckling_cases.h"

namespace st = app::statecznosc;

Vq_PrzypB4::Vq_PrzypB4(core::Model& model, QWidget* parent) : Okno_zatrzymania(parent), model_(model) {
    setObjectName("Vq_PrzypB4");
    setFont(st::Czcionka(9));
    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(16, 16, 16, 14);
    calosc->setSpacing(12);
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new app::Obrazek(QString("Picture1(%1)").arg(i), this);
        Picture1[i]->ustaw(st::Obraz_programu(drawing::Plik_schematu_4(i)));
        Picture1[i]->setFrameShape(QFrame::StyledPanel);
        calosc->addWidget(Picture1[i], 0, Qt::AlignHCenter);
    }
    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(14);
    siatka->setVerticalSpacing(8);
    const int j = model_.jezyk == 1 ? 1 : 0;
    auto* ok = new QHBoxLayout;
    cmdOK = st::Para_przyciskow(this, ok, "cmdOK", app::obrazy::Ikona::OK, "OK", "OK", j);
    auto* anuluj = new QHBoxLayout;
    cmdCancel = st::Para_przyciskow(this, anuluj, "cmdCancel", app::obrazy::Ikona::Anuluj, "Anuluj", "Cancel", j);
    cmdOK[0]->setToolTip(QString::fromUtf8("Kontymuacja..."));
    cmdOK[1]->setToolTip("Kontynuacja...");
    const char* napisy[2] = {"Sprawdź przekroje na obu końcach", "Wróć i zdefiniuj inaczej zadanie"};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(napisy[i]), this);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1[i]->setWordWrap(true);
        Label1[i]->setMinimumWidth(240);
    }
    siatka->addLayout(ok, 0, 0);
    siatka->addWidget(Label1[0], 0, 1);
    siatka->addLayout(anuluj, 1, 0);
    siatka->addWidget(Label1[1], 1, 1);
    siatka->setColumnStretch(1, 1);
    calosc->addLayout(siatka);
    for (auto* b : cmdOK) connect(b, &QToolButton::clicked, this, &Vq_PrzypB4::cmdOK_Click);
    for (auto* b : cmdCancel) connect(b, &QToolButton::clicked, this, &Vq_PrzypB4::cmdCancel_Click);
    Wyjscie([this] { cmdCancel_Click(); });
    Potwierdzenie([this] { cmdOK_Click(); });
    Form_Load();
}

void Vq_PrzypB4::Form_Load() {
    const int j = model_.jezyk == 1 ? 1 : 0;
    setWindowTitle(j == 1 ? "Quorzel - Bending without compression"
                          : QString::fromUtf8("Quorzel - Zginanie bez ściskania"));
    for (auto* p : Picture1) p->hide();
    Picture1[j]->show();
    // Going on checks the member by 6.61 and 6.62 without the axial force,
    // then the sections at both ends.
    Label1[0]->setText(j == 1 ? "Check the member by (6.61) and (6.62) without the axial force "
                                "(a tension is left out, on the safe side), then the cross-sections at both ends"
                              : QString::fromUtf8("Sprawdź element wg (6.61) i (6.62) bez siły podłużnej "
                                                  "(rozciąganie pominięte, po stronie bezpiecznej), "
                                                  "potem przekroje na obu końcach"));
    Label1[1]->setText(QString::fromStdString(model_.Teksty[44]));
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Vq_PrzypB4::cmdOK_Click() {
    model_.Kontynuacja = -1;
    Zamknij();
}

void Vq_PrzypB4::cmdCancel_Click() {
    model_.Kontynuacja = 0;
    Zamknij();
}

QUORZEL_OKNO(Vq_PrzypB4) {
    Vq_PrzypB4 okno(model, parent);
    okno.exec();
}
