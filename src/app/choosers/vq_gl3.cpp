#include "app/choosers/vq_gl3.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pictures.h"
#include "app/registry.h"
#include "choosers/rygiel.h"
#include "core/files.h"
#include "core/port.h"
#include "drawing/frame_pictures.h"

QUORZEL_OKNO(Vq_GL3) {
    Vq_GL3 w(model, port, parent);
    w.exec();
}

namespace {

constexpr int LICZBA_POL = 6;

// Twips of the list widths to pixels.
int piksele(int twipy) { return twipy / 15; }

QAction* pozycja(QMenu* menu, const char* nazwa, const char* napis, bool czynna = true) {
    QAction* a = menu->addAction(QString::fromUtf8(napis));
    a->setObjectName(nazwa);
    a->setEnabled(czynna);
    return a;
}

QMenu* podmenu(QMenu* menu, const char* nazwa, const char* napis, bool czynne) {
    QMenu* m = menu->addMenu(QString::fromUtf8(napis));
    m->setObjectName(nazwa);
    m->menuAction()->setObjectName(nazwa);
    m->setEnabled(czynne);
    return m;
}

core::Tagged zero() { return core::int16{0}; }

}  // namespace

QString Vq_GL3::Powod_szarej_pozycji(int jezyk) {
    return jezyk == 1 ? "Not offered for a girder (no catalogue).\nChoose a rolled I-section, a tube, a welded or a "
                        "multi-chord section."
                      : QString::fromUtf8(
                            "Niedostępne dla rygla (brak katalogu).\nWybierz dwuteownik, rurę, przekrój "
                            "spawany lub wielogałęziowy.");
}

Vq_GL3::Vq_GL3(core::Model& model, core::Port& port, QWidget* parent) : QDialog(parent), m_(model), port_(port) {
    setObjectName("Vq_GL3");
    Form_Load();
}

QAction* Vq_GL3::akcja(const QString& nazwa) const { return findChild<QAction*>(nazwa); }

