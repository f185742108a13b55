// The role page: cards in their locked, owned and top-rank looks, the details with attributes
// and 50 level rows, paid level-ups and advances, and shortages that change nothing.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_roles_data.h"
#include "data/read_text_config.h"
#include "data/read_weapon_data.h"
#include "lobby/role_level_item.h"
#include "lobby/roles_data_manage.h"
#include "role_world.h"
#include "services/row_list.h"
#include "services/ui_data_manger.h"

namespace {

using namespace lobby_test;
using DataStruct::RoleType;

// Looks the expected wording up in the "UI" table by key, so the tests compare against the loaded
// language text instead of a literal.
std::string Ui(const char* key) {
    return ReadTextConfig::_instance->GetTextLanguage("UI", key);
}

TEST(RolePanel, CardsShowLockedOwnedAndTopRankLooks) {
    // One page shows three looks because the profile differs per role: the rifleman sits at level
    // 3 with 0 fragments, the SGMAN at level 50, and the medic is not in the profile list.
    RoleWorld w;
    // The medic unlocks at player level 2: locked for a level-1 player.
    w.Prepare(1, 0, 0, {{RoleType::RIFLEMAN, 3, 0}, {RoleType::SGMAN, 50, 0}});
    w.OpenRolePage();
    RoleItem& owned = w.Card(RoleType::RIFLEMAN);
    // The need is asked from the game data rather than written as a number, so the expected
    // "0/need" text follows the role table when costs change.
    const int need = RolesDataManage::_instance->GetNeedPiece(RoleType::RIFLEMAN);
    EXPECT_EQ(RoleWorld::TextOf(owned, "进度条/进度提示"), "0/" + std::to_string(need));
    EXPECT_EQ(RoleWorld::TextOf(owned, "进度条/等级提示"), "3");
    EXPECT_TRUE(RoleWorld::Part(owned, "名字")->ActiveSelf());
    EXPECT_FALSE(RoleWorld::Part(owned, "未解锁提示")->ActiveSelf());
    EXPECT_EQ(RoleWorld::Part(owned, "状态框")->GetComponent<engine::Image>()->GetSprite(),
              owned.Max_kaung_up);  // short of fragments

    RoleItem& top = w.Card(RoleType::SGMAN);
    // The top level is drawn in colour through markup inside the string, so the comparison has to
    // include the tags. At this level a separate label takes the place of the fragment count.
    EXPECT_EQ(RoleWorld::TextOf(top, "进度条/等级提示"), "<color=#D9115A>50</color>");
    EXPECT_TRUE(RoleWorld::Part(top, "进度条/达到最高等级")->ActiveSelf());
    EXPECT_FALSE(RoleWorld::Part(top, "进度条/进度提示")->ActiveSelf());

    RoleItem& locked = w.Card(RoleType::MEDIC);
    EXPECT_TRUE(RoleWorld::Part(locked, "未解锁提示")->ActiveSelf());
    // The level shown on a locked card comes from the role's rank 1 row, the rank at which the
    // role would start.
    EXPECT_EQ(
        RoleWorld::TextOf(locked, "未解锁提示/等级提示"),
        std::to_string(ReadRolesData::_instance->GetStaticData(RoleType::MEDIC, 1)->Unlook_Level));
    EXPECT_EQ(RoleWorld::TextOf(locked, "进度条/进度提示"), "0/???");
    EXPECT_FALSE(RoleWorld::Part(locked, "名字")->ActiveSelf());
    // The press itself must be refused on a locked card, hence EXPECT_FALSE on the click. The flag
    // checked next shows that the details did not open by another way.
    EXPECT_FALSE(w.Click(locked.GetGameObject()));
    EXPECT_FALSE(RoleWorld::Panel().is_OpenRoleExplicit);
    // The second argument picks the folder, plain or advanced portraits, while the number at the
    // end depends on the role.
    EXPECT_EQ(RoleItem::GetIcon(RoleType::GRENADIER, false), "UI/HeadPortrait/兵种-3");
    EXPECT_EQ(RoleItem::GetIcon(RoleType::SNIPER, true), "UI/HeadPortrait_Advanced/兵种-1");
}

TEST(RolePanel, AnOwnedCardShowsItsFragmentBar) {
    RoleWorld w;
    w.Prepare(1, 0, 0, {{RoleType::RIFLEMAN, 20, 1}});
    w.OpenRolePage();
    RoleItem& card = w.Card(RoleType::RIFLEMAN);
    const int need = RolesDataManage::_instance->GetNeedPiece(RoleType::RIFLEMAN);
    // With a need of 1, a single fragment would fill the bar and the test could not tell a
    // proportional width from a full one.
    ASSERT_GT(need, 1);
    auto* fill = engine::RectTransform::Of(RoleWorld::Part(card, "进度条/填充条"));
    // 148 is the width of a full bar. The product is taken in float before the division, so no
    // integer division cuts it to 0: a need of 4 would give 37.
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 148.0f * 1 / need);
    EXPECT_EQ(RoleWorld::TextOf(card, "进度条/进度提示"), "1/" + std::to_string(need));
}

