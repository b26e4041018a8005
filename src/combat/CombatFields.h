/*
 * Builds the setters through which a template's JSON fills a component of type T. The chained
 * calls register named setters on one builder and return the same object. Plain values are stored
 * as the JSON is read, but references cannot be, since their targets may not exist yet: Defer
 * splits the path and queues with Engine::Resources one function that picks the target and one
 * that assigns it. Groups such as Execution() register the fields of the kit's base classes, and
 * the static Read functions handle events, parameters and conditions nested in a component or a
 * record.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "combat/CombatBaseCondition.h"
#include "combat/CombatBoolGetter.h"
#include "combat/CombatClamper.h"
#include "combat/CombatComponent.h"
#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatEntityStreamSynch.h"
#include "combat/CombatEventExecution.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/CombatTransformPointGetter.h"
#include "platform/engine/Cast.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace CombatConstructionSystem {

// The template fields of one combat component type. Members may be declared on a base class.
// References name an object of the template by its path; "Path#id" picks, among the components
// of the wanted type on that object, the combat component whose combat id is id (several blocks
// of one kind often share an object). An event is a list of such references to executions; a
// parameter is a number (its default) or an object of its settings.
template <class T>
class CombatFields {
  public:
    using Builder = Engine::ComponentRegistry::Builder<T>;
    // Finds the reference anew from the component each time it is called. An address taken while
    // reading could dangle, as the reference may sit in a vector whose storage changes before it
    // is resolved.
    template <class U>
    using RefSlot = std::function<Engine::Ref<U>&(T&)>;

    explicit CombatFields(Builder builder) : b_(builder) {}

    template <class M, class C>
    CombatFields& Value(std::string name, M C::*member) {
        // C is deduced from the class that declares the member, so a base's field can be
        // registered for T; a member of an unrelated class is stopped here at compile time.
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) { j.get_to(c.*member); });
        return *this;
    }

    // An enumeration: only the listed values are accepted (others are a bad field).
    template <class E, class C>
    CombatFields& Enum(std::string name, E C::*member, std::initializer_list<int32_t> allowed) {
        static_assert(std::is_base_of_v<C, T> && std::is_enum_v<E>);
        // The allowed values are copied into a vector because the array behind an initializer_list
        // does not outlive the registering call, while the setter runs later, whenever a template
        // is read.
        b_.Setter(
            std::move(name), [member, values = std::vector<int32_t>(allowed)](T& c, const Engine::Json& j) {
                const auto v = j.get<int32_t>();
                // The member is written only on a match. With 0 to 5 allowed, 3 is cast and
                // stored, while 6 runs through the loop to the throw and leaves the member as it
                // was.
                for (int32_t a : values) {
                    if (a == v) {
                        c.*member = static_cast<E>(v);
                        return;
                    }
                }
                throw std::out_of_range("value " + std::to_string(v) + " is not one of the enumeration's");
            });
        return *this;
    }

    template <class U, class C>
    CombatFields& Ref(std::string name, Engine::Ref<U> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        // The lambda handed on returns the member of whichever component it is given, so it holds
        // nothing that belongs to c.
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            ReadRef<U>(c, j, [member](T& o) -> Engine::Ref<U>& { return o.*member; });
        });
        return *this;
    }

    template <class U, class C>
    CombatFields& Refs(std::string name, std::vector<Engine::Ref<U>> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            ReadRefs<U>(c, j, [member](T& o) -> std::vector<Engine::Ref<U>>& { return o.*member; });
        });
        return *this;
    }

    // A reference to an interface, held as a handle.
    template <class U, class C>
    CombatFields& Pointer(std::string name, Engine::RefTo<U> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            // Null leaves the handle as it was constructed, the same rule ReadRef follows.
            if (j.is_null()) return;
            // ReadRef works on Engine::Ref slots only, so a RefTo handle queues its own
            // assignment; the choice of target by path and id is the same.
            Defer(
                c, j.get<std::string>(),
                [member](T& o, Engine::Object* target) { o.*member = Cast<U>(target); }, Target<U>);
        });
        return *this;
    }

    template <class C>
    CombatFields& Event(std::string name, CombatConstructionSystem::CombatEventExecution C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            ReadEvent(c, j, [member](T& o) -> CombatConstructionSystem::CombatEventExecution& {
                return o.*member;
            });
        });
        return *this;
    }

    template <class C>
    CombatFields& Param(std::string name, CombatConstructionSystem::CombatParameter C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            ReadParam(c, j,
                      [member](T& o) -> CombatConstructionSystem::CombatParameter& { return o.*member; });
        });
        return *this;
    }

    template <class C>
    CombatFields& Clamper(std::string name, CombatConstructionSystem::CombatClamper C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            // A key that is absent falls back to the member's present value, so an object naming
            // only "useMaxClamp" and "maxClampValue" leaves the minimum side untouched.
            auto& k = c.*member;
            k.useMinClamp = j.value("useMinClamp", k.useMinClamp);
            k.minClampValue = j.value("minClampValue", k.minClampValue);
            k.useMaxClamp = j.value("useMaxClamp", k.useMaxClamp);
            k.maxClampValue = j.value("maxClampValue", k.maxClampValue);
        });
        return *this;
    }

    template <class C>
    CombatFields& Condition(std::string name,
                            CombatConstructionSystem::CombatConditionInfoInteger C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            ReadCondition(c, j, [member](T& o) -> CombatConstructionSystem::CombatConditionInfoInteger& {
                return o.*member;
            });
        });
        return *this;
    }

    template <class C>
    CombatFields& Conditions(std::string name,
                             std::vector<CombatConstructionSystem::CombatConditionInfoInteger> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member](T& c, const Engine::Json& j) {
            auto& list = c.*member;
            // The list gets its full length before any element is read, because the slots made
            // below index into it again when references are resolved. Assigning also drops
            // whatever conditions it held before.
            list.assign(j.size(), {});
            for (size_t i = 0; i < list.size(); ++i) {
                ReadCondition(c, j.at(i),
                              [member, i](T& o) -> CombatConstructionSystem::CombatConditionInfoInteger& {
                                  return (o.*member)[i];
                              });
            }
        });
        return *this;
    }

    // Reads one record of a list into the component, references through the record's slot.
    template <class R>
    class RecordReader {
      public:
        // The slot finds the record inside the component by index; the reader itself is only a
        // local of Records, alive for the reading of one element.
        RecordReader(T& c, std::function<R&(T&)> slot) : c_(c), slot_(std::move(slot)) {}
        R& Record() { return slot_(c_); }
        template <class U>
        void Ref(const Engine::Json& j, Engine::Ref<U> R::*m) {
            // The slot is copied into the lambda instead of capturing this, since the reader is
            // gone by the time the reference is resolved.
            ReadRef<U>(c_, j, [s = slot_, m](T& o) -> Engine::Ref<U>& { return s(o).*m; });
        }
        template <class U>
        void Refs(const Engine::Json& j, std::vector<Engine::Ref<U>> R::*m) {
            ReadRefs<U>(c_, j, [s = slot_, m](T& o) -> std::vector<Engine::Ref<U>>& { return s(o).*m; });
        }
        void Event(const Engine::Json& j, CombatConstructionSystem::CombatEventExecution R::*m) {
            ReadEvent(c_, j, [s = slot_, m](T& o) -> CombatConstructionSystem::CombatEventExecution& {
                return s(o).*m;
            });
        }
        // The record is itself an event.
        void Event(const Engine::Json& j) { ReadEvent(c_, j, slot_); }

      private:
        T& c_;
        std::function<R&(T&)> slot_;
    };

    // A list of records: `make` gives a fresh record, `read` (reader, element) fills it.
    template <class R, class C, class Make, class Read>
    CombatFields& Records(std::string name, std::vector<R> C::*member, Make make, Read read) {
        static_assert(std::is_base_of_v<C, T>);
        b_.Setter(std::move(name), [member, make, read](T& c, const Engine::Json& j) {
            // Without this check an object would pass as a list, as it also has a size, and fail
            // only later at the first indexed access.
            if (!j.is_array()) throw std::invalid_argument("a list of records is an array");
            auto& list = c.*member;
            list.clear();
            // All records exist before the first is read, so no push_back moves them once reading
            // has begun, and index i names the same record now and when its references are
            // resolved.
            for (size_t i = 0; i < j.size(); ++i) list.push_back(make());
            for (size_t i = 0; i < j.size(); ++i) {
                RecordReader<R> reader(c, [member, i](T& o) -> R& { return (o.*member)[i]; });
                read(reader, j.at(i));
            }
        });
        return *this;
    }

    // For a field that no member pointer can reach or that needs its own conversion. The function
    // runs while the JSON is read, so it must not count on references of the component being
    // filled already.
    CombatFields& Custom(std::string name, std::function<void(T&, const Engine::Json&)> fn) {
        b_.Setter(std::move(name), std::move(fn));
        return *this;
    }

    // The fields of the kit's shared bases.
    CombatFields& Component() {
        using C = CombatConstructionSystem::CombatComponent;
        // combatID is the text that the part after '#' in a reference path is compared with, so a
        // block must have this field set to be found by id.
        return Value("_identifierComponent", &C::_identifierComponent).Value("combatID", &C::combatID);
    }
    CombatFields& Execution() {
        using C = CombatConstructionSystem::CombatExecution;
        Component();
        // This list has to follow CombatExcecutionNetworkRule: a rule added to the enumeration but
        // not here is refused when a template uses it.
        Enum("synchRule", &C::synchRule, {0, 1, 2, 3, 4, 5})
            .Value("selfExecuteOnInit", &C::selfExecuteOnInit);
        Event("onExecute", &C::onExecute).Event("onExecuted", &C::onExecuted);
        // The delay is a private member of the execution, so it is set through SetExecutingDelay
        // and not by a member pointer.
        return Custom("executingDelay",
                      [](T& c, const Engine::Json& j) { c.SetExecutingDelay(j.get<float>()); });
    }
    CombatFields& Entity() {
        using C = CombatConstructionSystem::CombatEntity;
        Component();
        Event("activatedEventExecution", &C::activatedEventExecution)
            .Event("deactivatedEventExecution", &C::deactivatedEventExecution);
        Refs("combatEntityStreamSynches", &C::combatEntityStreamSynches);
        return Value("startIsActive", &C::startIsActive)
            .Value("includeOffset", &C::includeOffset)
            .Value("handleNeedShowObject", &C::handleNeedShowObject)
            .Ref("visualHandleGameObject", &C::visualHandleGameObject);
    }
    CombatFields& EntityActivation() {
        using C = CombatConstructionSystem::CombatEntityActivationExecution;
        // Execution() in turn calls Component(), so this one group registers the fields of all
        // three layers; chaining those groups as well would register their names twice.
        Execution();
        return Value("synchID", &C::synchID)
            .Ref("entityGetter", &C::entityGetter)
            .Ref("pointGetter", &C::pointGetter)
            .Ref("targetDamageableGetter", &C::targetDamageableGetter)
            .Value("standOnTarget", &C::standOnTarget)
            .Value("detachIfKilled", &C::detachIfKilled)
            .Value("dontGetRotationFromPoint", &C::dontGetRotationFromPoint)
            .Value("setParentToPoint", &C::setParentToPoint)
            .Value("rotationOnStartFromPoint", &C::rotationOnStartFromPoint)
            .Value("useLocalData", &C::useLocalData)
            .Event("activateEventExecution", &C::activateEventExecution);
    }
    CombatFields& BaseCondition() {
        using C = CombatConstructionSystem::CombatBaseCondition;
        Component();
        return Enum("notModificator", &C::notModificator, {0, 1}).Ref("boolGetter", &C::boolGetter);
    }

    // Readers for records nested in a component; the slot finds the record again once the
    // template's tree is built, when references are resolved.
    template <class U>
    static void ReadRef(T& c, const Engine::Json& j, RefSlot<U> slot) {
        // Null is an accepted way to say "no reference" and queues nothing. Any other value must
        // be a string, or get throws.
        if (j.is_null()) return;
        Defer(
            c, j.get<std::string>(), [slot](T& o, Engine::Object* target) { slot(o) = Cast<U>(target); },
            Target<U>);
    }

    template <class U>
    static void ReadRefs(T& c, const Engine::Json& j, std::function<std::vector<Engine::Ref<U>>&(T&)> list) {
        if (!j.is_array()) throw std::invalid_argument("a list of references is an array of paths");
        // Every element gets its place up front, so positions match the JSON: ["A", null, "B"]
        // gives three references with the middle one left empty.
        list(c).assign(j.size(), {});
        for (size_t i = 0; i < j.size(); ++i) {
            // Captures the index and the way to the list, not the element's address, so the list
            // may move but must not become shorter before references are resolved.
            ReadRef<U>(c, j.at(i), [list, i](T& o) -> Engine::Ref<U>& { return list(o)[i]; });
        }
    }

    static void ReadEvent(T& c, const Engine::Json& j,
                          std::function<CombatConstructionSystem::CombatEventExecution&(T&)> event) {
        // An event in JSON is just the array of its executions, so it is read as a list of
        // references, with the same rules for nulls and for a value that is not an array.
        ReadRefs<CombatConstructionSystem::CombatExecution>(
            c, j, [event](T& o) -> std::vector<Engine::Ref<CombatConstructionSystem::CombatExecution>>& {
                return event(o).executionsList;
            });
    }

    static void ReadParam(T& c, const Engine::Json& j,
                          std::function<CombatConstructionSystem::CombatParameter&(T&)> param) {
        auto& p = param(c);
        // The short form sets the default alone: a plain 2.5 leaves takeFromHolder, the holder
        // name and the references as they were.
        if (j.is_number()) {
            p.defaultValue = j.get<float>();
            return;
        }
        if (!j.is_object()) throw std::invalid_argument("a parameter is a number or an object");
        // In the long form an absent key keeps the present value, so the defaults given by the
        // component's class survive a partial object.
        p.defaultValue = j.value("defaultValue", p.defaultValue);
        p.takeFromHolder = j.value("takeFromHolder", p.takeFromHolder);
        p.holderParamName = j.value("holderParamName", p.holderParamName);
        // Unlike the keys above, a source that is present replaces both its strings, and one that
        // is left out of it becomes empty.
        if (auto s = j.find("componentSource"); s != j.end()) {
            p.componentSource.holderComponentID = s->value("holderComponentID", std::string());
            p.componentSource.holderParamName = s->value("holderParamName", std::string());
        }
        if (auto h = j.find("holderComponent"); h != j.end()) {
            // Any kind of component is accepted as holder, so a path without an id takes the first
            // one on the object that is not its Transform.
            ReadRef<Engine::Component>(
                c, *h, [param](T& o) -> Engine::Ref<Engine::Component>& { return param(o).holderComponent; });
        }
        if (auto k = j.find("calculation"); k != j.end()) {
            ReadRef<CombatConstructionSystem::CombatParameterCalculation>(
                c, *k, [param](T& o) -> Engine::Ref<CombatConstructionSystem::CombatParameterCalculation>& {
                    return param(o).calculation;
                });
        }
    }

    static void ReadCondition(T& c, const Engine::Json& j,
                              std::function<CombatConstructionSystem::CombatConditionInfoInteger&(T&)> info) {
        // An absent value is read as 0 and does not keep the old one; the two events are touched
        // only when their keys are present.
        info(c).value = j.value("value", 0);
        if (auto e = j.find("combatEventExecution"); e != j.end()) {
            ReadEvent(c, *e, [info](T& o) -> CombatConstructionSystem::CombatEventExecution& {
                return info(o).combatEventExecution;
            });
        }
        if (auto e = j.find("loseConditionEventExecution"); e != j.end()) {
            ReadEvent(c, *e, [info](T& o) -> CombatConstructionSystem::CombatEventExecution& {
                return info(o).loseConditionEventExecution;
            });
        }
    }

  private:
    // "Path#id": the object path, and the combat id of the wanted component on it.
    static std::pair<std::string, std::string> Split(const std::string& path) {
        // The first '#' divides the text: "Body/Hit#a" gives "Body/Hit" and "a", and "Body#a#b"
        // gives "Body" and "a#b". A path with no '#', or with nothing after it, has an empty id,
        // which Target takes as "no id asked".
        const auto hash = path.find('#');
        if (hash == std::string::npos) return {path, ""};
        return {path.substr(0, hash), path.substr(hash + 1)};
    }

    // Picks what a reference of kind U means on the object its path led to, or null when nothing
    // there fits. The result is a plain Object pointer so that Defer can take one function type
    // for every U.
    template <class U>
    static Engine::Object* Target(Engine::GameObject* go, const std::string& id) {
        // Game objects and transforms bear no combat id, so a path that carries one cannot mean
        // them and gives null, without the warning logged below.
        if constexpr (std::is_same_v<U, Engine::GameObject>) {
            return id.empty() ? go : nullptr;
        } else if constexpr (std::is_same_v<U, Engine::Transform>) {
            return id.empty() ? go->transform() : nullptr;
        } else {
            // The object's components in place: no list of the wanted kind is made, and with an id
            // only the component that bears it is asked whether it is of that kind.
            for (const auto& owned : go->components()) {
                Engine::Component* c = owned.get();
                if (id.empty()) {
                    // A reference of the plain component kind means the first block on the object.
                    if (Engine::Cast<U>(c) && Engine::Cast<Engine::Transform>(c) == nullptr) return c;
                    // Without an id the tests below do not apply; they would turn away blocks that
                    // are not combat components.
                    continue;
                }
                if (!c->IsBehaviour()) continue;  // every combat component is a behaviour
                auto* combat = Engine::Cast<CombatConstructionSystem::CombatComponent>(c);
                // The cheap id comparison comes before the cast to U. A block with the right id
                // but the wrong kind does not end the search, so blocks of different kinds may
                // share an id on one object; among those of kind U the first wins.
                if (combat && combat->combatID == id && Engine::Cast<U>(c)) return combat;
            }
            // The reader's error names the object only.
            if (!id.empty())
                Engine::Debug::LogWarning("[Resources] no block with combat id '" + id + "' on " +
                                          go->name());
            return nullptr;
        }
    }

    template <class U>
    static U* Cast(Engine::Object* target) {
        // Brings back the type that was given up when the target travelled as an Object pointer.
        // The call is qualified because this function's own name hides the engine's.
        return Engine::Cast<U>(target);
    }

    // All references pass through here. The path is split at once, but target and assign run only
    // when Resources resolves the reference, so both must own whatever they use.
    static void Defer(T& c, const std::string& path, std::function<void(T&, Engine::Object*)> assign,
                      Engine::Object* (*target)(Engine::GameObject*, const std::string&)) {
        auto [objectPath, id] = Split(path);
        Engine::Resources::Current().DeferReference(
            &c, std::move(objectPath),
            [assign = std::move(assign)](Engine::Component& owner, Engine::Object* t) {
                // The component is taken from the argument, not captured. The cast is unchecked
                // and relies on Resources handing back the component queued above, or another T.
                assign(static_cast<T&>(owner), t);
            },
            [target, id = std::move(id)](Engine::GameObject* go) { return target(go, id); });
    }

    Builder b_;
};

// Registers T under the name at once, even if nothing is chained to the result; the calls that
// follow only add setters to that registration.
template <class T>
CombatFields<T> Fields(Engine::ComponentRegistry& registry, std::string name) {
    return CombatFields<T>(registry.Register<T>(std::move(name)));
}

}  // namespace CombatConstructionSystem
