#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "tools/inspect/Ref.h"
#include "platform/Engine.h"

namespace inspect {

// `tree`: the loaded objects as an indented tree in creation order, each as
//   NAME  shown|hidden|hidden by PARENT  tag TAG  layer N  [Type, Type (disabled)]
// and with --fields each component's bound fields under its object as `REF.field = VALUE`
// (texts quoted, objects by name, lists by their size). What `screen` leaves out is here:
// hidden objects, objects without text, the components and where they sit. From `root` alone
// when given, else every loaded object; `depth` levels below the first at most.
void printTree(platform::Engine& engine, const std::optional<inspect::Ref>& root, std::optional<std::int64_t> depth,
               bool fields, std::ostream& out);

// `find TEXT`: every loaded object whose name, text or a component's type contains TEXT (in any
// case), in creation order, each as `REF  PATH[: "TEXT"]  [Type, ...]`.
void printFound(platform::Engine& engine, std::string_view text, std::ostream& out);

}  // namespace inspect
