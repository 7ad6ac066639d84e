// The interaction port on Qt widgets.
#pragma once

#include <string>

#include "core/port.h"

class QWidget;

namespace app {

class QtPort : public core::Port {
public:
    explicit QtPort(QWidget* parent = nullptr) : parent_(parent) {}
    void ustaw_rodzica(QWidget* parent) { parent_ = parent; }

    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona ikona,
                              core::Przyciski przyciski) override;
    void sygnal() override;
    void okno_modalne(const std::string& nazwa, core::Model& model) override;

private:
    QWidget* parent_;
};

}  // namespace app
