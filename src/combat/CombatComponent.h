#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "combat/CombatFeatureLog.h"
#include "combat/CombatLocalRef.h"
#include "core/logging/PrefixedLogger.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace Engine {
class Transform;
}

namespace CombatConstructionSystem {

class CombatUnit;
class CombatEntity;
class CombatExecution;

// Base of every block of the combat kit: found by combat id inside its unit or entity.
class CombatComponent : public Engine::Behaviour {
public:
    CombatComponent() = default;
    ~CombatComponent() override;

    int32_t _identifierComponent = -1;
    std::string combatID;

    virtual int32_t Identifier() const { return _identifierComponent; }
    virtual const std::string& CombatID() const { return combatID; }
    virtual CombatEntity* GetCombatEntity() const { return _combatEntity.Get(worldId()); }
    virtual void Bind(CombatUnit* unit, CombatEntity* entity);

    // Cheap kind tests for the hot paths (events run every frame).
    virtual CombatExecution* AsExecution() { return nullptr; }
    virtual bool IsDamageHandler() const { return false; }
    virtual bool IsHandledDamageConvert() const { return false; }

    CombatUnit* GetCombatUnit() const { return combatUnit.Get(worldId()); }
    Engine::Transform* CachedTransform() const { return transform(); }

    Quillory::PrefixedLogger& SubLogger();
    const std::string& ChachedComponentId();
    // The component's class name without namespace ("CombatDamageExecution").
    std::string ClassName() const;
    // Trace line, written only with verbose combat logging (off in this build).
    template <class T>
    void Log(const T& message) {
        if constexpr (CombatFeatureLog::IsVerbose) SubLogger().Log(Engine::Format("{0}", message));
    }
    static void EntityPath(CombatEntity* entity, std::string& text);

protected:
    // The unit and entity are of the block's own world.
    CombatLocalRef<CombatUnit> combatUnit;
    CombatLocalRef<CombatEntity> _combatEntity;

private:
    // Only tracing and errors use these; most blocks never build them.
    struct LogNames {
        std::string cachedComponentId;
        std::unique_ptr<Quillory::PrefixedLogger> subLogger;
    };
    LogNames& Names();
    std::unique_ptr<LogNames> logNames_;
};

}  // namespace CombatConstructionSystem
