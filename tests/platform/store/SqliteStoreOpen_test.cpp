/*
 * Checks what SqliteStore::open does with whatever it finds at a path, what moveAside does with a
 * file that cannot be used, and how the default profile path is chosen. The refusal tests put a
 * file in a temporary folder, record its bytes and the folder's file names, open it, and compare
 * both again, so a refusal that writes or leaves side files behind fails. Tests of accepted files
 * end the first store's life before opening the path again, so the values they check come from
 * disk and not from memory.
 */
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteStoreTesting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "platform/store/RawSqlite.h"
#include "platform/store/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Leaves a closed file behind: the store is a local and is destroyed on return, so a caller may
// then edit, damage or chmod the file. A failed ASSERT returns from this helper only; the calling
// test carries on.
void writeStore(const fs::path& path, int entries) {
    auto opened = SqliteStore::open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    // Each value is 100 characters long, so the 300 entries used for damaged profiles hold at
    // least 30,000 bytes of text, well above the 12,288 that damagePages asks for.
    for (int i = 0; i < entries; ++i) opened.store->setText("KEY-" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(opened.store->commit().ok);
}

// Overwrites bytes 4096 to 12287 and leaves the first 4096 alone. The SQLite header sits at the
// very start, so the file still looks like a database and the damage shows only when its later
// content is read.
void damagePages(const fs::path& path) {
    std::string bytes = readBytes(path);
    // Must come before the loop, which would otherwise index past the end of a shorter file.
    ASSERT_GT(bytes.size(), 3 * 4096U);
    for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    writeBytes(path, bytes);
}

// A set, because directory iteration has no fixed order; two listings then compare equal whenever
// the names match. Side files such as a "-wal" are listed too.
std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// One row of the refusal table: make produces the file at the given path, and the other fields say
// how open must answer. Rows that leave out refusal expect Damaged.
struct RefusedFile {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits.
    const char* name;
    std::function<void(const fs::path&)> make;
    // A fragment that must occur somewhere in the error, not the whole message.
    const char* expected;
    // Damaged or not a profile, so that moving it aside helps; else it may be fine and stays.
    SqliteStore::Refusal refusal = SqliteStore::Refusal::Damaged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RefusedFile. Without it a failing row would be printed as raw bytes.
void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.name; }

class SqliteStoreRefusesFile : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(SqliteStoreRefusesFile, NamesThePathAndLeavesTheFileAsItWas) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    GetParam().make(path);
    const std::string before = readBytes(path);
    // Taken after make has run, so anything make itself left in the folder counts as already there
    // and only what open adds or removes shows up as a difference.
    const auto filesBefore = fileNames(folder.path());

    auto opened = SqliteStore::open(path);

    EXPECT_FALSE(opened.store);
    // The path must appear in quotes, as the user would need it to find the file.
    EXPECT_NE(opened.error.find("\"" + path.string() + "\""), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(GetParam().expected), std::string::npos) << opened.error;
    EXPECT_EQ(opened.refusal, GetParam().refusal);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(fileNames(folder.path()), filesBefore);
}

