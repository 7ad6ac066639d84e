#include "belkappc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "beam/podpory.h"
#include "belka_okna.h"

Belkappc::Belkappc(beam::Belka& b, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), b_(b), port_(port) {
    setObjectName("Belkappc");
    setModal(true);
    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(16, 14, 16, 12);
    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setMaximumWidth(140);
    cmdCancel_ = new QPushButton("Zrezygnuj", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    siatka->addWidget(Label1_, 0, 0, 1, 2);
    siatka->addWidget(Text1_, 1, 0);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(cmdCancel_);
    przyciski->addWidget(cmdOK_);
    siatka->addLayout(przyciski, 2, 0, 1, 2);
    connect(cmdOK_, &QPushButton::clicked, this, &Belkappc::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &Belkappc::cmdCancel_Click);

    // Loading.
    if (b_.Tryb_podpory == 2) {
        setWindowTitle("Usuwanie podpory pośredniej");
        Label1_->setText("Podaj numer usuwanej podpory pośredniej");
    } else {
        setWindowTitle("Dodawanie podpory pośredniej");
        Label1_->setText("Podaj odległośc podpory od lewego końca belki [mm]");
    }
    adjustSize();
    setMinimumWidth(360);
}

void Belkappc::cmdOK_Click() {
    beam::Przyjmij_wpis_podpory(b_, Text1_->text().toStdString(), port_);
    zamkniete_ = true;
    accept();
}

void Belkappc::cmdCancel_Click() {
    if (zamkniete_) return;
    zamkniete_ = true;
    b_.Tryb_podpory = 3;
    QDialog::reject();
}
