#pragma once
#include "signin/ISignInSlotExchange.h"

namespace Quillory {

// The exchange the sign-in walk falls back to when the composition root gives it none (the sign-in
// on its own): the server holds every slot, they are in step with the device, and an upload is
// answered at once.
class SlotsInPlaceExchange : public ISignInSlotExchange {
public:
    Engine::Task<std::set<std::string>> RequestSlotNames(const std::string& playerId) override;
    Engine::Task<SlotLoadResult> LoadSlots(const std::set<std::string>& names) override;
    Engine::Task<int32_t> CreateSlots(const std::set<int32_t>& slotIds) override;
    Engine::Task<bool> ReplaceProgress() override;
};

}  // namespace Quillory
