/*
 * Builds object trees from JSON templates and checks what happens when the files include
 * themselves, grow too large, nest too deep or hold values of the wrong type. A test writes its
 * template files, instantiates one through the fixture's helper, then compares the resulting tree
 * and the captured error lines. The common rule is that a bad part is reported and left out while
 * the rest is still built. Error texts are compared with their file suffix, so they also fix which
 * file gets the blame.
 */
#include "engine/scene/template_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class BuilderProbe : public Component {
 public:
  std::string Label = "probe";
  Ref<GameObject> Partner;
  Prefab<> Spawn;
  ENGINE_FIELDS(Label, Partner, Spawn)
};
ENGINE_COMPONENT(BuilderProbe)

std::size_t CountTree(const Transform& root) {
  // Starts at one for the node itself, so a root without children counts as 1.
  std::size_t count = 1;
  for (const Transform* child : root.Children()) count += CountTree(*child);
  return count;
}

// Counts levels, not steps between them: a node without children has depth 1.
std::size_t Depth(const Transform& root) {
  std::size_t deepest = 0;
  for (const Transform* child : root.Children()) deepest = std::max(deepest, Depth(*child));
  return deepest + 1;
}

class TemplateBuilderTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }

  // Returns null when the template can't be loaded, after recording the failure. The check is an
  // EXPECT because a fatal ASSERT can't be used in a function that returns a value; callers assert
  // on the result before using it.
  GameObject* InstantiateTemplate(const std::string& path) {
    auto original = Resources::Load<ObjectTemplate>(path);
    EXPECT_NE(original, nullptr) << path;
    return original ? Instantiate(*original) : nullptr;
  }

  // The ending of an error line that names the file at fault. An error that passes through two
  // files carries two of these, the inner file first.
  std::string FileNote(const std::string& resource) const {
    return " (file " + (ResourcesRoot() / (resource + ".json")).string() + ")";
  }
};

TEST_F(TemplateBuilderTest, ATemplateThatIncludesItselfIsACycleNamingTheChain) {
  WriteResource(
      "Prefabs/Loop.json",
      R"({"$type": "GameObject", "name": "Loop", "children": [{"$prefab": "Prefabs/Loop", "name": "Again"}]})");
  // A, B and C close a ring over three files, so the cycle only shows when the whole chain of open
  // templates is looked at, not just the direct parent.
  WriteResource("Prefabs/A.json", R"({"$type": "GameObject", "name": "A", "children": [{"$prefab": "Prefabs/B"}]})");
  WriteResource("Prefabs/B.json", R"({"$type": "GameObject", "name": "B", "children": [{"$prefab": "Prefabs/C"}]})");
  WriteResource("Prefabs/C.json", R"({"$type": "GameObject", "name": "C", "children": [{"$prefab": "Prefabs/A"}]})");

  GameObject* loop = InstantiateTemplate("Prefabs/Loop");
  ASSERT_NE(loop, nullptr);
  // The entry that closes the cycle still makes its node, with the name given beside it, but
  // nothing of the template goes into it. Loop therefore gives two objects: Loop and Again.
  EXPECT_EQ(CountTree(loop->GetTransform()), 2u);
  EXPECT_EQ(loop->GetTransform().GetChild(0).GetName(), "Again");

  GameObject* a = InstantiateTemplate("Prefabs/A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(CountTree(a->GetTransform()), 4u) << "A, B, C, and the node that would have been A again";

  // The blame goes to the file whose entry closes the ring: C, since it asks for A again, although
  // A was the one instantiated. The chain in the text still starts at A.
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{
                "Template 'Prefabs/Loop': template cycle 'Prefabs/Loop' -> 'Prefabs/Loop'" + FileNote("Prefabs/Loop"),
                "Template 'Prefabs/C': template cycle 'Prefabs/A' -> 'Prefabs/B' -> 'Prefabs/C' -> 'Prefabs/A'" +
                    FileNote("Prefabs/C")}));
}

// Makes a copy of its template under itself when it starts, as a bomb makes its explosion.
class Exploder : public Component {
 public:
  Prefab<> Explosion;
  ENGINE_FIELDS(Explosion)

 protected:
  // Each copy is an instantiation of its own, made after the bomb was built, so a check on
  // includes alone would not see the loop. Passing its own transform as the parent puts the copy
  // below the bomb, where the objects above it can reveal the cycle.
  void Start() override { Instantiate(Explosion, &GetTransform()); }
};
ENGINE_COMPONENT(Exploder)

