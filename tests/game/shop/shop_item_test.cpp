/*
 * Runs a game scene with a shop in it and checks the items from outside: by their texts, prices,
 * colour and sound. The skill records are written first, then the game starts with a chosen
 * balance, then a test changes the balance, calls BuyUpgrade or taps a card. Records must be in
 * place before Start, because the items are made from them. The currency is the state shared by
 * the items and the HUD, so several tests change it and then look at both.
 */
#include "game/shop/shop_item.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/balance_pulse.h"
#include "game/hud/game_hud.h"
#include "game/shop/card_pop.h"
#include "tests/game/support/game_scene_fixture.h"
#include "tests/game/support/hud_balance.h"

namespace App::Testing {
namespace {

using Scripts::Data::SkillId;
using Scripts::Shop::ShopItem;

// The HUD of the game scene over a shop of two skills at known prices: Skill1 at 10 and
// Skill4 at 100. No income, no enemies.
class ShopItemTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    KeepSkills({"Skill1", "Skill4"});
    // Skill1 gets a full record here, so its price of 10 does not hang on the shipped data. After
    // one level the tests expect 13, which is 1.3 times 10.
    WriteSkill("Skill1", R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "Price": 10,
                            "BombPerSec": 1, "Icon": "Sprites/Icons/BombPerSec", "Audio": "Sounds/Purchase")");
    SetSkillValue("Skill4", "BombCooldown", 1);
  }
  // With neither player nor enemies the balance moves only when a test moves it, so exact
  // comparisons such as 105 - 10 = 95 hold.
  void Start(double balance) { StartGame(Stored(balance), {.Player = false, .Enemies = false}); }

  // The list holds pointers, so the reference stays good after the temporary list is gone. An
  // index past the end throws.
  static ShopItem& Item(std::size_t index) { return *Live<ShopItem>().at(index); }
  static std::string Text(ShopItem& item, std::string_view child) {
    return item.GetTransform().Find(child)->GetGameObject().GetComponent<Engine::Text>()->GetText();
  }
  static std::string Price(ShopItem& item) { return Text(item, "Price/Amount"); }
  // An item shows its state twice, by colour and by interactability, and both have to agree. White
  // with interactable gives true, black without it gives false; a third colour or a mixed state
  // fails the test.
  static bool Affordable(ShopItem& item) {
    const bool white = item.GetComponent<Engine::Image>()->GetColor() == Engine::Color{1, 1, 1, 1};
    const bool black = item.GetComponent<Engine::Image>()->GetColor() == Engine::Color{0, 0, 0, 1};
    const bool interactable = item.GetComponent<Engine::CanvasGroup>()->IsInteractable();
    EXPECT_NE(white, black);
    EXPECT_EQ(white, interactable);
    return white && interactable;
  }
  std::int32_t Level(SkillId id) {
    for (const auto& skill : Skills().Skills()) {
      if (skill->SkillId() == id) return skill->Level();
    }
    // No skill has a level of -1, so an unknown id fails the caller's comparison.
    return -1;
  }
};

TEST_F(ShopItemTest, TheShopListsTheSkillsInOrderWithTheirTranslatedTextsLevelsIconsAndPrices) {
  Start(0);
  ASSERT_EQ(Live<ShopItem>().size(), 2u);
  EXPECT_EQ(Text(Item(0), "Title"), "Bomb factory");
  EXPECT_EQ(Text(Item(0), "Description"), "More bombs every second");
  EXPECT_EQ(Text(Item(0), "Level/Text"), "Lv. 0");
  EXPECT_EQ(Price(Item(0)), "10");
  EXPECT_NE(Item(0).GetTransform().Find("Icon")->GetGameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr);
  EXPECT_EQ(Text(Item(1), "Title"), "Quick hands");
  EXPECT_EQ(Price(Item(1)), "100");
}

// The price check includes equality: 10 against 10 buys and leaves 0, which is below the raised
// price of 13.
TEST_F(ShopItemTest, ABalanceEqualToThePriceBuysOneLevelAndLeavesTheItemAtItsRaisedPriceUnaffordable) {
  Start(10);
  ShopItem& item = Item(0);
  EXPECT_TRUE(Affordable(item));
  item.BuyUpgrade();
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 0);
  EXPECT_EQ(Level(SkillId::Skill1), 1);
  EXPECT_EQ(Text(item, "Level/Text"), "Lv. 1");
  EXPECT_EQ(Price(item), "13");
  EXPECT_FALSE(Affordable(item));
  EXPECT_TRUE(item.GetComponent<Engine::AudioSource>()->IsPlaying());
  EXPECT_EQ(HudBalance(), "0");
}

TEST_F(ShopItemTest, ABalanceOneBombShortBuysNothing) {
  Start(9);
  ShopItem& item = Item(0);
  EXPECT_FALSE(Affordable(item));
  // The call goes past the tap handling, so the purchase itself has to compare 9 with 10 and
  // refuse.
  item.BuyUpgrade();
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 9);
  EXPECT_EQ(Level(SkillId::Skill1), 0);
  EXPECT_FALSE(item.GetComponent<Engine::AudioSource>()->IsPlaying());
}

