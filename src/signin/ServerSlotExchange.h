#pragma once
#include "signin/ISignInSlotExchange.h"

namespace Quillory {

// The sign-in walk's slot exchange over the game server's slot requests: slot ids and full
// synchronisation, creation of the missing slots and the whole-progress upload.
class ServerSlotExchange : public ISignInSlotExchange {
public:
    Engine::Task<std::set<std::string>> RequestSlotNames(const std::string& playerId) override;
    Engine::Task<SlotLoadResult> LoadSlots(const std::set<std::string>& names) override;
    Engine::Task<int32_t> CreateSlots(const std::set<int32_t>& slotIds) override;
    Engine::Task<bool> ReplaceProgress() override;
};

}  // namespace Quillory
