#include "progress/slots/base/MyPlayerInfo.h"

#include "core/platform/PlayerIdentity.h"
#include "net/AuthorizationState.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"

namespace Quillory {

MyPlayerInfo::Statics& MyPlayerInfo::S() { return Engine::World::Current().Statics<MyPlayerInfo>(); }

std::string MyPlayerInfo::PlayerId() {
    auto& s = S();
    if (s.playerId && !s.playerId->empty()) return *s.playerId;
    auto& prefs = PrefsStorage::Instance();
    if (prefs.HasString(kPlayerIdKey)) {
        s.playerId = prefs.GetStringOrEmpty(kPlayerIdKey);
    } else {
        prefs.SetString(kPlayerIdKey, "");
        s.playerId = std::string();
    }
    return *s.playerId;
}

void MyPlayerInfo::SetPlayerId(const std::optional<std::string>& id) {
    auto& s = S();
    const std::string next = id.value_or(std::string());
    const std::string previous = s.playerId.value_or(std::string());
    PrefsStorage::Instance().SetString(kPlayerIdKey, next);
    s.playerId = next;
    if (!previous.empty() && previous != next) AccountChanged().Raise();
}

std::string MyPlayerInfo::LaunchPlayerId() {
    auto& s = S();
    if (!s.launchPlayerId) s.launchPlayerId = PlayerId();
    return *s.launchPlayerId;
}

Engine::Event<>& MyPlayerInfo::AccountChanged() { return AuthorizationState::Current().AccountChanged; }

void MyPlayerInfo::RegisterIdentitySource() {
    auto& s = S();
    if (s.sourceRegistered) return;
    s.sourceRegistered = true;
    Core::PlayerIdentity::SetSource([] { return MyPlayerInfo::PlayerId(); });
}

}  // namespace Quillory