// The rows go from files that are no database at all, through databases of other origin, to ones
// with the right identity but unusable entries. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreRefusesFile,
    ::testing::Values(
        RefusedFile{"TextFile", [](const fs::path& p) { writeBytes(p, std::string(40, 'C') + "\nCASH=150\n" + std::string(200, 'z')); },
                    "not an SQLite database"},
        RefusedFile{"OneByte", [](const fs::path& p) { writeBytes(p, "x"); }, "not an SQLite database"},
        RefusedFile{"HeaderOnly", [](const fs::path& p) { writeBytes(p, std::string("SQLite format 3\0", 16)); },
                    "not an SQLite database"},
        RefusedFile{"DamagedPages",
                    [](const fs::path& p) {
                        // The store has to be closed before the next line changes the file's bytes
                        // underneath it.
                        writeStore(p, 300);
                        damagePages(p);
                    },
                    "damaged"},
        RefusedFile{"OtherTables",
                    [](const fs::path& p) { runSql(p, "CREATE TABLE users (id INTEGER); INSERT INTO users VALUES (1);"); },
                    "another program's database (tables: users)"},
        RefusedFile{"OtherApplicationId",
                    [](const fs::path& p) {
                        // The table has the store's own table name, so a familiar name must not be
                        // enough: the application id is 42, not the 1129140302 that the rows below
                        // use.
                        runSql(p, "CREATE TABLE profile_entries (key TEXT, kind TEXT, value); PRAGMA application_id = 42;");
                    },
                    "another program's database"},
        RefusedFile{"NewerFormat",
                    [](const fs::path& p) {
                        // A sound store whose version alone is raised to 2. Nothing in it is
                        // broken, so this row expects LeftAsItIs: moving it aside would take a
                        // good profile away from the newer game.
                        writeStore(p, 3);
                        runSql(p, "PRAGMA user_version = 2;");
                    },
                    "newer version of the game (format version 2", SqliteStore::Refusal::LeftAsItIs},
        RefusedFile{"ValueOfNoKnownKind",
                    [](const fs::path& p) {
                        // Application id and version are the accepted ones, so the refusal has to
                        // come from the entry itself: its kind is 'float', where the store's own
                        // kinds are 'int' and 'text'. The error must name the key.
                        runSql(p,
                               "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);"
                               "INSERT INTO profile_entries VALUES ('CASH', 'float', 1.5);"
                               "PRAGMA application_id = 1129140302; PRAGMA user_version = 1;");
                    },
                    "damaged (entry \"CASH\""},
        RefusedFile{"IntegerBeyond32Bits",
                    [](const fs::path& p) {
                        // 4294967296 is 2^32. SQLite's 64-bit integers hold it, but a 32-bit value
                        // does not; cutting it down would silently turn the player's CASH into 0.
                        runSql(p,
                               "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);"
                               "INSERT INTO profile_entries VALUES ('CASH', 'int', 4294967296);"
                               "PRAGMA application_id = 1129140302; PRAGMA user_version = 1;");
                    },
                    "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreOpen, APathThatIsAFolderIsRefused) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    fs::create_directory(path);
    // Asks for Create on purpose: even with leave to make folders, open must not put anything
    // inside the folder that stands where the file belongs.
    auto opened = SqliteStore::open(path, SqliteStore::MissingFolder::Create);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find("folder, not a file"), std::string::npos) << opened.error;
    EXPECT_EQ(opened.refusal, SqliteStore::Refusal::NoFile);
    EXPECT_TRUE(fs::is_empty(path));
}

// The path exists and is no folder, so neither a check for existence nor one for folders is enough
// to catch it.
TEST(SqliteStoreOpen, ADeviceIsRefusedAsNoProfileFile) {
    auto opened = SqliteStore::open("/dev/null");
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("it is not a regular file"), std::string::npos) << opened.error;
    EXPECT_EQ(opened.refusal, SqliteStore::Refusal::NoFile);
}

