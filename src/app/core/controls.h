// Small controls of the main window and its dialogs: the tabbed dialog
// with a per-tab switch, picture buttons, picture boxes and image lists.
#pragma once

#include <filesystem>

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <optional>
#include <vector>

class QApplication;
namespace core {
class Port;
struct Odmowa;
}  // namespace core

namespace app {

// The program's style: the platform's, with the chevron of a menu bar or
// toolbar that runs out of room drawn by the program, so that building a
// window loads no icon or image plugin. Called once, after the
// application is made.
void Ustaw_styl_programu(QApplication& app);

// What the program sets up at start, before its main window: the style,
// the program folder (with the temporary files of an earlier run that was
// cut off removed) and the decimal separator of the user's locale.
void Przygotuj_program(QApplication& app, const std::filesystem::path& folder);

// A tabbed dialog: tabs with captions, the selected tab and a switch per
// tab. A switched-off tab stays in its place, greyed, and cannot be chosen.
class Zakladki : public QTabWidget {
    Q_OBJECT
public:
    explicit Zakladki(QWidget* parent = nullptr);
    void ustaw_czynna(int zakladka, bool czynna) { setTabEnabled(zakladka, czynna); }
    bool czynna(int zakladka) const { return isTabEnabled(zakladka); }

    // A control of a size given by its window: each page is laid out when
    // it is first shown, not every page at once to find the largest.
    // Whether every page fits is for the window's tests to show.
    void ustaw_rozmiar_z_okna();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

private:
    bool z_okna_ = false;
};

// A command button whose face is a picture with its caption below or
// beside it.
class Przycisk_obrazkowy : public QToolButton {
    Q_OBJECT
public:
    Przycisk_obrazkowy(const QString& nazwa, const QPixmap& obraz, const QString& tekst, QWidget* parent = nullptr,
                       Qt::ToolButtonStyle styl = Qt::ToolButtonTextUnderIcon);
    // The picture, of the size given, drawn when the button is first shown.
    Przycisk_obrazkowy(const QString& nazwa, QSize rozmiar, std::function<QPixmap()> rysunek, const QString& tekst,
                       QWidget* parent = nullptr, Qt::ToolButtonStyle styl = Qt::ToolButtonTextUnderIcon);

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::function<QPixmap()> rysunek_;  // a picture still to be drawn
};

class Lista_obrazow;

// A label of a quantity in the markup of rich text limited to italics and
// subscripts ("<i>M</i><sub><i>y</i></sub> ="): drawn and measured with
// the label's own face, without a text document behind it (which would
// be laid out, with its faces, before the window could be shown).
// text() stays the markup.
class Etykieta_wzoru : public QLabel {
    Q_OBJECT
public:
    Etykieta_wzoru(const QString& znaczniki, QWidget* parent = nullptr);
    void ustaw(const QString& znaczniki);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Kawalek {
        QString tekst;
        bool kursywa = false, indeks = false;
    };
    std::vector<Kawalek> kawalki_;
    QFont czcionka(const Kawalek& k) const;
};

// A picture box: shows one picture and reports a click.
class Obrazek : public QLabel {
    Q_OBJECT
public:
    explicit Obrazek(const QString& nazwa, QWidget* parent = nullptr);
    void ustaw(const QPixmap& p);
    // Picture k of the list, drawn when the box is first shown (at once
    // when it is shown already); the box takes its size meanwhile.
    void ustaw(const Lista_obrazow& lista, int k);
signals:
    void klikniety();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    const Lista_obrazow* lista_ = nullptr;  // a picture still to be drawn
    int nr_ = 0;
};

// An image list: pictures by their index, 1 to the number of pictures.
class Lista_obrazow : public QObject {
    Q_OBJECT
public:
    Lista_obrazow(const QString& nazwa, std::vector<QPixmap> obrazy, QObject* parent);
    // Pictures drawn when first asked for, each of a size known before.
    struct Rysunek {
        QSize rozmiar;
        std::function<QPixmap()> rysuj;
    };
    Lista_obrazow(const QString& nazwa, std::vector<Rysunek> rysunki, QObject* parent);
    int liczba() const { return static_cast<int>(obrazy_.size()); }
    // The picture of index k; an empty picture outside 1..liczba().
    QPixmap obraz(int k) const;
    // Its size, without drawing it.
    QSize rozmiar(int k) const;

private:
    mutable std::vector<std::optional<QPixmap>> obrazy_;
    std::vector<Rysunek> rysunki_;
};

// After a refused OK: the field the refusal names, a child of `okno`,
// takes the focus (its text selected when the refusal says so). A
// refusal that names no field leaves the focus where it is.
void Przejdz_do_pola(QWidget& okno, const core::Odmowa& o);

}  // namespace app
