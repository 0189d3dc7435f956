/*
 * Checks the registry kept in files. RootKeyName normalizes root key names, and FileRegistry keeps
 * one INI file per root under its folder, with each key path as a section. The uninstall helpers
 * turn an application name into key and menu entry names. Values written through FileRegistry are
 * checked both through reads and as raw file text.
 */
#include "common/FileRegistry.h"
#include "common/RootKeys.h"
#include "common/UninstallKeyName.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelto {
namespace {

namespace fs = std::filesystem;

TEST(RootKeyTest, TheSevenNamesInAnyCaseAndEverythingElseIsTheCurrentUser) {
    const struct {
        const char* name;
        const char* root;
    } cases[] = {
        {"HKEY_CURRENT_USER", "HKEY_CURRENT_USER"},
        {"hkey_local_machine", "HKEY_LOCAL_MACHINE"},
        {"Hkey_Classes_Root", "HKEY_CLASSES_ROOT"},
        {"HKEY_USERS", "HKEY_USERS"},
        {"hkey_performance_data", "HKEY_PERFORMANCE_DATA"},
        {"HKEY_CURRENT_CONFIG", "HKEY_CURRENT_CONFIG"},
        {"hkey_dyn_data", "HKEY_DYN_DATA"},
        {"HKLM", "HKEY_CURRENT_USER"},
        {"", "HKEY_CURRENT_USER"},
        {" HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"},
    };
    // Only full root names are recognized, in any letter case. Abbreviations, the empty string and
    // names with a leading blank all fall back to HKEY_CURRENT_USER.
    for (const auto& c : cases)
        EXPECT_EQ(RootKeyName(c.name), c.root) << c.name;
}

TEST(FileRegistryTest, ValuesLiveInOneFilePerRootWithKeysAsSections) {
    TemporaryFolder folder;
    // The config/kelto-registry folder does not exist yet; the first write creates it together
    // with the root file.
    FileRegistry registry(folder.File("config/kelto-registry"));
    EXPECT_TRUE(registry.WriteString("hkey_local_machine", "Software\\Kelto", "Path", "/opt/k"));
    // HKCU is not a recognized name, so this value lands in the current-user file.
    EXPECT_TRUE(registry.WriteString("HKCU", "Software\\Kelto", "Name", "Ann"));
    EXPECT_EQ(folder.Read("config/kelto-registry/HKEY_LOCAL_MACHINE.ini"),
              "[Software\\Kelto]\nPath=/opt/k\n");
    EXPECT_EQ(folder.Read("config/kelto-registry/HKEY_CURRENT_USER.ini"),
              "[Software\\Kelto]\nName=Ann\n");
    EXPECT_EQ(registry.ReadString("HKEY_LOCAL_MACHINE", "software\\kelto", "path"), "/opt/k");

    EXPECT_TRUE(registry.WriteString("HKEY_LOCAL_MACHINE", "Software\\Kelto", "Other", "x"));
    EXPECT_TRUE(registry.DeleteValue("HKEY_LOCAL_MACHINE", "Software\\Kelto", "Path"));
    EXPECT_EQ(folder.Read("config/kelto-registry/HKEY_LOCAL_MACHINE.ini"),
              "[Software\\Kelto]\nOther=x\n");
    EXPECT_TRUE(registry.DeleteKey("HKEY_LOCAL_MACHINE", "Software\\Kelto"));
    // Deleting the last key leaves an empty file rather than removing it.
    EXPECT_EQ(folder.Read("config/kelto-registry/HKEY_LOCAL_MACHINE.ini"), "");
}

TEST(FileRegistryTest, WithoutAFolderNothingIsReadOrWritten) {
    // With an empty folder, writes fail and reads come back empty, and no root file appears at the
    // filesystem root.
    FileRegistry registry("");
    EXPECT_FALSE(registry.WriteString("HKEY_CURRENT_USER", "Software\\Kelto", "a", "b"));
    EXPECT_EQ(registry.ReadString("HKEY_CURRENT_USER", "Software\\Kelto", "a"), "");
    EXPECT_FALSE(fs::exists("/HKEY_CURRENT_USER.ini"));
}

TEST(UninstallKeyNameTest, DotsAndBlanksBecomeUnderscores) {
    const struct {
        const char* app;
        const char* key;
        const char* entry;
    } cases[] = {
        {"Kelto 8.1", "Kelto_8_1", "Uninstall_Kelto_8_1.desktop"},
        {"Kelto", "Kelto", "Uninstall_Kelto.desktop"},
        {"", "", "Uninstall_.desktop"},
        {"a/../b", "a/__/b", ""},
    };
    // Dots and blanks become underscores while slashes stay. A name containing .. gets no menu
    // entry name, whereas an empty name still yields one.
    for (const auto& c : cases) {
        EXPECT_EQ(UninstallKeyName(c.app), c.key);
        EXPECT_EQ(UninstallMenuEntryName(c.app), c.entry);
    }
    EXPECT_EQ(UninstallKeyPath("Kelto 8.1"),
              "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelto_8_1");
}

} // namespace
} // namespace kelto