TEST(RolePanel, DetailsShowTheAttributesAndFiftyLevelRows) {
    RoleWorld w;
    w.Prepare(1, 0, 0, {{RoleType::RIFLEMAN, 3, 0}});
    w.OpenRolePage();
    ASSERT_TRUE(w.Click(w.Card(RoleType::RIFLEMAN).GetGameObject()));
    RoleControl& p = RoleWorld::Panel();
    ASSERT_TRUE(p.is_OpenRoleExplicit);
    EXPECT_TRUE(p.roleShow_details->ActiveInHierarchy());
    // Both rows are read at rank 3, the level given in Prepare; another rank would compare the
    // panel with the wrong attributes.
    auto row = ReadRolesData::_instance->GetStaticData(RoleType::RIFLEMAN, 3);
    auto weapon = ReadWeaponData::_instance->GetStaticData(RoleType::RIFLEMAN, 3);
    EXPECT_EQ(p.role_Health_text->GetText(), UIDataManger::UnitConversion(row->HP));
    EXPECT_EQ(p.role_attr_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(weapon.Attack)));
    // The panel shows a speed derived from the attack rate, not the rate itself, and a smaller
    // rate gives a larger speed. For example, a rate of 5 gives (1000 - 400) / 3 = 200.
    EXPECT_EQ(p.role_speed_text->GetText(),
              UIDataManger::UnitConversion((5000 / weapon.Attack_Rate - 400) / 3));
    char crit[32];
    // Critical is kept in tenths of a percent, so a stored 125 is shown as "12.50%".
    std::snprintf(crit, sizeof crit, "%.2f%%", weapon.Critical * 0.1);
    EXPECT_EQ(p.role_crit_text->GetText(), crit);
    EXPECT_EQ(p.role_introduce_text->GetText(),
              ReadTextConfig::_instance->GetTextLanguage("角色描述", "角色1001描述"));
    // An assertion that stops the test, because the loop below dereferences rows up to index 49.
    ASSERT_EQ(p.role_level_list->Count(), 50);
    for (int i = 0; i < 50; ++i) {
        auto* r = p.role_level_list->Unit<RoleLevelItem>(i);
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r->level, i + 1);
        // The two looks exclude each other: `unlock` is the look of a row the role has reached,
        // `unlocked` that of a row still ahead. At level 3, index 2 (level 3) shows the first and
        // index 3 (level 4) the second.
        EXPECT_EQ(r->unlock.root->ActiveSelf(), i + 1 <= 3);
        EXPECT_EQ(r->unlocked.root->ActiveSelf(), i + 1 > 3);
    }
    // The first weapon row says "Weapon"; a later weapon row "NewWeapon".
    auto* first = p.role_level_list->Unit<RoleLevelItem>(0);
    EXPECT_TRUE(first->unlock.fire->ActiveSelf());
    EXPECT_EQ(first->unlock.tip->GetText(), Ui("Weapon"));
    // The search starts at index 1 to skip the first weapon row and stops at the first hit. -1
    // means none was found, and the assertion after the loop keeps it from being used as an index.
    int later = -1;
    for (int i = 1; i < 50 && later < 0; ++i)
        if (p.role_level_list->Unit<RoleLevelItem>(i)->unlocked.fire->ActiveSelf()) later = i;
    ASSERT_GT(later, 0);
    EXPECT_EQ(p.role_level_list->Unit<RoleLevelItem>(later)->unlocked.tip->GetText(),
              Ui("NewWeapon"));
    // Back closes the details and destroys the rows; a second card press opens nothing while open.
    ASSERT_TRUE(w.Click(p.Back.Get())) << w.lastRefusal;
    EXPECT_FALSE(p.is_OpenRoleExplicit);
    EXPECT_EQ(p.role_level_list->Made(), 0);
}

