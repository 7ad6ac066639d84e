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
#include <QProgressBar>
#include <QPushButton>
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
// Past this many pages the memory of a preview is given back to the system
// once it is done with (core::Oddaj_wolna_pamiec): that of a short one
// stays in the heap for the next.
constexpr int DLUGI_PODGLAD = 100;
constexpr std::size_t DLUGI_SKLAD = 512 << 10;  // bytes of report text: some 80 pages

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

// The band under the pages, in the toolbar's colours, its rule above.
class Pasek_dolny : public QWidget {
public:
    explicit Pasek_dolny(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xf3, 0xf5, 0xf8));
        p.fillRect(QRect(0, 0, width(), 1), QColor(0xc9, 0xce, 0xd6));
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

QByteArray Strony_podgladu::spakuj(const QByteArray& strona) {
    // Deflate finds the runs of the coded rows again and again (the same
    // letters, the same rules): at its fastest a page of text packs to a
    // third or a quarter in a millisecond or so, and unpacks in less.
    constexpr int POZIOM = 1;
    QByteArray kod = qCompress(strona, POZIOM);
    kod.squeeze();  // the packer's buffer is as large as the page
    return kod;
}

QByteArray Strony_podgladu::rozpakuj(const QByteArray& kod) { return kod.isEmpty() ? QByteArray() : qUncompress(kod); }

bool Strony_podgladu::dodaj(QByteArray strona) {
    const auto h = core::Naglowek_bmp8_z(std::string_view(strona.constData(), static_cast<std::size_t>(strona.size())));
    if (!h) return false;
    dodaj(Strona{spakuj(strona), QSize(h->szer, h->wys)});
    return true;
}

void Strony_podgladu::dodaj(const QImage& strona) {
    const QImage szara = strona.convertToFormat(QImage::Format_Grayscale8);
    core::Naglowek_bmp8 h;
    h.szer = szara.width();
    h.wys = szara.height();
    h.paleta = core::Paleta_szarosci();
    const std::string b = core::Zapisz_bmp_rle8(h, [&](int y) { return szara.constScanLine(y); });
    dodaj(Strona{spakuj(QByteArray::fromRawData(b.data(), static_cast<qsizetype>(b.size()))), szara.size()});
}

