#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Delegate.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::Delegate;
using platform::Event;
using ::testing::ElementsAre;

std::vector<std::string>* calls = nullptr;

void Alpha(int v) {
    calls->push_back("alpha" + std::to_string(v));
}
void Beta(int v) {
    calls->push_back("beta" + std::to_string(v));
}

struct Listener {
    std::string name;
    void On(int v) { calls->push_back(name + std::to_string(v)); }
    void Other(int v) { calls->push_back(name + "-other" + std::to_string(v)); }
    int Peek(int v) const { return v + static_cast<int>(name.size()); }
};

class Delegates : public ::testing::Test {
protected:
    void SetUp() override { calls = &log; }
    void TearDown() override { calls = nullptr; }
    std::vector<std::string> log;
};

TEST_F(Delegates, IdentityOfFunctionsMembersAndCallables) {
    Listener a{"a"};
    Listener b{"b"};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D(Alpha), D(Alpha));
    EXPECT_NE(D(Alpha), D(Beta));
    EXPECT_EQ(D::Bind(&a, &Listener::On), D::Bind(&a, &Listener::On));
    EXPECT_NE(D::Bind(&a, &Listener::On), D::Bind(&b, &Listener::On)) << "same method, another target";
    EXPECT_NE(D::Bind(&a, &Listener::On), D::Bind(&a, &Listener::Other)) << "same target, another method";
    EXPECT_EQ(D::Bind(&a, &Listener::On).Target(), &a);

    int captured = 0;
    D lambda([&captured](int v) { captured = v; });
    D copy = lambda;
    EXPECT_EQ(copy, lambda) << "copies of a callable are the same handler";
    EXPECT_NE(D([&captured](int v) { captured = v; }), lambda)
        << "each callable made is a handler of its own";
    EXPECT_NE(lambda, D(Alpha));
    EXPECT_EQ(D(), D());
    EXPECT_NE(D(), D(Alpha));
    EXPECT_FALSE(D());

    copy(4);
    EXPECT_EQ(captured, 4);

    Delegate<int(int)> constMember = Delegate<int(int)>::Bind(&b, &Listener::Peek);
    EXPECT_EQ(constMember(1), 2);
    EXPECT_EQ(constMember, Delegate<int(int)>::Bind(&b, &Listener::Peek));
}

TEST_F(Delegates, AnEventCallsInRegistrationOrderAndRemovesTheLastEqualRegistration) {
    Listener a{"a"};
    Event<void(int)> event;
    event += Alpha;
    event += Delegate<void(int)>::Bind(&a, &Listener::On);
    event += Alpha;
    event += Beta;
    event.Invoke(1);
    EXPECT_THAT(log, ElementsAre("alpha1", "a1", "alpha1", "beta1"));

    log.clear();
    EXPECT_TRUE(event.Remove(Alpha));
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("alpha2", "a2", "beta2")) << "the last Alpha went, the first stays";

    EXPECT_TRUE(event.Remove(Delegate<void(int)>::Bind(&a, &Listener::On)));
    EXPECT_FALSE(event.Remove(Delegate<void(int)>::Bind(&a, &Listener::On)));
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_TRUE(event.Contains(Beta));
}

TEST_F(Delegates, ChangesDuringASendTakeEffectFromTheNextSend) {
    Event<void(int)> event;
    Delegate<void(int)> remover;
    Delegate<void(int)> adder;
    Delegate<void(int)> clearer;
    remover = [&](int) {
        log.push_back("remover");
        event -= Beta;
        event -= remover;
    };
    adder = [&](int) {
        log.push_back("adder");
        event += Alpha;
        event -= adder;
    };
    event += remover;
    event += adder;
    event += Beta;
    event.Invoke(1);
    EXPECT_THAT(log, ElementsAre("remover", "adder", "beta1")) << "this send uses the list as it was";

    log.clear();
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("alpha2"));

    clearer = [&](int) {
        log.push_back("clearer");
        event.Clear();
    };
    event += clearer;
    event += Beta;
    log.clear();
    event.Invoke(3);
    EXPECT_THAT(log, ElementsAre("alpha3", "clearer", "beta3"));
    EXPECT_TRUE(event.Empty());
}

class BoundToComponents : public testing_support::HeadlessWorld {};

struct Counter : platform::Behaviour {
    int hits = 0;
    void Hit(int v) { hits += v; }
    int Hits() const { return hits; }
};

TEST_F(BoundToComponents, AHandlerOfADestroyedComponentIsSkipped) {
    auto* counter = platform::SceneObject::Create("Counter")->AddComponent<Counter>();
    Event<void(int)> event;
    auto handler = Delegate<void(int)>::Bind(counter, &Counter::Hit);
    auto read = Delegate<int()>::Bind(counter, &Counter::Hits);
    event += handler;
    event.Invoke(2);
    EXPECT_EQ(read(), 2);
    platform::DestroyImmediate(&counter->gameObject());
    event.Invoke(3);  // the sanitizer build catches a call into the freed component
    EXPECT_THROW(read(), platform::MissingReferenceError) << "there is no answer to give";
    EXPECT_TRUE(event.Remove(handler)) << "the registration keeps its identity";
}

}  // namespace
}  // namespace platform_tests
