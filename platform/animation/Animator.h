#pragma once
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Animation {

class AnimationEventReceiver;

enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// A state machine on a scene object, advanced once per frame in the presentation step. Each layer
// plays one state at a time; clip events are delivered to the object's AnimationEventReceiver
// components (a layer of weight 0 other than the base layer fires none).
class Animator : public Engine::Behaviour {
public:
    Animator();
    ~Animator() override;

    static constexpr int32_t StringToHash(std::string_view name) {
        uint32_t h = 2166136261u;  // FNV-1a: stable across runs and worlds
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int32_t>(h);
    }

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController() const { return controller_; }
    // Parameters take their defaults and every layer goes to its default state.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v, name); }
    void SetFloat(int32_t id, float v, std::string_view name = {});
    void SetInteger(std::string_view name, int32_t v) { SetInteger(StringToHash(name), v, name); }
    void SetInteger(int32_t id, int32_t v, std::string_view name = {});
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v, name); }
    void SetBool(int32_t id, bool v, std::string_view name = {});
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int32_t id, std::string_view name = {});
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int32_t id, std::string_view name = {});
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;
    int32_t parameterCount() const { return static_cast<int32_t>(params_.size()); }
    // Where a parameter of the type sits (-1: none), for a writer that writes it every frame: the
    // position stays good while parameterLayout() gives the same value.
    int32_t ParameterPosition(int32_t id, AnimatorControllerParameterType type) const;
    uint64_t parameterLayout() const { return epoch_; }
    // The writes SetFloat and SetInteger make, at a position ParameterPosition gave.
    void SetFloatAt(int32_t position, float v);
    void SetIntegerAt(int32_t position, int32_t v);
    bool HasParameter(std::string_view name) const;

    // Switches to the state at the next update. Layer -1: the first layer that has the state.
    // Without a time, the current state keeps its time and another starts from 0.
    void Play(std::string_view stateName, int32_t layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(int32_t stateHash, int32_t layer = -1, std::optional<float> normalizedTime = std::nullopt);

    int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }
    int32_t GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The clip the layer's current state plays (after overrides), or null.
    std::shared_ptr<AnimationClip> CurrentClip(int32_t layer) const;
    bool HasState(int32_t layer, int32_t stateHash) const;

    float speed = 1.0f;
    bool logWarnings = true;
    bool keepAnimatorStateOnDisable = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // One frame of the state machine: pending plays, transitions, time, events, behaviours.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The graph holds the parameter's name and defaults; each animator keeps only its values.
    struct Param {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        int32_t hash = 0;
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    // Every layer is read every frame: what that read needs fills its first cache line (the kept
    // state, the quiet test, the clock and the flags).
    struct alignas(64) Layer {
        // What the current state reads every frame (its speed, speed parameter and the clip the
        // controller resolves for it), read again after the layer enters a state or the animator
        // reads its graph again.
        struct Kept {
            uint64_t read = 0;  // the graph read it was made under; 0: none
            const AnimationClip* clip = nullptr;
            float speed = 0.0f;
            int32_t speedParameter = AnimatorGraphIndex::kNoSpeedParameter;
            // The state's entries of timedExits and firstExits (exitsKnown: it has them).
            float firstExit = 0.0f;
            bool exitsKnown = false;
            bool timedExit = false;
        };
        mutable Kept kept;
        double time = 0.0;  // seconds into the state, unwrapped
        // The last look at the transitions found none to take, in this state with the conditioned
        // parameters as they were: until either changes (or time counts) the answer stays.
        uint64_t quietAt = 0;
        int32_t state = -1;
        int32_t quietState = -1;
        bool entered = false;
        bool fireStart = false;  // events at the entry time are still due
        bool quiet = false;
        bool anyBehaviours = false;  // some state of the layer has state behaviours
        bool pending = false;  // a play waits for the next advance: its state and time follow
        float weight = 0.0f;
        double fireFrom = 0.0;
        int32_t pendingState = -1;
        std::optional<float> pendingTime;
        // Per state: whether a transition out of it waits for an exit time (its answer moves with time).
        std::vector<uint8_t> timedExits;
        // Per state: the earliest of those exit times.
        std::vector<float> firstExits;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    Param* FindParam(int32_t id, AnimatorControllerParameterType type, std::string_view name, bool warn);
    const Param* FindParam(int32_t id) const;
    // Kept out of the look-up: only a mistaken name or type gets here.
    [[gnu::cold]] void WarnNoParam(int32_t id, std::string_view name) const;
    void Rebind();
    // The controller's graph and its index, read again only when the controller changed.
    const AnimatorController* CurrentGraph() const;
    const AnimatorController* RereadGraph() const;
    const AnimatorGraphIndex* CurrentIndex() const;
    const AnimatorControllerLayer* GraphLayer(int32_t layer) const;
    const AnimatorGraphIndex::Layer* IndexLayer(int32_t layer) const;
    int32_t FindState(int32_t layer, int32_t stateHash) const;
    // The layer's current state as it plays now, or null without a graph layer or a state.
    const Layer::Kept* KeptOf(int32_t layer) const;
    // KeptOf for a layer in range with a state, once its graph is read.
    const Layer::Kept* KeptIn(int32_t layer) const;
    const Layer::Kept* Rekeep(int32_t layer) const;
    // The clip the layer's current state plays, held by the controller or the graph.
    const AnimationClip* PlayingClip(int32_t layer) const;
    float StateLength(int32_t layer) const;
    float SpeedMultiplier(int32_t layer) const;
    float MultiplierOf(const Layer::Kept& k) const;
    float StateSpeed(const Layer::Kept* k) const;
    AnimatorStateInfo InfoFor(int32_t layer) const;
    // The current state's time in lengths of its clip, as its state info gives it.
    float NormalizedTime(int32_t layer) const;
    bool ConditionsHold(const AnimatorStateTransition& t, const AnimatorGraphIndex::Transition& indexed,
                        int32_t layer) const;
    void ConsumeTriggers(const AnimatorGraphIndex::Transition& indexed);
    // The last look at the layer's transitions still answers: none is to be taken.
    // k: the layer's current state as KeptOf gives it now.
    bool StillQuiet(int32_t layer, const Layer::Kept* k) const;
    // StillQuiet's answer once the controller and its graph are known to be as bound.
    bool QuietIn(const Layer& l, const Layer::Kept* k) const;
    static float LengthOf(const Layer::Kept* k);
    bool TryTransitions(int32_t layer);
    void Enter(int32_t layer, int32_t state, float normalizedTime);
    void Exit(int32_t layer);
    // Whether it delivered an event.
    bool WalkEvents(int32_t layer, const AnimationClip& playing, double from, double to, bool includeStart);
    void Deliver(const AnimationEvent& e, const std::string& clipName);
    // The object's event receivers in component order, gathered again only after the object's
    // components (or those below it) changed.
    void GatherReceivers();
    void Warn(const std::string& text) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<int32_t> paramHashes_;  // params_' hashes side by side, for the look-up by id
    // Open addressing over the hashes: the position of the first parameter of each hash, or -1.
    std::vector<int32_t> paramTable_;
    int32_t ParamIndex(int32_t id) const;
    // Where a hash's search starts in a table of the given size (a power of two).
    static size_t TableStart(int32_t id, size_t size) {
        const uint32_t h = static_cast<uint32_t>(id) * 2654435761u;
        return static_cast<size_t>(h >> 16) & (size - 1);
    }
    std::vector<uint8_t> conditioned_;  // per parameter: a transition's condition reads it
    uint64_t conditionChanges_ = 0;     // moves when a conditioned parameter's value changes
    uint64_t boundGraph_ = 0;           // the controller's graph changes when the parameters were bound
    void Wrote(const Param& p);
    std::vector<Layer> layers_;
    mutable const RuntimeAnimatorController* graphOf_ = nullptr;
    mutable uint64_t graphAt_ = 0;
    mutable uint64_t graphReads_ = 1;  // counts the reads of the graph: a layer's kept state names one
    mutable const AnimatorController* graph_ = nullptr;
    mutable const AnimatorGraphIndex* index_ = nullptr;
    bool registered_ = false;
    bool needsRebind_ = false;
    uint64_t epoch_ = 0;  // bumped when the layers are rebuilt
    // A state behaviour or event receiver may replace the controller while it runs: the layers
    // (and so the behaviour itself) and the controller it replaced live on until the frame's
    // advance returns.
    int32_t advancing_ = 0;
    // Beside the advance's count: each advance's end reads them.
    std::vector<std::vector<Layer>> retiredLayers_;
    std::vector<std::shared_ptr<RuntimeAnimatorController>> retiredControllers_;
    struct Receiver {
        Engine::Ref<Engine::Component> component;
        AnimationEventReceiver* receiver = nullptr;
    };
    std::vector<Receiver> receivers_;
    Engine::Ref<const Engine::GameObject> receiversOf_;
    uint64_t receiversAt_ = 0;
    bool delivering_ = false;
    void DropRetired();
};

// Parameters are written several times a frame per character: the look-up and the writes are inline.
inline int32_t Animator::ParamIndex(int32_t id) const {
    if (paramTable_.empty()) return -1;
    const size_t mask = paramTable_.size() - 1;
    for (size_t at = TableStart(id, paramTable_.size());; at = (at + 1) & mask) {
        const int32_t pi = paramTable_[at];
        if (pi < 0 || paramHashes_[static_cast<size_t>(pi)] == id) return pi;
    }
}

inline Animator::Param* Animator::FindParam(int32_t id, AnimatorControllerParameterType type, std::string_view name,
                                            bool warn) {
    if (const int32_t pi = ParamIndex(id); pi >= 0) {
        Param& p = params_[static_cast<size_t>(pi)];
        if (p.type == type) [[likely]] return &p;
    }
    if (warn) WarnNoParam(id, name);
    return nullptr;
}

inline void Animator::Wrote(const Param& p) {
    if (conditioned_[static_cast<size_t>(&p - params_.data())]) ++conditionChanges_;
}

inline int32_t Animator::ParameterPosition(int32_t id, AnimatorControllerParameterType type) const {
    const int32_t pi = ParamIndex(id);
    return pi >= 0 && params_[static_cast<size_t>(pi)].type == type ? pi : -1;
}

inline void Animator::SetFloatAt(int32_t position, float v) {
    Param& p = params_[static_cast<size_t>(position)];
    if (std::bit_cast<uint32_t>(p.f) != std::bit_cast<uint32_t>(v)) {
        p.f = v;
        Wrote(p);
    }
}

inline void Animator::SetIntegerAt(int32_t position, int32_t v) {
    Param& p = params_[static_cast<size_t>(position)];
    if (p.i != v) {
        p.i = v;
        Wrote(p);
    }
}

inline void Animator::SetFloat(int32_t id, float v, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Float, name, true);
        p && std::bit_cast<uint32_t>(p->f) != std::bit_cast<uint32_t>(v)) {
        p->f = v;
        Wrote(*p);
    }
}

