#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/store/StoredValues.h"

namespace platform {

// One write as it reached the store, for tests that check the order of writes.
struct StoreWrite {
    enum class Kind { SetInt, SetText, Delete };
    Kind kind;
    std::string key;
    std::optional<StoredValue> value;  // nothing for Delete

    bool operator==(const StoreWrite&) const = default;
};

// A store that lives in memory only: for unit tests and for throw-away runs.
// It keeps a log of every write and, separately, the state as of the last
// successful commit, so tests can tell written from committed.
class MemoryStore : public KeyValueStore {
public:
    std::int32_t getInt(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    std::optional<StoredValue> get(std::string_view key) const override;
    std::vector<StoredEntry> entries() const override;
    CommitResult commit() override;

    // Until stopFailingCommits(), every commit fails with this error and keeps its writes.
    void failCommits(std::string error);
    void stopFailingCommits();

    std::size_t successfulCommits() const { return successfulCommits_; }
    std::size_t failedCommits() const { return failedCommits_; }
    // The entries as they stood at the last successful commit.
    std::vector<StoredEntry> committedEntries() const;

    const std::vector<StoreWrite>& writeLog() const { return writeLog_; }
    void clearWriteLog() {
        writeLog_.clear();
        writesAtLastCommit_ = 0;
    }

private:
    StoredValues values_;
    StoredValues committed_;
    std::vector<StoreWrite> writeLog_;
    std::optional<std::string> commitFault_;
    std::size_t successfulCommits_ = 0;
    std::size_t failedCommits_ = 0;
    std::size_t writesAtLastCommit_ = 0;
};

}  // namespace platform
