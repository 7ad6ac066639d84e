#include "app/stability/vq_hm8a.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/pole_wartosci.h"
#include "app/registry.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "drawing/buckling_cases.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/pola_dialogow.h"

namespace st = app::statecznosc;

namespace {

const char* const NAPIS_PRZYCISKU[8] = {"\u03bc = 0.5", "\u03bc = 1", "\u03bc = 2",   "\u03bc = 1",
                                        "\u03bc = 0.7", "",           "\u03bc = 0.0", ""};

// Width of a case column: the picture and its button.
constexpr int SZEROKOSC_KOMORKI = drawing::PRZYPADEK_SZEROKOSC + 14;

}  // namespace

Vq_Hm8A::Vq_Hm8A(core::Model& model, core::Port& port, QWidget* parent)
    : Okno_zatrzymania(parent), model_(model), port_(port) {
    setObjectName("Vq_Hm8A");
    setFont(st::Czcionka(8.25));

    auto* calosc = new QVBoxLayout(this);
    calosc->setContentsMargins(12, 12, 12, 12);
    calosc->setSpacing(8);
    QFont os = st::Czcionka(9, true);
    for (int p = 0; p < 3; ++p) {
        Label1[p] = new QLabel(this);
        Label1[p]->setObjectName(QString("Label1(%1)").arg(p));
        Label2[p] = new QLabel(this);
        Label2[p]->setObjectName(QString("Label2(%1)").arg(p));
        Label2[p]->setFont(os);
        Label3[p] = new QLabel(QString::fromUtf8("\u03bc ="), this);
        Label3[p]->setObjectName(QString("Label3(%1)").arg(p));
        Label3[p]->setFont(st::Czcionka(10));
        Text1[p] = new QLineEdit(this);
        Text1[p]->setObjectName(QString("Text1(%1)").arg(p));
        Text1[p]->setFixedWidth(96);
        Text1[p]->setAlignment(Qt::AlignRight);
        Text2[p] = new QLineEdit(this);
        Text2[p]->setObjectName(QString("Text2(%1)").arg(p));
        Text2[p]->setFixedWidth(96);
        Text2[p]->setAlignment(Qt::AlignRight);
    }
    Label2[0]->setToolTip(QString::fromUtf8("tj. z płaszcz. YZ"));
    Label2[1]->setToolTip(QString::fromUtf8("tj. z płaszcz. XZ"));
    Label2[2]->setText(QString::fromUtf8("Skręcanie"));
    Label1[2]->setText(QString::fromUtf8("Długość skrętna [mm]"));
    Text2[2]->setToolTip(QString::fromUtf8("wg PN Zał.1 p.3.2 dla podparcia widełkowego można przyjąć 1.0"));

    for (int p = 0; p < 2; ++p) {
        auto& obrazki = p == 0 ? Picture1 : Picture2;
        auto& przyciski = p == 0 ? cmdMi : cmdMiy;
        const char* rdzen_obrazka = p == 0 ? "Picture1" : "Picture2";
        const char* rdzen_przycisku = p == 0 ? "cmdMi" : "cmdMiy";

        auto* wiersz = new QGridLayout;
        wiersz->setHorizontalSpacing(4);
        wiersz->setVerticalSpacing(3);
        wiersz->addWidget(Label2[p], 0, 0, 1, 8);
        for (int k = 0; k < 8; ++k) {
            obrazki[k] = new app::Obrazek(QString("%1(%2)").arg(rdzen_obrazka).arg(k), this);
            obrazki[k]->ustaw(st::Obraz_programu(drawing::Plik_przypadku_wyboczenia(k)));
            obrazki[k]->setFixedSize(SZEROKOSC_KOMORKI, drawing::PRZYPADEK_WYSOKOSC + 6);
            obrazki[k]->setLineWidth(2);
            obrazki[k]->setCursor(Qt::PointingHandCursor);
            przyciski[k] = new st::Przycisk_zawijany(QString("%1(%2)").arg(rdzen_przycisku).arg(k), this);
            przyciski[k]->setText(QString::fromUtf8(NAPIS_PRZYCISKU[k]));
            przyciski[k]->setFixedSize(SZEROKOSC_KOMORKI, 46);
            // the two frame captions run over three lines
            if (k == 5 || k == 7) przyciski[k]->setFont(st::Czcionka(7.5));
            wiersz->addWidget(obrazki[k], 1, k);
            wiersz->addWidget(przyciski[k], 2, k);
            if (p == 0) {
                connect(przyciski[k], &QPushButton::clicked, this, [this, k] { cmdMi_Click(k); });
                connect(obrazki[k], &app::Obrazek::klikniety, this, [this, k] { cmdMi_Click(k); });
            } else {
                connect(przyciski[k], &QPushButton::clicked, this, [this, k] { cmdMiy_Click(k); });
                connect(obrazki[k], &app::Obrazek::klikniety, this, [this, k] { cmdMiy_Click(k); });
            }
        }

        auto* pola = new QGridLayout;
        pola->setHorizontalSpacing(6);
        pola->setVerticalSpacing(4);
        pola->addWidget(Label1[p], 0, 0, 1, 2);
        pola->addWidget(Text1[p], 1, 1);
        pola->addWidget(Label3[p], 2, 0, Qt::AlignRight);
        pola->addWidget(Text2[p], 2, 1);
        pola->setRowMinimumHeight(2, 30);
        pola->setColumnMinimumWidth(0, 30);
        pola->setRowStretch(3, 1);

        auto* rzad = new QHBoxLayout;
        rzad->setSpacing(14);
        rzad->addLayout(wiersz);
        rzad->addLayout(pola);
        calosc->addLayout(rzad);
        auto* kreska = new QFrame(this);
        kreska->setFrameShape(QFrame::HLine);
        kreska->setFrameShadow(QFrame::Sunken);
        calosc->addWidget(kreska);
    }

    // The torsional row, shown only for the section codes that carry it.
    auto* skret = new QHBoxLayout;
    skret->setSpacing(8);
    skret->addWidget(Label2[2]);
    skret->addWidget(Label1[2]);
    skret->addWidget(Text1[2]);
    skret->addWidget(Label3[2]);
    skret->addWidget(Text2[2]);
    skret->addStretch(1);
    calosc->addLayout(skret);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    const int j = model_.jezyk == 1 ? 1 : 0;
    cmdOK = st::Para_przyciskow(this, dol, "cmdOK", app::obrazy::Ikona::OK, "OK", "OK", j);
    dol->addSpacing(12);
    cmdCancel = st::Para_przyciskow(this, dol, "cmdCancel", app::obrazy::Ikona::Anuluj, "Anuluj", "Cancel", j);
    for (auto* b : cmdOK) {
        b->setToolTip(QString::fromUtf8("Kontymuacja..."));
        connect(b, &QToolButton::clicked, this, &Vq_Hm8A::cmdOK_Click);
    }
    for (auto* b : cmdCancel) connect(b, &QToolButton::clicked, this, &Vq_Hm8A::cmdCancel_Click);
    calosc->addLayout(dol);
    Wyjscie([this] { cmdCancel_Click(); });
    Potwierdzenie([this] { cmdOK_Click(); });

    Form_Load();
}

