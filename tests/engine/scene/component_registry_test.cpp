/*
 * Checks that component types and their operation lists are registered by unqualified name, and
 * that the first registration wins. Two classes named Lantern in different namespaces collide: one
 * is registered by the macros, the other is offered inside the tests and must be refused with one
 * error line. Each test installs its capture sink before the call that should fail.
 */
#include "engine/scene/component_registry.h"

#include <gtest/gtest.h>

#include "engine/console/capture_sink.h"
#include "engine/scene/method_registry.h"

namespace Engine::Testing {
namespace {

namespace Game {
// Light counts its calls and Dim does nothing, so Lit tells which of the bound methods was really
// run.
class Lantern final : public Component {
 public:
  int Lit = 0;
  void Light() { ++Lit; }
  void Dim() {}
};
}  // namespace Game

namespace Mod {
class Lantern final : public Component {
 public:
  void Light() {}
};
}  // namespace Mod

// Takes the name Lantern at namespace scope, before a test body runs; the refusals below depend on
// it.
ENGINE_COMPONENT(Game::Lantern)
ENGINE_METHODS(Game::Lantern, Light)

// The error line names the type that keeps the name and the one refused.
void ExpectRefusal(const std::vector<std::string>& errors, const std::string& opening) {
  // Stops this helper before errors[0] is read from an empty list. The later checks match only the
  // end of each qualified name, so they do not depend on how the enclosing namespaces are spelled.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind(opening + " 'Lantern' is registered twice: '", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("Game::Lantern' keeps it, '"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Mod::Lantern' is refused"), std::string::npos) << errors[0];
}

TEST(ComponentRegistryTest, ASecondTypeOfTheSameNameIsRefusedAndTheFirstStays) {
  auto console = CaptureSink::Install();
  EXPECT_FALSE(ComponentRegistry::Register<Mod::Lantern>());
  ExpectRefusal(console->Lines(LogChannel::Error), "Component type");
  const auto* entry = ComponentRegistry::Find("Lantern");
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(dynamic_cast<Game::Lantern*>(entry->Create().get()), nullptr);
}

TEST(MethodRegistryTest, ASecondListForTheSameNameIsRefusedAndTheFirstStays) {
  auto console = CaptureSink::Install();
  auto list = MethodRegistry::ListOf<Mod::Lantern>();
  MethodRegistry::AddMethod<Mod::Lantern>(list, "Light", &Mod::Lantern::Light);
  EXPECT_FALSE(MethodRegistry::Register(std::move(list), Internal::QualifiedTypeName<Mod::Lantern>()));
  ExpectRefusal(console->Lines(LogChannel::Error), "Operation list of component");

  const auto* type = MethodRegistry::Find("Lantern");
  ASSERT_NE(type, nullptr);
  Game::Lantern lantern;
  // A binding is used in two steps: it takes the component and returns a callable, which is then
  // called.
  type->Methods.at("Light")(lantern)();
  EXPECT_EQ(lantern.Lit, 1);
}

// The list stays local and is not registered, so the registry's own Lantern entry is untouched.
TEST(MethodRegistryTest, AnOperationListedTwiceIsAnErrorAndKeepsItsFirstBinding) {
  auto console = CaptureSink::Install();
  auto list = MethodRegistry::ListOf<Game::Lantern>();
  MethodRegistry::AddMethod<Game::Lantern>(list, "Light", &Game::Lantern::Light);
  MethodRegistry::AddMethod<Game::Lantern>(list, "Light", &Game::Lantern::Dim);
  EXPECT_EQ(console->Lines(LogChannel::Error),
            (std::vector<std::string>{"Operation 'Light' of component 'Lantern' is listed twice"}));
  Game::Lantern lantern;
  list.Methods.at("Light")(lantern)();
  EXPECT_EQ(lantern.Lit, 1);
}

}  // namespace
}  // namespace Engine::Testing
