#pragma once

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/runner/ScenarioFileRunner.h"

namespace runner {

// How the outcomes are shown and reported, whoever ran the files.
struct Reporting {
    bool json = false;                     // a JSON line per file instead of the text line
    bool verbose = false;                  // each file's time and frames under its line
    std::optional<std::string> junitPath;  // a JUnit XML report
    std::optional<std::string> suiteName;  // its suite's name
    std::optional<int> durations;          // the slowest files, this many, after the closing line
};

// Prints the outcomes as they come in, in the order of the files, then the closing line
// "N passed, M failed" (with --json a summary line, the closing line then to `human` as well).
class RunResults {
public:
    RunResults(const Reporting& reporting, std::ostream& out, std::ostream& human = std::cerr)
        : reporting_(reporting), out_(out), human_(human) {}

    void add(const FileOutcome& outcome);
    // Prints the closing line; the exit status: 2 when any file stopped on an error, else 1 when
    // an expectation failed, else 0.
    int close();
    // The JUnit report of the outcomes, its suite named by the reporting and started now.
    void writeJUnit(std::ostream& out) const;

private:
    const Reporting& reporting_;
    std::ostream& out_;
    std::ostream& human_;
    std::vector<FileOutcome> outcomes_;
};

// The outcome's line from its parts: "PASS FILE", "FILE:LINE: MESSAGE", "FILE:LINE: error:
// MESSAGE" or "FILE: error: MESSAGE".
std::string outcomeLine(const FileOutcome& outcome);

}  // namespace runner
