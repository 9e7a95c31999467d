#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/ScenarioFileRunner.h"

namespace runner {

// The outcome of one file as one line of JSON (JSON Lines):
//   {"name":FILE,"status":"pass"|"fail"|"error","line":N|null,"message":TEXT,"seconds":S,"frames":F}
std::string jsonLine(const FileOutcome& outcome);
// That line read back; nothing when it is not one.
std::optional<FileOutcome> outcomeFromJson(const std::string& line);

// The outcomes as a JUnit XML report: one test suite, one test case per file with its time,
// a <failure> for a failed expectation and an <error> for an error, each with the FILE:LINE line.
void writeJUnit(const std::vector<FileOutcome>& outcomes, std::ostream& out);

}  // namespace runner
