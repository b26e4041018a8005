/*
 * Keeps one view per pair of view and data types in the current world's storage. The Show
 * overloads all end in ShowUnder with a parent and data, which makes the view from its template if
 * there is none and then calls ShowInternal on it. Hide only passes the call to an existing view
 * and never makes one.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "ui/windows/IStaticView.h"
#include "ui/windows/IStaticViewData.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::UI {

// The static operations of a single-instance view: made from its template on first show, reused
// after, never destroyed here. State is per pair of types and per world.
template <class TView, class TData>
class BaseStaticView {
    // std::is_base_of needs a complete TView here, so the view cannot use this template as its own
    // base class.
    static_assert(std::is_base_of_v<IStaticView<TData>, TView>);
    static_assert(std::is_base_of_v<IStaticViewData, TData>);

public:
    struct Statics {
        Engine::Ref<TView> instance;
        std::unique_ptr<TData> defaultData;
    };

    static TView* Instance() { return S().instance.Get(); }
    static bool IsShown() {
        TView* v = Instance();
        return v && v->gameObject()->activeSelf();
    }
    static void ShowUnder(Engine::Transform* parent, const TData& data) {
        auto& s = S();
        // The parent and the template path matter only while there is no instance; later calls do
        // not move the view to another parent.
        if (!s.instance.Get()) {
            Engine::GameObject* go = WindowTemplates::AddChild(parent, data.TemplatePath(), "BaseStaticView");
            if (!go) return;
            s.instance = go->GetComponent<TView>();
            if (!s.instance.Get()) {
                Engine::Debug::LogError("[BaseStaticView] no view component on " + data.TemplatePath());
                return;
            }
        }
        s.instance->ShowInternal(data);
    }
    static void ShowUnder(Engine::Transform* parent) { ShowUnder(parent, DefaultData()); }
    static void Show(const TData& data) { ShowUnder(WindowTemplates::LobbyParent(), data); }
    static void Show() { Show(DefaultData()); }
    static void Hide() {
        if (TView* v = Instance()) v->HideInternal();
    }

private:
    static Statics& S() { return Engine::World::Current().Get<Statics>(); }
    static const TData& DefaultData() {
        auto& s = S();
        // Made on the first show without data and then reused, so TData needs a default
        // constructor only where those overloads are called.
        if (!s.defaultData) s.defaultData = std::make_unique<TData>();
        return *s.defaultData;
    }
};

}  // namespace Quillory::UI