// One starting balance and the text it must lead to. The message is a function, not a string,
// because the cases are built before any test body runs; the text is looked up only once the test
// has set up its world.
struct Shortage {
    const char* name;
    long long gold, diamonds;
    int pieces;
    std::string (*message)();
};

// Holds no state of its own: it carries the parameter, and the test body builds a new world for
// each case.
class RoleShortage : public testing::TestWithParam<Shortage> {};

TEST_P(RoleShortage, ChangesNothingAndSaysWhy) {
    const Shortage& c = GetParam();
    RoleWorld w;
    // Leaving level 10 costs fragments, gold and diamonds.
    w.Prepare(1, c.gold, c.diamonds, {{RoleType::RIFLEMAN, 10, c.pieces}});
    w.OpenRolePage();
    ASSERT_TRUE(w.Click(w.Card(RoleType::RIFLEMAN).GetGameObject()));
    // Guards the premise of the diamond cases: if leaving level 10 cost no diamonds, a balance of
    // 0 would not be a shortage.
    ASSERT_GT(RolesDataManage::_instance->GetNeedDiamond(RoleType::RIFLEMAN), 0);
    // The button accepts the press even when the player cannot pay; the refusal shows up as text
    // in the panel.
    ASSERT_TRUE(w.Click(RoleWorld::Panel().uplevel_button.Get())) << w.lastRefusal;
    EXPECT_EQ(RoleWorld::Panel().role_notenough_text->GetText(), c.message());
    EXPECT_TRUE(RoleWorld::Panel().role_notenough_text->GetGameObject()->ActiveInHierarchy());
    // Level, fragments, gold and diamonds are compared with the starting values, so a partial
    // charge, such as gold taken before the diamonds turn out to be short, would fail here.
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("level"), 10);
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("piece_number"), c.pieces);
    EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), c.gold);
    EXPECT_EQ(PlayerDataManage::_instance->GetDiamondNumber(), c.diamonds);
}

// Each case runs short of just what its name says and has plenty of the rest. When both currencies
// are missing, the two texts are joined with "+", diamonds first. The last argument turns the case
// name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoleShortage,
    testing::Values(Shortage{"gold", 10, 1000, 100, [] { return Ui("NoGold"); }},
                    Shortage{"diamonds", 100000, 0, 100, [] { return Ui("NoDimonds"); }},
                    Shortage{"both", 10, 0, 100,
                             [] { return Ui("NoDimonds") + "+" + Ui("NoGold"); }},
                    Shortage{"fragments", 100000, 1000, 0, [] { return Ui("NoFragment"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RolePanel, ALevelUpChargesOnceAndRefreshesTheCards) {
    RoleWorld w;
    w.Prepare(1, 1000, 0, {{RoleType::RIFLEMAN, 3, 1}});
    w.OpenRolePage();
    ASSERT_TRUE(w.Click(w.Card(RoleType::RIFLEMAN).GetGameObject()));
    // The price is read before the press because it belongs to the current level; after the
    // level-up the same call would answer for level 4.
    const auto price = RolesDataManage::_instance->GetNeedGold(RoleType::RIFLEMAN);
    ASSERT_EQ(RolesDataManage::_instance->GetNeedPiece(RoleType::RIFLEMAN), 1);
    // Two presses, fragments for one: the second says why and pays nothing.
    ASSERT_TRUE(w.Click(RoleWorld::Panel().uplevel_button.Get())) << w.lastRefusal;
    ASSERT_TRUE(w.Click(RoleWorld::Panel().uplevel_button.Get())) << w.lastRefusal;
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("level"), 4);
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("piece_number"), 0);
    // Read from the saved file, so the charge must have been written out and not just applied in
    // memory. A second charge would leave less than 1000 - price.
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("Gold"), 1000 - price);
    EXPECT_EQ(RoleWorld::Panel().role_notenough_text->GetText(), Ui("NoFragment"));
    EXPECT_EQ(RoleWorld::TextOf(w.Card(RoleType::RIFLEMAN), "进度条/等级提示"), "4");
    EXPECT_EQ(RoleWorld::Panel().roleLevelUpTips->GetText(), "4");
    // Index 3 is the row of level 4, the level just reached, so the open list must follow the
    // level-up without being closed first.
    auto* reached = RoleWorld::Panel().role_level_list->Unit<RoleLevelItem>(3);
    EXPECT_TRUE(reached->unlock.root->ActiveSelf());
    // Back in the list the level-up button is gone: no press reaches a closed role.
    ASSERT_TRUE(w.Click(RoleWorld::Panel().Back.Get())) << w.lastRefusal;
    EXPECT_FALSE(w.Click(RoleWorld::Panel().uplevel_button.Get()));
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("level"), 4);
}

