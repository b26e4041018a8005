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

// The clan form's country chooser: the shipped country list with the clan's country marked; the
// chosen code goes into the form's working clan and the form opens again with it.
class ClanCountrySelectorView : public ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> wrap;

    ClanWindowState State() const override { return ClanWindowState::SelectCountry; }
    void Enter(const std::shared_ptr<Clan>& clan) override;
    void Exit() override;
    void Choose(const std::string& code);
    std::string Describe() const override;
    bool InvokeClick(std::string_view method) override;

private:
    std::shared_ptr<Clan> clan_;
};

}  // namespace Quillory::Clans
