#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RecentEntries.h"
#include "platform/Component.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Routine.h"
#include "platform/Services.h"

namespace platform {

class Physics;
class AndroidBridge;

namespace detail {
std::shared_ptr<void>& runStaticSlot(std::size_t slot);
}  // namespace detail

// What the engine is given by the platform it runs on. Game code sees only these interfaces.
struct Services {
    KeyValueStore* store = nullptr;
    HostActivity* host = nullptr;
    Device* device = nullptr;
    Log* log = nullptr;
    AnalyticsSink* analytics = nullptr;
    RandomSource* random = nullptr;
    AndroidBridge* android = nullptr;
    AudioOutput* audio = nullptr;  // the one optional service
};

// A sound that an audio source played.
struct PlayedSound {
    std::string clip;
    float volume = 1;
    bool heard = false;  // played while the source was not muted
    std::int64_t frame = 0;
};

// A background scene load: done after a few frames; the scene replaces the current one at
// the end of the frame in which it is done.
class AsyncLoad {
public:
    bool isDone() const { return done_; }

private:
    friend class Engine;
    std::string scene_;
    int framesLeft_ = 0;
    bool done_ = false;
};

// A scene's builder creates its objects and wires the controllers' fields (the project's
// equivalent of a scene file). Components added while it runs wake up once it returns.
using SceneBuilder = std::function<void(Engine&)>;

// How close two game or real times count as the same moment. A wait or an interval that a
// script or a player reaches exactly (0.1 s after a shot, at 60 frames a second) must not lose
// a frame to rounding: the durations are floats (0.1f is 0.1000000015) and time adds up frame
// steps in doubles. Far below any frame step.
inline constexpr double kTimeTolerance = 1e-6;

// One run of the game: time, scene objects, scenes, routines and the platform's services.
// A run owns all its state; a new Engine is a fresh run.
class Engine {
public:
    explicit Engine(Services services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The run in progress on this thread, for static operations that have no scene object to
    // start from and for the run statics (RunStatics.h): the engine most recently made current
    // on this thread, by its construction, any of its operations that run game code (frames,
    // scene loads, messages, objects made or destroyed, a button's click) or makeCurrent();
    // when that engine is destroyed, the one current before it, if it still lives.
    static Engine& current();
    static bool hasCurrent();
    // Makes this the current engine of this thread: a binding that calls game code of its own
    // accord (a controller's handler, a tool's action) on one of several engines calls it first.
    void makeCurrent();

    // Services.
    KeyValueStore& store() const { return *services_.store; }
    HostActivity& host() const { return *services_.host; }
    Device& device() const { return *services_.device; }
    Log& log() const { return *services_.log; }
    AnalyticsSink& analytics() const { return *services_.analytics; }
    RandomSource& random() const { return *services_.random; }
    AndroidBridge& android() const { return *services_.android; }
    // The speaker, or null when the platform gave none.
    AudioOutput* audio() const { return services_.audio; }
    Physics& physics() { return *physics_; }

    // Time.
    double time() const { return time_; }          // game time since the run began
    double realTime() const { return realTime_; }  // real time since the run began
    double deltaTime() const { return deltaTime_; }  // this frame's game-time step
    double fixedDeltaTime() const { return kFixedStep; }
    double frameStep() const { return frameStep_; }
    // Throws std::invalid_argument for a step below 0 or above kMaxFrameStep.
    void setFrameStep(double realSeconds);
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t frameCount() const { return frameCount_; }
    // Fixed steps run since the run began.
    std::int64_t fixedStepCount() const { return fixedStepCount_; }
    int targetFrameRate = -1;
    int vSyncCount = 1;

    // Objects.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Gone for look-ups at once; freed at the end of the frame.
    void destroy(GameObject& object);
    // Keeps the object's root across scene loads.
    void keepAcrossLoads(GameObject& object);
    // The first object of that name that is shown in the hierarchy.
    GameObject* find(std::string_view name) const;
    // The first live object with that tag that is shown in the hierarchy.
    GameObject* findWithTag(std::string_view tag) const;
    // Every live object, in creation order.
    std::vector<GameObject*> objects() const;
    // Every live component of type T, in creation order; hidden ones too when asked.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeHidden) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && !c->gameObject().destroyed() &&
                                               (includeHidden || c->gameObject().activeInHierarchy()))
                out.push_back(t);
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeHidden) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && !c->gameObject().destroyed() &&
                                               (includeHidden || c->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    const std::vector<Component*>& components() const { return components_; }

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // The scene the platform loads at app start: the first one registered.
    void startApp();
    // Replaces the current scene at the end of this frame.
    void loadScene(std::string_view name);
    // Replaces the current scene right now; only between frames (tools, app start).
    void loadSceneNow(std::string_view name);
    // Loads in the background; see AsyncLoad.
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    // Frames run since the active scene replaced the last one; from 1 on its objects have started.
    std::int64_t framesInScene() const { return frameCount_ - sceneLoadedAtFrame_; }
    // Called after each scene load, once the new scene's objects are awake. Dies with its owner.
    void onSceneLoaded(Component& owner, std::function<void(const std::string&)> handler);
    // Frames an async load takes before it is done.
    int asyncLoadFrames = 3;

    // Frames.
    void runFrame();
    bool inFrame() const { return inFrame_; }

    // Messages from outside the engine (the host), delivered at the start of the next frame
    // to the handlers of that name on the shown object of that name; one that no shown object
    // takes then is said in the log. The one operation any thread may call at any time.
    void postMessage(std::string objectName, std::string method, std::string text);
    // Delivers a message at once; false when no shown object of that name has such a handler.
    bool deliverMessage(std::string_view objectName, std::string_view method, const std::string& text);

    // Sounds.
    void recordSound(PlayedSound sound);
    // The latest sounds (all of them in a short run); soundRecord() places them in the whole run.
    const std::vector<PlayedSound>& sounds() const { return sounds_.kept(); }
    const RecentEntries<PlayedSound>& soundRecord() const { return sounds_; }

    // Hands the frame's writes to the profile store (the end of every frame); never waits for the disk.
    void commitStore();
    // Waits until everything written is committed (before a scene change and at exit).
    CommitResult flushStore();
    // Called on the frame thread, with its last frame, for each commit that wrote something
    // once the engine hears it is durable (at the next hand-over or flush).
    std::function<void(std::int64_t)> onCommitted;

    // Routines (used by Component).
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void stopRoutinesOf(const GameObject& object);  // its components' and its descendants'
    std::size_t runningRoutines() const;

    static constexpr double kFixedStep = 0.02;
    // The longest real time one frame may stand for: no phone shows a frame for longer, and
    // it bounds the work a scenario's `frame-step` can ask of one frame.
    static constexpr double kMaxFrameStep = 1.0;
    // The fixed steps one frame may run (the longest frame at a time scale of 1, and one for
    // rounding). A frame whose game time needs more, at a large time scale, runs this many
    // and drops the rest of its fixed-step time, as engines do with a maximum time step: the
    // physics falls behind the game clock instead of one frame running without end.
    static constexpr int kMaxFixedStepsPerFrame = static_cast<int>(kMaxFrameStep / kFixedStep) + 1;

private:
    // A game object tells its engine of each component added to it and wakes through it, except
    // while a scene is being built (the build wakes everything once it returns).
    friend class GameObject;
    friend std::shared_ptr<void>& detail::runStaticSlot(std::size_t slot);
    void componentAdded(Component& c);
    bool building() const { return buildDepth_ > 0; }
    void wake(GameObject& object);

    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner = nullptr;
        double wakeAt = 0;
        std::int64_t suspendedFrame = 0;
        bool suspendedAtEnd = false;
        bool running = false;
        bool killed = false;
        bool dead = false;
    };
    struct SceneLoadedListener {
        Component* owner;
        std::function<void(const std::string&)> handler;
    };
    struct Message {
        std::string object, method, text;
    };

