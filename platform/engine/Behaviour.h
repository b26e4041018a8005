#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"

namespace Engine {

// A component with an enabled flag and the engine's life-cycle hooks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    // Routines owned by this component; they stop when it is destroyed or its object deactivates.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Keeps an event handler's connection for this component's life: the handler goes right after
    // its OnDestroy, so later hooks of the same destruction no longer reach it.
    void Keep(Connection connection) {
        if (!connections_) connections_ = std::make_unique<std::vector<Connection>>();
        connections_->push_back(std::move(connection));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    // It has owned a routine: only then can switching it off or destroying it stop one.
    bool ownedRoutine_ = false;
    int64_t updateSlot_ = -1;
    // Made by the first kept connection: most behaviours keep none.
    std::unique_ptr<std::vector<Connection>> connections_;
};

}  // namespace Engine
