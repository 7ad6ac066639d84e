/*
 * A one-line dialog for the model's comment text. The constructor loads Tekst_komentarza into the
 * field, and only the continue button writes it back before closing; Escape and the close box
 * close without writing.
 */
#include "vq_koment.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/pole_wiersza.h"
#include "app/registry.h"
#include "core/model.h"
#include "ikony_raportu.h"

Vq_Koment::Vq_Koment(core::Model& model, QWidget* parent) : Okno_bez_anulowania(parent), m_(model) {
    setObjectName("Vq_Koment");
    setWindowTitle("Komentarz");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 16, 16, 14);
    uklad->setSpacing(12);
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setMinimumWidth(460);
    app::Pole_jednowierszowe(Text1_);
    uklad->addWidget(Text1_);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    // Language 1 picks the English button and any other value the Polish one; both buttons share
    // one slot, so whichever shows commits.
    Przyciski_dalej(this, przyciski, "cmdOK", "Kontynuacja...", m_.jezyk == 1 ? 1 : 0, cmdOK_);
    for (QPushButton* b : cmdOK_) connect(b, &QPushButton::clicked, this, &Vq_Koment::cmdOK_Click);
    uklad->addLayout(przyciski);

    // Loading.
    const std::string& tytul = m_.Teksty[46];
    // An empty text 46 keeps the title "Komentarz".
    if (!tytul.empty()) setWindowTitle(QString::fromStdString(tytul));
    Text1_->setText(QString::fromStdString(m_.Tekst_komentarza));
    adjustSize();
    Centruj_na_ekranie(this);
}

void Vq_Koment::cmdOK_Click() {
    m_.Tekst_komentarza = Text1_->text().toStdString();
    zamknij();
}

// Escape and the close box: the comment stays as it was.
void Vq_Koment::reject() { zamknij(); }

void Vq_Koment::closeEvent(QCloseEvent* e) {
    // The close is ignored, so the window goes only through zamknij.
    e->ignore();
    zamknij();
}

QUORZEL_OKNO(Vq_Koment) {
    Vq_Koment w(model, parent);
    w.exec();
}
