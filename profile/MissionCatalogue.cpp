/*
 * Holds the campaign's missions twice: a constant table, and a working copy that lookups read.
 * useTable() overwrites the working copy and useFixedTable() restores it from the constant one, so
 * a replacement reaches all(), byNumber() and objectiveText() together, while fixedTable() keeps
 * giving the built-in values. Missions are found by their place in the table, not by their number
 * field. objectiveText() goes through byNumber(), which makes that the one place where a mission
 * number is checked.
 */
#include "profile/MissionCatalogue.h"

#include <array>

namespace profile {

namespace {

// The time objective's text is a display text only: its target time is not the time limit.
constexpr std::array<MissionInfo, 30> kMissions{{
    {1, 100.0F, {ObjectiveKind::Time, 0, {"Target Time: 4:30", "完成时间: 4:30"}},
     {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}}, 8, 150, 5},
    {2, 120.0F, {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}},
     {ObjectiveKind::HeadShots, 3, {"3 HeadShots", "3 次爆头"}}, 8, 170, 7},
    {3, 180.0F, {ObjectiveKind::Time, 0, {"Target Time: 3:30", "完成时间: 3:30"}},
     {ObjectiveKind::HeadShots, 4, {"4 HeadShots", "4 次爆头"}}, 8, 150, 10},
    {4, 240.0F, {ObjectiveKind::Time, 0, {"Target Time: 3:00", "完成时间: 3:00"}},
     {ObjectiveKind::Health, 55, {"Over 55% HP", "剩余 55% 血量"}}, 6, 170, 12},
    {5, 300.0F, {ObjectiveKind::Health, 50, {"Over 50% HP", "剩余 50% 血量"}},
     {ObjectiveKind::HeadShots, 4, {"4 HeadShots", "4 次爆头"}}, 8, 200, 14},
    {6, 360.0F, {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}},
     {ObjectiveKind::HeadShots, 4, {"4 HeadShots", "4 次爆头"}}, 8, 210, 16},
    {7, 420.0F, {ObjectiveKind::Time, 0, {"Target Time: 2:30", "完成时间: 2:30"}},
     {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}}, 10, 220, 18},
    {8, 480.0F, {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 12, 230, 20},
    {9, 480.0F, {ObjectiveKind::Time, 0, {"Target Time: 2:30", "完成时间: 2:30"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 12, 240, 21},
    {10, 480.0F, {ObjectiveKind::Health, 60, {"Over 60% HP", "剩余 60% 血量"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 12, 250, 22},
    {11, 500.0F, {ObjectiveKind::Time, 0, {"Target Time->3:30", "完成时间->3:30"}},
     {ObjectiveKind::Health, 40, {"Over 40% HP", "剩余 40% 血量"}}, 13, 260, 24},
    {12, 510.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 13, 270, 26},
    {13, 520.0F, {ObjectiveKind::Time, 0, {"Target Time->3:30", "完成时间->3:30"}},
     {ObjectiveKind::Health, 40, {"Over 40% HP", "剩余 40% 血量"}}, 13, 280, 28},
    {14, 530.0F, {ObjectiveKind::Time, 0, {"Target Time->4:00", "完成时间->4:00"}},
     {ObjectiveKind::Health, 40, {"Over 40% HP", "剩余 40% 血量"}}, 16, 290, 30},
    {15, 540.0F, {ObjectiveKind::Time, 0, {"Target Time->3:30", "完成时间->3:30"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 13, 300, 32},
    {16, 550.0F, {ObjectiveKind::Time, 0, {"Target Time->3:00", "完成时间->3:00"}},
     {ObjectiveKind::Health, 40, {"Over 40% HP", "剩余 40% 血量"}}, 15, 310, 34},
    {17, 560.0F, {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}},
     {ObjectiveKind::Health, 35, {"Over 35% HP", "剩余 35% 血量"}}, 18, 320, 36},
    {18, 570.0F, {ObjectiveKind::Time, 0, {"Target Time->02:30", "完成时间->2:30"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 14, 330, 38},
    {19, 580.0F, {ObjectiveKind::Time, 0, {"Target Time->02:00", "完成时间->2:00"}},
     {ObjectiveKind::Health, 30, {"Over 30% HP", "剩余 30% 血量"}}, 15, 340, 40},
    {20, 590.0F, {ObjectiveKind::Time, 0, {"Target Time->2:00", "完成时间->2:00"}},
     {ObjectiveKind::HeadShots, 4, {"4 HeadShots", "4 次爆头"}}, 19, 350, 42},
    {21, 600.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::HeadShots, 5, {"5 HeadShots", "5 次爆头"}}, 21, 360, 44},
    {22, 610.0F, {ObjectiveKind::Time, 0, {"Target Time->2:00", "完成时间->2:00"}},
     {ObjectiveKind::Health, 30, {"Over 30% HP", "剩余 30% 血量"}}, 21, 370, 46},
    {23, 620.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::HeadShots, 6, {"6 HeadShots", "6 次爆头"}}, 18, 380, 48},
    {24, 630.0F, {ObjectiveKind::Time, 0, {"Target Time->2:00", "完成时间->2:00"}},
     {ObjectiveKind::Health, 30, {"Over 30% HP", "剩余 30% 血量"}}, 8, 390, 12},
    {25, 640.0F, {ObjectiveKind::Time, 0, {"Target Time->2:00", "完成时间->2:00"}},
     {ObjectiveKind::HeadShots, 6, {"6 HeadShots", "6 次爆头"}}, 15, 400, 52},
    {26, 650.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::Health, 30, {"Over 30% HP", "剩余 30% 血量"}}, 25, 410, 54},
    {27, 660.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::HeadShots, 7, {"7 HeadShots", "7 次爆头"}}, 18, 420, 56},
    {28, 670.0F, {ObjectiveKind::Time, 0, {"Target Time->2:30", "完成时间->2:30"}},
     {ObjectiveKind::Health, 20, {"Over 20% HP", "剩余 20% 血量"}}, 24, 430, 58},
    {29, 700.0F, {ObjectiveKind::Time, 0, {"Target Time->3:30", "完成时间->3:30"}},
     {ObjectiveKind::HeadShots, 8, {"8 HeadShots", "8 次爆头"}}, 24, 450, 60},
    {30, 700.0F, {ObjectiveKind::Time, 0, {"Target Time->3:30", "完成时间->3:30"}},
     {ObjectiveKind::Health, 20, {"Over 20% HP", "剩余 20% 血量"}}, 27, 500, 70},
}};

// The working copy is made from the constant table on the first call, so it is filled even when a
// static initialiser elsewhere asks for it first. The reference lets the use functions assign
// through it.
std::array<MissionInfo, 30>& live() {
    static std::array<MissionInfo, 30> missions = kMissions;
    return missions;
}

}  // namespace

// Looks at the second and third objectives only: the first is the same text for every mission and
// has no kind.
bool MissionInfo::hasObjective(ObjectiveKind kind) const {
    return secondObjective.kind == kind || thirdObjective.kind == kind;
}

// The second objective is asked first, so its threshold wins if a table gives both the same kind.
// In the fixed table mission 1 gives 60 for Health and nothing for HeadShots. Time is not singled
// out: where a mission has it, the result is its stored 0, not nothing.
std::optional<std::int32_t> MissionInfo::thresholdOf(ObjectiveKind kind) const {
    if (secondObjective.kind == kind) return secondObjective.threshold;
    if (thirdObjective.kind == kind) return thirdObjective.threshold;
    return std::nullopt;
}

// A view of the working copy, not a snapshot: a span taken earlier shows the new missions after
// useTable() or useFixedTable().
std::span<const MissionInfo, 30> MissionCatalogue::all() { return live(); }

const std::array<MissionInfo, 30>& MissionCatalogue::fixedTable() { return kMissions; }
// Mission n must stand at index n - 1, since byNumber() does not search. The missions are copied
// but their texts are views, so the characters behind them must outlive the table's use.
void MissionCatalogue::useTable(const std::array<MissionInfo, 30>& missions) { live() = missions; }
void MissionCatalogue::useFixedTable() { live() = kMissions; }

// Gives a copy, so a mission already fetched keeps its numbers when the table is replaced
// afterwards.
std::optional<MissionInfo> MissionCatalogue::byNumber(std::int32_t number) {
    // Checked before the subtraction below: 0 would become -1 and, as a size_t, an index far past
    // the end.
    if (number < 1 || number > kMissionCount) return std::nullopt;
    // Numbers start at 1 and indexes at 0: mission 30 is at index 29.
    return live()[static_cast<std::size_t>(number - 1)];
}

// With the fixed table, mission 4's third line in English is found at index 3 as "Over 55% HP".
// The view returned points at the table's characters, not into the local copy of the mission, so
// it stays valid after the return.
std::optional<std::string_view> MissionCatalogue::objectiveText(std::int32_t mission, ObjectiveLine line, bool chinese) {
    auto info = byNumber(mission);
    // Comes before the choice of line, so mission 31 has no first line either, although that text
    // does not depend on the mission.
    if (!info) return std::nullopt;
    switch (line) {
        case ObjectiveLine::First: return kFirstObjective.in(chinese);
        case ObjectiveLine::Second: return info->secondObjective.text.in(chinese);
        case ObjectiveLine::Third: return info->thirdObjective.text.in(chinese);
    }
    // Reached only when line holds a value outside the three enumerators, as a cast from an
    // integer could give.
    return std::nullopt;
}

}  // namespace profile
