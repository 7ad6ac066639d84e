/*
 * Builds and runs the add dialog for one load of the given kind. The constructor lays out the
 * fields for that kind and takes n_ from beam::Liczba as the entry being filled. Edits and the
 * toolbar's "Odswiez" call Odswiez, which passes the field texts gathered by pola() to
 * beam::Odswiez_dodanie and shows the design values it returns. OK passes the same texts to
 * beam::Przyjmij_dodanie and closes only when no refusal comes back; Anuluj, Escape and the close
 * box call beam::Cofnij_miejsce instead. zamkniete_ lets only the first closing path act, and
 * zapisane_ tells the caller whether OK ended it.
 */
#include "belka_dodaj.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "belka_okna.h"
#include "core/port.h"

using app::belka::Maska;
using R = beam::Rodzaj_obciazenia;

namespace {
// The design values, all three kinds alike: grouped, two decimals.
constexpr const char* MASKA_OBLICZENIOWEJ = "# ##0.00";

// A right-aligned number field, at most 110 px wide, that starts with tekst and can be found by
// nazwa.
QLineEdit* pole(QWidget* w, const QString& nazwa, const QString& tekst) {
    auto* p = new QLineEdit(tekst, w);
    p->setObjectName(nazwa);
    p->setMaximumWidth(110);
    p->setAlignment(Qt::AlignRight);
    return p;
}
// An object name is set only when one is given, so the caption and unit labels stay unnamed.
QLabel* etykieta(QWidget* w, const QString& tekst, const QString& nazwa = {}) {
    auto* l = new QLabel(tekst, w);
    if (!nazwa.isEmpty()) l->setObjectName(nazwa);
    return l;
}
}  // namespace

