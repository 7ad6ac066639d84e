/*
 * Parses report text into drawing commands: each record is a comma-separated line that starts with
 * a whole command number, and text and picture records take the next line as their content.
 * Czytnik_raportu reads lines from an owned text, a borrowed view, or a growing text fed through
 * dopisz, and dalej turns records into Polecenie values. It stops at the first error, which keeps
 * its line number. When a growing text does not yet hold the rest of a record, the reader rewinds
 * to that record's start, so a later call reads it whole. Czytaj_raport and Czytaj_plik_raportu
 * run the reader to the end, Znajdz_symbol finds a printed value among the parsed texts, and the
 * file helpers word why a report file cannot be read.
 */
#include "czytnik.h"

#include <cctype>
#include <cmath>
#include <system_error>

#include "core/files.h"
#include "core/numbers.h"
#include "komunikaty.h"

namespace report_format {

namespace {

// Trims blanks and tabs on both ends and a carriage return at the end only, so the last field of a
// CRLF line still compares clean.
std::string_view przytnij(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool pusty(std::string_view s) { return przytnij(s).empty(); }

// Largest magnitude any field may have: liczba_pola rejects anything beyond it, and the coordinate
// ranges use it as their bounds.
constexpr double MAKS = 1e6;

// Reading one record; the first failure is kept with its line.
class Rekord_wiersza {
public:
    // Keeps a reference to the field vector, so the vector must outlive the record and stay
    // unchanged while it is read.
    Rekord_wiersza(const std::vector<std::string_view>& pola, int wiersz, int jezyk)
        : pola_(pola), wiersz_(wiersz), jezyk_(jezyk) {}

    std::size_t liczba() const { return pola_.size(); }
    const std::optional<Blad_odczytu>& blad() const { return blad_; }

    // Field i (0 is the command number): a number or empty.
    Opcja liczba_w(std::size_t i, const char* nazwa, double od, double do_) {
        // A missing or empty field is not an error: the option is simply left unset.
        if (i >= pola_.size() || pola_[i].empty()) return std::nullopt;
        auto v = liczba_pola(pola_[i]);
        if (!v) {
            zle(i, nazwa, slowo(jezyk_, "nie jest liczbą", "is not a number"));
            return std::nullopt;
        }
        // Both bounds are inclusive: a width of 0 or 2000 passes, and 2000.5 does not.
        if (*v < od || *v > do_) {
            zle(i, nazwa, slowo(jezyk_, "jest poza zakresem", "is out of range"));
            return std::nullopt;
        }
        return v;
    }

    Wsp_y y_w(std::size_t i) {
        Wsp_y y;
        if (i >= pola_.size() || pola_[i].empty()) return y;
        std::string_view p = pola_[i];
        // A leading '@' makes y relative to the previous position and '$' measures it from the
        // bottom; with no prefix it is absolute. "@12" gives Od_poprzedniego 12, and a bare "@"
        // leaves nothing to parse and is reported as not a number.
        if (p.front() == '@' || p.front() == '$') {
            y.rodzaj = p.front() == '@' ? Wsp_y::Rodzaj::Od_poprzedniego : Wsp_y::Rodzaj::Od_dolu;
            p.remove_prefix(1);
        } else {
            y.rodzaj = Wsp_y::Rodzaj::Bezwzgledna;
        }
        auto v = liczba_pola(p);
        if (!v) {
            zle(i, "y", slowo(jezyk_, "nie jest liczbą", "is not a number"));
            return Wsp_y{};
        }
        y.wartosc = *v;
        return y;
    }

    // x and y in fields 1 and 2, the width and height from field `od_w`.
    void pudelko_w(Pudelko& b, std::size_t od_w) {
        // The x and y always come from fields 1 and 2; only the size fields move, which lets the
        // frame record leave field 3 empty.
        b.x = liczba_w(1, "x", -MAKS, MAKS);
        b.y = y_w(2);
        b.w = liczba_w(od_w, slowo(jezyk_, "szerokość", "width"), 0, 2000);
        b.h = liczba_w(od_w + 1, slowo(jezyk_, "wysokość", "height"), 0, 2000);
    }

private:
    void zle(std::size_t i, const char* nazwa, const char* co) {
        // Only the first bad field of a record is reported; later ones are passed over.
        if (blad_) return;
        // Fields are numbered from 1 in the message, so index 0, the command number, is called
        // field 1.
        blad_ = Blad_odczytu{wiersz_, slowo(jezyk_, "pole ", "field ") + std::to_string(i + 1) + " (" + nazwa + ") " +
                                          cytat(pola_[i]) + " " + co};
    }

    const std::vector<std::string_view>& pola_;
    int wiersz_;
    int jezyk_;
    std::optional<Blad_odczytu> blad_;
};

}  // namespace

std::optional<double> liczba_pola(std::string_view pole) {
    pole = przytnij(pole);
    if (pole.empty()) return std::nullopt;
    auto v = core::parsuj_liczbe(pole);
    // Rejects infinity, NaN and any magnitude above MAKS, so "1e7" is reported by liczba_w as not
    // a number rather than out of range.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > MAKS) return std::nullopt;
    return v;
}

namespace {
// The fields of a record line, trimmed, as views into it.
void pola_wiersza(std::string_view wiersz, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t k = wiersz.find(',', start);
        // Empty fields are kept: "3,,5" gives three fields with an empty middle one, and an empty
        // line gives one empty field. So out is never empty, which dalej relies on when it reads
        // pola_[0].
        out.push_back(przytnij(wiersz.substr(start, k == std::string_view::npos ? std::string_view::npos : k - start)));
        if (k == std::string_view::npos) break;
        start = k + 1;
    }
}
}  // namespace

std::vector<std::string> pola_rekordu(std::string_view wiersz) {
    std::vector<std::string_view> pola;
    pola_wiersza(wiersz, pola);
    // Copies the views into strings that outlive the line.
    return std::vector<std::string>(pola.begin(), pola.end());
}

Czytnik_raportu::Czytnik_raportu(std::string tekst, int jezyk) : tekst_(std::move(tekst)), jezyk_(jezyk) {}

// A growing reader starts with koniec_ false: running out of text means waiting, not the end.
Czytnik_raportu::Czytnik_raportu(Rosnacy, int jezyk) : koniec_(false), jezyk_(jezyk) {}

Czytnik_raportu::Czytnik_raportu(Widok, std::string_view widok, int jezyk)
    : widok_(widok), wlasny_(false), jezyk_(jezyk) {}

void Czytnik_raportu::dopisz(std::string_view kawalek) {
    // What was read goes, once it is most of the text: a long report is
    // not kept twice.
    if (poz_ > (1u << 16) && poz_ > tekst_.size() / 2) {
        tekst_.erase(0, poz_);
        poz_ = 0;
    }
    tekst_ += kawalek;
    czeka_ = false;
}

bool Czytnik_raportu::wiersz(std::string_view& w) {
    const std::string_view t = tekst();
    if (poz_ >= t.size()) {
        // At the end of the text a growing reader waits for more, while a finished one has simply
        // ended.
        czeka_ = !koniec_;
        return false;
    }
    const std::size_t nl = t.find('\n', poz_);
    if (nl == std::string::npos && !koniec_) {
        czeka_ = true;  // a line not yet whole
        return false;
    }
    const std::size_t koniec = nl == std::string::npos ? t.size() : nl;
    std::size_t e = koniec;
    // One carriage return before the newline is dropped, so "12,3\r\n" yields "12,3".
    if (e > poz_ && t[e - 1] == '\r') --e;
    w = t.substr(poz_, e - poz_);
    poz_ = nl == std::string::npos ? t.size() : nl + 1;
    // nr_ counts every line read, blank and content lines alike, so error numbers match the lines
    // of the file.
    ++nr_;
    return true;
}

bool Czytnik_raportu::dalej(std::size_t ile, std::vector<Polecenie>& out) {
    auto blad = [&](int nr, std::string opis) {
        blad_ = Blad_odczytu{nr, std::move(opis)};
        return false;
    };
    // Rewinds to the record's first line and restores the line count, so a record whose content
    // line is still missing is parsed again from its number line once more text comes.
    auto czekaj_od = [&](std::size_t poz, int nr) {
        poz_ = poz;
        nr_ = nr;
        return false;
    };
    const int jezyk = jezyk_;
    std::string_view linia;
    for (std::size_t n = 0; n < ile;) {
        // Where the record starts: a growing text whose record is not yet
        // whole is read again from here.
        const std::size_t poz = poz_;
        const int nr_przed = nr_;
        // A false from wiersz means either the end of the text or a wait for more; czeka_ tells
        // which.
        if (blad_ || !wiersz(linia)) return false;
        const int nr = nr_;
        if (pusty(linia)) continue;  // a blank line between records carries nothing
        pola_wiersza(linia, pola_);
        const std::string_view pierwsze = pola_[0];
        auto kod = liczba_pola(pierwsze);
        // Field errors gather in r and are checked only after the switch, so a record with a bad
        // field still consumes its content line.
        Rekord_wiersza r(pola_, nr, jezyk);
        // The command number must be whole: 3 passes, and 3.5 is rejected as not a command number.
        if (!kod || *kod != std::floor(*kod))
            return blad(nr, slowo(jezyk, "rekord nie zaczyna się numerem polecenia: ",
                                  "the record does not start with a command number: ") +
                                cytat(pierwsze));
        Polecenie p;
        p.wiersz = nr;
        auto tresc_nastepna = [&](std::string& do_) -> bool {
            std::string_view t;
            if (!wiersz(t)) return false;
            // The text of a record is copied: a growing text moves.
            do_ = std::string(t);
            return true;
        };
        switch (static_cast<int>(*kod)) {
            case 1:
            case 14: {
                Odcinek o;
                // Command 14 is the same segment as command 1, with strony set.
                o.strony = *kod == 14;
                o.x = r.liczba_w(1, "x", -MAKS, MAKS);
                o.y = r.y_w(2);
                o.pioro = r.liczba_w(3, slowo(jezyk, "pióro", "pen"), 0, 1);
                // The pen is clamped: any value inside the range other than 0, such as 0.4,
                // becomes 1.
                if (o.pioro && *o.pioro != 0 && *o.pioro != 1) o.pioro = 1;
                p.tresc = o;
                break;
            }
            case 3: {
                Tekst t;
                t.x = r.liczba_w(1, "x", -MAKS, MAKS);
                t.y = r.y_w(2);
                static const char* nazwy_pl[LICZBA_POL_STYLU] = {
                    "a", "cw", "ch", "skala x", "kąt", "kursywa", "podkreślenie", "przekreślenie", "grubość", "krój"};
                static const char* nazwy_gb[LICZBA_POL_STYLU] = {
                    "a", "cw", "ch", "x scale", "angle", "italic", "underline", "strike-out", "weight", "face"};
                const char* const* nazwy = jezyk == 1 ? nazwy_gb : nazwy_pl;
                static const double od[LICZBA_POL_STYLU] = {-MAKS, 0, 0.01, 0.01, -360, -MAKS, -MAKS, -MAKS, 0, 0};
                static const double do_[LICZBA_POL_STYLU] = {MAKS, 200, 200, 20, 360, MAKS, MAKS, MAKS, 1000, 255};
                // Style values start at field 3, and each has its own range, such as angle -360 to
                // 360 and face 0 to 255. Empty ones stay unset.
                for (int k = 0; k < LICZBA_POL_STYLU; ++k) t.styl[k] = r.liczba_w(3 + k, nazwy[k], od[k], do_[k]);
                if (!tresc_nastepna(t.tresc)) {
                    // A growing text that lacks the content line yet is waited for, not reported
                    // as an error.
                    if (czeka_) return czekaj_od(poz, nr_przed);
                    return blad(nr, slowo(jezyk, "brak wiersza z tekstem po rekordzie tekstu",
                                          "the text record has no text line after it"));
                }
                p.tresc = std::move(t);
                break;
            }
            case 5: {
                Obraz o;
                r.pudelko_w(o, 3);
                if (!tresc_nastepna(o.sciezka)) {
                    if (czeka_) return czekaj_od(poz, nr_przed);
                    return blad(nr, slowo(jezyk, "brak wiersza ze ścieżką obrazu po rekordzie obrazu",
                                          "the picture record has no path line after it"));
                }
                // Only the picture path is trimmed; the line of a text record is kept exactly as
                // written.
                o.sciezka = std::string(przytnij(o.sciezka));
                p.tresc = std::move(o);
                break;
            }
            case 6: {
                Ramka f;
                // The width and height come from fields 4 and 5.
                r.pudelko_w(f, 4);  // the fourth field is empty
                p.tresc = f;
                break;
            }
            // Record 9 reads no fields.
            case 9: p.tresc = Koniec_naglowka{}; break;
            case 15: {
                Blok b;
                b.n = r.liczba_w(1, slowo(jezyk, "wysokość bloku", "block height"), 0, MAKS);
                p.tresc = b;
                break;
            }
            default: return blad(nr, slowo(jezyk, "nieznane polecenie ", "unknown command ") + skrot(pierwsze));
        }
        if (r.blad()) {
            blad_ = r.blad();
            return false;
        }
        out.push_back(std::move(p));
        // n counts records, not lines, so blank lines do not use up ile.
        ++n;
    }
    // True means exactly ile records were added and more may follow.
    return true;
}

Wynik_odczytu Czytaj_raport(std::string_view tekst, int jezyk) {
    Wynik_odczytu w;
    Czytnik_raportu c{Czytnik_raportu::Widok{}, tekst, jezyk};
    // Each call reads as far as it can. The loop stops once dalej returns false, at the end or at
    // the first error, which blad() then reports.
    while (c.dalej(SIZE_MAX, w.polecenia)) {}
    w.blad = c.blad();
    return w;
}

namespace {

// The text must end with the letter, and the character before it, if any, must be ASCII and
// neither a letter nor a digit. "  M" matches "M" and "kNM" does not; a byte of a multibyte UTF-8
// character before it also blocks the match.
bool litera_symbolu(std::string_view tresc, std::string_view litera) {
    if (litera.empty() || tresc.size() < litera.size()) return false;
    if (tresc.substr(tresc.size() - litera.size()) != litera) return false;
    if (tresc.size() == litera.size()) return true;
    const unsigned char przed = static_cast<unsigned char>(tresc[tresc.size() - litera.size() - 1]);
    return przed < 0x80 && !std::isalnum(przed);
}

// An index is a text placed relative to the previous one with a positive offset.
bool jest_indeksem(const Tekst& t) { return t.y.rodzaj == Wsp_y::Rodzaj::Od_poprzedniego && t.y.wartosc > 0; }

// The value in a text after " =", up to a double blank; empty when
// nothing but blanks follows.
std::string po_rownosci(std::string_view t) {
    const std::size_t r = t.find('=');
    if (r == std::string_view::npos) return {};
    t.remove_prefix(r + 1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    // A double blank ends the value: " = 206.2 kNm     L" gives "206.2 kNm".
    const std::size_t k = t.find("  ");
    if (k != std::string_view::npos) t = t.substr(0, k);
    return std::string(przytnij(t));
}

}  // namespace

std::optional<Wartosc_symbolu> Znajdz_symbol(const std::vector<Polecenie>& polecenia, std::string_view litera,
                                             std::string_view indeks) {
    // The text records in order, with their lines.
    std::vector<std::pair<const Tekst*, int>> teksty;
    for (const Polecenie& p : polecenia)
        if (const auto* t = std::get_if<Tekst>(&p.tresc)) teksty.emplace_back(t, p.wiersz);
    // Checks each run of three consecutive text records as symbol, index and value; with fewer
    // than three texts nothing is found.
    for (std::size_t i = 0; i + 2 < teksty.size(); ++i) {
        const Tekst& sym = *teksty[i].first;
        const Tekst& idx = *teksty[i + 1].first;
        if (!litera_symbolu(sym.tresc, litera) || !jest_indeksem(idx) || przytnij(idx.tresc) != przytnij(indeks))
            continue;
        const Tekst& dalej = *teksty[i + 2].first;
        if (dalej.tresc.find('=') == std::string::npos) continue;
        std::string w = po_rownosci(dalej.tresc);
        if (!w.empty()) return Wartosc_symbolu{w, teksty[i + 2].second};
        // When nothing follows '=' on the third text, the whole fourth text record is the value,
        // with that record's line.
        if (i + 3 < teksty.size())
            return Wartosc_symbolu{std::string(przytnij(teksty[i + 3].first->tresc)), teksty[i + 3].second};
        // A match with an empty value and no fourth text ends the search instead of trying later
        // matches.
        return std::nullopt;
    }
    return std::nullopt;
}

std::string Powod_za_duzego(const std::filesystem::path& plik, std::uintmax_t maks, int jezyk) {
    // Uses integer shifts: 5 242 880 bytes gives "5 MB", 1.5 MiB prints as "1 MB", and 3 000 bytes
    // as "2 kB".
    return slowo(jezyk, "plik ", "the file ") + plik.string() + slowo(jezyk, " ma więcej niż ", " is larger than ") +
           (maks >= (1u << 20) ? std::to_string(maks >> 20) + " MB" : std::to_string(maks >> 10) + " kB");
}

std::string Powod_nieczytelnosci(const std::filesystem::path& plik, std::uintmax_t maks, int jezyk) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(plik, ec);
    // A status that cannot be read also counts as no file.
    if (!fs::exists(st)) return slowo(jezyk, "nie ma pliku ", "there is no file ") + plik.string();
    if (!fs::is_regular_file(st))
        return plik.string() + slowo(jezyk, " nie jest zwykłym plikiem (", " is not a regular file (") +
               (fs::is_directory(st) ? slowo(jezyk, "to folder", "it is a folder")
                                     : slowo(jezyk, "to urządzenie lub potok", "it is a device or a pipe")) +
               ")";
    const std::uintmax_t rozmiar = fs::file_size(plik, ec);
    // If the size cannot be read, no reason is given. An empty result means this check found
    // nothing against the file.
    if (!ec && rozmiar > maks) return Powod_za_duzego(plik, maks, jezyk);
    return {};
}

std::optional<Czytnik_raportu> Otworz_plik_raportu(const std::filesystem::path& plik, int jezyk, Blad_odczytu& blad) {
    if (std::string powod = Powod_nieczytelnosci(plik, MAKS_ROZMIAR_RAPORTU, jezyk); !powod.empty()) {
        blad = Blad_odczytu{0, powod};
        return std::nullopt;
    }
    auto bajty = core::czytaj_bajty(plik);
    if (!bajty) {
        blad = Blad_odczytu{0, slowo(jezyk, "nie można odczytać pliku ", "cannot read the file ") + plik.string()};
        return std::nullopt;
    }
    if (bajty->size() > MAKS_ROZMIAR_RAPORTU) {  // grown since it was looked at
        blad = Blad_odczytu{0, Powod_za_duzego(plik, MAKS_ROZMIAR_RAPORTU, jezyk)};
        return std::nullopt;
    }
    // The reader owns its text, made from the bytes by core::tekst_z_bajtow.
    return Czytnik_raportu(core::tekst_z_bajtow(*bajty), jezyk);
}

Wynik_odczytu Czytaj_plik_raportu(const std::filesystem::path& plik, int jezyk) {
    Wynik_odczytu w;
    Blad_odczytu b;
    auto c = Otworz_plik_raportu(plik, jezyk, b);
    if (!c) {
        w.blad = b;
        return w;
    }
    while (c->dalej(SIZE_MAX, w.polecenia)) {}
    w.blad = c->blad();
    return w;
}

std::filesystem::path znajdz_zapisana_sciezke(const std::string& zapisana) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path wprost(zapisana);
    // Tries the stored path as given first, then with both kinds of slash turned into the platform
    // separator, so "dir\\a.png" is also tried as "dir/a.png".
    if (fs::exists(wprost, ec)) return wprost;
    std::string s = zapisana;
    for (char& c : s)
        if (c == '\\' || c == '/') c = static_cast<char>(fs::path::preferred_separator);
    fs::path p(s);
    if (fs::exists(p, ec)) return p;
    if (p.has_filename()) {
        fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
        // Finally core::znajdz_plik searches the folder, or the current one when there is no
        // parent, for the file name.
        fs::path z = core::znajdz_plik(folder, p.filename().string());
        if (fs::exists(z, ec)) return z;
    }
    // When nothing is found, the path with normalized separators is returned rather than an empty
    // one.
    return p;
}

}  // namespace report_format
