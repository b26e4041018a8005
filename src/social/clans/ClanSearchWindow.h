/*
 * Shows the SearchClan view of the clans window. ClanStateMachine drives it through Enter and
 * Exit, while button clicks arrive by method name through InvokeClick. A submitted text and a
 * found list have their own private handlers, and the last search text stays readable from
 * outside.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// Searches clans by a text and lists the results, highest clan trophies first.
class ClanSearchWindow : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::InputField> searchInput;
    Engine::Ref<Gui::Button> searchButton;
    Engine::Ref<Engine::GameObject> clansNotFound;
    Engine::Ref<Engine::GameObject> searchWrapGrid;

    // ClanStateMachine::Transition compares this value to recognise a step from the search to a
    // clan's page, so the search view must keep answering SearchClan.
    ClanWindowState State() const override { return ClanWindowState::SearchClan; }
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    void OnSearchClick();
    void OnBackClick();
    const std::string& LastSearch() const { return lastSearch_; }
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;
    void Awake() override;

private:
    void OnInputSubmitted(const std::string& text);
    void OnFound(const std::vector<std::shared_ptr<Clan>>& clans);

    std::string lastSearch_;
    Engine::Connection found_;
};

}  // namespace Quillory::Clans
