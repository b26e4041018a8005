#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/CombatEffectType.h"
#include "combat/DamageableRef.h"
#include "combat/marks/EffectMark.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/World.h"

namespace Engine {
class ComponentRegistry;
}

namespace Realtime {
class RealtimeView;
}

namespace CombatConstructionSystem {

class IDamageable;
class IDamageDealer;

// Every effect mark of the match, one copy per client kept in step by SetMark (29) and
// RemoveMark (30); timed marks expire by each client's own clock.
class CombatEffectMarksController : public Engine::Behaviour {
public:
    using MarkEvent = Engine::Event<IDamageable*, IDamageDealer*, const std::string&>;
    struct Statics {
        Engine::Ref<CombatEffectMarksController> instance;
        MarkEvent MarksChanged;
        MarkEvent MarkAdded;
        MarkEvent MarkRemoved;
    };
    // The dealer is found by its identity; it may be gone while its marks last.
    struct DealerMarks {
        Engine::RefTo<IDamageDealer> dealer;
        std::vector<EffectMark> marks;
    };
    struct TargetMarks {
        DamageableRef ref;
        std::vector<DealerMarks> dealers;
    };
    // The controlling client of a dealer (its view's owner actor); none when unknown.
    struct Links {
        std::function<std::optional<int32_t>(const std::string& dealerId)> dealerActor;
    };

    Engine::Ref<Realtime::RealtimeView> view;
    Links links;

    static void Register(Engine::ComponentRegistry& registry);

    static CombatEffectMarksController* Instance();
    static Statics& S();

    // False (logged) for a name that is not in the marks list.
    bool AddMark(IDamageable* damageable, IDamageDealer* dealer, const EffectMark& mark);
    void AddMarkLocal(IDamageable* damageable, IDamageDealer* dealer, const EffectMark& mark);
    bool RemoveMark(IDamageable* damageable, IDamageDealer* dealer, const std::string& markName);
    void RemoveMarkLocal(IDamageable* damageable, IDamageDealer* dealer, const std::string& markName);
    void ClearMarks(IDamageable* damageable);
    std::vector<EffectMark> GetMarks(IDamageable* damageable) const;
    // The marks one dealer placed on the damageable; none when there are none.
    const std::vector<EffectMark>* MarksOf(IDamageable* damageable, IDamageDealer* dealer) const;
    const std::vector<TargetMarks>& AllMarks() const { return table; }
    bool HasMark(IDamageable* damageable, const std::string& markName) const;
    bool IsEffectActive(IDamageable* damageable, CombatEffectType type);
    void RegisterEffectType(IDamageable* damageable, CombatEffectType type);
    void ForgetTarget(IDamageable* damageable);

    // Remote calls forwarded by the match controller, with the sender's actor number.
    void OnSetMarkReceived(const std::string& damageableId, const std::string& markName, const std::string& dealerId,
                           double sentNetworkTime, double markTime, int32_t sender);
    void OnRemoveMarkReceived(const std::string& damageableId, const std::string& dealerId, const std::string& markName,
                              int32_t sender);

    // Counts every timed mark down by the frame's time; expired marks go, then their events.
    void Expire(double deltaTime);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct EffectState {
        DamageableRef ref;
        std::vector<std::pair<CombatEffectType, bool>> states;
        std::vector<std::pair<CombatEffectType, bool>> dirty;
    };
    TargetMarks* Find(IDamageable* d);
    const TargetMarks* Find(IDamageable* d) const;
    EffectState* FindState(IDamageable* d);
    void OnMarksChanged(IDamageable* d, const std::string& name);
    double NetworkTime() const;

    std::vector<TargetMarks> table;
    std::vector<EffectState> effectStates;
};

}  // namespace CombatConstructionSystem
