#pragma once

#include <memory>

class QTranslator;

namespace kelto {

// Qt's own texts in the interface language: the standard buttons of message boxes (Yes, No, OK,
// Cancel) and the texts of file and colour dialogs. Qt's Russian translation is installed while
// the interface is Russian and removed while it is English, Qt's own language. Where the
// translation is not installed on the system, Qt's texts stay English.
class QtTranslation {
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    // interfaceLanguage: 0 English, 1 Russian.
    void Follow(int interfaceLanguage);

private:
    std::unique_ptr<QTranslator> russian_;
    bool loaded_ = false;
    bool installed_ = false;
};

} // namespace kelto
