#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "social/clans/Clan.h"
#include "social/clans/IndexedClanMember.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// One member of a clan's page: place, nickname, trophies and role.
class ClanMemberWrapGridItem : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Clans/ClanMemberItem";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> isMineObject;
    Engine::Ref<Gui::Label> placeLabel;
    Engine::Ref<Gui::Label> nickNameLabel;
    Engine::Ref<Gui::Label> trophiesCount;
    Engine::Ref<Gui::Label> clanRoleLabel;

    void SetContent(const IndexedClanMember& member);
    std::string Describe() const;

    // The members ordered by trophies, highest first (equal trophies keep their order), placed from 1.
    static std::vector<IndexedClanMember> Ranked(const std::vector<Clan::MemberPtr>& members);

private:
    std::optional<IndexedClanMember> member_;
};

}  // namespace Quillory::Clans
