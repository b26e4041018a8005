/*
 * Holds the scene references of one gift slot together with the index and state it was last given.
 * Its owner calls Set for a full redraw or SetState for the state alone. Clicked carries the
 * stored index back, so one handler can serve several slots.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "progression/tasks/DailyGiftsController.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemView;

// One gift of the day's set: its header, its first two items and its state; a tap reports the index.
class DailyGiftsItemView : public Engine::Behaviour, public Gui::ClickTarget {
public:
    // Localisation key of the header, formatted with the gift's number counted from one.
    static constexpr const char* kHeaderKey = "key_0725";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Gui::Widget> _widget;
    Engine::Ref<Gui::Label> _headerLabel;
    Engine::Ref<ItemView> _generalGiftItemView;
    Engine::Ref<ItemView> _additionalGiftItemView;
    Engine::Ref<Engine::GameObject> _notAvailableContainer;
    Engine::Ref<Engine::GameObject> _availableContainer;
    Engine::Ref<Engine::GameObject> _takenContainer;
    Engine::Ref<Engine::GameObject> _boxCollider;

    Engine::Event<int32_t> Clicked;

    // Absent or empty items hide the holder and leave the stored state untouched.
    void Set(int32_t index, DailyGiftState state, const std::optional<DailyGiftsController::Items>& items);
    void SetGifts(const DailyGiftsController::Items& items);
    void SetState(DailyGiftState state);
    void U_Click() { Clicked.Raise(index_); }
    bool InvokeClick(std::string_view method) override;

    int32_t Index() const { return index_; }
    DailyGiftState State() const { return state_; }
    Gui::Widget* Widget() const { return _widget.Get(); }

private:
    // Counts from zero, and is what a tap reports; 0 until the first Set.
    int32_t index_ = 0;
    DailyGiftState state_ = DailyGiftState::None;
};

}  // namespace Quillory
