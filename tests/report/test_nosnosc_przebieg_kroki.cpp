/*
 * Runs a cross-section check in process the way the compute command does. Przygotuj_folder and
 * Folder_z_obrazami fill a fresh folder with data files and pictures and make it the program
 * folder. Ustaw_wejscie then sets the model, and Pola turns the input into field texts. Oblicz
 * calls both before core::Oblicz, since the chain reads the model and fields they leave.
 * Tresci_tresci reads a written report back as its body texts.
 */
#include <system_error>

#include <unistd.h>

#include "compute/kroki.h"
#include "core/files.h"
#include "core/numbers.h"
#include "section/catalogue.h"
#include "test_nosnosc_przebieg.h"

namespace przebieg {

namespace fs = std::filesystem;

void Przygotuj_folder(const fs::path& folder, const fs::path& zrodlo_danych, const fs::path& folder_programu) {
    // Emptying first keeps files from an earlier run out, and lets the copies below proceed
    // without clashing with existing files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(zrodlo_danych))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    for (const char* obraz : {"Nawias.bmp", "Quorzel_logo.bmp"}) {
        // A picture missing from the program folder is skipped instead of throwing.
        std::error_code ec;
        fs::copy_file(folder_programu / obraz, folder / obraz, fs::copy_options::overwrite_existing, ec);
    }
    core::ustaw_folder_programu(folder);
}

Folder_z_obrazami::Folder_z_obrazami(const std::string& nazwa, const fs::path& zrodlo_danych,
                                     const fs::path& folder_programu)
    : d(fs::temp_directory_path() / (nazwa + "_" + std::to_string(::getpid()))), poprzedni(core::folder_programu()) {
    Przygotuj_folder(d, zrodlo_danych, folder_programu);
    for (const auto& e : fs::directory_iterator(folder_programu))
        if (e.is_regular_file() && e.path().extension() == ".bmp")
            fs::copy_file(e.path(), d / e.path().filename(), fs::copy_options::overwrite_existing);
}

Folder_z_obrazami::~Folder_z_obrazami() {
    core::ustaw_folder_programu(poprzedni);
    std::error_code ec;
    // Removal errors are swallowed so the destructor never throws.
    fs::remove_all(d, ec);
}

void Ustaw_wejscie(core::Model& m, const Wejscie& w) {
    m.jezyk = w.jezyk;
    m.Zadanie = 0;
    m.Kod_przekroju = w.kod;
    m.Goraco_zimno = w.goraco_zimno;
    m.Nr_stali = 0;  // S235
    if (w.kod == "DTWA") {
        m.Typ_profilu = w.Typ_profilu;
        m.Rozmiar_profilu = w.Rozmiar_profilu;
        // Needs Typ_profilu and Rozmiar_profilu set just above; other section codes have no
        // catalogue entry.
        section::Czytaj_indeks_katalogu(m);
    }
}

core::Dane_okna Pola(const Wejscie& w) {
    auto tekst = [](float v) { return core::formatuj_maska(v, "#####0.0##", core::separator_dziesietny()); };
    core::Dane_okna p;
    p.Text2 = "Hala magazynowa";
    p.Text6 = "Słup S-1";
    const auto& d = w.wymiary;
    p.Text3 = {tekst(d.Wym_h), tekst(d.Wym_b), tekst(d.Wym_tf), tekst(d.Wym_tw), tekst(d.Wym_r)};
    // Ten force fields against six forces: fields 6 to 9 get the text of zero.
    for (int i = 0; i < 10; ++i) p.Text5[i] = tekst(i < 6 ? w.sily[i] : 0.0f);
    p.Text4 = tekst(w.gamaM);
    p.Zadanie = 0;
    return p;
}

core::Kroki_obliczen Kroki_z_polami(const core::Dane_okna& pola) {
    core::Kroki_obliczen k = compute::Kroki_programu();
    // Black and white is the model's start value; an empty page-number
    // text keeps the stored number.
    k.Opcja_czarno_biala = [] { return true; };
    k.Tekst_numeru_strony = [] { return std::string(); };
    // The captured copy still holds the program's own Zbierz_dane and sketch step, while its print
    // option and page number are already replaced.
    k.Zbierz_dane = [pola, kroki = k](core::Model& m, core::Port& p) { return core::Zbierz_dane(m, p, pola, kroki); };
    k.Zapisz_szkic_wymiarow = [](core::Model&) {};
    return k;
}

core::Wynik_obliczen Oblicz(core::Model& m, core::Port& port, const Wejscie& w) {
    Ustaw_wejscie(m, w);
    return core::Oblicz(m, port, Kroki_z_polami(Pola(w)));
}

std::vector<std::string> Tresci_tresci(const std::vector<report_format::Polecenie>& p) {
    std::vector<std::string> t;
    bool tresc = false;
    for (const auto& c : p) {
        // Texts before the end-of-header marker belong to the page header and are skipped.
        if (std::holds_alternative<report_format::Koniec_naglowka>(c.tresc)) tresc = true;
        if (!tresc) continue;
        if (const auto* x = std::get_if<report_format::Tekst>(&c.tresc)) t.push_back(x->tresc);
    }
    return t;
}

}  // namespace przebieg