TEST_F(TemplateBuilderTest, ACopyPlacedUnderACopyOfItsOwnTemplateIsACycleAndIsNotMade) {
  // The bomb names its explosion in a field, so no template includes itself; the
  // explosion holds a bomb, whose explosion would hold a bomb, and so on every frame.
  WriteResource("Prefabs/Bomb.json", R"({"$type": "GameObject", "name": "Bomb",
    "components": [{"$type": "Exploder", "Explosion": "Prefabs/Explosion"}]})");
  WriteResource("Prefabs/Explosion.json", R"({"$type": "GameObject", "name": "Explosion",
    "transform": {"scale": [3, 3, 1]}, "children": [{"$prefab": "Prefabs/Bomb", "name": "Inner"}]})");
  GameObject* bomb = InstantiateTemplate("Prefabs/Bomb");
  // A second bomb runs into the same refusal, which shows that a repeated cycle is stopped again
  // but logged only once.
  GameObject* second = InstantiateTemplate("Prefabs/Bomb");
  ASSERT_NE(bomb, nullptr);
  // Ten frames would let the chain grow well past the expected three objects if the copies were
  // not refused.
  App().RunFrames(10);

  EXPECT_EQ(CountTree(bomb->GetTransform()), 3u) << "the bomb, its explosion and the explosion's bomb";
  EXPECT_EQ(CountTree(second->GetTransform()), 3u);
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            std::vector<std::string>{"Template 'Prefabs/Explosion': template cycle 'Prefabs/Explosion' -> "
                                     "'Prefabs/Bomb' -> 'Prefabs/Explosion': not placed under 'Inner'; later copies "
                                     "of the cycle are refused without a line" +
                                     FileNote("Prefabs/Explosion")});
  // Outside a copy of itself the template is made as always.
  EXPECT_NE(InstantiateTemplate("Prefabs/Explosion"), nullptr);
  // The parent is a bomb that is not itself inside an explosion, so this copy closes no cycle and
  // is allowed.
  EXPECT_NE(Instantiate(*Resources::Load<ObjectTemplate>("Prefabs/Explosion"), &bomb->GetTransform()), nullptr);
}

TEST_F(TemplateBuilderTest, AnInstantiationMakesAtMostItsBudgetOfObjects) {
  // Each level holds the next one twice: 2^21 objects if nothing stopped it.
  for (int level = 0; level < 20; ++level) {
    const std::string next = "Prefabs/L" + std::to_string(level + 1);
    // Each raw string ends at the bracket and quote around next, and the quotes just inside them
    // belong to the JSON. For level 0 the children are two entries of {"$prefab": "Prefabs/L1"}.
    WriteResource(
        "Prefabs/L" + std::to_string(level) + ".json",
        R"({"$type": "GameObject", "children": [{"$prefab": ")" + next + R"("}, {"$prefab": ")" + next + R"("}]})");
  }
  WriteResource("Prefabs/L20.json", R"({"$type": "GameObject", "components": [{"$type": "BuilderProbe"}]})");
  GameObject* root = InstantiateTemplate("Prefabs/L0");
  ASSERT_NE(root, nullptr);
  EXPECT_LE(CountTree(root->GetTransform()), static_cast<std::size_t>(kMaxTemplateObjects));
  // The chain from L0 to L20 has 21 levels, which is the slack allowed below the budget. It is
  // also well under the depth limit, so only the budget can cut this tree.
  EXPECT_GE(CountTree(root->GetTransform()), static_cast<std::size_t>(kMaxTemplateObjects) - 21);
  const auto errors = Captured().Lines(LogChannel::Error);
  // Many branches are cut short, but the whole instantiation reports it once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].find("more than 10000 objects in one instantiation; the rest is left out") != std::string::npos)
      << errors[0];
}

TEST_F(TemplateBuilderTest, ChildrenNestedBeyondTheDepthLimitAreLeftOut) {
  std::string node = R"({"name": "Leaf"})";
  // Wraps the leaf from the inside out. With Deep on top and Leaf at the bottom the file describes
  // 102 levels, far more than are kept.
  for (int level = 0; level < 100; ++level) node = R"({"name": "L", "children": [)" + node + "]}";
  WriteResource("Prefabs/Deep.json", R"({"$type": "GameObject", "name": "Deep", "children": [)" + node + "]}");
  GameObject* deep = InstantiateTemplate("Prefabs/Deep");
  ASSERT_NE(deep, nullptr);
  // The root is not counted against the limit: Deep plus 64 nested levels gives 65. The expected
  // text below spells the 64 out, so it has to change together with the constant.
  EXPECT_EQ(Depth(deep->GetTransform()), static_cast<std::size_t>(kMaxTemplateDepth) + 1);
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Template 'Prefabs/Deep': objects nested deeper than 64 levels are left out, "
                                      "from the children of 'L' on" +
                                      FileNote("Prefabs/Deep")}));
}

