#include "zwichrzenie_rury.h"

#include <string>

#include "core/wyniki_elementu.h"
#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "stability/zwichrzenie_rury.h"

namespace report::Vq_Wyniki {

using report_format::Grecka;
using report_format::Indeks;
using report_format::Liczba;

namespace {

constexpr int TEKST_KRZYWA = 16;
constexpr int TEKST_RURY_NIEWRAZLIWE = 75;
constexpr const char* PUNKT = "[p. 6.3.2.2]";

}  // namespace

bool Pisz_zwichrzenie_rury(Kontekst& k) {
    const core::Model& m = k.m;
    const int s = m.Schemat_preta;
    if (s < 2 || s > 4 || m.Kod_przekroju != "RURP" || !m.Zginanie_xz) return false;
    float& y = k.Pozycja_y;
    auto& p = k.plik;
    if (!stability::Rura_zwichrzenie(m) || !(m.Wyniki_el->M_cr > 0)) {
        // a square tube, or one bent about its weak axis
        const auto& w = m.Wymiary;
        if (!(w.Wym_h > 0 && w.Wym_h <= w.Wym_b)) return false;
        p.linia_tekstu("3.", y, m.Teksty[TEKST_RURY_NIEWRAZLIWE] + "[p. 6.3.2.1(2)].");
        return true;
    }

    // I_t = 400.7 cm4     C_1 = 1.13     L = 6 150 mm     M_cr = 206.2 kNm
    p.linia_tekstu("29.", y, "I");
    p.indeks_i_dalej("t", " = " + F(m.Wyniki_el->It_rury, "####0.0") + " cm", Indeks::Duzy);
    p.wykladnik("4");
    p.powrot_z_wykladnika("     C");
    p.indeks_i_dalej(
        "1", " = " + F(m.Wyniki_el->Wsp_C1, "0.00") + "     L = " + F(m.Wyniki_el->Dlugosc_LT, "####0") + " mm     M",
        Indeks::Duzy);
    p.indeks_i_dalej("cr", " = " + F(m.Wyniki_el->M_cr, "####0.0") + " kNm", Indeks::Duzy);

    // Buckling curve LT: d   lambda_LT = 0.35   alpha_LT = 0.76   Phi_LT = 0.59   chi_LT = 0.88   [p. 6.3.2.2]
    // (lambda clear of the longer Polish curve text)
    y += 4.5f;
    p.linia_tekstu("29.", y, m.Teksty[TEKST_KRZYWA] + " LT: d   ");
    p.grecka("78.", y, Grecka::lambda);
    p.indeks("LT", Indeks::Duzy, true);
    p.powrot(" = " + F(m.Wyniki_el->Smuklosc_LT_rury, "#0.00") + "   ", true);
    p.grecka(Grecka::alfa, report_format::GRECKA_W_WYROWNANIU);
    p.indeks("LT", Indeks::Duzy, true);
    p.powrot(" = " + F(stability::ALFA_LT_RURY, "0.00") + "   ", true);
    p.grecka(Grecka::Fi, report_format::GRECKA_W_WYROWNANIU);
    p.indeks("LT", Indeks::Duzy, true);
    p.powrot(" = " + F(m.Wyniki_el->Fi_LT_rury, "0.00") + "   ", true);
    p.grecka(Grecka::chi, report_format::GRECKA_W_WYROWNANIU);
    p.indeks("LT", Indeks::Duzy, true);
    p.powrot(" = " + F(m.Wyniki_el->Chi_LT, "#0.00") + "   " + PUNKT, true);
    // the bar of the relative slenderness over the lambda's ink
    p.nadkreslenie("78.", "79.6", y - 2.8f);
    return true;
}

}  // namespace report::Vq_Wyniki
