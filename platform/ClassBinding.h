#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class GameObject;
class Component;
class Routine;

// A field's value as tools see it. Component references show as their scene object.
using FieldValue = std::variant<std::monostate, std::int64_t, double, bool, std::string, GameObject*,
                                std::vector<GameObject*>, std::vector<int>>;

enum class FieldKind { Int, Float, Bool, Text, Enum, Object, ObjectList, IntList };
enum class ArgKind { None, Int, Float, Text, Object };

// Whether a handler's parameter kind takes this value (none takes only no value).
bool argumentFits(ArgKind kind, const FieldValue& value);

struct FieldBinding {
    std::string name;
    FieldKind kind = FieldKind::Int;
    // A reference the scene's builder must wire; the scene check reports it when left unset.
    bool wiredByScene = false;
    std::function<FieldValue(const Component&)> get;
    // Returns false when the value does not fit the field (wrong kind, unknown enum name, wrong component).
    std::function<bool(Component&, const FieldValue&)> set;
    std::vector<std::pair<int, std::string>> enumNames;  // for FieldKind::Enum
};

// Why pressing a handler now changes nothing, in English and Chinese: what the rule says, and
// what would make the press work (empty when nothing the player can do would).
struct NoChangeReason {
    std::string english;
    std::string chinese;
    std::string englishRemedy;
    std::string chineseRemedy;

    bool operator==(const NoChangeReason&) const = default;
};

struct MethodBinding {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const FieldValue&)> invoke;
};

// Asked before a press of the handler of that name: why it would change nothing now.
struct NoChangeBinding {
    std::string handler;
    std::function<std::optional<NoChangeReason>(const Component&, const FieldValue&)> why;
};

// What one component class shows to tools: its fields and handlers under the names that
// scenarios, buttons and host messages use. Built once per class from member pointers (see
// Binder); looking a name up allocates nothing.
class ClassBinding {
public:
    std::span<const FieldBinding> fields() const { return fields_; }
    std::span<const MethodBinding> methods() const { return methods_; }
    const FieldBinding* findField(std::string_view name) const;
    // The overloads of that name (they differ in argument kind), next to each other.
    std::span<const MethodBinding> findMethods(std::string_view name) const;
    // The overload of that name that takes this argument, if any.
    const MethodBinding* findMethod(std::string_view name, const FieldValue& arg) const;
    // The reason a press of that handler may do nothing, if the class gives one.
    const NoChangeBinding* findNoChange(std::string_view handler) const;

private:
    template <class C>
    friend class Binder;
    void addField(FieldBinding f);
    void addMethod(MethodBinding m);
    void addWhyNothing(std::string_view name,
                       std::function<std::optional<NoChangeReason>(const Component&, const FieldValue&)> why);
    std::vector<FieldBinding> fields_;
    std::vector<MethodBinding> methods_;
    std::vector<NoChangeBinding> noChange_;
};

// Why pressing `handler` of this live component with this argument would change nothing now,
// as the component's class tells it; nothing when it would act, or when its class gives no
// reason for that handler. Asked before the press: the press may change what it reads.
std::optional<NoChangeReason> whyPressDoesNothing(const Component& target, std::string_view handler,
                                                  const FieldValue& arg);

namespace detail {
GameObject* objectOf(const Component* c);
GameObject* objectOf(const GameObject* o);
// The component of type T on the object, or null.
template <class T>
T* componentOn(GameObject* o);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// A pointer or Ref to a scene object or a component.
template <class T>
concept Reference = std::is_pointer_v<T> || IsRef<T>::value;
template <class T>
struct RefTarget {
    using Type = std::remove_pointer_t<T>;
};
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};
template <class T>
using ReferenceTarget = typename RefTarget<T>::Type;

template <class T>
GameObject* referencedObject(const T& ref) {
    auto* target = static_cast<ReferenceTarget<T>*>(ref);
    return target ? objectOf(target) : nullptr;
}

// Points ref at what the object names (its component, for a component reference); false when
// the object carries no such component.
template <class T>
bool pointAt(T& ref, GameObject* object) {
    using Target = ReferenceTarget<T>;
    if constexpr (std::is_same_v<Target, GameObject>) {
        ref = object;
        return true;
    } else {
        Target* c = object ? componentOn<Target>(object) : nullptr;
        if (object && !c) return false;
        ref = c;
        return true;
    }
}

template <class A>
constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::Text;
    else {
        static_assert(std::is_same_v<D, GameObject*>, "a handler takes an int, a float, a text or a scene object");
        return ArgKind::Object;
    }
}

template <class A>
std::remove_cvref_t<A> argumentAs(const FieldValue& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) return static_cast<int>(std::get<std::int64_t>(v));
    else if constexpr (std::is_same_v<D, float>) return static_cast<float>(std::get<double>(v));
    else return std::get<D>(v);
}

