#pragma once

#include "speech/TtsEngine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelto {

// A range read from the engine, with the value in force.
struct AttributeRange {
    std::uint32_t Lowest = 0;
    std::uint32_t Current = 0;
    std::uint32_t Highest = 0;
    friend bool operator==(const AttributeRange&, const AttributeRange&) = default;
};

// What a probe found: the range, or the message that says why there is none.
struct ProbeResult {
    std::optional<AttributeRange> Range;
    std::string Failure;
};

// The engine's speed range: the value in force is read and set back (to see that both calls
// work), then 0 and the highest value are set and read back, clamped by the engine, and the value
// in force is restored. Fails with "Get TTSFEATURE_SPEED Failed" when the mode cannot change its
// speed, "Check SpeedGet Failed" or "Check SpeedSet Failed" when the engine lacks the call.
ProbeResult CheckSpeed(TtsAttributes& attributes, const TtsModeInfo& mode);
// The same for pitch, with highest value 0xFFFF and the messages "Get TTSFEATURE_Pitch Failed",
// "Check PitchGet Failed" and "Check PitchSet Failed".
ProbeResult CheckPitch(TtsAttributes& attributes, const TtsModeInfo& mode);

} // namespace kelto
