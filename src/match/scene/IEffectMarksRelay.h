#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The effect-marks controller, fed with the marks other clients set and remove; the last
// argument is the sender's actor number.
class IEffectMarksRelay : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual void AddMark(const std::string& /*damageableId*/, const std::string& /*markName*/,
                         const std::string& /*dealerId*/, double /*sentAt*/, double /*time*/, int32_t /*sender*/) {}
    virtual void RemoveMark(const std::string& /*damageableId*/, const std::string& /*dealerId*/,
                            const std::string& /*markName*/, int32_t /*sender*/) {}
};

}  // namespace Quillory::Match
