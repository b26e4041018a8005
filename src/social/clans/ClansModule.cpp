#include "social/clans/ClansModule.h"

#include <memory>

#include "net/config/RemoteConfigs.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/clans/BadWordsFilter.h"
#include "social/clans/BadWordsInputFieldCheck.h"
#include "social/clans/ClansBalance.h"

namespace Quillory {

namespace {

// The nickname is shown to other players: it goes through the word filter before it is kept.
class NicknameWordFilter : public Player::INicknameFilter {
public:
    std::string Filter(const std::string& nickname) const override { return Clans::BadWordsFilter::Filter(nickname); }
};

}  // namespace

void ClansModule::RegisterTypes(Engine::ComponentRegistry& registry) { Clans::BadWordsInputFieldCheck::Register(registry); }

void ClansModule::Wire(Engine::World&) {
    RemoteConfigs::SetValueType<Clans::ClansBalance>(RemoteConfigs::Row::ClansBalance);
    Player::MyPlayerInfo::SetNicknameFilter(std::make_unique<NicknameWordFilter>());
}

}  // namespace Quillory
