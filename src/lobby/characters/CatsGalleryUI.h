#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lobby/characters/CatsGalleryWrapGrid.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "ui/input/SlideContent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

class CatGalleryView;

// The characters slide: every character, owned first, in the grid; one in focus on the panel.
class CatsGalleryUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    struct Statics {
        Engine::Ref<CatsGalleryUI> instance;
        Engine::Event<const CatItemPtr&> catSelected;
    };
    static CatsGalleryUI* Current();
    static Engine::Event<const CatItemPtr&>& OnCatSelected();

    Engine::Ref<CatGalleryView> catView;
    Engine::Ref<CatsGalleryWrapGrid> wrapGrid;
    Engine::Ref<CatsGalleryWrapGridRow> wrapGridBaseRow;
    Engine::Ref<Gui::Label> catsCountLabel;
    Engine::Ref<UI::SlideContent> slideContent;

    bool IsSlideOpen = false;
    const CatItemPtr& CurrentCat() const { return currentCat_; }
    const std::vector<CatItemPtr>& List() const { return list_; }

    // The catalogue's characters without "Gunner" and "Tank": owned first, then by the order of
    // the characters-information configuration (stable).
    static std::vector<CatItemPtr> OrderedCats();
    void RebuildList();
    void ScrollToSelectedCat();
    void SelectCat(const CatItemPtr& cat);
    // The cell showing the character, when one does.
    CatsGalleryWrapGridCell* CellOf(int32_t catId) const;
    // The gallery order with each cell's state.
    std::string Describe() const;

    void Awake() override;
    void Start() override;
    // The slide's content is switched off on far slides: the list may have changed meanwhile.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSlideChanged(UI::Slide* slide);

    CatItemPtr currentCat_;
    bool started_ = false;
    std::vector<CatItemPtr> list_;
    Engine::RoutineHandle scrollRoutine_;
};

}  // namespace Quillory::Lobby
