/*
 * Builds the compute chain's step table from the section, stability and report-picture functions.
 * Each step is a lambda with no captures that forwards its arguments, unchanged and in the same
 * order, to one function, and returns that function's result where it has one.
 */
#include "compute/kroki.h"

#include "compute/report_pictures.h"
#include "section/catalogue.h"
#include "section/check.h"
#include "section/properties.h"
#include "stability/element.h"

namespace compute {

// Builds a fresh table on each call; the caller then fills the field readers before it runs the
// chain.
core::Kroki_obliczen Kroki_programu() {
    core::Kroki_obliczen k;
    k.Czytaj_profil_walcowany = [](core::Model& m, core::Port& p) { return section::Czytaj_profil_walcowany(m, p); };
    k.Charakterystyki_przekroju = [](core::Model& m, core::Port& p) {
        return section::Charakterystyki_przekroju(m, p);
    };
    k.Sprawdz_smuklosc_srodnika = [](core::Model& m, core::Port& p) { section::Sprawdz_smuklosc_srodnika(m, p); };
    // Kod_stanu_sil and Koryguj_kod_ceownika give back the code and subcode through references,
    // while Klasa_przekroju and Nosnosc_przekroju take them by value.
    k.Kod_stanu_sil = [](core::Model& m, core::Port& p, core::int16& kod, core::int16& podkod, int lok) {
        section::Kod_stanu_sil(m, p, kod, podkod, lok);
    };
    // The channel correction is the only step here that takes no port.
    k.Koryguj_kod_ceownika = [](core::Model& m, core::int16& kod, core::int16& podkod, int lok) {
        section::Koryguj_kod_ceownika(m, kod, podkod, lok);
    };
    k.Klasa_przekroju = [](core::Model& m, core::Port& p, core::int16 kod, core::int16 podkod, int lok) {
        section::Klasa_przekroju(m, p, kod, podkod, lok);
    };
    // The class case kl goes by non-const reference straight through to Nosnosc_przekroju.
    k.Nosnosc_przekroju = [](core::Model& m, core::Port& p, int lok, core::int16 kod, core::Klasa_przypadku& kl,
                             core::int16 podkod) { section::Nosnosc_przekroju(m, p, lok, kod, kl, podkod); };
    // The member check: loading scheme, then the stability check with its
    // dialogs.
    k.Schemat_elementu = [](core::Model& m, core::Port& p) { stability::Schemat_elementu(m, p); };
    k.Sprawdz_element = [](core::Model& m, core::Port& p) { stability::Sprawdz_element(m, p); };
    // The report picture: the section drawn on the hidden surface Vq_ukr
    // and saved as Vqrys1.bmp.
    k.Rysuj_przekroj = [](core::Model& m, core::Port& p) { Zapisz_rysunek_przekroju(m, p); };
    return k;
}

}  // namespace compute
