/*
 * Collects the frame member's girders one at a time, in the order that stability::Kolejnosc_slotow
 * gives for Uklad_rygli. Each OK passes the length, the second moment and the far-end support of
 * the current girder to stability::Zapisz_rygiel. It then either moves on to the next girder or,
 * after the last one, stores the data and sets Wynik_ramy to WYNIK_RAMY_RYGLE. The girder chooser
 * Vq_GL3 can fill the second-moment field. Cancel and Escape clear Rygle_do_wpisania and set
 * Wynik_ramy to WYNIK_RAMY_ANULOWANE.
 */
#include "app/stability/vq_gl2a.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pole_wartosci.h"
#include "app/registry.h"
#include "app/stability/wspolne.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/port.h"
#include "drawing/frame_pictures.h"
#include "stability/rygle.h"
#include "stability/zrzut_wyboczenia.h"

// Builds the dialog and runs it modally until it closes.
QUORZEL_OKNO(Vq_GL2A) {
    Vq_GL2A w(model, port, parent);
    w.exec();
}

namespace {

// A chosen far-end picture gets a plain 2-pixel box; the other gets no frame.
void obramuj(app::Obrazek* o, bool tak) {
    o->setFrameStyle(tak ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    o->setLineWidth(2);
}

// A second moment from the chooser, grouped as the other windows write it.
constexpr const char* MASKA_J = "# ### ##0";

}  // namespace

Vq_GL2A::Vq_GL2A(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_(model),
      port_(port) {
    setObjectName("Vq_GL2A");
    Form_Load();
}

// krok_ counts the girders already accepted; past the end of sloty_ it falls back to slot 0. For
// example, with three slots and krok_ 3 it returns 0.
int Vq_GL2A::slot() const { return krok_ < sloty_.size() ? sloty_[krok_] : 0; }

void Vq_GL2A::Form_Load() {
    const bool gb = m_.jezyk == 1;
    // The slot order is fixed when the dialog opens, so a change of Uklad_rygli while it is open
    // has no effect.
    sloty_ = stability::Kolejnosc_slotow(m_.Uklad_rygli);
    setFixedSize(470, 330);

    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Label1_->setFont(pogrubiona);
    Label1_->setGeometry(16, 12, 200, 20);
    Label2_ = new QLabel(this);
    Label2_->setObjectName("Label2");
    Label2_->setFont(pogrubiona);
    Label2_->setGeometry(230, 12, 220, 20);

    Label4_ = new QLabel(this);
    Label4_->setObjectName("Label4");
    Label4_->setGeometry(16, 46, 300, 22);
    Label5_ = new QLabel(this);
    Label5_->setObjectName("Label5");
    Label5_->setGeometry(16, 80, 300, 22);
    for (int i = 0; i < 2; ++i) {
        // The "3000" is replaced at once by the remembered length and second moment shown at the
        // end of Form_Load.
        Text1_[i] = new QLineEdit("3000", this);
        Text1_[i]->setObjectName(QString("Text1(%1)").arg(i));
        Text1_[i]->setGeometry(330, 44 + 34 * i, 120, 26);
        Text1_[i]->setAlignment(Qt::AlignRight);
    }
    cmdObliczJ_ = new QPushButton(
        QString::fromUtf8(gb ? "Second moment of area of the girder" : "Określenie momentu bezwładności rygla"), this);
    cmdObliczJ_->setObjectName("cmdObliczJ");
    cmdObliczJ_->setToolTip(
        QString::fromUtf8(gb ? "Choose the girder's section from the catalogues or by its dimensions"
                             : "Wybierz przekrój rygla z katalogów lub podaj jego wymiary"));
    cmdObliczJ_->setGeometry(16, 116, 280, 28);
    connect(cmdObliczJ_, &QPushButton::clicked, this, &Vq_GL2A::cmdObliczJ_Click);
    chkObrot_ = new QCheckBox(QString::fromUtf8("Obrót o 90 stopni"), this);
    chkObrot_->setObjectName("chkObrot");
    chkObrot_->setToolTip(".. w stosunku do obecnego położenia");
    chkObrot_->setGeometry(304, 118, 160, 24);
    connect(chkObrot_, &QCheckBox::clicked, this, &Vq_GL2A::chkObrot_Click);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    Frame1_->setGeometry(16, 156, 438, 124);
    for (int i = 0; i < 2; ++i) {
        Picture1_[i] = new app::Obrazek(QString("Picture1(%1)").arg(i), Frame1_);
        // The far-end pictures are drawn in the dialog's language.
        Picture1_[i]->ustaw(QPixmap::fromImage(drawing::Obraz_konca_rygla(i, m_.jezyk)));
        Picture1_[i]->setGeometry(12 + 216 * i, 22, 168, 70);
        Picture1_[i]->setAlignment(Qt::AlignCenter);
    }
    Option1_ = new QRadioButton(Frame1_);
    Option1_->setObjectName("Option1");
    Option1_->setGeometry(16, 96, 190, 22);
    Option2_ = new QRadioButton(Frame1_);
    Option2_->setObjectName("Option2");
    Option2_->setGeometry(232, 96, 190, 22);
    // Both options report toggled when the choice changes, so the frames of both pictures are
    // redrawn together.
    connect(Option1_, &QRadioButton::toggled, this, &Vq_GL2A::Option_Click);
    connect(Option2_, &QRadioButton::toggled, this, &Vq_GL2A::Option_Click);
    // A click on a far-end picture chooses it as its option does.
    connect(Picture1_[0], &app::Obrazek::klikniety, Option1_, [this] { Option1_->setChecked(true); });
    connect(Picture1_[1], &app::Obrazek::klikniety, Option2_, [this] { Option2_->setChecked(true); });

    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(244, 290, 100, 30);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &Vq_GL2A::cmdOK_Click);
    // Cancel goes back to the end conditions, with no girder kept.
    cmdCancel_ = new QPushButton(gb ? "Cancel" : "Anuluj", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(354, 290, 100, 30);
    connect(cmdCancel_, &QPushButton::clicked, this, &Vq_GL2A::cmdCancel_Click);

    // Captions.
    setWindowTitle(QString::fromUtf8(gb ? "Girders of the frame member" : "Usztywnienia elementu ramy") + " - " +
                   app::statecznosc::Plaszczyzna_wyboczenia(m_.Plaszczyzna_wyboczenia == 1 ? 1 : 0, m_.jezyk));
    Label4_->setText(QString::fromUtf8(gb ? "Girder length [mm]" : "Długość rygla [mm]"));
    Label5_->setText(QString::fromUtf8(gb ? "Girder second moment of area [cm⁴]" : "Moment bezwładności rygla [cm⁴]"));
    Frame1_->setTitle(QString::fromUtf8(gb ? "Support of the girder's far end" : "Podparcie drugiego końca rygla"));
    Option1_->setText(QString::fromUtf8(gb ? "Pinned" : "Przegub"));
    Option2_->setText(QString::fromUtf8(gb ? "Fixed" : "Zamocowanie"));
    // The captions name the end and the girder of the current slot, and they change as krok_
    // advances.
    const auto podpisy = stability::Podpisy(slot(), m_.jezyk);
    Label1_->setText(QString::fromStdString(podpisy.koniec));
    Label2_->setText(QString::fromStdString(podpisy.rygiel));

    chkObrot_->hide();
    // Reading back as they are; a value left untouched is stored as given.
    app::Pokaz_wartosc(Text1_[0], m_.Ostatni_rygiel_L, "## ###");
    app::Pokaz_wartosc(Text1_[1], m_.Ostatni_rygiel_J, "# ### ###");
    // Any value of Ostatni_rygiel_utw other than 1 selects the pinned far end.
    if (m_.Ostatni_rygiel_utw == 1) Option2_->setChecked(true);
    else Option1_->setChecked(true);
    // Frames the picture of the option checked just above.
    Option_Click();
    adjustSize();
    // adjustSize may resize the window, so the fixed size is set again.
    setFixedSize(470, 330);
    Belka_mod::Centruj_forme(*this);
}

void Vq_GL2A::Option_Click() {
    obramuj(Picture1_[0], Option1_->isChecked());
    obramuj(Picture1_[1], Option2_->isChecked());
}

void Vq_GL2A::cmdObliczJ_Click() {
    m_.Rygiel_zatwierdzony = 0;
    port_.okno_modalne("Vq_GL3", m_);
    // The chooser sets Rygiel_zatwierdzony to -1 only when a section is confirmed; any other value
    // leaves the fields as they are.
    if (m_.Rygiel_zatwierdzony != -1) return;  // the chooser was cancelled
    QApplication::setOverrideCursor(Qt::WaitCursor);
    chkObrot_->setChecked(false);
    // Rotation is offered only when the section has both second moments, because chkObrot_Click
    // switches between Jy_rygla and Jz_rygla.
    if (m_.Rygiel_ma_momenty == -1) {
        app::Pokaz_wartosc(Text1_[1], m_.Jy_rygla, MASKA_J);
        chkObrot_->show();
    } else {
        // No second moment for this section: left for the user to type.
        Text1_[1]->clear();
        chkObrot_->hide();
    }
    QApplication::restoreOverrideCursor();
}

void Vq_GL2A::chkObrot_Click() {
    // Checked shows Jz_rygla (the section turned 90 degrees); unchecked shows Jy_rygla again.
    const float J = chkObrot_->isChecked() ? m_.Jz_rygla : m_.Jy_rygla;
    app::Pokaz_wartosc(Text1_[1], J, MASKA_J);
}

void Vq_GL2A::cmdOK_Click() {
    // 2 means fixed, 1 pinned, 0 neither checked; stability::Zapisz_rygiel receives the 0 case as
    // well.
    const int koniec = Option2_->isChecked() ? 2 : Option1_->isChecked() ? 1 : 0;
    // When Zapisz_rygiel refuses the input, the dialog stays on the same girder.
    if (!stability::Zapisz_rygiel(m_, port_, slot(), koniec, Text1_[0]->text().toStdString(),
                                  Text1_[1]->text().toStdString(), app::Wartosc_niezmieniona(Text1_[0]),
                                  app::Wartosc_niezmieniona(Text1_[1])))
        return;
    // The dialog moves on only while girders remain to be entered and sloty_ has another slot;
    // either limit ends the entry. Pokaz_pierwsze_stezenie has already counted the first girder.
    if (m_.Rygle_do_wpisania != 0 && krok_ + 1 < sloty_.size()) {
        // The next girder, with the values just entered still in the fields.
        --m_.Rygle_do_wpisania;
        ++krok_;
        const auto podpisy = stability::Podpisy(slot(), m_.jezyk);
        Label1_->setText(QString::fromStdString(podpisy.koniec));
        Label2_->setText(QString::fromStdString(podpisy.rygiel));
        return;
    }
    const int p = m_.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    const auto s = static_cast<std::size_t>(slot());
    // The final slot's stored length and second moment, in this plane, become the values that the
    // next opening shows.
    m_.Ostatni_rygiel_L = m_.Wyboczenie.Dlugosc_rygla[s][static_cast<std::size_t>(p)];
    m_.Ostatni_rygiel_J = m_.Wyboczenie.J_rygla[s][static_cast<std::size_t>(p)];
    m_.Ostatni_rygiel_utw = koniec == 2 ? 1 : 0;
    m_.Rygle_do_wpisania = 0;
    // Rygle_do_wpisania is zeroed before the buckling data is saved.
    stability::Zapisz_dane_wyboczenia(m_);
    // The end-conditions dialog closes when it sees the girders entered.
    m_.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
    // koniec_ marks the result as set, so a later reject only closes the dialog and cannot
    // overwrite Wynik_ramy.
    koniec_ = true;
    accept();
}

// Cancel, Escape and the window manager's close: no girder is kept, and
// the end-conditions dialog stays open for another choice.
void Vq_GL2A::cmdCancel_Click() {
    // Girders saved by earlier OKs stay in the model; only the count still to enter and the result
    // are reset.
    m_.Rygle_do_wpisania = 0;
    m_.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE;
    koniec_ = true;
    QDialog::reject();
}

void Vq_GL2A::reject() {
    // Once the dialog has ended, reject only closes it; before that, Escape and the close box take
    // the cancel path.
    if (koniec_) QDialog::reject();
    else cmdCancel_Click();
}
