// Running a print job: the job file W_Rb.txt in the program folder and
// the renderer Ostrik started on it with an argument list (no shell) and
// waited for. For every caller of the renderer: the results window and
// the beam results window.
#pragma once

#include <cstdint>

#include <QStringList>

class QProcess;

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace report {

struct Wynik_zlecenia {
    bool ok = true;
    std::string powod;  // why the job was not done, to show to the user
};

// Writes W_Rb.txt into the program folder: the mode line and the two
// report files (full paths). The reason is worded in the language `jezyk`
// (the model's: 0 Polish, 1 English).
Wynik_zlecenia Zapisz_zlecenie_druku(std::string_view wiersz_trybu, const std::filesystem::path& raport,
                                     const std::filesystem::path& naglowek, int jezyk = 0);

// Starts the renderer of the program folder on W_Rb.txt and waits for it
// without a time limit. A renderer that cannot be started, crashes or
// ends with a failure gives its reason (the renderer's own line of its
// standard error). `dodatkowe` go after the job file; the renderer words
// its reasons in the language `jezyk` too ("--jezyk 1").
// `z_wyprzedzeniem`: a renderer made ready ahead (below) with the same
// arguments takes the job, if there is one; otherwise one is started.
// Without it, a renderer of its own is started and the one made ready
// goes on waiting.
Wynik_zlecenia Uruchom_renderer(const QStringList& dodatkowe = {}, int jezyk = 0, bool z_wyprzedzeniem = false);

// The same, not waited for: the renderer has its job and runs on; the
// caller reads what it says (a preview announces each page on standard
// output, "strona N") and, once it has ended, its result.
// With `pid_rosnacego`, the report is still being written by that process
// (a growing report, Pisz_raport with `wyslano`): the renderer follows it
// until the caller closes its standard input (closeWriteChannel), which
// says the report is whole and in place.
std::unique_ptr<QProcess> Uruchom_renderer_bez_czekania(const QStringList& dodatkowe, int jezyk, bool z_wyprzedzeniem,
                                                        long pid_rosnacego = 0);
// The result of a renderer that has ended.
Wynik_zlecenia Wynik_renderera(QProcess& p, int jezyk);
// Whether an ended renderer was one made ready that was ended from outside
// before it took its job (a renderer of the caller's own must take it).
bool Nie_wzial_zlecenia(const QProcess& p);

// Starts the renderer ahead of a job it will be given ("--czekaj"): its
// own start-up, the painting and the faces set up, runs while the compute
// does, and the preview that follows waits only for the pages. One at a
// time: one made ready before with the same arguments and still waiting
// is kept; another is ended first.
void Przygotuj_renderer(const QStringList& dodatkowe = {}, int jezyk = 0);
// Ends the renderer made ready and not used (a run that stopped before its
// results); it has written nothing.
void Porzuc_przygotowany_renderer();
// Whether a renderer made ready waits for its job.
bool Jest_przygotowany_renderer();
// Its process id; 0 when none is ready.
std::int64_t Pid_przygotowanego_renderera();

}  // namespace report
