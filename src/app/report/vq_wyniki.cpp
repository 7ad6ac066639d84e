#include "vq_wyniki.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "core/bmp8.h"
#include "core/files.h"
#include "core/model.h"
#include "core/port.h"
#include "core/settings.h"
#include "ikony_raportu.h"
#include "report/zlecenie_druku.h"
#include "report_format/zlecenie.h"

namespace fs = std::filesystem;

std::function<void()> Vq_Wyniki::zakoncz_program = [] { QCoreApplication::exit(0); };

std::function<QString(QWidget*, const QString&)> Vq_Wyniki::pytaj_o_plik = [](QWidget* rodzic,
                                                                              const QString& propozycja) {
    QFileDialog d(rodzic, rodzic ? rodzic->property("tytul_zapisu").toString() : QString(),
                  QFileInfo(propozycja).absolutePath(), "PDF (*.pdf)");
    d.setObjectName("QFileDialog");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The save asks itself, naming the SVG pages as well.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix("pdf");
    d.selectFile(QFileInfo(propozycja).fileName());
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
};

QStringList Vq_Wyniki::dodatkowe_argumenty;
report::Bloki_raportu Vq_Wyniki::bloki = report::Bloki_raportu::wlasciwe();

namespace {

constexpr int MARGINES = Strony_podgladu::MARGINES;

struct Przycisk {
    const char* klucz;
    const char* pl;
    const char* gb;
    const char* opis_pl;
    const char* opis_gb;
    bool odstep_po;
};

const Przycisk PRZYCISKI[] = {
    {"Drukuj", "Drukuj", "Print", "Drukuj na drukarce domyślnej", "Print on the default printer", false},
    {"Drukujw", "Drukuj…", "Print…", "Drukuj po wybraniu drukarki", "Choose a printer and print", false},
    {"ZapiszEMF", "Zapisz", "Save", "Zapisz wyniki jako PDF i SVG", "Save the results as PDF and SVG", true},
    {"Powrot", "Powrót", "Back", "Powrót do okna danych", "Back to the input window", true},
    {"Komentarz", "Nagłówki", "Headings", "Zmień nagłówki wydruku", "Edit the printout headings", false},
    {"Koment2", "Komentarz", "Comment", "Dopisz komentarz do wyników", "Add a comment to the results", true},
    {"Exit", "Koniec", "Exit", "Zakończ program", "End the program", false},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// The window's toolbar: a light band with a rule under it, drawn by hand
// rather than through a style sheet, which would restyle every button of
// it each time the window opens.
class Pasek_wynikow : public QToolBar {
public:
    explicit Pasek_wynikow(QWidget* parent) : QToolBar(parent) { setContentsMargins(0, 0, 0, 0); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xf3, 0xf5, 0xf8));
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xc9, 0xce, 0xd6));
    }
};

}  // namespace

Strony_podgladu::Strony_podgladu(QWidget* parent) : QLabel(parent) { resize(0, 0); }

void Strony_podgladu::dodaj(Strona s) {
    s.gora = strony_.empty() ? MARGINES : strony_.back().gora + strony_.back().rozmiar.height() + MARGINES;
    const int szer = std::max(width() - 2 * MARGINES, s.rozmiar.width());
    const int wys = s.gora + s.rozmiar.height() + MARGINES;
    const QRect nowa(MARGINES, s.gora, s.rozmiar.width(), s.rozmiar.height());
    strony_.push_back(std::move(s));
    resize(szer + 2 * MARGINES, wys);
    update(nowa.adjusted(-1, -1, 4, 4));
}

bool Strony_podgladu::dodaj(QByteArray strona) {
    const auto h = core::Naglowek_bmp8_z(std::string_view(strona.constData(), static_cast<std::size_t>(strona.size())));
    if (!h) return false;
    dodaj(Strona{std::move(strona), QSize(h->szer, h->wys)});
    return true;
}

