// The stability section of the member report: the flexural-buckling block
// with its small writers, the scheme pictures of both planes, and the
// member interaction checks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bloki.h"

namespace report::Vq_Wyniki {

// The flexural-buckling block of both planes, with the scheme pictures
// beside it.
void Pisz_wyboczenie(Kontekst& k);
// Phi and chi of a plane (0 y, 1 z), continuing the current line.
void Pisz_fi_chi(Kontekst& k, float fi, float chi, int plaszczyzna);
// The curve and relative slenderness line of a plane; nothing without a
// curve text.
void Pisz_smuklosc(Kontekst& k, int plaszczyzna);
// The lateral-torsional line of the equivalent-flange method: i_f,z, k_c,
// lambda_c0 and lambda_f, after the method's name when asked.
void Pisz_smuklosc_LT(Kontekst& k, bool z_nazwa_metody = false);
// A formula continuing the current line: "_{...}" sets an index, "^{...}"
// an exponent after a unit ("cm^{4}"), "~x" the Greek letter x ("~l"
// lambda, "~c" chi, "~F" Phi, "~a" alpha, "~y" psi); with x given, the
// formula begins a line at x and the running y.
void Pisz_wzor(Kontekst& k, std::string_view wzor, std::string_view x = {});
// The buckling length mu L of a plane, mm.
float Dlugosc_krytyczna(const core::Model& m, int plaszczyzna);
// The equivalent moment factors line ("Tab. B.3: ...").
void Pisz_Cm(Kontekst& k);
// The verdict of the member as a whole: the largest utilisation of the
// member checks that the stability section prints, and the check that gives
// it ("(6.46) y", "(6.46) z", "(6.54)", "(6.61)", "(6.62)"). None for a
// cross-section check, a member without a member check (scheme 0), or a
// check whose ratio cannot be formed.
struct Werdykt {
    float wytezenie = 0;
    std::string warunek;
};
std::optional<Werdykt> Werdykt_elementu(const core::Model& m);

// The scheme picture of a plane as the report shows it: the picture file
// in the program folder (empty when the case has none) and, for a stepped
// column, the caption of the length line and the text of the other
// segment's line (0 none).
struct Schemat_plaszczyzny {
    std::string obraz;
    int podpis = 0;
    int drugi_odcinek = 0;
};
Schemat_plaszczyzny Schemat_wyboczenia(const core::Model& m, int plaszczyzna);

// Copies the scheme picture of each plane to Vqrys3.bmp (y) and
// Vqrys4.bmp (z) in the program folder. The copies of an earlier report
// are deleted first, so a plane without a picture gets none.
void Zapisz_schematy(const core::Model& m, const std::filesystem::path& folder);

}  // namespace report::Vq_Wyniki
