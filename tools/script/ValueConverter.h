#pragma once

#include <optional>

#include "tools/inspect/RefResolver.h"
#include "tools/inspect/Value.h"
#include "platform/ClassBinding.h"

namespace script {

// Turns a value word of a scenario into what a field or a handler takes, by the field's kind
// or the handler's argument kind.
class ValueConverter {
public:
    explicit ValueConverter(const inspect::RefResolver& resolver) : resolver_(resolver) {}

    // The value `set` writes into the field. Throws ScenarioError when the word does not fit.
    platform::FieldValue forField(const inspect::FieldAccess& field, const inspect::Value& value) const;
    // The enum entry of that name; throws when there is none.
    std::int64_t enumEntry(const inspect::FieldAccess& field, const inspect::Value& value) const;
    // An object word: `none`, a REF, or (with an owner) the name of one of its object fields.
    // Nothing when the word names no object.
    std::optional<platform::GameObject*> object(const inspect::Value& value,
                                                const inspect::InspectedComponent* owner = nullptr) const;
    // The argument for a handler taking that kind; nothing when the word does not fit it.
    std::optional<platform::FieldValue> argument(platform::ArgKind kind, const inspect::Value& value,
                                                 const inspect::InspectedComponent& owner) const;

private:
    const inspect::RefResolver& resolver_;
};

// "an integer", "a number", "true or false", ... for messages.
const char* kindName(platform::FieldKind kind);

}  // namespace script
