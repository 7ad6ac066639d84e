#include "belkac_dane.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/core/pictures.h"
#include "app/registry.h"
#include "beam/analiza.h"
#include "beam/podpory.h"
#include "belka_dodaj.h"
#include "belka_edytuj.h"
#include "belka_okna.h"
#include "belka_wync.h"
#include "belkappc.h"
#include "core/files.h"
#include "core/model.h"
#include "core/port.h"
#include "core/texts.h"
#include "drawing/beam_diagrams.h"
#include "report/belka_raport.h"

using app::belka::Liczba_w_polu;
using app::belka::Maska;
using R = beam::Rodzaj_obciazenia;

namespace {
constexpr double TWIPY_SZKICU = 10;  // the window's sketch

// A button that keeps its caption clear of its frame in either language:
// its size follows the caption it shows (the English one is set when the
// window opens) with room on both sides.
class Przycisk_z_marginesem : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override {
        const QSize s = QPushButton::sizeHint();
        return {s.width() + 2 * MARGINES, s.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    static constexpr int MARGINES = 10;
};

QPushButton* przycisk(QWidget* w, const QString& nazwa, const QString& tekst) {
    auto* b = new Przycisk_z_marginesem(tekst, w);
    b->setObjectName(nazwa);
    b->setMinimumHeight(30);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

Belkac_dane::Belkac_dane(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent), m_(model), port_(port), b_(app::belka::Belka_programu()) {
    setObjectName("Belkac_dane");
    setWindowTitle("Belka wieloprzęsłowa: DANE");
    setModal(true);
    b_.jezyk = m_.jezyk;

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(14, 12, 14, 12);
    uklad->setSpacing(10);

    auto* gora = new QHBoxLayout;
    gora->setSpacing(8);
    auto* Label1 = new QLabel("Długość całkowita belki", this);
    Label1->setObjectName("Label1");
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setMaximumWidth(100);
    Text1_->setAlignment(Qt::AlignRight);
    auto* Label2 = new QLabel("mm", this);
    Label2->setObjectName("Label2");
    auto* Label3 = new QLabel("Moment bezwładności", this);
    Label3->setObjectName("Label3");
    Text2_ = new QLineEdit(this);
    Text2_->setObjectName("Text2");
    Text2_->setMaximumWidth(110);
    Text2_->setAlignment(Qt::AlignRight);
    auto* Label4 = new QLabel("cm⁴", this);
    Label4->setObjectName("Label4");
    LabelJ_ = new QLabel(this);
    LabelJ_->setObjectName("LabelJ");
    LabelJ_->setStyleSheet("QLabel#LabelJ { color: #7a4a00; }");
    LabelJ_->setVisible(false);
    frmosbe_ = new QGroupBox("Płaszczyzna", this);
    frmosbe_->setObjectName("frmosbe");
    auto* plaszcz = new QHBoxLayout(frmosbe_);
    plaszcz->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < 2; ++i) {
        optPlaszcz_[i] = new QRadioButton(i == 0 ? "xz" : "xy", frmosbe_);
        optPlaszcz_[i]->setObjectName(QString("optPlaszcz(%1)").arg(i));
        plaszcz->addWidget(optPlaszcz_[i]);
        connect(optPlaszcz_[i], &QRadioButton::clicked, this, [this, i] { optPlaszcz_Click(i); });
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Text1_, Label2}) gora->addWidget(w);
    gora->addSpacing(24);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Text2_, Label4, LabelJ_}) gora->addWidget(w);
    gora->addSpacing(24);
    gora->addWidget(frmosbe_);
    gora->addStretch(1);
    uklad->addLayout(gora);

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(12);
    auto* lewe = new QVBoxLayout;
    lewe->setSpacing(6);
    cmdLewaP_ = przycisk(this, "cmdLewaP", "Zmień lewy koniec");
    cmdPrawaP_ = przycisk(this, "cmdPrawaP", "Zmień prawy koniec");
    cmdDodajpp_ = przycisk(this, "cmdDodajpp", "Dodaj podporę pośrednią");
    cmdUsun_pp_ = przycisk(this, "cmdUsun_pp", "Usuń podporę pośrednią");
    for (QPushButton* b : {cmdLewaP_, cmdPrawaP_, cmdDodajpp_, cmdUsun_pp_}) lewe->addWidget(b);
    lewe->addStretch(1);
    Picture1_ = new QLabel(this);
    Picture1_->setObjectName("Picture1");
    Picture1_->setFrameShape(QFrame::Box);
    Picture1_->setStyleSheet("QLabel#Picture1 { border: 1px solid #9aa0a8; background: white; }");
    auto* prawe = new QVBoxLayout;
    prawe->setSpacing(6);
    cmdDodajP_ = przycisk(this, "cmdDodajP", "Dodaj siłę");
    cmdDodajq_ = przycisk(this, "cmdDodajq", "Dodaj obc. ciągłe");
    cmdDodajM_ = przycisk(this, "cmdDodajM", "Dodaj moment zgin.");
    cmdEdytP_ = przycisk(this, "cmdEdytP", "Usuń/edytuj siłę");
    cmdEdytq_ = przycisk(this, "cmdEdytq", "Usuń/edytuj obciążenie ciągłe");
    cmdEdytM_ = przycisk(this, "cmdEdytM", "Usuń/edytuj moment");
    for (QPushButton* b : {cmdDodajP_, cmdDodajq_, cmdDodajM_}) prawe->addWidget(b);
    prawe->addSpacing(12);
    for (QPushButton* b : {cmdEdytP_, cmdEdytq_, cmdEdytM_}) prawe->addWidget(b);
    prawe->addStretch(1);
    srodek->addLayout(lewe);
    srodek->addWidget(Picture1_, 0, Qt::AlignTop);
    srodek->addLayout(prawe);
    uklad->addLayout(srodek);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    cmdOblicz_ = new QToolButton(this);
    cmdOblicz_->setObjectName("cmdOblicz");
    cmdExit_ = new QToolButton(this);
    cmdExit_->setObjectName("cmdExit");
    cmdOblicz_->setIcon(app::obrazy::Ikona_przycisku(app::obrazy::Ikona::Oblicz, 40));
    cmdExit_->setIcon(app::obrazy::Ikona_przycisku(app::obrazy::Ikona::Koniec, 40));
    const bool en = b_.jezyk == 1;
    cmdOblicz_->setToolTip(en ? "Compute the beam and show the results" : "Oblicz belkę i pokaż wyniki");
    cmdExit_->setToolTip(en ? "Close the beam tool (the supports are kept for the next time)"
                            : "Zamknij belkę (podpory zostaną zapamiętane na następny raz)");
    cmdOblicz_->setAccessibleName(en ? "Compute" : "Oblicz");
    cmdExit_->setAccessibleName(en ? "Close" : "Koniec");
    for (QToolButton* b : {cmdOblicz_, cmdExit_}) {
        b->setIconSize(QSize(40, 40));
        b->setMinimumSize(56, 52);
        dol->addWidget(b);
    }
    uklad->addLayout(dol);

    connect(Text1_, &QLineEdit::editingFinished, this, &Belkac_dane::Text1_LostFocus);
    connect(cmdLewaP_, &QPushButton::clicked, this, &Belkac_dane::cmdLewaP_Click);
    connect(cmdPrawaP_, &QPushButton::clicked, this, &Belkac_dane::cmdPrawaP_Click);
    connect(cmdDodajpp_, &QPushButton::clicked, this, &Belkac_dane::cmdDodajpp_Click);
    connect(cmdUsun_pp_, &QPushButton::clicked, this, &Belkac_dane::cmdUsun_pp_Click);
    connect(cmdDodajP_, &QPushButton::clicked, this, &Belkac_dane::cmdDodajP_Click);
    connect(cmdDodajq_, &QPushButton::clicked, this, &Belkac_dane::cmdDodajq_Click);
    connect(cmdDodajM_, &QPushButton::clicked, this, &Belkac_dane::cmdDodajM_Click);
    connect(cmdEdytP_, &QPushButton::clicked, this, &Belkac_dane::cmdEdytP_Click);
    connect(cmdEdytq_, &QPushButton::clicked, this, &Belkac_dane::cmdEdytq_Click);
    connect(cmdEdytM_, &QPushButton::clicked, this, &Belkac_dane::cmdEdytM_Click);
    connect(cmdOblicz_, &QToolButton::clicked, this, &Belkac_dane::cmdOblicz_Click);
    connect(cmdExit_, &QToolButton::clicked, this, &Belkac_dane::cmdExit_Click);

    // Loading: the supports from Belkac.cfg, the plane and the second
    // moments from Vq_bel1.cfg.
    beam::Czytaj_podpory(b_, port_);
    Pokaz_dlugosc();
    beam::Czytaj_plaszczyzne(b_, port_);
    optPlaszcz_[b_.Plaszczyzna == 1 ? 1 : 0]->setChecked(true);
    Pokaz_J();
    cmdEdytP_->setEnabled(b_.Liczba_sil > 0);
    cmdEdytM_->setEnabled(b_.Liczba_momentow > 0);
    cmdEdytq_->setEnabled(b_.Liczba_obc_ciaglych > 0);
    Ustaw_przyciski();
    Narysuj_szkic();  // at once: the window's size follows the sketch
    adjustSize();
}

