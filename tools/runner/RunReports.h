#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/runner/ScenarioFileRunner.h"

namespace runner {

// The outcome of one file as one line of JSON (JSON Lines):
//   {"kind":"file","name":FILE,"status":"pass"|"fail"|"error","line":N|null,"message":TEXT,"seconds":S,"frames":F}
std::string jsonLine(const FileOutcome& outcome);
// That line read back; nothing when it is not one.
std::optional<FileOutcome> outcomeFromJson(const std::string& line);

// The closing line of a run as JSON, a kind of its own beside the files' lines:
//   {"kind":"summary","passed":P,"failed":F,"errors":E,"status":S}  (failed counts the errors too)
std::string jsonSummary(int passed, int failed, int errors, int status);

// Where and when a JUnit report's suite ran.
struct JUnitSuite {
    std::string name = "campaign run";
    std::string timestamp;  // "YYYY-MM-DDTHH:MM:SS", UTC
    std::string hostname;
};
// The suite of a run that starts now on this machine.
JUnitSuite junitSuiteNow(std::string name);

// The outcomes as a JUnit XML report: one test suite, one test case per file (named by its path,
// its class the file's folder) with its time, a <failure> for a failed expectation and an <error>
// for an error, each with the FILE:LINE line and file and line attributes. Any bytes a name holds
// make valid XML: what is not UTF-8 or not allowed in XML becomes U+FFFD.
void writeJUnit(const std::vector<FileOutcome>& outcomes, const JUnitSuite& suite, std::ostream& out);
void writeJUnit(const std::vector<FileOutcome>& outcomes, std::ostream& out);

}  // namespace runner
