// One battle frame as the player feels it: the real battle scene of stage 1001 with its battle
// screen, past the 3-2-1 countdown and the attribute pop-up, a squad of nine shooting, and 50,
// 200 or 500 enemies of the wave templates chasing and biting it. Enemies and soldiers are kept
// alive and the waves held back, so the crowd stays the size measured; each iteration is one
// 60 Hz frame of the whole engine. Beside it, the navigation crowd's update alone for the same
// agents in the same scene: the floor the battle frame stands on.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/nav/nav_system.h"
#include "support/battle_world.h"

namespace {

using engine::Vector3;

constexpr int64_t kHp = 1'000'000'000'000LL;
constexpr float kDt = 1.0f / 60.0f;

struct Battle : testing_support::BattleWorld {
    std::vector<EnemyControll*> enemies;
    std::string error;  // why the battle could not be set up

    // Damage the enemies took from the squad since they were placed.
    double Dealt() const {
        double dealt = 0;
        for (EnemyControll* e : enemies) dealt += static_cast<double>(kHp - e->enemy_hp);
        return dealt;
    }
    // Heals the squad to full and answers the health it had lost.
    double HealSquad() {
        double lost = 0;
        for (const auto& s : Squad()._soldiers)
            if (s)
                if (auto* pc = s->GetComponent<PlayerControll>()) {
                    lost += static_cast<double>(pc->Max_HP - pc->_hp);
                    pc->_hp = pc->Max_HP;
                }
        return lost;
    }
    // Enemies of the measured crowd still standing where the battle holds them.
    int Standing() const {
        int n = 0;
        for (EnemyControll* e : enemies)
            if (!e->is_death) ++n;
        return n;
    }
    // Both sides fought while measured, and the crowd stayed the size named.
    void CheckFought(benchmark::State& state, double dealt, double taken) const {
        if (dealt <= 0) state.SkipWithError("the squad dealt no damage");
        if (taken <= 0) state.SkipWithError("the squad took no damage");
        if (Standing() != state.range(0)) state.SkipWithError("the crowd did not stay whole");
        if (EnemySpwanManager::_instance->CurrentSceneEnemy.size() != enemies.size())
            state.SkipWithError("the waves added enemies");
    }
};

// The navigation crowd of a battle stepped alone: every enemy's agent heads for the captain
// each frame, as the enemies' own update has it.
struct CrowdAlone {
    engine::NavSystem& nav;
    std::vector<engine::NavMeshAgent*> agents;
    engine::Transform* captain;

    explicit CrowdAlone(Battle& battle)
        : nav(battle.E().GetSystem<engine::NavSystem>()),
          captain(battle.Squad()._captain->GetTransform()) {
        for (EnemyControll* e : battle.enemies)
            if (auto* a = e->_mesh_agent.Get(); a && a->IsActiveAndEnabled()) agents.push_back(a);
    }
    // One frame's update; answers the metres the agents moved.
    double Step() {
        const Vector3 target = captain->Position();
        for (engine::NavMeshAgent* a : agents) a->SetDestination(target);
        nav.OnNavigate();
        double moved = 0;
        for (engine::NavMeshAgent* a : agents) moved += a->Velocity().Magnitude() * kDt;
        return moved;
    }
};

std::unique_ptr<Battle> MakeBattle(int count) {
    auto b = std::make_unique<Battle>();
    b->Launch();
    b->UnlockRoles(9);
    if (!b->LoadBattleScreen(1001) || !b->PastTheStart()) {
        b->error = "the battle did not get past its start";
        return b;
    }
    if (b->Squad()._soldiers.size() < 9) {
        b->error = "the squad is not nine strong";
        return b;
    }
    // The waves stop where they are and their enemies go; the measured crowd comes in a ring
    // around the squad.
    EnemySpwanManager& spawner = *EnemySpwanManager::_instance;
    spawner.StopAllCoroutines();
    spawner.CancelInvoke();
    for (engine::Transform* t : engine::GameObject::Find("Enemy")->GetTransform()->Children())
        engine::Destroy(t->GetGameObject());
    b->Step();
    spawner.CurrentSceneEnemy.clear();
    Vector3 centre = b->Squad()._captain->GetTransform()->Position();
    const int kinds[] = {1001, 1002, 1003, 1004};
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i) * 2.399963f;  // golden angle
        float r = 6 + 24 * std::sqrt(static_cast<float>(i + 1) / static_cast<float>(count));
        Vector3 at = centre + Vector3(r * std::cos(a), 0, r * std::sin(a));
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(at, hit, 4)) continue;
        int id = kinds[i % 4];
        spawner.EnemyPrefab = spawner.GetCreatEnemyObj(id - 1000);
        engine::GameObject* g = engine::Instantiate(
            spawner.EnemyPrefab, hit.position, engine::Quaternion(), spawner.ParentTrans.Get());
        auto* e = g->GetComponent<EnemyControll>();
        e->SetData(id, 0);
        e->enemy_hp = kHp;
        spawner.CurrentSceneEnemy.emplace_back(g);
        b->enemies.push_back(e);
    }
    if (static_cast<int>(b->enemies.size()) != count) {
        b->error = "only " + std::to_string(b->enemies.size()) + " enemies found room";
        return b;
    }
    b->Step(60);  // the crowd closes in
    b->HealSquad();
    return b;
}

