#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ClassBinding.h"
#include "platform/Component.h"

namespace inspect {

// A live component seen through its class's binding table.
class InspectedComponent {
public:
    explicit InspectedComponent(platform::Component& component)
        : component_(&component), binding_(&component.binding()) {}

    platform::Component& component() const { return *component_; }
    const platform::ClassBinding& binding() const { return *binding_; }
    const platform::FieldBinding* field(std::string_view name) const { return binding_->findField(name); }
    std::span<const platform::MethodBinding> methods(std::string_view name) const {
        return binding_->findMethods(name);
    }
    // "a, b, c" for messages; "none" when empty.
    std::string fieldNames() const;
    std::string methodNames() const;

private:
    platform::Component* component_;
    const platform::ClassBinding* binding_;
};

}  // namespace inspect
