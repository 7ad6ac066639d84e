/*
 * Holds the girder chooser's tables of rolled I-section families and of welded or built-up shapes,
 * works out the second moments of a dimensioned shape from its rectangular plates, and checks and
 * records the chooser's OK into the model. A rolled choice goes through Wiersz_rygla, which finds
 * the catalogue row of the list position (for DHin.WAL families through Blok_dhin) and reads Iy
 * and Iz from it. A dimensioned shape goes through Wymiary_dozwolone and then Momenty_ksztaltu.
 * Zatwierdz_rygiel reads the girder kind from element 1 of WSKr and the code from Kod_rygla, both
 * set before the OK. It writes the descriptor, the moments and Rygiel_zatwierdzony only after
 * every check on its path has passed.
 */
#include "choosers/rygiel.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/numbers.h"
#include "core/pole_liczby.h"
#include "core/port.h"
#include "section/properties.h"

namespace choosers {

namespace {

// Used for the tube's moment and for the quarter-circle corner arc length of the rurp centre-line
// model.
constexpr double PI = 3.14159265358979323846;

// A plate of the section: x0..x1 across, y0..y1 up (mm).
struct Plyta {
    double x0, x1, y0, y1;
    double A() const { return (x1 - x0) * (y1 - y0); }
    double xc() const { return (x0 + x1) / 2; }
    double yc() const { return (y0 + y1) / 2; }
};

// Running sums over signed plates: znak +1 adds a plate, -1 takes away an overlap that was added
// twice. Ixx and Iyy are taken about the frame axes through the origin, so momenty_plyt moves them
// to the centroid only at the end.
struct Sumy {
    double A = 0, Sx = 0, Sy = 0;  // area and first moments
    double Ixx = 0, Iyy = 0;       // second moments about the frame axes
    void dodaj(const Plyta& p, double znak) {
        const double b = p.x1 - p.x0, h = p.y1 - p.y0, a = p.A();
        A += znak * a;
        Sx += znak * a * p.yc();
        Sy += znak * a * p.xc();
        // Each plate's own b h³/12 about its centre, plus the parallel-axis term a yc², moves it
        // onto the x axis. Iyy does the same across the plate with h b³/12 and xc.
        Ixx += znak * (b * h * h * h / 12 + a * p.yc() * p.yc());
        Iyy += znak * (h * b * b * b / 12 + a * p.xc() * p.xc());
    }
};

// The second moments through the centroid of the union of two sets of
// plates, each set without overlaps of its own: the overlaps of the two
// sets are counted once.
std::optional<Momenty> momenty_plyt(const std::vector<Plyta>& a, const std::vector<Plyta>& b = {}) {
    Sumy s;
    for (const Plyta& p : a) s.dodaj(p, 1);
    for (const Plyta& p : b) s.dodaj(p, 1);
    // Every plate of a is paired with every plate of b. Their intersection rectangle is subtracted
    // once when both its width and its height are positive, so plates that only touch are skipped.
    // Example for krz1 with h 150 and t 8: 1200 + 1200 − 64 = 2336 mm².
    for (const Plyta& p : a)
        for (const Plyta& q : b) {
            Plyta w{std::max(p.x0, q.x0), std::min(p.x1, q.x1), std::max(p.y0, q.y0), std::min(p.y1, q.y1)};
            if (w.x1 > w.x0 && w.y1 > w.y0) s.dodaj(w, -1);
        }
    // A zero or negative total area gives no section, and the negated test also refuses NaN.
    if (!(s.A > 0)) return std::nullopt;
    const double yc = s.Sx / s.A, xc = s.Sy / s.A;
    Momenty m;
    // The parallel-axis theorem takes the moments back to the centroid, then dividing by 1e4 turns
    // mm⁴ into cm⁴. Iy comes from Ixx, so it is the moment about the horizontal axis. Example dtss
    // 300, 200, 15, 9: the flanges give 2 × (56250 + 3000 × 142.5²) and the web 9 × 270³/12,
    // 136712250 mm⁴ in all, so Iy ≈ 13671 cm⁴.
    m.Iy = (s.Ixx - s.A * yc * yc) / 1e4;
    m.Iz = (s.Iyy - s.A * xc * xc) / 1e4;
    if (!(m.Iy > 0 && m.Iz > 0)) return std::nullopt;
    return m;
}

// A doubly symmetric I: flanges b x tf, web tw, height h, centred.
std::vector<Plyta> dwuteownik(double h, double b, double tf, double tw) {
    return {{-b / 2, b / 2, h / 2 - tf, h / 2},
            {-tw / 2, tw / 2, -h / 2 + tf, h / 2 - tf},
            {-b / 2, b / 2, -h / 2, -h / 2 + tf}};
}

// The same I turned a quarter turn.
std::vector<Plyta> obrocony(const std::vector<Plyta>& p) {
    std::vector<Plyta> w;
    for (const Plyta& q : p) w.push_back({q.y0, q.y1, q.x0, q.x1});
    return w;
}

}  // namespace

// The fields follow the order of Rodzina_rygla: menu item, captions, code, prefix, N, list width,
// family number and DHin flag. The table is a function-local static, so the pointers
// Rodzina_rygla_kodu hands out stay valid.
const std::array<Rodzina_rygla, 17>& Rodziny_rygla() {
    static const std::array<Rodzina_rygla, 17> R{{
        {"mnuDwutnorm", "I-Norm.", "Dwuteownik normalny", "dnor", "", 4, 1100, 1, false},
        {"mnuDwutpoc", "I-Pocien.", "Dwuteownik pocieniony", "dnop", "", 5, 1100, 2, false},
        {"mnuDwutipe", "IPE", "Dwuteownik IPE", "dipe", "IPE", 3, 1100, 3, false},
        {"mnuIPEAA", "IPEAA", "Dwuteow. IPE AA", "dipa", "IPE ", 10, 2300, 4, true},
        {"mnuHEA", "HEA", "Dwuteownik HEA", "dhea", " HEA", 4, 1400, 5, false},
        {"mnuHEB", "HEB", "Dwuteownik HEB", "dheb", " HEB", 4, 1500, 4, false},
        {"mnuHEC", "HEC", "Dwuteownik HEC", "dhec", " HEC", 4, 1500, 4, true},
        {"mnuHEAA", "HEAA", "Dwuteownik HEAA", "dhaa", " HEAA", 4, 1550, 6, false},
        {"mnuHEM", "HEM", "Dwuteownik HEM", "dhem", " HEM", 4, 1550, 7, false},
        {"mnuBS_UB", "BS-UB", "Dwuteownik BS-UB", "dwbs", "BS-UB", 12, 2200, 4, true},
        {"mnuBS_UC", "BS-UC", "Dwuteownik BS-UC", "dbs2", "BS-UC", 12, 2200, 4, true},
        {"mnuJIS", "JIS", "Dwuteownik JIS", "djis", "JIS", 11, 1800, 4, true},
        {"mnuWASTM", "W(ASTM)", "Dwuteow. ASTMC", "dwuw", "", 16, 2300, 4, true},
        {"mnuHD", "HD", "Dwuteownik HD", "dthd", "HD", 9, 1700, 4, true},
        {"mnuHL", "HL", "Dwuteownik HL", "dhlx", " HL", 8, 1750, 8, false},
        {"mnuHP", "HP", "Dwuteownik HP", "dthp", "HP", 8, 1700, 4, true},
        // The other HE sections are the first block of DHin.WAL.
        {"mnuHEin", "inne HE", "Dwuteownik HE", "dhin", " HE", 8, 1750, 9, true},
    }};
    return R;
}

const Rodzina_rygla* Rodzina_rygla_kodu(const std::string& kod) {
    for (const Rodzina_rygla& r : Rodziny_rygla())
        if (kod == r.kod) return &r;
    return nullptr;
}

// The DHin flag picks the filler: a block of the combined file for z_dhin families, otherwise the
// file named by the code.
Lista_profili Wypelnij_liste_rygla(core::Model& m, const Rodzina_rygla& r) {
    return r.z_dhin ? choosers::Wypelnij_blok_dhin(m, r.kod, r.prefiks, r.N)
                    : choosers::Wypelnij_rodzine(m, r.kod, r.prefiks, r.N);
}

// Each entry holds its picture index, shape number and code, then its fields with label, default
// text and accepted mm range. sksc and krtw have no fields, which marks them as built-up shapes.
// Only rura has picture -1.
const std::vector<Ksztalt_rygla>& Ksztalty_rygla() {
    static const std::vector<Ksztalt_rygla> K{
        {-1, 3, "rura", {{"Średnica D[mm]", "200", 20, 2000}, {"Grubość ścianki t[mm]", "8", 2, 30}}},
        {0,
         1,
         "dtss",
         {{"Wysokość profilu h[mm]", "300", 15, 2500},
          {"Szerokość półki bf[mm]", "200", 20, 1000},
          {"Grubość półki tf[mm]", "15", 3, 30},
          {"Grubość środnika tw[mm]", "9", 3, 30}}},
        {1,
         2,
         "dtsn",
         {{"Wysokość profilu h[mm]", "300", 15, 2500},
          {"Szerokość półki górnej bf[mm]", "200", 20, 1000},
          {"Grubość półki górnej tf[mm]", "15", 3, 30},
          {"Grubość środnika tw[mm]", "9", 3, 30},
          {"Szerokość półki dolnej bf2[mm]", "200", 20, 1000},
          {"Grubość półki dolnej tf2[mm]", "20", 3, 30}}},
        {2, 4, "krz1", {{"Wysokość h [mm]", "150", 15, 600}, {"Grubość t [mm]", "8", 2, 30}}},
        {3,
         5,
         "rurp",
         {{"Wysokość profilu h[mm]", "300", 20, 2000},
          {"Szerokość profilu bf[mm]", "200", 15, 1500},
          {"Grubość ścianek tf[mm]", "6", 3, 30},
          {"Promień wewnętrzny r[mm]", "10", 1, 100}}},
        {4,
         6,
         "teos",
         {{"Wysokość profilu h[mm]", "150", 15, 1000},
          {"Szerokość półki bf[mm]", "300", 20, 1500},
          {"Grubość półki tf[mm]", "15", 3, 30},
          {"Grubość środnika tw[mm]", "9", 3, 30}}},
        {5,
         7,
         "skrz",
         {{"Wysokość profilu h[mm]", "300", 50, 2000},
          {"Szerokość półek bf[mm]", "300", 50, 2000},
          {"Grubość półek tf[mm]", "12", 3, 30},
          {"Szerokość skrzynki b[mm]", "250", 30, 2500},
          {"Grubość środników tw[mm]", "10", 3, 30}}},
        {6, 8, "sksc", {}},
        {7, 9, "krtw", {}},
        {8,
         10,
         "krts",
         {{"Wysokość przekroju h[mm]", "500", 100, 2500},
          {"Szerokość półek bf[mm]", "200", 40, 1000},
          {"Grubość półek tf[mm]", "12", 3, 30},
          {"Grubość środników tw[mm]", "5", 3, 30}}},
    };
    return K;
}

// A linear search by code; rolled family codes, like any other unknown code, give nullptr.
const Ksztalt_rygla* Ksztalt_kodu(const std::string& kod) {
    for (const Ksztalt_rygla& k : Ksztalty_rygla())
        if (kod == k.kod) return &k;
    return nullptr;
}

const Ksztalt_rygla* Ksztalt_obrazka(int obrazek) {
    // A negative index matches nothing, so the menu tube with picture -1 is never returned by
    // picture.
    if (obrazek < 0) return nullptr;
    for (const Ksztalt_rygla& k : Ksztalty_rygla())
        if (k.obrazek == obrazek) return &k;
    return nullptr;
}

std::optional<Momenty> Momenty_ksztaltu(const std::string& kod, const std::vector<double>& w) {
    // ok(n) holds for exactly n dimensions, each finite and above zero, so a NaN or an infinity
    // fails here.
    auto ok = [&](std::size_t n) {
        if (w.size() != n) return false;
        for (double v : w)
            if (!(std::isfinite(v) && v > 0)) return false;
        return true;
    };
    if (kod == "rura") {
        // The wall must leave a bore (2t < D). Example D 200, t 8: d = 184, and π (200⁴ − 184⁴)/64
        // ≈ 22274500 mm⁴, about 2227 cm⁴ about either axis.
        if (!ok(2) || !(2 * w[1] < w[0])) return std::nullopt;
        const double D = w[0], d = w[0] - 2 * w[1];
        const double I = PI * (std::pow(D, 4) - std::pow(d, 4)) / 64 / 1e4;
        return Momenty{I, I};
    }
    if (kod == "dtss") {
        if (!ok(4)) return std::nullopt;
        const double h = w[0], bf = w[1], tf = w[2], tw = w[3];
        // The flanges must not meet (2 tf < h), and the web must be no wider than the flange.
        if (!(2 * tf < h && tw <= bf)) return std::nullopt;
        return momenty_plyt(dwuteownik(h, bf, tf, tw));
    }
    if (kod == "dtsn") {
        if (!ok(6)) return std::nullopt;
        const double h = w[0], bf = w[1], tf = w[2], tw = w[3], bf2 = w[4], tf2 = w[5];
        if (!(tf + tf2 < h && tw <= bf && tw <= bf2)) return std::nullopt;
        return momenty_plyt(
            {{-bf / 2, bf / 2, h - tf, h}, {-tw / 2, tw / 2, tf2, h - tf}, {-bf2 / 2, bf2 / 2, 0, tf2}});
    }
    if (kod == "krz1") {
        if (!ok(2)) return std::nullopt;
        const double h = w[0], t = w[1];
        if (!(t < h)) return std::nullopt;
        // The cross is built as two crossing plates, one upright and one lying. Passing them as
        // two sets means their shared t × t square is taken away once.
        return momenty_plyt({{-t / 2, t / 2, -h / 2, h / 2}}, {{-h / 2, h / 2, -t / 2, t / 2}});
    }
    if (kod == "rurp") {
        if (!ok(4)) return std::nullopt;
        // The centre-line model of the section properties: corner arcs of
        // radius a = t/2 + r, straight walls Hs and Bs between them.
        const double h = w[0], b = w[1], t = w[2], r = w[3];
        // Both straight walls must stay positive, so h and b must each exceed 2 (t + r).
        if (!(h > 2 * (t + r) && b > 2 * (t + r))) return std::nullopt;
        const double a = t / 2 + r, L = PI * a / 2;
        // Example with the defaults h 300, b 200, t 6, r 10: a = 13, Hs = 268, Bs = 168 and L ≈
        // 20.4 mm. Bezwladnosc_RURP takes floats, and passing Bs and Hs swapped gives the moment
        // about the other axis.
        const float Hs = static_cast<float>(h - t - 2 * a), Bs = static_cast<float>(b - t - 2 * a);
        const float ft = static_cast<float>(t), fa = static_cast<float>(a), fL = static_cast<float>(L);
        return Momenty{section::Bezwladnosc_RURP(ft, Hs, Bs, fa, fL), section::Bezwladnosc_RURP(ft, Bs, Hs, fa, fL)};
    }
    if (kod == "teos") {
        if (!ok(4)) return std::nullopt;
        const double h = w[0], bf = w[1], tf = w[2], tw = w[3];
        if (!(tf < h && tw <= bf)) return std::nullopt;
        // The tee stands on its web from y 0 with the flange on top, and the flange must leave
        // some web (tf < h).
        return momenty_plyt({{-bf / 2, bf / 2, h - tf, h}, {-tw / 2, tw / 2, 0, h - tf}});
    }
    if (kod == "skrz") {
        if (!ok(5)) return std::nullopt;
        // b: the distance between the outer faces of the two webs.
        const double h = w[0], bf = w[1], tf = w[2], b = w[3], tw = w[4];
        // The flanges must not meet, the two webs must not meet, and the box must fit within the
        // flange width.
        if (!(2 * tf < h && 2 * tw < b && b <= bf)) return std::nullopt;
        // Two full-width flanges, with two webs between them at the outer faces ±b/2; none of the
        // four plates overlap.
        return momenty_plyt({{-bf / 2, bf / 2, h / 2 - tf, h / 2},
                             {-bf / 2, bf / 2, -h / 2, -h / 2 + tf},
                             {-b / 2, -b / 2 + tw, -h / 2 + tf, h / 2 - tf},
                             {b / 2 - tw, b / 2, -h / 2 + tf, h / 2 - tf}});
    }
    if (kod == "krts") {
        if (!ok(4)) return std::nullopt;
        // One I upright, the same I lying across it; where the two meet
        // the steel is counted once.
        const double h = w[0], bf = w[1], tf = w[2], tw = w[3];
        // bf <= h keeps the lying I's flange width within the upright I's height.
        if (!(2 * tf < h && tw <= bf && bf <= h)) return std::nullopt;
        auto pion = dwuteownik(h, bf, tf, tw);
        return momenty_plyt(pion, obrocony(pion));
    }
    // Any other code, including the built-up sksc and krtw, has no dimensioned moments.
    return std::nullopt;
}

bool Wymiary_dozwolone(const Ksztalt_rygla& k, const std::vector<double>& w) {
    // A value count different from the shape's field count fails first, which keeps the index
    // tests below in range.
    if (w.size() != k.pola.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (!(w[i] >= k.pola[i].min && w[i] <= k.pola[i].max)) return false;
    const std::string kod = k.kod;
    // For the box, w[4] is tw, w[3] is b and w[1] is bf, so the test is 2 tw + b < bf; the
    // defaults give 270 < 300.
    if (kod == "skrz" && !(2 * w[4] + w[3] < w[1])) return false;
    // For the cross, w[1] is bf and w[0] is h.
    if (kod == "krts" && !(w[1] <= w[0])) return false;
    return true;
}

std::optional<section::Wiersz_dwuteownika> Wiersz_rygla(const core::Model& m, const std::string& kod, int pozycja,
                                                        std::string* blad) {
    const Rodzina_rygla* r = Rodzina_rygla_kodu(kod);
    // An unknown code or a position below 1 returns empty and leaves blad untouched.
    if (!r || pozycja < 1) return std::nullopt;
    const std::string plik = r->z_dhin ? "DHin.WAL" : kod + ".WAL";
    auto w = Czytaj_plik_katalogu(plik, blad, m.jezyk);
    if (!w) return std::nullopt;
    const int dane = static_cast<int>(w->size()) - 2;
    int wiersz = pozycja;
    if (r->z_dhin) {
        // For a DHin.WAL family the list position counts within its block, so the row is pominiete
        // + position. Example: a block that skips 10 rows, at position 3, gives data row 13.
        auto blok = Blok_dhin(m, kod, dane, blad);
        if (!blok) return std::nullopt;
        if (pozycja > blok->liczba) {
            if (blad)
                *blad = m.jezyk == 1
                            ? "The family " + kod + " of the file " + plik + " has no position " +
                                  std::to_string(pozycja) + "."
                            : "Rodzina " + kod + " pliku " + plik + " nie ma pozycji " + std::to_string(pozycja) + ".";
            return std::nullopt;
        }
        wiersz = blok->pominiete + pozycja;
    }
    // Checked for both kinds: a family file shorter than the chosen position fails here, and so
    // does a block that runs past the end of the file.
    if (wiersz > dane) {
        if (blad)
            *blad = m.jezyk == 1 ? "The catalogue file " + plik + " has no row " + std::to_string(wiersz) + "."
                                 : "Plik katalogu " + plik + " nie ma wiersza " + std::to_string(wiersz) + ".";
        return std::nullopt;
    }
    section::Wiersz_dwuteownika d;
    std::string powod;
    if (!section::Czytaj_wiersz_dwuteownika((*w)[static_cast<std::size_t>(wiersz) + 1], d, &powod)) {
        if (blad)
            *blad = (m.jezyk == 1 ? "The catalogue file " + plik + ", row " : "Plik katalogu " + plik + ", wiersz ") +
                    std::to_string(wiersz) + ": " + powod;
        return std::nullopt;
    }
    return d;
}

std::string Tekst_brak_typu(int jezyk) {
    return jezyk == 1 ? "You have to choose a cross-section type\r\n(use the menu Section)"
                      : "Musisz wskazać typ przekroju\r\n(użyj menu Przekrój)";
}
std::string Tekst_brak_profilu(int jezyk) {
    return jezyk == 1 ? "You have to choose a profile!" : "Musisz wybrać profil!";
}

namespace {

// Reads a descriptor element as an int: an int16 as it is, a float truncated toward zero, and any
// other alternative as 0.
int element(const core::Tagged& t) {
    if (const auto* i = std::get_if<core::int16>(&t)) return *i;
    if (const auto* f = std::get_if<float>(&t)) return static_cast<int>(*f);
    return 0;
}

// Shows the refusal with the chooser's title and an exclamation icon, then returns false. That
// lets a check end Zatwierdz_rygiel with return komunikat(...).
bool komunikat(core::Port& port, const core::Model& m, const std::string& tekst) {
    port.komunikat(tekst, Tytul_wyboru(m.jezyk), core::Ikona::Wykrzyknik);
    return false;
}

// Zero moments and a flag of 0 mark a girder that has no second moments from this chooser.
void bez_momentow(core::Model& m) {
    m.Jy_rygla = 0;
    m.Jz_rygla = 0;
    m.Rygiel_ma_momenty = 0;
}

// Channel, angle and tee codes: the rolled kind accepts them with their list position alone,
// reading no catalogue row and giving no moments.
bool kod_bez_pliku(const std::string& kod) {
    static const char* const K[] = {"cnor", "ceko", "cnop", "crow", "cAST", "krow", "kroA",
                                    "kroB", "knro", "tnor", "tipe", "tnop", "theb", "twys"};
    for (const char* k : K)
        if (kod == k) return true;
    return false;
}

}  // namespace

// Example: "Grubość półki tf[mm]" gives "Grubość półki tf" in Polish and "tf" in English. A label
// without a bracket keeps its whole text, and a single word is returned whole.
std::string Nazwa_pola(const Pole_wymiaru& p, int jezyk) {
    std::string e = p.etykieta;
    const auto nawias = e.find('[');
    if (nawias != std::string::npos) e.erase(nawias);
    while (!e.empty() && e.back() == ' ') e.pop_back();
    if (jezyk != 1) return e;
    // In English the symbol alone: the last word of the label.
    const auto spacja = e.rfind(' ');
    return spacja == std::string::npos ? e : e.substr(spacja + 1);
}

bool Zatwierdz_rygiel(core::Model& m, core::Port& port, int wybrany_wiersz, const std::vector<std::string>& pola) {
    // Kind 0 means no type has been chosen yet.
    const int rodzaj = element(m.WSKr[1]);
    const std::string kod = m.Kod_rygla;
    if (rodzaj == 0) return komunikat(port, m, Tekst_brak_typu(m.jezyk));

    // zlozony stays set only for a built-up shape, that is, one with no fields.
    const Ksztalt_rygla* zlozony = Ksztalt_kodu(kod);
    if (zlozony && !zlozony->pola.empty()) zlozony = nullptr;
    // Kind 3 keeps its moments only when a built-up shape was chosen, a row is in element 4 and
    // the moments are marked present.
    if (rodzaj == 3 && zlozony && element(m.WSKr[4]) >= 1 && m.Rygiel_ma_momenty == -1) {
        // A multi-branch girder built up of two rolled profiles chosen in
        // the built-up chooser: its second moments are those the chooser
        // worked out and showed.
        m.WSKr[2] = static_cast<core::int16>(20 + zlozony->numer);
    } else if (rodzaj == 3) {
        // A multi-branch girder with no profile chosen: its section is not
        // dimensioned here, so it has no second moment to give.
        bez_momentow(m);
    } else if (rodzaj == 1) {
        if (const Rodzina_rygla* r = Rodzina_rygla_kodu(kod)) {
            // wybrany_wiersz is the 0-based list index; the row read and stored is index + 1, the
            // number the choosers store.
            if (wybrany_wiersz < 0) return komunikat(port, m, Tekst_brak_profilu(m.jezyk));
            std::string blad;
            auto w = Wiersz_rygla(m, r->kod, wybrany_wiersz + 1, &blad);
            // The reason from Wiersz_rygla names the file and row; the generic "Inny błąd" is
            // shown only when that reason is empty.
            if (!w) return komunikat(port, m, blad.empty() ? "Inny błąd" : blad);
            // Recorded only after the row was read, so a failed read leaves the descriptor as it
            // was.
            m.WSKr[4] = static_cast<core::int16>(wybrany_wiersz + 1);
            m.Jy_rygla = static_cast<float>(w->Iy);
            m.Jz_rygla = static_cast<float>(w->Iz);
            m.Rygiel_ma_momenty = -1;
        } else if (kod_bez_pliku(kod)) {
            if (wybrany_wiersz < 0) return komunikat(port, m, Tekst_brak_profilu(m.jezyk));
            m.WSKr[4] = static_cast<core::int16>(wybrany_wiersz + 1);
            bez_momentow(m);
        } else {
            // In the rolled kind, a code found neither in the family table nor in kod_bez_pliku is
            // refused as no type.
            return komunikat(port, m, Tekst_brak_typu(m.jezyk));
        }
    } else {
        // Every kind other than 0, 1 and 3 is treated as a welded or built-up shape, looked up by
        // its code.
        const Ksztalt_rygla* k = Ksztalt_kodu(kod);
        if (!k) return komunikat(port, m, Tekst_brak_typu(m.jezyk));
        if (k->pola.empty()) {
            // Built up of two rolled profiles: the profile comes from the
            // built-up chooser, which leaves its row in element 4 and the
            // girder's second moments, worked out from the profile's row.
            if (element(m.WSKr[4]) < 1) return komunikat(port, m, Tekst_brak_profilu(m.jezyk));
            m.WSKr[2] = static_cast<core::int16>(20 + k->numer);
            // Moments left by the built-up chooser (flag -1) are kept; otherwise the moment values
            // are zeroed.
            if (m.Rygiel_ma_momenty != -1) bez_momentow(m);
        } else {
            // Every field is read and checked before anything is recorded.
            std::vector<double> wym;
            for (std::size_t i = 0; i < k->pola.size(); ++i) {
                // A field missing from pola is read as empty text.
                const std::string tekst = i < pola.size() ? pola[i] : std::string();
                // Text that Przecinek_dwuznaczny flags against the system decimal separator is
                // refused, with the field's name and the explanation from Tekst_przecinka.
                if (core::Przecinek_dwuznaczny(tekst, core::separator_dziesietny()))
                    return komunikat(port, m,
                                     Nazwa_pola(k->pola[i], m.jezyk) + ": " + core::Tekst_przecinka(tekst, m.jezyk));
                auto v = core::Czytaj_pole(tekst);
                if (!v)
                    return komunikat(
                        port, m,
                        Nazwa_pola(k->pola[i], m.jezyk) + ": " +
                            (m.jezyk == 1 ? "the text typed is not a number" : "wpisany tekst nie jest liczbą"));
                wym.push_back(*v);
            }
            // A range failure and a shape that yields no section both give the same range message.
            if (!Wymiary_dozwolone(*k, wym)) return komunikat(port, m, TEKST_ZAKRES);
            auto mom = Momenty_ksztaltu(k->kod, wym);
            if (!mom) return komunikat(port, m, TEKST_ZAKRES);
            m.WSKr[2] = static_cast<core::int16>(20 + k->numer);
            // Dimensions go from mm to cm into elements 3 onward, in field order. Example: h 300
            // mm stores 30 in element 3. A six-field dtsn fills elements 3 to 8.
            for (std::size_t i = 0; i < wym.size(); ++i) m.WSKr[3 + i] = static_cast<float>(wym[i] / 10);
            m.Jy_rygla = static_cast<float>(mom->Iy);
            m.Jz_rygla = static_cast<float>(mom->Iz);
            m.Rygiel_ma_momenty = -1;
        }
    }
    // Only paths that recorded a choice reach this point; every refusal has already returned
    // false.
    m.Rygiel_zatwierdzony = -1;
    return true;
}

}  // namespace choosers
