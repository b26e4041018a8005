/*
 * Flips the nickname field on and off by click and refreshes its label from the player's info on
 * every update, so a rename needs no notification.
 */
#include "lobby/ShowPlayerNickField.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Lobby {

void ShowPlayerNickField::Show() {
    // Reads the field's own flag, not the hierarchy's, so a click flips it even if a parent is
    // hidden.
    if (Engine::GameObject* field = playerNickFieldOBJ.Get()) field->SetActive(!field->activeSelf());
}

bool ShowPlayerNickField::InvokeClick(std::string_view method) {
    if (method != "Show") return false;
    Show();
    return true;
}

void ShowPlayerNickField::Update() {
    // Markup is stripped first, so the label receives the plain nickname.
    if (Gui::Label* l = nickLabel.Get()) l->SetText(NicknameText::StripMarkup(Player::MyPlayerInfo::Nickname()));
}

void ShowPlayerNickField::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShowPlayerNickField>("ShowPlayerNickField")
        .Reference("playerNickFieldOBJ", &ShowPlayerNickField::playerNickFieldOBJ)
        .Reference("nickLabel", &ShowPlayerNickField::nickLabel);
}

}  // namespace Quillory::Lobby
