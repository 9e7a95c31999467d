#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace inspect {

// A name for a component, a field or a scene object, as written in a scenario:
//   Type                      the first live instance of Type (its object)
//   Type@objectName           the instance on the object of that name
//   Type.field / Type.field[I]   a field of it, or entry I of a list field
//   ...any of these.../Child/Grandchild   a named child of that object
// Type and field are identifiers; object and child names are anything but '/'.
struct Ref {
    std::string type;
    std::optional<std::string> objectName;
    std::optional<std::string> field;
    std::optional<std::size_t> index;  // only with a field
    std::vector<std::string> children;
    std::string text;  // as written, for messages

    bool operator==(const Ref&) const = default;
};

// Which forms a command accepts where it expects a REF.
enum class RefShape {
    Object,     // any form
    Component,  // Type or Type@objectName
    Member,     // Type[@objectName].name, without index or children (call, press)
    Field,      // Type[@objectName].field[I], without children (expect value)
};

}  // namespace inspect
