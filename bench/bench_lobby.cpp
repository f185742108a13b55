// One lobby frame as the player feels it between battles: the "UIScenes" lobby on the shipped
// assets, on a profile past the guide with two roles that can level up, settled on its stage
// map (the opening animations over), then stepped frame by frame. The other pages are built and
// hidden, as the lobby keeps them. Each iteration is one 60 Hz frame of the whole engine.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lobby/menubutton_control.h"
#include "support/lobby_world.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Lobby : testing_support::LobbyWorld {
    Lobby() : LobbyWorld(ShippedAssets{}) {}
};

// The role tab's red dot counts the roles that can level up.
bool RoleDotSays(int roles) {
    const MainUIManager& menu = testing_support::Menu();
    return menu.role_redpoint && menu.role_redpoint->ActiveSelf() && menu.role_redpoint_text &&
           menu.role_redpoint_text->GetText() == std::to_string(roles);
}

void BM_LobbyFrame(benchmark::State& state) {
    auto lobby = std::make_unique<Lobby>();
    lobby->WriteSave("PlayerDataManage.json", engine::json::Json{{"stage_id", 1005},
                                                                 {"stage_level", 4},
                                                                 {"guideSetp", 2},
                                                                 {"Level", 10},
                                                                 {"Gold", 1000000},
                                                                 {"Diamonds", 10000}}
                                                  .dump());
    lobby->WriteSave("RolesDataManage.json", engine::json::Json{{"RIFLEMAN",
                                                                 {{"type", 1},
                                                                  {"level", 3},
                                                                  {"MaxLevel", 50},
                                                                  {"piece_number", 500},
                                                                  {"is_advanced", 0}}},
                                                                {"SGMAN",
                                                                 {{"type", 2},
                                                                  {"level", 2},
                                                                  {"MaxLevel", 50},
                                                                  {"piece_number", 500},
                                                                  {"is_advanced", 0}}}}
                                                 .dump());
    lobby->OpenLobby();
    lobby->StepSeconds(5);  // settled: the lobby's opening animations are over
    const int errorsBefore = static_cast<int>(engine::Debug::Errors().size());
    const int frameBefore = engine::Time::FrameCount();
    const double timeBefore = engine::Time::TimeSinceLevelLoad();
    for (auto _ : state) lobby->E().Step(kDt);
    // The lobby ran the frames named, on its map page, polling its red dots, and nothing broke.
    const int frames = engine::Time::FrameCount() - frameBefore;
    state.counters["frames"] = frames;
    state.counters["game_s"] = engine::Time::TimeSinceLevelLoad() - timeBefore;
    if (frames != state.iterations()) state.SkipWithError("frames went missing");
    if (engine::SceneManager::ActiveSceneName() != "UIScenes" || !MainUIManager::_MainUIManager)
        state.SkipWithError("the lobby is gone");
    else if (!MenubuttonControl::_MenubuttonControl ||
             MenubuttonControl::_MenubuttonControl->Button_type != MenubuttonType::Men_map)
        state.SkipWithError("the lobby left its map page");
    else if (!RoleDotSays(2))
        state.SkipWithError("the role tab's red dot does not count the two roles");
    if (static_cast<int>(engine::Debug::Errors().size()) != errorsBefore)
        state.SkipWithError("the lobby logged an error");
}
// Ten seconds of a lobby left open.
BENCHMARK(BM_LobbyFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
