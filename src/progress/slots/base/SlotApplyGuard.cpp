/*
 * Applies a tree to a slot with a way back: the state is captured first, since a failing apply may
 * already have changed part of it.
 */
#include "progress/slots/base/SlotApplyGuard.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

void SlotApplyGuard::Run(Slot& slot, const std::function<void(const Engine::Json&)>& apply, const Engine::Json& value) {
    Engine::Json before;
    try {
        before = slot.Data();
    } catch (const std::exception&) {
        before = nullptr;
    }
    try {
        apply(value);
        return;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("[Slot] {0} data not applied: {1}", slot.Name(), e.what()));
    }
    try {
        slot.Clear();
        // Clear removes what the failed apply left behind. With no captured state the slot simply
        // stays cleared.
        if (!before.is_null()) apply(before);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("[Slot] {0} earlier state not restored: {1}", slot.Name(), e.what()));
    }
}

}  // namespace Quillory
