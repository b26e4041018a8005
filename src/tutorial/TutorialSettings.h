#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"
#include "tutorial/GameConditionSettings.h"
#include "tutorial/TutorialId.h"

namespace Quillory {

// One tutorial's configuration entry.
class TutorialSettings {
public:
    std::string caption;
    Quillory::TutorialId TutorialId = Quillory::TutorialId::None;
    bool _enabled = true;
    TutorialStartTriggerType StartTriggerType = TutorialStartTriggerType::None;
    std::vector<std::string> StartPlaces;
    std::vector<Quillory::GameConditionSettings> GameConditionSettings;
    int32_t _order = 0;
    int32_t _priority = 0;

    int32_t Order() const { return _order; }
    int32_t Priority() const { return _priority; }
    bool Enabled() const { return _enabled; }
    // "{id name} : {order} : {priority}", as the serialisation rebuilds it on every read.
    void RebuildCaption();
};

// Declared beside the entries; nothing reads it.
struct TutorialStepSettings {
    ItemParamsPtr ItemParams1;
};

struct TutorialsConfig {
    std::vector<TutorialSettings> TutorialsSettings;
};

// The shipped asset "Tutorials/TutorialsSettingsStorage": {"config": {"TutorialsSettings": [...]}}.
struct TutorialsSettingsStorageData {
    TutorialsConfig config;
};

// Members keep their defaults when missing or mistyped; an entry that is not an object is dropped.
void from_json(const Engine::Json& j, TutorialSettings& s);
void from_json(const Engine::Json& j, TutorialsConfig& c);
void from_json(const Engine::Json& j, TutorialsSettingsStorageData& d);

}  // namespace Quillory
