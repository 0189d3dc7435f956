/*
 * Measures the range of a voice's speed or pitch through its attribute calls. Probe first checks
 * that the mode has the feature and that the get and set calls exist. It then sets 0 and a highest
 * probe value, reads back what the engine keeps each time, and restores the value in force.
 * CheckSpeed and CheckPitch only supply Probe with the feature bit, the probe value, the accessors
 * and the failure messages.
 */
#include "speech/AttributeProbe.h"

namespace kelto {

namespace {

// What differs between the speed and the pitch probe.
template <typename Value> struct Attribute {
    std::uint32_t feature;
    // Set to find the top of the range; the engine's clamping turns it into its real highest
    // value.
    Value highestProbe;
    // Pointers to member accessors, called on the attributes object that Probe is given.
    TtsResult (TtsAttributes::*get)(Value&);
    TtsResult (TtsAttributes::*set)(Value);
    const char* featureFailure;
    const char* getFailure;
    const char* setFailure;
};

template <typename Value>
ProbeResult Probe(TtsAttributes& attributes, const TtsModeInfo& mode,
                  const Attribute<Value>& attribute) {
    // Without the mode's feature bit, nothing is called on the engine at all.
    if ((mode.Features & attribute.feature) == 0)
        return {std::nullopt, attribute.featureFailure};
    const auto get = [&](Value& value) { return (attributes.*attribute.get)(value); };
    const auto set = [&](Value value) { return (attributes.*attribute.set)(value); };
    Value current{};
    // Only NotImplemented counts as a missing call; other results go on. Setting the value just
    // read tests the set call without changing the voice.
    if (get(current) == TtsResult::NotImplemented)
        return {std::nullopt, attribute.getFailure};
    if (set(current) == TtsResult::NotImplemented)
        return {std::nullopt, attribute.setFailure};
    // The results of these calls are not checked; the range is whatever the engine reads back.
    // With the eSpeak NG central, speed 0 reads back as 80 and 0xFFFFFFFF as 450, and pitch 0 as
    // 75 and 0xFFFF as 225.
    Value lowest{};
    set(Value{0});
    get(lowest);
    Value highest{};
    set(attribute.highestProbe);
    get(highest);
    set(current);
    // Each Value widens to std::uint32_t in AttributeRange.
    return {AttributeRange{lowest, current, highest}, {}};
}

} // namespace

ProbeResult CheckSpeed(TtsAttributes& attributes, const TtsModeInfo& mode) {
    static constexpr Attribute<std::uint32_t> kSpeed{kTtsFeatureSpeed,
                                                     0xFFFFFFFF,
                                                     &TtsAttributes::SpeedGet,
                                                     &TtsAttributes::SpeedSet,
                                                     "Get TTSFEATURE_SPEED Failed",
                                                     "Check SpeedGet Failed",
                                                     "Check SpeedSet Failed"};
    return Probe(attributes, mode, kSpeed);
}

ProbeResult CheckPitch(TtsAttributes& attributes, const TtsModeInfo& mode) {
    static constexpr Attribute<std::uint16_t> kPitch{kTtsFeaturePitch,
                                                     0xFFFF,
                                                     &TtsAttributes::PitchGet,
                                                     &TtsAttributes::PitchSet,
                                                     "Get TTSFEATURE_Pitch Failed",
                                                     "Check PitchGet Failed",
                                                     "Check PitchSet Failed"};
    return Probe(attributes, mode, kPitch);
}

} // namespace kelto