QString Vq_Hm8A::tekst_ramy() const { return model_.jezyk == 1 ? "frame" : "rama"; }

void Vq_Hm8A::Form_Load() {
    // 1. The buttons of the language.
    const bool gb = model_.jezyk == 1;
    // 2. Captions.
    setWindowTitle(gb ? "Quorzel - Member slenderness" : QString::fromUtf8("Quorzel - Smukłość elementu"));
    // The fields hold the member's lengths, which the factor multiplies.
    Label1[0]->setText(gb ? "Member length (y) [mm]" : QString::fromUtf8("Długość pręta (y) [mm]"));
    Label1[1]->setText(gb ? "Member length (z) [mm]" : QString::fromUtf8("Długość pręta (z) [mm]"));
    for (auto* rzad : {&cmdMi, &cmdMiy}) {
        (*rzad)[5]->setText(gb ? "Member of a sway frame" : QString::fromUtf8("Przechyłowy element ramy"));
        (*rzad)[7]->setText(gb ? "Member of a non-sway frame" : QString::fromUtf8("Nieprzechyłowy element ramy"));
    }
    // 3. Lengths offered; 4. cases offered.
    const stability::Otwarcie_Vq_Hm8A o = stability::Otworz_Vq_Hm8A(model_);
    // With the digit groups of the other windows, reading back as they are.
    app::Pokaz_wartosc(Text1[0], model_.Domysl_Ly, "## ##0");
    app::Pokaz_wartosc(Text1[1], model_.Domysl_Lz, "## ##0");
    for (int p = 0; p < 2; ++p) {
        zaznacz(p, o.przypadek[p]);
        Mi_przycisku[p] = o.Mi_przycisku[p];
        pokaz_wspolczynnik(p);
    }
    // 5. The torsional row.
    const bool skret = stability::Wiersz_skretny(model_.Kod_przekroju);
    for (QWidget* x :
         {static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Label2[2]), static_cast<QWidget*>(Label3[2]),
          static_cast<QWidget*>(Text1[2]), static_cast<QWidget*>(Text2[2])})
        x->setVisible(skret);
    // 6. Axis captions; an angle's axes are y' and z'. The language text
    // ends with its own blank ("Względem osi "): one blank before the
    // axis, whichever way the file holds it.
    const QString os = QString::fromStdString(model_.Teksty[1]).trimmed();
    const bool katownik = stability::Osie_katownika(model_.Kod_przekroju);
    Label2[0]->setText(os + (katownik ? " y'" : " y"));
    Label2[1]->setText(os + (katownik ? " z'" : " z"));
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

