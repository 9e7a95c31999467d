#include "tools/autoplay/Move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tools/script/ScenarioParser.h"

namespace {

using autoplay::Move;
namespace moves = autoplay::moves;

// A move's value is what its recorded line reads back as: otherwise a run and the replay of its
// recording would part ways.
void expectLineReadsBackAsTheMove(const Move& move) {
    SCOPED_TRACE(move.line);
    auto parsed = script::parseLine(move.line, 1);
    ASSERT_TRUE(parsed.ok()) << parsed.error().what;
    ASSERT_TRUE(parsed.value().has_value());
    EXPECT_TRUE(parsed.value()->action == move.action);
}

TEST(Move, EveryKindOfMoveReadsBackFromItsLine) {
    const std::vector<Move> all = {
        moves::start(),
        moves::press("MainMenuManager._PlayButton"),
        moves::press("LevelSelectionManager._LevelButton", "14"),
        moves::press("WeaponShopManager._BuyButton", "DragonOv"),
        moves::answerVideos(true),
        moves::answerVideos(false),
        moves::moveClock(86400),
        moves::select(7),
        moves::zoom(true),
        moves::zoom(false),
        moves::aimAt(script::BodyPart::Head, 12),
        moves::aimAt(script::BodyPart::Body, 6),
        moves::aimAtNothing(),
        moves::look(30, 0.09),
        moves::fire(),
        moves::throwGrenade(),
    };
    for (const Move& m : all) expectLineReadsBackAsTheMove(m);
}

TEST(Move, ALookKeepsTheHundredthItsLineWrites) {
    struct Case {
        double yaw, pitch;
        const char* line;
    };
    const Case cases[] = {
        {24.4612, 0.0789, "fps look 24.46 0.08"},
        {-17.104, -0.004, "fps look -17.10 0.00"},  // no "-0.00"
        {0.125, -0.375, "fps look 0.12 -0.38"},     // exact halves to even, as printf has them
        {179.999, -89.995, "fps look 180.00 -90.00"},
        {0.005, 2.675, "fps look 0.01 2.67"},  // just above and just below a half in binary
        {1.005, -0.005, "fps look 1.00 -0.01"},
        {1e-9, 0, "fps look 0.00 0.00"},
    };
    for (const Case& c : cases) {
        const Move m = moves::look(c.yaw, c.pitch);
        EXPECT_EQ(m.line, c.line);
        expectLineReadsBackAsTheMove(m);
    }
}

// The rounding agrees with the formatting the recording's lines had before moves were values,
// on values right at, just off and far from the halves of a hundredth.
TEST(Move, ALookRoundsAsPrintfDoesOnValuesNearHalves) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double k = static_cast<double>(static_cast<std::int64_t>(random() % 36000) - 18000);
        double v = (k + 0.5) / 100;
        for (int steps = static_cast<int>(random() % 5) - 2; steps != 0; steps += steps > 0 ? -1 : 1)
            v = std::nextafter(v, steps > 0 ? 1e9 : -1e9);
        if (i % 4 == 0) v = static_cast<double>(random() % 3600001) / 10000 - 180;
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
        ASSERT_EQ(moves::look(v, 0).line, std::string("fps look ") + text + " 0.00") << std::hexfloat << v;
    }
}

}  // namespace