Belka_dodaj::Belka_dodaj(R r, beam::Belka& b, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      r_(r),
      b_(b),
      port_(port) {
    // The list's count is the number of the entry this dialog fills; it is shown in the heading
    // and passed to every refresh and to OK.
    n_ = beam::Liczba(b_, r_);
    setModal(true);
    // The kind picks the object name: a force, a moment, or any other kind as the distributed
    // load.
    setObjectName(r == R::Sila ? "Belka_Pc" : r == R::Moment ? "Belka_Mc" : "Belka_qc");
    setWindowTitle(r == R::Sila ? "Dodanie siły" : r == R::Moment ? "Dodanie momentu" : "Dodanie obciążenia ciągłego");

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    tlbBelka_ = new QToolBar(this);
    tlbBelka_->setObjectName("tlbBelka");
    tlbBelka_->setMovable(false);
    tlbBelka_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tlbBelka_->setStyleSheet("QToolBar { background: #f3f5f8; border-bottom: 1px solid #c9ced6; }");
    // Each action and the tool button that shows it carry the key as their object name; a click
    // passes the key to tlbBelka_ButtonClick.
    for (const char* klucz : {"Anuluj", "Odswiez"}) {
        QAction* a = tlbBelka_->addAction(QString(klucz) == "Anuluj" ? "Anuluj" : "Odśwież");
        a->setObjectName(klucz);
        const QString k = klucz;
        connect(a, &QAction::triggered, this, [this, k] { tlbBelka_ButtonClick(k); });
        if (QWidget* w = tlbBelka_->widgetForAction(a)) w->setObjectName(klucz);
    }
    uklad->addWidget(tlbBelka_);

    auto* siatka = new QGridLayout;
    siatka->setContentsMargins(16, 8, 16, 4);
    siatka->setHorizontalSpacing(8);
    siatka->setVerticalSpacing(8);
    uklad->addLayout(siatka);
    const QString numer = Maska(n_, "###");
    // Point loads get one characteristic value, a coefficient and one position, starting at "1",
    // "1" and "0".
    if (r == R::Sila || r == R::Moment) {
        const bool sila = r == R::Sila;
        Ile_ = etykieta(this, (sila ? "Siła nr " : "Moment nr ") + numer, sila ? "Ile_sil" : "Ile_mom");
        QFont f = Ile_->font();
        f.setBold(true);
        Ile_->setFont(f);
        siatka->addWidget(Ile_, 0, 0, 1, 3);
        Text1_[0] = pole(this, "Text1", "1");
        Text3_ = pole(this, "Text3", "1");
        Text2_[0] = pole(this, "Text2", "0");
        Label1_[0] =
            etykieta(this, sila ? "Siła charakterystyczna P =" : "Char. moment M =", sila ? "Label1(0)" : "Label1");
        siatka->addWidget(Label1_[0], 1, 0);
        siatka->addWidget(Text1_[0], 1, 1);
        siatka->addWidget(etykieta(this, sila ? "kN" : "kNm"), 1, 2);
        siatka->addWidget(etykieta(this, "Współczynnik obciążenia ="), 2, 0);
        siatka->addWidget(Text3_, 2, 1);
        siatka->addWidget(etykieta(this, "Położenie a ="), 3, 0);
        siatka->addWidget(Text2_[0], 3, 1);
        siatka->addWidget(etykieta(this, "mm (od lewego końca belki)"), 3, 2);
        if (sila) {
            Label1_[1] = etykieta(this, "Siła obliczeniowa P =", "Label1(1)");
            siatka->addWidget(Label1_[1], 4, 0, 1, 3);
            // Releasing the mouse on either value label refreshes the design force through
            // eventFilter.
            Label1_[0]->installEventFilter(this);
            Label1_[1]->installEventFilter(this);
            // For a force, the design value follows each keystroke in the characteristic value,
            // but only the finished coefficient.
            connect(Text1_[0], &QLineEdit::textChanged, this, [this] { Odswiez(false); });
            connect(Text3_, &QLineEdit::editingFinished, this, [this] { Odswiez(false); });
        } else {
            Label5_[0] = etykieta(this, "Moment obliczeniowy M =", "Label5");
            siatka->addWidget(Label5_[0], 4, 0, 1, 3);
            // For a moment, both fields refresh on every change and again when editing ends.
            for (QLineEdit* p : {Text1_[0], Text3_}) {
                connect(p, &QLineEdit::textChanged, this, [this] { Odswiez(false); });
                connect(p, &QLineEdit::editingFinished, this, [this] { Odswiez(false); });
            }
        }
    } else {
        Ile_ = etykieta(this, "Obc. ciągłe nr " + numer, "Ile_obc");
        QFont f = Ile_->font();
        f.setBold(true);
        Ile_->setFont(f);
        siatka->addWidget(Ile_, 0, 0, 1, 5);
        // Each end i = 0 and 1 gets a value field Text1(i), a distance field Text2(i) and a design
        // label Label5(i); one coefficient field serves both ends.
        for (int i = 0; i < 2; ++i) {
            Text1_[i] = pole(this, QString("Text1(%1)").arg(i), "1");
            Text2_[i] = pole(this, QString("Text2(%1)").arg(i), "0");
            Label5_[i] = etykieta(this, i == 0 ? "Obciążenie obliczeniowe q1 = " : "Obciążenie obliczeniowe q2 = ",
                                  QString("Label5(%1)").arg(i));
        }
        Text3_ = pole(this, "Text3", "1");
        siatka->addWidget(etykieta(this, "Obciążenie charakter. qa ="), 1, 0);
        siatka->addWidget(Text1_[0], 1, 1);
        siatka->addWidget(etykieta(this, "qb ="), 1, 2, Qt::AlignRight);
        siatka->addWidget(Text1_[1], 1, 3);
        siatka->addWidget(etykieta(this, "kN/m"), 1, 4);
        siatka->addWidget(etykieta(this, "Odległość a ="), 2, 0);
        siatka->addWidget(Text2_[0], 2, 1);
        siatka->addWidget(etykieta(this, "b ="), 2, 2, Qt::AlignRight);
        siatka->addWidget(Text2_[1], 2, 3);
        siatka->addWidget(etykieta(this, "mm"), 2, 4);
        siatka->addWidget(etykieta(this, "Współczynnik obciążenia ="), 3, 0);
        siatka->addWidget(Text3_, 3, 1);
        siatka->addWidget(Label5_[0], 4, 0, 1, 5);
        siatka->addWidget(Label5_[1], 5, 0, 1, 5);
        // A finished end value refreshes only that end's label (koniec = i); the coefficient
        // refreshes both ends.
        for (int i = 0; i < 2; ++i)
            connect(Text1_[i], &QLineEdit::editingFinished, this, [this, i] { Odswiez(false, i); });
        connect(Text3_, &QLineEdit::textChanged, this, [this] { Odswiez(false); });
        connect(Text3_, &QLineEdit::editingFinished, this, [this] { Odswiez(false); });
    }
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setMinimumWidth(90);
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(true);  // Return confirms
    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(16, 4, 16, 0);
    dol->addStretch(1);
    dol->addWidget(cmdOK_);
    uklad->addLayout(dol);
    connect(cmdOK_, &QPushButton::clicked, this, &Belka_dodaj::cmdOK_Click);
    // The dialog is sized to its contents before centring, so Centruj_forme works from the final
    // size.
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

bool Belka_dodaj::eventFilter(QObject* o, QEvent* e) {
    // The event always goes on to the base filter, so the labels still get their clicks.
    if ((o == Label1_[0] || o == Label1_[1]) && e->type() == QEvent::MouseButtonRelease) Odswiez(false);
    return QDialog::eventFilter(o, e);
}

// Fields this kind lacks stay null and their entries keep Pola_dodania's defaults; Text3_ exists
// for every kind.
beam::Pola_dodania Belka_dodaj::pola() const {
    beam::Pola_dodania p;
    for (int i = 0; i < 2; ++i) {
        if (Text1_[i]) p.Text1[i] = Text1_[i]->text().toStdString();
        if (Text2_[i]) p.Text2[i] = Text2_[i]->text().toStdString();
    }
    p.Text3 = Text3_->text().toStdString();
    return p;
}

void Belka_dodaj::Odswiez(bool zapisz, int koniec) {
    // A field that holds no number yet leaves no design value ("?"); OK
    // names the field.
    const auto obl = beam::Odswiez_dodanie(b_, r_, n_, pola(), zapisz, koniec, port_);
    // obl holds one optional value per end, and index 0 serves the force and the moment; an empty
    // one shows "?".
    auto v = [&](size_t i, const char* maska) { return obl[i] ? Maska(*obl[i], maska) : QString("?"); };
    if (r_ == R::Sila) {
        Label1_[1]->setText("Siła obliczeniowa P = " + v(0, MASKA_OBLICZENIOWEJ) + " kN");
    } else if (r_ == R::Moment) {
        Label5_[0]->setText("Moment obliczeniowy M = " + v(0, MASKA_OBLICZENIOWEJ) + " kNm");
    } else {
        // With koniec = 1 only q2 is rewritten, so editing one end leaves the other end's label as
        // it was; koniec < 0 rewrites both.
        for (int i = 0; i < 2; ++i)
            if (koniec < 0 || koniec == i)
                Label5_[i]->setText((i == 0 ? "Obciążenie obliczeniowe q1 = " : "Obciążenie obliczeniowe q2 = ") +
                                    v(static_cast<size_t>(i), MASKA_OBLICZENIOWEJ) + " kN/m");
    }
}

void Belka_dodaj::tlbBelka_ButtonClick(const QString& klucz) {
    // The toolbar's "Odswiez" is the only refresh here that passes zapisz = true.
    if (klucz == "Anuluj") Anuluj();
    else if (klucz == "Odswiez") Odswiez(true);
}

void Belka_dodaj::Anuluj() {
    // Only the first close acts, so a later Escape or close box gives the entry back no second
    // time.
    if (zamkniete_) return;
    zamkniete_ = true;
    // beam::Cofnij_miejsce is called for this load kind before the dialog goes away.
    beam::Cofnij_miejsce(b_, r_);
    hide();
    // The base reject is called by name, because reject() here leads back to Anuluj.
    QDialog::reject();
}

void Belka_dodaj::reject() { Anuluj(); }

void Belka_dodaj::cmdOK_Click() {
    if (zamkniete_) return;
    // A refusal keeps the dialog open with the focus on the field it names; nothing is marked as
    // saved.
    if (auto o = beam::Przyjmij_dodanie(b_, r_, n_, pola(), port_)) {
        app::Przejdz_do_pola(*this, *o);
        return;
    }
    // The design values shown are those stored.
    if (r_ == R::Ciagle) Odswiez(false);
    // Both flags are set before accept, so a later Escape gives nothing back and zapisane()
    // reports true.
    zamkniete_ = true;
    zapisane_ = true;
    hide();
    accept();
}
