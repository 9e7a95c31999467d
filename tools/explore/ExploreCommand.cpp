/*
 * Runs the searches of one command, in this process for a single job or in forked children for
 * more, and reports what they found. A child hands its findings over as a text file, written by
 * serialize and read back by deserialize, so the two must change together: a record is a line, its
 * first letter tells its kind, and control characters part its fields. The parent starts all
 * children, then collects them in job order, so the merged result does not depend on which ended
 * first. Faults are shrunk after the merge, when those of the same kind have become one.
 */
#include "tools/explore/ExploreCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iomanip>
#include <sstream>
#include <vector>

#include "tools/explore/Report.h"

namespace explore {

namespace {

// Separators no line of the explorer's own holds.
constexpr char kField = '\x1f', kItem = '\x1e', kPart = '\x1d', kLine = '\x1c';

// Empty parts in the middle are kept: "a,,b" split at the comma gives "a", "" and "b". An empty
// text gives no parts at all.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline drops an empty part at the end, so it is added here. Without it the record of a
    // scene with no handlers would come back one field short, and reading that field would throw.
    if (!text.empty() && text.back() == by) parts.emplace_back();
    return parts;
}

// An empty list and a list of one empty string both become an empty text, which split turns back
// into an empty list.
std::string join(const std::vector<std::string>& parts, char by) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? std::string(1, by) : std::string()) + parts[i];
    return text;
}

// A move becomes four parts: its label, its lines, the handlers it runs, and two digits for listed
// and onward, "10" being listed but not onward. The separators nest, moves outside, parts within,
// lines innermost, so each level can be split by itself. pathOf reads the same layout.
std::string movesText(const Path& path) {
    std::vector<std::string> moves;
    for (const Move& m : path)
        moves.push_back(m.label + kPart + join(m.lines, kLine) + kPart + join(m.runs, kLine) + kPart + (m.listed ? "1" : "0") +
                        (m.onward ? "1" : "0"));
    return join(moves, kItem);
}

Path pathOf(const std::string& text) {
    Path path;
    if (text.empty()) return path;
    for (const std::string& item : split(text, kItem)) {
        const std::vector<std::string> parts = split(item, kPart);
        // An item that does not have the four parts movesText writes is left out of the path.
        if (parts.size() != 4) continue;
        Move m;
        m.label = parts[0];
        m.lines = split(parts[1], kLine);
        if (!parts[2].empty()) m.runs = split(parts[2], kLine);
        m.listed = parts[3].size() > 0 && parts[3][0] == '1';
        m.onward = parts[3].size() > 1 && parts[3][1] == '1';
        path.push_back(std::move(m));
    }
    return path;
}

// A search in a child process; its findings come back through a file.
pid_t searchInChild(const SearchOptions& options, const std::string& file) {
    // The child starts with a copy of the parent's memory, unwritten output included, so the
    // buffer is emptied before the fork.
    std::cout.flush();
    const pid_t child = fork();
    // The parent leaves here with the child's process id, or with -1 when no child could be
    // started; everything below runs in the child.
    if (child != 0) return child;
    // A search that hangs in a move ends itself well after its budget: the parent reports it.
    if (!options.moves) alarm(static_cast<unsigned>(options.seconds * 2) + 60);
    int status = 0;
    try {
        std::ofstream out(file, std::ios::binary);
        // The search is over before the first byte is written, so a child killed during it leaves
        // no findings in its file.
        out << serialize(search(options));
        // Closing pushes out what is still buffered, so that a failed write, as on a full disk,
        // shows in the test that follows.
        out.close();
        status = out.fail() ? 3 : 0;
    } catch (...) {
        // No exception may leave the child's code: it would unwind into runExplore, and the child
        // would go on as a second parent.
        status = 3;
    }
    // Ends the child without running the exit handlers and static destructors it shares with the
    // parent by the fork.
    std::_Exit(status);
}

// Gives a job its own seed. Every step can be undone modulo 2^64, so two jobs of one run never get
// the same seed. Job 0 is mixed too, so its seed is in general not the one given. The crash
// message calls this again and relies on the same answer.
std::uint64_t seedOf(std::uint64_t seed, int job) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(job);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return z ^ (z >> 27);
}

}  // namespace

std::string serialize(const SearchResult& r) {
    std::ostringstream out;
    for (const auto& [scene, handlers] : r.handlers) out << 'H' << kField << scene << kField << join(handlers, kItem) << '\n';
    for (const auto& [key, path] : r.reached) out << 'R' << kField << key.first << kField << key.second << kField << movesText(path) << '\n';
    for (const auto& key : r.unreplayed) out << 'U' << kField << key.first << kField << key.second << '\n';
    for (const auto& [key, screen] : r.shown) out << 'S' << kField << key.first << kField << key.second << kField << screen << '\n';
    for (const auto& [screen, scene] : r.screens) out << 'N' << kField << screen << kField << scene << '\n';
    for (const auto& [ends, label] : r.edges) out << 'E' << kField << ends.first << kField << ends.second << kField << label << '\n';
    for (const Fault& f : r.faults) {
        std::string what = f.what;
        // A newline would end the record early, so it travels as the part separator, and
        // deserialize turns it back. The path has a field of its own, so its part separators do
        // not get mixed up with these.
        for (char& c : what) c = c == '\n' ? kPart : c;
        out << 'F' << kField << what << kField << movesText(f.path) << '\n';
    }
    // Seventeen significant digits bring a double back exactly as it was.
    out << 'C' << kField << r.moves << kField << r.replayedLines << kField << r.states << kField << std::setprecision(17)
        << r.seconds << '\n';
    return out.str();
}

