/*
 * Reads and writes the 37-line settings file by position. Tekst_ustawien turns the model into
 * text, one line per item, and czytniki supplies one reader per line that parses that line back
 * into the same model fields. Linia lays numbers out in print zones of 14 columns, and Czytnik
 * reads them back as items separated by blanks or commas; do_int16 and do_float reject values that
 * do not fit. The section dimensions travel through the grid Ustawienia.W: pakuj_wymiary copies
 * them in before writing, and rozpakuj_wymiary copies them out after reading or resetting. A line
 * that fails to read is replaced by the same line of the defaults, which come from writing a
 * default model, and the caller gets the list of those lines.
 */
#include "settings.h"

#include <cmath>
#include <functional>
#include <optional>

#include "files.h"
#include "model.h"
#include "numbers.h"
#include "port.h"
#include "stal_uzytkownika.h"

namespace core {

namespace {

using core::int16;
using core::Model;

// Width of one print zone in columns. Linia starts each item after the first at the next multiple
// of it, and the steel line's fallback reader cuts the line at these boundaries.
constexpr int kZone = 14;
// Number of lines in the file. czytniki has one reader per line, and Czytaj_ustawienia_z_wierszy
// reads exactly this many, ignoring any further lines.
constexpr int kLines = 37;

// Builds one line of print zones.
class Linia {
public:
    // A number written as a number: a sign place (blank or "-") in front
    // and one blank after.
    template <typename T>
    Linia& liczba(T v) {
        std::string s = core::liczba_krotka(v);
        // A non-negative number gets a leading blank, so its digits start where a negative
        // number's digits would; a number that prints as "12" becomes the item " 12 ".
        if (s[0] != '-') s.insert(s.begin(), ' ');
        return pole(s + " ");
    }
    Linia& calkowita(long v) { return liczba(static_cast<double>(v)); }
    Linia& pole(const std::string& s) {
        if (!tekst_.empty()) {
            // Columns count characters, not bytes.
            size_t cols = kolumny(tekst_);
            // The first zone boundary strictly after the current column: text 3 columns long moves
            // on to column 14, and text exactly 14 columns long moves on to 28, so items are
            // always separated by at least one blank.
            size_t next = (cols / kZone + 1) * kZone;
            tekst_.append(next - cols, ' ');
        }
        tekst_ += s;
        if (tekst_.empty()) tekst_ = " ";  // an empty first item still opens the line
        return *this;
    }
    std::string str() const { return tekst_; }

private:
    static size_t kolumny(const std::string& s) {
        size_t n = 0;
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte Polish
        // letter takes one column.
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }
    std::string tekst_;
};

// Reads the items of one line: numbers end at a blank, a comma or the
// line end; leading blanks are skipped.
class Czytnik {
public:
    // Keeps a reference to the line, which must outlive the reader; p_ is the position of the next
    // unread character.
    explicit Czytnik(const std::string& s) : s_(s) {}
    // An empty item gives nullopt, so a line that ends early or holds two commas in a row fails at
    // that item. One comma after an item is consumed, so "3000,1" and "3000 1" read the same.
    std::optional<double> liczba() {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
        size_t start = p_;
        while (p_ < s_.size() && s_[p_] != ' ' && s_[p_] != ',') ++p_;
        std::string item = s_.substr(start, p_ - start);
        if (p_ < s_.size() && s_[p_] == ',') ++p_;
        if (item.empty()) return std::nullopt;
        return core::parsuj_liczbe(item);
    }
    // The trailing text, its control characters already blanks (as the
    // writer will put them), trimmed: what is kept is what is written back.
    std::string reszta() {
        // The rest of the line is consumed, so any liczba call after this returns nullopt.
        std::string r = Jeden_wiersz(std::string_view(s_).substr(p_));
        const size_t first = r.find_first_not_of(' ');
        r.erase(0, first == std::string::npos ? r.size() : first);
        while (!r.empty() && r.back() == ' ') r.pop_back();
        p_ = s_.size();
        return r;
    }

private:
    const std::string& s_;
    size_t p_ = 0;
};

// Rounds to the nearest integer and fails unless the result fits int16: 32767.4 reads as 32767,
// while 32767.6 rounds to 32768 and fails. A missing item, NaN or infinity also fail.
bool do_int16(std::optional<double> v, int16& out) {
    if (!v || !std::isfinite(*v)) return false;
    double r = std::nearbyint(*v);  // halves to the even neighbour
    if (r < -32768 || r > 32767) return false;
    out = static_cast<int16>(r);
    return true;
}
// Fails on a missing item, a non-finite value, or a magnitude above 3.4e38, which would not fit a
// float.
bool do_float(std::optional<double> v, float& out) {
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38) return false;
    out = static_cast<float>(*v);
    return true;
}

// Copies the current section's dimensions into W before writing. Only DTSS, RURP and RURA store
// anything, so for the other codes W keeps what it held. A circular tube puts its D in W[2][1] and
// its wall in W[1][4], which are the same slots as the rectangular tube's h and the DTSS tw.
void pakuj_wymiary(Model& m) {
    auto& W = m.Ustawienia.W;
    const auto& d = m.Wymiary;
    if (m.Kod_przekroju == "DTSS") {
        W[1][1] = d.Wym_h;
        W[1][2] = d.Wym_b;
        W[1][3] = d.Wym_tf;
        W[1][4] = d.Wym_tw;
    } else if (m.Kod_przekroju == "RURP") {
        W[2][1] = d.Wym_h;
        W[2][2] = d.Wym_b;
        W[2][3] = d.Wym_tf;
        W[2][4] = d.Wym_r;
    } else if (m.Kod_przekroju == "RURA") {
        W[2][1] = d.Wym_h;
        W[1][4] = d.Wym_tw;
    }
}

void rozpakuj_wymiary(Model& m) {
    const auto& W = m.Ustawienia.W;
    auto& d = m.Wymiary;
    const std::string& k = m.Kod_przekroju;
    if (k == "DTSS" || k == "DTWA" || k == "CSPA" || k == "CWAL") {
        d.Wym_h = W[1][1];
        d.Wym_b = W[1][2];
        d.Wym_tf = W[1][3];
    } else if (k == "RURP") {
        d.Wym_h = W[2][1];
        d.Wym_b = W[2][2];
        d.Wym_tf = W[2][3];
    } else if (k == "RURA") {
        d.Wym_h = W[2][1];
    }
    d.Wym_tw = W[1][4];
    d.Wym_r = W[2][4];
}

// One reader per line (index 0 = line 1). Each returns false when the
// line does not read; it then assigns nothing.
using LineReader = std::function<bool(Model&, const std::string&)>;

// int1, flt1 and w read the first item of a line into one field. tekst keeps the whole line and
// never fails, and skip accepts the label lines. The multi-item readers parse every item into
// locals first and assign only when all of them have read.
std::vector<LineReader> czytniki() {
    std::vector<LineReader> r(kLines);
    auto int1 = [](int16 Model::*f) {
        return [f](Model& m, const std::string& s) {
            Czytnik c(s);
            int16 v;
            if (!do_int16(c.liczba(), v)) return false;
            m.*f = v;
            return true;
        };
    };
    auto flt1 = [](float Model::*f) {
        return [f](Model& m, const std::string& s) {
            Czytnik c(s);
            float v;
            if (!do_float(c.liczba(), v)) return false;
            m.*f = v;
            return true;
        };
    };
    auto tekst = [](std::string Model::*f) {
        return [f](Model& m, const std::string& s) {
            m.*f = s;
            return true;
        };
    };
    auto w = [](int row, int col) {
        return [row, col](Model& m, const std::string& s) {
            Czytnik c(s);
            float v;
            if (!do_float(c.liczba(), v)) return false;
            m.Ustawienia.W[row][col] = v;
            return true;
        };
    };
    auto skip = [](Model&, const std::string&) { return true; };

    // Only 0 or 1 is accepted as the language.
    r[0] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 v;
        if (!do_int16(c.liczba(), v) || (v != 0 && v != 1)) return false;
        m.jezyk = v;
        return true;
    };
    // Any non-zero number sets the colour flag to -1; the writer always writes 0 on this line.
    r[1] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        auto v = c.liczba();
        if (!v) return false;
        m.BW0_Color1 = *v != 0 ? -1 : 0;
        return true;
    };
    r[2] = int1(&Model::Numer_strony_do_druku);
    r[3] = tekst(&Model::Tytul_1);
    r[4] = tekst(&Model::Tytul_2);
    // Profile types outside 1..17 fail.
    r[5] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 v;
        if (!do_int16(c.liczba(), v) || v < 1 || v > 17) return false;
        m.Typ_profilu = v;
        return true;
    };
    r[6] = int1(&Model::Rozmiar_profilu);
    // Indexes 7–10, 12–15 and 17–20 hold W[1..3][1..4], one value per line. Each group is followed
    // by its "Profil" label at index 11, 16 or 21, which is read by skip.
    for (int i = 0; i < 4; ++i) {
        r[7 + i] = w(1, i + 1);
        r[12 + i] = w(2, i + 1);
        r[17 + i] = w(3, i + 1);
    }
    r[11] = r[16] = r[21] = skip;
    // The six numbers are Ly, py, Lz, pz, LT and miT, in the writer's order. The text after them
    // is kept, so the label is written back as it was read.
    r[22] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        float ly, lz, lt;
        int16 py, pz, mit;
        if (!do_float(c.liczba(), ly) || !do_int16(c.liczba(), py) || !do_float(c.liczba(), lz) ||
            !do_int16(c.liczba(), pz) || !do_float(c.liczba(), lt) || !do_int16(c.liczba(), mit))
            return false;
        m.Domysl_Ly = ly, m.Domysl_przyp_y = py, m.Domysl_Lz = lz, m.Domysl_przyp_z = pz;
        m.Domysl_LT = lt, m.Domysl_miT_1000 = mit;
        m.Ustawienia.Teksty_przejsciowe[0] = c.reszta();
        return true;
    };
    // Same pattern as the line above: L, J and utw, then the trailing label kept for writing back.
    r[23] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        float l, j;
        int16 u;
        if (!do_float(c.liczba(), l) || !do_float(c.liczba(), j) || !do_int16(c.liczba(), u)) return false;
        m.Ostatni_rygiel_L = l, m.Ostatni_rygiel_J = j, m.Ostatni_rygiel_utw = u;
        m.Ustawienia.Teksty_przejsciowe[1] = c.reszta();
        return true;
    };
    // The line must hold four numbers, but only the two integers are kept; Msy is zeroed once the
    // whole file has been read.
    r[24] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 cy, cz;
        float msy, m3z;
        if (!do_int16(c.liczba(), cy) || !do_int16(c.liczba(), cz) || !do_float(c.liczba(), msy) ||
            !do_float(c.liczba(), m3z))
            return false;
        m.Charobcy = cy, m.Charobcz = cz;
        return true;
    };
    r[25] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        float a, b;
        if (!do_float(c.liczba(), a) || !do_float(c.liczba(), b)) return false;
        m.M3y = a, m.M3z = b;
        return true;
    };
    r[26] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 cs;
        float ly, lz, ls;
        if (!do_int16(c.liczba(), cs) || !do_float(c.liczba(), ly) || !do_float(c.liczba(), lz) ||
            !do_float(c.liczba(), ls))
            return false;
        m.Charobcs = cs, m.Lycr = ly, m.Lzcr = lz, m.Lscr = ls;
        return true;
    };
    // Written as 1 or 0 but held in the model as -1 or 0; any value other than 1 reads as 0.
    r[27] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 v;
        if (!do_int16(c.liczba(), v)) return false;
        m.Sa_stezenia_1_nie_ma_0 = v == 1 ? -1 : 0;
        return true;
    };
    r[28] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        std::string k = c.reszta();
        // Only the section kinds of the main window: any other text would
        // make every compute fail and be saved back.
        for (const char* znany : {"DTWA", "DTSS", "CSPA", "CWAL", "RURA", "RURP"})
            if (k == znany) {
                m.Kod_przekroju = k;
                return true;
            }
        return false;
    };
    // Two lines of five forces each. The first fills Sily[0..4] (N and the end a moments and
    // shears), the second fills Sily[5..9] (M_s and the end b values).
    for (int half = 0; half < 2; ++half)
        r[29 + half] = [half](Model& m, const std::string& s) {
            Czytnik c(s);
            float v[5];
            for (float& x : v)
                if (!do_float(c.liczba(), x)) return false;
            for (int i = 0; i < 5; ++i) m.Sily[half * 5 + i] = v[i];
            return true;
        };
    r[31] = int1(&Model::Zadanie);
    r[32] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 nr;
        float fy, fy40;
        // The plain reading needs all three items as separate numbers; the zone reading runs only
        // when it fails.
        if (do_int16(c.liczba(), nr) && do_float(c.liczba(), fy) && do_float(c.liczba(), fy40)) {
        } else {
            // The strengths are written with the mask "####", which writes
            // nothing for 0: read the items by their print zones, an empty
            // zone being 0.
            auto zona = [&s](size_t k) {
                // Zone k is the 14 bytes from k*14, trimmed of blanks; a zone past the end of the
                // line is empty.
                std::string z = k * kZone < s.size() ? s.substr(k * kZone, kZone) : std::string();
                size_t a = z.find_first_not_of(' ');
                return a == std::string::npos ? std::string() : z.substr(a, z.find_last_not_of(' ') - a + 1);
            };
            auto liczba_zony = [&](size_t k) -> std::optional<double> {
                std::string z = zona(k);
                if (z.empty()) return 0.0;
                return core::parsuj_liczbe(z);
            };
            // For nr 0, fy 0 and fy40 215, the writer pads the number to 14 columns, pads the
            // empty fy item to column 28, then writes "215". Zones 0, 1 and 2 therefore read as 0,
            // 0 and 215. Text in a fourth zone fails the line.
            if (!do_int16(liczba_zony(0), nr) || !do_float(liczba_zony(1), fy) || !do_float(liczba_zony(2), fy40) ||
                !zona(3).empty())
                return false;
        }
        // Steel numbers outside 0..6 fail whichever way the line was read.
        if (nr < 0 || nr > 6) return false;
        // No steel is stronger than the user's grade may be; a larger value
        // is a damaged line (it would not even fit its print zone).
        const auto mozliwa = [](float f) { return f >= 0 && f <= FY_UZYTKOWNIKA_MAKS; };
        if (!mozliwa(fy) || !mozliwa(fy40)) return false;
        m.Nr_stali = nr, m.Granica_plast = fy, m.Granica_plast_40 = fy40;
        return true;
    };
    r[33] = tekst(&Model::Nazwa_stali);
    r[34] = flt1(&Model::gamaM);
    // Only symbol pictures 1 to 3 are accepted.
    r[35] = [](Model& m, const std::string& s) {
        Czytnik c(s);
        int16 v;
        if (!do_int16(c.liczba(), v) || v < 1 || v > 3) return false;
        m.nr_obrazka_znakow = v;
        return true;
    };
    r[36] = int1(&Model::Goraco_zimno);
    return r;
}

}  // namespace

