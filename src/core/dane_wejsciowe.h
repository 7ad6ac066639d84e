// The model's record of what the user gives.
#pragma once

#include <array>
#include <string>

#include "core/dane_wyboczenia.h"
#include "core/przekroj.h"
#include "core/typy_modelu.h"

namespace core {

// What the user gives: the task, the steel, the section with its
// properties, the end forces and the member data.
struct Dane_wejsciowe {
    // Identification
    std::string Tytul_1, Tytul_2;
    int16 Zadanie = 0;
    int16 Goraco_zimno = 0;

    // Steel
    int16 Nr_stali = 0;
    std::string Nazwa_stali;
    std::string Nazwa_stali_uzytkownika;  // last name typed in the user-steel dialog; not saved
    int16 Stal_uzytkownika_przyjeta = 0;  // -1 once the user-steel dialog was confirmed for the grade chosen; not saved
    float Granica_plast = 0;
    float Granica_plast_40 = 0;
    float gamaM = 0;
    float Eps = 0;

    // Section choice
    std::string Kod_przekroju;
    int16 Typ_profilu = 0;
    int16 Rozmiar_profilu = 0;
    std::string Nazwa_profilu;
    std::string Opis_przekroju;
    int16 GdzieHEC = 0, GdzieW = 0, GdzieBS = 0, GdzieJIS = 0, GdzieBSUC = 0, GdzieIPEAA = 0, GdzieHP = 0, GdzieHD = 0;
    int16 GdzieCAST = 0, GdzieKroA = 0, GdzieKroB = 0;
    Wymiary_przekroju Wymiary;
    Wlasciwosci_przekroju Wlasciwosci;
    std::array<Tagged, 17> WSKw{};  // elements 1..16 used
    std::array<Tagged, 17> WSKr{};
    std::string Kod_rygla;
    int16 Tryb_rygla = 0;
    std::string Prefiks_nazwy;
    // The built-up girder's name that the built-up chooser GZ5C leaves for
    // the girder chooser's name label Vq_GL3.Label4 (empty: not written);
    // the girder chooser clears it before it opens GZ5C and shows it after.
    std::string Vq_GL3_Label4;

    // End forces N, Mya, Mza, Vya, Vza, Ms, Myb, Mzb, Vyb, Vzb (kN, kNm)
    std::array<float, 12> Sily{};

    // Member input
    float Lycr = 0, Lzcr = 0;
    int16 Charobcy = 0, Charobcz = 0;
    float M3y = 0, M3z = 0;
    float Lscr = 0;
    int16 Sa_stezenia_1_nie_ma_0 = 0;
    int16 Charobcs = 0;
    float Moment_A = 0, Moment_przesla = 0, Moment_B = 0;
    // The end moments Mya, Myb that the segment dialog last took from the
    // main window (it takes them again once they have changed).
    float Segment_Mya = 0, Segment_Myb = 0;
    float Msy = 0;
    int16 Schemat_preta = 0;
    bool Zginanie_xz = false, Zginanie_xy = false;

    Dane_wyboczenia Wyboczenie;
};

}  // namespace core
