/*
 * Moves the calling process into a mount namespace of its own, mounts a size-limited tmpfs on a
 * folder there, and undoes both on destruction where it can. A plain unshare is tried first, with
 * a descriptor kept for the way back; the fallback through a user namespace has none. The other
 * methods then bring the mounted disk to full, to roomy again or to read-only.
 */
#include "tests/reliability/ScratchDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace reliability {

namespace fs = std::filesystem;

namespace {

// The kernel takes an ID map in a single write, so a short write counts as failure and is not
// continued.
bool writeFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

std::string failed(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::unique_ptr<ScratchDisk> ScratchDisk::mount(const fs::path& folder, std::size_t bytes,
                                                std::optional<std::size_t> files, std::string& why) {
    // Opened before unshare, because afterwards this path names the new namespace.
    int home = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (unshare(CLONE_NEWNS) != 0) {
        // Without the right to mount, a user namespace of the test's own grants it; that one
        // cannot be left again, so the rest of this test process stays in it.
        if (home >= 0) ::close(home);
        home = -1;
        // Read before the new user namespace exists, since inside it the IDs show as the overflow
        // ID until they are mapped.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            why = failed("this system gives the test no mount namespace");
            return nullptr;
        }
        // The order matters: without privilege, the kernel refuses gid_map until setgroups is
        // denied.
        if (!writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            why = failed("cannot map the test's user into its namespace");
            return nullptr;
        }
    }
    // The object owns the descriptor from here on, so an early return below still goes back to the
    // home namespace through the destructor.
    std::unique_ptr<ScratchDisk> disk(new ScratchDisk(folder, home));
    // Mounts made here must not reach the namespace the test came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = failed("cannot make the test's mounts private");
        return nullptr;
    }
    std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (files) options += ",nr_inodes=" + std::to_string(*files);
    if (::mount("campaign-scratch", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why = failed("cannot mount a tmpfs on " + folder.string());
        return nullptr;
    }
    return disk;
}

ScratchDisk::~ScratchDisk() {
    // Detaching works even while files on the disk are still open.
    umount2(folder_.c_str(), MNT_DETACH);
    if (homeNamespace_ < 0) return;
    // Joining a mount namespace resets the working directory to its root, so the current one is
    // held open and restored.
    const int cwd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (setns(homeNamespace_, CLONE_NEWNS) == 0 && cwd >= 0) (void)!fchdir(cwd);
    if (cwd >= 0) ::close(cwd);
    ::close(homeNamespace_);
}

void ScratchDisk::fill(std::size_t leaving) {
    const fs::path filler = folder_ / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::vector<char> block(65536, 'f');
    // Halving from 65536 down to 1 packs the remainder: each size repeats until a write falls
    // short, and the last pass ends when not one byte fits.
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    const off_t size = lseek(fd, 0, SEEK_END);
    // A filler no larger than `leaving` is cut to nothing.
    if (leaving > 0) (void)!ftruncate(fd, size > static_cast<off_t>(leaving) ? size - static_cast<off_t>(leaving) : 0);
    ::close(fd);
}

void ScratchDisk::removeFiller() {
    std::error_code ignored;
    fs::remove(folder_ / "filler", ignored);
}

bool ScratchDisk::makeReadOnly() {
    // The kernel refuses this while a file on the disk is open for writing, and the result is then
    // false.
    return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace reliability
