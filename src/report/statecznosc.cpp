// The stability section of the member report: what the member check found
// for the member as a whole, chosen by the loading scheme and the section
// kind (data lines, slenderness and moment-factor lines, then the member
// checks with their verdicts), and the interaction checks of a member in
// compression with bending. The ratios are formed here from the member
// results; one that cannot be formed (a zero or undefined divisor) gets no
// value and no verdict, and the section then says so in one line.
#include <cmath>
#include <optional>
#include <string>

#include "nosnosc.h"
#include "report_format/pisarz.h"
#include "statecznosc.h"

namespace report::Vq_Wyniki {

using report_format::Liczba;

namespace {

constexpr int TEKST_OS = 1;
constexpr int TEKST_PAS = 13;
constexpr int TEKST_DLUGOSC_ZGINANIA = 15;
constexpr int TEKST_BEZ_STEZEN = 17;
constexpr int TEKST_ROZSTAW = 20;
constexpr int TEKST_OBCIAZENIE = 21;  // + load kind 0, 1, 2
constexpr int TEKST_W_PRZESLE = 32;
constexpr int TEKST_BELKA = 38;
constexpr int TEKST_RURA = 51;
constexpr int TEKST_MOMENTY = 63;
constexpr int TEKST_RURY_NIEWRAZLIWE = 75;

constexpr std::string_view S1 = ",1,1.5,3.2,1.,0.,0,0,0,400,5";
constexpr std::string_view S2 = ",1,,3.2,1.,0.,0,0,0,400,5";
constexpr std::string_view SUB = "3,,@1.,1,1.3,2.6";
constexpr std::string_view BACK = "3,,@-1.,1,1.5,3.2";
constexpr std::string_view SUB_STYL = "3,,@1.,1,1.3,2.6,1.,0.,0,0,0,400,5";
constexpr std::string_view BACK_STYL = "3,,@-1.,1,1.5,3.2,1.,0.,0,0,0,400,5";
constexpr std::string_view GRECKA = "3,,,,1.5,3.2,1.,0.,0,0,0,400,2";
constexpr const char* PUNKT_RUR = "[p. 6.3.2.1(2)].";
// The numerators of the linear interaction checks stand this far above
// the line, their indices 1 mm lower, so that an index's descenders keep
// above the bar 1.1 mm above the line (as in the section checks).
constexpr float NAD_KRESKA = 2.7f;

// A ratio of the section: empty when the divisor is zero or a value is not
// a finite number.
std::optional<float> iloraz(double licznik, double mianownik) {
    if (!(mianownik != 0) || !std::isfinite(mianownik) || !std::isfinite(licznik)) return std::nullopt;
    const float r = static_cast<float>(licznik / mianownik);
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}
std::optional<float> suma(std::optional<float> a, std::optional<float> b) {
    if (!a || !b) return std::nullopt;
    const float s = *a + *b;
    if (!std::isfinite(s)) return std::nullopt;
    return s;
}

// The utilisation of 6.61 (p 0) or 6.62 (p 1) from the member results,
// with or without the axial term.
std::optional<float> Wytezenie_liniowe(const core::Model& m, int p, bool zN) {
    const auto& W = m.Wyniki_0;
    const bool rura = m.Kod_przekroju == "RURA" || m.Kod_przekroju == "RURP";
    const float chiLT = rura ? 1.0f : m.Chi_LT;
    const float chi = p == 0 ? m.Chi_y : m.Chi_z;
    const float k1 = p == 0 ? m.Kyy : m.Kzy;
    const float k2 = p == 0 ? m.Kyz : m.Kzz;
    const auto czlon_N = zN ? iloraz(std::fabs(m.Sily[0]), double(W[0]) * chi) : std::optional<float>(0.0f);
    return suma(suma(czlon_N, iloraz(double(k1) * m.Max_My, double(W[4]) * chiLT)),
                iloraz(double(k2) * m.Max_Mz, W[5]));
}

class Statecznosc {
public:
    explicit Statecznosc(Kontekst& k) : k_(k), m_(k.m), y_(k.Pozycja_y) {}

