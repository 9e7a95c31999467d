#include "tests/reliability/CommittedStates.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <utility>
#include <variant>

#include "app/play/PromptSession.h"
#include "app/play/StreamLineReader.h"
#include "app/runner/GameSession.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"

namespace killtest {

CommittedStates CommittedStates::record(const std::string& script, const std::filesystem::path& profile) {
    CommittedStates recorded;
    auto opened = platform::SqliteStore::open(profile);
    if (!opened.store) {
        recorded.error = opened.error;
        return recorded;
    }
    platform::KeyValueStore* store = opened.store.get();
    runner::GameSession session(std::move(opened.store), scenes::registerScenes);
    session.engine().onCommitted = [&](std::int64_t frame) { recorded.states.push_back({frame, store->entries()}); };

    // The screens the prompt prints are of no interest here.
    std::ostream discard(nullptr);
    play::PromptSession prompt(session, discard, false);
    prompt.boot();
    std::istringstream lines(script);
    play::StreamLineReader reader(lines);
    prompt.run(reader);
    recorded.promptStatus = prompt.exitStatus();
    // `campaign play` saves once more on leaving, and reports it as a commit of the last frame.
    const platform::CommitResult last = store->commit();
    if (last.ok && last.written > 0) recorded.states.push_back({session.engine().frameCount(), store->entries()});
    return recorded;
}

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
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            text += std::to_string(*number);
        } else {
            text += "\"" + std::get<std::string>(entry.value) + "\"";
        }
    }
    return text.empty() ? "(no entries)" : text;
}

}  // namespace killtest