FieldValue valueOf(std::int32_t v);
FieldValue valueOf(float v);
FieldValue valueOf(double v);
FieldValue valueOf(bool v);
FieldValue valueOf(const std::string& v);
FieldValue valueOf(const std::vector<int>& v);
bool assign(std::int32_t& v, const FieldValue& value);
bool assign(float& v, const FieldValue& value);
bool assign(double& v, const FieldValue& value);
bool assign(bool& v, const FieldValue& value);
bool assign(std::string& v, const FieldValue& value);
bool assign(std::vector<int>& v, const FieldValue& value);
FieldKind kindOf(const std::int32_t*);
FieldKind kindOf(const float*);
FieldKind kindOf(const double*);
FieldKind kindOf(const bool*);
FieldKind kindOf(const std::string*);
FieldKind kindOf(const std::vector<int>*);

void startRoutineOn(Component& owner, Routine routine);
}  // namespace detail

// Fills a class's binding table; used only inside a class's bindMembers.
//
//   void GameManager::bindMembers(platform::Binder<GameManager>& b) {
//       b.field("uiCanvas", &GameManager::uiCanvas)      // wired by the scene
//        .field("headShots", &GameManager::headShots)    // kept
//        .method("_PauseButton", &GameManager::onPauseButton);
//   }
//
// Reference fields (scene objects, components, lists of them) are taken to be wired by the
// scene's builder; `optionalReference` names one the builder need not set.
template <class C>
class Binder {
public:
    explicit Binder(ClassBinding& table) : table_(table) {}

    template <class T>
    Binder& field(std::string_view name, T C::*member) {
        table_.addField(fieldOf(name, [member](Component& c) -> T& { return static_cast<C&>(c).*member; },
                                detail::Reference<T> || isReferenceList<T>()));
        return *this;
    }
    // A reference the scene's builder need not set: one the class sets for itself, or a list
    // with unused entries.
    template <class T>
    Binder& optionalReference(std::string_view name, T C::*member) {
        table_.addField(fieldOf(name, [member](Component& c) -> T& { return static_cast<C&>(c).*member; }, false));
        return *this;
    }
    template <class E>
        requires std::is_enum_v<E>
    Binder& field(std::string_view name, E C::*member, std::vector<std::pair<int, std::string>> names) {
        table_.addField(enumOf(name, [member](Component& c) -> E& { return static_cast<C&>(c).*member; }, std::move(names)));
        return *this;
    }
    // A static of the class that tools see as one of its fields (`LanguageManager.mLanguage`).
    template <class T>
    Binder& field(std::string_view name, T* variable) {
        table_.addField(fieldOf(name, [variable](Component&) -> T& { return *variable; }, false));
        return *this;
    }
    template <class E>
        requires std::is_enum_v<E>
    Binder& field(std::string_view name, E* variable, std::vector<std::pair<int, std::string>> names) {
        table_.addField(enumOf(name, [variable](Component&) -> E& { return *variable; }, std::move(names)));
        return *this;
    }
    // A run static of the class (RunStatics.h), seen as the value of the run in progress.
    template <class S>
        requires requires(const S& s) { s.get(); } && (!std::is_enum_v<std::remove_cvref_t<decltype(std::declval<const S&>().get())>>)
    Binder& field(std::string_view name, S* variable) {
        table_.addField(fieldOf(name, [variable](Component&) -> auto& { return variable->get(); }, false));
        return *this;
    }
    template <class S>
        requires requires(const S& s) { s.get(); } && std::is_enum_v<std::remove_cvref_t<decltype(std::declval<const S&>().get())>>
    Binder& field(std::string_view name, S* variable, std::vector<std::pair<int, std::string>> names) {
        table_.addField(enumOf(name, [variable](Component&) -> auto& { return variable->get(); }, std::move(names)));
        return *this;
    }
    // A value inside a member (the name of a clip, say), reached through the instance.
    template <class F>
    Binder& fieldAt(std::string_view name, F access) {
        table_.addField(fieldOf(name, [access](Component& c) -> auto& { return access(static_cast<C&>(c)); }, false));
        return *this;
    }

    // A member function without argument or with one; one returning a routine starts it as a
    // routine of this component.
    template <class R>
    Binder& method(std::string_view name, R (C::*fn)()) {
        table_.addMethod({std::string(name), ArgKind::None, [fn](Component& c, const FieldValue&) {
                              run(c, [&] { return (static_cast<C&>(c).*fn)(); });
                          }});
        return *this;
    }
    template <class R, class A>
    Binder& method(std::string_view name, R (C::*fn)(A)) {
        table_.addMethod({std::string(name), detail::argKindOf<A>(), [fn](Component& c, const FieldValue& v) {
                              run(c, [&] { return (static_cast<C&>(c).*fn)(detail::argumentAs<A>(v)); });
                          }});
        return *this;
    }
    template <class R>
    Binder& method(std::string_view name, R (C::*fn)() const) {
        table_.addMethod({std::string(name), ArgKind::None, [fn](Component& c, const FieldValue&) {
                              run(c, [&] { return (static_cast<C&>(c).*fn)(); });
                          }});
        return *this;
    }
    // A handler written as a function of the instance, for one that does more than one call.
    template <class F>
    Binder& call(std::string_view name, F fn) {
        table_.addMethod({std::string(name), ArgKind::None, [fn](Component& c, const FieldValue&) {
                              run(c, [&] { return fn(static_cast<C&>(c)); });
                          }});
        return *this;
    }
    // The same, for one that adapts its argument.
    template <class A, class F>
    Binder& methodWith(std::string_view name, F fn) {
        table_.addMethod({std::string(name), detail::argKindOf<A>(), [fn](Component& c, const FieldValue& v) {
                              run(c, [&] { return fn(static_cast<C&>(c), detail::argumentAs<A>(v)); });
                          }});
        return *this;
    }