// A pressed card glides to the first card's place in the cards' container and back to its own
// when the details close.
TEST(RolePanel, APressedCardGlidesToTheFirstSlotAndBack) {
    RoleWorld w;
    w.Prepare(30, 1000, 0, {{RoleType::RIFLEMAN, 3, 1}, {RoleType::SNIPER, 3, 1}});
    w.OpenRolePage();
    RoleItem& card = w.Card(RoleType::SNIPER);
    RoleItem& first = *RoleWorld::Panel().AllRole.at(0);
    // If the sniper's card were the first one, it would already be at its target and the glide
    // would prove nothing.
    ASSERT_NE(&card, &first);
    const engine::Vector3 home = card.GetTransform()->LocalPosition();
    // The start must be far from the target, 100 units against the tolerance of 2 used below, so a
    // card that never moved cannot pass.
    ASSERT_GT(engine::Vector3::Distance(home, first.InitPosition), 100.0f);
    ASSERT_TRUE(w.Click(card.GetGameObject())) << w.lastRefusal;
    w.StepSeconds(1);
    EXPECT_LT(engine::Vector3::Distance(card.GetTransform()->LocalPosition(), first.InitPosition),
              2.0f);
    // The same target checked in world coordinates through `frist_role`, so the local slot and
    // that transform must agree on the place.
    EXPECT_LT(
        engine::Vector3::Distance(card.GetTransform()->Position(), card.frist_role->Position()),
        2.0f);
    ASSERT_TRUE(w.Click(RoleWorld::Panel().Back.Get())) << w.lastRefusal;
    w.StepSeconds(1);
    EXPECT_LT(engine::Vector3::Distance(card.GetTransform()->LocalPosition(), home), 2.0f);
}

