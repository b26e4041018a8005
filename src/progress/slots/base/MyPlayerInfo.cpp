/*
 * Holds the local player's id and registration data in per-world state and mirrors them in
 * PrefsStorage. PlayerId reads the store until it has a non-empty id, and SetPlayerId writes both
 * places before it raises the account change. Registration entries are stored under a prefix plus
 * the player id, so each account has its own.
 */
#include "progress/slots/base/MyPlayerInfo.h"

#include "core/platform/PlayerIdentity.h"
#include "net/AuthorizationState.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory {

MyPlayerInfo::Statics& MyPlayerInfo::S() { return Engine::World::Current().Statics<MyPlayerInfo>(); }

std::string MyPlayerInfo::PlayerId() {
    auto& s = S();
    // A cached empty id is not trusted as final: the store is read again on the next call.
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
    // The comparison uses the cached id; one that was never read or set counts as empty.
    const std::string previous = s.playerId.value_or(std::string());
    PrefsStorage::Instance().SetString(kPlayerIdKey, next);
    s.playerId = next;
    // Raised last, so handlers that call PlayerId get the new id. Going from "" to "a1" or from
    // "a1" to "a1" raises nothing; "a1" to "b2" does, and so does "a1" to "".
    if (!previous.empty() && previous != next) AccountChanged().Raise();
}

std::string MyPlayerInfo::LaunchPlayerId() {
    auto& s = S();
    // Fixed by the first call, even when the id is still empty then; later SetPlayerId calls do
    // not alter it.
    if (!s.launchPlayerId) s.launchPlayerId = PlayerId();
    return *s.launchPlayerId;
}

Engine::Event<>& MyPlayerInfo::AccountChanged() { return AuthorizationState::Current().AccountChanged; }

void MyPlayerInfo::RegisterIdentitySource() {
    auto& s = S();
    if (s.sourceRegistered) return;
    s.sourceRegistered = true;
    // The source calls PlayerId on each request instead of capturing an id, so it follows account
    // changes.
    Core::PlayerIdentity::SetSource([] { return MyPlayerInfo::PlayerId(); });
}

bool MyPlayerInfo::HasRegistrationInfo(const std::string& playerId) {
    auto& prefs = PrefsStorage::Instance();
    const std::string version = prefs.GetStringOrEmpty(kRegistrationVersionPrefix + playerId);
    if (version.empty()) return false;
    const std::string time = prefs.GetStringOrEmpty(kRegistrationTimePrefix + playerId);
    const auto t = Engine::ParseDoubleInvariant(time);
    // With a version stored, a time of "12.5" counts as registered; "-1" or text that does not
    // parse does not.
    return t && *t >= 0.0;
}

void MyPlayerInfo::SetRegistrationInfo(const std::optional<std::string>& version, const std::optional<std::string>& time) {
    auto& s = S();
    auto& prefs = PrefsStorage::Instance();
    const std::string id = PlayerId();
    // A missing argument leaves its part as it was. The version is stored before the time is
    // parsed, so it stays even if the time is rejected.
    if (version) {
        s.registrationVersion = *version;
        prefs.SetString(kRegistrationVersionPrefix + id, *version);
    }
    if (time) {
        const auto t = Engine::ParseDoubleInvariant(*time);
        if (!t) {
            Engine::Debug::LogError("[MyPlayerInfo] registration time is not a number");
            return;
        }
        s.registrationTime = *t;
        prefs.SetString(kRegistrationTimePrefix + id, Engine::ToInvariant(*t));
    }
}

void MyPlayerInfo::ClearRegistrationInfo(const std::string& playerId) {
    auto& s = S();
    auto& prefs = PrefsStorage::Instance();
    // An empty version is enough to make HasRegistrationInfo answer false.
    prefs.SetString(kRegistrationVersionPrefix + playerId, "");
    prefs.SetString(kRegistrationTimePrefix + playerId, "");
    s.registrationVersion.reset();
    s.registrationTime = -1.0;
}

void MyPlayerInfo::SetNewPlayer(bool on) {
    auto& s = S();
    s.newPlayer = on;
    // Tests whether an answer exists, not what it is: after false and then true, newPlayer is true
    // and the first answer stays false.
    if (!s.firstNewPlayerAnswer) s.firstNewPlayerAnswer = on;
}

}  // namespace Quillory