void Belkac_dane::Pokaz_dlugosc() {
    Text1_->setText(Liczba_w_polu(static_cast<double>(b_.Polozenia_podpor[6]) * 1000.0));
    dlugosc_przyjeta_ = Text1_->text();
}

void Belkac_dane::Pokaz_J() {
    const bool en = b_.jezyk == 1;
    const float przekroj = b_.J_plaszczyzn[b_.Plaszczyzna == 1 ? 1 : 0];
    QString uwaga;
    if (b_.J_wpisany > 0 && b_.J_wpisany != przekroj) {
        if (b_.J_wpisany_plaszczyzna == b_.Plaszczyzna) {
            // What the user typed stands; the section's value is named beside it.
            b_.J_belki = b_.J_wpisany;
            uwaga = (en ? "typed; the section's: " : "wpisany; przekroju: ") + Liczba_w_polu(przekroj) + " cm⁴";
        } else {
            uwaga = (en ? "the section's value; typed earlier for the other plane: "
                        : "wartość przekroju; wcześniej wpisano dla drugiej płaszczyzny: ") +
                    Liczba_w_polu(b_.J_wpisany) + " cm⁴";
        }
    }
    Text2_->setText(Liczba_w_polu(b_.J_belki));
    LabelJ_->setText(uwaga);
    LabelJ_->setVisible(!uwaga.isEmpty());
}