    void Pisz() {
        if (m_.Zadanie != 1) return;
        const int s = m_.Schemat_preta;
        if (s == 1) Pisz_wyboczenie(k_);
        else if (s == 2) Belka();
        else if (s == 3 || s == 4) Dane_3_4();
        // Block B, every scheme.
        if (m_.Smuklosc_LT > 0.01f) Pisz_smuklosc_LT(k_, s == 2);
        if (m_.Liczba_Cm > 0) Pisz_Cm(k_);
        if (s == 1) Warunki_sciskania();
        else if (s == 2 && m_.Kod_przekroju == "RURA") Warunki_3_4();
        else if (s == 2) Warunek_zwichrzenia();
        else if (s == 3 || s == 4) Warunki_3_4();
        Uwaga_o_nieobliczonych();
    }

    // One line when a ratio of the section could not be formed.
    void Uwaga_o_nieobliczonych() {
        if (!nieobliczone_) return;
        k_.nieobliczony();
        y_ += 5;
        tekst({"3,3.,", Y(y_), S1}, T(TEKST_NIEOBLICZONE));
        nieobliczone_ = false;
    }

private:
    Kontekst& k_;
    core::Model& m_;
    float& y_;
    bool nieobliczone_ = false;

    const std::string& T(int nr) const { return m_.Teksty[nr]; }
    void tekst(report_format::Rekord r, std::string_view tresc) { k_.plik.tekst(r, tresc); }
    void linia(report_format::Rekord r) { k_.plik.linia(r); }
    bool dwuteownik() const { return m_.Kod_przekroju == "DTWA" || m_.Kod_przekroju == "DTSS"; }
    bool rura() const { return m_.Kod_przekroju == "RURA" || m_.Kod_przekroju == "RURP"; }
    // The load kind's text; a kind outside the lists reads as no load.
    const std::string& obciazenie(core::int16 rodzaj) const {
        return T(TEKST_OBCIAZENIE + (rodzaj >= 0 && rodzaj <= 2 ? rodzaj : 0));
    }

    std::optional<float> sprawdzony(std::optional<float> r) {
        if (!r) nieobliczone_ = true;
        return r;
    }

    // A utilisation ratio, with the three decimals of every ratio of the report.
    std::string wartosc(std::optional<float> r) const { return r ? F(*r, "#0.000") : std::string(); }

    // Block A of scheme 2.
    void Belka() {
        // A rectangular tube in bending is checked through its compression
        // flange as an I-section is.
        if (dwuteownik() || m_.Kod_przekroju == "RURP") {
            // Bent about z alone: the span moment about z, and no length of
            // the compression flange, as nothing buckles laterally.
            const bool tylko_z = !m_.Zginanie_xz;
            tekst({"3,3.,", Y(y_), S1}, T(TEKST_BELKA) + " M");
            tekst({SUB}, tylko_z ? "3z" : "3y");
            tekst({BACK}, " = " + F(tylko_z ? m_.M3z : m_.M3y, "####0.00") + " kNm");
            y_ += 4;
            if (!tylko_z) {
                tekst({"3,29.,", Y(y_), S1}, "L");
                tekst({SUB}, "y,c");
                tekst({BACK}, " = " + F(m_.Lycr, "####0") + " mm");
            }
            y_ += 4;
        } else if (rura()) {
            tekst({"3,3.,", Y(y_), S1}, T(TEKST_RURY_NIEWRAZLIWE) + PUNKT_RUR);
            y_ += 4;
        }
    }

