#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelto {

// The keys of the phonetic keyboard that type an IPA transcription in the phonetic font, read
// from the font's map (phonetic-map.tsv: key, a tab, the IPA symbol it draws, more columns).
class PhoneticKeys {
public:
    explicit PhoneticKeys(std::string_view mapText);

    // The keys for a UTF-8 IPA transcription. ASCII stands for itself, as the font draws the
    // other keys as their own letters; a symbol the font lacks becomes "?". The stress arrows
    // and the vowel letters that Mueller's dictionary uses in its own way are read as the IPA
    // they stand for.
    std::string FromIpa(std::string_view ipa) const;

private:
    std::map<std::string, char, std::less<>> keys_;
};

// The text of phonetic-map.tsv, built into the program.
extern const char* const kPhoneticMapText;

} // namespace kelto
