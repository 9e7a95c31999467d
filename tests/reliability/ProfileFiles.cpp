/*
 * Makes profile files for the tests: an ordinary one through the store, one with its latest
 * commits still in the write-ahead log, and repeatable random bytes. A failure to open or commit
 * is thrown, so a test does not go on with a half-made profile.
 */
#include "tests/reliability/ProfileFiles.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>

#include "platform/store/SqliteStore.h"

namespace reliability {

void writeProfile(const std::filesystem::path& path, int entries) {
    auto opened = platform::SqliteStore::open(path);
    if (!opened.store) throw std::runtime_error(opened.error);
    opened.store->setInt("GOLD", 120);
    opened.store->setInt("ENERGY", 45);
    for (int i = 0; i < entries; ++i)
        opened.store->setText("NOTE" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    const platform::CommitResult done = opened.store->commit();
    if (!done.ok) throw std::runtime_error(done.error);
}

void writeProfileWithLog(const std::filesystem::path& path, const std::string& sql) {
    namespace fs = std::filesystem;
    // The profile is built under another name and copied from there, because closing the
    // connections would change the original.
    const fs::path live = path.string() + ".live";
    {
        auto opened = platform::SqliteStore::open(live);
        if (!opened.store) throw std::runtime_error(opened.error);
        opened.store->setInt("GOLD", 120);
        if (!opened.store->commit().ok) throw std::runtime_error("cannot commit " + live.string());
        sqlite3* db = nullptr;
        sqlite3_open(live.c_str(), &db);
        // This connection then leaves what it commits in the log, however long `sql` makes it.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        // Copied while both connections are open, before a close folds the log into the file.
        fs::copy_file(live, path);
        fs::copy_file(live.string() + "-wal", path.string() + "-wal");
        sqlite3_close(db);
        if (code != SQLITE_OK) throw std::runtime_error("cannot run " + sql);
    }
    // Removing a file that is not there is no error, so it does not matter which of these SQLite
    // has already deleted on closing.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(live.string() + suffix);
}

std::string seededBytes(std::size_t size, std::uint32_t seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes with any
    // library.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

}  // namespace reliability
