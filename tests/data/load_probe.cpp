// Loads the data files of the folder given as its one argument and prints the
// start-up failure message, for tests that must read the files as another
// user: exit status 1 on a failure, 0 when everything loaded.
#include "data/reference_data.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: load_probe FOLDER\n", stderr);
        return 2;
    }
    const auto result = panuvo::load_reference_data(QString::fromLocal8Bit(argv[1]));
    if (!result.ok()) {
        std::puts(result.failure().message().toUtf8().constData());
        return 1;
    }
    std::puts("loaded");
    return 0;
}
