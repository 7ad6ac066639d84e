// The member-stability dialogs offscreen: each is filled, its buttons are
// pressed, and the model and the continue flag are checked. The frame
// end-conditions dialog that the buckling-length dialog opens by name is
// played by the test port. With QUORZEL_GRAB_DIR set, every dialog is also
// saved there as a PNG in both languages, to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/registry.h"
#include "app/stability/vq_b3stez.h"
#include "app/stability/vq_hm8a.h"
#include "app/stability/vq_hm9.h"
#include "app/stability/vq_lambda3.h"
#include "app/stability/vq_przypb4.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "core/wyniki_elementu.h"
#include "scripted_port.h"

namespace {

using testing_support::ScriptedPort;

// Writes a picture only when QUORZEL_GRAB_DIR is set. A failed save is ignored, so grabbing never
// fails a test.
void Zapisz_obraz(QWidget& w, const QString& plik) {
    if (const char* dir = std::getenv("QUORZEL_GRAB_DIR")) w.grab().save(QString(dir) + "/" + plik);
}
// Maps the language code to a file-name suffix: 0 gives "pl", any other value "gb".
const char* jez(int jezyk) { return jezyk ? "gb" : "pl"; }

// A program folder of the test's own with the installed data and pictures.
class Folder {
public:
    // Each test names its own folder under the temporary directory. remove_all first clears
    // anything left by an earlier run, so copy_file finds no existing targets.
    explicit Folder(const std::string& nazwa) {
        folder_ = std::filesystem::temp_directory_path() / ("quorzel_stab_" + nazwa);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        for (const auto& e : std::filesystem::directory_iterator(QUORZEL_PROGRAM_DIR)) {
            const auto ext = e.path().extension().string();
            // Only regular .bmp, .txt and .cfg files are copied: the pictures, the language texts
            // and the configuration files the dialogs read and write.
            if (e.is_regular_file() && (ext == ".bmp" || ext == ".txt" || ext == ".cfg"))
                std::filesystem::copy_file(e.path(), folder_ / e.path().filename());
        }
        // The previous program folder is saved, then core is pointed at the copy. Tests can then
        // delete or overwrite files without touching the originals, and the destructor puts the
        // old folder back.
        poprzedni_ = core::folder_programu();
        core::ustaw_folder_programu(folder_);
    }
    // The program folder is restored before the copy is deleted, so core is not left pointing at a
    // removed folder.
    ~Folder() {
        core::ustaw_folder_programu(poprzedni_);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path sciezka(const std::string& plik) const { return folder_ / plik; }
    std::string czytaj(const std::string& plik) const {
        // A file that cannot be read yields "<missing>", so a comparison against expected contents
        // fails with a visible marker.
        return core::czytaj_bajty(folder_ / plik).value_or("<missing>");
    }
    void zapisz(const std::string& plik, const std::string& tresc) const {
        // Binary mode writes "\r\n" exactly as given, with no newline translation, because the
        // tests compare whole file contents byte for byte.
        std::ofstream(folder_ / plik, std::ios::binary) << tresc;
    }

private:
    std::filesystem::path folder_, poprzedni_;
};

// The language texts are loaded from the folder's own text file. EXPECT rather than ASSERT reports
// a failed load but still returns the model.
core::Model model_z_tekstami(int jezyk) {
    core::Model m;
    m.jezyk = static_cast<core::int16>(jezyk);
    auto wiersze = core::czytaj_wiersze(core::plik_programu(core::Plik_tekstow(jezyk)));
    EXPECT_TRUE(wiersze && core::Teksty_z_wierszy(m, *wiersze));
    // One default factor per case 0..7. The dialog tests rely on case 4 giving 0.7 (shown
    // "0.700"), case 6 giving 0 ("μ = 0.0") and case 3 keeping 1.
    m.Mi_domyslne = {0.5f, 1, 2, 1, 0.7f, 3, 0, 3};
    return m;
}

template <class T>
T* dziecko(QWidget& okno, const QString& nazwa) {
    // A missing child is reported by name and null is returned. kliknij and wpisz both check for
    // null before using it.
    T* w = okno.findChild<T*>(nazwa);
    EXPECT_NE(w, nullptr) << nazwa.toStdString();
    return w;
}
// A click on a picture box and typed keys, as the user gives them.
void kliknij_obrazek(QWidget* w) {
    // A press and then a release at (4, 4) inside the widget, with NoButton held after the
    // release, as a real click delivers them. Both events are sent synchronously.
    const QPointF p(4, 4);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniecie);
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &puszczenie);
}
void pisz_klawisze(QWidget* w, const QString& tekst) {
    for (QChar c : tekst) {
        // Key code 0 with the character as the event text makes the field insert exactly that
        // character, including ones such as ',' or ' '.
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &k);
    }
}
void kliknij(QWidget& okno, const QString& nazwa) {
    if (auto* b = dziecko<QAbstractButton>(okno, nazwa)) b->click();
}
void wpisz(QWidget& okno, const QString& nazwa, const QString& tekst) {
    // setText puts the whole text in the field at once, without going through key presses.
    if (auto* e = dziecko<QLineEdit>(okno, nazwa)) e->setText(tekst);
}

// ---------------------------------------------------------------- Vq_PrzypB4