    // The load line of a plane of an I-section.
    void Obciazenie_dwuteownika(int p) {
        const core::int16 rodzaj = p == 0 ? m_.Charobcy : m_.Charobcz;
        tekst({"3,3.,", Y(y_), S1}, T(TEKST_OS) + (p == 0 ? " y: " : " z: "));
        tekst({"3,,,,1.5,3.2"}, T(TEKST_W_PRZESLE) + " " + obciazenie(rodzaj));
        if (rodzaj != 0) {
            tekst({"3,,,,1.5,3.2"}, ",  M");
            tekst({SUB}, p == 0 ? "3y,Ed" : "3z,Ed");
            tekst({BACK}, " = " + F(p == 0 ? m_.M3y : m_.M3z, "####0.00") + " kNm");
        }
    }

    // The load line of a plane of a tube.
    void Obciazenie_rury(int p) {
        const core::int16 rodzaj = p == 0 ? m_.Charobcy : m_.Charobcz;
        tekst({"3,29.,", Y(y_), S2}, T(TEKST_OS) + (p == 0 ? "y: " : "z: "));
        tekst({"3"}, obciazenie(rodzaj));
        if (rodzaj != 0) {
            tekst({"3"}, ",  M");
            tekst({SUB}, p == 0 ? "3y,Ed" : "3z,Ed");
            tekst({BACK}, " = " + F(p == 0 ? m_.M3y : m_.M3z, "####0.00") + " kNm");
        }
    }

    // Block A of schemes 3 and 4.
    void Dane_3_4() {
        if (m_.Schemat_preta == 3 && m_.Sily[0] < 0) {
            Pisz_wyboczenie(k_);
        } else {
            Pisz_smuklosc(k_, 0);
            Pisz_smuklosc(k_, 1);
        }
        y_ += 4;
        if (dwuteownik()) {
            tekst({"3,3.,", Y(y_), S1}, T(TEKST_PAS) + "  ");
            tekst({GRECKA}, "l");
            tekst({SUB_STYL}, "f");
            tekst({BACK_STYL}, " = " + F(m_.Smuklosc_f, "##0.00") + "   ");
            tekst({GRECKA}, "c");
            tekst({SUB_STYL}, "LT");
            tekst({BACK_STYL}, " = " + F(m_.Chi_LT, "##0.00"));
            y_ += 5;
            Obciazenie_dwuteownika(0);
            y_ += 4;
            tekst({"3,29.,", Y(y_), ",1,1.5,3.2"}, T(TEKST_DLUGOSC_ZGINANIA));
            tekst({SUB}, "y");
            tekst({BACK}, " = " + F(m_.Lycr, "####0") + " mm");
            tekst({"3"}, "     L");
            tekst({SUB}, "c");
            tekst({BACK}, " = " + F(m_.Lscr, "####0") + " mm");
            y_ += 4.5f;
            Obciazenie_dwuteownika(1);
            y_ += 4.5f;
            tekst({"3,29.,", Y(y_), ",1,1.5,3.2"}, T(TEKST_DLUGOSC_ZGINANIA));
            tekst({SUB}, "z");
            tekst({BACK}, " = " + F(m_.Lzcr, "####0") + " mm");
            y_ += 4;
            const bool stezenia = m_.Sa_stezenia_1_nie_ma_0 == -1;
            tekst({"3,3.,", Y(y_), S1},
                  stezenia ? T(TEKST_ROZSTAW) + F(m_.Lscr, "## ##0") + " mm" + " (" + obciazenie(m_.Charobcs) + ")"
                           : T(TEKST_BEZ_STEZEN));
            if (stezenia) {
                y_ += 4;
                tekst({"3,29.,", Y(y_), ",1,1.5,3.2"}, T(TEKST_MOMENTY) + ":  M");
                tekst({SUB}, "A,y");
                tekst({BACK}, " = " + F(m_.Moment_A, "## ##0.0") + " kNm" + ",  M");
                tekst({SUB}, "s,y");
                tekst({BACK}, " = " + F(m_.Moment_przesla, "## ##0.0") + " kNm" + ",  M");
                tekst({SUB}, "B,y");
                tekst({BACK}, " = " + F(m_.Moment_B, "## ##0.0") + " kNm");
            }
        } else if (rura()) {
            tekst({"3,3.,", Y(y_), S1}, T(TEKST_RURA));
            y_ += 4;
            Obciazenie_rury(0);
            y_ += 4;
            Obciazenie_rury(1);
            y_ += 5;
            tekst({"3,3.,", Y(y_), S2}, T(TEKST_RURY_NIEWRAZLIWE) + PUNKT_RUR);
        }
    }

