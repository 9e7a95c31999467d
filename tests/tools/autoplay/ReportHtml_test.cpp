#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tools/autoplay/ReportHtml.h"

namespace {

using autoplay::AttemptRow;
using autoplay::MissionRow;
using autoplay::RunResult;

// A run that completed missions 1 to stuckAt-1, each at the first attempt, then failed its
// stuck mission `failures` times (all died but the last, out of time).
RunResult stuckRun(std::int32_t stuckAt, std::int32_t failures) {
    RunResult r;
    r.run = 1;
    r.seed = 1;
    r.strategy = "none";
    r.stuck = "mission " + std::to_string(stuckAt) + " failed " + std::to_string(failures) + " times";
    r.stuckMission = stuckAt;
    r.days = 1;
    for (std::int32_t m = 1; m < stuckAt; ++m) {
        MissionRow row;
        row.mission = m;
        row.attempts = 1;
        row.stars = 3;
        row.cashAfter = 100 * m;
        row.goldAfter = 10 * m;
        row.energyAfter = 80 - 5 * m;
        row.hitPointsLeft = 50;
        row.playMinutes = 0.4;
        r.missions.push_back(row);
        r.attempts.push_back({m, 1, false, "completed", 5, 50, 3, 1});
    }
    for (std::int32_t a = 1; a <= failures; ++a)
        r.attempts.push_back({stuckAt, a, false, a == failures ? "out_of_time" : "died", 4, 0, 1, 0});
    return r;
}

std::string reportOf(const std::vector<RunResult>& runs, std::int32_t last) {
    autoplay::AutoplayOptions o;
    o.firstMission = 1;
    o.lastMission = last;
    return autoplay::reportHtml(runs, o, {{"defaults", tuning::Tuning::defaults()}});
}

// The SVG of the chart whose title starts with `title`.
std::string chart(const std::string& html, const std::string& title) {
    const std::size_t at = html.find("<title>" + title);
    if (at == std::string::npos) return {};
    const std::size_t begin = html.rfind("<svg", at);
    return html.substr(begin, html.find("</svg>", at) - begin);
}

std::vector<std::string> all(const std::string& text, const std::string& pattern) {
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back(it->size() > 1 ? (*it)[1].str() : it->str());
    return out;
}

TEST(Report, AStuckRunsCurrencyLinesEndAtItsMissionWhichIsMarked) {
    const std::string html = reportOf({stuckRun(4, 12)}, 10);
    for (const char* title : {"Cash after", "Gold after", "Energy after"}) {
        SCOPED_TRACE(title);
        const std::string svg = chart(html, title);
        ASSERT_FALSE(svg.empty());
        // Missions 1-3 completed: three points, none at 0 for the missions never reached.
        const std::vector<std::string> lines = all(svg, "<polyline points=\"([^\"]*)\"");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(all(lines[0], "[0-9.]+,[0-9.]+").size(), 3u) << lines[0];
        EXPECT_EQ(all(svg, "class=\"mark\"").size(), 1u);
        EXPECT_NE(svg.find("a run stuck here"), std::string::npos);
    }
}

TEST(Report, AStuckRunsFailedAttemptsShowAtItsMission) {
    const std::string html = reportOf({stuckRun(4, 12)}, 10);
    // Attempts per mission: 1, 1, 1, then the twelve at mission 4 (the tallest bar).
    const std::string attempts = chart(html, "Attempts per mission");
    const std::vector<std::string> heights = all(attempts, "<rect x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"[0-9.]+\" height=\"([0-9.]+)\" fill=\"#b23b3b\"");
    ASSERT_EQ(heights.size(), 10u);
    EXPECT_GT(std::stod(heights[3]), 11 * std::stod(heights[0]));
    EXPECT_EQ(std::stod(heights[4]), 0);
    // Failed attempts: eleven died and one out of time, at mission 4 alone.
    const std::string failed = chart(html, "Failed attempts per mission");
    const std::vector<std::string> died = all(failed, "height=\"([0-9.]+)\" fill=\"#b23b3b\"");
    const std::vector<std::string> late = all(failed, "height=\"([0-9.]+)\" fill=\"#e08a2c\"");
    // The bars, then the legend's swatch.
    ASSERT_EQ(died.size(), 11u);
    ASSERT_EQ(late.size(), 11u);
    EXPECT_NEAR(std::stod(died[3]) / std::stod(late[3]), 12.0, 0.2);
    for (std::size_t m = 0; m < 10; ++m)
        if (m != 3) {
            EXPECT_EQ(std::stod(died[m]), 0) << m + 1;
        }
    // The table says where it stopped and after how many attempts.
    EXPECT_NE(html.find("stuck after 12 attempts"), std::string::npos);
    EXPECT_NE(html.find("Days to finish: no run finished"), std::string::npos);
}

TEST(Report, EveryMissionHasATickAndEveryLegendIsUnderItsPlot) {
    RunResult a = stuckRun(31, 0), b = stuckRun(24, 3);
    a.finished = true;
    a.stuck.clear();
    a.stuckMission = 0;
    b.run = 2;
    const std::string html = reportOf({a, b}, 30);
    const std::string cash = chart(html, "Cash after");
    for (int m = 1; m <= 30; ++m)
        EXPECT_NE(cash.find("text-anchor=\"middle\">" + std::to_string(m) + "</text>"), std::string::npos) << m;
    // Two runs: the band and the whiskers are named, as is the line or the bars.
    for (const char* title : {"Cash after", "Stars per mission", "Play minutes", "Hit points left"}) {
        const std::string svg = chart(html, title);
        EXPECT_NE(svg.find(">p10–p90 of the runs<"), std::string::npos) << title;
        EXPECT_NE(svg.find(">p50 (median of the runs)<"), std::string::npos) << title;
    }
    // In every chart, each legend's text sits below the x axis, where no data is drawn.
    std::size_t charts = 0;
    for (std::size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1), ++charts) {
        const std::string svg = html.substr(at, html.find("</svg>", at) - at);
        const std::vector<std::string> axis = all(svg, "<line x1=\"[0-9.]+\" y1=\"([0-9.]+)\" x2=\"[0-9.]+\" y2=\"[0-9.]+\" class=\"a\"/>\n<text x=\"[0-9.]+\" y=\"[0-9.]+\" text-anchor=\"middle\">[^<]*</text>\n<text transform");
        ASSERT_EQ(axis.size(), 1u) << svg.substr(0, 200);
        for (const std::string& y : all(svg, "<text x=\"[0-9.]+\" y=\"([0-9.]+)\" class=\"legend\">"))
            EXPECT_GT(std::stod(y), std::stod(axis[0]) + 20) << svg.substr(0, 200);
    }
    EXPECT_GE(charts, 9u);
}

}  // namespace
