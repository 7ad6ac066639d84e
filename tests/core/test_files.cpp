#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <tuple>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files.h"

namespace fs = std::filesystem;

namespace {

fs::path temp_dir(const char* name) {
    fs::path d = fs::temp_directory_path() / ("quorzel_" + std::string(name) + "_" +
                                              std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TEST(Files, DecodesWindows1250WhenNotUtf8) {
    // "Łódź" in Windows-1250: A3 F3 64 9F
    EXPECT_EQ(core::tekst_z_bajtow("\xA3\xF3\x64\x9F"), "Łódź");
    EXPECT_EQ(core::tekst_z_bajtow("Łódź"), "Łódź");
    EXPECT_EQ(core::tekst_z_bajtow("\xEF\xBB\xBFok"), "ok");
    EXPECT_EQ(core::cp1250_na_utf8("\xB9\xE6\xEA\xB3\xF1\x9C\xBF\x9F"), "ąćęłńśżź");
}

TEST(Files, SplitsCrLfAndLfLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(core::podziel_wiersze("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(core::podziel_wiersze("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(core::podziel_wiersze(""), V{});
}

TEST(Files, MatchesNamesWithoutCase) {
    fs::path d = temp_dir("case");
    std::ofstream(d / "DIPE.wal") << "x";
    EXPECT_EQ(core::znajdz_plik(d, "dipe.WAL"), d / "DIPE.wal");
    EXPECT_EQ(core::znajdz_plik(d, "none.WAL"), d / "none.WAL");
    fs::remove_all(d);
}

// A file is read whole, bytes as they are (CR, NUL and cp1250 bytes
// included, longer than one read); a missing file and a folder give
// nothing.
TEST(Files, ReadsTheWholeFileAndNothingOfAFolder) {
    fs::path d = temp_dir("czytaj");
    std::string tresc;
    for (int k = 0; k < 5000; ++k) tresc += std::string("wiersz\r\n\0\xB9", 11) + std::to_string(k);
    std::ofstream(d / "duzy.txt", std::ios::binary) << tresc;
    ASSERT_TRUE(core::czytaj_bajty(d / "duzy.txt"));
    EXPECT_EQ(*core::czytaj_bajty(d / "duzy.txt"), tresc);
    std::ofstream(d / "pusty.txt", std::ios::binary);
    EXPECT_EQ(core::czytaj_bajty(d / "pusty.txt"), std::string());
    EXPECT_FALSE(core::czytaj_bajty(d / "brak.txt"));
    fs::create_directories(d / "folder.cfg");
    EXPECT_FALSE(core::czytaj_bajty(d / "folder.cfg"));
    fs::remove_all(d);
}

// A named pipe in a data file's place is refused at once with its name,
// never waited on (no program writes into it); a missing file gives no
// reason, a folder says it is one.
TEST(Files, ReadsOnlyRegularFilesAndSaysWhatElseItFound) {
    fs::path d = temp_dir("potok");
    const fs::path potok = d / "Belkac.cfg";
    ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
    auto odczyt = std::async(std::launch::async, [&] {
        std::string pl, en;
        const bool a = core::czytaj_wiersze(potok, &pl, 0).has_value();
        const bool b = core::czytaj_bajty(potok, &en, 1).has_value();
        return std::make_tuple(a || b, pl, en);
    });
    if (odczyt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading a named pipe waits for a writer";
        // Let the blocked reader go: a writer opens and closes the pipe.
        for (int k = 0; k < 2; ++k) ::close(::open(potok.c_str(), O_WRONLY));
        odczyt.wait();
        fs::remove_all(d);
        return;
    }
    const auto [czytany, pl, en] = odczyt.get();
    EXPECT_FALSE(czytany);
    EXPECT_EQ(pl, potok.string() + " nie jest zwykłym plikiem (to urządzenie lub potok)");
    EXPECT_EQ(en, potok.string() + " is not a regular file (it is a device or a pipe)");
    std::string powod = "x";
    EXPECT_FALSE(core::czytaj_bajty(d / "brak.cfg", &powod));
    EXPECT_EQ(powod, "");
    fs::create_directories(d / "folder.cfg");
    EXPECT_FALSE(core::czytaj_wiersze(d / "folder.cfg", &powod, 1));
    EXPECT_EQ(powod, (d / "folder.cfg").string() + " is not a regular file (it is a folder)");
    std::ofstream(d / "zwykly.cfg") << "a\r\nb";
    ASSERT_TRUE(core::czytaj_wiersze(d / "zwykly.cfg", &powod));
    EXPECT_EQ(powod, "");
    fs::remove_all(d);
}

namespace {
std::string tresc(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}
int plikow(const fs::path& d) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    return n;
}
}  // namespace

// A set written together is all new or all old: a full disk at the third
// file leaves the first two untouched and no temporary file behind; a set
// that writes replaces every file.
TEST(Files, ASetOfFilesIsReplacedWholeOrNotAtAll) {
    fs::path d = temp_dir("razem");
    const std::vector<fs::path> cele{d / "r.pdf", d / "r_1.svg", d / "r_2.svg"};
    for (const auto& c : cele) std::ofstream(c, std::ios::binary) << "stary " << c.filename().string();
    std::vector<std::pair<fs::path, std::string>> nowe;
    for (const auto& c : cele) nowe.emplace_back(c, std::string(100000, 'n'));
    core::ustaw_awarie_zapisu([](const fs::path& tmp, std::size_t zapisane) {
        return tmp.filename().string().rfind("r_2.svg", 0) == 0 && zapisane > 0 ? ENOSPC : 0;
    });
    std::string powod;
    EXPECT_FALSE(core::zapisz_atomowo_razem(nowe, &powod, 1));
    core::ustaw_awarie_zapisu({});
    EXPECT_EQ(powod, "error writing the file " + cele[2].string() + ": the disk is full");
    for (const auto& c : cele) EXPECT_EQ(tresc(c), "stary " + c.filename().string());
    EXPECT_EQ(plikow(d), 3);
    ASSERT_TRUE(core::zapisz_atomowo_razem(nowe, &powod));
    for (const auto& c : cele) EXPECT_EQ(tresc(c), std::string(100000, 'n'));
    EXPECT_EQ(plikow(d), 3);
    // A read-only member stops the set before anything is written.
    fs::permissions(cele[1], fs::perms::owner_read);
    if (::access(cele[1].c_str(), W_OK) != 0) {
        nowe[0].second = "inny";
        EXPECT_FALSE(core::zapisz_atomowo_razem(nowe, &powod));
        EXPECT_EQ(tresc(cele[0]), std::string(100000, 'n'));
        EXPECT_EQ(plikow(d), 3);
    }
    fs::permissions(cele[1], fs::perms::owner_all);
    fs::remove_all(d);
}

// A long set replacing a longer one: every file holds the new content,
// the old pages beyond the new count go, and of the old files kept aside
// meanwhile (removed several at a time) none is left.
TEST(Files, ALongSetLeavesNoneOfTheOldFiles) {
    fs::path d = temp_dir("dlugi_zestaw");
    auto strona = [&](int k) { return d / ("r_" + std::to_string(k) + ".svg"); };
    for (int k = 1; k <= 120; ++k) std::ofstream(strona(k), std::ios::binary) << "stara " << k;
    std::vector<std::pair<fs::path, std::string>> nowe;
    for (int k = 1; k <= 100; ++k) nowe.emplace_back(strona(k), "nowa " + std::to_string(k));
    std::vector<fs::path> usuwane;
    for (int k = 101; k <= 120; ++k) usuwane.push_back(strona(k));
    const core::Wynik_zestawu w = core::zapisz_zestaw(nowe, usuwane, 0);
    ASSERT_TRUE(w.ok) << w.powod;
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(tresc(strona(k)), "nowa " + std::to_string(k));
    EXPECT_EQ(plikow(d), 100);
    fs::remove_all(d);
}

// A writer killed in the middle of the set leaves the old files whole;
// its half-written temporary file is cleared away at the next start.
TEST(Files, ASetKilledOnTheWayLeavesTheOldFiles) {
    fs::path d = temp_dir("zabity");
    const std::vector<fs::path> cele{d / "r.pdf", d / "r_1.svg"};
    for (const auto& c : cele) std::ofstream(c, std::ios::binary) << "stary";
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        core::ustaw_awarie_zapisu([](const fs::path& tmp, std::size_t zapisane) {
            if (tmp.filename().string().rfind("r_1.svg", 0) == 0 && zapisane > 0) ::raise(SIGKILL);
            return 0;
        });
        core::zapisz_atomowo_razem({{cele[0], std::string(300000, 'n')}, {cele[1], std::string(300000, 'n')}});
        ::_exit(3);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL);
    for (const auto& c : cele) EXPECT_EQ(tresc(c), "stary");
    EXPECT_EQ(core::usun_stare_pliki_tymczasowe(d), 2);  // the whole one and the cut one
    EXPECT_EQ(plikow(d), 2);
    fs::remove_all(d);
}

TEST(Files, AtomicWriteKeepsTheOldFileOnFailure) {
    fs::path d = temp_dir("atomic");
    fs::path f = d / "Vqsys.cfg";
    ASSERT_TRUE(core::zapisz_atomowo(f, "first"));
    EXPECT_EQ(*core::czytaj_bajty(f), "first");
    ASSERT_TRUE(core::zapisz_atomowo(f, "second"));
    EXPECT_EQ(*core::czytaj_bajty(f), "second");
    // A target that is a folder cannot be replaced: the write fails and
    // leaves no temporary file behind.
    fs::create_directories(d / "dir.cfg" / "x");
    std::string why;
    EXPECT_FALSE(core::zapisz_atomowo(d / "dir.cfg", "data", &why));
    EXPECT_FALSE(why.empty());
    int count = 0;
    for (auto& e : fs::directory_iterator(d)) (void)e, ++count;
    EXPECT_EQ(count, 2);
    fs::remove_all(d);
}

}  // namespace

namespace {

TEST(Files, AFileThatHoldsTheContentAlreadyIsNotRewritten) {
    // The settings are written at every compute; most computes change
    // nothing in them, and such a write must cost neither a write nor a
    // wait for the disk. A rewrite goes through a new file, so the inode
    // tells whether the file was replaced.
    fs::path d = temp_dir("unchanged");
    fs::path f = d / "Vqsys.cfg";
    ASSERT_TRUE(core::zapisz_atomowo(f, "line 1\r\nline 2\r\n"));
    auto wezel = [&] {
        struct stat st {};
        ::stat(f.c_str(), &st);
        return st.st_ino;
    };
    const auto przed = wezel();
    ASSERT_TRUE(core::zapisz_atomowo(f, "line 1\r\nline 2\r\n"));
    EXPECT_EQ(wezel(), przed);
    // The same size, another content: replaced.
    ASSERT_TRUE(core::zapisz_atomowo(f, "line 1\r\nline 3\r\n"));
    EXPECT_NE(wezel(), przed);
    EXPECT_EQ(*core::czytaj_bajty(f), "line 1\r\nline 3\r\n");
    // A longer content that starts alike: replaced too.
    ASSERT_TRUE(core::zapisz_atomowo(f, "line 1\r\nline 3\r\nline 4\r\n"));
    EXPECT_EQ(*core::czytaj_bajty(f), "line 1\r\nline 3\r\nline 4\r\n");
    fs::remove_all(d);
}

TEST(Files, StaleTemporaryFilesOfEndedWritesAreRemovedAtStart) {
    fs::path d = temp_dir("stale");
    // pid 1 always runs; a pid above the kernel's limit never does.
    const std::string zywy = "Vqsys.cfg.tmp1", martwy = "Vqsys.cfg.tmp999999999";
    for (const std::string& n : {zywy, martwy, std::string("Quorzel.wyd.tmp999999998"), std::string("notes.tmp"),
                                 std::string("a.tmpx12"), std::string("Vqsys.cfg")})
        std::ofstream(d / n) << "x";
    fs::create_directory(d / "folder.tmp999999997");
    // Today's names, with six characters of chance after the pid.
    std::ofstream(d / "Vqsys.cfg.tmp999999996.aB3xYz") << "x";
    std::ofstream(d / "Vqsys.cfg.tmp1.aB3xYz") << "x";
    EXPECT_EQ(core::usun_stare_pliki_tymczasowe(d), 3);
    EXPECT_FALSE(fs::exists(d / "Vqsys.cfg.tmp999999996.aB3xYz"));
    EXPECT_TRUE(fs::exists(d / "Vqsys.cfg.tmp1.aB3xYz"));
    EXPECT_TRUE(fs::exists(d / zywy));
    EXPECT_FALSE(fs::exists(d / martwy));
    EXPECT_FALSE(fs::exists(d / "Quorzel.wyd.tmp999999998"));
    for (const char* n : {"notes.tmp", "a.tmpx12", "Vqsys.cfg", "folder.tmp999999997"})
        EXPECT_TRUE(fs::exists(d / n)) << n;
    fs::remove_all(d);
}

TEST(Files, AtomicWriteRefusesWhatIsNotARegularFile) {
    fs::path d = temp_dir("notfile");
    fs::create_directory(d / "Vqsys.cfg");
    std::string powod;
    EXPECT_FALSE(core::zapisz_atomowo(d / "Vqsys.cfg", "x", &powod));
    EXPECT_NE(powod.find("zwykłym plikiem"), std::string::npos) << powod;
    EXPECT_TRUE(fs::is_directory(d / "Vqsys.cfg"));
    fs::remove_all(d);
}

TEST(Files, AtomicWriteWordsItsReasonsInTheLanguageAsked) {
    fs::path d = temp_dir("reasons");
    fs::create_directory(d / "Vqsys.cfg");
    std::string powod;
    EXPECT_FALSE(core::zapisz_atomowo(d / "Vqsys.cfg", "x", &powod, 1));
    EXPECT_EQ(powod, (d / "Vqsys.cfg").string() + " is not a regular file");
    // A file of no one's writing: refused, kept, and said in English.
    std::ofstream(d / "Tlogo.cfg") << "old";
    fs::permissions(d / "Tlogo.cfg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(core::zapisz_atomowo(d / "Tlogo.cfg", "new", &powod, 1));
    EXPECT_EQ(powod, "the file " + (d / "Tlogo.cfg").string() + " is read-only");
    EXPECT_FALSE(core::zapisz_atomowo(d / "Tlogo.cfg", "new", &powod, 0));
    EXPECT_EQ(powod, "plik " + (d / "Tlogo.cfg").string() + " jest tylko do odczytu");
    EXPECT_EQ(*core::czytaj_bajty(d / "Tlogo.cfg"), "old");
    // A folder that cannot take the temporary file.
    EXPECT_FALSE(core::zapisz_atomowo(d / "brak" / "W_Rb.txt", "x", &powod, 1));
    EXPECT_EQ(powod, "cannot create the file " + (d / "brak" / "W_Rb.txt").string() + ": the folder does not exist");
    fs::permissions(d / "Tlogo.cfg", fs::perms::owner_all);
    fs::remove_all(d);
}

}  // namespace

namespace {

// The names of the temporary files the writes below go through.
struct Zapisane_nazwy {
    std::vector<fs::path> tymczasowe;
    Zapisane_nazwy() {
        core::ustaw_awarie_zapisu([this](const fs::path& tmp, std::size_t zapisane) {
            if (zapisane == 0) tymczasowe.push_back(tmp);
            return 0;
        });
    }
    ~Zapisane_nazwy() { core::ustaw_awarie_zapisu({}); }
};

// A write never goes through a link planted where its temporary file
// would be, nor through one at the name the program used to take
// (<name>.tmp<pid>): each temporary is made anew, under six characters no
// one can foresee, and two writes take two names.
TEST(Files, TemporariesAreMadeAnewUnderNamesNoOneCanForesee) {
    fs::path d = temp_dir("link");
    fs::create_directories(d / "obcy");
    const fs::path obcy = d / "obcy" / "cel.txt";
    std::ofstream(obcy) << "nie ruszać";
    const fs::path cel = d / "Vqsys.cfg";
    fs::create_symlink(obcy, d / ("Vqsys.cfg.tmp" + std::to_string(::getpid())));
    Zapisane_nazwy n;
    ASSERT_TRUE(core::zapisz_atomowo(cel, "pierwszy"));
    ASSERT_TRUE(core::zapisz_atomowo(cel, "drugi"));
    EXPECT_EQ(tresc(obcy), "nie ruszać");
    EXPECT_EQ(tresc(cel), "drugi");
    ASSERT_EQ(n.tymczasowe.size(), 2u);
    const std::string przedrostek = "Vqsys.cfg.tmp" + std::to_string(::getpid()) + ".";
    for (const fs::path& t : n.tymczasowe) {
        const std::string nazwa = t.filename().string();
        ASSERT_EQ(nazwa.size(), przedrostek.size() + 6) << nazwa;
        EXPECT_EQ(nazwa.rfind(przedrostek, 0), 0u) << nazwa;
        for (char c : nazwa.substr(przedrostek.size()))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << nazwa;
        EXPECT_EQ(t.parent_path(), d);  // beside its target
    }
    EXPECT_NE(n.tymczasowe[0], n.tymczasowe[1]);
    // The growing report's file too, and the renderer finds it by the pid.
    core::Zapis_rosnacy r(d / "Quorzel.wyd");
    ASSERT_TRUE(r.otworz());
    const fs::path rosnacy = core::plik_rosnacy(d / "Quorzel.wyd", ::getpid());
    EXPECT_EQ(rosnacy.filename().string().rfind("Quorzel.wyd.tmp" + std::to_string(::getpid()) + ".", 0), 0u);
    EXPECT_TRUE(fs::is_regular_file(rosnacy));
    ASSERT_TRUE(r.dopisz("x") && r.zatwierdz());
    EXPECT_TRUE(core::plik_rosnacy(d / "Quorzel.wyd", ::getpid()).empty());
    fs::remove_all(d);
}

// A new file takes the mode the umask gives (not a fixed 0644); a
// replaced file keeps its own, whichever way it is written.
TEST(Files, ANewFileTakesTheUmasksModeAReplacedOneKeepsItsOwn) {
    fs::path d = temp_dir("mode");
    const mode_t stara = ::umask(027);
    auto tryb = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    ASSERT_TRUE(core::zapisz_atomowo(d / "nowy.cfg", "a"));
    EXPECT_EQ(tryb(d / "nowy.cfg"), 0640u);
    ASSERT_TRUE(core::zapisz_atomowo_razem({{d / "r.pdf", "p"}, {d / "r_1.svg", "s"}}));
    EXPECT_EQ(tryb(d / "r.pdf"), 0640u);
    {
        core::Zapis_rosnacy r(d / "Quorzel.wyd");
        ASSERT_TRUE(r.otworz() && r.dopisz("x") && r.zatwierdz());
    }
    EXPECT_EQ(tryb(d / "Quorzel.wyd"), 0640u);
    for (const char* n : {"nowy.cfg", "r.pdf", "Quorzel.wyd"}) fs::permissions(d / n, fs::perms(0604));
    ASSERT_TRUE(core::zapisz_atomowo(d / "nowy.cfg", "b"));
    ASSERT_TRUE(core::zapisz_atomowo_razem({{d / "r.pdf", "q"}, {d / "r_1.svg", "t"}}));
    {
        core::Zapis_rosnacy r(d / "Quorzel.wyd");
        ASSERT_TRUE(r.otworz() && r.dopisz("y") && r.zatwierdz());
    }
    for (const char* n : {"nowy.cfg", "r.pdf", "Quorzel.wyd"}) EXPECT_EQ(tryb(d / n), 0604u) << n;
    EXPECT_EQ(tryb(d / "r_1.svg"), 0640u);
    ::umask(stara);
    fs::remove_all(d);
}

// An earlier report of four pages in the folder, to be replaced by one
// of three: its fourth page goes with the old set.
struct Stary_zestaw {
    fs::path d;
    explicit Stary_zestaw(const char* nazwa) : d(temp_dir(nazwa)) {
        std::ofstream(d / "r.pdf") << "stary pdf";
        for (int k = 1; k <= 4; ++k) std::ofstream(d / ("r_" + std::to_string(k) + ".svg")) << "stara " << k;
    }
    ~Stary_zestaw() { fs::remove_all(d); }
    core::Wynik_zestawu zapisz(int jezyk = 0) const {
        std::vector<std::pair<fs::path, std::string>> nowe{{d / "r.pdf", "nowy pdf"}};
        for (int k = 1; k <= 3; ++k)
            nowe.emplace_back(d / ("r_" + std::to_string(k) + ".svg"), "nowa " + std::to_string(k));
        nowe.emplace_back(d / "r_rys_1.png", "obraz");  // a file of no old one
        return core::zapisz_zestaw(nowe, {d / "r_4.svg", d / "r_9.svg"}, jezyk);
    }
    void stary_caly() const {
        EXPECT_EQ(tresc(d / "r.pdf"), "stary pdf");
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(tresc(d / ("r_" + std::to_string(k) + ".svg")), "stara " + std::to_string(k));
        EXPECT_EQ(plikow(d), 5);  // nothing else: no temporary, no record
    }
    void nowy_caly() const {
        EXPECT_EQ(tresc(d / "r.pdf"), "nowy pdf");
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(tresc(d / ("r_" + std::to_string(k) + ".svg")), "nowa " + std::to_string(k));
        EXPECT_EQ(tresc(d / "r_rys_1.png"), "obraz");
        EXPECT_EQ(plikow(d), 5);
    }
};

// The set is put in place by ten renames and links (five old files kept
// aside, five new ones put in). Whichever of them fails, every old file
// is put back and the result says so; none failing, the new set is whole
// and the earlier report's fourth page gone.
TEST(Files, ASetWhoseRenameFailsPutsTheOldSetBack) {
    for (int zly = 1; zly <= 10; ++zly) {
        Stary_zestaw z("przemianowanie");
        int k = 0;
        core::ustaw_awarie_przemianowania([&](const fs::path&, const fs::path&) { return ++k == zly ? ENOSPC : 0; });
        const core::Wynik_zestawu w = z.zapisz(1);
        core::ustaw_awarie_przemianowania({});
        EXPECT_FALSE(w.ok) << zly;
        EXPECT_EQ(w.stan, core::Stan_zestawu::Stary) << zly;
        EXPECT_NE(w.powod.find(": the disk is full"), std::string::npos) << w.powod;
        z.stary_caly();
    }
    Stary_zestaw z("przemianowanie");
    const core::Wynik_zestawu w = z.zapisz();
    EXPECT_TRUE(w.ok) << w.powod;
    EXPECT_EQ(w.stan, core::Stan_zestawu::Nowy);
    z.nowy_caly();
}

// Killed at any of those steps, the writer leaves what it did; the next
// clean-up of the folder puts the old set back whole and leaves nothing
// of the writer's behind.
TEST(Files, ASetKilledBetweenItsRenamesIsPutBackByTheNextCleanUp) {
    for (int zabity = 1; zabity <= 10; ++zabity) {
        Stary_zestaw z("zabity_zestaw");
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            int k = 0;
            core::ustaw_awarie_przemianowania([&](const fs::path&, const fs::path&) {
                if (++k == zabity) ::raise(SIGKILL);
                return 0;
            });
            z.zapisz();
            ::_exit(3);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL) << zabity;
        EXPECT_GE(plikow(z.d), 5);
        EXPECT_GE(core::usun_stare_pliki_tymczasowe(z.d), 1) << zabity;
        z.stary_caly();
    }
}

// A real disk that fills up: a small file system of its own (a tmpfs of
// 64 kB, mounted in a mount namespace of a child process, where the
// system allows one). The new set does not fit; the old one stays whole
// and the reason says the disk is full.
TEST(Files, ASetOnAFullDiskLeavesTheOldSet) {
    fs::path d = temp_dir("pelny");
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
        if (::mount("tmpfs", d.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(77);
        for (const char* n : {"r.pdf", "r_1.svg"}) std::ofstream(d / n) << "stary";
        std::string powod;
        const bool ok = core::zapisz_atomowo_razem(
            {{d / "r.pdf", std::string(40000, 'n')}, {d / "r_1.svg", std::string(40000, 'n')}}, &powod);
        int zle = ok ? 1 : 0;
        if (powod.find("dysk jest pełny") == std::string::npos) zle |= 2;
        for (const char* n : {"r.pdf", "r_1.svg"})
            if (tresc(d / n) != "stary") zle |= 4;
        if (plikow(d) != 2) zle |= 8;
        ::_exit(zle);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    if (WEXITSTATUS(stan) == 77) GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "1 written, 2 not said full, 4 old file changed, 8 files left";
    fs::remove_all(d);
}

}  // namespace