bool Strony_podgladu::zastap(int k, QByteArray strona) {
    const auto h = core::Naglowek_bmp8_z(std::string_view(strona.constData(), static_cast<std::size_t>(strona.size())));
    if (!h || k < 1 || k > liczba()) return false;
    const std::size_t i = static_cast<std::size_t>(k) - 1;
    strony_[i].kod = spakuj(strona);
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

int Strony_podgladu::strona_na(int y) const {
    if (strony_.empty()) return 0;
    auto it = std::upper_bound(strony_.begin(), strony_.end(), y, [](int v, const Strona& s) { return v < s.gora; });
    return std::max(1, static_cast<int>(it - strony_.begin()));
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
    obrazy_.emplace_back(k, Strona_podgladu(rozpakuj(strony_[k].kod)));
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
    Ustaw_tytul();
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

    // Under the pages: the progress of a long print or save, with its
    // cancel button, and the page in view.
    pasek_ = new Pasek_dolny(this);
    pasek_->setObjectName("pasek");
    auto* pk = new QHBoxLayout(pasek_);
    pk->setContentsMargins(8, 3, 8, 3);
    lblPostep_ = new QLabel(pasek_);
    lblPostep_->setObjectName("lblPostep");
    prgPostep_ = new QProgressBar(pasek_);
    prgPostep_->setObjectName("prgPostep");
    prgPostep_->setTextVisible(false);
    prgPostep_->setFixedWidth(220);
    cmdPrzerwij_ = new QPushButton(gb ? "Cancel" : "Przerwij", pasek_);
    cmdPrzerwij_->setObjectName("cmdPrzerwij");
    cmdPrzerwij_->setAutoDefault(false);
    connect(cmdPrzerwij_, &QPushButton::clicked, this, &Vq_Wyniki::Przerwij_zadanie);
    lblStrona_ = new QLabel(pasek_);
    lblStrona_->setObjectName("lblStrona");
    pk->addWidget(lblPostep_);
    pk->addWidget(prgPostep_);
    pk->addWidget(cmdPrzerwij_);
    pk->addStretch(1);
    pk->addWidget(lblStrona_);
    for (QWidget* w :
         {static_cast<QWidget*>(lblPostep_), static_cast<QWidget*>(prgPostep_), static_cast<QWidget*>(cmdPrzerwij_)})
        w->hide();
    uklad->addWidget(pasek_);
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

struct Vq_Wyniki::Zadanie {
    Czynnosc czynnosc = Czynnosc::Druk;
    std::unique_ptr<QProcess> proces;
    fs::path cel;            // the PDF of a save
    std::string zestaw;      // what the folder of a failed save holds
    bool przerwane = false;  // the user gave it up
    bool koniec = false;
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
        std::size_t wyslane = 0;
        const bool ok = report::Vq_Wyniki::Pisz_raport(m_, sp->port, z_, chwila, bloki, [sp, &wyslane](std::size_t n) {
            wyslane = n;
            std::lock_guard<std::mutex> b(sp->m);
            sp->wyslane = n;
            sp->cv.notify_all();
        });
        // The text of a long report, gone now, leaves this thread's heap to
        // the system: the next composition is most often a short one.
        if (wyslane >= DLUGI_SKLAD) core::Oddaj_wolna_pamiec();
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
    raport_na_dysku_ = s->ok;
    if (z_komunikatami) s->port.pokaz(port_);
    return s->ok;
}

void Vq_Wyniki::Blad(const std::string& tekst, Czynnosc c) {
    const bool gb = m_.jezyk == 1;
    std::string co;
    switch (c) {
        case Czynnosc::Podglad:
            co = gb ? "The results could not be shown.\n" : "Nie udało się pokazać wyników.\n";
            break;
        case Czynnosc::Druk:
            co = gb ? "The results could not be printed.\n" : "Nie udało się wydrukować wyników.\n";
            break;
        case Czynnosc::Zapis: co = gb ? "The results could not be saved.\n" : "Nie udało się zapisać wyników.\n"; break;
    }
    port_.komunikat(co + tekst, "Quorzel ", core::Ikona::Krytyczna);
}

bool Vq_Wyniki::Pisz_raport() {
    // The report pair on disk is the window's last composition, of the
    // model as it stands (every edit composes anew): a print or a save
    // takes it as it is, the very pages the user sees, and the window does
    // not stop for a long report's composition. One that failed is
    // composed again, and says why.
    if (raport_na_dysku_) return true;
    raport_na_dysku_ = report::Vq_Wyniki::Pisz_raport(m_, port_, z_, report::Chwila_teraz(), bloki);
    return raport_na_dysku_;
}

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
    // The program keeps a renderer ready for its next compute.
    if (p->arguments().contains("--czekaj")) z_gotowego_ = true;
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

int Vq_Wyniki::strona_w_widoku() const {
    // The page that holds the upper third of the view.
    return Picture2_->strona_na(VScroll1_->value() + Picture1_->height() / 3);
}

void Vq_Wyniki::Pokaz_strone() {
    if (!lblStrona_) return;
    const int n = Picture2_->liczba();
    if (n == 0) {
        lblStrona_->clear();
        return;
    }
    const bool gb = m_.jezyk == 1;
    // While the later pages still come, their count is not yet the last.
    lblStrona_->setText((gb ? QString("Page %1 of %2") : QString("Strona %1 z %2")).arg(strona_w_widoku()).arg(n) +
                        (renderer_ ? QString::fromUtf8("…") : QString()));
}

void Vq_Wyniki::Ustaw_tytul() {
    // The report's name: its titles; the placeholder title in the
    // program's language.
    std::string t = m_.Tytul_1;
    if (core::Jest_tytulem_zastepczym(t)) t = core::Tytul_zastepczy(m_.jezyk);
    if (!m_.Tytul_2.empty()) t += (t.empty() ? "" : " – ") + m_.Tytul_2;
    if (t.empty()) t = m_.jezyk == 1 ? "Results" : "Wyniki";
    setWindowTitle(q(t));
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
    // The renderer of the next compute starts now, while the pages are
    // read: started only with the compute, its preview would wait for it.
    if (w.ok && z_gotowego_) report::Przygotuj_renderer(dodatkowe_argumenty, m_.jezyk);
    // What the composition and the reading of a long report took and gave
    // back goes back to the system: the heap would keep it for good.
    if (Picture2_->liczba() > DLUGI_PODGLAD) core::Oddaj_wolna_pamiec();
    if (!w.ok) Blad(w.powod);
    else if (Picture2_->liczba() == 0)
        Blad(m_.jezyk == 1 ? "The renderer gave back no pages." : "Program rysujący strony nie oddał żadnej strony.");
    Pokaz_strone();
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
    if (zadanie_) {
        zadanie_->proces->disconnect(this);
        zadanie_->proces->write("przerwij\n");
        zadanie_->proces->waitForFinished(-1);
    }
    Przerwij_podglad();
    Dokoncz_sklad(false);
    // The pages of a long report go back to the system with the window.
    const bool dlugi = Picture2_->liczba() > DLUGI_PODGLAD;
    Picture2_->wyczysc();
    if (dlugi) core::Oddaj_wolna_pamiec();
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
    Pokaz_strone();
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
    // One print or save at a time; the window answers meanwhile.
    if (zadanie_ && klucz != "Powrot" && klucz != "Exit") return;
    // Every button works on the whole report, and on the model the
    // composition reads.
    Dokoncz_sklad();
    auto wydruk = [&](std::string_view tryb) {
        // The preview's renderer has the job file: its pages come first.
        Dokoncz_podglad();
        // The job is written first, then the report composed again.
        if (!Pisz_zlecenie(tryb)) return;
        if (!Pisz_raport()) return;
        Zacznij_zadanie(Czynnosc::Druk, {}, {});
    };
    auto edycja = [&](const char* okno) {
        port_.okno_modalne(okno, m_);
        raport_na_dysku_ = false;
        Ustaw_tytul();
        // The old pages no longer show the report: they go before the render.
        Przerwij_podglad();
        Picture2_->wyczysc();
        strony_ = 0;
        Sklad_i_podglad();
        Uloz();
    };
    if (klucz == "Drukuj") wydruk(DRUKUJ);
    else if (klucz == "Drukujw") wydruk(DRUKUJ_Z_WYBOREM);
    else if (klucz == "ZapiszEMF") Zapisz_jako();
    else if (klucz == "Komentarz") edycja("Vq_Tytul");
    else if (klucz == "Koment2") edycja("Vq_Koment");
    else if (klucz == "Powrot") Opusc(false);
    else if (klucz == "Exit") Opusc(true);
}

void Vq_Wyniki::Zacznij_zadanie(Czynnosc c, const QStringList& argumenty, const fs::path& cel) {
    auto z = std::make_unique<Zadanie>();
    z->czynnosc = c;
    z->cel = cel;
    z->proces = report::Uruchom_renderer_bez_czekania(dodatkowe_argumenty + argumenty, m_.jezyk, false);
    QProcess* p = z->proces.get();
    zadanie_ = std::move(z);
    connect(p, &QProcess::readyReadStandardOutput, this, &Vq_Wyniki::Czytaj_postep);
    connect(p, &QProcess::finished, this, &Vq_Wyniki::Koniec_zadania, Qt::QueuedConnection);
    if (p->state() == QProcess::NotRunning)
        QMetaObject::invokeMethod(this, &Vq_Wyniki::Koniec_zadania, Qt::QueuedConnection);
    for (const char* k : {"Drukuj", "Drukujw", "ZapiszEMF", "Komentarz", "Koment2"})
        if (auto* a = tlbWyniki_->findChild<QAction*>(k)) a->setEnabled(false);
    // A report of a few pages is done before a bar would be read.
    const bool gb = m_.jezyk == 1;
    if (strony_ > 3) {
        lblPostep_->setText(c == Czynnosc::Zapis ? (gb ? "Saving…" : "Zapisywanie…")
                                                 : (gb ? "Printing…" : "Drukowanie…"));
        prgPostep_->setRange(0, strony_);
        prgPostep_->setValue(0);
        cmdPrzerwij_->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(lblPostep_), static_cast<QWidget*>(prgPostep_),
                           static_cast<QWidget*>(cmdPrzerwij_)})
            w->show();
    }
}

