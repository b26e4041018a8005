/*
 * Declares the loading screen, the stages it can report and the table that gives each stage a
 * percentage. The table is filled from serialised data, while the current percentage lives in
 * percent_ and is drawn on the bar and label.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The numbers are what serialised stage tables hold, as from_json casts them straight to this
// type, so renumbering would change the meaning of existing data.
enum class LoadingStage : int32_t {
    AuthorizeHttp = 0,
    OpenSocket = 1,
    AuthorizeSocket = 2,
    PullConfigs = 3,
    ProgressStatus = 4,
    DeviceOfLastIndex = 5,
    CachedCommands = 6,
    ReplaceProgress = 7,
    PullSlotsBeforeSync = 8,
    ProgressSync = 9,
    PullSlotsBeforeCreate = 10,
    CreateSlots = 11,
    RestartWithGameCenterId = 12
};

struct StagePercent {
    LoadingStage stageName = LoadingStage::AuthorizeHttp;
    int32_t stagePercent = 0;
};
void from_json(const Engine::Json& j, StagePercent& s);

// The start-up loading screen with its bar and percent label, driven by the sign-in flow.
class LoadingUi : public Core::DontDestroySingletonBehavior<LoadingUi> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kTemplatePath = "UI/LoadingUI";

    Engine::Ref<Gui::ProgressBar> _UIProgressBar;
    Engine::Ref<Gui::Label> _percentageLabel;
    // SetStage takes the first entry that matches, so a later duplicate has no effect.
    std::vector<StagePercent> _stagePercents;

    // Instantiates the loading screen template.
    static void Create();

    void SetPercent(int32_t percent);
    void SetStage(LoadingStage stage);
    int32_t Percent() const { return percent_; }

    void Start() override;
    void OnEnable() override;

private:
    void Refresh();
    // Stays within 0 to 100, because SetPercent clamps before storing.
    int32_t percent_ = 0;
};

}  // namespace Quillory::UI
