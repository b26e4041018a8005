#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// What a player without a clan sees: clans suggested for the player's country and the ways to
// create one or search for one.
class NoClanWindow : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> searchWrapGrid;

    ClanWindowState State() const override { return ClanWindowState::NoClan; }
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    void OnCreateClick();
    void OnSearchClick();
    void RefreshSuggestions();
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;

private:
    void RequestSuggestions();
    void OnSuggestions(const std::vector<std::shared_ptr<Clan>>& clans);

    std::vector<std::shared_ptr<Clan>> suggestions_;
    Engine::Connection found_;
};

}  // namespace Quillory::Clans
