#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

class TrophyRoadElementView;
class TrophyRoadReward;

// The road's list: one element view per reward, and a callback when the step that carries the
// current-trophies marker comes into or goes out of sight.
class TrophyRoadWrapGrid : public Quillory::UI::DynamicWrapGrid<std::shared_ptr<TrophyRoadReward>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The element template the pooled views are made from (the engine clones no scene object).
    std::string elementTemplate;

    void Awake() override;
    void LateUpdate() override;

    void SetMarkerVisibilityHandler(std::function<void(bool)> handler) { markerVisibility_ = std::move(handler); }
    void RemoveMarkerVisibilityHandler() { markerVisibility_ = nullptr; }
    std::vector<TrophyRoadElementView*> ElementViews() const;

protected:
    void OnViewCreated(Engine::GameObject* view) override;

private:
    struct Remembered {
        Engine::Ref<TrophyRoadElementView> view;
        bool visible = false;
    };
    std::vector<Remembered> remembered_;
    std::function<void(bool)> markerVisibility_;
};

}  // namespace Sources::Scripts::TrophyRoad