void Belkac_dane::Ustaw_przyciski() {
    // A greyed button says why.
    const bool en = b_.jezyk == 1;
    cmdDodajpp_->setEnabled(b_.Liczba_podpor < 6);
    cmdDodajpp_->setToolTip(b_.Liczba_podpor < 6 ? QString()
                            : en                 ? "The beam has 6 supports already, the most it can have"
                                                 : "Belka ma już 6 podpór, najwięcej ile może mieć");
    const struct {
        QPushButton* p;
        const char *pl, *en;
    } edycje[] = {{cmdEdytP_, "Nie ma sił do edycji", "There is no force to edit"},
                  {cmdEdytq_, "Nie ma obciążeń ciągłych do edycji", "There is no distributed load to edit"},
                  {cmdEdytM_, "Nie ma momentów do edycji", "There is no moment to edit"}};
    for (const auto& e : edycje) e.p->setToolTip(e.p->isEnabled() ? QString() : en ? e.en : e.pl);
}

Belkac_dane::~Belkac_dane() {
    // The length box loses the focus as the window's children go, after
    // this window is no longer whole: it must not reach its handler then.
    Text1_->disconnect(this);
}

void Belkac_dane::Rysuj() {
    Ustaw_przyciski();
    // Drawn once the handler that changed the beam returns (or shows a
    // message), so that a handler changing it several times draws it once.
    if (szkic_w_kolejce_) return;
    szkic_w_kolejce_ = true;
    QMetaObject::invokeMethod(this, &Belkac_dane::Narysuj_szkic, Qt::QueuedConnection);
}

