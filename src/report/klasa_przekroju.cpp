// The section-class block after the checks: for every location reported,
// the parts its classification compared, each with its c/t against the
// limits of classes 1, 2 and 3 as they were formed (with alpha, psi and
// eps), and the class that followed; for a class 4 section, the plates
// reduced for the effective values (psi, k_sigma, lambda_p, rho and the
// effective widths) and where the effective values enter the
// resistances. So the class and the effective values can be redone from
// the page.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "bloki.h"
#include "core/sloty_wynikow.h"
#include "core/wyniki_elementu.h"
#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "section/classification.h"
#include "section/effective.h"
#include "section/force_state.h"

namespace report::Vq_Wyniki {

namespace {

using report_format::Indeks;

// Language texts of the block.
constexpr int TEKST_TYTUL = 119;
constexpr int TEKST_SRODNIK = 118;
constexpr int TEKST_POLKA = 117;
constexpr int TEKST_SCIANKA_RURY = 116;
constexpr int TEKST_SCIANKI_H = 115;
constexpr int TEKST_SCIANKI_B = 114;
constexpr int TEKST_SCISKANIE = 113;
constexpr int TEKST_ZGINANIE = 112;
constexpr int TEKST_NM_SCISKANIE = 111;
constexpr int TEKST_NM_ROZCIAGANIE = 110;
constexpr int TEKST_GRANICE = 109;
constexpr int TEKST_KLASA = 108;
constexpr int TEKST_PRZEKROJ = 107;
constexpr int TEKST_ELEMENT = 106;
constexpr int TEKST_PRZESLO = 105;
constexpr int TEKST_TYTUL_KL4 = 104;
constexpr int TEKST_KLASA_PRZEKROJU = 103;

// Numbers in the block: ratios and limits with one decimal, factors with
// three (alpha, psi, eps, lambda_p, rho), two for k_sigma.
std::string J(double v) { return F(v, "###0.0"); }
std::string T3(double v) { return F(v, "##0.000"); }
std::string T2(double v) { return F(v, "##0.00"); }

class Blok_klasy {
public:
    explicit Blok_klasy(Kontekst& k) : k_(k), m_(k.m), y_(k.Pozycja_y) {}

    void Pisz() {
        std::vector<int> miejsca;
        for (int lok : {core::LOK_0, core::LOK_A, core::LOK_B, core::LOK_P})
            if (Sprawdzone(lok) && m_.Szczegoly_klas[static_cast<std::size_t>(lok)].Liczba_czesci > 0)
                miejsca.push_back(lok);
        if (!miejsca.empty()) {
            const core::Szczegoly_klasy& pierwsze = m_.Szczegoly_klas[static_cast<std::size_t>(miejsca.front())];
            Linia(5, "3.", T(TEKST_TYTUL) + "   ε = √(235 / f_{y}) = " + T3(pierwsze.Eps));
            // Locations classified alike are listed together.
            std::vector<bool> wypisane(miejsca.size(), false);
            for (std::size_t i = 0; i < miejsca.size(); ++i) {
                if (wypisane[i]) continue;
                std::vector<int> razem{miejsca[i]};
                for (std::size_t j = i + 1; j < miejsca.size(); ++j)
                    if (!wypisane[j] && Jednakowe(Szczegoly(miejsca[i]), Szczegoly(miejsca[j]))) {
                        razem.push_back(miejsca[j]);
                        wypisane[j] = true;
                    }
                Miejsce(razem);
            }
        }
        Klasa_4();
    }

private:
    Kontekst& k_;
    const core::Model& m_;
    float& y_;

    const std::string& T(int nr) const { return m_.Teksty[nr]; }
    bool element() const { return m_.Zadanie != 0; }

    // The locations whose check the report shows (the member's own
    // classification stands at location 0 of a member check).
    bool Sprawdzone(int lok) const {
        if (lok == core::LOK_0) return element() || m_.Stan_sil_0 > 0;
        if (lok == core::LOK_B) return m_.Stan_sil_b > 0 && m_.Koniec_b_pusty == 0;
        return core::Stan_sil(m_, lok) > 0;
    }

