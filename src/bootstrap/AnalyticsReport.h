#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Bootstrap {

// What the local game server logged of the local player's in-house analytics, for the end of a walk: the
// analytics commands of the progress stream (count per event id) and the posts its statistics
// endpoint received. Asked over HTTP; the answer arrives with the frames that follow.
class AnalyticsReport {
  public:
    explicit AnalyticsReport(const std::string& httpBase);

    bool Done() const { return state_->done; }
    // One line per fact, "analytics: ..."; one line naming the failure when the server gave none.
    std::vector<std::string> Lines() const;

  private:
    struct State {
        bool done = false;
        bool ok = false;
        std::string text;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Bootstrap
