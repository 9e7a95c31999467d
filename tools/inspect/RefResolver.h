#pragma once

#include <cstddef>
#include <string>

#include "tools/inspect/InspectedComponent.h"
#include "tools/inspect/LiveObjects.h"
#include "tools/inspect/Ref.h"
#include "platform/Engine.h"

namespace inspect {

// A field of a live component, ready to read or write.
struct FieldAccess {
    InspectedComponent owner;
    const platform::FieldBinding* info;  // points into owner's binding table
    std::string name;                    // "Type.field" as written

    platform::FieldValue get() const { return info->get(owner.component()); }
    bool set(const platform::FieldValue& value) const { return info->set(owner.component(), value); }
};

// Finds what a REF names in the loaded scenes. Every failure is a ScenarioError that says
// which part of the REF did not resolve and why.
class RefResolver {
public:
    explicit RefResolver(platform::Engine& engine);

    // `Type` or `Type@objectName`: the first live instance, hidden objects included.
    platform::Component& component(const inspect::Ref& ref) const;
    // The field that `Type.field` names (the index and children are not looked at).
    FieldAccess field(const inspect::Ref& ref) const;
    // The scene object any REF form names.
    platform::GameObject& object(const inspect::Ref& ref) const;
    // The object a field value holds, checked to be alive ("what" names it in messages).
    platform::GameObject& liveObject(platform::GameObject* object, const std::string& what) const;

    const LiveObjects& live() const { return live_; }

private:
    platform::Engine& engine_;
    LiveObjects live_;
};

}  // namespace inspect
