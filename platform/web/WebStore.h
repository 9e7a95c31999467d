#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/store/StoredValues.h"

namespace platform {

// Where a store keeps its one text: the page's localStorage in the browser.
struct StorageArea {
    // The text under the key, or nothing when absent.
    std::function<std::optional<std::string>(const std::string& key)> read;
    // Stores the whole text under the key at once; false when refused.
    std::function<bool(const std::string& key, const std::string& text)> write;
};

// The profile store of the browser: the whole profile is one JSON text under one key, rewritten
// in one write at each commit, so a reload or a closed tab finds the profile of the last commit
// and never half a frame's writes. A stored text that cannot be read as a profile is copied
// aside under a key of its own before anything is written, and the page says so; when even that
// copy cannot be made, the store leaves the stored text alone and every commit fails.
class WebStore : public KeyValueStore {
public:
    WebStore(StorageArea area, std::string key, std::function<void(const std::string&)> tellPlayer);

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

    // The profile's text as it is written, and read back (nothing when it is no profile).
    static std::string encode(const StoredValues& values);
    static std::optional<StoredValues> decode(const std::string& text);

private:
    void keepAside(const std::string& text);

    StorageArea area_;
    std::string key_;
    std::function<void(const std::string&)> tellPlayer_;
    StoredValues values_;
    std::size_t pendingWrites_ = 0;
    std::string asideKey_;
    bool frozen_ = false;  // the stored text could not be kept aside: it is never written over
};

}  // namespace platform
