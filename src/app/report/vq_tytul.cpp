/*
 * Edits the model's two header title lines. Each row has a label, a field loaded from Tytul_1 or
 * Tytul_2, and a tool button that clears only that field. The continue button of the model's
 * language writes both fields back and closes. Escape and the close box close without writing, so
 * a clear alone never changes the model.
 */
#include "vq_tytul.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/core/pole_wiersza.h"
#include "app/registry.h"
#include "core/model.h"
#include "ikony_raportu.h"

Vq_Tytul::Vq_Tytul(core::Model& model, QWidget* parent) : Okno_bez_anulowania(parent), m_(model) {
    setObjectName("Vq_Tytul");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xe4, 0xe6, 0xe9));
    setPalette(pal);

    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(16, 16, 16, 14);
    siatka->setHorizontalSpacing(10);
    siatka->setVerticalSpacing(10);
    QFont duzy = font();
    // The labels are 1.6 times the window font, so 9 pt becomes 14.4 pt.
    duzy.setPointSizeF(duzy.pointSizeF() * 1.6);
    duzy.setBold(true);
    for (int i = 0; i < 2; ++i) {
        Label1_[i] = new QLabel(i == 0 ? "1:" : "2:", this);
        Label1_[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1_[i]->setFont(duzy);
        Text1_[i] = new QLineEdit(this);
        Text1_[i]->setObjectName(QString("Text1(%1)").arg(i));
        Text1_[i]->setMinimumWidth(380);
        app::Pole_jednowierszowe(Text1_[i]);
        siatka->addWidget(Label1_[i], i, 0);
        siatka->addWidget(Text1_[i], i, 1);
    }
    // Language 1 gives English texts; any other value gives Polish ones.
    const bool gb = m_.jezyk == 1;
    Command2_ = new QToolButton(this);
    Command3_ = new QToolButton(this);
    Command2_->setObjectName("Command2");
    Command3_->setObjectName("Command3");
    for (QToolButton* b : {Command2_, Command3_}) {
        b->setIcon(ikony::Wyczysc());
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setToolTip(gb ? "Clear the line" : "Wyczyść wiersz");
    }
    siatka->addWidget(Command2_, 0, 2);
    siatka->addWidget(Command3_, 1, 2);
    connect(Command2_, &QToolButton::clicked, this, &Vq_Tytul::Command2_Click);
    connect(Command3_, &QToolButton::clicked, this, &Vq_Tytul::Command3_Click);

    // The two continue buttons stand at the same place; one shows.
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    // No tooltip is passed. Both buttons get the same slot, but only the one of the current
    // language shows.
    Przyciski_dalej(this, przyciski, "cmdDalej", {}, gb ? 1 : 0, cmdDalej_);
    for (QPushButton* b : cmdDalej_) connect(b, &QPushButton::clicked, this, &Vq_Tytul::cmdDalej_Click);
    cmdDalej_[gb ? 1 : 0]->setDefault(true);  // Return continues
    siatka->addLayout(przyciski, 2, 0, 1, 3);

    // Loading.
    Text1_[0]->setText(QString::fromStdString(m_.Tytul_1));
    Text1_[1]->setText(QString::fromStdString(m_.Tytul_2));
    setWindowTitle(gb ? "Headings editor" : "Edycja nagłówków");
    // A close box is asked for, though closeEvent turns it into the same exit as Escape.
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    adjustSize();
    Centruj_na_ekranie(this);
}

void Vq_Tytul::Command2_Click() { Text1_[0]->clear(); }
void Vq_Tytul::Command3_Click() { Text1_[1]->clear(); }

void Vq_Tytul::cmdDalej_Click() {
    // Both lines are stored as they stand, empty ones included.
    m_.Tytul_2 = Text1_[1]->text().toStdString();
    m_.Tytul_1 = Text1_[0]->text().toStdString();
    zamknij();
}

// Escape and the close box: the titles stay as they were.
void Vq_Tytul::reject() { zamknij(); }

void Vq_Tytul::closeEvent(QCloseEvent* e) {
    // The close is ignored, so the window goes only through zamknij.
    e->ignore();
    zamknij();
}

QUORZEL_OKNO(Vq_Tytul) {
    // The dialog lives on the stack and runs modally; exec returns once it has closed.
    Vq_Tytul w(model, parent);
    w.exec();
}
