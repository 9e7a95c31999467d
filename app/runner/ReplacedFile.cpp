/*
 * Writes a report to a hidden temporary file and moves it over the destination only when commit
 * succeeds. The content goes through stream_, while fd_ refers to the same file and serves for its
 * permissions and the sync. Without a successful commit, the destructor deletes the temporary
 * file.
 */
#include "app/runner/ReplacedFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace runner {

std::unique_ptr<ReplacedFile> ReplacedFile::open(const std::filesystem::path& destination, std::string& error) {
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    // For out/report.xml the pattern is out/.report.xml.XXXXXX: the same folder, because rename
    // cannot cross file systems.
    std::string pattern = (folder / ("." + destination.filename().string() + ".XXXXXX")).string();
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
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
    stream_.close();
    // Also true when the stream never opened.
    if (stream_.fail()) {
        error = "the report was not written in full";
        return false;
    }
    if (::fsync(fd_) != 0 || ::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace runner