// Works byte by byte, so multi-byte UTF-8 characters pass through unchanged, since all their bytes
// are 0x80 or above. A CR is dropped only when an LF follows it: "a\r\nb" and "a\rb" both give "a
// b".
std::string Jeden_wiersz(std::string_view tekst) {
    std::string out;
    out.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(tekst[i]);
        if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') continue;  // CR LF: one blank
        out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    return out;
}

const char* Tytul_zastepczy(int jezyk) { return jezyk == 1 ? "Test calculations" : "Obliczenia testowe"; }

bool Jest_tytulem_zastepczym(std::string_view tytul) {
    return tytul == Tytul_zastepczy(0) || tytul == Tytul_zastepczy(1);
}

// W is zeroed first, so row 0, row 3 and column 0 stay 0. The final rozpakuj_wymiary fills Wymiary
// from W for the default code DTWA.
void Ustawienia_domyslne(Model& m) {
    m.jezyk = 0;
    m.BW0_Color1 = 0;
    m.Numer_strony_do_druku = 1;
    m.Tytul_1 = Tytul_zastepczy(0);
    m.Tytul_2 = "";
    m.Typ_profilu = 3;
    m.Rozmiar_profilu = 11;
    auto& W = m.Ustawienia.W;
    W = {};
    W[1] = {0, 400, 200, 12, 8};
    W[2] = {0, 200, 100, 6.3f, 6.3f};
    m.Domysl_Ly = 3000, m.Domysl_przyp_y = 1, m.Domysl_Lz = 3000, m.Domysl_przyp_z = 1;
    m.Domysl_LT = 3000, m.Domysl_miT_1000 = 1000;
    m.Ustawienia.Teksty_przejsciowe = {"Ly_py_Lz_pz_LT_miT", "rygiel_L_J_utw"};
    m.Ostatni_rygiel_L = 6000, m.Ostatni_rygiel_J = 8356, m.Ostatni_rygiel_utw = 0;
    m.Charobcy = 0, m.Charobcz = 0, m.Msy = 0;
    m.M3y = 0, m.M3z = 0;
    m.Charobcs = 0, m.Lycr = 3000, m.Lzcr = 3000, m.Lscr = 3000;
    m.Sa_stezenia_1_nie_ma_0 = 0;
    m.Kod_przekroju = "DTWA";
    m.Sily = {};
    m.Zadanie = 0;
    m.Nr_stali = 0, m.Granica_plast = 235, m.Granica_plast_40 = 215;
    m.Nazwa_stali = "S235";
    m.gamaM = 1.0f;
    m.nr_obrazka_znakow = 1;
    m.Goraco_zimno = 0;
    rozpakuj_wymiary(m);
}

