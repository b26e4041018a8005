#pragma once
#include <memory>

#include "tutorial/TutorialSettings.h"

namespace Quillory {

// The tutorial configuration asset, loaded on first use and kept for the world.
class TutorialsSettingsStorage {
public:
    static constexpr const char* kPath = "Tutorials/TutorialsSettingsStorage";
    struct Statics {
        std::shared_ptr<const TutorialsSettingsStorageData> asset;
    };

    // None when the asset is missing or malformed (logged by the reader); tried again on the next call.
    static std::shared_ptr<const TutorialsSettingsStorageData> Instance();
    // Tests hand in their own configuration.
    static void Set(std::shared_ptr<const TutorialsSettingsStorageData> asset);
};

}  // namespace Quillory
