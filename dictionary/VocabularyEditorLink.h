/*
 * Adapts the dictionary window to the DictionaryLink interface that the word-list editor calls,
 * holding references to the window and to the editor widget it is shown beside.
 */
#pragma once

#include "editor/DictionaryLink.h"

class QWidget;

namespace kelto {

class TVocabularyForm;

// The dictionary window as the word-list editor sees it.
class VocabularyEditorLink final : public DictionaryLink {
public:
    VocabularyEditorLink(TVocabularyForm& dictionary, const QWidget& editor)
        : dictionary_(dictionary), editor_(editor) {}

    bool DictionaryOpen() const override;
    void ShowBesideEditor() override;
    void HideWithEditor() override;
    void CloseWithEditor() override;
    void SaveIfModified() override;
    void AddEntry(const std::string& word, const std::string& transcription,
                  const std::string& meaning) override;
    void SetSearchText(const std::string& word) override;

private:
    // Both members are references, so the window and the editor must outlive this link.
    TVocabularyForm& dictionary_;
    const QWidget& editor_;
};

} // namespace kelto
