#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelto {

// The folder a fuzz target's files live in while it runs: a TemporaryFolder (tests/support),
// with a Data folder inside, removed when the target ends.
const std::string& FuzzFolder();

// Writes the bytes to FuzzFolder() + "/" + name and returns that path; throws when it cannot,
// since a target that reads a file it failed to write tests nothing.
std::string WriteFuzzFile(std::string_view name, std::string_view bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a report when a reader broke a rule the target checks.
[[noreturn]] void FuzzCheckFailed(const char* what);

#define KELTO_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::kelto::FuzzCheckFailed(#condition);                                                  \
    } while (false)

} // namespace kelto
