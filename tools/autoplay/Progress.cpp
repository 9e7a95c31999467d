/*
 * Draws a run's progress to a stream in one of three modes. In Bar mode the same terminal line is
 * rewritten with a carriage return, in Lines mode a full line is written per mission, and Quiet
 * writes nothing. The drawing calls set a flag that tells finish() whether a line is still open,
 * so it belongs after the last of them.
 */
#include "tools/autoplay/Progress.h"

#include <string>

namespace autoplay {

namespace {
constexpr int kBarWidth = 30;
}

void Progress::attempt(std::int32_t run, std::int32_t mission, std::int32_t attempts, std::int32_t day) {
    if (mode_ != Mode::Bar) return;
    // The mission being tried isn't counted as done yet, so the first mission draws an empty bar;
    // missionDone() adds one.
    draw(run, mission - first_, mission, attempts, day);
}

void Progress::draw(std::int32_t run, std::int32_t done, std::int32_t mission, std::int32_t attempts, std::int32_t day) {
    const int span = last_ - first_ + 1;
    // Rounds down: 3 of 10 missions fill 9 of the 30 cells. done must stay within 0 to span, or a
    // string length below would be negative before its cast.
    const int filled = span > 0 ? done * kBarWidth / span : 0;
    // The trailing blanks cover what a longer earlier text left behind, as when the attempt count
    // drops from 10 to 1.
    out_ << "\r  run " << run << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] mission " << mission << "/" << last_
         << ", attempt " << attempts << ", day " << day << "   " << std::flush;
    barDrawn_ = true;
}

void Progress::missionDone(std::int32_t run, const MissionRow& row) {
    if (mode_ == Mode::Bar) draw(run, row.mission - first_ + 1, row.mission, row.attempts, row.day);
    if (mode_ != Mode::Lines) return;
    out_ << "run " << run << ": mission " << row.mission << ": " << row.stars << (row.stars == 1 ? " star" : " stars")
         << ", " << row.attempts << (row.attempts == 1 ? " attempt" : " attempts") << ", day " << row.day << '\n'
         << std::flush;
}

void Progress::runDone(const RunResult& r, std::int32_t done, std::int32_t of) {
    if (mode_ == Mode::Quiet) return;
    if (mode_ == Mode::Bar) {
        const int filled = of > 0 ? done * kBarWidth / of : 0;
        out_ << "\r  runs [" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << done << "/" << of << "   "
             << std::flush;
        barDrawn_ = true;
        return;
    }
    out_ << "run " << r.run << " (seed " << r.seed << "): " << (r.finished ? "finished" : "stuck: " + r.stuck) << ", "
         << r.missions.size() << " missions, " << r.days << " days\n"
         << std::flush;
}

void Progress::finish() {
    // Clearing the flag makes a second call write nothing.
    if (barDrawn_) out_ << '\n';
    barDrawn_ = false;
}

}  // namespace autoplay
