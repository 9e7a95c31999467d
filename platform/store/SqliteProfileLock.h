#pragma once

#include <filesystem>
#include <string>

namespace platform::sqlite {

// An open descriptor of a profile file, closed with the object.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// One process per profile: the process that plays a profile holds an exclusive flock(2) on
// the file itself for as long as it has it open. The system drops the lock with the last
// descriptor, so a killed game never leaves the profile locked, and no lock file is left
// beside it. A flock is separate from the POSIX locks SQLite takes on the same file.
enum class LockOutcome { Locked, HeldElsewhere, Failed };
LockOutcome lockExclusively(const FileDescriptor& file, std::string& error);

// Who holds the flock on this file, for the refusal: "another process has it open (NAME,
// pid N)" from /proc/locks, without the name and pid where the system does not say.
std::string heldBy(const FileDescriptor& file);

// Whether the descriptor is still the file the path names: a name can move to another file
// between the open and the lock.
bool namesTheSameFile(const FileDescriptor& file, const std::filesystem::path& path);

// Why the path no longer leads to the open file (deleted, moved away, another file put in its
// place), or "" while it does or the system cannot tell.
std::string whyNoLongerAtPath(const FileDescriptor& file, const std::filesystem::path& path);

// How many names (hard links) the open file has; 0 when the system cannot tell.
unsigned long linkCount(const FileDescriptor& file);

}  // namespace platform::sqlite
