/*
 * Plays a script in this process and keeps a copy of the profile's entries at each hand-over that
 * follows a write, as the reference for what a killed or failing run may leave on disk. A
 * recording store sits between the game session and the real SQLite store: reads and writes pass
 * straight through, and a commit is copied before it is passed on. The prompt drives the session
 * line by line, and one last commit catches what was written after the last frame.
 */
#include "tests/reliability/CommittedStates.h"

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>
#include <variant>

#include "tools/prompt/PromptSession.h"
#include "tools/prompt/StreamLineReader.h"
#include "tools/script/GameSession.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"

namespace killtest {

namespace {

// The profile as each hand-over leaves it. The store commits beside the frames and hears back
// later, when the entries have moved on: the state a commit holds is the one at its hand-over.
class RecordingStore : public platform::KeyValueStore {
public:
    RecordingStore(std::unique_ptr<platform::KeyValueStore> store, std::vector<CommittedState>& states)
        : store_(std::move(store)), states_(states) {}

    std::int32_t getInt(std::string_view key) const override { return store_->getInt(key); }
    void setInt(std::string_view key, std::int32_t value) override {
        wrote_ = true;
        store_->setInt(key, value);
    }
    std::string getText(std::string_view key) const override { return store_->getText(key); }
    void setText(std::string_view key, std::string_view value) override {
        wrote_ = true;
        store_->setText(key, value);
    }
    bool hasKey(std::string_view key) const override { return store_->hasKey(key); }
    void deleteKey(std::string_view key) override {
        wrote_ = true;
        store_->deleteKey(key);
    }
    std::optional<platform::StoredValue> get(std::string_view key) const override { return store_->get(key); }
    std::vector<platform::StoredEntry> entries() const override { return store_->entries(); }
    platform::CommitResult commit() override {
        // A commit without a frame is filed under the last frame handed over, or 0 when there was
        // none yet.
        record(lastFrame_);
        return store_->commit();
    }
    std::vector<platform::CommitResult> commitFrame(std::int64_t frame) override {
        // Kept even when the frame wrote nothing, so that a later commit() carries the newest
        // frame number.
        lastFrame_ = frame;
        record(frame);
        return store_->commitFrame(frame);
    }

private:
    void record(std::int64_t frame) {
        // Frames without a write add no state: with writes in frames 5 and 7 only, the states are
        // 5 and 7. The flag tells of calls, not of changes, so setting a key to the value it has
        // adds a state equal to the one before.
        if (!wrote_) return;
        wrote_ = false;
        states_.push_back({frame, store_->entries()});
    }

    std::unique_ptr<platform::KeyValueStore> store_;
    // Belongs to the caller and must outlive this store.
    std::vector<CommittedState>& states_;
    bool wrote_ = false;
    std::int64_t lastFrame_ = 0;
};

}  // namespace

CommittedStates CommittedStates::record(const std::string& script, const std::filesystem::path& profile) {
    CommittedStates recorded;
    auto opened = platform::SqliteStore::open(profile);
    if (!opened.store) {
        // promptStatus keeps its 0 here, so a caller learns only from the error and the missing
        // states that nothing was played.
        recorded.error = opened.error;
        return recorded;
    }
    auto recording = std::make_unique<RecordingStore>(std::move(opened.store), recorded.states);
    // The session takes ownership in the next statement; this pointer stays good for the last
    // commit because the session lives until the end of the function.
    platform::KeyValueStore* store = recording.get();
    script::GameSession session(std::move(recording), scenes::registerScenes);

    // The screens the prompt prints are of no interest here.
    std::ostream discard(nullptr);
    prompt::PromptSession prompt(session, discard, false);
    prompt.boot();
    std::istringstream lines(script);
    prompt::StreamLineReader reader(lines);
    prompt.run(reader);
    recorded.promptStatus = prompt.exitStatus();
    // `campaign play` saves once more on leaving, and reports it as a commit of the last frame.
    const platform::CommitResult last = store->commit();
    if (!last.ok) recorded.error = "the recording's own profile was not saved: " + last.error;
    return recorded;
}

// Compares place by place, so both lists must be in the same key order. The kind counts as well:
// the integer 5 and the text "5" differ.
bool sameEntries(const std::vector<platform::StoredEntry>& a, const std::vector<platform::StoredEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
    return true;
}

std::string describeEntries(const std::vector<platform::StoredEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) {
        text += text.empty() ? "" : ", ";
        text += entry.key + "=";
        // Integers are printed bare and texts in quotes, so GOLD=5 and GOLD="5" can be told apart
        // in a failure message.
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            text += std::to_string(*number);
        } else {
            text += "\"" + std::get<std::string>(entry.value) + "\"";
        }
    }
    return text.empty() ? "(no entries)" : text;
}

}  // namespace killtest
