// Cross-section class of one location: width-to-thickness ratios of the
// walls against the limits of EN 1993-1-1 Table 5.2, for the stress
// distribution of the location's force state.
#include <algorithm>
#include <cmath>
#include <string>

#include "check.h"
#include "classification.h"
#include "core/port.h"
#include "core/sloty_wynikow.h"
#include "force_state.h"
#include "resistance.h"

namespace section {

double Alfa_granicy(double alfa) { return alfa > 0.5 ? std::min(alfa, 1.0) : std::max(alfa, 0.001); }

double Psi_granicy(double psi) { return std::min(psi, 1.0); }

double Granica_NM_1(double e, double alfa) {
    alfa = Alfa_granicy(alfa);
    if (alfa > 0.5) return 396 * e / (13 * alfa - 1);
    return 36 * e / alfa;
}

double Granica_NM_2(double e, double alfa) {
    alfa = Alfa_granicy(alfa);
    if (alfa > 0.5) return 456 * e / (13 * alfa - 1);
    return 41.5 * e / alfa;
}

double Granica_NM_3(double e, double psi) {
    psi = Psi_granicy(psi);
    if (psi > -1) return 42 * e / (0.67 + 0.33 * psi);
    return 62 * e * (1 - psi) * std::sqrt(-psi);
}

namespace {

// The record the parts evaluated now are written into (none outside a
// classification), kept per thread: a classification runs on one.
struct Stan_zapisu {
    core::Szczegoly_klasy* s = nullptr;
    bool rura = false;
    bool rozciaganie = false;
};
thread_local Stan_zapisu zapis;

struct Czesc_oceniona {
    double ct;
    const Granice& g;
    double k3;  // the class 3 limit as compared
    int16 przyczyna, klasa;
    int16 podniesienie = 0, bez_granicy_3 = 0;
    double r = 0, eps_podniesione = 0;
};

void Zapisz_czesc(const Czesc_oceniona& o) {
    core::Szczegoly_klasy* s = zapis.s;
    if (!s) return;
    const int16 czesc = zapis.rura ? core::CZESC_RURA : o.przyczyna == 41 ? core::CZESC_POLKA : core::CZESC_SRODNIK;
    core::Czesc_klasy* c = nullptr;
    for (int i = 0; i < s->Liczba_czesci; ++i)
        if (s->Czesci[static_cast<std::size_t>(i)].Czesc == czesc) c = &s->Czesci[static_cast<std::size_t>(i)];
    if (!c) {
        if (s->Liczba_czesci >= static_cast<int16>(s->Czesci.size())) return;
        c = &s->Czesci[static_cast<std::size_t>(s->Liczba_czesci++)];
    }
    *c = {};
    c->Czesc = czesc;
    c->Granice = o.g.rodzaj == core::GRANICE_NM_SCISK && zapis.rozciaganie ? int16(core::GRANICE_NM_ROZC) : o.g.rodzaj;
    c->ct = static_cast<float>(o.ct);
    c->Granica_1 = static_cast<float>(o.g.k1);
    c->Granica_2 = static_cast<float>(o.g.k2);
    c->Granica_3 = static_cast<float>(o.k3);
    c->Alfa_1 = static_cast<float>(o.g.alfa1);
    c->Alfa_2 = static_cast<float>(o.g.alfa2);
    c->Psi = static_cast<float>(o.g.psi);
    c->Podniesienie = o.podniesienie;
    c->Bez_granicy_3 = o.bez_granicy_3;
    c->r = static_cast<float>(o.r);
    c->Eps_podniesione = static_cast<float>(o.eps_podniesione);
    c->Klasa = o.klasa;
}

}  // namespace

Zapis_klasyfikacji::Zapis_klasyfikacji(core::Szczegoly_klasy& s, bool rura_okragla)
    : poprzedni_(zapis.s), poprzednia_rura_(zapis.rura), poprzednie_rozciaganie_(zapis.rozciaganie) {
    s = {};
    zapis = {&s, rura_okragla, false};
}

Zapis_klasyfikacji::~Zapis_klasyfikacji() { zapis = {poprzedni_, poprzednia_rura_, poprzednie_rozciaganie_}; }

void Zapis_klasyfikacji::Rozciaganie(bool tak) { zapis.rozciaganie = tak; }

int16 Ocena_standardowa(double ct, const Granice& g, int16 przyczyna, int16& suma_przyczyn) {
    int16 k = 0;
    if (g.k3 < ct) {
        k = 4;
        suma_przyczyn = static_cast<int16>(suma_przyczyn + przyczyna);
    } else {
        k = 3;
    }
    if (g.k2 >= ct) k = 2;
    if (g.k1 >= ct) k = 1;
    Zapisz_czesc({ct, g, g.k3, przyczyna, k});
    return k;
}

int16 Ocena_od_klasy_3(double ct, const Granice& g, double eps, double r, Podniesienie co,
                       const std::function<double(double)>& granica_3, int16 przyczyna, int16& suma_przyczyn) {
    int16 k = 3;
    if (g.k2 >= ct) k = 2;
    if (g.k1 >= ct) k = 1;
    // The raised class 3 limit, which decides only a part still class 3,
    // and is shown beside the others.
    const bool ograniczona = r < 1;
    const double eps_podniesione = ograniczona ? eps / std::sqrt(1 - r) : 0;
    const double k3 = ograniczona ? granica_3(eps_podniesione) : 0;
    if (k == 3 && ograniczona && k3 < ct) {
        k = 4;
        suma_przyczyn = static_cast<int16>(suma_przyczyn + przyczyna);
    }
    Zapisz_czesc({ct, g, k3, przyczyna, k, co, static_cast<int16>(ograniczona ? 0 : 1), r, eps_podniesione});
    return k;
}

int16 Ocena_od_klasy_3_bez_podniesienia(double ct, const Granice& g, int16 przyczyna, int16& suma_przyczyn) {
    int16 k = 3;
    if (g.k2 >= ct) k = 2;
    if (g.k1 >= ct) k = 1;
    if (k == 3 && g.k3 < ct) {
        k = 4;
        suma_przyczyn = static_cast<int16>(suma_przyczyn + przyczyna);
    }
    Zapisz_czesc({ct, g, g.k3, przyczyna, k});
    return k;
}

bool Dwuteownik(const core::Model& m) { return m.Kod_przekroju == "DTSS" || m.Kod_przekroju == "DTWA"; }

bool Ma_reguly_klas(const core::Model& m) {
    return Dwuteownik(m) || m.Kod_przekroju == "RURP" || m.Kod_przekroju == "RURA";
}

namespace {

// The ratios c/t of the web side and the flange side of the section kind.
// False (after a message) when a wall thickness does not allow them.
bool Smuklosci_scianek(core::Model& m, core::Port& port) {
    const auto& w = m.Wymiary;
    const double h = w.Wym_h, b = w.Wym_b, tf = w.Wym_tf, tw = w.Wym_tw, r = w.Wym_r;
    const std::string& kod = m.Kod_przekroju;
    if (kod == "DTSS" || kod == "DTWA") {
        if (!dodatnia(tw) || !dodatnia(tf)) {
            return Zatrzymaj_brak_danych(m, port, "grubość środnika lub półki");
        }
        if (kod == "DTSS") {
            m.Smukl_srodnika = static_cast<float>((h - 2 * (tw / 2 + tf)) / tw);
            m.Smukl_polki = static_cast<float>((b - 2 * tw) / (2 * tf));
        } else {
            m.Smukl_srodnika = static_cast<float>((h - 2 * (r + tf)) / tw);
            m.Smukl_polki = static_cast<float>((b - tw - 2 * r) / (2 * tf));
        }
    } else if (kod == "RURP") {
        if (!dodatnia(tf)) {
            return Zatrzymaj_brak_danych(m, port, "grubość ścianki rury");
        }
        m.Smukl_srodnika = static_cast<float>((h - 2 * (r + tf)) / tf);
        m.Smukl_polki = static_cast<float>((b - 2 * (r + tf)) / tf);
    } else if (kod == "RURA") {
        if (!dodatnia(tw)) {
            return Zatrzymaj_brak_danych(m, port, "grubość ścianki rury");
        }
        m.Smukl_srodnika = static_cast<float>(h / tw);
    }
    return true;
}

// Shear class of a web-side or flange-side part from 72 eps against its
// ratio, with the suffix printed after the class text.
int16 Klasa_scinania_72(double eps, float smuklosc, std::string& dopisek) {
    if (72 * eps > smuklosc) {
        dopisek = "/<=3";
        return 3;
    }
    dopisek = "/4";
    return 4;
}

struct Wynik_prostego {
    int16 klasa = 0;
    int16 klasa_scin = 0;
};

// Bending about one axis (codes 3 and 6): the part classes of the kind.
int16 Klasa_zginania(const core::Model& m, double e, int os, int16& przyczyna) {
    const double ctw = m.Smukl_srodnika, ctf = m.Smukl_polki;
    if (Dwuteownik(m)) {
        if (os == 0)
            return std::max(Ocena_standardowa(ctw, INT_B(e), 42, przyczyna),
                            Ocena_standardowa(ctf, OUT(e), 41, przyczyna));
        return Ocena_standardowa(ctf, OUT(e), 41, przyczyna);
    }
    if (m.Kod_przekroju == "RURP") {
        if (os == 0)
            return std::max(Ocena_standardowa(ctw, INT_B(e), 42, przyczyna),
                            Ocena_standardowa(ctf, INT_C(e), 41, przyczyna));
        return std::max(Ocena_standardowa(ctw, INT_C(e), 42, przyczyna),
                        Ocena_standardowa(ctf, INT_B(e), 41, przyczyna));
    }
    if (m.Kod_przekroju == "RURA") {
        int16 bez_przyczyny = 0;
        return Ocena_standardowa(ctw, TUBE(e), 0, bez_przyczyny);
    }
    return 0;
}

Wynik_prostego Klasyfikuj_stan_prosty(core::Model& m, int16 kod, int lok) {
    Wynik_prostego w;
    const Sily_lokalizacji s = Sily_w_lokalizacji(m, lok);
    const double e = m.Eps;
    const double ctw = m.Smukl_srodnika, ctf = m.Smukl_polki;
    int16& przyczyna = m.Wlasciwosci.Przyczyna_kl4;
    const std::string& rodzaj = m.Kod_przekroju;

    switch (kod) {
        case 2:  // compression
            if (Dwuteownik(m)) {
                w.klasa = std::max(Ocena_standardowa(ctw, INT_C(e), 42, przyczyna),
                                   Ocena_standardowa(ctf, OUT(e), 41, przyczyna));
            } else if (rodzaj == "RURP") {
                // All four walls are compressed: the b-walls are classified
                // as well, so a tube wider than high cannot pass as class 1
                // on its narrow walls.
                w.klasa = std::max(Ocena_standardowa(ctw, INT_C(e), 42, przyczyna),
                                   Ocena_standardowa(ctf, INT_C(e), 41, przyczyna));
            } else if (rodzaj == "RURA") {
                w.klasa = Ocena_standardowa(ctw, TUBE(e), 42, przyczyna);
            }
            break;
        case 3:
        case 6: {
            int os;
            if (kod == 3) {
                // The axis of a moment alone is decided with 0.1 kNm.
                os = std::fabs(s.My) <= 0.1f ? 1 : 0;
            } else {
                // Code 6 holds one moment with the shear of its own plane:
                // the axis is that of the pair present (My with Vz, or Mz
                // with Vy), however small the moment.
                os = (!obecna(s.Vy) && !obecna(s.Mz)) ? 0 : 1;
            }
            m.Os_zginania = static_cast<int16>(os);
            if (!Ma_reguly_klas(m)) break;
            w.klasa = Klasa_zginania(m, e, os, przyczyna);
            if (kod == 6) {
                if (os == 0) {
                    w.klasa_scin = Klasa_scinania_72(e, m.Smukl_srodnika, m.Dopisek_scin_1);
                } else {
                    w.klasa_scin = 3;
                    m.Dopisek_scin_2 = "/<=3";
                }
            }
            break;
        }
        case 4: {                                            // shear in one direction; no part is classified
            const int os = std::fabs(s.Vy) <= 0.1f ? 1 : 0;  // 1: the shear is Vz
            m.Os_zginania = static_cast<int16>(os);
            if (Dwuteownik(m)) {
                if (os == 1) {
                    w.klasa_scin = Klasa_scinania_72(e, m.Smukl_srodnika, m.Dopisek_scin_1);
                } else {
                    w.klasa_scin = 3;
                    m.Dopisek_scin_2 = "/<=3";
                }
            } else if (rodzaj == "RURP") {
                if (os == 1) w.klasa_scin = Klasa_scinania_72(e, m.Smukl_srodnika, m.Dopisek_scin_1);
                else w.klasa_scin = Klasa_scinania_72(e, m.Smukl_polki, m.Dopisek_scin_2);
            } else if (rodzaj == "RURA") {
                if (70 * e > m.Smukl_srodnika) {
                    w.klasa_scin = 3;
                    m.Dopisek_scin_1 = "/<=3";
                } else {
                    w.klasa_scin = 4;
                    m.Dopisek_scin_2 = "/4";
                }
            }
            break;
        }
        default:  // 0, 1, 5, 98, 99: no rule
            break;
    }
    return w;
}

// Several classifications of one run add their causes; fold the sum back
// to 41 (flange side), 42 (web side) or 83 (both).
int16 Zloz_przyczyne(int16 p) {
    if (p == 82) return 41;
    if (p == 84) return 42;
    if (p > 84) return 83;
    return p;
}

// The thickness and width of each part recorded, from the section's
// dimensions: c = (c/t) t, as the ratios were formed.
void Uzupelnij_szczegoly(const core::Model& m, core::Szczegoly_klasy& s, int16 klasa) {
    const auto& w = m.Wymiary;
    s.Eps = m.Eps;
    s.Klasa = klasa;
    // The web side first, whichever was evaluated first.
    if (s.Liczba_czesci == 2 && s.Czesci[0].Czesc > s.Czesci[1].Czesc) std::swap(s.Czesci[0], s.Czesci[1]);
    for (int i = 0; i < s.Liczba_czesci; ++i) {
        core::Czesc_klasy& c = s.Czesci[static_cast<std::size_t>(i)];
        if (c.Czesc == core::CZESC_RURA) {
            c.t = w.Wym_tw;
            c.c = w.Wym_h;
        } else {
            const bool rura = m.Kod_przekroju == "RURP";
            c.t = rura || c.Czesc == core::CZESC_POLKA ? w.Wym_tf : w.Wym_tw;
            c.c = c.ct * c.t;
        }
    }
}

std::string Z_ograniczeniem(int16 klasa_scin) { return (klasa_scin <= 3 ? "<=" : "") + std::to_string(klasa_scin); }

}  // namespace

void Klasa_przekroju(core::Model& m, core::Port& port, int16 kod, int16 podkod, int lok) {
    if (lok < core::LOK_0 || lok > core::LOK_P) return;
    if (!dodatnia(m.Granica_plast)) {
        Zatrzymaj_brak_danych(m, port, "granica plastyczności stali");
        return;
    }
    m.Eps = static_cast<float>(std::sqrt(235.0 / m.Granica_plast));
    if (!Smuklosci_scianek(m, port)) return;

    // What decides the class is kept aside and stored with the class.
    core::Szczegoly_klasy szczegoly;
    Zapis_klasyfikacji zapis(szczegoly, m.Kod_przekroju == "RURA");
    int16 klasa = 0, klasa_scin = 0, sVy = 0, sVz = 0;
    float Vpl_y = 0, Vpl_z = 0;
    if (kod == 7 || kod == 8) {
        Wynik_zlozonej w;
        if (!Klasyfikuj_stan_zlozony(m, port, kod, podkod, lok, w)) return;
        klasa = w.klasa;
        sVy = w.sVy;
        sVz = w.sVz;
        Vpl_y = w.Vpl_y;
        Vpl_z = w.Vpl_z;
    } else {
        const Wynik_prostego w = Klasyfikuj_stan_prosty(m, kod, lok);
        klasa = w.klasa;
        klasa_scin = w.klasa_scin;
    }

    m.Wlasciwosci.Przyczyna_kl4 = Zloz_przyczyne(m.Wlasciwosci.Przyczyna_kl4);

    core::Klasa_przypadku& rekord = core::Klasa(m, lok);
    rekord.Klasa = klasa;
    rekord.Klasa_scinania = (kod == 4 || kod == 6) ? klasa_scin : 0;
    rekord.Tekst = std::to_string(klasa) + " [" + Z_ograniczeniem(sVy) + "(Vy)," + Z_ograniczeniem(sVz) + "(Vz)]";
    core::Blok_wynikow& blok = core::Wyniki(m, lok);
    blok[core::sloty::V_pl_y_Rd] = kod == 8 ? Vpl_y : 0.0f;
    blok[core::sloty::V_pl_z_Rd] = kod == 8 ? Vpl_z : 0.0f;
    szczegoly.Kod = kod;
    szczegoly.Podkod = podkod;
    szczegoly.Os = m.Os_zginania;
    Uzupelnij_szczegoly(m, szczegoly, klasa);
    m.Szczegoly_klas[static_cast<std::size_t>(lok)] = szczegoly;
}

void Klasa_przy_zginaniu(core::Model& m, float eps, int os) {
    if (os != 0 && os != 1) return;
    if (!Ma_reguly_klas(m)) return;
    const double e = eps;
    int16& przyczyna = m.Wlasciwosci.Przyczyna_kl4;
    core::Szczegoly_klasy& szczegoly = m.Szczegoly_klas[core::LOK_0];
    Zapis_klasyfikacji zapis(szczegoly, m.Kod_przekroju == "RURA");
    szczegoly.Kod = 3;
    szczegoly.Os = static_cast<int16>(os);
    if (m.Kod_przekroju == "RURA") {
        int16 bez = 0;
        const int16 k = Ocena_standardowa(m.Smukl_srodnika, TUBE(e), 0, bez);
        if (k == 4) przyczyna = 41;
        m.Klasa_0.Klasa = k;
    } else {
        m.Klasa_0.Klasa = Klasa_zginania(m, e, os, przyczyna);
    }
    Uzupelnij_szczegoly(m, szczegoly, m.Klasa_0.Klasa);
    szczegoly.Eps = eps;
}

}  // namespace section
