#include "platform/ui/EndSignals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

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

TEST(EndSignalsTest, ASecondSignalEndsTheProgramAtOnce) {
    // The Qt application runs threads: the child starts afresh instead of forking them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EndSignals endSignals;
            ::raise(SIGTERM);
            ::raise(SIGTERM);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace kelto
