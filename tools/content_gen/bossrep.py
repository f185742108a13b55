import sim
log = sim.run(verbose=False)
prev = {t: (1 if sim.ROLES[t][2]==0 else 0) for t in sim.ROLES}; lvl=0
for n, retries, level, ranks, gold, res in log:
    r, dps, need = sim.pressure(n, prev, lvl)
    b = sim.stage_boss(n)
    if b:
        B = sim.boss_record(b); L = n-1
        hp = B[3]*sim.boss_factor_hp(L); atk = int(int(B[4])*sim.boss_factor_atk(L))
        # soldier HP of the strongest role
        sh = max(sim.role_hp(t, prev[t]) for t in prev if prev[t]>0) * sim.buffs_at(lvl).get(1,1)
        print(f"stage {n} boss {b} hp {hp:.0f} kill {hp/dps:.0f}s atk {atk} per 2s vs soldier hp {sh:.0f} ({sh/atk:.1f} hits)  ratio {r:.2f}")
    prev = ranks; lvl = level
