#include "platform/web/WebStore.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Written into every profile text, so that a later format can tell an old one apart.
constexpr std::string_view kFormatPrefix = "campaign-profile-";
// Written into every profile text, so that a later format can tell an old one apart.
constexpr const char* kFormat = "campaign-profile-1";
}  // namespace

const char* noticeName(ProfileNotice notice) {
    switch (notice) {
    case ProfileNotice::KeptAside: return "kept-aside";
    case ProfileNotice::NotSaved: return "not-saved";
    case ProfileNotice::Newer: return "newer";
    case ProfileNotice::SavingStopped: return "saving-stopped";
    case ProfileNotice::NothingStoredYet: return "nothing-stored-yet";
    case ProfileNotice::SavingResumed: return "saving-resumed";
    }
    return "";
}

WebStore::WebStore(StorageArea area, std::string key, Tell tellPlayer)
    : area_(std::move(area)), key_(std::move(key)), tellPlayer_(std::move(tellPlayer)) {
    failure_ = storageFailure();
    std::optional<std::string> stored = area_.read(key_);
    if (!stored) {
        // Said at once: otherwise a reload on a full storage offers a new player's start as if
        // nothing had happened.
        if (!failure_.empty()) {
            failing_ = true;
            tell(ProfileNotice::NothingStoredYet, failure_);
        }
        return;
    }
    if (std::optional<StoredValues> values = decode(*stored)) {
        values_ = std::move(*values);
        if (!failure_.empty()) {
            failing_ = true;
            tell(ProfileNotice::SavingStopped, failure_);
        }
        return;
    }
    if (std::optional<std::string> version = newerFormat(*stored)) {
        refused_ = true;
        frozenWhy_ = "the stored profile was written by a newer version of the game (format " + *version +
                     "); it is left as it is";
        tell(ProfileNotice::Newer, *version);
        return;
    }
    keepAside();
}

std::string WebStore::storageFailure() const { return area_.failure ? area_.failure() : std::string(); }

void WebStore::tell(ProfileNotice notice, const std::string& detail) const {
    if (tellPlayer_) tellPlayer_(notice, detail);
}

void WebStore::keepAside() {
    // A key no earlier unreadable profile took: each one is kept, none replaces another.
    std::string candidate = key_ + ".unreadable";
    for (int n = 2; area_.read(candidate); ++n) candidate = key_ + ".unreadable." + std::to_string(n);
    // A storage already failing would lose the copy: the profile is then left alone.
    if (failure_.empty() && area_.copy(key_, candidate) && area_.read(candidate)) {
        asideKey_ = candidate;
        // The new profile replaces the unreadable text at the first commit, so that a reload
        // before the player does anything does not keep the same text aside again.
        pendingWrites_ = 1;
        tell(ProfileNotice::KeptAside, candidate);
        return;
    }
    const std::string why = failure_.empty() ? "the browser's storage refused the copy" : failure_;
    frozenWhy_ = "the stored profile could not be read or kept aside (" + why + "); it is not written over";
    tell(ProfileNotice::NotSaved, why);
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

// Saving stops and resumes as the browser reports, however many commits fail in between: the
// player hears of each change once.
void WebStore::hearStorage() {
    failure_ = storageFailure();
    if (!failure_.empty() && !failing_) {
        failing_ = true;
        tell(ProfileNotice::SavingStopped, failure_);
    } else if (failure_.empty() && failing_) {
        failing_ = false;
        tell(ProfileNotice::SavingResumed, "");
    }
}

CommitResult WebStore::commit() {
    if (!frozenWhy_.empty()) {
        if (pendingWrites_ == 0) return {};
        return {false, frozenWhy_, 0};
    }
    hearStorage();
    if (pendingWrites_ == 0) return failing_ ? CommitResult{false, failure_, 0} : CommitResult{};
    if (!area_.write(key_, encode(values_))) {
        hearStorage();
        return {false, failure_.empty() ? "the browser's storage refused the profile" : failure_, 0};
    }
    // Handed over whole: the browser retries its latest text itself while it fails, so the
    // writes are not handed over again.
    CommitResult done;
    done.written = pendingWrites_;
    pendingWrites_ = 0;
    if (failing_) {
        done.ok = false;
        done.error = failure_;
    }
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

std::optional<std::string> WebStore::newerFormat(const std::string& text) {
    nlohmann::json profile = nlohmann::json::parse(text, nullptr, false);
    if (profile.is_discarded() || !profile.is_object()) return std::nullopt;
    auto format = profile.find("format");
    if (format == profile.end() || !format->is_string()) return std::nullopt;
    const std::string& name = format->get_ref<const std::string&>();
    if (!name.starts_with(kFormatPrefix)) return std::nullopt;
    const std::string version = name.substr(kFormatPrefix.size());
    // Digits without a leading zero, above 1: compared as text, so that no number is too long.
    if (version.empty() || version[0] == '0' || version.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (version == "1") return std::nullopt;
    return version;
}

std::optional<StoredValues> WebStore::decode(const std::string& text) {
    // The reader ends a text at a zero byte, which no JSON text holds raw: what follows would be
    // lost at the next commit.
    if (text.find('\0') != std::string::npos) return std::nullopt;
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
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            map.emplace(it.key(), static_cast<std::int32_t>(n));
        } else {
            return std::nullopt;
        }
    }
    return StoredValues(std::move(map));
}

}  // namespace platform
