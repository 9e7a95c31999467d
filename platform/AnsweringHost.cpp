/*
 * Turns a host's answer into an engine message, copying both views into strings of its own.
 */
#include "platform/AnsweringHost.h"

#include <string>

#include "platform/Engine.h"

namespace platform {

void AnsweringHost::answer(std::string_view handler, std::string_view text) const {
    if (engine_) engine_->postMessage(std::string(kHostReceiverObject), std::string(handler), std::string(text));
}

}  // namespace platform
