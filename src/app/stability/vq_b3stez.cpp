#include "app/stability/vq_b3stez.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

namespace {
// The end moments as the force fields show them, with the digit groups of
// the other windows; the spacing as the restraint dialog shows it.
constexpr const char* MASKA_MOMENTU = "# ##0.00";
constexpr const char* MASKA_DLUGOSCI = "## ##0";
}  // namespace

Vq_B3stez::Vq_B3stez(core::Model& model, core::Port& port, QWidget* parent)
    : Okno_zatrzymania(parent), model_(model), port_(port) {
    setObjectName("Vq_B3stez");
    setFont(st::Czcionka(9));
    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(16, 14, 16, 14);
    calosc->setSpacing(8);

    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setFont(st::Czcionka(9.5, true));
    calosc->addWidget(Label3);
    for (int i = 0; i < 5; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QString("Label2(%1)").arg(i));
    }
    calosc->addWidget(Label2[0]);
    Picture1 = new app::Obrazek("Picture1", this);
    Picture1->ustaw(st::Obraz_programu(drawing::PLIK_SEGMENTU_LT));
    Picture1->setFrameShape(QFrame::StyledPanel);
    calosc->addWidget(Picture1, 0, Qt::AlignHCenter);

    cmbCharobcy = new QComboBox(this);
    cmbCharobcy->setObjectName("cmbCharobcy");
    cmbCharobcy->setEditable(false);
    cmbCharobcy->setMinimumWidth(200);
    for (int i = 0; i < 3; ++i) {
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QString("Text2(%1)").arg(i));
        Text2[i]->setFixedWidth(90);
        Text2[i]->setAlignment(Qt::AlignRight);
        Label1[i] = new QLabel("kNm", this);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
    }
    auto* pola = new QGridLayout;
    pola->setHorizontalSpacing(8);
    pola->setVerticalSpacing(6);
    pola->addWidget(Label2[1], 0, 0, Qt::AlignRight);
    pola->addWidget(cmbCharobcy, 0, 1, 1, 2);
    // rows of moment A, moment B and the span moment
    const int wiersze[3][3] = {{3, 1, 0}, {4, 2, 2}, {2, 0, 1}};  // label, field, unit
    for (int r = 0; r < 3; ++r) {
        pola->addWidget(Label2[wiersze[r][0]], r + 1, 0, Qt::AlignRight);
        pola->addWidget(Text2[wiersze[r][1]], r + 1, 1, Qt::AlignLeft);
        pola->addWidget(Label1[wiersze[r][2]], r + 1, 2, Qt::AlignLeft);
    }
    pola->setColumnStretch(3, 1);
    // the span row keeps its place when hidden
    for (QWidget* x :
         {static_cast<QWidget*>(Label2[2]), static_cast<QWidget*>(Text2[0]), static_cast<QWidget*>(Label1[1])}) {
        QSizePolicy sp = x->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        x->setSizePolicy(sp);
    }
    auto* srodek = new QHBoxLayout;
    srodek->addSpacing(24);
    srodek->addLayout(pola);
    calosc->addLayout(srodek);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    const int j = model_.jezyk == 1 ? 1 : 0;
    cmdOK = st::Para_przyciskow(this, dol, "cmdOK", app::obrazy::Ikona::OK, "OK", "OK", j);
    dol->addSpacing(12);
    cmdWroc = st::Para_przyciskow(this, dol, "cmdWroc", app::obrazy::Ikona::Anuluj, "Wróć", "Back", j);
    for (auto* b : cmdOK) connect(b, &QToolButton::clicked, this, &Vq_B3stez::cmdOK_Click);
    for (auto* b : cmdWroc) connect(b, &QToolButton::clicked, this, &Vq_B3stez::cmdWroc_Click);
    calosc->addLayout(dol);

    Wyjscie([this] { cmdWroc_Click(); });
    Potwierdzenie([this] { cmdOK_Click(); });
    Form_Load();
    connect(cmbCharobcy, &QComboBox::currentIndexChanged, this, [this](int) { cmbCharobcy_Click(); });
}

