// Design resistances of the cross-section at one location and the ratios of
// the design forces to them (EN 1993-1-1, 6.2): axial force, bending, shear,
// bending with shear, axial force with bending, and axial force with bending
// and shear. The results go to the location's result block for the report.
#include "resistance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "check.h"
#include "classification.h"
#include "core/numbers.h"
#include "core/port.h"
#include "core/sloty_wynikow.h"
#include "effective.h"
#include "force_state.h"

namespace section {

namespace sloty = core::sloty;

std::string Tekst_przekroczenia(const std::string& etykieta, double wspolczynnik) {
    return etykieta + core::formatuj_maska(wspolczynnik, "##0.000", core::separator_dziesietny()) + " > 1.0 !";
}

namespace {

// The English name of a quantity the checks name in Polish.
std::string po_angielsku(std::string w) {
    static const std::pair<const char*, const char*> slowa[] = {
        {"grubość środnika lub półki", "web or flange thickness"},
        {"grubość środnika", "web thickness"},
        {"grubość ścianki rury", "tube wall thickness"},
        {"granica plastyczności stali", "yield strength of the steel"},
        {"współczynnik gamaM", "partial factor gamaM"},
        {"wskaźnik wytrzymałości względem osi", "section modulus about the axis"},
        {"wskaźnik sprężysty", "elastic section modulus"},
        {"wskaźnik plastyczny", "plastic section modulus"},
        {"pole ścinania rury", "shear area of the tube"},
        {"pole ścinania", "shear area"},
        {"nośność", "resistance"},
        {" lub ", " or "},
    };
    for (const auto& [pl, gb] : slowa)
        for (std::size_t k = w.find(pl); k != std::string::npos; k = w.find(pl, k + std::strlen(gb)))
            w.replace(k, std::strlen(pl), gb);
    return w;
}

}  // namespace

bool Zatrzymaj_brak_danych(core::Model& m, core::Port& port, const std::string& wielkosc) {
    port.komunikat(m.jezyk == 1 ? "The computation cannot be done - a zero or undefined value: " +
                                      po_angielsku(wielkosc) + ". Check the section and steel data."
                                : "Nie można wykonać obliczeń - wartość zerowa lub nieokreślona: " + wielkosc +
                                      ". Sprawdź dane przekroju i stali.",
                   "Quorzel ", core::Ikona::Krytyczna, core::Przyciski::OK);
    m.Kontynuacja = 0;
    return false;
}

namespace {

using core::int16;

const double PIERW3 = std::sqrt(3.0);
constexpr double MINIMUM_NOSNOSCI = 0.001;  // floor of the reduced resistances

// Ways in which the check of a location ends before its results are stored.
struct Przekroczenie {  // a ratio above 1.0: this location ends, the run goes on
    std::string etykieta;
    float wspolczynnik;
};
struct Klasa_4_poza_zakresem {};  // no effective section: the class 4 notice
struct Brak_danych {              // a divisor that vanishes: a message, the run stops
    std::string wielkosc;
};

struct Zredukowane_N {
    double MNy, MNz, alfa, beta;
};

// alpha = beta = 1.66 / (1 - 1.13 n^2) of a rectangular tube, at most 6;
// beyond n = 0.94 the denominator falls to zero and below, where the cap
// holds as well.
double Wykladnik_rury_prostokatnej(double n) {
    const double mianownik = 1 - 1.13 * n * n;
    if (mianownik <= 1.66 / 6) return 6;
    return std::min(1.66 / mianownik, 6.0);
}

class Sprawdzenie {
public:
    Sprawdzenie(core::Model& m, int lok, int16 kod, const core::Klasa_przypadku& klasa, int16 podkod)
        : m_(m),
          lok_(lok),
          kod_(kod),
          klasa_(klasa.Klasa),
          klasa_scin_(klasa.Klasa_scinania),
          podkod_(podkod),
          s_(Sily_w_lokalizacji(m, lok)),
          fy_(m.Granica_plast),
          g_(m.gamaM) {
        const core::Blok_wynikow& stary = core::Wyniki(m, lok);
        blok_.fill(0);
        blok_[sloty::NOSNOSC] = stary[sloty::NOSNOSC];
        blok_[sloty::V_pl_y_Rd] = stary[sloty::V_pl_y_Rd];
        blok_[sloty::V_pl_z_Rd] = stary[sloty::V_pl_z_Rd];
    }

