#pragma once

#include "tools/script/ArgumentReader.h"
#include "tools/script/Command.h"
#include "tools/script/Expectation.h"

// The readers of the expectations whose arguments take more than a line to read; the command
// table (tools/script/CommandTable.cpp) names them beside the short ones, and each group of
// commands declares its own readers beside its runners. Each gets a reader placed after the
// command's words, with the usage set, and throws SyntaxError on a bad line.
namespace script {

Expectation readFieldValue(ArgumentReader& reader);
Expectation readSent(ArgumentReader& reader);
Expectation readNotSent(ArgumentReader& reader);
Expectation readFpsWeapon(ArgumentReader& reader);

}  // namespace script