    // A new line `odstep` below the last (and clear of the fractions above),
    // at x, with a text marked for indices and exponents ("A_{eff}",
    // "cm^{2}").
    void Linia(float odstep, std::string_view x, std::string_view t) {
        y_ = std::max(y_ + odstep, k_.Dol_ulamkow + 2.8f);
        Wzor(t, x);
    }
    // The same text continuing the line (x empty) or opening one at x.
    void Wzor(std::string_view t, std::string_view x = {}) {
        constexpr auto brak = std::string_view::npos;
        auto znacznik = [t](std::size_t od) {
            for (std::size_t p = t.find_first_of("_^", od); p != brak; p = t.find_first_of("_^", p + 1))
                if (p + 1 < t.size() && t[p + 1] == '{' && t.find('}', p) != brak) return p;
            return brak;
        };
        auto tekst = [&](std::string_view w) {
            if (!x.empty()) {
                k_.plik.linia_tekstu(x, y_, w.empty() ? std::string_view(" ") : w);
                x = {};
            } else if (!w.empty()) {
                k_.plik.dalej(w);
            }
        };
        std::size_t p = znacznik(0);
        tekst(t.substr(0, p));
        while (p != brak) {
            const std::size_t z = t.find('}', p);
            const std::string_view w = t.substr(p + 2, z - p - 2);
            const std::size_t nast = znacznik(z + 1);
            std::string po(t.substr(z + 1, nast == brak ? brak : nast - z - 1));
            if (po.empty()) po = " ";
            if (t[p] == '_') {
                k_.plik.indeks(w);
                k_.plik.powrot(po);
            } else {
                k_.plik.wykladnik(w);
                k_.plik.powrot_z_wykladnika(po);
            }
            p = nast;
        }
    }

    std::string Nazwa_miejsca(int lok) const {
        switch (lok) {
            case core::LOK_A: return T(TEKST_KONIEC) + "a";
            case core::LOK_B: return T(TEKST_KONIEC) + "b";
            case core::LOK_P: return T(TEKST_PRZESLO);
            default: return T(element() ? TEKST_ELEMENT : TEKST_PRZEKROJ);
        }
    }

    // The forces that set the stresses classified, as symbols.
    static std::string Sily_stanu(const core::Szczegoly_klasy& s) {
        switch (s.Kod) {
            case 2: return "N";
            case 3:
            case 6: return s.Os == 0 ? "M_{y}" : "M_{z}";
            case 7:
            case 8:
                switch (s.Podkod) {
                    case 1: return "N + M_{y}";
                    case 2: return "N + M_{z}";
                    case 3: return "N + M_{y} + M_{z}";
                    case 4: return "M_{y} + M_{z}";
                    default: return "";
                }
            default: return "";
        }
    }

    std::string Nazwa_czesci(const core::Czesc_klasy& c) const {
        const bool rura = m_.Kod_przekroju == "RURP";
        switch (c.Czesc) {
            case core::CZESC_SRODNIK: return T(rura ? TEKST_SCIANKI_H : TEKST_SRODNIK);
            case core::CZESC_POLKA: return T(rura ? TEKST_SCIANKI_B : TEKST_POLKA);
            default: return T(TEKST_SCIANKA_RURY);
        }
    }

    std::string Naprezenie(core::int16 granice) const {
        switch (granice) {
            case core::GRANICE_SCISKANIE:
            case core::GRANICE_WSPORNIK: return T(TEKST_SCISKANIE);
            case core::GRANICE_ZGINANIE: return T(TEKST_ZGINANIE);
            case core::GRANICE_NM_SCISK: return T(TEKST_NM_SCISKANIE);
            case core::GRANICE_NM_ROZC: return T(TEKST_NM_ROZCIAGANIE);
            default: return "";
        }
    }

