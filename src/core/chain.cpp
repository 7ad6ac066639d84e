#include "chain.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "core/przeslo.h"
#include "core/settings.h"
#include "core/texts.h"

namespace core {

namespace {

// The section kinds whose tabs, dimension fields and checks this window has.
bool jest(const Model& m, std::string_view kod) { return m.Kod_przekroju == kod; }

// The number warnings of one field of the main window, passed on with the
// field's name in the language of the run. A field that must hold a number
// keeps an unreadable text to itself (the caller refuses it).
class Port_pola : public Port {
public:
    Port_pola(Port& port, const Model& m, const std::string& tekst, std::string nazwa, bool odmow)
        : port_(port), m_(m), pusty_(tekst.empty()), nazwa_(std::move(nazwa)), odmow_(odmow) {}
    Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, Ikona ikona, Przyciski przyciski) override {
        return port_.komunikat(tekst, tytul, ikona, przyciski);
    }
    void ostrzezenie_liczby(const std::string& tekst, const std::string& tytul) override {
        if (!pusty_ && odmow_) {
            nie_liczba = true;
            return;
        }
        const bool en = m_.jezyk == 1;
        std::string t = tekst, ty = tytul;
        if (en) {
            t = pusty_ ? "Empty field - ZERO taken" : "The text typed is not a number\nZERO taken";
            ty = "WARNING";
        }
        port_.ostrzezenie_liczby(nazwa_ + ": " + t, ty);
    }
    void sygnal() override { port_.sygnal(); }
    void okno_modalne(const std::string& nazwa, Model& m) override { port_.okno_modalne(nazwa, m); }
    bool nie_liczba = false;

private:
    Port& port_;
    const Model& m_;
    bool pusty_;
    std::string nazwa_;
    bool odmow_;
};

// Zakladki glownego okna (the tabs that hold the refused fields).
constexpr int ZAKLADKA_STAL = 2;
constexpr int ZAKLADKA_PRZEKROJ = 3;
constexpr int ZAKLADKA_SILY = 4;
constexpr int ZAKLADKA_ELEMENT = 5;

// No real section has a plate or a wall of 100 m; larger numbers only
// overflow the section properties.
constexpr float WYMIAR_MAKS = 100000.0f;

constexpr float GAMA_M_MIN = 1.0f, GAMA_M_MAKS = 2.0f;

std::string liczba(float v) {
    std::string s = liczba_krotka(v);
    const char sep = separator_dziesietny();
    if (sep != '.')
        for (char& c : s)
            if (c == '.') c = sep;
    return s;
}

std::string tekst_odmowy(const Model& m, const std::string& pole_pl, const std::string& pole_en,
                         const std::string& powod_pl, const std::string& powod_en) {
    if (m.jezyk == 1)
        return "The input was not accepted.\n\n" + pole_en + ": " + powod_en + ".\n\nCorrect the input and try again.";
    return "Dane nie zostały przyjęte.\n\n" + pole_pl + ": " + powod_pl + ".\n\nPopraw dane i spróbuj ponownie.";
}

// The title of the refusal box.
const char* tytul_odmowy(const Model& m) { return m.jezyk == 1 ? "WARNING" : "UWAGA"; }

// One dimension field: its control, its names and its value.
struct Wymiar {
    int pole;  // index of Text3
    const char* pl;
    const char* en;
    float v;
};

Odmowa odmowa_wymiaru(const Model& m, const Wymiar& w, const std::string& pl, const std::string& en) {
    return {ZAKLADKA_PRZEKROJ, "Text3(" + std::to_string(w.pole) + ")", tekst_odmowy(m, w.pl, w.en, pl, en)};
}

// Every dimension greater than zero (or, for a radius, not negative) and
// of a size a section can have.
std::optional<Odmowa> sprawdz_dodatnie(const Model& m, std::initializer_list<Wymiar> wymiary,
                                       const Wymiar* promien = nullptr) {
    for (const Wymiar& w : wymiary) {
        if (!(w.v > 0))
            return odmowa_wymiaru(m, w, "wymiar musi być większy od zera (wpisano " + liczba(w.v) + " mm)",
                                  "the dimension must be greater than zero (" + liczba(w.v) + " mm given)");
        if (w.v > WYMIAR_MAKS)
            return odmowa_wymiaru(m, w, "wymiar przekracza 100 000 mm (wpisano " + liczba(w.v) + " mm)",
                                  "the dimension exceeds 100 000 mm (" + liczba(w.v) + " mm given)");
    }
    if (promien) {
        if (!(promien->v >= 0))
            return odmowa_wymiaru(m, *promien, "promień nie może być ujemny", "the radius cannot be negative");
        if (promien->v > WYMIAR_MAKS)
            return odmowa_wymiaru(m, *promien, "wymiar przekracza 100 000 mm", "the dimension exceeds 100 000 mm");
    }
    return std::nullopt;
}

enum class Stan_dlugosci { Dobra, Pusta, Nie_liczba, Dwuznaczna, Poza_zakresem };

Stan_dlugosci czytaj_dlugosc(std::string_view text, int16& out) {
    std::string t;
    bool jakis = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;  // thousands separators and padding
        jakis = true;
        t += c == ',' ? '.' : c;
    }
    // A no-break space (U+00A0) is a thousands separator of some locales.
    std::string bez;
    for (size_t i = 0; i < t.size(); ++i) {
        if (static_cast<unsigned char>(t[i]) == 0xC2 && i + 1 < t.size() &&
            static_cast<unsigned char>(t[i + 1]) == 0xA0) {
            ++i;
            continue;
        }
        bez += t[i];
    }
    if (!jakis || bez.empty()) return Stan_dlugosci::Pusta;
    if (Przecinek_dwuznaczny(text, separator_dziesietny())) return Stan_dlugosci::Dwuznaczna;
    auto v = parsuj_liczbe(bez);
    if (!v || !std::isfinite(*v)) return Stan_dlugosci::Nie_liczba;
    double r = Zaokraglij_do_parzystej(*v);
    // A bending length is a length: from 1 mm to the most a whole number of
    // millimetres the model holds.
    if (r < 1 || r > std::numeric_limits<int16>::max()) return Stan_dlugosci::Poza_zakresem;
    out = static_cast<int16>(r);
    return Stan_dlugosci::Dobra;
}

}  // namespace

