#pragma once

#include <cstddef>
#include <optional>

#include "platform/store/SqliteStore.h"

namespace platform {

// Hooks through which the store's tests stand in for a failing or slow disk and for a system
// with no thread to give; no binding calls them.
struct SqliteStore::Testing {
    // While set, a commit fails after writing this many entries inside its transaction and
    // rolls back.
    static void injectCommitFault(SqliteStore& store, std::optional<std::size_t> afterWrites);
    // While held, the writer stops with the frames it took before it writes them; frames handed
    // over meanwhile queue behind it.
    static void holdWriter(SqliteStore& store);
    static void releaseWriter(SqliteStore& store);
    // Waits until the held writer has stopped with frames in hand.
    static void waitUntilWriterStopped(SqliteStore& store);
    // Frames handed over that the writer has not taken yet.
    static std::size_t queuedFrames(const SqliteStore& store);
    // While set, every open fails to start its writer (a task or memory limit).
    static void failWriterStart(bool fail);
};

}  // namespace platform
