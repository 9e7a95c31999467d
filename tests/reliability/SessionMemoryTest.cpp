#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>

#include "tools/inspect/ButtonListing.h"
#include "tools/script/GameSession.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"

namespace reliability {
namespace {

// Presses that between them add to every recorder the scenarios search: log lines, host
// commands, sounds, addresses opened, shares and the Android handles a share takes.
constexpr std::array<std::string_view, 6> kRound{"ShareURL",          "_IAPButton",      "_SettingButton",
                                                 "_BackToMainMenu",   "_DailyBonusButton", "_BackToMainMenu"};

// Enough for a panel that a press opens or closes to be up or gone.
constexpr int kFramesAfterPress = 1;

// The main menu of a profile past its first-time reward, played press after press.
class PressingSession {
public:
    PressingSession()
        : session_(std::make_unique<platform::MemoryStore>(), scenes::registerScenes) {
        session_.engine().startApp();
        for (int i = 0; i < 600 && session_.engine().activeSceneName() != scenes::kMainMenuScene; ++i) session_.runFrame();
        session_.runFrames(12);
        press("_CollectFirstTimeRewardButton");
    }

    // Touches the first button on screen bound to that handler, then lets the game run on.
    void press(std::string_view handler) {
        for (platform::Button* button : inspect::ButtonListing::buttons(session_.engine())) {
            if (!inspect::ButtonListing::pressable(*button)) continue;
            for (const platform::ButtonListener& listener : button->listeners)
                if (listener.handler == handler) {
                    button->click();
                    session_.runFrames(kFramesAfterPress);
                    ++presses_;
                    return;
                }
        }
        ADD_FAILURE() << "no button on screen for " << handler << " after " << presses_ << " presses";
        throw std::runtime_error("the presses went astray");
    }
    void pressRounds(std::size_t presses) {
        for (std::size_t i = 0; i < presses; ++i) press(kRound[i % kRound.size()]);
    }

    // What the recorders hold, in entries and in the bytes of their texts.
    struct Retained {
        std::size_t entries = 0, bytes = 0;
    };
    Retained retained() const {
        platform::HeadlessPlatform& p = const_cast<script::GameSession&>(session_).platform();
        Retained r;
        auto texts = [&r](const auto& items, auto bytesOf) {
            r.entries += items.size();
            for (const auto& item : items) r.bytes += bytesOf(item);
        };
        texts(p.log.lines(), [](const std::string& s) { return sizeof s + s.size(); });
        texts(p.host.commands(), [](const platform::HostCommand& c) { return sizeof c + c.method.size() + c.argument.size(); });
        texts(p.engine().sounds(), [](const platform::PlayedSound& s) { return sizeof s + s.clip.size(); });
        texts(p.device.opened(), [](const std::string& s) { return sizeof s + s.size(); });
        texts(p.android.shares(),
              [](const platform::SharedIntent& s) { return sizeof s + s.subject.size() + s.text.size() + s.title.size(); });
        texts(p.analytics.events(), [](const std::string& s) { return sizeof s + s.size(); });
        r.entries += static_cast<std::size_t>(p.android.liveHandles());
        return r;
    }
    std::size_t presses() const { return presses_; }
    script::GameSession& session() { return session_; }

private:
    script::GameSession session_;
    std::size_t presses_ = 0;
};

constexpr std::size_t kFew = 1'000;
constexpr std::size_t kMany = 200'000;
constexpr std::size_t kAFewMegabytes = 3 * 1024 * 1024;

TEST(SessionMemory, TheRecordersHoldAsMuchAfter200000PressesAsAfter1000WithinAFewMegabytes) {
    PressingSession playing;
    playing.pressRounds(kFew);
    const auto few = playing.retained();
    playing.pressRounds(kMany - kFew);
    const auto many = playing.retained();

    ASSERT_EQ(playing.presses(), kMany + 1);
    EXPECT_LT(many.bytes, few.bytes + kAFewMegabytes) << few.bytes << " bytes after " << kFew << " presses";
    EXPECT_LT(many.entries, 2 * 6 * platform::RecentEntries<std::string>::kSearchable + few.entries);
    // What a scenario looks for is still there: the latest of each.
    platform::HeadlessPlatform& p = playing.session().platform();
    EXPECT_EQ(p.engine().sounds().back().clip, "button");
    EXPECT_TRUE(p.android.shareRecord().ever(p.android.shares().back()));
    EXPECT_GT(p.host.commandRecord().recorded(), kMany / 2) << "the record still counts every command";
}

// Under AddressSanitizer freed memory waits in its quarantine, so the resident size says nothing.
// GCC says so with __SANITIZE_ADDRESS__, clang 14 only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CAMPAIGN_UNDER_ASAN 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(CAMPAIGN_UNDER_ASAN)
// The memory the process holds now (VmRSS), in bytes.
std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

// The whole process, not only the recorders: in a child of its own, so that the test process's
// own heap does not count, its resident memory after many presses against after few.
TEST(SessionMemory, TheProcessHoldsAsMuchAfter200000PressesAsAfter1000WithinAFewMegabytes) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(report[0]);
        try {
            PressingSession playing;
            playing.pressRounds(kFew);
            const std::size_t few = residentBytes();
            playing.pressRounds(kMany - kFew);
            const std::size_t many = residentBytes();
            const std::string text = std::to_string(few) + " " + std::to_string(many) + "\n";
            (void)!::write(report[1], text.data(), text.size());
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    ::close(report[1]);
    std::string text;
    char c = 0;
    while (::read(report[0], &c, 1) == 1) text += c;
    ::close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::size_t few = 0, many = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%zu %zu", &few, &many), 2) << text;
    EXPECT_LT(many, few + kAFewMegabytes) << few << " bytes resident after " << kFew << " presses, " << many << " after "
                                          << kMany;
}
#endif

}  // namespace
}  // namespace reliability
