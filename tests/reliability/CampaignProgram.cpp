/*
 * Runs the campaign program as a child process and returns its exit status, output and errors. Its
 * streams go to files in a temporary folder, so the parent can simply wait and then read them,
 * with no pipe that could fill and block the child. Whatever allocates memory is prepared before
 * the fork; the child only redirects, sets limits and executes. Apart from that, a folder tree can
 * be recorded as a map, so that two states of it can be compared.
 */
#include "tests/reliability/CampaignProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/common/TemporaryFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace reliability {

namespace fs = std::filesystem;

ProgramRun runCampaign(const std::vector<std::string>& arguments, const ProgramOptions& options) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    if (!folder) throw std::runtime_error(error);
    const fs::path in = folder->path() / "stdin", out = folder->path() / "stdout", err = folder->path() / "stderr";
    writeBytes(in, options.input);

    std::vector<std::string> words{CAMPAIGN_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must not change again before execve.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const Output output = options.discardOutput ? Output::Discarded : options.output;
    const std::string outTarget = output == Output::Discarded ? std::string("/dev/null") : out.string();
    const std::string third = options.descriptor3 ? options.descriptor3->string() : std::string();
    std::vector<std::string> variables;
    // An inherited variable is dropped when the options name it, so that no name appears twice.
    // One named without a value is then not added back, which removes it for the child.
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (!options.environment.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : options.environment)
        if (value) variables.push_back(name + "=" + *value);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The reader is gone before the program starts, so its very first write fails.
    int closedPipe[2] = {-1, -1};
    if (output == Output::ClosedPipe) {
        if (pipe(closedPipe) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        ::close(closedPipe[0]);
    }

    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start " CAMPAIGN_PROGRAM);
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        auto openAs = [](const char* file, int flags, int target) {
            const int fd = ::open(file, flags, 0644);
            if (fd < 0 || dup2(fd, target) < 0) _exit(127);
            // When open already returned the wanted number, dup2 changed nothing and closing it
            // would lose the stream.
            if (fd != target) ::close(fd);
        };
        openAs(in.c_str(), O_RDONLY, STDIN_FILENO);
        openAs(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        switch (output) {
            case Output::Kept:
            case Output::Discarded: openAs(outTarget.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO); break;
            case Output::ClosedPipe:
                if (dup2(closedPipe[1], STDOUT_FILENO) < 0) _exit(127);
                ::close(closedPipe[1]);
                break;
            // Descriptor 1 is now free, so the open for descriptor 3 below may receive it; openAs
            // moves it to 3 and closes 1 again, and the output stays closed.
            case Output::Closed: ::close(STDOUT_FILENO); break;
        }
        if (options.descriptor3) openAs(third.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 3);
        // Whatever the test process does with it, the program meets SIGXFSZ as a shell leaves it:
        // past the limit it would end the program, unless the program itself keeps it off.
        // SIGPIPE too: a closed output would end it.
        signal(SIGXFSZ, SIG_DFL);
        signal(SIGPIPE, SIG_DFL);
        if (options.fileSizeLimit) {
            // Soft and hard limit are both set, so an unprivileged program cannot raise it again.
            // The limits below lower only the soft one.
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        for (auto [resource, value] : {std::pair{RLIMIT_AS, options.addressSpaceLimit},
                                       std::pair{RLIMIT_STACK, options.stackLimit}}) {
            if (!value) continue;
            rlimit limit{};
            if (getrlimit(resource, &limit) != 0) _exit(127);
            limit.rlim_cur = *value;
            if (setrlimit(resource, &limit) != 0) _exit(127);
        }
        // Set after the files above are opened, so it affects only what the program itself
        // creates.
        if (options.umask) ::umask(static_cast<mode_t>(*options.umask));
        execve(CAMPAIGN_PROGRAM, argv.data(), envp.data());
        // Reached only if execve failed. _exit leaves the test's copied exit handlers and buffers
        // alone, and 127 is what a shell reports for a command it cannot find.
        _exit(127);
    }
    if (closedPipe[1] >= 0) ::close(closedPipe[1]);

    int status = 0;
    // A signal can interrupt the wait before the child has ended; then it waits again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run;
    // Death by a signal reads as in a shell: an abort, signal 6, gives 134.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Unless the output is kept, this file was never made and the result is empty.
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

ProgramRun runCampaign(const std::vector<std::string>& arguments, const std::string& input) {
    ProgramOptions options;
    options.input = input;
    return runCampaign(arguments, options);
}

// Maps each path to its type, mode and, for a regular file, its bytes. Links are described as
// links and not followed. Times are left out, so a file rewritten with the same bytes compares
// equal. A root that does not exist gives an empty map.
FolderSnapshot snapshot(const fs::path& root) {
    FolderSnapshot taken;
    std::error_code error;
    auto describe = [&](const fs::path& path) {
        const auto status = fs::symlink_status(path, error);
        std::string what = std::to_string(static_cast<int>(status.type())) + " mode " +
                           std::to_string(static_cast<unsigned>(status.permissions()));
        if (status.type() == fs::file_type::regular) what += " bytes " + readBytes(path);
        taken[path.string()] = what;
    };
    if (!fs::exists(fs::symlink_status(root, error))) return taken;
    describe(root);
    if (fs::is_directory(fs::symlink_status(root, error)))
        for (const auto& entry : fs::recursive_directory_iterator(root)) describe(entry.path());
    return taken;
}

// A file that cannot be opened reads as empty, the same as one with no bytes.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace reliability
