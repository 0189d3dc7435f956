#include "shell/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelto {

QtTranslation::QtTranslation() : russian_(std::make_unique<QTranslator>()) {}

// The translator leaves the application's list as it is destroyed.
QtTranslation::~QtTranslation() = default;

void QtTranslation::Follow(int interfaceLanguage) {
    const bool russian = interfaceLanguage == 1;
    if (russian == installed_)
        return;
    if (!russian) {
        QCoreApplication::removeTranslator(russian_.get());
        installed_ = false;
        return;
    }
    // Loaded once, when the interface first turns Russian.
    if (!loaded_)
        loaded_ = russian_->load(QStringLiteral("qtbase_ru"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed_ = loaded_ && QCoreApplication::installTranslator(russian_.get());
}

} // namespace kelto
