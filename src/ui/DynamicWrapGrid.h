/*
 * Shows a list of any length through a small pool of views. SetContent copies the entries, builds
 * the pool on first use, sets the index limits of the wrap content and re-binds the views; after
 * that the wrap content calls OnInitializeItem for a view, and UpdateViewItem binds or hides it.
 * Scrolling has two halves: the scroll methods and the smooth routine queue a distance in
 * pendingOffset, and LateUpdate carries it out. The running total in scrolledOffset ties them
 * together, as smooth moves measure their distance from it.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"
#include "ui/DynamicWrapGridItem.h"
#include "ui/DynamicWrapGridReversedList.h"
#include "ui/WrapGridOrder.h"

namespace Quillory::UI {

// A virtualised list: a fixed pool of views, cloned from one template, recycled by the wrap
// content as the player scrolls, each re-bound to the entry its position now shows. Adds setting
// and replacing content, reversed order, and jumping or smoothly scrolling to centre an entry.
template <class T>
class DynamicWrapGrid : public Engine::Behaviour {
public:
    using Item = DynamicWrapGridItem<T>;
    // Makes one view under the given parent; the engine has no object clone, so the screen that
    // owns the template provides it.
    using ViewFactory = std::function<Engine::GameObject*(Engine::Transform* parent)>;

    Engine::Ref<Engine::GameObject> baseViewItem;
    ViewFactory viewFactory;
    // While false, views are still switched on and off but not bound to their entries. A deferred
    // SetContent clears it; UpdateContent or a refreshing LateUpdate sets it again.
    bool updateViewContents = true;
    // Read once, in Awake; a later change does not reorder anything.
    WrapGridOrder order = WrapGridOrder::Forward;
    // Size of the view pool, not the number of entries; Init reads it when the first content
    // arrives.
    int32_t itemsCount = 10;
    Engine::Ref<Gui::ScrollView> scrollView;
    int32_t itemIndexToCenterFromContextMenu = 15;
    float smoothScrollSpeed = 10.0f;

    Engine::Event<> ItemInitialized;
    Engine::Event<> ContentSet;

    // Per-frame update: nothing; derived grids may add to it.
    void Update() override {}
    void Awake() override {
        if (Engine::GameObject* b = baseViewItem.Get()) b->SetActive(false);
        isForward = order == WrapGridOrder::Forward;
    }

    // A null list counts as an empty one. On an inactive object nothing changes and ContentSet is
    // not raised.
    virtual void SetContent(const std::vector<T>* newContent, bool deferViewUpdate, bool resetToStart) {
        if (!gameObject()->activeInHierarchy()) {
            Engine::Debug::LogError("[DynamicWrapGrid.SetContent] Cannot set content on a disabled object " + name(), this);
            return;
        }
        Assign(newContent);
        if (!isInitialized) Init();
        Gui::WrapContent* wc = wrapContent.Get();
        if (wc && scrollView) {
            // Vertical lists count downwards from 0, horizontal ones upwards: 10 entries give a
            // minIndex of -9 or a maxIndex of 9. OnInitializeItem drops the sign again.
            if (scrollView->movement == Gui::ScrollView::Movement::Vertical) wc->minIndex = 1 - ContentCount();
            else wc->maxIndex = ContentCount() - 1;
        }
        updateViewContents = !deferViewUpdate;
        // Runs before the wrap so views left over from longer content are hidden: after going from
        // 10 entries to 3, a view with wrapIndex 5 is switched off.
        UpdateAllViews();
        bool wrapped = false;
        if (wc && wc->CacheScrollView()) wrapped = TryWrap(*wc);
        // The offset goes back to zero only together with the sort; if the wrap failed, both are
        // left as they were.
        if (resetToStart && wrapped) {
            wc->SortAlphabetically();
            scrolledOffset = 0.0f;
        }
        ResetScrollOnce();
        ContentSet.Raise();
    }
    void SetContent(const std::vector<T>& c, bool deferViewUpdate = false, bool resetToStart = true) {
        SetContent(&c, deferViewUpdate, resetToStart);
    }

    void UpdateContent(const std::vector<T>& newContent) {
        updateViewContents = true;
        // With an equal count the index limits still hold, so the views are re-bound in place, the
        // scroll position stays and ContentSet is not raised. The very first content takes the
        // full path even when empty, because Init has yet to run.
        if (hasContent_ && static_cast<int32_t>(newContent.size()) == ContentCount()) {
            if (newContent.empty()) return;
            Assign(&newContent);
            UpdateAllViews();
            return;
        }
        SetContent(&newContent, false, true);
    }
    void UpdateCurrentContent() { UpdateAllViews(); }

    void UpdateViewItem(Item* view) {
        if (!view) return;
        // The pool can be larger than the content, so a view whose index has no entry is hidden
        // rather than bound.
        if (view->wrapIndex < 0 || view->wrapIndex >= ContentCount()) {
            view->gameObject()->SetActive(false);
            return;
        }
        view->gameObject()->SetActive(true);
        if (updateViewContents) view->UpdateContent(content_[static_cast<size_t>(view->wrapIndex)]);
    }

    void ResetScroll() {
        if (Gui::ScrollView* sv = scrollView.Get()) sv->ResetPosition();
    }

    // Queues a move measured from the start of the list, replacing any move still waiting. The
    // views are put back in their starting order first, so the offset has a known origin.
    void ScrollFromStart(float offset, bool refreshViews) {
        StopSmoothScroll();
        Gui::WrapContent* wc = wrapContent.Get();
        if (wc && wc->CacheScrollView() && TryWrap(*wc)) {
            wc->SortAlphabetically();
            if (Gui::ScrollView* sv = scrollView.Get()) sv->ResetPosition();
        }
        scrolledOffset = 0.0f;
        pendingOffset = offset;
        hasPendingMove = true;
        refreshAfterMove = refreshViews;
        if (Gui::ScrollView* sv = scrollView.Get()) {
            // Leftover momentum or a running spring would add its own movement to the queued one.
            sv->SetCurrentMomentum(glm::vec3(0.0f));
            sv->DisableSpring();
        }
    }

    // Takes a position in display order. The distance is computed from 0 because ScrollFromStart
    // returns to the start before moving, and the refresh also ends any deferred binding.
    void ScrollToCenterOnItem(int32_t index) {
        ScrollFromStart(ComputeCenteringOffset(0.0f, index), true);
        scrolledOffset = 0.0f;
    }
    // Centres on the entry's position in the content; nothing without content. With integer entries
    // the index overload wins, as it did in the original, so the entry form is also named apart.
    void ScrollToCenterOnItem(const T& entry)
        requires(std::equality_comparable<T> && !std::is_same_v<T, int32_t>)
    {
        ScrollToCenterOnEntry(entry);
    }
    // An absent entry gives index -1, which the centring clamps to 0, so the list jumps to the
    // first entry.
    void ScrollToCenterOnEntry(const T& entry)
        requires std::equality_comparable<T>
    {
        if (!hasContent_) return;
        ScrollToCenterOnItem(GetItemContentIndex(entry));
    }
    // Speed is in items, not pixels: 10 items per second with an item size of 100 moves 1000 units
    // per second.
    void ScrollToCenterOnItemSmoothBySpeed(int32_t index, float itemsPerSecond) {
        StopSmoothScroll();
        StartSmooth(ComputeCenteringOffset(scrolledOffset, index), itemsPerSecond);
    }
    void ScrollToCenterOnItemSmoothByTime(int32_t index, float seconds) {
        ScrollToCenterOnItemSmoothByTime(index, seconds, scrolledOffset);
    }
    void ScrollToCenterOnItemSmoothByTime(int32_t index, float seconds, float fromOffset) {
        StopSmoothScroll();
        const float delta = ComputeCenteringOffset(fromOffset, index);
        const float s = ItemSize();
        // A distance of 800 with items of 100 over 2 seconds gives 4 items per second. A zero time
        // or item size gives speed 0, which StartSmooth turns into a jump.
        const float speed = seconds > 0.0f && s > 0.0f ? std::abs(delta) / s / seconds : 0.0f;
        StartSmooth(delta, speed);
    }

    // Searches the stored order, which is already reversed for a reversed grid, so the result is a
    // display position and needs no ToDisplayIndex.
    int32_t GetItemContentIndex(const T& entry) const
        requires std::equality_comparable<T>
    {
        if (!hasContent_) return -1;
        auto it = std::find(content_.begin(), content_.end(), entry);
        return it == content_.end() ? -1 : static_cast<int32_t>(it - content_.begin());
    }
    // Converts a position in the caller's list to the displayed one: with 20 reversed entries, 0
    // becomes 19. The index is not range-checked.
    int32_t ToDisplayIndex(int32_t index) const { return isForward ? index : ContentCount() - 1 - index; }
    int32_t ContentCount() const { return static_cast<int32_t>(content_.size()); }
    bool isScrollingSmoothNow() const { return smoothScrollRoutine.IsRunning(); }
    Gui::ScrollView* ScrollView() const { return scrollView.Get(); }
    Gui::WrapContent* WrapContent() const { return wrapContent.Get(); }
    int32_t ScaledItemWidth() const { return scaledItemWidth; }
    float ScrolledOffset() const { return scrolledOffset; }
    const std::vector<T>& Content() const { return content_; }
    // The pooled views in creation order.
    std::vector<Item*> Views() const {
        std::vector<Item*> out;
        for (auto& [go, item] : views) {
            if (item) out.push_back(item.Get());
        }
        return out;
    }

    Engine::Event<>::Token AddItemInitializedHandler(std::function<void()> h) { return ItemInitialized.Add(std::move(h)).Detach(); }
    void RemoveItemInitializedHandler(Engine::Event<>::Token t) { ItemInitialized.Remove(t); }
    Engine::Event<>::Token AddContentSetHandler(std::function<void()> h) { return ContentSet.Add(std::move(h)).Detach(); }
    void RemoveContentSetHandler(Engine::Event<>::Token t) { ContentSet.Remove(t); }

    // Development commands.
    void CenterOnContextMenuItem() { ScrollToCenterOnItem(itemIndexToCenterFromContextMenu); }
    void CenterOnContextMenuItemSmooth() {
        ScrollToCenterOnItemSmoothBySpeed(itemIndexToCenterFromContextMenu, smoothScrollSpeed);
    }

    // Applies the pending move once the frame's updates have run.
    void LateUpdate() override {
        // Overrides must call this version, or queued moves are never carried out.
        if (!hasPendingMove) return;
        scrolledOffset += pendingOffset;
        Gui::ScrollView* sv = scrollView.Get();
        if (pendingOffset != 0.0f && sv) {
            const float s = ItemSize();
            const float sign = pendingOffset > 0.0f ? 1.0f : -1.0f;
            const bool horizontal = sv->movement == Gui::ScrollView::Movement::Horizontal;
            const bool vertical = sv->movement == Gui::ScrollView::Movement::Vertical;
            // An offset of 250 with items of 100 becomes two steps of 100 and a remainder of 50;
            // -250 gives two steps of -100 and -50. With no item size the whole offset is the
            // remainder.
            const int64_t steps = s > 0.0f ? static_cast<int64_t>(std::abs(pendingOffset) / s) : 0;
            // Moving forward shifts the content left in a horizontal list and up in a vertical
            // one, hence the opposite signs.
            const glm::vec3 step = horizontal ? glm::vec3(-sign * s, 0, 0) : vertical ? glm::vec3(0, sign * s, 0) : glm::vec3(0.0f);
            // One item at a time, so the wrap content recycles views between steps.
            for (int64_t i = 0; i < steps; ++i) sv->MoveRelative(step);
            const float r = pendingOffset - sign * static_cast<float>(steps) * s;
            if (horizontal) sv->MoveRelative(glm::vec3(-r, 0, 0));
            else if (vertical) sv->MoveRelative(glm::vec3(0, r, 0));
        }
        if (refreshAfterMove) {
            updateViewContents = true;
            UpdateAllViews();
        }
        hasPendingMove = false;
        pendingOffset = 0.0f;
    }

protected:
    // Called by SetContent until isInitialized is set, so an override must call this version or
    // set the flag itself.
    virtual void Init() {
        scrolledOffset = 0.0f;
        wrapContent = GetComponent<Gui::WrapContent>();
        if (Gui::WrapContent* wc = wrapContent.Get()) {
            wc->onInitializeItem = [this](Engine::GameObject* go, int32_t wrapIndex, int32_t realIndex) {
                OnInitializeItem(go, wrapIndex, realIndex);
            };
        } else {
            Engine::Debug::LogError("[DynamicWrapGrid.Init] No wrap content on " + name(), this);
        }
        views.clear();
        views.reserve(static_cast<size_t>(std::max(itemsCount, 0)));
        for (int32_t i = 0; i < itemsCount; ++i) {
            Engine::GameObject* clone = viewFactory ? viewFactory(transform()) : nullptr;
            if (!clone) {
                Engine::Debug::LogError("[DynamicWrapGrid.Init] Cannot create a view of " + name(), this);
                break;
            }
            if (clone->transform()->parent() != transform()) clone->transform()->SetParent(transform(), false);
            OnViewCreated(clone);
            char suffix[16];
            // Zero padding makes alphabetical order equal creation order, with _002 before _010;
            // SortAlphabetically relies on this to restore the start layout.
            std::snprintf(suffix, sizeof suffix, "_%03d", static_cast<int>(i));
            clone->SetName(clone->name() + suffix);
            clone->SetActive(true);
            views.emplace_back(clone, clone->GetComponent<Item>());
        }
        // UpdateViewItem decides which views are active, so the wrap content's own culling is
        // turned off.
        if (Gui::WrapContent* wc = wrapContent.Get()) wc->cullContent = false;
        if (Gui::ScrollView* sv = scrollView.Get()) sv->disableDragIfFits = true;
        isInitialized = true;
    }
    virtual void OnViewCreated(Engine::GameObject*) {}

    bool isInitialized = false;
    bool isForward = true;
    bool hasPendingMove = false;
    // Sum of the moves LateUpdate has applied since the last reset; dragging by the player is not
    // added here.
    float scrolledOffset = 0.0f;
    int32_t scaledItemWidth = -1;
    float pendingOffset = 0.0f;
    Engine::RoutineHandle smoothScrollRoutine;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, Engine::Ref<Item>>> views;
    bool refreshAfterMove = false;
    Engine::Ref<Gui::WrapContent> wrapContent;
    bool scrollResetDone = false;

private:
    float ItemSize() const {
        const Gui::WrapContent* wc = wrapContent.Get();
        return wc ? static_cast<float>(wc->itemSize) : 0.0f;
    }

    void Assign(const std::vector<T>* src) {
        hasContent_ = true;
        if (!src) {
            content_.clear();
            return;
        }
        // The copy is stored in display order, so everything else can index content_ directly.
        // Passing Content() back to a reversed grid would therefore flip it again.
        content_ = isForward ? *src : DynamicWrapGridReversedList<T>(*src).ToVector();
    }

    void UpdateAllViews() {
        for (auto& [go, item] : views) UpdateViewItem(item.Get());
    }

    static bool TryWrap(Gui::WrapContent& wc) {
        try {
            wc.WrapContentNow();
            return true;
        } catch (const std::exception&) {
            return false;  // swallowed: the caller skips its sort
        }
    }

    void OnInitializeItem(Engine::GameObject* go, int32_t /*wrapIndex*/, int32_t realIndex) {
        Item* item = go ? go->GetComponent<Item>() : nullptr;
        if (!item) return;
        // Real indexes run 0, -1, -2 in a vertical list, so the view at -4 shows entry 4.
        item->wrapIndex = realIndex < 0 ? -realIndex : realIndex;
        UpdateViewItem(item);
        ItemInitialized.Raise();
    }

    // Runs once, for the first content that is not empty; an empty list leaves it due. The anchors
    // are updated first so the position is reset against the panel's current size.
    void ResetScrollOnce() {
        if (scrollResetDone || content_.empty()) return;
        Gui::ScrollView* sv = scrollView.Get();
        if (!sv) return;
        Gui::Panel* panel = sv->panel();
        if (!panel) panel = sv->gameObject()->GetComponent<Gui::Panel>();
        if (panel) panel->ResetAndUpdateAnchors();
        sv->ResetPosition();
        scrollResetDone = true;
    }

    // Returns the distance to move from `current`. With a view of 500, items of 100, 20 entries
    // and current 0, index 10 gives 1000 - 250 + 50 = 800, the item's centre less half the view.
    float ComputeCenteringOffset(float current, int32_t index) const {
        const Gui::ScrollView* sv = scrollView.Get();
        const Gui::Panel* panel = sv ? sv->panel() : nullptr;
        if (!panel || content_.empty()) return 0.0f;
        const int32_t count = ContentCount();
        const int32_t i = std::clamp(index, 0, count - 1);
        const bool vertical = sv->movement == Gui::ScrollView::Movement::Vertical;
        const glm::vec2 view = panel->GetViewSize();
        const float half = (vertical ? view.y : view.x) * 0.5f;
        const float s = ItemSize();
        const float rest = s * static_cast<float>(count - i) - s / 2.0f;
        float d = static_cast<float>(i) * s - half - current + s / 2.0f;
        // Near the end, less than half a view of content follows the item's centre, so the surplus
        // is taken off. In the same example index 19 has rest 50, and 1700 drops by 200 to 1500
        // plus twice the clip softness.
        if (half > rest) d = d - (half - rest) + 2.0f * (vertical ? panel->clipSoftness().y : panel->clipSoftness().x);
        // Never goes before the start: index 0 from a current of 300 would give -500, so -300 is
        // returned.
        if (d + current < 0.0f) return -current;
        return d;
    }

    void StopSmoothScroll() {
        if (smoothScrollRoutine) StopCoroutine(smoothScrollRoutine);
        smoothScrollRoutine = nullptr;
    }

    void StartSmooth(float delta, float itemsPerSecond) {
        // No speed (or no time) would never arrive: jump to the end instead.
        if (!(itemsPerSecond > 0.0f) || !std::isfinite(itemsPerSecond) || ItemSize() <= 0.0f) {
            if (std::abs(delta) > 0.01f) {
                pendingOffset = delta;
                hasPendingMove = true;
            }
            return;
        }
        smoothScrollRoutine = StartCoroutine(SmoothScroll(delta, itemsPerSecond));
    }

    Engine::Routine SmoothScroll(float delta, float itemsPerSecond) {
        float remaining = delta;
        const float sign = delta > 0.0f ? 1.0f : -1.0f;
        while (std::abs(remaining) > 0.01f) {
            co_await Engine::NextFrame{};
            float step = Engine::Time::deltaTime() * sign * itemsPerSecond * ItemSize();
            // The last step is cut to what remains, so the scroll lands on the target without
            // overshooting.
            if (std::abs(step) > std::abs(remaining)) step = remaining;
            // Assigned, not added: each step counts on LateUpdate having used up the one before.
            pendingOffset = step;
            remaining -= step;
            hasPendingMove = true;
        }
        smoothScrollRoutine = nullptr;
    }

    std::vector<T> content_;
    bool hasContent_ = false;
};

}  // namespace Quillory::UI
