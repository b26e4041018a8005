#pragma once
#include <cstdint>
#include <string>

#include "combat/CombatExecution.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}

namespace CombatConstructionSystem {

// Plays an audio event: a looping instance that it owns (one at a time), a started-and-released
// instance, or a one-shot at its own position.
class CombatSoundExecution : public CombatExecution {
public:
    std::string soundEventPath;
    bool useStartStopSound = false;
    bool needLoop = false;
    bool usePlayerTransform = true;
    bool useSpecialCharacterParameter = false;
    int32_t specialCharacterParameter = -1;
    Audio::StopMode stopMode = Audio::StopMode::Immediate;
    bool playAtPoint = false;
    Engine::Ref<Engine::Transform> useTransform;

    const Audio::EventInstance& CurrentInstance() const { return instance; }
    float LastCharactersValue() const { return charactersValue; }

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    Engine::Transform* Place() const;
    Audio::EventInstance Prepare();

    float charactersValue = 0.0f;
    Audio::EventInstance instance;
};

}  // namespace CombatConstructionSystem
