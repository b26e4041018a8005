/*
 * Loads, activates and unloads the scenes of one world. A request reads the scene's document at
 * once and wraps it in an operation, which is either activated directly or queued until
 * ProcessPending reaches it. Activation clears the old scenes in single mode, builds the new
 * objects unwoken, wakes them and then raises the events. The active scene's handle is held both
 * here and in the world, and the world's copy differs on purpose while a scene is being built.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Engine {

// Handles start at 1 and go up, so the 0 of a default Scene never matches a listed one.
SceneManager::SceneManager(World& world) : world_(world) {
    // Objects made before any scene load live in an untitled scene.
    scenes_.push_back(Scene{nextHandle_++, "", true});
    active_ = scenes_.front().handle;
    world_.SetActiveSceneHandle(active_);
}

SceneManager& SceneManager::Current() { return World::Current().Scenes(); }

bool SceneManager::SceneExists(const std::string& name) const { return world_.resources().Exists("scenes/" + name); }

std::shared_ptr<AsyncOperation> SceneManager::Request(const std::string& name, LoadSceneMode mode) {
    if (!SceneExists(name)) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings or the "
                        "AssetBundle has not been loaded.");
        return nullptr;
    }
    auto doc = world_.resources().LoadJson("scenes/" + name);
    if (!doc) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->name = name;
    op->mode = mode;
    op->doc = doc;
    // ProcessPending holds an operation while the frame count is at most this. Requested inside
    // frame 10 it stores 10, so it shows 0.9 in frame 10 and activates in 11; requested between
    // frames with the count at 10 it stores 11 and activates in 12 at the earliest.
    op->requestFrame = world_.TimeData().frameCount + (world_.InFrame() ? 0 : 1);
    return op;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = Request(name, mode);
    if (!op) return;
    // A negative value skips the frame test, but the load still queues behind earlier operations,
    // even one held back by allowSceneActivation.
    op->requestFrame = -1;  // activates at the end of this frame
    pending_.push_back(op);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = Request(name, mode);
    if (op) pending_.push_back(op);
    return op;
}

bool SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    auto op = Request(name, mode);
    if (!op) return false;
    // Bypasses the queue, so it overtakes loads that are still pending.
    Activate(*op);
    return true;
}

void SceneManager::ProcessPending() {
    // Activations run in request order; an operation held back holds back the later ones.
    while (!pending_.empty()) {
        auto op = pending_.front();
        const int64_t frame = world_.TimeData().frameCount;
        if (op->requestFrame >= 0 && frame <= op->requestFrame) {
            op->progress_ = 0.9f;
            return;
        }
        op->progress_ = 0.9f;
        if (!op->allowSceneActivation) return;
        // Removed before activation, as hooks and listeners may queue further loads. The loop sees
        // those too: a LoadScene called while this scene wakes activates in this same pass, if
        // nothing ahead of it is held back.
        pending_.erase(pending_.begin());
        Activate(*op);
    }
}

void SceneManager::Activate(AsyncOperation& op) {
    World::Scope scope(world_);
    if (op.mode == LoadSceneMode::Single) {
        // Walks a copy, since destroy hooks and sceneUnloaded listeners may change scenes_. The
        // old scenes stay listed until all of them have been unloaded.
        std::vector<Scene> old = scenes_;
        for (const Scene& s : old) {
            DestroyRootsOf(s);
            sceneUnloaded.Raise(s);
        }
        scenes_.clear();
    }
    Scene scene{nextHandle_++, op.name, true};
    scenes_.push_back(scene);
    const Scene previous = GetActiveScene();
    if (op.mode == LoadSceneMode::Single) {
        active_ = scene.handle;
        world_.SetActiveSceneHandle(active_);
    }
    sceneStarting.Raise(scene, op.mode);
    // Objects of the scene are built in the new scene, then woken together.
    const int32_t keepActive = world_.DefaultScene();
    // The handle to restore was read after sceneStarting, so a listener's change of active scene
    // is respected.
    world_.SetActiveSceneHandle(scene.handle);
    std::vector<Ref<GameObject>> built;  // waking one root may destroy another
    // A document without an "objects" array still loads, as an empty scene, and raises the same
    // events.
    if (auto objs = op.doc->find("objects"); objs != op.doc->end() && objs->is_array()) {
        Resources& res = world_.resources();
        for (const auto& node : *objs) {
            if (GameObject* go = res.BuildUnwoken(node, nullptr, "scenes/" + op.name)) built.push_back(go);
        }
    }
    // Restored before waking, so an additive scene's wake hooks run with the earlier active scene:
    // with 1 active and 2 loading, objects are built under 2 and woken under 1.
    world_.SetActiveSceneHandle(op.mode == LoadSceneMode::Single ? scene.handle : keepActive);
    for (auto& r : built) {
        if (GameObject* go = r.Get()) world_.WakeTree(go);
    }
    ++loadCount_;
    op.progress_ = 1.0f;
    // Set before the events, so their listeners already see the operation as done.
    op.done_ = true;
    if (op.mode == LoadSceneMode::Single) activeSceneChanged.Raise(previous, scene);
    sceneLoaded.Raise(scene, op.mode);
    op.completed.Raise(op);
}

void SceneManager::DestroyRootsOf(const Scene& s) {
    std::vector<Ref<GameObject>> roots;  // one root's hooks may destroy another
    for (GameObject* r : world_.RootObjects()) {
        if (r->sceneHandle() == s.handle) roots.emplace_back(r);
    }
    for (auto& r : roots) {
        if (GameObject* go = r.Get()) world_.DestroyImmediate(go);
    }
}

bool SceneManager::UnloadScene(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
    if (it == scenes_.end()) return false;
    // Copied because the entry is erased before listeners receive it. It is found again by handle,
    // as the same scene loaded twice gives two entries with one name; the first of them is
    // unloaded.
    Scene s = *it;
    DestroyRootsOf(s);
    scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& x) { return x.handle == s.handle; }));
    sceneUnloaded.Raise(s);
    return true;
}

Scene SceneManager::GetActiveScene() const {
    for (const Scene& s : scenes_) {
        if (s.handle == active_) return s;
    }
    // Reached when active_ matches no listed scene; the result has handle 0.
    return Scene{};
}

bool SceneManager::SetActiveScene(const std::string& name) {
    for (const Scene& s : scenes_) {
        if (s.name == name) {
            Scene prev = GetActiveScene();
            active_ = s.handle;
            world_.SetActiveSceneHandle(active_);
            // Raised even if the scene was active already. Returning right after means the loop
            // doesn't continue over a list that a listener may have changed.
            activeSceneChanged.Raise(prev, s);
            return true;
        }
    }
    return false;
}

Scene SceneManager::GetSceneByName(const std::string& name) const {
    for (const Scene& s : scenes_) {
        if (s.name == name) return s;
    }
    return Scene{};
}

std::vector<Scene> SceneManager::LoadedScenes() const { return scenes_; }

}  // namespace Engine
