#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "ui/markers/UINotifierTag.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Markers {

// A numeric badge not backed by markers: screens push a count to every live badge of a group.
class UINotifier : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        std::vector<Engine::Ref<UINotifier>> live;
    };

    Engine::Ref<Gui::Label> countLabel;
    UINotifierTag notifTag = UINotifierTag::none;

    static void SetCount(int32_t count, UINotifierTag tag);
    // The badge text of a count: the count below 100, "{0}+" from 100 on.
    static std::string CountText(int32_t count);

    void Show(int32_t count);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Markers
