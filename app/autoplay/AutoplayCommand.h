#pragma once

#include <ostream>
#include <string>

#include "tools/autoplay/AutoplayOptions.h"

namespace autoplay {

// `campaign autoplay`: plays the runs the options ask for, shows their progress, writes the
// report and the recording, and prints a summary. 0 when every run finished what it was asked
// to, 1 when one got stuck (its reason printed), 2 on an error.
int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

// "A-B" or "A" into the options' missions; false for anything else or outside 1 to 30.
bool parseMissions(const std::string& text, AutoplayOptions& options);

}  // namespace autoplay
