/*
 * Passes the registry on to the two screen components, which bind their own fields.
 */
#include "ui/screen/UiScreenModule.h"

#include "ui/screen/SafeAreaApplyer.h"
#include "ui/screen/ScreenRatioSettings.h"

namespace Quillory::UI {

void UiScreenModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SafeAreaApplyer::Register(registry);
    AspectRatioSettings::Register(registry);
}

}  // namespace Quillory::UI
