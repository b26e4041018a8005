/*
 * Owns the pools behind the flying icons and starts each batch. Awake claims the single instance,
 * builds the settings lookup and creates the panel and icon pools from templates. Show takes a
 * panel, hooks its Finished event and runs it with the current destination points; the panel in
 * turn borrows and returns icons through TakeView and ReturnView. Points are cached until a stack
 * change involving a window with the indication component marks them dirty.
 */
#include "economy/ItemsObtainingIndicationsController.h"

#include <algorithm>

#include "economy/ItemObtainingIndicationPoint.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemsObtainingIndicaitionsPanel.h"
#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "ui/WindowBase.h"
#include "ui/WindowComponentItemsObtainingIndication.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsStack.h"

namespace Quillory {

// Null when there is no current world or no controller has registered in it, so callers check the
// result.
ItemsObtainingIndicationsController* ItemsObtainingIndicationsController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<ItemsObtainingIndicationsController>().instance.Get() : nullptr;
}

Core::FeatureLogger& ItemsObtainingIndicationsController::Logger() {
    return Engine::World::Current().Statics<ItemsObtainingIndicationsController>().logger;
}

void ItemsObtainingIndicationsController::Awake() {
    auto& s = world()->Statics<ItemsObtainingIndicationsController>();
    // The duplicate leaves before subscribing or building pools, so its OnDestroy has no handler
    // to remove and leaves the registered instance alone.
    if (s.instance && s.instance.Get() != this) {
        // One for the whole run: a later lobby's copy leaves.
        world()->Destroy(gameObject());
        return;
    }
    s.instance = this;
    world()->DontDestroyOnLoad(gameObject());
    stackToken_ = UI::WindowsStack::AddStackChangedHandler([this](UI::WindowBase* w) {
        // The flag is only ever raised here, so a later change by an unrelated window can't hide
        // an earlier relevant one; GetActualPoints lowers it.
        pointsDirty_ = pointsDirty_ || (w && w->GetWindowComponent<UI::WindowComponentItemsObtainingIndication>());
    });
    subscribed_ = true;
    // Filled before the pools are built, since GetSettings supplies their prepareCount below. If
    // an itemIndex is repeated, the last entry wins.
    for (const auto& entry : indicationsSettings) settings_[entry.itemIndex] = entry.settings;
    auto& res = Engine::Resources::Current();
    Engine::Transform* root = panelsPoolRoot ? panelsPoolRoot.Get() : transform();
    if (auto t = res.LoadTemplate(initialPanel)) {
        panels_ = std::make_unique<Core::RuntimePool<ItemsObtainingIndicaitionsPanel>>(root, t, 2);
    } else {
        // panels_ stays null after this, and Show then applies items directly without icons.
        Engine::Debug::LogError("[ItemsObtainingIndications] no panel template '" + initialPanel + "'", this);
    }
    for (const std::string& path : viewsToPrepare) {
        auto t = res.LoadTemplate(path);
        if (!t) continue;  // logged by the reader
        auto it = t->root.find("components");
        int32_t itemId = 0;
        if (it != t->root.end() && it->is_array()) {
            // The item id is read from the template's own JSON, so the pool's key equals the
            // itemIndex its icons carry, which the panel later uses to return them.
            for (const auto& c : *it) {
                if (c.value("type", std::string()) == "ItemObtainingIndicationView") itemId = c.value("itemIndex", 0);
            }
        }
        // Zero covers both a template without the icon component and one whose itemIndex is not
        // set.
        if (itemId == 0) {
            Engine::Debug::LogError("[ItemsObtainingIndications] '" + path + "' is not an icon template", this);
            continue;
        }
        Engine::GameObject* holder = world()->CreateGameObject(std::to_string(itemId), transform());
        viewPools_[itemId] = std::make_unique<Core::RuntimePool<ItemObtainingIndicationView>>(
            holder->transform(), t, GetSettings(itemId).prepareCount);
    }
}

void ItemsObtainingIndicationsController::OnDestroy() {
    if (subscribed_) UI::WindowsStack::RemoveStackChangedHandler(stackToken_);
    subscribed_ = false;
    auto& s = world()->Statics<ItemsObtainingIndicationsController>();
    // Only the registered controller clears the slot; a destroyed duplicate must not unregister
    // the live one.
    if (s.instance.Get() == this) s.instance = nullptr;
}

// The result refers to a member, either the item's own entry or the shared default, so it is valid
// only as long as this controller.
const ItemObtainingIndicationSettings& ItemsObtainingIndicationsController::GetSettings(int32_t itemId) const {
    auto it = settings_.find(itemId);
    return it == settings_.end() ? defaultIndicationsSettings : it->second;
}