void Vq_GL3::Form_Load() {
    WSKr_przed_ = m_.WSKr;
    Kod_rygla_przed_ = m_.Kod_rygla;
    Tryb_rygla_przed_ = m_.Tryb_rygla;
    m_.Rygiel_zatwierdzony = 0;
    setWindowTitle(m_.jezyk == 1 ? "Girder section" : QString::fromUtf8("Przekrój rygla"));
    setFixedSize(540, 352);

    menu_ = new QMenuBar(this);
    menu_->setObjectName("menu");
    menu_->setGeometry(0, 0, 540, 24);
    mnuPrzekroj_ = menu_->addMenu(QString::fromUtf8("&Przekrój"));
    mnuPrzekroj_->setObjectName("mnuPrzekroj");
    mnuPrzekroj_->menuAction()->setObjectName("mnuPrzekroj");
    connect(mnuPrzekroj_, &QMenu::aboutToShow, this, &Vq_GL3::mnuPrzekroj_Click);
    mnuWalcowany_ = podmenu(mnuPrzekroj_, "mnuWalcowany", "&Walcowany", true);
    mnuDwuteo_ = podmenu(mnuWalcowany_, "mnuDwuteo", "&Dwuteownik", true);
    const auto& rodziny = choosers::Rodziny_rygla();
    for (int i = 0; i < static_cast<int>(rodziny.size()); ++i) {
        QAction* a = pozycja(mnuDwuteo_, rodziny[static_cast<std::size_t>(i)].pozycja,
                             rodziny[static_cast<std::size_t>(i)].napis);
        connect(a, &QAction::triggered, this, [this, i] { Rodzina_Click(i); });
    }
    // The rolled channels, tees and angles have no girder catalogue: their
    // items stay greyed and say so when pointed at (a menu shows tool tips
    // only when asked to).
    const QString bez_katalogu = Powod_szarej_pozycji(m_.jezyk);
    auto szara = [&](QMenu* menu, const char* nazwa, const char* napis) {
        pozycja(menu, nazwa, napis, false)->setToolTip(bez_katalogu);
    };
    mnuWalcowany_->setToolTipsVisible(true);
    mnuCeown_ = podmenu(mnuWalcowany_, "mnuCeown", "&Ceownik", false);
    mnuCeown_->menuAction()->setToolTip(bez_katalogu);
    szara(mnuCeown_, "mnuCeoNorm", "&Normalny");
    szara(mnuCeown_, "mnuCeoPoc", "&Pocieniony");
    szara(mnuCeown_, "mnuCeoEkon", "&Ekonomiczny");
    szara(mnuCeown_, "mnuCrow", "&Równoległościenny");
    // Every menu that leads somewhere is open from the start.
    mnuTeowy_ = podmenu(mnuWalcowany_, "mnuTeowy", "&Teowy", true);
    mnuTeowy_->setToolTipsVisible(true);
    szara(mnuTeowy_, "mnuTeoInor", "1/2 I");
    szara(mnuTeowy_, "mnuTeoIP", "1/2 IP");
    szara(mnuTeowy_, "mnuTeoIPE", "1/2 IPE");
    szara(mnuTeowy_, "mnuTeoHEB", "1/2 HEB");
    szara(mnuTeowy_, "mnuTeowys", "Wysoki");
    mnuKatown_ = podmenu(mnuWalcowany_, "mnuKatown", "&Kątownik", true);
    mnuKatown_->setToolTipsVisible(true);
    szara(mnuKatown_, "mnuKatrown", "Równoram.");
    szara(mnuKatown_, "mnuKatnierow", "Nierównoram.");
    mnuRura_ = pozycja(mnuPrzekroj_, "mnuRura", "&Rura", true);
    mnuSpawany_ = pozycja(mnuPrzekroj_, "mnuSpawany", "&Spawany", true);
    mnuWielog_ = pozycja(mnuPrzekroj_, "mnuWielog", "Wielogałęziowy", true);
    mnuKratownica_ = pozycja(mnuPrzekroj_, "mnuKratownica", "Kratownica", false);
    mnuKratownica_->setVisible(false);
    connect(mnuRura_, &QAction::triggered, this, &Vq_GL3::mnuRura_Click);
    connect(mnuSpawany_, &QAction::triggered, this, &Vq_GL3::mnuSpawany_Click);
    connect(mnuWielog_, &QAction::triggered, this, &Vq_GL3::mnuWielog_Click);

    Label4_ = new QLabel(QString::fromUtf8("Wybierz:"), this);
    Label4_->setObjectName("Label4");
    Label4_->setGeometry(16, 34, 508, 22);
    Label4_->hide();

    // The nine shapes to click, three to a row, each captioned.
    static const char* const PODPISY[9][2] = {{"Dwuteownik", "I-section"},
                                              {"Dwuteownik niesymetryczny", "Monosymmetric I"},
                                              {"Krzyżak z blach", "Plate cross"},
                                              {"Rura prostokątna", "Rectangular tube"},
                                              {"Teownik", "Tee"},
                                              {"Skrzynka", "Box"},
                                              {"Skrzynka z ceowników", "Box of channels"},
                                              {"Krzyżak z dwuteowników", "Cross of rolled I"},
                                              {"Krzyżak spawany", "Welded cross"}};
    const int en = m_.jezyk == 1 ? 1 : 0;
    for (int i = 0; i < 9; ++i) {
        const choosers::Ksztalt_rygla* k = choosers::Ksztalt_obrazka(i);
        auto* o = new app::Obrazek(QString("Picture1(%1)").arg(i), this);
        o->ustaw(QPixmap::fromImage(drawing::Obraz_ksztaltu_rygla(k ? k->kod : "", false)));
        const int x = 16 + 112 * (i % 3), y = 62 + 90 * (i / 3);
        o->setGeometry(x + 24, y, 64, 64);
        auto* podpis = new QLabel(QString::fromUtf8(PODPISY[i][en]), this);
        podpis->setObjectName(QString("lblKsztalt(%1)").arg(i));
        podpis->setGeometry(x, y + 64, 112, 24);
        podpis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        podpis->setWordWrap(true);
        QFont f = podpis->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        podpis->setFont(f);
        podpis->hide();
        Podpis_[static_cast<std::size_t>(i)] = podpis;
        o->setAlignment(Qt::AlignCenter);
        o->setFrameStyle(QFrame::Panel | QFrame::Raised);
        o->setCursor(Qt::PointingHandCursor);
        o->hide();
        connect(o, &app::Obrazek::klikniety, this, [this, i] { Picture1_Click(i); });
        Picture1_[static_cast<std::size_t>(i)] = o;
    }
    Picture2_ = new QLabel(this);
    Picture2_->setObjectName("Picture2");
    Picture2_->setGeometry(16, 62, 160, 160);
    Picture2_->hide();
    cmbProfil_ = new QComboBox(this);
    cmbProfil_->setObjectName("cmbProfil");
    cmbProfil_->setGeometry(16, 62, 100, 26);
    cmbProfil_->setMaxVisibleItems(16);
    cmbProfil_->installEventFilter(this);
    cmbProfil_->hide();
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    for (int i = 0; i < LICZBA_POL; ++i) {
        Label2_[static_cast<std::size_t>(i)] = new QLabel(this);
        Label2_[static_cast<std::size_t>(i)]->setObjectName(QString("Label2(%1)").arg(i));
        Label2_[static_cast<std::size_t>(i)]->setGeometry(196, 66 + 34 * i, 214, 22);
        Label2_[static_cast<std::size_t>(i)]->hide();
        Text1_[static_cast<std::size_t>(i)] = new QLineEdit(this);
        Text1_[static_cast<std::size_t>(i)]->setObjectName(QString("Text1(%1)").arg(i));
        Text1_[static_cast<std::size_t>(i)]->setGeometry(420, 64 + 34 * i, 100, 26);
        Text1_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight);
        Text1_[static_cast<std::size_t>(i)]->hide();
    }
    cmdOK_ = new QPushButton("O&K", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setToolTip("Kontynuacja..");
    cmdOK_->setGeometry(420, 306, 100, 32);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &Vq_GL3::cmdOK_Click);
    // Cancel leaves the girder as it was, as Escape and the close box do.
    cmdCancel_ = new QPushButton(QString::fromUtf8("Anuluj"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(310, 306, 100, 32);
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, &Vq_GL3::reject);

    for (int k = 1; k <= 4; ++k) m_.WSKr[static_cast<std::size_t>(k)] = zero();
    Belka_mod::Centruj_forme(*this);
}

