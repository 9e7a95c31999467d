#pragma once

#include <string_view>

#include "app/scenario/ArgumentReader.h"
#include "app/scenario/Command.h"
#include "app/scenario/Expectation.h"

// The parsers of the command groups. Each gets a reader placed after the
// command's first word (`word`) and throws SyntaxError on a bad line.
namespace scenario {

Action parseProfileCommand(ArgumentReader& reader);
Action parseDeviceCommand(ArgumentReader& reader);
Action parseRandomCommand(ArgumentReader& reader);
Action parseHostCommand(ArgumentReader& reader);
Action parseSceneCommand(std::string_view word, ArgumentReader& reader);    // set show hide enable disable
Action parseRunningCommand(std::string_view word, ArgumentReader& reader);  // start load frame-step wait frames call press
Action parsePromptCommand(std::string_view word, ArgumentReader& reader);   // screen help
Action parseFpsAction(ArgumentReader& reader);
Action parseExpectCommand(ArgumentReader& reader);

// The part of `expect` after the word itself; `lead` ("expect", "wait until")
// is what usage hints start with.
Expectation parseExpectation(ArgumentReader& reader, std::string_view lead);

}  // namespace scenario
