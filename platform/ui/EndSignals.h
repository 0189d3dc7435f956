#pragma once

#include <QObject>

class QSocketNotifier;

namespace kelto {

// The signals that end a program from outside (SIGTERM of a shutdown or a logout without a
// session manager, SIGHUP of a closed terminal, SIGINT of Ctrl+C) arrive as EndRequested on the
// window thread, so that the program closes as by its own close button, saving what it holds,
// instead of dying with unsaved work. A second signal of the same kind ends the program at once.
// One object at a time; destroying it gives the signals their default meaning back.
class EndSignals final : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

signals:
    void EndRequested();

private:
    void Take();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kelto
