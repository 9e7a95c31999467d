#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Inspector.h"

namespace runner {

// A live component with the fields and handlers it shows to tools.
class InspectedComponent {
public:
    explicit InspectedComponent(platform::Component& component);

    platform::Component& component() const { return *component_; }
    const platform::Inspector& inspector() const { return inspector_; }
    const platform::FieldInfo* field(std::string_view name) const { return inspector_.findField(name); }
    std::vector<const platform::MethodInfo*> methods(std::string_view name) const {
        return inspector_.findMethods(name);
    }
    // "a, b, c" for messages; "none" when empty.
    std::string fieldNames() const;
    std::string methodNames() const;

private:
    platform::Component* component_;
    platform::Inspector inspector_;
};

}  // namespace runner
