#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lobby/characters/CatAbilityInfoUI.h"
#include "lobby/characters/LobbyCharacterRotator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/ProgressBarContainer.h"
#include "ui/windows/SpendCurrencyButton.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
class CatItem;
class InventoryItem;
}

namespace Quillory::Lobby {

class CharacterPreview;

// The characters slide's panel: the character in focus on the gallery preview, its rarity, rank,
// level, stats with the next level's gain, the third slot's ability, the upgrade, the skin arrows
// and the select button.
class CatGalleryView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    struct Statics {
        Engine::Event<const std::shared_ptr<CatItem>&> catSelected;
        std::unordered_map<int32_t, std::string> gallerySkins;
    };
    // The skin the panel last showed on the character (empty at first); the upgrade window reads it.
    static std::string GallerySkin(int32_t catId);
    static Engine::Connection AddCatSelectedHandler(
        std::function<void(const std::shared_ptr<CatItem>&)> h);
    static void RemoveCatSelectedHandler(Engine::Event<const std::shared_ptr<CatItem>&>::Token t);

    Engine::Ref<LobbyCharacterRotator> rotator;
    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> rarityLabel;
    Engine::Ref<Gui::Label> rankLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Gui::UITexture> rarityTexture;
    std::vector<Engine::Ref<Gui::Widget>> rarityColoredWidgets;
    Engine::Ref<UI::ProgressBarContainer> trophiesProgress;
    Gui::Color upgradeParamColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Ref<Gui::Label> damageLabel;
    Engine::Ref<Gui::Label> healthLabel;
    Engine::Ref<Gui::Label> moveSpeedLabel;
    Engine::Ref<UI::SpendCurrencyButton> upgradeButton;
    Engine::Ref<Engine::GameObject> maxLevelUpgradeButtonObj;
    std::vector<Engine::Ref<Particles::ParticleSystem>> upgradeEffects;
    Engine::Ref<Gui::UITexture> abilityTexture;
    Engine::Ref<CatAbilityInfoUI> abilityInfoUI;
    Engine::Ref<Engine::GameObject> selectButton;
    Engine::Ref<Engine::GameObject> selectedButtonObject;
    Engine::Ref<Engine::GameObject> lockedButtonObject;
    Engine::Ref<Engine::GameObject> arrowLeft;
    Engine::Ref<Engine::GameObject> arrowRight;

    void ShowCat(const std::shared_ptr<CatItem>& cat);
    void Refresh();
    void SelectButtonClick();
    void LeftArrowClick() { Arrow(-1); }
    void RightArrowClick() { Arrow(+1); }
    void AbilityClick();
    void ShowAbilityInfoWindow() { AbilityClick(); }
    void Upgrade();
    // The lobby's character card for the character on show.
    void OpenUpgradeWindow();
    bool InvokeClick(std::string_view method) override;

    const std::shared_ptr<CatItem>& Cat() const { return cat_; }
    const std::vector<std::shared_ptr<InventoryItem>>& Skins() const { return skins_; }
    int32_t SkinIndex() const { return skinIndex_; }
    // The third slot's ability among the equipped ones, or none.
    std::shared_ptr<InventoryItem> ShownAbility() const;
    // Name, rarity, level, rank and the three stat texts.
    std::string Describe() const;

    void Awake() override;

private:
    void Arrow(int32_t step);
    void RefreshNames();
    void RefreshSelectButtons();
    CharacterPreview* GalleryPreview() const;

    std::shared_ptr<CatItem> cat_;
    std::vector<std::shared_ptr<InventoryItem>> skins_;
    int32_t skinIndex_ = 0;
};

}  // namespace Quillory::Lobby
