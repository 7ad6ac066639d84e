#include "app/vqconfig.h"

#include "compute/kroki.h"
#include "compute/report_pictures.h"
#include "app/report/vq_wyniki.h"
#include "report/zlecenie_druku.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/jezyk.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "app/core/pictures.h"
#include "core/port.h"
#include "core/settings.h"
#include "app/registry.h"
#include "section/catalogue.h"
#include "section/check.h"
#include "section/properties.h"
#include "stability/element.h"

using app::Lista_obrazow;
using app::Obrazek;
using app::Przycisk_obrazkowy;
namespace obrazy = app::obrazy;

namespace {

constexpr int ZAKLADKA_ELEMENTU = 5;

// The rolled I-section families of the family list; item k is family k.
const char* const kRodziny[17] = {"I-Norm", "IP",    "IPE",   "IPEAA", "HEA",     "HEAA",
                                  "HEB",    "HEC",   "HEM",   "HL",    "BS-UB",   "BS-UC",
                                  "JIS",    "W(ASTM)", "HP",  "HD",    "inne HE"};

QString fmt(float v, const char* maska) {
    return QString::fromStdString(core::formatuj_maska(v, maska, core::separator_dziesietny()));
}

QString nazwa(const char* rdzen, int i) { return QString("%1(%2)").arg(rdzen).arg(i); }

QLabel* etykieta(QWidget* rodzic, const QString& obj, const QString& tekst = {}) {
    // A quantity with its italics and subscript needs no text document.
    auto* l = tekst.startsWith("<i>") ? new app::Etykieta_wzoru(tekst, rodzic) : new QLabel(tekst, rodzic);
    if (!obj.isEmpty()) l->setObjectName(obj);
    return l;
}

// A button's picture, drawn when the button is first shown.
std::function<QPixmap()> ikona(obrazy::Ikona i, int rozmiar) {
    return [i, rozmiar] { return obrazy::Ikona_przycisku(i, rozmiar); };
}

// A picture's white ground, by the palette (a style sheet would give the
// widget a style of its own, costly to build).
void bialy_podklad(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The letter of a quantity (italic serif) and its subscript.
QLabel* litera(QWidget* rodzic, const QString& obj, const QString& tekst) {
    auto* l = etykieta(rodzic, obj, tekst);
    QFont f("DejaVu Serif");
    f.setItalic(true);
    f.setPointSizeF(l->font().pointSizeF() + 1.5);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
QLabel* indeks(QWidget* rodzic, const QString& obj, const QString& tekst) {
    auto* l = etykieta(rodzic, obj, tekst);
    QFont f("DejaVu Serif");
    f.setItalic(true);
    f.setPointSizeF(l->font().pointSizeF() - 1);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    l->setContentsMargins(0, 0, 0, 1);
    return l;
}

QLineEdit* pole(QWidget* rodzic, const QString& obj, int szerokosc = 90) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(obj);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(szerokosc);
    return e;
}

void zachowaj_miejsce(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// "M<sub>ya</sub> =" for the force labels.
QString z_indeksem(const QString& glowna, const QString& ind) {
    return QString("<i>%1</i><sub><i>%2</i></sub> =").arg(glowna, ind);
}

}  // namespace

VqConfig::VqConfig(core::Model& model, core::Port& port, QWidget* parent)
    : QMainWindow(parent), model_(model), port_(port) {
    setObjectName("VqConfig");
    setWindowTitle("Quorzel");
    // Fixed size, no minimise or maximise button; the close button quits.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    zbuduj();
    // The dialogs and messages speak the language chosen here.
    tlumacz_ = new app::Tlumacz_okien(model_, this);
}

// ---------------------------------------------------------------- layout

void VqConfig::zbuduj() {
    // The sketches and sign pictures are drawn when first shown.
    std::vector<Lista_obrazow::Rysunek> szkice, znaki;
    for (int k = 1; k <= 4; ++k)
        szkice.push_back({QSize(obrazy::SZEROKOSC_SZKICU, obrazy::WYSOKOSC_SZKICU), [k] { return obrazy::Szkic_wymiarow(k); }});
    for (int k = 1; k <= 3; ++k)
        znaki.push_back({QSize(obrazy::SZEROKOSC_ZNAKOW, obrazy::WYSOKOSC_ZNAKOW), [k] { return obrazy::Znaki(k); }});
    imlWymiary = new Lista_obrazow("imlWymiary", std::move(szkice), this);
    imlZnaki = new Lista_obrazow("imlZnaki", std::move(znaki), this);

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(10, 8, 10, 10);
    uklad->setSpacing(8);

    SSTab1 = new app::Zakladki(srodek);
    SSTab1->setObjectName("SSTab1");
    SSTab1->ustaw_rozmiar_z_okna();
    // The general data come first to the eye (the load handler selects
    // them): added first, they are the page laid out before the window
    // shows, and the configuration goes in before them.
    SSTab1->addTab(zakladka_danych(), "Dane Ogólne");
    SSTab1->insertTab(0, zakladka_konfiguracji(), "Konfiguracja");
    SSTab1->addTab(zakladka_stali(), "Stal");
    SSTab1->addTab(zakladka_przekroju(), "Przekrój");
    SSTab1->addTab(zakladka_sil(), "Siły");
    SSTab1->addTab(zakladka_elementu(), "Element");
    uklad->addWidget(SSTab1, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    const char* oblicz[2] = {"Oblicz", "Compute"};
    const char* koniec[2] = {"Koniec", "Quit"};
    for (int i = 0; i < 2; ++i) {
        cmdOK[i] = new Przycisk_obrazkowy(nazwa("cmdOK", i), QSize(24, 24), ikona(obrazy::Ikona::Oblicz, 24),
                                          oblicz[i], srodek, Qt::ToolButtonTextBesideIcon);
        cmdOK[i]->setMinimumSize(120, 36);
        connect(cmdOK[i], &QToolButton::clicked, this, &VqConfig::cmdOK_Click);
        dol->addWidget(cmdOK[i]);
    }
    for (int i = 0; i < 2; ++i) {
        cmdKoniec[i] = new Przycisk_obrazkowy(nazwa("cmdKoniec", i), QSize(24, 24),
                                              ikona(obrazy::Ikona::Koniec, 24), koniec[i], srodek,
                                              Qt::ToolButtonTextBesideIcon);
        cmdKoniec[i]->setMinimumSize(120, 36);
        connect(cmdKoniec[i], &QToolButton::clicked, this, &VqConfig::cmdKoniec_Click);
        dol->addWidget(cmdKoniec[i]);
    }
    uklad->addLayout(dol);
    setCentralWidget(srodek);

    mnubelkac = new QAction("Zivo Dovedad/Min.Stat.Anal.", this);
    mnubelkac->setObjectName("mnubelkac");
    mnuKoniec = new QAction("Koniec/End", this);
    mnuKoniec->setObjectName("mnuKoniec");
    menuBar()->addAction(mnubelkac);
    menuBar()->addAction(mnuKoniec);
    connect(mnubelkac, &QAction::triggered, this, &VqConfig::mnubelkac_Click);
    connect(mnuKoniec, &QAction::triggered, this, &VqConfig::mnuKoniec_Click);

    // Room for the captions of both languages and every section kind (the
    // window's tests lay out every page in both languages and see that it
    // fits); the pages are laid out as they are shown.
    setFixedSize(sizeHint().expandedTo(QSize(780, 520)));
}

QWidget* VqConfig::zakladka_konfiguracji() {
    auto* w = new QWidget;
    auto* siatka = new QGridLayout(w);
    siatka->setContentsMargins(16, 16, 16, 16);
    siatka->setHorizontalSpacing(18);
    siatka->setVerticalSpacing(12);

    Frame2 = new QGroupBox("Język", w);
    Frame2->setObjectName("Frame2");
    auto* jezyki = new QGridLayout(Frame2);
    jezyki->setHorizontalSpacing(12);
    optPL = new QRadioButton("Polski", Frame2);
    optPL->setObjectName("optPL");
    optGB = new QRadioButton("English", Frame2);
    optGB->setObjectName("optGB");
    auto* flagi = new Lista_obrazow("imlFlagi",
                                    {{QSize(44, 26), [] { return obrazy::Flaga(0); }},
                                     {QSize(44, 26), [] { return obrazy::Flaga(1); }}},
                                    this);
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new Obrazek(nazwa("Picture1", i), Frame2);
        Picture1[i]->ustaw(*flagi, i + 1);
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        connect(Picture1[i], &Obrazek::klikniety, this, [this, i] { Picture1_Click(i); });
    }
    jezyki->addWidget(Picture1[0], 0, 0);
    jezyki->addWidget(optPL, 0, 1);
    jezyki->addWidget(Picture1[1], 1, 0);
    jezyki->addWidget(optGB, 1, 1);
    jezyki->setColumnStretch(2, 1);
    connect(optPL, &QRadioButton::clicked, this, &VqConfig::optPL_Click);
    connect(optGB, &QRadioButton::clicked, this, &VqConfig::optGB_Click);

    Frame3 = new QGroupBox("Spawanie", w);
    Frame3->setObjectName("Frame3");
    auto* spaw = new QVBoxLayout(Frame3);
    for (int i = 0; i < 2; ++i) {
        Option3[i] = new QRadioButton(Frame3);
        Option3[i]->setObjectName(nazwa("Option3", i));
        spaw->addWidget(Option3[i]);
    }
    Option3[0]->setChecked(true);

    // Print options: kept only through the settings file, never shown.
    Frame4 = new QGroupBox("Drukarka", w);
    Frame4->setObjectName("Frame4");
    auto* druk = new QGridLayout(Frame4);
    Option1 = new QRadioButton("Czarno-biała", Frame4);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Kolorowa", Frame4);
    Option2->setObjectName("Option2");
    lblNumeracja = etykieta(Frame4, "lblNumeracja", "Zacznij numerację drukowanych stron od");
    Text1 = pole(Frame4, "Text1", 50);
    druk->addWidget(Option1, 0, 0);
    druk->addWidget(Option2, 1, 0);
    druk->addWidget(lblNumeracja, 2, 0);
    druk->addWidget(Text1, 2, 1);
    Frame4->hide();

    cmdTlogo = new Przycisk_obrazkowy("cmdTlogo", QSize(32, 32), ikona(obrazy::Ikona::Logo, 32),
                                      "Zmień logo w wynikach", w, Qt::ToolButtonTextBesideIcon);
    cmdTlogo->setMinimumHeight(44);
    connect(cmdTlogo, &QToolButton::clicked, this, &VqConfig::cmdTlogo_Click);

    siatka->addWidget(Frame2, 0, 0);
    siatka->addWidget(Frame3, 1, 0);
    siatka->addWidget(Frame4, 2, 0);
    siatka->addWidget(cmdTlogo, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    siatka->setColumnStretch(0, 0);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnMinimumWidth(0, 240);
    siatka->setRowStretch(3, 1);
    return w;
}

QWidget* VqConfig::zakladka_danych() {
    auto* w = new QWidget;
    auto* siatka = new QGridLayout(w);
    siatka->setContentsMargins(16, 16, 16, 16);
    siatka->setVerticalSpacing(10);
    Text2 = new QLineEdit(w);
    Text2->setObjectName("Text2");
    Text6 = new QLineEdit(w);
    Text6->setObjectName("Text6");
    for (int i = 0; i < 2; ++i) Label7[i] = etykieta(w, nazwa("Label7", i));
    siatka->addWidget(Label7[0], 0, 0);
    siatka->addWidget(Text2, 0, 1);
    siatka->addWidget(Label7[1], 1, 0);
    siatka->addWidget(Text6, 1, 1);

    frmZadanie = new QGroupBox(w);
    frmZadanie->setObjectName("frmZadanie");
    auto* zad = new QVBoxLayout(frmZadanie);
    for (int i = 0; i < 2; ++i) {
        optZadanie[i] = new QRadioButton(frmZadanie);
        optZadanie[i]->setObjectName(nazwa("optZadanie", i));
        zad->addWidget(optZadanie[i]);
        connect(optZadanie[i], &QRadioButton::clicked, this, [this, i] { optZadanie_Click(i); });
    }
    siatka->addItem(new QSpacerItem(0, 12), 2, 0);
    siatka->addWidget(frmZadanie, 3, 0, 1, 2, Qt::AlignLeft);
    frmZadanie->setMinimumWidth(260);
    siatka->setColumnStretch(1, 1);
    siatka->setRowStretch(4, 1);
    return w;
}

QWidget* VqConfig::zakladka_stali() {
    auto* w = new QWidget;
    auto* siatka = new QGridLayout(w);
    siatka->setContentsMargins(16, 16, 16, 16);
    siatka->setHorizontalSpacing(24);

    frmStal = new QGroupBox(w);
    frmStal->setObjectName("frmStal");
    auto* gat = new QVBoxLayout(frmStal);
    const char* nazwy[6] = {"S235", "S275", "S355", "S420", "S450", "S460"};
    for (int i = 0; i < 7; ++i) {
        optStal[i] = new QRadioButton(i < 6 ? nazwy[i] : "inna", frmStal);
        optStal[i]->setObjectName(nazwa("optStal", i));
        gat->addWidget(optStal[i]);
        connect(optStal[i], &QRadioButton::clicked, this, [this, i] { optStal_Click(i); });
    }
    frmStal->setMinimumWidth(170);

    auto* wartosci = new QGroupBox(w);
    wartosci->setObjectName("frmWartosci");
    auto* g = new QGridLayout(wartosci);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(14);
    auto* fy = etykieta(wartosci, {}, "<i>f</i><sub><i>y</i></sub> =");
    Label8 = etykieta(wartosci, "Label8");
    Label8->setMinimumWidth(60);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8->setFrameShape(QFrame::StyledPanel);
    Label8->setFrameShadow(QFrame::Sunken);
    Label8->setContentsMargins(4, 2, 4, 2);
    QFont pogrubiona = Label8->font();
    pogrubiona.setBold(true);
    Label8->setFont(pogrubiona);
    g->addWidget(fy, 0, 0, Qt::AlignRight);
    g->addWidget(Label8, 0, 1);
    g->addWidget(etykieta(wartosci, {}, "MPa"), 0, 2);
    auto* gamma = etykieta(wartosci, {},
                           "<i>γ</i><sub>M0</sub> = <i>γ</i><sub>M1</sub> = <i>γ</i><sub>M</sub> =");
    Text4 = pole(wartosci, "Text4", 60);
    g->addWidget(gamma, 1, 0, Qt::AlignRight);
    g->addWidget(Text4, 1, 1);
    g->setColumnStretch(3, 1);

    siatka->addWidget(frmStal, 0, 0, Qt::AlignTop);
    siatka->addWidget(wartosci, 0, 1, Qt::AlignTop);
    siatka->setColumnStretch(1, 1);
    siatka->setRowStretch(1, 1);
    return w;
}

QWidget* VqConfig::zakladka_przekroju() {
    auto* w = new QWidget;
    auto* glowny = new QHBoxLayout(w);
    glowny->setContentsMargins(12, 12, 12, 12);
    glowny->setSpacing(16);

    // Section kinds, then the properties button and the forming method.
    auto* lewa = new QVBoxLayout;
    auto* rodzaje = new QGroupBox(w);
    rodzaje->setObjectName("frmRodzaj");
    auto* siatka_rodzajow = new QGridLayout(rodzaje);
    siatka_rodzajow->setSpacing(6);
    struct Rodzaj {
        Przycisk_obrazkowy** przycisk;
        const char* kod;
        void (VqConfig::*handler)();
    };
    const Rodzaj rodzaje_tab[6] = {
        {&cmbDTWA, "DTWA", &VqConfig::cmbDTWA_Click}, {&cmbDTSS, "DTSS", &VqConfig::cmbDTSS_Click},
        {&cmbRURP, "RURP", &VqConfig::cmbRURP_Click}, {&cmbRURA, "RURA", &VqConfig::cmbRURA_Click},
        {&cmbCWAL, "CWAL", nullptr},                  {&cmbCSPA, "CSPA", &VqConfig::cmbCSPA_Click},
    };
    for (int i = 0; i < 6; ++i) {
        const Rodzaj& r = rodzaje_tab[i];
        const QString kod = r.kod;
        auto* b = new Przycisk_obrazkowy(QString("cmb") + r.kod, obrazy::ROZMIAR_PRZEKROJU,
                                         [kod] { return obrazy::Przekroj(kod); }, {}, rodzaje, Qt::ToolButtonIconOnly);
        b->setFixedSize(58, 54);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        *r.przycisk = b;
        if (r.handler) connect(b, &QToolButton::clicked, this, r.handler);
        siatka_rodzajow->addWidget(b, i / 3, i % 3);
    }
    // The two channel kinds are not offered in this version.
    cmbCWAL->setEnabled(false);
    cmbCSPA->setEnabled(false);
    lewa->addWidget(rodzaje);

    frmMetoda_wyk = new QGroupBox(w);
    frmMetoda_wyk->setObjectName("frmMetoda_wyk");
    auto* met = new QVBoxLayout(frmMetoda_wyk);
    for (int i = 0; i < 2; ++i) {
        optWykon[i] = new QRadioButton(frmMetoda_wyk);
        optWykon[i]->setObjectName(nazwa("optWykon", i));
        met->addWidget(optWykon[i]);
        connect(optWykon[i], &QRadioButton::clicked, this, [this, i] { optWykon_Click(i); });
    }
    zachowaj_miejsce(frmMetoda_wyk);
    lewa->addWidget(frmMetoda_wyk);
    lewa->addStretch(1);
    cmdWlasciwosci = new Przycisk_obrazkowy("cmdWlasciwosci", QSize(32, 32),
                                            ikona(obrazy::Ikona::Wlasciwosci, 32), {}, w,
                                            Qt::ToolButtonTextBesideIcon);
    cmdWlasciwosci->setMinimumSize(196, 48);
    connect(cmdWlasciwosci, &QToolButton::clicked, this, &VqConfig::cmdWlasciwosci_Click);
    lewa->addWidget(cmdWlasciwosci);
    glowny->addLayout(lewa);

    // The rolled section lists and the dimension rows: a kind shows
    // either the lists or its rows.
    panel_list_ = new QWidget(w);
    auto* listy = new QGridLayout(panel_list_);
    listy->setContentsMargins(0, 0, 0, 0);
    listy->setVerticalSpacing(8);
    listy->setHorizontalSpacing(8);
    lblTypI = etykieta(panel_list_, "lblTypI");
    lblSize = etykieta(panel_list_, "lblSize");
    cmbTypI = new QComboBox(panel_list_);
    cmbTypI->setObjectName("cmbTypI");
    cmbTypI->setMaxVisibleItems(17);
    cmbSize = new QComboBox(panel_list_);
    cmbSize->setObjectName("cmbSize");
    cmbSize->setMaxVisibleItems(20);
    for (auto* c : {cmbTypI, cmbSize}) c->setFixedWidth(190);
    connect(cmbTypI, &QComboBox::activated, this, [this](int) { cmbTypI_Click(); });
    connect(cmbSize, &QComboBox::activated, this, [this](int) { cmbSize_Click(); });
    listy->addWidget(lblTypI, 0, 0);
    listy->addWidget(cmbTypI, 0, 1);
    listy->addWidget(lblSize, 1, 0);
    listy->addWidget(cmbSize, 1, 1);
    listy->setColumnStretch(2, 1);

    panel_wym_ = new QWidget(w);
    auto* dane = new QGridLayout(panel_wym_);
    dane->setContentsMargins(0, 0, 0, 0);
    dane->setHorizontalSpacing(2);
    dane->setVerticalSpacing(8);
    const int etyk_idx[5] = {0, 1, 2, 3, 10};
    const char* litery[5] = {"h", "b", "t", "t", "r"};
    const char* indeksy[4] = {"prof", "f", "f", "w"};
    const int jedn_idx[5] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i) {
        Label2[etyk_idx[i]] = litera(panel_wym_, nazwa("Label2", etyk_idx[i]), litery[i]);
        if (i < 4) Label4[i] = indeks(panel_wym_, nazwa("Label4", i), indeksy[i]);
        Text3[i] = pole(panel_wym_, nazwa("Text3", i));
        Label5[jedn_idx[i]] = etykieta(panel_wym_, nazwa("Label5", jedn_idx[i]), "mm");
        dane->addWidget(Label2[etyk_idx[i]], i, 0);
        if (i < 4) dane->addWidget(Label4[i], i, 1);
        dane->addWidget(Text3[i], i, 2);
        dane->addWidget(Label5[jedn_idx[i]], i, 3);
    }
    // What r is, under its field (the row itself has no room beside the sketch).
    lblPromien = etykieta(panel_wym_, "lblPromien");
    lblPromien->setWordWrap(true);
    dane->addWidget(lblPromien, 5, 0, 1, 5);
    dane->setColumnMinimumWidth(0, 20);
    dane->setColumnMinimumWidth(1, 34);
    dane->setColumnMinimumWidth(3, 30);
    dane->setColumnStretch(4, 1);
    // Only one of the two panels is shown at a time, so the one shown
    // takes the top of the column.
    auto* miejsce = new QVBoxLayout;
    miejsce->setContentsMargins(0, 8, 0, 0);
    miejsce->addWidget(panel_list_);
    miejsce->addWidget(panel_wym_);
    miejsce->addStretch(1);
    glowny->addLayout(miejsce, 1);

    Picture2 = new Obrazek("Picture2", w);
    Picture2->setFrameShape(QFrame::StyledPanel);
    bialy_podklad(Picture2);
    Picture2->ustaw(*imlWymiary, 1);
    Picture2->setFixedSize(imlWymiary->rozmiar(1) + QSize(4, 4));
    zachowaj_miejsce(Picture2);
    glowny->addWidget(Picture2, 0, Qt::AlignTop | Qt::AlignRight);
    return w;
}

QWidget* VqConfig::zakladka_sil() {
    auto* w = new QWidget;
    auto* glowny = new QHBoxLayout(w);
    glowny->setContentsMargins(14, 14, 14, 14);
    glowny->setSpacing(14);
    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(9);
    const char* glowne[10] = {"N", "M", "M", "V", "V", "M", "M", "M", "V", "V"};
    const char* ind[10] = {"", "ya", "za", "ya", "za", "s", "yb", "zb", "yb", "zb"};
    const char* jednostki[10] = {"kN", "kNm", "kNm", "kN", "kN", "kNm", "kNm", "kNm", "kN", "kN"};
    // The force fields take only what can make a number.
    auto* filtr = new app::Filtr_liczb(port_, this);
    for (int i = 0; i < 10; ++i) {
        Label6[i] = etykieta(w, nazwa("Label6", i),
                             *ind[i] ? z_indeksem(glowne[i], ind[i]) : QString("<i>%1</i> =").arg(glowne[i]));
        Label6[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text5[i] = pole(w, nazwa("Text5", i), 80);
        Text5[i]->installEventFilter(filtr);
        Label10[i] = etykieta(w, nazwa("Label10", i), jednostki[i]);
    }
    lblKoniec_a = etykieta(w, "lblKoniec_a");
    lblKoniec_b = etykieta(w, "lblKoniec_b");
    for (auto* l : {lblKoniec_a, lblKoniec_b}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    // N and Ms act along the whole member; the moments and shears at the
    // two ends: columns label, field, unit for end a, then for end b.
    auto wiersz = [&](int r, int i, int kol) {
        siatka->addWidget(Label6[i], r, kol);
        siatka->addWidget(Text5[i], r, kol + 1);
        siatka->addWidget(Label10[i], r, kol + 2);
    };
    wiersz(0, 0, 0);
    siatka->addItem(new QSpacerItem(0, 10), 1, 0);
    siatka->addWidget(lblKoniec_a, 2, 0, 1, 3);
    siatka->addWidget(lblKoniec_b, 2, 4, 1, 3);
    for (int k = 0; k < 4; ++k) {
        wiersz(3 + k, 1 + k, 0);
        wiersz(3 + k, 6 + k, 4);
    }
    siatka->addItem(new QSpacerItem(0, 10), 7, 0);
    wiersz(8, 5, 0);
    siatka->setColumnMinimumWidth(3, 18);
    siatka->setRowStretch(9, 1);
    // Torsion is not checked: its field stays disabled.
    for (QWidget* x : {static_cast<QWidget*>(Text5[5]), static_cast<QWidget*>(Label6[5]),
                       static_cast<QWidget*>(Label10[5])})
        x->setEnabled(false);
    glowny->addLayout(siatka);
    glowny->addStretch(1);

    Picture4 = new Obrazek("Picture4", w);
    Picture4->setFrameShape(QFrame::StyledPanel);
    bialy_podklad(Picture4);
    Picture4->setCursor(Qt::PointingHandCursor);
    Picture4->ustaw(*imlZnaki, 1);
    Picture4->setFixedSize(imlZnaki->rozmiar(1) + QSize(4, 4));
    connect(Picture4, &Obrazek::klikniety, this, &VqConfig::Picture4_Click);
    glowny->addWidget(Picture4, 0, Qt::AlignTop);
    return w;
}

QWidget* VqConfig::zakladka_elementu() {
    auto* w = new QWidget;
    auto* glowny = new QHBoxLayout(w);
    glowny->setContentsMargins(14, 14, 14, 14);
    glowny->setSpacing(18);
    const char* os[2] = {"y", "z"};
    for (int p = 0; p < 2; ++p) {
        auto* ramka = new QGroupBox(w);
        ramka->setObjectName(nazwa("frmPlaszczyzna", p));
        auto* g = new QGridLayout(ramka);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(8);
        Label9[p] = etykieta(ramka, nazwa("Label9", p));
        QFont f = Label9[p]->font();
        f.setBold(true);
        Label9[p]->setFont(f);
        lblDlugosc[p] = etykieta(ramka, nazwa("lblDlugosc", p));
        lblL[p] = etykieta(ramka, nazwa("lblL", p), QString("<i>L</i><sub><i>%1</i></sub> =").arg(os[p]));
        Text7[p] = pole(ramka, nazwa("Text7", p));
        lblMmL[p] = etykieta(ramka, nazwa("lblMmL", p), "mm");
        lblObciazenie[p] = etykieta(ramka, nazwa("lblObciazenie", p));
        cmbCharobcy[p] = new QComboBox(ramka);
        cmbCharobcy[p]->setObjectName(nazwa("cmbCharobcy", p));
        cmbCharobcy[p]->setMinimumWidth(190);
        lblMoment[p] = etykieta(ramka, nazwa("lblMoment", p));
        lblM3[p] = etykieta(ramka, nazwa("lblM3", p), QString("<i>M</i><sub><i>3%1</i></sub> =").arg(os[p]));
        Text8[p] = pole(ramka, nazwa("Text8", p));
        Text8[p]->installEventFilter(new app::Filtr_liczb(port_, Text8[p]));
        lblkNm[p] = etykieta(ramka, nazwa("lblkNm", p), "kNm");
        g->addWidget(Label9[p], 0, 0, 1, 4);
        g->addWidget(lblDlugosc[p], 1, 0, 1, 4);
        g->addWidget(lblL[p], 2, 1, Qt::AlignRight);
        g->addWidget(Text7[p], 2, 2);
        g->addWidget(lblMmL[p], 2, 3);
        g->addWidget(lblObciazenie[p], 3, 0, 1, 4);
        g->addWidget(cmbCharobcy[p], 4, 1, 1, 3);
        g->addWidget(lblMoment[p], 5, 0, 1, 4);
        g->addWidget(lblM3[p], 6, 1, Qt::AlignRight);
        g->addWidget(Text8[p], 6, 2);
        g->addWidget(lblkNm[p], 6, 3);
        g->setColumnMinimumWidth(0, 12);
        g->setRowStretch(7, 1);
        g->setColumnStretch(4, 1);
        for (QWidget* x : {static_cast<QWidget*>(lblMoment[p]), static_cast<QWidget*>(lblM3[p]),
                           static_cast<QWidget*>(Text8[p]), static_cast<QWidget*>(lblkNm[p])})
            zachowaj_miejsce(x);
        connect(cmbCharobcy[p], &QComboBox::currentIndexChanged, this, [this, p](int) { cmbCharobcy_Click(p); });
        glowny->addWidget(ramka, 1);
    }
    return w;
}

// ---------------------------------------------------------------- start-up

void VqConfig::Form_Load() {
    // 1. Centre the window; 2. read the settings and fill the fields
    // that the settings reader owns.
    Belka_mod::Centruj_forme(*this);
    core::Czytaj_ustawienia(model_, port_);
    wypelnij_pola_z_ustawien();
    // The buckling-length dialog offers its stored lengths until the
    // member tab's lengths change.
    model_.Dlugosci_zakladki_oferowane = {model_.Lycr, model_.Lzcr};

    // 3. Language.
    if (model_.jezyk == 1) {
        optGB->setChecked(true);
        optGB_Click();
    } else {
        optPL->setChecked(true);
        optPL_Click();
    }

    // 4. Print options and the first page number.
    (model_.BW0_Color1 != 0 ? Option2 : Option1)->setChecked(true);
    Text1->setText(fmt(model_.Numer_strony_do_druku, "###"));

    // 5. Titles.
    Text2->setText(QString::fromStdString(model_.Tytul_1));
    Text6->setText(QString::fromStdString(model_.Tytul_2));

    // 6. Default effective-length factors of the eight cases (cases 5 and
    // 7 stand for the frame calculation).
    model_.Mi_domyslne = {0.5f, 1, 2, 1, 0.7f, 3, 0, 3};

    // 7. The section tab starts empty.
    cmbTypI->hide();
    cmbSize->hide();
    lblTypI->hide();
    lblSize->hide();
    Picture2->hide();
    ukryj_wymiary();
    odswiez_panele();

    // 8. Steel: the grade's handler applies the table (the user grade
    // opens its dialog now).
    if (model_.Nr_stali == 6 && model_.Nazwa_stali_uzytkownika.empty())
        model_.Nazwa_stali_uzytkownika = model_.Nazwa_stali;
    if (model_.Nr_stali >= 0 && model_.Nr_stali <= 6) {
        optStal[model_.Nr_stali]->setChecked(true);
        optStal_Click(model_.Nr_stali);
    }
    Label8->setText(fmt(model_.Granica_plast, "####"));
    Text4->setText(fmt(model_.gamaM, "#0.00"));

    // 9. Task.
    const int zadanie = model_.Zadanie != 0 ? 1 : 0;
    optZadanie[zadanie]->setChecked(true);
    optZadanie_Click(zadanie);

    // 10. Member fields (the load kinds were set with the captions).
    Text7[0]->setText(fmt(model_.Lycr, "## ##0"));
    Text7[1]->setText(fmt(model_.Lzcr, "## ##0"));
    Text8[0]->setText(fmt(model_.M3y, "####0.00"));
    Text8[1]->setText(fmt(model_.M3z, "####0.00"));

    // 11. The member tab follows the task; the user first sees the
    // general data.
    przelacz_element(model_.Zadanie != 0);
    SSTab1->setCurrentIndex(1);

    // 12. Forming method.
    if (model_.Goraco_zimno == 0 || model_.Goraco_zimno == 1) {
        optWykon[model_.Goraco_zimno]->setChecked(true);
        optWykon_Click(model_.Goraco_zimno);
    }

    // 13. Catalogue index; 14. the section tab for the stored kind.
    Czytaj_indeks_katalogu();
    ladowanie_ = true;
    uloz_przekroj();
    ladowanie_ = false;
}

void VqConfig::wypelnij_pola_z_ustawien() {
    // Forces with the two decimals the settings file keeps.
    for (int i = 0; i < 10; ++i) Text5[i]->setText(fmt(model_.Sily[i], "###0.00"));
    const auto& d = model_.Wymiary;
    const float wym[4] = {d.Wym_h, d.Wym_b, d.Wym_tf, d.Wym_tw};
    for (int i = 0; i < 4; ++i) Text3[i]->setText(fmt(wym[i], "###0.0"));
    Text3[4]->setText(QString::fromStdString(core::liczba_krotka(d.Wym_r)));
    Picture4->ustaw(*imlZnaki, model_.nr_obrazka_znakow >= 1 && model_.nr_obrazka_znakow <= 3
                                   ? model_.nr_obrazka_znakow
                                   : 1);
}

void VqConfig::Czytaj_indeks_katalogu() {
    std::string blad;
    if (!section::Czytaj_indeks_katalogu(model_, &blad) && !blad.empty())
        port_.komunikat(blad, model_.jezyk == 1 ? "WARNING" : "UWAGA", core::Ikona::Wykrzyknik);
}

// ---------------------------------------------------------------- captions

void VqConfig::Ustaw_napisy() {
    for (auto* b : cmdOK) b->hide();
    for (auto* b : cmdKoniec) b->hide();
    const bool en = model_.jezyk == 1;
    auto t = [en](const char* pl, const char* gb) { return QString::fromUtf8(en ? gb : pl); };

    const char* zakladki[6][2] = {{"Konfiguracja", "Settings"}, {"Dane Ogólne", "General Data"},
                                  {"Stal", "Steel"},            {"Przekrój", "Section"},
                                  {"Siły", "Forces"},           {"Element", "Member"}};
    for (int i = 0; i < 6; ++i) SSTab1->setTabText(i, t(zakladki[i][0], zakladki[i][1]));
    lblPromien->setText(t("r - wewnętrzny promień naroża", "r - inner corner radius"));
    lblNumeracja->setText(t("Zacznij numerację drukowanych stron od", "Number the printed pages from"));
    mnuKoniec->setText(t("Koniec", "Quit"));
    Frame2->setTitle(t("Język", "Language"));
    Frame3->setTitle(t("Spawanie", "Welding"));
    Option3[0]->setText(t("Ręczne", "Manual"));
    Option3[1]->setText(t("Mechaniczne", "Mechanical"));
    Frame4->setTitle(t("Drukarka", "Printer"));
    Option1->setText(t("Czarno-biała", "Black && White"));
    Option2->setText(t("Kolorowa", "Colour"));
    cmdTlogo->setText(t("Zmień logo w wynikach", "Change Logo on Printouts"));
    Label7[0]->setText(t("Tytuł 1", "Title 1"));
    Label7[1]->setText(t("Tytuł 2", "Title 2"));
    frmZadanie->setTitle(t("Zadanie", "Task"));
    optZadanie[0]->setText(t("Sprawdzenie przekroju", "Check cross-section"));
    optZadanie[1]->setText(t("Sprawdzenie elementu", "Check member"));
    frmStal->setTitle(t("Stal", "Steel grade"));
    optStal[6]->setText(t("inna", "other"));
    cmdWlasciwosci->setText(t("Właściwości\nprzekroju", "Section\nproperties"));
    frmMetoda_wyk->setTitle(t("Profilowane", "Formed"));
    optWykon[0]->setText(t("- na gorąco", "- hot rolled"));
    optWykon[1]->setText(t("- na zimno", "- cold formed"));
    Label9[0]->setText(t("Płaszczyzna xz", "Plane xz"));
    Label9[1]->setText(t("Płaszczyzna xy", "Plane xy"));
    for (int p = 0; p < 2; ++p) {
        lblDlugosc[p]->setText(t("Długość zginania", "Bending Length"));
        lblObciazenie[p]->setText(t("Obciążenie", "Load"));
        lblMoment[p]->setText(t("Moment przęsłowy", "Interm. Bending Moment"));
    }

    // Window-own labels beside the captions of the table.
    lblTypI->setText(t("Rodzina", "Family"));
    lblSize->setText(t("Rozmiar", "Size"));
    lblKoniec_a->setText(t("Koniec a", "End a"));
    lblKoniec_b->setText(t("Koniec b", "End b"));
    SSTab1->widget(3)->findChild<QGroupBox*>("frmRodzaj")->setTitle(t("Rodzaj przekroju", "Section kind"));
    SSTab1->widget(2)->findChild<QGroupBox*>("frmWartosci")->setTitle(t("Wartości obliczeniowe", "Design values"));
    for (int p = 0; p < 2; ++p) Text7[p]->setToolTip(t("Całkowita liczba milimetrów", "Whole millimetres"));
    Picture4->setToolTip(t("Kliknij, aby zobaczyć następny rysunek", "Click for the next picture"));
    struct Podpowiedz {
        Przycisk_obrazkowy* b;
        const char *pl, *gb;
    };
    for (const Podpowiedz& p : {Podpowiedz{cmbDTWA, "Dwuteownik walcowany", "Rolled I-section"},
                                Podpowiedz{cmbDTSS, "Dwuteownik spawany", "Welded I-section"},
                                Podpowiedz{cmbRURP, "Rura prostokątna", "Rectangular hollow section"},
                                Podpowiedz{cmbRURA, "Rura okrągła", "Circular hollow section"},
                                Podpowiedz{cmbCWAL, "Ceownik walcowany", "Rolled channel"},
                                Podpowiedz{cmbCSPA, "Ceownik spawany", "Welded channel"}})
        p.b->setToolTip(t(p.pl, p.gb));
    if (cmbTypI->count() == 17) cmbTypI->setItemText(16, t("inne HE", "other HE"));

    // Load kinds of both planes; selecting the stored kind runs the
    // handler of each list.
    const char* obc[3][2] = {{"Bez obciążenia", "No loads"},
                             {"Obciążenie równomierne", "U.D.L."},
                             {"Obciążenie skupione", "Point Load"}};
    for (int p = 0; p < 2; ++p) {
        cmbCharobcy[p]->clear();
        for (auto& o : obc) cmbCharobcy[p]->addItem(t(o[0], o[1]));
    }
    cmbCharobcy[0]->setCurrentIndex(model_.Charobcy >= 0 && model_.Charobcy <= 2 ? model_.Charobcy : -1);
    cmbCharobcy[1]->setCurrentIndex(model_.Charobcz >= 0 && model_.Charobcz <= 2 ? model_.Charobcz : -1);

    SSTab1->setCurrentIndex(0);
    const int j = en ? 1 : 0;
    cmdOK[j]->show();
    cmdKoniec[j]->show();
}

// ---------------------------------------------------------------- handlers

void VqConfig::optPL_Click() {
    model_.jezyk = 0;
    tlumacz_->Ustaw_jezyk_qt();
    Ustaw_napisy();
    // The renderer kept ready words its reasons in the language of the run.
    if (gotowosc_renderera_) gotowosc_renderera_->start();
}

void VqConfig::optGB_Click() {
    model_.jezyk = 1;
    tlumacz_->Ustaw_jezyk_qt();
    Ustaw_napisy();
    if (gotowosc_renderera_) gotowosc_renderera_->start();
}

void VqConfig::Picture1_Click(int index) {
    model_.jezyk = static_cast<core::int16>(index);
    if (index == 0) {
        optPL->setChecked(true);
        optPL_Click();
    } else {
        optGB->setChecked(true);
        optGB_Click();
    }
}

void VqConfig::optStal_Click(int index) {
    model_.Nr_stali = static_cast<core::int16>(index);
    // Choosing the user grade asks for it anew.
    model_.Stal_uzytkownika_przyjeta = 0;
    Ustaw_stal(model_.Nr_stali);
    pokaz_fy();
}

void VqConfig::pokaz_fy() { Label8->setText(fmt(model_.Granica_plast, "###0")); }

void VqConfig::optWykon_Click(int index) { model_.Goraco_zimno = static_cast<core::int16>(index); }

void VqConfig::optZadanie_Click(int index) {
    model_.Zadanie = static_cast<core::int16>(index);
    przelacz_element(index == 1);
}

void VqConfig::przelacz_element(bool czynny) {
    SSTab1->ustaw_czynna(ZAKLADKA_ELEMENTU, czynny);
    for (int i = 6; i <= 9; ++i) {
        Text5[i]->setEnabled(czynny);
        Label6[i]->setEnabled(czynny);
        Label10[i]->setEnabled(czynny);
    }
    lblKoniec_b->setEnabled(czynny);
}

void VqConfig::ukryj_wymiary() {
    for (int i = 0; i < 5; ++i) {
        Label2[i < 4 ? i : 10]->hide();
        if (i < 4) Label4[i]->hide();
        Text3[i]->hide();
        Label5[i < 4 ? i : 7]->hide();
    }
    lblPromien->hide();
}

void VqConfig::pokaz_wiersze_wymiarow(std::initializer_list<int> wiersze) {
    ukryj_wymiary();
    for (int i : wiersze) {
        Label2[i < 4 ? i : 10]->show();
        if (i < 4) Label4[i]->show();
        Text3[i]->show();
        Label5[i < 4 ? i : 7]->show();
        if (i == 4) lblPromien->show();
    }
}

// A panel is shown while one of its controls is, so that the one hidden
// under it never loses its clicks.
void VqConfig::odswiez_panele() {
    auto jakis = [](QWidget* panel) {
        for (auto* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden()) return true;
        return false;
    };
    panel_list_->setVisible(jakis(panel_list_));
    panel_wym_->setVisible(jakis(panel_wym_));
}

void VqConfig::pokaz_szkic(int k) {
    Picture2->ustaw(*imlWymiary, k);
    Picture2->show();
}

void VqConfig::wypelnij_rodziny() {
    if (cmbTypI->count() == 0) {
        QSignalBlocker blok(cmbTypI);
        for (int i = 0; i < 16; ++i) cmbTypI->addItem(kRodziny[i]);
        cmbTypI->addItem(model_.jezyk == 1 ? "other HE" : "inne HE");
    }
    QSignalBlocker blok(cmbTypI);
    cmbTypI->setCurrentIndex(model_.Typ_profilu >= 1 && model_.Typ_profilu <= 17 ? model_.Typ_profilu - 1 : -1);
}

// The section tab of the stored kind at start-up; unlike the buttons it
// also hides the forming frame of the welded kinds. Other codes leave
// the tab empty.
void VqConfig::uloz_przekroj() {
    const std::string& k = model_.Kod_przekroju;
    struct {
        Przycisk_obrazkowy* b;
        const char* kod;
    } przyciski[] = {{cmbDTWA, "DTWA"}, {cmbDTSS, "DTSS"}, {cmbRURP, "RURP"},
                     {cmbRURA, "RURA"}, {cmbCWAL, "CWAL"}, {cmbCSPA, "CSPA"}};
    for (auto& p : przyciski)
        if (k == p.kod) p.b->setChecked(true);
    if (k == "DTWA") {
        cmbDTWA_Click();
    } else if (k == "DTSS" || k == "CSPA") {
        k == "DTSS" ? cmbDTSS_Click() : cmbCSPA_Click();
        frmMetoda_wyk->hide();
    } else if (k == "RURP") {
        cmbRURP_Click();
    } else if (k == "RURA") {
        cmbRURA_Click();
    }
}

void VqConfig::cmbDTWA_Click() {
    model_.Kod_przekroju = "DTWA";
    cmbDTWA->setChecked(true);
    ukryj_wymiary();
    Picture2->hide();
    lblTypI->show();
    cmbTypI->show();
    wypelnij_rodziny();
    frmMetoda_wyk->hide();
    Ustaw_rodzine();
    odswiez_panele();
}

// The section tab of a welded section or a tube: its dimension rows, the
// subscripts it leaves out, the letter of the first row and its sketch.
void VqConfig::uloz_wymiary(const char* kod, Przycisk_obrazkowy* przycisk,
                            std::initializer_list<int> wiersze, std::initializer_list<int> bez_indeksu,
                            const char* litera, int szkic) {
    model_.Kod_przekroju = kod;
    przycisk->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(lblTypI), static_cast<QWidget*>(cmbTypI),
                       static_cast<QWidget*>(lblSize), static_cast<QWidget*>(cmbSize)})
        w->hide();
    pokaz_wiersze_wymiarow(wiersze);
    for (int i : bez_indeksu) Label4[i]->hide();
    Label2[0]->setText(litera);
    pokaz_szkic(szkic);
    odswiez_panele();
}

void VqConfig::cmbDTSS_Click() { uloz_wymiary("DTSS", cmbDTSS, {0, 1, 2, 3}, {}, "h", 1); }

void VqConfig::cmbCSPA_Click() { uloz_wymiary("CSPA", cmbCSPA, {0, 1, 2, 3}, {}, "h", 4); }

void VqConfig::cmbRURP_Click() {
    uloz_wymiary("RURP", cmbRURP, {0, 1, 2, 4}, {0, 2}, "h", 2);
    frmMetoda_wyk->show();
}

void VqConfig::cmbRURA_Click() {
    uloz_wymiary("RURA", cmbRURA, {0, 3}, {0, 3}, "D", 3);
    frmMetoda_wyk->show();
}

void VqConfig::Ustaw_rodzine() {
    if (model_.Typ_profilu != 0) {
        lblSize->show();
        cmbSize->show();
    }
    odswiez_panele();
    if (model_.Typ_profilu < 1 || model_.Typ_profilu > 17) return;
    section::Lista_rozmiarow lista = section::Ustaw_rodzine(model_);
    {
        // Filling the list must not store a size of its own.
        QSignalBlocker blok(cmbSize);
        cmbSize->clear();
        for (const auto& p : lista.pozycje) cmbSize->addItem(QString::fromStdString(p));
        // A stored size that the list does not hold selects nothing: it is
        // never replaced by another size behind the user's back.
        const int n = cmbSize->count();
        const int k = model_.Rozmiar_profilu;
        cmbSize->setCurrentIndex(k >= 1 && k <= n ? k - 1 : -1);
    }
    if (!lista.blad.empty()) port_.komunikat(lista.blad, model_.jezyk == 1 ? "WARNING" : "UWAGA", core::Ikona::Wykrzyknik);
    // The size stored in the settings is named at start-up; after a change
    // of family the empty size box says it.
    else if (!lista.brak_rozmiaru.empty() && ladowanie_)
        port_.komunikat(lista.brak_rozmiaru, model_.jezyk == 1 ? "WARNING" : "UWAGA", core::Ikona::Wykrzyknik);
}

void VqConfig::cmbTypI_Click() {
    if (cmbTypI->currentIndex() < 0) return;
    model_.Typ_profilu = static_cast<core::int16>(cmbTypI->currentIndex() + 1);
    Ustaw_rodzine();
}

void VqConfig::cmbSize_Click() {
    if (cmbSize->currentIndex() < 0) return;
    model_.Rozmiar_profilu = static_cast<core::int16>(cmbSize->currentIndex() + 1);
}

bool VqConfig::Moment_widoczny(int p) const { return cmbCharobcy[p]->currentIndex() != 0; }

void VqConfig::cmbCharobcy_Click(int p) {
    const bool widoczny = Moment_widoczny(p);
    for (QWidget* x : {static_cast<QWidget*>(lblMoment[p]), static_cast<QWidget*>(lblM3[p]),
                       static_cast<QWidget*>(Text8[p]), static_cast<QWidget*>(lblkNm[p])})
        x->setVisible(widoczny);
}

void VqConfig::Picture4_Click() {
    model_.nr_obrazka_znakow = static_cast<core::int16>(
        model_.nr_obrazka_znakow >= 1 && model_.nr_obrazka_znakow < 3 ? model_.nr_obrazka_znakow + 1 : 1);
    Picture4->ustaw(*imlZnaki, model_.nr_obrazka_znakow);
}

void VqConfig::cmdWlasciwosci_Click() {
    if (Zbierz_dane()) port_.okno_modalne("Vq_Hm4", model_);
}

void VqConfig::cmdTlogo_Click() { port_.okno_modalne("Vqlogo", model_); }

void VqConfig::mnubelkac_Click() {
    model_.Tytul_1 = Text2->text().toStdString();
    model_.Tytul_2 = Text6->text().toStdString();
    port_.okno_modalne("Belkac_dane", model_);
}

void VqConfig::Trzymaj_renderer_w_gotowosci(bool tak) {
    if (tak && !gotowosc_renderera_) {
        gotowosc_renderera_ = new QTimer(this);
        gotowosc_renderera_->setSingleShot(true);
        gotowosc_renderera_->setInterval(ZWLOKA_RENDERERA_MS);
        connect(gotowosc_renderera_, &QTimer::timeout, this, [this] {
            // One of the same language already waiting is kept.
            if (isVisible() && !zamykanie_) report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, model_.jezyk);
        });
        if (isVisible()) gotowosc_renderera_->start();
    } else if (!tak && gotowosc_renderera_) {
        delete gotowosc_renderera_;
        gotowosc_renderera_ = nullptr;
        report::Porzuc_przygotowany_renderer();
    }
}

VqConfig::~VqConfig() {
    if (gotowosc_renderera_) report::Porzuc_przygotowany_renderer();
}

void VqConfig::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (gotowosc_renderera_) gotowosc_renderera_->start();
}

