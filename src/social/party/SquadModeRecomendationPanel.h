#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"
#include "social/party/SquadMemberBubbleElement.h"

namespace Quillory::Party {

// A member's mode proposal, as the proposed map's picture: on the master's client over every
// proposer, on a member's client over the member's own element only.
class SquadModeRecomendationPanel : public SquadMemberBubbleElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kFolder = "MapsView/";
    Engine::Ref<Gui::UITexture> _texture;
    bool ShouldShow(const SquadInfo& squad) override;
    const std::string& ShownMap() const { return shownMap_; }

private:
    std::string shownMap_;
};

}  // namespace Quillory::Party