    void Wykonaj() {
        switch (kod_) {
            case 1: Rozciaganie(); break;
            case 2: Sciskanie(); break;
            case 3: Zginanie(); break;
            case 4: Scinanie(); break;
            case 6: Zginanie_ze_scinaniem(); break;
            case 7: Sila_ze_zginaniem(); break;
            case 8: Sila_ze_zginaniem_i_scinaniem(); break;
            default:
                // no forces, or torsion: nothing is computed (the block
                // keeps its starting slots, the others are 0)
                break;
        }
    }

    const core::Blok_wynikow& blok() const { return blok_; }
    int16 wariant() const { return wariant_; }

private:
    core::Model& m_;
    const int lok_;
    const int16 kod_, klasa_, klasa_scin_, podkod_;
    const Sily_lokalizacji s_;
    const double fy_, g_;
    core::Blok_wynikow blok_{};
    int16 wariant_ = 0;

    const core::Wlasciwosci_przekroju& wl() const { return m_.Wlasciwosci; }
    core::Wartosci_lokalizacji& uzyte() { return m_.Wartosci_lok[lok_]; }
    bool rodzaj(const char* k) const { return m_.Kod_przekroju == k; }

    // Resistances (kN, kNm) from areas in cm2, moduli in cm3 and fy in MPa.
    void Wymagaj(double x, const std::string& co) const {
        if (!dodatnia(x)) throw Brak_danych{co};
    }
    double Wsp_materialu() const {
        Wymagaj(fy_, "granica plastyczności stali");
        Wymagaj(g_, "współczynnik gamaM");
        return fy_ / g_;
    }
    double N_Rd(double pole) const { return pole * 0.1 * Wsp_materialu(); }
    double M_Rd(double wskaznik) const { return wskaznik * 0.001 * Wsp_materialu(); }
    double V_pl_Rd(double pole) const { return pole * 0.1 * Wsp_materialu() / PIERW3; }

    // The ratio of a force magnitude to a resistance, which must not vanish.
    float Stosunek(double sila, double nosnosc, const std::string& co) const {
        Wymagaj(nosnosc, co);
        return wsp(std::fabs(sila), nosnosc);
    }
    static void Ramka(const std::string& etykieta, float r) {
        if (r > 1.0f) throw Przekroczenie{etykieta, r};
    }

    void Wymagaj_klasy() const {
        if (klasa_ < 1 || klasa_ > 4) throw Brak_danych{"klasa przekroju"};
    }

    // Class 4: the effective property is formed right before it is used;
    // without a known cause, or where the section kind has no effective
    // value, the section is out of scope.
    double A_eff() {
        if (wl().Przyczyna_kl4 <= 0 || !Pole_efektywne(m_)) throw Klasa_4_poza_zakresem{};
        uzyte().A_eff = wl().A_eff;
        return wl().A_eff;
    }
    double W_eff(int os) {
        if (wl().Przyczyna_kl4 <= 0) throw Klasa_4_poza_zakresem{};
        const auto w = Zapisz_wskaznik_efektywny(m_, os);
        if (!w) throw Klasa_4_poza_zakresem{};
        const float przesuniecie = w->przesuniecie_zapisane ? w->przesuniecie : 0.0f;
        if (os == 0) {
            uzyte().Wy_eff = w->W;
            uzyte().Przesun_eNy = przesuniecie;
        } else {
            uzyte().Wz_eff = w->W;
            uzyte().Przesun_eNz = przesuniecie;
        }
        return w->W;
    }

