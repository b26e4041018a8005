#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "lobby/players/CatShortInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"
#include "ui/DynamicWrapGridCell.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::PlayerProfile {

// One character of a player's public record: icon, name, level, rank, trophies and the rank bar.
class CatsShortWrapGridCell : public UI::DynamicWrapGridCell<Lobby::CatShortInfo>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> catIconTexture;
    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Gui::Label> rankLabel;
    Engine::Ref<Gui::Label> trophiesLabel;
    Engine::Ref<Gui::Sprite> trophiesBar;

    Engine::Event<const Lobby::CatShortInfo&> Clicked;

    // The rank bar: the trophies won inside the rank over the rank's span; a full bar where the
    // ranks table has no higher threshold (the highest rank), never below 0 or above 1.
    static float RankFill(int32_t trophies, int32_t rankThreshold, int32_t nextThreshold);

    void UpdateContent(const Lobby::CatShortInfo& record) override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;
    const std::optional<Lobby::CatShortInfo>& Record() const { return record_; }
    // One line: name, level, rank, trophies and the bar's fill.
    std::string Describe() const;

private:
    std::optional<Lobby::CatShortInfo> record_;
};

}  // namespace Quillory::PlayerProfile