// The fallbacks come from writing a default model and splitting that text, so any change to the
// writer also changes what a rejected line falls back to.
Wynik_odczytu Czytaj_ustawienia_z_wierszy(Model& m, const std::vector<std::string>& lines) {
    Wynik_odczytu wynik;
    Model def;
    Ustawienia_domyslne(def);
    // A line that does not read takes the same line of the default file.
    const std::vector<std::string> domyslne = core::podziel_wiersze(Tekst_ustawien(def));
    auto readers = czytniki();
    for (int i = 0; i < kLines; ++i) {
        // A missing line and a rejected line are both reported. Because a failing reader assigns
        // nothing, reading the default line next leaves that field as in a fresh installation.
        bool ok = i < static_cast<int>(lines.size()) && readers[i](m, lines[i]);
        if (!ok) {
            wynik.zle_wiersze.push_back(i + 1);
            readers[i](m, domyslne[i]);
        }
    }
    // Msy is never taken from the file. Wymiary is rebuilt from the W just read.
    m.Msy = 0;
    rozpakuj_wymiary(m);
    return wynik;
}

// Takes a non-const model because pakuj_wymiary first writes the current dimensions into W. Each
// push_back is the line whose reader has the same index, so adding or moving a line means changing
// the reader, this writer and kLines together.
std::string Tekst_ustawien(Model& m) {
    pakuj_wymiary(m);
    const auto& W = m.Ustawienia.W;
    std::vector<std::string> L;
    auto fd = [](float v, const char* mask) { return Formatuj_kropka(v, mask); };
    L.push_back(Linia().calkowita(m.jezyk).pole("jezyk").str());
    // The colour flag is always written as 0, whatever the model holds.
    L.push_back(Linia().calkowita(0).pole("BW0_Color1").str());
    L.push_back(Linia().calkowita(m.Numer_strony_do_druku).pole("  Numer_strony_do_druku").str());
    // The texts typed by the user, each kept on its own line.
    L.push_back(Jeden_wiersz(m.Tytul_1));
    L.push_back(Jeden_wiersz(m.Tytul_2));
    L.push_back(Linia().calkowita(m.Typ_profilu).pole("Typ_profilu").str());
    // The empty label still pads the number out to a full zone.
    L.push_back(Linia().calkowita(m.Rozmiar_profilu).pole("").str());
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 4; ++col) L.push_back(fd(W[row][col], "###0.0"));
        L.push_back("Profil" + std::to_string(row));
    }
    L.push_back(Linia()
                    .liczba(m.Domysl_Ly)
                    .calkowita(m.Domysl_przyp_y)
                    .liczba(m.Domysl_Lz)
                    .calkowita(m.Domysl_przyp_z)
                    .liczba(m.Domysl_LT)
                    .calkowita(m.Domysl_miT_1000)
                    .pole(Jeden_wiersz(m.Ustawienia.Teksty_przejsciowe[0]))
                    .str());
    L.push_back(Linia()
                    .liczba(m.Ostatni_rygiel_L)
                    .calkowita(static_cast<long>(std::floor(m.Ostatni_rygiel_J)))
                    .calkowita(m.Ostatni_rygiel_utw)
                    .pole(Jeden_wiersz(m.Ustawienia.Teksty_przejsciowe[1]))
                    .str());
    L.push_back(Linia()
                    .calkowita(m.Charobcy)
                    .calkowita(m.Charobcz)
                    .pole(fd(m.Msy, "####0.00"))
                    .pole(fd(m.M3z, "####0.00"))
                    .pole("Charobcy_z_Msy_z")
                    .str());
    L.push_back(Linia().pole(fd(m.M3y, "####0.00")).pole(fd(m.M3z, "####0.00")).pole("M3y_M3z").str());
    L.push_back(Linia()
                    .calkowita(m.Charobcs)
                    .calkowita(static_cast<long>(std::floor(m.Lycr)))
                    .calkowita(static_cast<long>(std::floor(m.Lzcr)))
                    .calkowita(static_cast<long>(std::floor(m.Lscr)))
                    .pole("Charobcs_Lycr_Lzcr_Lscr")
                    .str());
    // The model's -1 is written as 1, the form its reader expects.
    L.push_back(Linia().calkowita(m.Sa_stezenia_1_nie_ma_0 == -1 ? 1 : 0).pole("Sa_stezenia_1_nie_ma_0").str());
    L.push_back(Jeden_wiersz(m.Kod_przekroju));
    for (int half = 0; half < 2; ++half) {
        Linia l;
        for (int i = 0; i < 5; ++i) l.pole(fd(m.Sily[half * 5 + i], "####0.00"));
        L.push_back(l.str());
    }
    L.push_back(Linia().calkowita(m.Zadanie).str());
    // With the mask "####" a zero strength writes nothing, which is why this line's reader has the
    // zone fallback.
    L.push_back(
        Linia().calkowita(m.Nr_stali).pole(fd(m.Granica_plast, "####")).pole(fd(m.Granica_plast_40, "####")).str());
    L.push_back(Jeden_wiersz(m.Nazwa_stali));
    L.push_back(Linia().liczba(m.gamaM).pole("gamaM").str());
    L.push_back(Linia().calkowita(m.nr_obrazka_znakow).pole("nr_obrazka_znakow").str());
    L.push_back(Linia().calkowita(m.Goraco_zimno).pole("goraco/zimno").str());
    std::string out;
    // Every line ends in CR LF, the last one included.
    for (const auto& l : L) out += l + "\r\n";
    return out;
}

