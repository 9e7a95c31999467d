#pragma once

#include <string_view>

#include "platform/Services.h"

namespace platform {

class Engine;

// A host activity that answers some commands later, as the Android host does: each answer is an
// engine message to the game's receiver object (kHostReceiverObject), delivered at the start of
// the next frame.
class AnsweringHost : public HostActivity {
public:
    // The engine whose receiver gets the answers; until it is set there is no one to answer.
    void answerInto(Engine& engine) { engine_ = &engine; }

protected:
    bool canAnswer() const { return engine_ != nullptr; }
    // Sends one answer: the receiver's handler and its text. Nothing without an engine.
    void answer(std::string_view handler, std::string_view text) const;

private:
    Engine* engine_ = nullptr;
};

}  // namespace platform
