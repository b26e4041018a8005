#pragma once
#include "engine/Behaviour.h"

namespace Engine {

// Carries the preference store's frame-end commit and its pause and quit notifications; lives on
// a DontDestroyOnLoad object that PlayerPrefs creates when it gets a database.
class PlayerPrefsCommitter : public Behaviour {
public:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine CommitAtFrameEnd();
};

}  // namespace Engine
