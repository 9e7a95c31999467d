/*
 * Turns the result of a search into a report folder: a scenario for each handler reached and each
 * fault, a coverage table, a Graphviz map and a web page around the drawn map. writeReport()
 * builds the texts, refuses to touch files that the folder's manifest does not list, writes
 * everything into a staging folder and then renames it into place. The map is drawn from the
 * staged dot file, so the page is made after it. The page and the map link to scenarios by the
 * names pathFileNames() gives, so the three must be made from the same result. Functions that can
 * fail return the error as text, and an empty string means success.
 */
#include "tools/explore/Report.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/inspect/HtmlText.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp() so that dot runs
// with the same environment as the explorer.
extern char** environ;

namespace explore {

namespace fs = std::filesystem;

namespace {

// The files the last report wrote, one a line, relative to its folder: what a new report may
// replace or remove.
constexpr const char* kManifest = ".explore-report";

// The shops of a currency, drawn over whatever screen they were opened from.
const std::set<std::string>& currencyShops() {
    static const std::set<std::string> shops{"CashShopPanel", "GoldShopPanel", "EnergyShopPanel"};
    return shops;
}

// A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
// doubled: a"b,c becomes "a""b,c".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A line break becomes the two characters \n, which dot draws as a new line in a label. Quotes and
// backslashes get a backslash before them, so that a name can't end the string early or be read as
// an escape.
std::string dotQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A file name made of a handler's words: letters, digits, '.', '_' and '-' only.
std::string fileWord(const std::string& text) {
    // A slash becomes '-', so the word stays a single path component. Different texts can give the
    // same word ("a b" and "a/b" both give "a-b"), which pathFileNames() settles with a number.
    std::string word;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        word += plain ? c : '-';
    }
    return word;
}

// A screen's node: its name without the currency shops over it, and those shops.
std::pair<std::string, std::vector<std::string>> nodeOf(const std::string& screen) {
    // "Menu: MainPanel + CashShopPanel" becomes the node "Menu: MainPanel" with the shop
    // CashShopPanel. A name with no ": " has no panel list and is its own node.
    const std::size_t colon = screen.find(": ");
    if (colon == std::string::npos) return {screen, {}};
    std::vector<std::string> kept, shops;
    std::string rest = screen.substr(colon + 2);
    for (std::size_t from = 0;;) {
        const std::size_t plus = rest.find(" + ", from);
        const std::string panel = rest.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        (currencyShops().contains(panel) ? shops : kept).push_back(panel);
        if (plus == std::string::npos) break;
        // Steps over the three characters of " + " to the start of the next panel.
        from = plus + 3;
    }
    // When only shops are open there is no panel left to name the node by, so the screen keeps its
    // full name and lists no shops over it.
    if (kept.empty()) return {screen, {}};
    std::string name = screen.substr(0, colon) + ":";
    for (std::size_t i = 0; i < kept.size(); ++i) name += (i ? " + " : " ") + kept[i];
    return {name, shops};
}

// Runs `dot -Tsvg` on a file without a shell, so that no folder name is read as a command.
std::string drawWithDot(const fs::path& dotFile, const fs::path& svgFile) {
    // argv points into these two strings, so they must live until the process has been started.
    // The casts are there because the call takes char* pointers; it does not write through them.
    const std::string in = dotFile.string(), out = svgFile.string();
    std::vector<char*> argv{const_cast<char*>("dot"), const_cast<char*>("-Tsvg"), const_cast<char*>(in.c_str()),
                            const_cast<char*>("-o"), const_cast<char*>(out.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawnp() returns the error number itself and does not report through errno. A start
    // that fails gives an empty drawing.
    if (posix_spawnp(&child, "dot", nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    // A signal can interrupt the wait, and the file must not be read before dot has ended.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream svg(svgFile, std::ios::binary);
    std::ostringstream text;
    text << svg.rdbuf();
    svg.close();
    std::error_code ec;
    // Removed before the exit status is looked at, so a half-drawn file of a failed run does not
    // stay in the staging folder.
    fs::remove(svgFile, ec);
    // A dot that was killed or failed is treated like one that never started: mapHtml() gets an
    // empty text and shows a notice in place of the map.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return text.str();
}

// A folder without a manifest gives an empty set, which means that no file there may be replaced
// or removed.
std::set<std::string> manifestOf(const fs::path& folder) {
    std::set<std::string> files;
    std::ifstream in(folder / kManifest);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) files.insert(line);
    return files;
}

// One decimal: 1 of 3 gives "33.3". With nothing to count the share is 100.0, which also avoids a
// division by zero.
std::string percent(std::size_t part, std::size_t all) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << (all ? 100.0 * static_cast<double>(part) / static_cast<double>(all) : 100.0);
    return text.str();
}

}  // namespace

// Writes a temporary file in the target's own folder and renames it over the target, so a reader
// sees either the old text or the whole new one. The same folder matters because rename() can't
// cross file systems.
std::string writeBesideAndRename(const fs::path& file, const std::string& text) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // mkostemp() writes the name it chose over the X's, so it needs a changeable buffer that ends
    // in a zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return "cannot write beside " + file.string() + ": " + std::strerror(errno);
    // The mask can be read only by setting it, so it is put to 0 and straight back. mkostemp()
    // makes a file for the owner alone; this gives it the mode of an ordinary new file, such as
    // 0644 under a mask of 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::size_t done = 0;
    while (done < text.size()) {
        // write() may take only part of the text, so the loop goes on from what was done. An
        // interrupted call is tried again; another error or a write of nothing ends the loop.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Saved before close() can change errno. An incomplete text for which errno holds no reason is
    // reported as a full disk.
    const int writeError = done == text.size() ? 0 : errno ? errno : ENOSPC;
    // The data is flushed before the rename, so that a system crash does not leave the final name
    // on a file whose text never reached the disk.
    const bool synced = writeError == 0 && ::fsync(fd) == 0;
    ::close(fd);
    // rename() runs only after a full, flushed write. On any failure the temporary file is removed
    // and the target keeps its earlier text.
    if (!synced || ::rename(name.data(), file.c_str()) != 0) {
        const int why = writeError ? writeError : errno;
        ::unlink(name.data());
        return "cannot write " + file.string() + ": " + std::strerror(why);
    }
    return {};
}

// The order of the tests matters: the first that fits gives the reason. An unreplayed handler may
// also have been shown, and the failed replay is the more exact answer, while the last line is for
// handlers none of the tests explain.
std::string whyUnreached(const SearchResult& result, const std::string& scene, const std::string& handler) {
    if (result.unreplayed.contains({scene, handler}))
        return "run from a checkpoint, but no path found replays to it from a fresh start";
    if (const auto at = result.shown.find({scene, handler}); at != result.shown.end())
        return "shown on \"" + at->second + "\", but its press never ran (refused or a fault)";
    if (handler.rfind("host send ", 0) == 0) return "the host's receiver was never there to call";
    return "no screen reached shows it: it needs a state the search did not reach";
}

// Every known handler gets a row, reached or not. The path column is the number of moves and stays
// empty for an unreached handler, and why_not is empty only for an effective one.
std::string coverageCsv(const SearchResult& result) {
    std::string csv = "scene,handler,reached,effective,shortest_path,why_not\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) {
            const auto at = result.reached.find({scene, handler});
            csv += csvField(scene) + "," + csvField(handler) + ",";
            if (at == result.reached.end()) {
                csv += "no,no,," + csvField(whyUnreached(result, scene, handler)) + "\n";
                continue;
            }
            const bool effective = result.effective.contains({scene, handler});
            csv += std::string("yes,") + (effective ? "yes," : "no,") + std::to_string(at->second.size()) + "," +
                   (effective ? "" : "every press of it changed nothing (the game refused it)") + "\n";
        }
    return csv;
}

// Each line of the comment gets its own "# ", so that a line break in it can't turn the rest into
// a scenario line.
std::string scenarioOf(const std::vector<std::string>& boot, const Path& path, const std::string& comment) {
    std::string text;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);) text += "# " + line + "\n";
    for (const std::string& line : linesOf(boot, path)) text += line + "\n";
    return text;
}

