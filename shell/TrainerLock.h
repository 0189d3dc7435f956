#pragma once

#include <string>

namespace kelto {

// One trainer per program folder: two trainers on one Data/ folder would each write the
// settings, the catalogue, the lists and the dictionary, and the last to save would undo the
// other's changes. The trainer holds an exclusive lock on Data/Kelto8.lock while it runs; the
// system releases it when the process ends, however it ends.
class TrainerLock {
public:
    enum class Outcome {
        // This trainer holds the folder; the temporary files a killed trainer left in it and in
        // its Data folder are removed.
        Held,
        // Another trainer runs on the folder.
        HeldByAnotherTrainer,
        // The lock file can be neither made nor opened (no Data/ folder, a read-only one): no
        // trainer can write there, so there is nothing to guard.
        NotPossible,
    };

    TrainerLock() = default;
    ~TrainerLock();
    TrainerLock(const TrainerLock&) = delete;
    TrainerLock& operator=(const TrainerLock&) = delete;

    static std::string FilePath(const std::string& programFolder);

    // What a second start says when the trainer that holds the folder does not answer, in the
    // interface language of the folder's settings.
    static std::string NoAnswerMessage(const std::string& programFolder);

    // Tries once, without waiting. Taking it again after Held changes nothing.
    Outcome Take(const std::string& programFolder);

private:
    int fd_ = -1;
};

} // namespace kelto
