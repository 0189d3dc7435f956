#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelto {

// What a file dialog is asked for. Texts are UTF-8; the filter keeps the Windows form
// "Text files (*.txt)|*.TXT" and the Qt implementation translates it.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string folder;
    std::string fileName;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Everything that asks the user something or makes a sound. The program passes the Qt
// implementation; tests pass a scripted one that answers from a queue and records the questions.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Information box with an OK button.
    virtual void Information(const std::string& text) = 0;
    // Question box with a question icon and the buttons Yes and No; true means Yes.
    virtual bool Question(const std::string& text) = 0;
    virtual void Beep() = 0;
    // Each dialog returns nothing when the user cancels.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<Colour> ChooseColour(const Colour& initial) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& caption,
                                                    const std::string& initialFolder) = 0;
};

} // namespace kelto