std::string faultScenarioOf(const std::vector<std::string>& boot, const Fault& fault) {
    std::string text;
    std::istringstream lines(fault.what);
    for (std::string line; std::getline(lines, line);) text += "# " + line + "\n";
    if (fault.ending == Ending::Crashed)
        text += "# On the faulty build `campaign run` reports this file as that crash, at the last move.\n";
    if (fault.ending == Ending::Hung)
        text += "# On the faulty build this file hangs at the last move: `campaign run` ends it as a hang.\n";
    // An empty boot means the default one, so the file can be run from a fresh start by itself.
    const std::vector<std::string> start = boot.empty() ? defaultBoot() : boot;
    for (const std::string& line : start) text += line + "\n";
    // For a path of three moves this gives moves 1 and 2, a check of the rules, move 3 and the
    // final check. An empty path gets the final check alone.
    for (std::size_t i = 0; i < fault.path.size(); ++i) {
        // Rules that compare with what was seen before need the profile seen just before.
        if (i + 1 == fault.path.size()) text += "expect profile rules\n";
        for (const std::string& line : fault.path[i].lines) text += line + "\n";
    }
    return text + "expect profile rules\n";
}

// mapDot(), mapHtml() and writeReport() each call this on the same result and must get the same
// names, or links would point at the wrong files. The names depend only on the result and its
// order.
std::map<HandlerKey, std::string> pathFileNames(const SearchResult& result) {
    std::map<HandlerKey, std::string> files;
    std::set<std::string> names;
    for (const auto& [key, path] : result.reached) {
        std::string name = fileWord(key.first + "_" + key.second);
        // Words that collide are numbered from 2: "Menu_a-b", then "Menu_a-b-2", then
        // "Menu_a-b-3".
        for (int n = 2; !names.insert(name).second; ++n) name = fileWord(key.first + "_" + key.second) + "-" + std::to_string(n);
        files[key] = "paths/" + name + ".scn";
    }
    return files;
}

