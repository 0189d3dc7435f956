#pragma once

#include "platform/core/Prompts.h"

namespace kelto {

// The prompts of the running program: Qt message boxes titled with the application's name over
// the active window, the system beep, and Qt's file, colour and folder dialogs.
class QtPrompts final : public Prompts {
public:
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
