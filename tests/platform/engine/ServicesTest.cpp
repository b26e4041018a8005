/*
 * Checks the registry of services that each world keeps. Asking for an interface with nothing
 * bound still gives a usable object with the interface's own default answer, and a binding changes
 * that answer for one world only. The bound service counts its destructions in an int owned by the
 * test, which shows when the registry lets go: on a rebind, an unbind or the end of the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace {

class IGreeting : public Engine::Service {
  public:
    // Has a body instead of being pure virtual: this is the answer a caller gets while nothing is
    // bound.
    virtual std::string Greet() { return "neutral"; }
};

struct Greeting : IGreeting {
    explicit Greeting(std::string w, int* destroyed = nullptr) : word(std::move(w)), gone(destroyed) {}
    ~Greeting() override {
        if (gone) ++*gone;
    }
    std::string Greet() override { return word; }
    std::string word;
    int* gone;
};

TEST(Services, AnUnboundServiceAnswersNeutrallyAndABindingIsPerWorldReplacedAndDropped) {
    Testing::TestWorld a;
    Testing::TestWorld b;
    int destroyed = 0;
    auto& A = Engine::Services::Of(a.world());
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "neutral");
    EXPECT_FALSE(A.IsBound<IGreeting>());
    A.Bind<IGreeting>(std::make_shared<Greeting>("hello", &destroyed));
    EXPECT_TRUE(A.IsBound<IGreeting>());
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "hello");
    EXPECT_EQ(Engine::Services::Of(b.world()).Get<IGreeting>().Greet(), "neutral")
        << "the other world binds its own";
    EXPECT_EQ(A.Bound().size(), 1u);
    EXPECT_NE(A.Bound().front().find("IGreeting"), std::string::npos);

    auto wrapped = A.Shared<IGreeting>();
    ASSERT_NE(wrapped, nullptr);
    A.Bind<IGreeting>(std::make_shared<Greeting>("again", &destroyed));
    EXPECT_EQ(wrapped->Greet(), "hello") << "a service taken to wrap lives on in its wrapper";
    // The rebind took away the registry's reference, so this is the last one: "hello" dies here
    // and the count goes from 0 to 1.
    wrapped.reset();
    EXPECT_EQ(destroyed, 1) << "a rebind drops the service it replaces";
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "again");
    A.Bind<IGreeting>(nullptr);
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "again") << "binding nothing keeps the service";

    A.Unbind<IGreeting>();
    // Nobody else held "again", so the unbind alone destroys it.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(A.IsBound<IGreeting>());
    EXPECT_TRUE(A.Bound().empty());
    EXPECT_EQ(A.Shared<IGreeting>(), nullptr);
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "neutral");
    A.Bind<IGreeting>(std::make_shared<Greeting>("back", &destroyed));
    EXPECT_EQ(A.Get<IGreeting>().Greet(), "back") << "a binding after an unbinding is found again";
    EXPECT_EQ(A.Bound().size(), 1u);
}

TEST(Services, TheWorldDropsItsServicesWhenItGoes) {
    int destroyed = 0;
    {
        // The scope ends the world before the count is read, while the int outlives it.
        Testing::TestWorld w;
        Engine::Services::Of(w.world()).Bind<IGreeting>(std::make_shared<Greeting>("hello", &destroyed));
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
