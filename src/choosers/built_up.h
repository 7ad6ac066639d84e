// The built-up profile choosers GZ5A (welded member of two profiles),
// GZ5B (multi-branch member) and GZ5C (built-up girder: a box of two
// channels or a cross of two I-sections): their family commands, the
// lists they show, the OK that records the choice, and the second moments
// of the chosen built-up girder. Plain logic; the window is a view of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "choosers/listy.h"

namespace core {
struct Model;
class Port;
}  // namespace core

namespace choosers {

enum class Gz5 { A, B, C };

// The window's name and caption.
const char* Nazwa_okna(Gz5 okno);
const char* Tytul_okna(Gz5 okno);

enum class Menu_gz5 { Dwuteownik, Ceownik, Katownik };

// How a family's list is read: the whole family file, a block of
// DHin.WAL, a block of Cnor.WAL, a block of Krow.WAL; or no list (the
// ASTM unequal-angle notice).
enum class Zrodlo_listy { Rodzina, Blok_dhin, Ceowniki, Katowniki, Brak };

struct Polecenie_gz5 {
    std::string pozycja;  // menu item name, "mnudhea"
    std::string tekst;    // menu item caption, "HEA"
    Menu_gz5 menu;
    bool czynna;         // enabled in the window's design
    std::string podpis;  // family caption shown in Label2
    std::string kod;     // family code; empty for the notice
    Zrodlo_listy zrodlo;
    std::string prefiks;  // put before every listed name
    int N = 0;            // characters taken from the end of each row
    int szerokosc = 0;    // list width [twips]
    int klasa = 0;        // family class (angles: 1 equal-leg, 2 unequal-leg)
};

// The family commands of a window, in menu order.
const std::vector<Polecenie_gz5>& Polecenia(Gz5 okno);
const Polecenie_gz5* Znajdz_polecenie(Gz5 okno, const std::string& pozycja);

// The top menus the window enables when it opens: GZ5C by the girder's
// code (the box "sksc" channels, the cross "krtw" I-sections), GZ5A by
// the member's shape code, GZ5B by the member's code; both menus of a
// window when its code names none of them.
struct Menu_czynne {
    bool dwuteownik = false, ceownik = false, katownik = false;
};
Menu_czynne Menu_przy_otwarciu(Gz5 okno, const core::Model& m);

// The rows of a family's list, read by the catalogue list fillers
// (choosers/listy.h) with the family's code, prefix and N: the family
// file, or the family's block of DHin.WAL, Cnor.WAL or Krow.WAL placed by
// the catalogue index offsets. Like every filler it records the family:
// Kod_rygla in girder mode, else Kod_przekroju (unless the member has
// several branches). Nothing for the notice, which has no list.
Lista_profili Wypelnij_liste(core::Model& m, const Polecenie_gz5& p);

// The rows before the family's block in its catalogue file (the index's
// offset), 0 for a family with a file of its own.
int Przesuniecie_bloku(const core::Model& m, const std::string& kod);
// The catalogue file a family is listed from.
std::string Plik_rodziny(const std::string& kod);

// One opening of a chooser: what the window shows and what it remembers.
struct Wybor_gz5 {
    Gz5 okno = Gz5::C;
    std::string Wybrana_rodzina;  // the family whose list is shown (member mode)
    std::string rodzina_listy;    // the same in either mode, for the girder's row
    std::vector<std::string> lista;
    std::string Label1 = "Wybierz ", Label2 = " ";
    bool Label1_widoczny = false, Label2_widoczny = true, lista_widoczna = false;
    int szerokosc_listy = 0;   // twips
    std::string nazwa_czlonu;  // member mode: prefix and the chosen entry
};

// The load handler: no family chosen, the member's name prefix
// (choosers::Ustaw_prefiks_nazwy), and for GZ5C girder mode (Tryb_rygla := 1).
void Zaladuj(Wybor_gz5& w, core::Model& m);
// A family command: clears and fills the list, and records the family in
// the model by the mode (Tryb_rygla) and the member's descriptor.
void Wykonaj_polecenie(Wybor_gz5& w, core::Model& m, const Polecenie_gz5& p, core::Port& port);

enum class Wynik_ok { Brak_wyboru, Blad_katalogu, Zamknij };
// OK with the list entry `indeks` chosen (-1 for none). Girder mode: the
// list position in WSKr(4), the girder's name for Vq_GL3.Label4, its
// second moments in Jy_rygla and Jz_rygla (Rygiel_ma_momenty -1; 0 when
// the listed family does not make the girder's shape). Member mode: the catalogue row
// (with the block offset the member's code calls for) in its element of
// WSKw, the entry in Opis_przekroju. Both end girder mode.
// The designation a family's list entries leave out ("UPN" for the
// standard channels), empty for the families whose entries carry it.
std::string Oznaczenie_rodziny(const std::string& kod, bool en);

Wynik_ok Zatwierdz(Wybor_gz5& w, core::Model& m, int indeks, core::Port& port);

// The row rule of the member-mode OK: the element of WSKw that gets the
// row and whether the family's block offset is added.
struct Regula_wiersza {
    int element = 4;
    bool z_przesunieciem = false;
};
Regula_wiersza Regula(Gz5 okno, const std::string& kod_przekroju, const std::string& rodzina);

// --- Second moments of the built-up girders [cm4] -------------------

struct Momenty {
    double Jy = 0, Jz = 0;
};
// A channel row [cm, cm2, cm4]: b, A, Iy (about the axis across the
// web), Iz (about its own axis parallel to the web), e (centroid from the
// back of the web).
struct Ceownik_z_katalogu {
    double b = 0, A = 0, Iy = 0, Iz = 0, e = 0;
};
// An I-section row [cm, cm2, cm4].
struct Dwuteownik_z_katalogu {
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, A = 0, Iy = 0, Iz = 0;
};
// Two channels toe to toe closing into a box, webs upright.
Momenty Momenty_skrzynki(const Ceownik_z_katalogu& c);
// An upright I-section with the two halves of a second one (cut along the
// middle of its web) welded on its web faces, their webs lying along y.
// Where wide flanges (b > h - 2 tf + tw) run into each other, the steel of
// the union is counted once.
Momenty Momenty_krzyza(const Dwuteownik_z_katalogu& d);
// First moment [cm3] of one half of an I-section (a flange, half the web
// and two root fillets) about the section's strong axis.
double Moment_statyczny_polowy(const Dwuteownik_z_katalogu& d);

// The second moments of the girder `kod_rygla` ("sksc" or "krtw") made of
// row `pozycja` of the family's list; nothing when the row cannot be read
// (`blad` says which file and row).
std::optional<Momenty> Momenty_rygla(const core::Model& m, const std::string& kod_rygla, const std::string& rodzina,
                                     int pozycja, std::string* blad);

}  // namespace choosers
