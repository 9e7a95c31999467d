/*
 * Copies or deletes a profile together with the files SQLite keeps beside it. A copy opens the
 * source, locks it if asked, then copies the main file and its side files; the first copying error
 * ends the work and is reported through the error text.
 */
#include "platform/store/SqliteProfileFiles.h"

#include <fcntl.h>

#include <system_error>

#include "platform/store/SqliteProfileLock.h"

namespace platform::sqlite {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

fs::path sideFile(const fs::path& profile, std::string_view suffix) { return profile.string() + std::string(suffix); }

bool copyProfile(const fs::path& from, const fs::path& to, bool lock, std::string& error) {
    FileDescriptor file(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        error = "cannot open the profile " + quoted(from);
        return false;
    }
    std::string why;
    // Without a lock request lockExclusively is not called, and the Locked case lets the copy go
    // on.
    switch (lock ? lockExclusively(file, why) : LockOutcome::Locked) {
        case LockOutcome::Locked: break;
        case LockOutcome::HeldElsewhere:
            error = "the profile " + quoted(from) + " is open in another campaign";
            return false;
        case LockOutcome::Failed:
            error = "cannot lock the profile " + quoted(from) + ": " + why;
            return false;
    }
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    for (std::string_view suffix : kSideFileSuffixes) {
        // The index belongs to the open file; SQLite rebuilds it beside the copy from the log.
        if (suffix == kLogIndexSuffix) continue;
        const fs::path beside = sideFile(from, suffix);
        // Skipped once ec is set, so a later success cannot clear the first error; a missing side
        // file is no failure.
        if (!ec && fs::exists(beside)) fs::copy_file(beside, sideFile(to, suffix), fs::copy_options::overwrite_existing, ec);
    }
    if (ec) error = "cannot copy the profile " + quoted(from) + ": " + ec.message();
    return !ec;
}

void removeProfile(const fs::path& profile) {
    // Passed so that a failed removal does not throw; its value is not read.
    std::error_code ec;
    fs::remove(profile, ec);
    for (std::string_view suffix : kSideFileSuffixes) fs::remove(sideFile(profile, suffix), ec);
}

}  // namespace platform::sqlite
