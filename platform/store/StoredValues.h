#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyValueStore.h"

namespace platform {

// The profile's entries as a store keeps them in memory, sorted by key, with the reading rules
// every store shares: an absent or other-kind integer reads 0, an absent or other-kind text "".
class StoredValues {
public:
    using Map = std::map<std::string, StoredValue, std::less<>>;

    StoredValues() = default;
    explicit StoredValues(Map entries) : entries_(std::move(entries)) {}

    std::int32_t getInt(std::string_view key) const;
    std::string getText(std::string_view key) const;
    bool has(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    std::optional<StoredValue> get(std::string_view key) const;
    std::vector<StoredEntry> entries() const;

    void set(std::string_view key, StoredValue value) { entries_.insert_or_assign(std::string(key), std::move(value)); }
    void erase(std::string_view key);

private:
    Map entries_;
};

}  // namespace platform