void Strony_podgladu::dodaj(const QImage& strona) {
    const QImage szara = strona.convertToFormat(QImage::Format_Grayscale8);
    core::Naglowek_bmp8 h;
    h.szer = szara.width();
    h.wys = szara.height();
    h.paleta = core::Paleta_szarosci();
    const std::string b = core::Zapisz_bmp_rle8(h, [&](int y) { return szara.constScanLine(y); });
    dodaj(Strona{QByteArray(b.data(), static_cast<qsizetype>(b.size())), szara.size()});
}

bool Strony_podgladu::zastap(int k, QByteArray strona) {
    const auto h = core::Naglowek_bmp8_z(std::string_view(strona.constData(), static_cast<std::size_t>(strona.size())));
    if (!h || k < 1 || k > liczba()) return false;
    const std::size_t i = static_cast<std::size_t>(k) - 1;
    strony_[i].kod = std::move(strona);
    strony_[i].rozmiar = QSize(h->szer, h->wys);
    std::erase_if(obrazy_, [i](const auto& o) { return o.first == i; });
    uloz_od(i);
    return true;
}

void Strony_podgladu::przytnij(int n) {
    if (n < 0 || n >= liczba()) return;
    strony_.resize(static_cast<std::size_t>(n));
    std::erase_if(obrazy_, [n](const auto& o) { return o.first >= static_cast<std::size_t>(n); });
    uloz_od(strony_.size());
}

// The pages from k on placed again under those before them.
void Strony_podgladu::uloz_od(std::size_t k) {
    int szer = width() - 2 * MARGINES;
    for (std::size_t i = k; i < strony_.size(); ++i) {
        strony_[i].gora = i == 0 ? MARGINES : strony_[i - 1].gora + strony_[i - 1].rozmiar.height() + MARGINES;
        szer = std::max(szer, strony_[i].rozmiar.width());
    }
    const int wys = strony_.empty() ? 0 : strony_.back().gora + strony_.back().rozmiar.height() + MARGINES;
    resize(szer + 2 * MARGINES, wys);
    update();
}

void Strony_podgladu::wyczysc() {
    strony_.clear();
    obrazy_.clear();
    resize(0, 0);
    update();
}

std::size_t Strony_podgladu::bajty() const {
    std::size_t n = 0;
    for (const Strona& s : strony_) n += static_cast<std::size_t>(s.kod.size());
    for (const auto& [k, o] : obrazy_) n += static_cast<std::size_t>(o.sizeInBytes());
    return n;
}

const QImage& Strony_podgladu::obraz(std::size_t k) {
    for (std::size_t i = 0; i < obrazy_.size(); ++i)
        if (obrazy_[i].first == k) {
            std::rotate(obrazy_.begin() + static_cast<std::ptrdiff_t>(i),
                        obrazy_.begin() + static_cast<std::ptrdiff_t>(i) + 1, obrazy_.end());
            return obrazy_.back().second;
        }
    // A few pages fill the view: those drawn last are kept.
    constexpr std::size_t ZAPAS = 4;
    if (obrazy_.size() >= ZAPAS) obrazy_.erase(obrazy_.begin());
    obrazy_.emplace_back(k, Strona_podgladu(strony_[k].kod));
    return obrazy_.back().second;
}

void Strony_podgladu::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect widok = e->rect();
    p.fillRect(widok, QColor(0xe6, 0xe8, 0xeb));
    // The pages are one under another: those in view are found by their tops.
    auto od = std::upper_bound(strony_.begin(), strony_.end(), widok.top(),
                               [](int y, const Strona& s) { return y < s.gora + s.rozmiar.height() + 4; });
    for (auto it = od; it != strony_.end() && it->gora - 1 <= widok.bottom(); ++it) {
        const QRect strona(QPoint(MARGINES, it->gora), it->rozmiar);
        if (!strona.adjusted(-1, -1, 4, 4).intersects(widok)) continue;
        p.fillRect(strona.translated(3, 3), QColor(0xc4, 0xc8, 0xcd));
        const QImage& o = obraz(static_cast<std::size_t>(it - strony_.begin()));
        if (o.isNull()) p.fillRect(strona, Qt::white);
        else p.drawImage(strona.topLeft(), o);
        p.setPen(QColor(0xa8, 0xad, 0xb4));
        p.drawRect(strona.adjusted(-1, -1, 0, 0));
    }
}

