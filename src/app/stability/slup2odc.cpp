/*
 * Edits a two-segment column: length, second moment of area and axial force for the upper and the
 * lower segment, beside a picture of the case and one of the limits. The constructor builds
 * widgets for both languages. Form_Load then picks the language, and Wypelnij fills the fields
 * from stability::Wypelnij_slup2, fixing the column that holds the member's own data. Compute
 * hands the six texts to stability::Oblicz_mi_slupa2 and closes only if it accepts them. Back
 * stores them with stability::Zapamietaj_slup2, sets model_.Slup2_powrot to 1 and rejects. Until
 * zamkniety_ is set, Return runs Compute, and Escape or the close box run Back.
 */
#include "app/stability/slup2odc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/belka_mod.h"
#include "app/core/controls.h"
#include "app/core/pictures.h"
#include "app/registry.h"
#include "app/stability/wspolne.h"
#include "core/files.h"
#include "core/model.h"
#include "drawing/slup_dwuodcinkowy_rysunek.h"

QUORZEL_OKNO(Slup2odc) {
    Slup2odc w(model, port, parent);
    w.exec();
}

namespace {

// The size the scheme is shown at, in pixels (its picture is 2 : 3).
constexpr int SCHEMAT_W = 150, SCHEMAT_H = 225;

// Short converters between std::string and QString, both working in UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// The face of the back button: an arrow turning back to the left.
QPixmap Ikona_powrotu(int rozmiar = 24) {
    // The pixmap has twice the pixels and a device pixel ratio of 2, so the painter works in
    // logical units. The path is laid out on a 24-unit grid and scaled to rozmiar. The arc runs
    // from (19, 18) up to (7, 8), where the filled head, with its tip at (3, 8), points left.
    QPixmap px(rozmiar * 2, rozmiar * 2);
    px.setDevicePixelRatio(2);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(rozmiar / 24.0, rozmiar / 24.0);
    const QColor granat(0x1d, 0x3a, 0x5c);
    p.setPen(QPen(granat, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath luk;
    luk.moveTo(19, 18);
    luk.cubicTo(19, 10, 14, 8, 7, 8);
    p.drawPath(luk);
    p.setBrush(granat);
    QPainterPath grot;
    grot.moveTo(3, 8);
    grot.lineTo(9, 3.5);
    grot.lineTo(9, 12.5);
    grot.closeSubpath();
    p.drawPath(grot);
    return px;
}

QPixmap Obraz_ograniczen(int jezyk, qreal dpr, QColor tlo) {
    // Dividing the screen's twips per pixel by dpr gives the image dpr times more pixels. Setting
    // the ratio afterwards shows it at its logical size.
    const double twipy_piksela = drawing::TWIPY_PIKSELA_EKRANU / dpr;
    // The window's background colour is passed down as RGB bytes, so the picture blends into it.
    QImage obraz =
        drawing::Ograniczenia_slupa2(jezyk, twipy_piksela,
                                     {static_cast<std::uint8_t>(tlo.red()), static_cast<std::uint8_t>(tlo.green()),
                                      static_cast<std::uint8_t>(tlo.blue())});
    QPixmap px = QPixmap::fromImage(obraz);
    px.setDevicePixelRatio(dpr);
    return px;
}

}  // namespace

Slup2odc::Slup2odc(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model),
      port_(port) {
    setObjectName("Slup2odc");
    // nazwa gives names such as "Text1(0)", and etykieta creates a named, empty label.
    auto nazwa = [](const char* n, int i) { return QString("%1(%2)").arg(n).arg(i); };
    auto etykieta = [this](const char* n) {
        auto* l = new QLabel(this);
        l->setObjectName(n);
        return l;
    };

    Picture1_ = new app::Obrazek("Picture1", this);
    Picture1_->setFixedSize(SCHEMAT_W, SCHEMAT_H);
    Picture1_->setFrameShape(QFrame::Box);
    Picture1_->setStyleSheet("background: white; color: #8a8f96;");

    Label1_ = etykieta("Label1");
    Label2_ = etykieta("Label2");
    Label3_ = etykieta("Label3");
    Label4_ = etykieta("Label4");
    Label6_ = etykieta("Label6");
    Label7_ = etykieta("Label7");
    Label2_->setText("mm");
    Label4_->setText(QString::fromUtf8("cm⁴"));
    Label7_->setText("kN");

    auto* siatka = new QGridLayout;
    siatka->setHorizontalSpacing(10);
    siatka->setVerticalSpacing(8);
    for (int i = 0; i < 2; ++i) {
        Label5[i] = new QLabel(this);
        Label5[i]->setObjectName(nazwa("Label5", i));
        Label5[i]->setAlignment(Qt::AlignCenter);
        // pola holds the three member arrays, so pola[k][i] writes Text1[i], Text2[i] or Text3[i].
        // The segment headers go in row 0 and one quantity in each of rows 1 to 3. Captions sit in
        // column 0, fields in columns 1 and 2, and units in column 3.
        QLineEdit** pola[3] = {Text1, Text2, Text3};
        const char* nazwy[3] = {"Text1", "Text2", "Text3"};
        for (int k = 0; k < 3; ++k) {
            auto* e = new QLineEdit(this);
            e->setObjectName(nazwa(nazwy[k], i));
            e->setAlignment(Qt::AlignRight);
            e->setMinimumWidth(110);
            pola[k][i] = e;
            siatka->addWidget(e, k + 1, i + 1);
        }
        siatka->addWidget(Label5[i], 0, i + 1);
    }
    siatka->addWidget(Label1_, 1, 0);
    siatka->addWidget(Label3_, 2, 0);
    siatka->addWidget(Label6_, 3, 0);
    siatka->addWidget(Label2_, 1, 3);
    siatka->addWidget(Label4_, 2, 3);
    siatka->addWidget(Label7_, 3, 3);
    // The lower segment's force is its total force, not the load at the step.
    Label8_ = etykieta("Label8");
    Label8_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label8_->setStyleSheet("color: #4a5563;");
    // The note takes row 4 and spans both field columns.
    siatka->addWidget(Label8_, 4, 1, 1, 2);

    Picture2_ = new app::Obrazek("Picture2", this);
    Picture2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    const char* oblicz[2] = {"Oblicz", "Compute"};
    const char* wroc[2] = {"Powrót", "Back"};
    // Both language pairs of buttons are created and wired to the same slots; Form_Load leaves
    // only one pair visible.
    for (int i = 0; i < 2; ++i) {
        cmdOblicz_mi[i] = new app::Przycisk_obrazkowy(nazwa("cmdOblicz_mi", i),
                                                      app::obrazy::Ikona_przycisku(app::obrazy::Ikona::Oblicz),
                                                      oblicz[i], this, Qt::ToolButtonTextBesideIcon);
        cmdWroc[i] = new app::Przycisk_obrazkowy(nazwa("cmdWroc", i), Ikona_powrotu(), wroc[i], this,
                                                 Qt::ToolButtonTextBesideIcon);
        for (auto* b : {cmdOblicz_mi[i], cmdWroc[i]}) b->setMinimumSize(112, 34);
        connect(cmdOblicz_mi[i], &QToolButton::clicked, this, &Slup2odc::cmdOblicz_mi_Click);
        connect(cmdWroc[i], &QToolButton::clicked, this, &Slup2odc::cmdWroc_Click);
    }
    for (int i = 0; i < 2; ++i) przyciski->addWidget(cmdOblicz_mi[i]);
    for (int i = 0; i < 2; ++i) przyciski->addWidget(cmdWroc[i]);

    auto* prawa = new QVBoxLayout;
    prawa->setSpacing(10);
    prawa->addLayout(siatka);
    prawa->addSpacing(4);
    prawa->addWidget(Picture2_);
    prawa->addStretch(1);
    prawa->addLayout(przyciski);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(14, 14, 14, 14);
    uklad->setSpacing(16);
    uklad->addWidget(Picture1_, 0, Qt::AlignTop);
    uklad->addLayout(prawa, 1);

    Form_Load();
    Wypelnij();
    // The size is fixed only after Form_Load and Wypelnij, so it fits the chosen language's texts
    // and the loaded scheme.
    setFixedSize(sizeHint());
    Belka_mod::Centruj_forme(*this);
}

// The title names the plane of buckling, as the report does.
void Slup2odc::tytul(const QString& t) {
    // Any plane value other than 1 is passed as 0.
    setWindowTitle(t + " - " +
                   app::statecznosc::Plaszczyzna_wyboczenia(model_.Plaszczyzna_wyboczenia == 1 ? 1 : 0, model_.jezyk));
}

void Slup2odc::Form_Load() {
    const int j = model_.jezyk == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        cmdOblicz_mi[i]->setVisible(i == j);
        cmdWroc[i]->setVisible(i == j);
    }
    // Wypelnij later replaces this title with the one from stability::Wypelnij_slup2.
    tytul(j == 1 ? "Stepped column" : QString::fromUtf8("Słup dwuodcinkowy"));
    if (j == 1) {
        Label6_->setText("Axial force");
        Label1_->setText("Length");
        Label3_->setText("Second moment of area I");
        Label5[0]->setText("Upper segment");
        Label5[1]->setText("Bottom segment");
        Label8_->setText("Bottom segment: total axial force of the lower segment");
    } else {
        Label6_->setText(QString::fromUtf8("Siła osiowa"));
        Label1_->setText(QString::fromUtf8("Długość"));
        Label3_->setText(QString::fromUtf8("Moment bezwładności"));
        Label5[0]->setText(QString::fromUtf8("Odcinek górny"));
        Label5[1]->setText(QString::fromUtf8("Odcinek dolny"));
        Label8_->setText(QString::fromUtf8("Odcinek dolny: całkowita siła osiowa dolnego odcinka"));
    }
    // The same note is repeated as the tooltip of the lower segment's force field.
    Text3[1]->setToolTip(Label8_->text());
    // The limits, one picture per language.
    const QColor tlo = palette().color(QPalette::Window);
    imlOgran_ = new app::Lista_obrazow(
        "imlOgran", {Obraz_ograniczen(0, devicePixelRatioF(), tlo), Obraz_ograniczen(1, devicePixelRatioF(), tlo)},
        this);
    // obraz is asked for j + 1, that is 1 for Polish and 2 for English.
    Picture2_->ustaw(imlOgran_->obraz(j + 1));
}

void Slup2odc::Wypelnij() {
    const stability::Wypelnienie_slupa2 w = stability::Wypelnij_slup2(model_);
    tytul(q(w.tytul));
    QLineEdit** pola[3] = {Text1, Text2, Text3};
    // teksty points at each quantity's pair of texts, in the same order as pola.
    const std::array<std::string, 2>* teksty[3] = {&w.pola.L, &w.pola.J, &w.pola.N};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 2; ++i) {
            pola[k][i]->setText(q((*teksty[k])[i]));
            // The member's own data are fixed here: they come from the
            // buckling-length dialog and the section.
            const bool wlasny = i == w.wlasny;
            // A read-only field also loses focus, so Tab skips it, and the grey style marks it as
            // fixed.
            pola[k][i]->setReadOnly(wlasny);
            pola[k][i]->setFocusPolicy(wlasny ? Qt::NoFocus : Qt::StrongFocus);
            if (wlasny) pola[k][i]->setStyleSheet("QLineEdit { background: #eceef1; color: #333; }");
        }
    // w.wlasny is used as an index here and below, so it must be 0 or 1. The fixed column's header
    // takes w.napis_wlasny and turns bold.
    Label5[w.wlasny]->setText(q(w.napis_wlasny));
    QFont f = Label5[w.wlasny]->font();
    f.setBold(true);
    Label5[w.wlasny]->setFont(f);
    // Focus goes to the length field of the other, editable column.
    Text1[1 - w.wlasny]->setFocus();

