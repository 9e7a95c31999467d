/*
 * Writes a report to a hidden temporary file and renames it over the destination on commit. The
 * file is open twice: stream_ takes text piece by piece, while fd_ serves the direct write and the
 * sync. committed_ tells the destructor whether the temporary name is still there to remove.
 */
#include "app/common/ReplacedFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "tools/inspect/ValueText.h"

namespace app {

std::unique_ptr<ReplacedFile> ReplacedFile::open(const std::filesystem::path& destination, std::string& error) {
    // A bare name such as map.html has no parent, so the current folder is used. The temporary
    // file shares the destination's folder because rename() cannot cross file systems.
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    std::string pattern = (folder / ("." + destination.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // mkostemp makes it 0600; a report is read by others as any file the user writes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return std::unique_ptr<ReplacedFile>(new ReplacedFile(destination, std::filesystem::path(name.data()), fd));
}

ReplacedFile::ReplacedFile(std::filesystem::path destination, std::filesystem::path temporary, int fd)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd),
      stream_(temporary_, std::ios::binary | std::ios::trunc) {}

ReplacedFile::~ReplacedFile() {
    stream_.close();
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporary_.c_str());
}

bool ReplacedFile::commit(std::string& error) {
    // Cleared so that an older error is not reported as the reason this close failed.
    errno = 0;
    stream_.close();
    if (stream_.fail()) {
        error = errno != 0 ? std::strerror(errno) : "the report was not written in full";
        return false;
    }
    // Synced before the rename, so that the destination's name does not come to stand for data
    // still unwritten. fd_ and the stream are the same file, so this covers both.
    if (::fsync(fd_) != 0 || ::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    committed_ = true;
    return true;
}

// The descriptor has its own position, starting at 0, so text given here would overwrite anything
// sent through stream(); use one or the other.
bool ReplacedFile::commit(std::string_view text, std::string& error) {
    // Straight to the descriptor, so that a full disk is said as such.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return commit(error);
}

bool writeReplaced(const std::filesystem::path& destination, std::string_view text, std::string& error) {
    std::string why;
    std::unique_ptr<ReplacedFile> file = ReplacedFile::open(destination, why);
    if (file && file->commit(text, why)) return true;
    error = "cannot write " + inspect::quoted(destination.string()) + ": " + why;
    return false;
}

}  // namespace app
