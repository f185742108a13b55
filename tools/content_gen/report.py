import sim, sys
video = float(sys.argv[1]) if len(sys.argv) > 1 else 0.5
log = sim.run(verbose=False, video=video)
prev = {t: (1 if sim.ROLES[t][2]==0 else 0) for t in sim.ROLES}; lvl=0
for n, retries, level, ranks, gold, res in log:
    r, dps, need = sim.pressure(n, prev, lvl)
    # a player who never upgrades: every unlocked role at rank 1
    r1 = {t: (1 if prev[t] > 0 else 0) for t in prev}
    q, _, _ = sim.pressure(n, r1, lvl)
    rk = " ".join(f"{prev[t]}" for t in sim.ROLES if prev[t] > 0)
    E = 30 + sum(sim.wave_people(n, i) for i in range(sim.n_waves(n)))
    print(f"{n:2d} E={E:3d} ratio {r:.2f} (no upgrades {q:.2f}) dps {dps:6.0f} need {need:6.0f} lvl {lvl:2d} ranks {rk} gold {gold}  won={res[0]} hp={res[5]:.2f}")
    prev = ranks; lvl = level