// Empty lines and records of an unknown letter are passed over. A record with too few fields, or a
// count that is no number, throws, and nothing here catches it.
SearchResult deserialize(const std::string& text) {
    SearchResult r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = split(line, kField);
        if (f.empty() || f[0].empty()) continue;
        switch (f[0][0]) {
            case 'H': r.handlers[f.at(1)] = f.at(2).empty() ? std::vector<std::string>{} : split(f.at(2), kItem); break;
            case 'R': r.reached[{f.at(1), f.at(2)}] = pathOf(f.size() > 3 ? f[3] : ""); break;
            case 'U': r.unreplayed.insert({f.at(1), f.at(2)}); break;
            case 'S': r.shown[{f.at(1), f.at(2)}] = f.at(3); break;
            case 'N': r.screens[f.at(1)] = f.at(2); break;
            case 'E': r.edges[{f.at(1), f.at(2)}] = f.at(3); break;
            case 'F': {
                std::string what = f.at(1);
                for (char& c : what) c = c == kPart ? '\n' : c;
                r.faults.push_back({what, pathOf(f.size() > 2 ? f[2] : "")});
                break;
            }
            case 'C':
                r.moves = std::stoll(f.at(1));
                r.replayedLines = std::stoll(f.at(2));
                r.states = std::stoull(f.at(3));
                r.seconds = std::stod(f.at(4));
                break;
            default: break;
        }
    }
    return r;
}

int runExplore(const ExploreOptions& options, std::ostream& out, std::ostream& err) {
    SearchOptions base = options.search;
    if (!base.registerScenes) base.registerScenes = gameScenes();
    SearchResult result;
    if (options.jobs <= 1) {
        result = search(base);
    } else {
        // mkdtemp writes the folder's real name over the six X's, so this has to be an array that
        // can be changed, not a pointer to a literal.
        char folderName[] = "/tmp/campaign-explore-XXXXXX";
        if (!mkdtemp(folderName)) {
            err << "campaign: explore: cannot make a temporary folder\n";
            return 2;
        }
        const std::string folder = folderName;
        std::vector<pid_t> children;
        for (int job = 0; job < options.jobs; ++job) {
            SearchOptions own = base;
            own.seed = seedOf(base.seed, job);
            // The first jobs take one move more until the remainder is used up: 100 moves over 3
            // jobs are 34, 33 and 33. A budget in seconds is not divided, as the children run side
            // by side.
            if (base.moves) own.moves = *base.moves / options.jobs + (job < *base.moves % options.jobs ? 1 : 0);
            children.push_back(searchInChild(own, folder + "/job-" + std::to_string(job)));
        }
        for (int job = 0; job < options.jobs; ++job) {
            int status = 0;
            // The order of the tests matters: waitpid given -1 would wait for any child and take
            // the status of another job. The status is looked into only after a wait that
            // succeeded.
            const bool ended = children[static_cast<std::size_t>(job)] > 0 &&
                               waitpid(children[static_cast<std::size_t>(job)], &status, 0) > 0 && WIFEXITED(status) &&
                               WEXITSTATUS(status) == 0;
            const std::string file = folder + "/job-" + std::to_string(job);
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Removed for failed jobs as well, since rmdir below takes away only an empty folder.
            std::remove(file.c_str());
            if (!ended) {
                // A child that crashed or hung is the game's fault until shown otherwise; its
                // seed replays the search that met it.
                std::string how = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                      : "ended with status " + std::to_string(WEXITSTATUS(status));
                // The path stays empty because it was lost with the child, and the shrinking below
                // passes over such a fault. The seed is what leads back to it.
                result.faults.push_back({"a search process crashed or hung (" + how + "), seed " +
                                             std::to_string(seedOf(base.seed, job)) + ": run it alone with that seed",
                                         {}});
                continue;
            }
            result.merge(deserialize(text.str()));
        }
        rmdir(folder.c_str());
    }
    for (Fault& fault : result.faults)
        if (!fault.path.empty()) fault.path = shrinkFault(base, fault.path, fault.what);

    // Counted over the listed handlers rather than by the size of the reached map, which may hold
    // keys outside the list; so the share cannot pass 100 percent.
    std::size_t reached = 0;
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) reached += result.reached.contains({scene, handler});
    const std::size_t all = result.handlerCount();
    // The merge adds up the moves but keeps the longest time, so this is the speed of all jobs
    // together: four jobs of 1000 moves in 10 seconds make 400 a second.
    out << "explore: " << result.moves << " moves (" << static_cast<long long>(result.seconds > 0 ? result.moves / result.seconds : 0)
        << " a second), " << result.states << " states, " << result.screens.size() << " screens\n";
    out << "explore: " << reached << " of " << all << " handlers reached (" << std::fixed << std::setprecision(1)
        << (all ? 100.0 * static_cast<double>(reached) / static_cast<double>(all) : 100.0) << " %)\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers)
            if (!result.reached.contains({scene, handler}))
                out << "  not reached: " << scene << " " << handler << ": " << whyUnreached(result, scene, handler) << '\n';
    for (const Fault& fault : result.faults)
        out << "explore: FAULT: " << fault.what << " (" << fault.path.size() << " moves from the start)\n";
    if (options.reportFolder) {
        // A report that cannot be written returns 2 even when faults were found; they have been
        // printed by then.
        if (std::string error = writeReport(result, base, *options.reportFolder); !error.empty()) {
            err << "campaign: explore: " << error << '\n';
            return 2;
        }
        out << "explore: the report is in " << *options.reportFolder << " (map.html, coverage.csv, paths/, faults/)\n";
    }
    return result.faults.empty() ? 0 : 1;
}

}  // namespace explore