TEST(Vq_PrzypB4, OkGoesOnAndCancelStopsInBothLanguages) {
    // Each test uses its own folder name, so tests never share files.
    Folder f("przypb4");
    for (int jezyk : {0, 1}) {
        for (bool ok : {true, false}) {
            core::Model m = model_z_tekstami(jezyk);
            // The flag starts opposite to the expected result. OK starts at 0 and must end at -1;
            // Cancel starts at -1 and must end at 0, so leaving the flag untouched fails either
            // way.
            m.Kontynuacja = ok ? 0 : -1;
            Vq_PrzypB4 okno(m);
            okno.show();
            EXPECT_EQ(okno.objectName(), "Vq_PrzypB4");
            // The window holds one button pair and one picture per language; only the ones whose
            // index equals jezyk are shown.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(okno.cmdOK[i]->isVisible(), i == jezyk);
                EXPECT_EQ(okno.cmdCancel[i]->isVisible(), i == jezyk);
                EXPECT_EQ(okno.Picture1[i]->isVisible(), i == jezyk);
            }
            EXPECT_FALSE(okno.Picture1[jezyk]->pixmap().isNull()) << "the picture of the language";
            EXPECT_EQ(okno.cmdOK[0]->toolTip(), "Kontymuacja...");
            EXPECT_EQ(okno.cmdOK[1]->toolTip(), "Kontynuacja...");
            // Going on checks the member by 6.61 and 6.62 without the axial
            // force, then the sections at both ends.
            EXPECT_NE(okno.Label1[0]->text().indexOf("(6.61)"), -1);
            EXPECT_NE(okno.Label1[0]->text().indexOf(jezyk == 1 ? "cross-sections at both ends"
                                                                : QString::fromUtf8("przekroje na obu końcach")),
                      -1);
            // Compared as std::string, so the label must carry text 44 byte for byte.
            EXPECT_EQ(okno.Label1[1]->text().toStdString(), m.Teksty[44]);
            if (ok) Zapisz_obraz(okno, QString("Vq_PrzypB4_%1.png").arg(jez(jezyk)));
            // Object names carry the language index in parentheses, e.g. "cmdOK(1)" for the
            // English OK.
            kliknij(okno, QString(ok ? "cmdOK(%1)" : "cmdCancel(%1)").arg(jezyk));
            EXPECT_FALSE(okno.isVisible());
            EXPECT_EQ(m.Kontynuacja, ok ? -1 : 0);
        }
    }
}

TEST(Vq_PrzypB4, AMissingPictureShowsNothing) {
    Folder f("przypb4_brak");
    // Without the Polish scheme picture the dialog still opens with an empty pixmap, and OK still
    // sets the flag to -1.
    std::filesystem::remove(f.sciezka("Schemat_4_PL.bmp"));
    core::Model m = model_z_tekstami(0);
    Vq_PrzypB4 okno(m);
    okno.show();
    EXPECT_TRUE(okno.Picture1[0]->pixmap().isNull());
    kliknij(okno, "cmdOK(0)");
    EXPECT_EQ(m.Kontynuacja, -1);
}

// ---------------------------------------------------------------- Vq_Lambda3

TEST(Vq_Lambda3, NamesThePlaneWhoseSlendernessExceeds3) {
    Folder f("lambda3");
    for (int jezyk : {0, 1}) {
        for (core::int16 plaszczyzna : {1, 2}) {
            core::Model m = model_z_tekstami(jezyk);
            // Plane 1 must be named "xz" and plane 2 "xy"; the name is appended to text 26 with
            // nothing between.
            m.Wyniki_el->Przekroczenie_lambda = plaszczyzna;
            m.Kontynuacja = 0;
            Vq_Lambda3 okno(m);
            okno.show();
            EXPECT_EQ(okno.windowTitle().toStdString(), m.Teksty[10]);
            EXPECT_EQ(okno.Label1->text().toStdString(), m.Teksty[18]);
            EXPECT_EQ(okno.Label2->text().toStdString(), m.Teksty[26] + (plaszczyzna == 1 ? "xz" : "xy"));
            if (plaszczyzna == 2) Zapisz_obraz(okno, QString("Vq_Lambda3_%1.png").arg(jez(jezyk)));
            // Escape does not close the notice; OK does and changes no flag.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&okno, &esc);
            EXPECT_TRUE(okno.isVisible());
            kliknij(okno, "cmdOK");
            EXPECT_FALSE(okno.isVisible());
            // OK leaves the flag at the 0 it started with.
            EXPECT_EQ(m.Kontynuacja, 0);
        }
    }
}

// ---------------------------------------------------------------- Vq_Hm8A

core::Model model_Hm8A(int jezyk) {
    // A rolled I-section ("DTWA") offered lengths 3000 and 4000 mm and case 1 in both planes. The
    // flag starts at -1, so Cancel (0) and OK (-1) can be told apart.
    core::Model m = model_z_tekstami(jezyk);
    m.Kod_przekroju = "DTWA";
    m.Wlasciwosci.Jy = 8356;
    m.Wlasciwosci.Jz = 604;
    m.Domysl_Ly = 3000;
    m.Domysl_Lz = 4000;
    m.Domysl_przyp_y = 1;
    m.Domysl_przyp_z = 1;
    m.Kontynuacja = -1;
    return m;
}

