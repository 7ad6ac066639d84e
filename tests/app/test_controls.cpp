// Pictures of the image lists are drawn when first needed: building a
// window that holds them draws none, and a picture box draws its picture
// when it is first shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "app/core/controls.h"
#include "window_support.h"

namespace {

TEST(Lista_obrazow, RysujeDopieroGdyPotrzebny) {
    window_support::aplikacja();
    int narysowane = 0;
    std::vector<app::Lista_obrazow::Rysunek> rysunki;
    for (int k = 1; k <= 2; ++k)
        rysunki.push_back({QSize(30 * k, 20), [k, &narysowane] {
                               ++narysowane;
                               QPixmap p(30 * k, 20);
                               p.fill(Qt::red);
                               return p;
                           }});
    app::Lista_obrazow lista("imlTest", std::move(rysunki), nullptr);
    EXPECT_EQ(lista.liczba(), 2);
    EXPECT_EQ(lista.rozmiar(2), QSize(60, 20));
    EXPECT_EQ(narysowane, 0);

    QWidget okno;
    auto* obrazek = new app::Obrazek("Picture2", &okno);
    obrazek->ustaw(lista, 2);
    EXPECT_EQ(narysowane, 0);  // not shown yet
    EXPECT_EQ(obrazek->minimumSize(), QSize(60, 20));
    okno.show();
    EXPECT_EQ(narysowane, 1);
    EXPECT_EQ(obrazek->pixmap().size(), QSize(60, 20));
    obrazek->ustaw(lista, 2);  // drawn once, then kept
    obrazek->ustaw(lista, 1);  // shown: drawn at once
    EXPECT_EQ(narysowane, 2);
    EXPECT_EQ(obrazek->pixmap().size(), QSize(30, 20));
    EXPECT_TRUE(lista.obraz(3).isNull());
}

// A picture button draws its face when first shown, at the size given.
TEST(Przycisk_obrazkowy, TwarzRysowanaGdyPokazany) {
    window_support::aplikacja();
    int narysowane = 0;
    QWidget okno;
    auto* b = new app::Przycisk_obrazkowy(
        "cmbDTWA", QSize(44, 44),
        [&] {
            ++narysowane;
            QPixmap p(44, 44);
            p.fill(Qt::blue);
            return p;
        },
        {}, &okno, Qt::ToolButtonIconOnly);
    EXPECT_EQ(narysowane, 0);
    EXPECT_EQ(b->iconSize(), QSize(44, 44));
    okno.show();
    EXPECT_EQ(narysowane, 1);
    EXPECT_FALSE(b->icon().isNull());
    b->hide();
    b->show();
    EXPECT_EQ(narysowane, 1);
}

// Laid out before its face is drawn, a button with a caption beside its
// picture is as wide as it is after: its caption is not cut short when
// its page is first shown.
TEST(Przycisk_obrazkowy, RozmiarJakPoNarysowaniu) {
    window_support::aplikacja();
    QWidget okno;
    auto* b = new app::Przycisk_obrazkowy(
        "cmdTlogo", QSize(32, 32),
        [] {
            QPixmap p(32, 32);
            p.fill(Qt::blue);
            return p;
        },
        "Zmień logo w wynikach", &okno, Qt::ToolButtonTextBesideIcon);
    const QSize przed = b->sizeHint();
    okno.show();
    EXPECT_EQ(b->sizeHint(), przed);
}

// A quantity label keeps its markup as its text, is as wide as its letters
// and subscript, and draws them: dark pixels where a plain label of the
// markup would show the tags.
TEST(Etykieta_wzoru, KursywaIIndeksBezDokumentu) {
    window_support::aplikacja();
    QWidget okno;
    auto* l = new app::Etykieta_wzoru("<i>M</i><sub><i>ya</i></sub> =", &okno);
    EXPECT_EQ(l->text(), "<i>M</i><sub><i>ya</i></sub> =");
    const QFontMetrics fm(l->font());
    EXPECT_LT(l->sizeHint().width(), fm.horizontalAdvance("<i>M</i><sub><i>ya</i></sub> ="));
    EXPECT_GT(l->sizeHint().width(), fm.horizontalAdvance("M ="));
    EXPECT_GE(l->sizeHint().height(), fm.height());
    l->resize(l->sizeHint());
    okno.show();
    const QImage o = l->grab().toImage();
    int ciemne = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) ciemne += qGray(o.pixel(x, y)) < 100;
    EXPECT_GT(ciemne, 10);
    // The subscript stands lower than the letter: dark pixels below the
    // letter's baseline on the right of the M.
    const int M = fm.horizontalAdvance("M");
    int nizej = 0;
    for (int y = (o.height() + fm.height()) / 2 - fm.descent(); y < o.height(); ++y)
        for (int x = M + 1; x < M + fm.horizontalAdvance("ya"); ++x) nizej += qGray(o.pixel(x, y)) < 128;
    EXPECT_GT(nizej, 0);
}

}  // namespace

// A window looks the same behind a dialog as in front: the program's
// palette has one look for both, so opening a dialog repaints nothing of
// the window under it.
TEST(Ustaw_styl_programu, OknoZaDialogiemWygladaTakSamo) {
    app::Ustaw_styl_programu(window_support::aplikacja());
    const QPalette p = QApplication::palette();
    EXPECT_TRUE(p.isEqual(QPalette::Active, QPalette::Inactive));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));
}
