#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "matchbase/DotType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/World.h"
#include "platform/render/Color.h"

namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Core {
class PoolItemDealer;
}

namespace Quillory::Abilities {

// One damage-over-time description.
struct Dot {
    CombatConstructionSystem::DotType type = CombatConstructionSystem::DotType::None;
    float timer = 0;
    float damage = 0;
    float startDelay = -1;  // negative: one interval
    float timeBetweenDamage = 0;
    std::string markType;
    // The pooled effects shown on allies and on enemies.
    const Core::PoolItemDealer* effectForAllies = nullptr;
    const Core::PoolItemDealer* effectForEnemies = nullptr;
};

// The damages over time running on each receiver of this client: at most one per type and
// receiver, a tick of fixed damage every interval until the time budget is spent. Receivers and
// attackers are held by handle when they are components, so a destroyed one is never touched.
class DotsController {
public:
    // The colour a dot type's ticks are shown in.
    struct DotDamageColor {
        CombatConstructionSystem::DotType dotType = CombatConstructionSystem::DotType::None;
        Render::Color damageColor;
    };
    struct DotDealer {
        Engine::RefTo<CombatConstructionSystem::IDamageDealer> dealer;
        Dot dot;
        std::optional<Render::Color> damageColorOverride;
        float countdown = 0;
        bool active = true;
        void SetActive(bool flag) { active = flag; }
        bool IsActive() const { return active; }
        bool HasTimeLeft() const { return dot.timer > 0; }
        CombatConstructionSystem::IDamageDealer* Attacker() const { return dealer.Get(); }
    };
    struct Running {
        Engine::RefTo<CombatConstructionSystem::IDamageable> receiver;
        bool Alive() const { return receiver.Get() != nullptr; }
        std::vector<DotDealer> dealers;
    };
    using MarkAdder = std::function<void(CombatConstructionSystem::IDamageable*, CombatConstructionSystem::IDamageDealer*,
                                         const std::string& mark, float time)>;
    struct Statics {
        // By the receiver's damageable id.
        std::vector<std::pair<std::string, Running>> dealersByReceiver;
        // The effect-marks controller's add, installed by the controller (it sits above this layer).
        MarkAdder addMark;
        std::vector<std::pair<CombatConstructionSystem::DotType, Render::Color>> colorByType;
        bool tickHooked = false;
    };
    static DotsController Of(Engine::World& world) { return DotsController(world); }
    // A template's list of dot records; a value that is not a list is logged under the owner's tag.
    static std::vector<Dot> ReadDots(const Engine::Json& j, const char* owner);

    // Starts, replaces or refreshes the receiver's dot of the record's type, then marks the
    // receiver when the mark name holds "Dot". A killed receiver, or an interval of 0 or less
    // (which would never end), is refused.
    void ApplyDot(CombatConstructionSystem::IDamageable* receiver, const Dot& dot,
                  CombatConstructionSystem::IDamageDealer* dealer);
    // The colours by dot type; a type listed twice keeps its first colour (logged).
    void SetDamageColors(const std::vector<DotDamageColor>& list);
    // The configured colour of the type; white and false when none.
    bool TryGetDamageColor(CombatConstructionSystem::DotType type, Render::Color& color) const;
    // Every dot on the receiver ends.
    void ClearDots(CombatConstructionSystem::IDamageable* receiver);
    void StopDot(CombatConstructionSystem::IDamageable* receiver, CombatConstructionSystem::DotType type);
    // The attacker of the receiver's dot of that type, also of a finished one still kept.
    CombatConstructionSystem::IDamageDealer* GetDotDealer(CombatConstructionSystem::IDamageable* receiver,
                                                          CombatConstructionSystem::DotType type) const;
    // One frame of every running dot (run every frame).
    void Tick(float deltaTime);
    Statics& State() { return world->Statics<DotsController>(); }
    float Remaining(CombatConstructionSystem::IDamageable* receiver, CombatConstructionSystem::DotType type) const;

private:
    explicit DotsController(Engine::World& w) : world(&w) {}
    Running* Find(CombatConstructionSystem::IDamageable* receiver) const;
    Engine::World* world;
};

}  // namespace Quillory::Abilities
