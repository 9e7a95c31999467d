#pragma once

#include "tools/script/ArgumentReader.h"
#include "tools/script/Command.h"

namespace script {

// help [COMMAND]: a first word of a command known where the line is read
Action readHelp(ArgumentReader& reader);
// tree [REF] [--depth N] / tree --fields REF [--depth N]
Action readTree(ArgumentReader& reader);

}  // namespace script
