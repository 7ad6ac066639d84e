// The main window's input: its fields read into the record the
// collection takes, the refused field shown, and the compute steps with
// the window's field readers.
#include "app/vqconfig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/vqconfig_wspolne.h"
#include "compute/kroki.h"
#include "compute/report_pictures.h"
#include "core/model.h"

using namespace app::vqconfig;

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
    app::Przejdz_do_pola(*this, o);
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
