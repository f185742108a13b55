// `squad play` grows the squad between battles: on a profile with fragments, gold and diamonds
// the autopilot levels a role up and advances one at its top rank through the role page, and
// the saves show what was bought and paid; the guide's last step opens the player level panel,
// which the autopilot closes.

#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {
using Roles = testing_support::SquadRun;

Json Role(int type, int level, int pieces) {
    return Json{{"type", type},
                {"level", level},
                {"MaxLevel", 50},
                {"piece_number", pieces},
                {"is_advanced", 0}};
}
}  // namespace

TEST_F(Roles, TheAutopilotLevelsUpAndAdvancesWhatItCanPay) {
    // Shotgunner 3 -> 5 costs 67 + 78 gold and a fragment each; the rifleman's advance at 50
    // costs 430000 gold, 100 diamonds and 30 fragments.
    WriteSave("PlayerDataManage.json", Json{{"Level", 1},
                                            {"stage_id", 1003},
                                            {"stage_level", 2},
                                            {"guideSetp", 2},
                                            {"Gold", 430000 + 67 + 78 + 10},
                                            {"Diamonds", 100}});
    WriteSave("RolesDataManage.json",
              Json{{"RIFLEMAN", Role(1, 50, 30)}, {"SGMAN", Role(2, 3, 2)}});
    GiftsTaken();
    Outcome r = Squad("--battles 0");
    EXPECT_TRUE(r.Has("tap the roles tab")) << r.out;
    EXPECT_TRUE(r.Has("tap the Shotgunner card")) << r.out;
    EXPECT_TRUE(r.Has("bought level 4 of Shotgunner for 67 gold, 0 diamonds, 1 fragment\n"))
        << r.out;
    EXPECT_TRUE(r.Has("bought level 5 of Shotgunner for 78 gold, 0 diamonds, 1 fragment\n"))
        << r.out;
    EXPECT_TRUE(r.Has("advanced Rifleman for 430000 gold, 100 diamonds, 30 fragments")) << r.out;
    EXPECT_TRUE(r.Has("tap the map tab, leaving the roles")) << r.out;
    const Json roles = Save("RolesDataManage.json");
    EXPECT_EQ(roles.at("SGMAN").at("level"), 5);
    EXPECT_EQ(roles.at("SGMAN").at("piece_number"), 0);
    EXPECT_EQ(roles.at("RIFLEMAN").at("is_advanced"), 1);
    EXPECT_EQ(roles.at("RIFLEMAN").at("level"), 1);
    EXPECT_EQ(roles.at("RIFLEMAN").at("piece_number"), 0);
    const Json profile = Save("PlayerDataManage.json");
    // The prepared balance with what the run took in (the day's sign-in, the shop's free
    // diamonds) and spent.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    EXPECT_EQ(profile.at("Gold").get<long long>(), 430000 + 67 + 78 + 10 + ledger.gold) << r.out;
    EXPECT_EQ(profile.at("Diamonds").get<long long>(), 100 + ledger.diamonds) << r.out;
}

TEST_F(Roles, TheGuidesLastStepOpensThePlayerLevelPanelAndItsCloseReturns) {
    Outcome r = Squad("--battles 0");
    // The guided battle's rewards are told when the lobby is back.
    const size_t lobby = r.out.rfind("rewards: ");
    ASSERT_NE(lobby, std::string::npos) << r.out;
    const std::string after = r.out.substr(lobby);
    const size_t close = after.find("tap close on the player level panel");
    ASSERT_NE(close, std::string::npos) << after;
    EXPECT_LT(after.rfind("tap the guide's dialogue", close), close) << after;
    EXPECT_EQ(Count(after, "tap close on the player level panel"), 1) << after;
    EXPECT_TRUE(Save("PlayerDataManage.json").at("is_ComeLevelLayer").get<bool>());
}
