#pragma once

#include <QObject>

class QClipboard;

namespace kelto {

// Watches the primary selection (the text last selected in any program). A new, non-empty
// selection made in another program is put on the clipboard, and the dictionary window is
// renamed to the capture title so that it looks the text up.
class SelectionWatcher : public QObject {
    Q_OBJECT
public:
    SelectionWatcher(QClipboard* clipboard, QObject* parent);

private:
    void SelectionChanged();

    QClipboard* clipboard_;
};

} // namespace kelto
