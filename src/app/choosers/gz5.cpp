#include "app/choosers/gz5.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "app/belka_mod.h"
#include "app/registry.h"
#include "core/port.h"
#include "drawing/image_canvas.h"
#include "drawing/shapes.h"

namespace {

constexpr double TWIPY_PIKSELA = 15;

// The built-up shape the window chooses for, as a small outline: two
// channels toe to toe, or an I-section crossed by its two halves.
QPixmap szkic_ksztaltu(choosers::Gz5 okno, const core::Model& m) {
    const bool skrzynka = okno == choosers::Gz5::C ? m.Kod_rygla == "sksc" : m.Kod_przekroju == "sksc";
    const bool krzyz = okno == choosers::Gz5::C ? m.Kod_rygla == "krtw" : m.Kod_przekroju == "krtw";
    drawing::Powierzchnia_obrazu o(1800, 1800, TWIPY_PIKSELA / 2, {192, 255, 192});
    o.wyczysc();
    o.ustaw_uklad(-130, 130, 130, -130);
    o.ustaw_szerokosc_linii(1);
    if (skrzynka) {
        core::Wymiary_przekroju c{200, 75, 11.5f, 8.5f, 11.5f};
        drawing::Rysuj_ceownik_pochyly(o, c, -75, 0, 2, 200);
        drawing::Rysuj_ceownik_pochyly(o, c, 75, 0, 4, 200);
    } else if (krzyz) {
        core::Wymiary_przekroju d{200, 100, 8.5f, 5.6f, 12};
        drawing::Rysuj_dwuteownik_walcowany(o, d, 0, 0, 3);
        // The halves lying on their sides: a flange and half the web each.
        for (double s : {-1.0, 1.0}) {
            double X0 = 102.8;
            o.prostokat({s * X0, -50}, {-s * 8.5, 100});
            o.prostokat({s * (X0 - 8.5), -2.8}, {-s * (X0 - 8.5 - 2.8), 5.6});
        }
    } else {
        return {};
    }
    QPixmap p = QPixmap::fromImage(o.obraz());
    p.setDevicePixelRatio(2);
    return p;
}

}  // namespace

QString Okno_gz5::Powod_nieczynnej(int jezyk) {
    return jezyk == 1 ? "Not offered for a built-up girder: choose another family."
                      : QString::fromUtf8("Niedostępne dla rygla wielogałęziowego: wybierz inną rodzinę.");
}

QString Okno_gz5::Powod_nieczynnego_menu(int jezyk, choosers::Gz5 okno, const choosers::Menu_czynne& c) {
    const bool en = jezyk == 1;
    QStringList czynne;
    if (c.dwuteownik) czynne << (en ? "I-section" : "Dwuteownik");
    if (c.ceownik) czynne << (en ? "Channel" : "Ceownik");
    if (c.katownik && okno != choosers::Gz5::C) czynne << (en ? "Angle" : QString::fromUtf8("Kątownik"));
    const QString lub = en ? " or " : " lub ";
    if (en)
        return QString("Not for this %1: choose the family from the %2 menu.")
            .arg(okno == choosers::Gz5::C ? "girder" : "section", czynne.join(lub));
    return QString::fromUtf8("Nie dla tego %1: wybierz rodzinę z menu %2.")
        .arg(okno == choosers::Gz5::C ? "rygla" : QString::fromUtf8("przekroju"), czynne.join(lub));
}

