/*
 * Locks a profile through its open descriptor and tells from device and inode numbers whether a
 * path still leads to that file. Opening a profile takes the lock first and compares the name
 * afterwards, since the name may move in between; the writer thread asks again before each batch.
 * Questions the system cannot answer yield a neutral result, not an error.
 */
#include "platform/store/SqliteProfileLock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::sqlite {

void FileDescriptor::reset(int fd) {
    // Closing the last descriptor of the open file also drops its flock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

LockOutcome lockExclusively(const FileDescriptor& file, std::string& error) {
    for (;;) {
        if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) return LockOutcome::Locked;
        // A signal interrupted the call, which says nothing about the lock.
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return LockOutcome::HeldElsewhere;
        error = std::strerror(errno);
        return LockOutcome::Failed;
    }
}

std::string heldBy(const FileDescriptor& file) {
    static const std::string kSomeone = "another process has it open";
    struct stat held {};
    if (fstat(file.get(), &held) != 0) return kSomeone;
    // Each line: "ID: FLOCK  ADVISORY  WRITE PID MAJOR:MINOR:INODE START END", the device
    // numbers in hex; a process waiting for the lock has "->" before the kind.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string id, kind, mode, access, pid, where;
        words >> id >> kind >> mode >> access >> pid >> where;
        // A waiting process has "->" as its second word, so its line is skipped here too.
        if (kind != "FLOCK") continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        // For example, "fd:00:131" gives major 253, minor 0 and inode 131.
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (major != ::major(held.st_dev) || minor != ::minor(held.st_dev) || inode != held.st_ino) continue;
        // A flock belongs to the open file description, so a second open in this same process is
        // refused too.
        if (pid == std::to_string(getpid())) return "this process has it open already";
        std::string name;
        std::ifstream comm("/proc/" + pid + "/comm");
        std::getline(comm, name);
        return kSomeone + " (" + (name.empty() ? std::string() : name + ", ") + "pid " + pid + ")";
    }
    return kSomeone;
}

bool namesTheSameFile(const FileDescriptor& file, const std::filesystem::path& path) {
    struct stat held {}, named {};
    if (fstat(file.get(), &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string whyNoLongerAtPath(const FileDescriptor& file, const std::filesystem::path& path) {
    struct stat held {}, named {};
    if (fstat(file.get(), &held) != 0) return "";
    if (::stat(path.c_str(), &named) == 0) {
        if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) return "";
        return "another file was put in its place while the game was running";
    }
    // Only ENOENT proves the name gone; after any other error saving goes on.
    if (errno != ENOENT) return "";
    // A rename keeps the link count, while deleting the last name brings it to 0.
    return held.st_nlink == 0 ? "the file was deleted while the game was running"
                              : "the file was moved away while the game was running";
}

unsigned long linkCount(const FileDescriptor& file) {
    struct stat held {};
    return fstat(file.get(), &held) == 0 ? static_cast<unsigned long>(held.st_nlink) : 0;
}

}  // namespace platform::sqlite
