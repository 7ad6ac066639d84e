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

    // Loading, in the tool's language, so that the window is sized for the
    // words it shows; a long prompt wraps rather than being cut.
    const bool en = b_.jezyk == 1;
    if (b_.Tryb_podpory == 2) {
        setWindowTitle(en ? "Remove an intermediate support" : "Usuwanie podpory pośredniej");
        Label1_->setText(en ? "Give the number of the intermediate support to remove"
                            : "Podaj numer usuwanej podpory pośredniej");
    } else {
        setWindowTitle(en ? "Add an intermediate support" : "Dodawanie podpory pośredniej");
        Label1_->setText(en ? "Give the support's distance from the beam's left end [mm]"
                            : "Podaj odległość podpory od lewego końca belki [mm]");
    }
    if (en) cmdCancel_->setText("Cancel");
    Label1_->setWordWrap(true);
    Label1_->setMinimumWidth(Label1_->fontMetrics().horizontalAdvance(Label1_->text()) + 8);
    setMinimumWidth(360);
    adjustSize();
}

void Belkappc::cmdOK_Click() {
    if (zamkniete_) return;
    if (!beam::Przyjmij_wpis_podpory(b_, Text1_->text().toStdString(), port_)) {
        Text1_->setFocus();
        Text1_->selectAll();
        return;
    }
    zamkniete_ = true;
    accept();
}

void Belkappc::cmdCancel_Click() {
    if (zamkniete_) return;
    zamkniete_ = true;
    b_.Tryb_podpory = 3;
    QDialog::reject();
}
