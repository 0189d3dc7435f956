#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

// Data/Voice.ini: plain lines, read and written whole. Line 0 the chosen voice's index in the
// engine's list ("-1" none), line 1 the speed, line 2 the pitch, line 3 the volume (kept, never
// applied). Lines after the fourth are kept and written back.
class VoiceSettings {
public:
    static constexpr int kVoiceIndexLine = 0;
    static constexpr int kSpeedLine = 1;
    static constexpr int kPitchLine = 2;
    static constexpr int kVolumeLine = 3;
    static constexpr std::array<std::string_view, 4> kDefaults{"-1", "160", "150", "500"};

    VoiceSettings();

    static std::string FilePath(const std::string& programFolder);

    // Reads the file; a file of fewer than four lines gets the missing ones from the defaults.
    // When the file cannot be read, the defaults are taken; a missing file gets them written,
    // through a temporary file, and a failing write is left unreported (the window writes the
    // file again on closing). A file that is there but cannot be read (a link to a drive that
    // is not there, a read error) is never written over: the user's settings in it would be
    // lost for a passing failure.
    void Load(const std::string& path);
    // Replaces lines 0 to 2 and writes every line followed by CR LF. Throws FileError, also
    // when the loaded file was there but could not be read (UnreadFileKeptError).
    void Save(const std::string& path, std::string_view voiceIndex, std::string_view speed,
              std::string_view pitch);

    const std::string& Line(int number) const {
        return lines_.at(static_cast<std::size_t>(number));
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    bool keepUnreadFile_ = false;
};

} // namespace kelto
