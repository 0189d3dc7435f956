/*
 * Lets a second start on a program folder hand over to the trainer already running there instead
 * of opening another. TakeFolderOrHandOver tries the folder lock, and while another trainer holds
 * it, connects to the local socket whose name ServerName derives from the folder and the user. The
 * holder's Listen server answers each connection by running comeForward. BringTrainerToFront
 * decides which of the trainer's windows to raise.
 */
#include "shell/TrainerHandover.h"

#include "shell/TrainerLock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <unistd.h>

namespace kelto {

namespace {

// How long a second start waits for the running trainer to take its call, and how often it
// tries while that trainer is still starting.
constexpr int kConnectMilliseconds = 2000;
// 25 attempts with 24 pauses of 200 ms between them make 4.8 s of waiting, plus whatever each
// failed connection waits, up to 2 s.
constexpr int kAttempts = 25;
constexpr int kPauseMilliseconds = 200;

bool IsOnScreen(const QWidget& window) {
    // Tooltips and menus are top-level widgets too, but no window of the trainer.
    const Qt::WindowType type = window.windowType();
    return window.isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

void ShowInFront(QWidget& window) {
    // Clearing only the minimised flag keeps a maximised or full-screen state as it was.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    // raise puts the window above the trainer's others, and activateWindow asks for input focus,
    // which the window manager may refuse.
    window.raise();
    window.activateWindow();
}

} // namespace

QString TrainerHandover::ServerName(const std::string& programFolder) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(programFolder));
    // canonicalFilePath is empty when the folder does not exist, and the path as given is then
    // hashed instead.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(canonical.isEmpty() ? folder : canonical), QCryptographicHash::Sha256);
    // For user 1000 this gives Kelto8-1000- followed by the first 32 hex digits (128 bits) of the
    // SHA-256.
    return QStringLiteral("Kelto8-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(hash.toHex().left(32)));
}

bool TrainerHandover::Listen(const std::string& programFolder, std::function<void()> comeForward) {
    comeForward_ = std::move(comeForward);
    const QString name = ServerName(programFolder);
    // Without this, listen fails while a dead trainer's socket file remains under the name.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    // UserAccessOption limits the socket to this user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // A caller only signals: it is dropped at once, and comeForward runs once per caller.
        while (QLocalSocket* call = server_->nextPendingConnection()) {
            call->disconnectFromServer();
            call->deleteLater();
            comeForward_();
        }
    });
    return server_->listen(name);
}

bool TrainerHandover::AskRunningTrainer(const std::string& programFolder) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(programFolder));
    // No listener, or one that does not accept within 2 s, counts as no answer.
    if (!socket.waitForConnected(kConnectMilliseconds))
        return false;
    socket.disconnectFromServer();
    return true;
}

StartDecision TakeFolderOrHandOver(TrainerLock& lock, const std::string& programFolder) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kPauseMilliseconds);
        // Held and NotPossible both let this start run; only a lock held elsewhere leads to
        // asking.
        if (lock.Take(programFolder) != TrainerLock::Outcome::HeldByAnotherTrainer)
            return StartDecision::RunTrainer;
        // A failed call may mean the holder is still starting and not yet listening, so the loop
        // tries the lock again.
        if (TrainerHandover::AskRunningTrainer(programFolder))
            return StartDecision::HandedOver;
    }
    return StartDecision::NoAnswer;
}

void BringTrainerToFront(QWidget* mainWindow) {
    // While a modal dialog runs, the main window behind it is blocked, so the modal one comes
    // forward instead.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ShowInFront(*modal);
        return;
    }
    if (mainWindow == nullptr)
        return;
    if (mainWindow->isVisible()) {
        ShowInFront(*mainWindow);
        return;
    }
    // With the main window hidden, the first visible window or dialog in topLevelWidgets order is
    // raised.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsOnScreen(*window)) {
            ShowInFront(*window);
            return;
        }
    }
    ShowInFront(*mainWindow);
}

} // namespace kelto
