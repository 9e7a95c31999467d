#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace profile {

enum class ObjectiveKind { Time, Health, HeadShots };
enum class ObjectiveLine { First, Second, Third };

struct LocalisedText {
    std::string_view english;
    std::string_view chinese;

    std::string_view in(bool chinese) const { return chinese ? this->chinese : english; }
};

struct Objective {
    ObjectiveKind kind;
    std::int32_t threshold;  // hit points or head shots at least; 0 for Time
    LocalisedText text;
};

struct MissionInfo {
    std::int32_t number;  // 1 to 30
    float timeLimit;      // seconds of game time
    Objective secondObjective;
    Objective thirdObjective;
    std::int32_t enemyTotal;
    std::int32_t cashReward;
    std::int32_t goldReward;

    bool hasObjective(ObjectiveKind kind) const;
    // The threshold of the Health or HeadShots objective, nothing when the mission has none.
    std::optional<std::int32_t> thresholdOf(ObjectiveKind kind) const;
};

// The thirty missions of the campaign, fixed in the program.
class MissionCatalogue {
public:
    static constexpr std::int32_t kMissionCount = 30;
    static constexpr LocalisedText kFirstObjective{"Mission Complete", "完成任务"};

    static std::span<const MissionInfo, 30> all();
    // The missions built into the program.
    static const std::array<MissionInfo, 30>& fixedTable();
    // Plays with these missions instead, until useFixedTable (a tuned run sets them at its start).
    static void useTable(const std::array<MissionInfo, 30>& missions);
    static void useFixedTable();
    static std::optional<MissionInfo> byNumber(std::int32_t number);
    // The line as shown, in Chinese when chinese is true; nothing outside 1 to 30.
    static std::optional<std::string_view> objectiveText(std::int32_t mission, ObjectiveLine line, bool chinese);
};

}  // namespace profile