TEST(Vq_Hm8A, OpensWithTheOfferedLengthsAndCases) {
    Folder f("hm8a_otwarcie");
    // The decimal point is fixed, so expected texts such as "0.700" do not depend on the machine's
    // settings.
    core::Separator_zakresowy kropka('.');
    for (int jezyk : {0, 1}) {
        core::Model m = model_Hm8A(jezyk);
        // Case 4 for y and case 5 for z. On opening, y shows the case-4 factor "0.700", and z,
        // being a frame case, shows the word for frame and sets Rama[1] to 1.
        m.Domysl_przyp_y = 4;
        m.Domysl_przyp_z = 5;
        m.Wyboczenie.J_rygla[1][0] = 99;  // cleared for the non-frame case of plane y
        m.Wyboczenie.J_rygla[1][1] = 77;  // kept for the frame case of plane z
        ScriptedPort port;
        Vq_Hm8A okno(m, port);
        okno.show();
        EXPECT_EQ(okno.windowTitle(), jezyk ? "Quorzel - Member slenderness" : "Quorzel - Smukłość elementu");
        // Grouped as the restraint dialog shows a length ("4000" before).
        EXPECT_EQ(okno.Text1[0]->text(), "3 000");
        EXPECT_EQ(okno.Text1[1]->text(), "4 000");
        EXPECT_EQ(okno.Text2[0]->text(), "0.700");
        EXPECT_EQ(okno.Text2[1]->text(), jezyk ? "frame" : "rama");
        EXPECT_EQ(m.Wyboczenie.Rama[1], 1);
        EXPECT_EQ(m.Wyboczenie.J_rygla[1][0], 0);
        EXPECT_EQ(m.Wyboczenie.J_rygla[1][1], 77);
        // The chosen case is marked twice, by an underlined button and a boxed picture. cmdMi and
        // Picture1 form the y row, cmdMiy and Picture2 the z row.
        EXPECT_TRUE(okno.cmdMi[4]->font().underline());
        EXPECT_EQ(okno.Picture1[4]->frameShape(), QFrame::Box);
        EXPECT_TRUE(okno.cmdMiy[5]->font().underline());
        EXPECT_EQ(okno.cmdMi[5]->text(), jezyk ? "Member of a sway frame" : "Przechyłowy element ramy");
        EXPECT_EQ(okno.cmdMiy[7]->text(), jezyk ? "Member of a non-sway frame" : "Nieprzechyłowy element ramy");
        // One blank before the axis: the language text ends with its own.
        EXPECT_EQ(okno.Label2[0]->text(), jezyk ? "About axis y" : QString::fromUtf8("Względem osi y"));
        EXPECT_EQ(okno.Label2[1]->text(), jezyk ? "About axis z" : QString::fromUtf8("Względem osi z"));
        EXPECT_EQ(okno.cmdMi[6]->text(), QString::fromUtf8("\u03bc = 0.0"));
        EXPECT_EQ(okno.cmdMi[4]->text(), QString::fromUtf8("\u03bc = 0.7"));
        // The torsional length row stays hidden for this section code.
        EXPECT_FALSE(okno.Text1[2]->isVisible()) << "no torsional row for a rolled I-section";
        EXPECT_TRUE(okno.cmdOK[jezyk]->isVisible());
        EXPECT_FALSE(okno.cmdOK[1 - jezyk]->isVisible());
        // All eight case pictures of the y row load from the copied folder.
        for (int k = 0; k < 8; ++k) EXPECT_FALSE(okno.Picture1[k]->pixmap().isNull()) << k;
        Zapisz_obraz(okno, QString("Vq_Hm8A_%1.png").arg(jez(jezyk)));
        // A picture of the z row marks the z row only.
        kliknij_obrazek(okno.Picture2[6]);
        EXPECT_TRUE(okno.cmdMiy[6]->font().underline());
        EXPECT_FALSE(okno.cmdMiy[5]->font().underline());
        EXPECT_EQ(okno.Picture2[6]->frameShape(), QFrame::Box);
        EXPECT_EQ(okno.Picture2[5]->frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(okno.cmdMi[4]->font().underline());
        EXPECT_EQ(okno.Text2[1]->text(), "0.000");
        EXPECT_EQ(m.Domysl_przyp_z, 6);
        // Cancel turns the flag from -1 to 0.
        kliknij(okno, QString("cmdCancel(%1)").arg(jezyk));
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, 0);
    }
}

TEST(Vq_Hm8A, OkStoresTheRecordTheBeamLengthsAndTheDump) {
    Folder f("hm8a_ok");
    core::Separator_zakresowy kropka('.');
    // First line "1" and the second line are kept. After OK only the third line is rewritten with
    // the new lengths, "3500.      2800.".
    f.zapisz("Vq_bel1.cfg", "1\r\n8356.      604.\r\n0.      0.\r\n");
    core::Model m = model_Hm8A(0);
    m.Wlasciwosci.Przyczyna_kl4 = 42;  // a class 4 member opens the dialog like any other
    m.Klasa_0.Klasa = 4;
    ScriptedPort port;
    Vq_Hm8A okno(m, port);
    okno.show();
    kliknij(okno, "cmdMi(1)");
    // Typed with a comma although the separator is a point, this is still read as 1.2. Being
    // typed, it marks Mi_reczne[0] as -1, while the untouched z factor leaves Mi_reczne[1] at 0.
    wpisz(okno, "Text2(0)", "1,2");  // typed 1.2 for case 1: changed by the user
    kliknij(okno, "cmdMiy(3)");      // case 3 keeps its 1
    wpisz(okno, "Text1(0)", "3500");
    // A length grouped with a blank is read as 2800.
    wpisz(okno, "Text1(1)", "2 800");
    kliknij(okno, "cmdOK(0)");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, -1);
    const auto& w = m.Wyboczenie;
    EXPECT_EQ(w.Dlugosc_wybocz[0], 3500);
    EXPECT_EQ(w.Dlugosc_wybocz[1], 2800);
    // The stored lengths also become the lengths offered next time.
    EXPECT_EQ(m.Domysl_Ly, 3500);
    EXPECT_EQ(m.Domysl_Lz, 2800);
    EXPECT_FLOAT_EQ(w.Mi[0], 1.2f);
    EXPECT_FLOAT_EQ(w.Mi[1], 1.0f);
    EXPECT_EQ(m.Mi_reczne[0], -1);
    EXPECT_EQ(m.Mi_reczne[1], 0);
    EXPECT_EQ(w.Przyp_mi[0], 1);
    EXPECT_EQ(w.Przyp_mi[1], 3);
    EXPECT_EQ(w.Rama[0], 0);
    EXPECT_EQ(f.czytaj("Vq_bel1.cfg"), "1\r\n8356.      604.\r\n3500.      2800.\r\n");
    const auto slu = core::czytaj_wiersze(f.sciezka("hmsys.slu"));
    ASSERT_TRUE(slu);
    ASSERT_EQ(slu->size(), 29u);
    EXPECT_EQ((*slu)[8], "1.20  3500. 3500.");
    EXPECT_EQ((*slu)[17], "1.00  2800. 2800.");
}

