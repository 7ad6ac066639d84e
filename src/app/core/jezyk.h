// One language at a time: the windows whose texts are written in Polish
// speak English when the chosen language is English, and Qt's own dialogs
// (file dialogs, standard buttons) speak the chosen language.
#pragma once

#include <QObject>
#include <QString>

class QTranslator;
class QWidget;

namespace core {
struct Model;
}

namespace app {

// The English wording of a Polish text of the windows and messages: a
// whole text found in the table, else every known Polish phrase in it
// replaced (numbers and names between them stay). A text with nothing
// Polish in it comes back as it is.
QString Po_angielsku(const QString& tekst);

// Whether a text still reads as Polish: a Polish letter, or a Polish word
// from the list of words that carry none.
bool Brzmi_po_polsku(const QString& tekst);

// Every text of a window and its children put into English: titles,
// labels, buttons, frames, lists, tabs, menus, tool tips, message boxes.
void Przetlumacz_okno(QWidget* okno);

// Watches every window of the application while it lives: in English each
// window is put into English as it is shown and each caption as it is
// drawn. It also loads Qt's own translations for the chosen language.
class Tlumacz_okien : public QObject {
public:
    explicit Tlumacz_okien(const core::Model& model, QObject* rodzic = nullptr);
    ~Tlumacz_okien() override;
    // Qt's translations of the language now chosen (called when it changes).
    void Ustaw_jezyk_qt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const core::Model& model_;
    QTranslator* qt_ = nullptr;
    int jezyk_qt_ = -1;
};

}  // namespace app
