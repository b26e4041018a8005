#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "social/clans/Clan.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Clans {

// One clan of a search or suggestion list; a tap opens the clan's page.
class ClanSearchWrapGridItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "UI/Clans/ClanSearchItem";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> indexLabel;
    Engine::Ref<Gui::Label> clanNameLabel;
    Engine::Ref<Gui::Label> clanTrophyLabel;
    Engine::Ref<Gui::Label> capacityLabel;
    Engine::Ref<Gui::Label> countPlayerOnlineLabel;

    // A pair without a clan is skipped.
    void SetContent(int32_t position, const std::shared_ptr<Clan>& clan);
    const std::shared_ptr<Clan>& ShownClan() const { return clan_; }
    std::string Describe() const;
    void OnClick();
    bool InvokeClick(std::string_view method) override;

    // The clans ordered by clan trophies, highest first; equal trophies keep their order.
    static std::vector<std::shared_ptr<Clan>> Ranked(std::vector<std::shared_ptr<Clan>> clans);
    // Shows the ranked clans as rows under the list object, positions from 1; none empties it.
    static void Fill(Engine::GameObject* list, const std::vector<std::shared_ptr<Clan>>& clans);
    // The rows under the list object, one line each.
    static std::string DescribeRows(const Engine::GameObject* list);

private:
    std::shared_ptr<Clan> clan_;
    int32_t position_ = 0;
};

}  // namespace Quillory::Clans
