#pragma once

#include "editor/DictionaryLink.h"

namespace kelto {

class TVocabularyForm;

// The dictionary window as the word-list editor sees it.
class VocabularyEditorLink final : public DictionaryLink {
public:
    explicit VocabularyEditorLink(TVocabularyForm& dictionary) : dictionary_(dictionary) {}

    bool DictionaryOpen() const override;
    void ShowBesideEditor() override;
    void HideWithEditor() override;
    void CloseWithEditor() override;
    void SaveIfModified() override;
    void AddEntry(const std::string& word, const std::string& transcription,
                  const std::string& meaning) override;
    void SetSearchText(const std::string& word) override;

private:
    TVocabularyForm& dictionary_;
};

} // namespace kelto
