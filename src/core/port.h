// The interaction port: everything engineering code shows to or asks of the
// user goes through here, so that code never touches a widget.
#pragma once

#include <string>

namespace core {

struct Model;

enum class Ikona { Brak, Informacja, Wykrzyknik, Krytyczna, Pytanie };
enum class Przyciski { OK, OKAnuluj, TakNie, TakNieAnuluj, PonowAnuluj };
enum class Odpowiedz { OK, Anuluj, Tak, Nie, Ponow };

class Port {
public:
    virtual ~Port() = default;

    // A message box; returns the button pressed.
    virtual Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, Ikona ikona = Ikona::Brak,
                                Przyciski przyciski = Przyciski::OK) = 0;

    // A number field could not be read (an empty or unreadable text).
    virtual void ostrzezenie_liczby(const std::string& tekst, const std::string& tytul) {
        komunikat(tekst, tytul, Ikona::Wykrzyknik);
    }

    virtual void sygnal() = 0;

    // Opens the named window modally and returns when it has closed. The
    // window reads and writes the model (and Kontynuacja) itself.
    virtual void okno_modalne(const std::string& nazwa, Model& model) = 0;
};

}  // namespace core
