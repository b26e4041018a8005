// The server's progress JSON: slot trees (each slot's reader), the replies to progress commands
// and the full-slot configuration. Each is applied or refused with a logged error, never an
// exception, and a slot's own tree read back gives the same tree.
#include <array>
#include <string>

#include "FuzzSupport.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/Slot.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/JsonText.h"

using Engine::Json;
using namespace Quillory;

namespace {

constexpr std::array<uint8_t, 32> kMasterKey = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                                7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

void SlotTrees(const Json& tree) {
    // The tree as every slot's data, then the whole document as a delivery of several slots.
    for (const auto& id : ProgressSlotRegistry::SlotIdTexts()) {
        ProgressSlotRegistry::ApplyServerSlots(Json{{id, tree}});
    }
    ProgressSlotRegistry::ApplyServerSlots(tree);
    // What the slots hold now reads back as itself.
    for (const auto& slot : ProgressSlotRegistry::Slots()) {
        const Json held = slot->Data();
        try {
            slot->Apply(held);
        } catch (const std::exception&) {
            FUZZ_CHECK(!"a slot refused its own data");
        }
        FUZZ_CHECK(slot->Data() == held);
    }
}

void Replies(const Json& reply, const std::string& text) {
    auto& m = ProgressSyncManager::Instance();
    m.SendEmptyCommand();
    m.OnUpdateProgressReply(&reply, nullptr);
    m.OnLastCommandReply(&reply);
    m.ParseFullSlotConfig(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietWorld world;
    Storager::TryInitialize(kMasterKey);
    world.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
    MyPlayerInfo::SetPlayerId("p1");
    auto& hooks = ProgressSyncManager::GetHooks();
    hooks.isFullySynchronized = [] { return true; };
    hooks.deviceUniqueId = [] { return std::string("device"); };
    hooks.restartSession = [](bool, bool) {};
    hooks.fullSlotConfigText = [] { return std::string(); };

    const std::string text(Fuzz::Text(data, size));
    const Json tree = Engine::JsonText::Parse(text, nullptr, false);
    if (!tree.is_discarded()) {
        SlotTrees(tree);
        Replies(tree, text);
    } else {
        ProgressSyncManager::Instance().ParseFullSlotConfig(text);
    }
    return 0;
}