void BM_BattleFrame(benchmark::State& state) {
    auto battle = MakeBattle(static_cast<int>(state.range(0)));
    if (!battle->error.empty()) {
        state.SkipWithError(battle->error.c_str());
        return;
    }
    const double dealtBefore = battle->Dealt();
    double taken = 0;
    for (auto _ : state) {
        battle->E().Step(kDt);
        taken += battle->HealSquad();
    }
    const double dealt = battle->Dealt() - dealtBefore;
    state.counters["enemies"] = battle->Standing();
    state.counters["dealt"] = dealt;
    state.counters["taken"] = taken;
    state.counters["squad"] = static_cast<double>(battle->Squad()._soldiers.size());
    battle->CheckFought(state, dealt, taken);
    if (engine::Time::TimeScale() != 1) state.SkipWithError("game time stood still");
}
// Ten seconds of game time each: every soldier fires and every enemy bites several times.
constexpr int kFrames = 600;
BENCHMARK(BM_BattleFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// The same scene and crowd, with only the navigation crowd stepped.
void BM_BattleCrowdAlone(benchmark::State& state) {
    auto battle = MakeBattle(static_cast<int>(state.range(0)));
    if (!battle->error.empty()) {
        state.SkipWithError(battle->error.c_str());
        return;
    }
    CrowdAlone crowd(*battle);
    double moved = 0;
    for (auto _ : state) moved += crowd.Step();
    state.counters["agents"] = static_cast<double>(crowd.agents.size());
    state.counters["moved_m"] = moved;
    if (engine::Time::DeltaTime() <= 0) state.SkipWithError("game time stood still");
    if (crowd.nav.CrowdCount() < state.range(0)) state.SkipWithError("agents left the crowd");
    if (moved <= 0) state.SkipWithError("the crowd did not move");
}
BENCHMARK(BM_BattleCrowdAlone)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// The two above side by side on one core: the battle is set up once and the process forks,
// the parent playing blocks of battle frames and its copy blocks of the crowd's update alone,
// in turns. Each pair of blocks meets the same machine, so their ratio holds still where
// separate runs drift apart with what else the machine is doing.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool ReadAll(int fd, void* to, size_t n) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
        ssize_t got = read(fd, p, n);
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, size_t n) {
    const auto* p = static_cast<const char*>(from);
    while (n > 0) {
        ssize_t put = write(fd, p, n);
        if (put <= 0) return false;
        p += put;
        n -= static_cast<size_t>(put);
    }
    return true;
}

constexpr int kPairBlock = 20;  // frames in each block

// The copy's side: a block of crowd updates for each turn it is given; answers the processor
// time it took and the metres the agents moved.
[[noreturn]] void CrowdTurns(Battle& battle, int turns, int reply) {
    CrowdAlone crowd(battle);
    char go = 0;
    while (ReadAll(turns, &go, 1) && go == 'g') {
        double moved = 0;
        const double t0 = ThreadSeconds();
        for (int i = 0; i < kPairBlock; ++i) moved += crowd.Step();
        const double answer[2] = {ThreadSeconds() - t0, moved};
        if (!WriteAll(reply, answer, sizeof answer)) break;
    }
    _exit(0);
}

void BM_BattleBesideCrowd(benchmark::State& state) {
    auto battle = MakeBattle(static_cast<int>(state.range(0)));
    if (!battle->error.empty()) {
        state.SkipWithError(battle->error.c_str());
        return;
    }
    int turns[2], replies[2];
    if (pipe(turns) != 0 || pipe(replies) != 0) {
        state.SkipWithError("no pipe for the crowd's copy");
        return;
    }
    const pid_t copy = fork();
    if (copy < 0) {
        state.SkipWithError("the crowd's copy could not be made");
        return;
    }
    if (copy == 0) {
        close(turns[1]);
        close(replies[0]);
        CrowdTurns(*battle, turns[0], replies[1]);
    }
    close(turns[0]);
    close(replies[1]);
    // One turn each first, unmeasured: both sides copy the pages they write.
    auto turn = [&](double& crowdSeconds, double& moved) {
        const char go = 'g';
        double answer[2];
        if (!WriteAll(turns[1], &go, 1) || !ReadAll(replies[0], answer, sizeof answer))
            return false;
        crowdSeconds = answer[0];
        moved += answer[1];
        return true;
    };
    const double dealtBefore = battle->Dealt();
    double taken = 0, moved = 0, crowdSeconds = 0;
    bool answered = turn(crowdSeconds, moved);
    for (int i = 0; i < kPairBlock; ++i) battle->E().Step(kDt);
    std::vector<double> ratios, battleFrames, crowdFrames;
    for (auto _ : state) {
        if (!answered) break;
        const double t0 = ThreadSeconds();
        for (int i = 0; i < kPairBlock; ++i) {
            battle->E().Step(kDt);
            taken += battle->HealSquad();
        }
        const double battleSeconds = ThreadSeconds() - t0;
        answered = turn(crowdSeconds, moved);
        battleFrames.push_back(battleSeconds / kPairBlock);
        crowdFrames.push_back(crowdSeconds / kPairBlock);
        ratios.push_back(battleSeconds / crowdSeconds);
        state.SetIterationTime(battleSeconds + crowdSeconds);
    }
    close(turns[1]);
    int status = 0;
    waitpid(copy, &status, 0);
    close(replies[0]);
    if (!answered) {
        state.SkipWithError("the crowd's copy stopped answering");
        return;
    }
    const double dealt = battle->Dealt() - dealtBefore;
    state.counters["battle_ms"] = Median(battleFrames) * 1e3;
    state.counters["crowd_ms"] = Median(crowdFrames) * 1e3;
    state.counters["ratio"] = Median(ratios);
    state.counters["enemies"] = battle->Standing();
    state.counters["moved_m"] = moved;
    battle->CheckFought(state, dealt, taken);
    if (moved <= 0) state.SkipWithError("the crowd did not move");
}
// Thirty pairs of a third of a second of game time each.
BENCHMARK(BM_BattleBesideCrowd)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
