#include "app/stability/vq_hm8a.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/model.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "drawing/buckling_cases.h"
#include "stability/dlugosc_wyboczeniowa.h"
#include "stability/zrzut_wyboczenia.h"
#include "app/belka_mod.h"
#include "app/registry.h"

namespace st = app::statecznosc;

namespace {

// Factors of the eight case buttons; 3 marks a frame case.
constexpr float MI_PRZYCISKU[8] = {0.5f, 1, 2, 1, 0.7f, 3, 0, 3};
const char* const NAPIS_PRZYCISKU[8] = {"\u03bc = 0.5", "\u03bc = 1", "\u03bc = 2", "\u03bc = 1",
                                        "\u03bc = 0.7", "",          "\u03bc=0.0", ""};

// Width of a case column: the picture and its button.
constexpr int SZEROKOSC_KOMORKI = drawing::PRZYPADEK_SZEROKOSC + 14;

QString fmt(float v, const char* maska) {
    return QString::fromStdString(core::formatuj_maska(v, maska, core::separator_dziesietny()));
}

bool jest_kodem(const std::string& kod, std::initializer_list<const char*> kody) {
    for (const char* k : kody)
        if (kod == k) return true;
    return false;
}

}  // namespace

Vq_Hm8A::Vq_Hm8A(core::Model& model, core::Port& port, QWidget* parent)
    : Okno_zatrzymania(parent), model_(model), port_(port) {
    setObjectName("Vq_Hm8A");
    setFont(st::Czcionka(8.25));
    auto* filtr = new st::Filtr_liczb(port_, this);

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
        Text1[p]->installEventFilter(filtr);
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
    // 3. Lengths offered: the last check's, unless the member tab's
    // lengths changed since then, which are offered instead.
    const float tab[2] = {model_.Lycr, model_.Lzcr};
    float* domysl[2] = {&model_.Domysl_Ly, &model_.Domysl_Lz};
    for (int p = 0; p < 2; ++p) {
        float& oferowana = model_.Dlugosci_zakladki_oferowane[static_cast<size_t>(p)];
        if (tab[p] != oferowana && tab[p] > 0) *domysl[p] = tab[p];
        oferowana = tab[p];
    }
    Text1[0]->setText(fmt(model_.Domysl_Ly, "####0"));
    Text1[1]->setText(fmt(model_.Domysl_Lz, "####0"));
    // 4. Cases offered.
    for (int p = 0; p < 2; ++p) {
        int n = p == 0 ? model_.Domysl_przyp_y : model_.Domysl_przyp_z;
        if (n < 0 || n > 7) n = 1;
        zaznacz(p, n);
        core::Dane_wyboczenia& w = model_.Wyboczenie;
        w.Przyp_mi[p] = static_cast<core::int16>(n);
        if (n == 5 || n == 7) {
            Mi_przycisku[p] = 3;
            Text2[p]->setText(tekst_ramy());
            w.Rama[p] = n == 5 ? 1 : 2;
        } else {
            Mi_przycisku[p] = model_.Mi_domyslne[n];
            Text2[p]->setText(fmt(Mi_przycisku[p], "0.000"));
            w.Rama[p] = 0;
            w.Podparcie_konca2[p] = 0;
            w.Rygle_konca1[p] = 0;
            for (int k = 0; k < 4; ++k) {
                w.Dlugosc_rygla[k][p] = 0;
                w.J_rygla[k][p] = 0;
                w.Koniec_rygla[k][p] = 0;
            }
        }
    }
    // 5. The torsional row.
    const bool skret = jest_kodem(model_.Kod_przekroju, {"dtsn", "krz1", "krts", "krtw", "cspw"});
    for (QWidget* x : {static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Label2[2]),
                       static_cast<QWidget*>(Label3[2]), static_cast<QWidget*>(Text1[2]),
                       static_cast<QWidget*>(Text2[2])})
        x->setVisible(skret);
    // 6. Axis captions.
    if (jest_kodem(model_.Kod_przekroju, {"knro", "krow", "kroA", "kroB"})) {
        Label2[0]->setText(QString::fromUtf8("Względem osi y'"));
        Label2[1]->setText(QString::fromUtf8("Względem osi z'"));
    } else {
        Label2[0]->setText(QString::fromStdString(model_.Teksty[1]) + " y");
        Label2[1]->setText(QString::fromStdString(model_.Teksty[1]) + " z");
    }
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
    Mi_przycisku[p] = MI_PRZYCISKU[przypadek];
    zaznacz(p, przypadek);
    if (Mi_przycisku[p] != 3) Text2[p]->setText(fmt(Mi_przycisku[p], "0.000"));
    else Text2[p]->setText(tekst_ramy());
}

void Vq_Hm8A::cmdMi_Click(int index) { wybierz(0, index); }
void Vq_Hm8A::cmdMiy_Click(int index) { wybierz(1, index); }

bool Vq_Hm8A::Mi_slupa_ramy() {
    stability::Blad_ramy przyczyna = stability::Blad_ramy::Brak;
    if (stability::Mi_slupa_ramy(model_, &przyczyna)) return true;
    if (przyczyna == stability::Blad_ramy::Mechanizm)
        blad(stability::Komunikat_mechanizmu(model_.Plaszczyzna_wyboczenia, model_.jezyk));
    else
        blad("Inny błąd");
    return false;
}

void Vq_Hm8A::blad(const std::string& tekst) {
    port_.komunikat(tekst, "Błąd", core::Ikona::Wykrzyknik);
    model_.Kontynuacja = 0;
}

