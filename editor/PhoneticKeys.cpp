#include "editor/PhoneticKeys.h"

#include "platform/core/TextLines.h"

#include <array>
#include <utility>

namespace kelto {

namespace {

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Mueller's dictionary writes its stress with arrows, the weak vowel ə as ɜ (ɜ: is the long
// vowel of bird) and the o vowels ɒ and ɔ: as ɘ and ɘ:.
std::string StandardIpa(std::string_view ipa) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kReadings = {{
        {"\u2197", "\u02C8"},             // ↗ main stress
        {"\u2198", "\u02CC"},             // ↘ secondary stress
        {"\u025C:", "\u025C:"},           // ɜ: stays
        {"\u025C\u02D0", "\u025C\u02D0"}, // ɜː stays
        {"\u0261", "g"},                  // the IPA letter g
        {"\u025C", "\u0259"},             // ɜ alone is ə
        {"\u0258:", "\u0254:"},           // ɘ: is ɔ:
        {"\u0258", "\u0252"},             // ɘ alone is ɒ
    }};
    std::string result;
    while (!ipa.empty()) {
        bool replaced = false;
        for (const auto& [written, meant] : kReadings) {
            if (ipa.starts_with(written)) {
                result += meant;
                ipa.remove_prefix(written.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            result += ipa.front();
            ipa.remove_prefix(1);
        }
    }
    return result;
}

} // namespace

PhoneticKeys::PhoneticKeys(std::string_view mapText) {
    for (const std::string_view line : SplitLines(mapText)) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t tab = line.find('\t');
        if (tab != 1)
            continue;
        const std::string_view symbol = line.substr(2, line.find('\t', 2) - 2);
        if (!symbol.empty())
            keys_.emplace(std::string(symbol), line[0]);
    }
}

std::string PhoneticKeys::FromIpa(std::string_view ipa) const {
    const std::string standard = StandardIpa(ipa);
    std::string_view rest = standard;
    std::string keys;
    while (!rest.empty()) {
        const auto lead = static_cast<unsigned char>(rest.front());
        const std::size_t length = std::min(Utf8Length(lead), rest.size());
        const std::string_view symbol = rest.substr(0, length);
        rest.remove_prefix(length);
        if (lead < 0x80) {
            keys += symbol;
        } else {
            const auto found = keys_.find(symbol);
            keys += found == keys_.end() ? '?' : found->second;
        }
    }
    return keys;
}

} // namespace kelto