void Vq_Wyniki::Czytaj_postep() {
    if (!zadanie_) return;
    QProcess& p = *zadanie_->proces;
    const bool gb = m_.jezyk == 1;
    while (p.canReadLine()) {
        const QByteArray w = p.readLine().trimmed();
        if (w.startsWith("zestaw ")) {
            zadanie_->zestaw = w.mid(7).toStdString();
            continue;
        }
        if (!w.startsWith("zrobione ")) continue;
        const QList<QByteArray> pola = w.split(' ');
        if (pola.size() != 3) continue;
        const int k = pola[1].toInt(), n = pola[2].toInt();
        if (n <= 0 || zadanie_->przerwane) continue;
        prgPostep_->setRange(0, n);
        prgPostep_->setValue(k);
        const bool zapis = zadanie_->czynnosc == Czynnosc::Zapis;
        lblPostep_->setText((zapis ? (gb ? QString("Saving: page %1 of %2") : QString("Zapisywanie: strona %1 z %2"))
                                   : (gb ? QString("Printing: page %1 of %2") : QString("Drukowanie: strona %1 z %2")))
                                .arg(k)
                                .arg(n));
    }
}

void Vq_Wyniki::Przerwij_zadanie() {
    if (!zadanie_ || zadanie_->przerwane) return;
    zadanie_->przerwane = true;
    // The renderer stops at its next page and leaves everything as it was.
    zadanie_->proces->write("przerwij\n");
    cmdPrzerwij_->setEnabled(false);
    lblPostep_->setText(m_.jezyk == 1 ? "Cancelling…" : "Przerywanie…");
}

