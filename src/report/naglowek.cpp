// The page header: logo box, titles, date and time, page frame and the
// footer with the standards applied, repeated by the renderer on every page.
#include <QDateTime>
#include <QLocale>

#include "core/model.h"
#include "core/port.h"
#include "raport.h"
#include "report_format/tlogo.h"

namespace report {

namespace {

std::string dwie_cyfry(int v) {
    v = ((v % 100) + 100) % 100;
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// The first character of a date or time pattern that is no field letter.
char separator_wzorca(const QString& wzorzec, char domyslny) {
    for (QChar c : wzorzec) {
        if (c.isLetter() || c == '\'' || c.isSpace()) continue;
        if (c.unicode() < 0x80) return static_cast<char>(c.unicode());
    }
    return domyslny;
}

}  // namespace

Chwila Chwila_teraz() {
    QDateTime t = QDateTime::currentDateTime();
    QLocale loc;
    Chwila c;
    c.dzien = t.date().day();
    c.miesiac = t.date().month();
    c.rok = t.date().year();
    c.godzina = t.time().hour();
    c.minuta = t.time().minute();
    c.sep_daty = separator_wzorca(loc.dateFormat(QLocale::ShortFormat), '/');
    c.sep_czasu = separator_wzorca(loc.timeFormat(QLocale::ShortFormat), ':');
    return c;
}

std::string Tekst_chwili(const Chwila& c) {
    return dwie_cyfry(c.dzien) + c.sep_daty + dwie_cyfry(c.miesiac) + c.sep_daty + dwie_cyfry(c.rok) + "  " +
           dwie_cyfry(c.godzina) + c.sep_czasu + dwie_cyfry(c.minuta);
}

void Rekordy_naglowka(report_format::Pisarz& p, const Dane_naglowka& d) {
    using report_format::Liczba;
    const bool belka = d.rodzaj == Dane_naglowka::Rodzaj::Belka;
    // Extent marks at the top and bottom right corners of the frame, drawn
    // on its side so that no dot stands outside it (this segment and the
    // footer rule's last carry a fifth field, which the renderer ignores).
    p.linia_strony({"14,177.,0.,0,1"});
    p.odcinek_strony("177.", "0.1", true);
    p.odcinek_strony("177.", "$-1.1", false);
    p.odcinek_strony("177.", "$-1.", true);
    // Header box with its dividers.
    p.odcinek_strony("0.", "0.", false);
    p.odcinek_strony("177.", "0.", true);
    p.odcinek_strony("177.", "20.5", true);
    p.odcinek_strony("0.", "20.5", true);
    p.odcinek_strony("0.", "0.", true);
    p.odcinek_strony("143.", "20.5", false);
    p.odcinek_strony("143.", "0.", true);
    p.odcinek_strony("24.", "0.", false);
    p.odcinek_strony("24.", "20.5", true);
    p.odcinek_strony("24.", "11.", false);
    p.odcinek_strony("143.", "11.", true);
    // The beam report's header texts keep the width of the text before.
    p.linia_tekstu(belka ? "145." : "144.", "8.5", Tekst_chwili(d.chwila),
                   belka ? ",1,,3.5,1.,0.,0,0,0,400,5" : ",1,1.7,3.5,1.,0.,0,0,0,400,5");
    // The logo, centred on (13, 10), only when its settings and picture are there.
    if (auto logo = report_format::Logo_naglowka(d.folder)) {
        float x = 13 - logo->H / 2, y = 10 - logo->V / 2;
        p.obraz(Liczba(x, "##0.0"), Liczba(y, "##0.0"), Liczba(logo->H, "##0.0"), Liczba(logo->V, "##0.0"),
                d.folder / logo->nazwa);
    }
    // Page frame and footer rule.
    p.odcinek_strony("0.", "15.", false);
    p.odcinek_strony("0.", "$-1.", true);
    p.odcinek_strony("177.", "$-1", true);
    p.odcinek_strony("177.", "15.", true);
    p.odcinek_strony("0.", "$-9.", false);
    p.linia_strony({"14,177.,$-9.,1,1"});
    // Each title in its own cell of the header box (0 to 11 mm and 11 to
    // 20.5 mm), its capitals centred in it.
    p.linia_tekstu("26.", "7.3", d.tytul_1, belka ? ",1,,5.,1.,0.,0,0,0,700,5" : ",1,2.5,5.,1.,0.,0,0,0,700,5");
    p.linia_tekstu("26.", "17.1", d.tytul_2, belka ? ",1,,3.8," : ",1,1.9,3.8,");
    p.linia_tekstu("5.", "$-3.3", d.stopka, belka ? ",1,,3.5,1.,0.,0,0,0,400,5" : ",1,1.6,3.5,1.,0.,0,0,0,400,5");
    p.koniec_naglowka();
    p.linia_tekstu("5.", "28.", " ", "");
}

}  // namespace report

namespace report::Vq_Wyniki {

bool Pisz_naglowek(const core::Model& m, core::Port& port, const std::filesystem::path& folder, const Chwila& chwila,
                   report_format::Pisarz& plik) {
    Dane_naglowka d;
    d.tytul_1 = m.Tytul_1;
    d.tytul_2 = m.Tytul_2;
    d.stopka = m.Teksty[68] + m.Teksty[69];
    if (m.Wlasciwosci.Przyczyna_kl4 > 0) d.stopka += " & PN-EN 1993-1-5: 2008/AC 2009";
    d.chwila = chwila;
    d.folder = folder;
    report_format::Pisarz sam_naglowek(folder / PLIK_NAGLOWKA);
    Rekordy_naglowka(sam_naglowek, d);
    std::string powod;
    if (!sam_naglowek.zamknij(&powod, m.jezyk)) {
        port.komunikat((m.jezyk == 1 ? "Cannot write the report file " : "Nie można zapisać pliku raportu ") +
                           sam_naglowek.plik().string() + "\n" + powod,
                       "Quorzel ", core::Ikona::Krytyczna);
        return false;
    }
    Rekordy_naglowka(plik, d);
    return true;
}

}  // namespace report::Vq_Wyniki
