#include "stability/element.h"
#include "core/sloty_sil.h"

#include <algorithm>
#include <cmath>

#include "core/port.h"
#include "core/przeslo.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "section/check.h"
#include "stability/zwichrzenie_rury.h"

namespace stability {

namespace {

using core::Model;
using core::Port;
// The member results of each loading scheme in the block of location 0.
namespace S1 = core::sloty::element::schemat_1;
namespace S2 = core::sloty::element::schemat_2;
namespace S34 = core::sloty::element::schemat_3_4;

// Presence of a force or moment (kN, kNm).
constexpr float OBECNA = 0.01f;
bool obecna(float v) { return std::fabs(v) >= OBECNA; }

float N_(const Model& m) { return m.Sily[core::sloty::sily::N]; }
float Mya(const Model& m) { return m.Sily[core::sloty::sily::M_y_a]; }
float Mza(const Model& m) { return m.Sily[core::sloty::sily::M_z_a]; }
float Myb(const Model& m) { return m.Sily[core::sloty::sily::M_y_b]; }
float Mzb(const Model& m) { return m.Sily[core::sloty::sily::M_z_b]; }

bool dwuteownik(const Model& m) { return m.Kod_przekroju == "DTWA" || m.Kod_przekroju == "DTSS"; }
bool rura(const Model& m) { return m.Kod_przekroju == "RURP" || m.Kod_przekroju == "RURA"; }

bool dodatnia(double v) { return std::isfinite(v) && v > 0; }

// A value the check divides by is zero or undefined: the member check
// cannot be made, and the run ends after the message.
bool Zatrzymaj(Model& m, Port& port, const std::string& pl, const std::string& en) {
    return Zatrzymaj_sprawdzenie(m, port, pl, en, "wyboczenia", "the buckling data");
}

// A negative buckling length or factor gives no slenderness.
bool Zatrzymaj_ujemna(Model& m, Port& port) {
    const std::string tekst = m.jezyk == 1
                                  ? "The member check cannot be made: a buckling length or an effective-length "
                                    "factor is negative.\n\nCorrect the buckling data."
                                  : "Sprawdzenie elementu nie jest możliwe: długość wyboczeniowa lub współczynnik "
                                    "długości wyboczeniowej jest ujemny.\n\nPopraw dane wyboczenia.";
    port.komunikat(tekst, "Quorzel ", core::Ikona::Krytyczna, core::Przyciski::OK);
    m.Kontynuacja = 0;
    return false;
}

// The class-4 cause is kept as 41, 42 or 83 between classifications.
void Zloz_przyczyne(Model& m) {
    core::int16& p = m.Wlasciwosci.Przyczyna_kl4;
    if (p == 82) p = 41;
    else if (p == 84) p = 42;
    else if (p > 84) p = 83;
}

// A classification through the section library with the continue flag
// protocol; false when it stopped the run.
bool Klasa(Model& m, Port& port, int16 kod, int lok) {
    m.Kontynuacja = -1;
    section::Klasa_przekroju(m, port, kod, m.Podstan_sil_0, lok);
    return m.Kontynuacja != 0;
}

// The class-4 notice after which no effective value exists; the run ends
// unless the notice answered otherwise.
bool Klasa_4_pokazana(Model& m, Port& port, int rodzaj) {
    section::Pokaz_klase_4(m, port, rodzaj);
    if (m.Klasa4_odp == 0) {
        m.Kontynuacja = 0;
        return false;
    }
    return true;
}

// The effective area of a member in compression class 4.
bool Pole_efektywne_elementu(Model& m, Port& port) {
    if (m.Wlasciwosci.Przyczyna_kl4 > 0 && section::Pole_efektywne(m)) return true;
    return Klasa_4_pokazana(m, port, 1);
}

// The bending resistance [kNm] about y (os 0) or z (os 1) for the class;
// false when the run must stop.
bool Nosnosc_zginania(Model& m, Port& port, int os, int16 klasa, double& MRd, bool& zapisana) {
    const auto& w = m.Wlasciwosci;
    const double fy = m.Granica_plast, g = m.gamaM;
    double W = 0;
    zapisana = true;
    switch (klasa) {
        case 1:
        case 2: W = os == 0 ? w.Wypl : w.Wzpl; break;
        case 3: W = os == 0 ? w.Wy : w.Wz; break;
        case 4: {
            const bool policzony = m.Wlasciwosci.Przyczyna_kl4 > 0 &&
                                   (os == 0 ? section::Wskaznik_efektywny_y(m) : section::Wskaznik_efektywny_z(m));
            if (!policzony && !Klasa_4_pokazana(m, port, os == 0 ? 2 : 3)) return false;
            W = os == 0 ? m.Wlasciwosci.Wy_eff : m.Wlasciwosci.Wz_eff;
            (os == 0 ? m.Wartosci_lok[core::LOK_0].Wy_eff : m.Wartosci_lok[core::LOK_0].Wz_eff) = float(W);
            break;
        }
        default: zapisana = false; return true;
    }
    if (!dodatnia(W) || !dodatnia(fy) || !dodatnia(g))
        return Zatrzymaj(m, port, os == 0 ? "nośność na zginanie M y,Rd" : "nośność na zginanie M z,Rd",
                         os == 0 ? "the bending resistance M y,Rd" : "the bending resistance M z,Rd");
    MRd = 0.001 * W * fy / g;
    return true;
}

// The class digits of a class record's text.
std::string cyfry(int16 klasa) { return std::to_string(klasa); }

// Relative slenderness L / (i lambda_1) [L mm, i cm] with the class-4
// factor sqrt(A_eff / A); false when a divisor is zero.
bool Smuklosc(Model& m, Port& port, double L, float i, bool klasa4, float& wynik, int os) {
    const double eps = m.Eps;
    if (!dodatnia(i) || !dodatnia(eps))
        return Zatrzymaj(m, port, os == 0 ? "promień bezwładności i y lub eps" : "promień bezwładności i z lub eps",
                         os == 0 ? "the radius of gyration i y or eps" : "the radius of gyration i z or eps");
    if (!std::isfinite(L)) return Zatrzymaj(m, port, "długość wyboczeniowa", "the buckling length");
    if (L < 0) return Zatrzymaj_ujemna(m, port);
    double l = L / (10.0 * i * 93.9 * eps);
    if (klasa4) {
        const double A = m.Wlasciwosci.A, Aeff = m.Wlasciwosci.A_eff;
        if (!dodatnia(A) || !dodatnia(Aeff))
            return Zatrzymaj(m, port, "pole przekroju A lub A eff", "the area A or A eff");
        l *= std::sqrt(Aeff / A);
    }
    if (!std::isfinite(l)) return Zatrzymaj(m, port, "smukłość względna", "the relative slenderness");
    wynik = static_cast<float>(l);
    return true;
}

// The equivalent compression flange (6.3.2.4): slenderness of the flange
// with a third of the compressed web over the length Lc [mm] with
// k_c = max(sqrt(C_mLT), k_c of Table 6.6), and chi_LT raised by 1.1 from
// curve d for a welded section with h / t_f <= 44 eps (6.3.2.4(3)B), from
// curve c otherwise.
bool Pas_zastepczy(Model& m, Port& port, double Lc, double CmLT, double kc_tablicy, int schemat) {
    const auto& w = m.Wlasciwosci;
    const auto& d = m.Wymiary;
    const double eps = m.Eps;
    const double Af = w.A - 2.0 * w.Avz / 3.0;
    if (!dodatnia(Af) || !dodatnia(w.Jz) || !dodatnia(d.Wym_tf) || !dodatnia(d.Wym_b) || !dodatnia(eps) ||
        !(CmLT >= 0) || !std::isfinite(CmLT))
        return Zatrzymaj(m, port, "promień bezwładności pasa ściskanego",
                         "the radius of gyration of the compression flange");
    if (!std::isfinite(Lc))
        return Zatrzymaj(m, port, "długość zwichrzenia L c", "the lateral-torsional buckling length L c");
    if (Lc < 0) return Zatrzymaj_ujemna(m, port);
    const double kc = std::max(std::sqrt(CmLT), kc_tablicy);
    double ifz = std::sqrt(w.Jz / Af);
    if (d.Wym_b / d.Wym_tf > 30.0 * eps) ifz = ifz * 30.0 * eps * d.Wym_tf / d.Wym_b;
    const float lf = static_cast<float>(Lc * kc / (eps * 939.0 * ifz));
    if (!std::isfinite(lf))
        return Zatrzymaj(m, port, "smukłość pasa ściskanego", "the slenderness of the compression flange");
    m.Wyniki_el->Smuklosc_f = lf;
    m.Wyniki_el->Promien_ifz = static_cast<float>(ifz);
    m.Wyniki_el->Wsp_kc = static_cast<float>(kc);
    // What the report shows of the way: the computed slenderness (the
    // plateau below puts lambda_c0 in its place), the two values k_c is
    // the larger of, and the curve.
    m.Wyniki_el->Smuklosc_f_obliczona = lf;
    m.Wyniki_el->Wsp_kc_Cm = static_cast<float>(std::sqrt(CmLT));
    m.Wyniki_el->Wsp_kc_tablicy = static_cast<float>(kc_tablicy);
    const bool spawany_krepy = m.Kod_przekroju == "DTSS" && d.Wym_h / d.Wym_tf <= 44.0 * eps;
    m.Wyniki_el->Krzywa_LT = static_cast<int16>(spawany_krepy ? 4 : 3);
    const double alfa = Alfa_krzywej(m.Wyniki_el->Krzywa_LT);
    m.Wyniki_el->Alfa_LT = static_cast<float>(alfa);
    m.Wyniki_el->Fi_LT = 0;
    const bool plateau = schemat == 2 ? lf < LAMBDA_C0 : lf <= LAMBDA_C0;
    if (plateau) {
        m.Wyniki_el->Smuklosc_f = LAMBDA_C0;
        m.Wyniki_el->Chi_LT = 1.0f;
        m.Wyniki_el->Smuklosc_LT = LAMBDA_C0;
        return true;
    }
    const double l = lf;
    const double fi = 0.5 * (1 + alfa * (l - 0.2) + l * l);
    m.Wyniki_el->Fi_LT = static_cast<float>(fi);
    m.Wyniki_el->Smuklosc_LT = lf;
    float chi = static_cast<float>(K_FL / (fi + std::sqrt(fi * fi - l * l)));
    if (chi > 1.0f) chi = 1.0f;
    m.Wyniki_el->Chi_LT = chi;
    return true;
}

// A moment factor of 1.0 (no bending of the kind the factor is for).
void Cm_jeden(Model& m, int indeks) {
    ++m.Wyniki_el->Liczba_Cm;
    m.Wyniki_el->Wsp_Cm[indeks] = 1.0f;
}

// Curves, Phi and chi of both axes.
struct Krzywe {
    int y = -1, z = -1;
};
void Wyboczenie_gietne(Model& m, Krzywe& k) {
    k.y = Krzywa_wyboczenia(m, 0);
    k.z = Krzywa_wyboczenia(m, 1);
    const Redukcja ry = Wsp_wyboczeniowy(m.Wyniki_el->Smuklosc_y, Alfa_krzywej(k.y));
    const Redukcja rz = Wsp_wyboczeniowy(m.Wyniki_el->Smuklosc_z, Alfa_krzywej(k.z));
    m.Wyniki_el->Fi_y = ry.Fi;
    m.Wyniki_el->Chi_y = ry.Chi;
    m.Wyniki_el->Fi_z = rz.Fi;
    m.Wyniki_el->Chi_z = rz.Chi;
}

void Koniec(Model& m, const Krzywe& k) {
    if (k.y >= 0) Krzywatxt(m, 0, k.y);
    if (k.z >= 0) Krzywatxt(m, 1, k.z);
}

// The compression resistance N_Rd [kN] from A (classes 1 to 3) or A_eff.
bool Nosnosc_sciskania(Model& m, Port& port, int16 klasaN, double& NRd) {
    if (klasaN == 4 && !Pole_efektywne_elementu(m, port)) return false;
    const double A = klasaN == 4 ? m.Wlasciwosci.A_eff : m.Wlasciwosci.A;
    const double fy = m.Granica_plast, g = m.gamaM;
    if (!dodatnia(A) || !dodatnia(fy) || !dodatnia(g))
        return Zatrzymaj(m, port, "nośność na ściskanie N Rd", "the compression resistance N Rd");
    NRd = 0.1 * A * fy / g;
    if (klasaN == 4) m.Wartosci_lok[core::LOK_0].A_eff = m.Wlasciwosci.A_eff;
    return true;
}

// Scheme 1: compression without bending.
void Schemat_1(Model& m, Port& port, Krzywe& k) {
    if (!Klasa(m, port, 2, core::LOK_0)) return;
    const int16 klasaN = m.Klasa_0.Klasa;
    double NRd = 0;
    if (!Nosnosc_sciskania(m, port, klasaN, NRd)) return;
    // The buckling lengths, also for class 4.
    port.okno_modalne("Vq_Hm8A", m);
    if (m.Kontynuacja == 0) return;
    m.Wyniki_0[S1::N_Rd] = static_cast<float>(NRd);
    m.Wyniki_0[S1::n] = static_cast<float>(N_(m) / NRd);
    const auto& w = m.Wyboczenie;
    const bool k4 = klasaN == 4;
    if (!Smuklosc(m, port, double(w.Dlugosc_wybocz[0]) * w.Mi[0], m.Wlasciwosci.Promien_iy, k4, m.Wyniki_el->Smuklosc_y,
                  0))
        return;
    if (!Smuklosc(m, port, double(w.Dlugosc_wybocz[1]) * w.Mi[1], m.Wlasciwosci.Promien_iz, k4, m.Wyniki_el->Smuklosc_z,
                  1))
        return;
    Wyboczenie_gietne(m, k);
    m.Klasa_0.Tekst = cyfry(klasaN);
    Koniec(m, k);
}

void Schemat_3_4(Model& m, Port& port, Krzywe& k, int s);

// Scheme 2: bending without axial force, by the equivalent flange.
void Schemat_2(Model& m, Port& port, Krzywe& k) {
    const std::string& kod = m.Kod_przekroju;
    // A circular tube does not buckle laterally: its member check is that
    // of a member without axial force, 6.61 and 6.62 with chi_LT = 1.
    if (kod == "RURA") return Schemat_3_4(m, port, k, 4);
    if (!(dwuteownik(m) || kod == "RURP")) {
        port.komunikat("PN-EN 1993-1-3nie przewiduje czystego zginania tego profilu", "UWAGA", core::Ikona::Krytyczna,
                       core::Przyciski::OK);
        return;
    }
    if (!Klasa(m, port, 3, core::LOK_A)) return;
    if (!Klasa(m, port, 3, core::LOK_B)) return;
    int16 klasa = std::max(m.Klasa_a.Klasa, m.Klasa_b.Klasa);
    // An end with a moment below 0.1 kNm is classed about z; the member is
    // bent about y wherever it has bending in the plane xz.
    if (m.Zginanie_xz) {
        section::Klasa_przy_zginaniu(m, m.Eps, 0);
        Zloz_przyczyne(m);
        klasa = m.Klasa_0.Klasa;
    }
    m.Klasa_0.Klasa = klasa;
    // A member bent about z alone does not buckle laterally: its largest
    // moment about z, the span moment among them, is checked against
    // M_z,Rd (the ends alone would leave the span moment unchecked).
    const bool tylko_z = !m.Zginanie_xz;
    double MRd = 0;
    bool zapisana = false;
    if (!Nosnosc_zginania(m, port, tylko_z ? 1 : 0, klasa, MRd, zapisana)) return;
    if (!zapisana) return Koniec(m, k);  // no class rule: nothing to check
    m.Lscr = m.Lycr;
    float Mmax = 0;
    if (tylko_z) {
        Cm_jeden(m, 0);
        m.Wyniki_el->Chi_LT = 1.0f;
        m.Wyniki_el->Smuklosc_LT = 0;
        Mmax = std::max({std::fabs(Mza(m)), std::fabs(Mzb(m)), std::fabs(m.M3z)});
    } else {
        if (kod == "RURP") {
            // a closed section: its own elastic critical moment, no flange
            if (!Zwichrzenie_rury(m, port, 2, MRd * m.gamaM)) return;
        } else {
            const float CmLT = Wspolczynnik_Cm(m, m.Charobcy, Mya(m), Myb(m), m.M3y, 0);
            const double kc = Wspolczynnik_kc(m.Charobcy, Mya(m), Myb(m), m.M3y);
            if (!Pas_zastepczy(m, port, m.Lycr, CmLT, kc, 2)) return;
        }
        Mmax = std::max({std::fabs(Mya(m)), std::fabs(Myb(m)), std::fabs(m.M3y)});
    }
    m.Wyniki_0[S2::M_Rd] = static_cast<float>(MRd);
    m.Wyniki_0[S2::M_max] = Mmax;
    m.Wyniki_0[S2::chi_LT] = m.Wyniki_el->Chi_LT;
    m.Klasa_0.Tekst = cyfry(klasa);
    Koniec(m, k);
}

// A port that keeps every message and window to itself. The member's class
// is found by classifying its checked sections ahead of their own checks,
// and those checks say what a classification has to say.
class Port_cichy : public Port {
public:
    core::Odpowiedz komunikat(const std::string&, const std::string&, core::Ikona, core::Przyciski) override {
        return core::Odpowiedz::OK;
    }
    void ostrzezenie_liczby(const std::string&, const std::string&) override {}
    void sygnal() override {}
    void okno_modalne(const std::string&, Model&) override {}
};

// The class of one checked section (end a, end b, the span) under the
// member's axial force with the moments there; 0 when the section has no
// class rule or its classification stops (its own check then stops the
// run). The class-4 cause it finds joins the member's.
int16 Klasa_miejsca(Model& m, int lok) {
    Model kopia = m;
    Port_cichy cichy;
    int16 kod = 0, podkod = 0;
    section::Kod_stanu_sil(kopia, cichy, kod, podkod, lok);
    kopia.Kontynuacja = -1;
    section::Klasa_przekroju(kopia, cichy, kod, podkod, lok);
    if (kopia.Kontynuacja == 0) return 0;
    m.Wlasciwosci.Przyczyna_kl4 = kopia.Wlasciwosci.Przyczyna_kl4;
    return core::Klasa(kopia, lok).Klasa;
}

// The classes of a member of schemes 3 and 4. The member takes one class
// (6.3.3, Annex B): the highest its section has under the member's axial
// force with the moments of any checked section, both ends and the span.
// That class gives M_y,Rk, M_z,Rk and the form of every k factor, and N_Rk
// unless the section is class 4 in compression alone: its effective area
// then stays in N_Rk, on the safe side, whatever the class under N + M.
struct Klasy_3_4 {
    int16 N = 0;  // in compression alone
    int16 K = 0;  // the member's, under N + M
    // The class of the area of N_Rk and of the slenderness.
    int16 pola() const { return N == 4 ? int16(4) : K; }
};
bool Klasy_elementu(Model& m, Port& port, Klasy_3_4& kl) {
    if (!Klasa(m, port, 2, core::LOK_0)) return false;
    kl.N = m.Klasa_0.Klasa;
    int16 K = std::max(Klasa_miejsca(m, core::LOK_A), Klasa_miejsca(m, core::LOK_B));
    if (core::Przeslo_sprawdzane(m)) K = std::max(K, Klasa_miejsca(m, core::LOK_P));
    // Every checked section stopped its classification: its own check stops
    // the run, and the class in compression stands in until then.
    kl.K = K > 0 ? K : kl.N;
    m.Klasa_0.Klasa = kl.K;
    m.Wyniki_el->Klasa_elementu = kl.K;
    m.Wyniki_el->Klasa_sciskania = kl.N;
    return true;
}

// The lateral restraint dialog of an I-section and its segment-moment
// dialog; Back in the segment-moment dialog returns to the restraint
// dialog. A tube in scheme 3 takes the buckling length about z for its
// lateral-torsional buckling length. False when the user cancelled.
bool Dialogi_zwichrzenia(Model& m, Port& port, int s) {
    if (dwuteownik(m)) {
        for (;;) {
            m.Kontynuacja = -1;
            port.okno_modalne("Vq_Hm9", m);
            if (m.Kontynuacja == 0) return false;
            if (m.Sa_stezenia_1_nie_ma_0 != -1) break;
            m.B3stez_wstecz = 0;
            port.okno_modalne("Vq_B3stez", m);
            if (m.Kontynuacja != 0) break;
            if (m.B3stez_wstecz != -1) return false;
        }
    } else if (s == 3 && rura(m)) {
        m.Lscr = m.Wyboczenie.Dlugosc_wybocz[1];
        m.Msy = m.M3y;
    }
    return true;
}

// The relative slenderness of both planes from the buckling lengths mu L
// of the buckling-length dialog (scheme 3; the restraint spacing or the
// lateral-torsional buckling length serves the lateral-torsional buckling
// alone) or the bending lengths of the member tab (scheme 4, which has no
// such dialog). A slenderness above 3 stops the check with its notice.
bool Smuklosci_3_4(Model& m, Port& port, int s, bool klasa4) {
    const auto& w = m.Wyboczenie;
    const double Ly = s == 3 ? double(w.Dlugosc_wybocz[0]) * w.Mi[0] : double(m.Lycr);
    const double Lz = s == 3 ? double(w.Dlugosc_wybocz[1]) * w.Mi[1] : double(m.Lzcr);
    if (!Smuklosc(m, port, Ly, m.Wlasciwosci.Promien_iy, klasa4, m.Wyniki_el->Smuklosc_y, 0)) return false;
    if (!Smuklosc(m, port, Lz, m.Wlasciwosci.Promien_iz, klasa4, m.Wyniki_el->Smuklosc_z, 1)) return false;

    m.Wyniki_el->Przekroczenie_lambda = 0;
    if (m.Schemat_preta == 3 || m.Schemat_preta == 4) {
        if (m.Wyniki_el->Smuklosc_y > 3) m.Wyniki_el->Przekroczenie_lambda = 1;
        if (m.Wyniki_el->Smuklosc_z > 3) m.Wyniki_el->Przekroczenie_lambda = 2;
    }
    if (m.Wyniki_el->Przekroczenie_lambda > 0) {
        port.okno_modalne("Vq_Lambda3", m);
        m.Kontynuacja = 0;
        return false;
    }
    return true;
}

// Lateral-torsional buckling of an I-section by the equivalent flange,
// with C_m,LT and k_c of the restraint segment (restrained member) or of
// the bending in the plane xz; tubes do not buckle laterally (chi_LT = 1).
// Gives C_m,LT for k_zy.
bool Zwichrzenie_3_4(Model& m, Port& port, int s, float& CmLT) {
    CmLT = m.Wyniki_el->Wsp_Cm[0];
    if (!dwuteownik(m)) {
        Bez_zwichrzenia_rury(m);  // a rectangular tube's comes with its M_y,Rk
        return true;
    }
    CmLT = 1.0f;
    double kc = 1.0;
    // The length typed for lateral-torsional buckling: the restraint
    // spacing, or the buckling length of an unrestrained member.
    const double Lc = m.Lscr;
    if (m.Sa_stezenia_1_nie_ma_0 == -1) {
        const bool bez_momentow = !obecna(m.Moment_A) && !obecna(m.Moment_B) && (s == 3 || !obecna(m.Moment_przesla));
        if (bez_momentow) {
            Cm_jeden(m, 0);
        } else {
            CmLT = Wspolczynnik_Cm(m, m.Charobcs, m.Moment_A, m.Moment_B, m.Moment_przesla, 0);
            kc = Wspolczynnik_kc(m.Charobcs, m.Moment_A, m.Moment_B, m.Moment_przesla);
        }
    } else {
        if (!m.Zginanie_xz) {
            Cm_jeden(m, 0);
        } else {
            CmLT = Wspolczynnik_Cm(m, m.Charobcy, Mya(m), Myb(m), m.M3y, 0);
            kc = Wspolczynnik_kc(m.Charobcy, Mya(m), Myb(m), m.M3y);
        }
    }
    return Pas_zastepczy(m, port, Lc, CmLT, kc, s);
}

// The largest moment of a plane: in scheme 3 the span moment counts under
// a span load; without compression, where the member check rests on the
// moments alone, the largest of the end and span moments.
float Najwiekszy_moment_3_4(int s, int16 rodzaj, float M1, float M2, float Ms) {
    return s == 3 ? Najwiekszy_moment(rodzaj, M1, M2, Ms) : std::max({std::fabs(M1), std::fabs(M2), std::fabs(Ms)});
}

// C_m = 0.9 in a plane whose buckling case is a sway mode: the cantilever
// (2), the top free to sway without rotating (3) and the sway frame member
// (5) with its girders. A stepped column reached through the sway frame
// button has its top held sideways (the two-segment dialog leaves no frame
// kind): Table B.3 applies.
bool Przechylowy(const Model& m, int s, int p) {
    const int przypadek = m.Wyboczenie.Przyp_mi[p];
    const bool rama_przechylowa = przypadek == 5 && m.Wyboczenie.Rama[p] != 0;
    return s == 3 && (przypadek == 2 || przypadek == 3 || rama_przechylowa);
}

// The interaction factors of Annex B (method 2) are formed for I-sections
// and tubes of classes 1 to 4 in compression.
bool Z_czynnikami_k(const Model& m, const Klasy_3_4& kl) {
    return (dwuteownik(m) || rura(m)) && kl.K >= 1 && kl.K <= 4;
}
bool Plastyczny(int16 klasa) { return klasa == 1 || klasa == 2; }
// The k factors in the order of Tablica_k and Postac_k.
enum { K_YY, K_YZ, K_ZY, K_ZZ };
// Table B.1 holds every factor of a member not susceptible to torsional
// deformations, Table B.2 the k_zy of one that is (its other factors are
// those of B.1); each has a column of elastic properties (classes 3, 4)
// and one of plastic properties (classes 1, 2).
constexpr int16 TABLICA_B1 = 1, TABLICA_B2 = 2;

// The axial ratio n = |N_Ed| / (chi N_Rd) of a plane (0 y, 1 z) that k_yy
// and k_zz rise with; false after the message when chi N_Rd is zero or
// undefined.
bool Stosunek_osiowy(Model& m, Port& port, int p, double NRd, double& n) {
    const double d = double(p == 0 ? m.Wyniki_el->Chi_y : m.Wyniki_el->Chi_z) * NRd;
    if (!dodatnia(d)) {
        const char* nazwa = p == 0 ? "chi y N Rd" : "chi z N Rd";
        return Zatrzymaj(m, port, nazwa, nazwa);
    }
    n = std::fabs(N_(m)) / d;
    return true;
}

// The plane y: Max_My, C_my (Table B.3) and k_yy (Table B.1 or B.2; C_my
// alone without compression).
bool Wspolczynnik_kyy(Model& m, Port& port, int s, const Klasy_3_4& kl, double NRd) {
    m.Wyniki_el->Max_My = Najwiekszy_moment_3_4(s, m.Charobcy, Mya(m), Myb(m), m.M3y);
    float Cmy = 1.0f;
    const bool bez_My = s == 3 ? !m.Zginanie_xz : (!obecna(Mya(m)) && !obecna(Myb(m)));
    if (bez_My) Cm_jeden(m, 1);
    else Cmy = Wspolczynnik_Cm(m, m.Charobcy, Mya(m), Myb(m), m.M3y, 1);
    if (Przechylowy(m, s, 0)) m.Wyniki_el->Wsp_Cm[1] = Cmy = 0.9f;

    if (!Z_czynnikami_k(m, kl)) return true;
    m.Wyniki_el->Tablica_k[K_YY] = TABLICA_B1;
    if (s == 4) {
        m.Wyniki_el->Kyy = Cmy;
        m.Wyniki_el->Postac_k[K_YY] = core::K_CM;
        return true;
    }
    double ny = 0;
    if (!Stosunek_osiowy(m, port, 0, NRd, ny)) return false;
    m.Wyniki_el->Stosunek_ny = static_cast<float>(ny);
    const double ly = m.Wyniki_el->Smuklosc_y;
    const double wzor = Plastyczny(kl.K) ? 1 + (ly - 0.2) * ny : 1 + 0.6 * ly * ny;
    const double gorna = Plastyczny(kl.K) ? 1 + 0.8 * ny : 1 + 0.6 * ny;
    m.Wyniki_el->Kyy = static_cast<float>(Cmy * std::min(wzor, gorna));
    m.Wyniki_el->Postac_k[K_YY] = wzor <= gorna ? core::K_WZOR : core::K_GORNA;
    return true;
}

// The plane z: C_mz, Max_Mz and k_zz (Table B.1, or B.2 for a plastic
// I-section; C_mz alone without compression).
bool Wspolczynnik_kzz(Model& m, Port& port, int s, const Klasy_3_4& kl, double NRd) {
    float Cmz = 1.0f;
    if (!m.Zginanie_xy) Cm_jeden(m, 2);
    else Cmz = Wspolczynnik_Cm(m, m.Charobcz, Mza(m), Mzb(m), m.M3z, 2);
    m.Wyniki_el->Max_Mz = Najwiekszy_moment_3_4(s, m.Charobcz, Mza(m), Mzb(m), m.M3z);
    if (Przechylowy(m, s, 1)) m.Wyniki_el->Wsp_Cm[2] = Cmz = 0.9f;

    if (!Z_czynnikami_k(m, kl)) return true;
    m.Wyniki_el->Tablica_k[K_ZZ] = TABLICA_B1;
    if (s == 4) {
        m.Wyniki_el->Kzz = Cmz;
        m.Wyniki_el->Postac_k[K_ZZ] = core::K_CM;
        return true;
    }
    double nz = 0;
    if (!Stosunek_osiowy(m, port, 1, NRd, nz)) return false;
    m.Wyniki_el->Stosunek_nz = static_cast<float>(nz);
    const double lz = m.Wyniki_el->Smuklosc_z;
    const bool plast_N = Plastyczny(kl.K);
    double wzor, gorna;
    if (plast_N && dwuteownik(m)) {
        wzor = 1 + (2 * lz - 0.6) * nz;
        gorna = 1 + 1.4 * nz;
    } else if (plast_N) {
        wzor = 1 + (lz - 0.2) * nz;
        gorna = 1 + 0.8 * nz;
    } else {
        wzor = 1 + 0.6 * lz * nz;
        gorna = 1 + 0.6 * nz;
    }
    m.Wyniki_el->Kzz = static_cast<float>(Cmz * std::min(wzor, gorna));
    m.Wyniki_el->Postac_k[K_ZZ] = wzor <= gorna ? core::K_WZOR : core::K_GORNA;
    return true;
}

// k_zy: Table B.2 for I-sections, which twist between any lateral
// restraints; Table B.1 for tubes, with k_zy = 0 for a rectangular tube
// that has no bending about z at all.
bool Wspolczynnik_kzy(Model& m, Port& port, int s, const Klasy_3_4& kl, double NRd, float CmLT) {
    if (kl.K < 1 || kl.K > 4) return true;
    const bool plast_z = Plastyczny(kl.K);
    const std::string& kod = m.Kod_przekroju;
    enum { B1, B2, ZERO, BRAK } tablica = BRAK;
    if (dwuteownik(m)) tablica = B2;
    else if (kod == "RURP") tablica = m.Zginanie_xy ? B1 : ZERO;
    else if (kod == "RURA") tablica = B1;
    if (tablica != BRAK) m.Wyniki_el->Tablica_k[K_ZY] = tablica == B2 ? TABLICA_B2 : TABLICA_B1;
    if (tablica == ZERO) {
        m.Wyniki_el->Kzy = 0;
        m.Wyniki_el->Postac_k[K_ZY] = core::K_ZERO;
    } else if (tablica == B1) {
        m.Wyniki_el->Kzy = (plast_z ? 0.6f : 0.8f) * m.Wyniki_el->Kyy;
        m.Wyniki_el->Postac_k[K_ZY] = core::K_KROTNOSC;
    } else if (tablica == B2) {
        const double NEd = s == 3 ? std::fabs(N_(m)) : 0.0;
        double q = 0;  // N_Ed / D
        if (NEd > 0) {
            const double D = (double(CmLT) - 0.25) * m.Wyniki_el->Chi_z * NRd;
            if (!dodatnia(D)) return Zatrzymaj(m, port, "(C mLT - 0.25) chi z N Rd", "(C mLT - 0.25) chi z N Rd");
            q = NEd / D;
        }
        m.Wyniki_el->Stosunek_zy = static_cast<float>(q);
        const double lz = m.Wyniki_el->Smuklosc_z;
        const double a = plast_z ? 0.1 : 0.05;
        const double wzor = 1 - a * lz * q, dolna = 1 - a * q;
        double kzy;
        if (!plast_z || lz >= 0.4) {
            kzy = std::max(wzor, dolna);
            m.Wyniki_el->Postac_k[K_ZY] = wzor >= dolna ? core::K_WZOR : core::K_DOLNA;
        } else {
            kzy = std::min(0.6 + lz, wzor);
            m.Wyniki_el->Postac_k[K_ZY] = 0.6 + lz <= wzor ? core::K_KREPY : core::K_GORNA;
        }
        m.Wyniki_el->Kzy = static_cast<float>(kzy);
    }
    return true;
}

// Schemes 3 and 4: axial force with bending; scheme 4 also for a circular
// tube in bending alone (scheme 2), which has no slenderness limit. The
// results go to the slots of schemes 3 and 4; a step that stops the check
// (a Cancel, a notice) leaves the rest unwritten.
void Schemat_3_4(Model& m, Port& port, Krzywe& k, int s) {
    if (s == 3) {
        port.okno_modalne("Vq_Hm8A", m);
        if (m.Kontynuacja == 0) return;
    }
    Klasy_3_4 kl;
    if (!Klasy_elementu(m, port, kl)) return;
    if (!Dialogi_zwichrzenia(m, port, s)) return;

    double NRd = 0;
    if (!Nosnosc_sciskania(m, port, kl.pola(), NRd)) return;
    if (!Smuklosci_3_4(m, port, s, kl.pola() == 4)) return;
    if (s == 3) m.Wyniki_0[S34::N_Rd] = static_cast<float>(NRd);
    Wyboczenie_gietne(m, k);
    if (s == 3) m.Wyniki_0[S34::n] = static_cast<float>(std::fabs(N_(m) / NRd));

    float CmLT = 1.0f;
    if (!Zwichrzenie_3_4(m, port, s, CmLT)) return;
    if (!Wspolczynnik_kyy(m, port, s, kl, NRd)) return;
    if (!Wspolczynnik_kzz(m, port, s, kl, NRd)) return;
    if (kl.K == 1 || kl.K == 2) m.Wyniki_el->Kyz = 0.6f * m.Wyniki_el->Kzz;
    else if (kl.K == 3 || kl.K == 4) m.Wyniki_el->Kyz = m.Wyniki_el->Kzz;
    if (kl.K >= 1 && kl.K <= 4) {
        m.Wyniki_el->Tablica_k[K_YZ] = TABLICA_B1;
        m.Wyniki_el->Postac_k[K_YZ] = core::K_KROTNOSC;
    }

    double MyRd = 0, MzRd = 0;
    bool zap = false;
    if (!Nosnosc_zginania(m, port, 0, kl.K, MyRd, zap)) return;
    if (zap) m.Wyniki_0[S34::M_y_Rd] = static_cast<float>(MyRd);
    if (zap && rura(m) && !Zwichrzenie_rury(m, port, s, MyRd * m.gamaM)) return;
    if (!Nosnosc_zginania(m, port, 1, kl.K, MzRd, zap)) return;
    if (zap) m.Wyniki_0[S34::M_z_Rd] = static_cast<float>(MzRd);

    if (!Wspolczynnik_kzy(m, port, s, kl, NRd, CmLT)) return;
    m.Klasa_0.Klasa = kl.K;
    m.Klasa_0.Tekst = cyfry(kl.K);
    Koniec(m, k);
}

}  // namespace

double Alfa_krzywej(int krzywa) {
    static constexpr double alfa[] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return krzywa >= 0 && krzywa <= 4 ? alfa[krzywa] : 0.0;
}

int Krzywa_wyboczenia(const Model& m, int os) {
    enum { A0, A, B, C, D };
    const std::string& kod = m.Kod_przekroju;
    const float tmax = m.Wlasciwosci.Tmax;
    // S460 has its own column; every other grade, the user's own included,
    // takes the column of S235 to S420.
    const bool s460 = m.Nr_stali == 5;
    auto para = [os](int y, int z) { return os == 0 ? y : z; };
    if (kod == "DTSS") return tmax <= 40 ? para(B, C) : para(C, D);
    if (kod == "DTWA") {
        const double b = m.Wymiary.Wym_b;
        const double hb = b > 0 ? m.Wymiary.Wym_h / b : 0;
        if (hb > 1.2) {
            if (tmax <= 40) return s460 ? A0 : para(A, B);
            if (tmax <= 100) return s460 ? A : para(B, C);
            // Flanges above 100 mm: the curves of the thickest rolled
            // sections, d about both axes (c for S460).
            return s460 ? C : D;
        }
        if (tmax <= 100) return s460 ? A : para(B, C);
        return s460 ? C : D;
    }
    if (kod == "RURP" || kod == "RURA") {
        if (m.Goraco_zimno == 1) return C;
        return s460 ? A0 : A;
    }
    return -1;
}

Redukcja Wsp_wyboczeniowy(float lambda, double alfa) {
    const double l = lambda;
    const double fi = 0.5 * (1 + alfa * (l - 0.2) + l * l);
    double chi = 1.0 / (fi + std::sqrt(fi * fi - l * l));
    Redukcja r;
    r.Fi = static_cast<float>(fi);
    r.Chi = static_cast<float>(chi);
    if (r.Chi > 1.0f) r.Chi = 1.0f;
    return r;
}

void Krzywatxt(Model& m, int os, int krzywa) {
    static const char* litery[] = {"ao", "a", "b", "c", "d"};
    const std::string l = krzywa >= 0 && krzywa <= 4 ? litery[krzywa] : "";
    if (os == 0) m.Wyniki_el->Tekst_krzywej[0] = m.Teksty[16] + " y: " + l;
    else if (os == 1) m.Wyniki_el->Tekst_krzywej[1] = m.Teksty[16] + " z: " + l;
}

float Wspolczynnik_Cm(Model& m, int16 rodzaj, float M1, float M2, float Ms, int indeks) {
    ++m.Wyniki_el->Liczba_Cm;
    // The load lists start at item 0 and cannot be typed into: a kind
    // outside them (nothing selected) is the linear diagram.
    if (rodzaj != 1 && rodzaj != 2) rodzaj = 0;
    double Cm;
    if (!obecna(M1) && !obecna(M2)) {
        Cm = rodzaj == 2 ? 0.9 : 0.95;
    } else {
        double psi, Mh;
        if (std::fabs(M2) >= std::fabs(M1)) {
            psi = double(M1) / M2;
            Mh = M2;
        } else {
            psi = double(M2) / M1;
            Mh = M1;
        }
        if (rodzaj == 0) {
            Cm = std::max(0.6 + 0.4 * psi, 0.4);
        } else if (std::fabs(Mh) >= std::fabs(Ms)) {
            const double as = Ms / Mh;
            if (as > 0) Cm = 0.2 + 0.8 * as;
            else if (psi > 0) Cm = rodzaj == 1 ? 0.1 - 0.8 * as : -0.8 * as;
            else Cm = rodzaj == 1 ? 0.1 * (1 - psi) - 0.8 * as : 0.2 * (-psi) - 0.8 * as;
            Cm = std::max(Cm, 0.4);
        } else {
            const double ah = Mh / Ms;
            const double a = rodzaj == 1 ? 0.95 : 0.90, b = rodzaj == 1 ? 0.05 : 0.10;
            if (ah > 0 || psi > 0) Cm = a + b * ah;
            else Cm = a + b * ah * (1 + 2 * psi);
        }
    }
    const float c = static_cast<float>(Cm);
    if (indeks >= 0 && indeks <= 2) m.Wyniki_el->Wsp_Cm[indeks] = c;
    return c;
}

float Najwiekszy_moment(int16 rodzaj, float M1, float M2, float Ms) {
    float Mmax = std::fabs(M2) >= std::fabs(M1) ? M2 : M1;
    if (rodzaj > 0 && std::fabs(Ms) > std::fabs(Mmax)) Mmax = Ms;
    return std::fabs(Mmax);
}

double Wspolczynnik_kc(int16 rodzaj, float M1, float M2, float Ms) {
    if (rodzaj != 1 && rodzaj != 2) rodzaj = 0;
    const bool a = obecna(M1), b = obecna(M2);
    if (rodzaj == 0) {
        if (!a && !b) return 1.0;
        const double psi = std::fabs(M2) >= std::fabs(M1) ? double(M1) / M2 : double(M2) / M1;
        return 1.0 / (1.33 - 0.33 * psi);
    }
    const bool rownomierne = rodzaj == 1;
    const double najwiekszy = rownomierne ? 0.94 : 0.86;
    // An end moment that hogs against the span moment.
    auto podporowy = [Ms](float M) { return obecna(M) && obecna(Ms) && (M > 0) != (Ms > 0); };
    if (a && b && std::fabs(M1 - M2) < OBECNA && podporowy(M1)) return rownomierne ? 0.90 : 0.77;
    if (a != b && podporowy(a ? M1 : M2)) return rownomierne ? 0.91 : 0.82;
    // A simple span, or a diagram the table does not list.
    return najwiekszy;
}

void Schemat_elementu(Model& m, Port& port) {
    m.Schemat_preta = 0;
    m.Zginanie_xz = obecna(Mya(m)) || obecna(Myb(m)) || obecna(m.M3y);
    m.Zginanie_xy = obecna(Mza(m)) || obecna(Mzb(m)) || obecna(m.M3z);
    const float N = N_(m);
    const bool xz = m.Zginanie_xz, xy = m.Zginanie_xy;
    if (N < 0 && !xz && !xy) m.Schemat_preta = 1;
    else if (std::fabs(N) < OBECNA && xz && !xy) m.Schemat_preta = 2;
    else if (std::fabs(N) < OBECNA && xy && !xz) m.Schemat_preta = 2;
    else if (N < -OBECNA && (xz || xy)) m.Schemat_preta = 3;
    else if (N >= 0 && (xz || xy)) m.Schemat_preta = 4;
    if (m.Schemat_preta == 4) {
        m.Kontynuacja = -1;
        port.okno_modalne("Vq_PrzypB4", m);
    }
}

void Sprawdz_element(Model& m, Port& port) {
    m.Wyniki_el->Tekst_krzywej[0].clear();
    m.Wyniki_el->Tekst_krzywej[1].clear();
    m.Wyniki_el->Liczba_Cm = 0;
    m.Wyniki_el->Wsp_Cm = {-1.0f, -1.0f, -1.0f};
    m.Wyniki_el->Smuklosc_LT = 0;
    m.Wyniki_el->Klasa_elementu = m.Wyniki_el->Klasa_sciskania = 0;
    m.Wyniki_el->Smuklosc_f_obliczona = m.Wyniki_el->Fi_LT = m.Wyniki_el->Alfa_LT = m.Wyniki_el->Wsp_kc_Cm =
        m.Wyniki_el->Wsp_kc_tablicy = 0;
    m.Wyniki_el->Krzywa_LT = -1;
    m.Wyniki_el->Tablica_k = {};
    m.Wyniki_el->Postac_k = {};
    m.Wyniki_el->Stosunek_ny = m.Wyniki_el->Stosunek_nz = m.Wyniki_el->Stosunek_zy = 0;
    // The effective values the member check itself uses (location 0 of a
    // member task is the member).
    m.Wartosci_lok[core::LOK_0] = {};
    Krzywe k;
    switch (m.Schemat_preta) {
        case 1: Schemat_1(m, port, k); break;
        case 2: Schemat_2(m, port, k); break;
        case 3: Schemat_3_4(m, port, k, 3); break;
        case 4: Schemat_3_4(m, port, k, 4); break;
        default: Koniec(m, k); break;
    }
}

bool Zatrzymaj_sprawdzenie(Model& m, Port& port, const std::string& pl, const std::string& en,
                           const std::string& wskazowka_pl, const std::string& wskazowka_en) {
    const std::string tekst =
        m.jezyk == 1
            ? "The member check cannot be made: " + en + " is zero or undefined.\n\nCheck the section, the steel and " +
                  wskazowka_en + "."
            : "Sprawdzenie elementu nie jest możliwe: " + pl +
                  " - wartość zerowa lub nieokreślona.\n\nSprawdź dane przekroju, stali i " + wskazowka_pl + ".";
    port.komunikat(tekst, "Quorzel ", core::Ikona::Krytyczna, core::Przyciski::OK);
    m.Kontynuacja = 0;
    return false;
}

}  // namespace stability
