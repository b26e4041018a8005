/*
 * Displays the stored nickname with its mark-up stripped, on Awake and again after each change
 * event.
 */
#include "lobby/PlayerNameViewer.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Lobby {

void PlayerNameViewer::Awake() {
    Keep(Player::MyPlayerInfo::NicknameChanged().Add([this] { Redraw(); }));
    // The event reports later changes, so the name that already exists has to be drawn here.
    Redraw();
}

void PlayerNameViewer::Redraw() {
    if (Gui::Label* l = nameLabel.Get()) l->SetText(NicknameText::StripMarkup(Player::MyPlayerInfo::Nickname()));
}

void PlayerNameViewer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerNameViewer>("PlayerNameViewer").Reference("nameLabel", &PlayerNameViewer::nameLabel);
}

}  // namespace Quillory::Lobby
