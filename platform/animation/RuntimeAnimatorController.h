#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Animation {

class AnimationClip;
class AnimatorController;

// What a state machine runs: a controller, or an override controller over one.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    std::string name;
    virtual const AnimatorController* Graph() const = 0;
    // The clip to play for a state's own clip (the argument itself when it plays as it is).
    virtual const std::shared_ptr<AnimationClip>& Resolve(const std::shared_ptr<AnimationClip>& clip) const {
        return clip;
    }
    virtual std::vector<std::shared_ptr<AnimationClip>> animationClips() const = 0;
    // Moves whenever the graph or a clip that Resolve gives changes: a player keeps what it read
    // until then.
    uint64_t changes() const { return changes_; }
    // Moves only when the graph itself is another.
    uint64_t graphChanges() const { return graphChanges_; }

protected:
    void Changed(bool graph) {
        ++changes_;
        if (graph) ++graphChanges_;
    }

private:
    uint64_t changes_ = 0;
    uint64_t graphChanges_ = 0;
};

}  // namespace Animation