    // The three limits as formulas of eps (or of the raised eps' for the
    // class 3 limit), alpha and psi.
    static std::array<std::string, 3> Wzory_granic(const core::Czesc_klasy& c) {
        const std::string e3 = c.Podniesienie ? "ε'" : "ε";
        switch (c.Granice) {
            case core::GRANICE_SCISKANIE: return {"33ε", "38ε", "42" + e3};
            case core::GRANICE_ZGINANIE: return {"72ε", "83ε", "124" + e3};
            case core::GRANICE_WSPORNIK: return {"9ε", "10ε", "14" + e3};
            case core::GRANICE_RURA: return {"50ε²", "70ε²", "90" + e3 + "²"};
            default: break;
        }
        auto plastyczna = [](double alfa, const char* duza, const char* mala) {
            return alfa > 0.5 ? std::string(duza) + "ε/(13α − 1)" : std::string(mala) + "ε/α";
        };
        std::string g1 = plastyczna(c.Alfa_1, "396", "36");
        std::string g2 = plastyczna(c.Alfa_2, "456", F(41.5, "#0.0").c_str());
        if (c.Alfa_1 != c.Alfa_2) {
            g1.replace(g1.find("α"), std::string("α").size(), "α₁");
            g2.replace(g2.find("α"), std::string("α").size(), "α₂");
        }
        const std::string g3 = c.Psi > -1 ? "42" + e3 + "/(" + F(0.67, "0.00") + " + " + F(0.33, "0.00") + "ψ)"
                                          : "62" + e3 + "(1 − ψ)√(−ψ)";
        return {g1, g2, g3};
    }

    const core::Szczegoly_klasy& Szczegoly(int lok) const { return m_.Szczegoly_klas[static_cast<std::size_t>(lok)]; }

    static bool Jednakowe(const core::Czesc_klasy& a, const core::Czesc_klasy& b) {
        return a.Czesc == b.Czesc && a.Granice == b.Granice && a.c == b.c && a.t == b.t && a.ct == b.ct &&
               a.Granica_1 == b.Granica_1 && a.Granica_2 == b.Granica_2 && a.Granica_3 == b.Granica_3 &&
               a.Alfa_1 == b.Alfa_1 && a.Alfa_2 == b.Alfa_2 && a.Psi == b.Psi && a.Podniesienie == b.Podniesienie &&
               a.Bez_granicy_3 == b.Bez_granicy_3 && a.r == b.r && a.Eps_podniesione == b.Eps_podniesione &&
               a.Klasa == b.Klasa;
    }
    static bool Jednakowe(const core::Szczegoly_klasy& a, const core::Szczegoly_klasy& b) {
        if (Sily_stanu(a) != Sily_stanu(b) || a.Eps != b.Eps || a.Klasa != b.Klasa ||
            a.Liczba_czesci != b.Liczba_czesci)
            return false;
        for (int i = 0; i < a.Liczba_czesci; ++i)
            if (!Jednakowe(a.Czesci[static_cast<std::size_t>(i)], b.Czesci[static_cast<std::size_t>(i)])) return false;
        return true;
    }

    // The locations classified alike: their names, the forces, the class,
    // then each part.
    void Miejsce(const std::vector<int>& razem) {
        const core::Szczegoly_klasy& s = Szczegoly(razem.front());
        const std::string sily = Sily_stanu(s);
        std::string nazwy;
        for (int lok : razem) {
            std::string n = Nazwa_miejsca(lok);
            if (!nazwy.empty()) {
                // after the first, the name in small letters, as in a list
                if (!n.empty() && n[0] >= 'A' && n[0] <= 'Z') n[0] = static_cast<char>(n[0] - 'A' + 'a');
                nazwy += ", ";
            }
            nazwy += n;
        }
        Linia(4.5f, "3.",
              nazwy + (sily.empty() ? "" : " (" + sily + ")") + ": " + T(TEKST_KLASA_PRZEKROJU) + " " +
                  std::to_string(s.Klasa));
        for (int i = 0; i < s.Liczba_czesci; ++i) Czesc(s.Czesci[static_cast<std::size_t>(i)], razem.front());
    }

