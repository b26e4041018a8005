/*
 * Registers the safe area and aspect ratio components with the registry it is given.
 */
#include "ui/screen/UiScreenComponents.h"

#include "ui/screen/SafeAreaApplyer.h"
#include "ui/screen/ScreenRatioSettings.h"

namespace Quillory::UI {

void UiScreenComponents::Register(Engine::ComponentRegistry& registry) {
    SafeAreaApplyer::Register(registry);
    AspectRatioSettings::Register(registry);
}

}  // namespace Quillory::UI
