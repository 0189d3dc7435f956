#include <QByteArray>

namespace {

// The build lists the tests by running this program, before CTest gives it its environment, and
// the test main creates the application first: without a display that needs the offscreen
// platform already. A platform chosen by the caller stays, to watch the windows of a test.
const bool kOffscreen = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    return true;
}();

} // namespace
