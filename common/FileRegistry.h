#pragma once

#include <string>
#include <string_view>

namespace kelto {

// The registry the installer writes and the uninstaller cleans, kept in files: one ini file
// per root key in folder (file name = the root's full name + ".ini"), a section per key path as
// written ("Software\Kelto"), a key per value name. A root name is mapped by RootKeyName. With
// an empty folder (no home to keep it in) nothing is read or written.
class FileRegistry {
public:
    explicit FileRegistry(std::string folder);

    const std::string& Folder() const { return folder_; }
    std::string RootFile(std::string_view rootName) const;

    std::string ReadString(std::string_view rootName, std::string_view key,
                           std::string_view name) const;
    // Creates the folder, the file and the key when needed. False when nothing was written.
    bool WriteString(std::string_view rootName, std::string_view key, std::string_view name,
                     std::string_view data);
    // The key stays; a value or key that is not there is no failure.
    bool DeleteValue(std::string_view rootName, std::string_view key, std::string_view name);
    bool DeleteKey(std::string_view rootName, std::string_view key);

private:
    std::string folder_;
};

} // namespace kelto
