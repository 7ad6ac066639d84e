/*
 * Shows a fixed-size notice that a class 4 cross-section is outside the program's scope. The text
 * is Polish when model_.jezyk is 0 and English otherwise. The constructor builds the widgets and
 * calls Form_Load, which hides the unused picture and text field and sets the wording. No Wyjscie
 * or Potwierdzenie handler is set, so Escape and the close box do nothing and OK is the only way
 * out.
 */
#include "lumex_pytan.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/registry.h"
#include "core/model.h"

Lumex_Pytan::Lumex_Pytan(core::Model& model, QWidget* parent) : Okno_zatrzymania(parent), model_(model) {
    setObjectName("Lumex_Pytan");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    setFont(f);

    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    QFont duza = f;
    duza.setPointSizeF(17.25);
    Label1_->setFont(duza);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignCenter);

    // kept for the window's layout of controls, never shown
    Picture1_ = new QLabel(this);
    Picture1_->setObjectName("Picture1");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");

    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    // Default and autoDefault let Return press OK, since the base class gets no Return handler
    // here.
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    cmdOK_->setMinimumWidth(96);
    connect(cmdOK_, &QPushButton::clicked, this, &Lumex_Pytan::cmdOK_Click);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(cmdOK_);
    dol->addStretch(1);

    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(18, 18, 18, 14);
    calosc->addWidget(Picture1_);
    calosc->addWidget(Text1_);
    calosc->addWidget(Label1_, 1);
    calosc->addSpacing(10);
    calosc->addLayout(dol);

    Form_Load();
}

void Lumex_Pytan::Form_Load() {
    Picture1_->hide();
    Text1_->hide();
    if (model_.jezyk == 0) {
        setWindowTitle("Przekrój klasy 4");
        Label1_->setText("Poza zakresem tej wersji programu");
    } else {
        setWindowTitle("Cross-section class 4");
        Label1_->setText("Out of scope of this program version");
    }
    // 4680 x 3195 twips at 15 twips a pixel
    setFixedSize(312, 213);
}

void Lumex_Pytan::cmdOK_Click() {
    // Both model fields are set to 0 before Zamknij, which marks the closing so that accept can
    // hide the dialog.
    model_.Klasa4_odp = 0;
    model_.Kontynuacja = 0;
    Zamknij();
}

QUORZEL_OKNO(Lumex_Pytan) {
    Lumex_Pytan okno(model, parent);
    okno.exec();
}
