#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Gui {

// One batch of a panel's widgets as a renderer would draw it. Headless: it keeps the state only.
class UIDrawCall : public Engine::Behaviour {
public:
    static constexpr int kSpareCount = 20;

    struct Statics {
        std::vector<Engine::Ref<UIDrawCall>> inactiveList;
        std::vector<Engine::Ref<UIDrawCall>> activeList;
    };

    // The draw calls in use.
    static std::vector<Engine::Ref<UIDrawCall>>& ActiveList();
    // A spare draw call made active (destroyed spares are passed over), else a new one; either way
    // it joins the active list.
    static UIDrawCall* Take(const std::string& name = "");

    // The spare draw calls kept for reuse.
    static std::vector<Engine::Ref<UIDrawCall>>& InactiveList();
    // Creates the start-up stock of spare draw calls, each on an object kept across scene loads,
    // pausing one frame after every fifth.
    static Engine::Routine PrewarmSpares();
};

}  // namespace Gui
