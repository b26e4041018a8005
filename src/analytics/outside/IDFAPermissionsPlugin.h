#pragma once
#include <cstdint>
#include <functional>

#include "platform/engine/Event.h"

namespace Quillory::Analytics {

enum class IdfaBannerResult : int32_t { Denied = 0, Authorized = 1 };

// The binding to Apple's tracking authorisation. In the Android build it asks nothing and reports
// tracking as not authorised; its event is never raised.
class IDFAPermissionsPlugin {
public:
    struct Statics {
        Engine::Event<IdfaBannerResult> ClosedIdfaBanner;
        bool _initializedCallback = false;
    };
    static void RequestPermissionForIDFA();
    static bool CanShowIDFADialog();
    static bool IsAuthorized();
    static Engine::Event<IdfaBannerResult>::Token AddClosedIdfaBanner(std::function<void(IdfaBannerResult)> handler);
    static void RemoveClosedIdfaBanner(Engine::Event<IdfaBannerResult>::Token token);

private:
    static bool IsApple();
};

}  // namespace Quillory::Analytics
