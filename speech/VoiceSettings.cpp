/*
 * Keeps the lines of Data/Voice.ini in memory, starting from the four defaults. Load overwrites
 * the defaults line by line with the file's lines and appends any extra ones. Save puts the voice
 * index, speed and pitch into their lines and writes them all back atomically. A keepUnreadFile_
 * set by Load makes every Save throw until a later Load reads the file.
 */
#include "speech/VoiceSettings.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FreePath.h"
#include "platform/core/TextLines.h"

namespace kelto {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

VoiceSettings::VoiceSettings() : lines_(kDefaults.begin(), kDefaults.end()) {}

std::string VoiceSettings::FilePath(const std::string& programFolder) {
    return programFolder + "/Data/Voice.ini";
}

void VoiceSettings::Load(const std::string& path) {
    lines_.assign(kDefaults.begin(), kDefaults.end());
    std::string bytes;
    keepUnreadFile_ = false;
    if (!ReadWholeFile(path, bytes)) {
        // Only a missing file gets the defaults written; one that is there stays as it was.
        keepUnreadFile_ = !PathIsFree(path);
        if (!keepUnreadFile_) {
            try {
                // A failing write is ignored here, and lines_ already holds the defaults.
                WriteFileAtomically(path, Joined(lines_));
            } catch (const FileError&) {
            }
        }
        return;
    }
    const std::vector<std::string_view> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < lines_.size())
            lines_[i] = lines[i];
        else
            lines_.emplace_back(lines[i]);
    }
}

void VoiceSettings::Save(const std::string& path, std::string_view voiceIndex,
                         std::string_view speed, std::string_view pitch) {
    if (keepUnreadFile_)
        throw UnreadFileKeptError(path);
    lines_[kVoiceIndexLine] = voiceIndex;
    lines_[kSpeedLine] = speed;
    lines_[kPitchLine] = pitch;
    WriteFileAtomically(path, Joined(lines_));
}

} // namespace kelto
