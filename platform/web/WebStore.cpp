/*
 * Holds the profile in memory between one read in the constructor and the writes made by commit.
 * Setters and deleteKey change values_ and count the change in pendingWrites_; commit encodes the
 * whole set and clears the count only once the write succeeded. Decoding is all or nothing: one
 * entry of an unexpected type sends the whole text to keepAside, and the store starts empty.
 */
#include "platform/web/WebStore.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Written into every profile text, so that a later format can tell an old one apart.
constexpr const char* kFormat = "campaign-profile-1";
}  // namespace

WebStore::WebStore(StorageArea area, std::string key, std::function<void(const std::string&)> tellPlayer)
    : area_(std::move(area)), key_(std::move(key)), tellPlayer_(std::move(tellPlayer)) {
    std::optional<std::string> stored = area_.read(key_);
    if (!stored) return;
    if (std::optional<StoredValues> values = decode(*stored)) {
        values_ = std::move(*values);
        return;
    }
    keepAside(*stored);
}

void WebStore::keepAside(const std::string& text) {
    // A key no earlier unreadable profile took: each one is kept, none replaces another.
    std::string candidate = key_ + ".unreadable";
    // Stops at the first key that holds no text, trying ".unreadable", then ".unreadable.2",
    // ".unreadable.3" and so on.
    for (int n = 2; area_.read(candidate); ++n) candidate = key_ + ".unreadable." + std::to_string(n);
    // The copy counts only when it reads back identical, because the next successful commit
    // replaces the original under key_.
    if (area_.write(candidate, text) && area_.read(candidate) == text) {
        asideKey_ = candidate;
        if (tellPlayer_)
            tellPlayer_("The saved profile could not be read. It was kept under \"" + candidate +
                        "\" and a new profile was started.");
        return;
    }
    frozen_ = true;
    if (tellPlayer_)
        tellPlayer_("The saved profile could not be read, and the browser's storage has no room to keep a copy. "
                    "It is left as it was, and nothing of this game will be saved.");
}

void WebStore::setInt(std::string_view key, std::int32_t value) {
    values_.set(key, value);
    ++pendingWrites_;
}

void WebStore::setText(std::string_view key, std::string_view value) {
    values_.set(key, std::string(value));
    ++pendingWrites_;
}

void WebStore::deleteKey(std::string_view key) {
    // Deleting an absent key is not a change, so it does not cause a write at the next commit.
    if (!values_.has(key)) return;
    values_.erase(key);
    ++pendingWrites_;
}

CommitResult WebStore::commit() {
    // Tested before frozen_, so a commit with nothing pending returns the default result in a
    // frozen store too.
    if (pendingWrites_ == 0) return {};
    if (frozen_) return {false, "the stored profile could not be read or kept aside; it is not written over", 0};
    // A refused write keeps values_ and pendingWrites_ as they are, so a later commit tries the
    // whole profile again.
    if (!area_.write(key_, encode(values_))) return {false, "the browser's storage refused the profile", 0};
    CommitResult done;
    done.written = pendingWrites_;
    pendingWrites_ = 0;
    return done;
}

std::string WebStore::encode(const StoredValues& values) {
    // Made an object explicitly: a store without entries would otherwise be written as null, which
    // decode rejects.
    nlohmann::json entries = nlohmann::json::object();
    for (const StoredEntry& e : values.entries()) {
        if (auto* i = std::get_if<std::int32_t>(&e.value)) entries[e.key] = *i;
        else entries[e.key] = std::get<std::string>(e.value);
    }
    nlohmann::json profile = {{"format", kFormat}, {"entries", std::move(entries)}};
    // Texts are the game's own UTF-8; a broken sequence is written replaced rather than lost whole.
    return profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoredValues> WebStore::decode(const std::string& text) {
    // The last argument turns a parse error into a discarded value instead of an exception.
    nlohmann::json profile = nlohmann::json::parse(text, nullptr, false);
    if (profile.is_discarded() || !profile.is_object()) return std::nullopt;
    auto format = profile.find("format");
    auto entries = profile.find("entries");
    if (format == profile.end() || *format != kFormat || entries == profile.end() || !entries->is_object())
        return std::nullopt;
    StoredValues::Map map;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_string()) {
            map.emplace(it.key(), v.get<std::string>());
        } else if (v.is_number_integer()) {
            // Only what a 32-bit integer holds: anything else was not written by this store.
            auto n = v.get<std::int64_t>();
            // Checked on the unsigned value first, since the conversion to 64 signed bits can
            // wrap: 18446744073709551615 would become -1 and pass the range test below.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            map.emplace(it.key(), static_cast<std::int32_t>(n));
        } else {
            // Booleans, nulls, fractions and nested values reject the whole text, so no entry is
            // dropped silently.
            return std::nullopt;
        }
    }
    return StoredValues(std::move(map));
}

}  // namespace platform
