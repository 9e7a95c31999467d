/*
 * Starts the real program on paths that hold no usable profile and checks that it names what is
 * wrong and changes nothing, or, when asked for a new profile, keeps the old file under another
 * name and starts afresh. One table drives both of these tests: a case builds its file in an empty
 * temporary folder, the fixture then takes a snapshot of that folder, and the test compares the
 * folder with it after the run. The tests after the table cover files that must be accepted and
 * the choice of the name for a file moved aside.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/common/TemporaryFolder.h"
#include "platform/store/SqliteStore.h"
#include "profile/ProfileKeys.h"
#include "tests/reliability/CampaignProgram.h"
#include "tests/reliability/ProfileFiles.h"
#include "tests/reliability/ScratchDisk.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Marks a hand-made database as a profile of format version 1, so that it is refused for what
// comes after the mark and not for the mark itself. It ends in a semicolon so that more SQL can be
// appended.
const std::string kOurFormat = "PRAGMA application_id = " + std::to_string(platform::SqliteStore::kApplicationId) +
                               "; PRAGMA user_version = 1;";
// The value column has no type and nothing checks kind or value, so SQLite stores whatever a case
// puts in and the bad entry is left for the program to find.
constexpr const char* kUncheckedTable = "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;";

// What the refusal tells the player to do under its reason.
enum class Advice {
    MoveAside,   // damaged or not a profile: "The file was left as it is; --new-profile moves it aside ..."
    LeftAsItIs,  // it may be fine (a newer version, read-only): "The file was left as it is."
    Nothing,     // no file to leave (a folder, a device, a missing folder)
};

// One row of the table. Whether the file can be moved and what the message advises are separate: a
// newer format can be moved aside with --new-profile, yet the refusal does not suggest it.
struct DamagedFile {
    const char* name;
    // Makes the file (or what stands at the path) in an empty folder; returns the path to play on.
    std::function<fs::path(const fs::path& folder)> make;
    const char* complaint;  // what the message must say is wrong
    bool movable;           // --new-profile moves it aside and starts a new profile
    Advice advice = Advice::MoveAside;
};

constexpr std::string_view kLeftAsItIs = "\nThe file was left as it is.\n";
constexpr std::string_view kMoveAsideHint = "\nThe file was left as it is; --new-profile moves it aside and starts a new one.\n";

// GoogleTest finds this by its name and prints the case's name with it, where it would otherwise
// print the bytes of the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

fs::path profileIn(const fs::path& folder) { return folder / "profile.db"; }

const DamagedFile kDamagedFiles[] = {
    {"TruncatedInTheMiddleOfAPage",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 300);
         // Keeps 17884 bytes: four pages of 4096 and 1500 bytes of the fifth. The 300 entries are
         // there to make the file longer than that, as resize_file would lengthen a shorter one
         // with zeros.
         fs::resize_file(p, 4096 * 4 + 1500);
         return p;
     },
     "the database is damaged", true},
    {"TruncatedInsideItsHeader",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 10);
         // An SQLite header takes 100 bytes, so 60 cut it short.
         fs::resize_file(p, 60);
         return p;
     },
     "damaged", true},
    {"RandomBytes",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeBytes(p, seededBytes(8192, 7));
         return p;
     },
     "not an SQLite database", true},
    {"SqliteHeaderThenRandomBytes",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // The length is given because the 16 bytes end in a zero, at which a string made from the
         // bare literal would stop. With 8176 bytes after it the file has 8192.
         writeBytes(p, std::string("SQLite format 3\0", 16) + seededBytes(8192 - 16, 11));
         return p;
     },
     "not an SQLite database", true},
    {"KeysOutOfOrderThatAQuickCheckMisses",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // A copy in the test's folder, so that the program never works on the corpus file itself.
         // The complaint includes the start of the reason, which shows that the order of the keys
         // was what gave the file away.
         fs::copy_file(CAMPAIGN_SOURCE_DIR "/fuzz/corpus/fuzz_profile_file/regression-keys-out-of-order-pass-quick-check", p);
         return p;
     },
     "the database is damaged (row not in PRIMARY KEY order", true},
    {"ASchemaWrittenAsBlobsThatLooksEmpty",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         fs::copy_file(CAMPAIGN_SOURCE_DIR "/fuzz/corpus/fuzz_profile_file/regression-schema-words-as-blobs-looks-empty", p);
         return p;
     },
     "the profile table or its format version is missing", true},
    {"AnEmptyDatabaseInUtf16",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // SQLite writes the encoding into the file only when it first stores something, so a
         // table is created and dropped again: what remains has the UTF-16 mark and no table.
         runSql(p, "PRAGMA encoding = 'UTF-16le'; CREATE TABLE t (x); DROP TABLE t;");
         return p;
     },
     "it keeps its texts in UTF-16le, a profile in UTF-8", true},
    {"AHeaderThatAllowsReadingOnly",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 3);
         std::string bytes = readBytes(p);
         bytes[18] = 3;  // the file format write version: above 2, SQLite reads but never writes
         writeBytes(p, bytes);
         return p;
     },
     "its SQLite header allows reading only (file format write version 3)", true},
    {"AnotherProgramsDatabase",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         runSql(p, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes (body) VALUES ('milk');");
         return p;
     },
     "it is another program's database (tables: notes)", true},
    {"AnotherProgramsMarkOnOurTable",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // The table is the right one, so only the foreign application_id can be the reason for
         // the refusal.
         runSql(p, std::string("PRAGMA application_id = 42;") + kUncheckedTable);
         return p;
     },
     "it is another program's database", true},
    {"NewerFormatVersion",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 3);
         // A good profile with nothing but its version raised, so the version alone must stop the
         // program.
         runSql(p, "PRAGMA user_version = 2;");
         return p;
     },
     "it was written by a newer version of the game (format version 2, this program knows up to 1)", true,
     Advice::LeftAsItIs},
    {"OurMarkWithoutTheTable",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         runSql(p, kOurFormat + "CREATE TABLE other (x);");
         return p;
     },
     "the profile table or its format version is missing", true},
    {"AnIntegerEntryHoldingText",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         runSql(p, kOurFormat + kUncheckedTable + "INSERT INTO profile_entries VALUES ('GOLD', 'int', 'lots');");
         return p;
     },
     "entry \"GOLD\" has no valid value", true},
    {"AnIntegerEntryOutOfRange",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // The largest value of a 32-bit integer is 2147483647; SQLite itself stores 5000000000
         // without complaint.
         runSql(p, kOurFormat + kUncheckedTable + "INSERT INTO profile_entries VALUES ('GOLD', 'int', 5000000000);");
         return p;
     },
     "entry \"GOLD\" is out of range", true},
    {"ANewerFormatWithItsLogBeside",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // The snapshot covers the log as well as the database, so a refusal must leave both as
         // they were, without folding one into the other.
         writeProfileWithLog(p, "PRAGMA user_version = 2;");
         return p;
     },
     "it was written by a newer version of the game", true, Advice::LeftAsItIs},
    {"AProfileTableWhoseCheckRefusesEverySave",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // The list of kinds lacks 'int'. The one row is a valid text entry, so reading finds
         // nothing wrong, but saving any integer would break the constraint; the layout has to be
         // compared to notice it.
         runSql(p, kOurFormat +
                       "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
                       "('inv', 'text')), value NOT NULL) WITHOUT ROWID; INSERT INTO profile_entries VALUES ('GOLD', 'text', '5');");
         return p;
     },
     "the profile table has an unknown layout", true},
    {"AValueColumnThatTurnsTextIntoNumbers",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         // A column declared INTEGER turns a text that looks like a number into one: the text "5"
         // would come back as the integer 5.
         runSql(p, kOurFormat +
                       "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value INTEGER NOT "
                       "NULL) WITHOUT ROWID;");
         return p;
     },
     "the profile table has an unknown layout", true},
    {"AProfileWithATriggerOnItsTable",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 3);
         // The trigger does nothing when it fires; its presence alone is enough for the refusal.
         runSql(p, "CREATE TRIGGER audit AFTER INSERT ON profile_entries BEGIN SELECT 1; END;");
         return p;
     },
     "it holds a trigger \"audit\" that no profile has", true},
    {"ReadOnlyFile",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         writeProfile(p, 3);
         // Takes the write permission from everyone. Moving the file aside still works, since a
         // rename needs write permission on the folder and not on the file.
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return p;
     },
     "the file is read-only", true, Advice::LeftAsItIs},
    {"FileInAFolderThatDoesNotExist",
     [](const fs::path& folder) { return folder / "missing" / "profile.db"; },
     "does not exist", false, Advice::Nothing},
    {"PathIsAFolder",
     [](const fs::path& folder) {
         const fs::path p = profileIn(folder);
         fs::create_directory(p);
         // Something inside the folder, so that the snapshot would show it if the program emptied
         // or replaced the folder.
         writeBytes(p / "keep.txt", "the player's own file");
         return p;
     },
     "it is a folder, not a file", false, Advice::Nothing},
    {"TheNullDevice", [](const fs::path&) { return fs::path("/dev/null"); }, "it is not a regular file", false,
     Advice::Nothing},
};

class DamagedProfileFile : public testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override {
        std::string error;
        folder_ = app::TemporaryFolder::create(error);
        ASSERT_TRUE(folder_) << error;
        path_ = GetParam().make(folder_->path());
        // Taken after the file is made, so that a later difference can only come from the
        // program's run.
        before_ = snapshot(folder_->path());
    }

    std::unique_ptr<app::TemporaryFolder> folder_;
    fs::path path_;
    FolderSnapshot before_;
};

TEST_P(DamagedProfileFile, IsRefusedWithItsPathAndWhatIsWrongAndLeftAsItWas) {
    const ProgramRun run = runCampaign({"play", "--profile", path_.string()}, "press MainMenuManager._PlayButton\n");

    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("\"" + path_.string() + "\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().complaint), std::string::npos) << run.err;
    switch (GetParam().advice) {
        // Matched at the very end, so nothing may follow the advice.
        case Advice::MoveAside: EXPECT_TRUE(run.err.ends_with(kMoveAsideHint)) << run.err; break;
        case Advice::LeftAsItIs: EXPECT_TRUE(run.err.ends_with(kLeftAsItIs)) << run.err; break;
        case Advice::Nothing:
            // The first line break must also be the last character. An empty message would pass
            // here, as both sides would then be npos, but it fails the check for the path above.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line, no advice: " << run.err;
            break;
    }
    // The refusal must come before any screen is shown.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(snapshot(folder_->path()) == before_) << "the folder changed";
}

TEST_P(DamagedProfileFile, NewProfileMovesItAsideUnchangedAndStartsAfresh) {
    // Read before the run, because afterwards a new profile stands at this path. The empty string
    // for folders and devices is never compared, as those cases return early.
    const std::string bytes = fs::is_regular_file(path_) ? readBytes(path_) : "";
    const ProgramRun run = runCampaign({"play", "--profile", path_.string(), "--new-profile"});

    if (!GetParam().movable) {
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("\"" + path_.string() + "\""), std::string::npos) << run.err;
        // Advice to use an option that was already given would be of no help, so the message must
        // not mention it.
        EXPECT_EQ(run.err.find("--new-profile"), std::string::npos) << "it was given: " << run.err;
        EXPECT_TRUE(snapshot(folder_->path()) == before_) << "the folder changed";
        return;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    // The number is 1 because the folder holds no file moved aside earlier.
    const fs::path aside = path_.string() + ".damaged-1";
    EXPECT_NE(run.out.find("The old profile is kept as " + aside.string()), std::string::npos) << run.out;
    EXPECT_EQ(readBytes(aside), bytes);
    // The same path must now open as a good profile, with the key that the start sets.
    auto fresh = platform::SqliteStore::open(path_);
    ASSERT_TRUE(fresh.store) << fresh.error;
    EXPECT_EQ(fresh.store->getInt(profile::keys::kFirstTime), 1);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedProfileFile, testing::ValuesIn(kDamagedFiles),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST(ProfileFile, ZeroBytesIsANewProfile) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    const fs::path p = profileIn(folder->path());
    writeBytes(p, "");

    // With no input the program only starts and leaves, which is enough to write the first-time
    // key checked below.
    const ProgramRun run = runCampaign({"play", "--profile", p.string()});

    EXPECT_EQ(run.status, 0) << run.err;
    auto reopened = platform::SqliteStore::open(p);
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->getInt(profile::keys::kFirstTime), 1);
}

// A profile as a killed game leaves it, its last commit in the write-ahead log beside it,
// read with no temporary folder to copy it to: missing, a file, or a full disk.
TEST(ProfileFile, AKilledGamesProfileOpensWithItsLogWhateverTheTemporaryFolder) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    fs::create_directory(folder->path() / "full");
    // Where no disk can be mounted the result is null: the full-disk case is then skipped in the
    // loop, and the other two still run.
    auto fullDisk = ScratchDisk::mount(folder->path() / "full", 64 * 1024, std::nullopt, error);
    if (fullDisk) fullDisk->fill();
    writeBytes(folder->path() / "a-file", "not a folder");

    for (const fs::path& tmp : {folder->path() / "missing", folder->path() / "a-file", folder->path() / "full"}) {
        if (tmp.filename() == "full" && !fullDisk) continue;
        // Each case gets its own profile, such as profile-full.db, so that no run finds a log
        // already dealt with by the one before. It stands outside the full disk, which serves only
        // as the temporary folder.
        const fs::path p = folder->path() / ("profile-" + tmp.filename().string() + ".db");
        writeProfileWithLog(p, "UPDATE profile_entries SET value = 777 WHERE key = 'GOLD'");
        // Without the log beside it, the run would prove nothing about reading one.
        ASSERT_TRUE(fs::exists(p.string() + "-wal"));
        ProgramOptions options;
        options.input = "profile show GOLD\n";
        options.environment["TMPDIR"] = tmp.string();

        const ProgramRun run = runCampaign({"play", "--profile", p.string(), "--verbose"}, options);

        EXPECT_EQ(run.status, 0) << "TMPDIR=" << tmp << ": " << run.err;
        // The value 777 was set by the last commit, the one in the log, so showing it means the
        // log was read.
        EXPECT_NE(run.out.find("GOLD = 777"), std::string::npos) << "TMPDIR=" << tmp << ": " << run.out;
    }
}

TEST(ProfileFile, NewProfileTakesTheNextFreeNameAndOverwritesNoEarlierOne) {
    std::string error;
    auto folder = app::TemporaryFolder::create(error);
    ASSERT_TRUE(folder) << error;
    const fs::path p = profileIn(folder->path());
    // Occupies the first name, so the file moved aside must become .damaged-2. The two contents
    // differ, so a swap or an overwrite would show.
    writeBytes(p.string() + ".damaged-1", "first");
    writeBytes(p, "second");

    const ProgramRun run = runCampaign({"play", "--profile", p.string(), "--new-profile"});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(p.string() + ".damaged-1"), "first");
    EXPECT_EQ(readBytes(p.string() + ".damaged-2"), "second");
}

}  // namespace
}  // namespace reliability
