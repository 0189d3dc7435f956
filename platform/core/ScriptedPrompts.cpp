/*
 * Records each prompt in Asked as a tagged line and answers it from its queue, front first.
 * OpenFile and SaveFile share Files, so a test queues their answers in the order the calls come.
 */
#include "platform/core/ScriptedPrompts.h"

namespace kelto {

namespace {

// Moves out and drops the front answer. An empty queue gives whenEmpty: false (No) for questions,
// an empty optional (Cancel) for dialogs.
template <typename T> T TakeFront(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty())
        return whenEmpty;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

void ScriptedPrompts::Information(const std::string& text) {
    Asked.push_back("information: " + text);
}

bool ScriptedPrompts::Question(const std::string& text) {
    Asked.push_back("question: " + text);
    return TakeFront(Answers, false);
}

void ScriptedPrompts::Beep() {
    Asked.push_back("beep");
}

std::optional<std::string> ScriptedPrompts::OpenFile(const FileDialogRequest& request) {
    Asked.push_back("open file: " + request.title);
    return TakeFront(Files, std::optional<std::string>{});
}

std::optional<std::string> ScriptedPrompts::SaveFile(const FileDialogRequest& request) {
    Asked.push_back("save file: " + request.title);
    return TakeFront(Files, std::optional<std::string>{});
}

// The initial colour, and in ChooseFolder the initial folder, are not recorded, so tests cannot
// check them.
std::optional<Colour> ScriptedPrompts::ChooseColour(const Colour&) {
    Asked.push_back("colour");
    return TakeFront(Colours, std::optional<Colour>{});
}

std::optional<std::string> ScriptedPrompts::ChooseFolder(const std::string& caption,
                                                         const std::string&) {
    Asked.push_back("folder: " + caption);
    return TakeFront(Folders, std::optional<std::string>{});
}

} // namespace kelto