TEST_F(ShopItemTest, APurchasePopsItsOwnCardAndTheBalancePulsesOnlyWhenItRises) {
  // 150 pays for Skill4 once: 150 - 100 leaves 50, too little for a second level.
  Start(150);
  App().RunFrame();
  auto& balance = The<Scripts::UI::BalancePulse>();
  const auto scaleOf = [](const Engine::Component& component) { return component.GetTransform().GetLocalScale().x; };

  Item(1).BuyUpgrade();
  App().RunFrame();
  EXPECT_TRUE(Item(1).GetComponent<Scripts::Shop::CardPop>()->IsPopping());
  EXPECT_GT(scaleOf(Item(1)), 1.0f);
  EXPECT_FALSE(Item(0).GetComponent<Scripts::Shop::CardPop>()->IsPopping());
  EXPECT_FALSE(balance.IsPulsing()) << "a purchase lowers the balance";
  // Too dear now: the failed purchase pops nothing.
  Item(1).BuyUpgrade();
  // 0.4 seconds lets the pop run out; the scale then has to be exactly 1 again, not just near it.
  App().Advance(0.4);
  EXPECT_EQ(scaleOf(Item(1)), 1.0f);
  EXPECT_FALSE(Item(1).GetComponent<Scripts::Shop::CardPop>()->IsPopping());

  // From 50 to 55 is a rise, which is what starts the pulse.
  Currency().AddBomb(5);
  App().RunFrame();
  EXPECT_TRUE(balance.IsPulsing());
  EXPECT_GT(scaleOf(balance), 1.0f);
  App().Advance(0.4);
  EXPECT_EQ(scaleOf(balance), 1.0f);
}

TEST_F(ShopItemTest, TheBalanceAndEveryItemFollowEachChangeOfTheBalance) {
  Start(0);
  EXPECT_EQ(HudBalance(), "0");
  // The steps build on each other: 0 + 9.5 = 9.5, + 0.5 = 10, + 95 = 105, - 100 = 5. Nothing is
  // bought, so the prices stay at 10 and 100.
  const struct {
    double Add;
    const char* Shown;
    bool First;
    bool Second;
  } steps[] = {
      {9.5, "9.5", false, false}, {0.5, "10", true, false}, {95, "105", true, true}, {-100, "5", false, false}};
  for (const auto& step : steps) {
    Currency().AddBomb(step.Add);
    EXPECT_EQ(HudBalance(), step.Shown);
    EXPECT_EQ(Affordable(Item(0)), step.First) << step.Shown;
    EXPECT_EQ(Affordable(Item(1)), step.Second) << step.Shown;
  }
}

TEST_F(ShopItemTest, APurchaseByTapPaysLevelsAndRefreshesTheHudAndTheOtherItems) {
  Start(105);
  ShopItem& cheap = Item(0);
  ShopItem& dear = Item(1);
  EXPECT_TRUE(Affordable(dear));
  auto& rect = *cheap.GetTransform().AsRectTransform();
  // The layout is brought up to date before the rectangle is read, so that the tap lands in the
  // middle of the card.
  rect.GetGameObject().GetComponentInParent<Engine::Canvas>()->UpdateLayout();
  const Engine::ScreenRect screen = rect.GetScreenRect();
  Tap(screen.Min + screen.Size * 0.5f);
  EXPECT_DOUBLE_EQ(Currency().Bomb(), 95);
  EXPECT_EQ(Level(SkillId::Skill1), 1);
  EXPECT_EQ(HudBalance(), "95");
  EXPECT_EQ(Price(cheap), "13");
  // 95 still covers the raised price of 13 but no longer the 100 of the other item, which was
  // affordable at 105.
  EXPECT_TRUE(Affordable(cheap));
  EXPECT_FALSE(Affordable(dear));
}

TEST_F(ShopItemTest, AKeyTheTranslationsLackShowsInQuotes) {
  WriteSkill("Skill7", R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "Price": 1, "BombPerSec": 1)");
  Start(0);
  ASSERT_EQ(Live<ShopItem>().size(), 3u);
  // A missing translation shows as its key in quotes. The title's key is the skill's name, the
  // description's key adds a suffix to it.
  EXPECT_EQ(Text(Item(2), "Title"), "'Skill7'");
  EXPECT_EQ(Text(Item(2), "Description"), "'Skill7Description'");
}

TEST_F(ShopItemTest, TwentySkillsGiveTwentyItemsInListOrder) {
  // Each price equals the skill's number, so the price shown tells which skill stands at an index.
  // Ordering by name would put Skill10 second and show 10 there instead of 2.
  for (int id = 1; id <= 20; ++id) {
    WriteSkill(fmt::format("Skill{0}", id),
               fmt::format(
                   R"("$type": "BombPerSecStaticData", "SkillType": "BombPerSec", "Price": {0}, "BombPerSec": 1)", id));
  }
  Start(0);
  const auto items = Live<ShopItem>();
  ASSERT_EQ(items.size(), 20u);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(Price(*items[i]), std::to_string(i + 1));
}

}  // namespace
}  // namespace App::Testing
