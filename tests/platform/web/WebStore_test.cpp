#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/WebStore.h"

// The browser's store keeps its logic apart from the browser (the page's storage is handed to it),
// so it is tested here, natively, on a map standing for the page's storage.
namespace {

using platform::ProfileNotice;
using platform::StorageArea;
using platform::WebStore;

struct FakeStorage {
    std::map<std::string, std::string> items;
    std::vector<std::string> writes;   // the keys written, in order
    bool full = false;                 // refuses every key it does not hold yet
    bool refuseAll = false;
    std::string failure;               // what the browser reports of the writes handed to it

    StorageArea area() {
        return {[this](const std::string& key) -> std::optional<std::string> {
                    auto it = items.find(key);
                    if (it == items.end()) return std::nullopt;
                    return it->second;
                },
                [this](const std::string& key, const std::string& text) {
                    if (refuseAll || (full && !items.contains(key))) return false;
                    items[key] = text;
                    writes.push_back(key);
                    return true;
                },
                [this](const std::string& from, const std::string& to) {
                    if (refuseAll || (full && !items.contains(to)) || !items.contains(from)) return false;
                    items[to] = items[from];
                    writes.push_back(to);
                    return true;
                },
                [this] { return failure; }};
    }
};

struct Told {
    std::vector<std::pair<ProfileNotice, std::string>> notices;
    WebStore::Tell sink() {
        return [this](ProfileNotice n, const std::string& detail) { notices.emplace_back(n, detail); };
    }
};

using Notices = std::vector<std::pair<ProfileNotice, std::string>>;

TEST(WebStore, CommitsAFramesWritesInOneWriteAndReadsThemBack) {
    FakeStorage storage;
    {
        WebStore store(storage.area(), "campaign.profile", {});
        store.setInt("CASH", 200);
        store.setInt("GOLD", 20);
        store.setText("SPINTIME", "2026-06-01T10:00:00+00:00");
        store.setInt("GONE", 1);
        store.deleteKey("GONE");
        EXPECT_TRUE(storage.writes.empty());  // nothing reaches the storage before the commit
        auto done = store.commit();
        EXPECT_TRUE(done.ok);
        // Counts the changes made, not the entries left: four sets and one delete make 5, while
        // the saved profile holds 3 entries.
        EXPECT_EQ(done.written, 5u);
        EXPECT_EQ(storage.writes, std::vector<std::string>{"campaign.profile"});
        // A commit with nothing new writes nothing.
        EXPECT_EQ(store.commit().written, 0u);
        EXPECT_EQ(storage.writes.size(), 1u);
    }
    WebStore reopened(storage.area(), "campaign.profile", {});
    EXPECT_EQ(reopened.getInt("CASH"), 200);
    EXPECT_EQ(reopened.getText("SPINTIME"), "2026-06-01T10:00:00+00:00");
    EXPECT_FALSE(reopened.hasKey("GONE"));
    EXPECT_EQ(reopened.entries().size(), 3u);
}

TEST(WebStore, KeepsTheExtremesOfBothKinds) {
    platform::StoredValues values;
    // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int,
    // even with a minus sign in front.
    values.set("LOW", std::int32_t{-2147483647 - 1});
    values.set("HIGH", std::int32_t{2147483647});
    values.set("TEXT", std::string("弹药 \"quoted\"\n"));
    values.set("DIGITS", std::string("42"));  // a text of digits stays a text
    auto back = WebStore::decode(WebStore::encode(values));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getInt("LOW"), -2147483647 - 1);
    EXPECT_EQ(back->getInt("HIGH"), 2147483647);
    EXPECT_EQ(back->getText("TEXT"), "弹药 \"quoted\"\n");
    EXPECT_EQ(back->getText("DIGITS"), "42");
    EXPECT_EQ(back->getInt("DIGITS"), 0);
}

