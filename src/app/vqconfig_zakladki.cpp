// The main window's tabs, its buttons and its menu, as they are built.
#include "app/vqconfig.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/pole_wiersza.h"
#include "app/vqconfig_wspolne.h"
#include "core/model.h"

using namespace app::vqconfig;

namespace {

// Builds the object names of indexed controls, e.g. nazwa("cmdOK", 1) gives "cmdOK(1)", so each
// copy of an arrayed control gets its own name.
QString nazwa(const char* rdzen, int i) { return QString("%1(%2)").arg(rdzen).arg(i); }

QLabel* etykieta(QWidget* rodzic, const QString& obj, const QString& tekst = {}) {
    // A quantity with its italics and subscript needs no text document.
    auto* l = tekst.startsWith("<i>") ? new app::Etykieta_wzoru(tekst, rodzic) : new QLabel(tekst, rodzic);
    // An empty name, as for the fy and unit labels, leaves the object name unset. Any text not
    // starting with "<i>", including an empty one, makes a plain QLabel.
    if (!obj.isEmpty()) l->setObjectName(obj);
    return l;
}

// A button's picture, drawn when the button is first shown.
std::function<QPixmap()> ikona(obrazy::Ikona i, int rozmiar) {
    // i and rozmiar are captured by value, so the closure still works when the picture is drawn
    // long after this call has returned.
    return [i, rozmiar] { return obrazy::Ikona_przycisku(i, rozmiar); };
}

// A picture's white ground, by the palette (a style sheet would give the
// widget a style of its own, costly to build).
void bialy_podklad(QWidget* w) {
    // Changes a copy of the palette and sets it back, so only the Window role differs from what
    // the widget already had.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    // Without auto-fill, Qt does not paint the Window colour behind the widget and the white
    // ground would not appear.
    w->setAutoFillBackground(true);
}

// The letter of a quantity (italic serif) and its subscript.
QLabel* litera(QWidget* rodzic, const QString& obj, const QString& tekst) {
    // A short text such as "h" does not start with "<i>", so this is a plain QLabel whose font is
    // replaced below.
    auto* l = etykieta(rodzic, obj, tekst);
    // The font is built from scratch, so only the family, the italics and the size are set here.
    // Nothing else is taken from the label's font.
    QFont f("DejaVu Serif");
    f.setItalic(true);
    // The size is taken from the label's current font, so the letter is 1.5 points larger than the
    // surrounding text.
    f.setPointSizeF(l->font().pointSizeF() + 1.5);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
// The subscript is 1 point smaller than the text and sits at the bottom of its cell. The 1 px
// bottom margin keeps it just above the cell's lower edge, next to the larger letter.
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

// A numeric entry field: right-aligned, with a fixed width of 90 px unless another width is given,
// so the columns of fields line up.
QLineEdit* pole(QWidget* rodzic, const QString& obj, int szerokosc = 90) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(obj);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(szerokosc);
    return e;
}

// A widget changed this way keeps its space in the layout while hidden, so its neighbours do not
// move when it is shown or hidden.
void zachowaj_miejsce(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// "M<sub>ya</sub> =" for the force labels.
QString z_indeksem(const QString& glowna, const QString& ind) {
    // The two-argument arg fills %1 and %2 in one pass, so a "%" inside the main letter could not
    // be mistaken for the second marker.
    return QString("<i>%1</i><sub><i>%2</i></sub> =").arg(glowna, ind);
}

}  // namespace

// ---------------------------------------------------------------- layout

void VqConfig::zbuduj() {
    // The sketches and sign pictures are drawn when first shown.
    std::vector<Lista_obrazow::Rysunek> szkice, znaki;
    // Four dimension sketches, k = 1 to 4, and three sign pictures, k = 1 to 3, all of one fixed
    // size. Each closure holds its own copy of k.
    for (int k = 1; k <= 4; ++k)
        szkice.push_back(
            {QSize(obrazy::SZEROKOSC_SZKICU, obrazy::WYSOKOSC_SZKICU), [k] { return obrazy::Szkic_wymiarow(k); }});
    for (int k = 1; k <= 3; ++k)
        znaki.push_back({QSize(obrazy::SZEROKOSC_ZNAKOW, obrazy::WYSOKOSC_ZNAKOW), [k] { return obrazy::Znaki(k); }});
    // Both lists are parented to the window and must exist before the section and forces tabs are
    // built, because those tabs read imlWymiary and imlZnaki.
    imlWymiary = new Lista_obrazow("imlWymiary", std::move(szkice), this);
    imlZnaki = new Lista_obrazow("imlZnaki", std::move(znaki), this);

    // Every page, the bottom buttons and the tab widget hang under this central widget, laid out
    // top to bottom.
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
    // After this insertion the indices are Konfiguracja 0, Dane Ogólne 1, Stal 2, Przekrój 3, Siły
    // 4 and Element 5. ZAKLADKA_ELEMENTU and the check for index 2 below rely on this order.
    SSTab1->insertTab(0, zakladka_konfiguracji(), "Konfiguracja");
    SSTab1->addTab(zakladka_stali(), "Stal");
    SSTab1->addTab(zakladka_przekroju(), "Przekrój");
    SSTab1->addTab(zakladka_sil(), "Siły");
    SSTab1->addTab(zakladka_elementu(), "Element");
    // The steel tab shows the yield strength for the section as it now is.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int k) {
        // The signal is connected only after every page is in place, so the index changes caused
        // by adding and inserting pages never call pokaz_fy.
        if (k == 2) pokaz_fy();
    });
    // Stretch 1 gives the tab widget all spare height, and the button row keeps its natural
    // height.
    uklad->addWidget(SSTab1, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    // Two buttons per action: index 0 has the Polish caption and index 1 the English one, and both
    // copies call the same handler.
    const char* oblicz[2] = {"Oblicz", "Compute"};
    const char* koniec[2] = {"Koniec", "Quit"};
    for (int i = 0; i < 2; ++i) {
        cmdOK[i] = new Przycisk_obrazkowy(nazwa("cmdOK", i), QSize(24, 24), ikona(obrazy::Ikona::Oblicz, 24), oblicz[i],
                                          srodek, Qt::ToolButtonTextBesideIcon);
        // The minimum size keeps the 24 px icon and the longer of the captions readable.
        cmdOK[i]->setMinimumSize(120, 36);
        connect(cmdOK[i], &QToolButton::clicked, this, &VqConfig::cmdOK_Click);
        dol->addWidget(cmdOK[i]);
    }
    for (int i = 0; i < 2; ++i) {
        cmdKoniec[i] = new Przycisk_obrazkowy(nazwa("cmdKoniec", i), QSize(24, 24), ikona(obrazy::Ikona::Koniec, 24),
                                              koniec[i], srodek, Qt::ToolButtonTextBesideIcon);
        cmdKoniec[i]->setMinimumSize(120, 36);
        connect(cmdKoniec[i], &QToolButton::clicked, this, &VqConfig::cmdKoniec_Click);
        dol->addWidget(cmdKoniec[i]);
    }
    uklad->addLayout(dol);
    // The main window takes ownership of srodek, and with it of every page and button below it.
    setCentralWidget(srodek);

    // The caption holds non-ASCII letters, so it is decoded explicitly as UTF-8.
    mnubelkac = new QAction(QString::fromUtf8("Belka ciągła"), this);
    mnubelkac->setObjectName("mnubelkac");
    mnuKoniec = new QAction("Koniec/End", this);
    mnuKoniec->setObjectName("mnuKoniec");
    // The actions are placed straight on the menu bar, without a drop-down menu, so one click
    // triggers them.
    menuBar()->addAction(mnubelkac);
    menuBar()->addAction(mnuKoniec);
    connect(mnubelkac, &QAction::triggered, this, &VqConfig::mnubelkac_Click);
    connect(mnuKoniec, &QAction::triggered, this, &VqConfig::mnuKoniec_Click);

    // Room for the captions of both languages and every section kind (the
    // window's tests lay out every page in both languages and see that it
    // fits); the pages are laid out as they are shown.
    setFixedSize(sizeHint().expandedTo(QSize(780, 520)));
}