void Vq_GL3::mnuPrzekroj_Click() {
    for (auto* o : Picture1_) o->hide();
    for (auto* l : Podpis_) l->hide();
    Picture2_->hide();
    for (auto* l : Label2_) l->hide();
    for (auto* t : Text1_) t->hide();
    cmbProfil_->hide();
    m_.Tryb_rygla = 1;
    for (int k = 1; k <= 8; ++k) m_.WSKr[static_cast<std::size_t>(k)] = zero();
}

void Vq_GL3::Rodzina_Click(int numer) {
    const choosers::Rodzina_rygla& r = choosers::Rodziny_rygla()[static_cast<std::size_t>(numer)];
    cmbProfil_->clear();
    Label2_[0]->setText(QString::fromUtf8(r.podpis));
    Label2_[0]->show();
    const choosers::Lista_profili l = choosers::Wypelnij_liste_rygla(m_, r);
    for (const std::string& p : l.pozycje) cmbProfil_->addItem(QString::fromStdString(p));
    cmbProfil_->setCurrentIndex(-1);
    Label4_->setText(QString::fromUtf8("Wybierz:"));
    Label4_->show();
    cmbProfil_->move(16, 62);
    cmbProfil_->resize(piksele(r.szerokosc) + 24, cmbProfil_->height());
    cmbProfil_->show();
    cmbProfil_->setFocus();
    m_.WSKr[1] = core::int16{1};
    m_.WSKr[2] = core::int16{1};
    m_.WSKr[3] = static_cast<core::int16>(r.numer);
    if (!l.blad.empty()) port_.komunikat(l.blad, choosers::Tytul_wyboru(m_.jezyk), core::Ikona::Wykrzyknik);
}

void Vq_GL3::pokaz_pola(const std::string& kod) {
    const choosers::Ksztalt_rygla* k = choosers::Ksztalt_kodu(kod);
    if (!k) return;
    m_.Kod_rygla = kod;
    // The dimension sketch from the program folder; a missing one shows
    // nothing.
    const QPixmap szkic = app::obrazy::Obraz_z_pliku(core::plik_programu(drawing::Plik_szkicu_rygla(kod)));
    Picture2_->setPixmap(szkic);
    Picture2_->show();
    for (int i = 0; i < LICZBA_POL; ++i) {
        const bool jest = i < static_cast<int>(k->pola.size());
        Label2_[static_cast<std::size_t>(i)]->setVisible(jest);
        Text1_[static_cast<std::size_t>(i)]->setVisible(jest);
        if (!jest) continue;
        Label2_[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(k->pola[static_cast<std::size_t>(i)].etykieta));
        Text1_[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(k->pola[static_cast<std::size_t>(i)].domyslna));
    }
    Text1_[0]->setFocus();
    cmdOK_->show();
}

