#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One stored value: a 32-bit integer or a text.
using StoredValue = std::variant<std::int32_t, std::string>;

struct StoredEntry {
    std::string key;
    StoredValue value;
};

// The outcome of committing a frame's writes.
struct CommitResult {
    bool ok = true;
    std::string error;         // empty when ok
    std::size_t written = 0;   // writes and deletes made durable by this commit
    std::int64_t frame = 0;    // the last frame whose writes it holds, as commitFrame was told
};

// The platform's persistent key-value store (the player profile).
// Writes are visible to reads at once; they reach the disk with commitFrame() or commit().
// A store may commit beside the frame (the native store's writer thread) or at once (a store
// without threads, as the browser's): commitFrame() has a synchronous form for the latter.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The stored integer, or 0 when the key is absent or holds a text.
    virtual std::int32_t getInt(std::string_view key) const = 0;
    // Stores an integer under the key, replacing any earlier value.
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    // The stored text, or "" when the key is absent or holds an integer.
    virtual std::string getText(std::string_view key) const = 0;
    // Stores a text under the key, replacing any earlier value.
    virtual void setText(std::string_view key, std::string_view value) = 0;
    // Whether the key holds a value of either kind.
    virtual bool hasKey(std::string_view key) const = 0;
    // Removes the key; absent keys are ignored.
    virtual void deleteKey(std::string_view key) = 0;
    // The stored value of a key, or nothing when absent.
    virtual std::optional<StoredValue> get(std::string_view key) const = 0;
    // Every stored entry, sorted by key.
    virtual std::vector<StoredEntry> entries() const = 0;
    // Makes every write so far durable, each frame's whole or not at all, and waits until it is or failed; sums up the commits commitFrame() has not returned.
    virtual CommitResult commit() = 0;
    // Hands the writes since the last hand-over to the disk as frame `frame`'s commit, without waiting; returns the commits that wrote or failed since the last call, oldest first.
    virtual std::vector<CommitResult> commitFrame(std::int64_t frame) {
        CommitResult done = commit();
        done.frame = frame;
        if (done.ok && done.written == 0) return {};
        return {std::move(done)};
    }
};

}  // namespace platform
