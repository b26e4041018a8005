#include "LobbyWalk.h"

#include <memory>
#include <string>
#include <vector>

#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"

// The tasks the walk built from the quests document, active for the rest of the walk.
struct LobbyWalk::WalkTasks {
    std::vector<std::unique_ptr<Quillory::GameTask>> tasks;
};

namespace {

std::string Line(const Quillory::GameTask& t) {
    std::string line = t.ToString();
    if (t.IsCompleted()) line += " completed";
    return line;
}

}  // namespace

bool LobbyWalk::RunTasksStep(const Engine::Json& step, StepState&, std::string& verdict) {
    using namespace Quillory;
    // Until the task manager reads the document, the walk's first tasks step builds the tasks.
    if (step.value("build", false) || !tasks_) {
        const auto config = GameTasksConfig::Parse(ConfigSystem::GetConfigJson(ConfigId::QuestsSystem));
        if (!config) {
            verdict = "failed: the quests document does not parse";
            return false;
        }
        tasks_ = std::make_shared<WalkTasks>();
        auto add = [this](const std::vector<GameTaskSetting>& list, GameTaskType type) {
            for (const auto& record : list) {
                if (auto task = GameTaskKeys::MakeTask(record, type)) tasks_->tasks.push_back(std::move(task));
            }
        };
        if (config->DailyQuestsConfig) add(config->DailyQuestsConfig->TaskSettings, GameTaskType::Daily);
        if (config->StoryQuestsConfig) add(config->StoryQuestsConfig->TaskSettings, GameTaskType::Story);
        if (config->BattlePassQuestsConfig) {
            for (const auto& period : config->BattlePassQuestsConfig->TaskSettings) add(period, GameTaskType::BattlePass);
        }
        for (auto& t : tasks_->tasks) t->SetActive(true);
        for (const auto& t : tasks_->tasks) Print("task " + Line(*t) + " \"" + t->Description() + "\" | " + Describe());
        verdict = "passed (" + std::to_string(tasks_->tasks.size()) + " tasks built and active)";
        return true;
    }
    int32_t advanced = 0;
    for (const auto& t : tasks_->tasks) {
        if (t->Points() <= 0) continue;
        ++advanced;
        Print("task " + Line(*t) + " | " + Describe());
    }
    verdict = "passed (" + std::to_string(advanced) + " of " + std::to_string(tasks_->tasks.size()) + " tasks advanced)";
    return true;
}