    // The scheme of the case, from the program folder; a missing picture
    // leaves the box empty.
    const stability::Przypadek_slupa2 p = stability::Przypadek_z_obrazka(model_.Warunki_koncow[1]);
    // The case number combines two flags: head B adds 18 and a false czlon_gorny adds 1, giving 0,
    // 1, 18 or 19. With both adding, the file is Nazwa_schematu_slupa2(19) plus ".bmp".
    const int przypadek = (p.glowica_B ? 18 : 0) + (p.czlon_gorny ? 0 : 1);
    const auto plik = core::plik_programu(drawing::Nazwa_schematu_slupa2(przypadek) + ".bmp");
    if (QPixmap schemat = app::obrazy::Obraz_z_pliku(plik); !schemat.isNull()) {
        const qreal dpr = devicePixelRatioF();
        schemat =
            schemat.scaled(QSize(SCHEMAT_W - 4, SCHEMAT_H - 4) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        schemat.setDevicePixelRatio(dpr);
        Picture1_->setPixmap(schemat);
    }
}

void Slup2odc::cmdOblicz_mi_Click() {
    stability::Pola_slupa2 pola;
    for (int i = 0; i < 2; ++i) {
        pola.L[i] = s(Text1[i]->text());
        pola.J[i] = s(Text2[i]->text());
        pola.N[i] = s(Text3[i]->text());
    }
    // Checks and messages belong to Oblicz_mi_slupa2; on refusal the fields keep what the user
    // typed.
    if (!stability::Oblicz_mi_slupa2(model_, port_, pola)) return;  // refused: the dialog stays open
    // zamkniety_ is set before accept, so no later reject or key press runs Back or Compute.
    zamkniety_ = true;
    accept();
}

void Slup2odc::cmdWroc_Click() {
    stability::Pola_slupa2 pola;
    for (int i = 0; i < 2; ++i) {
        pola.L[i] = s(Text1[i]->text());
        pola.J[i] = s(Text2[i]->text());
        pola.N[i] = s(Text3[i]->text());
    }
    // The texts are stored as typed, without the checks of Oblicz_mi_slupa2.
    stability::Zapamietaj_slup2(model_, pola);
    model_.Slup2_powrot = 1;
    zamkniety_ = true;
    // The base class reject is called directly, because the override routes back to this slot.
    QDialog::reject();
}

void Slup2odc::reject() {
    // Escape, and the close box through QDialog's close handling, end here; once the dialog is
    // closed nothing runs twice.
    if (!zamkniety_) cmdWroc_Click();
}

void Slup2odc::keyPressEvent(QKeyEvent* e) {
    // Return or Enter with no modifier runs Compute whatever widget has the focus. With a
    // modifier, the key goes on to QDialog.
    if (!zamkniety_ && e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        cmdOblicz_mi_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
