#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "ui/items/ItemView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

class TrophyRoadReward;

// The reward of one step: the item, greyed once taken, with its available and obtained marks.
class TrophyRoadRewardView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Quillory::ItemView> itemView;
    Engine::Ref<Gui::Label> nextRewardLabel;
    Engine::Ref<Engine::GameObject> availableObj;
    Engine::Ref<Engine::GameObject> obtainedObj;
    Gui::Color obtainedColor{0x89 / 255.0f, 0x89 / 255.0f, 0x89 / 255.0f, 1.0f};  // "#898989"

    void Fill(const TrophyRoadReward& reward, bool reached);
};

}  // namespace Sources::Scripts::TrophyRoad
