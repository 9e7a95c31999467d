#include "tools/explore/Moves.h"

#include <array>
#include <set>
#include <string_view>

#include "profile/SceneNames.h"

namespace explore {

namespace {

// What lets a touch's result show: the prompt runs the game on as long after every touch.
constexpr std::string_view kAfterTouch = "wait 0.2";

// The framework's actions in a level that runs; kills first, since they end missions.
constexpr std::array<std::string_view, 8> kLevelActions{
    "fps kill", "fps kill head", "fps shoot body 20", "fps hurt 60", "fps grenade", "fps zoom on", "fps zoom off",
    "fps select 2"};

std::string afterPrefix(const std::string& line, std::string_view prefix) {
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
}

constexpr std::string_view kChannelWithLinks =
    R"(host send callChannel "{\"channelName\":\"xiaomi\",\"mail\":\"help@frontline.example\",\"moreGames\":true,\"ysclBtn\":true,\"showMail\":true}")";

}  // namespace

std::optional<Move> repeated(const Move& press, const Screen& screen) {
    if (!press.listed) return std::nullopt;
    bool listed = false;
    for (const ScreenButton& button : screen.buttons)
        for (const std::string& line : button.presses) listed = listed || line == press.lines.front();
    if (!listed) return std::nullopt;
    Move again = press;
    again.label = press.label + " x10";
    again.lines.clear();
    for (int i = 0; i < 10; ++i) again.lines.insert(again.lines.end(), press.lines.begin(), press.lines.end());
    return again;
}

void Settings::follow(const Move& move) {
    const std::string& line = move.lines.front();
    if (line.rfind("host video ", 0) == 0) video = afterPrefix(line, "host video ");
    else if (line.rfind("device network ", 0) == 0) network = afterPrefix(line, "device network ");
    else if (line.rfind("device language ", 0) == 0) language = afterPrefix(line, "device language ");
}

std::vector<std::string> defaultBoot() {
    return {"start", "wait until scene " + std::string(scenes::kMainMenuScene)};
}

std::vector<Move> movesOn(const Screen& screen, const Settings& settings, const std::vector<std::string>& boot) {
    std::vector<Move> moves;
    std::set<std::string> pressed;
    for (const ScreenButton& button : screen.buttons)
        for (const std::string& press : button.presses) {
            // Two buttons of one press line are one move: the runner touches the first of them.
            if (!pressed.insert(press).second) continue;
            Move move{.label = afterPrefix(press, "press "), .lines = {press, std::string(kAfterTouch)}, .listed = true};
            for (const std::string& runs : button.presses) move.runs.push_back(afterPrefix(runs, "press "));
            moves.push_back(std::move(move));
        }
    const bool levelRuns = screen.scene == scenes::kGameScene && screen.timeScale > 0;
    if (levelRuns) {
        // Every enemy killed and the end panel let show: a mission won in one move, so that
        // the many wins deep states need cost a move each.
        moves.push_back({.label = "fps win", .lines = {"fps kill", "wait 3"}, .onward = true, .repeatFirst = true});
        for (std::string_view action : kLevelActions)
            moves.push_back({.label = std::string(action), .lines = {std::string(action)}, .onward = action == "fps kill"});
    }
    for (std::string_view answer : {"watched", "failed", "silent"})
        if (answer != settings.video)
            moves.push_back({.label = "host video " + std::string(answer), .lines = {"host video " + std::string(answer)}});
    for (const auto& [callback, text] : std::array<std::pair<std::string_view, std::string_view>, 3>{
             {{"callMsg", "\"reward\""}, {"callFail", "\"closed\""}, {"callChannel", "\"\""}}}) {
        const std::string line = "host send " + std::string(callback) + " " + std::string(text);
        moves.push_back({.label = "host send " + std::string(callback),
                         .lines = {line, std::string(kAfterTouch)},
                         .runs = {"host send " + std::string(callback)}});
    }
    // The channel's information with every control it can show, the links of the main menu's
    // advertising view among them.
    moves.push_back({.label = "host send callChannel links",
                     .lines = {std::string(kChannelWithLinks), std::string(kAfterTouch)},
                     .runs = {"host send callChannel"}});
    for (std::string_view seconds : {"3600", "43200", "86400"})
        moves.push_back({.label = "clock +" + std::string(seconds), .lines = {"device clock +" + std::string(seconds)}});
    const bool offline = settings.network == "none";
    moves.push_back({.label = offline ? "network on" : "network off",
                     .lines = {offline ? "device network wifi" : "device network none"}});
    const bool english = settings.language == "English";
    moves.push_back({.label = english ? "language Chinese" : "language English",
                     .lines = {english ? "device language Chinese" : "device language English"}});
    moves.push_back({.label = "restart", .lines = boot, .restarts = true});
    moves.push_back({.label = "wait 1", .lines = {"wait 1"}, .onlyTime = true});
    moves.push_back({.label = "wait 6", .lines = {"wait 6"}, .onward = !levelRuns, .onlyTime = true});
    return moves;
}

}  // namespace explore