// Lengths offered with decimals read back as they are and, left
// untouched, are stored as given (4000.5 was shown "4001" and stored so);
// so is the restraint dialog's length offered from them.
TEST(Vq_Hm8A, UntouchedLengthsAreStoredAsGiven) {
    Folder f("hm8a_dokladnie");
    core::Separator_zakresowy kropka('.');
    core::Model m = model_Hm8A(1);
    // Values with decimals show all their decimals and keep the grouping: 4000.5 reads "4 000.5".
    m.Domysl_Ly = 4000.5f;
    m.Domysl_Lz = 12345.25f;
    m.Domysl_przyp_y = 4;
    ScriptedPort port;
    {
        Vq_Hm8A okno(m, port);
        okno.show();
        EXPECT_EQ(okno.Text1[0]->text(), "4 000.5");
        EXPECT_EQ(okno.Text1[1]->text(), "12 345.25");
        kliknij(okno, "cmdOK(1)");
        EXPECT_FALSE(okno.isVisible());
    }
    EXPECT_EQ(m.Wyboczenie.Dlugosc_wybocz[0], 4000.5f);
    EXPECT_EQ(m.Wyboczenie.Dlugosc_wybocz[1], 12345.25f);
    // Factor 0.7 comes from case 4's default; Mi_reczne[0] stays 0 because nothing was typed.
    EXPECT_EQ(m.Wyboczenie.Mi[0], 0.7f);
    EXPECT_EQ(m.Mi_reczne[0], 0);
    // With scheme 3, Vq_Hm9 offers the z buckling length, so the unrounded 12345.25 must reach its
    // field and, after OK, Lscr.
    m.Schemat_preta = 3;
    Vq_Hm9 okno(m, port);
    okno.show();
    EXPECT_EQ(okno.Text1[1]->text(), "12 345.25");
    kliknij(okno, "cmdOK(1)");
    EXPECT_EQ(m.Lscr, 12345.25f);
}

// Zero and negative lengths, negative factors and unreadable
// numbers are refused and the dialog stays open with nothing written.
TEST(Vq_Hm8A, RefusedLengthsAndFactorsKeepTheDialogOpen) {
    struct Przypadek {
        const char* Ly;
        const char* Lz;
        const char* mi_y;
        const char* tytul;
        const char* tekst;
        core::int16 kontynuacja;  // the flag after the refusal
    };
    // Each row gives both lengths, the y factor, the expected title and message fragment, and the
    // flag after the refusal. Values out of range leave the flag at -1, while "4,000" (comma as
    // thousands mark or decimal), "abc" and an empty field set it to 0.
    const Przypadek tabela[] = {
        {"0", "4000", "1", "UWAGA", "Określ długość pręta (y)", -1},
        {"3000", "0", "1", "UWAGA", "Określ długość pręta (z)", -1},
        {"-3000", "4000", "1", "UWAGA", "Długość pręta (y) musi leżeć w przedziale od 1 mm", -1},
        {"3000", "-1", "1", "UWAGA", "Długość pręta (z) musi leżeć w przedziale od 1 mm", -1},
        {"1e-40", "4000", "1", "UWAGA", "Długość pręta (y) musi leżeć w przedziale od 1 mm", -1},
        {"3000", "999999999", "1", "UWAGA", "Długość pręta (z) musi leżeć w przedziale od 1 mm", -1},
        {"3000", "4000", "0", "UWAGA", "daje długość wyboczeniową poniżej 1 mm", -1},
        {"3000", "4000", "1e-300", "UWAGA", "daje długość wyboczeniową poniżej 1 mm", -1},
        {"4,000", "4000", "1", "UWAGA", "wpisz 4000 albo 4.000", 0},
        {"3000", "4000", "-0.5", "UWAGA", "nie może być ujemny", -1},
        {"3000", "4000", "abc", "UWAGA", "nie jest liczbą", 0},
        {"", "4000", "1", "UWAGA", "Długość pręta (y): pole jest puste", 0},
    };
    for (const auto& t : tabela) {
        Folder f("hm8a_odmowa");
        // Known contents, so the check after the refusal can show that the file was not rewritten.
        f.zapisz("Vq_bel1.cfg", "0\r\n1.      2.\r\n7.      8.\r\n");
        core::Model m = model_Hm8A(0);
        ScriptedPort port;
        Vq_Hm8A okno(m, port);
        okno.show();
        wpisz(okno, "Text1(0)", t.Ly);
        wpisz(okno, "Text1(1)", t.Lz);
        wpisz(okno, "Text2(0)", t.mi_y);
        // The expected message is queued on the port before the click that should raise it.
        port.oczekuj_komunikatu(t.tytul, t.tekst);
        kliknij(okno, "cmdOK(0)");
        EXPECT_TRUE(okno.isVisible()) << t.tekst;
        EXPECT_EQ(m.Kontynuacja, t.kontynuacja) << t.tekst;
        EXPECT_EQ(f.czytaj("Vq_bel1.cfg"), "0\r\n1.      2.\r\n7.      8.\r\n") << t.tekst;
        // No dump file either: a refused entry stops before anything is written.
        EXPECT_FALSE(std::filesystem::exists(f.sciezka("hmsys.slu"))) << t.tekst;
        // Corrected, the same dialog goes on.
        wpisz(okno, "Text1(0)", "3000");
        wpisz(okno, "Text1(1)", "4000");
        wpisz(okno, "Text2(0)", "1");
        kliknij(okno, "cmdOK(0)");
        EXPECT_FALSE(okno.isVisible()) << t.tekst;
        EXPECT_EQ(m.Kontynuacja, -1);
    }
}

// A missing or short Vq_bel1.cfg is created or completed: the file is the
// beam tool's, and its absence must not block the member check.
TEST(Vq_Hm8A, AMissingOrShortBeamFileIsCompleted) {
    const std::pair<const char*, const char*> tabela[] = {
        {nullptr, "0\r\n8356.      604.\r\n3000.      4000.\r\n"},
        {"1\r\n", "1\r\n8356.      604.\r\n3000.      4000.\r\n"},
        {"", "0\r\n8356.      604.\r\n3000.      4000.\r\n"},
        {"0\r\n10.      20.\r\n", "0\r\n10.      20.\r\n3000.      4000.\r\n"},
    };
    core::Separator_zakresowy kropka('.');
    for (const auto& [stary, nowy] : tabela) {
        Folder f("hm8a_bel1");
        // Removed first, so the null row really has no file.
        std::filesystem::remove(f.sciezka("Vq_bel1.cfg"));
        if (stary) f.zapisz("Vq_bel1.cfg", stary);
        core::Model m = model_Hm8A(0);
        ScriptedPort port;
        Vq_Hm8A okno(m, port);
        okno.show();
        kliknij(okno, "cmdOK(0)");
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, -1);
        EXPECT_EQ(f.czytaj("Vq_bel1.cfg"), nowy);
    }
}

