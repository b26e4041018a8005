/*
 * Plays an audio event in one of three ways, tested in a fixed order: loop, started-and-released
 * instance, then plain one-shot. The first two get a configured instance from Prepare and a
 * transform from Place, while the one-shot uses neither. Only the looping instance is kept in a
 * member, so it is the only one OnReset can stop.
 */
#include "combat/feedback/CombatSoundExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"
#include "core/sounds/AudioParameters.h"
#include "matchbase/IDamageable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

void CombatSoundExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSoundExecution>(registry, "CombatSoundExecution")
        .Execution()
        .Value("soundEventPath", &CombatSoundExecution::soundEventPath)
        .Value("useStartStopSound", &CombatSoundExecution::useStartStopSound)
        .Value("needLoop", &CombatSoundExecution::needLoop)
        .Value("usePlayerTransform", &CombatSoundExecution::usePlayerTransform)
        .Value("useSpecialCharacterParameter", &CombatSoundExecution::useSpecialCharacterParameter)
        .Value("specialCharacterParameter", &CombatSoundExecution::specialCharacterParameter)
        .Enum("stopMode", &CombatSoundExecution::stopMode, {0, 1})
        .Value("playAtPoint", &CombatSoundExecution::playAtPoint)
        .Ref("useTransform", &CombatSoundExecution::useTransform);
}

namespace {

// A null unit counts as no player, so callers may use the unit without another check once this
// returns true.
bool IsPlayer(CombatUnit* unit) { return unit && dynamic_cast<ICombatPlayerEntity*>(unit); }

}  // namespace

// Picks the transform a sound follows. With usePlayerTransform off it is the configured one,
// possibly null. Otherwise a player's damageable main transform is preferred over the unit's own,
// and a unit that is no player gives null, in which case the callers start the sound without
// placing it.
Engine::Transform* CombatSoundExecution::Place() const {
    if (!usePlayerTransform) return useTransform.Get();
    CombatUnit* unit = GetCombatUnit();
    if (!IsPlayer(unit)) return nullptr;
    auto* damageable = dynamic_cast<IDamageable*>(unit);
    return damageable ? damageable->mainTransform() : unit->transform();
}

Audio::EventInstance CombatSoundExecution::Prepare() {
    Audio::EventInstance created = Audio::AudioSystem::Current().CreateInstance(soundEventPath);
    if (useSpecialCharacterParameter) {
        // The configured number is used as it stands, so the default -1 is sent as -1.0.
        charactersValue = static_cast<float>(specialCharacterParameter);
    } else {
        CombatUnit* unit = GetCombatUnit();
        charactersValue = IsPlayer(unit) ? Core::AudioParameters::Instance().GetValue(unit->CharacterName()) : 0.0f;
    }
    // Set before the instance is handed back, so the parameter is in place when the caller starts
    // it.
    created.SetParameterByName("Characters", charactersValue);
    return created;
}

void CombatSoundExecution::OnExecute() {
    if (needLoop) {
        if (instance.IsValid()) {
            switch (instance.GetPlaybackState()) {
                case Audio::PlaybackState::Playing:
                case Audio::PlaybackState::Sustaining:
                case Audio::PlaybackState::Starting:
                // A loop that is still stopping also counts as busy, so executing during that time
                // starts nothing new.
                case Audio::PlaybackState::Stopping:
                    return;  // one looping instance at a time
                default:
                    break;
            }
        }
        instance = Prepare();
        if (Engine::Transform* place = Place()) instance.AttachTo(place->gameObject());
        instance.Start();
        return;
    }
    if (useStartStopSound) {
        Audio::EventInstance once = Prepare();
        if (Engine::Transform* place = Place()) {
            if (playAtPoint) {
                once.Set3DAttributes(place->position());
            } else {
                once.AttachTo(place->gameObject());
            }
        }
        once.Start();
        // This mode keeps no handle after returning, so the instance is released here and OnReset
        // never sees it.
        once.Release();
        return;
    }
    // Plays at this component's own transform and sends no "Characters" parameter.
    Audio::AudioSystem::Current().PlayOneShot(soundEventPath, transform()->position());
}

void CombatSoundExecution::OnReset() {
    if (!needLoop || !instance.IsValid()) return;
    instance.Stop(stopMode);
    instance.Release();
    // Drops the released handle so that later calls do not work on it.
    instance = {};
}

}  // namespace CombatConstructionSystem