    double Pole_wg_klasy() {
        Wymagaj_klasy();
        const double A = klasa_ == 4 ? A_eff() : wl().A;
        Wymagaj(A, "pole przekroju A");
        return A;
    }
    double Wskaznik_wg_klasy(int os) {
        Wymagaj_klasy();
        double W;
        if (klasa_ <= 2) W = os == 0 ? wl().Wypl : wl().Wzpl;
        else if (klasa_ == 3) W = os == 0 ? wl().Wy : wl().Wz;
        else W = W_eff(os);
        Wymagaj(W, os == 0 ? "wskaźnik wytrzymałości względem osi y" : "wskaźnik wytrzymałości względem osi z");
        return W;
    }

    void Rozciaganie() {
        Wymagaj(wl().A, "pole przekroju A");
        const double Nt = N_Rd(wl().A);
        blok_[sloty::kod1_2::N_Rd] = static_cast<float>(Nt);
        blok_[sloty::kod1_2::n] = Stosunek(s_.N, Nt, "nośność N,t,Rd");
    }

    void Sciskanie() {
        const double Nc = N_Rd(Pole_wg_klasy());
        blok_[sloty::kod1_2::N_Rd] = static_cast<float>(Nc);
        blok_[sloty::kod1_2::n] = Stosunek(s_.N, Nc, "nośność N,c,Rd");
    }

    void Zginanie() {
        const int os = m_.Os_zginania == 0 ? 0 : 1;
        const double Mc = M_Rd(Wskaznik_wg_klasy(os));
        blok_[sloty::kod3::M_c_Rd] = static_cast<float>(Mc);
        blok_[sloty::kod3::m] = Stosunek(os == 0 ? s_.My : s_.Mz, Mc, "nośność M,c,Rd");
    }

    void Scinanie() {
        if (klasa_scin_ == 4) throw Klasa_4_poza_zakresem{};
        // 0: Vy, 1: Vz, each on its shear area of 6.2.6(3)
        const int os = m_.Os_zginania == 0 ? 0 : 1;
        const double Av = os == 0 ? wl().Pole_scinania_y : wl().Pole_scinania_z;
        Wymagaj(Av, "pole ścinania");
        const double Vpl = V_pl_Rd(Av);
        blok_[sloty::kod4::V_pl_Rd] = static_cast<float>(Vpl);
        blok_[sloty::kod4::v] = Stosunek(os == 0 ? s_.Vy : s_.Vz, Vpl, "nośność V,pl,Rd");
    }

    // Moment resistance with the shear of its own plane, the shear area's
    // yield strength reduced to (1 - rho) fy; the parts outside the shear
    // area keep fy. Shear never raises the resistance above M_c,Rd.
    double M_V_Rd_plaszczyzny(int os, double Mc, double rho) {
        const auto& w = m_.Wymiary;
        const double h = w.Wym_h, b = w.Wym_b, A = wl().A;
        const double fg = Wsp_materialu();
        double MV = (1 - rho) * Mc;
        if (rodzaj("DTWA") || rodzaj("DTSS")) {
            if (os == 0) {
                const double Mf = fg * b * w.Wym_tf * (h - w.Wym_tf) * 1e-6;  // flanges
                MV = (1 - rho) * Mc + rho * Mf;
            }
        } else if (rodzaj("RURP")) {
            Wymagaj(h + b, "wymiary rury");
            const double t = w.Wym_tf;
            // Bent about y the walls parallel to b act as flanges, bent
            // about z the walls parallel to h.
            const double Af = os == 0 ? A * 0.5 * b / (h + b) : A * 0.5 * h / (h + b);
            const double ramie = os == 0 ? h - t : b - t;
            MV = (1 - rho) * Mc + rho * fg * 0.0001 * Af * ramie;
        } else if (rodzaj("RURA")) {
            const double Mt = fg * 0.000018 * A * (h - 2 * w.Wym_tw);
            MV = (1 - rho) * Mc + rho * Mt;
        }
        return std::max(std::min(MV, Mc), MINIMUM_NOSNOSCI);
    }

