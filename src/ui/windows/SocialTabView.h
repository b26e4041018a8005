#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/DynamicWrapGrid.h"

namespace Sources::Scripts::Infrastructure {

// One tab of the social screens: its on and off buttons, its content and its list.
template <class TEntry>
class SocialTabView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> onButton;
    Engine::Ref<Engine::GameObject> offButton;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Quillory::UI::DynamicWrapGrid<TEntry>> wrapGrid;
    Engine::Ref<Gui::Button> activateButton;  // the owning window selects the tab on its click
    bool flag = false;                        // not used by the base tab

    bool IsShown() const {
        auto* c = content.Get();
        return c && c->activeInHierarchy();
    }
    void SetSelected(bool selected) {
        SetActiveIfDifferent(onButton.Get(), selected);
        SetActiveIfDifferent(offButton.Get(), !selected);
        SetActiveIfDifferent(content.Get(), selected);
        OnSelectedChanged(selected);
    }
    virtual void SetItems(const std::vector<TEntry>& entries) {
        if (auto* grid = wrapGrid.Get()) grid->UpdateContent(entries);
    }
    virtual void Refresh() {}

protected:
    virtual void OnSelectedChanged(bool /*selected*/) {}

private:
    static void SetActiveIfDifferent(Engine::GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    }
};

}  // namespace Sources::Scripts::Infrastructure
