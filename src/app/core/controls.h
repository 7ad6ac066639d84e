// Small controls of the main window and its dialogs: the tabbed dialog
// with a per-tab switch, picture buttons, picture boxes and image lists.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

namespace app {

// A tabbed dialog: tabs with captions, the selected tab and a switch per
// tab. A switched-off tab stays in its place, greyed, and cannot be chosen.
class Zakladki : public QTabWidget {
    Q_OBJECT
public:
    explicit Zakladki(QWidget* parent = nullptr);
    void ustaw_czynna(int zakladka, bool czynna) { setTabEnabled(zakladka, czynna); }
    bool czynna(int zakladka) const { return isTabEnabled(zakladka); }
};

// A command button whose face is a picture with its caption below or
// beside it.
class Przycisk_obrazkowy : public QToolButton {
    Q_OBJECT
public:
    Przycisk_obrazkowy(const QString& nazwa, const QPixmap& obraz, const QString& tekst,
                       QWidget* parent = nullptr, Qt::ToolButtonStyle styl = Qt::ToolButtonTextUnderIcon);
};

// A picture box: shows one picture and reports a click.
class Obrazek : public QLabel {
    Q_OBJECT
public:
    explicit Obrazek(const QString& nazwa, QWidget* parent = nullptr);
    void ustaw(const QPixmap& p);
signals:
    void klikniety();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// An image list: pictures by their index, 1 to the number of pictures.
class Lista_obrazow : public QObject {
    Q_OBJECT
public:
    Lista_obrazow(const QString& nazwa, std::vector<QPixmap> obrazy, QObject* parent);
    int liczba() const { return static_cast<int>(obrazy_.size()); }
    // The picture of index k; an empty picture outside 1..liczba().
    QPixmap obraz(int k) const;

private:
    std::vector<QPixmap> obrazy_;
};

}  // namespace app
