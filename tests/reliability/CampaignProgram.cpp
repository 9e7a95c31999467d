#include "tests/reliability/CampaignProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/runner/TemporaryFolder.h"

extern char** environ;

namespace reliability {

namespace fs = std::filesystem;

ProgramRun runCampaign(const std::vector<std::string>& arguments, const std::string& input) {
    std::string error;
    auto folder = runner::TemporaryFolder::create(error);
    if (!folder) throw std::runtime_error(error);
    const fs::path in = folder->path() / "stdin", out = folder->path() / "stdout", err = folder->path() / "stderr";
    writeBytes(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{CAMPAIGN_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failure = posix_spawn(&pid, CAMPAIGN_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " CAMPAIGN_PROGRAM);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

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
