/*
 * Runs the bubble's life: Refresh shows it and starts the timer when ShouldShow agrees, and Update
 * hides it when the time is up.
 */
#include "social/party/SquadMemberBubbleElement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quillory::Party {

void SquadMemberBubbleElement::Setup(const SquadInfo& squad, const std::string& playerId, bool leader) {
    squad_ = squad;
    memberId_ = playerId;
    leader_ = leader;
}

void SquadMemberBubbleElement::Refresh(const SquadInfo& squad) {
    if (squad.id.empty()) {
        Hide();
        hideIn_.reset();
        return;
    }
    // A refusal leaves a bubble already on show and its timer untouched, which lets subclasses
    // refuse while Showing() without cutting it short.
    if (!ShouldShow(squad)) return;
    Show();
    hideIn_ = timeVisible;
}

void SquadMemberBubbleElement::Register(Engine::ComponentRegistry& registry) {
    auto type = registry.Register<SquadMemberBubbleElement>("SquadMemberBubbleElement");
    RegisterFields(type);
}

void SquadMemberBubbleElement::Update() {
    if (!hideIn_) return;
    *hideIn_ -= Engine::Time::unscaledDeltaTime();
    if (*hideIn_ > 0.0f) return;
    hideIn_.reset();
    Hide();
}

}  // namespace Quillory::Party