void Vq_Wyniki::czekaj_na_zadanie() {
    while (zadanie_ && !zadanie_->koniec) {
        zadanie_->proces->waitForReadyRead(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (zadanie_ && zadanie_->proces->state() == QProcess::NotRunning) Koniec_zadania();
    }
}

void Vq_Wyniki::Koniec_zadania() {
    if (!zadanie_ || zadanie_->proces->state() != QProcess::NotRunning) return;
    zadanie_->koniec = true;
    Czytaj_postep();
    std::unique_ptr<Zadanie> z = std::move(zadanie_);
    z->proces->disconnect(this);
    for (QWidget* w :
         {static_cast<QWidget*>(lblPostep_), static_cast<QWidget*>(prgPostep_), static_cast<QWidget*>(cmdPrzerwij_)})
        w->hide();
    for (const char* k : {"Drukuj", "Drukujw", "ZapiszEMF", "Komentarz", "Koment2"})
        if (auto* a = tlbWyniki_->findChild<QAction*>(k)) a->setEnabled(true);
    QProcess& p = *z->proces;
    const bool gb = m_.jezyk == 1;
    const bool zapis = z->czynnosc == Czynnosc::Zapis;
    const std::string folder = z->cel.parent_path().string();
    if (p.error() != QProcess::FailedToStart && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 3) {
        port_.komunikat(zapis
                            ? (gb ? "The save was cancelled: nothing was saved, the folder " + folder + " is as it was."
                                  : "Zapis przerwano: nic nie zapisano, folder " + folder + " jest taki, jak był.")
                            : (gb ? "The print was cancelled." : "Drukowanie przerwano."),
                        "Quorzel ", core::Ikona::Informacja);
    } else if (const report::Wynik_zlecenia w = report::Wynik_renderera(p, m_.jezyk); !w.ok) {
        if (!zapis) {
            Blad(w.powod, Czynnosc::Druk);
        } else {
            const std::string stan =
                z->zestaw == "mieszany"
                    ? (gb ? "\nThe folder now holds files of both the earlier report and the new one."
                          : "\nW folderze są teraz pliki obu raportów, wcześniejszego i nowego.")
                    : (gb ? "\nThe files that were there are left as they were."
                          : "\nPliki, które tam były, pozostały bez zmian.");
            Blad(w.powod + stan, Czynnosc::Zapis);
        }
    } else if (zapis) {
        port_.komunikat(std::string(gb ? "The results were saved in" : "Wyniki zapisano w pliku") + "\n" +
                            z->cel.string() +
                            (gb ? "\nand the pages as SVG beside it." : "\na strony jako SVG obok niego."),
                        "Quorzel ", core::Ikona::Informacja);
    }
    z->proces.release()->deleteLater();  // this may run in its own signal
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

fs::path strona_svg(const fs::path& pdf, int k) {
    return pdf.parent_path() / (pdf.stem().string() + "_" + std::to_string(k) + ".svg");
}

QString& ostatni_folder() {
    static QString f = QDir::homePath();
    return f;
}
}  // namespace

bool Vq_Wyniki::Potwierdz_zastapienie(core::Port& port, const core::Model& m, const fs::path& cel, int stron) {
    const bool gb = m.jezyk == 1;
    std::error_code ec;
    // The files the user will know: the PDF and its pages. The pictures
    // beside them are named after their content: one of the same name is
    // the same picture.
    std::vector<fs::path> zastepowane;
    if (fs::exists(cel, ec)) zastepowane.push_back(cel);
    for (int k = 1; k <= stron; ++k)
        if (fs::exists(strona_svg(cel, k), ec)) zastepowane.push_back(strona_svg(cel, k));
    std::vector<fs::path> nadmiarowe;
    for (int k = std::max(1, stron + 1); fs::exists(strona_svg(cel, k), ec); ++k)
        nadmiarowe.push_back(strona_svg(cel, k));
    if (zastepowane.empty() && nadmiarowe.empty()) return true;
    std::string t = (gb ? "In the folder " : "W folderze ") + cel.parent_path().string() + ":";
    if (!zastepowane.empty())
        t += std::string(gb ? "\nthese files already exist and will be replaced:"
                            : "\nte pliki już istnieją i zostaną zastąpione:") +
             lista_nazw(zastepowane, gb);
    if (!nadmiarowe.empty())
        t += std::string(gb ? "\nthese pages of the earlier report will be removed:"
                            : "\nte strony wcześniejszego raportu zostaną usunięte:") +
             lista_nazw(nadmiarowe, gb);
    t += gb ? "\n\nReplace them?" : "\n\nZastąpić je?";
    if (port.komunikat(t, "Quorzel ", core::Ikona::Pytanie, core::Przyciski::TakNie) == core::Odpowiedz::Tak)
        return true;
    port.komunikat(gb ? "Nothing was saved: the files in the folder are as they were."
                      : "Nic nie zapisano: pliki w folderze pozostały bez zmian.",
                   "Quorzel ", core::Ikona::Informacja);
    return false;
}

void Vq_Wyniki::Zapisz_strony_jako(QWidget* okno, const core::Model& m, core::Port& port, const std::string& plik,
                                   const QString& proponowana, const char* zapisano_pl, const char* zapisano_en) {
    const fs::path folder = core::folder_programu();
    const std::string stem = fs::path(plik).stem().string();
    QString wybrany = pytaj_o_plik(okno, ostatni_folder() + "/" + proponowana);
    if (wybrany.isEmpty()) return;
    if (!wybrany.endsWith(".pdf", Qt::CaseInsensitive)) wybrany += ".pdf";
    ostatni_folder() = QFileInfo(wybrany).absolutePath();
    const bool gb = m.jezyk == 1;
    const fs::path cel_pdf = wybrany.toStdString();
    // What an earlier save into the folder left half done is put right
    // first: its set back as it was, its temporaries gone.
    core::usun_stare_pliki_tymczasowe(cel_pdf.parent_path());

    // The renderer's PDF and its SVG pages, each with where it goes.
    std::vector<std::pair<fs::path, fs::path>> kopie{{folder / (stem + ".pdf"), cel_pdf}};
    std::error_code ec;
    const fs::path zrodlo = folder / (stem + ".pdf");
    for (int k = 1; fs::exists(strona_svg(zrodlo, k), ec); ++k)
        kopie.push_back({strona_svg(zrodlo, k), strona_svg(cel_pdf, k)});
    const int stron = static_cast<int>(kopie.size()) - 1;
    // The pictures the SVG pages show go beside them under their own names.
    for (const auto& w : fs::directory_iterator(folder, ec)) {
        const std::string n = w.path().filename().string();
        if (n.rfind(stem + "_rys_", 0) == 0 && w.path().extension() == ".png")
            kopie.push_back({w.path(), cel_pdf.parent_path() / n});
    }
    if (!Potwierdz_zastapienie(port, m, cel_pdf, stron)) return;
    std::vector<fs::path> nadmiarowe;
    for (int k = stron + 1; fs::exists(strona_svg(cel_pdf, k), ec); ++k) nadmiarowe.push_back(strona_svg(cel_pdf, k));

    // All new files are written beside the old ones and only then put in
    // their places, the old set kept aside meanwhile: a full disk or a kill
    // on the way leaves the old report whole.
    std::vector<std::pair<fs::path, std::string>> pliki;
    std::string powod;
    for (const auto& [z, do_] : kopie) {
        if (fs::equivalent(z, do_, ec)) continue;
        auto tresc = core::czytaj_bajty(z, &powod, m.jezyk);
        if (!tresc) {
            port.komunikat((gb ? "The results could not be saved.\nCannot read "
                               : "Nie udało się zapisać wyników.\nNie można odczytać pliku ") +
                               z.string() + (powod.empty() ? "" : "\n" + powod),
                           "Quorzel ", core::Ikona::Krytyczna);
            return;
        }
        pliki.emplace_back(do_, std::move(*tresc));
    }
    const core::Wynik_zestawu w = core::zapisz_zestaw(pliki, nadmiarowe, m.jezyk);
    if (!w.ok) {
        port.komunikat((gb ? "The results could not be saved in " : "Nie udało się zapisać wyników w pliku ") +
                           cel_pdf.string() + ":\n" + w.powod +
                           (w.stan == core::Stan_zestawu::Mieszany
                                ? (gb ? "\nThe folder now holds files of both the earlier report and the new one."
                                      : "\nW folderze są teraz pliki obu raportów, wcześniejszego i nowego.")
                                : (gb ? "\nThe files that were there are left as they were."
                                      : "\nPliki, które tam były, pozostały bez zmian.")),
                       "Quorzel ", core::Ikona::Krytyczna);
        return;
    }
    port.komunikat(std::string(gb ? zapisano_en : zapisano_pl) + "\n" + wybrany.toStdString() +
                       (gb ? "\nand the pages as SVG beside it." : "\na strony jako SVG obok niego."),
                   "Quorzel ", core::Ikona::Informacja);
}

void Vq_Wyniki::Zapisz_jako() {
    using namespace report_format::wiersz_trybu;
    // Where first, then the work: the renderer writes the files straight
    // into the folder chosen, while the window shows how far it is.
    QString wybrany =
        pytaj_o_plik(this, ostatni_folder() + "/" + q(fs::path(report::PLIK_RAPORTU).stem().string() + ".pdf"));
    if (wybrany.isEmpty()) return;
    if (!wybrany.endsWith(".pdf", Qt::CaseInsensitive)) wybrany += ".pdf";
    ostatni_folder() = QFileInfo(wybrany).absolutePath();
    const fs::path cel = wybrany.toStdString();
    core::usun_stare_pliki_tymczasowe(cel.parent_path());
    // The page count of the question is the preview's.
    Dokoncz_podglad();
    if (!Potwierdz_zastapienie(port_, m_, cel, strony_)) return;
    if (!Pisz_zlecenie(ZAPISZ) || !Pisz_raport()) return;
    Zacznij_zadanie(Czynnosc::Zapis, {"--zapisz-jako", wybrany}, cel);
}

void Vq_Wyniki::Opusc(bool koniec) {
    if (zamkniete_) return;
    // A print or a save under way is given up first.
    if (zadanie_) {
        Przerwij_zadanie();
        czekaj_na_zadanie();
    }
    zamkniete_ = true;
    Przerwij_podglad();
    Dokoncz_sklad();
    if (z_gotowego_) report::Przygotuj_renderer(dodatkowe_argumenty, m_.jezyk);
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
