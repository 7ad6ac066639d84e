// The scripted runner: runs the program's windows offscreen in a program
// folder of its own and drives them from a plain-text script, one step a
// line (grammar in README.md beside this file). Any message box or window
// that the script did not expect fails the run with what was shown.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt_port.h"
#include "app/registry.h"
#include "app/report/vq_wyniki.h"
#include "app/vqconfig.h"
#include "core/files.h"
#include "core/model.h"
#include "core/numbers.h"
#include "model_json.h"
#include "report/zlecenie_druku.h"

namespace fs = std::filesystem;

namespace {

// One parsed script step: the words of a non-empty line and, for a "file" step, the lines that
// follow it up to "end". Przebieg runs the steps in order, using nr_ as the index.
struct Krok {
    int wiersz = 0;                // line of the script
    std::vector<std::string> arg;  // arg[0] is the command
    std::string tresc;             // the body of a "file" step
    std::string tekst() const {
        std::string s;
        // Joins the words with single blanks, so quotes and escapes are lost; it serves only
        // failure messages. For example, {"type", "Name", "a b"} reads "type Name a b".
        for (const auto& a : arg) s += (s.empty() ? "" : " ") + a;
        return s;
    }
};

// Splits a line into words; "..." holds blanks, \" \\ and \n inside.
bool podziel(const std::string& s, std::vector<std::string>& out, std::string& blad) {
    // Appends to out without clearing it; the caller passes the empty arg vector of a fresh Krok.
    // For example, `click "OK button" # x` yields {"click", "OK button"}.
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        // '#' starts a comment only where a word would begin; inside a bare word such as a#b, or
        // inside quotes, it is kept as a character.
        if (i >= s.size() || s[i] == '#') break;
        std::string w;
        if (s[i] == '"') {
            ++i;
            bool zamkniete = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    zamkniete = true;
                    break;
                }
                if (c == '\\' && i < s.size()) {
                    char n = s[i++];
                    w += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
                } else {
                    w += c;
                }
            }
            if (!zamkniete) {
                blad = "unterminated quote";
                return false;
            }
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') w += s[i++];
        }
        // An empty quoted word "" is still pushed, so a step can take an empty argument.
        out.push_back(w);
    }
    return true;
}

// Reads the whole script before anything runs. It returns false only when the file cannot be
// opened or a line has an unterminated quote, reporting file:line.
bool czytaj_skrypt(const std::string& plik, std::vector<Krok>& kroki) {
    // Binary mode keeps carriage returns, which are then dropped by hand, so CRLF and LF scripts
    // read the same.
    std::ifstream in(plik, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open script " << plik << "\n";
        return false;
    }
    std::string linia;
    int nr = 0;
    while (std::getline(in, linia)) {
        ++nr;
        if (!linia.empty() && linia.back() == '\r') linia.pop_back();
        Krok k;
        k.wiersz = nr;
        std::string blad;
        if (!podziel(linia, k.arg, blad)) {
            std::cerr << plik << ":" << nr << ": " << blad << "\n";
            return false;
        }
        // Blank and comment lines make no step but still count in nr, so wiersz keeps the line
        // number of the script file.
        if (k.arg.empty()) continue;
        // Body lines are not split into words. Each is kept verbatim and ended with CRLF, so body
        // lines "a" and "b" give "a\r\nb\r\n". Without an "end" line the body runs to the end of
        // the script.
        if (k.arg[0] == "file") {
            // The body up to a line "end".
            while (std::getline(in, linia)) {
                ++nr;
                if (!linia.empty() && linia.back() == '\r') linia.pop_back();
                // Only a line that is exactly "end" closes the body; an indented "end" stays part
                // of the body.
                if (linia == "end") break;
                k.tresc += linia + "\r\n";
            }
        }
        kroki.push_back(std::move(k));
    }
    return true;
}

// The port of the run: Qt message boxes and windows, beeps counted.
class Port_przebiegu : public app::QtPort {
public:
    // Counts beeps instead of sounding them. The "beeps" step compares this running total from the
    // start of the run.
    void sygnal() override { ++sygnaly; }
    int sygnaly = 0;
};

// Drives the run from a self-renewing timer. It owns the model, the port and the main window, and
// it keeps the modal windows the script has accepted. nr_ is the next step to start, and blad_
// holds the first failure.
class Przebieg : public QObject {
public:
    Przebieg(std::vector<Krok> kroki, fs::path folder) : kroki_(std::move(kroki)), folder_(std::move(folder)) {
        // The first tick is only queued here; it fires once main enters app.exec.
        nastepny_tik();
    }
    // Exit code 0 when no failure was recorded, else 1.
    int wynik() const { return blad_.empty() ? 0 : 1; }

private:
    // ------------------------------------------------------------ helpers
    void porazka(const std::string& powod) {
        // Only the first failure is kept and later ones are dropped, so the report names the step
        // that went wrong first.
        if (!blad_.empty()) return;
        // tik advances nr_ before a step acts, so kroki_[nr_ - 1] is the step just started. With
        // nr_ at 0, for example a box that appears before the first step, the message carries no
        // line.
        const Krok* k = nr_ > 0 && nr_ <= static_cast<int>(kroki_.size()) ? &kroki_[nr_ - 1] : nullptr;
        std::ostringstream s;
        if (k) s << "line " << k->wiersz << " (" << k->tekst() << "): ";
        s << powod;
        blad_ = s.str();
        std::cerr << "FAIL " << blad_ << "\n";
    }