Vq_Wyniki::Vq_Wyniki(core::Model& model, core::Port& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_(model), port_(port) {
    static bool pierwsze = true;
    if (std::exchange(pierwsze, false)) zapas_.emplace(12 << 20);
    setObjectName("Vq_Wyniki");
    setWindowTitle(" ");
    setModal(true);
    const bool gb = m_.jezyk == 1;
    setProperty("tytul_zapisu", gb ? "Save the results as" : "Zapisz wyniki jako");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    tlbWyniki_ = new Pasek_wynikow(this);
    tlbWyniki_->setObjectName("tlbWyniki");
    tlbWyniki_->setIconSize(QSize(32, 32));
    tlbWyniki_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbWyniki_->setMovable(false);
    for (const Przycisk& p : PRZYCISKI) {
        QAction* a = tlbWyniki_->addAction(ikony::Przycisk_wynikow(p.klucz), gb ? p.gb : p.pl);
        a->setObjectName(p.klucz);
        a->setIconText(a->text());
        a->setToolTip(gb ? p.opis_gb : p.opis_pl);
        const QString klucz = p.klucz;
        connect(a, &QAction::triggered, this, [this, klucz] { tlbWyniki_ButtonClick(klucz); });
        if (QWidget* w = tlbWyniki_->widgetForAction(a)) {
            w->setObjectName(p.klucz);
            // Room for a caption of at least 64 pixels, 6 on either side and
            // the button's frame.
            w->setMinimumWidth(std::max(w->sizeHint().width() + 9, 64 + 2 * 6 + 4));
        }
        if (p.odstep_po) tlbWyniki_->addSeparator();
    }
    uklad->addWidget(tlbWyniki_);

    auto* dol = new QHBoxLayout;
    dol->setContentsMargins(0, 0, 0, 0);
    dol->setSpacing(0);
    Picture1_ = new QWidget(this);
    Picture1_->setObjectName("Picture1");
    Picture1_->setAutoFillBackground(true);
    QPalette tlo = Picture1_->palette();
    tlo.setColor(QPalette::Window, Qt::white);
    Picture1_->setPalette(tlo);
    Picture2_ = new Strony_podgladu(Picture1_);
    Picture2_->setObjectName("Picture2");
    Picture2_->move(0, 0);
    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    VScroll1_->setObjectName("VScroll1");
    VScroll1_->setSingleStep(10);
    connect(VScroll1_, &QScrollBar::valueChanged, this, &Vq_Wyniki::VScroll1_Change);
    dol->addWidget(Picture1_, 1);
    dol->addWidget(VScroll1_);
    uklad->addLayout(dol, 1);
    Picture1_->installEventFilter(this);
    Picture2_->installEventFilter(this);

    // A page of A4 at 96 dpi is 794 pixels wide; the window shows it whole.
    resize(794 + 2 * MARGINES + VScroll1_->sizeHint().width(), 760);
    Centruj_na_ekranie(this);

    Sklad_i_podglad();
    Uloz();
}

namespace {
// The messages of a composition on a thread of its own, kept for the
// window's thread to show once it has waited for it.
class Port_odlozony : public core::Port {
public:
    core::Odpowiedz komunikat(const std::string& tekst, const std::string& tytul, core::Ikona ikona,
                              core::Przyciski przyciski) override {
        komunikaty_.push_back({tekst, tytul, ikona, przyciski});
        return core::Odpowiedz::OK;
    }
    void sygnal() override {}
    void okno_modalne(const std::string&, core::Model&) override {}
    void pokaz(core::Port& p) {
        for (const Komunikat& k : komunikaty_) p.komunikat(k.tekst, k.tytul, k.ikona, k.przyciski);
        komunikaty_.clear();
    }

private:
    struct Komunikat {
        std::string tekst, tytul;
        core::Ikona ikona;
        core::Przyciski przyciski;
    };
    std::vector<Komunikat> komunikaty_;
};

// The one thread the compositions run on, kept for the life of the
// program: a thread started for each costs more than a short report takes.
class Watek_skladu {
public:
    static Watek_skladu& ten() {
        static Watek_skladu w;
        return w;
    }
    void zlec(std::function<void()> zadanie) {
        std::lock_guard<std::mutex> b(m_);
        kolejka_.push_back(std::move(zadanie));
        cv_.notify_one();
    }
    ~Watek_skladu() {
        {
            std::lock_guard<std::mutex> b(m_);
            koniec_ = true;
            cv_.notify_one();
        }
        watek_.join();
    }

private:
    Watek_skladu() : watek_([this] { petla(); }) {}
    void petla() {
        std::unique_lock<std::mutex> b(m_);
        while (true) {
            cv_.wait(b, [this] { return koniec_ || !kolejka_.empty(); });
            if (kolejka_.empty()) return;
            std::function<void()> z = std::move(kolejka_.front());
            kolejka_.pop_front();
            b.unlock();
            z();
            b.lock();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> kolejka_;
    bool koniec_ = false;
    std::thread watek_;
};
}  // namespace

struct Vq_Wyniki::Sklad {
    std::uint64_t numer = 0;
    std::mutex m;
    std::condition_variable cv;
    std::size_t wyslane = 0;  // bytes of the body out in the growing file
    bool koniec = false, ok = false;
    Port_odlozony port;
    bool gotowy() {
        std::lock_guard<std::mutex> b(m);
        return koniec;
    }
};

void Vq_Wyniki::Sklad_i_podglad() {
    Dokoncz_sklad();
    // The report is composed on a thread of its own. A short one is done
    // before the renderer is given it, as a whole file; a long one is
    // given to the renderer as soon as its first pages are out, and the
    // renderer follows the file as it grows, so page 1 does not wait for
    // the rest of the report.
    static std::uint64_t kolejny = 0;
    auto s = std::make_unique<Sklad>();
    s->numer = ++kolejny;
    Sklad* sp = s.get();
    const report::Chwila chwila = report::Chwila_teraz();
    Watek_skladu::ten().zlec([this, sp, chwila] {
        const bool ok = report::Vq_Wyniki::Pisz_raport(m_, sp->port, z_, chwila, bloki, [sp](std::size_t n) {
            std::lock_guard<std::mutex> b(sp->m);
            sp->wyslane = n;
            sp->cv.notify_all();
        });
        // The window is told first: once the end is marked it may go, and
        // this composition with it.
        const std::uint64_t numer = sp->numer;
        QMetaObject::invokeMethod(
            this,
            [this, numer] {
                if (sklad_ && sklad_->numer == numer) Dokoncz_sklad();
            },
            Qt::QueuedConnection);
        std::lock_guard<std::mutex> b(sp->m);
        sp->koniec = true;
        sp->ok = ok;
        sp->cv.notify_all();
    });
    bool gotowy;
    {
        std::unique_lock<std::mutex> b(sp->m);
        sp->cv.wait(b, [sp] { return sp->koniec || sp->wyslane >= 2 * report::Vq_Wyniki::PORCJA_NA_BIEZACO; });
        gotowy = sp->koniec;
    }
    sklad_ = std::move(s);
    if (gotowy) {
        if (Dokoncz_sklad()) Renderuj_podglad();
        return;
    }
    if (!Pisz_zlecenie(report_format::wiersz_trybu::PODGLAD)) {
        Dokoncz_sklad();
        return;
    }
    Zacznij_podglad(true);
}

bool Vq_Wyniki::Dokoncz_sklad(bool z_komunikatami) {
    if (!sklad_) return true;
    std::unique_ptr<Sklad> s = std::move(sklad_);
    {
        std::unique_lock<std::mutex> b(s->m);
        s->cv.wait(b, [&] { return s->koniec; });
    }
    if (renderer_ && rosnie_) {
        // The renderer following the report is told it is whole; a report
        // that could not be written is not previewed, not even in part.
        rosnie_ = false;
        if (s->ok) {
            renderer_->closeWriteChannel();
        } else {
            Przerwij_podglad();
            Picture2_->wyczysc();
            strony_ = 0;
            Uloz();
        }
    }
    if (z_komunikatami) s->port.pokaz(port_);
    return s->ok;
}

void Vq_Wyniki::Blad(const std::string& tekst) {
    const bool gb = m_.jezyk == 1;
    port_.komunikat(
        (gb ? "The renderer Ostrik did not complete the job.\n" : "Program Ostrik nie wykonał zadania.\n") + tekst,
        "Quorzel ", core::Ikona::Krytyczna);
}

bool Vq_Wyniki::Pisz_raport() { return report::Vq_Wyniki::Pisz_raport(m_, port_, z_, report::Chwila_teraz(), bloki); }

bool Vq_Wyniki::Pisz_zlecenie(std::string_view tryb) {
    const fs::path folder = core::folder_programu();
    auto w =
        report::Zapisz_zlecenie_druku(tryb, folder / report::PLIK_RAPORTU, folder / report::PLIK_NAGLOWKA, m_.jezyk);
    if (!w.ok) Blad(w.powod);
    return w.ok;
}

bool Vq_Wyniki::Uruchom_renderer(bool podglad) {
    // The preview takes the renderer the compute made ready, if any.
    auto w = report::Uruchom_renderer(dodatkowe_argumenty, m_.jezyk, podglad);
    if (!w.ok) Blad(w.powod);
    return w.ok;
}

void Vq_Wyniki::Renderuj_podglad() {
    Przerwij_podglad();
    if (Pisz_zlecenie(report_format::wiersz_trybu::PODGLAD)) Zacznij_podglad(true);
}

void Vq_Wyniki::Zacznij_podglad(bool z_wyprzedzeniem) {
    // The preview takes the renderer the compute made ready, if any. Page 1
    // is shown as soon as its file is in place; the others come while the
    // window is shown.
    // A report still being composed is followed as it grows.
    rosnie_ = sklad_ != nullptr;
    renderer_ = report::Uruchom_renderer_bez_czekania(dodatkowe_argumenty, m_.jezyk, z_wyprzedzeniem,
                                                      rosnie_ ? static_cast<long>(::getpid()) : 0);
    QProcess* p = renderer_.get();
    connect(p, &QProcess::readyReadStandardOutput, this, &Vq_Wyniki::Czytaj_strony);
    connect(p, &QProcess::finished, this, &Vq_Wyniki::Koniec_podgladu, Qt::QueuedConnection);
    while (renderer_ && Picture2_->liczba() == 0) {
        // The composition done meanwhile: the renderer is told so (or,
        // when it failed, ended).
        if (sklad_ && sklad_->gotowy()) {
            Dokoncz_sklad();
            if (!renderer_) return;
        }
        if (p->canReadLine()) {
            Czytaj_strony();
            continue;
        }
        if (p->waitForReadyRead(sklad_ ? 2 : -1)) {
            Czytaj_strony();
            continue;
        }
        if (sklad_ && p->state() != QProcess::NotRunning) continue;  // a moment passed
        // Ended (or never started): what it said, then its result.
        p->waitForFinished(-1);
        Czytaj_strony();
        Koniec_podgladu();
        return;
    }
}

void Vq_Wyniki::Czytaj_strony() {
    if (!renderer_) return;
    const fs::path folder = core::folder_programu();
    std::error_code ec;
    bool nowe = false;
    while (renderer_->canReadLine()) {
        const QByteArray w = renderer_->readLine().trimmed();
        // After a page laid out again at the end (a record of the report
        // went back up onto it), the number of pages.
        if (w.startsWith("stron ")) {
            Picture2_->przytnij(w.mid(6).toInt());
            nowe = true;
            continue;
        }
        if (!w.startsWith("strona ")) continue;
        const int k = w.mid(7).toInt();
        if (k < 1 || k > Picture2_->liczba() + 1) continue;
        const fs::path plik = folder / report_format::Nazwa_podgladu(k);
        auto bajty = core::czytaj_bajty(plik);
        fs::remove(plik, ec);
        if (!bajty) continue;
        QByteArray strona(bajty->data(), static_cast<qsizetype>(bajty->size()));
        if (k <= Picture2_->liczba() ? Picture2_->zastap(k, std::move(strona)) : Picture2_->dodaj(std::move(strona)))
            nowe = true;
    }
    if (!nowe) return;
    strony_ = Picture2_->liczba();
    Uloz();
}

void Vq_Wyniki::Koniec_podgladu() {
    if (!renderer_ || renderer_->state() != QProcess::NotRunning) return;
    Czytaj_strony();
    std::unique_ptr<QProcess> p = std::move(renderer_);
    p->disconnect(this);
    const bool jeszcze_raz = Picture2_->liczba() == 0 && report::Nie_wzial_zlecenia(*p);
    const report::Wynik_zlecenia w = report::Wynik_renderera(*p, m_.jezyk);
    p.release()->deleteLater();  // this may run in its own signal
    // The one made ready was ended from outside before it took the job: a
    // renderer of the window's own takes it.
    if (jeszcze_raz) return Zacznij_podglad(false);
    if (!w.ok) Blad(w.powod);
    else if (Picture2_->liczba() == 0)
        Blad(m_.jezyk == 1 ? "It left no preview pages." : "Nie zostawił stron podglądu.");
}

void Vq_Wyniki::Dokoncz_podglad() {
    Dokoncz_sklad();
    if (!renderer_) return;
    renderer_->waitForFinished(-1);
    Czytaj_strony();
    Koniec_podgladu();
}

void Vq_Wyniki::Przerwij_podglad() {
    if (!renderer_) return;
    std::unique_ptr<QProcess> p = std::move(renderer_);
    p->disconnect(this);
    p->kill();
    p->waitForFinished(-1);
    p.release()->deleteLater();
    // The pages it wrote and nobody will read, and a page it was writing.
    const fs::path folder = core::folder_programu();
    std::error_code ec;
    for (int k = Picture2_->liczba() + 1; fs::exists(folder / report_format::Nazwa_podgladu(k), ec); ++k)
        fs::remove(folder / report_format::Nazwa_podgladu(k), ec);
    core::usun_stare_pliki_tymczasowe(folder);
}

int Vq_Wyniki::liczba_stron() {
    Dokoncz_podglad();
    return strony_;
}

Vq_Wyniki::~Vq_Wyniki() {
    Przerwij_podglad();
    Dokoncz_sklad(false);
}

void Vq_Wyniki::Uloz() {
    // The range follows the pages of the last render and the viewport.
    const int nadmiar = Picture2_->height() - Picture1_->height();
    VScroll1_->setPageStep(std::max(10, Picture1_->height()));
    VScroll1_->setMaximum(std::max(0, nadmiar));
    VScroll1_->setEnabled(Picture2_->liczba() > 0 && nadmiar > 0);
    VScroll1_Change(VScroll1_->value());
}

void Vq_Wyniki::VScroll1_Change(int wartosc) {
    const int x = std::max(0, (Picture1_->width() - Picture2_->width()) / 2);
    Picture2_->move(x, -wartosc);
}

void Vq_Wyniki::showEvent(QShowEvent* e) {
    zapas_.reset();  // what the window's painting takes comes from it
    QDialog::showEvent(e);
}

void Vq_Wyniki::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Uloz();
}

bool Vq_Wyniki::eventFilter(QObject* o, QEvent* e) {
    if ((o == Picture1_ || o == Picture2_) && e->type() == QEvent::Wheel) {
        auto* k = static_cast<QWheelEvent*>(e);
        VScroll1_->setValue(VScroll1_->value() - k->angleDelta().y() / 3);
        return true;
    }
    if (o == Picture1_ && e->type() == QEvent::Resize) Uloz();
    return QDialog::eventFilter(o, e);
}

void Vq_Wyniki::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_PageDown: VScroll1_->setValue(VScroll1_->value() + VScroll1_->pageStep()); return;
        case Qt::Key_PageUp: VScroll1_->setValue(VScroll1_->value() - VScroll1_->pageStep()); return;
        case Qt::Key_Down: VScroll1_->setValue(VScroll1_->value() + 40); return;
        case Qt::Key_Up: VScroll1_->setValue(VScroll1_->value() - 40); return;
        case Qt::Key_Home: VScroll1_->setValue(0); return;
        case Qt::Key_End: VScroll1_->setValue(VScroll1_->maximum()); return;
        default: QDialog::keyPressEvent(e);
    }
}

