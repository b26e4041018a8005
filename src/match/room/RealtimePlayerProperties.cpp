/*
 * Reads and writes per-player match data as typed entries in the realtime client's player
 * properties. The getters share a lookup that treats a missing player, a missing key and a wrong
 * value type alike, so each falls back to a default. The setters send one key at a time, with
 * lists carried as JSON text. Setting the local player's team also updates the value the
 * connection manager remembers.
 */
#include "match/room/RealtimePlayerProperties.h"

#include <nlohmann/json.hpp>

#include "match/room/PhotonConnectionManager.h"
#include "platform/engine/Debug.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Match {

using Realtime::RealtimeClient;
using Realtime::RealtimePlayer;
using Realtime::RealtimeTable;
using Realtime::RealtimeValue;
using Realtime::ValueType;

namespace {

// A non-null result has the requested type, so callers use the matching accessor without checking
// again. The pointer refers to the player's own table and should not be kept across property
// changes.
const RealtimeValue* Find(const RealtimePlayer* player, const char* key, ValueType type) {
    if (!player) return nullptr;
    const RealtimeValue* v = player->properties.Find(key);
    return v && v->Is(type) ? v : nullptr;
}

// An absent entry and a stored empty string look the same to the caller.
std::string Text(const RealtimePlayer* player, const char* key) {
    const RealtimeValue* v = Find(player, key, ValueType::String);
    return v ? v->AsString() : std::string();
}

void Send(RealtimeClient& client, int32_t actor, const char* key, RealtimeValue value) {
    client.SetPlayerProperties(actor, RealtimeTable{{key, std::move(value)}});
}

}  // namespace

int32_t RealtimePlayerProperties::GetTeam(const RealtimePlayer* player) {
    const RealtimeValue* v = Find(player, TeamKey, ValueType::Byte);
    return v ? v->AsByte() : 0;
}

void RealtimePlayerProperties::SetTeam(RealtimeClient& client, int32_t actor, int32_t team) {
    // A player without a team entry reads as 0, so setting team 0 on one sends nothing. The value
    // travels as a byte, the only type GetTeam accepts, so team must lie between 0 and 255.
    if (GetTeam(client.Player(actor)) != team) Send(client, actor, TeamKey, static_cast<uint8_t>(team));
    // Runs even when the send was skipped, so the remembered team is updated although the property
    // already matched.
    if (actor == client.LocalActor()) PhotonConnectionManager::SetLastPlayerTeam(team);
}

bool RealtimePlayerProperties::IsOnGameMap(const RealtimePlayer* player) {
    const RealtimeValue* v = Find(player, OnGameMapKey, ValueType::Bool);
    return v && v->AsBool();
}

void RealtimePlayerProperties::SetOnGameMap(RealtimeClient& client, int32_t actor, bool on) {
    // A missing entry reads as false, so setting false on a new player sends nothing.
    if (IsOnGameMap(client.Player(actor)) != on) Send(client, actor, OnGameMapKey, on);
}

std::string RealtimePlayerProperties::GetCharacter(const RealtimePlayer* p) { return Text(p, CharacterKey); }
void RealtimePlayerProperties::SetCharacter(RealtimeClient& c, int32_t actor, const std::string& id) {
    Send(c, actor, CharacterKey, id);
}
std::string RealtimePlayerProperties::GetSkin(const RealtimePlayer* p) { return Text(p, SkinKey); }
void RealtimePlayerProperties::SetSkin(RealtimeClient& c, int32_t actor, const std::string& id) {
    Send(c, actor, SkinKey, id);
}
std::string RealtimePlayerProperties::GetUserID(const RealtimePlayer* p) { return Text(p, UserIdKey); }
void RealtimePlayerProperties::SetUserID(RealtimeClient& c, int32_t actor, const std::string& id) {
    Send(c, actor, UserIdKey, id);
}

int32_t RealtimePlayerProperties::GetCharacterLevel(const RealtimePlayer* player) {
    const RealtimeValue* v = Find(player, CharLevelKey, ValueType::Int32);
    // Levels start from 1 here, unlike the team, which defaults to 0.
    return v ? v->AsInt32() : 1;
}

void RealtimePlayerProperties::SetCharacterLevel(RealtimeClient& c, int32_t actor, int32_t level) {
    Send(c, actor, CharLevelKey, level);
}

std::vector<int32_t> RealtimePlayerProperties::GetCharacterEquippedAbilities(const RealtimePlayer* player) {
    std::vector<int32_t> out;
    const std::string text = Text(player, EquippedAbilitiesKey);
    if (text.empty()) return out;
    // The last argument turns exceptions off, as in nlohmann's own parse: malformed text gives a
    // discarded value, which fails the array test below.
    const auto json = Engine::JsonText::Parse<nlohmann::json>(text, nullptr, false);
    if (!json.is_array()) {
        Engine::Debug::LogWarning("[RealtimePlayerProperties] equippedAbilities is not a list: ignored");
        return out;
    }
    for (const auto& e : json) {
        // The limit counts accepted entries, not those skipped. The list [5, "x", 7] gives 5 and
        // 7, and uses two of the kMaxAbilities places.
        if (out.size() == kMaxAbilities) break;
        if (e.is_number_integer()) out.push_back(e.get<int32_t>());
    }
    return out;
}

void RealtimePlayerProperties::SetCharacterEquippedAbilities(RealtimeClient& c, int32_t actor,
                                                             const std::vector<int32_t>& abilities) {
    // The list {3, 8} is sent as the text [3,8]. An empty list is sent as [], which reads back as
    // empty without the warning.
    Send(c, actor, EquippedAbilitiesKey, nlohmann::json(abilities).dump());
}

std::optional<std::string> RealtimePlayerProperties::GetGameModeInfo(const RealtimePlayer* player) {
    const std::string text = Text(player, GameModeInfoKey);
    if (text.empty()) return std::nullopt;
    const auto json = Engine::JsonText::Parse<nlohmann::json>(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // Parsing only checks that the text is a JSON object; the caller gets the text exactly as
    // stored.
    return text;
}

// The text is sent unchecked, and anything but a JSON object reads back as no value.
void RealtimePlayerProperties::SetGameModeInfo(RealtimeClient& c, int32_t actor, const std::string& json) {
    Send(c, actor, GameModeInfoKey, json);
}

}  // namespace Quillory::Match