void VqConfig::cmdOK_Click() {
    // The preview's renderer starts with the run, unless one is ready
    // already; the results window gives it its job. A run that stops
    // before the results ends it, or keeps it for the next run.
    report::Przygotuj_renderer(Vq_Wyniki::dodatkowe_argumenty, model_.jezyk);
    struct Po_obliczeniu {
        QTimer* gotowosc;
        ~Po_obliczeniu() {
            if (gotowosc) gotowosc->start();
            else report::Porzuc_przygotowany_renderer();
        }
    } po{gotowosc_renderera_};
    const QString tytul_1 = Text2->text();
    const core::Wynik_obliczen w = core::Oblicz(model_, port_, Kroki());
    // The steel of the run may have come through the user-steel dialog.
    pokaz_fy();
    // The titles edited in the results window come back to their fields,
    // so the next compute keeps them (an empty first title stays empty
    // rather than taking the placeholder the report used).
    if (w.koniec == core::Koniec_obliczen::Wyniki) {
        const QString t1 = QString::fromStdString(model_.Tytul_1);
        if (!(tytul_1.isEmpty() && (t1 == "Obliczenia testowe" || t1 == "Test calculations"))) Text2->setText(t1);
        Text6->setText(QString::fromStdString(model_.Tytul_2));
    }
}

