/*
 * Runs a layered state machine over a controller's graph. A rebind copies the parameter defaults
 * and builds one layer record per graph layer; Advance then takes each layer through its pending
 * play, transitions, clock, clip events and state behaviours. Behaviours and event receivers can
 * call back into the animator and replace its controller, so a rebind moves epoch_, and code that
 * has called out compares it before going on. Cached reads of the graph and a quiet mark on each
 * layer spare the transition tests whose answer cannot have changed.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimatorClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/World.h"

namespace Animation {

using Type = AnimatorControllerParameterType;

namespace {
constexpr float kNoExit = std::numeric_limits<float>::infinity();
// The earlier of two exit times; an exit time that is not a number compares with no time, so a
// state that has one always looks at its transitions.
float EarlierExit(float a, float b) {
    // No time is below minus infinity, so QuietIn does not call such a state quiet, and the value
    // outlasts each later minimum.
    if (std::isnan(a) || std::isnan(b)) return -kNoExit;
    return std::min(a, b);
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// logWarnings silences these messages, but not the missing-receiver error, which Deliver logs
// directly.
void Animator::Warn(const std::string& text) const {
    if (logWarnings) Engine::Debug::LogWarning("[Animator] " + text, this);
}

// The order matters: the old controller is parked before its pointer is overwritten, and the graph
// cache is dropped before Rebind reads through it. A null controller leaves the animator with no
// parameters and no layers.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    if (advancing_ > 0 && controller_) retiredControllers_.push_back(std::move(controller_));
    controller_ = std::move(controller);
    graphOf_ = nullptr;  // a new controller may sit where the old one was
    Rebind();
}

// Discards all parameter values, state times and waiting plays, then builds them anew from the
// graph. Positions handed out by ParameterPosition are void afterwards, which the moved epoch_
// tells their holders through parameterLayout().
void Animator::Rebind() {
    needsRebind_ = false;
    ++epoch_;
    params_.clear();
    paramHashes_.clear();
    paramTable_.clear();
    conditioned_.clear();
    ++conditionChanges_;
    // Advance and StillQuiet compare this count with the controller's; while the two differ, quiet
    // marks are ignored and transitions are tested in full.
    boundGraph_ = controller_ ? controller_->graphChanges() : 0;
    if (advancing_ > 0) retiredLayers_.push_back(std::move(layers_));
    layers_.clear();
    const AnimatorController* graph = CurrentGraph();
    // Without a graph the look-up table stays empty, and ParamIndex then answers -1 for every id.
    if (!graph) return;
    const AnimatorGraphIndex& index = *CurrentIndex();
    params_.reserve(graph->parameters.size());
    paramHashes_.reserve(graph->parameters.size());
    for (size_t pi = 0; pi < graph->parameters.size(); ++pi) {
        const auto& p = graph->parameters[pi];
        Param q;
        q.type = p.type;
        q.hash = index.parameterHashes[pi];
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        q.b = p.defaultBool;
        paramHashes_.push_back(q.hash);
        params_.push_back(std::move(q));
    }
    // A power of two lets the probe wrap with a mask, and at least twice as many slots as
    // parameters guarantees an empty one to stop on. Five parameters need 10 slots and get 16;
    // four fit in the first 8.
    size_t tableSize = 8;
    while (tableSize < 2 * paramHashes_.size()) tableSize *= 2;
    paramTable_.assign(tableSize, -1);
    // Positions in params_ must match those in the graph, so a parameter with a duplicate hash
    // keeps its slot there and only goes without a table entry.
    for (size_t pi = 0; pi < paramHashes_.size(); ++pi) {
        if (ParamIndex(paramHashes_[pi]) >= 0) continue;  // the first of a hash answers for it
        size_t at = TableStart(paramHashes_[pi], tableSize);
        while (paramTable_[at] >= 0) at = (at + 1) & (tableSize - 1);
        paramTable_[at] = static_cast<int32_t>(pi);
    }
    // Only writes to marked parameters move conditionChanges_: a float used solely as a speed
    // multiplier can change each frame without waking a quiet layer.
    conditioned_.assign(params_.size(), 0);
    auto mark = [&](const AnimatorGraphIndex::Transition& t) {
        // A condition whose parameter is out of range marks nothing here, and ConditionsHold fails
        // its transition.
        for (const int32_t pi : t.conditionParameters)
            if (pi >= 0 && static_cast<size_t>(pi) < conditioned_.size()) conditioned_[static_cast<size_t>(pi)] = 1;
    };
    for (const auto& il : index.layers) {
        for (const auto& t : il.anyState) mark(t);
        for (const auto& st : il.states)
            for (const auto& t : st.transitions) mark(t);
    }
    for (size_t li = 0; li < graph->layers.size(); ++li) {
        const auto& gl = graph->layers[li];
        Layer l;
        bool anyTimed = false;
        float anyFirst = kNoExit;
        // Any-state transitions can leave from each state, so their exit times are the starting
        // point for every state's own minimum. With an any-state exit at 0.9, a state with an exit
        // at 0.6 gets 0.6 and one without gets 0.9.
        for (const auto& t : gl.anyStateTransitions) {
            anyTimed = anyTimed || t.hasExitTime;
            if (t.hasExitTime) anyFirst = EarlierExit(anyFirst, t.exitTime);
        }
        for (const auto& st : gl.states) {
            bool timed = anyTimed;
            float first = anyFirst;
            for (const auto& t : st.transitions) {
                timed = timed || t.hasExitTime;
                if (t.hasExitTime) first = EarlierExit(first, t.exitTime);
            }
            l.timedExits.push_back(timed ? 1 : 0);
            l.firstExits.push_back(first);
        }
        // The base layer takes full weight whatever its defaultWeight says.
        l.weight = li == 0 ? 1.0f : gl.defaultWeight;
        // Sets only the position. The layer's entered flag stays false, so OnStateEnter comes from
        // the next Advance and not from inside the rebind.
        l.state = index.layers[li].defaultState;
        for (const auto& s : gl.states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> own;
            // The factories give this animator behaviour objects of its own. A state without any
            // still gets an empty list, because the outer vector is indexed by state.
            for (const auto& make : s.behaviours) own.push_back(make());
            l.anyBehaviours = l.anyBehaviours || !own.empty();
            l.behaviours.push_back(std::move(own));
        }
        layers_.push_back(std::move(l));
    }
}

// Reached when no parameter of the wanted type was found. If the hash is known, the type was wrong
// and the graph supplies the name; otherwise the caller's name is printed, or the bare hash when
// the call was made by id.
void Animator::WarnNoParam(int32_t id, std::string_view name) const {
    if (const int32_t pi = ParamIndex(id); pi >= 0) {
        const AnimatorController* graph = CurrentGraph();
        const auto slot = static_cast<size_t>(pi);
        const std::string known = graph && slot < graph->parameters.size() ? graph->parameters[slot].name
                                  : name.empty()                           ? "hash " + std::to_string(id)
                                                                           : std::string(name);
        Warn("parameter '" + known + "' is of another type");
    } else if (!controller_) {
        Warn("no controller is playing");
    } else {
        Warn(name.empty() ? "parameter hash " + std::to_string(id) + " does not exist"
                          : "parameter '" + std::string(name) + "' does not exist");
    }
}

const Animator::Param* Animator::FindParam(int32_t id) const {
    const int32_t pi = ParamIndex(id);
    return pi >= 0 ? &params_[static_cast<size_t>(pi)] : nullptr;
}

// Acts only if the flag really changes, so setting a trigger that is already set does not move
// conditionChanges_ and quiet layers stay quiet.
void Animator::SetTrigger(int32_t id, std::string_view name) {
    if (Param* p = FindParam(id, Type::Trigger, name, true); p && !p->b) {
        p->b = true;
        Wrote(*p);
    }
}
void Animator::ResetTrigger(int32_t id, std::string_view name) {
    if (Param* p = FindParam(id, Type::Trigger, name, true); p && p->b) {
        p->b = false;
        Wrote(*p);
    }
}
// The getters look up without a warning: a missing or wrongly typed parameter reads as zero or
// false.
float Animator::GetFloat(int32_t id) const {
    const Param* p = FindParam(id);
    return p && p->type == Type::Float ? p->f : 0.0f;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Param* p = FindParam(id);
    return p && p->type == Type::Int ? p->i : 0;
}
// Triggers keep their flag in the same field as bools and can be read here, although SetBool
// refuses them.
bool Animator::GetBool(int32_t id) const {
    const Param* p = FindParam(id);
    return p && (p->type == Type::Bool || p->type == Type::Trigger) ? p->b : false;
}
bool Animator::HasParameter(std::string_view name) const { return FindParam(StringToHash(name)) != nullptr; }

// Raising graphReads_ makes the kept state of all layers stale at once without visiting them, and
// clearing index_ lets CurrentIndex fetch the new index on first use. Needs a controller, which
// CurrentGraph has checked.
const AnimatorController* Animator::RereadGraph() const {
    const RuntimeAnimatorController* c = controller_.get();
    graphOf_ = c;
    graphAt_ = c->changes();
    graph_ = c->Graph();
    ++graphReads_;
    index_ = nullptr;
    return graph_;
}

int32_t Animator::FindState(int32_t layer, int32_t stateHash) const {
    const auto* il = IndexLayer(layer);
    return il ? il->FindState(stateHash) : -1;
}

bool Animator::HasState(int32_t layer, int32_t stateHash) const {
    return FindState(layer, stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int32_t layer, std::optional<float> normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// Only records the request, which makes it usable from a behaviour in mid-advance: a layer the
// running advance has not reached yet still takes it up in the same frame. A second call for the
// layer before then replaces the first. Any negative layer starts the search, and it stays
// negative if no layer has the state.
void Animator::Play(int32_t stateHash, int32_t layer, std::optional<float> normalizedTime) {
    if (layer < 0) {
        for (int32_t i = 0; i < layerCount(); ++i) {
            if (HasState(i, stateHash)) {
                layer = i;
                break;
            }
        }
    }
    if (layer < 0 || !HasState(layer, stateHash)) {
        Warn("state could not be found (hash " + std::to_string(stateHash) + ")");
        return;
    }
    Layer& l = layers_[static_cast<size_t>(layer)];
    l.pending = true;
    l.pendingState = FindState(layer, stateHash);
    l.pendingTime = normalizedTime;
}

int32_t Animator::GetLayerIndex(std::string_view name) const {
    const AnimatorController* graph = CurrentGraph();
    if (!graph) return -1;
    for (size_t i = 0; i < graph->layers.size(); ++i) {
        if (graph->layers[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer stays at 1
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Gives shared ownership, unlike PlayingClip's raw pointer. WalkEvents depends on this to keep the
// clip alive while receivers run.
std::shared_ptr<AnimationClip> Animator::CurrentClip(int32_t layer) const {
    const auto* gl = GraphLayer(layer);
    if (!gl || layer >= layerCount()) return nullptr;
    const int32_t s = layers_[static_cast<size_t>(layer)].state;
    if (s < 0) return nullptr;
    return controller_->Resolve(gl->states[static_cast<size_t>(s)].motion);
}

// Refreshes the cached reading of the layer's current state. On a null result the old entry keeps
// its outdated read number, so the next call tries again. A negative state becomes a huge size_t
// and fails the same bounds test.
const Animator::Layer::Kept* Animator::Rekeep(int32_t layer) const {
    // The graph layer's look-up reads the graph again first if it moved: the kept state names that read.
    const auto* gl = GraphLayer(layer);
    const auto* il = IndexLayer(layer);
    const Layer& l = layers_[static_cast<size_t>(layer)];
    const auto s = static_cast<size_t>(l.state);
    if (!gl || !il || s >= gl->states.size() || s >= il->states.size()) return nullptr;
    const auto& st = gl->states[s];
    Layer::Kept k;
    k.read = graphReads_;
    k.speed = st.speed;
    k.speedParameter = il->states[s].speedParameter;
    // No controller plays a clip for a state without one.
    k.clip = st.motion ? controller_->Resolve(st.motion).get() : nullptr;
    // The exit lists date from the last rebind, while the graph may have gained states since. For
    // a state without an entry QuietIn answers false, and its transitions are tested each frame.
    k.exitsKnown = s < l.timedExits.size();
    k.timedExit = k.exitsKnown && l.timedExits[s];
    k.firstExit = k.exitsKnown ? l.firstExits[s] : 0.0f;
    l.kept = k;
    return &l.kept;
}

// A state with no speed parameter must be told apart from one whose parameter is missing or not a
// float: the first runs at its full rate, the second gets 0 and its clock stands still.
float Animator::MultiplierOf(const Layer::Kept& k) const {
    const int32_t p = k.speedParameter;
    if (p == AnimatorGraphIndex::kNoSpeedParameter) return 1.0f;
    if (p < 0 || p >= parameterCount()) return 0.0f;
    const Param& q = params_[static_cast<size_t>(p)];
    return q.type == Type::Float ? q.f : 0.0f;
}

float Animator::SpeedMultiplier(int32_t layer) const {
    const Layer::Kept* k = KeptOf(layer);
    return k ? MultiplierOf(*k) : 1.0f;
}

// Three rates multiplied: state speed 2, multiplier 0.5 and animator speed 1.5 give 1.5 seconds of
// state time per second. A negative product runs the clock backwards, and Advance then walks no
// events.
float Animator::StateSpeed(const Layer::Kept* k) const {
    return k ? k->speed * MultiplierOf(*k) * speed : 0.0f;
}

AnimatorStateInfo Animator::InfoFor(int32_t layer) const {
    AnimatorStateInfo info;
    const auto* gl = GraphLayer(layer);
    const auto* il = IndexLayer(layer);
    if (!gl || !il || layer >= layerCount()) return info;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return info;
    const auto& st = gl->states[static_cast<size_t>(l.state)];
    const auto& is = il->states[static_cast<size_t>(l.state)];
    info.shortNameHash = is.shortNameHash;
    info.fullPathHash = is.fullPathHash;
    info.length = StateLength(layer);
    info.normalizedTime = NormalizedTime(layer);
    info.speed = st.speed;
    info.speedMultiplier = SpeedMultiplier(layer);
    const AnimationClip* clip = PlayingClip(layer);
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const { return InfoFor(layer); }

// All conditions must hold together, and the exit time is a minimum rather than a moment. State
// time is not wrapped, so with a clip of 2 seconds an exit time of 0.75 is reached at 1.5 seconds
// and stays reached through later loops.
bool Animator::ConditionsHold(const AnimatorStateTransition& t, const AnimatorGraphIndex::Transition& indexed,
                              int32_t layer) const {
    // With nothing to test, the loop below would pass and the transition would be taken at once.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && NormalizedTime(layer) < t.exitTime) return false;
    for (size_t ci = 0; ci < t.conditions.size(); ++ci) {
        const auto& c = t.conditions[ci];
        const int32_t pi = indexed.conditionParameters[ci];
        if (pi < 0 || pi >= parameterCount()) return false;
        const Param* p = &params_[static_cast<size_t>(pi)];
        const float v = p->type == Type::Int ? static_cast<float>(p->i) : p->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p->b; break;
            case AnimatorConditionMode::IfNot: ok = !p->b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // Both equality modes need an integer parameter and truncate the threshold, so 2.9
            // tests against 2. On another type even NotEqual fails.
            case AnimatorConditionMode::Equals: ok = p->type == Type::Int && p->i == static_cast<int32_t>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = p->type == Type::Int && p->i != static_cast<int32_t>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs only once a transition is certain to be taken, so a failed test spends nothing. A trigger
// used by one layer is already down when the next layer looks at it.
void Animator::ConsumeTriggers(const AnimatorGraphIndex::Transition& indexed) {
    for (const int32_t pi : indexed.triggers) {
        if (pi >= 0 && pi < parameterCount() && params_[static_cast<size_t>(pi)].b) {
            params_[static_cast<size_t>(pi)].b = false;
            Wrote(params_[static_cast<size_t>(pi)]);
        }
    }
}

// Takes at most one transition, the first that passes, so list order is priority and any-state
// transitions go ahead of the state's own. After a true result the layers may have been rebuilt,
// and the caller must check epoch_ before using them.
bool Animator::TryTransitions(int32_t layer) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    const auto* gl = GraphLayer(layer);
    const auto* il = IndexLayer(layer);
    if (!gl || !il || l.state < 0) return false;
    auto take = [&](const AnimatorStateTransition& t, const AnimatorGraphIndex::Transition& indexed,
                    bool fromAny) {
        const int32_t dest = indexed.destination;
        // Without the self test, an any-state transition whose condition stays true would restart
        // its own destination every frame.
        if (dest < 0 || (fromAny && dest == l.state && !t.canTransitionToSelf)) return false;
        if (!ConditionsHold(t, indexed, layer)) return false;
        ConsumeTriggers(indexed);
        // Leaving runs state behaviours, which may replace the controller and its graph: then the
        // destination names a state of the old graph, and the new one starts from its defaults.
        const float offset = t.offset;
        const uint64_t epoch = epoch_;
        Exit(layer);
        if (epoch == epoch_) Enter(layer, dest, offset);
        return true;
    };
    for (size_t i = 0; i < gl->anyStateTransitions.size(); ++i) {
        if (take(gl->anyStateTransitions[i], il->anyState[i], true)) return true;
    }
    const auto& transitions = gl->states[static_cast<size_t>(l.state)].transitions;
    const auto& indexed = il->states[static_cast<size_t>(l.state)].transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        if (take(transitions[i], indexed[i], false)) return true;
    }
    // Reached only after every transition failed. If the count stands at 7 now, a later write to a
    // conditioned parameter makes it 8, the comparison in QuietIn fails and the transitions are
    // tested again.
    l.quiet = true;
    l.quietState = l.state;
    l.quietAt = conditionChanges_;
    return false;
}

// The caller must have run Exit for a state that was entered. A position beyond the states known
// at the last rebind is refused, and the layer is left as it is.
void Animator::Enter(int32_t layer, int32_t state, float normalizedTime) {
    if (layer >= layerCount() || state < 0 ||
        static_cast<size_t>(state) >= layers_[static_cast<size_t>(layer)].behaviours.size())
        return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    l.state = state;
    l.kept.read = 0;  // made for the state it leaves
    l.entered = true;
    // StateLength must already see the new state, so the state is set and the kept reading dropped
    // first. An offset of 0.25 into a clip of 4 seconds starts at 1 second.
    l.time = double(normalizedTime) * StateLength(layer);
    // A walk normally leaves out its start, which the frame before has covered. The entry time had
    // no such frame, so the next walk includes it.
    l.fireFrom = l.time;
    l.fireStart = true;
    if (l.behaviours[static_cast<size_t>(state)].empty()) return;
    const AnimatorStateInfo info = InfoFor(layer);
    const uint64_t epoch = epoch_;
    for (auto& b : l.behaviours[static_cast<size_t>(state)]) {
        b->OnStateEnter(*this, info, layer);
        // The behaviour caused a rebind: l is no longer one of the animator's layers, and the
        // remaining behaviours belong to the replaced set.
        if (epoch != epoch_) return;
    }
}

// Pairs with Enter: a default state that was set but not yet entered is left without OnStateExit.
// The state position is not changed here, so the info passed on still describes the state being
// left.
void Animator::Exit(int32_t layer) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    if (!l.entered || l.state < 0) return;
    l.entered = false;
    if (l.behaviours[static_cast<size_t>(l.state)].empty()) return;
    const AnimatorStateInfo info = InfoFor(layer);
    const uint64_t epoch = epoch_;
    for (auto& b : l.behaviours[static_cast<size_t>(l.state)]) {
        b->OnStateExit(*this, info, layer);
        if (epoch != epoch_) return;
    }
}

// Casting every component is too much work to repeat per event, so the list is kept while the
// object is the same and its hierarchy unchanged. Each entry holds a Ref, to tell whether the
// component still exists, beside the pointer already cast.
void Animator::GatherReceivers() {
    const Engine::GameObject& go = *gameObject();
    auto& changes = world()->Get<Engine::HierarchyChanges>();
    if (receiversOf_.Get() == &go && !changes.ChangedSince(go, receiversAt_)) return;
    receivers_.clear();
    for (const auto& c : go.components())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) receivers_.push_back({c.get(), r});
    receiversOf_ = &go;
    receiversAt_ = changes.Now();
}

// The receivers as they are when the event comes: one destroyed by an earlier receiver is passed
// over, and a delivery made from inside a receiver gathers a list of its own.
void Animator::Deliver(const AnimationEvent& e, const std::string& clipName) {
    bool handled = false;
    // An outer delivery is iterating receivers_, which a nested one must not refill.
    if (delivering_) {
        for (AnimationEventReceiver* r : gameObject()->GetComponents<AnimationEventReceiver>())
            handled = r->OnAnimationEvent(e) || handled;
    } else {
        GatherReceivers();
        delivering_ = true;
        // Resets the flag on every way out, an exception included; left set, it would send all
        // later deliveries down the nested path.
        struct Done {
            bool& delivering;
            ~Done() { delivering = false; }
        } done{delivering_};
        // The call stands left of the || so that each remaining receiver hears the event even
        // after one has handled it.
        for (const Receiver& r : receivers_)
            if (r.component.Get()) handled = r.receiver->OnAnimationEvent(e) || handled;
    }
    if (!handled) {
        Engine::Debug::LogError("[Animator] AnimationEvent '" + e.functionName + "' of clip '" + clipName + "' has no receiver",
                                this);
    }
}

// Delivers events after from and up to and including to, so adjoining frames do not fire one
// twice. A looping clip repeats its events once per pass: with length 2 and an event at 0.5, the
// span 1.8 to 2.6 covers passes 0 and 1, and the event is due at 2.5. The length must be above 0,
// as the pass numbers divide by it.
bool Animator::WalkEvents(int32_t layer, const AnimationClip& playing, double from, double to, bool includeStart) {
    const double len = playing.length();
    auto due = [&](double at) { return (at > from || (includeStart && at == from)) && at <= to; };
    const int64_t firstPass = playing.isLooping() ? static_cast<int64_t>(std::floor(from / len)) : 0;
    // Limits one walk to 1001 passes, which bounds the work when a step is huge or a clip tiny;
    // events of later passes in the span are not delivered.
    const int64_t lastPass =
        playing.isLooping() ? std::min<int64_t>(static_cast<int64_t>(std::floor(to / len)), firstPass + 1000)
                             : 0;
    // Most frames pass no event: only a frame that delivers one pays for the copy below.
    bool any = false;
    for (int64_t pass = firstPass; pass <= lastPass && !any; ++pass) {
        for (const auto& e : playing.events()) {
            if (due(double(pass) * len + e.time)) {
                any = true;
                break;
            }
        }
    }
    if (!any) return false;
    // Held for the delivery: a receiver may replace the overrides or add events to the clip.
    const std::shared_ptr<AnimationClip> clip = CurrentClip(layer);
    const auto events = clip->events();
    const uint64_t epoch = epoch_;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : events) {
            if (!due(double(pass) * len + e.time)) continue;
            Deliver(e, clip->name());
            // The controller was replaced or the state changed underneath: this pass is over.
            if (epoch != epoch_) return true;
        }
    }
    return true;
}

// Layers go first, so their behaviours are destroyed while the retired controllers are still held.
void Animator::DropRetired() {
    retiredLayers_.clear();
    retiredControllers_.clear();
}

// Finishes one layer before starting the next, so a parameter set by a behaviour of layer 0
// already counts for the transitions of layer 1. When epoch_ moves, the rest of the frame is given
// up and the new default states are entered by a later advance.
void Animator::Advance(float seconds) {
    const AnimatorController* graph = CurrentGraph();
    if (!graph) return;
    // Advances can nest when a receiver or behaviour calls back in. Only the outermost one may
    // destroy what was retired, and the destructor does so on each return path.
    struct Advancing {
        Animator& a;
        explicit Advancing(Animator& animator) : a(animator) { ++a.advancing_; }
        ~Advancing() {
            if (--a.advancing_ > 0 || (a.retiredLayers_.empty() && a.retiredControllers_.empty())) return;
            a.DropRetired();
        }
    } advancing(*this);
    const uint64_t epoch = epoch_;
    // Only a rebind changes the layers, and it moves the epoch, which ends the advance.
    const int32_t layers = layerCount();
    // Until code other than the animator's own runs (a state behaviour, an event receiver), the
    // controller, its graph and its changes stay as read above: a layer's kept state is then
    // checked against its state alone.
    bool settled = controller_->graphChanges() == boundGraph_;
    for (int32_t li = 0; li < layers; ++li) {
        {
            Layer& l = layers_[static_cast<size_t>(li)];
            if (l.pending) [[unlikely]] {
                settled = false;
                // The request is copied and cleared before any behaviour runs, so a Play made from
                // OnStateExit or OnStateEnter is kept for the next advance instead of being wiped.
                const int32_t state = l.pendingState;
                const std::optional<float> t = l.pendingTime;
                l.pending = false;
                // Playing the state that is already running without giving a time does nothing;
                // with a time it leaves the state and enters it afresh.
                if (state != l.state || !l.entered || t) {
                    Exit(li);
                    if (epoch != epoch_) return;
                    Enter(li, state, t.value_or(0.0f));
                    if (epoch != epoch_) return;
                }
            }
            // Enters the default state a rebind left behind. It comes before the transitions so
            // that behaviours are told of the entry even if the state is left in this same frame.
            if (!l.entered && l.state >= 0) [[unlikely]] {
                settled = false;
                Enter(li, l.state, 0.0f);
                if (epoch != epoch_) return;
            }
            if (l.state < 0) continue;
        }
        // A quiet layer changes nothing before its time's advance and events: one read of its state
        // serves the quiet test, the time and the events; taken transitions read it again.
        const Layer::Kept* k;
        bool quiet;
        if (settled) [[likely]] {
            k = KeptIn(li);
            quiet = QuietIn(layers_[static_cast<size_t>(li)], k);
        } else {
            k = KeptOf(li);
            quiet = StillQuiet(li, k);
        }
        if (!quiet) {
            if (TryTransitions(li)) settled = false;
            if (epoch != epoch_) return;
            k = KeptOf(li);
        }
        Layer& l = layers_[static_cast<size_t>(li)];
        const double from = l.fireStart ? l.fireFrom : l.time;
        const bool includeStart = l.fireStart;
        // Cleared whether or not events are walked below: a layer at weight 0 does not deliver its
        // entry events late once its weight rises.
        l.fireStart = false;
        // A state entered earlier in this turn also gets the whole step: entered at 0 with a step
        // of 0.1 at speed 1, it ends the frame at 0.1. A null k gives speed 0.
        l.time += double(seconds) * StateSpeed(k);
        // Events fire from a clip that has some and a length, over a span that does not run
        // backwards, on the base layer or one whose weight is not 0. Most states play a clip
        // without events (or none).
        if (k && k->clip && !k->clip->events().empty() && (li == 0 || !(l.weight <= 0.0f)) &&
            !(k->clip->length() <= 0.0f) && !(l.time < from) && WalkEvents(li, *k->clip, from, l.time, includeStart))
            settled = false;
        if (epoch != epoch_) return;
        Layer& after = layers_[static_cast<size_t>(li)];
        if (!after.anyBehaviours || after.behaviours[static_cast<size_t>(after.state)].empty()) continue;
        settled = false;
        // Taken after the clock has moved, so OnStateUpdate sees this frame's time; a state just
        // entered gets its first update in the same frame.
        const AnimatorStateInfo info = InfoFor(li);
        for (auto& b : after.behaviours[static_cast<size_t>(after.state)]) {
            b->OnStateUpdate(*this, info, li);
            if (epoch != epoch_) return;
        }
    }
}

// The clock entry is made once, on the first enable, and OnDisable leaves it in place. A reset
// asked for by OnDisable waits until here, so values stay readable meanwhile; a controller set in
// between has already rebound and cleared the request.
void Animator::OnEnable() {
    if (!registered_) {
        registered_ = true;
        AnimatorClock::Of(*world()).Add(this);
    }
    if (needsRebind_) Rebind();
}

void Animator::OnDisable() {
    // Deactivating the object (not disabling the component) resets states and parameters.
    if (!keepAnimatorStateOnDisable && !gameObject()->activeInHierarchy()) needsRebind_ = true;
}

}  // namespace Animation
