#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "tools/explore/Explorer.h"
#include "tools/explore/Report.h"

namespace explore {

struct ExploreOptions {
    SearchOptions search;
    std::optional<std::string> reportFolder;
    int jobs = 1;              // searches at once, each in a process of its own, their findings merged
    double moveSeconds = 10;   // a move longer than this on the machine's clock is a hang
    bool progress = false;     // a line of progress, rewritten in place (for a terminal)
    FileWriter write = writeBesideAndRename;
};

// The most searches at once: past this many a machine only thrashes.
int mostJobs();

// `campaign explore`: searches in processes of their own, shrinks each fault, prints the
// coverage and what is left, and writes the report. 0 when no fault was found, 1 when one was,
// 2 on an error; a search stopped by SIGINT, SIGTERM or SIGHUP writes what it found, marked
// partial, and returns 128 and the signal.
int runExplore(const ExploreOptions& options, std::ostream& out, std::ostream& err);

}  // namespace explore