// Nothing reads line 3 back: a beam file that cannot be written is told
// and the check goes on.
TEST(Vq_Hm8A, ABeamFileThatCannotBeWrittenIsToldAndTheCheckGoesOn) {
    Folder f("hm8a_bel1_zablokowany");
    std::filesystem::remove(f.sciezka("Vq_bel1.cfg"));
    // A folder with the file's name makes the write fail. The error titled "Błąd" names the file,
    // yet OK still closes with -1 and the lengths stored.
    std::filesystem::create_directories(f.sciezka("Vq_bel1.cfg"));  // a folder in its place
    core::Model m = model_Hm8A(0);
    ScriptedPort port;
    Vq_Hm8A okno(m, port);
    okno.show();
    port.oczekuj_komunikatu("Błąd", "Vq_bel1.cfg");
    kliknij(okno, "cmdOK(0)");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, -1);
    EXPECT_EQ(m.Wyboczenie.Dlugosc_wybocz[0], 3000);
}

TEST(Vq_Hm8A, FrameCasesOpenTheEndConditionsDialogPerPlane) {
    Folder f("hm8a_rama");
    core::Model m = model_Hm8A(0);
    m.Domysl_Ly = 4000;
    m.Wlasciwosci.Jy = 1000;
    ScriptedPort port;
    Vq_Hm8A okno(m, port);
    okno.show();
    // cmdMi(5) chooses a sway frame for y, cmdMiy(7) a non-sway frame for z; y then shows the word
    // for frame in place of a factor.
    kliknij(okno, "cmdMi(5)");   // sway frame about y
    kliknij(okno, "cmdMiy(7)");  // non-sway frame about z
    EXPECT_EQ(okno.Text2[0]->text(), "rama");
    // Plane y: one girder at end 1, K = 1.0 x 2000 / 800 = 2.5 = Kc (1000 / 400),
    // end-2 condition 2: eta 0.5 and 0.5, mu = sqrt(0.77 / 0.35) = 1.48324.
    port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
        EXPECT_EQ(mm.Plaszczyzna_wyboczenia, 0);
        EXPECT_EQ(mm.Wyboczenie.Rama[0], 1);
        mm.Wyboczenie.Podparcie_konca2[0] = 2;
        mm.Wyboczenie.Rygle_konca1[0] = 1;
        mm.Wyboczenie.Rygle_konca2[0] = 0;
        mm.Wyboczenie.Dlugosc_rygla[0][0] = 8000;
        mm.Wyboczenie.J_rygla[0][0] = 2000;
        mm.Wyboczenie.Koniec_rygla[0][0] = 2;
        mm.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
    });
    // Plane z: the two-segment column dialog stored the factor itself.
    port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
        EXPECT_EQ(mm.Plaszczyzna_wyboczenia, 1);
        // Case 7 (non-sway) gives frame kind 2, where case 5 (sway) gave 1 for y.
        EXPECT_EQ(mm.Wyboczenie.Rama[1], 2);
        mm.Wyboczenie.Mi[1] = 2.1f;
        mm.Wynik_ramy = core::WYNIK_RAMY_SLUP2;
    });
    kliknij(okno, "cmdOK(0)");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, -1);
    // For y the factor is computed from the girder data the frame window left; for z the factor
    // that window stored is kept as it is.
    EXPECT_NEAR(m.Wyboczenie.Mi[0], 1.48324, 1e-5);
    EXPECT_FLOAT_EQ(m.Wyboczenie.Mi[1], 2.1f);
    EXPECT_EQ(m.Wyboczenie.Przyp_mi[0], 5);
    EXPECT_EQ(m.Wyboczenie.Przyp_mi[1], 7);
    EXPECT_EQ(m.Wyboczenie.J_rygla[0][0], 2000) << "the girders of a frame case stay";
}

TEST(Vq_Hm8A, CancelInTheFrameDialogComesBackToThisOne) {
    Folder f("hm8a_rama_anuluj");
    core::Model m = model_Hm8A(1);
    m.Domysl_przyp_y = 7;
    ScriptedPort port;
    Vq_Hm8A okno(m, port);
    okno.show();
    // A cancelled frame window returns to this dialog still open, with its flag and fields
    // unchanged.
    port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) { mm.Wynik_ramy = core::WYNIK_RAMY_ANULOWANE; });
    kliknij(okno, "cmdOK(1)");
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, -1) << "the flag is not changed";
    EXPECT_EQ(okno.Text1[0]->text(), "3 000");
    // OK again repeats the whole sequence; girders that give no factor
    // (a girder of no length) end in "Other error" with the dialog open.
    port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
        mm.Wyboczenie.Podparcie_konca2[0] = 1;
        mm.Wyboczenie.Rygle_konca1[0] = 1;
        mm.Wyboczenie.Dlugosc_rygla[0][0] = 0;
        mm.Wyboczenie.J_rygla[0][0] = 500;
        mm.Wyboczenie.Koniec_rygla[0][0] = 1;
        mm.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
    });
    // The title is English because the model uses language 1. After the error the flag is 0.
    port.oczekuj_komunikatu("Error", "Other error");
    kliknij(okno, "cmdOK(1)");
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, 0);
}

// A sway column on a pinned base whose girder restrains nothing is a
// mechanism: the message says so and what to change, and the dialog stays.
TEST(Vq_Hm8A, SwayColumnThatIsAMechanismIsToldSo) {
    // The same mechanism is checked in both languages; only the title and message wording differ.
    for (int jezyk : {0, 1}) {
        Folder f("hm8a_mechanizm");
        core::Model m = model_Hm8A(jezyk);
        m.Domysl_przyp_y = 5;
        ScriptedPort port;
        Vq_Hm8A okno(m, port);
        okno.show();
        port.oczekuj_okna("Vq_GL1A", [](core::Model& mm) {
            mm.Wyboczenie.Podparcie_konca2[0] = 1;
            mm.Wyboczenie.Rygle_konca1[0] = 1;
            mm.Wyboczenie.Dlugosc_rygla[0][0] = 6000;
            // A girder with zero moment of inertia gives the column no restraint at its end.
            mm.Wyboczenie.J_rygla[0][0] = 0;
            mm.Wyboczenie.Koniec_rygla[0][0] = 2;
            mm.Wynik_ramy = core::WYNIK_RAMY_RYGLE;
        });
        port.oczekuj_komunikatu(jezyk == 1 ? "WARNING" : "UWAGA", jezyk == 1 ? "is a mechanism" : "jest mechanizmem");
        kliknij(okno, jezyk == 1 ? "cmdOK(1)" : "cmdOK(0)");
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, 0);
    }
}