    // How the part's width c comes from the section's dimensions (the root
    // radius of a rolled section, the inner corner radius of a tube); empty
    // where it is not formed so or does not give the c classified.
    std::string Szerokosc_czesci(const core::Czesc_klasy& c) const {
        const auto& d = m_.Wymiary;
        const std::string& kod = m_.Kod_przekroju;
        const bool srodnik = c.Czesc == core::CZESC_SRODNIK, polka = c.Czesc == core::CZESC_POLKA;
        double w = 0;
        std::string t;
        if (kod == "DTWA" && srodnik) {
            w = d.Wym_h - 2 * d.Wym_tf - 2 * d.Wym_r;
            t = "h − 2 t_{f} − 2 r = " + J(d.Wym_h) + " − 2 · " + J(d.Wym_tf) + " − 2 · " + J(d.Wym_r);
        } else if (kod == "DTWA" && polka) {
            w = (d.Wym_b - d.Wym_tw - 2 * d.Wym_r) / 2;
            t = "(b − t_{w} − 2 r) / 2 = (" + J(d.Wym_b) + " − " + J(d.Wym_tw) + " − 2 · " + J(d.Wym_r) + ") / 2";
        } else if (kod == "DTSS" && srodnik) {
            w = d.Wym_h - 2 * d.Wym_tf - d.Wym_tw;
            t = "h − 2 t_{f} − t_{w} = " + J(d.Wym_h) + " − 2 · " + J(d.Wym_tf) + " − " + J(d.Wym_tw);
        } else if (kod == "DTSS" && polka) {
            w = (d.Wym_b - 2 * d.Wym_tw) / 2;
            t = "(b − 2 t_{w}) / 2 = (" + J(d.Wym_b) + " − 2 · " + J(d.Wym_tw) + ") / 2";
        } else if (kod == "RURP" && (srodnik || polka)) {
            const double a = srodnik ? d.Wym_h : d.Wym_b;
            w = a - 2 * (d.Wym_r + d.Wym_tf);
            t = std::string(srodnik ? "h" : "b") + " − 2 (r + t) = " + J(a) + " − 2 · (" + J(d.Wym_r) + " + " +
                J(d.Wym_tf) + ")";
        }
        if (t.empty() || !(std::fabs(w - c.c) < 0.05)) return {};
        // The c classified, as the c/t line above gives it: the dimensions
        // are single-precision, so their own difference may round the other
        // way (56.449997 against 56.45).
        return "c = " + t + " = " + J(c.c);
    }

    // alpha and psi of an I-section's web under N with M_y, as formed from
    // the axial force: alpha = 0.5 (1 +- N_Ed / (c t_w f_y / gamma_M0)) of
    // the plastic limits, psi = +-2 N_Ed / (A f_y / gamma_M0) - 1 of the
    // elastic one (N, mm). Only where they give the alpha and psi compared
    // (limited as the limits take them).
    void Alfa_psi_srodnika(const core::Czesc_klasy& c, int lok) {
        const bool dwuteownik = m_.Kod_przekroju == "DTWA" || m_.Kod_przekroju == "DTSS";
        const auto& sz = Szczegoly(lok);
        if (!dwuteownik || c.Czesc != core::CZESC_SRODNIK || !(sz.Kod == 7 || sz.Kod == 8) || sz.Podkod != 1 ||
            c.Alfa_1 != c.Alfa_2 || c.Podniesienie)
            return;
        const double N = section::Sily_w_lokalizacji(m_, lok).N, fy = m_.Granica_plast, g = m_.gamaM;
        const double A = m_.Wlasciwosci.A;
        if (!(fy > 0) || !(g > 0) || !(A > 0) || !(c.c > 0) || !(c.t > 0)) return;
        const bool sciskanie = N < 0;
        const double aN = std::fabs(N) * 1000, zn = sciskanie ? 1.0 : -1.0;
        const double alfa = 0.5 * (1 + zn * aN / (c.c * c.t * fy / g));
        const double psi = zn * 2 * aN / (100 * A * fy / g) - 1;
        const double alfa_gr = alfa > 0.5 ? std::min(alfa, 1.0) : std::max(alfa, 0.001);
        if (!(std::fabs(alfa_gr - c.Alfa_1) < 5e-4) || !(std::fabs(std::min(psi, 1.0) - c.Psi) < 5e-4)) return;
        const std::string z = sciskanie ? " + " : " − ";
        const std::string fg = F(fy, "##0") + " / " + F(g, "0.00");
        std::string a = "α = 0.5 (1" + z + "N_{Ed} / (c t_{w} f_{y} / γ_{M0})) = 0.5 (1" + z + F(aN, "### ### ##0") +
                        " / (" + J(c.c) + " · " + J(c.t) + " · " + fg + ")) = " + T3(alfa);
        if (alfa_gr != alfa) a += alfa > 1 ? " > 1:  α = 1" : "";
        Linia(4, "13.", a);
        Linia(4, "13.",
              std::string("ψ = ") + (sciskanie ? "" : "−") + "2 N_{Ed} / (A f_{y} / γ_{M0}) − 1 = " +
                  (sciskanie ? "" : "−") + "2 · " + F(aN, "### ### ##0") + " / (" + F(100 * A, "### ### ##0") + " · " +
                  fg + ") − 1 = " + T3(psi) + (psi > 1 ? " > 1:  ψ = 1" : ""));
    }

