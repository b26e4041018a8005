/*
 * Turns typed text into a stored nickname. Start fills the field and subscribes to submit;
 * OnNameInputChanged then cleans the text, stores it if anything is left, and writes the stored
 * name back.
 */
#include "lobby/PlayerNameInput.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"
#include "core/tools/NicknameText.h"

namespace Quillory::Lobby {

std::optional<std::string> PlayerNameInput::CleanNickname(const std::string& typed) {
    std::string kept;
    for (char ch : typed) {
        // Compared as unsigned: where char is signed, the bytes of non-ASCII UTF-8 characters
        // would be negative and fall under 0x20.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F || ch == ' ') continue;  // also line feed and carriage return
        kept += ch;
    }
    // Stripped before the cut, so mark-up does not use up the length limit.
    kept = NicknameText::StripMarkup(kept);
    // Cut at a character boundary.
    size_t points = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them and are not counted.
        // The cut falls where character 21 would start, leaving 20 whole ones.
        if ((static_cast<unsigned char>(kept[i]) & 0xC0) == 0x80) continue;
        if (points == kMaxNicknameCodePoints) {
            kept.resize(i);
            break;
        }
        ++points;
    }
    if (kept.empty()) return std::nullopt;
    return kept;
}

void PlayerNameInput::Start() {
    Gui::InputField* input = playerNameInput.Get();
    if (!input) return;
    input->SetValue(Player::MyPlayerInfo::Nickname(), false);
    input->submitOnUnselect = true;
    Keep(input->onSubmit.Add([this](const std::string&) { OnNameInputChanged(); }));
}

void PlayerNameInput::OnNameInputChanged() {
    Gui::InputField* input = playerNameInput.Get();
    if (!input) return;
    if (auto nick = CleanNickname(input->value())) {
        Player::MyPlayerInfo::SetNickname(*nick);
    }
    // Also runs after rejected input, which puts the previous nickname back.
    input->SetValue(Player::MyPlayerInfo::Nickname(), false);
}

void PlayerNameInput::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerNameInput>("PlayerNameInput").Reference("playerNameInput", &PlayerNameInput::playerNameInput);
}

}  // namespace Quillory::Lobby