void VqConfig::cmdKoniec_Click() {
    // Closing a shown window ends the program (the last window closed).
    close();
    if (!isHidden()) hide();
}

void VqConfig::closeEvent(QCloseEvent* e) {
    // The quit button, the menu item and the window manager's close all
    // come here: the settings are written once, then the window goes.
    if (!zamykanie_) {
        core::Zapisz_ustawienia(model_, port_);
        zamykanie_ = true;
    }
    if (gotowosc_renderera_) {
        gotowosc_renderera_->stop();
        report::Porzuc_przygotowany_renderer();
    }
    e->accept();
}

void VqConfig::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        cmdKoniec_Click();
        return;
    }
    // Return computes, wherever the focus is (a list keeps its own).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        cmdOK_Click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- input

void VqConfig::Ustaw_stal(core::int16 g) { core::Ustaw_stal(model_, port_, g); }

core::Dane_okna VqConfig::Pola() const {
    core::Dane_okna p;
    auto tekst = [](const QLineEdit* e) { return e->text().toStdString(); };
    p.Text2 = tekst(Text2);
    p.Text6 = tekst(Text6);
    for (int i = 0; i < 5; ++i) p.Text3[i] = tekst(Text3[i]);
    for (int i = 0; i < 10; ++i) p.Text5[i] = tekst(Text5[i]);
    p.Text4 = tekst(Text4);
    p.Zadanie = optZadanie[1]->isChecked() ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        p.Text7[k] = tekst(Text7[k]);
        p.Charobc[k] = cmbCharobcy[k]->currentIndex();
        p.Text8[k] = tekst(Text8[k]);
        p.Moment_widoczny[k] = Moment_widoczny(k);
    }
    return p;
}