    void Czesc(const core::Czesc_klasy& c, int lok) {
        const std::string naprezenie = Naprezenie(c.Granice);
        std::string t = Nazwa_czesci(c) + (naprezenie.empty() ? "" : ", " + naprezenie) + ":   ";
        t += c.Czesc == core::CZESC_RURA ? "D/t = " : "c/t = ";
        t += J(c.c) + " / " + J(c.t) + " = " + J(c.ct);
        t += "   →   " + T(TEKST_KLASA) + " " + std::to_string(c.Klasa);
        Linia(4.5f, "8.", t);
        if (const std::string w = Szerokosc_czesci(c); !w.empty()) Linia(4, "13.", w);
        if (c.Granice == core::GRANICE_NM_SCISK || c.Granice == core::GRANICE_NM_ROZC) {
            // alpha of the plastic limits, psi of the elastic one
            std::string a =
                c.Alfa_1 == c.Alfa_2 ? "α = " + T3(c.Alfa_1) : "α₁ = " + T3(c.Alfa_1) + ";   α₂ = " + T3(c.Alfa_2);
            Linia(4, "13.", a + ";   ψ = " + T3(c.Psi));
            Alfa_psi_srodnika(c, lok);
        }
        // The limits in three columns.
        const auto wzory = Wzory_granic(c);
        const float granice[] = {c.Granica_1, c.Granica_2, c.Granica_3};
        Linia(4, "13.", T(TEKST_GRANICE));
        const char* x[] = {"52.", "93.", "134."};
        for (int i = 0; i < 3; ++i) {
            std::string g = wzory[static_cast<std::size_t>(i)] + " = ";
            // A limit without an end (or none formed) is shown as a dash.
            if ((i == 2 && c.Bez_granicy_3) || !std::isfinite(granice[i]))
                g = wzory[static_cast<std::size_t>(i)] + ": −";
            else g += J(granice[i]);
            if (i < 2) g += ";";
            k_.plik.linia_tekstu(x[i], y_, g);
        }
        if (c.Podniesienie) {
            // The raised eps of the class 3 limit.
            const std::string r = c.Podniesienie == section::PODNIESIENIE_N ? "n" : "m_{z}";
            std::string w = "ε' = ε / √(1 − " + r + "),   " + r + " = " + T3(c.r);
            if (c.Bez_granicy_3) w += " ≥ 1";
            else w += ":   ε' = " + T3(c.Eps_podniesione);
            Linia(4, "13.", w);
        }
    }

    // Class 4: the plates reduced and the effective values they give.
    void Klasa_4() {
        auto uzyta = [this](float core::Wartosci_lokalizacji::*pole) {
            for (int lok : {core::LOK_0, core::LOK_A, core::LOK_B, core::LOK_P})
                if (Sprawdzone(lok) && m_.Wartosci_lok[static_cast<std::size_t>(lok)].*pole > 0.001f) return lok;
            return -1;
        };
        const int lok_A = uzyta(&core::Wartosci_lokalizacji::A_eff);
        const int lok_Wy = uzyta(&core::Wartosci_lokalizacji::Wy_eff);
        const int lok_Wz = uzyta(&core::Wartosci_lokalizacji::Wz_eff);
        // Only what the section kind has plates for (no effective value is
        // formed otherwise).
        const bool A = lok_A >= 0 && !section::Plyty_pola_efektywnego(m_).empty();
        const bool Wy = lok_Wy >= 0 && !section::Plyty_wskaznika_efektywnego(m_, 0).empty();
        const bool Wz = lok_Wz >= 0 && !section::Plyty_wskaznika_efektywnego(m_, 1).empty();
        if (!A && !Wy && !Wz) return;
        Linia(5, "3.", T(TEKST_TYTUL_KL4) + "   λ̄_{p} = (c/t) / (" + F(28.4, "#0.0") + " ε √k_{σ})");
        if (A) Pole(lok_A);
        if (Wy) Wskaznik(lok_Wy, 0);
        if (Wz) Wskaznik(lok_Wz, 1);
    }

