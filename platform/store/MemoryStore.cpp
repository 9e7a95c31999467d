#include "platform/store/MemoryStore.h"

#include <utility>

namespace platform {

std::int32_t MemoryStore::getInt(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number ? *number : 0;
}

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), StoredValue(value));
    writeLog_.push_back({StoreWrite::Kind::SetInt, std::string(key), StoredValue(value)});
}

std::string MemoryStore::getText(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

void MemoryStore::setText(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), StoredValue(std::string(value)));
    writeLog_.push_back({StoreWrite::Kind::SetText, std::string(key), StoredValue(std::string(value))});
}

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::deleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    writeLog_.push_back({StoreWrite::Kind::Delete, std::string(key), std::nullopt});
}

std::optional<StoredValue> MemoryStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::vector<StoredEntry> MemoryStore::entries() const { return toEntries(values_); }

CommitResult MemoryStore::commit() {
    if (commitFault_) {
        ++failedCommits_;
        return {false, *commitFault_};
    }
    CommitResult done;
    done.written = writeLog_.size() - writesAtLastCommit_;
    if (done.written == 0) {
        ++successfulCommits_;
        return done;  // nothing new: keep the committed copy as it is
    }
    writesAtLastCommit_ = writeLog_.size();
    committed_ = values_;
    ++successfulCommits_;
    return done;
}

void MemoryStore::failCommits(std::string error) { commitFault_ = std::move(error); }

void MemoryStore::stopFailingCommits() { commitFault_.reset(); }

std::vector<StoredEntry> MemoryStore::committedEntries() const { return toEntries(committed_); }

std::vector<StoredEntry> MemoryStore::toEntries(const Map& map) {
    std::vector<StoredEntry> result;
    result.reserve(map.size());
    for (const auto& [key, value] : map) result.push_back({key, value});
    return result;
}

}  // namespace platform
