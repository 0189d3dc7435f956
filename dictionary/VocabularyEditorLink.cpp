/*
 * Forwards each call of the editor's dictionary link to the dictionary window, pairing showing
 * with disabling its closing controls and closing with enabling them again.
 */
#include "dictionary/VocabularyEditorLink.h"

#include "dictionary/VocabularyUnit.h"

namespace kelto {

bool VocabularyEditorLink::DictionaryOpen() const {
    return dictionary_.DictionaryOpen();
}

void VocabularyEditorLink::ShowBesideEditor() {
    dictionary_.ShowBeside(editor_);
    // The window's own closing controls stay off while it stands beside the editor;
    // CloseWithEditor turns them back on before it closes the window.
    dictionary_.EnableClosingControls(false);
}

void VocabularyEditorLink::HideWithEditor() {
    dictionary_.hide();
}

void VocabularyEditorLink::CloseWithEditor() {
    dictionary_.EnableClosingControls(true);
    dictionary_.close();
}

// SaveDictionary's result is dropped; it shows its own failure and leaves the store modified.
void VocabularyEditorLink::SaveIfModified() {
    if (dictionary_.Store().DictModified())
        dictionary_.Store().SaveDictionary();
}

void VocabularyEditorLink::AddEntry(const std::string& word, const std::string& transcription,
                                    const std::string& meaning) {
    dictionary_.AddEntry(word, transcription, meaning);
}

void VocabularyEditorLink::SetSearchText(const std::string& word) {
    dictionary_.SetSearchText(word);
}

} // namespace kelto
