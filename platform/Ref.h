#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

class GameObject;
class Component;

namespace detail {
// The flag a scene object or component clears when it is destroyed; holders keep it alive.
std::shared_ptr<const bool> lifeOf(const GameObject& object);
std::shared_ptr<const bool> lifeOf(const Component& component);
}  // namespace detail

// A reference to a scene object or a component that may outlive it: once the target is
// destroyed (or its object is), the reference reads as none wherever it is held. Reading it
// costs one flag test; copying it shares the flag, never the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = detail::lifeOf(*target);
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace platform
