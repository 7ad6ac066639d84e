// A notice that ends a run: modal, without a control box, centred on the
// screen, and closed by its OK button only (Escape and the window
// manager's close button do nothing).
#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QScreen>

class Okno_zatrzymania : public QDialog {
public:
    explicit Okno_zatrzymania(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setModal(true);
    }

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* e) override {
        if (zamykanie_)
            QDialog::closeEvent(e);
        else
            e->ignore();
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
};
