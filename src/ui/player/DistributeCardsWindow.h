#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemParams.h"
#include "ui/DynamicWrapGridRowBase.h"
#include "ui/player/CatsChoiceGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class CatItem;

// Gives one queued batch of vacant cards at a time to a cat the player picks. A cat is given only
// the cards it can still use; the rest goes back to the vacant cards as a new batch.
class DistributeCardsWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using CatList = std::vector<std::shared_ptr<CatItem>>;
    struct Statics {
        Engine::Ref<DistributeCardsWindow> instance;
    };
    static constexpr const char* kTemplatePath = "UI/DistributeCardsWindow";
    static constexpr const char* kConfirmKey = "key_0322";

    // The listed cats, in rows of the row template's width; a cell's click selects its cat.
    Engine::Ref<CatsChoiceGrid> wrapGrid;
    Engine::Ref<UI::DynamicWrapGridRowBase<std::shared_ptr<CatItem>>> wrapGridBaseRow;
    Engine::Ref<Gui::Label> cardsCountlabel;
    Engine::Ref<Engine::GameObject> confirmDialogObj;
    Engine::Ref<Gui::Label> confirmLabel;
    Engine::Ref<Engine::GameObject> obtainCardsWindowObj;
    Engine::Ref<Gui::UITexture> catTexture;
    Engine::Ref<Gui::Label> cardsCount;
    Engine::Ref<Gui::ProgressBar> cardsBar;
    Engine::Ref<Gui::Label> cardsBarLabel;
    std::vector<Engine::Ref<Gui::Widget>> rectsToUpdateAnchors;
    Engine::Ref<Gui::ScrollView> scrollToUpdate;

    static DistributeCardsWindow* Instance();
    static bool IsOpen();
    static bool TryShow(std::function<void()> closed = nullptr);
    // The size of the oldest queued batch, 0 without one.
    static int32_t CurrentBatch();

    void SelectCat(const std::shared_ptr<CatItem>& cat);
    void ConfirmOkClick();
    void ConfirmCancelClick();
    void CloseClick();
    bool InvokeClick(std::string_view method) override;

    const CatList& ListedCats() const { return listed_; }
    const ItemParamsPtr& Batch() const { return batch_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    static Statics& S();
    bool Refresh();
    void ListCats();

    std::function<void()> closed_;
    std::shared_ptr<CatItem> chosen_;
    ItemParamsPtr batch_;
    CatList listed_;
};

}  // namespace Quillory
