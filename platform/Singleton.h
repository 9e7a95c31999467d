#pragma once

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/RunStatics.h"

namespace platform {

// The one instance of a controller that others reach. One policy for every such controller:
// the first live instance is kept, and a later copy destroys its own scene object when it
// wakes. A destroyed instance reads as none, so a scene's controller is replaced by the next
// scene's, and a run-long one stays for the whole run. Every run has its own (RunStatics.h):
// a new run starts with none, and a lookup finds the instance of the run in progress.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    T* get() const { return held_.get().get(); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // Called by the candidate when it wakes; false when another instance is kept, in which case
    // the candidate's object has been destroyed.
    bool claim(T& candidate) {
        if (T* kept = get(); kept && kept != &candidate) {
            candidate.engine().destroy(candidate.gameObject());
            return false;
        }
        held_ = &candidate;
        return true;
    }

private:
    RunStatic<Ref<T>> held_;  // each run's own
};

}  // namespace platform
