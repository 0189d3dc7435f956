#pragma once

#include "platform/core/Prompts.h"

#include <QApplication>

namespace kelto {

// The application object of a program with windows: an error escaping any event handler is
// shown with its text through the prompts and ends only the handling of that event; the message
// loop goes on.
class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int& argc, char** argv, Prompts& prompts);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts& prompts_;
};

} // namespace kelto