inline void Animator::SetInteger(int32_t id, int32_t v, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Int, name, true); p && p->i != v) {
        p->i = v;
        Wrote(*p);
    }
}

inline void Animator::SetBool(int32_t id, bool v, std::string_view name) {
    if (Param* p = FindParam(id, AnimatorControllerParameterType::Bool, name, true); p && p->b != v) {
        p->b = v;
        Wrote(*p);
    }
}

// Read every frame, several times a layer: kept inline.
inline const AnimatorController* Animator::CurrentGraph() const {
    const RuntimeAnimatorController* c = controller_.get();
    if (!c) return nullptr;
    if (c != graphOf_ || c->changes() != graphAt_) [[unlikely]] return RereadGraph();
    return graph_;
}

inline const Animator::Layer::Kept* Animator::KeptOf(int32_t layer) const {
    const AnimatorController* graph = CurrentGraph();
    if (!graph || layer < 0 || layer >= layerCount()) return nullptr;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return nullptr;
    return KeptIn(layer);
}

inline const Animator::Layer::Kept* Animator::KeptIn(int32_t layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.kept.read != graphReads_) [[unlikely]] return Rekeep(layer);
    return &l.kept;
}

// Read of every layer every frame: kept inline.
inline const AnimationClip* Animator::PlayingClip(int32_t layer) const {
    const Layer::Kept* k = KeptOf(layer);
    return k ? k->clip : nullptr;
}

