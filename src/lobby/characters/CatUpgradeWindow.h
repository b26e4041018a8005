/*
 * Declares the card as a component whose widgets are public references registered by name, and
 * whose state is the shown character with its information row. Show must come first, since the
 * other methods work on the character it stores. Listeners use the static functions, which reach
 * events shared across the world.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lobby/characters/CatInfoAbilitiesUI.h"
#include "lobby/characters/CharacterPreview.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "progress/config/CatInfoRow.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ProgressBarContainer.h"
#include "ui/windows/SpendCurrencyButton.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
class CatItem;
}

namespace Quillory::Lobby {

// The lobby's character card: ratings, level, rank, combat numbers, the cards toward the next
// level and the button that buys it; opens the ability slots and selects the character.
class CatUpgradeWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);
    using CatEvent = Engine::Event<int32_t>;
    // Shared by all windows of one world; each event carries the character's id.
    struct Statics {
        CatEvent opened;
        CatEvent closed;
        CatEvent catSelected;
        // Written by Show before it raises opened and kept after closing, so it describes the
        // latest opening.
        bool shownCatWasNew = false;
    };
    static Engine::Connection AddOpenedHandler(std::function<void(int32_t)> h);
    static void RemoveOpenedHandler(CatEvent::Token t);
    static Engine::Connection AddClosedHandler(std::function<void(int32_t)> h);
    static void RemoveClosedHandler(CatEvent::Token t);
    static Engine::Connection AddCatSelectedHandler(std::function<void(int32_t)> h);
    static void RemoveCatSelectedHandler(CatEvent::Token t);
    static bool ShownCatWasNew();

    Engine::Ref<CatInfoAbilitiesUI> catAbilitiesUI;
    Engine::Ref<Gui::Label> nameLabel, classLabel, rarityLabel, levelLabel, rankLabel;
    Engine::Ref<Gui::Sprite> raritySprite;
    Engine::Ref<UI::ProgressBarContainer> trophiesBar;
    Engine::Ref<Engine::GameObject> divTokenObj;
    Engine::Ref<Engine::GameObject> newCatObj;
    Engine::Ref<UI::WindowBase> window;
    Engine::Ref<Gui::Label> cardsLabel;
    // Two looks of the same cards bar, one while cards are short and one when there are enough;
    // Refresh shows one at most.
    Engine::Ref<Gui::ProgressBar> cardsProgressSimple, cardsProgressUpgrade;
    Engine::Ref<UI::SpendCurrencyButton> upgradeButton;
    // Where the experience gained by a purchase starts its flight.
    Engine::Ref<Engine::Transform> expPoint;
    Engine::Ref<Gui::Label> upgradeExpLabel;
    Engine::Ref<Particles::ParticleSystem> upgradeParticle;
    // Opposites: Refresh activates the first at the maximum level and the second below it.
    Engine::Ref<Engine::GameObject> maxLevelInfo, upgradeGiveInfo;
    Engine::Ref<Gui::ProgressBar> attackInfoBar, healthInfoBar, mobilityInfoBar;
    Engine::Ref<Gui::Label> damageLabel, dpsLabel, hpLabel, speedLabel, rangeLabel, reloadLabel;
    // Driven by Update from the window stack as well as by the two ability methods.
    Engine::Ref<CharacterPreview> preview;

    void Show(const std::shared_ptr<CatItem>& cat);
    // Redraws the level-dependent part for the character already set; without one it does nothing.
    void Refresh();
    void Upgrade();
    void SelectButtonClick();
    void CloseClick();
    void ShowAbilitiesInfo();
    void HideAbilitiesInfo();
    bool InvokeClick(std::string_view method) override;

    // Null before the first Show; closing does not reset it.
    const std::shared_ptr<CatItem>& Cat() const { return cat_; }
    // Reads the object's own active flag, so an inactive parent does not make it false.
    bool IsOpen() const { return gameObject()->activeSelf(); }
    // Name, class, rarity, level, rank, cards and the combat numbers.
    std::string Describe() const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<CatItem> cat_;
    // Copied from the characters-information configuration in Show; Refresh does not read it, so
    // an inventory change leaves the ratings as they are.
    CatInfoRow info_;
    // Connected in OnEnable and dropped in OnDisable, unlike the button's handler, which is added
    // once in Awake.
    Engine::Connection itemChanged_, itemSpent_;
};

}  // namespace Quillory::Lobby
