#include "editor/TypedLengthValidator.h"

#include "editor/TypedTextLimit.h"

#include <QLineEdit>

namespace kelto {

namespace {

std::u16string_view ToView(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

TypedLengthValidator::TypedLengthValidator(QLineEdit& edit, int limit)
    : QValidator(&edit), edit_(edit), limit_(static_cast<std::size_t>(limit)),
      current_(edit.text()) {
    // An accepted edit and a text the program sets both arrive here, after validation.
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { current_ = text; });
}

QValidator::State TypedLengthValidator::validate(QString& input, int& /*position*/) const {
    // setText starts the field's edit history again, so a text without edits is the program's.
    // It must be accepted: the field undoes a refused edit only while its text was accepted.
    if (!edit_.isModified())
        return Acceptable;
    return AllowsTypedText(ToView(current_), ToView(input), limit_) ? Acceptable : Invalid;
}

} // namespace kelto
