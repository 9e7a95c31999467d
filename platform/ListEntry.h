#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Ref.h"

namespace platform {

// A scene-set list's entry by position: an index outside a list shorter than the scene
// promised, or an entry since destroyed, yields none.
template <class T>
T* entryAt(const std::vector<Ref<T>>& list, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace platform
