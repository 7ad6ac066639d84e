/*
 * Gives a profile chooser its menu commands and turns a chosen list row into model settings: a row
 * number for the section, or, in girder mode, the built-up girder's name and second moments. The
 * three window kinds (A, B, C) get their own command tables, and angle commands are added only
 * outside window A. Zaladuj clears the chooser's state and, for window C, turns on girder mode.
 * Wykonaj_polecenie fills the list for one command and sets the family and section codes.
 * Zatwierdz then reads the list, the family and the codes those two left in the chooser and the
 * model. The girder's moments are computed from one catalogue row: a box of two channels or a
 * cross of two I-sections.
 */
#include "choosers/built_up.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core/files.h"
#include "core/model.h"
#include "core/port.h"

namespace choosers {

namespace {

// The title of a chooser's refusal, as of every refused input.
std::string Tytul_wyboru(int jezyk) { return jezyk == 1 ? "WARNING" : "UWAGA"; }

using Z = Zrodlo_listy;
using M = Menu_gz5;

// Reads a tagged model value as a number: an int16 as it is, a finite float as it is, and 0 for a
// non-finite float or any other alternative, so an unset entry counts as shape 0.
double liczba(const core::Tagged& t) {
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    if (const auto* f = std::get_if<float>(&t)) return std::isfinite(*f) ? *f : 0.0;
    return 0;
}

// The whole text must be one finite number. Empty text, a leading space or '+' (which
// std::from_chars rejects), or trailing characters all give false.
bool czytaj_liczbe(std::string_view s, double& v) {
    if (s.empty()) return false;
    auto [k, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && k == s.data() + s.size() && std::isfinite(v);
}

// The first `ile` numbers of a catalogue row.
std::optional<std::vector<double>> liczby(const std::string& w, int ile) {
    // Fields are separated by spaces or tabs, and fields beyond the first `ile` are ignored. A row
    // with too few fields fails, because the last field read is empty: "1 2" with ile 3 gives
    // nullopt.
    std::vector<double> v;
    std::size_t i = 0;
    while (static_cast<int>(v.size()) < ile) {
        while (i < w.size() && (w[i] == ' ' || w[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < w.size() && w[j] != ' ' && w[j] != '\t') ++j;
        double x = 0;
        if (!czytaj_liczbe(std::string_view(w).substr(i, j - i), x)) return std::nullopt;
        v.push_back(x);
        i = j;
    }
    return v;
}

// Every I-section family code, including those kept in the shared DHin file (blok_dhin). Zatwierdz
// uses it to decide whether a cross girder's moments can be read.
bool dwuteownik(const std::string& kod) {
    static const char* const kody[] = {"dnor", "dnop", "dipe", "dheb", "dhea", "dhaa", "dhem", "dhlx", "dhin",
                                       "dhec", "dwuw", "dwbs", "djis", "dbs2", "dipa", "dthp", "dthd"};
    return std::find(std::begin(kody), std::end(kody), kod) != std::end(kody);
}
bool ceownik(const std::string& kod) {
    return kod == "cnor" || kod == "cnop" || kod == "ceko" || kod == "crow" || kod == "cAST";
}
// Families stored as blocks inside DHin.WAL, each starting at the row offset that
// Przesuniecie_bloku gives. "dhin" itself is in that file but starts at offset 0, so it is not
// listed here.
bool blok_dhin(const std::string& kod) {
    static const char* const kody[] = {"dhec", "dwuw", "dwbs", "djis", "dbs2", "dipa", "dthp", "dthd"};
    return std::find(std::begin(kody), std::end(kody), kod) != std::end(kody);
}

// Window B widens the HP and HD lists to 2250, and window C disables HP and HD. A command with an
// empty family code or the Brak source lists nothing.
std::vector<Polecenie_gz5> polecenia(Gz5 okno) {
    const bool A = okno == Gz5::A, B = okno == Gz5::B;
    const int szer_hp = B ? 2250 : 2000;
    std::vector<Polecenie_gz5> p = {
        {"mnudnor", "Normalny", M::Dwuteownik, true, "Dwuteownik normalny", "dnor", Z::Rodzina, "", 4, 1100, 1},
        {"mnudnop", "Pocieniony", M::Dwuteownik, true, "Dwuteownik pocieniony", "dnop", Z::Rodzina, "", 4, 1100, 2},
        {"mnudipe", "IPE", M::Dwuteownik, true, "Dwuteownik IPE", "dipe", Z::Rodzina, "IPE", 3, 1100, 3},
        {"mnuIPEAA", "IPE AA", M::Dwuteownik, true, "Dwuteownik IPE specj.", "dipa", Z::Blok_dhin, "IPE", 10, 2250, 9},
        {"mnudhea", "HEA", M::Dwuteownik, true, "Dwuteownik HEA", "dhea", Z::Rodzina, " HEA", 4, 1400, 5},
        {"mnuHEAA", "HEAA", M::Dwuteownik, true, "Dwuteownik HEAA", "dhaa", Z::Rodzina, " HEAA", 4, 1550, 6},
        {"mnudheb", "HEB", M::Dwuteownik, true, "Dwuteownik HEB", "dheb", Z::Rodzina, " HEB", 4, 1550, 4},
        {"mnudhec", "HEC", M::Dwuteownik, true, "Dwuteownik HEC", "dhec", Z::Blok_dhin, "HEC", 3, 1250, 9},
        {"mnuHEM", "HEM", M::Dwuteownik, true, "Dwuteownik HEM", "dhem", Z::Rodzina, " HEM", 4, 1400, 7},
        {"mnuHL", "HL", M::Dwuteownik, true, "Dwuteownik HL", "dhlx", Z::Rodzina, " HL", 8, 1750, 8},
        {"mnuBS", B ? "BS-UB" : "BS-równoległościenne", M::Dwuteownik, true, "Dwut. BS-UB", "dwbs", Z::Blok_dhin, "BS",
         10, 2000, 9},
        {"mnuBS2", "BS-szerokostopowe", M::Dwuteownik, true, "Dwut. BS-UC", "dbs2", Z::Blok_dhin, "BS", 10, 2000, 9},
        {"mnuJIS", "JIS", M::Dwuteownik, true, "Dwuteownik JIS", "djis", Z::Blok_dhin, "JIS", 12, 2000, 9},
        {"mnudwuw", "W (ASTM)", M::Dwuteownik, true, "Dwuteownik W (ASTM)", "dwuw", Z::Blok_dhin, "", 15, 2250, 9},
        {"mnuHP", "HP", M::Dwuteownik, okno != Gz5::C, "Dwuteownik HP", "dthp", Z::Blok_dhin, "HP", 8, szer_hp, 9},
        {"mnuHD", "HD", M::Dwuteownik, okno != Gz5::C, "Dwuteownik HD", "dthd", Z::Blok_dhin, "HD", 8, szer_hp, 9},
        {"mnuHEin", "inne HE", M::Dwuteownik, true, "Dwuteownik HE", "dhin", Z::Blok_dhin, " HE", 8, 1750, 9},
        {"mnucnor", "Normalny", M::Ceownik, true, "Ceownik normalny", "cnor", Z::Ceowniki, "", 4, 1100, 1},
        {"mnucnop", "Pocieniony", M::Ceownik, true, "Ceownik pocieniony", "cnop", Z::Rodzina, "", 5, 1100, 2},
        {"mnuceko", "Ekonomiczny", M::Ceownik, true, "Ceownik ekonomiczny", "ceko", Z::Rodzina, "[", 4, 1100, 3},
        {"mnucrow", "Równoległościenny", M::Ceownik, true, "Ceownik równoległościenny", "crow", Z::Rodzina, "", 7, 1300,
         4},
        {"mnuC_ASTM", "ASTM lub JIS", M::Ceownik, true, "Ceownik ASTM/JIS", "cAST", Z::Ceowniki, "C", 17, 2600, 1},
    };
    // Angles exist only for windows B and C. The PN angle commands get a family and a source only
    // in window B; elsewhere their empty code makes Wypelnij_liste return an empty list.
    if (!A) {
        std::vector<Polecenie_gz5> k = {
            {"mnuKrowPN", B ? "Równoram. PN/DIN/EN" : "Równoram. PN/EN", M::Katownik, false,
             "Kątownik równor. PN/DIN/EN", B ? "krow" : "", B ? Z::Katowniki : Z::Brak, "L", 10, 1700, 1},
            {"mnuKrowASTM", "Równoram. ASTM", M::Katownik, true, "Kątownik równoram. ASTM", "kroA", Z::Katowniki, "L",
             12, 1800, 1},
            {"mnuKrowDINEU", "Równoram. DIN/EN", M::Katownik, true, "Kątownik równor. DIN/EN", "kroB", Z::Katowniki,
             "L", 10, 1700, 1},
            {"mnuKnroPN", "Nierównor. PN/EN", M::Katownik, false, "Kątownik nierównoram.", B ? "knro" : "",
             B ? Z::Rodzina : Z::Brak, "L", 10, 1700, 2},
            {"mnuKnroASTM", "Nierówn. ASTM", M::Katownik, true, "Kątownik nierównor. ASTM", "", Z::Brak, "", 0, 0, 0},
        };
        p.insert(p.end(), k.begin(), k.end());
    }
    return p;
}

void komunikat_katalogu(core::Port& port, const core::Model& m, const std::string& blad) {
    port.komunikat(blad, Tytul_wyboru(m.jezyk), core::Ikona::Wykrzyknik);
}

std::string tekst(const core::Model& m, const std::string& pl, const std::string& gb) { return m.jezyk == 1 ? gb : pl; }

}  // namespace

const char* Nazwa_okna(Gz5 okno) { return okno == Gz5::A ? "GZ5A" : okno == Gz5::B ? "GZ5B" : "GZ5C"; }

const char* Tytul_okna(Gz5 okno) {
    return okno == Gz5::A   ? "Wybierz profil dla spawanego elementu"
           : okno == Gz5::B ? "Wybierz profil dla elementu wielogałęziowego"
                            : "Wybierz profil dla rygla";
}

// Each table is built once, on the first call, and lives for the rest of the program. Pointers
// that Znajdz_polecenie returns into it therefore stay valid.
const std::vector<Polecenie_gz5>& Polecenia(Gz5 okno) {
    static const std::vector<Polecenie_gz5> a = polecenia(Gz5::A), b = polecenia(Gz5::B), c = polecenia(Gz5::C);
    return okno == Gz5::A ? a : okno == Gz5::B ? b : c;
}

// Returns the first command whose item name matches, or null when none does.
const Polecenie_gz5* Znajdz_polecenie(Gz5 okno, const std::string& pozycja) {
    for (const Polecenie_gz5& p : Polecenia(okno))
        if (p.pozycja == pozycja) return &p;
    return nullptr;
}

// Enables only the menus that fit the current section; when nothing matches, every menu is
// enabled. Window C decides by the girder code, window A by the shape number in WSKw[2], and
// window B by the section code. For example, B with "w2k3" enables only angles, and B with "w1xx"
// enables all three.
Menu_czynne Menu_przy_otwarciu(Gz5 okno, const core::Model& m) {
    Menu_czynne c;
    if (okno == Gz5::C) {
        c.ceownik = m.Kod_rygla == "sksc";
        c.dwuteownik = m.Kod_rygla == "krtw";
        if (!c.ceownik && !c.dwuteownik) c.ceownik = c.dwuteownik = true;
        return c;
    }
    if (okno == Gz5::A) {
        int ksztalt = static_cast<int>(liczba(m.WSKw[2]));
        c.ceownik = ksztalt == 13 || ksztalt == 33 || ksztalt == 14 || ksztalt == 34;
        c.dwuteownik = ksztalt == 15 || ksztalt == 35;
        if (!c.ceownik && !c.dwuteownik) c.ceownik = c.dwuteownik = true;
        return c;
    }
    const std::string& k = m.Kod_przekroju;
    c.dwuteownik = k == "w3dt" || k == "w2dt";
    c.ceownik = k == "w2c1" || k == "w2c2";
    c.katownik = k.rfind("w2k", 0) == 0 || k == "w4k1";
    if (!c.dwuteownik && !c.ceownik && !c.katownik) c.dwuteownik = c.ceownik = c.katownik = true;
    return c;
}

// Where a family's rows start within its shared file. Families with a file of their own, and
// "dhin", start at 0.
int Przesuniecie_bloku(const core::Model& m, const std::string& kod) {
    if (kod == "dhec") return m.GdzieHEC;
    if (kod == "dwuw") return m.GdzieW;
    if (kod == "dwbs") return m.GdzieBS;
    if (kod == "djis") return m.GdzieJIS;
    if (kod == "dbs2") return m.GdzieBSUC;
    if (kod == "dipa") return m.GdzieIPEAA;
    if (kod == "dthp") return m.GdzieHP;
    if (kod == "dthd") return m.GdzieHD;
    if (kod == "cAST") return m.GdzieCAST;
    if (kod == "kroA") return m.GdzieKroA;
    if (kod == "kroB") return m.GdzieKroB;
    return 0;
}

// Channel families "cnor" and "cAST" share one file, as do the three equal-angle families; any
// other code names its own file as code + ".WAL".
std::string Plik_rodziny(const std::string& kod) {
    if (kod == "dhin" || blok_dhin(kod)) return "DHin.WAL";
    if (kod == "cnor" || kod == "cAST") return "Cnor.WAL";
    if (kod == "krow" || kod == "kroA" || kod == "kroB") return "Krow.WAL";
    if (kod == "knro") return "knro.wal";
    return kod + ".WAL";
}

Lista_profili Wypelnij_liste(core::Model& m, const Polecenie_gz5& p) {
    // No family code means nothing to list, whatever the source says.
    if (p.kod.empty()) return {};
    switch (p.zrodlo) {
        case Z::Rodzina: return choosers::Wypelnij_rodzine(m, p.kod, p.prefiks, p.N);
        case Z::Blok_dhin: return choosers::Wypelnij_blok_dhin(m, p.kod, p.prefiks, p.N);
        case Z::Ceowniki: return choosers::Wypelnij_ceowniki(m, p.kod, p.prefiks, p.N);
        case Z::Katowniki: return choosers::Wypelnij_katowniki(m, p.kod, p.prefiks, p.N);
        case Z::Brak: break;
    }
    return {};
}

// Keeps only the window kind. Window C switches the model into girder mode, and that mode then
// steers both Wykonaj_polecenie and Zatwierdz.
void Zaladuj(Wybor_gz5& w, core::Model& m) {
    Gz5 okno = w.okno;
    w = Wybor_gz5{};
    w.okno = okno;
    choosers::Ustaw_prefiks_nazwy(m);
    if (okno == Gz5::C) m.Tryb_rygla = 1;
}

void Wykonaj_polecenie(Wybor_gz5& w, core::Model& m, const Polecenie_gz5& p, core::Port& port) {
    // Saved before the list is filled, so that the branches below can put the section code back as
    // it was.
    const std::string poprzedni_kod = m.Kod_przekroju;
    w.lista.clear();
    w.Label1 = "Wybierz:";
    w.Label2 = p.podpis;
    w.Label1_widoczny = w.Label2_widoczny = true;
    // The ASTM unequal-angle command hides the list and leaves the model untouched.
    if (p.zrodlo == Z::Brak) {
        // The one ASTM unequal angle made in Poland is listed with the others.
        w.lista_widoczna = false;
        port.komunikat(
            "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9\r\n"
            "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu\r\n"
            "listy kątowników nierównoramiennych wg PN (EN)",
            "Kątownik nierównoramienny ASTM", core::Ikona::Informacja);
        return;
    }
    // The filler records the family as it lists it.
    Lista_profili l = Wypelnij_liste(m, p);
    w.lista = std::move(l.pozycje);
    const bool rygiel = m.Tryb_rygla != 0;
    w.szerokosc_listy = p.szerokosc;
    w.lista_widoczna = true;
    w.rodzina_listy = p.kod;
    // A catalogue error is reported, but the list is still shown and the model is still updated
    // below.
    if (!l.blad.empty()) komunikat_katalogu(port, m, l.blad);

    auto calkowita = [](int v) { return core::Tagged{static_cast<core::int16>(v)}; };
    // Angles: for the PN/DIN/EN families the section code is put back. The class goes into WSKw[3]
    // only for section "w2k7".
    if (p.menu == M::Katownik) {
        if (p.kod == "krow" || p.kod == "kroB" || p.kod == "knro") m.Kod_przekroju = poprzedni_kod;
        w.Wybrana_rodzina = p.kod;
        if (m.Kod_przekroju == "w2k7") m.WSKw[3] = calkowita(p.klasa);
        return;
    }
    // Girder mode records the girder shape from the menu and the class in WSKr. It leaves
    // Wybrana_rodzina unset, so Zatwierdz then works from rodzina_listy.
    if (rygiel) {
        m.Kod_rygla = p.menu == M::Dwuteownik ? "krtw" : "sksc";
        m.WSKr[3] = calkowita(p.klasa);
        return;
    }
    w.Wybrana_rodzina = p.kod;
    // A multi-branch section (WSKw[1] equal to 3) keeps its code. Its I-section class goes into
    // WSKw[4], with WSKw[3] set to 1.
    const bool wielogalezowy = liczba(m.WSKw[1]) == 3;
    const int ksztalt = static_cast<int>(liczba(m.WSKw[2]));
    if (p.menu == M::Dwuteownik) {
        if (wielogalezowy) {
            m.Kod_przekroju = poprzedni_kod;
            m.WSKw[3] = calkowita(1);
            m.WSKw[4] = calkowita(p.klasa);
        } else {
            m.WSKw[3] = calkowita(p.klasa);
            // In window A, shapes 15 and 35 give "skdw"; every other I-section case gives "krtw".
            m.Kod_przekroju = w.okno == Gz5::A && (ksztalt == 15 || ksztalt == 35) ? "skdw" : "krtw";
        }
    } else {
        // Channels in window A: shapes 13 or 33 give "skcw", 14 or 34 give "skcz", and any other
        // shape gives "sksc".
        if (wielogalezowy) m.Kod_przekroju = poprzedni_kod;
        else if (w.okno == Gz5::A)
            m.Kod_przekroju = ksztalt == 13 || ksztalt == 33   ? "skcw"
                              : ksztalt == 14 || ksztalt == 34 ? "skcz"
                                                               : "sksc";
        else m.Kod_przekroju = "sksc";
        m.WSKw[3] = calkowita(p.klasa);
    }
}

// Picks the WSKw element that receives the row number, and whether the family's block offset is
// added. In window B, "w2k3" with "kroA" gives element 3 with the offset; "w2k7" gives element 4;
// "w2k9" fails the 1..6 test and falls to the last branch.
Regula_wiersza Regula(Gz5 okno, const std::string& k, const std::string& rodzina) {
    Regula_wiersza r;
    auto jedna_z = [&](std::initializer_list<const char*> kody) {
        for (const char* c : kody)
            if (rodzina == c) return true;
        return false;
    };
    if (okno == Gz5::A) {
        r.element = 4;
        if (k == "skcw" || k == "skcz") r.z_przesunieciem = rodzina == "cAST";
        else if (k == "skdw") r.z_przesunieciem = blok_dhin(rodzina);
        else r.z_przesunieciem = blok_dhin(rodzina) || rodzina == "cAST";
        return r;
    }
    if (k == "w3dt" || k == "w2dt") {
        r.element = 5;
        r.z_przesunieciem = blok_dhin(rodzina);
    } else if (k == "w2c1" || k == "w2c2" || k == "w2k7") {
        r.element = 4;
        r.z_przesunieciem = jedna_z({"cAST", "kroA", "kroB"});
    } else if (k == "w4k1" || (k.size() == 4 && k.rfind("w2k", 0) == 0 && k[3] >= '1' && k[3] <= '6')) {
        r.element = 3;
        r.z_przesunieciem = jedna_z({"kroA", "kroB"});
    } else {
        r.element = 4;
        r.z_przesunieciem = blok_dhin(rodzina) || rodzina == "cAST";
    }
    return r;
}

// Families whose list rows carry no designation of their own get one put in front of the row; any
// other family gets "".
std::string Oznaczenie_rodziny(const std::string& kod, bool en) {
    // The families whose list entries carry no designation of their own.
    if (kod == "cnor") return "UPN";
    if (kod == "crow") return "UPE";
    if (kod == "cnop") return en ? "thin-walled channel" : "ceownik pocieniony";
    if (kod == "ceko") return en ? "economic channel" : "ceownik ekonomiczny";
    if (kod == "dnor") return "I";
    if (kod == "dnop") return en ? "thin-walled I" : "dwuteownik pocieniony";
    return "";
}

Wynik_ok Zatwierdz(Wybor_gz5& w, core::Model& m, int indeks, core::Port& port) {
    // Catches no selection (a negative index) as well as an empty list.
    if (indeks < 0 || indeks >= static_cast<int>(w.lista.size())) {
        port.komunikat("Musisz wybrać profil!", Tytul_wyboru(m.jezyk), core::Ikona::Wykrzyknik);
        return Wynik_ok::Brak_wyboru;
    }
    const std::string& pozycja = w.lista[static_cast<std::size_t>(indeks)];
    if (m.Tryb_rygla != 0) {
        // The girder: its name for the girder chooser and its second
        // moments for the girder dialog, read before anything is stored.
        std::optional<Momenty> j;
        // Moments are read only when the listed family fits the girder shape: channels for a box,
        // I-sections for a cross. Otherwise j stays empty and the label carries no J.
        const bool skrzynka = m.Kod_rygla == "sksc" && ceownik(w.rodzina_listy);
        const bool krzyz = m.Kod_rygla == "krtw" && dwuteownik(w.rodzina_listy);
        if (skrzynka || krzyz) {
            std::string blad;
            // The chosen row is 1-based. It is read before anything is stored, so a failing read
            // leaves the model as it was.
            j = Momenty_rygla(m, m.Kod_rygla, w.rodzina_listy, indeks + 1, &blad);
            if (!j) {
                port.komunikat(blad, Tytul_wyboru(m.jezyk), core::Ikona::Wykrzyknik);
                return Wynik_ok::Blad_katalogu;
            }
        }
        m.WSKr[4] = static_cast<core::int16>(indeks + 1);
        // The result line names the built-up shape, its two profiles with
        // their family and the second moment: "Skrzynka z 2 × UPN 200, J = 3822 cm4".
        const bool en = m.jezyk == 1;
        std::string nazwa = m.Kod_rygla == "sksc"   ? (en ? "Box of 2 × " : "Skrzynka z 2 × ")
                            : m.Kod_rygla == "krtw" ? (en ? "Cross of 2 × " : "Krzyżak z 2 × ")
                                                    : "";
        std::string profil = pozycja;
        // Strips leading spaces. An all-space row gives npos, which std::min clamps to the size,
        // so the whole row is erased.
        profil.erase(0, std::min(profil.find_first_not_of(' '), profil.size()));
        const std::string rodzina = Oznaczenie_rodziny(w.rodzina_listy, en);
        if (!rodzina.empty()) profil = rodzina + " " + profil;
        m.Vq_GL3_Label4 = nazwa + profil;
        if (j) m.Vq_GL3_Label4 += ", J = " + std::to_string(std::lround(j->Jy)) + " cm4";
        if (j) {
            m.Jy_rygla = static_cast<float>(j->Jy);
            m.Jz_rygla = static_cast<float>(j->Jz);
        }
        // -1 marks that the stored Jy and Jz belong to this girder; 0 means they were not
        // computed.
        m.Rygiel_ma_momenty = j ? -1 : 0;
        m.Tryb_rygla = 0;
        return Wynik_ok::Zamknij;
    }
    Regula_wiersza r = Regula(w.okno, m.Kod_przekroju, w.Wybrana_rodzina);
    // Row = index + 1 + block offset. For example, index 4 in "dhec" with GdzieHEC equal to 30
    // stores 35.
    int wiersz = indeks + 1 + (r.z_przesunieciem ? Przesuniecie_bloku(m, w.Wybrana_rodzina) : 0);
    m.WSKw[static_cast<std::size_t>(r.element)] = static_cast<core::int16>(wiersz);
    m.Opis_przekroju = pozycja;
    w.nazwa_czlonu = m.Prefiks_nazwy + m.Opis_przekroju;
    m.Tryb_rygla = 0;
    return Wynik_ok::Zamknij;
}

// --- Second moments ----------------------------------------------------

Momenty Momenty_skrzynki(const Ceownik_z_katalogu& c) {
    // Each channel's centroid lies b - e from the box's middle.
    double d = c.b - c.e;
    // Example: with A = 30, Iz = 100, b = 8 and e = 2, d = 6 and Jz = 2(100 + 30·36) = 2360.
    return {2 * c.Iy, 2 * (c.Iz + c.A * d * d)};
}

double Moment_statyczny_polowy(const Dwuteownik_z_katalogu& d) {
    // A root fillet is the square r x r less a quarter circle; its centroid
    // lies (10 - 3 pi) / (12 - 3 pi) r from each face it joins.
    const double pi = std::numbers::pi;
    // Flange area times the distance from mid-height to the flange's centroid. For h = 200, b =
    // 100 and tf = 10 this gives 100·10·95 = 95000.
    double polka = d.b * d.tf * (d.h / 2 - d.tf / 2);
    double hs = d.h / 2 - d.tf;
    // The web between the flange and mid-height. With hs = 90 and tw = 6 this gives 6·8100/2 =
    // 24300, so S = 119300 when r = 0.
    double srodnik = d.tw * hs * hs / 2;
    double wyokraglenie = (1 - pi / 4) * d.r * d.r;
    double ramie = hs - (10 - 3 * pi) / (12 - 3 * pi) * d.r;
    // Each half has two root fillets, one on each side of the web.
    return polka + srodnik + 2 * wyokraglenie * ramie;
}

Momenty Momenty_krzyza(const Dwuteownik_z_katalogu& d) {
    // About y: the upright section's Iy and the lying halves' Iz. About z:
    // the upright section's Iz and the halves' Iy moved out by tw/2 each
    // (their cut edges stand on the upright web's faces): for each half
    // of area A/2 whose centroid c moves to c + tw/2, the parallel-axis
    // theorem adds (A/2)((c + tw/2)^2 - c^2) = S tw + A tw^2 / 8 with
    // S = (A/2) c, so both halves add 2 S tw + A tw^2 / 4.
    double S = Moment_statyczny_polowy(d);
    double jy = d.Iy + d.Iz;
    double jz = d.Iz + d.Iy + 2 * S * d.tw + d.A * d.tw * d.tw / 4;
    // A lying half's flange stands from y0 = tw/2 + h/2 - tf to tw/2 + h/2,
    // its height b across z; the upright flanges lie at h/2 - tf <= |z| <=
    // h/2, their width b across y. When b > h - 2 tf + tw (wide flanges, as
    // of HE sections) the flanges run into each other at four corners,
    // y0 .. min(b/2, tw/2 + h/2) by h/2 - tf .. min(b/2, h/2): the steel
    // there is counted once, so each corner is taken off once.
    const double y0 = d.tw / 2 + d.h / 2 - d.tf, y1 = std::min(d.b / 2, d.tw / 2 + d.h / 2);
    const double z0 = d.h / 2 - d.tf, z1 = std::min(d.b / 2, d.h / 2);
    // Corners overlap only for wide flanges; otherwise nothing is taken off.
    if (y1 > y0 && z1 > z0) {
        jy -= 4 * (y1 - y0) * (z1 * z1 * z1 - z0 * z0 * z0) / 3;
        jz -= 4 * (z1 - z0) * (y1 * y1 * y1 - y0 * y0 * y0) / 3;
    }
    return {jy, jz};
}

std::optional<Momenty> Momenty_rygla(const core::Model& m, const std::string& kod_rygla, const std::string& rodzina,
                                     int pozycja, std::string* blad) {
    std::string plik = Plik_rodziny(rodzina);
    // Catalogue row = 1-based position + block offset. The row sits at zero-based line wiersz + 1,
    // below two lines that hold no row, so the file must have at least wiersz + 2 lines.
    int wiersz = pozycja + Przesuniecie_bloku(m, rodzina);
    auto zle = [&]() -> std::optional<Momenty> {
        // The message is written only when the caller gives a place for it.
        if (blad)
            *blad = tekst(m, "Nie można odczytać wiersza " + std::to_string(wiersz) + " pliku " + plik,
                          "Row " + std::to_string(wiersz) + " of the file " + plik + " cannot be read");
        return std::nullopt;
    };
    auto wiersze = core::czytaj_wiersze(core::plik_programu(plik));
    if (!wiersze || wiersz < 1 || static_cast<std::size_t>(wiersz) + 2 > wiersze->size()) return zle();
    const std::string& w = (*wiersze)[static_cast<std::size_t>(wiersz) + 1];
    if (kod_rygla == "sksc") {
        auto v = liczby(w, 13);
        if (!v) return zle();
        Ceownik_z_katalogu c{(*v)[1], (*v)[6], (*v)[7], (*v)[8], (*v)[12]};
        // e < b keeps the channel centroid offset d positive, and all the areas and moments must
        // be above zero.
        if (!(c.b > 0 && c.A > 0 && c.Iy > 0 && c.Iz > 0 && c.e >= 0 && c.e < c.b)) return zle();
        return Momenty_skrzynki(c);
    }
    auto v = liczby(w, 9);
    if (!v) return zle();
    Dwuteownik_z_katalogu d{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[6], (*v)[7], (*v)[8]};
    // The flanges must leave web height (2 tf < h), and the web must be narrower than the flange.
    if (!(d.h > 0 && d.b > 0 && d.tw > 0 && d.tf > 0 && d.r >= 0 && d.A > 0 && d.Iy > 0 && d.Iz > 0 && 2 * d.tf < d.h &&
          d.tw < d.b))
        return zle();
    // A row whose dimensions do not fit its second moments (a damaged
    // file) could leave less than the corners taken off.
    const Momenty j = Momenty_krzyza(d);
    if (!(std::isfinite(j.Jy) && std::isfinite(j.Jz) && j.Jy > 0 && j.Jz > 0)) return zle();
    return j;
}

}  // namespace choosers
