#pragma once
#include <string>

#include "platform/engine/Event.h"

namespace Quillory::UI {

// Remembers the social id and name of the last sign-in while tracking. Nothing starts tracking,
// so both stay empty. Per world.
class PreviousSocialIdTracker {
public:
    static PreviousSocialIdTracker& Instance();

    void StartTracking();
    void StopTracking();
    const std::string& RememberedSocialId() const { return socialId_; }
    const std::string& RememberedSocialName() const { return socialName_; }

private:
    void OnFrame();
    std::string socialId_;
    std::string socialName_;
    bool tracking_ = false;
    bool lastSignedIn_ = false;
    Engine::Event<>::Token frameToken_ = 0;
};

}  // namespace Quillory::UI
