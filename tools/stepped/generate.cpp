// Writes the effective-length table of the two-segment column,
// Tablmi121_2.txt, or checks a shipped copy against it.
//   generate_stepped_table <file>           writes the table
//   generate_stepped_table --check <file>   exit 1 when the file differs
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "wyboczenie_slupa.h"

// Computes the whole table in memory first, so a solver failure exits with status 1 before any
// file is opened. Without --check it writes the text in binary mode, which keeps its CRLF line
// ends as they are. With --check it compares the file byte for byte, reports the first line that
// differs and exits with 1. A wrong argument count exits with 2.
int main(int argc, char** argv) {
    const bool sprawdz = argc == 3 && std::string(argv[1]) == "--check";
    if (!(argc == 2 || sprawdz)) {
        std::fprintf(stderr, "usage: generate_stepped_table [--check] <Tablmi121_2.txt>\n");
        return 2;
    }
    const std::string plik = argv[argc - 1];
    std::string tekst;
    try {
        tekst = stepped::Tekst_tablicy();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the table cannot be computed: %s\n", e.what());
        return 1;
    }
    if (!sprawdz) {
        std::ofstream out(plik, std::ios::binary);
        out << tekst;
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", plik.c_str());
            return 1;
        }
        return 0;
    }
    std::ifstream in(plik, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", plik.c_str());
        return 1;
    }
    const std::string stary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (stary == tekst) return 0;
    std::istringstream a(stary), b(tekst);
    std::string la, lb;
    // The line walk only locates the difference. When the texts differ only after the last line
    // break, every line matches and only the hint below is printed.
    for (int n = 1;; ++n) {
        const bool ma = static_cast<bool>(std::getline(a, la));
        const bool mb = static_cast<bool>(std::getline(b, lb));
        if (!ma && !mb) break;
        // ma != mb catches one text running out first; the missing side prints as (none).
        if (la != lb || ma != mb) {
            std::fprintf(stderr,
                         "%s differs from the generator's output at line %d:\n  file:      %s\n  generator: %s\n",
                         plik.c_str(), n, ma ? la.c_str() : "(none)", mb ? lb.c_str() : "(none)");
            break;
        }
    }
    std::fprintf(stderr, "regenerate it: build the target stepped_table\n");
    return 1;
}
