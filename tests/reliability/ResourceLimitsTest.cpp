#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/ProfileFiles.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CAMPAIGN_UNDER_A_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CAMPAIGN_UNDER_A_SANITIZER 1
#endif

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Every thread's stack is as large as the stack limit: with a stack limit far above the
// address-space limit the program loads, reads its files and opens its profile, and then the
// system has no room for the store's writer thread, as under `ulimit -v` or a pids limit.
// Root is bound by both limits, unlike RLIMIT_NPROC.
constexpr std::uintmax_t kAddressSpace = std::uintmax_t{1} << 30;
constexpr std::uintmax_t kThreadStack = std::uintmax_t{4} << 30;

struct LimitedCommand {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;  // what stands in the folder before
    std::vector<std::string> arguments;                   // "DIR" stands for the folder
};

void PrintTo(const LimitedCommand& command, std::ostream* out) { *out << command.name; }

void noFile(const fs::path&) {}
void aScenario(const fs::path& folder) { writeBytes(folder / "t.scn", "start\nframes 2\n"); }

const LimitedCommand kCommands[] = {
    {"PlayOnANewProfile", noFile, {"play", "--profile", "DIR/n.db"}},
    {"PlayOnAProfile", [](const fs::path& f) { writeProfile(f / "n.db", 40); }, {"play", "--profile", "DIR/n.db"}},
    {"PlayOnAKilledGamesProfile",
     [](const fs::path& f) { writeProfileWithLog(f / "n.db", "UPDATE profile_entries SET value = 7 WHERE key = 'CASH'"); },
     {"play", "--profile", "DIR/n.db"}},
    {"RunOnATemporaryProfile", aScenario, {"run", "DIR/t.scn"}},
    {"RunOnANewProfile", aScenario, {"run", "--profile", "DIR/n.db", "DIR/t.scn"}},
    {"Autoplay", noFile, {"autoplay", "--missions", "1-1", "--quiet"}},
    {"AutoplayFromAProfile", [](const fs::path& f) { writeProfile(f / "n.db", 40); },
     {"autoplay", "--missions", "1-1", "--quiet", "--profile", "DIR/n.db"}},
};

class UnderAMemoryLimit : public ::testing::TestWithParam<LimitedCommand> {};

// The open that cannot have its writer once ended in std::terminate (status 134), leaving the
// new profile, its log and its index.
TEST_P(UnderAMemoryLimit, NoThreadForTheStoreIsARefusalWithNothingLeftBehind) {
#ifdef CAMPAIGN_UNDER_A_SANITIZER
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address-space limit";
#endif
    const LimitedCommand& command = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("campaign-limit-" + std::to_string(::getpid()) + command.name);
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    command.prepare(folder);
    const FolderSnapshot before = snapshot(folder);

    std::vector<std::string> arguments;
    for (std::string argument : command.arguments) {
        if (argument.rfind("DIR", 0) == 0) argument = folder.string() + argument.substr(3);
        arguments.push_back(argument);
    }
    ProgramOptions options;
    options.addressSpaceLimit = kAddressSpace;
    options.stackLimit = kThreadStack;
    options.environment["TMPDIR"] = (folder / "tmp").string();
    options.environment["XDG_DATA_HOME"] = (folder / "data").string();
    const ProgramRun run = runCampaign(arguments, options);

    const std::string said = run.out + run.err;
    EXPECT_EQ(run.status, 2) << said;
    EXPECT_EQ(said.find("terminate called"), std::string::npos) << said;
    EXPECT_NE(said.find("cannot start the thread that saves it"), std::string::npos) << said;
    const FolderSnapshot after = snapshot(folder);
    std::string changed;  // the names only: a profile's bytes would flood the output
    for (const auto& [name, content] : after)
        if (!before.contains(name) || before.at(name) != content) changed += " " + name;
    for (const auto& [name, content] : before)
        if (!after.contains(name)) changed += " (gone) " + name;
    EXPECT_EQ(changed, "") << said;
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Commands, UnderAMemoryLimit, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