void Vq_Wyniki::tlbWyniki_ButtonClick(const QString& klucz) {
    using namespace report_format::wiersz_trybu;
    // Every button works on the whole report, and on the model the
    // composition reads.
    Dokoncz_sklad();
    auto wydruk = [&](std::string_view tryb) {
        // The preview's renderer has the job file: its pages come first.
        Dokoncz_podglad();
        // The job is written first, then the report composed again.
        if (!Pisz_zlecenie(tryb)) return false;
        if (!Pisz_raport()) return false;
        return Uruchom_renderer();
    };
    auto edycja = [&](const char* okno) {
        port_.okno_modalne(okno, m_);
        // The old pages no longer show the report: they go before the render.
        Przerwij_podglad();
        Picture2_->wyczysc();
        strony_ = 0;
        Sklad_i_podglad();
        Uloz();
    };
    if (klucz == "Drukuj") wydruk(DRUKUJ);
    else if (klucz == "Drukujw") wydruk(DRUKUJ_Z_WYBOREM);
    else if (klucz == "ZapiszEMF") {
        if (wydruk(ZAPISZ)) Zapisz_jako();
    } else if (klucz == "Komentarz") edycja("Vq_Tytul");
    else if (klucz == "Koment2") edycja("Vq_Koment");
    else if (klucz == "Powrot") Opusc(false);
    else if (klucz == "Exit") Opusc(true);
}

