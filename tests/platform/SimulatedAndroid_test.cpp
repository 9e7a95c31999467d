/*
 * Plays the Java calls that open a share sheet against a simulated Android and checks when they
 * count as a share. Each object or static value is a handle; the intent is filled through its
 * handle, wrapped in a chooser and given to the activity, and only then does shared() report the
 * result. Handles must be given back, and one given back too early breaks the chain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SimulatedAndroid.h"

namespace {

using platform::JavaRef;
using platform::SharedIntent;

class Recording : public platform::SimulatedAndroid {
public:
    std::vector<SharedIntent> shares;

protected:
    void shared(const SharedIntent& share) override { shares.push_back(share); }
};

// How a share sheet is opened, step by step as the game does it; each case changes one step.
struct ShareSteps {
    // The defaults describe the sequence that does share, so a case names only what it changes.
    // The last member is the expected outcome and not a step.
    const char* what;
    const char* action = "ACTION_SEND";
    const char* activityField = "currentActivity";
    bool throughChooser = true;
    bool releaseIntentFirst = false;
    bool shares = true;
};

void openShareSheet(Recording& android, const ShareSteps& steps) {
    constexpr const char* kIntent = "android.content.Intent";
    JavaRef intent = android.newObject(kIntent);
    android.call(intent, "setAction", {android.getStatic(kIntent, steps.action)});
    android.call(intent, "setType", {std::string("text/plain")});
    android.call(intent, "putExtra", {android.getStatic(kIntent, "EXTRA_SUBJECT"), std::string("Frontline")});
    android.call(intent, "putExtra", {android.getStatic(kIntent, "EXTRA_TEXT"), std::string("https://x.example")});
    JavaRef chooser = android.callStatic(kIntent, "createChooser", {intent, std::string("Share Via")});
    // The chooser still depends on the intent it wraps: with the intent's handle gone, starting
    // the chooser shares nothing.
    if (steps.releaseIntentFirst) android.release(intent);
    JavaRef activity = android.getStatic("com.unity3d.player.UnityPlayer", steps.activityField);
    android.call(activity, "startActivity", {steps.throughChooser ? chooser : intent});
}

TEST(SimulatedAndroid, OnlyTheActivityStartingAChooserOfASendIntentShares) {
    const ShareSteps cases[] = {
        {.what = "the game's share"},
        {.what = "a view intent", .action = "ACTION_VIEW", .shares = false},
        {.what = "started on another object", .activityField = "otherField", .shares = false},
        {.what = "the intent started without a chooser", .throughChooser = false, .shares = false},
        {.what = "the intent released before the chooser starts", .releaseIntentFirst = true, .shares = false},
    };
    for (const ShareSteps& steps : cases) {
        SCOPED_TRACE(steps.what);
        // A new instance for each case, so no share or handle is left over from the one before.
        Recording android;
        openShareSheet(android, steps);
        if (steps.shares) {
            ASSERT_EQ(android.shares.size(), 1u);
            // The three parts come from different calls: the subject and the text from the two
            // putExtra calls, the title from createChooser.
            EXPECT_EQ(android.shares[0], (SharedIntent{"Frontline", "https://x.example", "Share Via"}));
        } else {
            EXPECT_TRUE(android.shares.empty());
        }
    }
}

// A handle given back is gone: calls on it do nothing, and only the handles still held count.
TEST(SimulatedAndroid, ReleasedHandlesAreForgotten) {
    Recording android;
    JavaRef intent = android.newObject("android.content.Intent");
    JavaRef send = android.getStatic("android.content.Intent", "ACTION_SEND");
    // The static value takes up a handle just as the new object does, hence two.
    EXPECT_EQ(android.liveHandles(), 2);
    EXPECT_NE(intent.id, send.id);
    android.release(intent);
    android.release(send);
    android.release(JavaRef{});  // the null handle, as the game may give back an unset one
    EXPECT_EQ(android.liveHandles(), 0);
    EXPECT_FALSE(android.call(intent, "setAction", {std::string("ACTION_SEND")}));
    // A released handle is refused as an argument too. The result is a null handle, so the count
    // below stays at 0.
    EXPECT_FALSE(android.callStatic("android.content.Intent", "createChooser", {intent}));
    EXPECT_EQ(android.liveHandles(), 0);
}

}  // namespace
