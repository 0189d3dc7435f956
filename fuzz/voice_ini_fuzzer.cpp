// The voice settings (Voice.ini) as the voice window reads them, saved and read again.

#include "fuzz/FuzzFiles.h"
#include "speech/VoiceSettings.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = kelto::WriteFuzzFile("Voice.ini", kelto::AsText(data, size));
    kelto::VoiceSettings settings;
    settings.Load(path);
    KELTO_FUZZ_CHECK(settings.Lines().size() >= kelto::VoiceSettings::kDefaults.size());
    const std::vector<std::string> before = settings.Lines();

    // Saving the same voice, speed and pitch changes no line, the kept ones included.
    settings.Save(path, before[kelto::VoiceSettings::kVoiceIndexLine],
                  before[kelto::VoiceSettings::kSpeedLine],
                  before[kelto::VoiceSettings::kPitchLine]);
    kelto::VoiceSettings reread;
    reread.Load(path);
    KELTO_FUZZ_CHECK(reread.Lines() == before);
    return 0;
}
