// Looking components up by a base class or an interface: the answers the world remembers per
// class must stay the ones dynamic_cast gives, for every class and on every later lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Engine::GameObject;

class Shape : public Engine::Component {};
class Round : public Shape {};
class Circle final : public Round {};
class Square final : public Shape {};
class Plain final : public Engine::Component {};

// An interface that is not a component, carried by a component after another base, so the
// interface sits at an offset inside the object.
class ITagged {
 public:
  virtual ~ITagged() = default;
  virtual std::string Tag() const = 0;
};
class Padding {
 public:
  virtual ~Padding() = default;
  double pad[3] = {1.0, 2.0, 3.0};
};
class Labelled final : public Engine::Component, public Padding, public ITagged {
 public:
  std::string Tag() const override { return "labelled"; }
};

TEST(ComponentLookupTest, BaseAndInterfaceLookupsAnswerLikeDynamicCastEveryTime) {
  Engine::World world;
  GameObject& mixed = world.CreateGameObject("mixed");
  Plain& plain = mixed.AddComponent<Plain>();
  Square& square = mixed.AddComponent<Square>();
  Circle& circle = mixed.AddComponent<Circle>();
  Labelled& labelled = mixed.AddComponent<Labelled>();
  GameObject& plainOnly = world.CreateGameObject("plain only");
  plainOnly.AddComponent<Plain>();

  // Twice over: the first round finds the answers, the second reads them back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(mixed.GetComponent<Shape>(), &square);
    EXPECT_EQ(mixed.GetComponent<Round>(), &circle) << "a Square is a Shape but not a Round";
    EXPECT_EQ(mixed.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
    EXPECT_EQ(plainOnly.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(plainOnly.GetComponent<ITagged>(), nullptr);

    ITagged* tagged = mixed.GetComponent<ITagged>();
    ASSERT_EQ(tagged, static_cast<ITagged*>(&labelled)) << "the interface is found at its offset";
    EXPECT_EQ(tagged->Tag(), "labelled");
    EXPECT_EQ(mixed.GetComponent<Padding>(), static_cast<Padding*>(&labelled));
    EXPECT_EQ(GameObject::As<Shape>(&plain), nullptr);
  }

  // A class first met after the others were looked up gets its own answer.
  GameObject& late = world.CreateGameObject("late");
  Circle& lateCircle = late.AddComponent<Circle>();
  EXPECT_EQ(late.GetComponent<Round>(), &lateCircle);
  EXPECT_EQ(late.GetComponent<ITagged>(), nullptr);
}

}  // namespace
