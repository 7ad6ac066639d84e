// What the buckling-length dialog (Vq_Hm8A) and the lateral-torsional
// dialogs (Vq_Hm9, Vq_B3stez) decide: each dialog reads its fields into
// a record, and a function here checks them, tells the user through the
// port and stores the result in the model. The dialog only fills its
// fields, takes the user to a refused field and closes after an accepted
// OK.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/odmowa.h"

namespace core {
struct Model;
class Port;
}  // namespace core

namespace stability {

// ---------------------------------------------------------------- Vq_Hm8A

// The torsional row is shown only for the section codes that carry it.
bool Wiersz_skretny(const std::string& kod_przekroju);
// The axes of an angle section are y' and z'.
bool Osie_katownika(const std::string& kod_przekroju);

// What the buckling-length dialog shows when it opens, per plane (0 y,
// 1 z): the case chosen (its button underlined) and the factor of that
// case (MI_RAMY for a frame case, shown as "rama").
struct Otwarcie_Vq_Hm8A {
    std::array<int, 2> przypadek{};
    std::array<float, 2> Mi_przycisku{};
};

// The opening of the buckling-length dialog. The lengths offered
// (Domysl_Ly, Domysl_Lz) are the last check's, unless the member tab's
// bending lengths Lycr, Lzcr changed since they were last offered and are
// above 0: then those. The case of each plane is the stored one
// (Domysl_przyp_y, Domysl_przyp_z; outside 0..7 case 1), stored as Przyp_mi;
// a frame case sets the frame kind Rama, any other takes its factor from
// Mi_domyslne and clears the plane's frame data (Rygle_konca2 stays).
Otwarcie_Vq_Hm8A Otworz_Vq_Hm8A(core::Model& m);

// The dialog's fields as the user left them at OK.
struct Pola_Vq_Hm8A {
    std::array<std::string, 3> Text1;     // member lengths y, z (mm), torsional length
    std::array<std::string, 3> Text2;     // factors y, z, torsional factor
    std::array<float, 2> Mi_przycisku{};  // factor of the case chosen last; MI_RAMY a frame case
    bool skret = false;                   // the torsional row is shown
    // The lengths and factors the fields were filled with, while their
    // text is as filled: taken as they are, not read again from the text.
    std::array<std::optional<float>, 2> dane1{}, dane2{};
};

// OK of the buckling-length dialog, in this order:
// 1. the member length of each plane (a field left as filled gives the
//    length it was filled with; so does a factor below): a field that is no number, or that
//    reads two ways ("4,000" with a decimal point), is told ("UWAGA",
//    Kontynuacja := 0) and refused; a length outside 1 mm to 1000 m is
//    refused (after it was stored in Dlugosc_wybocz and the default);
// 2. the typed factor of each plane that is no frame case: no number, a
//    negative factor or one giving a buckling length below 1 mm (save the
//    zero of case 6) is refused; a factor below 0.5, or the zero of case
//    6, is taken only when the user confirms it;
// 3. line 3 of Vq_bel1.cfg gets the two lengths (a file that cannot be
//    written is told and the OK goes on);
// 4. the torsional defaults Domysl_LT, Domysl_miT_1000 (row shown);
// 5. per plane the case Przyp_mi from the default; a frame case sets Rama
//    and Mi 0 and opens Vq_GL1A for the plane (Plaszczyzna_wyboczenia):
//    cancelled, the dialog stays open (Kontynuacja untouched); girders
//    entered give the frame-column factor (none: told, Kontynuacja := 0,
//    the dialog stays open); the two-segment column stored its factor.
//    Any other case clears the plane's frame data (Rygle_konca2 stays) and
//    takes the typed factor, Mi_reczne -1 when it differs from the
//    default of its case;
// 6. the torsional length and factor (row shown), the buckling-data
//    dump hmsys.slu, Kontynuacja := -1.
// Empty when accepted; else the field to go back to (none named when the
// dialog just stays open). Whatever was stored before a refusal stays.
std::optional<core::Odmowa> Przyjmij_Vq_Hm8A(core::Model& m, core::Port& port, const Pola_Vq_Hm8A& pola);

// ---------------------------------------------------------------- Vq_Hm9

// The restraint dialog's fields at OK.
struct Pola_Vq_Hm9 {
    std::string Text1;            // Text1(1): restraint spacing or lateral-torsional buckling length (mm)
    int przypadek = 0;            // the case chosen: 1 without restraints, 3 restrained by girders, 0 none
    std::optional<float> dana{};  // the length the field was filled with, while its text is as filled
};

// OK of the restraint dialog: the length must be a number (else told,
// Kontynuacja := 0; a field left as filled gives the length it was filled
// with), is stored as Lscr, then a case must be chosen and
// the length lie between 1 mm and 1000 m. Accepted: Kontynuacja := -1.
std::optional<core::Odmowa> Przyjmij_Vq_Hm9(core::Model& m, core::Port& port, const Pola_Vq_Hm9& pola);

// ---------------------------------------------------------------- Vq_B3stez

// The segment-moment dialog's fields at OK.
struct Pola_Vq_B3stez {
    int obciazenie = 0;            // selected load kind (cmbCharobcy), -1 none
    std::string Text2_A, Text2_B;  // Text2(1), Text2(2): moments A and B (kNm)
    std::string Text2_przeslo;     // Text2(0): span moment (kNm)
    // The value a field was filled with, while its text is as filled: it
    // is stored as it was given, not read again from its text.
    std::optional<float> dane_A{}, dane_B{}, dane_przeslo{};
};

// OK of the segment-moment dialog: the load kind Charobcs (none counts as
// no load), the end moments Moment_A, Moment_B and, for a loaded span,
// Moment_przesla (else 0). A field left as filled gives the value it was
// filled with. An empty field is 0 after its warning; a field that is no number
// (or reads two ways) is told, naming it, and refused with nothing stored.
std::optional<core::Odmowa> Przyjmij_Vq_B3stez(core::Model& m, core::Port& port, const Pola_Vq_B3stez& pola);

}  // namespace stability
