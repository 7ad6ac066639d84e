// A measurer with fixed widths, so layout positions can be worked out by
// hand: every character is half its height wide, capitals are 0.7 of it.
#pragma once

#include "uklad.h"

class Miernik_staly : public ostrik::Miernik {
public:
    double szerokosc(const std::string& t, const ostrik::Styl& s) override {
        std::size_t znaki = 0;
        for (unsigned char c : t)
            if ((c & 0xC0) != 0x80) ++znaki;
        return 0.5 * s.ch * static_cast<double>(znaki);
    }
    double wysokosc_wersalikow(const ostrik::Styl& s) override { return 0.7 * s.ch; }
};