// Opens the same path twice, first without and then with Create. The first try must not make the
// folder as a side effect, or the second would prove nothing.
TEST(SqliteStoreOpen, AMissingFolderIsAnErrorUnlessTheCallerAsksForIt) {
    TempFolder folder;
    const fs::path path = folder / "nowhere" / "profile.db";

    auto refused = SqliteStore::open(path);
    EXPECT_FALSE(refused.store);
    EXPECT_NE(refused.error.find(path.string()), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find("does not exist"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.refusal, SqliteStore::Refusal::NoFile);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    auto created = SqliteStore::open(path, SqliteStore::MissingFolder::Create);
    ASSERT_TRUE(created.store) << created.error;
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(SqliteStoreOpen, AFileWhereTheFolderShouldBeIsRefused) {
    TempFolder folder;
    // A regular file takes the place of the parent folder, so Create cannot succeed. Its content
    // is compared at the end to show it was not replaced by a folder.
    writeBytes(folder / "data", "not a folder");
    auto opened = SqliteStore::open(folder / "data" / "profile.db", SqliteStore::MissingFolder::Create);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("is not a folder"), std::string::npos) << opened.error;
    EXPECT_EQ(readBytes(folder / "data"), "not a folder");
}

// Zero bytes is a new store, while the OneByte row above is refused: an empty file holds nothing
// that could be lost.
TEST(SqliteStoreOpen, AnEmptyFileOrEmptyDatabaseIsANewStore) {
    TempFolder folder;
    const fs::path zeroBytes = folder / "zero.db";
    writeBytes(zeroBytes, "");
    const fs::path noTables = folder / "empty.db";
    // Creating and dropping a table leaves a file with a real SQLite header but no tables, which
    // is a different case from a file of zero bytes.
    runSql(noTables, "CREATE TABLE t (x); DROP TABLE t;");

    for (const auto& path : {zeroBytes, noTables}) {
        {
            auto opened = SqliteStore::open(path);
            ASSERT_TRUE(opened.store) << opened.error;
            EXPECT_TRUE(opened.store->entries().empty());
            opened.store->setInt("FIRSTTIME", 1);
            ASSERT_TRUE(opened.store->commit().ok);
        }
        auto reopened = SqliteStore::open(path);
        ASSERT_TRUE(reopened.store) << reopened.error;
        EXPECT_EQ(reopened.store->getInt("FIRSTTIME"), 1);
    }
}

// In an SQLite URI, "?" starts the parameters, "mode=memory" asks for a database in memory, "#"
// starts a fragment and "%20" stands for a space. Read that way, the store would land in another
// file or in none.
TEST(SqliteStoreOpen, APathWithUriCharactersOpensTheFileItNames) {
    TempFolder folder;
    const fs::path path = folder / "a?mode=memory#%20 b" / "profile.db";
    {
        auto opened = SqliteStore::open(path, SqliteStore::MissingFolder::Create);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("CASH", 5);
        ASSERT_TRUE(opened.store->commit().ok);
    }
    // Opened without Create, so this works only if the first open made the folder under exactly
    // this name.
    auto reopened = SqliteStore::open(path);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt("CASH"), 5);
}

TEST(SqliteStoreOpen, AReadOnlyFileIsRefusedUnchanged) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    writeStore(path, 2);
    const std::string before = readBytes(path);
    // Takes away write permission after the store is closed. TempFolder can still clean up, since
    // deleting a file needs write permission on its folder, not on the file.
    chmod(path.c_str(), 0444);

    auto opened = SqliteStore::open(path);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("read-only"), std::string::npos) << opened.error;
    // The content is fine and only its permissions are in the way, so the file must not be classed
    // as damaged.
    EXPECT_EQ(opened.refusal, SqliteStore::Refusal::LeftAsItIs);
    EXPECT_EQ(readBytes(path), before);
}

// A task or memory limit once made the thread's start throw out of the open, leaving a new
// profile's file, log and index behind.
TEST(SqliteStoreOpen, NoThreadForTheWriterIsARefusalThatLeavesNothingBehind) {
    struct Case {
        const char* name;
        int entries;  // -1: no file before
        SqliteStore::Refusal refusal;
    };
    // With no file before, the refusal is NoFile and the folder must end up empty again. With 20
    // entries before, it is LeftAsItIs and the bytes must match.
    for (const Case& c : {Case{"a new profile", -1, SqliteStore::Refusal::NoFile},
                          Case{"a profile in use", 20, SqliteStore::Refusal::LeftAsItIs}}) {
        TempFolder folder;
        const fs::path path = folder / "profile.db";
        if (c.entries >= 0) writeStore(path, c.entries);
        const auto filesBefore = fileNames(folder.path());
        const std::string before = c.entries >= 0 ? readBytes(path) : std::string();

        // The switch takes no store because the failure happens inside open, before a caller has
        // one. It is turned off straight after that call, ahead of every check, so that a failing
        // ASSERT cannot leave it on for later tests.
        SqliteStore::Testing::failWriterStart(true);
        auto opened = SqliteStore::open(path);
        SqliteStore::Testing::failWriterStart(false);

        EXPECT_FALSE(opened.store) << c.name;
        EXPECT_NE(opened.error.find("cannot open profile \"" + path.string() + "\": cannot start the thread that saves it ("),
                  std::string::npos)
            << opened.error;
        EXPECT_EQ(opened.refusal, c.refusal) << c.name;
        EXPECT_EQ(fileNames(folder.path()), filesBefore) << c.name;
        if (c.entries >= 0) {
            EXPECT_EQ(readBytes(path), before) << c.name;
        }
        // Nothing was held on to: the next open has its lock and every entry.
        auto again = SqliteStore::open(path);
        ASSERT_TRUE(again.store) << again.error;
        // The -1 that marks a missing file becomes 0 expected entries; the other case expects its
        // 20.
        EXPECT_EQ(again.store->entries().size(), static_cast<std::size_t>(c.entries < 0 ? 0 : c.entries)) << c.name;
    }
}

