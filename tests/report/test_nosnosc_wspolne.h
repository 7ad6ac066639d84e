// What the tests of the report blocks share: a composition in memory with
// fixed language texts, and expected record lists written out by hand.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/numbers.h"
#include "report/bloki.h"
#include "report/raport.h"
#include "report_format/czytnik.h"
#include "report_format/pisarz.h"
#include "scripted_port.h"

namespace testy_blokow {

// One composition: the model, a report file kept in memory and the
// results window's two positions. The language texts the blocks print are
// short fixed words, so the records do not follow the installed wording.
struct Stanowisko {
    core::Model m;
    testing_support::ScriptedPort port;
    report_format::Pisarz plik{"nieuzywany.wyd"};
    float y = 0, ys = 0;
    report::Kontekst k{m, port, plik, y, ys, std::filesystem::path("/prog")};

    Stanowisko() {
        m.Teksty[52] = "Nośność:";
        m.Teksty[133] = "Warunek:";
        m.Teksty[134] = "fy,zred:";
        m.Teksty[135] = "Koniec ";
        m.Teksty[81] = "Przekroczono: ";
        m.Teksty[82] = "Koniec sprawdzenia.";
        m.Teksty[83] = "Nie obliczono.";
        m.Teksty[84] = "(wypadkowa)";
    }
    const std::string& zapis() const { return plik.tresc_pliku(); }
};

// Expected report text: one record or payload a line, each ended by CR LF.
// In payloads '~' stands for the system's decimal separator.
inline std::string Rekordy(std::initializer_list<std::string_view> wiersze) {
    const char sep = core::separator_dziesietny();
    std::string out;
    for (std::string_view w : wiersze) {
        for (char c : w) out += c == '~' ? sep : c;
        out += "\r\n";
    }
    return out;
}

// A piece of expected text with '~' for the system's decimal separator.
inline std::string Z(std::string_view t) {
    std::string out(t);
    for (char& c : out)
        if (c == '~') c = core::separator_dziesietny();
    return out;
}

// The value printed after a symbol with its index in what the block wrote
// ("N" "c,Rd" gives "470,0 kN"), found by the symbol wherever the line
// stands; "<none>" when the block wrote no such symbol.
inline std::string Wartosc(const Stanowisko& s, std::string_view litera, std::string_view indeks) {
    const auto r = report_format::Czytaj_raport(s.zapis());
    EXPECT_TRUE(r.ok()) << s.zapis();
    const auto w = report_format::Znajdz_symbol(r.polecenia, litera, indeks);
    return w ? w->tekst : "<none>";
}

// Every block test runs under a decimal point and a decimal comma.
class Pod_separatorem : public ::testing::TestWithParam<char> {
protected:
    core::Separator_zakresowy separator_{GetParam()};
};

}  // namespace testy_blokow
