#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/data/EnumNumberConverter.h"
#include "progress/data/ParseRule.h"

namespace DataSystem {

// The explicit list of a record's members that outside data (JSON documents, text tables) may set,
// in declaration order; a member not listed is never written from outside.
template <class T>
class MemberTable {
public:
    struct Member {
        std::string name;
        std::function<void(const T&, Engine::Json&)> write;
        std::function<void(T&, const Engine::Json&)> read;
        // Empty when the member's type has no parse rule.
        std::function<bool(T&, const std::optional<std::string>&)> fromCell;
        std::function<bool(T&, const std::any&)> assign;
    };

    template <class M>
    MemberTable& Add(std::string name, M T::*member) {
        Member m;
        m.name = std::move(name);
        const std::string key = m.name;
        m.write = [member, key](const T& obj, Engine::Json& j) { j[key] = obj.*member; };
        m.read = [member](T& obj, const Engine::Json& v) {
            if (!v.is_null()) obj.*member = v.template get<M>();
        };
        if constexpr (Parsing::HasParseRule<M>) {
            m.fromCell = [member](T& obj, const std::optional<std::string>& text) {
                auto r = Parsing::ParseRule<M>::Parse(text);
                obj.*member = std::move(r.value);
                return r.success;
            };
        }
        m.assign = [member](T& obj, const std::any& value) {
            if (const M* v = std::any_cast<M>(&value)) {
                obj.*member = *v;
                return true;
            }
            return false;
        };
        members_.push_back(std::move(m));
        return *this;
    }

    const Member* Find(std::string_view name) const {
        for (const auto& m : members_) {
            if (m.name == name) return &m;
        }
        return nullptr;
    }
    const std::vector<Member>& Members() const { return members_; }

    void Write(const T& obj, Engine::Json& j) const {
        j = Engine::Json::object();
        for (const auto& m : members_) m.write(obj, j);
    }
    // Members absent from the document keep their values; names not listed are ignored.
    void Read(T& obj, const Engine::Json& j) const {
        if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for a record.");
        for (const auto& m : members_) {
            auto it = j.find(m.name);
            if (it != j.end()) m.read(obj, *it);
        }
    }

private:
    std::vector<Member> members_;
};

template <class T>
concept HasMemberTable = requires {
    { T::Members() } -> std::same_as<const MemberTable<T>&>;
};

}  // namespace DataSystem

namespace nlohmann {
// JSON form of every record with a member table; a record may finish itself in OnDeserialized.
template <DataSystem::HasMemberTable T>
struct adl_serializer<T, void> {
    static void to_json(ordered_json& j, const T& value) { T::Members().Write(value, j); }
    static void from_json(const ordered_json& j, T& value) {
        T::Members().Read(value, j);
        if constexpr (requires { value.OnDeserialized(); }) value.OnDeserialized();
    }
};
}  // namespace nlohmann
