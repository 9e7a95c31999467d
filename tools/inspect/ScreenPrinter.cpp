/*
 * Writes a screen model as plain text, one header line for the scene and then an indented block
 * for each object.
 */
#include "tools/inspect/ScreenPrinter.h"

#include <string>

#include "tools/inspect/ValueText.h"

namespace inspect {

void ScreenPrinter::print(std::ostream& out) const {
    out << (model_.scene.empty() ? std::string("no scene loaded (use start)") : "scene " + model_.scene) << '\n';
    for (const ScreenLine& line : model_.lines) {
        // Roots have depth 1, so they stand two spaces in from the scene line.
        const std::string indent(static_cast<std::size_t>(line.depth) * 2, ' ');
        out << indent << line.name;
        if (!line.text.empty()) out << ": " << quoted(line.text);
        out << '\n';
        for (const std::string& press : line.presses) out << indent << "  " << press << '\n';
    }
}

}  // namespace inspect
