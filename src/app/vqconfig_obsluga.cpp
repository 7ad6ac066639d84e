// The main window's handlers: language, steel, task, section kind and
// family, load kinds, the buttons, the menu and the window's own events,
// and the renderer kept ready.
#include "app/vqconfig.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "app/core/jezyk.h"
#include "app/report/vq_wyniki.h"
#include "app/vqconfig_wspolne.h"
#include "compute/kroki.h"
#include "core/chain.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "core/settings.h"
#include "report/zlecenie_druku.h"
#include "section/catalogue.h"

using namespace app::vqconfig;

namespace {

// The rolled I-section families of the family list; item k is family k.
const char* const kRodziny[17] = {"I-Norm", "IP",    "IPE",   "IPEAA", "HEA",     "HEAA", "HEB", "HEC",    "HEM",
                                  "HL",     "BS-UB", "BS-UC", "JIS",   "W(ASTM)", "HP",   "HD",  "inne HE"};

}  // namespace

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

namespace {

// A port that tells the user nothing: the steel tab's look at the section
// leaves every message to the compute.
class Port_cichy : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string&, const std::string&, core::Ikona, core::Przyciski) override {
        return core::Odpowiedz::Anuluj;
    }
    void ostrzezenie_liczby(const std::string&, const std::string&) override {}
    void sygnal() override {}
    void okno_modalne(const std::string&, core::Model&) override {}
};

}  // namespace

// The thickest wall of the section as the fields now give it; none when
// the section cannot be read yet.
std::optional<float> VqConfig::grubosc_przekroju() {
    core::Model kopia = model_;
    Port_cichy cichy;
    const core::Kroki_obliczen k = compute::Kroki_programu();
    const std::string& kod = kopia.Kod_przekroju;
    auto& d = kopia.Wymiary;
    auto wymiar = [&](int i) { return core::Czytaj_pole(Text3[static_cast<size_t>(i)]->text().toStdString()); };
    if (kod == "DTWA") {
        if (!k.Czytaj_profil_walcowany(kopia, cichy)) return std::nullopt;
    } else if (kod == "DTSS" || kod == "CSPA" || kod == "RURP" || kod == "RURA") {
        const auto h = wymiar(0), b = wymiar(1), tf = wymiar(2), tw = wymiar(3), r = wymiar(4);
        d.Wym_h = h.value_or(0);
        d.Wym_b = b.value_or(0);
        d.Wym_tf = tf.value_or(0);
        d.Wym_tw = tw.value_or(0);
        d.Wym_r = r.value_or(0);
        if (core::Sprawdz_przekroj(kopia)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!k.Charakterystyki_przekroju(kopia, cichy)) return std::nullopt;
    return kopia.Wlasciwosci.Tmax;
}

// The yield strength the check uses, and, for a wall over 40 mm, why it
// is the lower value of the grade.
void VqConfig::pokaz_fy() {
    float fy = model_.Granica_plast;
    lblFy40->hide();
    if (model_.Nr_stali >= 0 && model_.Nr_stali <= 5) {
        if (const auto t = grubosc_przekroju()) {
            core::Model kopia = model_;
            Port_cichy cichy;
            kopia.Wlasciwosci.Tmax = 0;
            core::Ustaw_stal(kopia, cichy, model_.Nr_stali);
            const float fy_cienka = kopia.Granica_plast;
            fy = *t > 40 ? kopia.Granica_plast_40 : fy_cienka;
            if (*t > 40) {
                const char sep = core::separator_dziesietny();
                const QString tm = QString::fromStdString(core::formatuj_maska(*t, "##0.0", sep));
                const QString f40 = fmt(fy, "###0"), f = fmt(fy_cienka, "###0");
                lblFy40->setText(model_.jezyk == 1
                                     ? QString("The thickest wall is %1 mm, over 40 mm: f<sub>y</sub> = %2 MPa is used "
                                               "(%3 MPa up to 40 mm).")
                                           .arg(tm, f40, f)
                                     : QString::fromUtf8("Najgrubsza ścianka ma %1 mm, ponad 40 mm: przyjęto "
                                                         "f<sub>y</sub> = %2 MPa (%3 MPa do 40 mm).")
                                           .arg(tm, f40, f));
                lblFy40->show();
            }
        }
    }
    Label8->setText(fmt(fy, "###0"));
}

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
void VqConfig::uloz_wymiary(const char* kod, Przycisk_obrazkowy* przycisk, std::initializer_list<int> wiersze,
                            std::initializer_list<int> bez_indeksu, const char* litera, int szkic) {
    model_.Kod_przekroju = kod;
    przycisk->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(lblTypI), static_cast<QWidget*>(cmbTypI), static_cast<QWidget*>(lblSize),
                       static_cast<QWidget*>(cmbSize)})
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
    if (!lista.blad.empty()) section::Zglos_blad_katalogu(model_, port_, lista.blad);  // told once, not at every action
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
        if (!(tytul_1.isEmpty() && core::Jest_tytulem_zastepczym(model_.Tytul_1))) Text2->setText(t1);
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
