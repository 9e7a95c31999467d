/*
 * Reads and writes work on values_, so a read sees writes that are not committed yet. Each set or
 * delete also appends a record to writeLog_, and commit() takes the log's growth since the last
 * success as its measure of new work. Only then does it copy values_ to committed_.
 */
#include "platform/store/MemoryStore.h"

#include <utility>

namespace platform {

std::int32_t MemoryStore::getInt(std::string_view key) const { return values_.getInt(key); }

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
    values_.set(key, StoredValue(value));
    writeLog_.push_back({StoreWrite::Kind::SetInt, std::string(key), StoredValue(value)});
}

std::string MemoryStore::getText(std::string_view key) const { return values_.getText(key); }

void MemoryStore::setText(std::string_view key, std::string_view value) {
    values_.set(key, StoredValue(std::string(value)));
    writeLog_.push_back({StoreWrite::Kind::SetText, std::string(key), StoredValue(std::string(value))});
}

bool MemoryStore::hasKey(std::string_view key) const { return values_.has(key); }

void MemoryStore::deleteKey(std::string_view key) {
    values_.erase(key);
    // Logged even when the key was absent, so such a delete still counts as a write at the next
    // commit.
    writeLog_.push_back({StoreWrite::Kind::Delete, std::string(key), std::nullopt});
}

std::optional<StoredValue> MemoryStore::get(std::string_view key) const { return values_.get(key); }

std::vector<StoredEntry> MemoryStore::entries() const { return values_.entries(); }

CommitResult MemoryStore::commit() {
    // Returns before writesAtLastCommit_ moves, so the pending writes are counted again by the
    // first commit that succeeds.
    if (commitFault_) {
        ++failedCommits_;
        return {false, *commitFault_};
    }
    CommitResult done;
    // Counts log records, not changed keys: with 3 records at the last commit and 5 now, written
    // is 2, even if both set the same key.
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

std::vector<StoredEntry> MemoryStore::committedEntries() const { return committed_.entries(); }

}  // namespace platform
