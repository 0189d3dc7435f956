// The installer's licence text: whatever the RTF, the reader gives UTF-8 HTML whose only tags
// are its own.

#include "fuzz/FuzzFiles.h"
#include "platform/core/CodePages.h"
#include "setup/RtfReader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string html = kelto::RtfToHtml(kelto::AsText(data, size));
    KELTO_FUZZ_CHECK(kelto::IsValidUtf8(html));
    // A text character "<" is always escaped, so every tag is one the reader writes: a licence
    // can never bring markup of its own into the box.
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        std::size_t name = at + 1;
        if (name < html.size() && html[name] == '/')
            ++name;
        std::size_t end = name;
        while (end < html.size() && html[end] >= 'a' && html[end] <= 'z')
            ++end;
        const std::string tag = html.substr(name, end - name);
        KELTO_FUZZ_CHECK(tag == "p" || tag == "b" || tag == "br" || tag == "i" || tag == "u" ||
                         tag == "span");
    }
    return 0;
}
