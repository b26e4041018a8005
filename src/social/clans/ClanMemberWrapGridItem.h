#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/clans/Clan.h"
#include "social/clans/IndexedClanMember.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// One member of a clan's page: place, nickname, trophies and role. Its action button opens the
// member's menu in the player's own clan and the profile of anyone else.
class ClanMemberWrapGridItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "UI/Clans/ClanMemberItem";
    static constexpr float kMenuOffsetX = -465.0f;
    static void Register(Engine::ComponentRegistry& registry);

    enum class MenuEntry { Friend, Profile, ChangeRole, Kick };
    // The menu of a fellow member, in its order: the friend entry for a player not yet a friend,
    // the change of role for the clan's creator, the kick for the creator and for an admin over a
    // plain member.
    static std::vector<MenuEntry> MenuEntries(bool viewerIsCreator, ClanMember::Role viewerRole,
                                              ClanMember::Role memberRole, bool notFriend);

    Engine::Ref<Engine::GameObject> isMineObject;
    Engine::Ref<Gui::Label> placeLabel;
    Engine::Ref<Gui::Label> nickNameLabel;
    Engine::Ref<Gui::Label> trophiesCount;
    Engine::Ref<Gui::Label> clanRoleLabel;
    Engine::Ref<Engine::GameObject> actionButton;

    void SetContent(const IndexedClanMember& member);
    void OnActionClick();
    bool InvokeClick(std::string_view method) override;
    const std::optional<IndexedClanMember>& Member() const { return member_; }
    std::string Describe() const;

    // The members ordered by trophies, highest first (equal trophies keep their order), placed from 1.
    static std::vector<IndexedClanMember> Ranked(const std::vector<Clan::MemberPtr>& members);

private:
    void ShowMenu();
    void ShowProfile() const;

    std::optional<IndexedClanMember> member_;
};

}  // namespace Quillory::Clans