    // Used both in failure messages and in the "shown before" log.
    static std::string opis(QWidget* w) {
        if (auto* b = qobject_cast<QMessageBox*>(w))
            return "message box [" + b->windowTitle().toStdString() + "] " + b->text().toStdString();
        return "window " + w->objectName().toStdString() + " (" + w->windowTitle().toStdString() + ")";
    }

    bool uznane(QWidget* w) const {
        // okna_ holds QPointers, so a destroyed window reads as null and matches nothing.
        for (const auto& p : okna_)
            if (p == w) return true;
        return false;
    }

    // The window the user works in: the top modal window the script has
    // accepted, else the main window.
    QWidget* okno_aktywne() {
        while (!okna_.empty() && (!okna_.back() || okna_.back()->isHidden())) okna_.pop_back();
        // Hidden or destroyed windows have been popped from the top, so after a dialog closes, the
        // next one down, or the main window, becomes active again. The result is null before
        // "start".
        if (!okna_.empty()) return okna_.back();
        return glowne_.get();
    }

    template <typename T = QWidget>
    T* znajdz(const std::string& nazwa) {
        QWidget* okno = okno_aktywne();
        if (!okno) {
            porazka("no window is open");
            return nullptr;
        }
        const QString n = QString::fromStdString(nazwa);
        // A name may be the active window's own name. Otherwise findChild searches all descendants
        // recursively and returns the first one with that object name.
        QWidget* w = okno->objectName() == n ? okno : okno->findChild<QWidget*>(n);
        if (!w) {
            porazka("no control " + nazwa + " in " + okno->objectName().toStdString());
            return nullptr;
        }
        // With the default T = QWidget the cast cannot fail, so only typed lookups can report a
        // wrong kind.
        T* t = qobject_cast<T*>(w);
        if (!t) porazka("control " + nazwa + " is not of the kind this step needs");
        return t;
    }

    // Shown when its tab is current: every parent up to the window shown,
    // tab pages excepted.
    static bool pokazany(QWidget* w) {
        // Walks from the control up to, but not including, its window, so the window's own hidden
        // state is not checked. Pages held directly by a QStackedWidget are skipped because a tab
        // widget hides every page but the current one; a control on an unselected tab therefore
        // counts as shown.
        for (QWidget* x = w; x && !x->isWindow(); x = x->parentWidget()) {
            if (x->parentWidget() && qobject_cast<QStackedWidget*>(x->parentWidget())) continue;
            if (x->isHidden()) return false;
        }
        return true;
    }

    // A control the user can reach: shown, on the current tab, enabled.
    bool dostepny(QWidget* w, const std::string& nazwa) {
        // isVisible needs the control and every ancestor shown, so unlike pokazany this rejects a
        // control on an unselected tab.
        if (!w->isVisible()) {
            porazka(nazwa + " is not visible (hidden, or on a tab that is not selected)");
            return false;
        }
        if (!w->isEnabled()) {
            porazka(nazwa + " is disabled");
            return false;
        }
        return true;
    }

    static std::string tekst_kontrolki(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
        // A tab control reads as its current index, for example "2", and "check" compares that
        // number as text.
        if (auto* t = qobject_cast<QTabWidget*>(w)) return std::to_string(t->currentIndex());
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
        if (auto* m = qobject_cast<QMenu*>(w)) return m->title().toStdString();
        // Any other widget falls back to its window title, which is usually empty for a child
        // control.
        return w->windowTitle().toStdString();
    }

    bool liczba_argumentow(const Krok& k, size_t n) {
        // n counts the command word too, so liczba_argumentow(k, 3) asks for a command and two
        // arguments, and the message says 2.
        if (k.arg.size() != n) {
            porazka("expected " + std::to_string(n - 1) + " argument(s)");
            return false;
        }
        return true;
    }

    QJsonValue wartosc_modelu(const std::string& sciezka) {
        // Rebuilds the whole model JSON on every call, so the value reflects the model at this
        // step.
        QJsonValue v = Model_json(model_);
        std::stringstream s(sciezka);
        std::string czesc;
        // A dotted path walks objects by key and arrays by index: "a.b.2" takes key a, then key b,
        // then element 2.
        while (std::getline(s, czesc, '.')) {
            if (v.isObject()) {
                v = v.toObject().value(QString::fromStdString(czesc));
            } else if (v.isArray()) {
                v = v.toArray().at(std::stoi(czesc));
            } else {
                // A path that tries to go inside a number, string or bool yields Undefined, which
                // "model" reports as a missing field.
                return QJsonValue(QJsonValue::Undefined);
            }
        }
        return v;
    }

    // ------------------------------------------------------------ the run
    // Each tick schedules the next one first: a step that opens a modal
    // window blocks in that window's event loop, where the next ticks then
    // run (a timer does not fire again while its own handler runs).
    void nastepny_tik() { QTimer::singleShot(2, this, &Przebieg::tik); }

