#pragma once
#include "core/port.h"

// A port that answers every message with OK.
class NullPort : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string&, const std::string&, core::Ikona, core::Przyciski) override {
        return core::Odpowiedz::OK;
    }
    void sygnal() override {}
    void okno_modalne(const std::string&, core::Model&) override {}
};
