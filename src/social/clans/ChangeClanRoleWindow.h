/*
 * Declares the role dialog and the state it keeps between clicks. The index is the source for the
 * selected role, so changes to it must go through ShowIndex to keep label and selection in step.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/clans/ClanMember.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// The dialog in which the clan's creator picks a member's new role; stepping never lands on the
// member's current role.
class ChangeClanRoleWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> headerLabel;
    Engine::Ref<Gui::Label> clanMemberLabel;
    Engine::Ref<Gui::Label> trophyAmountLabel;
    Engine::Ref<Gui::Label> roleLabel;

    void Show(const std::shared_ptr<const ClanMember>& member);
    void OnNextClick() { Step(1); }
    void OnPreviousClick() { Step(-1); }
    void OnChangeClick();
    void Hide();
    ClanMember::Role Selected() const { return selected_; }
    bool InvokeClick(std::string_view method) override;
    void Awake() override;

private:
    // Expects 1 or -1.
    void Step(int32_t delta);
    void ShowIndex();
    void Send();

    // The order is the stepping order, and the roles must differ, or the single extra step in Step
    // could land on the current role again.
    static constexpr std::array<ClanMember::Role, 3> kCycle = {ClanMember::Role::Member, ClanMember::Role::Admin,
                                                              ClanMember::Role::ClanLeader};
    int32_t index_ = 0;
    ClanMember::Role current_ = ClanMember::Role::None;
    ClanMember::Role selected_ = ClanMember::Role::None;
    // Empty when the member has no id.
    std::string memberId_;
    // Set by the first Show and not cleared by Hide.
    bool shown_ = false;
};

}  // namespace Quillory::Clans
