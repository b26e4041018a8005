#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Cast.h"

using Engine::Cast;

namespace {
struct Base {
    virtual ~Base() = default;
};
struct Mid : Base {};
struct Leaf final : Mid {};
struct IFace {
    virtual ~IFace() = default;
};
// The interface is not the first base, so its address differs from the object's.
struct WithFace : Base, IFace {};
struct Left : Base {};
struct Right : Base {};
// Two Base subobjects: a cast to Base from elsewhere is ambiguous.
struct Both : Left, Right, IFace {};
struct Hidden : private IFace, Base {
    IFace* Face() { return this; }
};
struct VBase {
    virtual ~VBase() = default;
};
struct V1 : virtual VBase {};
struct V2 : virtual VBase {};
struct VBoth : V1, V2 {};

template <int N>
struct Many : Base {};

// Asks the cast twice (the second answer comes from the memo) and compares each with dynamic_cast.
template <class To, class From>
std::pair<bool, bool> Same(From* p) {
    To* expected = dynamic_cast<To*>(p);
    To* first = Cast<To>(p);
    To* second = Cast<To>(p);
    return {first == expected && second == expected, expected != nullptr};
}

template <int... N>
std::vector<std::pair<std::string, std::function<std::pair<bool, bool>()>>> ManyCases(
    std::integer_sequence<int, N...>) {
    return {{"many types " + std::to_string(N), [] {
                 static Many<N> object;
                 Base* b = &object;
                 return Same<Many<N>>(b);
             }}...};
}
}  // namespace

// The memo answers what dynamic_cast answers, found or not, for each kind of source subobject.
TEST(Cast, AnswersAsDynamicCastDoes) {
    Leaf leaf;
    Mid mid;
    WithFace withFace;
    Both both;
    Hidden hidden;
    VBoth vboth;
    Base* leftBase = static_cast<Left*>(&both);
    Base* rightBase = static_cast<Right*>(&both);
    const Base* constLeaf = &leaf;
    struct Case {
        std::string name;
        std::function<std::pair<bool, bool>()> ask;
        bool found;
    };
    std::vector<Case> cases = {
        {"down to a final type", [&] { return Same<Leaf>(static_cast<Base*>(&leaf)); }, true},
        {"down, object of a base type", [&] { return Same<Leaf>(static_cast<Base*>(&mid)); }, false},
        {"down to a middle type", [&] { return Same<Mid>(static_cast<Base*>(&leaf)); }, true},
        {"across to an interface at an offset", [&] { return Same<IFace>(static_cast<Base*>(&withFace)); }, true},
        {"back from the interface", [&] { return Same<Base>(static_cast<IFace*>(&withFace)); }, true},
        {"across, not implemented", [&] { return Same<IFace>(static_cast<Base*>(&leaf)); }, false},
        {"across from the left base", [&] { return Same<Right>(leftBase); }, true},
        {"across from the right base", [&] { return Same<Left>(rightBase); }, true},
        {"down from the left base", [&] { return Same<Both>(leftBase); }, true},
        {"down from the right base", [&] { return Same<Both>(rightBase); }, true},
        {"to an ambiguous base", [&] { return Same<Base>(static_cast<IFace*>(&both)); }, false},
        {"from a private base", [&] { return Same<Base>(hidden.Face()); }, false},
        {"to a private base", [&] { return Same<IFace>(static_cast<Base*>(&hidden)); }, false},
        {"down from a virtual base", [&] { return Same<V2>(static_cast<VBase*>(&vboth)); }, true},
        {"across a virtual base", [&] { return Same<V2>(static_cast<V1*>(&vboth)); }, true},
        {"const source", [&] { return Same<const Leaf>(constLeaf); }, true},
        {"null", [] { return Same<Leaf>(static_cast<Base*>(nullptr)); }, false},
    };
    for (auto& many : ManyCases(std::make_integer_sequence<int, 40>())) cases.push_back({many.first, many.second, true});
    for (const Case& c : cases) {
        const auto [same, found] = c.ask();
        EXPECT_TRUE(same) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

namespace {
// Casts itself while its own constructor runs, when the object is not yet the derived type.
struct Prober : Base {
    explicit Prober(IFace*& seen) { seen = Cast<IFace>(static_cast<Base*>(this)); }
};
struct Probed : Prober, IFace {
    explicit Probed(IFace*& seen) : Prober(seen) {}
};
struct VProber : virtual VBase {
    explicit VProber(V2*& seen) { seen = Cast<V2>(static_cast<VBase*>(this)); }
};
struct VProbed : VProber, V2 {
    explicit VProbed(V2*& seen) : VProber(seen) {}
};
}  // namespace

// An object under construction casts as its constructing type, before and after a finished
// object of the derived type had its answer remembered.
TEST(Cast, ObjectUnderConstructionCastsAsItsConstructingType) {
    for (int round = 0; round < 2; ++round) {
        IFace* seen = nullptr;
        Probed probed(seen);
        EXPECT_EQ(seen, nullptr) << round;
        EXPECT_EQ(Cast<IFace>(static_cast<Base*>(&probed)), static_cast<IFace*>(&probed)) << round;

        V2* vseen = reinterpret_cast<V2*>(1);
        VProbed vprobed(vseen);
        EXPECT_EQ(vseen, nullptr) << round;
        EXPECT_EQ(Cast<V2>(static_cast<VBase*>(&vprobed)), static_cast<V2*>(&vprobed)) << round;
    }
}