    // Beside a handler bound above (every overload of its name): a member function that tells
    // why pressing it now changes nothing, from the rule the handler itself applies.
    Binder& whyNothing(std::string_view handler, std::optional<NoChangeReason> (C::*fn)() const) {
        table_.addWhyNothing(handler, [fn](const Component& c, const FieldValue&) { return (static_cast<const C&>(c).*fn)(); });
        return *this;
    }
    Binder& whyNothing(std::string_view handler, std::optional<NoChangeReason> (C::*fn)(const FieldValue&) const) {
        table_.addWhyNothing(handler, [fn](const Component& c, const FieldValue& v) { return (static_cast<const C&>(c).*fn)(v); });
        return *this;
    }

    // The fields and handlers of a base class, first.
    template <class Base>
        requires std::is_base_of_v<Base, C>
    Binder& inherit() {
        Binder<Base> base(table_);
        Base::bindMembers(base);
        return *this;
    }

private:
    template <class T>
    static constexpr bool isReferenceList() {
        if constexpr (detail::IsVector<T>::value) return detail::Reference<typename detail::IsVector<T>::Element>;
        else return false;
    }

    template <class F>
    static void run(Component& c, F&& call) {
        using R = decltype(call());
        if constexpr (std::is_same_v<R, Routine>) detail::startRoutineOn(c, call());
        else call();
    }

    template <class Access>
    static FieldBinding fieldOf(std::string_view name, Access access, bool wired) {
        using T = std::remove_reference_t<decltype(access(std::declval<Component&>()))>;
        FieldBinding f;
        f.name = std::string(name);
        f.wiredByScene = wired;
        if constexpr (detail::Reference<T>) {
            f.kind = FieldKind::Object;
            f.get = [access](const Component& c) {
                return FieldValue(detail::referencedObject(access(const_cast<Component&>(c))));
            };
            f.set = [access](Component& c, const FieldValue& v) {
                auto* o = std::get_if<GameObject*>(&v);
                return o && detail::pointAt(access(c), *o);
            };
        } else if constexpr (isReferenceList<T>()) {
            using Element = typename detail::IsVector<T>::Element;
            f.kind = FieldKind::ObjectList;
            f.get = [access](const Component& c) {
                std::vector<GameObject*> out;
                for (const Element& e : access(const_cast<Component&>(c))) out.push_back(detail::referencedObject(e));
                return FieldValue(std::move(out));
            };
            f.set = [access](Component& c, const FieldValue& v) {
                auto* list = std::get_if<std::vector<GameObject*>>(&v);
                if (!list) return false;
                T out;
                for (GameObject* o : *list) {
                    Element e{};
                    if (!detail::pointAt(e, o)) return false;
                    out.push_back(e);
                }
                access(c) = std::move(out);
                return true;
            };
        } else {
            f.kind = detail::kindOf(static_cast<const T*>(nullptr));
            f.get = [access](const Component& c) { return detail::valueOf(access(const_cast<Component&>(c))); };
            f.set = [access](Component& c, const FieldValue& v) { return detail::assign(access(c), v); };
        }
        return f;
    }

    template <class Access>
    static FieldBinding enumOf(std::string_view name, Access access, std::vector<std::pair<int, std::string>> names) {
        using E = std::remove_reference_t<decltype(access(std::declval<Component&>()))>;
        FieldBinding f;
        f.name = std::string(name);
        f.kind = FieldKind::Enum;
        f.enumNames = std::move(names);
        f.get = [access](const Component& c) {
            return FieldValue(static_cast<std::int64_t>(access(const_cast<Component&>(c))));
        };
        f.set = [access](Component& c, const FieldValue& v) {
            auto* i = std::get_if<std::int64_t>(&v);
            if (!i) return false;
            access(c) = static_cast<E>(*i);
            return true;
        };
        return f;
    }

    ClassBinding& table_;
};

// The binding table of class C, built the first time it is asked for and never changed: it
// holds names and member pointers, no state of a run.
template <class C>
const ClassBinding& bindingOf() {
    static const ClassBinding table = [] {
        ClassBinding t;
        Binder<C> b(t);
        if constexpr (requires { C::bindMembers(b); }) C::bindMembers(b);
        return t;
    }();
    return table;
}

}  // namespace platform
