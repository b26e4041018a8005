#pragma once
#include "match/scene/IEffectMarksRelay.h"

namespace Quillory::Match {

// The marks other clients set and remove, handed to the scene's effect-marks controller.
class EffectMarksRelay : public IEffectMarksRelay {
  public:
    void AddMark(const std::string& damageableId, const std::string& markName, const std::string& dealerId,
                 double sentAt, double time, int32_t sender) override;
    void RemoveMark(const std::string& damageableId, const std::string& dealerId, const std::string& markName,
                    int32_t sender) override;
};

}  // namespace Quillory::Match