TEST(WebStore, ReadsNoTextThatIsNotOneOfItsProfiles) {
    const char* notProfiles[] = {
        "",
        "{",
        "[]",
        R"({"entries":{}})",
        R"({"format":"campaign-profile-2","entries":{}})",
        R"({"format":"campaign-profile-1","entries":[]})",
        R"({"format":"campaign-profile-1","entries":{"CASH":1.5}})",
        R"({"format":"campaign-profile-1","entries":{"CASH":2147483648}})",
        R"({"format":"campaign-profile-1","entries":{"CASH":-2147483649}})",
        R"({"format":"campaign-profile-1","entries":{"CASH":true}})",
        R"({"format":"campaign-profile-1","entries":{"CASH":null}})",
    };
    for (const char* text : notProfiles) EXPECT_FALSE(WebStore::decode(text)) << text;
    // A profile with more after a zero byte: read as the profile alone, the rest would be lost.
    EXPECT_FALSE(WebStore::decode(std::string(R"({"format":"campaign-profile-1","entries":{}})") + '\0' + "tail"));
    EXPECT_TRUE(WebStore::decode(R"({"format":"campaign-profile-1","entries":{}})"));
}

TEST(WebStore, KeepsAnUnreadableProfileAsideUnderAFreeKeyAndSaysWhere) {
    FakeStorage storage;
    storage.items["p"] = "{broken";
    storage.items["p.unreadable"] = "older";
    Told told;
    WebStore store(storage.area(), "p", told.sink());
    EXPECT_EQ(store.keptAsideUnder(), "p.unreadable.2");
    EXPECT_EQ(storage.items["p.unreadable.2"], "{broken");
    EXPECT_EQ(storage.items["p.unreadable"], "older");
    EXPECT_EQ(told.notices, (Notices{{ProfileNotice::KeptAside, "p.unreadable.2"}}));
    EXPECT_TRUE(store.entries().empty());
    store.setInt("CASH", 200);
    EXPECT_TRUE(store.commit().ok);
    EXPECT_EQ(WebStore::decode(storage.items["p"])->getInt("CASH"), 200);
}

TEST(WebStore, NeverWritesOverAnUnreadableProfileItCouldNotKeepAside) {
    FakeStorage storage;
    storage.items["p"] = "{broken";
    storage.full = true;
    Told told;
    WebStore store(storage.area(), "p", told.sink());
    EXPECT_EQ(store.keptAsideUnder(), "");
    ASSERT_EQ(told.notices.size(), 1u);
    EXPECT_EQ(told.notices[0].first, ProfileNotice::NotSaved);
    store.setInt("CASH", 200);
    auto done = store.commit();
    EXPECT_FALSE(done.ok);
    EXPECT_FALSE(done.error.empty());
    EXPECT_EQ(storage.items["p"], "{broken");
    // The game goes on with what it wrote, in memory.
    EXPECT_EQ(store.getInt("CASH"), 200);
}

TEST(WebStore, AFailedCommitKeepsItsWritesForTheNext) {
    FakeStorage storage;
    WebStore store(storage.area(), "p", {});
    store.setInt("CASH", 200);
    storage.refuseAll = true;
    EXPECT_FALSE(store.commit().ok);
    EXPECT_FALSE(storage.items.contains("p"));
    storage.refuseAll = false;
    auto done = store.commit();
    EXPECT_TRUE(done.ok);
    // The failed attempt neither lost the change nor counted it twice.
    EXPECT_EQ(done.written, 1u);
    EXPECT_EQ(WebStore::decode(storage.items["p"])->getInt("CASH"), 200);
}

// A text another program or a hand left there may hold what UTF-8 cannot (a lone surrogate
// reaches the store as the bytes ED A0 80): it is no profile, and its copy aside is the stored
// text itself, not the store's reading of it.
TEST(WebStore, CopiesAnUnreadableTextAsideAsStoredNotAsRead) {
    FakeStorage storage;
    const std::string stored = "{\"format\":\"campaign-profile-1\",\"entries\":{\"NAME\":\"\xED\xA0\x80\"}}";
    storage.items["p"] = stored;
    WebStore store(storage.area(), "p", {});
    EXPECT_EQ(store.keptAsideUnder(), "p.unreadable");
    EXPECT_EQ(storage.items["p.unreadable"], stored);
    EXPECT_EQ(storage.writes, std::vector<std::string>{"p.unreadable"});
    // The first commit replaces it by the new profile, though the game wrote nothing yet.
    EXPECT_TRUE(store.commit().ok);
    EXPECT_TRUE(WebStore::decode(storage.items["p"]));
}

