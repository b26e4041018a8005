#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "social/party/SquadInfo.h"
#include "social/party/SquadMemberLobbyElement.h"
#include "ui/RefList.h"

namespace Quillory::Party {

// A list of squad member elements: element i shows the member given index i. Members keep their
// index while they stay; a squad seen for the first time is laid out in member order, the local
// player first.
class SquadLobbyVisualController : public Engine::Behaviour {
public:
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b);

    std::vector<Engine::Ref<SquadMemberLobbyElement>> memberElements;

    void Refresh(const SquadInfo& squad);
    virtual void OnCharacterRotated() {}
    virtual void ShowSquad(const SquadInfo&) {}

    const std::map<std::string, int>& MemberIndices() const { return indices_; }

    void Start() override;
    void OnDestroy() override;

protected:
    SquadMemberLobbyElement* Element(int index) const;

private:
    std::map<std::string, int> indices_;
    Engine::Event<>::Token squadToken_ = 0;
    Engine::Event<>::Token rotatedToken_ = 0;
    bool subscribed_ = false;
};

template <class T>
void SquadLobbyVisualController::BindFields(Engine::ComponentRegistry::Builder<T>& b) {
    b.Setter("memberElements",
             UI::RefList(static_cast<std::vector<Engine::Ref<SquadMemberLobbyElement>> T::*>(
                 &SquadLobbyVisualController::memberElements)));
}

}  // namespace Quillory::Party
