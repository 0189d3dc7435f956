// scripts/layout-program-folder lays out a working program folder from the build, and a second
// run refreshes the programs and pages without touching what the user changed in Data/.

#include "store/Catalogue.h"
#include "store/TextLine.h"
#include "tests/resources/SampleManifest.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Wraps the text in single quotes for the shell. Each quote inside becomes '\'' (close the quote,
// an escaped quote, reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char character : text)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

// Runs a shell command and gives its standard output and exit status.
std::pair<int, std::string> RunShell(const std::string& command) {
    std::string output;
    // popen runs the command through the shell. Its output is read in 4096-byte pieces until fread
    // gives 0. If the command cannot be started, the result is status -1 and no output.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, ""};
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    // pclose gives the command's termination status, so 0 means a clean exit and any failure is
    // non-zero, which is all the tests compare.
    return {::pclose(pipe), output};
}

// Lays out the folder from the build; gives the script's exit status and messages.
std::pair<int, std::string> LayOut(const std::string& folder,
                                   const std::string& build = KELTO_BUILD_DIR,
                                   const std::string& options = "") {
    // options stays unquoted so several flags can be passed at once. 2>&1 merges the script's
    // error messages into the captured output.
    return RunShell(Quoted(KELTO_SOURCE_DIR "/scripts/layout-program-folder") + " " + options +
                    " " + Quoted(build) + " " + Quoted(folder) + " 2>&1");
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes. A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramFolderLayout : public testing::Test {
protected:
    TemporaryFolder temporary;
    // A blank in the path catches words split by the shell.
    const fs::path folder = fs::path(temporary.Path()) / "program folder";
    const fs::path data = folder / "Data";
};

TEST_F(ProgramFolderLayout, GivesProgramsPagesFontsAndSampleListsTheTrainerCanOpen) {
    ASSERT_EQ(LayOut(folder).first, 0);

    // The two programs and the shared library must carry the owner's execute bit.
    for (const char* file : {"Kelto8", "kelto-cli", "libkeltolib.so"})
        EXPECT_TRUE((fs::status(folder / file).permissions() & fs::perms::owner_exec) !=
                    fs::perms::none)
            << file;
    for (const char* file :
         {"Readme_en.htm", "Readme_ru.htm", "Help/index.html", "Help/database.html",
          "Help/Divuza__.ttf", "Help/Keltbc__.ttf", "Help/DejaVu-License.txt"})
        EXPECT_GT(fs::file_size(folder / file), 0u) << file;

    const auto samples = ReadSampleManifest();
    ASSERT_FALSE(samples.empty());
    std::vector<std::string> names;
    for (const auto& sample : samples)
        names.push_back(sample.name);
    // The expected catalogue lists the sample names in CatalogueNameLess order, each ended by CR
    // LF, and must match Vocab.lst byte for byte.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CatalogueNameLess(a, b); });
    std::string catalogue;
    for (const auto& name : names)
        catalogue += name + "\r\n";
    EXPECT_EQ(ReadFile(data / "Vocab.lst"), catalogue);

    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.name);
        // kelto-cli show is run on each laid-out list with CP1251 as the code page. Its JSON
        // output is searched for fragments rather than parsed.
        const auto [status, json] =
            RunShell(Quoted((folder / "kelto-cli").string()) + " show " +
                     Quoted((data / (sample.name + ".gls")).string()) + " --codepage CP1251");
        ASSERT_EQ(status, 0) << json;
        const bool comments = sample.HasComments();
        EXPECT_NE(json.find("\"language1\": " + JsonString(sample.language1)), std::string::npos);
        EXPECT_NE(json.find("\"language2\": " + JsonString(sample.language2)), std::string::npos);
        // A list without comments must report an empty comment language and a hasComment of 0.
        EXPECT_NE(
            json.find("\"commentLanguage\": " + JsonString(comments ? sample.commentLanguage : "")),
            std::string::npos);
        EXPECT_NE(json.find(std::string("\"hasComment\": ") + (comments ? "1" : "0")),
                  std::string::npos);

        // Every line of the text arrives with its three parts, back from the list's code page.
        std::ifstream text(KELTO_SOURCE_DIR "/resources/samples/" + sample.textFile);
        int lines = 0;
        for (std::string line; std::getline(text, line);) {
            std::string word;
            std::string transcription;
            std::string meaning;
            // Only lines that ParseTextLine accepts are checked and counted.
            if (!ParseTextLine(line, word, transcription, meaning))
                continue;
            ++lines;
            // The three fields must appear together in one entry, in this order and with this
            // spacing.
            EXPECT_NE(json.find("\"word\": " + JsonString(word) +
                                ", \"transcription\": " + JsonString(transcription) +
                                ", \"meaning\": " + JsonString(meaning)),
                      std::string::npos)
                << line;
        }
        // The trailing comma keeps a count of 12 from matching 120.
        EXPECT_NE(json.find("\"count\": " + std::to_string(lines) + ","), std::string::npos);
    }
}