// Folds screens that differ only by the currency shops over them into one node, then draws a
// cluster for each scene and an arrow between nodes. Nodes are coloured and extended with the
// handlers that were shown there but never run.
std::string mapDot(const SearchResult& result) {
    const std::map<HandlerKey, std::string> files = pathFileNames(result);
    // Nodes: screens without their currency shops, each with the shops seen over it.
    std::map<std::string, std::set<std::string>> shopsOn;
    std::map<std::string, std::string> nodeOfScreen, sceneOfNode;
    for (const auto& [screen, scene] : result.screens) {
        auto [node, shops] = nodeOf(screen);
        // Several screens can end in one node, so the shops seen over it are gathered from all of
        // them.
        shopsOn[node].insert(shops.begin(), shops.end());
        nodeOfScreen[screen] = node;
        sceneOfNode[node] = scene;
    }
    // Each node's link: the shortest path of a handler pressed on it, which reaches it first.
    std::map<std::string, std::pair<std::size_t, std::string>> linkOf;
    for (const auto& [key, screen] : result.shown) {
        const auto path = result.reached.find(key);
        // Only reached handlers have a scenario file, so this test must come before files.at(key).
        if (path == result.reached.end() || !nodeOfScreen.contains(screen)) continue;
        const std::string& node = nodeOfScreen[screen];
        auto [at, added] = linkOf.emplace(node, std::make_pair(path->second.size(), files.at(key)));
        // Paths of 5, 3 and 3 moves leave the link on the first of the two with 3, as a tie does
        // not replace it.
        if (!added && path->second.size() < at->second.first) at->second = {path->second.size(), files.at(key)};
    }
    std::map<std::string, std::vector<std::string>> unreachedOn;  // node: handlers shown there, never run
    std::map<std::string, std::vector<std::string>> unreachedIn;  // scene: handlers no screen showed
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) {
            if (result.reached.contains({scene, handler})) continue;
            const auto at = result.shown.find({scene, handler});
            // A handler that was shown but never run is written on its node. One without a known
            // screen goes into a box of its scene, so none is lost from the map.
            if (at != result.shown.end() && nodeOfScreen.contains(at->second)) unreachedOn[nodeOfScreen[at->second]].push_back(handler);
            else unreachedIn[scene].push_back(handler);
        }
    std::map<std::string, std::size_t> ids;
    std::string dot = "digraph explored {\n  rankdir=TB; newrank=true; nodesep=0.3; ranksep=0.5;\n"
                      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fb\", fontname=\"Helvetica\", fontsize=14];\n"
                      "  edge [fontname=\"Helvetica\", fontsize=11, color=\"#667788\"];\n";
    std::map<std::string, std::vector<std::string>> byScene;
    for (const auto& [node, scene] : sceneOfNode) byScene[scene].push_back(node);
    // The bare lookup adds an empty entry, so a scene of which no screen was reached still gets
    // its cluster and a note saying so.
    for (const auto& [scene, handlers] : result.handlers) byScene[scene];
    std::size_t cluster = 0;
    for (const auto& [scene, nodes] : byScene) {
        ++cluster;
        dot += "  subgraph cluster_" + std::to_string(cluster) + " {\n    label=" + dotQuoted("scene " + scene) +
               "; fontname=\"Helvetica\"; fontsize=18; color=\"#99aabb\";\n";
        for (const std::string& node : nodes) {
            // ids.size() is taken before the insertion, so nodes are numbered 0, 1, 2 in the order
            // they are drawn.
            const std::size_t id = ids.emplace(node, ids.size()).first->second;
            std::string label = node;
            if (!shopsOn[node].empty()) {
                label += "\n(also with";
                for (const std::string& shop : shopsOn[node]) label += " " + shop;
                label += " over it)";
            }
            for (const std::string& handler : unreachedOn[node]) label += "\nnot run: " + handler;
            dot += "    s" + std::to_string(id) + " [label=" + dotQuoted(label);
            // The link is relative to the report folder, where map.html stands beside paths/.
            if (const auto link = linkOf.find(node); link != linkOf.end())
                dot += ", URL=" + dotQuoted(link->second.second) + ", tooltip=" + dotQuoted("a path: " + link->second.second);
            if (!unreachedOn[node].empty()) dot += ", fillcolor=\"#fbf3e4\"";
            dot += "];\n";
        }
        // Drawn when the scene has handlers no screen showed, or no screens at all; both cases
        // share this one box.
        if (!unreachedIn[scene].empty() || nodes.empty()) {
            std::string label = nodes.empty() ? "no screen of " + scene + " reached" : "not shown on any screen reached:";
            for (const std::string& handler : unreachedIn[scene]) label += "\n" + handler;
            dot += "    u" + std::to_string(cluster) + " [label=" + dotQuoted(label) + ", fillcolor=\"#fbeeee\", shape=note];\n";
        }
        dot += "  }\n";
    }
    std::map<std::pair<std::size_t, std::size_t>, std::string> edges;
    for (const auto& [ends, label] : result.edges) {
        const auto from = nodeOfScreen.find(ends.first), to = nodeOfScreen.find(ends.second);
        // A move that only opens or closes a currency shop starts and ends in the same node after
        // folding, so it is left out.
        if (from == nodeOfScreen.end() || to == nodeOfScreen.end() || from->second == to->second) continue;
        // Several moves can join the same two nodes after folding; the first keeps its label and
        // the others are dropped. Each node already has its number from the cluster loop, which
        // must therefore run before this one.
        edges.emplace(std::make_pair(ids[from->second], ids[to->second]), label);
    }
    for (const auto& [ends, label] : edges)
        dot += "  s" + std::to_string(ends.first) + " -> s" + std::to_string(ends.second) + " [label=" + dotQuoted(label) + "];\n";
    return dot + "}\n";
}

