// The built-up profile choosers GZ5A, GZ5B and GZ5C: one window with the
// family menus, the profile list and OK, parameterised by which chooser
// it is. The logic lives in choosers/built_up.h.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "choosers/built_up.h"
#include "core/model.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace core {
class Port;
}

class Okno_gz5 : public QDialog {
    Q_OBJECT
public:
    Okno_gz5(core::Model& model, core::Port& port, choosers::Gz5 okno, QWidget* parent = nullptr);

    const choosers::Wybor_gz5& wybor() const { return wybor_; }
    // The tool tip of a greyed family (HP and HD for a girder), in the
    // language `jezyk`.
    static QString Powod_nieczynnej(int jezyk);
    // Why a top menu is greyed, in the language `jezyk`: the window's
    // shape is made of other profiles, named by the menus `c` leaves open.
    static QString Powod_nieczynnego_menu(int jezyk, choosers::Gz5 okno, const choosers::Menu_czynne& c);

public slots:
    void cmdOK_Click();

protected:
    // Escape and the close box cancel: the model is left as it was before
    // the window opened.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void polecenie(const choosers::Polecenie_gz5& p);
    void pokaz_stan();
    void ustaw_menu(QMenu* menu, bool czynne, const QString& powod);

    // What the window may change, as it was when the window opened.
    struct Kopia {
        std::array<core::Tagged, 17> WSKw, WSKr;
        std::string Kod_przekroju, Kod_rygla, Opis_przekroju, Prefiks_nazwy, Vq_GL3_Label4;
        core::int16 Tryb_rygla = 0;
        float Jy_rygla = 0, Jz_rygla = 0;
        core::int16 Rygiel_ma_momenty = 0;
    };

    core::Model& m_;
    core::Port& port_;
    choosers::Gz5 okno_;
    choosers::Wybor_gz5 wybor_;
    Kopia kopia_;
    bool zatwierdzone_ = false;

    QMenuBar* pasek_ = nullptr;
    QMenu* mnuDwut_ = nullptr;
    QMenu* mnuCeow_ = nullptr;
    QMenu* mnuKato_ = nullptr;
    QLabel* Picture1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QComboBox* cmbProfil_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};
