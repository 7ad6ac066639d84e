// The main window: six tabs of input, the compute and quit buttons and
// the menu. Each handler stores its choice in the model at once.
#pragma once

#include <QMainWindow>
#include <array>
#include <initializer_list>
#include <optional>

#include "core/chain.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace core {
struct Model;
class Port;
}  // namespace core
namespace app {
class Zakladki;
class Przycisk_obrazkowy;
class Obrazek;
class Lista_obrazow;
class Tlumacz_okien;
}  // namespace app

class QTimer;

class VqConfig : public QMainWindow {
    Q_OBJECT
public:
    VqConfig(core::Model& model, core::Port& port, QWidget* parent = nullptr);
    ~VqConfig() override;

    // The load handler: brings the window into the state it was left in.
    void Form_Load();

    // The program's own window keeps a renderer ready for the next preview:
    // started a moment after the window is shown and after each compute,
    // while the window sits idle, and ended with the window. Off unless
    // set (windows made by tests start no renderer of their own).
    void Trzymaj_renderer_w_gotowosci(bool tak);
    static constexpr int ZWLOKA_RENDERERA_MS = 200;

    // Handlers.
    void cmdOK_Click();
    void cmdKoniec_Click();
    void mnuKoniec_Click() { cmdKoniec_Click(); }
    void optPL_Click();
    void optGB_Click();
    void Picture1_Click(int index);
    void optStal_Click(int index);
    void optWykon_Click(int index);
    void optZadanie_Click(int index);
    void cmbDTWA_Click();
    void cmbDTSS_Click();
    void cmbRURP_Click();
    void cmbRURA_Click();
    void cmbCSPA_Click();
    void cmbTypI_Click();
    void cmbSize_Click();
    void cmbCharobcy_Click(int plaszczyzna);
    void Picture4_Click();
    void cmdWlasciwosci_Click();
    void cmdTlogo_Click();
    void mnubelkac_Click();

    // Procedures.
    void Ustaw_napisy();
    bool Zbierz_dane();
    void Ustaw_stal(core::int16 g);
    void Ustaw_rodzine();
    void Czytaj_indeks_katalogu();

    // The steps of the compute chain as this window fills them.
    core::Kroki_obliczen Kroki();
    // The window's fields as the collection reads them.
    core::Dane_okna Pola() const;
    // Whether the dimension sketch is shown (decided from the section kind,
    // as a control on a hidden tab is never visible to the toolkit).
    bool Szkic_widoczny() const;
    // Whether the span-moment row of a plane is shown.
    bool Moment_widoczny(int plaszczyzna) const;

    // Controls.
    app::Zakladki* SSTab1;
    QGroupBox *Frame2, *Frame3, *Frame4;
    QRadioButton *optPL, *optGB;
    std::array<app::Obrazek*, 2> Picture1;
    std::array<QRadioButton*, 2> Option3;
    QRadioButton *Option1, *Option2;
    QLineEdit* Text1;
    QLabel* lblNumeracja;
    app::Przycisk_obrazkowy* cmdTlogo;
    QLineEdit *Text2, *Text6;
    std::array<QLabel*, 2> Label7;
    QGroupBox* frmZadanie;
    std::array<QRadioButton*, 2> optZadanie;
    QGroupBox* frmStal;
    std::array<QRadioButton*, 7> optStal;
    QLabel* Label8;
    // Why the yield strength in use is the lower one (a wall over 40 mm).
    QLabel* lblFy40 = nullptr;
    QLineEdit* Text4;
    app::Przycisk_obrazkowy *cmbDTWA, *cmbDTSS, *cmbRURP, *cmbRURA, *cmbCWAL, *cmbCSPA;
    QComboBox *cmbTypI, *cmbSize;
    QLabel *lblTypI, *lblSize;
    std::array<QLabel*, 11> Label2{};  // 0..3 and 10 used
    std::array<QLabel*, 4> Label4{};
    std::array<QLabel*, 8> Label5{};  // 0..3 and 7 used
    // What r of a rectangular tube is, beside its field Text3(4).
    QLabel* lblPromien = nullptr;
    std::array<QLineEdit*, 5> Text3;
    app::Obrazek* Picture2;
    app::Lista_obrazow* imlWymiary;
    QGroupBox* frmMetoda_wyk;
    std::array<QRadioButton*, 2> optWykon;
    app::Przycisk_obrazkowy* cmdWlasciwosci;
    std::array<QLineEdit*, 10> Text5;
    std::array<QLabel*, 10> Label6;
    std::array<QLabel*, 10> Label10;
    QLabel *lblKoniec_a, *lblKoniec_b;
    app::Obrazek* Picture4;
    app::Lista_obrazow* imlZnaki;
    std::array<QLabel*, 2> Label9;
    std::array<QLabel*, 2> lblDlugosc, lblL, lblMmL;
    std::array<QLineEdit*, 2> Text7;
    std::array<QLabel*, 2> lblObciazenie;
    std::array<QComboBox*, 2> cmbCharobcy;
    std::array<QLabel*, 2> lblMoment, lblM3, lblkNm;
    std::array<QLineEdit*, 2> Text8;
    std::array<app::Przycisk_obrazkowy*, 2> cmdOK, cmdKoniec;
    QAction *mnubelkac, *mnuKoniec;

protected:
    // The window manager's close button and Escape quit, as the quit button.
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zbuduj();
    QWidget* zakladka_konfiguracji();
    QWidget* zakladka_danych();
    QWidget* zakladka_stali();
    QWidget* zakladka_przekroju();
    QWidget* zakladka_sil();
    QWidget* zakladka_elementu();

    void wypelnij_pola_z_ustawien();
    void pokaz_wiersze_wymiarow(std::initializer_list<int> wiersze);
    void ukryj_wymiary();
    void uloz_przekroj();
    void wypelnij_rodziny();
    void pokaz_szkic(int k);
    void uloz_wymiary(const char* kod, app::Przycisk_obrazkowy* przycisk, std::initializer_list<int> wiersze,
                      std::initializer_list<int> bez_indeksu, const char* litera, int szkic);
    void odswiez_panele();
    void pokaz_fy();
    std::optional<float> grubosc_przekroju();
    void przelacz_element(bool czynny);
    void przejdz_do(const core::Odmowa& o);
    void zapisz_szkic(core::Model& m);

    QWidget* panel_list_ = nullptr;
    QWidget* panel_wym_ = nullptr;
    core::Model& model_;
    core::Port& port_;
    bool zamykanie_ = false;
    app::Tlumacz_okien* tlumacz_ = nullptr;
    QTimer* gotowosc_renderera_ = nullptr;  // null: no renderer kept ready
    // Set while the load handler lays out the stored section (the stored
    // size that the catalogue no longer holds is named then).
    bool ladowanie_ = false;
};