// An empty svg means the map could not be drawn; the page then says so and still holds the lists
// and tables.
std::string mapHtml(const SearchResult& result, const std::string& svg) {
    const std::size_t reached = result.reachedCount(), effective = result.effectiveCount(), all = result.handlerCount();
    const std::map<HandlerKey, std::string> files = pathFileNames(result);
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Explored screens</title>\n"
            "<style>body{font-family:Helvetica,Arial,sans-serif;margin:1.5em;color:#223}table{border-collapse:collapse}"
            "td,th{border:1px solid #ccd;padding:2px 8px;text-align:left}.no{color:#a33}"
            "#map{border:1px solid #ccd;height:80vh;overflow:hidden;position:relative;cursor:grab;background:#fff}"
            "#map>svg{position:absolute;left:0;top:0;transform-origin:0 0}"
            "#zoom{margin:.5em 0}#zoom button{font-size:1em;margin-right:.3em}</style></head><body>\n";
    page << "<h1>Explored screens</h1>\n";
    if (result.partial) page << "<p class=\"no\"><strong>Partial:</strong> the search was stopped before its budget was spent; this is what it had found.</p>\n";
    // The difference is of unsigned counts, so the effective handlers must be among the reached
    // ones.
    page << "<p>" << effective << " of " << all << " handlers made to do their work (" << percent(effective, all) << " %); "
         << reached << " reached (" << percent(reached, all) << " %), of which " << (reached - effective)
         << " only refused. " << result.screens.size() << " screens, " << result.edges.size() << " moves between them, "
         << result.moves << " moves, " << result.faults.size() << " faults.</p>\n";
    if (!svg.empty()) {
        std::string drawing = svg;
        // dot writes an XML declaration and a doctype before the drawing, which have no place
        // inside an HTML body, so the text is cut to start at "<svg".
        if (const std::size_t at = drawing.find("<svg"); at != std::string::npos) drawing.erase(0, at);
        page << "<div id=\"zoom\"><button data-z=\"1.25\">+</button><button data-z=\"0.8\">&minus;</button>"
                "<button data-z=\"fit\">fit</button> drag to move, the wheel to zoom; a screen links to a path that "
                "reaches it</div>\n<div id=\"map\">" << drawing << "</div>\n";
        // The zoom keeps the point under the pointer in place by moving the offset with the scale:
        // at scale 1 and offset 0, a step of 1.25 at x = 100 gives the offset -25, and -25 + 100 *
        // 1.25 is 100 again. A press on a link does not start a drag, so that the link can still
        // be followed.
        page << "<script>(function(){var box=document.getElementById('map'),svg=box.querySelector('svg');if(!svg)return;"
                "var w=svg.width.baseVal.value,h=svg.height.baseVal.value,s=1,x=0,y=0;"
                "function put(){svg.style.transform='translate('+x+'px,'+y+'px) scale('+s+')';}"
                "function fit(){s=Math.max(0.6,Math.min(1.5,box.clientWidth/w));x=0;y=0;put();}"
                "function zoom(f,cx,cy){var n=Math.max(0.1,Math.min(8,s*f));x=cx-(cx-x)*n/s;y=cy-(cy-y)*n/s;s=n;put();}"
                "box.addEventListener('wheel',function(e){e.preventDefault();var r=box.getBoundingClientRect();"
                "zoom(e.deltaY<0?1.15:1/1.15,e.clientX-r.left,e.clientY-r.top);},{passive:false});"
                "var drag=null;box.addEventListener('pointerdown',function(e){if(e.target.closest('a'))return;"
                "drag={x:e.clientX-x,y:e.clientY-y};box.setPointerCapture(e.pointerId);});"
                "box.addEventListener('pointermove',function(e){if(!drag)return;x=e.clientX-drag.x;y=e.clientY-drag.y;put();});"
                "box.addEventListener('pointerup',function(){drag=null;});"
                "document.querySelectorAll('#zoom button').forEach(function(b){b.addEventListener('click',function(){"
                "var z=b.getAttribute('data-z');if(z==='fit')fit();else zoom(parseFloat(z),box.clientWidth/2,box.clientHeight/2);});});"
                "fit();})();</script>\n";
    } else {
        page << "<p class=\"no\">Graphviz's dot could not be run, so the map is not drawn; the screens are:</p>\n";
    }
    page << "<h2>Screens</h2>\n<ul>\n";
    for (const auto& [screen, scene] : result.screens) page << "<li>" << inspect::escapeHtml(screen) << "</li>\n";
    page << "</ul>\n<h2>Handlers not reached</h2>\n<table><tr><th>scene</th><th>handler</th><th>why</th></tr>\n";
    for (const auto& [scene, handlers] : result.handlers)
        for (const std::string& handler : handlers) {
            if (result.reached.contains({scene, handler})) continue;
            page << "<tr><td>" << inspect::escapeHtml(scene) << "</td><td>" << inspect::escapeHtml(handler) << "</td><td>"
                 << inspect::escapeHtml(whyUnreached(result, scene, handler));
            // Where it was shown, a path that reaches that screen.
            if (const auto shown = result.shown.find({scene, handler}); shown != result.shown.end())
                for (const auto& [key, screen] : result.shown)
                    if (screen == shown->second && files.contains(key)) {
                        // The first reached handler shown on that same screen will do, as its path
                        // has to go there to press it; one link is enough.
                        page << " (<a href=\"" << inspect::escapeHtml(files.at(key)) << "\">a path to that screen</a>)";
                        break;
                    }
            page << "</td></tr>\n";
        }
    page << "</table>\n<h2>Handlers reached that only refused</h2>\n<table><tr><th>scene</th><th>handler</th><th>path</th></tr>\n";
    for (const auto& [key, path] : result.reached)
        if (!result.effective.contains(key))
            page << "<tr><td>" << inspect::escapeHtml(key.first) << "</td><td>" << inspect::escapeHtml(key.second)
                 << "</td><td><a href=\"" << inspect::escapeHtml(files.at(key)) << "\">" << path.size() << " moves</a></td></tr>\n";
    page << "</table>\n</body></html>\n";
    return page.str();
}

