#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

struct ProgramRun {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Where its standard output goes.
enum class Output {
    Kept,        // a file, read back as ProgramRun::out
    Discarded,   // /dev/null
    ClosedPipe,  // a pipe whose reader has gone: every write fails with EPIPE
    Closed,      // no descriptor 1 at all: every write fails with EBADF
};

struct ProgramOptions {
    std::string input;                           // its standard input
    bool discardOutput = false;                  // standard output to /dev/null
    Output output = Output::Kept;                // where standard output goes, unless discardOutput
    // RLIMIT_FSIZE: no file it writes grows past this. SIGXFSZ is at its default action in the
    // program, so that only the program itself can keep the limit from ending it.
    std::optional<std::uintmax_t> fileSizeLimit;
    std::optional<std::filesystem::path> descriptor3;  // opened for writing as its descriptor 3
    // Its environment: these variables set (a value) or removed (none), the rest as the test's.
    std::map<std::string, std::optional<std::string>> environment;
    std::optional<unsigned> umask;  // its file mode creation mask
    std::optional<std::uintmax_t> addressSpaceLimit;  // RLIMIT_AS: binds root too
    std::optional<std::uintmax_t> stackLimit;         // RLIMIT_STACK: the size of every thread's stack too
};

// Runs the real `campaign` program with these arguments, and waits for it.
ProgramRun runCampaign(const std::vector<std::string>& arguments, const ProgramOptions& options);
ProgramRun runCampaign(const std::vector<std::string>& arguments, const std::string& input = "");

// Every file and folder under root (root itself included) with its content and permission
// bits, to tell whether anything was written, created, removed or changed.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot snapshot(const std::filesystem::path& root);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace reliability