TEST(RolePanel, ARoleAtItsTopRankAdvancesOnce) {
    RoleWorld w;
    w.Prepare(1, 10000000, 1000, {{RoleType::RIFLEMAN, 50, 100}});
    w.OpenRolePage();
    ASSERT_TRUE(w.Click(w.Card(RoleType::RIFLEMAN).GetGameObject()));
    RoleControl& p = RoleWorld::Panel();
    // At level 50 the advance button stands in place of the level-up button.
    EXPECT_FALSE(p.uplevel_button->ActiveSelf());
    EXPECT_FALSE(p.Caution_text->ActiveSelf());
    ASSERT_TRUE(p.advanced_Button->ActiveSelf());
    EXPECT_TRUE(p.advanced_role_coin_plane->ActiveSelf());
    // Taken before the press for the same reason as a level-up price: advancing changes the rank
    // that the cost is read for.
    const auto gold = RolesDataManage::_instance->GetNeedGold(RoleType::RIFLEMAN);
    ASSERT_TRUE(w.Click(p.advanced_Button.Get()));
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("is_advanced"), 1);
    // Advancing puts the saved level back to 1, and `is_advanced` tells this level 1 from the
    // first one.
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("level"), 1);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("Gold"), 10000000 - gold);
    // A late press does nothing: the role is below its top and advanced already.
    p.UpRoleRank();
    EXPECT_EQ(w.Role(RoleType::RIFLEMAN).at("is_advanced"), 1);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("Gold"), 10000000 - gold);
    // The rows show ranks 51 to 100 as levels 1 to 50; the show ends with the buttons back.
    auto* first = p.role_level_list->Unit<RoleLevelItem>(0);
    // The row keeps the running rank while its text shows the rank less 50, so 51 reads as "1".
    EXPECT_EQ(first->level, 51);
    EXPECT_EQ(first->unlock.level->GetText(), "1");
    // Back stays hidden while the show runs, so this check has to come before time is stepped.
    EXPECT_FALSE(p.Back->ActiveSelf());
    w.StepSeconds(3);
    EXPECT_TRUE(p.Back->ActiveSelf());
    EXPECT_TRUE(p.uplevel_button->ActiveSelf());
    EXPECT_EQ(RoleWorld::Part(w.Card(RoleType::RIFLEMAN), "头像")
                  ->GetComponent<engine::Image>()
                  ->GetSprite()
                  ->Path(),
              "UI/HeadPortrait_Advanced/兵种-5");
}

// The lobby hides the pages it does not show by scaling them to nothing. Their scroll lists
// (the role cards, the mail list, the task list) rest there however long the map page shows,
// and the role page then opens with the card list at its top and every card in its slot, as
// the page was built.
TEST(RolePanel, HiddenPagesListsRestAndTheRolePageOpensWithItsCardsInPlace) {
    RoleWorld w;
    w.Prepare(10, 1000, 100, {{RoleType::RIFLEMAN, 3, 0}, {RoleType::SGMAN, 5, 0}});
    w.OpenLobby();
    // Keeps each list's content with its position before the wait. The order matters: the role
    // cards come first and are picked up again as `lists[0]`.
    std::vector<std::pair<engine::RectTransform*, engine::Vector3>> lists;
    for (const char* name : {"AllRole", "_scollLayer", "TaskScroll"}) {
        engine::GameObject* view = engine::GameObject::Find(name);
        ASSERT_TRUE(view) << name;
        auto* scroll = view->GetComponent<engine::ScrollRect>();
        ASSERT_TRUE(scroll && scroll->Content()) << name;
        EXPECT_EQ(view->GetTransform()->LossyScale(), engine::Vector3(0, 0, 0))
            << name << " is on a hidden page";
        lists.emplace_back(scroll->Content(), scroll->Content()->LocalPosition());
    }
    // Half a minute lets even a tiny drift per frame add up; the comparison after it is exact.
    w.StepSeconds(30);
    for (const auto& [content, at] : lists)
        EXPECT_EQ(content->LocalPosition(), at) << content->Path() << " moved while hidden";
    ASSERT_TRUE(w.Click("Canvas/Lobby/MenuButtons/Men_role"));
    w.StepSeconds(0.5);
    engine::RectTransform* cards = lists[0].first;
    EXPECT_EQ(cards->AnchoredPosition(), engine::Vector2(0, 0));
    // The content's parent is the frame the cards are seen through. Its world rectangle is taken
    // only now, since under a scale of zero it would have no area.
    const engine::Rect frame = engine::RectTransform::Of(cards->Parent())->WorldRect();
    for (const auto& card : w.Panel().AllRole) {
        // Inactive cards are not drawn, so their positions are not checked.
        if (!card->GetGameObject()->ActiveInHierarchy()) continue;
        EXPECT_EQ(card->GetTransform()->LocalPosition(), card->InitPosition);
        const engine::Vector3 at = engine::RectTransform::Of(card->GetGameObject())->WorldCenter();
        // Only the centre has to lie inside the frame, so a card partly cut by the edge still
        // passes.
        EXPECT_TRUE(frame.Contains({at.x, at.y}))
            << card->GetTransform()->Path() << " off its frame";
    }
}

}  // namespace
