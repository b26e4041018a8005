/*
 * Tracks the pickables lying in an offline room and announces throws, collections and generator
 * output through the owning controller. New items of any origin draw their id from one counter and
 * are entered before they are announced. Collecting an item removes it and, for the regenerating
 * types, enters its successor at once.
 */
#include "modes/plugin/PickableRegistry.h"

#include <string>

#include "match/room/ServerClock.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/plugin/BasePluginGameModeController.h"

namespace PluginGameMode {

using Quillory::Match::Code;
using Quillory::Match::RealtimeRpcCode;
using Quillory::Match::ServerClock;

void PickableRegistry::Register(int32_t id, PickableType type, glm::vec3 position, PickableSpawnSource source,
                                int32_t generatorId) {
    pickables_[id] = PickableSpawnInfo{id, type, position, source, generatorId};
}

void PickableRegistry::ThrowFromPlayer(Owner& owner, PickableType type, glm::vec3 start, glm::vec3 landing) {
    // Raised before use, so the first id is 1.
    const int32_t id = ++lastPickableId_;
    // The entry keeps the landing point, not the start of the throw; generator id 0 goes with a
    // player's item.
    Register(id, type, landing, PickableSpawnSource::Player, 0);
    owner.SendToAllOnView(owner.PickableManagerViewID, Code(RealtimeRpcCode::ThrowPickableRPC),
                          {id, static_cast<int32_t>(type), start, landing});
}

void PickableRegistry::CollectPickable(Owner& owner, int32_t id, const std::string& collector) {
    auto it = pickables_.find(id);
    if (it == pickables_.end()) return;  // the first collector won
    const PickableType type = it->second.pickableType;
    // Must come before the erase, since it looks the collected entry up by id.
    ScheduleRegeneration(owner, id);
    // Erases by id because the successor's insertion may have invalidated the iterator. The entry
    // is gone before anything below is sent, so a repeated collection finds nothing.
    pickables_.erase(id);
    owner.SendToAllOnView(owner.PickableManagerViewID, Code(RealtimeRpcCode::CollectPickableRPC), {id, collector});
    owner.ReactOnPickUpPickable(type, collector);
}

void PickableRegistry::StartGenerators(Owner& owner) {
    const int64_t now = owner.NowMs();
    // A copy: sending may reach code that reports further generators.
    const auto infos = owner.pickableGeneratorsInfo_;
    for (const auto& [type, list] : infos) {
        if (!Regenerates(type)) continue;
        // One reading of the clock serves the whole pass, so equal delays give equal spawn times.
        for (const auto& info : list) GenerateFromGenerator(owner, info, now + info.delayOnSpawnPickable);
    }
}

void PickableRegistry::GenerateFromGenerator(Owner& owner, const PickableGeneratorInfo& info, int64_t timeMs) {
    const int32_t id = ++lastPickableId_;
    // The item is entered now; its later spawn time travels only in the message.
    Register(id, info.pickableType, info.startPos, PickableSpawnSource::Generator, info.generatorViewID);
    owner.SendToAllOnView(owner.PickableGeneratorsManagerViewID, Code(RealtimeRpcCode::ThrowPickableRPC),
                          {info.generatorViewID, id, ServerClock::Stamp(timeMs)});
}

void PickableRegistry::ScheduleRegeneration(Owner& owner, int32_t id) {
    auto it = pickables_.find(id);
    if (it == pickables_.end()) return;
    // A copy, independent of the map that Regenerate adds to.
    const PickableSpawnInfo entry = it->second;
    if (entry.spawnSource != PickableSpawnSource::Generator || !Regenerates(entry.pickableType)) return;
    const int64_t now = owner.NowMs();
    auto list = owner.pickableGeneratorsInfo_.find(entry.pickableType);
    if (list != owner.pickableGeneratorsInfo_.end()) {
        for (const auto& info : list->second) {
            if (info.generatorViewID == entry.sourceGeneratorID) {
                // The generator's reported delay applies: at 60000 ms a delay of 15100 stamps the
                // successor with 75100.
                Regenerate(owner, entry, now + info.delayOnSpawnPickable);
                return;
            }
        }
    }
    // No report matches the item's generator, so the default delay stands in.
    Regenerate(owner, entry, now + kDefaultGeneratorDelayMs);
}

void PickableRegistry::Regenerate(Owner& owner, const PickableSpawnInfo& entry, int64_t timeMs) {
    const int32_t id = ++lastPickableId_;
    Register(id, entry.pickableType, entry.position, PickableSpawnSource::Generator, entry.sourceGeneratorID);
    owner.SendToAllOnView(owner.PickableGeneratorsManagerViewID, Code(RealtimeRpcCode::ThrowPickableRPC),
                          {entry.sourceGeneratorID, id, ServerClock::Stamp(timeMs)});
}

}  // namespace PluginGameMode
