/*
 * Creates copies of a small template through the factory service, once per overload, and checks
 * their placement, their Awake call and the log. Settings and template are written as files before
 * the application starts, and the prefab handle is loaded from them.
 */
#include "framework/factory/factory_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Factory::FactoryService;
using ::testing::ElementsAre;

class Marker : public Engine::Component {
 public:
  bool Awoken = false;

 protected:
  void Awake() override { Awoken = true; }
};
// The template names its component as text, so the type has to be registered under that name for
// the copy to carry it.
ENGINE_COMPONENT(Marker)

class FactoryServiceTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    WriteResource("Kivo/FactorySettings.json", R"({"Debug": true})");
    WriteResource("Prefabs/Crate.json", R"({"$type": "GameObject", "name": "Crate",
      "transform": {"position": [0, 1, 0]}, "components": [{"$type": "Marker"}]})");
    StartApplication();
    factory = std::make_unique<FactoryService>();
    crate = Engine::Prefab<Marker>(Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Crate"));
  }

  std::unique_ptr<FactoryService> factory;
  Engine::Prefab<Marker> crate;
};

TEST_F(FactoryServiceTest, CreatesAwakeCopiesAndLogsEachCreation) {
  Engine::GameObject* spawn = Engine::GameObject::Create("Spawn");
  spawn->GetTransform().SetPosition({2, 0, 0});

  Marker* plain = factory->Instantiate(crate);
  Marker* child = factory->Instantiate(crate, spawn->GetTransform());
  Marker* placed = factory->Instantiate(crate, Engine::Vector3(5, 6, 0), Engine::IdentityRotation());

  // No frame runs between the calls and this check, so Awake cannot have been left for later.
  for (Marker* copy : {plain, child, placed}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Awoken) << "the copy's Awake runs inside the call";
  }
  // The template's own (0, 1, 0) is kept as an offset from the parent: (2, 0, 0) + (0, 1, 0) = (2,
  // 1, 0).
  EXPECT_EQ(child->GetTransform().GetPosition(), Engine::Vector3(2, 1, 0));
  // Here the given position replaces the template's instead of adding to it.
  EXPECT_EQ(placed->GetTransform().GetPosition(), Engine::Vector3(5, 6, 0));
  // For the parented copy the line shows the parent's position, not the (2, 1, 0) where the copy
  // ends up.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Instantiate 'Crate'", "Instantiate 'Crate' on '(2.00, 0.00, 0.00)'",
                                              "Instantiate 'Crate' on '(5.00, 6.00, 0.00)'"));
}

TEST_F(FactoryServiceTest, AnEmptyTemplateGivesNothingAndAnErrorLineOnEveryOverload) {
  // Made without a template. The error can therefore name only the component type, as there is no
  // object name to show.
  const Engine::Prefab<Marker> empty;
  Engine::GameObject* spawn = Engine::GameObject::Create("Spawn");
  EXPECT_EQ(factory->Instantiate(empty), nullptr);
  EXPECT_EQ(factory->Instantiate(empty, spawn->GetTransform()), nullptr);
  EXPECT_EQ(factory->Instantiate(empty, Engine::Vector3(1, 2, 0), Engine::IdentityRotation()), nullptr);
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Cannot instantiate 'Marker': its template is empty",
                          "Cannot instantiate 'Marker': its template is empty",
                          "Cannot instantiate 'Marker': its template is empty"));
}

}  // namespace
}  // namespace Kivo::Testing
