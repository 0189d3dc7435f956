#pragma once

#include "platform/core/Prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace kelto {

// Prompts for tests: every call is recorded in Asked ("information: text", "question: text",
// "beep", "open file: title", ...); questions and dialogs take their answers from the queues in
// order. An empty queue answers No or Cancel.
class ScriptedPrompts final : public Prompts {
public:
    std::vector<std::string> Asked;
    std::deque<bool> Answers;
    std::deque<std::optional<std::string>> Files;
    std::deque<std::optional<Colour>> Colours;
    std::deque<std::optional<std::string>> Folders;

    void Information(const std::string& text) override;
    bool Question(const std::string& text) override;
    void Beep() override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<Colour> ChooseColour(const Colour& initial) override;
    std::optional<std::string> ChooseFolder(const std::string& caption,
                                            const std::string& initialFolder) override;
};

} // namespace kelto