Wynik_odczytu Czytaj_ustawienia(Model& m, core::Port& port) {
    auto path = core::plik_programu("Vqsys.cfg");
    std::string powod;
    auto lines = core::czytaj_wiersze(path, &powod, m.jezyk);
    Wynik_odczytu wynik;
    // When the file cannot be read at all, every setting takes its default. Ustawienia_domyslne
    // has just set jezyk to 0, so the message that follows is in Polish; powod decides between the
    // read-error text and the missing-file text.
    if (!lines) {
        Ustawienia_domyslne(m);
        wynik.brak_pliku = true;
        port.komunikat(
            !powod.empty()
                ? (m.jezyk == 1 ? "The settings file cannot be read: " + powod + ".\nThe default settings are used."
                                : "Nie można odczytać pliku ustawień: " + powod + ".\nPrzyjęto ustawienia domyślne.")
            : m.jezyk == 1 ? "There is no settings file Vqsys.cfg in the program folder.\n"
                             "The default settings are used."
                           : "Brak pliku ustawień Vqsys.cfg w folderze programu.\n"
                             "Przyjęto ustawienia domyślne.",
            "UWAGA", core::Ikona::Wykrzyknik);
        return wynik;
    }
    wynik = Czytaj_ustawienia_z_wierszy(m, *lines);
    // At most twelve line numbers are listed, followed by ", ..." when there are more. The message
    // uses the language just read from the file.
    if (!wynik.ok()) {
        std::string list;
        for (size_t i = 0; i < wynik.zle_wiersze.size() && i < 12; ++i)
            list += (i ? ", " : "") + std::to_string(wynik.zle_wiersze[i]);
        if (wynik.zle_wiersze.size() > 12) list += ", ...";
        port.komunikat(m.jezyk == 1 ? "The settings file Vqsys.cfg is incomplete or damaged (lines: " + list +
                                          ").\nThe default values are used for these items."
                                    : "Plik ustawień Vqsys.cfg jest niepełny lub uszkodzony (wiersze: " + list +
                                          ").\nDla tych pozycji przyjęto wartości domyślne.",
                       "UWAGA", core::Ikona::Wykrzyknik);
    }
    return wynik;
}

bool Zapisz_ustawienia(Model& m, core::Port& port) {
    std::string powod;
    auto path = core::plik_programu("Vqsys.cfg");
    // Tekst_ustawien also packs the dimensions into m's W. Every failed write returns false, even
    // though the user is told only about the first.
    if (!core::zapisz_atomowo(path, Tekst_ustawien(m), &powod, m.jezyk)) {
        // Said once a session: the settings are written at every compute
        // and at quitting, and the old file stays as it was each time.
        if (!m.Ustawienia.Blad_zapisu_zgloszony) {
            m.Ustawienia.Blad_zapisu_zgloszony = true;
            port.komunikat(m.jezyk == 1 ? "The settings file Vqsys.cfg cannot be written:\n" + powod +
                                              "\nThe previous file is kept unchanged; this is not "
                                              "reported again until the program is restarted."
                                        : "Nie można zapisać pliku ustawień Vqsys.cfg:\n" + powod +
                                              "\nPoprzedni plik pozostał bez zmian; do ponownego "
                                              "uruchomienia programu nie będzie to już zgłaszane.",
                           "UWAGA", core::Ikona::Wykrzyknik);
        }
        return false;
    }
    return true;
}

}  // namespace core
