#include "platform/core/CodePages.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace kelto {

const std::array<CharsetName, 19> kCharsetNames = {{
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

namespace {

struct CharsetCodePage {
    int charset;
    const char* codePage;
};

// Only the single-byte Windows code pages: texts are stored one byte per character, so the
// multi-byte Asian sets cannot be stored and fall back to the program's own page.
constexpr CharsetCodePage kCodePages[] = {
    {204, "CP1251"}, {0, "CP1252"},   {238, "CP1250"}, {161, "CP1253"}, {162, "CP1254"},
    {177, "CP1255"}, {178, "CP1256"}, {186, "CP1257"}, {163, "CP1258"}, {222, "CP874"},
};

class Iconv {
public:
    Iconv(const std::string& to, const std::string& from)
        : handle_(iconv_open(to.c_str(), from.c_str())) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::invalid_argument("Unknown code page " + (to == "UTF-8" ? from : to));
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    iconv_t Handle() const { return handle_; }

private:
    iconv_t handle_;
};

// Length of the well-formed UTF-8 sequence at the start of text (RFC 3629: no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below U+0800
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong below U+10000
        if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// Runs the conversion over the whole input. Where iconv stops at something it cannot convert, a
// "?" takes its place and the conversion goes on after skipLength(rest) bytes (at least one), so
// every round consumes input or output and the loop ends.
std::string Convert(const Iconv& converter, std::string_view input,
                    std::size_t (*skipLength)(std::string_view)) {
    std::string result;
    result.reserve(input.size() * 2);
    // iconv's signature takes char**, but it only reads the input.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[512];
    for (;;) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // Once the input is used up, a null call flushes what a stateful converter still holds
        // (CP1258 keeps the last letter back in case a combining accent follows).
        const bool flushing = inLeft == 0;
        const std::size_t status = flushing
                                       ? iconv(converter.Handle(), nullptr, nullptr, &out, &outLeft)
                                       : iconv(converter.Handle(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (status != static_cast<std::size_t>(-1)) {
            if (flushing)
                return result;
            continue;
        }
        if (error == E2BIG)
            continue;
        if (flushing)
            return result;
        // EILSEQ (unconvertible or malformed) or EINVAL (a sequence cut off at the end).
        result += '?';
        const std::size_t skip = std::clamp<std::size_t>(skipLength({in, inLeft}), 1, inLeft);
        in += skip;
        inLeft -= skip;
    }
}

std::size_t OneByte(std::string_view) {
    return 1;
}

} // namespace

std::string CodePageForCharset(int charset) {
    for (const auto& entry : kCodePages) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return kProgramCodePage;
}

int ThirdColumnCharset() {
    return 1;
}

std::string ToUtf8(std::string_view bytes, const std::string& codePage) {
    const Iconv converter("UTF-8", codePage);
    return Convert(converter, bytes, OneByte);
}

std::string FromUtf8(std::string_view utf8, const std::string& codePage) {
    const Iconv converter(codePage, "UTF-8");
    return Convert(converter, utf8, Utf8SequenceLength);
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string RepairedUtf8(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        repaired += length == 0 ? kReplacement : text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return repaired;
}

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace kelto