// Typing is not filtered: letters, a comma, a blank and a minus all reach the field. Reading the
// number waits until OK.
TEST(Vq_Hm8A, EveryKeyReachesALengthField) {
    Folder f("hm8a_klawisze");
    core::Model m = model_Hm8A(0);
    ScriptedPort port;
    Vq_Hm8A okno(m, port);
    okno.show();
    okno.Text1[0]->clear();
    // Sent as key presses rather than setText, so each character passes through the field's key
    // handling.
    pisz_klawisze(okno.Text1[0], "1a2,5 -");
    EXPECT_EQ(okno.Text1[0]->text(), "1a2,5 -");
    // The port's sygnaly count stays at 0 after all the keys.
    EXPECT_EQ(port.sygnaly, 0);
    kliknij(okno, "cmdCancel(0)");
}

// ---------------------------------------------------------------- Vq_Hm9

TEST(Vq_Hm9, OffersTheCaseByTheLengthsAndStoresTheSpacing) {
    Folder f("hm9");
    core::Separator_zakresowy kropka('.');
    for (int jezyk : {0, 1}) {
        core::Model m = model_z_tekstami(jezyk);
        // The restrained case 3 must be offered on opening, with the flag Sa_stezenia_1_nie_ma_0
        // at -1.
        m.Wyboczenie.Dlugosc_wybocz = {5000, 4000};  // 0.9 x 5000 > 4000: restrained
        m.Schemat_preta = 3;
        m.Kontynuacja = 0;
        ScriptedPort port;
        Vq_Hm9 okno(m, port);
        okno.show();
        EXPECT_EQ(okno.windowTitle(), jezyk ? "Lateral-torsional buckling" : "Zwichrzenie");
        EXPECT_EQ(m.Sa_stezenia_1_nie_ma_0, -1);
        EXPECT_TRUE(okno.cmdZw1[3]->font().underline());
        EXPECT_FALSE(okno.cmdZw1[1]->font().underline());
        EXPECT_EQ(okno.Picture1[3]->frameShape(), QFrame::Box);
        EXPECT_EQ(okno.Label1->text(), jezyk ? "Restraint spacing L" : "Rozstaw stężeń L");
        EXPECT_EQ(okno.Text1[1]->text(), "4 000");
        EXPECT_FALSE(okno.Picture1[1]->pixmap().isNull());
        Zapisz_obraz(okno, QString("Vq_Hm9_%1.png").arg(jez(jezyk)));
        // Choosing no restraints sets the flag to 0, renames the length label and unboxes picture
        // 3. A click on picture 3 then brings the restrained case back.
        kliknij(okno, "cmdZw1(1)");
        EXPECT_EQ(m.Sa_stezenia_1_nie_ma_0, 0);
        EXPECT_EQ(okno.Label1->text(), jezyk ? "Lateral-torsional buckling length L" : "Długość zwichrzenia L");
        EXPECT_EQ(okno.Picture1[3]->frameShape(), QFrame::NoFrame);
        kliknij_obrazek(okno.Picture1[3]);
        EXPECT_EQ(m.Sa_stezenia_1_nie_ma_0, -1);
        wpisz(okno, "Text1(1)", "1500");
        kliknij(okno, QString("cmdOK(%1)").arg(jezyk));
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, -1);
        EXPECT_EQ(m.Lscr, 1500);
    }
}

// Scheme 4 opens without restraints whatever the lengths, and offers Lycr (6000) instead of the z
// length 4000.
TEST(Vq_Hm9, Scheme4IsAlwaysWithoutRestraintsAndOffersTheBendingLength) {
    Folder f("hm9_s4");
    core::Model m = model_z_tekstami(0);
    m.Wyboczenie.Dlugosc_wybocz = {5000, 4000};
    m.Schemat_preta = 4;
    m.Lycr = 6000;
    ScriptedPort port;
    Vq_Hm9 okno(m, port);
    okno.show();
    EXPECT_EQ(m.Sa_stezenia_1_nie_ma_0, 0);
    EXPECT_TRUE(okno.cmdZw1[1]->font().underline());
    EXPECT_FALSE(okno.cmdZw1[3]->font().underline());
    EXPECT_EQ(okno.Label1->text(), "Długość zwichrzenia L");
    EXPECT_EQ(okno.Text1[1]->text(), "6 000");
    kliknij(okno, "cmdCancel(0)");
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(m.Kontynuacja, 0);
}

// A spacing of zero or below is refused and the dialog stays open. The
// warning of a number that cannot be read follows the language of the
// interface, as every other message of the dialogs does.
TEST(StabilityDialogs, AnUnreadableNumberIsToldInTheLanguageOfTheInterface) {
    Folder f("nie_liczba");
    for (int jezyk : {0, 1}) {
        // Each refusal names its field as the dialog captions it.
        const char* tekst = jezyk ? "The buckling length factor \u03bcz: the text typed is not a number"
                                  : "Współczynnik długości wyboczeniowej \u03bcz: wpisany tekst nie jest liczbą";
        const char* tekst_hm9 = jezyk ? "Lateral-torsional buckling length L: the text typed is not a number"
                                      : "Długość zwichrzenia L: wpisany tekst nie jest liczbą";
        const QString ok = QString("cmdOK(%1)").arg(jezyk);
        {
            core::Model m = model_Hm8A(jezyk);
            ScriptedPort port;
            Vq_Hm8A okno(m, port);
            okno.show();
            wpisz(okno, "Text2(1)", "abc");
            port.oczekuj_komunikatu(jezyk == 1 ? "WARNING" : "UWAGA", tekst);
            kliknij(okno, ok);
            EXPECT_TRUE(okno.isVisible());
            EXPECT_EQ(m.Kontynuacja, 0);
        }
        {
            core::Model m = model_z_tekstami(jezyk);
            m.Wyboczenie.Dlugosc_wybocz = {4000, 4000};
            // Starts at -1, so the 0 checked after the refusal shows that an unreadable number
            // sets it.
            m.Kontynuacja = -1;
            ScriptedPort port;
            Vq_Hm9 okno(m, port);
            okno.show();
            wpisz(okno, "Text1(1)", "12x");
            port.oczekuj_komunikatu(jezyk == 1 ? "WARNING" : "UWAGA", tekst_hm9);
            kliknij(okno, ok);
            EXPECT_TRUE(okno.isVisible());
            EXPECT_EQ(m.Kontynuacja, 0);
        }
    }
}

