#pragma once

#include "platform/core/Prompts.h"

#include <string>

namespace kelto {

// Prompts for a program without windows: information texts are collected, one per line, for
// standard error; questions are answered No and dialogs cancelled.
class ConsolePrompts final : public Prompts {
public:
    std::string Messages;

    void Information(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Beep() override {}
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> ChooseColour(const Colour&) override { return {}; }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
        return {};
    }
};

} // namespace kelto