    static std::string Indeks_czesci(const section::Plyta_efektywna& p) {
        return p.czesc == core::CZESC_POLKA ? "f" : p.czesc == core::CZESC_SRODNIK ? "w" : "";
    }

    void Plyta(const section::Plyta_efektywna& p, std::string_view os) {
        using section::Plyta;
        core::Czesc_klasy c;
        c.Czesc = p.czesc;
        const bool zginana = p.plyta == Plyta::Wewnetrzna_zginana || p.plyta == Plyta::Wspornik_zginany_z;
        const std::string ix = Indeks_czesci(p) + std::string(os);
        const std::string sep = ix.empty() ? "" : ",";
        std::string t = Nazwa_czesci(c) + ", " + T(zginana ? TEKST_ZGINANIE : TEKST_SCISKANIE) + ":   c/t = " + J(p.c) +
                        " / " + J(p.t) + " = " + J(p.c / p.t) + ";   ψ = " + T2(p.r.psi) +
                        ";   k_{σ} = " + T2(p.r.k_sigma);
        Linia(4.5f, "8.", t);
        std::string r = "λ̄_{p" + sep + ix + "} = " + T3(p.r.lambda_p) + ";   ";
        if (p.r.lambda_p > p.r.granica)
            r += "ρ_{" + (ix.empty() ? std::string("p") : ix) + "} = (λ̄_{p} − " + F(p.r.k, "0.0##") +
                 ") / λ̄_{p}² = " + T3(p.r.rho);
        else
            r += "λ̄_{p} ≤ " + F(p.r.granica, "0.000") + ":   ρ_{" + (ix.empty() ? std::string("p") : ix) +
                 "} = " + T3(p.r.rho);
        Linia(4, "13.", r);
        const std::string b = "b_{eff" + sep + ix + "}";
        r.clear();
        if (p.plyta == Plyta::Wewnetrzna_zginana)
            r += b + " = ρ c / 2 = " + J(p.b_eff) + " mm;   b_{e1} = " + F(0.4, "0.0") + " b_{eff} = " + J(p.b_e1) +
                 " mm,   b_{e2} = " + F(0.6, "0.0") + " b_{eff} = " + J(p.b_e2) + " mm";
        else if (p.plyta == Plyta::Wspornik_sciskany || p.plyta == Plyta::Wspornik_zginany_z)
            r += b + " = ρ c = " + J(p.b_eff) + " mm";
        else r += b + " = ρ c = " + J(p.b_eff) + " mm;   b_{e1} = b_{e2} = " + J(p.b_e1) + " mm";
        Linia(4, "13.", r);
    }