    // Block C of scheme 1: the compression check about each axis.
    void Warunki_sciskania() {
        const float aN = std::fabs(m_.Sily[0]);
        const float NRd = m_.Wyniki_0[0];
        y_ += 4.5f;
        tekst({"3,3.,", Y(y_), S1}, T(TEKST_WARUNEK));
        for (int p = 0; p < 2; ++p) {
            const float chi = p == 0 ? m_.Chi_y : m_.Chi_z;
            if (p == 0) {
                tekst({"3,38.,,,1.5,3.2"}, " |N");
            } else {
                y_ += 4;
                tekst({"3,38.,", Y(y_)}, " |N");
            }
            tekst({SUB}, "Ed");
            tekst({BACK}, "| / N");
            tekst({SUB}, p == 0 ? "b,y,Rd" : "b,z,Rd");
            const auto r = sprawdzony(iloraz(aN, double(NRd) * chi));
            tekst({BACK}, " = " + F(aN, "###0.00") + " / " + F(chi * NRd, "####0.00") + " = " + wartosc(r));
            if (r) Jedynka(k_, std::fabs(*r), {{"N", "Ed"}, {" / N", p == 0 ? "b,y,Rd" : "b,z,Rd"}});
        }
    }

    // Block C of scheme 2: lateral-torsional buckling of a beam.
    void Warunek_zwichrzenia() {
        y_ = (y_ + 2) + 5;
        if (!(dwuteownik() || m_.Kod_przekroju == "RURP")) return;
        const auto& W = m_.Wyniki_0;
        y_ += 2;
        tekst({"3,3.,", Y(y_), ",1,1.4,3.2,,,0,0,0,400,5"}, T(TEKST_WARUNEK));
        tekst({"3,38.,,,1.5,3.2"}, "M");
        tekst({SUB}, m_.Zginanie_xz ? "y,Ed,max" : "z,Ed,max");
        tekst({BACK}, " / (M");
        tekst({SUB}, "Rd");
        tekst({BACK}, " · ");
        tekst({"3,,,1,1.5,3.2,1.,0.,0,0,0,400,2"}, "c");
        tekst({"3,,@1.1,1,1.3,2.6,1.,0.,0,0,0,400,5"}, " LT");
        tekst({"3,,@-1.1,1,1.5,3.2"}, ") = " + F(W[1], "####0.00") + " / (" + F(W[0], "####0.00") + " · " +
                                          F(W[2], "#0.00") + ") ");
        const auto r = sprawdzony(iloraz(W[1], double(W[0]) * W[2]));
        tekst({"3"}, " = " + wartosc(r));
        if (r) Jedynka(k_, *r, {{"M", m_.Zginanie_xz ? "y,Ed,max" : "z,Ed,max"}, {" / M", "b,Rd"}});
    }

    // Block C of schemes 3 and 4, and of a circular tube in bending alone:
    // 6.61 and 6.62 for every section kind; without compression they have
    // no axial term (a tension is left out, on the safe side).
    void Warunki_3_4() {
        if (rura()) m_.Chi_LT = 1.0f;  // tubes are not susceptible to lateral-torsional buckling
        y_ += 10;
        if (!(dwuteownik() || rura())) return;
        const bool zN = m_.Schemat_preta == 3;
        tekst({"3,3.,", Y(y_), S1}, T(TEKST_WARUNEK));
        Warunek_liniowy(0, zN);
        Warunek_liniowy(1, zN);
        if (!zN) {
            y_ += 5;
            const bool rozciaganie = m_.Sily[0] >= 0.01f;
            tekst({"3,3.,", Y(y_), S1},
                  m_.jezyk == 1 ? std::string("(6.61), (6.62) without the axial force term") +
                                      (rozciaganie ? ": a tension is left out, on the safe side." : " (N = 0).")
                                : std::string("(6.61), (6.62) bez członu siły podłużnej") +
                                      (rozciaganie ? ": rozciąganie pominięto, po stronie bezpiecznej." : " (N = 0)."));
        }
    }

