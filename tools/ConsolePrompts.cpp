/*
 * Collects every message for later output and answers each question No.
 */
#include "tools/ConsolePrompts.h"

namespace kelto {

void ConsolePrompts::Information(const std::string& text) {
    Messages += text + "\n";
}

bool ConsolePrompts::Question(const std::string& text) {
    Messages += text + "\n";
    return false;
}

} // namespace kelto
