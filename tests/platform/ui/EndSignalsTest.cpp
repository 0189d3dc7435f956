#include "platform/ui/EndSignals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>

namespace kelto {
namespace {

// Waits for the notifier without a clock: the byte is written before the loop starts.
int EndsRequestedAfter(EndSignals& endSignals, int signal) {
    int requested = 0;
    const auto connection =
        QObject::connect(&endSignals, &EndSignals::EndRequested, [&requested] { ++requested; });
    ::raise(signal);
    for (int round = 0; round < 100 && requested == 0; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QObject::disconnect(connection);
    return requested;
}

TEST(EndSignalsTest, SignalsThatEndTheProgramAskItToCloseOnce) {
    EndSignals endSignals;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(EndsRequestedAfter(endSignals, signal), 1) << signal;
}

} // namespace
} // namespace kelto
