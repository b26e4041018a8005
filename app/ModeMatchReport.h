#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

namespace Quillory::Hud {
class GemsGrabUI;
}

// What the team modes show on the way, for the online road: in gems grab the round-start screen,
// the team gem counters, a death's gems thrown back and the results screen; in the duo battle
// royale the spawn-zone choice (its team's chooser taps a free zone), the teammate pointers, the
// name colours by side and the revives.
class ModeMatchReport {
public:
    using Printer = std::function<void(const std::string&)>;
    // Each frame of the match.
    void Step(const Printer& print);
    // After the result: true once the mode's own end screen has been printed (or it has none).
    bool EndReported(const Printer& print);
    // The gems-grab display, when the match plays gems grab.
    static Quillory::Hud::GemsGrabUI* GemsHud();

private:
    void StepGemsGrab(const Printer& print);
    void StepDuo(const Printer& print);

    // Gems grab.
    bool roundStartShown_ = false;
    std::string counters_;
    struct Fall {
        glm::vec3 at{0.0f};
        int32_t gems = 0;
        int32_t frames = 0;
    };
    std::map<std::string, int32_t> gems_;
    std::map<std::string, bool> killed_;
    std::map<std::string, Fall> falls_;
    bool resultsShown_ = false;
    // Duo.
    bool choiceShown_ = false;
    bool choiceClosed_ = false;
    bool zoneTapped_ = false;
    int32_t chosenZone_ = -1;
    bool landingShown_ = false;
    int32_t landingFrames_ = 0;
    // Teammates land 1.5 units either side of their zone's point.
    static constexpr float kBesideUnits = 4.0f;
    static constexpr int32_t kLandingWaitFrames = 300;
    bool pointersShown_ = false;
    bool coloursShown_ = false;
    std::set<std::string> reviving_;
    // Revives this client asked the room for (the players it controls).
    std::set<std::string> asked_;
    double duoStart_ = -1.0;
};
