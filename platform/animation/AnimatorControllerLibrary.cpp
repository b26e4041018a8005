/*
 * Turns JSON documents into animator controllers and keeps the outcome per path in the current
 * world. Load checks that store, fetches the document and passes it to Read, which builds a whole
 * graph or, when the document names a base, loads the base through Load and lays its own clips
 * over it. The helpers throw at the first fault they find, and Load turns the exception into a log
 * entry and a null result. Within a graph, clips and parameters are read before the layers, and a
 * layer's states before its transitions, since the later parts are checked against the earlier
 * ones.
 */
#include "platform/animation/AnimatorControllerLibrary.h"

#include <map>
#include <stdexcept>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Animation {

namespace {

using Engine::Json;
using Clips = std::map<std::string, std::shared_ptr<AnimationClip>>;

// The message needs to name only the fault, as Load puts the path in front of it. Being noreturn,
// it lets TypeOf end without a return value.
[[noreturn]] void Bad(const std::string& what) { throw std::runtime_error(what); }

const Json& ArrayAt(const Json& doc, const char* key) {
    // Static, so that the returned reference outlives the call. A missing key thus reads as an
    // empty list, while a key holding something other than a list is an error.
    static const Json empty = Json::array();
    if (!doc.contains(key)) return empty;
    const Json& a = doc.at(key);
    if (!a.is_array()) Bad(std::string("\"") + key + "\" is not a list");
    return a;
}

std::string NameOf(const Json& j, const char* what) {
    // Tested first because value() throws its own, less telling error on anything but an object.
    if (!j.is_object()) Bad(std::string("a ") + what + " is not an object");
    const std::string name = j.value("name", std::string());
    if (name.empty()) Bad(std::string("a ") + what + " has no name");
    return name;
}

Clips ReadClips(const Json& doc) {
    Clips clips;
    for (const auto& c : ArrayAt(doc, "clips")) {
        const std::string name = NameOf(c, "clip");
        const float length = c.value("length", 1.0f);
        // Zero and negative lengths are refused; a clip that gives no length gets 1.
        if (!(length > 0.0f)) Bad("clip '" + name + "' has no length");
        auto clip = std::make_shared<AnimationClip>(name, length, c.value("loop", false));
        for (const auto& e : ArrayAt(c, "events")) {
            AnimationEvent ev;
            ev.time = e.value("time", 0.0f);
            ev.functionName = e.value("function", std::string());
            if (ev.functionName.empty()) Bad("an event of clip '" + name + "' names no function");
            // Both ends count as inside: in a clip of length 1.5 an event at 0 or 1.5 is accepted,
            // one at 1.6 is not.
            if (ev.time < 0.0f || ev.time > length) Bad("event '" + ev.functionName + "' lies outside clip '" + name + "'");
            ev.intParameter = e.value("int", 0);
            ev.floatParameter = e.value("float", 0.0f);
            ev.stringParameter = e.value("string", std::string());
            clip->AddEvent(std::move(ev));
        }
        // emplace leaves an existing entry alone and reports false, so a repeated name stops the
        // read instead of replacing the first clip.
        if (!clips.emplace(name, std::move(clip)).second) Bad("clip '" + name + "' is given twice");
    }
    return clips;
}

// Matches the lower-case spelling exactly; anything else throws.
AnimatorControllerParameterType TypeOf(const std::string& s) {
    if (s == "float") return AnimatorControllerParameterType::Float;
    if (s == "int") return AnimatorControllerParameterType::Int;
    if (s == "bool") return AnimatorControllerParameterType::Bool;
    if (s == "trigger") return AnimatorControllerParameterType::Trigger;
    Bad("unknown parameter type '" + s + "'");
}

AnimatorConditionMode ModeOf(const std::string& s) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"if", AnimatorConditionMode::If},         {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals}, {"notEqual", AnimatorConditionMode::NotEqual}};
    auto it = modes.find(s);
    if (it == modes.end()) Bad("unknown condition mode '" + s + "'");
    return it->second;
}

// The graph must already hold its parameters, as conditions are checked against them by name. The
// destination is only required to be non-empty here; ReadGraph checks that it exists.
AnimatorStateTransition ReadTransition(const Json& t, const AnimatorController& graph) {
    if (!t.is_object()) Bad("a transition is not an object");
    AnimatorStateTransition out;
    out.destination = t.value("to", std::string());
    if (out.destination.empty()) Bad("a transition names no destination");
    for (const auto& c : ArrayAt(t, "conditions")) {
        if (!c.is_object()) Bad("a condition is not an object");
        AnimatorCondition cond;
        cond.parameter = c.value("parameter", std::string());
        cond.mode = ModeOf(c.value("mode", std::string("if")));
        cond.threshold = c.value("threshold", 0.0f);
        bool known = false;
        for (const auto& p : graph.parameters) known = known || p.name == cond.parameter;
        if (!known) Bad("a transition to '" + out.destination + "' tests unknown parameter '" + cond.parameter + "'");
        out.conditions.push_back(std::move(cond));
    }
    // The presence of the key is what sets the flag, so an exit time of 0 still counts as one.
    if (t.contains("exitTime")) {
        out.hasExitTime = true;
        out.exitTime = t.at("exitTime").get<float>();
    }
    out.offset = t.value("offset", 0.0f);
    out.canTransitionToSelf = t.value("canTransitionToSelf", false);
    // With neither, nothing would hold the transition back.
    if (out.conditions.empty() && !out.hasExitTime) Bad("a transition to '" + out.destination + "' has neither conditions nor exit time");
    return out;
}

