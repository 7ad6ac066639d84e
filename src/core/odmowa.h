// A refused input: what a window's OK or the main window's collection
// hands back when a field cannot be used. The engineering function that
// read the fields has shown the message through the port already; the
// window only takes the user to the field.
#pragma once

#include <string>

namespace core {

struct Odmowa {
    int zakladka = 0;       // tab of the field (the main window's)
    std::string kontrolka;  // objectName of the field; empty: none to go to
    std::string tekst;      // the message shown
    bool zaznacz = true;    // the field's text selected as well
};

}  // namespace core
