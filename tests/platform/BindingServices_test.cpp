/*
 * Builds an engine by hand from one instance of each platform service, then checks that it uses
 * those very objects and that a host's answer reaches a component. A command goes straight to the
 * host, which answers inside the call; the engine holds the answer until runFrame() passes it to
 * the handler bound as callMsg.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/BindingServices.h"
#include "platform/ClassBinding.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/Recorders.h"
#include "platform/store/MemoryStore.h"

namespace {

using platform::Engine;

// Answers every command at once with its own argument, as a host whose answer is ready.
class EchoHost : public platform::AnsweringHost {
public:
    platform::HostCallResult call(std::string_view, std::string_view argument) override {
        answer("callMsg", argument);
        return {};
    }
    bool answers() const { return canAnswer(); }
};

class Receiver : public platform::Component {
    CAMPAIGN_COMPONENT(Receiver)
public:
    std::vector<std::string> heard;
    void onMessage(const std::string& text) { heard.push_back(text); }
    // The name sent by the host is looked up in this table, so the handler itself can be called
    // something else.
    static void bindMembers(platform::Binder<Receiver>& b) { b.method("callMsg", &Receiver::onMessage); }
};

struct Binding {
    platform::MemoryStore store;
    EchoHost host;
    platform::HeadlessDevice device;
    platform::MemoryLog log;
    platform::RecordingAnalytics analytics;
    platform::ScriptedRandom random;
    platform::HeadlessAndroid android;
};

TEST(BindingServices, TheEngineUsesEachServiceAndTheHostAnswersItsReceiverNextFrame) {
    // Declared before the engine so that it is destroyed after it: the engine refers to these
    // members and does not copy them, as the address checks below show.
    Binding b;
    EXPECT_FALSE(b.host.answers());
    b.host.call("early", "before any engine");  // no one to answer yet: dropped, not a crash

    std::unique_ptr<Engine> engine =
        platform::makeEngine({b.store, b.host, b.device, b.log, b.analytics, b.random, b.android});
    EXPECT_TRUE(b.host.answers());
    EXPECT_EQ(&engine->host(), &b.host);
    EXPECT_EQ(&engine->store(), &b.store);
    EXPECT_EQ(&engine->device(), &b.device);
    EXPECT_EQ(&engine->log(), &b.log);
    EXPECT_EQ(&engine->analytics(), &b.analytics);
    EXPECT_EQ(&engine->random(), &b.random);
    EXPECT_EQ(&engine->android(), &b.android);

    Receiver* receiver = nullptr;
    engine->registerScene("S", [&](Engine& e) {
        receiver = &e.createObject(std::string(platform::kHostReceiverObject)).addComponent<Receiver>();
    });
    engine->loadSceneNow("S");
    ASSERT_NE(receiver, nullptr);
    engine->host().call("ADShowVideo", "reward");
    EXPECT_TRUE(receiver->heard.empty()) << "an answer arrives with the next frame, never inside the call";
    engine->runFrame();
    // Only "reward" is heard, so the answer given before the engine existed was not kept for
    // later.
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"reward"});
}

}  // namespace
