// A profile file made of any bytes: the store opens it or refuses it with the file left as
// it was, and a file it opened takes a write and opens again with everything in it.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

// tmpfs where there is one: the store syncs every commit, and a disk would slow each input.
const fs::path& folder() {
    static const fs::path made = [] {
        std::error_code ignored;
        const fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string prefix = "campaign-fuzz-profile-";
        // libFuzzer leaves without running exit handlers, so each process clears what ended ones left.
        for (const auto& entry : fs::directory_iterator(base, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
        }
        fs::path path = base / (prefix + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return made;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool onlyTheFileIsThere(const fs::path& path) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder())) count += entry.path() == path ? 1 : 100;
    return count == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = folder() / "profile.db";
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    auto opened = platform::SqliteStore::open(path);
    if (!opened.store) {
        if (opened.error.find(path.string()) == std::string::npos) std::abort();
        if (readAll(path) != bytes || !onlyTheFileIsThere(path)) std::abort();
        return 0;
    }
    std::map<std::string, platform::StoredValue> expected;
    for (auto& entry : opened.store->entries()) expected[entry.key] = entry.value;
    const std::string text = bytes.substr(0, 64);
    opened.store->setInt("FUZZ-WRITE", 7);
    opened.store->setText("FUZZ-TEXT", text);
    expected["FUZZ-WRITE"] = std::int32_t{7};
    expected["FUZZ-TEXT"] = text;
    if (!opened.store->commit().ok) std::abort();
    opened.store.reset();

    // What the store opened and wrote, it opens again, with nothing lost.
    auto reopened = platform::SqliteStore::open(path);
    if (!reopened.store) std::abort();
    std::map<std::string, platform::StoredValue> found;
    for (auto& entry : reopened.store->entries()) found[entry.key] = entry.value;
    if (found != expected) std::abort();
    return 0;
}
