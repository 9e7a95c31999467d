// What a frame that writes to the profile costs the frame thread, now that the store commits
// beside the frames, against the frame that writes nothing and against the SQLite transaction
// the frame used to wait for; and whether a write every frame at 60 Hz keeps up with the disk.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/internal/SqliteStoreTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

// A folder of the benchmark's own on the machine's temporary disk, a real file system (a
// tmpfs would make every sync free).
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() /
                ("campaign_bench_store_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path file() const { return path_ / "profile.db"; }

private:
    std::filesystem::path path_;
};

// A run on the SQLite profile with a scene of one object, so that the frame is little besides
// its hand-over to the store.
class RunOnAFile {
public:
    explicit RunOnAFile(const std::string& name) : folder_(name) {
        auto opened = platform::SqliteStore::open(folder_.file());
        if (!opened.store) throw std::runtime_error(opened.error);
        store_ = opened.store.get();
        store_->onDurable([this](std::int64_t frame) {
            std::lock_guard lock(mutex_);
            durable_.push_back({frame, Clock::now()});
            lastDurable_ = frame;
            changed_.notify_all();
        });
        run_ = std::make_unique<platform::HeadlessPlatform>(std::move(opened.store));
        run_->engine().registerScene("Still", [](platform::Engine& e) { e.createObject("still"); });
        run_->engine().loadSceneNow("Still");
        for (int i = 0; i < 10; ++i) {
            writeAPurchase(i);
            run_->engine().runFrame();
        }
        store_->commit();
    }

    platform::Engine& engine() { return run_->engine(); }
    platform::SqliteStore& store() { return *store_; }

    // What a purchase writes: the price taken, the goods given, the moment of it.
    void writeAPurchase(std::int64_t n) {
        const auto value = static_cast<std::int32_t>(n & 0xffff);
        store_->setInt("GOLD", 1000 - value);
        store_->setInt("ENERGY", value);
        store_->setInt("PURCHASES", value + 1);
    }

    void waitUntilDurable(std::int64_t frame) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return lastDurable_ >= frame; });
    }

    struct Durable {
        std::int64_t frame;
        Clock::time_point at;
    };
    std::vector<Durable> durable() {
        std::lock_guard lock(mutex_);
        return durable_;
    }

private:
    BenchFolder folder_;
    platform::SqliteStore* store_ = nullptr;
    std::unique_ptr<platform::HeadlessPlatform> run_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Durable> durable_;
    std::int64_t lastDurable_ = 0;
};

void BM_FrameWritingNothing(benchmark::State& state) {
    RunOnAFile run("nothing");
    for (auto _ : state) run.engine().runFrame();
}
BENCHMARK(BM_FrameWritingNothing);

// The frame thread's share only: the writer commits beside it, merging what queues up.
void BM_FrameWritingAPurchase(benchmark::State& state) {
    RunOnAFile run("purchase");
    std::int64_t n = 0;
    for (auto _ : state) {
        run.writeAPurchase(++n);
        run.engine().runFrame();
    }
    state.counters["queued_frames_at_end"] = static_cast<double>(platform::SqliteStore::Testing::queuedFrames(run.store()));
    const std::size_t before = run.store().transactionsCommitted();
    run.store().commit();
    state.counters["frames/transaction"] =
        static_cast<double>(state.iterations()) / static_cast<double>(std::max<std::size_t>(1, before));
}
BENCHMARK(BM_FrameWritingAPurchase);

// The transaction a writing frame used to wait for: the same writes, the same settings.
void BM_DirectSqliteTransaction(benchmark::State& state) {
    BenchFolder folder("direct");
    sqlite3* db = nullptr;
    if (sqlite3_open(folder.file().c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the file");
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE profile_entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) "
                 "WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO profile_entries (key, kind, value) VALUES (?1, 'int', ?2)", -1,
                       &upsert, nullptr);
    const char* keys[] = {"GOLD", "ENERGY", "PURCHASES"};
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const char* key : keys) {
            sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, n);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("the commit failed");
            break;
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_DirectSqliteTransaction);

// From a writing frame's hand-over until its commit is durable, one frame at a time.
void BM_CommitLatency(benchmark::State& state) {
    RunOnAFile run("latency");
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.writeAPurchase(++n);
        run.engine().runFrame();
        run.waitUntilDurable(run.engine().frameCount());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_CommitLatency)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames at 60 Hz for two seconds, writing a purchase each (argument 1) or nothing (0): the
// frame thread's time per frame, the caches cold after each wait as in a game. Writing, it
// counts the frames the writer had not taken when the next frame came, and how long each
// frame's writes took to be durable (a frame merged into a later commit is durable with it).
// Keeping up: nothing queued, every latency below a frame.
void BM_FramesAt60Hz(benchmark::State& state) {
    const bool writing = state.range(0) != 0;
    RunOnAFile run(writing ? "stream" : "still");
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    std::vector<Clock::time_point> handedOver;
    handedOver.reserve(state.max_iterations);
    std::size_t mostQueued = 0;
    const std::int64_t firstFrame = run.engine().frameCount() + 1;
    auto next = Clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        next += kFrame;
        std::this_thread::sleep_until(next);
        const auto start = Clock::now();
        if (writing) {
            mostQueued = std::max(mostQueued, platform::SqliteStore::Testing::queuedFrames(run.store()));
            run.writeAPurchase(++n);
        }
        run.engine().runFrame();
        const auto end = Clock::now();
        handedOver.push_back(end);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    run.store().commit();
    if (!writing) return;

    const std::vector<RunOnAFile::Durable> durable = run.durable();
    double worst = 0, total = 0;
    int late = 0;
    for (std::size_t i = 0; i < handedOver.size(); ++i) {
        const std::int64_t frame = firstFrame + static_cast<std::int64_t>(i);
        auto done = std::find_if(durable.begin(), durable.end(), [&](const auto& d) { return d.frame >= frame; });
        if (done == durable.end()) continue;
        const double ms = std::chrono::duration<double, std::milli>(done->at - handedOver[i]).count();
        worst = std::max(worst, ms);
        total += ms;
        if (ms > 16.667) ++late;
    }
    state.counters["most_queued_frames"] = static_cast<double>(mostQueued);
    state.counters["latency_ms_mean"] = total / static_cast<double>(std::max<std::size_t>(1, handedOver.size()));
    state.counters["latency_ms_worst"] = worst;
    state.counters["frames_later_than_16.7ms"] = late;
}
BENCHMARK(BM_FramesAt60Hz)->Arg(0)->Arg(1)->Iterations(120)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
