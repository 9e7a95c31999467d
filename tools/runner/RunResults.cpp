/*
 * Prints outcomes as they arrive and keeps a copy of each for what comes at the end. After the
 * last add, close works out the totals and the exit status, and writeJUnit reports the same list.
 * The Reporting is held by reference, so it must outlive the RunResults.
 */
#include "tools/runner/RunResults.h"

#include <algorithm>
#include <cstdio>

#include "tools/runner/RunReports.h"

namespace runner {

namespace {

std::string secondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

}  // namespace

void RunResults::add(const FileOutcome& outcome) {
    if (reporting_.json) {
        out_ << jsonLine(outcome) << '\n';
    } else {
        out_ << outcome.line << '\n';
        if (reporting_.verbose) out_ << "  " << secondsText(outcome.seconds) << " s, " << outcome.frames << " frames\n";
    }
    // Flushed per file, so a reader of a pipe sees each result at once.
    out_ << std::flush;
    outcomes_.push_back(outcome);
}

int RunResults::close() {
    int passed = 0, failed = 0, errors = 0;
    for (const FileOutcome& o : outcomes_) {
        if (o.verdict == Verdict::Pass) ++passed;
        else ++failed;
        // Errors are also in `failed`: three passes, a failure and an error give "3 passed, 2
        // failed" and status 2.
        errors += o.verdict == Verdict::Error;
    }
    const int status = errors > 0 ? 2 : failed > 0 ? 1 : 0;
    const std::string closing = std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n";
    if (reporting_.json) {
        out_ << jsonSummary(passed, failed, errors, status) << '\n' << std::flush;
        // Goes to the other stream so that `out_` holds nothing but JSON lines.
        human_ << closing << std::flush;
    } else {
        out_ << closing << std::flush;
    }
    if (reporting_.durations) {
        std::vector<const FileOutcome*> slowest;
        for (const FileOutcome& o : outcomes_) slowest.push_back(&o);
        // Stable, so files with equal times stay in the order they were added.
        std::stable_sort(slowest.begin(), slowest.end(), [](auto* a, auto* b) { return a->seconds > b->seconds; });
        slowest.resize(std::min(slowest.size(), static_cast<std::size_t>(*reporting_.durations)));
        std::ostream& to = reporting_.json ? human_ : out_;
        to << "slowest " << slowest.size() << (slowest.size() == 1 ? " file:\n" : " files:\n");
        for (const FileOutcome* o : slowest) to << "  " << secondsText(o->seconds) << " s  " << o->file << '\n';
        to << std::flush;
    }
    return status;
}

void RunResults::writeJUnit(std::ostream& out) const {
    // Qualified because the member of the same name hides the free function.
    runner::writeJUnit(outcomes_, junitSuiteNow(reporting_.suiteName.value_or("campaign run")), out);
}

std::string outcomeLine(const FileOutcome& o) {
    if (o.verdict == Verdict::Pass) return "PASS " + o.file;
    if (!o.lineNumber) return o.file + ": error: " + o.message;
    return o.file + ":" + std::to_string(*o.lineNumber) + ": " + (o.verdict == Verdict::Error ? "error: " : "") + o.message;
}

}  // namespace runner
