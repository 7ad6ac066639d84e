#include "app/stability/vq_hm9.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/pole_wartosci.h"
#include "app/registry.h"
#include "app/stability/wspolne.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "drawing/buckling_cases.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/pola_dialogow.h"

namespace st = app::statecznosc;

Vq_Hm9::Vq_Hm9(core::Model& model, core::Port& port, QWidget* parent)
    : Okno_zatrzymania(parent), model_(model), port_(port) {
    setObjectName("Vq_Hm9");
    setFont(st::Czcionka(9));
    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(16, 14, 16, 14);
    calosc->setSpacing(10);

    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setFont(st::Czcionka(9.5, true));
    calosc->addWidget(Label2);

    auto* przypadki = new QGridLayout;
    przypadki->setHorizontalSpacing(16);
    przypadki->setVerticalSpacing(4);
    int kolumna = 0;
    for (int i : {1, 3}) {
        Picture1[i] = new app::Obrazek(QString("Picture1(%1)").arg(i), this);
        Picture1[i]->ustaw(st::Obraz_programu(drawing::Plik_zwichrzenia(i)));
        Picture1[i]->setFixedSize(drawing::ZWICHRZENIE_SZEROKOSC + 8, drawing::ZWICHRZENIE_WYSOKOSC + 8);
        Picture1[i]->setLineWidth(2);
        Picture1[i]->setToolTip("por. PN p. 5.2");
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        cmdZw1[i] = new QPushButton(this);
        cmdZw1[i]->setObjectName(QString("cmdZw1(%1)").arg(i));
        cmdZw1[i]->setAutoDefault(false);
        cmdZw1[i]->setMinimumHeight(28);
        cmdZw1[i]->setToolTip("por. PN p. 5.2");
        przypadki->addWidget(Picture1[i], 0, kolumna);
        przypadki->addWidget(cmdZw1[i], 1, kolumna);
        connect(cmdZw1[i], &QPushButton::clicked, this, [this, i] { cmdZw1_Click(i); });
        connect(Picture1[i], &app::Obrazek::klikniety, this, [this, i] { cmdZw1_Click(i); });
        ++kolumna;
    }
    calosc->addLayout(przypadki);

    // The length row: caption, its subscript "c", the field and "mm".
    auto* dlugosc = new QHBoxLayout;
    dlugosc->setSpacing(0);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label4 = new QLabel("c", this);
    Label4->setObjectName("Label4");
    Label4->setFont(st::Czcionka(7));
    Label4->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    Text1[1] = new QLineEdit(this);
    Text1[1]->setObjectName("Text1(1)");
    Text1[1]->setFixedWidth(90);
    Text1[1]->setAlignment(Qt::AlignRight);
    Label3 = new QLabel("mm", this);
    Label3->setObjectName("Label3");
    dlugosc->addStretch(1);
    dlugosc->addWidget(Label1);
    dlugosc->addSpacing(1);
    dlugosc->addWidget(Label4);
    dlugosc->addSpacing(10);
    dlugosc->addWidget(Text1[1]);
    dlugosc->addSpacing(6);
    dlugosc->addWidget(Label3);
    dlugosc->addStretch(1);
    calosc->addLayout(dlugosc);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    const int j = model_.jezyk == 1 ? 1 : 0;
    cmdOK = st::Para_przyciskow(this, dol, "cmdOK", app::obrazy::Ikona::OK, "OK", "OK", j);
    dol->addSpacing(12);
    cmdCancel = st::Para_przyciskow(this, dol, "cmdCancel", app::obrazy::Ikona::Anuluj, "Anuluj", "Cancel", j);
    for (auto* b : cmdOK) {
        b->setToolTip("Kontynuacja...");
        connect(b, &QToolButton::clicked, this, &Vq_Hm9::cmdOK_Click);
    }
    for (auto* b : cmdCancel) connect(b, &QToolButton::clicked, this, &Vq_Hm9::cmdCancel_Click);
    calosc->addLayout(dol);

    Wyjscie([this] { cmdCancel_Click(); });
    Potwierdzenie([this] { cmdOK_Click(); });
    Form_Load();
}

QString Vq_Hm9::napis_dlugosci(int index) const {
    if (model_.jezyk == 1) return index == 3 ? "Restraint spacing L" : "Lateral-torsional buckling length L";
    return index == 3 ? QString::fromUtf8("Rozstaw stężeń L") : QString::fromUtf8("Długość zwichrzenia L");
}

void Vq_Hm9::Form_Load() {
    const bool gb = model_.jezyk == 1;
    // 2. Captions.
    setWindowTitle(gb ? "Lateral-torsional buckling" : "Zwichrzenie");
    Label2->setText(gb ? "Bending plane XZ (about axis Y)"
                       : QString::fromUtf8("Płaszczyzna zginania XZ (wokół osi Y)"));
    cmdZw1[1]->setText(gb ? "Not braced beam" : QString::fromUtf8("Belka bez stężeń"));
    cmdZw1[3]->setText(gb ? "Braced beam" : QString::fromUtf8("Stężenie ryglami"));
    // 3, 4. The case offered (always without restraints in scheme 4).
    model_.Sa_stezenia_1_nie_ma_0 = stability::Domyslne_stezenie(model_);
    zaznacz(model_.Sa_stezenia_1_nie_ma_0 == -1 ? 3 : 1);
    // 6. The length offered.
    const float L = model_.Schemat_preta == 4 ? model_.Lycr : model_.Wyboczenie.Dlugosc_wybocz[1];
    app::Pokaz_wartosc(Text1[1], L, "## ##0");
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

// Marks the case button and its picture; the other case is unmarked.
void Vq_Hm9::zaznacz(int index) {
    for (int i : {1, 3}) {
        QFont f = cmdZw1[i]->font();
        f.setUnderline(i == index);
        cmdZw1[i]->setFont(f);
        Picture1[i]->setFrameShape(i == index ? QFrame::Box : QFrame::NoFrame);
    }
    Label1->setText(napis_dlugosci(index));
}

void Vq_Hm9::cmdZw1_Click(int index) {
    if (index != 1 && index != 3) return;
    zaznacz(index);
    model_.Sa_stezenia_1_nie_ma_0 = index == 3 ? -1 : 0;
}

void Vq_Hm9::cmdOK_Click() {
    stability::Pola_Vq_Hm9 pola;
    pola.Text1 = Text1[1]->text().toStdString();
    pola.dana = app::Wartosc_niezmieniona(Text1[1]);
    // The chosen case: a visible, underlined button (the later one wins).
    for (int i : {1, 3})
        if (cmdZw1[i]->isVisibleTo(this) && cmdZw1[i]->font().underline()) pola.przypadek = i;
    if (const auto odmowa = stability::Przyjmij_Vq_Hm9(model_, port_, pola)) {
        app::Przejdz_do_pola(*this, *odmowa);
        return;
    }
    Zamknij();
}

void Vq_Hm9::cmdCancel_Click() {
    model_.Kontynuacja = 0;
    Zamknij();
}

QUORZEL_OKNO(Vq_Hm9) {
    Vq_Hm9 okno(model, port, parent);
    okno.exec();
}
