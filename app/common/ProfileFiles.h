#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/common/TemporaryFolder.h"
#include "platform/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "tools/runner/ScenarioFileRunner.h"

namespace app {

// A profile store for one run, and what must outlive it.
struct OpenedProfile {
    // Declared first so that it goes last, after the store in it is closed.
    std::unique_ptr<TemporaryFolder> folder;         // a throw-away profile's folder
    std::unique_ptr<platform::KeyValueStore> store;  // null on failure
    platform::SqliteStore* file = nullptr;           // the store, when it is a profile file
    std::string error;                               // names the path and what is wrong
    platform::SqliteStore::Refusal refusal = platform::SqliteStore::Refusal::NoFile;  // on failure
};

// A new SQLite profile in a temporary folder, thrown away after the run.
OpenedProfile openTemporaryProfile();
// The SQLite profile at that path (created when absent, refused and left alone when it is
// not a usable profile). createFolder: make the missing folders (the program's own data folder).
OpenedProfile openProfileAt(const std::filesystem::path& path, bool createFolder = false);
// A profile in memory only.
OpenedProfile openMemoryProfile();
// An opened profile as a scenario run takes it.
runner::RunProfile forRun(OpenedProfile opened);

}  // namespace app
