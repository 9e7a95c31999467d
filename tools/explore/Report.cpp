#include "tools/explore/Report.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/inspect/HtmlText.h"

extern char** environ;

namespace explore {

namespace fs = std::filesystem;

namespace {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string dotQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? ' ' : c;
    }
    return quoted + "\"";
}

// A file name made of a handler's words: letters, digits, '.', '_' and '-' only.
std::string fileWord(const std::string& text) {
    std::string word;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        word += plain ? c : '-';
    }
    return word;
}

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return !out.fail();
}

// Runs `dot -Tsvg` on a file without a shell, so that no folder name is read as a command.
std::string drawWithDot(const fs::path& dotFile, const fs::path& svgFile) {
    const std::string in = dotFile.string(), out = svgFile.string();
    std::vector<char*> argv{const_cast<char*>("dot"), const_cast<char*>("-Tsvg"), const_cast<char*>(in.c_str()),
                            const_cast<char*>("-o"), const_cast<char*>(out.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "dot", nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::ifstream svg(svgFile, std::ios::binary);
    std::ostringstream text;
    text << svg.rdbuf();
    std::string drawn = text.str();
    // The page holds the drawing itself, not the XML prologue a file of its own starts with.
    if (const std::size_t at = drawn.find("<svg"); at != std::string::npos) drawn.erase(0, at);
    return drawn;
}

std::size_t reachedCount(const SearchResult& result) {
    std::size_t count = 0;
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) count += result.reached.contains({scene, handler});
    return count;
}

}  // namespace

std::string whyUnreached(const SearchResult& result, const std::string& scene, const std::string& handler) {
    if (result.unreplayed.contains({scene, handler}))
        return "run from a checkpoint, but no path found replays to it from a fresh start";
    if (const auto at = result.shown.find({scene, handler}); at != result.shown.end())
        return "shown on \"" + at->second + "\", but its press never ran (refused or a fault)";
    if (handler.rfind("host send ", 0) == 0) return "the host's receiver was never there to call";
    return "no screen reached shows it: it needs a state the search did not reach";
}

std::string coverageCsv(const SearchResult& result) {
    std::string csv = "scene,handler,reached,shortest_path,why_not\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) {
            const auto at = result.reached.find({scene, handler});
            csv += csvField(scene) + "," + csvField(handler) + ",";
            if (at != result.reached.end()) csv += "yes," + std::to_string(at->second.size()) + ",\n";
            else csv += "no,," + csvField(whyUnreached(result, scene, handler)) + "\n";
        }
    return csv;
}

std::string scenarioOf(const std::vector<std::string>& boot, const Path& path, const std::string& comment) {
    std::string text;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);) text += "# " + line + "\n";
    for (const std::string& line : linesOf(boot, path)) text += line + "\n";
    return text;
}

std::string mapDot(const SearchResult& result) {
    std::map<std::string, std::vector<std::string>> unreachedOn;  // screen: handlers shown there, never run
    std::map<std::string, std::vector<std::string>> unreachedIn;  // scene: handlers no screen showed
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) {
            if (result.reached.contains({scene, handler})) continue;
            if (result.unreplayed.contains({scene, handler}))
        return "run from a checkpoint, but no path found replays to it from a fresh start";
    if (const auto at = result.shown.find({scene, handler}); at != result.shown.end()) unreachedOn[at->second].push_back(handler);
            else unreachedIn[scene].push_back(handler);
        }
    std::map<std::string, std::size_t> ids;
    std::string dot = "digraph explored {\n  rankdir=LR;\n  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fb\", fontname=\"Helvetica\", fontsize=11];\n"
                      "  edge [fontname=\"Helvetica\", fontsize=9, color=\"#667788\"];\n";
    std::map<std::string, std::vector<std::string>> byScene;
    for (const auto& [screen, scene] : result.screens) byScene[scene].push_back(screen);
    for (const auto& [scene, handlers] : result.handlers) byScene[scene];
    std::size_t cluster = 0;
    for (const auto& [scene, screens] : byScene) {
        dot += "  subgraph cluster_" + std::to_string(cluster++) + " {\n    label=" + dotQuoted("scene " + scene) +
               "; fontname=\"Helvetica\"; color=\"#99aabb\";\n";
        for (const std::string& screen : screens) {
            const std::size_t id = ids.emplace(screen, ids.size()).first->second;
            std::string label = screen;
            for (const std::string& handler : unreachedOn[screen]) label += "\\nnot run: " + handler;
            dot += "    s" + std::to_string(id) + " [label=" + dotQuoted(label) + "];\n";
        }
        if (!unreachedIn[scene].empty() || screens.empty()) {
            std::string label = screens.empty() ? "no screen of " + scene + " reached" : "not shown on any screen reached:";
            for (const std::string& handler : unreachedIn[scene]) label += "\\n" + handler;
            dot += "    u" + std::to_string(cluster) + " [label=" + dotQuoted(label) +
                   ", fillcolor=\"#fbeeee\", shape=note];\n";
        }
        dot += "  }\n";
    }
    for (const auto& [ends, label] : result.edges)
        dot += "  s" + std::to_string(ids[ends.first]) + " -> s" + std::to_string(ids[ends.second]) +
               " [label=" + dotQuoted(label) + "];\n";
    return dot + "}\n";
}

