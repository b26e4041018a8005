#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Engine {

class World;

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

struct Scene {
    int32_t handle = 0;
    std::string name;
    bool isLoaded = false;
    bool IsValid() const { return handle > 0 || !name.empty(); }
};

// Progress of an asynchronous scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int64_t requestFrame = 0;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<const Json> doc;
};

// Scenes of one world, read from "<data>/scenes/<name>.json" ({"objects": [ ... ]}).
class SceneManager {
public:
    explicit SceneManager(World& world);

    static SceneManager& Current();

    // Loads at the end of this frame.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Reaches 0.9 at the end of the requesting frame and activates one frame later when allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now (tests and the executable's first scene).
    bool LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(const std::string& name);

    Scene GetActiveScene() const;
    bool SetActiveScene(const std::string& name);
    Scene GetSceneByName(const std::string& name) const;
    std::vector<Scene> LoadedScenes() const;
    bool SceneExists(const std::string& name) const;
    bool HasPendingLoads() const { return !pending_.empty(); }
    int64_t LoadCount() const { return loadCount_; }

    // Before a loaded scene builds its objects (a single-mode load has destroyed the old scenes).
    Event<Scene, LoadSceneMode> sceneStarting;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;

    // Frame step 10.
    void ProcessPending();

private:
    std::shared_ptr<AsyncOperation> Request(const std::string& name, LoadSceneMode mode);
    void Activate(AsyncOperation& op);
    void DestroyRootsOf(const Scene& s);

    World& world_;
    std::vector<Scene> scenes_;
    int32_t active_ = 0;
    int32_t nextHandle_ = 1;
    int64_t loadCount_ = 0;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace Engine