// Underlines the case button and borders the case picture of one row.
void Vq_Hm8A::zaznacz(int p, int przypadek) {
    auto& obrazki = p == 0 ? Picture1 : Picture2;
    auto& przyciski = p == 0 ? cmdMi : cmdMiy;
    for (int k = 0; k < 8; ++k) {
        QFont f = przyciski[k]->font();
        f.setUnderline(k == przypadek);
        przyciski[k]->setFont(f);
        obrazki[k]->setFrameShape(k == przypadek ? QFrame::Box : QFrame::NoFrame);
    }
}

void Vq_Hm8A::wybierz(int p, int przypadek) {
    if (przypadek < 0 || przypadek > 7) return;
    (p == 0 ? model_.Domysl_przyp_y : model_.Domysl_przyp_z) = static_cast<core::int16>(przypadek);
    Mi_przycisku[p] = stability::MI_DOMYSLNE[static_cast<size_t>(przypadek)];
    zaznacz(p, przypadek);
    pokaz_wspolczynnik(p);
}

void Vq_Hm8A::pokaz_wspolczynnik(int p) {
    if (Mi_przycisku[p] != stability::MI_RAMY) app::Pokaz_wartosc(Text2[p], Mi_przycisku[p], "0.000");
    else Text2[p]->setText(tekst_ramy());
}

void Vq_Hm8A::cmdMi_Click(int index) { wybierz(0, index); }
void Vq_Hm8A::cmdMiy_Click(int index) { wybierz(1, index); }

void Vq_Hm8A::cmdOK_Click() {
    stability::Pola_Vq_Hm8A pola;
    for (int i = 0; i < 3; ++i) {
        pola.Text1[i] = Text1[i]->text().toStdString();
        pola.Text2[i] = Text2[i]->text().toStdString();
    }
    pola.Mi_przycisku = Mi_przycisku;
    for (int p = 0; p < 2; ++p) {
        pola.dane1[p] = app::Wartosc_niezmieniona(Text1[p]);
        pola.dane2[p] = app::Wartosc_niezmieniona(Text2[p]);
    }
    pola.skret = Text1[2]->isVisibleTo(this);
    if (const auto odmowa = stability::Przyjmij_Vq_Hm8A(model_, port_, pola)) {
        app::Przejdz_do_pola(*this, *odmowa);
        return;
    }
    Zamknij();
}

void Vq_Hm8A::cmdCancel_Click() {
    model_.Kontynuacja = 0;
    Zamknij();
}

QUORZEL_OKNO(Vq_Hm8A) {
    Vq_Hm8A okno(model, port, parent);
    okno.exec();
}