// Rows under 1 mm leave the flag at -1, while an unreadable "12x" sets it to 0. Every row is then
// corrected to 2000, which closes the dialog with -1.
TEST(Vq_Hm9, RefusesASpacingNotAboveZero) {
    Folder f("hm9_odmowa");
    const struct {
        const char* tekst;
        const char* tytul;
        const char* komunikat;
        core::int16 kontynuacja;
    } tabela[] = {
        {"0", "UWAGA", "Rozstaw stężeń musi leżeć w przedziale od 1 mm", -1},
        {"-200", "UWAGA", "Rozstaw stężeń musi leżeć w przedziale od 1 mm", -1},
        {"1e-40", "UWAGA", "Rozstaw stężeń musi leżeć w przedziale od 1 mm", -1},
        {"12x", "UWAGA", "nie jest liczbą", 0},
    };
    for (const auto& t : tabela) {
        core::Model m = model_z_tekstami(0);
        m.Wyboczenie.Dlugosc_wybocz = {5000, 4000};
        m.Kontynuacja = -1;
        ScriptedPort port;
        Vq_Hm9 okno(m, port);
        okno.show();
        wpisz(okno, "Text1(1)", t.tekst);
        port.oczekuj_komunikatu(t.tytul, t.komunikat);
        kliknij(okno, "cmdOK(0)");
        EXPECT_TRUE(okno.isVisible()) << t.tekst;
        EXPECT_EQ(m.Kontynuacja, t.kontynuacja) << t.tekst;
        wpisz(okno, "Text1(1)", "2000");
        kliknij(okno, "cmdOK(0)");
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, -1);
        EXPECT_EQ(m.Lscr, 2000);
    }
}

// ---------------------------------------------------------------- Vq_B3stez

TEST(Vq_B3stez, EndMomentsSpanRowAndOk) {
    Folder f("b3stez");
    core::Separator_zakresowy kropka('.');
    for (int jezyk : {0, 1}) {
        core::Model m = model_z_tekstami(jezyk);
        // The end moments come from Sily[1] and Sily[6]. Here the y end-a field shows 45.50 from
        // Sily[1], the end-b field shows 30.00 from Moment_B rather than -12, and Msy is (45.5 +
        // 30) / 2 = 37.75.
        m.Sily[1] = 45.5f;  // Mya
        m.Sily[6] = -12;    // Myb
        m.Moment_A = 0.005f;
        m.Moment_B = 30;
        m.Segment_Mya = 45.5f;
        m.Segment_Myb = -12;  // Myb as the previous check had it: its moment B stays
        m.M3y = 18.25f;
        m.Lscr = 2500;
        m.Charobcs = 0;
        m.Kontynuacja = -1;
        ScriptedPort port;
        Vq_B3stez okno(m, port);
        okno.show();
        EXPECT_EQ(okno.windowTitle(), jezyk ? "Lateral-torsional buckling (LT)" : "Zwichrzenie (LT)");
        // As the force fields show them: two decimals, more when the value
        // has them (18.25 was shown rounded as "18.3" before).
        EXPECT_EQ(okno.Text2[1]->text(), "45.50");
        EXPECT_EQ(okno.Text2[2]->text(), "30.00");
        EXPECT_EQ(okno.Text2[0]->text(), "18.25");
        EXPECT_FLOAT_EQ(m.Msy, (45.5f + 30) / 2);
        EXPECT_EQ(okno.Label2[0]->text(), jezyk ? "Restraint spacing 2 500 mm" : "Rozstaw stężeń 2 500 mm");
        // Load kind 0 hides the span row; choosing index 1 shows it with its label.
        EXPECT_FALSE(okno.Text2[0]->isVisible()) << "no load: the span row is hidden";
        EXPECT_FALSE(okno.cmbCharobcy->isEditable());
        okno.cmbCharobcy->setCurrentIndex(1);
        EXPECT_TRUE(okno.Text2[0]->isVisible());
        EXPECT_TRUE(okno.Label2[2]->isVisible());
        Zapisz_obraz(okno, QString("Vq_B3stez_%1.png").arg(jez(jezyk)));
        // The span moment is typed with a comma and read as 20.5; A is typed 40, and B keeps the
        // 30 it showed.
        wpisz(okno, "Text2(0)", "20,5");
        wpisz(okno, "Text2(1)", "40");
        kliknij(okno, QString("cmdOK(%1)").arg(jezyk));
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, -1) << "left as it was";
        EXPECT_EQ(m.Charobcs, 1);
        EXPECT_FLOAT_EQ(m.Moment_A, 40);
        EXPECT_FLOAT_EQ(m.Moment_B, 30);
        EXPECT_FLOAT_EQ(m.Moment_przesla, 20.5f);
        // The main window's end moments change before the next check: the
        // dialog takes them again in place of the moments typed last time.
        m.Sily[1] = 50;
        m.Sily[6] = -20;
        Vq_B3stez drugie(m, port);
        drugie.show();
        EXPECT_EQ(drugie.Text2[1]->text(), "50.00");
        EXPECT_EQ(drugie.Text2[2]->text(), "-20.00");
        kliknij(drugie, QString("cmdOK(%1)").arg(jezyk));
        EXPECT_FLOAT_EQ(m.Moment_A, 50);
        EXPECT_FLOAT_EQ(m.Moment_B, -20);
    }
}

