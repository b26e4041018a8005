/*
 * Declares a grid cell that draws one character and keeps a shared pointer to it, so it can draw
 * the same item again without being handed it. The scene objects it works on are public Ref
 * fields. UpdateContent brings in an item, clicks come in through ClickTarget, and CellClicked
 * tells listeners which item was meant.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"
#include "ui/DynamicWrapGridCell.h"
#include "ui/widgets/ProgressBarContainer.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory {
// A forward declaration is enough for the shared pointer below; code that reads the item itself
// has to include its full header.
class CatItem;
}

namespace Quillory::Lobby {

using CatItemPtr = std::shared_ptr<CatItem>;

// One character of the gallery grid: owned or locked look, level, rank, the cards bar in its
// three states, selection and focus frames, the new and division-token marks.
class CatsGalleryWrapGridCell : public UI::DynamicWrapGridCell<CatItemPtr>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> catUnlockedContainerObj;
    Engine::Ref<Engine::GameObject> catLockedContainerObj;
    Engine::Ref<Gui::UITexture> catIconTexture;
    Engine::Ref<Gui::Label> nameLabel;
    Engine::Ref<Gui::Label> levelLabel;
    Engine::Ref<Gui::Label> rankLabel;
    Engine::Ref<Gui::Label> lockedDescription;
    Engine::Ref<Gui::Label> cardsLabel;
    Engine::Ref<UI::ProgressBarContainer> trophiesBar;
    Engine::Ref<Engine::GameObject> upgradeBarProgressContainerObj;
    Engine::Ref<Engine::GameObject> upgradeBarReadyContainerObj;
    Engine::Ref<Engine::GameObject> upgradeBarMaxLevelContainerObj;
    Engine::Ref<Gui::ProgressBar> upgradeBar;
    Engine::Ref<Engine::GameObject> selectedBgObj;
    Engine::Ref<Engine::GameObject> notSelectedBgObj;
    Engine::Ref<Engine::GameObject> focusedObj;
    Engine::Ref<Engine::GameObject> divTokenObj;
    std::vector<Engine::Ref<Gui::Sprite>> raritySprites;
    Engine::Ref<Engine::GameObject> newCatObj;
    Engine::Ref<Engine::GameObject> mythicFX;
    bool inGallery = true;
    bool inDistrubute = false;

    // Carries the item rather than the cell, so a listener needs no link to the cell.
    Engine::Event<const CatItemPtr&> CellClicked;

    void UpdateContent(const CatItemPtr& cat) override;
    void OnClick();
    bool InvokeClick(std::string_view method) override;
    // Returns a reference to the member, so copy the pointer if it must outlive the cell's next
    // change of item.
    const CatItemPtr& Cat() const { return cat_; }
    // One line: name, owned or locked, level, bar state, marks.
    std::string Describe() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateSelection();
    void UpdateNewMark();
    // Does nothing before the first item. The argument is a reference to cat_ itself, so
    // UpdateContent must cope with its parameter aliasing the member.
    void Refresh() {
        if (cat_) UpdateContent(cat_);
    }

    CatItemPtr cat_;
    uint64_t chestsToken_ = 0, rewardsToken_ = 0;
};

}  // namespace Quillory::Lobby