std::shared_ptr<AnimatorController> ReadGraph(const Json& doc, const std::string& name) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = name;
    const Clips clips = ReadClips(doc);
    for (const auto& p : ArrayAt(doc, "parameters")) {
        const std::string pname = NameOf(p, "parameter");
        graph->AddParameter(pname, TypeOf(p.value("type", std::string("float"))));
        // The parameter just appended; the reference is used only before the next one is added.
        auto& def = graph->parameters.back();
        if (p.contains("default")) {
            const Json& d = p.at("default");
            // Filled by the JSON value's kind, not by the declared type: 2.7 gives float 2.7, int
            // 2 and bool false, while true gives 0, 0 and true.
            def.defaultFloat = d.is_number() ? d.get<float>() : 0.0f;
            def.defaultInt = d.is_number() ? d.get<int32_t>() : 0;
            def.defaultBool = d.is_boolean() ? d.get<bool>() : false;
        }
    }
    const Json& layers = ArrayAt(doc, "layers");
    if (layers.empty()) Bad("it has no layer");
    for (const auto& l : layers) {
        // Stays valid for this pass, since the next layer is added only in the next one.
        auto& layer = graph->AddLayer(NameOf(l, "layer"), l.value("weight", 0.0f));
        layer.defaultState = l.value("default", std::string());
        for (const auto& s : ArrayAt(l, "states")) {
            AnimatorState state;
            state.name = NameOf(s, "state");
            // A state may go without a clip, leaving motion null. States that name the same clip
            // share one object.
            if (s.contains("clip")) {
                auto it = clips.find(s.at("clip").get<std::string>());
                if (it == clips.end()) Bad("state '" + state.name + "' plays a clip the document lacks");
                state.motion = it->second;
            }
            state.speed = s.value("speed", 1.0f);
            state.speedParameter = s.value("speedParameter", std::string());
            layer.states.push_back(std::move(state));
        }
        // Transitions after every state, so one may lead to a state listed later.
        const Json& states = ArrayAt(l, "states");
        // Each entry of the document's list added exactly one state above, so position i means the
        // same state in both.
        for (size_t i = 0; i < states.size(); ++i) {
            for (const auto& t : ArrayAt(states[i], "transitions")) layer.states[i].transitions.push_back(ReadTransition(t, *graph));
        }
        for (const auto& t : ArrayAt(l, "anyState")) layer.anyStateTransitions.push_back(ReadTransition(t, *graph));
        // Looks up by hash within this layer alone, as BuildIndex does, so a destination accepted
        // here gets a valid position in the index.
        auto known = [&](const std::string& s) { return layer.FindState(Animator::StringToHash(s)) >= 0; };
        if (!layer.defaultState.empty() && !known(layer.defaultState)) Bad("layer '" + layer.name + "' starts in a state it lacks");
        for (const auto& st : layer.states) {
            for (const auto& t : st.transitions)
                if (!known(t.destination)) Bad("a transition leads to unknown state '" + t.destination + "'");
        }
        for (const auto& t : layer.anyStateTransitions)
            if (!known(t.destination)) Bad("a transition leads to unknown state '" + t.destination + "'");
    }
    graph->Index();  // once, at load: every animator of the world plays from it
    return graph;
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLibrary::Read(const Json& doc, const std::string& name) {
    if (!doc.is_object()) Bad("the document is not an object");
    if (!doc.contains("base")) return ReadGraph(doc, name);
    const std::string basePath = doc.at("base").get<std::string>();
    // Going through Load lets documents with the same base share one graph. The cast gives null
    // both when the base failed to load and when it is not an AnimatorController.
    auto base = std::dynamic_pointer_cast<AnimatorController>(Load(basePath));
    if (!base) Bad("its base '" + basePath + "' is no controller");
    auto over = std::make_shared<AnimatorOverrideController>(base);
    over->name = name;
    const Clips clips = ReadClips(doc);
    // A named local, because items() refers to it for the whole loop. Without the key it is an
    // empty object and nothing is overridden.
    const Json overrides = doc.value("overrides", Json::object());
    if (!overrides.is_object()) Bad("\"overrides\" is not an object");
    // The key is a clip name in the base, the value a clip of this document: {"Run": "HeroRun"}
    // looks up HeroRun in clips, then requires Run among the base clips before setting the pair.
    for (const auto& [baseClip, own] : overrides.items()) {
        auto it = clips.find(own.get<std::string>());
        if (it == clips.end()) Bad("override of '" + baseClip + "' names a clip the document lacks");
        bool found = false;
        std::vector<ClipPair> pairs;
        over->GetOverrides(pairs);
        for (const auto& [b, o] : pairs) found = found || (b && b->name() == baseClip);
        if (!found) Bad("it overrides '" + baseClip + "', which its base does not play");
        over->Set(baseClip, it->second);
    }
    return over;
}

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerLibrary::Load(const std::string& path) {
    auto& lib = Engine::World::Current().Get<AnimatorControllerLibrary>();
    // A stored null is returned as well, so a document that failed once is not read again.
    if (auto it = lib.loaded_.find(path); it != lib.loaded_.end()) return it->second;
    auto doc = Engine::Resources::Current().LoadJson(path);
    // Nothing is stored in this case, so a later call asks the resources again.
    if (!doc) return nullptr;
    // Held as missing while it is read, so a document that is its own base ends as a bad base.
    lib.loaded_[path] = nullptr;
    try {
        // The name is what follows the last slash: "anim/hero" gives "hero". Without a slash, npos
        // + 1 wraps to 0 and the whole path is used.
        auto controller = Read(*doc, path.substr(path.find_last_of('/') + 1));
        Engine::World::Current().Get<AnimatorControllerLibrary>().loaded_[path] = controller;
        return controller;
    } catch (const std::exception& e) {
        // Left as missing: every animator naming it would log the same fault again.
        Engine::Debug::LogError("[Animation] bad animator controller " + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Animation
