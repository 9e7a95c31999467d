#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions {
    std::string strategy = "survival";
    std::int32_t firstMission = 1, lastMission = 30;
    std::optional<std::int32_t> days;  // a limit on the days played
    std::uint64_t seed = 1;
    bool noVideos = false;
    std::int32_t runs = 1;
    std::int32_t jobs = 1;
    std::optional<std::filesystem::path> reportFolder;
    std::optional<std::filesystem::path> recordPath;
    std::optional<std::filesystem::path> profilePath;
    bool quiet = false;
    std::string player = "average";               // a player model of the tuning
    std::optional<std::filesystem::path> tuningPath;
    std::optional<std::int32_t> missionsPerDay;   // pacing: missions a day, then the next day
    std::int32_t sessionsPerDay = 1;              // ... spread over this many starts of the app
    bool printTuning = false;
    std::optional<std::filesystem::path> comparePath;
    std::optional<std::string> sweep;             // KEY=V1,V2,... or KEY=FROM:TO:STEP
    std::int32_t shard = 1, shards = 1;           // plays the shard-th of `shards` shares of the runs
    std::vector<std::filesystem::path> mergeFolders;
};

}  // namespace autoplay
