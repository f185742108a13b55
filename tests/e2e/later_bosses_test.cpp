// `squad play` on the stages whose last wave brings boss 116, the brothers 117 and 118, bosses
// 119, 120 and 121 and the older controller's boss 111: each boss arrives and dies in the
// transcript and the battle is won.
#include "support/squad_run.h"

namespace testing_support {
namespace {

class LaterBossPlay : public SquadRun {
  protected:
    // A player who kept pace up to that stage: every role unlocked and levelled.
    void SquadAt(int stage, int roleLevel) const {
        ProfileAt(stage, 20);
        const char* names[] = {"RIFLEMAN", "SGMAN",     "MEDIC",     "GRENADIER", "BAZOOKA",
                               "FIREBAT",  "DOGROBBER", "COMMANDER", "SNIPER"};
        engine::json::Json roles = engine::json::Json::object();
        for (int t = 1; t <= 9; ++t)
            roles[names[t - 1]] = engine::json::Json{{"type", t},
                                                     {"level", roleLevel},
                                                     {"MaxLevel", 50},
                                                     {"piece_number", 0},
                                                     {"is_advanced", 0}};
        WriteSave("RolesDataManage.json", roles);
    }
};

TEST_F(LaterBossPlay, EachLaterBossArrivesAndDies) {
    const struct {
        int stage;
        std::vector<std::string> bosses;
    } rows[] = {
        {1016, {"Sweeper"}},     {1019, {"Rage Brother", "Rage Brother (the thrower)"}},
        {1022, {"Splitter"}},    {1025, {"Diver"}},
        {1026, {"Old Butcher"}},  // the older boss controller
        {1028, {"Wallbuilder"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        SquadAt(row.stage, 30);
        const std::string stage = std::to_string(row.stage);
        Outcome r = Squad("--battles 1 --seed 7 --stage " + stage);
        EXPECT_TRUE(r.Has("battle on stage " + stage)) << r.out;
        for (const std::string& boss : row.bosses) {
            EXPECT_TRUE(r.Has("boss arrives: " + boss + " with ")) << r.out;
            EXPECT_TRUE(r.Has("boss dies: " + boss + "\n")) << r.out;
        }
        EXPECT_TRUE(r.Has("victory on stage " + stage)) << r.out;
    }
}

}  // namespace
}  // namespace testing_support