    void tik() {
        // Returning here without scheduling again ends the chain of ticks.
        if (zakonczony_) return;
        nastepny_tik();
        // After a failure, every tick goes to zwin, which closes one modal window per tick until
        // none is left.
        if (!blad_.empty()) {
            zwin();
            return;
        }
        // Qt reports only the topmost modal widget. If the script has not accepted it, only a
        // "message" or "window" step may take it; any other step fails the run.
        QWidget* modalne = QApplication::activeModalWidget();
        // k is null after the last step, and rozkaz is then empty.
        const Krok* k = nr_ < static_cast<int>(kroki_.size()) ? &kroki_[nr_] : nullptr;
        const std::string rozkaz = k ? k->arg[0] : std::string();

        // This check comes before the end-of-script check, so a box that pops up after the last
        // step still fails the run.
        if (modalne && !uznane(modalne)) {
            if (rozkaz == "message" || rozkaz == "window") {
                // nr_ moves on first, so a mismatch found while answering is reported against this
                // step's line.
                ++nr_;
                oczekiwanie_ = 0;
                if (rozkaz == "message") odpowiedz(*k, modalne);
                else przyjmij_okno(*k, modalne);
                return;
            }
            porazka("unexpected " + opis(modalne));
            return;
        }
        if (!k) {
            zakoncz();
            return;
        }
        if (rozkaz == "idle") {
            // idle MS: the user does nothing for MS ms; the ticks go on in
            // the event loop, and the program's timers fire meanwhile.
            if (!liczba_argumentow(*k, 2)) return;
            // The idle time is measured from the first tick that reaches the step, and it is
            // checked again on each later tick, roughly every 2 ms.
            if (!bezczynnosc_.isValid()) bezczynnosc_.start();
            // For example, "idle 500" holds the script on this step until at least 500 ms have
            // passed.
            if (bezczynnosc_.elapsed() < std::stoi(k->arg[1])) return;
            // Invalidated so that the next idle step starts its own clock.
            bezczynnosc_.invalidate();
            ++nr_;
            return;
        }
        // These four steps only wait. "message" and "window" get here only while no unaccepted
        // modal window is open, so they keep waiting until one appears.
        if (rozkaz == "message" || rozkaz == "window" || rozkaz == "closed" || rozkaz == "ended") {
            if (rozkaz == "closed") {
                if (!liczba_argumentow(*k, 2)) return;
                bool otwarte = false;
                for (const auto& p : okna_)
                    if (p && !p->isHidden() && p->objectName().toStdString() == k->arg[1]) otwarte = true;
                if (!otwarte) {
                    ++nr_;
                    oczekiwanie_ = 0;
                    return;
                }
            }
            // "ended" passes when the main window has been hidden. Before "start" there is no main
            // window, so it waits until the limit.
            if (rozkaz == "ended" && glowne_ && glowne_->isHidden()) {
                ++nr_;
                return;
            }
            // Waits for the program; a generous limit only guards a script
            // that waits for something that never comes.
            if (++oczekiwanie_ > 5000) porazka("waited in vain");
            return;
        }
        // Every other step acts on its own tick, one step per tick.
        ++nr_;
        oczekiwanie_ = 0;
        wykonaj(*k);
    }

