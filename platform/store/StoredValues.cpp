/*
 * Reads and edits one ordered map, handing out copies so that a caller's result stays valid when
 * the map changes later. The typed readers fold a missing key and a value of the other kind into
 * the same default, while get keeps absence distinct from any stored value.
 */
#include "platform/store/StoredValues.h"

namespace platform {

std::int32_t StoredValues::getInt(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number ? *number : 0;
}

std::string StoredValues::getText(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return {};
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

std::optional<StoredValue> StoredValues::get(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

std::vector<StoredEntry> StoredValues::entries() const {
    std::vector<StoredEntry> result;
    result.reserve(entries_.size());
    for (const auto& [key, value] : entries_) result.push_back({key, value});
    return result;
}

// The entry is looked up first because the map's own erase may not accept a string_view; an absent
// key changes nothing.
void StoredValues::erase(std::string_view key) {
    auto found = entries_.find(key);
    if (found != entries_.end()) entries_.erase(found);
}

}  // namespace platform
