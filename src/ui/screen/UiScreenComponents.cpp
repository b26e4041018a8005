#include "ui/screen/UiScreenComponents.h"

#include "ui/screen/SafeAreaApplyer.h"
#include "ui/screen/AspectRatioSettings.h"

namespace Quillory::UI {

void UiScreenComponents::Register(Engine::ComponentRegistry& registry) {
    SafeAreaApplyer::Register(registry);
    AspectRatioSettings::Register(registry);
}

}  // namespace Quillory::UI
