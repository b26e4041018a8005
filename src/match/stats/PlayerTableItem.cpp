/*
 * Fills one table row from a room player, using the three widgets that Register binds by their
 * template names. Each widget is optional, so Fill works on a row that lacks some of them.
 */
#include "match/stats/PlayerTableItem.h"

#include "core/tools/NicknameText.h"
#include "match/room/RealtimePlayerProperties.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/realtime/RealtimePlayer.h"

namespace Quillory::Match {

void PlayerTableItem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerTableItem>("PlayerTableItem")
        .Reference("CharacterIcon", &PlayerTableItem::CharacterIcon)
        .Reference("playerName", &PlayerTableItem::playerName)
        .Reference("brTeam", &PlayerTableItem::brTeam);
}

void PlayerTableItem::Fill(const Realtime::RealtimePlayer& player) {
    const std::string character = RealtimePlayerProperties::GetCharacter(&player);
    if (character.empty()) return;
    if (playerName) {
        playerName->SetText(NicknameText::StripMarkup(player.nickName));
        playerName->SetColor(player.isLocal ? Gui::Color::White() : Gui::Color::Grey());
    }
    // iconOf is not bound by Register and has to be set in code; without it the sprite stays as it
    // was.
    if (CharacterIcon && iconOf) CharacterIcon->SetSpriteName(iconOf(character));
    if (brTeam) brTeam->SetText(std::to_string(RealtimePlayerProperties::GetTeam(&player)));
}

}  // namespace Quillory::Match
