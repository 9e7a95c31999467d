/*
 * Opens a profile store in a temporary folder, at a given path or in memory, and packs it with
 * what it depends on. A failed open leaves store null and error filled, and forRun() carries both
 * on to the scenario runner.
 */
#include "app/common/ProfileFiles.h"

#include "platform/store/MemoryStore.h"

namespace app {

OpenedProfile openTemporaryProfile() {
    OpenedProfile opened;
    opened.folder = TemporaryFolder::create(opened.error);
    if (!opened.folder) return opened;
    auto result = platform::SqliteStore::open(opened.folder->path() / "profile.db");
    if (!result.store) {
        opened.error = result.error;
        return opened;
    }
    // The plain pointer is taken before the move empties result.store; it does not own the store.
    opened.file = result.store.get();
    opened.store = std::move(result.store);
    return opened;
}

OpenedProfile openProfileAt(const std::filesystem::path& path, bool createFolder) {
    OpenedProfile opened;
    auto result = platform::SqliteStore::open(
        path, createFolder ? platform::SqliteStore::MissingFolder::Create : platform::SqliteStore::MissingFolder::Refuse);
    if (!result.store) {
        opened.error = result.error;
        opened.refusal = result.refusal;
        return opened;
    }
    opened.file = result.store.get();
    opened.store = std::move(result.store);
    return opened;
}

OpenedProfile openMemoryProfile() {
    OpenedProfile opened;
    opened.store = std::make_unique<platform::MemoryStore>();
    return opened;
}

runner::RunProfile forRun(OpenedProfile opened) {
    runner::RunProfile profile;
    // Without a temporary folder the keeper is simply empty. The file pointer and the refusal are
    // not passed on.
    profile.keeper = std::shared_ptr<TemporaryFolder>(std::move(opened.folder));
    profile.store = std::move(opened.store);
    profile.error = std::move(opened.error);
    return profile;
}

}  // namespace app
