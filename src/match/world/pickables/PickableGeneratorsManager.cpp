/*
 * Links the scene's generators with the room plugin in both directions. Each generator registers
 * itself at Start and is reported by its ID, type and throw position. A ThrowPickableRPC from the
 * plugin comes in through OnEventFired, which checks the sender and unpacks the arguments;
 * GenerateAt then finds the generator and turns the time stamp into a delay. The current manager
 * is kept in the world's statics, set in Awake and cleared in OnDestroy.
 */
#include "match/world/pickables/PickableGeneratorsManager.h"

#include "match/room/SenderRules.h"
#include "match/room/ServerClock.h"
#include "match/world/pickables/PickableGenerator.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using Realtime::RealtimeArgs;
using Realtime::ValueType;

namespace {
constexpr const char* kWho = "PickableGeneratorsManager";
}

// Set in the constructor, so the target is already in place when the base Awake runs.
PickableGeneratorsManager::PickableGeneratorsManager() { setupTarget = ViewIDSetUpTarget::PickableGeneratorsManager; }

PickableGeneratorsManager* PickableGeneratorsManager::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? Of(*w) : nullptr;
}

PickableGeneratorsManager* PickableGeneratorsManager::Of(Engine::World& world) {
    return world.Statics<PickableGeneratorsManager>().instance.Get();
}

void PickableGeneratorsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PickableGeneratorsManager>("PickableGeneratorsManager");
}

void PickableGeneratorsManager::Awake() {
    ViewIDSetUpBehaviour::Awake();
    world()->Statics<PickableGeneratorsManager>().instance = this;
}

void PickableGeneratorsManager::OnDestroy() {
    auto& s = world()->Statics<PickableGeneratorsManager>();
    // Cleared only while it still points here; a manager that woke later has put itself in, and
    // must stay reachable.
    if (s.instance == this) s.instance = nullptr;
}

void PickableGeneratorsManager::Register(PickableGenerator& generator) {
    // The type is noted before the ID check, so GeneratorTypes also covers a generator whose ID is
    // refused.
    types_.insert(generator.pickableType);
    auto it = generators_.find(generator.ID);
    // Only a live generator blocks its ID; an entry whose reference is empty is overwritten below.
    if (it != generators_.end() && it->second) {
        Engine::Debug::LogError("PickableGenerator with ID " + std::to_string(generator.ID) + " already registered!",
                                &generator);
        return;
    }
    generators_[generator.ID] = &generator;
}

PickableGenerator* PickableGeneratorsManager::Find(int32_t id) const {
    auto it = generators_.find(id);
    return it == generators_.end() ? nullptr : it->second.Get();
}

void PickableGeneratorsManager::SendGeneratorInfo(PickableGenerator& generator) {
    if (!view) return;
    view->SendCall(Code(RealtimeRpcCode::PickableGeneratorInfoRPC), Realtime::RealtimeTarget::Plugin,
                   {generator.ID, static_cast<int32_t>(generator.pickableType), generator.ThrowPosition()});
}

bool PickableGeneratorsManager::OnEventFired(uint8_t code, const RealtimeArgs& args) {
    const auto c = static_cast<RealtimeRpcCode>(code);
    // This code is one that clients send to the plugin, so its arrival here is logged and goes no
    // further.
    if (c == RealtimeRpcCode::PickableGeneratorInfoRPC) {
        Engine::Debug::LogError("PickableGeneratorInfoRPC", this);
        return true;
    }
    // False is returned just for codes this class does not handle; a dropped or malformed throw
    // order still returns true.
    if (c != RealtimeRpcCode::ThrowPickableRPC) return false;
    if (!SenderRules::FromPlugin(Realtime::RealtimeClient::Of(*world()), args)) {
        SenderRules::LogDropped(kWho, code, args, "not from the room plugin");
        return true;
    }
    // Every argument is read before GenerateAt is called, so a value of the wrong kind drops the
    // whole order and nothing is spawned from half of it.
    try {
        const int32_t generatorId = args.Int32(0);
        const int32_t pickableId = args.Int32(1);
        glm::vec3 target{0};
        int32_t stamp = 0;
        // The count tells which optional parts were sent: 2 means the two ids alone, 3 adds either
        // a target or a time stamp, told apart by the value's type, and 4 has the target and then
        // the stamp. Other counts are ignored.
        switch (args.Count()) {
            case 2: GenerateAt(generatorId, pickableId, nullptr, nullptr); break;
            case 3:
                if (args.Is(2, ValueType::Vector3)) {
                    target = args.FiniteVector3(2);
                    GenerateAt(generatorId, pickableId, &target, nullptr);
                } else {
                    stamp = args.Int32(2);
                    GenerateAt(generatorId, pickableId, nullptr, &stamp);
                }
                break;
            case 4:
                target = args.FiniteVector3(2);
                stamp = args.Int32(3);
                GenerateAt(generatorId, pickableId, &target, &stamp);
                break;
            default: break;
        }
    } catch (const Realtime::RealtimeValueError& e) {
        SenderRules::LogDropped(kWho, code, args, e.what());
    }
    return true;
}

void PickableGeneratorsManager::GenerateAt(int32_t generatorId, int32_t pickableId, const glm::vec3* target,
                                           const int32_t* stamp) {
    PickableGenerator* generator = Find(generatorId);
    if (!generator) return;
    // Without a target the item lands where it starts, at the throw position.
    const glm::vec3 to = target ? *target : generator->ThrowPosition();
    float delay = 0.0f;
    // The stamp is a server time in milliseconds: 2500 ms ahead becomes a delay of 2.5 seconds.
    // Without a stamp the delay stays 0 and the item appears at once.
    if (stamp) delay = static_cast<float>(ServerClock::MsUntil(Realtime::RealtimeClient::Of(*world()), *stamp)) / 1000.0f;
    generator->Generate(pickableId, to, delay);
}

}  // namespace Quillory::Match
