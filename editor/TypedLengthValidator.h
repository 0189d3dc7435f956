#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace kelto {

// Keeps what the user types into a field within a number of characters, as AllowsTypedText
// decides; a longer text the program puts there with setText is shown whole and can still be
// shortened. (QLineEdit's own maximum length would cut such a text as soon as it is set.)
class TypedLengthValidator final : public QValidator {
public:
    TypedLengthValidator(QLineEdit& edit, int limit);

    State validate(QString& input, int& position) const override;

private:
    const QLineEdit& edit_;
    std::size_t limit_;
    QString current_;
};

} // namespace kelto