void Zeruj_wyniki(Model& m) {
    m.Klasa_0.Tekst.clear();
    m.Kontynuacja = -1;
    m.M3y = 0;
    m.M3z = 0;
    m.Schemat_preta = 0;
    m.Wlasciwosci.A_eff = 0;
    m.Stan_sil_0 = m.Stan_sil_a = m.Stan_sil_b = m.Stan_sil_p = 0;
    m.Wlasciwosci.Wy_eff = m.Wlasciwosci.Wz_eff = 0;
    m.Wlasciwosci.Przyczyna_kl4 = 0;
    m.Wlasciwosci.Przesun_eNy = m.Wlasciwosci.Przesun_eNz = 0;
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";
    m.M_N_Rd = {};
    m.N_V_Rd = {};
    m.M_V_Rd = {};
    m.Granica_plast_zred = 0;
    m.Szczegoly_klas = {};
    // The comment typed in the results window stays for the next run.
}

double Zaokraglij_do_parzystej(double v) {
    double f = std::floor(v);
    double d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::optional<int16> Numer_strony(Model& m, Port& port, const std::string& text) {
    const Pole_liczby v = Czytaj_pole(text);
    if (v.stan() == Stan_pola::Pusty) return m.Numer_strony_do_druku;
    if (!v) {
        port.komunikat(tekst_odmowy(m, "Zacznij numerację drukowanych stron od", "Number the printed pages from",
                                    v.powod(0), v.powod(1)),
                       tytul_odmowy(m), Ikona::Wykrzyknik);
        return std::nullopt;
    }
    const double r = Zaokraglij_do_parzystej(*v);
    if (r >= 999) return 1;
    if (r < std::numeric_limits<int16>::min()) return std::numeric_limits<int16>::min();
    return static_cast<int16>(r);
}

std::optional<int16> Dlugosc_zginania(std::string_view text) {
    int16 v = 0;
    if (czytaj_dlugosc(text, v) != Stan_dlugosci::Dobra) return std::nullopt;
    return v;
}

void Ustaw_stal(Model& m, Port& port, int16 g) {
    struct Gatunek {
        const char* nazwa;
        float fy, fy40;
    };
    // EN 10025-2/-3/-4 nominal yield strengths, t <= 40 mm and 40 < t <= 80 mm.
    static constexpr Gatunek tabela[6] = {
        {"S235", 235, 215}, {"S275", 275, 255}, {"S355", 355, 335},
        {"S420", 420, 390}, {"S450", 440, 410}, {"S460", 460, 430},
    };
    if (g >= 0 && g <= 5) {
        m.Nazwa_stali = tabela[g].nazwa;
        m.Granica_plast = tabela[g].fy;
        m.Granica_plast_40 = tabela[g].fy40;
    } else if (g == 6) {
        // The user grade is asked once per choice of it, not at every compute.
        if (m.Stal_uzytkownika_przyjeta == 0) port.okno_modalne("GM8InStal", m);
    }
    if (m.Wlasciwosci.Tmax > 40) m.Granica_plast = m.Granica_plast_40;
}

std::optional<Odmowa> Sprawdz_przekroj(const Model& m) {
    const auto& d = m.Wymiary;
    if (jest(m, "DTSS") || jest(m, "CSPA")) {
        Wymiar h{0, "Wysokość h", "Height h", d.Wym_h};
        Wymiar b{1, "Szerokość półki b", "Flange width b", d.Wym_b};
        Wymiar tf{2, "Grubość półki tf", "Flange thickness tf", d.Wym_tf};
        Wymiar tw{3, "Grubość środnika tw", "Web thickness tw", d.Wym_tw};
        if (auto o = sprawdz_dodatnie(m, {h, b, tf, tw})) return o;
        if (2 * d.Wym_tf >= d.Wym_h)
            return odmowa_wymiaru(m, tf,
                                  "dwie półki (2 · tf = " + liczba(2 * d.Wym_tf) +
                                      " mm) nie mieszczą się w wysokości h = " + liczba(d.Wym_h) + " mm",
                                  "two flanges (2 × tf = " + liczba(2 * d.Wym_tf) +
                                      " mm) do not fit within the height h = " + liczba(d.Wym_h) + " mm");
        if (d.Wym_tw >= d.Wym_b)
            return odmowa_wymiaru(m, tw, "środnik musi być cieńszy niż szerokość półki b = " + liczba(d.Wym_b) + " mm",
                                  "the web must be thinner than the flange width b = " + liczba(d.Wym_b) + " mm");
    } else if (jest(m, "RURP")) {
        Wymiar h{0, "Wysokość h", "Height h", d.Wym_h};
        Wymiar b{1, "Szerokość b", "Width b", d.Wym_b};
        Wymiar t{2, "Grubość ścianki t", "Wall thickness t", d.Wym_tf};
        Wymiar r{4, "Promień wewnętrzny naroża r", "Inner corner radius r", d.Wym_r};
        if (auto o = sprawdz_dodatnie(m, {h, b, t}, &r)) return o;
        // The flat part of every wall must have a length: h and b > 2 (t + r).
        const float zew = 2 * (d.Wym_tf + d.Wym_r);
        for (const Wymiar& w : {h, b})
            if (w.v <= zew)
                return odmowa_wymiaru(m, w, "wymiar musi być większy od 2 · (t + r) = " + liczba(zew) + " mm",
                                      "the dimension must exceed 2 × (t + r) = " + liczba(zew) + " mm");
    } else if (jest(m, "RURA")) {
        Wymiar D{0, "Średnica D", "Diameter D", d.Wym_h};
        Wymiar t{3, "Grubość ścianki t", "Wall thickness t", d.Wym_tw};
        if (auto o = sprawdz_dodatnie(m, {D, t})) return o;
        if (2 * d.Wym_tw >= d.Wym_h)
            return odmowa_wymiaru(m, t,
                                  "ścianka zbyt gruba: 2 · t = " + liczba(2 * d.Wym_tw) +
                                      " mm nie jest mniejsze od D = " + liczba(d.Wym_h) + " mm",
                                  "the wall is too thick: 2 × t = " + liczba(2 * d.Wym_tw) +
                                      " mm is not less than D = " + liczba(d.Wym_h) + " mm");
    }
    return std::nullopt;
}

bool Zbierz_dane(Model& m, Port& port, const Dane_okna& pola, const Kroki_obliczen& kroki, Odmowa* odmowa) {
    for (const auto& [jest_krok, nazwa] :
         {std::pair{bool(kroki.Czytaj_profil_walcowany), "Czytaj_profil_walcowany"},
          std::pair{bool(kroki.Charakterystyki_przekroju), "Charakterystyki_przekroju"}})
        if (!jest_krok) {
            Blad_programu(port, m.jezyk, std::string("brak kroku obliczeń ") + nazwa + ".",
                          std::string("the compute step ") + nazwa + " is missing.");
            if (odmowa) *odmowa = Odmowa{};
            return false;
        }
    // A field's warning names the field. A field that holds a text which
    // is no number, or a number that reads two ways, is refused (an empty
    // one still means 0, after its warning): the first such field in field
    // order is named.
    std::optional<Odmowa> nie_liczba;
    auto pole_w = [&](std::string t, const std::string& pl, const std::string& en, int zakladka,
                      const std::string& kontrolka) {
        if (Przecinek_dwuznaczny(t, separator_dziesietny())) {
            if (!nie_liczba)
                nie_liczba =
                    Odmowa{zakladka, kontrolka, tekst_odmowy(m, pl, en, Tekst_przecinka(t, 0), Tekst_przecinka(t, 1))};
            return 0.0f;
        }
        Port_pola p(port, m, t, m.jezyk == 1 ? en : pl, true);
        const float v = core::Na_liczbe(t, p);
        if (p.nie_liczba && !nie_liczba)
            nie_liczba =
                Odmowa{zakladka, kontrolka,
                       tekst_odmowy(m, pl, en, "wpisany tekst nie jest liczbą", "the text typed is not a number")};
        return v;
    };
    auto na_liczbe_wymiaru = [&](int i) {
        static const char* nazwy[5][2] = {{"Wymiar h (D)", "Dimension h (D)"},
                                          {"Wymiar b", "Dimension b"},
                                          {"Wymiar t (tf)", "Dimension t (tf)"},
                                          {"Wymiar tw (t)", "Dimension tw (t)"},
                                          {"Promień r", "Radius r"}};
        return pole_w(pola.Text3[static_cast<size_t>(i)], nazwy[i][0], nazwy[i][1], ZAKLADKA_PRZEKROJ,
                      "Text3(" + std::to_string(i) + ")");
    };

    // Titles.
    m.Tytul_1 = pola.Text2;
    m.Tytul_2 = pola.Text6;

    // The section: a catalogue row, or the dimensions of a welded section
    // or a tube.
    bool wiersz_przeczytany = true;
    auto& d = m.Wymiary;
    if (jest(m, "DTWA")) {
        wiersz_przeczytany = kroki.Czytaj_profil_walcowany(m, port);
    } else if (jest(m, "DTSS") || jest(m, "CSPA")) {
        m.Nazwa_profilu.clear();
        d.Wym_h = na_liczbe_wymiaru(0);
        d.Wym_b = na_liczbe_wymiaru(1);
        d.Wym_tf = na_liczbe_wymiaru(2);
        d.Wym_tw = na_liczbe_wymiaru(3);
    } else if (jest(m, "RURP")) {
        m.Nazwa_profilu.clear();
        d.Wym_h = na_liczbe_wymiaru(0);
        d.Wym_b = na_liczbe_wymiaru(1);
        d.Wym_tf = na_liczbe_wymiaru(2);
        d.Wym_r = na_liczbe_wymiaru(4);
    } else if (jest(m, "RURA")) {
        m.Nazwa_profilu.clear();
        d.Wym_h = na_liczbe_wymiaru(0);
        d.Wym_tw = na_liczbe_wymiaru(3);
    }

    // Forces (the disabled fields as well), partial factor, task.
    // A force field that holds text which is no number is refused (an empty
    // one still means 0, after its warning).
    static const char* SILY[10] = {"N", "Mya", "Mza", "Vya", "Vza", "Ms", "Myb", "Mzb", "Vyb", "Vzb"};
    for (int i = 0; i < 10; ++i) {
        const bool moment = SILY[i][0] == 'M';
        m.Sily[i] = pole_w(pola.Text5[static_cast<size_t>(i)], std::string(moment ? "Moment " : "Siła ") + SILY[i],
                           std::string(moment ? "Moment " : "Force ") + SILY[i], ZAKLADKA_SILY,
                           "Text5(" + std::to_string(i) + ")");
    }
    m.gamaM = pole_w(pola.Text4, "Współczynnik częściowy γM", "Partial factor γM", ZAKLADKA_STAL, "Text4");
    m.Zadanie = pola.Zadanie;

    // Member data.
    std::array<Stan_dlugosci, 2> dlugosc{Stan_dlugosci::Dobra, Stan_dlugosci::Dobra};
    if (m.Zadanie == 1) {
        float* L[2] = {&m.Lycr, &m.Lzcr};
        for (int p = 0; p < 2; ++p) {
            int16 v = 0;
            dlugosc[p] = czytaj_dlugosc(pola.Text7[p], v);
            if (dlugosc[p] == Stan_dlugosci::Dobra) *L[p] = v;
        }
        m.Charobcy = static_cast<int16>(pola.Charobc[0]);
        m.Charobcz = static_cast<int16>(pola.Charobc[1]);
        m.M3y = pola.Moment_widoczny[0]
                    ? pole_w(pola.Text8[0], "Moment przęsłowy M3y", "Span moment M3y", ZAKLADKA_ELEMENT, "Text8(0)")
                    : 0;
        m.M3z = pola.Moment_widoczny[1]
                    ? pole_w(pola.Text8[1], "Moment przęsłowy M3z", "Span moment M3z", ZAKLADKA_ELEMENT, "Text8(1)")
                    : 0;
    }

    // The checks, in field order; the catalogue reader has named its own
    // fault already.
    std::optional<Odmowa> blad;
    if (!wiersz_przeczytany) {
        Odmowa o;
        o.zakladka = ZAKLADKA_PRZEKROJ;
        o.kontrolka = "cmbSize";
        blad = o;
    }
    // A dimension that is no number is named as such, not as a zero.
    if (!blad && nie_liczba && nie_liczba->zakladka == ZAKLADKA_PRZEKROJ) blad = nie_liczba;
    if (!blad) blad = Sprawdz_przekroj(m);
    if (!blad && nie_liczba && nie_liczba->zakladka != ZAKLADKA_ELEMENT) blad = nie_liczba;
    // The partial factors of every national annex lie between 1.0 and 2.0;
    // anything else is a typing slip that would scale every resistance.
    if (!blad && !(m.gamaM >= GAMA_M_MIN && m.gamaM <= GAMA_M_MAKS))
        blad =
            Odmowa{ZAKLADKA_STAL, "Text4",
                   tekst_odmowy(m, "Współczynnik częściowy γM", "Partial factor γM",
                                "współczynnik musi leżeć w przedziale od 1,0 do 2,0 (wpisano " + liczba(m.gamaM) + ")",
                                "the factor must lie between 1.0 and 2.0 (" + liczba(m.gamaM) + " given)")};
    for (int p = 0; p < 2 && !blad; ++p) {
        if (dlugosc[p] == Stan_dlugosci::Dobra) continue;
        const std::string os = p == 0 ? "y" : "z";
        std::string pl, en;
        switch (dlugosc[p]) {
            case Stan_dlugosci::Pusta:
                pl = "pole jest puste";
                en = "the field is empty";
                break;
            case Stan_dlugosci::Nie_liczba:
                pl = "wpisany tekst nie jest liczbą";
                en = "the text is not a number";
                break;
            case Stan_dlugosci::Dwuznaczna:
                pl = Tekst_przecinka(pola.Text7[p], 0);
                en = Tekst_przecinka(pola.Text7[p], 1);
                break;
            default:
                pl = "długość musi być całkowitą liczbą milimetrów od 1 do 32767";
                en = "the length must be a whole number of millimetres from 1 to 32767";
                break;
        }
        blad = Odmowa{ZAKLADKA_ELEMENT, "Text7(" + std::to_string(p) + ")",
                      tekst_odmowy(m, "Długość zginania L" + os, "Bending length L" + os, pl, en)};
    }
    if (!blad && nie_liczba) blad = nie_liczba;
    if (blad) {
        if (!blad->tekst.empty()) port.komunikat(blad->tekst, tytul_odmowy(m), Ikona::Wykrzyknik);
        if (odmowa) *odmowa = *blad;
        return false;
    }

    // Section properties (the thickest wall among them), then the steel.
    if (!kroki.Charakterystyki_przekroju(m, port)) {
        if (odmowa) *odmowa = Odmowa{ZAKLADKA_PRZEKROJ, {}, {}};
        return false;
    }
    Ustaw_stal(m, port, m.Nr_stali);
    if (!(m.Granica_plast > 0) || !std::isfinite(m.Granica_plast)) {
        Odmowa o{ZAKLADKA_STAL, "optStal(" + std::to_string(m.Nr_stali) + ")",
                 tekst_odmowy(m, "Granica plastyczności fy", "Yield strength fy", "wartość musi być większa od zera",
                              "the value must be greater than zero")};
        port.komunikat(o.tekst, tytul_odmowy(m), Ikona::Wykrzyknik);
        if (odmowa) *odmowa = o;
        return false;
    }
    return true;
}

std::string Brakujacy_krok(const Kroki_obliczen& k) {
    const std::pair<bool, const char*> kroki[] = {
        {bool(k.Opcja_czarno_biala), "Opcja_czarno_biala"},
        {bool(k.Tekst_numeru_strony), "Tekst_numeru_strony"},
        {bool(k.Zbierz_dane), "Zbierz_dane"},
        {bool(k.Czytaj_profil_walcowany), "Czytaj_profil_walcowany"},
        {bool(k.Charakterystyki_przekroju), "Charakterystyki_przekroju"},
        {bool(k.Sprawdz_smuklosc_srodnika), "Sprawdz_smuklosc_srodnika"},
        {bool(k.Kod_stanu_sil), "Kod_stanu_sil"},
        {bool(k.Koryguj_kod_ceownika), "Koryguj_kod_ceownika"},
        {bool(k.Klasa_przekroju), "Klasa_przekroju"},
        {bool(k.Nosnosc_przekroju), "Nosnosc_przekroju"},
        {bool(k.Schemat_elementu), "Schemat_elementu"},
        {bool(k.Sprawdz_element), "Sprawdz_element"},
        {bool(k.Rysuj_przekroj), "Rysuj_przekroj"},
        {bool(k.Zapisz_szkic_wymiarow), "Zapisz_szkic_wymiarow"},
    };
    // A step added to Kroki_obliczen is named here too, or this fails.
    static_assert(sizeof(kroki) / sizeof(kroki[0]) * sizeof(std::function<void()>) == sizeof(Kroki_obliczen));
    for (const auto& [jest_krok, nazwa] : kroki)
        if (!jest_krok) return nazwa;
    return {};
}

void Blad_programu(Port& port, int16 jezyk, const std::string& pl, const std::string& en) {
    port.komunikat(jezyk == 1 ? "Program fault: " + en + "\n\nNothing has been computed."
                              : "Błąd programu: " + pl + "\n\nNic nie zostało obliczone.",
                   "Quorzel ", Ikona::Krytyczna);
}

Wynik_obliczen Oblicz(Model& m, Port& port, const Kroki_obliczen& k) {
    if (const std::string brak = Brakujacy_krok(k); !brak.empty()) {
        Blad_programu(port, m.jezyk, "brak kroku obliczeń " + brak + ".", "the compute step " + brak + " is missing.");
        return {Koniec_obliczen::Brak_kroku, 0};
    }
    auto dalej = [&m] { return m.Kontynuacja != 0; };
    auto stop = [](int krok) { return Wynik_obliczen{Koniec_obliczen::Zatrzymane, krok}; };

    // 1. Reset.
    Zeruj_wyniki(m);
    // 2. Colour option of the printer.
    m.BW0_Color1 = k.Opcja_czarno_biala() ? 0 : -1;
    // 3. First printed page.
    //    A text that is no number is refused, the stored number kept.
    const std::optional<int16> strona = Numer_strony(m, port, k.Tekst_numeru_strony());
    if (!strona) return {Koniec_obliczen::Dane_odrzucone, 3};
    m.Numer_strony_do_druku = *strona;
    // 4. Every input into the model.
    const bool przyjete = k.Zbierz_dane(m, port);
    // An empty first title, or the placeholder of the other language, takes
    // the placeholder of the run's language.
    if (m.Tytul_1.empty() || Jest_tytulem_zastepczym(m.Tytul_1)) m.Tytul_1 = Tytul_zastepczy(m.jezyk);
    // 5. The settings are saved before any check can stop the run, and
    //    also when the input was refused, so nothing typed is lost.
    core::Zapisz_ustawienia(m, port);
    if (!przyjete) return {Koniec_obliczen::Dane_odrzucone, 5};
    // 6. Language texts of the report.
    if (!core::Wczytaj_teksty(m, port)) return stop(6);
    // 7. Section properties with the final steel.
    if (!k.Charakterystyki_przekroju(m, port)) return stop(7);
    // 8. Shear buckling of a slender web.
    k.Sprawdz_smuklosc_srodnika(m, port);
    if (!dalej()) return stop(8);
    // 9.
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";

    auto kod_stanu = [&](int16& kod, int16& podkod, int lok) { k.Kod_stanu_sil(m, port, kod, podkod, lok); };
    auto klasa = [&](int16 kod, int16 podkod, int lok) { k.Klasa_przekroju(m, port, kod, podkod, lok); };
    auto nosnosc = [&](int lok, int16 kod, Klasa_przypadku& kl, int16 podkod) {
        k.Nosnosc_przekroju(m, port, lok, kod, kl, podkod);
    };

    if (m.Zadanie == 0) {
        // 10. Cross-section check, location 0.
        kod_stanu(m.Stan_sil_0, m.Podstan_sil_0, LOK_0);
        if (jest(m, "CSPA")) k.Koryguj_kod_ceownika(m, m.Stan_sil_0, m.Podstan_sil_0, LOK_0);
        m.Kontynuacja = -1;
        klasa(m.Stan_sil_0, m.Podstan_sil_0, LOK_0);
        if (!dalej()) return stop(10);
        nosnosc(LOK_0, m.Stan_sil_0, m.Klasa_0, m.Podstan_sil_0);
        if (!dalej()) return stop(10);
    } else {
        // 11. Member check: scheme, stability, then end a and end b.
        int16 podkod_a = 0, podkod_b = 0;
        m.Kontynuacja = -1;
        k.Schemat_elementu(m, port);
        if (!dalej()) return stop(11);
        m.Kontynuacja = -1;
        k.Sprawdz_element(m, port);
        if (!dalej()) return stop(11);

        // The force-state, class and resistance steps of one end.
        auto koniec = [&](int lok, int16& kod, int16& podkod) {
            kod_stanu(kod, podkod, lok);
            m.Kontynuacja = -1;
            if (lok == LOK_B) m.Koniec_b_pusty = 0;
            klasa(kod, podkod, lok);
            if (!dalej()) return false;
            m.Kontynuacja = -1;
            nosnosc(lok, kod, Klasa(m, lok), podkod);
            return dalej();
        };
        if (!koniec(LOK_A, m.Stan_sil_a, podkod_a)) return stop(11);
        if (!koniec(LOK_B, m.Stan_sil_b, podkod_b)) return stop(11);
        // The span section, where a span moment makes it a section of its
        // own: the governing section may lie between the ends.
        if (Przeslo_sprawdzane(m)) {
            int16 podkod_p = 0;
            if (!koniec(LOK_P, m.Stan_sil_p, podkod_p)) return stop(11);
        }
    }

    // 12., 13. Pictures for the report.
    k.Rysuj_przekroj(m, port);
    k.Zapisz_szkic_wymiarow(m);
    // 14. The results window.
    port.okno_modalne("Vq_Wyniki", m);
    return {Koniec_obliczen::Wyniki, 14};
}

}  // namespace core
