#include "app/stability/vq_gl1a.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pictures.h"
#include "app/registry.h"
#include "core/files.h"
#include "core/model.h"
#include "core/port.h"
#include "drawing/frame_pictures.h"
#include "stability/rygle.h"

QUORZEL_OKNO(Vq_GL1A) {
    Vq_GL1A w(model, port, parent);
    w.exec();
}

namespace app {

void Pokaz_pierwsze_stezenie(core::Model& m, core::Port& port) {
    if (m.Rygle_do_wpisania == 0) return;
    // The girder dialog captions itself for the first girder of end 1.
    --m.Rygle_do_wpisania;
    port.okno_modalne("Vq_GL2A", m);
}

}  // namespace app

namespace {

// The picture of an end condition, from the program folder; a picture
// that is missing shows nothing.
QPixmap obraz_konca2(int b) { return app::obrazy::Obraz_z_pliku(core::plik_programu(drawing::Plik_warunkow_konca(b))); }

}  // namespace

Vq_GL1A::Vq_GL1A(core::Model& model, core::Port& port, QWidget* parent) : QDialog(parent), m_(model), port_(port) {
    setObjectName("Vq_GL1A");
    Form_Load();
}

void Vq_GL1A::Form_Load() {
    const bool gb = m_.jezyk == 1;
    const int p = m_.Plaszczyzna_wyboczenia == 1 ? 1 : 0;
    m_.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE;
    setFixedSize(490, 404);

    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Label1_->setFont(pogrubiona);
    Label1_->setGeometry(16, 10, 464, 20);
    // Buckling about y is in plane xz, as the report says.
    Label1_->setText(QString::fromUtf8(
        p == 0 ? (gb ? "In plane xz (buckling about y)" : "W płaszczyźnie xz (wyboczenie względem osi y)")
               : (gb ? "In plane xy (buckling about z)" : "W płaszczyźnie xy (wyboczenie względem osi z)")));

    auto nowy_obrazek = [&](int i, QWidget* rodzic, int x, int y) {
        auto* o = new app::Obrazek(QString("Picture2(%1)").arg(i), rodzic);
        o->ustaw(obraz_konca2(i));
        o->setGeometry(x, y, 86, 110);
        o->setAlignment(Qt::AlignCenter);
        o->setCursor(Qt::PointingHandCursor);
        connect(o, &app::Obrazek::klikniety, this, [this, i] { Picture2_Click(i); });
        Picture2_[static_cast<std::size_t>(i)] = o;
    };
    for (int i = 0; i < 3; ++i) nowy_obrazek(i, this, 12 + 92 * i, 36);

    // The two-segment cases stand in a box of their own.
    ramka_ = new QFrame(this);
    ramka_->setObjectName("Line1");
    ramka_->setFrameStyle(QFrame::Box | QFrame::Plain);
    ramka_->setGeometry(10, 156, 470, 150);
    Label2_ = new QLabel(ramka_);
    Label2_->setObjectName("Label2");
    Label2_->setGeometry(10, 4, 450, 18);
    Label2_->setText(gb ? "Stepped column: an upper and a bottom segment of different sections"
                        : QString::fromUtf8("Słup dwuodcinkowy: odcinek górny i dolny o różnych przekrojach"));
    for (int i = 6; i <= 9; ++i) nowy_obrazek(i, ramka_, 14 + 114 * (i - 6), 28);

    fraGorar_ = new QGroupBox(this);
    fraGorar_->setObjectName("fraGorar");
    fraGorar_->setGeometry(292, 34, 188, 56);
    Option1_ = new QRadioButton(fraGorar_);
    Option1_->setObjectName("Option1");
    Option1_->setGeometry(10, 24, 76, 22);
    Option2_ = new QRadioButton(fraGorar_);
    Option2_->setObjectName("Option2");
    Option2_->setGeometry(90, 24, 80, 22);
    fraDolr_ = new QGroupBox(this);
    fraDolr_->setObjectName("fraDolr");
    fraDolr_->setGeometry(292, 94, 188, 56);
    Option3_ = new QRadioButton(fraDolr_);
    Option3_->setObjectName("Option3");
    Option3_->setGeometry(10, 24, 76, 22);
    Option4_ = new QRadioButton(fraDolr_);
    Option4_->setObjectName("Option4");
    Option4_->setGeometry(90, 24, 80, 22);

    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setToolTip("Kontynuacja..");
    cmdOK_->setGeometry(256, 330, 100, 34);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &Vq_GL1A::cmdOK_Click);
    const char* anuluj[2] = {"Anuluj", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdCancel_[static_cast<std::size_t>(i)] = new app::Przycisk_obrazkowy(
            QString("cmdCancel(%1)").arg(i), app::obrazy::Ikona_przycisku(app::obrazy::Ikona::Anuluj), anuluj[i], this,
            Qt::ToolButtonTextBesideIcon);
        cmdCancel_[static_cast<std::size_t>(i)]->setGeometry(366, 330, 114, 34);
        connect(cmdCancel_[static_cast<std::size_t>(i)], &QToolButton::clicked, this, &Vq_GL1A::cmdCancel_Click);
    }

    // Captions by language; the cancel button of the language shows.
    setWindowTitle(QString::fromUtf8(gb ? "Stiffness of the frame member" : "Sztywność elementu ramy"));
    // The frame's ends, 1 the column's top and 2 its bottom as the pictures
    // mark them, are not the force ends a and b.
    fraGorar_->setTitle(QString::fromUtf8(gb ? "Girders at end 1 (top)" : "Ile rygli na końcu 1 (górnym)"));
    fraDolr_->setTitle(QString::fromUtf8(gb ? "Girders at end 2 (bottom)" : "Ile rygli na końcu 2 (dolnym)"));
    for (QRadioButton* o : {Option1_, Option3_}) o->setText(QString::fromUtf8(gb ? "One" : "Jedno"));
    for (QRadioButton* o : {Option2_, Option4_}) o->setText(QString::fromUtf8(gb ? "Two" : "Dwa"));
    cmdCancel_[0]->setVisible(!gb);
    cmdCancel_[1]->setVisible(gb);

    // The choices made last.
    fraDolr_->hide();
    for (int k = 2; k <= 5; ++k) m_.Warunki_koncow[static_cast<std::size_t>(k)] = 0;
    auto& w = m_.Wyboczenie;
    w.Zapas_I1[p] = w.Zapas_I2[p] = 0;
    w.Zapas_S1[p] = w.Zapas_S2[p] = w.Zapas_S3[p] = w.Zapas_S4[p] = 0;
    // Each plane offers its own last choices; a plane not yet set up
    // starts from the first case.
    int b = m_.Obrazek_konca2_plaszczyzny[static_cast<std::size_t>(p)];
    if (!stability::Obrazek_konca2(b)) b = 0;
    obramuj(b);
    m_.Warunki_koncow[1] = static_cast<core::int16>(b);
    if (b > 2) fraGorar_->hide();
    const auto& rygle = m_.Rygle_konca_plaszczyzny[static_cast<std::size_t>(p)];
    (rygle[0] == 1 ? Option2_ : Option1_)->setChecked(true);
    // End 2's count is set even when its box is hidden, so that choosing
    // the case that shows it finds a count chosen.
    (rygle[1] == 1 ? Option4_ : Option3_)->setChecked(true);
    if (b == 0) fraDolr_->show();
    Belka_mod::Centruj_forme(*this);
}