void Belkac_dane::Narysuj_szkic() {
    szkic_w_kolejce_ = false;
    // The sketch is drawn over on the window's one image: the label lets
    // go of it first, so that the drawing neither copies it nor takes new
    // memory.
    if (!szkic_)
        szkic_ = std::make_unique<drawing::Powierzchnia_obrazu>(drawing::SZKIC_SZEROKOSC, drawing::SZKIC_WYSOKOSC,
                                                                TWIPY_SZKICU);
    Picture1_->setPixmap(QPixmap());
    drawing::Rysuj_szkic_belki(*szkic_, b_, pogrubiona_os_);
    Picture1_->setPixmap(QPixmap::fromImage(szkic_->obraz()));
}

void Belkac_dane::Text1_LostFocus() {
    // A message shown meanwhile takes the focus from the box once more.
    if (Text1_->text() == dlugosc_przyjeta_ || dlugosc_w_toku_) return;
    dlugosc_w_toku_ = true;
    // A text that is no length in the tool's range is refused where it is
    // typed, naming the field: the beam keeps its length and the box shows
    // it again, so that nothing is computed with the refused text.
    const bool en = b_.jezyk == 1;
    const std::string nazwa = en ? "Total length of the beam" : "Długość całkowita belki";
    const std::string tekst = Text1_->text().toStdString();
    const auto v = beam::Liczba_pola(tekst);
    const std::string odmowa = v ? beam::Odmowa_dlugosci(b_, nazwa, *v) : beam::Odmowa_pola(b_, nazwa, tekst);
    if (!odmowa.empty()) {
        port_.komunikat(
            odmowa + (en ? "\nThe length stays " : "\nDługość pozostaje ") + dlugosc_przyjeta_.toStdString() + " mm.",
            beam::TYTUL_UWAGA, core::Ikona::Krytyczna);
        Text1_->setText(dlugosc_przyjeta_);
        dlugosc_w_toku_ = false;
        dlugosc_odrzucona_ = true;
        return;
    }
    const float mm = static_cast<float>(*v);
    // A length that removes a support or moves or clips a load is asked
    // first, with what it changes.
    const auto zmiany = beam::Zmiany_dlugosci(b_, mm / 1000);
    if (!zmiany.empty()) {
        const bool en = b_.jezyk == 1;
        std::string t = en ? "The new length changes the beam:" : "Nowa długość zmieni belkę:";
        for (const std::string& z : zmiany) t += "\n- " + z;
        t += en ? "\n\nTake the new length?" : "\n\nPrzyjąć nową długość?";
        if (port_.komunikat(t, en ? "Beam" : "Belka", core::Ikona::Pytanie, core::Przyciski::TakNie) !=
            core::Odpowiedz::Tak) {
            Text1_->setText(dlugosc_przyjeta_);
            dlugosc_w_toku_ = false;
            return;
        }
    }
    beam::Ustaw_dlugosc(b_, mm / 1000, port_);
    cmdEdytq_->setEnabled(b_.Liczba_obc_ciaglych > 0);
    dlugosc_w_toku_ = false;
    pogrubiona_os_ = false;
    Pokaz_dlugosc();
    Rysuj();
}

bool Belkac_dane::Przyjmij_dlugosc() {
    // A length refused or a change declined here stops the action the user
    // asked for: after the message he sees the box as it was and decides
    // again, rather than getting results of the kept length.
    dlugosc_odrzucona_ = false;
    Text1_LostFocus();
    return !dlugosc_odrzucona_ && Text1_->text() == dlugosc_przyjeta_;
}

void Belkac_dane::optPlaszcz_Click(int i) {
    // Choosing a plane takes the section's value of that plane.
    b_.Plaszczyzna = static_cast<beam::int16>(i);
    b_.J_belki = b_.J_plaszczyzn[i];
    b_.J_wpisany = 0;
    Pokaz_J();
}

