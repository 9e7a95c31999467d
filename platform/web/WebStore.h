#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/store/StoredValues.h"

namespace platform {

// Where a store keeps its texts: the page's IndexedDB, through the page's script, in the browser.
// Writes are handed over at once and made durable by the browser afterwards; how that went comes
// back through failure().
struct StorageArea {
    // The text under the key, or nothing when absent.
    std::function<std::optional<std::string>(const std::string& key)> read;
    // Hands the whole text under the key to the browser at once; false when refused at once.
    std::function<bool(const std::string& key, const std::string& text)> write;
    // Copies the text under one key to another exactly as stored (a text the game did not write
    // may hold what UTF-8 cannot); false when refused.
    std::function<bool(const std::string& from, const std::string& to)> copy;
    // Why the browser could not make the latest writes durable, "" when it did (or had none).
    std::function<std::string()> failure;
};

// What the store tells the player about the stored profile (the page words it).
enum class ProfileNotice {
    KeptAside,         // an unreadable profile was kept under the key given, and a new one started
    NotSaved,          // an unreadable profile could not be kept aside (why given): it is left as it
                       // is and nothing of this game will be saved
    Newer,             // a profile of a newer format (its version given): left alone, the game does not play
    SavingStopped,     // the browser stopped making the profile durable (why given)
    NothingStoredYet,  // no profile is stored and the browser refuses to store one (why given)
    SavingResumed,     // everything since saving stopped is durable again
};
// The notice's name as the page knows it ("kept-aside", "saving-stopped", ...).
const char* noticeName(ProfileNotice notice);

// The profile store of the browser: the whole profile is one JSON text under one key, rewritten
// in one write at each commit, so a reload or a closed tab finds the profile of one commit and
// never half a frame's writes. A stored text that cannot be read as a profile is copied aside
// under a key of its own before anything is written; when even that copy cannot be made, the
// store leaves the stored text alone and every commit fails. A profile of a newer format is left
// alone too, and the game must not play on it (refused()).
class WebStore : public KeyValueStore {
public:
    using Tell = std::function<void(ProfileNotice, const std::string& detail)>;
    WebStore(StorageArea area, std::string key, Tell tellPlayer);

    std::int32_t getInt(std::string_view key) const override { return values_.getInt(key); }
    void setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key) const override { return values_.getText(key); }
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override { return values_.has(key); }
    void deleteKey(std::string_view key) override;
    std::optional<StoredValue> get(std::string_view key) const override { return values_.get(key); }
    std::vector<StoredEntry> entries() const override { return values_.entries(); }
    CommitResult commit() override;

    // The key under which an unreadable profile was kept, or "" when there was none.
    const std::string& keptAsideUnder() const { return asideKey_; }
    // The stored profile is of a newer format: nothing is written, and the game must not start.
    bool refused() const { return refused_; }
    // The browser is failing to make the profile durable (told once as it starts and as it ends).
    bool savingStopped() const { return failing_; }

    // The profile's text as it is written, and read back (nothing when it is no profile).
    static std::string encode(const StoredValues& values);
    static std::optional<StoredValues> decode(const std::string& text);
    // The format version of a text that is a profile of a later format than this store writes
    // ("2", digits as stored however long), or nothing.
    static std::optional<std::string> newerFormat(const std::string& text);

private:
    void keepAside();
    std::string storageFailure() const;
    void hearStorage();
    void tell(ProfileNotice notice, const std::string& detail) const;

    StorageArea area_;
    std::string key_;
    Tell tellPlayer_;
    StoredValues values_;
    std::size_t pendingWrites_ = 0;
    std::string asideKey_;
    std::string frozenWhy_;   // set when the stored text is never written over
    bool refused_ = false;
    bool failing_ = false;
    std::string failure_;
};

}  // namespace platform
