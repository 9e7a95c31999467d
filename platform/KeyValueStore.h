#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
};

// The platform's persistent key-value store (the player profile).
// Writes are visible to reads at once; they reach the disk with commit().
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
    // Makes every write since the last successful commit durable, all together or none.
    virtual CommitResult commit() = 0;
};

}  // namespace platform
