#pragma once

#include <ostream>

#include "app/scenario/Command.h"
#include "platform/Engine.h"

namespace runner {

// `tree`: the loaded objects as an indented tree in creation order, each as
//   NAME  shown|hidden|hidden by PARENT  tag TAG  layer N  [Type, Type (disabled)]
// and with --fields each component's bound fields under its object as `REF.field = VALUE`
// (texts quoted, objects by name, lists by their size). What `screen` leaves out is here:
// hidden objects, objects without text, the components and where they sit.
class HierarchyPrinter {
public:
    explicit HierarchyPrinter(platform::Engine& engine) : engine_(engine) {}
    void print(const scenario::Tree& command, std::ostream& out) const;

private:
    platform::Engine& engine_;
};

// `find TEXT`: every loaded object whose name, text or a component's type contains TEXT (in any
// case), in creation order, each as `REF  PATH[: "TEXT"]  [Type, ...]`.
class ObjectFinder {
public:
    explicit ObjectFinder(platform::Engine& engine) : engine_(engine) {}
    void print(const scenario::Find& command, std::ostream& out) const;

private:
    platform::Engine& engine_;
};

}  // namespace runner