// Makes the folder if needed and proves that a report can be written there, so it can be asked
// ahead of the work. writeReport() asks again, as the folder may have changed.
std::string checkReportFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return folder.string() + " is not a folder";
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
    // A folder with files in it is accepted only if it holds a manifest, the mark of an earlier
    // report.
    if (!fs::exists(folder / kManifest, ec) && !fs::is_empty(folder, ec))
        return "the folder " + folder.string() + " holds files no report of the explorer wrote: give an empty or new folder, or an earlier report's";
    // A file that can be written beside and renamed there now will be at the end.
    const fs::path probe = folder / ".explore-probe";
    if (std::string error = writeBesideAndRename(probe, "probe\n"); !error.empty()) return error;
    fs::remove(probe, ec);
    return {};
}

// Nothing in the folder's earlier report is replaced before every new file has been staged. The
// staged files go through the writer passed in, while the moves into place use rename() directly.
std::string writeReport(const SearchResult& result, const SearchOptions& options, const fs::path& folder, const FileWriter& write) {
    if (std::string error = checkReportFolder(folder); !error.empty()) return error;
    std::error_code ec;
    // Read now, because the new manifest takes the old one's place before the leftover files are
    // removed.
    const std::set<std::string> before = manifestOf(folder);
    std::map<std::string, std::string> files;  // relative name: text
    const std::map<HandlerKey, std::string> names = pathFileNames(result);
    for (const auto& [key, path] : result.reached)
        files[names.at(key)] = scenarioOf(options.boot, path, "Reaches " + key.second + " in the scene " + key.first + " in " +
                                                                  std::to_string(path.size()) + " moves.");
    // Faults are numbered from 1 in the order of the result, so fault-1.scn is the first one found
    // in that list.
    for (std::size_t i = 0; i < result.faults.size(); ++i)
        files["faults/fault-" + std::to_string(i + 1) + ".scn"] = faultScenarioOf(options.boot, result.faults[i]);
    files["coverage.csv"] = coverageCsv(result);
    files["map.dot"] = mapDot(result);
    // The empty text holds the name's place, so that map.html takes part in the ownership check
    // and in the manifest. Its real text needs the staged map.dot and is filled in later.
    files["map.html"] = "";
    // What is not the explorer's is never written over.
    for (const auto& [name, text] : files)
        if (fs::exists(folder / name, ec) && !before.contains(name))
            return (folder / name).string() + " is not a file an earlier report wrote: it is left as it is, and no report is written";
    // The whole report is written first into a folder beside, so that a write that fails (a full
    // disk) leaves the earlier report as it was; then each file is renamed into its place.
    std::string pattern = (folder / ".explore-new-XXXXXX").string();
    std::vector<char> staging(pattern.begin(), pattern.end());
    staging.push_back('\0');
    if (!mkdtemp(staging.data())) return "cannot write into " + folder.string() + ": " + std::strerror(errno);
    const fs::path stage(staging.data());
    // Clears the staging folder and hands the error on, so each failing step after this point can
    // end in one return.
    auto failed = [&](std::string error) {
        fs::remove_all(stage, ec);
        return error;
    };
    fs::create_directories(stage / "paths", ec);
    fs::create_directories(stage / "faults", ec);
    if (ec) return failed("cannot make the folders in " + stage.string() + ": " + ec.message());
    for (const auto& [name, text] : files)
        if (name != "map.html")
            if (std::string error = write(stage / name, text); !error.empty()) return failed(error);
    // dot reads the staged map.dot, so the loop above must have written it first.
    files["map.html"] = mapHtml(result, drawWithDot(stage / "map.dot", stage / ".map.svg"));
    if (std::string error = write(stage / "map.html", files["map.html"]); !error.empty()) return failed(error);
    // Lists the report's files but not the manifest itself, so the cleanup at the end never sees
    // the manifest as an old file.
    std::string manifest;
    for (const auto& [name, text] : files) manifest += name + "\n";
    if (std::string error = write(stage / kManifest, manifest); !error.empty()) return failed(error);
    // rename() does not make missing folders, so these have to be there before the files move.
    fs::create_directories(folder / "paths", ec);
    fs::create_directories(folder / "faults", ec);
    for (const auto& [name, text] : files)
        if (::rename((stage / name).c_str(), (folder / name).c_str()) != 0)
            return failed("cannot put " + (folder / name).string() + " in place: " + std::strerror(errno));
    // The manifest moves last, so it replaces the old list only once every file it names is in
    // place.
    if (::rename((stage / kManifest).c_str(), (folder / kManifest).c_str()) != 0)
        return failed("cannot put " + (folder / kManifest).string() + " in place: " + std::strerror(errno));
    fs::remove_all(stage, ec);
    // Removes what the earlier report had and this one lacks: after three faults and now one,
    // fault-2.scn and fault-3.scn go. Names with ".." or a leading slash are passed over, as they
    // could lead out of the folder. manifestOf() drops blank lines, so front() has a character to
    // read.
    for (const std::string& old : before)
        if (!files.contains(old) && old.find("..") == std::string::npos && old.front() != '/') fs::remove(folder / old, ec);
    return {};
}

}  // namespace explore