    // One linear interaction check (p 0 about y, 1 about z); without the
    // axial term (zN false) the moment terms move left into its place.
    void Warunek_liniowy(int p, bool zN) {
        const auto& W = m_.Wyniki_0;
        const float aN = std::fabs(m_.Sily[0]);
        const float NRd = W[0], MyRd = W[4], MzRd = W[5];
        const float chi = p == 0 ? m_.Chi_y : m_.Chi_z;
        const float k1 = p == 0 ? m_.Kyy : m_.Kzy;
        const float k2 = p == 0 ? m_.Kyz : m_.Kzz;
        const auto u = sprawdzony(Wytezenie_liniowe(m_, p, zN));
        const float dx = zN ? 0.0f : -21.0f;
        auto X = [dx](std::string_view przed, float x) {
            return std::string(przed) + std::to_string(static_cast<int>(x + dx)) + ".,";
        };
        y_ += p == 0 ? 5.2f : 11.5f;
        if (zN) {
            tekst({"3,42.,", Y(y_ - NAD_KRESKA), p == 0 ? ",1,1.5,3.2" : ",,1.5,3.2"}, "|N");
            tekst({SUB}, "Ed");
            tekst({BACK}, "| ");
            linia({"1,39.,", Y(y_ - 1.1f), ",0,1"});
            linia({"1,52.,", Y(y_ - 1.1f), ",1,1"});
            if (p == 0) {
                tekst({"3,39.,", Y(y_ + 1.6f), ",1,1.5,3.2,1.,0.,0,0,0,400,2"}, "c");
                tekst({"3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5"}, " y");
                tekst({"3,,@-0.8,1,1.5,3.2"}, " · N");
                tekst({SUB}, "Rd");
                tekst({"3,54,", Y(y_), S1}, " + ");
            } else {
                tekst({"3,39.,", Y(y_ + 1.6f), ",1,1.5,3.2,1.,0.,0,0,0,400,2"}, "c");
                tekst({"3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5"}, " z");
                tekst({"3,,@-0.8,1,1.5,3.2"}, " · N");
                tekst({SUB}, "Rd");
                tekst({"3,,", Y(y_ + 1.5f), ",1,1.5,3.2"}, " ");
                tekst({"3,55,", Y(y_), S1}, " + ");
            }
        }
        tekst({X("3,", 60), Y(y_ - NAD_KRESKA), ",1,1.5,3.2"}, "k");
        tekst({SUB}, p == 0 ? " yy" : " zy");
        tekst({BACK}, " · |M");
        tekst({SUB}, " max,y,Ed");
        tekst({BACK}, "|");
        linia({X("1,", 60), Y(y_ - 1.1f), ",0,1"});
        linia({X("1,", 84), Y(y_ - 1.1f), ",1,1"});
        tekst({X("3,", 63), Y(y_ + 1.8f), p == 0 ? ",1,,3.2" : ",1,1.5,3.2"}, "M");
        tekst({SUB}, " y,Rd");
        tekst({"3,,@-0.7,1,1.5,3.2"}, " · ");
        // The chi on the baseline of the numerator's M, as the chi of the
        // first denominator stands: raised higher, it reaches the bar.
        tekst({p == 0 ? "3,,@-0.5,,1.5,3.2,,,,,,400,2" : "3,,@-0.5,,1.5,3.2,,,,,,400,2"}, "c");
        tekst({p == 0 ? "3,,@1.4,1,1.3,2.6,1.,0.,0,0,0,400,5" : "3,,@1.3,1,1.3,2.6,1.,0.,0,0,0,400,5"}, " LT");
        tekst({X("3,", 85), Y(y_), ",1,1.5,3.2"}, " + ");
        tekst({X("3,", 91), Y(y_ - NAD_KRESKA)}, "k");
        tekst({SUB}, p == 0 ? " yz" : " zz");
        tekst({BACK}, " · |M");
        tekst({SUB}, " max,z,Ed");
        tekst({BACK}, "|");
        linia({X("1,", 90), Y(y_ - 1.1f), ",0,1"});
        linia({X("1,", 114), Y(y_ - 1.1f), ",1,1"});
        if (p == 0) {
            tekst({X("3,", 98), Y(y_ + 1.9f), ",1,,3.2"}, "M");
            tekst({"3,,@1.1,1,1.3,2.6"}, "z,Rd");
            tekst({X("3,", 114) + "@-2.4,1,1.5,3.2"}, "  = ");
        } else {
            tekst({X("3,", 98), Y(y_ + 1.9f), ",1,1.5,3.2"}, "M");
            tekst({"3,,@1.,1,,2.6"}, " z,Rd");
            tekst({X("3,", 115) + "@-2.1,1,,3.2"}, " = ");
        }
        y_ += 7.5f;
        const std::string czlon_N = zN ? F(aN, "####0.0") + " / (" + F(chi, "#0.00") + " · " : std::string();
        if (p == 0) tekst({"3,29.,", Y(y_), S1}, " = " + czlon_N);
        else tekst({"3,29.,", Y(y_)}, " = " + czlon_N);
        tekst({"3"}, (zN ? F(NRd, "####0.0") + ") + " : std::string()) + F(k1, "#0.00") + " · " +
                         F(m_.Max_My, "####0.0"));
        tekst({"3"}, " / (" + F(m_.Chi_LT, "#0.00") + " · " + F(MyRd, "####0.0") + ") + ");
        tekst({"3"}, F(k2, "#0.00") + " · " + F(m_.Max_Mz, "####0.0") + " / " + F(MzRd, "####0.0"));
        tekst({"3"}, " = " + wartosc(u));
        if (u) Jedynka(k_, *u, Wzor(m_, p == 0 ? "(6.61)" : "(6.62)"));
    }
};

}  // namespace

void Pisz_statecznosc(Kontekst& k) { Statecznosc(k).Pisz(); }

std::optional<Werdykt> Werdykt_elementu(const core::Model& m) {
    if (m.Zadanie != 1) return std::nullopt;
    const int s = m.Schemat_preta;
    const std::string& kod = m.Kod_przekroju;
    const bool dwuteownik = kod == "DTWA" || kod == "DTSS";
    const auto& W = m.Wyniki_0;
    // The larger of two checks; none when either cannot be formed.
    auto wiekszy = [](std::optional<float> a, const char* na, std::optional<float> b,
                      const char* nb) -> std::optional<Werdykt> {
        if (!a || !b) return std::nullopt;
        return *b > *a ? Werdykt{*b, nb} : Werdykt{*a, na};
    };
    if (s == 1) {
        const double N = std::fabs(m.Sily[0]);
        return wiekszy(iloraz(N, double(W[0]) * m.Chi_y), "(6.46) y", iloraz(N, double(W[0]) * m.Chi_z), "(6.46) z");
    }
    if (s == 2 && kod != "RURA") {
        if (!(dwuteownik || kod == "RURP")) return std::nullopt;
        const auto u = iloraz(W[1], double(W[0]) * W[2]);
        if (!u) return std::nullopt;
        return Werdykt{*u, "(6.54)"};
    }
    if (s >= 2 && s <= 4 && (dwuteownik || kod == "RURA" || kod == "RURP")) {
        const bool zN = s == 3;
        return wiekszy(Wytezenie_liniowe(m, 0, zN), "(6.61)", Wytezenie_liniowe(m, 1, zN), "(6.62)");
    }
    return std::nullopt;
}

}  // namespace report::Vq_Wyniki