TEST_F(TemplateBuilderTest, MembersOfTheWrongTypeAreReportedAndTheRestIsBuilt) {
  // Nearly every member has a wrong type, with a valid tag, scale and Label in between to show
  // that one bad value doesn't stop its neighbours from being read.
  WriteResource("Prefabs/Odd.json", R"({"$type": "GameObject", "name": 5, "tag": "Player", "active": "yes",
    "transform": {"position": "up", "scale": [2, 2, 2]},
    "components": [{"$type": 7}, {"$type": "BuilderProbe", "enabled": 0, "Label": "kept"}],
    "children": {"name": "NotAList"}})");
  GameObject* odd = InstantiateTemplate("Prefabs/Odd");
  ASSERT_NE(odd, nullptr);
  // A refused name leaves the default one, which is why the later messages speak of 'GameObject'.
  EXPECT_EQ(odd->GetName(), "GameObject");
  EXPECT_EQ(odd->GetTag(), "Player");
  EXPECT_TRUE(odd->IsActiveSelf());
  auto* probe = odd->GetComponent<BuilderProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Label, "kept");
  // The number 0 is not taken for false; the component keeps its default and stays enabled.
  EXPECT_TRUE(probe->IsEnabled());
  const std::string note = FileNote("Prefabs/Odd");
  EXPECT_EQ(
      Captured().Lines(LogChannel::Error),
      (std::vector<std::string>{
          "Template 'Prefabs/Odd': 'name': expected a string, found 5" + note,
          "Template 'Prefabs/Odd': 'active': expected a boolean, found \"yes\"" + note,
          "Template 'Prefabs/Odd': Transform on 'GameObject': expected an object or an array, found \"up\"" + note,
          "Template 'Prefabs/Odd': unknown component type '' on 'GameObject'" + note,
          "Template 'Prefabs/Odd': 'enabled': expected a boolean, found 0" + note,
          "Template 'Prefabs/Odd': \"children\" of 'GameObject' must be an array" + note}));
}

TEST_F(TemplateBuilderTest, FieldErrorsNameTheNestedTemplateTheyCameFrom) {
  WriteResource("Prefabs/Outer.json", R"({"$type": "GameObject", "name": "Outer",
    "components": [{"$type": "BuilderProbe", "Partner": {"$ref": "Nobody"}}],
    "children": [{"$prefab": "Prefabs/Inner"}, {"$prefab": "Prefabs/Damaged"},
                 {"name": "Spawner", "components": [{"$type": "BuilderProbe", "Spawn": "Prefabs/Damaged"}]}]})");
  WriteResource("Prefabs/Inner.json", R"({"$type": "GameObject", "name": "Inner",
    "components": [{"$type": "BuilderProbe", "Label": ["not", "text"]}]})");
  // The text breaks off inside the children array, so the file exists but can't be parsed.
  WriteResource("Prefabs/Damaged.json", R"({"$type": "GameObject", "children": [)");
  GameObject* outer = InstantiateTemplate("Prefabs/Outer");
  ASSERT_NE(outer, nullptr);
  const auto errors = Captured().Lines(LogChannel::Error);
  ASSERT_EQ(errors.size(), 4u);
  // The included file is reported first, although Partner stands earlier in Outer: field errors
  // come after those of building the tree. Only the two ends are compared, as the parser's own
  // words stand between them.
  EXPECT_TRUE(errors[0].starts_with("Template 'Prefabs/Outer': Resource 'Prefabs/Damaged' could not be read: "))
      << errors[0];
  EXPECT_TRUE(errors[0].ends_with(FileNote("Prefabs/Damaged") + FileNote("Prefabs/Outer"))) << errors[0];
  EXPECT_EQ(errors[1], "Template 'Prefabs/Outer': BuilderProbe on 'Outer': 'Partner': no GameObject at 'Nobody'" +
                           FileNote("Prefabs/Outer"));
  // Inner was reached through Outer, but the bad value stands in Inner's file, so that file alone
  // is named.
  EXPECT_EQ(errors[2],
            "Template 'Prefabs/Inner': BuilderProbe on 'Inner': 'Label': expected a string, found [\"not\",\"text\"]" +
                FileNote("Prefabs/Inner"));
  // A field naming a damaged asset: one line, naming both files.
  EXPECT_TRUE(
      errors[3].starts_with("Template 'Prefabs/Outer': BuilderProbe on 'Spawner': 'Spawn': Resource "
                            "'Prefabs/Damaged' could not be read: "))
      << errors[3];
  EXPECT_TRUE(errors[3].ends_with(FileNote("Prefabs/Damaged") + FileNote("Prefabs/Outer"))) << errors[3];
}

}  // namespace
}  // namespace Engine::Testing
