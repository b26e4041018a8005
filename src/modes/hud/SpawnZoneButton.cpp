/*
 * Shows who holds a spawn zone and passes presses on to the selector. SetOccupants stores the
 * holders' user ids through CharactersOnSpawn::Set, then derives the font colour and the cat icons
 * from them and from the room's players. A click only asks the selector to claim the zone; the
 * look changes when SetOccupants is called.
 */
#include "modes/hud/SpawnZoneButton.h"

#include "match/room/RealtimePlayerProperties.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"

namespace Quillory::Hud {

using Match::RealtimePlayerProperties;

namespace {
void SetActive(Gui::UITexture* w, bool on) {
    if (w && w->gameObject()->activeSelf() != on) w->gameObject()->SetActive(on);
}
// A linear search by user id. Null for an empty id, outside a room or when no player in the room
// has that id.
const Realtime::RealtimePlayer* RoomPlayer(const Realtime::RealtimeClient& client, const std::string& userId) {
    const auto* room = client.CurrentRoom();
    if (!room || userId.empty()) return nullptr;
    for (const auto& [actor, p] : room->players) {
        if (RealtimePlayerProperties::GetUserID(&p) == userId) return &p;
    }
    return nullptr;
}
void ShowIcon(Gui::UITexture* icon, const Realtime::RealtimePlayer* player) {
    if (!icon) return;
    // A character named Tom would give "ItemsIcons/Cat/Tom_icon"; without a player the name part
    // is empty.
    const std::string path =
        "ItemsIcons/Cat/" + (player ? RealtimePlayerProperties::GetCharacter(player) : std::string()) + "_icon";
    icon->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{path, 0, 0}));
}
}  // namespace

// The first id decides: an empty one frees the zone and discards the second as well, so a free
// zone never keeps a partner.
void SpecificSpawnSelector::CharactersOnSpawn::Set(const std::string& first, const std::string& second) {
    if (first.empty()) {
        firstPlayerNick.clear();
        secondPlayerNick.clear();
        isFree = true;
        return;
    }
    firstPlayerNick = first;
    secondPlayerNick = second;
    isFree = false;
}

void SpawnZoneButton::SetOccupants(const std::string& first, const std::string& second) {
    charactersNames.Set(first, second);
    if (charactersNames.isFree) {
        if (auto* font = buttonFont.Get()) font->SetColor(freeFontColor);
        SetActive(firstCatIcon.Get(), false);
        SetActive(secondCatIcon.Get(), false);
        return;
    }
    const auto& client = Realtime::RealtimeClient::Of(*world());
    const std::string me = RealtimePlayerProperties::GetUserID(client.LocalPlayer());
    // An empty local id must not count as a match, since the second id may be empty too.
    const bool mine = !me.empty() && (me == first || me == second);
    if (auto* font = buttonFont.Get()) font->SetColor(mine ? notFreeMyFontColor : notFreeEnemyFontColor);
    ShowIcon(firstCatIcon.Get(), RoomPlayer(client, first));
    SetActive(firstCatIcon.Get(), true);
    const auto* partner = RoomPlayer(client, second);
    ShowIcon(secondCatIcon.Get(), partner);
    // The second icon is hidden for a team of one and for a partner who is not in the room.
    SetActive(secondCatIcon.Get(), partner != nullptr);
}

void SpawnZoneButton::OnClick() {
    if (auto* selector = SpecificSpawnSelector::Instance()) selector->ChooseZone(*this);
}

// Returns false for a method name it does not handle, so the caller can tell that nothing was run.
bool SpawnZoneButton::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

namespace {
// Takes red, green, blue and an optional alpha: [1, 0.5, 0] becomes opaque with alpha 1. Fewer
// than three numbers throw, and numbers after the fourth are ignored.
Gui::Color ColorOf(const Engine::Json& j) {
    const auto v = j.get<std::vector<float>>();
    if (v.size() < 3) throw std::runtime_error("a colour needs three or four numbers");
    return Gui::Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f);
}
}  // namespace

void SpawnZoneButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpawnZoneButton>("SpawnZoneButton")
        .Field("spawnPointOnMapNumber", &SpawnZoneButton::spawnPointOnMapNumber)
        .Reference("buttonFont", &SpawnZoneButton::buttonFont)
        .Reference("firstCatIcon", &SpawnZoneButton::firstCatIcon)
        .Reference("secondCatIcon", &SpawnZoneButton::secondCatIcon)
        .Setter("freeFontColor", [](SpawnZoneButton& b, const Engine::Json& j) { b.freeFontColor = ColorOf(j); })
        .Setter("notFreeMyFontColor", [](SpawnZoneButton& b, const Engine::Json& j) { b.notFreeMyFontColor = ColorOf(j); })
        .Setter("notFreeEnemyFontColor",
                [](SpawnZoneButton& b, const Engine::Json& j) { b.notFreeEnemyFontColor = ColorOf(j); });
}

}  // namespace Quillory::Hud
