/*
 * Checks that GuardedApplication catches an exception thrown from an event handler, shows its text
 * through the prompts and keeps the event loop running. A later event is then still handled, and
 * exec returns 0.
 */
#include "platform/ui/GuardedApplication.h"
#include "platform/core/ScriptedPrompts.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kelto {
namespace {

// Throws from its handler for the first kind of event and records the second.
class Handler : public QObject {
public:
    // Both event types are posted before exec, so the failing one is delivered first, and the next
    // one shows that the loop survived.
    static constexpr QEvent::Type kFailing = QEvent::User;
    static constexpr QEvent::Type kNext = static_cast<QEvent::Type>(QEvent::User + 1);
    bool nextHandled = false;

    bool event(QEvent* event) override {
        if (event->type() == kFailing)
            throw std::runtime_error("Cannot create file Data/Vocab.ini");
        if (event->type() == kNext) {
            nextHandled = true;
            // Quitting here ends exec, so the test does not hang once both events are seen.
            QCoreApplication::quit();
            return true;
        }
        return QObject::event(event);
    }
};

TEST(GuardedApplication, ErrorInAnEventHandlerIsShownAndTheMessageLoopGoesOn) {
    // Set before the application is built, so Qt starts without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QStandardPaths::setTestModeEnabled(true);
    // QCoreApplication keeps a reference to argc and uses argv, so both live on the stack for the
    // whole test.
    int argc = 1;
    char name[] = "platform_ui_application_tests";
    char* argv[] = {name, nullptr};
    ScriptedPrompts prompts;
    GuardedApplication application(argc, argv, prompts);

    Handler handler;
    QCoreApplication::postEvent(&handler, new QEvent(Handler::kFailing));
    QCoreApplication::postEvent(&handler, new QEvent(Handler::kNext));
    // Exit code 0 means the loop ended by the quit in Handler, not by the exception.
    EXPECT_EQ(application.exec(), 0);

    EXPECT_EQ(prompts.Asked,
              std::vector<std::string>{"information: Cannot create file Data/Vocab.ini"});
    EXPECT_TRUE(handler.nextHandled);
}

} // namespace
} // namespace kelto