    void Zginanie_ze_scinaniem() {
        const int os = m_.Os_zginania == 0 ? 0 : 1;  // 0: My with Vz, 1: Mz with Vy
        const double M = os == 0 ? s_.My : s_.Mz;
        const double V = os == 0 ? s_.Vz : s_.Vy;
        const double Av = os == 0 ? wl().Pole_scinania_z : wl().Pole_scinania_y;

        const double Mc = M_Rd(Wskaznik_wg_klasy(os));
        Ramka("m = ", Stosunek(M, Mc, "nośność M,c,Rd"));
        if (klasa_scin_ == 4) throw Klasa_4_poza_zakresem{};
        Wymagaj(Av, "pole ścinania");
        const double Vpl = V_pl_Rd(Av);
        const float v = Stosunek(V, Vpl, "nośność V,pl,Rd");
        Ramka("v = ", v);

        double MV = Mc;
        if (v > 0.5f) {
            const double rho = std::pow(2.0 * v - 1, 2);
            const float zred = static_cast<float>((1 - rho) * fy_);
            m_.Granica_plast_zred = zred;
            uzyte().Granica_plast_zred = zred;
            MV = M_V_Rd_plaszczyzny(os, Mc, rho);
        }
        if (os == 0) m_.M_V_Rd[lok_] = static_cast<float>(MV);
        else m_.M_V_Rd_z = static_cast<float>(MV);
        blok_[sloty::kod6::V_pl_Rd] = static_cast<float>(Vpl);
        blok_[sloty::kod6::M_V_Rd] = static_cast<float>(MV);
        blok_[sloty::kod6::v] = v;
        blok_[sloty::kod6::m] = wsp(std::fabs(M), MV);
    }

    // Resistances of the combined states and the ratios of the moments.
    struct Nosnosci {
        double N, My, Mz;
        float my, mz;
    };

    // By class: the gross area and the plastic or elastic moduli; for class
    // 4 the effective area and the effective moduli that the sub-code
    // selects (1 My, 2 Mz, 3 both); the other moment keeps its value in r.
    void Nosnosci_wg_klasy(Nosnosci& r) {
        Wymagaj_klasy();
        if (klasa_ <= 3) {
            r.N = N_Rd(Pole_wg_klasy());
            r.My = M_Rd(Wskaznik_wg_klasy(0));
            r.Mz = M_Rd(Wskaznik_wg_klasy(1));
            r.my = Stosunek(s_.My, r.My, "nośność M,y,Rd");
            r.mz = Stosunek(s_.Mz, r.Mz, "nośność M,z,Rd");
            return;
        }
        r.N = N_Rd(A_eff());
        if (podkod_ == 1 || podkod_ == 3) {
            r.My = M_Rd(W_eff(0));
            r.my = Stosunek(s_.My, r.My, "nośność M,y,Rd");
            if (podkod_ == 1) r.mz = 0;
        }
        if (podkod_ == 2 || podkod_ == 3) {
            r.Mz = M_Rd(W_eff(1));
            r.mz = Stosunek(s_.Mz, r.Mz, "nośność M,z,Rd");
            if (podkod_ == 2) r.my = 0;
        }
    }

    // N_Rd, M_y,Rd, M_z,Rd (the same slots for codes 7 and 8) and the
    // boxes of n, m_y and m_z; returns n.
    float Zapisz_nosnosci(const Nosnosci& r) {
        const float n = Stosunek(s_.N, r.N, "nośność N,Rd");
        blok_[sloty::kod7::N_Rd] = static_cast<float>(r.N);
        blok_[sloty::kod7::M_y_Rd] = static_cast<float>(r.My);
        blok_[sloty::kod7::M_z_Rd] = static_cast<float>(r.Mz);
        Ramka("n = ", n);
        Ramka("m.y = ", r.my);
        Ramka("m.z = ", r.mz);
        return n;
    }

