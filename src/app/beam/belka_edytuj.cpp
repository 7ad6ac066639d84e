/*
 * Edits a whole load list of one kind in a grid. The constructor builds a row for every place the
 * list can hold, shows rows 1 to the count, and fills them from the beam model. Odswiez recomputes
 * the design column from the typed texts without touching the model. Przyjmij gathers the texts
 * and untouched values of the shown rows and passes them to beam::Przyjmij_edycje, which returns a
 * refusal or nothing. OK calls it with the dialog's port; Wroc, Escape and the close box call it
 * with a silent port and, on a refusal, ask whether to leave.
 */
#include "belka_edytuj.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pole_wartosci.h"
#include "beam/podpory.h"
#include "belka_okna.h"
#include "core/port.h"

using app::belka::Maska;
using R = beam::Rodzaj_obciazenia;

namespace {
// These masks format values with one or two decimals, positions in whole millimetres and
// coefficients with three decimals.
constexpr const char* MASKA_WARTOSCI = "# ##0.0#";
constexpr const char* MASKA_POLOZENIA = "## ##0";  // mm
constexpr const char* MASKA_WSPOLCZYNNIKA = "#0.000";

// A number cell of fixed width 86, right-aligned, that starts empty.
QLineEdit* pole(QWidget* w, const QString& nazwa) {
    auto* p = new QLineEdit(w);
    p->setObjectName(nazwa);
    p->setFixedWidth(86);
    p->setAlignment(Qt::AlignRight);
    return p;
}
// A value cell of the same width, framed as a sunken panel so it stands apart from the cells that
// can be typed in.
QLabel* wartosc(QWidget* w, const QString& nazwa) {
    auto* l = new QLabel(w);
    l->setObjectName(nazwa);
    l->setFixedWidth(86);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
}  // namespace

Belka_edytuj::Belka_edytuj(R r, beam::Belka& b, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      r_(r),
      b_(b),
      port_(port) {
    setModal(true);
    // The count is clamped to the range 0 to capacity: a count of 12 with room for 10 shows 10
    // rows, and a negative count shows none.
    n_ = std::max<int>(0, std::min<int>(beam::Liczba(b_, r_), beam::Pojemnosc(r_)));
    const bool q = r == R::Ciagle;
    setObjectName(r == R::Sila ? "Belka_edytPc" : r == R::Moment ? "Belka_edytMc" : "Belka_edytqc");
    setWindowTitle(r == R::Sila     ? "Edycja lub usuwanie sił"
                   : r == R::Moment ? "Edycja lub usuwanie momentów"
                                    : "Edycja lub usuwanie");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    tlbToolbar1_ = new QToolBar(this);
    tlbToolbar1_->setObjectName("tlbToolbar1");
    tlbToolbar1_->setMovable(false);
    tlbToolbar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tlbToolbar1_->setStyleSheet("QToolBar { background: #f3f5f8; border-bottom: 1px solid #c9ced6; }");
    for (const char* klucz : {"Wroc", "Odswiez"}) {
        QAction* a = tlbToolbar1_->addAction(QString(klucz) == "Wroc" ? "Wróć" : "Odśwież");
        a->setObjectName(klucz);
        const QString k = klucz;
        connect(a, &QAction::triggered, this, [this, k] { tlbToolbar1_ButtonClick(k); });
        if (QWidget* w = tlbToolbar1_->widgetForAction(a)) w->setObjectName(klucz);
    }
    uklad->addWidget(tlbToolbar1_);

    auto* siatka = new QGridLayout;
    siatka->setContentsMargins(14, 8, 14, 4);
    siatka->setHorizontalSpacing(6);
    // Rows of point forces sit closer together than rows of moments or distributed loads.
    siatka->setVerticalSpacing(q || r == R::Moment ? 6 : 3);
    uklad->addLayout(siatka);
    const QStringList naglowki = r == R::Sila ? QStringList{"P charakt. [kN]", "wsp. obc.", "P obl. [kN]", "a [mm]"}
                                 : r == R::Moment
                                     ? QStringList{"M charakt. [kNm]", "wsp. obc.", "M obl. [kNm]", "a [mm]"}
                                     : QStringList{"qa char. [kN/m]", "a [mm]",         "qb char. [kN/m]", "b [mm]",
                                                   "wsp. obc.",       "qa obl. [kN/m]", "qb obl. [kN/m]"};
    for (int k = 0; k < naglowki.size(); ++k) {
        auto* l = new QLabel(naglowki[k], this);
        l->setAlignment(Qt::AlignCenter);
        siatka->addWidget(l, 0, k + 1);
    }
    const int pojemnosc = beam::Pojemnosc(r_);
    // The vector has one slot more than the capacity, so row i sits at index i and index 0 stays
    // empty.
    wiersze_.resize(static_cast<size_t>(pojemnosc + 1));
    for (int i = 1; i <= pojemnosc; ++i) {
        Wiersz& w = wiersze_[static_cast<size_t>(i)];
        w.nr = new QLabel(QString::number(i), this);
        w.nr->setObjectName(QString("Label2(%1)").arg(i));
        siatka->addWidget(w.nr, i, 0);
        // Point loads use Text1 to Text3 and distributed loads Text1 to Text5; the other Text
        // slots stay null.
        const int pol = q ? 5 : 3;
        for (int t = 1; t <= pol; ++t) w.Text[t] = pole(this, QString("Text%1(%2)").arg(t).arg(i));
        w.Label6 = wartosc(this, QString("Label6(%1)").arg(i));
        if (q) {
            w.Label7 = wartosc(this, QString("Label7(%1)").arg(i));
            for (int t = 1; t <= 5; ++t) siatka->addWidget(w.Text[t], i, t);
            siatka->addWidget(w.Label6, i, 6);
            siatka->addWidget(w.Label7, i, 7);
        } else {
            // The columns follow the headings, so the coefficient Text3 comes before the position
            // Text2.
            siatka->addWidget(w.Text[1], i, 1);
            siatka->addWidget(w.Text[3], i, 2);
            siatka->addWidget(w.Label6, i, 3);
            siatka->addWidget(w.Text[2], i, 4);
        }
        // Filling: rows 1 to the count, the others hidden.
        const bool widoczny = i <= n_;
        // Members that a kind lacks are null and skipped, so one list serves both layouts.
        for (QWidget* x : std::initializer_list<QWidget*>{w.nr, w.Text[1], w.Text[2], w.Text[3], w.Text[4], w.Text[5],
                                                          w.Label6, w.Label7})
            if (x) x->setVisible(widoczny);
        if (!widoczny) continue;
        // Each cell reads back as the value it shows, with the digit groups
        // of the other windows; a cell left untouched keeps its value.
        auto pokaz = [](QLineEdit* e, double v, const char* maska) {
            app::Pokaz_wartosc(e, static_cast<float>(v), maska);
        };
        if (r == R::Sila) {
            pokaz(w.Text[1], b_.Sila_P[i], MASKA_WARTOSCI);
            // Positions are kept in metres and shown in millimetres: 1.25 m shows as 1250.
            pokaz(w.Text[2], b_.Sila_a[i] * 1000.0, MASKA_POLOZENIA);
            pokaz(w.Text[3], b_.Sila_wsp[i], MASKA_WSPOLCZYNNIKA);
            // The design column starts from the stored design value, not from a product of the
            // cells.
            w.Label6->setText(Maska(b_.Sila_P_obl[i], MASKA_WARTOSCI));
        } else if (r == R::Moment) {
            pokaz(w.Text[1], b_.Mom_M[i], MASKA_WARTOSCI);
            pokaz(w.Text[2], b_.Mom_a[i] * 1000.0, MASKA_POLOZENIA);
            pokaz(w.Text[3], b_.Mom_wsp[i], MASKA_WSPOLCZYNNIKA);
            w.Label6->setText(Maska(b_.Mom_M_obl[i], MASKA_WARTOSCI));
        } else {
            pokaz(w.Text[1], b_.Obc_qa[i], MASKA_WARTOSCI);
            pokaz(w.Text[2], b_.Obc_a[i] * 1000.0, MASKA_POLOZENIA);
            pokaz(w.Text[3], b_.Obc_qb[i], MASKA_WARTOSCI);
            pokaz(w.Text[4], b_.Obc_b[i] * 1000.0, MASKA_POLOZENIA);
            pokaz(w.Text[5], b_.Obc_wsp[i], MASKA_WSPOLCZYNNIKA);
            w.Label6->setText(Maska(b_.Obc_qa_obl[i], MASKA_WARTOSCI));
            w.Label7->setText(Maska(b_.Obc_qb_obl[i], MASKA_WARTOSCI));
        }
    }
    Label1_ = new QLabel(this);
    Label1_->setObjectName("Label1");
    Label1_->setWordWrap(true);
    Label1_->setText(
        r == R::Sila ? QString("Możesz zmienić położenie i wielkość siły oraz wielkość współczynnika obc.") +
                           " Aby usunąć siłę przypisz jej wartość zero."
        : r == R::Moment ? "Możesz zmienić położenie i wielkość momentu lun wielkość współczynnika obc. . Aby  usunąć "
                           "moment przypisz mu wartość zero."
                         : "Możesz zmienić położenie i wielkość obciążenia oraz wielkość współczynnika obc. Aby usunąć "
                           "obc. podaj qa = qb = 0.");
    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(14, 6, 14, 0);
    dol->addWidget(Label1_, 1);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setMinimumWidth(90);
    cmdOK_->setAutoDefault(false);
    cmdOK_->setDefault(true);  // Return confirms
    dol->addWidget(cmdOK_, 0, Qt::AlignBottom);
    uklad->addLayout(dol);
    connect(cmdOK_, &QPushButton::clicked, this, &Belka_edytuj::cmdOK_Click);
    adjustSize();
    Belka_mod::Centruj_forme(*this);
}

void Belka_edytuj::reject() { Wroc(); }

void Belka_edytuj::closeEvent(QCloseEvent* e) {
    Wroc();
    // When Wroc kept the dialog open, the close is refused; once it has closed the dialog, the
    // event goes on as usual.
    if (!zamkniete_) e->ignore();
    else QDialog::closeEvent(e);
}

void Belka_edytuj::Odswiez() {
    // The design values of the rows whose cells hold numbers; a cell that
    // holds none shows no design value (OK names it).
    auto liczba = [](const QLineEdit* e) { return beam::Liczba_pola(e->text().toStdString()); };
    auto pokaz = [](QLabel* l, std::optional<double> v, std::optional<double> wsp) {
        // The product is taken in float: 12.5 with a coefficient of 1.35 gives 16.875, shown with
        // the value mask. A missing factor shows "?".
        l->setText(v && wsp ? Maska(static_cast<float>(*v) * static_cast<float>(*wsp), MASKA_WARTOSCI) : "?");
    };
    for (int i = 1; i <= n_; ++i) {
        Wiersz& w = wiersze_[static_cast<size_t>(i)];
        // A distributed load has two design values, qa and qb, each multiplied by the single
        // coefficient in Text5.
        if (r_ == R::Ciagle) {
            const auto wsp = liczba(w.Text[5]);
            pokaz(w.Label6, liczba(w.Text[1]), wsp);
            pokaz(w.Label7, liczba(w.Text[3]), wsp);
        } else {
            pokaz(w.Label6, liczba(w.Text[1]), liczba(w.Text[3]));
        }
    }
}

std::optional<core::Odmowa> Belka_edytuj::Przyjmij(bool wroc, core::Port& port) {
    // Row i goes to slot i - 1; hidden rows beyond n_ are not read.
    std::vector<beam::Wiersz_edycji> pola(static_cast<size_t>(n_));
    for (int i = 1; i <= n_; ++i)
        for (int t = 1; t <= 5; ++t)
            if (const QLineEdit* e = wiersze_[static_cast<size_t>(i)].Text[t]) {
                pola[static_cast<size_t>(i - 1)].Text[t] = e->text().toStdString();
                auto dana = app::Wartosc_niezmieniona(e);
                // A position is shown in mm and kept in m: the metres as kept.
                if (dana && t == 2) dana = r_ == R::Sila ? b_.Sila_a[i] : r_ == R::Moment ? b_.Mom_a[i] : b_.Obc_a[i];
                else if (dana && t == 4 && r_ == R::Ciagle) dana = b_.Obc_b[i];
                pola[static_cast<size_t>(i - 1)].dane[t] = dana;
            }
    // wroc tells Przyjmij_edycje which path is asking; any refusal is returned to the caller to
    // handle.
    return beam::Przyjmij_edycje(b_, r_, pola, wroc, port);
}

void Belka_edytuj::cmdOK_Click() {
    if (zamkniete_) return;
    // OK reports through the dialog's own port, so the refusal is shown there; the dialog then
    // stays open on the named field.
    if (auto o = Przyjmij(false, port_)) {
        app::Przejdz_do_pola(*this, *o);
        return;
    }
    zamkniete_ = true;
    hide();
    accept();
}

namespace {
// Takes the refusal's text without showing it.
class Cichy_port : public core::Port {
public:
    // Every question is answered OK and every other call does nothing, so nothing reaches the
    // screen while Wroc tries the rows.
    core::Odpowiedz komunikat(const std::string&, const std::string&, core::Ikona, core::Przyciski) override {
        return core::Odpowiedz::OK;
    }
    void ostrzezenie_liczby(const std::string&, const std::string&) override {}
    void sygnal() override {}
    void okno_modalne(const std::string&, core::Model&) override {}
};
}  // namespace

void Belka_edytuj::Wroc() {
    if (zamkniete_) return;
    Cichy_port cichy;
    // With wroc = true and the silent port, a refusal comes back only as o, so it can be asked
    // about once below.
    if (auto o = Przyjmij(true, cichy)) {
        // One question, not the refusal again at every try: the user may
        // leave with the list as it was.
        const bool en = b_.jezyk == 1;
        const std::string t = o->tekst + (en ? "\n\nLeave without keeping the changes made in this window?"
                                             : "\n\nWyjść bez zachowania zmian wprowadzonych w tym oknie?");
        // Any answer other than Yes keeps the dialog open on the named field.
        if (port_.komunikat(t, beam::TYTUL_ODMOWY_OBCIAZENIA, core::Ikona::Pytanie, core::Przyciski::TakNie) !=
            core::Odpowiedz::Tak) {
            app::Przejdz_do_pola(*this, *o);
            return;
        }
        zamkniete_ = true;
        hide();
        // The base reject is called because reject() here leads back to Wroc. Leaving this way
        // gives Rejected, while rows that pass give Accepted.
        QDialog::reject();
        return;
    }
    zamkniete_ = true;
    hide();
    accept();
}

void Belka_edytuj::tlbToolbar1_ButtonClick(const QString& klucz) {
    if (klucz == "Odswiez") Odswiez();
    else if (klucz == "Wroc") Wroc();
}
