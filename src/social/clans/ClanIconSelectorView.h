#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// The clan form's logo chooser: every logo of the table; the chosen one goes into the form's
// working clan and the form opens again with it.
class ClanIconSelectorView : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> wrap;

    ClanWindowState State() const override { return ClanWindowState::SelectLogo; }
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    void Choose(int32_t logo);
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;

private:
    std::shared_ptr<Clan> clan_;
};

}  // namespace Quillory::Clans