    void Pole(int lok) {
        const auto plyty = section::Plyty_pola_efektywnego(m_);
        for (const auto& p : plyty) Plyta(p, "");
        const auto& w = m_.Wlasciwosci;
        const float A_eff = m_.Wartosci_lok[static_cast<std::size_t>(lok)].A_eff;
        double rho_w = 1, rho_f = 1;
        for (const auto& p : plyty) (p.czesc == core::CZESC_POLKA ? rho_f : rho_w) = p.r.rho;
        std::string t;
        if (m_.Kod_przekroju == "RURA") {
            t = "A_{eff} = ρ_{p} A = " + T3(rho_w) + " · " + F(w.A, "##0.00") + " = ";
        } else {
            const std::string Af = F(w.Avy, "##0.00"), Aw = F(w.Avz, "##0.00");
            switch (w.Przyczyna_kl4) {
                case 41: t = "A_{eff} = ρ_{f} A_{f} + A_{w} = " + T3(rho_f) + " · " + Af + " + " + Aw + " = "; break;
                case 42: t = "A_{eff} = A_{f} + ρ_{w} A_{w} = " + Af + " + " + T3(rho_w) + " · " + Aw + " = "; break;
                default:
                    t = "A_{eff} = ρ_{f} A_{f} + ρ_{w} A_{w} = " + T3(rho_f) + " · " + Af + " + " + T3(rho_w) + " · " +
                        Aw + " = ";
                    break;
            }
        }
        Linia(4.5f, "8.", t + F(A_eff, "###0.00") + " cm^{2}");
        // Where it enters: the compression resistance of a location under
        // axial force alone, and the member's buckling resistance.
        for (int l : {core::LOK_0, core::LOK_A, core::LOK_B, core::LOK_P}) {
            if (!Sprawdzone(l) || (element() && l == core::LOK_0)) continue;
            const int kod = core::Stan_sil(m_, l);
            if (kod != 1 && kod != 2) continue;
            if (m_.Wartosci_lok[static_cast<std::size_t>(l)].A_eff <= 0.001f) continue;
            const float NRd = core::Wyniki(m_, l)[core::sloty::kod1_2::N_Rd];
            Linia(4.5f, "13.",
                  (l == core::LOK_0 ? std::string() : Nazwa_miejsca(l) + ":   ") +
                      "N_{c,Rd} = A_{eff} f_{y} / γ_{M0} = " + F(A_eff, "###0.00") + " · " +
                      F(m_.Granica_plast, "###0") + " / " + F(m_.gamaM, "0.00") + " / 10 = " + F(NRd, "#####0.0") +
                      " kN");
            break;
        }
        if (element() && m_.Wyniki_el->Klasa_sciskania == 4 && w.A > 0) {
            Linia(4.5f, "13.",
                  "N_{Rk} = A_{eff} f_{y};   λ̄ = L_{cr} / (i λ_{1}) · √(A_{eff} / A),   √(A_{eff} / A) = √(" +
                      F(A_eff, "###0.00") + " / " + F(w.A, "###0.00") + ") = " + T3(std::sqrt(A_eff / w.A)));
        }
    }

    void Wskaznik(int lok, int os) {
        const std::string o = os == 0 ? "y" : "z";
        for (const auto& p : section::Plyty_wskaznika_efektywnego(m_, os)) Plyta(p, "," + o);
        const core::Wartosci_lokalizacji& u = m_.Wartosci_lok[static_cast<std::size_t>(lok)];
        const float W = os == 0 ? u.Wy_eff : u.Wz_eff;
        const float e = os == 0 ? u.Przesun_eNy : u.Przesun_eNz;
        Linia(4.5f, "8.",
              "W_{eff," + o + "} = " + F(W, "#####0.0") + " cm^{3},   e_{N," + o + "} = " + F(e, "##0.0") + " mm");
        // Where it enters: the bending resistance of a location bent about
        // this axis alone.
        for (int l : {core::LOK_0, core::LOK_A, core::LOK_B, core::LOK_P}) {
            if (!Sprawdzone(l) || (element() && l == core::LOK_0)) continue;
            const core::Wartosci_lokalizacji& ul = m_.Wartosci_lok[static_cast<std::size_t>(l)];
            if (core::Stan_sil(m_, l) != 3 || (ul.Os_zginania != 0 ? 1 : 0) != os) continue;
            const float Wl = os == 0 ? ul.Wy_eff : ul.Wz_eff;
            if (Wl <= 0.001f) continue;
            const float MRd = core::Wyniki(m_, l)[core::sloty::kod3::M_c_Rd];
            Linia(4.5f, "13.",
                  (l == core::LOK_0 ? std::string() : Nazwa_miejsca(l) + ":   ") + "M_{c," + o + ",Rd} = W_{eff," + o +
                      "} f_{y} / γ_{M0} = " + F(Wl, "#####0.0") + " · " + F(m_.Granica_plast, "###0") + " / " +
                      F(m_.gamaM, "0.00") + " / " + F(1000.0, "0") + " = " + F(MRd, "#####0.0") + " kNm");
            break;
        }
    }
};

}  // namespace

void Pisz_klase_przekroju(Kontekst& k) { Blok_klasy(k).Pisz(); }

}  // namespace report::Vq_Wyniki
