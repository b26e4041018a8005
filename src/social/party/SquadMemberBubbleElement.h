#pragma once
#include <optional>

#include "platform/engine/ComponentRegistry.h"
#include "social/party/SquadMemberLobbyElement.h"

namespace Quillory::Party {

// A short-lived bubble over a squad member: shown when the squad's data asks for it, hidden after
// its time; a shown bubble is not restarted until it has gone.
class SquadMemberBubbleElement : public SquadMemberLobbyElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
    float timeVisible = 3.0f;

    // Only stores; the owner element calls Refresh.
    void Setup(const SquadInfo& squad, const std::string& playerId, bool leader) override;
    void Refresh(const SquadInfo& squad) override;
    virtual bool ShouldShow(const SquadInfo& /*squad*/) { return true; }

    bool Showing() const { return hideIn_.has_value(); }
    void Update() override;

protected:
    template <class D>
    static void RegisterFields(Engine::ComponentRegistry::Builder<D>& type) {
        type.Field("timeVisible", static_cast<float D::*>(&SquadMemberBubbleElement::timeVisible));
    }

private:
    std::optional<float> hideIn_;
};

}  // namespace Quillory::Party
