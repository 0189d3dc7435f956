#include "fuzz/FuzzFiles.h"

#include "tests/support/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kelto {

namespace {

// The run's folder, with the Data folder in which the trainer's readers look for their files.
struct ProgramFolder {
    TemporaryFolder folder;
    ProgramFolder() { std::filesystem::create_directory(folder.File("Data")); }
};

const TemporaryFolder& Folder() {
    static const ProgramFolder program;
    return program.folder;
}

} // namespace

const std::string& FuzzFolder() {
    return Folder().Path();
}

std::string WriteFuzzFile(std::string_view name, std::string_view bytes) {
    Folder().Write(name, bytes);
    return Folder().File(name);
}

void FuzzCheckFailed(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace kelto