// Gives null for an item without a pool; the panel then applies that share directly.
ItemObtainingIndicationView* ItemsObtainingIndicationsController::TakeView(int32_t itemId, Engine::Transform* parent) {
    auto it = viewPools_.find(itemId);
    return it == viewPools_.end() ? nullptr : it->second->Take(parent, true);
}

void ItemsObtainingIndicationsController::ReturnView(int32_t itemId, ItemObtainingIndicationView* view) {
    if (auto it = viewPools_.find(itemId); it != viewPools_.end()) it->second->Return(view);
}

// Returns the cached map by reference; the next recalculation replaces its contents, so callers
// should not keep it across window changes.
const std::map<int32_t, Engine::Ref<Engine::Transform>>& ItemsObtainingIndicationsController::GetActualPoints() {
    if (!pointsDirty_) return points_;
    Logger().Log("actual points have been recalculated");
    std::map<int32_t, Engine::Ref<Engine::Transform>> points;
    for (UI::WindowBase* window : UI::WindowsManager::RootStack().EnumerateWindows()) {
        auto* c = window ? window->GetWindowComponent<UI::WindowComponentItemsObtainingIndication>() : nullptr;
        if (!c) continue;
        for (const auto& t : c->IndicationPoints()) {
            const Engine::Transform* tr = t.Get();
            const auto* point = tr ? tr->gameObject()->GetComponent<ItemObtainingIndicationPoint>() : nullptr;
            // One point is kept per item: if several windows show the same item, the last one
            // enumerated receives the icons.
            if (point) points[point->itemIndex] = t;
        }
    }
    points_ = std::move(points);
    pointsDirty_ = false;
    return points_;
}

void ItemsObtainingIndicationsController::Show(Engine::Transform* /*parent*/, const std::vector<ItemParamsPtr>& items,
                                               Engine::Transform* startPoint) {
    auto* lobby = Lobby::LobbyController::Instance();
    ItemsObtainingIndicaitionsPanel* panel =
        panels_ ? panels_->Take(lobby ? lobby->transform() : transform(), false) : nullptr;
    // Without a panel the deferred changes are applied at once, so the counters still receive
    // them.
    if (!panel) {
        for (const auto& item : items) {
            if (item) DeferredItemsChangingManager::Instance().Apply(item);
        }
        return;
    }
    running_.emplace_back(panel);
    const Engine::Ref<ItemsObtainingIndicaitionsPanel> ref = panel;
    // The handler needs its own token to unsubscribe, but Add returns it only after the lambda
    // exists. The shared value lets it be filled in afterwards.
    auto token = std::make_shared<uint64_t>(0);
    *token = panel->Finished.Add([this, ref, token](ItemsObtainingIndicaitionsPanel*) {
        ItemsObtainingIndicaitionsPanel* p = ref.Get();
        if (!p) return;
        // Removed before the panel goes back to the pool, so handlers don't pile up on a reused
        // panel.
        p->Finished.Remove(*token);
        running_.erase(std::remove_if(running_.begin(), running_.end(), [p](const auto& r) { return r.Get() == p; }),
                       running_.end());
        if (panels_) panels_->Return(p);
    }).Detach();
    // Comes last because Run can raise Finished before returning, when no item can fly; the token
    // and the running_ entry must already be in place.
    panel->Run(items, GetActualPoints(), startPoint);
}

int32_t ItemsObtainingIndicationsController::FlyingCount() const {
    int32_t n = 0;
    for (const auto& r : running_) {
        // Icons still waiting for their throw delay are included. Clamping at zero keeps one
        // panel's count from lowering the others' total.
        if (const auto* p = r.Get()) n += std::max(p->ActiveCount(), 0);
    }
    return n;
}

void ItemsObtainingIndicationsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemsObtainingIndicationsController>("ItemsObtainingIndicationsController")
        .Reference("panelsPoolRoot", &ItemsObtainingIndicationsController::panelsPoolRoot)
        .Field("initialPanel", &ItemsObtainingIndicationsController::initialPanel)
        .Field("viewsToPrepare", &ItemsObtainingIndicationsController::viewsToPrepare)
        .Setter("defaultIndicationsSettings",
                [](ItemsObtainingIndicationsController& c, const Engine::Json& j) { from_json(j, c.defaultIndicationsSettings); })
        .Setter("indicationsSettings", [](ItemsObtainingIndicationsController& c, const Engine::Json& j) {
            // Malformed input is skipped without an error: a non-array leaves the list unchanged,
            // and entries that aren't objects are passed over.
            if (!j.is_array()) return;
            for (const auto& e : j) {
                if (!e.is_object()) continue;
                IndicationSetttings s;
                s.itemIndex = e.value("itemIndex", 0);
                // An entry without settings keeps the struct's built-in defaults, not
                // defaultIndicationsSettings.
                if (auto it = e.find("settings"); it != e.end()) from_json(*it, s.settings);
                c.indicationsSettings.push_back(s);
            }
        });
}

}  // namespace Quillory
