#include <system_error>

#include "core/files.h"
#include "core/texts.h"
#include "drawing/image_canvas.h"
#include "drawing/section_drawing.h"
#include "section/catalogue.h"
#include "section/check.h"
#include "section/properties.h"
#include "test_nosnosc_przebieg.h"

namespace przebieg {

namespace fs = std::filesystem;

void Przygotuj_folder(const fs::path& folder, const fs::path& zrodlo_danych, const fs::path& folder_programu) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(zrodlo_danych))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    for (const char* obraz : {"Nawias.bmp", "Quorzel_logo.bmp"}) {
        std::error_code ec;
        fs::copy_file(folder_programu / obraz, folder / obraz, fs::copy_options::overwrite_existing, ec);
    }
    core::ustaw_folder_programu(folder);
}

void Ustaw_wejscie(core::Model& m, const Wejscie& w) {
    m.jezyk = w.jezyk;
    m.Zadanie = 0;
    m.Tytul_1 = "Hala magazynowa";
    m.Tytul_2 = "Słup S-1";
    m.Kod_przekroju = w.kod;
    m.Goraco_zimno = w.goraco_zimno;
    m.Nazwa_stali = w.stal;
    m.Granica_plast = w.fy;
    m.Granica_plast_40 = w.fy_40;
    m.gamaM = w.gamaM;
    m.Sily = {};
    for (int i = 0; i < 6; ++i) m.Sily[i] = w.sily[i];
    if (w.kod == "DTWA") {
        m.Typ_profilu = w.Typ_profilu;
        m.Rozmiar_profilu = w.Rozmiar_profilu;
    } else {
        m.Wymiary = w.wymiary;
        m.Nazwa_profilu.clear();
    }
}

bool Sprawdz_przekroj(core::Model& m, core::Port& port) {
    // The reset of every run.
    m.Klasa_0.Tekst.clear();
    m.Kontynuacja = -1;
    m.Schemat_preta = 0;
    auto& w = m.Wlasciwosci;
    w.A_eff = w.Wy_eff = w.Wz_eff = 0;
    w.Przesun_eNy = w.Przesun_eNz = 0;
    w.Przyczyna_kl4 = 0;
    m.Stan_sil_0 = m.Stan_sil_a = m.Stan_sil_b = 0;
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";
    m.M_N_Rd = {};
    m.N_V_Rd = {};
    m.M_V_Rd = {};
    m.Granica_plast_zred = 0;
    m.Tekst_komentarza.clear();

    // The catalogue row of a rolled section, as the input collection reads it.
    if (m.Kod_przekroju == "DTWA") {
        if (!section::Czytaj_indeks_katalogu(m)) return false;
        if (!section::Czytaj_profil_walcowany(m, port)) return false;
    }
    if (!Hm11::Wczytaj_teksty(m, port)) return false;
    if (!section::Charakterystyki_przekroju(m, port)) return false;
    section::Sprawdz_smuklosc_srodnika(m, port);
    if (m.Kontynuacja == 0) return false;
    m.Dopisek_scin_1 = m.Dopisek_scin_2 = "/-";
    return section::Sprawdz_lokalizacje(m, port, core::LOK_0, m.Podstan_sil_0);
}

bool Zapisz_rysunek(core::Model& m) {
    drawing::Powierzchnia_obrazu ukr(2800, 3500, 5);
    Hm11::Rysuj_przekroj(m, ukr, 2800, 3500);
    return drawing::zapisz_bmp(ukr.obraz(), core::plik_programu("Vqrys1.bmp"));
}

std::vector<std::string> Tresci_tresci(const std::vector<report_format::Polecenie>& p) {
    std::vector<std::string> t;
    bool tresc = false;
    for (const auto& c : p) {
        if (std::holds_alternative<report_format::Koniec_naglowka>(c.tresc)) tresc = true;
        if (!tresc) continue;
        if (const auto* x = std::get_if<report_format::Tekst>(&c.tresc)) t.push_back(x->tresc);
    }
    return t;
}

}  // namespace przebieg
