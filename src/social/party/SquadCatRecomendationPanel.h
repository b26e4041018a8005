#pragma once
#include <optional>

#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"
#include "social/party/SquadMemberBubbleElement.h"

namespace Quillory::Party {

// A suggested cat's picture: over the player's own element the first suggestion made to the
// player, over a mate's element the cat the player suggested to that mate.
class SquadCatRecomendationPanel : public SquadMemberBubbleElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::UITexture> _texture;
    bool ShouldShow(const SquadInfo& squad) override;
    std::optional<int32_t> ShownCat() const { return shownCat_; }

private:
    std::optional<int32_t> shownCat_;
};

}  // namespace Quillory::Party
