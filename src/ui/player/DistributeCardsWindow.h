#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class CatItem;

// Gives one queued batch of vacant cards at a time to a cat the player picks. A cat is given only
// the cards it can still use; the rest goes back to the vacant cards as a new batch.
class DistributeCardsWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using CatList = std::vector<std::shared_ptr<CatItem>>;
    struct Statics {
        Engine::Ref<DistributeCardsWindow> instance;
    };
    static constexpr const char* kTemplatePath = "UI/DistributeCardsWindow";
    static constexpr const char* kConfirmKey = "key_0322";

    // The cats gallery's grid fills its rows from the listed cats and calls SelectCat on a click.
    Engine::Event<const CatList&> CatsListed;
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

    const CatList& ListedCats() const { return listed_; }
    const ItemParamsPtr& Batch() const { return batch_; }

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