bool VqConfig::Zbierz_dane() {
    core::Odmowa o;
    if (core::Zbierz_dane(model_, port_, Pola(), Kroki(), &o)) {
        pokaz_fy();
        return true;
    }
    przejdz_do(o);
    return false;
}

// After a refused input: the tab of the field, the field selected.
void VqConfig::przejdz_do(const core::Odmowa& o) {
    if (SSTab1->czynna(o.zakladka)) SSTab1->setCurrentIndex(o.zakladka);
    if (o.kontrolka.empty()) return;
    if (auto* w = findChild<QWidget*>(QString::fromStdString(o.kontrolka))) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

bool VqConfig::Szkic_widoczny() const {
    const std::string& k = model_.Kod_przekroju;
    return k == "DTSS" || k == "RURP" || k == "RURA" || k == "CSPA";
}

void VqConfig::zapisz_szkic(core::Model& m) {
    if (!Szkic_widoczny()) return;
    const std::string& k = m.Kod_przekroju;
    const int nr = k == "DTSS" ? 1 : k == "RURP" ? 2 : k == "RURA" ? 3 : 4;
    // Drawn again at a size fit for the printed report.
    QPixmap szkic = obrazy::Szkic_wymiarow(nr, obrazy::SKALA_SZKICU_RAPORTU, obrazy::LITERY_SZKICU_RAPORTU);
    compute::Zapisz_szkic_wymiarow(szkic, port_, m.jezyk);
}

core::Kroki_obliczen VqConfig::Kroki() {
    // The program's steps; the window reads its own fields.
    core::Kroki_obliczen k = compute::Kroki_programu();
    k.Opcja_czarno_biala = [this] { return Option1->isChecked(); };
    k.Tekst_numeru_strony = [this] { return Text1->text().toStdString(); };
    k.Zbierz_dane = [this](core::Model&, core::Port&) { return Zbierz_dane(); };
    k.Zapisz_szkic_wymiarow = [this](core::Model& m) { zapisz_szkic(m); };
    return k;
}