    void odpowiedz(const Krok& k, QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            porazka("expected a message box, got " + opis(w));
            return;
        }
        // The step is: message TITLE TEXT [BUTTON].
        if (k.arg.size() < 3 || k.arg.size() > 4) {
            porazka("message TITLE TEXT [BUTTON]");
            return;
        }
        const std::string tytul = box->windowTitle().toStdString(), tekst = box->text().toStdString();
        // Logged before the checks, so a box that does not match still appears in the "shown
        // before" list.
        pokazane_.push_back(opis(w));
        if (tytul != k.arg[1]) {
            porazka("message box title [" + tytul + "], expected [" + k.arg[1] + "]; text: " + tekst);
            return;
        }
        // The title must match exactly, but TEXT only has to appear within the box text; "saved"
        // matches "File saved to x".
        if (tekst.find(k.arg[2]) == std::string::npos) {
            porazka("message box text \"" + tekst + "\" lacks \"" + k.arg[2] + "\"");
            return;
        }
        const std::string przycisk = k.arg.size() == 4 ? k.arg[3] : "OK";
        // Any button word not listed falls back to Ok, and that button must then exist on the box.
        QMessageBox::StandardButton b = przycisk == "Yes"      ? QMessageBox::Yes
                                        : przycisk == "No"     ? QMessageBox::No
                                        : przycisk == "Cancel" ? QMessageBox::Cancel
                                        : przycisk == "Retry"  ? QMessageBox::Retry
                                                               : QMessageBox::Ok;
        QAbstractButton* btn = box->button(b);
        if (!btn) {
            porazka("the message box has no button " + przycisk);
            return;
        }
        // Clicking closes the box and ends its exec, so control returns to the program code that
        // opened it.
        btn->click();
    }

    void przyjmij_okno(const Krok& k, QWidget* w) {
        if (!liczba_argumentow(k, 2)) return;
        pokazane_.push_back(opis(w));
        if (w->objectName().toStdString() != k.arg[1]) {
            porazka("expected window " + k.arg[1] + ", got " + opis(w));
            return;
        }
        // Once accepted, the window is exempt from the unexpected-window check and becomes the
        // window that later steps address.
        okna_.push_back(w);
    }

    void wykonaj(const Krok& k) {
        const std::string& r = k.arg[0];
        auto arg = [&k](size_t i) { return i < k.arg.size() ? k.arg[i] : std::string(); };
        if (r == "file") {
            if (!liczba_argumentow(k, 2)) return;
            std::string powod;
            // Writes the step's CRLF body under the given name in the program folder.
            if (!core::zapisz_atomowo(folder_ / arg(1), k.tresc, &powod)) porazka(powod);
        } else if (r == "settings") {
            // settings LINE TEXT: one line of Vqsys.cfg replaced.
            if (!liczba_argumentow(k, 3)) return;
            // A missing Vqsys.cfg reads as empty, so any line number then fails as "no such line".
            auto w = core::czytaj_wiersze(folder_ / "Vqsys.cfg").value_or(std::vector<std::string>{});
            const size_t n = static_cast<size_t>(std::stoi(arg(1)));
            // LINE counts from 1: "settings 3 x" replaces the third line.
            if (n < 1 || n > w.size()) return porazka("no such line");
            w[n - 1] = arg(2);
            std::string t;
            // The file is written back with CRLF after every line.
            for (const auto& s : w) t += s + "\r\n";
            core::zapisz_atomowo(folder_ / "Vqsys.cfg", t);
        } else if (r == "remove") {
            if (!liczba_argumentow(k, 2)) return;
            // The name is first resolved inside the program folder by core::znajdz_plik.
            fs::remove(core::znajdz_plik(folder_, arg(1)));
        } else if (r == "separator") {
            // A wrong count already failed inside liczba_argumentow, so this second porazka call
            // is dropped, because only the first failure is kept.
            if (!liczba_argumentow(k, 2) || arg(1).size() != 1) return porazka("separator . or ,");
            core::ustaw_separator_dziesietny(arg(1)[0]);
        } else if (r == "start") {
            if (glowne_) return porazka("already started");
            // The main window works on this run's model and port, both members of Przebieg.
            glowne_ = std::make_unique<VqConfig>(model_, port_);
            port_.ustaw_rodzica(glowne_.get());
            // As the program starts it: a renderer kept ready for the preview.
            glowne_->Trzymaj_renderer_w_gotowosci(true);
            glowne_->Form_Load();
            glowne_->show();
        } else if (r == "click" || r == "dblclick") {
            if (!liczba_argumentow(k, 2)) return;
            QWidget* okno = okno_aktywne();
            if (okno)
                if (auto* a = okno->findChild<QAction*>(QString::fromStdString(arg(1)))) {
                    menu(a, arg(1));
                    return;
                }
            QWidget* w = znajdz(arg(1));
            if (!w || !dostepny(w, arg(1))) return;
            // "dblclick" is two single clicks, click() on a button and a mouse click at the centre
            // otherwise, and not one double-click event.
            int razy = r == "click" ? 1 : 2;
            for (int i = 0; i < razy; ++i) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
                else QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            }
        } else if (r == "type" || r == "set") {
            if (!liczba_argumentow(k, 3)) return;
            auto* e = znajdz<QLineEdit>(arg(1));
            if (!e || !dostepny(e, arg(1))) return;
            // %FOLDER% stands for the program folder (a file dialog can be
            // sent there).
            QString tekst = QString::fromStdString(arg(2));
            // Every occurrence of %FOLDER% is replaced.
            tekst.replace("%FOLDER%", QString::fromStdString(folder_.string()));
            // "set" puts the text in at once with no key events, while "type" clears the field and
            // sends each character as a key press and release.
            if (r == "set") {
                e->setText(tekst);
            } else {
                e->clear();
                pisz(e, tekst);
            }
        } else if (r == "key") {
            if (!liczba_argumentow(k, 3)) return;
            // The target "window" sends the key to the active window itself; any other name is
            // looked up as a control, without a reachability check.
            QWidget* w = arg(1) == "window" ? okno_aktywne() : znajdz(arg(1));
            if (!w) return;
            const std::string& n = arg(2);
            Qt::Key key = n == "Escape"      ? Qt::Key_Escape
                          : n == "Return"    ? Qt::Key_Return
                          : n == "Backspace" ? Qt::Key_Backspace
                          : n == "Delete"    ? Qt::Key_Delete
                          : n == "Tab"       ? Qt::Key_Tab
                                             : Qt::Key_unknown;
            if (key == Qt::Key_unknown && n.size() != 1) return porazka("unknown key " + n);
            // A single character not in the list is sent as that character's key click.
            if (key == Qt::Key_unknown) QTest::keyClick(w, n[0]);
            else QTest::keyClick(w, key);
        } else if (r == "select") {
            if (!liczba_argumentow(k, 3)) return;
            QWidget* w = znajdz(arg(1));
            if (!w) return;
            if (auto* t = qobject_cast<QTabWidget*>(w)) {
                const int i = std::stoi(arg(2));
                // A tab has to exist and be enabled, as the user could choose no other; the tab
                // control itself is not checked for being reachable.
                if (i < 0 || i >= t->count() || !t->isTabEnabled(i))
                    return porazka("tab " + arg(2) + " cannot be chosen");
                t->setCurrentIndex(i);
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                if (!dostepny(c, arg(1))) return;
                int i = c->findText(QString::fromStdString(arg(2)));
                // Item text is tried first. Only when no item has that text and the argument
                // starts with a digit is it taken as an index: "2" with no item "2" picks the
                // third item.
                if (i < 0 && !arg(2).empty() && std::isdigit(static_cast<unsigned char>(arg(2)[0])))
                    i = std::stoi(arg(2));
                if (i < 0 || i >= c->count()) return porazka("no item " + arg(2) + " in " + arg(1));
                c->setCurrentIndex(i);
                // setCurrentIndex does not emit activated or textActivated, which only a user's
                // choice emits, so they are emitted by hand for handlers that listen to them; they
                // fire even when the item was already current.
                emit c->activated(i);
                emit c->textActivated(c->itemText(i));
            } else {
                porazka(arg(1) + " is neither a tab control nor a list");
            }
        } else if (r == "stub") {
            // A stand-in window: it opens under the name and waits to be
            // closed. A real window of that name takes precedence.
            if (!liczba_argumentow(k, 2)) return;
            // Registers nothing if a window of that name is already registered. The registered
            // function shows an empty modal dialog named and titled NAME, which the script must
            // accept with "window NAME" and then close.
            if (!app::znajdz_okno(arg(1))) {
                const QString n = QString::fromStdString(arg(1));
                app::zarejestruj_okno(arg(1), [n](core::Model&, core::Port&, QWidget* parent) {
                    QDialog d(parent);
                    d.setObjectName(n);
                    d.setWindowTitle(n);
                    // exec blocks the caller, and the run's ticks go on in the dialog's own event
                    // loop.
                    d.exec();
                });
            }
        } else if (r == "tabtext") {
            if (!liczba_argumentow(k, 4)) return;
            if (auto* t = znajdz<QTabWidget>(arg(1))) {
                const std::string c = t->tabText(std::stoi(arg(2))).toStdString();
                if (c != arg(3)) porazka("tab " + arg(2) + " reads \"" + c + "\", expected \"" + arg(3) + "\"");
            }
        } else if (r == "close") {
            QWidget* w = okno_aktywne();
            if (!w) return porazka("no window is open");
            // Closes the window the user works in; once it is hidden, okno_aktywne drops it and
            // the window below becomes active.
            w->close();
        } else if (r == "check") {
            if (!liczba_argumentow(k, 3)) return;
            // A menu item: its caption, found by its name as for click.
            if (QWidget* okno = okno_aktywne())
                if (auto* a = okno->findChild<QAction*>(QString::fromStdString(arg(1)))) {
                    // An action is compared by its text, which is the caption without any check of
                    // its state.
                    const std::string t = a->text().toStdString();
                    if (t != arg(2)) porazka(arg(1) + " reads \"" + t + "\", expected \"" + arg(2) + "\"");
                    return;
                }
            if (QWidget* w = znajdz(arg(1))) {
                const std::string t = tekst_kontrolki(w);
                if (t != arg(2)) porazka(arg(1) + " shows \"" + t + "\", expected \"" + arg(2) + "\"");
            }
        } else if (r == "tip") {
            // tip NAME TEXT: the tool tip of a control or of a menu or
            // toolbar item (found by its name as for click).
            if (!liczba_argumentow(k, 3)) return;
            QString t;
            QAction* a = nullptr;
            if (QWidget* okno = okno_aktywne()) a = okno->findChild<QAction*>(QString::fromStdString(arg(1)));
            // An action of that name takes precedence over a widget of the same name.
            if (a) {
                t = a->toolTip();
            } else if (QWidget* w = znajdz(arg(1))) {
                t = w->toolTip();
            } else {
                return;
            }
            if (t.toStdString() != arg(2))
                porazka(arg(1) + " has the tool tip \"" + t.toStdString() + "\", expected \"" + arg(2) + "\"");
        } else if (r == "count") {
            if (!liczba_argumentow(k, 3)) return;
            // Only combo boxes can be counted; any other kind fails in znajdz.
            if (auto* c = znajdz<QComboBox>(arg(1)))
                if (c->count() != std::stoi(arg(2)))
                    porazka(arg(1) + " holds " + std::to_string(c->count()) + " items");
        } else if (r == "checked" || r == "unchecked") {
            if (!liczba_argumentow(k, 2)) return;
            if (auto* b = znajdz<QAbstractButton>(arg(1)))
                if (b->isChecked() != (r == "checked")) porazka(arg(1) + " is not " + r);
        } else if (r == "shown" || r == "hidden") {
            if (!liczba_argumentow(k, 2)) return;
            if (QWidget* okno = okno_aktywne())
                if (auto* a = okno->findChild<QAction*>(QString::fromStdString(arg(1)))) {
                    // An action counts only its own visibility, while a widget uses pokazany, so a
                    // control on an unselected tab still counts as shown.
                    if (a->isVisible() != (r == "shown")) porazka(arg(1) + " is not " + r);
                    return;
                }
            if (QWidget* w = znajdz(arg(1)))
                if (pokazany(w) != (r == "shown")) porazka(arg(1) + " is not " + r);
        } else if (r == "enabled" || r == "disabled") {
            if (!liczba_argumentow(k, 2)) return;
            const size_t kropka = arg(1).find('.');
            // A dot selects the tab form: "Tabs.2" checks the tab at index 2 of the tab control
            // Tabs.
            if (kropka != std::string::npos) {
                // NAME.INDEX: one tab of a tab control.
                auto* t = znajdz<QTabWidget>(arg(1).substr(0, kropka));
                if (!t) return;
                const int i = std::stoi(arg(1).substr(kropka + 1));
                if (t->isTabEnabled(i) != (r == "enabled")) porazka(arg(1) + " is not " + r);
                return;
            }
            // A menu item: enabled when it and every menu that holds it are.
            if (QWidget* okno = okno_aktywne())
                if (auto* a = okno->findChild<QAction*>(QString::fromStdString(arg(1)))) {
                    bool czynna = a->isEnabled();
                    // Climbs the menus: at each level it finds the menu that holds x, requires
                    // that menu and its own action to be enabled, and then continues from that
                    // menu's action. It stops at a menu that nothing holds.
                    for (QAction* x = a; x && czynna;) {
                        QMenu* w = nullptr;
                        for (QObject* o : x->associatedObjects())
                            if ((w = qobject_cast<QMenu*>(o))) break;
                        if (!w) break;
                        czynna = w->menuAction()->isEnabled() && w->isEnabled();
                        // When the menu's action is x itself, the walk ends there instead of
                        // looping on the same action.
                        x = w->menuAction() == x ? nullptr : w->menuAction();
                    }
                    if (czynna != (r == "enabled")) porazka(arg(1) + " is not " + r);
                    return;
                }
            QWidget* w = znajdz(arg(1));
            // An unknown name has already failed in znajdz, leaving w null.
            if (w && w->isEnabled() != (r == "enabled")) porazka(arg(1) + " is not " + r);
        } else if (r == "model") {
            // model PATH VALUE [TOLERANCE]: a hand-worked value holds to
            // the absolute tolerance given.
            if (k.arg.size() != 3 && k.arg.size() != 4) return porazka("model PATH VALUE [TOLERANCE]");
            QJsonValue v = wartosc_modelu(arg(1));
            if (v.isUndefined()) return porazka("no model field " + arg(1));
            // A bool compares as 1 or 0, so a true flag passes with VALUE 1.
            if (v.isDouble() || v.isBool()) {
                const double a = v.isBool() ? (v.toBool() ? 1 : 0) : v.toDouble();
                auto b = core::parsuj_liczbe(arg(2));
                if (!b) return porazka("not a number: " + arg(2));
                // The default tolerance is relative: for VALUE 2500 it is 0.0025, and for 0.3 it
                // is 1e-6, since the factor never drops below 1.
                double dopuszczalna = 1e-6 * std::max(1.0, std::fabs(*b));
                if (k.arg.size() == 4) {
                    auto t = core::parsuj_liczbe(arg(3));
                    if (!t || *t < 0) return porazka("not a tolerance: " + arg(3));
                    dopuszczalna = *t;
                }
                // Written negated, so a NaN on either side fails the step.
                if (!(std::fabs(a - *b) <= dopuszczalna))
                    porazka(arg(1) + " = " + std::to_string(a) + ", expected " + arg(2) +
                            (k.arg.size() == 4 ? " +- " + arg(3) : std::string()));
            } else if (v.toString().toStdString() != arg(2)) {
                porazka(arg(1) + " = \"" + v.toString().toStdString() + "\", expected \"" + arg(2) + "\"");
            }
        } else if (r == "line") {
            if (!liczba_argumentow(k, 4)) return;
            auto w = core::czytaj_wiersze(core::znajdz_plik(folder_, arg(1)));
            if (!w) return porazka("no file " + arg(1));
            const size_t n = static_cast<size_t>(std::stoi(arg(2)));
            if (n < 1 || n > w->size()) return porazka(arg(1) + " has " + std::to_string(w->size()) + " lines");
            std::string t = (*w)[n - 1];
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (t != arg(3)) porazka(arg(1) + " line " + arg(2) + " is \"" + t + "\", expected \"" + arg(3) + "\"");
        } else if (r == "lines") {
            if (!liczba_argumentow(k, 3)) return;
            auto w = core::czytaj_wiersze(core::znajdz_plik(folder_, arg(1)));
            if (!w) return porazka("no file " + arg(1));
            // The line count has to match exactly.
            if (w->size() != static_cast<size_t>(std::stoi(arg(2))))
                porazka(arg(1) + " has " + std::to_string(w->size()) + " lines");
        } else if (r == "exists" || r == "absent") {
            if (!liczba_argumentow(k, 2)) return;
            // The name is resolved in the program folder, as for "remove".
            const bool jest = fs::exists(core::znajdz_plik(folder_, arg(1)));
            if (jest != (r == "exists")) porazka(arg(1) + (jest ? " exists" : " does not exist"));
        } else if (r == "renderer") {
            // renderer ready|none: a renderer waits for the next preview, or none.
            if (!liczba_argumentow(k, 2)) return;
            if (arg(1) != "ready" && arg(1) != "none") return porazka("renderer ready or none");
            // Asks the report module whether a renderer is waiting at this moment.
            if (report::Jest_przygotowany_renderer() != (arg(1) == "ready"))
                porazka(report::Jest_przygotowany_renderer() ? "a renderer waits" : "no renderer waits");
        } else if (r == "pages") {
            // pages N: the results window the user works in shows N preview pages.
            if (!liczba_argumentow(k, 2)) return;
            // Fails unless the window in front is a Vq_Wyniki.
            auto* w = qobject_cast<Vq_Wyniki*>(okno_aktywne());
            if (!w) return porazka("the results window is not the one in front");
            if (w->liczba_stron() != std::stoi(arg(1)))
                porazka("the preview has " + std::to_string(w->liczba_stron()) + " pages");
        } else if (r == "beeps") {
            if (!liczba_argumentow(k, 2)) return;
            // The count is cumulative since the start of the run, so a later check has to include
            // earlier beeps.
            if (port_.sygnaly != std::stoi(arg(1))) porazka(std::to_string(port_.sygnaly) + " beeps so far");
        } else if (r == "dump") {
            if (!liczba_argumentow(k, 2)) return;
            // Writes the current model JSON to a file in the program folder.
            zrzut(folder_ / arg(1));
        } else if (r == "grab") {
            // grab FILE: the window the user works in, as drawn, to a PNG
            // file (a relative name is in the program folder).
            if (!liczba_argumentow(k, 2)) return;
            QWidget* w = okno_aktywne();
            if (!w) return porazka("no window is open");
            // A relative name is resolved against the program folder, and an absolute one is used
            // unchanged.
            const fs::path cel = fs::path(arg(1)).is_absolute() ? fs::path(arg(1)) : folder_ / arg(1);
            if (!w->grab().save(QString::fromStdString(cel.string()), "PNG")) porazka("cannot write " + cel.string());
        } else {
            porazka("unknown step " + r);
        }
    }

    // A menu item chosen as the user does: the menus that hold it are
    // opened from the menu bar down (their aboutToShow handlers run), each
    // must be enabled, then the item is triggered. An item that is itself a
    // menu is only opened.
    void menu(QAction* a, const std::string& nazwa) {
        // Collects the chain of menus bottom-up, inserting each at the front so the list runs from
        // the top menu down. The find check ends the climb if a menu shows up twice.
        std::vector<QMenu*> menu_nad;
        for (QAction* x = a; x;) {
            QMenu* w = nullptr;
            for (QObject* o : x->associatedObjects())
                if ((w = qobject_cast<QMenu*>(o))) break;
            if (!w || std::find(menu_nad.begin(), menu_nad.end(), w) != menu_nad.end()) break;
            menu_nad.insert(menu_nad.begin(), w);
            x = w->menuAction();
        }
        // An item that opens a submenu adds that submenu last, so it is opened too.
        if (a->menu()) menu_nad.push_back(a->menu());
        for (QMenu* w : menu_nad) {
            if (!w->menuAction()->isEnabled() || !w->isEnabled())
                return porazka(nazwa + " is in the menu " + w->objectName().toStdString() + ", which is disabled");
            if (!w->menuAction()->isVisible())
                return porazka(nazwa + " is in the menu " + w->objectName().toStdString() + ", which is hidden");
            // aboutToShow is emitted by hand, and the menus are never popped up, so handlers that
            // update items run in the same top-down order as on screen.
            emit w->aboutToShow();
        }
        // A submenu item only opens; nothing is triggered.
        if (a->menu()) return;
        if (!a->isVisible()) return porazka(nazwa + " is hidden");
        if (!a->isEnabled()) return porazka(nazwa + " is disabled");
        // trigger runs the action's handlers synchronously; a modal window opened there blocks
        // here while the ticks carry on inside it.
        a->trigger();
    }

    // Types a text key by key, as a keyboard would: key filters see every
    // character.
    static void pisz(QWidget* w, const QString& tekst) {
        for (QChar c : tekst) {
            // ASCII letters and digits take Qt's upper-case key code, a blank takes Key_Space and
            // anything else takes Key_unknown, and each event carries the character as its text.
            // 'a' gives Qt::Key_A with text "a", and 'ł' gives Key_unknown with text "ł".
            const int key = c.unicode() < 128 && c.isLetterOrNumber() ? c.toUpper().unicode()
                            : c == ' '                                ? int(Qt::Key_Space)
                                                                      : int(Qt::Key_unknown);
            QKeyEvent nacisk(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent puszczenie(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            // sendEvent delivers at once with no modifiers, so the widget and its event filters
            // see each press and release before the next character.
            QApplication::sendEvent(w, &nacisk);
            QApplication::sendEvent(w, &puszczenie);
        }
    }

    void zrzut(const fs::path& p) {
        // Opening with WriteOnly replaces an existing file; toJson writes indented JSON.
        QFile f(QString::fromStdString(p.string()));
        if (!f.open(QIODevice::WriteOnly)) return porazka("cannot write " + p.string());
        f.write(QJsonDocument(Model_json(model_)).toJson());
    }

    // After a failure: close what is open, innermost first, then end.
    void zwin() {
        // Closes one modal window per tick, since each closes inside its own event loop. A
        // dialog's exec ends with Rejected, and any other modal widget is hidden.
        if (QWidget* m = QApplication::activeModalWidget()) {
            // After 200 tries the process ends at once with code 1, without running destructors,
            // so main does not get to remove a temporary folder.
            if (++proby_zamkniecia_ > 200) std::_Exit(1);
            if (auto* d = qobject_cast<QDialog*>(m)) d->done(QDialog::Rejected);
            else m->hide();
            return;
        }
        // Once no modal window is left, the log is printed and app.exec in main returns 1.
        wypisz_przebieg();
        zakonczony_ = true;
        QApplication::exit(1);
    }

    void wypisz_przebieg() {
        // pokazane_ lists, in order, every box answered and every window accepted.
        if (pokazane_.empty()) return;
        std::cerr << "shown before:\n";
        for (const auto& s : pokazane_) std::cerr << "  " << s << "\n";
    }

    void zakoncz() {
        zakonczony_ = true;
        // With QUORZEL_E2E_JSON set, the final model is written to that path before the exit.
        if (const char* j = std::getenv("QUORZEL_E2E_JSON")) zrzut(j);
        std::cout << "OK " << kroki_.size() << " steps\n";
        QApplication::exit(0);
    }

    std::vector<Krok> kroki_;
    fs::path folder_;
    // Index of the next step to start; it is advanced before the step acts.
    int nr_ = 0;
    // Ticks spent on the current waiting step; reset whenever a step moves on.
    int oczekiwanie_ = 0;
    // Ticks zwin has spent closing windows, capped at 200.
    int proby_zamkniecia_ = 0;
    bool zakonczony_ = false;
    std::string blad_;
    std::vector<std::string> pokazane_;
    // QPointers, so destroyed windows read as null and okno_aktywne pops them.
    std::vector<QPointer<QWidget>> okna_;
    core::Model model_;
    Port_przebiegu port_;
    // Declared after model_ and port_, so the main window is destroyed before the model and port
    // it uses.
    std::unique_ptr<VqConfig> glowne_;
    QElapsedTimer bezczynnosc_;  // an idle step under way
};

// A program folder of the run: the data of the built program folder.
void przygotuj_folder(const fs::path& zrodlo, const fs::path& cel) {
    // The target is wiped first, so a folder given on the command line starts from the built data
    // alone.
    fs::remove_all(cel);
    fs::create_directories(cel);
    // Directories are created as they are met, so empty ones are kept too.
    for (const auto& e : fs::recursive_directory_iterator(zrodlo)) {
        const fs::path wzgl = fs::relative(e.path(), zrodlo);
        if (e.is_directory()) {
            fs::create_directories(cel / wzgl);
            continue;
        }
        if (!e.is_regular_file()) continue;
        // Data, and of the programs only the renderer the windows start, with
        // its printing module.
        const bool program = (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (program && e.path().filename() != "Ostrik" && e.path().filename() != "Ostrik_druk.so") continue;
        fs::copy_file(e.path(), cel / wzgl);
        if (program) fs::permissions(cel / wzgl, e.status().permissions());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Closing the last window does not quit; only Przebieg ends app.exec, through
    // QApplication::exit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Exit code 2 means a usage or script error, 1 a failed run and 0 a run that passed.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: scripted_run SCRIPT [PROGRAM_FOLDER]\n";
        return 2;
    }
    std::vector<Krok> kroki;
    if (!czytaj_skrypt(argv[1], kroki)) return 2;
    // A folder given is prepared and kept with every file the run wrote;
    // without one the run uses a temporary folder.
    const bool zachowaj = argc == 3;
    const fs::path folder =
        zachowaj ? fs::absolute(argv[2])
                 : fs::temp_directory_path() / ("quorzel_e2e_" + std::to_string(QCoreApplication::applicationPid()));
    // The folder is filled from QUORZEL_PROGRAM_DIR before the program code learns its program
    // folder.
    przygotuj_folder(QUORZEL_PROGRAM_DIR, folder);
    core::ustaw_folder_programu(folder);
    // Each run starts with '.' as the decimal separator; a "separator" step can change it.
    core::ustaw_separator_dziesietny('.');
    std::cout << "program folder " << folder.string() << "\n";
    int wynik;
    {
        // The scope destroys Przebieg and its main window before the temporary folder is removed.
        Przebieg p(std::move(kroki), folder);
        app.exec();
        wynik = p.wynik();
    }
    // A folder given on the command line is kept for inspection.
    if (!zachowaj) fs::remove_all(folder);
    return wynik;
}
