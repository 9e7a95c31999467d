#pragma once

#include "app/scenario/ArgumentReader.h"
#include "app/scenario/Command.h"
#include "app/scenario/Expectation.h"

// The readers of the command forms whose arguments take more than a line to read; the command
// table (app/commands/CommandTable.cpp) names them beside the short ones. Each gets a reader
// placed after the command's words, with the usage set, and throws SyntaxError on a bad line.
namespace scenario {

// device clock YYYY-MM-DD HH:MM:SS / device clock +SECONDS|-SECONDS
Action readDeviceClock(ArgumentReader& reader);
// device timezone +HH:MM|-HH:MM
Action readDeviceTimeZone(ArgumentReader& reader);
// host channel "JSON"|empty|silent
Action readHostChannel(ArgumentReader& reader);
// wait until EXPECTATION [within SECONDS]
Action readWaitUntil(ArgumentReader& reader);
Action readCall(ArgumentReader& reader);
Action readPress(ArgumentReader& reader);
// help [COMMAND]: a first word of a command known where the line is read
Action readHelp(ArgumentReader& reader);
// tree [REF] [--depth N] / tree --fields REF [--depth N]
Action readTree(ArgumentReader& reader);
Action readFpsKill(ArgumentReader& reader);
Action readFpsShoot(ArgumentReader& reader);
Action readFpsAim(ArgumentReader& reader);
Action readFpsLook(ArgumentReader& reader);
Action readFpsWalk(ArgumentReader& reader);

Expectation readFieldValue(ArgumentReader& reader);
Expectation readSent(ArgumentReader& reader);
Expectation readNotSent(ArgumentReader& reader);
Expectation readFpsWeapon(ArgumentReader& reader);

}  // namespace scenario
