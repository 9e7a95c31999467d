#pragma once

#include "platform/Engine.h"
#include "tools/script/ArgumentReader.h"
#include "tools/script/Command.h"

namespace script {

// wait until EXPECTATION [within SECONDS]
Action readWaitUntil(ArgumentReader& reader);
Action readCall(ArgumentReader& reader);
Action readPress(ArgumentReader& reader);

}  // namespace script

namespace script {

// `press Type.handler [ARG]`: touches the first on-screen button bound to that handler with
// that argument, which runs all of that button's listeners, as a player's touch does.
void pressButton(platform::Engine& engine, const script::Press& command);
// Why the press would change nothing now, as the game tells it for the listener the press would
// run; nothing when it would act or the line names no pressable button. Asked before the press.
std::optional<platform::NoChangeReason> whyPressWouldDoNothing(platform::Engine& engine,
                                                               const script::Press& command);

// `call Type.operation [ARG...]`: runs a handler or operation of the live instance at once,
// choosing the overload whose argument kind fits the word.
void callOperation(platform::Engine& engine, const script::Call& command);

}  // namespace script