    // Reduced plastic moment resistances for the axial force (6.2.9.1) and
    // the exponents of the biaxial criterion.
    std::optional<Zredukowane_N> M_N_Rd(double n, double My, double Mz) const {
        const auto& w = m_.Wymiary;
        const double A = wl().A;
        Zredukowane_N z{My, Mz, 2, 2};
        if (rodzaj("RURP")) {
            // (6.39), (6.40): the webs' share a_w = (A - 2 b t) / A and the
            // flanges' a_f = (A - 2 h t) / A, each at most 0.5 (A in cm2,
            // b, h and the wall t in mm); never above M_pl,Rd.
            const double t = w.Wym_tf;
            const double a_w = std::min((A - 0.02 * w.Wym_b * t) / A, 0.5);
            const double a_f = std::min((A - 0.02 * w.Wym_h * t) / A, 0.5);
            z.MNy = std::min(My * (1 - n) / (1 - 0.5 * a_w), My);
            z.MNz = std::min(Mz * (1 - n) / (1 - 0.5 * a_f), Mz);
            z.alfa = z.beta = Wykladnik_rury_prostokatnej(n);
        } else if (rodzaj("DTWA") || rodzaj("DTSS")) {
            const double a_y = std::min(0.5 * wl().Avz / A, 0.25);
            if (n > a_y) z.MNy = My * (1 - n) / (1 - a_y);
            const double a = std::min((A - 0.02 * w.Wym_b * w.Wym_tf) / A, 0.25);
            if (n > a) z.MNz = Mz * (1 - std::pow((n - a) / (1 - a), 2));
            z.alfa = 2;
            z.beta = std::max(5 * n, 1.0);
        } else if (rodzaj("RURA")) {
            z.MNy = z.MNz = (1 - std::pow(n, 1.7)) * My;
        } else {
            return std::nullopt;
        }
        // At n = 1 nothing is left for bending: the floor keeps the
        // criterion a finite (failing) number.
        z.MNy = std::max(z.MNy, MINIMUM_NOSNOSCI);
        z.MNz = std::max(z.MNz, MINIMUM_NOSNOSCI);
        return z;
    }

    // The form with reduced moments (variant 1): M_N,y,Rd and M_N,z,Rd in
    // the shared values and in the code's slots, with the exponents (the
    // same slots for codes 7 and 8).
    void Zapisz_M_N(const Zredukowane_N& z, int slot_y, int slot_z) {
        m_.M_N_Rd[lok_] = static_cast<float>(z.MNy);
        m_.M_N_Rd_z = static_cast<float>(z.MNz);
        blok_[slot_y] = m_.M_N_Rd[lok_];
        blok_[slot_z] = m_.M_N_Rd_z;
        blok_[sloty::kod7::alfa] = static_cast<float>(z.alfa);
        blok_[sloty::kod7::beta] = static_cast<float>(z.beta);
        wariant_ = 1;
    }

    void Sila_ze_zginaniem() {
        Wymagaj(wl().A, "pole przekroju A");
        Wymagaj(wl().Wy, "wskaźnik sprężysty Wy");
        Wymagaj(wl().Wz, "wskaźnik sprężysty Wz");
        Wymagaj(wl().Wypl, "wskaźnik plastyczny Wypl");
        Wymagaj(wl().Wzpl, "wskaźnik plastyczny Wzpl");
        const double N_el = N_Rd(wl().A), Mel_y = M_Rd(wl().Wy), Mel_z = M_Rd(wl().Wz);
        // The first test takes the plastic resistances, which bound those of
        // every class: a class 1 or 2 section is checked plastically, and the
        // resistances by class below box a class 3 or 4 section that fails.
        Ramka("n = ", Stosunek(s_.N, N_el, "nośność N,Rd"));
        Ramka("m.y = ", Stosunek(s_.My, M_Rd(wl().Wypl), "nośność M,pl,y,Rd"));
        Ramka("m.z = ", Stosunek(s_.Mz, M_Rd(wl().Wzpl), "nośność M,pl,z,Rd"));
        const float m_y = Stosunek(s_.My, Mel_y, "nośność M,el,y,Rd");
        const float m_z = Stosunek(s_.Mz, Mel_z, "nośność M,el,z,Rd");

        // the elastic values stay where class 4 forms no effective modulus
        Nosnosci r{N_el, Mel_y, Mel_z, m_y, m_z};
        Nosnosci_wg_klasy(r);
        const float n = Zapisz_nosnosci(r);
        const double MyRd = r.My, MzRd = r.Mz;

        if (klasa_ <= 2) {
            if (const auto z = M_N_Rd(n, MyRd, MzRd)) Zapisz_M_N(*z, sloty::kod7::M_N_y_Rd, sloty::kod7::M_N_z_Rd);
        } else if (rodzaj("RURA")) {
            const float wypadkowa = static_cast<float>(std::hypot(MyRd, MzRd));
            m_.M_N_Rd[lok_] = wypadkowa;
            blok_[sloty::kod7::M_Rd_wypadkowy] = wypadkowa;
        }
    }

