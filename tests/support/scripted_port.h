// A port for headless tests: a script of the messages and windows the
// code under test is expected to show, with their answers. Anything not
// in the script fails the test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/port.h"

namespace testing_support {

class ScriptedPort : public core::Port {
public:
    struct Krok {
        enum Rodzaj { Komunikat, Okno } rodzaj;
        std::string tytul;     // expected title (exact), or window name
        std::string fragment;  // a part of the text that must appear
        core::Odpowiedz odpowiedz = core::Odpowiedz::OK;
        std::function<void(core::Model&)> dzialanie;  // what the window does
    };

    ~ScriptedPort() override {
        EXPECT_TRUE(skrypt_.empty()) << "script steps left unused: " << skrypt_.size()
                                     << (skrypt_.empty() ? "" : " next: " + skrypt_.front().tytul);
    }

    ScriptedPort& oczekuj_komunikatu(std::string tytul, std::string fragment,
                                     core::Odpowiedz odp = core::Odpowiedz::OK) {
        skrypt_.push_back({Krok::Komunikat, std::move(tytul), std::move(fragment), odp, {}});
        return *this;
    }
    ScriptedPort& oczekuj_okna(std::string nazwa, std::function<void(core::Model&)> dzialanie = {}) {
        skrypt_.push_back({Krok::Okno, std::move(nazwa), {}, core::Odpowiedz::OK, std::move(dzialanie)});
        return *this;
    }

    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona,
                              core::Przyciski) override {
        pokazane.push_back(tytul + ": " + tekst);
        if (skrypt_.empty() || skrypt_.front().rodzaj != Krok::Komunikat) {
            ADD_FAILURE() << "unexpected message [" << tytul << "] " << tekst;
            return core::Odpowiedz::OK;
        }
        Krok k = skrypt_.front();
        skrypt_.pop_front();
        EXPECT_EQ(k.tytul, tytul) << "message text: " << tekst;
        EXPECT_NE(tekst.find(k.fragment), std::string::npos)
            << "message [" << tytul << "] " << tekst << " lacks: " << k.fragment;
        return k.odpowiedz;
    }
    void sygnal() override { ++sygnaly; }
    void okno_modalne(const std::string& nazwa, core::Model& model) override {
        pokazane.push_back("window " + nazwa);
        if (skrypt_.empty() || skrypt_.front().rodzaj != Krok::Okno) {
            ADD_FAILURE() << "unexpected window " << nazwa;
            return;
        }
        Krok k = skrypt_.front();
        skrypt_.pop_front();
        EXPECT_EQ(k.tytul, nazwa);
        if (k.dzialanie) k.dzialanie(model);
    }

    std::vector<std::string> pokazane;
    int sygnaly = 0;

private:
    std::deque<Krok> skrypt_;
};

}  // namespace testing_support
