/*
 * Fills the input with the stored nickname, and on submit stores the cleaned text and closes the
 * screen a few frames later. Button clicks arrive as method names through InvokeClick.
 */
#include "tutorial/TutorialEnterName.h"

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "lobby/PlayerNameInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/InputField.h"
#include "progress/player/MyPlayerInfo.h"
#include "tutorial/LobbyScreenTemplate.h"
#include "ui/widgets/LegalPages.h"

namespace Quillory {

namespace {
TutorialEnterName::Statics& S() { return Engine::World::Current().Statics<TutorialEnterName>(); }
}  // namespace

void TutorialEnterName::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialEnterName>("TutorialEnterName").Reference("nameInput", &TutorialEnterName::nameInput);
}

TutorialEnterName* TutorialEnterName::Instance() { return S().instance.Get(); }

TutorialEnterName* TutorialEnterName::Show() {
    // Nothing in this class assigns the instance, so the reference itself is handed to ShowOnce.
    return LobbyScreenTemplate::ShowOnce(S().instance, kTemplate, "[Tutorial]", "the nickname screen");
}

void TutorialEnterName::Start() {
    if (auto* input = nameInput.Get()) input->SetValue(Player::MyPlayerInfo::Nickname(), false);
}

void TutorialEnterName::U_SubmitClick() {
    // Seen by other players: the lobby header's cleaning, and an unusable name keeps the stored one.
    if (auto* input = nameInput.Get()) {
        if (auto nick = Lobby::PlayerNameInput::CleanNickname(input->value())) Player::MyPlayerInfo::SetNickname(*nick);
        else Engine::Debug::LogError("[Tutorial] the typed nickname is empty once cleaned: the stored one stays");
        // Read back from the player info, so the field shows the name as stored: the cleaned one,
        // or the previous one after a refusal.
        input->SetValue(Player::MyPlayerInfo::Nickname(), false);
    }
    // Runs after a refused name too, so submitting closes the screen either way.
    StartCoroutine(CloseRoutine());
}

Engine::Routine TutorialEnterName::CloseRoutine() {
    for (int i = 0; i < kCloseFrames; ++i) co_await Engine::NextFrame{};
    // Deactivated, not destroyed: the instance stays alive, which is why a closed screen still
    // counts for Show.
    gameObject()->SetActive(false);
}

void TutorialEnterName::U_TermsClick() { UI::LegalPages::OpenTermsOfService(); }
void TutorialEnterName::U_PrivacyClick() { UI::LegalPages::OpenPrivacyPolicy(); }

// The match is exact and case-sensitive; false tells the caller that the name is not handled here.
bool TutorialEnterName::InvokeClick(std::string_view method) {
    if (method == "U_SubmitClick") U_SubmitClick();
    else if (method == "U_TermsClick") U_TermsClick();
    else if (method == "U_PrivacyClick") U_PrivacyClick();
    else return false;
    return true;
}

}  // namespace Quillory
