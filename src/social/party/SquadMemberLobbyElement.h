#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "social/party/SquadInfo.h"

namespace Engine {
class Transform;
}

namespace Quillory::Party {

// One squad member's element in a member list: Setup keeps the squad, the member and the leader
// flag and redraws; Show and Hide switch the element's object.
class SquadMemberLobbyElement : public Engine::Behaviour {
public:
    virtual void Setup(const SquadInfo& squad, const std::string& playerId, bool leader);
    virtual void Refresh(const SquadInfo& squad) = 0;
    // Where the member stands in the scene; none here.
    virtual Engine::Transform* BubbleAnchor() const { return nullptr; }

    void Show();
    void Hide();

    const std::string& MemberId() const { return memberId_; }
    const SquadInfo& Squad() const { return squad_; }
    bool Leader() const { return leader_; }

protected:
    std::string memberId_;
    SquadInfo squad_;
    bool leader_ = false;
};

}  // namespace Quillory::Party
