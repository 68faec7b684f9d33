/*
 * Registers a small family of types with the type registry and checks lookup by name, base links,
 * creation by name and listing of subclasses. The registrations run at namespace scope, before the
 * tests, and the tests share them without changing them. Their order matters: it puts a derived
 * type ahead of its base and fixes the order in which subclasses are listed.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/TypeInfo.h"
#include "platform/TypeRegistration.h"

namespace platform_tests {
namespace {

using platform::TypeInfo;
using platform::TypeRegistry;

// The pure virtual function makes this type impossible to create by name. The virtual destructor
// lets created objects be deleted through a pointer to Animal.
struct Animal {
    virtual ~Animal() = default;
    virtual std::string Sound() const = 0;
};
struct Dog : Animal {
    std::string Sound() const override { return "woof"; }
};
struct Puppy : Dog {
    std::string Sound() const override { return "yip"; }
};
struct Cat : Animal {
    // Being the only constructor besides copy and move, it leaves Cat without a default one, so
    // the registry knows the type but cannot create it.
    explicit Cat(int lives) : lives(lives) {}
    std::string Sound() const override { return "meow"; }
    int lives;
};
// The registered base is not the first: making it as an Animal must adjust the pointer.
struct Tagged {
    virtual ~Tagged() = default;
    // A known value that reads back correctly only if the pointer to the whole object is right.
    int tag = 42;
};
struct Parrot : Tagged, Animal {
    std::string Sound() const override { return "hello"; }
};
struct Stone {};

// Registered before its base on purpose: bases link whenever they arrive.
QUELLMOOR_TYPE("Zoo.Young.Puppy", Puppy, Dog);
// A void base marks a root, whose base link stays null.
QUELLMOOR_TYPE("Zoo.Animal", Animal, void);
QUELLMOOR_TYPE("Zoo.Dog", Dog, Animal);
QUELLMOOR_TYPE("Zoo.Cat", Cat, Animal);
QUELLMOOR_TYPE("Zoo.Parrot", Parrot, Animal);
QUELLMOOR_TYPE("Garden.Stone", Stone, void);

TEST(TypeRegistryTest, FindsByShortAndFullName) {
    const TypeInfo* puppy = TypeRegistry::FindByName("Zoo.Young.Puppy");
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy, TypeRegistry::FindByName("Puppy"));
    EXPECT_EQ(puppy, TypeRegistry::Of<Puppy>());
    EXPECT_EQ(puppy->shortName, "Puppy");
    EXPECT_EQ(puppy->fullName, "Zoo.Young.Puppy");
    // Only the full name or the last segment matches, not a partial path.
    EXPECT_EQ(TypeRegistry::FindByName("Young.Puppy"), nullptr);
    EXPECT_EQ(TypeRegistry::FindByName("Unknown"), nullptr);
    EXPECT_EQ(TypeRegistry::Of<int>(), nullptr);

    Puppy instance;
    const Animal& asAnimal = instance;
    EXPECT_EQ(TypeRegistry::Of(asAnimal), puppy) << "an instance answers with its most derived type";
}

TEST(TypeRegistryTest, BasesLinkWhateverTheRegistrationOrder) {
    const TypeInfo* puppy = TypeRegistry::Of<Puppy>();
    const TypeInfo* dog = TypeRegistry::Of<Dog>();
    const TypeInfo* animal = TypeRegistry::Of<Animal>();
    // Stops the test here if a lookup failed, since the lines below dereference these pointers.
    ASSERT_TRUE(puppy && dog && animal);
    EXPECT_EQ(puppy->base, dog);
    EXPECT_EQ(dog->base, animal);
    EXPECT_EQ(animal->base, nullptr);
    // Holds through Dog, so the check follows the whole chain of bases.
    EXPECT_TRUE(puppy->IsSubclassOf(*animal));
    EXPECT_FALSE(animal->IsSubclassOf(*puppy));
    // A type does not count as its own subclass.
    EXPECT_FALSE(dog->IsSubclassOf(*dog));
    EXPECT_TRUE(puppy->Is<Animal>());
    EXPECT_FALSE(TypeRegistry::Of<Stone>()->Is<Animal>());
    EXPECT_EQ(TypeRegistry::Of<Stone>()->base, nullptr);
}

TEST(TypeRegistryTest, CreatesByNameAsABase) {
    std::unique_ptr<Animal> puppy = TypeRegistry::Create<Animal>("Puppy");
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->Sound(), "yip");
    std::unique_ptr<Dog> dog = TypeRegistry::Create<Dog>("Zoo.Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Sound(), "woof");

    std::unique_ptr<Animal> parrot = TypeRegistry::Create<Animal>("Parrot");
    ASSERT_NE(parrot, nullptr);
    EXPECT_EQ(parrot->Sound(), "hello");
    // Getting back from the Animal part to the full Parrot works only if creation returned a
    // properly adjusted pointer.
    ASSERT_NE(dynamic_cast<Parrot*>(parrot.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Parrot*>(parrot.get())->tag, 42);

    // Requests that cannot be met return null instead of throwing, whether the type is abstract,
    // lacks a default constructor, is unrelated or is unknown.
    EXPECT_EQ(TypeRegistry::Create<Animal>("Animal"), nullptr) << "abstract";
    EXPECT_EQ(TypeRegistry::Create<Animal>("Cat"), nullptr) << "no default constructor";
    EXPECT_EQ(TypeRegistry::Create<Dog>("Parrot"), nullptr) << "not a dog";
    EXPECT_EQ(TypeRegistry::Create<Animal>("Stone"), nullptr);
    EXPECT_EQ(TypeRegistry::Create<Animal>("Nothing"), nullptr);
    EXPECT_NE(TypeRegistry::Create<Stone>("Garden.Stone"), nullptr);
}

TEST(TypeRegistryTest, DerivedFromListsCreatableSubclassesInRegistrationOrder) {
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::DerivedFrom<Animal>()) names.push_back(t->shortName);
    // Puppy comes first because it was registered before Dog. Animal itself and Cat are left out,
    // as neither can be created.
    EXPECT_THAT(names, ::testing::ElementsAre("Puppy", "Dog", "Parrot"));
    names.clear();
    for (const TypeInfo* t : TypeRegistry::DerivedFrom<Dog>()) names.push_back(t->shortName);
    EXPECT_THAT(names, ::testing::ElementsAre("Puppy"));
}

TEST(TypeRegistryTest, ShortNames) {
    // The short name is what follows the last dot, or the whole name when there is none.
    EXPECT_EQ(platform::ShortTypeName("Quellmoor.Game.Arrow"), "Arrow");
    EXPECT_EQ(platform::ShortTypeName("Arrow"), "Arrow");
}

}  // namespace
}  // namespace platform_tests