void Belkac_dane::cmdLewaP_Click() {
    if (!Przyjmij_dlugosc()) return;
    beam::Zmien_koniec(b_, true);
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::cmdPrawaP_Click() {
    if (!Przyjmij_dlugosc()) return;
    beam::Zmien_koniec(b_, false);
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::cmdDodajpp_Click() {
    if (!Przyjmij_dlugosc()) return;
    b_.Tryb_podpory = 1;
    Belkappc p(b_, port_, this);
    p.exec();
    if (b_.Tryb_podpory == 3) return;
    beam::Dodaj_podpore(b_, b_.Podpora_wpis, port_);
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::cmdUsun_pp_Click() {
    if (!Przyjmij_dlugosc()) return;
    b_.Tryb_podpory = 2;
    Belkappc p(b_, port_, this);
    p.exec();
    if (b_.Tryb_podpory == 3) return;
    beam::Usun_podpore(b_, b_.Podpora_numer, port_);
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::Dodaj(R r) {
    if (!Przyjmij_dlugosc()) return;
    if (!beam::Zrob_miejsce(b_, r, port_)) return;
    Belka_dodaj d(r, b_, port_, this);
    d.exec();
    if (d.zapisane()) {
        if (r == R::Sila) cmdEdytP_->setEnabled(true);
        else if (r == R::Moment) cmdEdytM_->setEnabled(true);
        else cmdEdytq_->setEnabled(true);
    }
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::cmdDodajP_Click() { Dodaj(R::Sila); }
void Belkac_dane::cmdDodajM_Click() { Dodaj(R::Moment); }

void Belkac_dane::cmdDodajq_Click() {
    if (!Przyjmij_dlugosc()) return;
    if (!(b_.Polozenia_podpor[6] * 1000 > 1)) {
        port_.komunikat("Podaj długość belki!", "Belka", core::Ikona::Krytyczna);
        return;
    }
    Dodaj(R::Ciagle);
}

void Belkac_dane::Edytuj(R r) {
    if (!Przyjmij_dlugosc()) return;
    Belka_edytuj d(r, b_, port_, this);
    d.exec();
    if (r == R::Sila) cmdEdytP_->setEnabled(b_.Liczba_sil > 0);
    else if (r == R::Ciagle) cmdEdytq_->setEnabled(b_.Liczba_obc_ciaglych > 0);
    pogrubiona_os_ = false;
    Rysuj();
}

void Belkac_dane::cmdEdytP_Click() { Edytuj(R::Sila); }
void Belkac_dane::cmdEdytM_Click() { Edytuj(R::Moment); }
void Belkac_dane::cmdEdytq_Click() { Edytuj(R::Ciagle); }

void Belkac_dane::cmdOblicz_Click() {
    if (!Przyjmij_dlugosc()) return;
    const float L = b_.Polozenia_podpor[6];
    // The second moment as typed, refused where it is typed when it is no
    // number or below 0.01 cm4.
    const bool en = b_.jezyk == 1;
    const std::string nazwa = en ? "Second moment of area" : "Moment bezwładności";
    const std::string tekst_J = Text2_->text().toStdString();
    const auto vJ = beam::Liczba_pola(tekst_J);
    if (const std::string o = vJ ? beam::Odmowa_J(b_, nazwa, *vJ) : beam::Odmowa_pola(b_, nazwa, tekst_J); !o.empty()) {
        port_.komunikat(o, beam::TYTUL_UWAGA, core::Ikona::Krytyczna);
        Text2_->setFocus();
        Text2_->selectAll();
        return;
    }
    const float J = static_cast<float>(*vJ);
    // What the user typed is kept for the next opening of the tool.
    const float przekroj = b_.J_plaszczyzn[b_.Plaszczyzna == 1 ? 1 : 0];
    b_.J_wpisany = J != przekroj ? J : 0;
    b_.J_wpisany_plaszczyzna = b_.Plaszczyzna;
    if (!core::Wczytaj_teksty(m_, port_)) return;

    // The sketch with the beam line marked; the report's picture of it
    // (belka1.bmp) is written by the results window when a report is asked for.
    pogrubiona_os_ = true;
    Rysuj();

    beam::Wynik_analizy w;
    const bool ok = beam::Analiza_belki(b_, L, J, port_, w);
    // The run may have applied the length of the box.
    Pokaz_dlugosc();
    Rysuj();
    if (!ok) return;
    Belka_wync wyniki(m_, port_, b_, w, this);
    wyniki.exec();
}

void Belkac_dane::cmdExit_Click() {
    // A length refused stays unapplied; the supports are written as they are.
    Przyjmij_dlugosc();
    beam::Zapisz_podpory(b_, port_);
    hide();
    accept();
}

QUORZEL_OKNO(Belkac_dane) {
    Belkac_dane w(model, port, parent);
    w.exec();
}
