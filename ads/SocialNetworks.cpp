/*
 * Opens Android's share sheet with the game's name and store address. start fills both strings
 * through readAppIdentity, shareURL fills them itself if start has not run, and then starts the
 * shareAndroidText coroutine. That coroutine builds a send intent over the Java bridge, wraps it
 * in a chooser and launches it from the current activity. The strings are read only when the
 * coroutine resumes, so they must be set before it starts.
 */
#include "ads/SocialNetworks.h"

#include "platform/AndroidBridge.h"
#include "platform/Engine.h"

namespace ads {

namespace {
constexpr const char* kIntent = "android.content.Intent";
// The engine's Android player class; its static "currentActivity" is the host's activity.
constexpr const char* kPlayerClass = "com.frontline.engine.PlayerActivity";
}  // namespace

void SocialNetworks::start() { readAppIdentity(); }

void SocialNetworks::readAppIdentity() {
    const platform::Device& device = engine().device();
    gameName = device.productName();
    gameURL = storeLinks.appDetailsURL(device.packageId());
}

void SocialNetworks::shareURL() {
    if (engine().device().networkReachability() == platform::NetworkReachability::NotReachable) return;
    // A press before the first frame has not run start yet.
    if (gameURL.empty()) readAppIdentity();
    // The press returns at once; the sheet opens when the frame has ended.
    startRoutine(shareAndroidText());
}

platform::Routine SocialNetworks::shareAndroidText() {
    co_await platform::waitEndOfFrame();
    platform::AndroidBridge& android = engine().android();

    platform::JavaRef intent = android.newObject(kIntent);
    platform::JavaRef actionSend = android.getStatic(kIntent, "ACTION_SEND");
    platform::JavaRef extraSubject = android.getStatic(kIntent, "EXTRA_SUBJECT");
    platform::JavaRef extraText = android.getStatic(kIntent, "EXTRA_TEXT");
    android.call(intent, "setAction", {actionSend});
    android.call(intent, "setType", {std::string("text/plain")});
    android.call(intent, "putExtra", {extraSubject, gameName});
    android.call(intent, "putExtra", {extraText, gameURL});

    // The chooser wraps the finished intent, so the action, type and extras have to be set before
    // this call.
    platform::JavaRef chooser = android.callStatic(kIntent, "createChooser", {intent, std::string("Share Via")});
    platform::JavaRef activity = android.getStatic(kPlayerClass, "currentActivity");
    android.call(activity, "startActivity", {chooser});

    // Hands back the references obtained above, skipping null ones. A reference added to this
    // method belongs in this list too.
    for (platform::JavaRef ref : {activity, chooser, extraText, extraSubject, actionSend, intent})
        if (ref) android.release(ref);
}

void SocialNetworks::bindMembers(platform::Binder<SocialNetworks>& b) {
    b.field("gameName", &SocialNetworks::gameName);
    b.field("gameURL", &SocialNetworks::gameURL);
    b.method("ShareURL", &SocialNetworks::shareURL);
}

}  // namespace ads
