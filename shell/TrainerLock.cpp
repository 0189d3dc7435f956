#include "shell/TrainerLock.h"

#include "platform/core/AtomicFile.h"
#include "state/Settings.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelto {

TrainerLock::~TrainerLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TrainerLock::FilePath(const std::string& programFolder) {
    return programFolder + "/Data/Kelto8.lock";
}

std::string TrainerLock::NoAnswerMessage(const std::string& programFolder) {
    Settings settings;
    settings.LoadFromFile(Settings::FilePath(programFolder));
    return settings.LineAsInteger(SettingsLine::InterfaceLanguage) == 1
               ? "Kelto уже работает с этой папкой программы, но не отвечает. Закройте ее или "
                 "подождите и запустите Kelto снова."
               : "Kelto is already running on this program folder but does not answer. Close it, "
                 "or wait and start Kelto again.";
}

TrainerLock::Outcome TrainerLock::Take(const std::string& programFolder) {
    if (fd_ >= 0)
        return Outcome::Held;
    const std::string path = FilePath(programFolder);
    // The file only carries the lock; it stays empty. A lock file left read-only still locks.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::NotPossible;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? Outcome::HeldByAnotherTrainer : Outcome::NotPossible;
    }
    fd_ = fd;
    // Only now: another trainer's temporary file could be half-way through its save. The trainer
    // saves in Data and, for the analyzer's filter Wordlistmsk.msk, in the program folder itself.
    RemoveStaleTemporaryFiles(programFolder);
    RemoveStaleTemporaryFiles(programFolder + "/Data");
    return Outcome::Held;
}

} // namespace kelto