    void Sila_ze_zginaniem_i_scinaniem() {
        m_.N_V_Rd[lok_] = m_.M_N_Rd[lok_] = m_.M_V_Rd[lok_] = 0;
        m_.M_N_Rd_z = m_.M_V_Rd_z = 0;
        const bool rura_okragla = rodzaj("RURA");
        const double Vpl_y = blok_[sloty::kod8::V_pl_y_Rd], Vpl_z = blok_[sloty::kod8::V_pl_z_Rd];

        Wymagaj_klasy();
        // A class 4 section under high shear has no effective section here.
        if (klasa_ == 4 && Stosunek(s_.Vy, Vpl_y, "nośność V,pl,y,Rd") > 0.5f) throw Klasa_4_poza_zakresem{};
        Nosnosci r{0, 0, 0, 0, 0};
        Nosnosci_wg_klasy(r);
        // A moment resistance that the sub-code leaves unformed would be
        // divided by in the combined check.
        if (!(r.My > 0) || !(r.Mz > 0)) throw Klasa_4_poza_zakresem{};
        const float n = Zapisz_nosnosci(r);
        const double NRd = r.N, MyRd = r.My, MzRd = r.Mz;

        // Shear, with the reduction factors of the classification.
        const double fg = Wsp_materialu();
        const double rho_y = m_.Redukcja_scin_y, rho_z = m_.Redukcja_scin_z;
        double NV = NRd;
        bool duze_scinanie;
        if (rura_okragla) {
            // the resultant on the tube's one shear resistance
            const float v = Stosunek(std::hypot(double(s_.Vy), double(s_.Vz)), Vpl_z, "nośność V,pl,Rd");
            uzyte().Scinanie_wypadkowe = v;
            duze_scinanie = v > 0.5f;
            if (duze_scinanie) NV = NRd - rho_z * wl().Pole_scinania_z * 0.1 * fg;
        } else {
            const float eta_y = Stosunek(s_.Vy, Vpl_y, "nośność V,pl,y,Rd");
            const float eta_z = Stosunek(s_.Vz, Vpl_z, "nośność V,pl,z,Rd");
            duze_scinanie = eta_y > 0.5f || eta_z > 0.5f;
            // The yield strength of each shear area is reduced by its rho.
            const double Avy = wl().Pole_scinania_y, Avz = wl().Pole_scinania_z;
            if (eta_y > 0.5f && eta_z > 0.5f) NV = NRd - (Avz * rho_z + Avy * rho_y) * 0.1 * fg;
            else if (eta_y > 0.5f) NV = NRd - rho_y * Avy * 0.1 * fg;
            else if (eta_z > 0.5f) NV = NRd - rho_z * Avz * 0.1 * fg;
        }
        // The shear may take all of an effective area: the axial resistance
        // left is then nil, never negative.
        NV = std::max(NV, MINIMUM_NOSNOSCI);
        m_.N_V_Rd[lok_] = static_cast<float>(NV);
        blok_[sloty::kod8::N_V_Rd] = static_cast<float>(NV);

        if (!duze_scinanie) {
            if (klasa_ <= 2) {
                if (const auto z = M_N_Rd(n, MyRd, MzRd)) Zapisz_M_N(*z, sloty::kod8::M_N_y_Rd, sloty::kod8::M_N_z_Rd);
            } else if (rura_okragla) {
                wariant_ = 3;
            }
            return;
        }

        const auto& w = m_.Wymiary;
        const double h = w.Wym_h, b = w.Wym_b, A = wl().A;
        double MyV, MzV;
        if (rodzaj("DTWA") || rodzaj("DTSS")) {
            const double Mf = b * fg * w.Wym_tf * (h - w.Wym_tf) / 1e6;  // flanges
            const double k = Mf / MyRd;
            MyV = (1 - rho_z) * (1 - k) * MyRd + k * MyRd * (1 - rho_y);
            MzV = (1 - rho_y) * MzRd;
        } else if (rodzaj("RURP")) {
            Wymagaj(h + b, "wymiary rury");
            const double t = w.Wym_tf;
            const double Af = A * 0.5 * b / (h + b), Aw = A * 0.5 * h / (h + b);
            const double ky = fg * Af * (h - t) / 10000 / MyRd;
            const double kz = fg * Aw * (b - t) / 10000 / MzRd;
            MyV = (1 - ky) * MyRd * (1 - rho_z) + ky * MyRd * (1 - rho_y);
            MzV = (1 - kz) * MzRd * (1 - rho_y) + kz * MzRd * (1 - rho_z);
        } else if (rura_okragla) {
            // one reduction of the whole tube
            MyV = (1 - rho_z) * MyRd;
            MzV = (1 - rho_z) * MzRd;
        } else {
            return;
        }
        MyV = std::max(std::min(MyV, MyRd), MINIMUM_NOSNOSCI);
        MzV = std::max(std::min(MzV, MzRd), MINIMUM_NOSNOSCI);
        m_.M_V_Rd[lok_] = static_cast<float>(MyV);
        m_.M_V_Rd_z = static_cast<float>(MzV);
        blok_[sloty::kod8::M_y_V_Rd] = static_cast<float>(MyV);
        blok_[sloty::kod8::M_z_V_Rd] = static_cast<float>(MzV);
        wariant_ = 2;
    }
};

}  // namespace

void Nosnosc_przekroju(core::Model& m, core::Port& port, int lok, int16 kod, core::Klasa_przypadku& klasa,
                       int16 podkod) {
    if (lok < core::LOK_0 || lok > core::LOK_P) return;
    m.Przerwanie[lok] = {};
    m.Wartosci_lok[lok] = {};
    m.Wartosci_lok[lok].Os_zginania = m.Os_zginania;  // as the classification of this location left it

    Sprawdzenie spr(m, lok, kod, klasa, podkod);
    try {
        spr.Wykonaj();
    } catch (const Przekroczenie& p) {
        port.komunikat(Tekst_przekroczenia(p.etykieta, p.wspolczynnik), "", core::Ikona::Krytyczna,
                       core::Przyciski::OK);
        // The check of this location ends here: its block keeps only what
        // the classification of this run left, and the record says where
        // and why it ended, so nothing of an earlier run passes as current.
        core::Blok_wynikow& blok = core::Wyniki(m, lok);
        const float Vy = blok[sloty::V_pl_y_Rd], Vz = blok[sloty::V_pl_z_Rd];
        blok.fill(0);
        blok[sloty::V_pl_y_Rd] = Vy;
        blok[sloty::V_pl_z_Rd] = Vz;
        core::Wariant(m, lok) = 0;
        m.M_N_Rd[lok] = m.N_V_Rd[lok] = m.M_V_Rd[lok] = 0;
        m.Przerwanie[lok] = {-1, p.etykieta, p.wspolczynnik};
        return;
    } catch (const Klasa_4_poza_zakresem&) {
        section::Pokaz_klase_4(m, port, 4);
        return;
    } catch (const Brak_danych& b) {
        Zatrzymaj_brak_danych(m, port, b.wielkosc);
        return;
    }

    core::Wyniki(m, lok) = spr.blok();
    core::Wariant(m, lok) = spr.wariant();
    if (lok == core::LOK_0) {
        if (kod == 2 || kod == 3 || kod == 6 || kod == 7 || kod == 8) m.Klasa_0.Tekst = std::to_string(klasa.Klasa);
        else if (kod == 1 || kod == 4) m.Klasa_0.Tekst.clear();
    }
}

}  // namespace section
