#pragma once
#include <functional>
#include <string>

// What the training match's heads-up display shows, for the match road: the round-start screen
// and its map, and at the end the winners banner and the reward window.
class MatchHudReport {
public:
    using Printer = std::function<void(const std::string&)>;
    // Each frame of the match: prints the round-start lines once each.
    void Step(const Printer& print);
    // After the result: true once the reward window has opened (its lines printed) or the display
    // is gone, so the road need not wait.
    bool EndReported(const Printer& print);
    // The local player's place as the reward window got it; 0 before it opened.
    int Place() const { return place_; }

private:
    bool roundStartShown_ = false;
    bool mapFinished_ = false;
    bool endPrinted_ = false;
    int place_ = 0;
};