namespace {
// File names for a message: a few one a line, a longer run as its first
// and last with the count.
std::string lista_nazw(const std::vector<fs::path>& pliki, bool gb) {
    std::string t;
    if (pliki.size() <= 4) {
        for (const auto& p : pliki) t += "\n   " + p.filename().string();
        return t;
    }
    return "\n   " + pliki.front().filename().string() + " … " + pliki.back().filename().string() + " (" +
           std::to_string(pliki.size()) + (gb ? " files)" : " plików)");
}
}  // namespace

void Vq_Wyniki::Zapisz_strony_jako(QWidget* okno, const core::Model& m, core::Port& port, const std::string& plik,
                                   const QString& proponowana, const char* zapisano_pl, const char* zapisano_en) {
    const fs::path folder = core::folder_programu();
    const std::string stem = fs::path(plik).stem().string();
    static QString ostatni_folder = QDir::homePath();
    QString wybrany = pytaj_o_plik(okno, ostatni_folder + "/" + proponowana);
    if (wybrany.isEmpty()) return;
    if (!wybrany.endsWith(".pdf", Qt::CaseInsensitive)) wybrany += ".pdf";
    ostatni_folder = QFileInfo(wybrany).absolutePath();
    const bool gb = m.jezyk == 1;
    const fs::path cel_pdf = wybrany.toStdString();
    const std::string baza = (cel_pdf.parent_path() / cel_pdf.stem()).string();
    auto svg = [](const std::string& b, int k) { return fs::path(b + "_" + std::to_string(k) + ".svg"); };

    // The renderer's PDF and its SVG pages, each with where it goes.
    std::vector<std::pair<fs::path, fs::path>> kopie{{folder / (stem + ".pdf"), cel_pdf}};
    std::error_code ec;
    for (int k = 1; fs::exists(svg((folder / stem).string(), k), ec); ++k)
        kopie.push_back({svg((folder / stem).string(), k), svg(baza, k)});
    // The pictures the SVG pages show go beside them under their own names.
    const std::size_t stron = kopie.size();
    for (const auto& w : fs::directory_iterator(folder, ec)) {
        const std::string n = w.path().filename().string();
        if (n.rfind(stem + "_rys_", 0) == 0 && w.path().extension() == ".png")
            kopie.push_back({w.path(), cel_pdf.parent_path() / n});
    }
    // The pages of an earlier report of that name beyond the new count.
    std::vector<fs::path> nadmiarowe;
    for (int k = static_cast<int>(stron); fs::exists(svg(baza, k), ec); ++k) nadmiarowe.push_back(svg(baza, k));

    std::vector<fs::path> zastepowane;
    for (const auto& [z, do_] : kopie)
        if (fs::exists(do_, ec) && !fs::equivalent(z, do_, ec)) zastepowane.push_back(do_);
    if (!zastepowane.empty() || !nadmiarowe.empty()) {
        std::string t = (gb ? "In the folder " : "W folderze ") + cel_pdf.parent_path().string() + ":";
        if (!zastepowane.empty())
            t += std::string(gb ? "\nthese files already exist and will be replaced:"
                                : "\nte pliki już istnieją i zostaną zastąpione:") +
                 lista_nazw(zastepowane, gb);
        if (!nadmiarowe.empty())
            t += std::string(gb ? "\nthese pages of the earlier report will be removed:"
                                : "\nte strony wcześniejszego raportu zostaną usunięte:") +
                 lista_nazw(nadmiarowe, gb);
        t += gb ? "\n\nReplace them?" : "\n\nZastąpić je?";
        if (port.komunikat(t, "Quorzel ", core::Ikona::Pytanie, core::Przyciski::TakNie) != core::Odpowiedz::Tak)
            return;
    }

    // All new files are written beside the old ones and only then renamed
    // over them: a full disk or a kill on the way leaves the old report whole.
    std::vector<std::pair<fs::path, std::string>> pliki;
    std::string powod;
    for (const auto& [z, do_] : kopie) {
        if (fs::equivalent(z, do_, ec)) continue;
        auto tresc = core::czytaj_bajty(z, &powod, m.jezyk);
        if (!tresc) {
            port.komunikat(
                (gb ? "Cannot read " : "Nie można odczytać pliku ") + z.string() + (powod.empty() ? "" : "\n" + powod),
                "Quorzel ", core::Ikona::Krytyczna);
            return;
        }
        pliki.emplace_back(do_, std::move(*tresc));
    }
    if (!core::zapisz_atomowo_razem(pliki, &powod, m.jezyk)) {
        port.komunikat((gb ? "Cannot write " : "Nie można zapisać pliku ") + cel_pdf.string() + "\n" + powod +
                           (gb ? "\nThe files that were there are left as they were."
                               : "\nPliki, które tam były, pozostały bez zmian."),
                       "Quorzel ", core::Ikona::Krytyczna);
        return;
    }
    for (const auto& p : nadmiarowe) fs::remove(p, ec);
    port.komunikat(std::string(gb ? zapisano_en : zapisano_pl) + "\n" + wybrany.toStdString() +
                       (gb ? "\nand the pages as SVG beside it." : "\na strony jako SVG obok niego."),
                   "Quorzel ", core::Ikona::Informacja);
}

void Vq_Wyniki::Zapisz_jako() {
    Zapisz_strony_jako(this, m_, port_, report::PLIK_RAPORTU,
                       q(fs::path(report::PLIK_RAPORTU).stem().string() + ".pdf"), "Wyniki zapisano w pliku",
                       "The results were saved in");
}

void Vq_Wyniki::Opusc(bool koniec) {
    if (zamkniete_) return;
    zamkniete_ = true;
    Przerwij_podglad();
    Dokoncz_sklad();
    core::Zapisz_ustawienia(m_, port_);
    hide();
    accept();
    if (koniec) zakoncz_program();
}

void Vq_Wyniki::reject() { Opusc(false); }

void Vq_Wyniki::closeEvent(QCloseEvent* e) {
    if (!zamkniete_) {
        e->ignore();
        Opusc(false);
        return;
    }
    QDialog::closeEvent(e);
}

QUORZEL_OKNO(Vq_Wyniki) {
    Vq_Wyniki w(model, port, parent);
    w.exec();
}
