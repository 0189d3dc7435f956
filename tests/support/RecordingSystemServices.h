/*
 * Builds a SystemServices whose callbacks all hold the same shared Record, so a test can read the
 * calls after handing the services to the code under test. Start and Open store their arguments
 * and report success, Restart counts, and FindProgram looks names up in OnPath.
 */
#pragma once

#include "common/SystemServices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelto {

// SystemServices that start, open and restart nothing: they record what was asked. Programs
// "found on the PATH" are those of the table.
struct RecordingSystemServices {
    struct Started {
        std::vector<std::string> Words;
        std::string Folder;
        bool Wait;
        // Defaulted equality lets a test compare whole Started entries against expected ones.
        bool operator==(const Started&) const = default;
    };
    struct Record {
        std::vector<Started> Starts;
        std::vector<std::string> Opened;
        int Restarts = 0;
        std::map<std::string, std::string> OnPath;
    };

    // Copies of this struct, and every SystemServices it has built, point at this one Record.
    std::shared_ptr<Record> Calls = std::make_shared<Record>();

    SystemServices Services() const {
        SystemServices services;
        services.Start = [calls = Calls](const std::vector<std::string>& words,
                                         const std::string& folder, bool wait) {
            calls->Starts.push_back({words, folder, wait});
            return true;
        };
        services.Open = [calls = Calls](const std::string& target) {
            calls->Opened.push_back(target);
            return true;
        };
        services.Restart = [calls = Calls] { ++calls->Restarts; };
        services.FindProgram = [calls = Calls](const std::string& name) {
            const auto found = calls->OnPath.find(name);
            // A name absent from OnPath yields an empty string.
            return found == calls->OnPath.end() ? std::string() : found->second;
        };
        return services;
    }
};

} // namespace kelto