std::size_t Vq_GL1A::plaszczyzna() const { return m_.Plaszczyzna_wyboczenia == 1 ? 1 : 0; }

void Vq_GL1A::obramuj(int indeks) {
    for (int i = 0; i < 10; ++i) {
        app::Obrazek* o = Picture2_[static_cast<std::size_t>(i)];
        if (!o) continue;
        o->setFrameStyle(i == indeks ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        o->setLineWidth(2);
    }
}

void Vq_GL1A::Picture2_Click(int indeks) {
    if (!stability::Obrazek_konca2(indeks)) return;
    m_.Warunki_koncow[1] = static_cast<core::int16>(indeks);
    m_.Ostatni_obrazek_konca2 = static_cast<core::int16>(indeks);
    m_.Obrazek_konca2_plaszczyzny[plaszczyzna()] = static_cast<core::int16>(indeks);
    fraGorar_->show();
    if (indeks == 0) fraDolr_->show();
    else fraDolr_->hide();
    if (indeks >= 6) fraGorar_->hide();
    obramuj(indeks);
}

void Vq_GL1A::cmdOK_Click() {
    const bool gb = m_.jezyk == 1;
    const int b = m_.Warunki_koncow[1];
    if (stability::Slup_dwuodcinkowy(b)) {
        // The two-segment column dialog fills itself for the case in
        // Warunki_koncow(1); its back button brings the user here again.
        m_.Slup2_powrot = 0;
        port_.okno_modalne("Slup2odc", m_);
        if (m_.Slup2_powrot == 1) return;
        m_.Wynik_ramy = core::WYNIK_RAMY_SLUP2;
        accept();
        return;
    }
    const std::string tytul = gb ? "WARNING" : "UWAGA";
    int n1 = 0;
    auto& rygle = m_.Rygle_konca_plaszczyzny[plaszczyzna()];
    m_.Obrazek_konca2_plaszczyzny[plaszczyzna()] = static_cast<core::int16>(b);
    if (Option2_->isChecked()) n1 = 2, m_.Ostatnie_rygle_konca[0] = rygle[0] = 1;
    else if (Option1_->isChecked()) n1 = 1, m_.Ostatnie_rygle_konca[0] = rygle[0] = 0;
    else {
        port_.komunikat(gb ? "Give the number of girders at end 1 (top) of the member"
                           : "Określ liczbę rygli na końcu 1 (górnym) elementu",
                        tytul);
        return;
    }
    int n2 = 0;
    if (b == 0) {
        if (Option4_->isChecked()) n2 = 2, m_.Ostatnie_rygle_konca[1] = rygle[1] = 1;
        else if (Option3_->isChecked()) n2 = 1, m_.Ostatnie_rygle_konca[1] = rygle[1] = 0;
        else {
            port_.komunikat(gb ? "Give the number of girders at end 2 (bottom) of the member"
                               : "Określ liczbę rygli na końcu 2 (dolnym) elementu",
                            tytul);
            return;
        }
    }
    stability::Ustaw_rygle(m_, b, n1, n2);
    app::Pokaz_pierwsze_stezenie(m_, port_);
    // The girder dialog closes itself after the last girder; this dialog
    // closes with it.
    if (m_.Wynik_ramy == core::WYNIK_RAMY_RYGLE) accept();
}

void Vq_GL1A::cmdCancel_Click() {
    m_.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE;
    QDialog::reject();
}

// Escape and the close box cancel as the cancel button does.
void Vq_GL1A::reject() { cmdCancel_Click(); }
