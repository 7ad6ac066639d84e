// The record tables below keep their layout by hand (a record and its
// payload, or a row of fields, on one line).
// clang-format off
#include "model_json.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cmath>

#include "core/model.h"
#include "core/wyniki_elementu.h"

namespace {

QJsonValue js(core::int16 v) { return int(v); }
// A float is widened to double before output, so 0.1f is written as 0.100000001490116. NaN and
// infinities have no JSON number form, so they are written as their QString::number text instead.
QJsonValue js(float v) { return std::isfinite(v) ? QJsonValue(double(v)) : QJsonValue(QString::number(v)); }
QJsonValue js(bool v) { return v; }
QJsonValue js(const std::string& v) { return QString::fromStdString(v); }
// The alternatives are tried in the order int16, float, string. Any other alternative held by the
// variant gives a null JSON value.
QJsonValue js(const core::Tagged& v) {
    if (auto* i = std::get_if<core::int16>(&v)) return js(*i);
    if (auto* f = std::get_if<float>(&v)) return js(*f);
    if (auto* s = std::get_if<std::string>(&v)) return js(*s);
    return QJsonValue();
}
// These overloads are declared before the array template because its call js(x) is resolved where
// the template is defined. They live in this anonymous namespace, not in core, so
// argument-dependent lookup on the core types would not find them.
QJsonValue js(const core::Klasa_przypadku& k);
QJsonValue js(const core::Wartosci_lokalizacji& w);
QJsonValue js(const core::Przerwanie_sprawdzenia& p);
template <typename T, size_t N>
QJsonValue js(const std::array<T, N>& a) {
    QJsonArray r;
    for (const auto& x : a) r.append(js(x));
    return r;
}

QJsonValue js(const core::Wymiary_przekroju& d) {
    QJsonObject o;
// #n turns the member name into the key, so d.Wym_h is stored under "Wym_h". Keys therefore follow
// member names exactly.
#define F(n) o[#n] = js(d.n)
    F(Wym_h); F(Wym_b); F(Wym_tf); F(Wym_tw); F(Wym_r);
#undef F
    return o;
}
QJsonValue js(const core::Wlasciwosci_przekroju& w) {
    QJsonObject o;
#define F(n) o[#n] = js(w.n)
    F(A); F(Jy); F(Jz); F(Wy); F(Wz); F(WT); F(Wypl); F(Wzpl); F(Avy); F(Avz);
    F(Promien_iy); F(Promien_iz); F(Tmax); F(Hw); F(Yc); F(Wy_eff); F(Wz_eff); F(A_eff);
    F(Przesun_eNy); F(Przesun_eNz); F(Przyczyna_kl4);
#undef F
    return o;
}
// The fields are written one by one rather than through F, with the same member-named keys.
QJsonValue js(const core::Klasa_przypadku& k) {
    QJsonObject o;
    o["Klasa"] = js(k.Klasa);
    o["Klasa_scinania"] = js(k.Klasa_scinania);
    o["Tekst"] = js(k.Tekst);
    return o;
}
QJsonValue js(const core::Wartosci_lokalizacji& w) {
    QJsonObject o;
#define F(n) o[#n] = js(w.n)
    F(A_eff); F(Wy_eff); F(Wz_eff); F(Przesun_eNy); F(Przesun_eNz); F(Granica_plast_zred);
    F(Scinanie_wypadkowe); F(Os_zginania);
#undef F
    return o;
}
QJsonValue js(const core::Przerwanie_sprawdzenia& p) {
    QJsonObject o;
    // Przerwane is written through the bool overload, so it comes out as a JSON true or false.
    // Wspolczynnik follows whatever overload its type selects.
    o["Przerwane"] = js(p.Przerwane);
    o["Etykieta"] = js(p.Etykieta);
    o["Wspolczynnik"] = js(p.Wspolczynnik);
    return o;
}
// Every listed buckling field becomes its own key. Any of them held in a std::array becomes a
// nested JSON array.
QJsonValue js(const core::Dane_wyboczenia& w) {
    QJsonObject o;
#define F(n) o[#n] = js(w.n)
    F(Rama); F(Podparcie_konca2); F(Rygle_konca1); F(Rygle_konca2); F(Dlugosc_rygla); F(J_rygla);
    F(Koniec_rygla); F(Dlugosc_wybocz); F(Dlugosc_skretna); F(Mi); F(Mi_skretne); F(Kopia_dlugosci);
    F(Przyp_mi); F(Zapas_I1); F(Zapas_I2); F(Zapas_S1); F(Zapas_S2); F(Zapas_S3); F(Zapas_S4);
#undef F
    return o;
}
QJsonValue js(const core::Stan_ustawien& s) {
    QJsonObject o;
    o["W"] = js(s.W);
    o["Teksty_przejsciowe"] = js(s.Teksty_przejsciowe);
    return o;
}

}  // namespace