TEST_F(ProgramFolderLayout, SecondRunKeepsTheUsersDataAndRefreshesTheRest) {
    ASSERT_EQ(LayOut(folder).first, 0);
    const auto samples = ReadSampleManifest();
    ASSERT_FALSE(samples.empty());
    // The user's practice changed a sample list; a shorter file stands for that here.
    const fs::path changedList = data / (samples.front().name + ".gls");
    // The list must be longer than 456 bytes, so that cutting it to 456 is a change a second run
    // could overwrite.
    ASSERT_GT(fs::file_size(changedList), 456u);

    const std::string userCatalogue = "My words\r\n";
    std::ofstream(data / "Vocab.lst", std::ios::binary | std::ios::trunc) << userCatalogue;
    std::ofstream(data / "Vocab.ini", std::ios::binary) << "settings\r\n";
    std::ofstream(data / "User.voc", std::ios::binary | std::ios::trunc) << "my dictionary";
    fs::resize_file(changedList, 456);
    fs::remove(folder / "Help/index.html");
    fs::remove(folder / "Help/Divuza__.ttf"); // the welcome window moves the fonts away
    // The program is cut to three bytes so that a refreshed copy can be told apart by its size.
    std::ofstream(folder / "Kelto8", std::ios::binary | std::ios::trunc) << "old";

    ASSERT_EQ(LayOut(folder).first, 0);

    // The catalogue, the settings, the user dictionary and the shortened list must come back
    // exactly as they were left.
    EXPECT_EQ(ReadFile(data / "Vocab.lst"), userCatalogue);
    EXPECT_EQ(ReadFile(data / "Vocab.ini"), "settings\r\n");
    EXPECT_EQ(ReadFile(data / "User.voc"), "my dictionary");
    EXPECT_EQ(fs::file_size(changedList), 456u);
    // The deleted page and font are restored and the program is replaced, all by the same second
    // run.
    EXPECT_TRUE(fs::exists(folder / "Help/index.html"));
    EXPECT_TRUE(fs::exists(folder / "Help/Divuza__.ttf"));
    EXPECT_GT(fs::file_size(folder / "Kelto8"), 3u);
}

TEST_F(ProgramFolderLayout, OnlyAFreshFolderLaidOutForAFirstStartGetsTheWelcomeMarker) {
    const fs::path marker = data / "FirstStart";
    ASSERT_EQ(LayOut(folder).first, 0);
    // A layout without --first-start never writes the marker.
    EXPECT_FALSE(fs::exists(marker)) << "a folder for tests starts without the welcome";

    const fs::path fresh = fs::path(temporary.Path()) / "fresh folder";
    ASSERT_EQ(LayOut(fresh, KELTO_BUILD_DIR, "--first-start").first, 0);
    EXPECT_TRUE(fs::exists(fresh / "Data/FirstStart"));
    // The trainer's first start takes the marker; laying out again never brings it back.
    fs::remove(fresh / "Data/FirstStart");
    // With the marker taken away, a rerun with --first-start on the same folder does not bring it
    // back. Neither does a first-start run on the folder first laid out without the flag.
    ASSERT_EQ(LayOut(fresh, KELTO_BUILD_DIR, "--first-start").first, 0);
    EXPECT_FALSE(fs::exists(fresh / "Data/FirstStart"));
    ASSERT_EQ(LayOut(folder, KELTO_BUILD_DIR, "--first-start").first, 0);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(ProgramFolderLayout, RefusesABuildWithoutTheProgramFiles) {
    const TemporaryFolder emptyBuild;
    // The build argument points at an empty folder, so none of the program files are there.
    const auto [status, output] = LayOut(folder, emptyBuild.Path());
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("missing"), std::string::npos) << output;
    // The script must fail, say "missing" and leave no program folder behind.
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace
} // namespace kelto
