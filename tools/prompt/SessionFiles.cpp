/*
 * Opens the log, prepares the place of the history file and writes commit notices to a descriptor.
 * A log or folder that cannot be had is told on stderr and returned as an empty result, so the
 * caller can go on without it; a failed notice is dropped silently.
 */
#include "tools/prompt/SessionFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "tools/inspect/ValueText.h"

namespace prompt {

namespace fs = std::filesystem;

LogFile openLog(const fs::path& logPath) {
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    std::string problem;
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    } else {
        struct stat status {};
        // O_NONBLOCK was needed only to keep the open from waiting on a pipe. Once the file is
        // known to be regular, F_SETFL sets the flags anew without it.
        if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) problem = "it is not a regular file";
        else if (fcntl(fd, F_SETFL, O_WRONLY | O_APPEND) != 0) problem = std::strerror(errno);
    }
    if (problem.empty())
        if (std::FILE* file = fdopen(fd, "a")) return LogFile(file);
    // Also reached when fdopen fails; when it succeeds, the LogFile owns the descriptor and fclose
    // closes it.
    if (fd >= 0) ::close(fd);
    std::cerr << "campaign: cannot write the log to " << inspect::quoted(logPath.string())
              << (problem.empty() ? "" : ": " + problem) << '\n';
    return nullptr;
}

std::optional<fs::path> historyFile(const std::optional<fs::path>& own) {
    if (!own) return std::nullopt;
    const fs::path folder = own->parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder.parent_path(), ec);
        // Only this last folder gets mode 0700. EEXIST is accepted because another process may
        // have made it since the check.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            std::cerr << "campaign: cannot keep the prompt's history: cannot make the folder "
                      << inspect::quoted(folder.string()) << ": " << std::strerror(errno) << '\n';
            return std::nullopt;
        }
    }
    return folder / "history";
}

void reportCommit(int fd, std::int64_t frame) {
    const std::string line = "committed frame " + std::to_string(frame) + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        // write may take only part of the line, so the loop continues from the bytes already done.
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace prompt
