// The interaction port on Qt widgets.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/port.h"

class QWidget;

namespace app {

class QtPort : public core::Port {
public:
    // Opens a modal window by name; each window registers its opener.
    using Opener = std::function<void(core::Model&, QWidget* parent)>;

    explicit QtPort(QWidget* parent = nullptr) : parent_(parent) {}
    void ustaw_rodzica(QWidget* parent) { parent_ = parent; }
    void zarejestruj(const std::string& nazwa, Opener opener) { okna_[nazwa] = std::move(opener); }
    bool ma_okno(const std::string& nazwa) const { return okna_.count(nazwa) != 0; }

    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona ikona,
                              core::Przyciski przyciski) override;
    void sygnal() override;
    void okno_modalne(const std::string& nazwa, core::Model& model) override;

private:
    QWidget* parent_;
    std::map<std::string, Opener> okna_;
};

}  // namespace app
