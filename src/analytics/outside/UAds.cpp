/*
 * Forwards each advertising operation to one private helper, which resolves the function by name
 * and keeps it in the current world's statics, so that later calls skip the lookup.
 */
#include "analytics/outside/UAds.h"

#include "platform/engine/World.h"
#include "platform/services/NativeAds.h"

namespace Quillory::Analytics {

int32_t UAds::Call(const std::string& name, int32_t argument) {
    auto& points = Engine::World::Current().Statics<UAds>().entryPoints;
    auto it = points.find(name);
    if (it == points.end()) {
        // A failed lookup throws before anything is stored, so the next call with the same name
        // asks the library again.
        auto found = Services::NativeAds::Current().Lookup(name);
        if (!found) throw NotSupportedError(name);
        it = points.emplace(name, std::move(*found)).first;
    }
    // Operations without a parameter arrive here with the default argument 0, and the void ones
    // drop this result.
    return it->second(argument);
}

void UAds::ShouldAutorotate(int32_t state) { Call("ShouldAutorotate", state); }
void UAds::StatusBarOrientation(int32_t orientation) { Call("StatusBarOrientation", orientation); }
int32_t UAds::IsReady() { return Call("IsReady"); }
int32_t UAds::IsDeviceSupported() { return Call("IsDeviceSupported"); }
int32_t UAds::SupportedOrientations() { return Call("SupportedOrientations"); }
void UAds::UAdsFinishState() { Call("UAdsFinishState"); }
void UAds::UAdsFinishStateSkip() { Call("UAdsFinishStateSkip"); }
void UAds::UAdsFinishStateCompleted() { Call("UAdsFinishStateCompleted"); }
int32_t UAds::GetPlacementState() { return Call("GetPlacementState"); }
int32_t UAds::IsInitialized() { return Call("IsInitialized"); }

}  // namespace Quillory::Analytics
