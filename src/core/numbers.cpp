/*
 * Turns numbers into masked text and reads typed text back into numbers. Each masked output starts
 * from the value's shortest round-trip decimal form, which round_decimal rounds on its digits and
 * apply_mask lays into the mask's integer and fraction placeholders, so rounding works on decimal
 * digits rather than binary values. Values that are not finite skip the mask and raise a
 * per-thread count. Reading goes the other way: Na_liczbe normalises separators and blanks,
 * parsuj_liczbe checks the shape and converts, and each refusal becomes a warning through the Port
 * and a zero.
 */
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "pole_liczby.h"
#include "port.h"

namespace core {

namespace {
// One char for the whole process, read by the overloads that take no separator;
// Separator_zakresowy saves and restores it around a scope.
char g_separator = '.';

template <typename T>
std::string shortest_fixed(T value) {
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

// Rounds a plain decimal digit string (no sign) with `decimals` places,
// halves away from zero. Returns integer digits and fraction digits.
void round_decimal(const std::string& digits, int decimals, std::string& int_part, std::string& frac_part) {
    auto dot = digits.find('.');
    std::string ip = dot == std::string::npos ? digits : digits.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    bool round_up = false;
    // Only the first dropped digit decides, and the caller has removed the sign, so this rounds
    // away from zero: "12.25" to one place looks at '5' and gives 12.3.
    if (static_cast<int>(fp.size()) > decimals) {
        round_up = fp[decimals] >= '5';
        fp.resize(decimals);
    } else {
        fp.append(decimals - fp.size(), '0');
    }
    if (round_up) {
        // The carry runs through fraction and integer digits as one string: "9.96" to one place
        // gives "99", which turns into "00" with no digit left, so a '1' is put in front and the
        // split gives "10" and "0".
        std::string all = ip + fp;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[i] == '9') {
                all[i] = '0';
                --i;
            } else {
                ++all[i];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
        ip = all.substr(0, all.size() - decimals);
        fp = all.substr(all.size() - decimals);
    }
    // strip leading zeros of the integer part
    size_t nz = ip.find_first_not_of('0');
    // A zero integer part ends up empty ("0.5" gives ""), which apply_mask reads as zero.
    ip = nz == std::string::npos ? std::string() : ip.substr(nz);
    int_part = ip;
    frac_part = fp;
}

std::string apply_mask(const std::string& shortest, bool negative, std::string_view mask, char sep) {
    auto mdot = mask.find('.');
    std::string_view mint = mdot == std::string_view::npos ? mask : mask.substr(0, mdot);
    std::string_view mfrac = mdot == std::string_view::npos ? std::string_view() : mask.substr(mdot + 1);
    // The rounding place is the count of fraction placeholders; literals between them are not
    // counted.
    int decimals = 0;
    for (char c : mfrac)
        if (c == '#' || c == '0') ++decimals;

    std::string ip, fp;
    round_decimal(shortest, decimals, ip, fp);

    // Integer part: digits fill the placeholders from the right; surplus
    // digits go in front of the leftmost placeholder. Literals stand only
    // where a digit (written or forced by "0") lies to their left.
    std::string out_int;
    {
        int di = static_cast<int>(ip.size()) - 1;
        std::string rev;
        int last_mask = static_cast<int>(mint.size()) - 1;
        // Digits beyond the mask's placeholders are written at the leftmost one, or after the loop
        // when the integer mask has none.
        int leftmost_ph = -1;
        for (int i = 0; i <= last_mask; ++i)
            if (mint[i] == '#' || mint[i] == '0') {
                leftmost_ph = i;
                break;
            }
        // Literals wait here until a digit lands to their left: "# ##0" gives "1 250" for 1250 but
        // "50" for 50, with no leading blank.
        std::string pending_literals;
        for (int i = last_mask; i >= 0; --i) {
            char m = mint[i];
            if (m == '#' || m == '0') {
                char d = 0;
                if (di >= 0) d = ip[di--];
                else if (m == '0') d = '0';
                if (d) {
                    rev += pending_literals;
                    pending_literals.clear();
                    rev += d;
                }
                if (i == leftmost_ph)
                    while (di >= 0) rev += ip[di--];
            } else {
                pending_literals += m;  // written only if a digit lies to its left
            }
        }
        if (leftmost_ph < 0)
            while (di >= 0) rev += ip[di--];
        out_int.assign(rev.rbegin(), rev.rend());
    }
    // Fraction part: "0" always written, "#" only up to the last non-zero.
    std::string out_frac;
    {
        // First pass: the last position that must be written is the last '0' placeholder or the
        // last '#' over a non-zero digit; fp holds one digit per placeholder, so fp[k] stays in
        // range.
        int last_needed = -1;
        int k = 0;
        for (size_t i = 0; i < mfrac.size(); ++i) {
            char m = mfrac[i];
            if (m == '#' || m == '0') {
                if (m == '0' || fp[k] != '0') last_needed = static_cast<int>(i);
                ++k;
            }
        }
        k = 0;
        for (size_t i = 0; i < mfrac.size(); ++i) {
            char m = mfrac[i];
            if (m == '#' || m == '0') {
                // Digits and literals after that position are dropped: 12.50 with "0.##" gives
                // "12.5".
                if (static_cast<int>(i) <= last_needed) out_frac += fp[k];
                ++k;
            } else if (static_cast<int>(i) <= last_needed) {
                out_frac += m;
            }
        }
    }
    std::string out = out_int;
    if (mdot != std::string_view::npos) {
        out += sep;
        out += out_frac;
    }
    // The sign goes by the rounded digits, so -0.004 with "0.00" gives "0.00", not "-0.00".
    bool zero = ip.empty() && fp.find_first_not_of('0') == std::string::npos;
    if (negative && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string format_shortest(const std::string& s, std::string_view mask, char sep) {
    // shortest_fixed writes a leading '-' for negatives; it is split off here so the digit
    // routines see unsigned text.
    bool neg = !s.empty() && s[0] == '-';
    return apply_mask(neg ? s.substr(1) : s, neg, mask, sep);
}
}  // namespace

char separator_dziesietny() { return g_separator; }
void ustaw_separator_dziesietny(char sep) { g_separator = sep; }

// Zero, -0 included (it compares equal to 0), and non-finite values give "0".
std::string liczba_krotka(float value) { return std::isfinite(value) && value != 0 ? shortest_fixed(value) : "0"; }
std::string liczba_krotka(double value) { return std::isfinite(value) && value != 0 ? shortest_fixed(value) : "0"; }

namespace {
// Per thread, so a writer comparing the count before and after its own writing sees only the
// values met on its thread.
thread_local unsigned long long g_nieskonczone = 0;
thread_local std::string g_ostatnia_nieskonczona;

std::string nieskonczona(double value) {
    ++g_nieskonczone;
    g_ostatnia_nieskonczona = std::isnan(value) ? "NaN" : value < 0 ? "-∞" : "∞";
    return g_ostatnia_nieskonczona;
}
}  // namespace

unsigned long long Liczba_nieskonczonych() { return g_nieskonczone; }
const std::string& Ostatnia_nieskonczona() { return g_ostatnia_nieskonczona; }

std::string formatuj_maska(double value, std::string_view mask, char sep) {
    if (!std::isfinite(value)) return nieskonczona(value);
    return format_shortest(liczba_krotka(value), mask, sep);
}
// The float overload formats the float's own shortest form, not the longer digits of its widening
// to double.
std::string formatuj_maska(float value, std::string_view mask, char sep) {
    if (!std::isfinite(value)) return nieskonczona(value);
    return format_shortest(liczba_krotka(value), mask, sep);
}

std::string formatuj_dokladnie(float value, std::string_view mask, char sep) {
    if (!std::isfinite(value)) return nieskonczona(value);
    const std::string krotka = liczba_krotka(value);
    const auto kropka = krotka.find('.');
    // Digits after the point in the shortest form: 3 for "1250.125", 0 for a whole value.
    const size_t potrzebne = kropka == std::string::npos ? 0 : krotka.size() - kropka - 1;
    std::string maska(mask);
    const auto mkropka = maska.find('.');
    size_t miejsca = 0;
    if (mkropka != std::string::npos)
        for (size_t i = mkropka + 1; i < maska.size(); ++i)
            if (maska[i] == '#' || maska[i] == '0') ++miejsca;
    // Only '#' is added, and a shortest form has no trailing zeros, so each added place is
    // written: 0.1f with mask "0" becomes "0.#" and gives "0.1".
    if (potrzebne > miejsca) {
        if (mkropka == std::string::npos) maska += '.';
        maska.append(potrzebne - miejsca, '#');
    }
    return format_shortest(krotka, maska, sep);
}

std::optional<double> parsuj_liczbe(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0, dots = 0;
    // This scan checks only the shape: ".5" and "5." pass, while "." and "1.2.3" fail on the digit
    // and point counts.
    while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == '.')) {
        if (t[i] == '.') ++dots;
        else ++digits;
        ++i;
    }
    if (digits == 0 || dots > 1) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t ed = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++ed;
        }
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (ed == 0) return std::nullopt;
    }
    // Anything left over, such as a blank or "inf", makes the whole text fail.
    if (i != t.size()) return std::nullopt;
    // Most numbers (a report's positions, a field's input) have at most 15
    // digits and no exponent: their digits as a whole number and a power of
    // ten are both exact doubles, so one division is the correctly rounded
    // value, the same as from_chars gives.
    if (t.find_first_of("eE") == std::string_view::npos && digits <= 15) {
        static constexpr double POTEGI[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        // At most 15 digits read as one integer stay below 2^53, and po_kropce, the count after
        // the point, is at most 15, inside the table.
        std::uint64_t m = 0;
        int po_kropce = -1;
        for (char c : t) {
            if (c == '.') po_kropce = 0;
            else if (c >= '0' && c <= '9') {
                m = m * 10 + static_cast<std::uint64_t>(c - '0');
                if (po_kropce >= 0) ++po_kropce;
            }
        }
        // "-12.50" gives 1250 / 1e2 = 12.5; without a point po_kropce stays -1 and max makes the
        // divisor 1e0.
        const double v = static_cast<double>(m) / POTEGI[std::max(0, po_kropce)];
        return t[0] == '-' ? -v : v;
    }
    std::string_view body = t;
    // from_chars takes a '-' but not a leading '+', so the '+' is dropped here.
    if (!body.empty() && body[0] == '+') body.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    // A value from_chars cannot hold, such as "1e400", comes back as infinity, which the readers'
    // range checks then refuse.
    if (res.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (res.ec != std::errc() || res.ptr != body.data() + body.size()) return std::nullopt;
    return v;
}

}  // namespace core

namespace core {

namespace {
const char* kNieLiczba = "Podany ciąg znaków nie tworzy liczby\nPrzyjęto wartość ZERO";
}

float Na_liczbe(std::string& text, core::Port& port) { return Na_liczbe(text, port, core::separator_dziesietny()); }

float Na_liczbe(std::string& text, core::Port& port, char sep) {
    // Only a text of length zero comes here; a text of blanks goes on to the parse and gets the
    // not-a-number warning.
    if (text.empty()) {
        port.ostrzezenie_liczby("Puste pole - Przyjęto wartość ZERO", "UWAGA");
        return 0;
    }
    // "4,000" where the decimal separator is a point may be four thousand
    // or four: it is no number to take.
    if (Przecinek_dwuznaczny(text, sep)) {
        port.ostrzezenie_liczby(Tekst_przecinka(text, 0) + "\nPrzyjęto wartość ZERO", "UWAGA");
        return 0;
    }
    // The caller's text is rewritten to the system separator: with ',' "1.5" becomes "1,5"; with
    // '.' a comma becomes a point.
    for (char& c : text) {
        if (sep != '.' && c == '.') c = sep;
        else if (sep == '.' && c == ',') c = '.';
    }
    // Surrounding blanks are allowed, as a typed field may carry them.
    std::string t = text;
    // Only spaces, and only at the ends, are trimmed: unlike Czytaj_pole, "3 000" keeps its inner
    // blank and fails the parse.
    size_t a = t.find_first_not_of(' ');
    size_t b = t.find_last_not_of(' ');
    t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    // The parser knows only the point, so the system separator is turned back into one, on the
    // copy only.
    if (sep != '.')
        for (char& c : t)
            if (c == sep) c = '.';
    auto v = core::parsuj_liczbe(t);
    if (!v) {
        port.ostrzezenie_liczby(kNieLiczba, "UWAGA");
        return 0;
    }
    // A double beyond the float range would become infinity in the cast, so it is refused here:
    // 1e39 gives the range warning and 0.
    if (!std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) {
        port.ostrzezenie_liczby(
            "Podana liczba jest poza zakresem liczb programu (od -3.4E+38 do 3.4E+38)\n"
            "Przyjęto wartość ZERO",
            "UWAGA");
        return 0;
    }
    return static_cast<float>(*v);
}

namespace {
std::string bez_przecinkow(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
}  // namespace

// Passing '.' fixes the decimal point whatever the system separator is; a comma the mask writes as
// a literal is turned into a point too.
std::string Formatuj_kropka(double value, std::string_view mask) {
    return bez_przecinkow(core::formatuj_maska(value, mask, '.'));
}
std::string Formatuj_kropka(float value, std::string_view mask) {
    return bez_przecinkow(core::formatuj_maska(value, mask, '.'));
}

// 12.5 gives "12.50", 750.5 rounds to "751", 25000 gives "25 000"; every negative value is below
// 50 and gets two decimals.
std::string_view Maska_wg_wielkosci(float v) {
    if (v < 50) return "###.00";
    if (v <= 500) return "####.0";
    if (v <= 1000000) return "#### ##0";
    return "## ### ##0";
}

std::string Formatuj_wg_wielkosci(float value) { return Formatuj_wg_wielkosci(value, core::separator_dziesietny()); }
std::string Formatuj_wg_wielkosci(float value, char sep) {
    return core::formatuj_maska(value, Maska_wg_wielkosci(value), sep);
}

}  // namespace core
