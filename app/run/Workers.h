#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/run/RunScenarios.h"

namespace app {

// Runs the files in up to -j worker processes of this program at once, each taking file after
// file over its channel until none is left: every file already runs in a fresh game, so a
// process of its own changes nothing but the wall time, and a worker costs its start-up once.
// What a file prints is kept and printed to `printed` before its outcome goes to `results`, in
// the order the files were given. 0, or 2 when the workers could not be run.
int runInWorkers(const RunOptions& options, const std::vector<std::string>& files, runner::RunResults& results,
                 std::ostream& printed);

// A worker that runInWorkers started: file after file from its standard input, what each prints
// into the --worker folder, each outcome's JSON line back on its standard output.
int runAsWorker(const RunOptions& options);

}  // namespace app
