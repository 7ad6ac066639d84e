// A notice that ends a run: modal, without a control box, centred on the
// screen, and closed by its OK button only (Escape and the window
// manager's close button do nothing). A dialog of the run with a Cancel or
// Back button names that way out: it gets a close box, and Escape and the
// close box act as the button. A dialog that names its OK makes Return
// (or Enter) press it, wherever the focus is.
#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <functional>

class Okno_zatrzymania : public QDialog {
public:
    explicit Okno_zatrzymania(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setModal(true);
    }

protected:
    void Wyjscie(std::function<void()> przycisk) {
        wyjscie_ = std::move(przycisk);
        setWindowFlag(Qt::WindowCloseButtonHint, true);
    }
    void Potwierdzenie(std::function<void()> przycisk) { potwierdzenie_ = std::move(przycisk); }
    void keyPressEvent(QKeyEvent* e) override {
        if (potwierdzenie_ && !zamykanie_ && e->modifiers() == Qt::NoModifier &&
            (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            potwierdzenie_();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void reject() override {
        if (wyjscie_ && !zamykanie_) wyjscie_();
    }
    void closeEvent(QCloseEvent* e) override {
        if (!zamykanie_ && wyjscie_) wyjscie_();
        if (zamykanie_) QDialog::closeEvent(e);
        else e->ignore();
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    }
    // The OK button's way out.
    void Zamknij() {
        zamykanie_ = true;
        accept();
    }

private:
    bool zamykanie_ = false;
    std::function<void()> wyjscie_;
    std::function<void()> potwierdzenie_;
};
