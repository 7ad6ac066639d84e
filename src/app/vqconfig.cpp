// The main window: its making, the load handler and the captions of the
// two languages. The tabs are built in vqconfig_zakladki.cpp, the
// handlers are in vqconfig_obsluga.cpp, the input collection and the
// compute steps in vqconfig_kroki.cpp.
#include "app/vqconfig.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/belka_mod.h"
#include "app/core/jezyk.h"
#include "app/vqconfig_wspolne.h"
#include "core/model.h"
#include "core/port.h"
#include "core/settings.h"
#include "section/catalogue.h"
#include "stability/dlugosc_wyboczeniowa.h"

using namespace app::vqconfig;

VqConfig::VqConfig(core::Model& model, core::Port& port, QWidget* parent)
    : QMainWindow(parent), model_(model), port_(port) {
    setObjectName("VqConfig");
    setWindowTitle("Quorzel");
    // Fixed size, no minimise or maximise button; the close button quits.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    zbuduj();
    // The dialogs and messages speak the language chosen here.
    tlumacz_ = new app::Tlumacz_okien(model_, this);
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
    model_.Mi_domyslne = stability::MI_DOMYSLNE;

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
    Picture4->ustaw(*imlZnaki,
                    model_.nr_obrazka_znakow >= 1 && model_.nr_obrazka_znakow <= 3 ? model_.nr_obrazka_znakow : 1);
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

    // The placeholder title speaks the program's language too.
    if (core::Jest_tytulem_zastepczym(Text2->text().toStdString()))
        Text2->setText(QString::fromUtf8(core::Tytul_zastepczy(model_.jezyk)));

    const char* zakladki[6][2] = {{"Konfiguracja", "Settings"},
                                  {"Dane Ogólne", "General Data"},
                                  {"Stal", "Steel"},
                                  {"Przekrój", "Section"},
                                  {"Siły", "Forces"},
                                  {"Element", "Member"}};
    for (int i = 0; i < 6; ++i) SSTab1->setTabText(i, t(zakladki[i][0], zakladki[i][1]));
    lblPromien->setText(t("r - wewnętrzny promień naroża", "r - inner corner radius"));
    lblNumeracja->setText(t("Zacznij numerację drukowanych stron od", "Number the printed pages from"));
    mnuKoniec->setText(t("Koniec", "Quit"));
    mnubelkac->setText(t("Belka ciągła", "Continuous beam"));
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
        lblMoment[p]->setText(t("Moment przęsłowy", "Span moment"));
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
                                // greyed: the tip says why
                                Podpowiedz{cmbCWAL, "Ceownik walcowany - nie jest sprawdzany w tej wersji programu",
                                           "Rolled channel - not checked by this version of the program"},
                                Podpowiedz{cmbCSPA, "Ceownik spawany - nie jest sprawdzany w tej wersji programu",
                                           "Welded channel - not checked by this version of the program"}})
        p.b->setToolTip(t(p.pl, p.gb));
    if (cmbTypI->count() == 17) cmbTypI->setItemText(16, t("inne HE", "other HE"));

    // Load kinds of both planes; selecting the stored kind runs the
    // handler of each list.
    const char* obc[3][2] = {
        {"Bez obciążenia", "No loads"}, {"Obciążenie równomierne", "U.D.L."}, {"Obciążenie skupione", "Point Load"}};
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
