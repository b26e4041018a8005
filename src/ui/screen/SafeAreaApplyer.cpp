/*
 * Shifts the top and bottom anchors of a rectangle by the screen's unsafe margins, then refreshes
 * dependent rectangles and scroll views and raises an event. LateUpdate schedules this when the
 * screen ratio changes and runs it one frame later. Every application starts from offsets saved
 * once.
 */
#include "ui/screen/SafeAreaApplyer.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIRoot.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void SafeAreaApplyer::Start() { SaveOffsets(); }

void SafeAreaApplyer::SaveOffsets() {
    // With no rectangle yet nothing is marked as saved, so a later call can still capture the
    // offsets.
    if (saved_ || !rectToApply) return;
    savedTop_ = rectToApply->topAnchor.absolute;
    savedBottom_ = rectToApply->bottomAnchor.absolute;
    saved_ = true;
}

void SafeAreaApplyer::LateUpdate() {
    // Tested before the ratio check, so a change seen in this frame is applied in the next. The
    // flag starts true, which makes the first LateUpdate apply.
    if (applyPending_) {
        applyPending_ = false;
        SafeAreaApply();
    }
    ratio_ = static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
    if (ratio_ != lastRatio_) {
        lastRatio_ = ratio_;
        applyPending_ = true;
    }
}

void SafeAreaApplyer::SafeAreaApply() {
    // Covers a call that arrives before Start.
    SaveOffsets();
    if (rectToApply) {
        const float h = static_cast<float>(Engine::Screen::height());
        const Engine::ScreenRect safe = Engine::Screen::safeArea();
        // Height 2048 with a safe top at 1920 gives 128 / 2048 = 0.0625. With an active height of
        // 1024 that is 64 units, so a saved top of -10 becomes -74.
        const float topFraction = safe.yMax() >= h ? 0.0f : (h - safe.yMax()) / h;
        const float bottomFraction = safe.y > 0.0f ? safe.y / h : 0.0f;
        const Gui::UIRoot* root = Gui::UIRoot::Find(rectToApply->transform());
        // Without a UI root, screen pixels serve as units.
        const float active = root ? static_cast<float>(root->activeHeight()) : h;
        rectToApply->topAnchor.absolute = static_cast<int32_t>(std::ceil(static_cast<float>(savedTop_) - topFraction * active));
        rectToApply->bottomAnchor.absolute =
            static_cast<int32_t>(std::ceil(bottomFraction * active + static_cast<float>(savedBottom_)));
        rectToApply->ResetAndUpdateAnchors();
    }
    UpdateRects();
    if (!scrollsToReset.empty()) {
        ResetScrolls();
        // The first reset is followed by a fresh anchor update, and the second then works on the
        // final rectangles.
        UpdateRects();
        ResetScrolls();
    }
    onSafeAreaApply.Raise();
}

void SafeAreaApplyer::UpdateRects() {
    for (const auto& r : rectsToUpdate) {
        if (r) r->ResetAndUpdateAnchors();
    }
}

void SafeAreaApplyer::ResetScrolls() {
    for (const auto& s : scrollsToReset) {
        if (s) s->ResetPosition();
    }
}

void SafeAreaApplyer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SafeAreaApplyer>("SafeAreaApplyer")
        .Reference("rectToApply", &SafeAreaApplyer::rectToApply)
        .Setter("rectsToUpdate", RefList(&SafeAreaApplyer::rectsToUpdate))
        .Setter("scrollsToReset", RefList(&SafeAreaApplyer::scrollsToReset));
}

}  // namespace Quillory::UI
