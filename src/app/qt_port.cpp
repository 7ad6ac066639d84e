#include "app/qt_port.h"

#include "app/registry.h"
#include "core/chain.h"
#include "core/model.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace app {

core::Odpowiedz QtPort::komunikat(const std::string& tekst, const std::string& tytul, core::Ikona ikona,
                                  core::Przyciski przyciski) {
    QMessageBox box(parent_ ? parent_->window() : nullptr);
    box.setObjectName("QMessageBox");
    box.setWindowTitle(QString::fromStdString(tytul));
    box.setText(QString::fromStdString(tekst));
    switch (ikona) {
        case core::Ikona::Informacja: box.setIcon(QMessageBox::Information); break;
        case core::Ikona::Wykrzyknik: box.setIcon(QMessageBox::Warning); break;
        case core::Ikona::Krytyczna: box.setIcon(QMessageBox::Critical); break;
        case core::Ikona::Pytanie: box.setIcon(QMessageBox::Question); break;
        case core::Ikona::Brak: box.setIcon(QMessageBox::NoIcon); break;
    }
    using B = QMessageBox::StandardButton;
    switch (przyciski) {
        case core::Przyciski::OK: box.setStandardButtons(B::Ok); break;
        case core::Przyciski::OKAnuluj: box.setStandardButtons(B::Ok | B::Cancel); break;
        case core::Przyciski::TakNie: box.setStandardButtons(B::Yes | B::No); break;
        case core::Przyciski::TakNieAnuluj: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
        case core::Przyciski::PonowAnuluj: box.setStandardButtons(B::Retry | B::Cancel); break;
    }
    int r = box.exec();
    switch (r) {
        case B::Cancel: return core::Odpowiedz::Anuluj;
        case B::Yes: return core::Odpowiedz::Tak;
        case B::No: return core::Odpowiedz::Nie;
        case B::Retry: return core::Odpowiedz::Ponow;
        case B::Ok: return core::Odpowiedz::OK;
        default:
            // Escape or the close button: the box's cancelling answer.
            if (przyciski == core::Przyciski::TakNie) return core::Odpowiedz::Nie;
            if (przyciski == core::Przyciski::OK) return core::Odpowiedz::OK;
            return core::Odpowiedz::Anuluj;
    }
}

void QtPort::sygnal() { QApplication::beep(); }

void QtPort::okno_modalne(const std::string& nazwa, core::Model& model) {
    if (const Otwieracz* o = znajdz_okno(nazwa)) {
        (*o)(model, *this, parent_);
        return;
    }
    // A name no window registered: said so, and the run stops as after a
    // Cancel.
    core::Blad_programu(*this, model.jezyk, "nie ma okna " + nazwa + ".", "there is no window " + nazwa + ".");
    model.Kontynuacja = 0;
}

}  // namespace app