// The whole model becomes one flat object keyed by member names, and nested structures become
// sub-objects. QJsonObject keeps its keys sorted, so the order of the F and E lines does not
// change the output.
QJsonObject Model_json(const core::Model& m) {
    QJsonObject o;
#define F(n) o[#n] = js(m.n)
// E reads the element results through the Wyniki_el pointer without a check, so the model must
// have Wyniki_el set before this is called. Its fields land at the top level beside the model's
// own fields.
#define E(n) o[#n] = js(m.Wyniki_el->n)
    F(jezyk); F(BW0_Color1); F(Numer_strony_do_druku); F(Tytul_1); F(Tytul_2); F(Zadanie);
    F(Goraco_zimno); F(nr_obrazka_znakow);
    F(Nr_stali); F(Nazwa_stali); F(Nazwa_stali_uzytkownika); F(Granica_plast); F(Granica_plast_40);
    F(gamaM); F(Eps);
    F(Kod_przekroju); F(Typ_profilu); F(Rozmiar_profilu); F(Nazwa_profilu); F(Opis_przekroju);
    F(GdzieHEC); F(GdzieW); F(GdzieBS); F(GdzieJIS); F(GdzieBSUC); F(GdzieIPEAA); F(GdzieHP); F(GdzieHD);
    F(GdzieCAST); F(GdzieKroA); F(GdzieKroB);
    F(Wymiary); F(Wlasciwosci); F(WSKw); F(WSKr); F(Kod_rygla); F(Tryb_rygla); F(Prefiks_nazwy); F(Vq_GL3_Label4); F(Wynik_ramy);
    F(Sily);
    // The load states and classes are written separately per variant (0, a, b, p), so each variant
    // keeps its own key.
    F(Stan_sil_0); F(Stan_sil_a); F(Stan_sil_b); F(Stan_sil_p); F(Podstan_sil_0); F(Klasa_0); F(Klasa_a); F(Klasa_b); F(Klasa_p);
    F(Dopisek_scin_1); F(Dopisek_scin_2); F(Os_zginania); F(Klasa4_odp); F(Redukcja_scin_y);
    F(Redukcja_scin_z); F(M_N_Rd_z); F(M_V_Rd_z);
    F(Wyniki_0); F(Wyniki_a); F(Wyniki_b); F(Wyniki_p); F(M_N_Rd); F(N_V_Rd); F(M_V_Rd); F(Granica_plast_zred);
    F(Wariant_0); F(Wariant_a); F(Wariant_b); F(Wariant_p); F(Wartosci_lok); F(Przerwanie);
    F(Lycr); F(Lzcr); F(Charobcy); F(Charobcz); F(M3y); F(M3z); F(Lscr); F(Sa_stezenia_1_nie_ma_0);
    F(Charobcs); F(Moment_A); F(Moment_przesla); F(Moment_B); F(Msy); F(Schemat_preta);
    F(Zginanie_xz); F(Zginanie_xy);
    F(Wyboczenie);
    F(Mi_domyslne); F(Mi_reczne); F(Uklad_rygli); F(Domysl_Ly); F(Domysl_Lz); F(Domysl_przyp_y);
    F(Domysl_przyp_z); F(Domysl_LT); F(Domysl_miT_1000); F(Ostatni_rygiel_L); F(Ostatni_rygiel_J);
    F(Ostatni_rygiel_utw); F(Jy_rygla); F(Jz_rygla); F(Slup2_przypadek); F(Slup2_L); F(Slup2_J);
    F(Slup2_N); F(Slup2_mi_gorny); F(Plaszczyzna_wyboczenia); F(Warunki_koncow); F(Rygle_do_wpisania);
    F(Ostatni_obrazek_konca2); F(Ostatnie_rygle_konca); F(Slup2_pamiec_L); F(Slup2_pamiec_J);
    F(Slup2_pamiec_N); F(Slup2_powrot);
    F(Obrazek_konca2_plaszczyzny); F(Rygle_konca_plaszczyzny);
    E(Fi_y); E(Fi_z); E(Chi_y); E(Chi_z); E(Chi_LT); E(Smuklosc_y); E(Smuklosc_z); E(Smuklosc_f);
    E(Smuklosc_LT); E(Kyy); E(Kyz); E(Kzy); E(Kzz); E(Max_My); E(Max_Mz); E(Wsp_Cm); E(Liczba_Cm);
    E(Tekst_krzywej); E(Przekroczenie_lambda);
    F(Teksty); F(Tekst_komentarza); F(Komunikat_bledu);
    F(Kontynuacja); F(Koniec_b_pusty);
    F(Ustawienia);
#undef F
#undef E
    // The macros are undefined above, so they do not leak past this function.
    return o;
}
// clang-format on