void Vq_B3stez::Form_Load() {
    const bool gb = model_.jezyk == 1;
    // 2. Captions and the list.
    setWindowTitle(gb ? "Lateral-torsional buckling (LT)" : "Zwichrzenie (LT)");
    if (gb) cmbCharobcy->addItems({"No load", "Uniform load", "Point load"});
    else
        cmbCharobcy->addItems({QString::fromUtf8("Bez obciążenia"), QString::fromUtf8("Obciążenie równomierne"),
                               QString::fromUtf8("Obciążenie skupione")});
    Label2[1]->setText(gb ? "Load type" : QString::fromUtf8("Obciążenie"));
    Label2[2]->setText(gb ? "Span moment" : QString::fromUtf8("Moment przęsłowy"));
    // The segment's ends A and B take the member's end moments a and b:
    // each says which end it lies towards.
    Label2[3]->setText(gb ? "Moment A (end a side)" : QString::fromUtf8("Moment A (od strony końca a)"));
    Label2[4]->setText(gb ? "Moment B (end b side)" : QString::fromUtf8("Moment B (od strony końca b)"));
    Label3->setText(gb ? "Bending moments in plane xz (about axis y)"
                       : QString::fromUtf8("Momenty zginające w płaszczyźnie xz (względem osi y)"));
    // 3. The load kind; a kind of no item counts as no load.
    const int kind = model_.Charobcs >= 0 && model_.Charobcs <= 2 ? model_.Charobcs : 0;
    cmbCharobcy->setCurrentIndex(kind);
    cmbCharobcy_Click();
    // 4, 5. The end moments and their mean.
    stability::Momenty_na_otwarcie(model_);
    // 6. The fields and the restraint line.
    // Each shows its value so that it reads back as it is, and a value
    // left untouched is stored as it was given.
    app::Pokaz_wartosc(Text2[1], model_.Moment_A, MASKA_MOMENTU);
    app::Pokaz_wartosc(Text2[2], model_.Moment_B, MASKA_MOMENTU);
    app::Pokaz_wartosc(Text2[0], model_.M3y, MASKA_MOMENTU);
    Label2[0]->setText(
        (gb ? "Restraint spacing " : QString::fromUtf8("Rozstaw stężeń ")) +
        QString::fromStdString(core::formatuj_dokladnie(model_.Lscr, MASKA_DLUGOSCI, core::separator_dziesietny())) +
        " mm");
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Vq_B3stez::cmbCharobcy_Click() {
    const bool przeslo = cmbCharobcy->currentIndex() != 0;
    Label2[2]->setVisible(przeslo);
    Text2[0]->setVisible(przeslo);
    Label1[1]->setVisible(przeslo);
}

void Vq_B3stez::cmdOK_Click() {
    stability::Pola_Vq_B3stez pola;
    pola.obciazenie = cmbCharobcy->currentIndex();
    pola.Text2_A = Text2[1]->text().toStdString();
    pola.Text2_B = Text2[2]->text().toStdString();
    pola.Text2_przeslo = Text2[0]->text().toStdString();
    pola.dane_A = app::Wartosc_niezmieniona(Text2[1]);
    pola.dane_B = app::Wartosc_niezmieniona(Text2[2]);
    pola.dane_przeslo = app::Wartosc_niezmieniona(Text2[0]);
    if (const auto odmowa = stability::Przyjmij_Vq_B3stez(model_, port_, pola)) {
        app::Przejdz_do_pola(*this, *odmowa);
        return;
    }
    Zamknij();
}

// Back: to the restraint dialog, which the member check shows again.
void Vq_B3stez::cmdWroc_Click() {
    model_.Kontynuacja = 0;
    model_.B3stez_wstecz = -1;
    Zamknij();
}

QUORZEL_OKNO(Vq_B3stez) {
    Vq_B3stez okno(model, port, parent);
    okno.exec();
}
