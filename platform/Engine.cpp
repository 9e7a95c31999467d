/*
 * Runs the game one frame at a time and owns the objects, routines and scenes of that run.
 * runFrame moves the clocks, then calls live components from a copied list and resumes waiting
 * routines on either side of lateUpdate. During these callbacks destroy and loadScene only flag
 * and queue; applyDestroys and replaceScene do the work once the callbacks are over, so raw
 * pointers to objects and components stay valid through the frame. Components go live through
 * componentAdded or wake, and both hold back while a scene builder runs.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/Physics.h"
#include "platform/RunStatics.h"

namespace platform {

namespace {
// The live engines of this thread, the one made current last at the back.
thread_local std::vector<Engine*> tEngines;
constexpr double kEpsilon = kTimeTolerance;

// Walks up from o through its parents. The root counts as part of its own subtree, and a null o
// gives false.
bool isInSubtree(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}
}  // namespace

Engine::Engine(Services services) : services_(services), physics_(std::make_unique<Physics>()) {
    // What was read outside any run starts again, as it did when run statics were the process's.
    outsideRunStatics().clear();
    tEngines.push_back(this);
    scratch_.reserve(256);
}

// Moves this engine to the back instead of adding it a second time, so the list holds it once and
// the others keep their order; the engine before it is current again when it goes.
void Engine::makeCurrent() {
    if (!tEngines.empty() && tEngines.back() == this) return;
    std::erase(tEngines, this);
    tEngines.push_back(this);
}

// One table per thread, not per engine, which is why both the constructor and the destructor empty
// it.
std::vector<std::shared_ptr<void>>& Engine::outsideRunStatics() {
    thread_local std::vector<std::shared_ptr<void>> outside;
    return outside;
}

Engine::~Engine() {
    // The run's own handlers run below and read its run statics.
    makeCurrent();
    shuttingDown_ = true;
    try {
        flushStore();
    } catch (...) {
        // A store that throws at exit loses only what the last frame had not committed.
    }
    // Routines go before the objects: destroying a suspended coroutine runs the destructors of its
    // locals, which may still refer to components.
    for (auto& e : routines_) kill(*e);
    routines_.clear();
    // Every root is marked before the first handler runs, so find() no longer returns any of these
    // objects from inside onDisable or onDestroy.
    for (auto& o : objects_)
        if (!o->parent() && !o->destroyed_) markDestroyed(*o);
    // The run is ending: a handler that throws now can only be reported, never propagated.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Children are reached by the recursion in destroyNow. The loop goes by index because a
        // handler may create objects, which are appended and then visited too.
        if (objects_[i]->parent()) continue;
        try {
            destroyNow(*objects_[i]);
        } catch (const std::exception& ex) {
            log().write(std::string("shutdown: a handler failed: ") + ex.what());
        } catch (...) {
            log().write("shutdown: a handler failed");
        }
    }
    objects_.clear();
    components_.clear();
    // Cleared after the objects, so code that runs while they are freed still finds this run's
    // values.
    runStatics_.clear();
    std::erase(tEngines, this);
    outsideRunStatics().clear();
}

Engine& Engine::current() {
    if (tEngines.empty()) throw std::logic_error("no run of the game in progress");
    return *tEngines.back();
}

bool Engine::hasCurrent() { return !tEngines.empty(); }

// A child takes its parent's scene id, so one created under an object kept across loads is kept as
// well. The returned reference survives later growth of objects_, which holds pointers. Nothing
// wakes here; that starts when a component is added.
GameObject& Engine::createObject(std::string name, GameObject* parent) {
    makeCurrent();
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    o.sceneId_ = parent ? parent->sceneId_ : sceneId_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

// Wakes a component at once when its object is already active. During a scene build, or on a
// hidden object, it is only listed, and wake() picks it up later.
void Engine::componentAdded(Component& c) {
    makeCurrent();
    components_.push_back(&c);
    GameObject& o = c.gameObject();
    if (!building() && o.activeInHierarchy() && !o.destroyed()) {
        // Set before the call, so a wake() triggered from inside awake does not run awake again.
        c.awoken_ = true;
        c.awake();
        // Everything is tested again because awake may have disabled or destroyed the component,
        // hidden its object, or already brought it live.
        if (c.enabled_ && !c.destroyed_ && !o.destroyed() && o.activeInHierarchy() && !c.live_) {
            c.live_ = true;
            c.onEnable();
        }
    }
}

// Brings an object and its active descendants to life, parent first. Components that are already
// awake or live are passed over, so it can be called again each time an object is shown. Both
// loops go by index because handlers may add components or children.
void Engine::wake(GameObject& object) {
    if (object.destroyed_ || building()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // An earlier handler may have hidden or destroyed the object. The remaining components
        // keep awoken_ false, so a later wake() starts them.
        if (object.destroyed_ || !object.activeInHierarchy()) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (c.enabled_ && !c.destroyed_ && !object.destroyed_ && object.activeInHierarchy() && !c.live_) {
            c.live_ = true;
            c.onEnable();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject* child = object.children_[i];
        if (child->activeSelf_ && object.activeInHierarchy()) wake(*child);
    }
}

// Sets flags only and runs no callbacks. The whole subtree is marked, so Refs to the descendants
// and their components fail at once too.
void Engine::markDestroyed(GameObject& o) {
    o.destroyed_ = true;
    *o.alive_ = false;
    for (auto& c : o.components_) *c->alive_ = false;
    for (GameObject* c : o.children_) markDestroyed(*c);
}

void Engine::destroy(GameObject& object) {
    makeCurrent();
    // An object already marked, by itself or through an ancestor, is not queued again.
    if (object.destroyed_) return;
    stopRoutinesOf(object);
    markDestroyed(object);
    pendingDestroy_.push_back(&object);
}

void Engine::destroyNow(GameObject& o) {
    // Children first went through markDestroyed; callbacks run parent before children.
    o.destroyed_ = true;
    *o.alive_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component can be reached twice: when a child and then its parent are destroyed in one
        // frame, both are queued, and the parent's recursion visits the child again. This test
        // keeps its callbacks to one run.
        if (c.destroyed_) continue;
        stopRoutines(c);
        if (c.live_) {
            // Cleared before the call, so isActiveAndEnabled() is already false inside onDisable.
            c.live_ = false;
            c.onDisable();
        }
        c.destroyed_ = true;
        *c.alive_ = false;
        // A component that never had awake gets no onDestroy.
        if (c.awoken_) c.onDestroy();
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) destroyNow(*o.children_[i]);
}

void Engine::applyDestroys() {
    if (pendingDestroy_.empty()) return;
    // By index, because a handler may destroy further objects; they join the end of this list and
    // are handled in the same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) destroyNow(*pendingDestroy_[i]);
    pendingDestroy_.clear();
    // Free what was destroyed: detach from live parents, drop components and listeners.
    std::erase_if(sceneLoaded_, [](const SceneLoadedListener& l) { return l.owner->destroyed(); });
    std::erase_if(components_, [](Component* c) { return c->destroyed(); });
    for (auto& o : objects_)
        if (!o->destroyed_) std::erase_if(o->children_, [](GameObject* c) { return c->destroyed_; });
    // Last, because the sweeps above read the destroyed flags through raw pointers to what is
    // freed here.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// Marks the whole tree with scene id -1, the value replaceScene leaves alone. The mark starts at
// the root because replaceScene tests roots only.
void Engine::keepAcrossLoads(GameObject& object) {
    GameObject& root = object.root();
    auto mark = [](auto& self, GameObject& o) -> void {
        o.sceneId_ = -1;
        for (GameObject* c : o.children_) self(self, *c);
    };
    mark(mark, root);
}

GameObject* Engine::find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::objects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

// ---- scenes

void Engine::registerScene(std::string name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            // Replaces the builder in place, so the order stays. After registering A, B and A
            // again, startApp still loads A.
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::hasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (auto& s : scenes_) out.push_back(s.first);
    return out;
}

void Engine::startApp() {
    makeCurrent();
    if (scenes_.empty()) throw std::logic_error("no scene registered");
    // An app starts at normal speed, whatever a paused level left behind when it was last run.
    timeScale_ = 1;
    loadSceneNow(scenes_.front().first);
}

// Only notes the name, so the last request in a frame wins. An unknown name throws here, at the
// caller, and not at the end of the frame.
void Engine::loadScene(std::string_view name) {
    makeCurrent();
    if (!hasScene(name)) throw std::invalid_argument("no scene named " + std::string(name));
    pendingScene_ = std::string(name);
}

void Engine::loadSceneNow(std::string_view name) {
    makeCurrent();
    if (!hasScene(name)) throw std::invalid_argument("no scene named " + std::string(name));
    applyDestroys();
    replaceScene(std::string(name));
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) {
    makeCurrent();
    if (!hasScene(name)) throw std::invalid_argument("no scene named " + std::string(name));
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = std::string(name);
    // At least one frame. A count of 3 requested during an update includes the current frame, so
    // the load is done at the end of the second frame after it.
    op->framesLeft_ = asyncLoadFrames < 1 ? 1 : asyncLoadFrames;
    asyncLoads_.push_back(op);
    return op;
}

void Engine::onSceneLoaded(Component& owner, std::function<void(const std::string&)> handler) {
    sceneLoaded_.push_back({&owner, std::move(handler)});
}

// Tears down the current scene and builds the named one: flush the store, destroy the roots not
// kept, build, wake, then tell the listeners. The name must be registered; the callers check that.
void Engine::replaceScene(std::string name) {
    flushStore();
    // Cleared before any handler or builder runs, so a load requested by the new scene's awake is
    // not lost but happens at the end of the next frame.
    pendingScene_.clear();
    // Background loads still counting down are abandoned; their isDone() stays false.
    asyncLoads_.clear();
    for (auto& o : objects_)
        if (!o->parent() && o->sceneId_ != -1 && !o->destroyed_) {
            stopRoutinesOf(*o);
            markDestroyed(*o);
            pendingDestroy_.push_back(o.get());
        }
    applyDestroys();

    ++sceneId_;
    sceneLoadedAtFrame_ = frameCount_;
    activeScene_ = name;
    // The old scene is gone by now, so everything from this index on was made by the builder.
    std::size_t firstNew = objects_.size();
    // A copy, because a builder that registers scenes could move or replace the entry in scenes_
    // while it runs.
    SceneBuilder builder;
    for (auto& s : scenes_)
        if (s.first == name) builder = s.second;
    // While this is above 0, componentAdded and wake() do nothing but list components, so no awake
    // sees half-wired fields. It is restored when the builder throws too.
    ++buildDepth_;
    try {
        builder(*this);
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    // Wake the new roots in creation order; wake() walks their children.
    std::vector<GameObject*> roots;
    for (std::size_t i = firstNew; i < objects_.size(); ++i)
        if (!objects_[i]->parent()) roots.push_back(objects_[i].get());
    for (GameObject* r : roots)
        if (!r->destroyed_ && r->activeSelf_) wake(*r);
    // Copied because a handler may add a listener; one added now is first called at the next load.
    auto listeners = sceneLoaded_;
    for (auto& l : listeners)
        if (!l.owner->destroyed()) l.handler(name);
}

// ---- frames

void Engine::setFrameStep(double realSeconds) {
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected as
    // well.
    if (!(realSeconds >= 0 && realSeconds <= kMaxFrameStep)) {
        char message[96];
        std::snprintf(message, sizeof message, "a frame step is from 0 to %g seconds, not %g", kMaxFrameStep, realSeconds);
        throw std::invalid_argument(message);
    }
    frameStep_ = realSeconds;
}

void Engine::postMessage(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(messagesMutex_);
    messages_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

// Calls each matching handler on each component of the first shown object of that name. Handlers
// that take another kind of argument are passed over and do not count as delivery.
bool Engine::deliverMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    makeCurrent();
    GameObject* o = find(objectName);
    if (!o) return false;
    bool delivered = false;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (c.destroyed_) continue;
        // Every overload that takes the message's text or nothing is called.
        for (const MethodBinding& m : c.binding().findMethods(method)) {
            if (m.arg == ArgKind::Text) {
                m.invoke(c, FieldValue(text));
                delivered = true;
            } else if (m.arg == ArgKind::None) {
                m.invoke(c, FieldValue());
                delivered = true;
            }
        }
    }
    return delivered;
}

void Engine::deliverMessages() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(messagesMutex_);
        if (messages_.empty()) return;
        // Takes the batch and releases the lock before any handler runs. A handler may therefore
        // call postMessage without deadlock, and what it posts waits for the next frame.
        batch = std::move(messages_);
        messages_.clear();
    }
    // A message no one takes is the sender's mistake (a wrong name, or sent before the scene
    // that has its receiver): said in the log rather than lost without a word.
    for (auto& m : batch)
        if (!deliverMessage(m.object, m.method, m.text))
            log().write("a message went undelivered: no shown object \"" + m.object + "\" takes \"" + m.method +
                        "\"");
}

// Works on a copy because start may add components. Those are not in the copy, so they start in
// the next frame and get no update before then.
void Engine::runStarts() {
    scratch_.assign(components_.begin(), components_.end());
    for (Component* c : scratch_)
        if (c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->start();
        }
}

void Engine::runFrame() {
    makeCurrent();
    inFrame_ = true;
    ++frameCount_;
    realTime_ += frameStep_;
    deltaTime_ = frameStep_ * timeScale_;
    time_ += deltaTime_;

    deliverMessages();
    runStarts();

    // Game time is saved up and spent in steps of 0.02 s. At 60 frames a second the first frame
    // saves 0.0167 and runs no step; the second reaches 0.0333, runs one and keeps 0.0133. Six
    // frames make 0.1 s and five steps, with the tolerance letting the sixth frame reach its step
    // despite rounding.
    fixedAccumulator_ += deltaTime_;
    for (int steps = 0; fixedAccumulator_ + kEpsilon >= kFixedStep; ++steps) {
        // The limit is 51 steps. A 1 s frame at time scale 10 asks for 500: it runs 51, which is
        // 1.02 s, and drops the whole steps in the other 8.98 s, while time_ still advances by 10
        // s.
        if (steps == kMaxFixedStepsPerFrame) {
            // Only the part of a step carries over; a time scale without bound leaves nothing.
            fixedAccumulator_ = std::isfinite(fixedAccumulator_) ? std::fmod(fixedAccumulator_, kFixedStep) : 0;
            break;
        }
        fixedAccumulator_ -= kFixedStep;
        ++fixedStepCount_;
        scratch_.assign(components_.begin(), components_.end());
        for (Component* c : scratch_)
            if (c->live_ && c->started_) c->fixedUpdate();
        physics_->step();
    }

    // The copy keeps the loop valid when an update adds components. live_ is read just before each
    // call, so a component disabled by an earlier update in this pass is skipped.
    scratch_.assign(components_.begin(), components_.end());
    for (Component* c : scratch_)
        if (c->live_ && c->started_) c->update();
    resumeRoutines(false);
    scratch_.assign(components_.begin(), components_.end());
    for (Component* c : scratch_)
        if (c->live_ && c->started_) c->lateUpdate();
    resumeRoutines(true);
    // Dead entries are removed only here, outside the resume loops, because those loops hold
    // indexes into routines_.
    sweepRoutines();

    for (auto& op : asyncLoads_)
        if (!op->done_ && --op->framesLeft_ <= 0) {
            op->done_ = true;
            // Overrides a loadScene made in the same frame. If two background loads finish
            // together, the one requested later wins.
            pendingScene_ = op->scene_;
        }
    applyDestroys();
    if (!pendingScene_.empty()) replaceScene(std::exchange(pendingScene_, {}));
    commitStore();
    inFrame_ = false;
}

// ---- routines

void Engine::startRoutine(Component& owner, Routine routine) {
    GameObject& o = owner.gameObject();
    if (o.destroyed_ || owner.destroyed_ || !o.activeInHierarchy()) return;  // the engine refuses, as on a hidden object
    auto handle = routine.release();
    if (!handle) return;
    // Entries are allocated one by one, so the reference below stays valid when the routine's
    // first stretch starts other routines and routines_ grows.
    routines_.push_back(std::make_unique<RoutineEntry>());
    RoutineEntry& e = *routines_.back();
    e.handle = handle;
    e.owner = &owner;
    resume(e);
}

// Runs the routine to its next wait. If it was stopped during its own run, kill could only flag
// it, so its frame is destroyed here once it has suspended.
void Engine::resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.killed) {
        e.handle.destroy();
        e.dead = true;
        return;
    }
    afterSuspend(e);
}

// Either ends the routine or records what it waits for. One that suspends without a wait kind is
// ended like a finished one.
void Engine::afterSuspend(RoutineEntry& e) {
    auto& p = e.handle.promise();
    if (e.handle.done() || p.kind == WaitKind::None) {
        // A routine's exception ends that routine and goes to the log, so it does not break off
        // the frame.
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                log().write(std::string("routine of ") + std::string(e.owner->typeName()) + " failed: " + ex.what());
            } catch (...) {
                log().write(std::string("routine of ") + std::string(e.owner->typeName()) + " failed");
            }
        }
        e.handle.destroy();
        e.dead = true;
        return;
    }
    // The frame and phase of suspension let resumeRoutines tell a new wait from one that is due.
    e.suspendedFrame = frameCount_;
    e.suspendedAtEnd = inEndPhase_;
    if (p.kind == WaitKind::GameSeconds) e.wakeAt = time_ + p.amount;
    if (p.kind == WaitKind::RealSeconds) e.wakeAt = realTime_ + p.amount;
}

// A suspended coroutine is destroyed at once. A running one must not be, since its code is still
// executing, so it is only flagged and resume() finishes the job. The entry itself stays until the
// sweep.
void Engine::kill(RoutineEntry& e) {
    if (e.dead || e.killed) return;
    if (e.running) {
        e.killed = true;
        return;
    }
    e.handle.destroy();
    e.dead = true;
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e->owner == &owner) kill(*e);
}

void Engine::stopRoutinesOf(const GameObject& object) {
    for (auto& e : routines_)
        if (!e->dead && isInSubtree(&e->owner->gameObject(), object)) kill(*e);
}

std::size_t Engine::runningRoutines() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->dead && !e->killed; }));
}

// Resumes the routines that are due, in the order they were started. Those started during the pass
// are appended and visited too, but the suspension tests make their waits last until the next
// frame.
void Engine::resumeRoutines(bool endOfFrame) {
    inEndPhase_ = endOfFrame;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.killed || e.running) continue;
        auto& p = e.handle.promise();
        bool ready = false;
        if (endOfFrame) {
            // A wait begun during update is due at the end of the same frame; one begun in the end
            // phase itself is due a frame later.
            ready = p.kind == WaitKind::EndOfFrame && !(e.suspendedAtEnd && e.suspendedFrame == frameCount_);
        } else if (e.suspendedFrame < frameCount_) {
            switch (p.kind) {
                // Game-time waits stand still at time scale 0, while real-time waits go on. Even a
                // wait of 0 seconds lasts until the next frame, because of the frame test above.
                case WaitKind::GameSeconds: ready = time_ + kEpsilon >= e.wakeAt; break;
                case WaitKind::RealSeconds: ready = realTime_ + kEpsilon >= e.wakeAt; break;
                case WaitKind::NextFrame: ready = true; break;
                // The condition is polled once a frame, after the updates; an empty one counts as
                // met.
                case WaitKind::Until: ready = !p.condition || p.condition(); break;
                default: break;
            }
        }
        if (ready) resume(*routines_[i]);
    }
    inEndPhase_ = false;
}

void Engine::sweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

// ---- sounds and store

void Engine::recordSound(PlayedSound sound) {
    if (services_.audio) services_.audio->playSound(sound.clip, sound.volume, sound.heard);
    // The frame is stamped here, over whatever the caller set, and the sound is recorded even
    // without an audio output.
    sound.frame = frameCount_;
    sounds_.push(std::move(sound));
}

void Engine::commitStore() {
    if (!services_.store) return;
    // The results handed back may belong to earlier frames, so each one carries its own frame
    // number.
    for (const CommitResult& heard : services_.store->commitFrame(frameCount_)) hearCommit(heard);
}

CommitResult Engine::flushStore() {
    if (!services_.store) return {};
    // Hands over the current frame's writes first, so the commit below covers them too.
    commitStore();
    CommitResult all = services_.store->commit();
    hearCommit(all);
    return all;
}

// A failing disk is logged once per run of failures, however many frames it fails.
void Engine::hearCommit(const CommitResult& r) {
    if (!r.ok) {
        if (!commitFailureLogged_) {
            log().write("profile: commit failed, keeping the writes for the next frame: " + r.error);
            commitFailureLogged_ = true;
        }
        return;
    }
    // A commit that wrote nothing does not show that the disk works again, so it returns before
    // the failure flag is cleared.
    if (r.written == 0) return;
    if (commitFailureLogged_) log().write("profile: commit succeeded again");
    commitFailureLogged_ = false;
    if (onCommitted) onCommitted(r.frame);
}

}  // namespace platform
