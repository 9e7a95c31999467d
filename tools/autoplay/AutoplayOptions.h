#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace autoplay {

struct AutoplayOptions {
    std::string strategy = "balanced";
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
};

}  // namespace autoplay
