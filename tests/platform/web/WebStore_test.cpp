/*
 * Runs the web store against a map in memory that can be told to refuse writes. The store reads
 * its one profile key when it is built, collects changes in memory and writes the whole profile
 * back as a single text on commit. An unreadable profile is first copied to a free key, and if
 * that fails, commits are refused so that the original survives. Encoding and decoding are also
 * tested on their own, without any storage.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/WebStore.h"

// The browser's store keeps its logic apart from the browser (the page's storage is handed to it),
// so it is tested here, natively, on a map standing for localStorage.
namespace {

using platform::StorageArea;
using platform::WebStore;

struct FakeStorage {
    std::map<std::string, std::string> items;
    std::vector<std::string> writes;   // the keys written, in order
    bool full = false;                 // refuses every key it does not hold yet
    bool refuseAll = false;

    // Both functions capture this object's address, so it must outlive the store that uses them
    // and must not be moved.
    StorageArea area() {
        return {[this](const std::string& key) -> std::optional<std::string> {
                    auto it = items.find(key);
                    if (it == items.end()) return std::nullopt;
                    return it->second;
                },
                [this](const std::string& key, const std::string& text) {
                    // With full set, a key already present can still be overwritten; refuseAll
                    // turns away those writes too. A refused write changes nothing and is not
                    // recorded in writes.
                    if (refuseAll || (full && !items.contains(key))) return false;
                    items[key] = text;
                    writes.push_back(key);
                    return true;
                }};
    }
};

struct Told {
    std::vector<std::string> messages;
    std::function<void(const std::string&)> sink() {
        // The sink points back at this object, which must therefore live as long as the store.
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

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

// The list covers broken JSON, a wrong shape, a missing or different format name, and values that
// are neither text nor a 32-bit integer. The two large numbers lie just one beyond each end of the
// range.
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
    // The counterpart to the list: the right format with no entries is a valid profile, so the
    // refusals above are not simply due to emptiness.
    EXPECT_TRUE(WebStore::decode(R"({"format":"campaign-profile-1","entries":{}})"));
}

TEST(WebStore, KeepsAnUnreadableProfileAsideUnderAFreeKeyAndSaysWhere) {
    FakeStorage storage;
    storage.items["p"] = "{broken";
    // The first name for the copy is already taken, so the store has to move on to the next one
    // and leave this older copy alone.
    storage.items["p.unreadable"] = "older";
    Told told;
    WebStore store(storage.area(), "p", told.sink());
    EXPECT_EQ(store.keptAsideUnder(), "p.unreadable.2");
    EXPECT_EQ(storage.items["p.unreadable.2"], "{broken");
    EXPECT_EQ(storage.items["p.unreadable"], "older");
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_NE(told.messages[0].find("p.unreadable.2"), std::string::npos);
    EXPECT_TRUE(store.entries().empty());
    store.setInt("CASH", 200);
    EXPECT_TRUE(store.commit().ok);
    // With the copy made, the original key is free to be overwritten by the commit.
    EXPECT_EQ(WebStore::decode(storage.items["p"])->getInt("CASH"), 200);
}

TEST(WebStore, NeverWritesOverAnUnreadableProfileItCouldNotKeepAside) {
    FakeStorage storage;
    storage.items["p"] = "{broken";
    // The copy needs a new key and is refused, but "p" exists and the storage would still accept a
    // write to it. What protects the old text is therefore the store's own refusal to commit.
    storage.full = true;
    Told told;
    WebStore store(storage.area(), "p", told.sink());
    EXPECT_EQ(store.keptAsideUnder(), "");
    ASSERT_EQ(told.messages.size(), 1u);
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

}  // namespace