TEST(WebStore, LeavesAProfileOfANewerFormatAloneAndRefusesToPlayIt) {
    const std::pair<const char*, const char*> newer[] = {
        {R"({"format":"campaign-profile-2","entries":{"CASH":5}})", "2"},
        {R"({"format":"campaign-profile-10","entries":[]})", "10"},
        {R"({"format":"campaign-profile-123456789012345678901234567890"})", "123456789012345678901234567890"},
    };
    for (const auto& [text, version] : newer) {
        FakeStorage storage;
        storage.items["p"] = text;
        Told told;
        WebStore store(storage.area(), "p", told.sink());
        EXPECT_TRUE(store.refused()) << text;
        EXPECT_EQ(told.notices, (Notices{{ProfileNotice::Newer, version}})) << text;
        store.setInt("CASH", 1);
        EXPECT_FALSE(store.commit().ok);
        EXPECT_TRUE(storage.writes.empty()) << text;
        EXPECT_EQ(storage.items.size(), 1u);
    }
    // Not a later format of this store's: kept aside as any unreadable text is.
    const char* unreadable[] = {
        R"({"format":"campaign-profile-0","entries":{}})",
        R"({"format":"campaign-profile-02","entries":{}})",
        R"({"format":"campaign-profile-","entries":{}})",
        R"({"format":"campaign-profile-2b","entries":{}})",
        R"({"format":"other-profile-2","entries":{}})",
        R"({"format":2,"entries":{}})",
    };
    for (const char* text : unreadable) {
        FakeStorage storage;
        storage.items["p"] = text;
        WebStore store(storage.area(), "p", {});
        EXPECT_FALSE(store.refused()) << text;
        EXPECT_EQ(store.keptAsideUnder(), "p.unreadable") << text;
    }
}

// The browser reports the outcome of its writes later; the player hears once that saving stopped
// and once that it resumed, however many commits fail in between, and nothing is handed over twice.
TEST(WebStore, SaysOnceThatSavingStoppedAndOnceThatItResumed) {
    FakeStorage storage;
    Told told;
    WebStore store(storage.area(), "p", told.sink());
    store.setInt("CASH", 1);
    EXPECT_TRUE(store.commit().ok);
    storage.failure = "the browser's storage is full";
    for (int frame = 0; frame < 3; ++frame) {
        store.setInt("CASH", 2 + frame);
        auto done = store.commit();
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.error, "the browser's storage is full");
        EXPECT_FALSE(store.commit().ok);  // a frame that wrote nothing still reports the failure
    }
    EXPECT_TRUE(store.savingStopped());
    EXPECT_EQ(storage.writes.size(), 4u);
    storage.failure = "";
    EXPECT_TRUE(store.commit().ok);
    EXPECT_TRUE(store.commit().ok);
    EXPECT_FALSE(store.savingStopped());
    EXPECT_EQ(told.notices, (Notices{{ProfileNotice::SavingStopped, "the browser's storage is full"},
                                     {ProfileNotice::SavingResumed, ""}}));
    EXPECT_EQ(WebStore::decode(storage.items["p"])->getInt("CASH"), 4);
}

// A storage that refuses writes as the page opens is said at once, before the player plays: a new
// player's start on it is no surprise after a reload, and an unreadable text is not copied into it.
TEST(WebStore, AStorageFailingAtTheStartIsSaidAtOnce) {
    const std::string why = "the browser's storage is full";
    struct Case {
        const char* stored;
        Notices told;
        std::size_t entries;
    };
    const Case cases[] = {
        {nullptr, {{ProfileNotice::NothingStoredYet, why}}, 0},
        {R"({"format":"campaign-profile-1","entries":{"CASH":7}})", {{ProfileNotice::SavingStopped, why}}, 1},
        {"{broken", {{ProfileNotice::NotSaved, why}}, 0},
    };
    for (const Case& c : cases) {
        FakeStorage storage;
        if (c.stored) storage.items["p"] = c.stored;
        storage.failure = why;
        Told told;
        WebStore store(storage.area(), "p", told.sink());
        EXPECT_EQ(told.notices, c.told) << (c.stored ? c.stored : "(nothing)");
        EXPECT_EQ(store.entries().size(), c.entries);
        EXPECT_TRUE(storage.writes.empty());
    }
}

}  // namespace