    void resume(RoutineEntry& e);
    void afterSuspend(RoutineEntry& e);
    void kill(RoutineEntry& e);
    void resumeRoutines(bool endOfFrame);
    void sweepRoutines();
    void runStarts();
    void applyDestroys();
    void replaceScene(std::string name);
    void destroyNow(GameObject& o);
    void markDestroyed(GameObject& o);
    void deliverMessages();
    void hearCommit(const CommitResult& result);

    Services services_;
    std::unique_ptr<Physics> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::vector<SceneLoadedListener> sceneLoaded_;
    std::mutex messagesMutex_;  // messages_ alone: posts may come from any thread
    std::vector<Message> messages_;
    std::vector<Component*> scratch_;
    RecentEntries<PlayedSound> sounds_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::string activeScene_;
    std::string pendingScene_;
    int sceneId_ = 0;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    double time_ = 0, realTime_ = 0, deltaTime_ = 0, fixedAccumulator_ = 0;
    double frameStep_ = 1.0 / 60.0;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    std::int64_t sceneLoadedAtFrame_ = 0;
    bool shuttingDown_ = false;
    bool inEndPhase_ = false;
    bool commitFailureLogged_ = false;
    // This run's values of the run statics, by slot; outsideRunStatics() holds those read while
    // no run is in progress on the thread.
    std::vector<std::shared_ptr<void>> runStatics_;
    static std::vector<std::shared_ptr<void>>& outsideRunStatics();
};

}  // namespace platform
