#include "ui/screen/UiScreenComponents.h"

#include "ui/screen/SafeAreaApplyer.h"
#include "ui/screen/ScreenProportionSettings.h"

namespace Quillory::UI {

void UiScreenComponents::Register(Engine::ComponentRegistry& registry) {
    SafeAreaApplyer::Register(registry);
    ScreenProportionSettings::Register(registry);
}

}  // namespace Quillory::UI
