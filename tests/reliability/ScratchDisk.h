#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace reliability {

// A small disk of a test's own: a tmpfs of a set size (and number of files) mounted on a
// folder, in a private mount namespace of the test process, so that nothing outside sees it.
// It fills up as a real disk does: a write past its room fails with ENOSPC. The campaign
// programs a test starts inherit the namespace. Where the system allows no namespace, nothing
// is mounted and `why` says so, for the test to skip.
class ScratchDisk {
public:
    static std::unique_ptr<ScratchDisk> mount(const std::filesystem::path& folder, std::size_t bytes,
                                              std::optional<std::size_t> files, std::string& why);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Writes a filler file until the disk has no room left for another byte, then gives back
    // `leaving` bytes of it (in whole pages, as the disk keeps them).
    void fill(std::size_t leaving = 0);
    // Removes the filler, so that what the game left can be opened again.
    void removeFiller();
    // Makes the whole disk read-only, as a folder the player cannot write.
    bool makeReadOnly();

private:
    ScratchDisk(std::filesystem::path folder, int homeNamespace)
        : folder_(std::move(folder)), homeNamespace_(homeNamespace) {}
    std::filesystem::path folder_;
    int homeNamespace_;  // the mount namespace to go back to, or -1 when there is none
};

}  // namespace reliability
