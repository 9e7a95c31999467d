/*
 * Compares two screen models by line path and writes the differences as text. Lines that went are
 * reported first, then new and changed ones in the order of the new screen. A panel that came or
 * went is reported once, at its topmost line, which is found by asking whether the parent's path
 * is on the other screen. A change of scene skips the comparison and prints the new screen whole.
 */
#include "tools/inspect/ScreenChanges.h"

#include <map>
#include <string>

#include "tools/inspect/ScreenPrinter.h"
#include "tools/inspect/ValueText.h"

namespace inspect {

namespace {

using inspect::ScreenLine;

// `Root/Panel` gives `Root`; a root path has no slash and gives "", which the callers treat as a
// parent that is present.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The map points into screen.lines, so the model must outlive it and its lines must not be moved.
std::map<std::string, const ScreenLine*> byPath(const inspect::ScreenModel& screen) {
    std::map<std::string, const ScreenLine*> lines;
    for (const ScreenLine& line : screen.lines) lines[line.path] = &line;
    return lines;
}

// A line that came up under a parent that was there before heads a new panel; the lines
// under it come with it, indented below it as the screen shows them.
void printShown(const inspect::ScreenModel& after, std::size_t first, std::ostream& out, const LineNamer& nameOf) {
    const ScreenLine& head = after.lines[first];
    out << "+ " << nameOf(head);
    if (!head.text.empty()) out << ": " << inspect::quoted(head.text);
    out << '\n';
    for (const std::string& press : head.presses) out << "  " << press << '\n';
    // Lines are stored parent first, so the run of deeper lines after the head is its whole
    // subtree. A line at depth 4 under a head at depth 2 is indented by 4 spaces.
    for (std::size_t i = first + 1; i < after.lines.size() && after.lines[i].depth > head.depth; ++i) {
        const ScreenLine& line = after.lines[i];
        const std::string indent(static_cast<std::size_t>(line.depth - head.depth) * 2, ' ');
        out << indent << line.name;
        if (!line.text.empty()) out << ": " << inspect::quoted(line.text);
        out << '\n';
        for (const std::string& press : line.presses) out << indent << "  " << press << '\n';
    }
}

}  // namespace

bool printScreenChanges(const inspect::ScreenModel& before, const inspect::ScreenModel& after, std::ostream& out,
                        const LineNamer& namer) {
    // An empty std::function throws when called, so the path stands in for a missing namer.
    const LineNamer nameOf = namer ? namer : [](const ScreenLine& line) { return line.path; };
    if (before.scene != after.scene) {
        inspect::ScreenPrinter(after).print(out);
        return true;
    }
    const auto old = byPath(before);
    const auto now = byPath(after);
    bool any = false;
    // If the parent went as well, the line is skipped, because the parent's own entry covers it.
    // The namer gets a line of the earlier screen here, whose object may be gone.
    for (const ScreenLine& line : before.lines)
        if (!now.count(line.path) && now.count(parentOf(line.path)) + (parentOf(line.path).empty() ? 1 : 0) > 0) {
            out << "- " << nameOf(line) << '\n';
            any = true;
        }
    for (std::size_t i = 0; i < after.lines.size(); ++i) {
        const ScreenLine& line = after.lines[i];
        const auto was = old.find(line.path);
        if (was == old.end()) {
            const std::string parent = parentOf(line.path);
            // When the parent is new too, printShown has already written this line under its
            // panel, and printing it again would double it.
            if (parent.empty() || old.count(parent)) {
                printShown(after, i, out, nameOf);
                any = true;
            }
            continue;
        }
        // Text and presses are tested apart, so one line can give two entries. A change in
        // picture, fill, angle or role alone prints nothing and leaves the result false.
        if (was->second->text != line.text) {
            out << "~ " << nameOf(line) << ": " << inspect::quoted(was->second->text) << " -> " << inspect::quoted(line.text)
                << '\n';
            any = true;
        }
        if (was->second->presses != line.presses) {
            out << "~ " << nameOf(line) << (line.presses.empty() ? ": no longer pressable" : ":") << '\n';
            for (const std::string& press : line.presses) out << "  " << press << '\n';
            any = true;
        }
    }
    return any;
}

}  // namespace inspect