// Number 1 is taken, so the file must become number 2 and the older copy must survive.
TEST(SqliteStoreMoveAside, KeepsTheFileUnderTheFirstFreeName) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    writeBytes(folder / "profile.db.damaged-1", "older");
    writeBytes(path, "damaged bytes");
    // SQLite looks for a database's log under the database's name plus "-wal". The log therefore
    // has to move along and take the new name, "profile.db.damaged-2-wal"; left behind, it would
    // lie beside the next profile.db.
    writeBytes(path.string() + "-wal", "its log");

    const auto moved = SqliteStore::moveAside(path);

    ASSERT_TRUE(moved.movedTo) << moved.error;
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(*moved.movedTo, folder / "profile.db.damaged-2");
    EXPECT_EQ(readBytes(folder / "profile.db.damaged-2"), "damaged bytes");
    EXPECT_EQ(readBytes(folder / "profile.db.damaged-2-wal"), "its log");
    EXPECT_EQ(readBytes(folder / "profile.db.damaged-1"), "older");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
}

// Runs the whole recovery: a refused open, the move, then a new empty store at the old path, with
// the damaged bytes kept under the new name.
TEST(SqliteStoreMoveAside, ADamagedProfileMovedAsideMakesRoomForANewOne) {
    TempFolder folder;
    const fs::path path = folder / "profile.db";
    writeStore(path, 300);
    damagePages(path);
    const std::string damaged = readBytes(path);
    ASSERT_FALSE(SqliteStore::open(path).store);

    const auto moved = SqliteStore::moveAside(path);
    ASSERT_TRUE(moved.movedTo) << moved.error;
    auto fresh = SqliteStore::open(path);
    ASSERT_TRUE(fresh.store) << fresh.error;
    EXPECT_TRUE(fresh.store->entries().empty());
    EXPECT_EQ(readBytes(*moved.movedTo), damaged);
}

TEST(SqliteStoreMoveAside, AMissingFileIsAnError) {
    TempFolder folder;
    const auto moved = SqliteStore::moveAside(folder / "profile.db");
    EXPECT_FALSE(moved.movedTo);
    EXPECT_NE(moved.error.find((folder / "profile.db").string()), std::string::npos) << moved.error;
}

// XDG_DATA_HOME counts only when it is an absolute path; unset, empty or relative, it gives way to
// HOME with ".local/share" added. When both are unset or both empty there is no path, and the
// result is nullopt.
TEST(DefaultProfilePath, FollowsTheXdgDataFolderThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"/data", "/home/player", fs::path("/data/campaign/profile.db")},
        {"", "/home/player", fs::path("/home/player/.local/share/campaign/profile.db")},
        {nullptr, "/home/player", fs::path("/home/player/.local/share/campaign/profile.db")},
        {"relative/data", "/home/player", fs::path("/home/player/.local/share/campaign/profile.db")},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // A null pointer is shown as "(unset)", which tells it apart from an empty string in the
        // failure text.
        EXPECT_EQ(defaultProfilePath(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace platform