inline float Animator::LengthOf(const Layer::Kept* k) {
    const AnimationClip* clip = k ? k->clip : nullptr;
    // A state without a clip lasts one second.
    return clip && clip->length() > 0.0f ? clip->length() : 1.0f;
}

inline float Animator::StateLength(int32_t layer) const { return LengthOf(KeptOf(layer)); }

inline float Animator::NormalizedTime(int32_t layer) const {
    return static_cast<float>(layers_[static_cast<size_t>(layer)].time / StateLength(layer));
}

// Asked of every layer every frame: kept inline.
inline bool Animator::StillQuiet(int32_t layer, const Layer::Kept* k) const {
    if (!controller_ || controller_->graphChanges() != boundGraph_) return false;
    return QuietIn(layers_[static_cast<size_t>(layer)], k);
}

inline bool Animator::QuietIn(const Layer& l, const Layer::Kept* k) const {
    // The conditions read only parameters (and, with an exit time, the state's time).
    if (!l.quiet || l.quietState != l.state || l.quietAt != conditionChanges_) return false;
    // A transition that waits for an exit time fails on its time alone until the first one comes.
    if (k) [[likely]]
        return k->exitsKnown && (!k->timedExit || static_cast<float>(l.time / LengthOf(k)) < k->firstExit);
    const auto s = static_cast<size_t>(l.state);
    if (s >= l.timedExits.size()) return false;
    return !l.timedExits[s] || static_cast<float>(l.time / LengthOf(k)) < l.firstExits[s];
}

inline const AnimatorGraphIndex* Animator::CurrentIndex() const {
    const AnimatorController* graph = CurrentGraph();
    if (!graph) return nullptr;
    if (!index_) index_ = &graph->Index();
    return index_;
}

inline const AnimatorControllerLayer* Animator::GraphLayer(int32_t layer) const {
    const AnimatorController* graph = CurrentGraph();
    if (!graph || layer < 0 || layer >= static_cast<int32_t>(graph->layers.size())) return nullptr;
    return &graph->layers[static_cast<size_t>(layer)];
}

inline const AnimatorGraphIndex::Layer* Animator::IndexLayer(int32_t layer) const {
    if (layer < 0) return nullptr;
    const AnimatorGraphIndex* index = CurrentIndex();
    if (!index) return nullptr;
    return layer < static_cast<int32_t>(index->layers.size()) ? &index->layers[static_cast<size_t>(layer)] : nullptr;
}

}  // namespace Animation
