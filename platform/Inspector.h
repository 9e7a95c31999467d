#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class GameObject;
class Component;

// A field's value as tools see it. Component references show as their scene object.
using FieldValue = std::variant<std::monostate, std::int64_t, double, bool, std::string, GameObject*,
                                std::vector<GameObject*>, std::vector<int>>;

enum class FieldKind { Int, Float, Bool, Text, Enum, Object, ObjectList, IntList };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::function<FieldValue()> get;
    // Returns false when the value does not fit the field (wrong kind, unknown enum name, wrong component).
    std::function<bool(const FieldValue&)> set;
    std::vector<std::pair<int, std::string>> enumNames;  // for FieldKind::Enum
};

enum class ArgKind { None, Int, Float, Text, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(const FieldValue&)> invoke;
};

namespace detail {
inline GameObject* objectOf(Component* c);
// Finds the component of type T on the object (declared here, defined in GameObject.h users).
template <class T>
T* componentOn(GameObject* o);
}  // namespace detail

// What a component shows of itself to tools: the scenario runner, the prompt,
// the buttons' persistent listeners and the host's messages. It is built on
// demand and never on the per-frame path.
class Inspector {
public:
    void field(std::string_view name, std::int32_t& v);
    void field(std::string_view name, float& v);
    void field(std::string_view name, double& v);
    void field(std::string_view name, bool& v);
    void field(std::string_view name, std::string& v);
    void field(std::string_view name, GameObject*& v);
    void field(std::string_view name, std::vector<GameObject*>& v);
    void field(std::string_view name, std::vector<int>& v);

    template <class C>
        requires std::is_base_of_v<Component, C>
    void field(std::string_view name, C*& v) {
        add({std::string(name), FieldKind::Object, [&v] { return FieldValue(v ? detail::objectOf(v) : nullptr); },
             [&v](const FieldValue& val) {
                 auto* o = std::get_if<GameObject*>(&val);
                 if (!o) return false;
                 C* c = *o ? detail::componentOn<C>(*o) : nullptr;
                 if (*o && !c) return false;
                 v = c;
                 return true;
             },
             {}});
    }

    template <class C>
        requires std::is_base_of_v<Component, C>
    void field(std::string_view name, std::vector<C*>& v) {
        add({std::string(name), FieldKind::ObjectList,
             [&v] {
                 std::vector<GameObject*> out;
                 for (C* c : v) out.push_back(c ? detail::objectOf(c) : nullptr);
                 return FieldValue(std::move(out));
             },
             [](const FieldValue&) { return false; }, {}});
    }

    template <class E>
        requires std::is_enum_v<E>
    void field(std::string_view name, E& v, std::vector<std::pair<int, std::string>> names) {
        add({std::string(name), FieldKind::Enum, [&v] { return FieldValue(static_cast<std::int64_t>(v)); },
             [&v](const FieldValue& val) {
                 auto* i = std::get_if<std::int64_t>(&val);
                 if (!i) return false;
                 v = static_cast<E>(*i);
                 return true;
             },
             std::move(names)});
    }

    // A handler or operation without arguments.
    void method(std::string_view name, std::function<void()> fn);
    // A handler or operation with one argument of type A (int, float, std::string or GameObject*).
    template <class A>
    void methodWith(std::string_view name, std::function<void(A)> fn) {
        if constexpr (std::is_same_v<A, int>) {
            addMethod({std::string(name), ArgKind::Int, [fn](const FieldValue& v) {
                           fn(static_cast<int>(std::get<std::int64_t>(v)));
                       }});
        } else if constexpr (std::is_same_v<A, float>) {
            addMethod({std::string(name), ArgKind::Float, [fn](const FieldValue& v) {
                           fn(static_cast<float>(std::get<double>(v)));
                       }});
        } else if constexpr (std::is_same_v<A, std::string>) {
            addMethod({std::string(name), ArgKind::Text, [fn](const FieldValue& v) { fn(std::get<std::string>(v)); }});
        } else {
            static_assert(std::is_same_v<A, GameObject*>, "unsupported argument type");
            addMethod({std::string(name), ArgKind::Object, [fn](const FieldValue& v) { fn(std::get<GameObject*>(v)); }});
        }
    }

    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const FieldInfo* findField(std::string_view name) const;
    // Methods of that name (overloads share a name and differ in argument kind).
    std::vector<const MethodInfo*> findMethods(std::string_view name) const;

private:
    void add(FieldInfo f);
    void addMethod(MethodInfo m);
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

}  // namespace platform
