#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;
class QWidget;

namespace kelto {

class TrainerLock;

// The meeting point of two starts on one program folder: the trainer that holds the folder
// listens on a local socket named after the folder, and a second start connects to it instead of
// opening a second trainer. A local socket works alike on X11 and Wayland.
class TrainerHandover final : public QObject {
    Q_OBJECT
public:
    // The socket's name: the folder's canonical path, so that every way of naming the folder
    // meets, hashed to fit the length of a socket path, and the user, whose sockets are apart.
    static QString ServerName(const std::string& programFolder);

    // The trainer that holds the folder listens; each start that connects runs comeForward.
    // A socket a killed trainer left behind is replaced, which only the lock's holder may do.
    // Returns false when the socket cannot be made.
    bool Listen(const std::string& programFolder, std::function<void()> comeForward);

    // A second start: asks the trainer that listens for the folder to come forward. False when
    // none listens.
    static bool AskRunningTrainer(const std::string& programFolder);

private:
    QLocalServer* server_ = nullptr;
    std::function<void()> comeForward_;
};

enum class StartDecision {
    // This start holds the folder (or no trainer can write there): it runs the trainer.
    RunTrainer,
    // The trainer that runs on the folder came forward: this start ends.
    HandedOver,
    // A trainer holds the folder but did not answer: this start ends all the same.
    NoAnswer,
};

// Takes the folder's lock, or asks the trainer that holds it to come forward. A trainer that is
// still starting gets a few seconds to listen; one that ends meanwhile leaves the folder to this
// start.
StartDecision TakeFolderOrHandOver(TrainerLock& lock, const std::string& programFolder);

// Brings the trainer's window that is on screen to the front: the modal window that stands in
// the main window's place, else the main window, else a window that works without it (the
// dictionary); with none on screen, the main window is shown. mainWindow is null while the main
// window is being created.
void BringTrainerToFront(QWidget* mainWindow);

} // namespace kelto
