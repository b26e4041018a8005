#pragma once
#include "match/scene/IMatchTaskProgress.h"

namespace Quillory {

// Sends the task changes kept pending during the match as one in-battle progress command.
class MatchTaskProgressSender : public Match::IMatchTaskProgress {
  public:
    void SendTaskProgress() override;
};

}  // namespace Quillory