Okno_gz5::Okno_gz5(core::Model& model, core::Port& port, choosers::Gz5 okno, QWidget* parent)
    : QDialog(parent), m_(model), port_(port), okno_(okno) {
    setObjectName(choosers::Nazwa_okna(okno));
    setWindowTitle(QString::fromUtf8(choosers::Tytul_okna(okno)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);

    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(16, 10, 16, 14);
    siatka->setHorizontalSpacing(12);
    siatka->setVerticalSpacing(8);

    pasek_ = new QMenuBar(this);
    pasek_->setNativeMenuBar(false);
    siatka->setMenuBar(pasek_);
    mnuDwut_ = pasek_->addMenu("Dwuteownik");
    mnuDwut_->setObjectName("mnuDwut");
    mnuCeow_ = pasek_->addMenu("Ceownik");
    mnuCeow_->setObjectName("mnuCeow");
    if (okno != choosers::Gz5::A) {
        mnuKato_ = pasek_->addMenu(QString::fromUtf8("Kątownik"));
        mnuKato_->setObjectName("mnuKato");
    }
    for (QMenu* menu : {mnuDwut_, mnuCeow_, mnuKato_}) {
        if (!menu) continue;
        menu->menuAction()->setObjectName(menu->objectName());
        // Opening a top menu hides the prompt.
        connect(menu, &QMenu::aboutToShow, this, [this] { Label1_->hide(); });
        // A menu bar shows no tool tips, so a menu that does not serve the
        // window's shape opens to say why, above its greyed families.
        QAction* powod = menu->addAction(QString());
        powod->setObjectName(menu->objectName() + "_powod");
        powod->setEnabled(false);
        powod->setVisible(false);
        menu->addSeparator()->setVisible(false);
    }
    for (const choosers::Polecenie_gz5& p : choosers::Polecenia(okno)) {
        QMenu* menu = p.menu == choosers::Menu_gz5::Dwuteownik ? mnuDwut_
                      : p.menu == choosers::Menu_gz5::Ceownik  ? mnuCeow_
                                                               : mnuKato_;
        if (!menu) continue;
        QAction* a = menu->addAction(QString::fromStdString(p.tekst));
        a->setObjectName(QString::fromStdString(p.pozycja));
        a->setEnabled(p.czynna);
        // A greyed family says why when pointed at (a menu shows tool tips
        // only when asked to).
        if (!p.czynna) {
            a->setToolTip(Powod_nieczynnej(m_.jezyk));
            menu->setToolTipsVisible(true);
        }
        connect(a, &QAction::triggered, this, [this, p] { polecenie(p); });
    }

    Label1_ = new QLabel("Wybierz ", this);
    Label1_->setObjectName("Label1");
    Label2_ = new QLabel(" ", this);
    Label2_->setObjectName("Label2");
    QFont gruby = Label2_->font();
    gruby.setBold(true);
    Label2_->setFont(gruby);
    cmbProfil_ = new QComboBox(this);
    cmbProfil_->setObjectName("cmbProfil");
    cmbProfil_->setEditable(true);
    cmbProfil_->setInsertPolicy(QComboBox::NoInsert);
    cmbProfil_->setMaxVisibleItems(16);
    cmbProfil_->setEditText(" ");
    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(true);  // Return confirms, as in every dialog
    cmdOK_->setMinimumWidth(90);
    connect(cmdOK_, &QPushButton::clicked, this, &Okno_gz5::cmdOK_Click);
    Picture1_ = new QLabel(this);
    Picture1_->setObjectName("Picture1");

    siatka->addWidget(Label1_, 0, 0);
    siatka->addWidget(Label2_, 1, 0);
    siatka->addWidget(cmbProfil_, 2, 0, Qt::AlignLeft);
    siatka->addWidget(Picture1_, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignTop);
    siatka->setRowStretch(3, 1);
    siatka->addWidget(cmdOK_, 4, 1, Qt::AlignRight);
    siatka->setColumnStretch(0, 1);
    setMinimumSize(440, 230);

    Form_Load();
}

void Okno_gz5::Form_Load() {
    kopia_ = {m_.WSKw,          m_.WSKr,       m_.Kod_przekroju, m_.Kod_rygla, m_.Opis_przekroju,   m_.Prefiks_nazwy,
              m_.Vq_GL3_Label4, m_.Tryb_rygla, m_.Jy_rygla,      m_.Jz_rygla,  m_.Rygiel_ma_momenty};
    wybor_.okno = okno_;
    choosers::Zaladuj(wybor_, m_);
    // The opener's part: the shape's picture and the one menu it needs.
    Picture1_->setPixmap(szkic_ksztaltu(okno_, m_));
    choosers::Menu_czynne c = choosers::Menu_przy_otwarciu(okno_, m_);
    const QString powod = Powod_nieczynnego_menu(m_.jezyk, okno_, c);
    ustaw_menu(mnuDwut_, c.dwuteownik, powod);
    ustaw_menu(mnuCeow_, c.ceownik, powod);
    if (mnuKato_) ustaw_menu(mnuKato_, c.katownik && okno_ != choosers::Gz5::C, powod);
    pokaz_stan();
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Okno_gz5::ustaw_menu(QMenu* menu, bool czynne, const QString& powod) {
    const QList<QAction*> akcje = menu->actions();
    // The reason and its separator come first, the families after them.
    akcje[0]->setText(powod);
    akcje[0]->setVisible(!czynne);
    akcje[1]->setVisible(!czynne);
    if (czynne) return;
    for (qsizetype i = 2; i < akcje.size(); ++i) akcje[i]->setEnabled(false);
}

void Okno_gz5::pokaz_stan() {
    Label1_->setText(QString::fromStdString(wybor_.Label1));
    Label1_->setVisible(wybor_.Label1_widoczny);
    Label2_->setText(QString::fromStdString(wybor_.Label2));
    Label2_->setVisible(wybor_.Label2_widoczny);
    cmbProfil_->setVisible(wybor_.lista_widoczna);
}

void Okno_gz5::polecenie(const choosers::Polecenie_gz5& p) {
    choosers::Wykonaj_polecenie(wybor_, m_, p, port_);
    cmbProfil_->clear();
    for (const std::string& s : wybor_.lista) cmbProfil_->addItem(QString::fromStdString(s));
    cmbProfil_->setCurrentIndex(-1);
    cmbProfil_->setEditText("");
    if (wybor_.szerokosc_listy > 0)
        cmbProfil_->setFixedWidth(static_cast<int>(wybor_.szerokosc_listy / TWIPY_PIKSELA) + 24);
    pokaz_stan();
    if (wybor_.lista_widoczna) cmbProfil_->setFocus();
}

void Okno_gz5::cmdOK_Click() {
    // Only an entry picked from the list counts, not a typed text.
    int i = cmbProfil_->currentIndex();
    if (i >= 0 && (!cmbProfil_->isVisible() || cmbProfil_->currentText() != cmbProfil_->itemText(i))) i = -1;
    if (choosers::Zatwierdz(wybor_, m_, i, port_) != choosers::Wynik_ok::Zamknij) return;
    zatwierdzone_ = true;
    accept();
}

void Okno_gz5::reject() {
    if (!zatwierdzone_) {
        m_.WSKw = kopia_.WSKw;
        m_.WSKr = kopia_.WSKr;
        m_.Kod_przekroju = kopia_.Kod_przekroju;
        m_.Kod_rygla = kopia_.Kod_rygla;
        m_.Opis_przekroju = kopia_.Opis_przekroju;
        m_.Prefiks_nazwy = kopia_.Prefiks_nazwy;
        m_.Vq_GL3_Label4 = kopia_.Vq_GL3_Label4;
        m_.Tryb_rygla = kopia_.Tryb_rygla;
        m_.Jy_rygla = kopia_.Jy_rygla;
        m_.Jz_rygla = kopia_.Jz_rygla;
        m_.Rygiel_ma_momenty = kopia_.Rygiel_ma_momenty;
    }
    QDialog::reject();
}

void Okno_gz5::closeEvent(QCloseEvent* e) {
    if (!zatwierdzone_) {
        e->ignore();
        reject();
        return;
    }
    e->accept();
}

QUORZEL_OKNO(GZ5A) {
    Okno_gz5 w(model, port, choosers::Gz5::A, parent);
    w.exec();
}

QUORZEL_OKNO(GZ5B) {
    Okno_gz5 w(model, port, choosers::Gz5::B, parent);
    w.exec();
}

QUORZEL_OKNO(GZ5C) {
    Okno_gz5 w(model, port, choosers::Gz5::C, parent);
    w.exec();
}
