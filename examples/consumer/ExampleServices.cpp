/*
 * Supplies a small in-memory profile store, a device clock and a host for running the engine
 * without a real platform. Writes change the working values at once, while a separate copy moves
 * forward only on commit, so the two can be compared. The clock advances with the engine's real
 * time, and the host records each command and answers video requests with a failure.
 */
#include "ExampleServices.h"

namespace example {

std::int32_t InMemoryStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    // get_if gives null when the key holds text, so a value of the other type reads as 0, like an
    // absent key.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : 0;
}

void InMemoryStore::setInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    // Counts writes, not changed keys: setting one key twice adds two, even with the same value.
    ++writesSinceCommit_;
}

std::string InMemoryStore::getText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : "";
}

void InMemoryStore::setText(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    ++writesSinceCommit_;
}

bool InMemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void InMemoryStore::deleteKey(std::string_view key) {
    // Deleting an absent key is no write and leaves the count alone.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        ++writesSinceCommit_;
    }
}

std::optional<platform::StoredValue> InMemoryStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<platform::StoredEntry> InMemoryStore::entries() const {
    std::vector<platform::StoredEntry> out;
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

platform::CommitResult InMemoryStore::commit() {
    // Copies the whole state, so deleted keys vanish from the committed copy too. Two sets and one
    // delete since the last commit report 3 written.
    committed_ = values_;
    platform::CommitResult result;
    result.written = writesSinceCommit_;
    writesSinceCommit_ = 0;
    ++commits_;
    return result;
}

std::optional<std::int32_t> InMemoryStore::committedInt(const std::string& key) const {
    // Reads the committed copy, so a value set after the last commit does not show here.
    auto it = committed_.find(key);
    if (it == committed_.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
    return std::nullopt;
}

platform::LocalDateTime FixedDevice::now() const {
    // 2026-06-01 10:00:00 UTC, the date the headless platform starts on too.
    constexpr std::int64_t start = 1780308000;
    // Until followClockOf is called the clock stands at the start. Fractions are cut off below:
    // 90.7 seconds gives 10:01:30.
    const double elapsed = engine_ ? engine_->realTime() : 0.0;
    return platform::fromUnixSeconds(start + static_cast<std::int64_t>(elapsed), 0);
}

platform::HostCallResult NoAdsHost::call(std::string_view method, std::string_view argument) {
    // Recorded before answering, so the command is already listed when the game receives the
    // failure.
    commands.push_back(std::string(method) + "(" + std::string(argument) + ")");
    if (method == "ADShowVideo" && canAnswer()) answer("callFail", "no ads on this device");
    return {};
}

}  // namespace example
