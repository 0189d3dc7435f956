#pragma once

#include <string>

namespace kelto {

// What the word-list editor asks of the dictionary window, which works beside it while the user
// keeps it open. Texts are single-byte list texts: the word in the code page of language 1, the
// meaning in that of language 2.
class DictionaryLink {
public:
    virtual ~DictionaryLink() = default;

    // The user opened the dictionary as a tool beside the other windows.
    virtual bool DictionaryOpen() const = 0;

    // The editor is shown: the dictionary stands beside it, clear of its controls, without the
    // buttons and the check box that would close it or bring back the main window (their
    // captions black).
    virtual void ShowBesideEditor() = 0;
    // The editor is minimised: the dictionary hides with it.
    virtual void HideWithEditor() = 0;
    // The editor closes: so does the dictionary, and its buttons work again.
    virtual void CloseWithEditor() = 0;
    // The program is about to end: unsaved changes of the dictionary are saved.
    virtual void SaveIfModified() = 0;

    // Adds an entry; too long texts are refused with "Expression is too long".
    virtual void AddEntry(const std::string& word, const std::string& transcription,
                          const std::string& meaning) = 0;
    // Puts the text the user types into the dictionary's search field, which searches at once.
    virtual void SetSearchText(const std::string& word) = 0;
};

} // namespace kelto