void Vq_GL3::mnuRura_Click() {
    m_.WSKr[1] = core::int16{2};
    pokaz_pola("rura");
}

void Vq_GL3::mnuSpawany_Click() {
    m_.WSKr[1] = core::int16{2};
    for (auto* o : Picture1_) o->show();
    for (auto* l : Podpis_) l->show();
    cmdOK_->hide();
}

void Vq_GL3::mnuWielog_Click() {
    m_.WSKr[1] = core::int16{3};
    for (int k = 2; k <= 4; ++k) m_.WSKr[static_cast<std::size_t>(k)] = zero();
    // The girders built up of rolled profiles, to choose from.
    for (int i = 0; i < 9; ++i) {
        const bool zlozony = i == 6 || i == 7;
        Picture1_[static_cast<std::size_t>(i)]->setVisible(zlozony);
        Podpis_[static_cast<std::size_t>(i)]->setVisible(zlozony);
    }
    // OK takes a multi-chord girder whose second moment the user types.
    cmdOK_->show();
}

void Vq_GL3::Picture1_Click(int indeks) {
    const choosers::Ksztalt_rygla* k = choosers::Ksztalt_obrazka(indeks);
    if (!k) return;
    if (!k->pola.empty()) {
        pokaz_pola(k->kod);
        for (auto* o : Picture1_) o->hide();
        for (auto* l : Podpis_) l->hide();
        return;
    }
    // Built up of two rolled profiles, chosen in the built-up chooser.
    const bool skrzynka = std::string(k->kod) == "sksc";
    m_.Kod_rygla = k->kod;
    port_.komunikat(skrzynka ? "Wybierz typ ceowników" : "Wybierz typ dwuteowników", choosers::TYTUL_PROGRAMU,
                    core::Ikona::Informacja);
    // The built-up chooser names the girder and gives its second moments
    // when it closes with OK; cancelled, it leaves the earlier choice.
    const std::string nazwa_przed = m_.Vq_GL3_Label4;
    const core::int16 momenty_przed = m_.Rygiel_ma_momenty;
    m_.Vq_GL3_Label4.clear();
    m_.Rygiel_ma_momenty = 0;
    port_.okno_modalne("GZ5C", m_);
    if (!m_.Vq_GL3_Label4.empty()) {
        Label4_->setText(QString::fromStdString(m_.Vq_GL3_Label4));
        Label4_->show();
    } else {
        m_.Vq_GL3_Label4 = nazwa_przed;
        m_.Rygiel_ma_momenty = momenty_przed;
    }
    cmdOK_->show();
    for (int i = 0; i < 9; ++i) {
        Picture1_[static_cast<std::size_t>(i)]->setVisible(skrzynka && i == 6);
        Podpis_[static_cast<std::size_t>(i)]->setVisible(skrzynka && i == 6);
    }
}

void Vq_GL3::cmbProfil_LostFocus() {
    for (QMenu* mn : {mnuDwuteo_, mnuTeowy_, mnuKatown_}) mn->setEnabled(true);
    for (QAction* a : {mnuRura_, mnuSpawany_, mnuWielog_}) a->setEnabled(true);
}

bool Vq_GL3::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbProfil_ && e->type() == QEvent::FocusOut) {
        // Opening the list or a menu is not leaving the list.
        const auto powod = static_cast<QFocusEvent*>(e)->reason();
        if (powod != Qt::PopupFocusReason && powod != Qt::MenuBarFocusReason) cmbProfil_LostFocus();
    }
    return QDialog::eventFilter(o, e);
}

void Vq_GL3::cmdOK_Click() {
    std::vector<std::string> pola;
    for (auto* t : Text1_)
        if (!t->isHidden()) pola.push_back(t->text().toStdString());
    if (!choosers::Zatwierdz_rygiel(m_, port_, cmbProfil_->currentIndex(), pola)) return;
    cmdOK_->setEnabled(false);
    zamkniety_ = true;
    accept();
}

void Vq_GL3::anuluj() {
    if (zamkniety_) return;
    zamkniety_ = true;
    m_.WSKr = WSKr_przed_;
    m_.Kod_rygla = Kod_rygla_przed_;
    m_.Tryb_rygla = Tryb_rygla_przed_;
    m_.Rygiel_zatwierdzony = 0;
}

// Escape and the close box cancel the choice.
void Vq_GL3::reject() {
    anuluj();
    QDialog::reject();
}

void Vq_GL3::closeEvent(QCloseEvent* e) {
    anuluj();
    QDialog::closeEvent(e);
}
