#include "vq_koment.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model.h"
#include "ikony_raportu.h"
#include "registry.h"

Vq_Koment::Vq_Koment(core::Model& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_(model) {
    setObjectName("Vq_Koment");
    setWindowTitle("Komentarz");
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 16, 16, 14);
    uklad->setSpacing(12);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setMinimumWidth(460);
    uklad->addWidget(Text1_);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    const char* napisy[2] = {"Dalej", "Continue"};
    for (int i = 0; i < 2; ++i) {
        cmdOK_[i] = new QPushButton(ikony::Dalej(), napisy[i], this);
        cmdOK_[i]->setObjectName(QString("cmdOK(%1)").arg(i));
        cmdOK_[i]->setToolTip("Kontynuacja...");
        cmdOK_[i]->setIconSize(QSize(20, 20));
        cmdOK_[i]->setMinimumWidth(110);
        connect(cmdOK_[i], &QPushButton::clicked, this, &Vq_Koment::cmdOK_Click);
        przyciski->addWidget(cmdOK_[i]);
    }
    uklad->addLayout(przyciski);

    // Loading.
    const int j = m_.jezyk == 1 ? 1 : 0;
    const std::string& tytul = m_.Teksty[46];
    if (!tytul.empty()) setWindowTitle(QString::fromStdString(tytul));
    cmdOK_[0]->hide();
    cmdOK_[1]->hide();
    cmdOK_[j]->show();
    cmdOK_[j]->setDefault(true);
    Text1_->setText(QString::fromStdString(m_.Tekst_komentarza));
    adjustSize();
    Centruj_na_ekranie(this);
}

void Vq_Koment::cmdOK_Click() {
    m_.Tekst_komentarza = Text1_->text().toStdString();
    zamkniete_ = true;
    accept();
}

void Vq_Koment::closeEvent(QCloseEvent* e) {
    if (!zamkniete_) e->ignore();
}

QUORZEL_OKNO(Vq_Koment) {
    Vq_Koment w(model, parent);
    w.exec();
}
