// pdf_write_probe PATH CONTENT [LIMIT]: writes CONTENT as the file PATH with
// write_pdf_file and prints "saved", or "unconfirmed" with the error number
// when the name holds the new file but its folder's sync failed, or
// "failed" with the error number, what became of the old file ("none",
// "kept", "not_kept") and the reason, and exits with 1. CONTENT "@N" stands for N bytes of a fixed
// pattern. With LIMIT, no file may grow past LIMIT bytes meanwhile. Tests run it as a user without
// privileges, which root is not.
#include "sharing/pdf_file.h"
#include "support/file_size_limit.h"
#include "support/pattern.h"

#include <cstdio>
#include <memory>
#include <string>

using namespace panuvo;

namespace {

const char* old_file_word(OldFile old_file) {
    switch (old_file) {
    case OldFile::none:
        return "none";
    case OldFile::kept:
        return "kept";
    case OldFile::not_kept:
        return "not_kept";
    }
    return "?";
}

QByteArray content_of(const char* argument) {
    if (argument[0] != '@')
        return QByteArray(argument);
    return testing::pattern(std::stoi(argument + 1), 'n');
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: pdf_write_probe PATH CONTENT [LIMIT]\n", stderr);
        return 2;
    }
    std::unique_ptr<testing::FileSizeLimit> limit;
    if (argc == 4)
        limit = std::make_unique<testing::FileSizeLimit>(std::stoul(argv[3]));
    const std::optional<WriteFailure> failure =
        write_pdf_file(QString::fromLocal8Bit(argv[1]), content_of(argv[2]));
    limit.reset();
    if (!failure) {
        std::puts("saved");
        return 0;
    }
    if (failure->saved_unconfirmed) {
        std::printf("unconfirmed %d\n", failure->error_number);
        return 1;
    }
    std::printf("failed %d %s %s\n", failure->error_number, old_file_word(failure->old_file),
                failure->description.toUtf8().constData());
    return 1;
}
