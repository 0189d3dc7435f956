#include "fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kelto {

namespace {

class Folder {
public:
    Folder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kelto-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            FuzzCheckFailed("a temporary folder can be made");
        path_ = pattern;
        std::filesystem::create_directory(path_ + "/Data");
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace

const std::string& FuzzFolder() {
    static const Folder folder;
    return folder.Path();
}

std::string WriteFuzzFile(std::string_view name, std::string_view bytes) {
    const std::string path = FuzzFolder() + "/" + std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        FuzzCheckFailed("the input can be written to a file");
    return path;
}

void FuzzCheckFailed(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace kelto