std::string mapHtml(const SearchResult& result, const std::string& svg) {
    const std::size_t reached = reachedCount(result), all = result.handlerCount();
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Explored screens</title>\n"
            "<style>body{font-family:Helvetica,Arial,sans-serif;margin:1.5em;color:#223}table{border-collapse:collapse}"
            "td,th{border:1px solid #ccd;padding:2px 8px;text-align:left}svg{max-width:100%;height:auto}"
            ".no{color:#a33}</style></head><body>\n";
    page << "<h1>Explored screens</h1>\n<p>" << reached << " of " << all << " handlers reached ("
         << (all ? (reached * 1000 / all) / 10.0 : 100.0) << " %), " << result.screens.size() << " screens, "
         << result.edges.size() << " moves between them, " << result.moves << " moves, " << result.faults.size()
         << " faults.</p>\n";
    if (!svg.empty()) page << svg << "\n";
    else page << "<p class=\"no\">Graphviz's dot could not be run, so the map is not drawn; the screens are:</p>\n";
    page << "<h2>Screens</h2>\n<ul>\n";
    for (const auto& [screen, scene] : result.screens) page << "<li>" << inspect::escapeHtml(screen) << "</li>\n";
    page << "</ul>\n<h2>Handlers not reached</h2>\n<table><tr><th>scene</th><th>handler</th><th>why</th></tr>\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers)
            if (!result.reached.contains({scene, handler}))
                page << "<tr><td>" << inspect::escapeHtml(scene) << "</td><td>" << inspect::escapeHtml(handler) << "</td><td>"
                     << inspect::escapeHtml(whyUnreached(result, scene, handler)) << "</td></tr>\n";
    page << "</table>\n</body></html>\n";
    return page.str();
}

std::string writeReport(const SearchResult& result, const SearchOptions& options, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder / "paths", ec);
    fs::create_directories(folder / "faults", ec);
    if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
    for (const fs::path& old : {folder / "paths", folder / "faults"})
        for (const auto& entry : fs::directory_iterator(old, ec))
            if (entry.path().extension() == ".scn") fs::remove(entry.path(), ec);
    if (!writeFile(folder / "coverage.csv", coverageCsv(result))) return "cannot write " + (folder / "coverage.csv").string();
    std::set<std::string> names;
    for (const auto& [key, path] : result.reached) {
        std::string name = fileWord(key.first + "_" + key.second);
        for (int n = 2; !names.insert(name).second; ++n) name = fileWord(key.first + "_" + key.second) + "-" + std::to_string(n);
        if (!writeFile(folder / "paths" / (name + ".scn"),
                       scenarioOf(options.boot, path, "Reaches " + key.second + " in the scene " + key.first + " in " +
                                                          std::to_string(path.size()) + " moves.")))
            return "cannot write the paths into " + (folder / "paths").string();
    }
    for (std::size_t i = 0; i < result.faults.size(); ++i) {
        const Fault& fault = result.faults[i];
        if (!writeFile(folder / "faults" / ("fault-" + std::to_string(i + 1) + ".scn"),
                       scenarioOf(options.boot, fault.path, fault.what)))
            return "cannot write the faults into " + (folder / "faults").string();
    }
    const std::string dot = mapDot(result);
    if (!writeFile(folder / "map.dot", dot)) return "cannot write " + (folder / "map.dot").string();
    const std::string svg = drawWithDot(folder / "map.dot", folder / "map.svg");
    if (!writeFile(folder / "map.html", mapHtml(result, svg))) return "cannot write " + (folder / "map.html").string();
    return {};
}

}  // namespace explore