// The page is created without a parent. It becomes a child of the tab widget when zbuduj adds it.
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
    // The flag list is parented to the window, so it outlives this local pointer. Its first
    // picture is Flaga(0) and is reached with index 1.
    auto* flagi = new Lista_obrazow(
        "imlFlagi",
        {{QSize(44, 26), [] { return obrazy::Flaga(0); }}, {QSize(44, 26), [] { return obrazy::Flaga(1); }}}, this);
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new Obrazek(nazwa("Picture1", i), Frame2);
        // The list is addressed from 1 here, as everywhere in these calls, so Picture1[0] shows
        // Flaga(0) and Picture1[1] shows Flaga(1).
        Picture1[i]->ustaw(*flagi, i + 1);
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each flag reports its own index to Picture1_Click.
        connect(Picture1[i], &Obrazek::klikniety, this, [this, i] { Picture1_Click(i); });
    }
    jezyki->addWidget(Picture1[0], 0, 0);
    jezyki->addWidget(optPL, 0, 1);
    jezyki->addWidget(Picture1[1], 1, 0);
    jezyki->addWidget(optGB, 1, 1);
    // The empty stretching column 2 keeps each flag and its radio button packed to the left.
    jezyki->setColumnStretch(2, 1);
    // clicked fires only on a user action, not on setChecked, so setting the language from code
    // does not rerun these handlers.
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
    // The two welding buttons share Frame3 as parent, which makes them mutually exclusive. The
    // first one starts checked.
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
    // The box stays in the grid while hidden, so its controls still exist and can hold values.
    Frame4->hide();

    cmdTlogo = new Przycisk_obrazkowy("cmdTlogo", QSize(32, 32), ikona(obrazy::Ikona::Logo, 32),
                                      "Zmień logo w wynikach", w, Qt::ToolButtonTextBesideIcon);
    cmdTlogo->setMinimumHeight(44);
    connect(cmdTlogo, &QToolButton::clicked, this, &VqConfig::cmdTlogo_Click);

    siatka->addWidget(Frame2, 0, 0);
    siatka->addWidget(Frame3, 1, 0);
    siatka->addWidget(Frame4, 2, 0);
    // Top-left alignment keeps the logo button at its own size next to the language box, instead
    // of filling the cell.
    siatka->addWidget(cmdTlogo, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    siatka->setColumnStretch(0, 0);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnMinimumWidth(0, 240);
    // The empty stretching row 3 pushes every box to the top of the page.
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
    for (QLineEdit* t : {Text2, Text6}) app::Pole_jednowierszowe(t);  // a pasted line break is a blank
    // The two captions are created empty.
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
        // Each button passes its own index, captured by value, to optZadanie_Click.
        connect(optZadanie[i], &QRadioButton::clicked, this, [this, i] { optZadanie_Click(i); });
    }
    // A 12 px spacer row separates the two text lines from the task box.
    siatka->addItem(new QSpacerItem(0, 12), 2, 0);
    // The box spans both columns, but left alignment keeps it at its own width of at least 260 px
    // instead of the full row.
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
    // Seven buttons: the six named grades, then "inna" at index 6. The i < 6 test keeps the loop
    // from reading past the six names.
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
    // A label with no object name.
    auto* fy = etykieta(wartosci, {}, "<i>f</i><sub><i>y</i></sub> =");
    // The bold, sunken frame marks Label8 as a displayed value, not an input. Its text starts
    // empty.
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
    auto* gamma = etykieta(wartosci, {}, "<i>γ</i><sub>M0</sub> = <i>γ</i><sub>M1</sub> = <i>γ</i><sub>M</sub> =");
    Text4 = pole(wartosci, "Text4", 60);
    g->addWidget(gamma, 1, 0, Qt::AlignRight);
    g->addWidget(Text4, 1, 1);
    // Hidden at first and wrapping across all four columns. The 300 px minimum width stops it from
    // wrapping into a tall narrow column.
    lblFy40 = etykieta(wartosci, "lblFy40");
    lblFy40->setWordWrap(true);
    lblFy40->setMinimumWidth(300);
    lblFy40->hide();
    g->addWidget(lblFy40, 2, 0, 1, 4);
    // The empty stretching column 3 keeps the value columns packed to the left.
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
    // Each entry holds the address of the window's own button field, so the loop can store the new
    // button there, and an optional click handler.
    struct Rodzaj {
        Przycisk_obrazkowy** przycisk;
        const char* kod;
        void (VqConfig::*handler)();
    };
    // CWAL has no handler, so its button is never connected.
    const Rodzaj rodzaje_tab[6] = {
        {&cmbDTWA, "DTWA", &VqConfig::cmbDTWA_Click},
        {&cmbDTSS, "DTSS", &VqConfig::cmbDTSS_Click},
        {&cmbRURP, "RURP", &VqConfig::cmbRURP_Click},
        {&cmbRURA, "RURA", &VqConfig::cmbRURA_Click},
        {&cmbCWAL, "CWAL", nullptr},
        {&cmbCSPA, "CSPA", &VqConfig::cmbCSPA_Click},
    };
    for (int i = 0; i < 6; ++i) {
        const Rodzaj& r = rodzaje_tab[i];
        const QString kod = r.kod;
        // The object name is "cmb" plus the code, e.g. "cmbDTWA". The code is captured as a
        // QString so the section picture can be drawn later.
        auto* b = new Przycisk_obrazkowy(
            QString("cmb") + r.kod, obrazy::ROZMIAR_PRZEKROJU, [kod] { return obrazy::Przekroj(kod); }, {}, rodzaje,
            Qt::ToolButtonIconOnly);
        b->setFixedSize(58, 54);
        b->setCheckable(true);
        // All six buttons share the rodzaje box as parent, so auto-exclusivity lets only one
        // section kind stay checked.
        b->setAutoExclusive(true);
        *r.przycisk = b;
        if (r.handler) connect(b, &QToolButton::clicked, this, r.handler);
        // Three buttons per row: i / 3 is the row and i % 3 the column, so i = 4 (CWAL) lands in
        // row 1, column 1.
        siatka_rodzajow->addWidget(b, i / 3, i % 3);
    }
    // The two channel kinds are not offered in this version.
    cmbCWAL->setEnabled(false);
    // CSPA keeps its handler connected, but a disabled button cannot be clicked.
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
    // Hiding the forming box keeps its space, so the properties button below it does not jump.
    zachowaj_miejsce(frmMetoda_wyk);
    lewa->addWidget(frmMetoda_wyk);
    lewa->addStretch(1);
    cmdWlasciwosci = new Przycisk_obrazkowy("cmdWlasciwosci", QSize(32, 32), ikona(obrazy::Ikona::Wlasciwosci, 32), {},
                                            w, Qt::ToolButtonTextBesideIcon);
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
    // activated fires only on a user choice, not when the code sets the current index, so
    // refilling the lists does not call these handlers.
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
    // The five rows use Label2 indices 0, 1, 2, 3 and 10 and Label5 indices 0, 1, 2, 3 and 7,
    // while Text3 uses 0 to 4. For i = 4 the row holds Label2(10) "r", Text3[4] and Label5(7)
    // "mm".
    const int etyk_idx[5] = {0, 1, 2, 3, 10};
    const char* litery[5] = {"h", "b", "t", "t", "r"};
    const char* indeksy[4] = {"prof", "f", "f", "w"};
    const int jedn_idx[5] = {0, 1, 2, 3, 7};
    for (int i = 0; i < 5; ++i) {
        Label2[etyk_idx[i]] = litera(panel_wym_, nazwa("Label2", etyk_idx[i]), litery[i]);
        // Only the first four rows have a subscript, so the r row leaves column 1 empty.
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
    // The explanation of r fills row 5 across all five columns and wraps within them.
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
    // The panel starts with the first sketch of the list.
    Picture2->ustaw(*imlWymiary, 1);
    // The picture gets 4 px more than its size each way, leaving room for the panel frame.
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
    // Index order: 0 is N, 1 to 4 are end a (M ya, M za, V ya, V za), 5 is Ms, and 6 to 9 repeat 1
    // to 4 for end b.
    const char* glowne[10] = {"N", "M", "M", "V", "V", "M", "M", "M", "V", "V"};
    const char* ind[10] = {"", "ya", "za", "ya", "za", "s", "yb", "zb", "yb", "zb"};
    const char* jednostki[10] = {"kN", "kNm", "kNm", "kN", "kN", "kNm", "kNm", "kNm", "kN", "kN"};
    // The force fields take only what can make a number.
    for (int i = 0; i < 10; ++i) {
        // An empty subscript gives "<i>N</i> =". Every caption starts with "<i>", so every label
        // is a formula label.
        Label6[i] = etykieta(w, nazwa("Label6", i),
                             *ind[i] ? z_indeksem(glowne[i], ind[i]) : QString("<i>%1</i> =").arg(glowne[i]));
        Label6[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text5[i] = pole(w, nazwa("Text5", i), 80);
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
    // Each end's heading spans its three columns, 0 to 2 and 4 to 6. Column 3, at least 18 px
    // wide, separates the two ends.
    siatka->addWidget(lblKoniec_a, 2, 0, 1, 3);
    siatka->addWidget(lblKoniec_b, 2, 4, 1, 3);
    // For k = 0, row 3 holds quantity 1 (end a, columns 0 to 2) and quantity 6 (end b, columns 4
    // to 6).
    for (int k = 0; k < 4; ++k) {
        wiersz(3 + k, 1 + k, 0);
        wiersz(3 + k, 6 + k, 4);
    }
    siatka->addItem(new QSpacerItem(0, 10), 7, 0);
    // Ms goes in row 8, below a 10 px gap, with the other quantities that act on the whole member.
    wiersz(8, 5, 0);
    siatka->setColumnMinimumWidth(3, 18);
    siatka->setRowStretch(9, 1);
    // Torsion is not checked: its field stays disabled.
    for (QWidget* x :
         {static_cast<QWidget*>(Text5[5]), static_cast<QWidget*>(Label6[5]), static_cast<QWidget*>(Label10[5])})
        x->setEnabled(false);
    glowny->addLayout(siatka);
    // The stretch between the grid and the picture pushes the sign picture to the page's right
    // edge.
    glowny->addStretch(1);

    Picture4 = new Obrazek("Picture4", w);
    Picture4->setFrameShape(QFrame::StyledPanel);
    bialy_podklad(Picture4);
    Picture4->setCursor(Qt::PointingHandCursor);
    // Starts on the first sign picture. Clicks on it go to Picture4_Click.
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
    // One frame per plane, p = 0 for y and p = 1 for z, named frmPlaszczyzna(0) and
    // frmPlaszczyzna(1).
    for (int p = 0; p < 2; ++p) {
        auto* ramka = new QGroupBox(w);
        ramka->setObjectName(nazwa("frmPlaszczyzna", p));
        auto* g = new QGridLayout(ramka);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(8);
        // The bold heading and the three text labels start empty.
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
        lblkNm[p] = etykieta(ramka, nazwa("lblkNm", p), "kNm");
        // Headings span columns 0 to 3. The values sit in columns 1 to 3, so the 12 px column 0
        // indents them under the headings.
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
        // The moment row keeps its space when hidden, so the rows above it stay in place.
        for (QWidget* x : {static_cast<QWidget*>(lblMoment[p]), static_cast<QWidget*>(lblM3[p]),
                           static_cast<QWidget*>(Text8[p]), static_cast<QWidget*>(lblkNm[p])})
            zachowaj_miejsce(x);
        // currentIndexChanged fires on any change of index, also from code, such as the first item
        // added to an empty list. Filling this list therefore also calls cmbCharobcy_Click.
        connect(cmbCharobcy[p], &QComboBox::currentIndexChanged, this, [this, p](int) { cmbCharobcy_Click(p); });
        // Equal stretch gives the two planes equal shares of the page's width.
        glowny->addWidget(ramka, 1);
    }
    return w;
}