// The end moments read back exactly: 18.75 and -6.25 show as they are,
// and OK with the fields untouched stores them as given, so that psi =
// -6.25 / 18.75 and C_m,LT = 0.6 + 0.4 psi = 0.46667 (as C_m,y from the
// same moments); the moments rounded to 18.8 and -6.3 gave 0.46596. A
// value of more decimals than a field's two shows them all; a value the
// user types is read from its text. The next opening shows alike.
TEST(Vq_B3stez, EndMomentsReadBackAsGiven) {
    Folder f("b3stez_dokladnie");
    for (char sep : {'.', ','}) {
        // Both separators: each field must show, and read back, its decimals with the separator of
        // the pass.
        core::Separator_zakresowy separator(sep);
        const QString d(sep);
        core::Model m = model_z_tekstami(1);
        m.Sily[1] = 18.75f;
        m.Sily[6] = -6.25f;
        m.M3y = 1250.125f;
        m.Lscr = 2000;
        m.Charobcs = 1;
        m.Kontynuacja = -1;
        ScriptedPort port;
        {
            Vq_B3stez okno(m, port);
            okno.show();
            EXPECT_EQ(okno.Text2[1]->text(), "18" + d + "75");
            EXPECT_EQ(okno.Text2[2]->text(), "-6" + d + "25");
            // Three decimals are shown because the value has three, grouped as "1 250".
            EXPECT_EQ(okno.Text2[0]->text(), "1 250" + d + "125");
            EXPECT_EQ(okno.Label2[0]->text(), "Restraint spacing 2 000 mm");
            EXPECT_EQ(okno.Label2[3]->text(), "Moment A (end a side)");
            EXPECT_EQ(okno.Label2[4]->text(), "Moment B (end b side)");
            kliknij(okno, "cmdOK(1)");
            EXPECT_FALSE(okno.isVisible());
        }
        EXPECT_EQ(m.Moment_A, 18.75f);
        EXPECT_EQ(m.Moment_B, -6.25f);
        EXPECT_EQ(m.Moment_przesla, 1250.125f);
        // psi = -6.25 / 18.75 = -0.33333, so 0.6 + 0.4 psi = 0.6 - 0.13333 = 0.46667.
        EXPECT_NEAR(0.6f + 0.4f * m.Moment_B / m.Moment_A, 0.46667f, 5e-6f);
        {
            // A moment of more decimals; a moment typed.
            m.Sily[1] = 12.345678f;
            Vq_B3stez okno(m, port);
            okno.show();
            EXPECT_EQ(okno.Text2[1]->text(), "12" + d + "345678");
            EXPECT_EQ(okno.Text2[2]->text(), "-6" + d + "25") << "alike at the next opening";
            wpisz(okno, "Text2(2)", "-6" + d + "3");
            kliknij(okno, "cmdOK(1)");
        }
        EXPECT_EQ(m.Moment_A, 12.345678f);
        EXPECT_EQ(m.Moment_B, -6.3f);
    }
    {
        core::Model m = model_z_tekstami(0);
        m.Lscr = 12500;
        ScriptedPort port;
        Vq_B3stez okno(m, port);
        okno.show();
        // The Polish labels, with the spacing 12500 grouped as "12 500".
        EXPECT_EQ(okno.Label2[0]->text(), "Rozstaw stężeń 12 500 mm");
        EXPECT_EQ(okno.Label2[3]->text(), "Moment A (od strony końca a)");
        EXPECT_EQ(okno.Label2[4]->text(), "Moment B (od strony końca b)");
    }
}

TEST(Vq_B3stez, NoLoadStoresNoSpanMomentAndBackStores_nothing) {
    Folder f("b3stez_wroc");
    core::Model m = model_z_tekstami(0);
    m.Moment_A = 12;
    m.Moment_B = 3;
    m.Charobcs = -1;  // a kind of no item counts as no load
    m.Moment_przesla = 9;
    m.Kontynuacja = -1;
    {
        ScriptedPort port;
        Vq_B3stez okno(m, port);
        okno.show();
        // Kind -1 opens as index 0, no load.
        EXPECT_EQ(okno.cmbCharobcy->currentIndex(), 0);
        EXPECT_EQ(okno.Text2[1]->text(), "12.00") << "a moment from the previous check stays";
        // With no load a typed span moment is not kept. OK stores 0 for it and turns kind -1 into
        // 0.
        wpisz(okno, "Text2(0)", "77");
        kliknij(okno, "cmdOK(0)");
        EXPECT_EQ(m.Charobcs, 0);
        EXPECT_EQ(m.Moment_przesla, 0);
    }
    {
        ScriptedPort port;
        Vq_B3stez okno(m, port);
        okno.show();
        // cmdWroc closes with the flag 0 and stores nothing: kind stays 0 although index 2 was
        // chosen, and Moment_A stays 12 although 99 was typed.
        okno.cmbCharobcy->setCurrentIndex(2);
        wpisz(okno, "Text2(1)", "99");
        kliknij(okno, "cmdWroc(0)");
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Kontynuacja, 0);
        EXPECT_EQ(m.Charobcs, 0);
        EXPECT_EQ(m.Moment_A, 12);
    }
    {
        // A moment that is no number (or reads two ways) is refused, naming
        // it: the dialog stays open and nothing is stored.
        m.Moment_B = 7;
        ScriptedPort port;
        Vq_B3stez okno(m, port);
        okno.show();
        wpisz(okno, "Text2(2)", "-5o");
        port.oczekuj_komunikatu("UWAGA", "Moment MB: wpisany tekst nie jest liczbą");
        kliknij(okno, "cmdOK(0)");
        EXPECT_TRUE(okno.isVisible());
        EXPECT_EQ(m.Moment_B, 7);
        // "4,000" is refused because it reads as 4000 with a grouping comma or as 4 with a decimal
        // comma.
        wpisz(okno, "Text2(2)", "4,000");
        port.oczekuj_komunikatu("UWAGA", "Moment MB: \"4,000\" można odczytać dwojako");
        kliknij(okno, "cmdOK(0)");
        EXPECT_TRUE(okno.isVisible());
        wpisz(okno, "Text2(2)", "-50");
        kliknij(okno, "cmdOK(0)");
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(m.Moment_B, -50);
    }
}

TEST(Okna_statecznosci, RegisteredByName) {
    // Each of the five stability dialogs must be found by its name in the app registry.
    for (const char* nazwa : {"Vq_PrzypB4", "Vq_Lambda3", "Vq_Hm8A", "Vq_Hm9", "Vq_B3stez"})
        EXPECT_NE(app::znajdz_okno(nazwa), nullptr) << nazwa;
}

}  // namespace