void Vq_Hm8A::cmdOK_Click() {
    core::Dane_wyboczenia& w = model_.Wyboczenie;
    const int jezyk = model_.jezyk;

    // 1, 2. The member lengths: a number above zero in each plane.
    for (int p = 0; p < 2; ++p) {
        const auto L = stability::Czytaj_pole(Text1[p]->text().toStdString());
        if (!L) {
            blad(core::Tekst_bledu_liczby(model_));
            Text1[p]->setFocus();
            return;
        }
        w.Dlugosc_wybocz[p] = *L;
        (p == 0 ? model_.Domysl_Ly : model_.Domysl_Lz) = *L;
        if (auto odmowa = stability::Odmowa_dlugosci(*L, p, jezyk)) {
            port_.komunikat(*odmowa, "Błąd");
            Text1[p]->setFocus();
            Text1[p]->selectAll();
            return;
        }
    }
    // The typed factors of the planes that are no frame cases: read and
    // checked before anything is opened or written.
    std::array<float, 2> mi{};
    for (int p = 0; p < 2; ++p) {
        if (Mi_przycisku[p] == 3) continue;
        const auto v = stability::Czytaj_pole(Text2[p]->text().toStdString());
        if (!v) {
            blad(core::Tekst_bledu_liczby(model_));
            Text2[p]->setFocus();
            return;
        }
        if (auto odmowa = stability::Odmowa_wspolczynnika(*v, p, jezyk)) {
            port_.komunikat(*odmowa, "Błąd");
            Text2[p]->setFocus();
            Text2[p]->selectAll();
            return;
        }
        mi[p] = *v;
    }

    // 3. The member lengths for the beam tool, line 3 of Vq_bel1.cfg; a
    // missing or short file is completed. Nothing reads the line back, so
    // a file that cannot be written is told and the check goes on.
    std::string powod;
    if (!stability::Zapisz_dlugosci_dla_belki(model_, w.Dlugosc_wybocz[0], w.Dlugosc_wybocz[1], &powod))
        port_.komunikat((jezyk == 1 ? "Cannot write the file Vq_bel1.cfg: " : "Nie można zapisać pliku Vq_bel1.cfg: ") +
                            powod,
                        jezyk == 1 ? "Error" : "Błąd", core::Ikona::Wykrzyknik);

    // 4. The torsional defaults.
    if (Text1[2]->isVisibleTo(this)) {
        if (auto v = stability::Czytaj_pole(Text1[2]->text().toStdString())) model_.Domysl_LT = *v;
    }
    if (Text2[2]->isVisibleTo(this)) {
        if (auto v = stability::Czytaj_pole(Text2[2]->text().toStdString()))
            model_.Domysl_miT_1000 = static_cast<core::int16>(std::lround(std::clamp(*v * 1000.0f, -32768.0f, 32767.0f)));
    }

    // 5, 6. The two planes.
    for (int p = 0; p < 2; ++p) {
        w.Przyp_mi[p] = p == 0 ? model_.Domysl_przyp_y : model_.Domysl_przyp_z;
        const int n = w.Przyp_mi[p];
        if (n == 5 || n == 7) {
            w.Rama[p] = n == 5 ? 1 : 2;
            w.Mi[p] = 0;
        } else {
            w.Rama[p] = 0;
            w.Podparcie_konca2[p] = 0;
            w.Rygle_konca1[p] = 0;
            for (int k = 0; k < 4; ++k) {
                w.Dlugosc_rygla[k][p] = 0;
                w.J_rygla[k][p] = 0;
                w.Koniec_rygla[k][p] = 0;
            }
        }
        if (Mi_przycisku[p] != 3) {
            w.Mi[p] = mi[p];
            const float domyslny = n >= 0 && n <= 7 ? model_.Mi_domyslne[n] : 0;
            model_.Mi_reczne[p] = mi[p] != domyslny ? -1 : 0;
        } else if (!plaszczyzna_po_OK(p)) {
            return;
        }
    }

    // 7. The torsional row, for the dump only.
    if (Label1[2]->isVisibleTo(this)) {
        if (auto v = stability::Czytaj_pole(Text1[2]->text().toStdString())) w.Dlugosc_skretna = *v;
        if (auto v = stability::Czytaj_pole(Text2[2]->text().toStdString())) w.Mi_skretne = *v;
    }

    // 8. The dump is only a record for the user: a file that cannot be
    // written stops nothing.
    stability::Zapisz_dane_wyboczenia(model_);
    model_.Kontynuacja = -1;
    Zamknij();
}

// A frame case of plane p: the end conditions are asked in the frame
// dialog; false when the dialog must stay open.
bool Vq_Hm8A::plaszczyzna_po_OK(int p) {
    model_.Plaszczyzna_wyboczenia = static_cast<core::int16>(p);
    // A frame dialog that reports nothing counts as cancelled.
    model_.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE;
    port_.okno_modalne("Vq_GL1A", model_);
    switch (model_.Wynik_ramy) {
        case core::WYNIK_RAMY_RYGLE:
            return Mi_slupa_ramy();
        case core::WYNIK_RAMY_SLUP2:
            return true;  // the two-segment dialog stored the factor
        default:
            return false;  // cancelled: back to this dialog, the flag as it was
    }
}

void Vq_Hm8A::cmdCancel_Click() {
    model_.Kontynuacja = 0;
    Zamknij();
}

QUORZEL_OKNO(Vq_Hm8A) {
    Vq_Hm8A okno(model, port, parent);
    okno.exec();
}
