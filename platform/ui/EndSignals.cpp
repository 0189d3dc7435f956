#include "platform/ui/EndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace kelto {

namespace {

constexpr std::array kEndSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write: the byte wakes the window thread, which does the rest.
int gWriteEnd = -1;

void OnEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
}

// Each signal is taken once: a second one ends the program on the spot, as a program that hangs
// in its closing must still be stoppable.
void Handle(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0)
        throw std::runtime_error("Cannot watch the signals that end the program");
    gWriteEnd = ends[0];
    notifier_ = new QSocketNotifier(ends[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Take);
    Handle(OnEndSignal);
}

EndSignals::~EndSignals() {
    Handle(SIG_DFL);
    ::close(gWriteEnd);
    gWriteEnd = -1;
    ::close(static_cast<int>(notifier_->socket()));
}

void EndSignals::Take() {
    // Several signals in a row ask for one end.
    char bytes[16];
    while (::read(static_cast<int>(notifier_->socket()), bytes, sizeof bytes) > 0) {
    }
    emit EndRequested();
}

} // namespace kelto
