#include "zlecenie_druku.h"

#include <QProcess>
#include <QString>
#include <memory>

#include "core/files.h"
#include "core/process.h"
#include "report_format/komunikaty.h"
#include "report_format/zlecenie.h"

namespace report {

namespace fs = std::filesystem;
using report_format::slowo;

Wynik_zlecenia Zapisz_zlecenie_druku(std::string_view wiersz_trybu, const fs::path& raport, const fs::path& naglowek,
                                     int jezyk) {
    std::string powod;
    const fs::path plik = core::folder_programu() / report_format::PLIK_ZLECENIA;
    if (!report_format::Zapisz_zlecenie(plik, wiersz_trybu, raport, naglowek, &powod, jezyk))
        return {false,
                slowo(jezyk, "Nie można zapisać pliku ", "Cannot write the file ") + plik.string() + ": " + powod};
    return {};
}

namespace {

fs::path program_renderera() {
#ifdef _WIN32
    return core::folder_programu() / "Ostrik.exe";
#else
    return core::folder_programu() / "Ostrik";
#endif
}

QStringList argumenty_renderera(const QStringList& dodatkowe, int jezyk) {
    return QStringList{QString::fromStdString((core::folder_programu() / report_format::PLIK_ZLECENIA).string())} +
           dodatkowe + QStringList{"--jezyk", jezyk == 1 ? "1" : "0"};
}

// The renderer made ready ahead, waiting for its line.
std::unique_ptr<QProcess>& przygotowany() {
    static std::unique_ptr<QProcess> p;
    return p;
}

// What an ended renderer did: its own reason when it failed.
Wynik_zlecenia wynik_renderera(QProcess& p, const fs::path& program, int jezyk) {
    if (p.error() == QProcess::FailedToStart)
        return {false, slowo(jezyk, "Nie można uruchomić ", "Cannot start ") + program.string() + ": " +
                           p.errorString().toStdString()};
    if (p.exitStatus() != QProcess::NormalExit)
        return {false, slowo(jezyk, "Program ", "The program ") + program.string() +
                           slowo(jezyk, " zakończył się awaryjnie.", " ended abnormally.")};
    if (p.exitCode() != 0) {
        // The reason is the renderer's own line; Qt may have written others.
        QString powod;
        for (const QString& w : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
            if (w.startsWith("Ostrik: ")) powod = w.mid(8).trimmed();
            else if (powod.isEmpty()) powod = w.trimmed();
        }
        return {false, powod.isEmpty() ? slowo(jezyk, "kod wyjścia ", "exit code ") + std::to_string(p.exitCode())
                                       : powod.toStdString()};
    }
    return {};
}

}  // namespace

void Przygotuj_renderer(const QStringList& dodatkowe, int jezyk) {
    const QString program = QString::fromStdString(program_renderera().string());
    const QStringList argumenty = argumenty_renderera(dodatkowe, jezyk) + QStringList{"--czekaj"};
    if (const auto& p = przygotowany(); p && p->state() != QProcess::NotRunning && !p->waitForFinished(0) &&
                                        p->program() == program && p->arguments() == argumenty)
        return;  // the same one waits already
    Porzuc_przygotowany_renderer();
    auto p = std::make_unique<QProcess>();
    p->setProgram(program);
    p->setArguments(argumenty);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start();
    // Not waited for: it starts while the compute goes on.
    przygotowany() = std::move(p);
}

void Porzuc_przygotowany_renderer() {
    std::unique_ptr<QProcess> p = std::move(przygotowany());
    if (!p) return;
    // Waiting for its line, it has written nothing: it is ended outright.
    p->kill();
    p->waitForFinished(-1);
}

bool Jest_przygotowany_renderer() { return przygotowany() != nullptr; }

std::int64_t Pid_przygotowanego_renderera() { return przygotowany() ? przygotowany()->processId() : 0; }

std::unique_ptr<QProcess> Uruchom_renderer_bez_czekania(const QStringList& dodatkowe, int jezyk, bool z_wyprzedzeniem,
                                                        long pid_rosnacego) {
    const fs::path program = program_renderera();
    const QStringList argumenty = argumenty_renderera(dodatkowe, jezyk);
    // A job of another kind leaves the renderer made ready waiting for
    // its preview; one made ready for another language, or ended, is not
    // used.
    std::unique_ptr<QProcess> gotowy;
    if (z_wyprzedzeniem) {
        gotowy = std::move(przygotowany());
        // One that ended while it waited (ended from outside, say) has not
        // read the job: a renderer of its own takes it.
        if (gotowy && (gotowy->program() != QString::fromStdString(program.string()) ||
                       gotowy->arguments() != argumenty + QStringList{"--czekaj"} ||
                       gotowy->state() == QProcess::NotRunning || gotowy->waitForFinished(0))) {
            przygotowany() = std::move(gotowy);
            Porzuc_przygotowany_renderer();
        }
    }
    if (gotowy) {
        // The job file is in place: the line lets it read it.
        gotowy->waitForStarted(-1);
        if (pid_rosnacego > 0) {
            gotowy->write(("rosnie " + std::to_string(pid_rosnacego) + "\n").c_str());
            gotowy->waitForBytesWritten(-1);
        } else {
            gotowy->write("\n");
            gotowy->closeWriteChannel();
        }
        return gotowy;
    }
    auto wlasny = std::make_unique<QProcess>();
    wlasny->setProgram(QString::fromStdString(program.string()));
    wlasny->setArguments(pid_rosnacego > 0 ? argumenty + QStringList{"--rosnie", QString::number(pid_rosnacego)}
                                           : argumenty);
    wlasny->setProcessChannelMode(QProcess::SeparateChannels);
    wlasny->start();
    wlasny->waitForStarted(-1);
    return wlasny;
}

bool Nie_wzial_zlecenia(const QProcess& p) {
    // One ended from outside while it waited, but seen ended only after its
    // line (on a loaded machine the end comes late), took no job.
    return p.arguments().contains("--czekaj") && p.error() != QProcess::FailedToStart &&
           p.exitStatus() != QProcess::NormalExit;
}

Wynik_zlecenia Wynik_renderera(QProcess& p, int jezyk) {
    return wynik_renderera(p, fs::path(p.program().toStdString()), jezyk);
}

Wynik_zlecenia Uruchom_renderer(const QStringList& dodatkowe, int jezyk, bool z_wyprzedzeniem) {
    std::unique_ptr<QProcess> p = Uruchom_renderer_bez_czekania(dodatkowe, jezyk, z_wyprzedzeniem);
    core::Czekaj_na_proces(*p, -1);
    // A renderer of its own takes the job the one made ready did not.
    if (Nie_wzial_zlecenia(*p)) {
        p = Uruchom_renderer_bez_czekania(dodatkowe, jezyk, false);
        core::Czekaj_na_proces(*p, -1);
    }
    return Wynik_renderera(*p, jezyk);
}

}  // namespace report
