"""A coarse balance model: a player progresses through the ordinary stages with a greedy upgrade policy."""
import random
import sys
from design import *

DT = 0.2
EFF = 0.5
CONTACT = 0.6


def enemy_factor_hp(L):
    if L == 0:
        return 0.25
    if L <= 50:
        return 1.13 ** L
    return 450.73584 * 1.115 ** (L - 50)


def enemy_factor_atk(L):
    if L == 0:
        return 0.25
    if L <= 20:
        return 1.125 ** L
    if L <= 50:
        return 10.545094 * 1.1 ** (L - 20)
    return 184.00569 * 1.075 ** (L - 50)


def boss_factor_hp(L):
    return 1.13 ** L if L <= 50 else 450.73584 * 1.115 ** (L - 50)


def boss_factor_atk(L):
    if L <= 20:
        return 1.125 ** L
    return 10.545094 * 1.1 ** (L - 20)


def gold_mult(L):
    if L <= 50:
        return 1.15 ** L
    return 1.1 ** (L - 50) * 1083.6564


# AoE width (how many enemies one volley reaches in a crowd) per role
AOE = {1: 1.0, 2: 2.0, 3: 2.0, 4: 2.2, 5: 2.5, 6: 2.5, 7: 2.5, 8: 1.0, 9: 1.6}


class Soldier:
    def __init__(self, t, rank, buffs):
        self.t = t
        hpf = buffs.get(1, 1.0)
        self.max = role_hp(t, rank) * hpf
        self.hp = self.max
        w = weapon_row(t, rank)
        atk = w["Attack"] * buffs.get(4, 1.0)
        rate = w["Attack_Rate"] / buffs.get(5, 1.0)
        crit = w["Critical"] * buffs.get(6, 1.0) * 0.001
        n = w["Attack_Number"]
        if t == 1:
            dps = atk * n / rate
        elif t == 2:
            dps = atk * w["SG_Row"] * 0.5 / rate
        elif t == 3:
            dps = atk / rate
            self.aoe = min(n, 3)
        elif t in (4, 5):
            dps = atk * n / rate
        elif t == 6:
            dps = atk / rate
        elif t == 7:
            dps = atk * n / rate
        elif t == 8:
            dps = atk / rate
        else:
            dps = atk / rate
        self.dps = dps * (1 + crit) * EFF
        self.range = w["Range"] if t != 6 else 7.5
        self.aoe = AOE[t] if t != 3 else min(n, 3) * 0.8


def simulate(n, squad_roles, ranks, buffs, seed=1, verbose=False):
    rnd = random.Random(seed)
    L = n - 1
    waves = n_waves(n)
    boss = stage_boss(n)
    schedule = []  # (time, monster id)
    t0 = 0.0
    # opening 30 from wave 0's group, anywhere on the map
    opening = []
    for k in range(30):
        m = rnd.choice(wave_group(n, 0, waves))
        opening.append((m, rnd.uniform(15, 75)))
    spawn_t = 0.0
    boss_time = None
    for i in range(waves):
        p = wave_people(n, i)
        cd = wave_time(n, i) / p
        for k in range(p):
            schedule.append((spawn_t + k * cd, rnd.choice(wave_group(n, i, waves))))
        if boss and i == waves - 1:
            boss_time = spawn_t
        spawn_t += p * cd + wave_wait(n, i, i == waves - 1, boss and i == waves - 1)
    total = 30 + sum(wave_people(n, i) for i in range(waves))
    rescues = sum(wave_salvation(n, i) for i in range(waves))
    # soldiers
    sol = [Soldier(t, ranks[t], buffs) for t in squad_roles]
    heal = sum(ROLE_BUFFS[role_buff(3, ranks[3])][2] for s in sol if s.t == 3) if 3 in squad_roles else 0
    dmg_buff = 1.0
    for s in sol:
        if s.t == 8:
            dmg_buff *= 1 + ROLE_BUFFS[role_buff(8, ranks[8])][2] / 100
    enemies = []  # [hp, atk, rate, speed, walk, dist]

    def add_enemy(m, dist):
        r = MONSTERS[m]
        enemies.append([r[4] * enemy_factor_hp(L), int(int(r[5]) * enemy_factor_atk(L)), r[6], r[10], r[9], dist,
                        r[7]])

    for m, d in opening:
        add_enemy(m, d)
    si = 0
    t = 0.0
    kills = 0
    boss_hp = None
    boss_done = boss == 0
    rescued = 0
    next_rescue = 15.0
    while True:
        t += DT
        while si < len(schedule) and schedule[si][0] <= t:
            add_enemy(schedule[si][1], 55.0)
            si += 1
        if boss and boss_hp is None and boss_time is not None and t >= boss_time:
            b = boss_record(boss)
            boss_hp = b[3] * boss_factor_hp(L)
            boss_atk = int(int(b[4]) * boss_factor_atk(L))
            boss_rate = b[5]
            boss_dist = 55.0
            boss_speed = b[8]
        # rescues
        alive = [s for s in sol if s.hp > 0]
        if not alive:
            return False, t, kills, rescued, 0, len(enemies) + (0 if boss_done else 1)
        if t >= next_rescue and rescued < rescues:
            rescued += 1
            next_rescue = t + 17.0
            sol.append(Soldier(rnd.choice(squad_roles), ranks[rnd.choice(squad_roles)], buffs))
        remaining = total - kills + 30
        for e in enemies:
            sp = e[3] if remaining < 100 else e[4]
            e[5] = max(e[6], e[5] - sp * DT)
        if boss_hp is not None and not boss_done:
            boss_dist = max(3.0, boss_dist - boss_speed * DT)
        # squad fire
        alive = [s for s in sol if s.hp > 0]
        enemies.sort(key=lambda e: e[5])
        for s in alive:
            dmg = s.dps * dmg_buff * DT
            targets = [e for e in enemies if e[5] <= s.range and e[0] > 0]
            if not targets and boss_hp is not None and not boss_done and boss_dist <= s.range:
                boss_hp -= dmg
                continue
            if not targets:
                continue
            width = min(len(targets), s.aoe)
            whole = int(width)
            frac = width - whole
            for k, e in enumerate(targets[:whole + (1 if frac > 0 else 0)]):
                e[0] -= dmg * (1 if k < whole else frac)
        before = len(enemies)
        enemies[:] = [e for e in enemies if e[0] > 0]
        kills += before - len(enemies)
        if boss_hp is not None and not boss_done and boss_hp <= 0:
            boss_done = True
        # enemy bites (only part of those in reach bite at any moment: formation, kiting)
        contact = [e for e in enemies if e[5] <= e[6] + 0.01]
        incoming = sum(e[1] / e[2] for e in contact) * DT * CONTACT
        if boss_hp is not None and not boss_done and boss_dist <= 3.0:
            incoming += boss_atk / boss_rate * DT * 0.8
        if alive:
            per = incoming / len(alive)
            for s in alive:
                s.hp -= per
                if heal:
                    s.hp = min(s.max, s.hp + s.max * heal * 0.01 * DT)
        if si >= len(schedule) and not enemies and boss_done:
            surv = len([s for s in sol if s.hp > 0])
            hp_left = sum(max(0, s.hp) for s in sol) / sum(s.max for s in sol)
            return True, t, kills, rescued, surv, hp_left
        if t > 1200:
            return False, t, kills, rescued, 0, -1


def buffs_at(level, facebook=False):
    b = {}
    for l in range(1, level + 1):
        lb = level_buff(l)
        if lb:
            tp, p = lb
            b[tp] = b.get(tp, 1.0) * (1 + p / 100)
    if facebook:
        b[2] = b.get(2, 1.0) * 1.2
    return b


CHEST_FRAG = {c: (CHESTS[c][1] + CHESTS[c][2] - 1) / 2 for c in CHESTS}
CHEST_UP = {1001: 1002, 1002: 1003, 1003: 1004, 1004: 2004}


def stage_rewards(n):
    return stage_reward_chests(n)


def run(verbose=True, video=0.5, extra=True):
    level, exp = 0, 0
    gold, dia = 0.0, 0
    ranks = {t: (1 if ROLES[t][2] == 0 else 0) for t in ROLES}
    frags = {t: 0.0 for t in ROLES}
    total_retries = 0
    log = []
    for n in range(1, N_STAGES + 1):
        retries = 0
        while True:
            unlocked = [t for t in ROLES if ranks[t] > 0]
            # the squad: one soldier per unlocked role, in unlock order
            order = sorted(unlocked, key=lambda t: ROLES[t][2])
            res = simulate(n, order, ranks, buffs_at(level), seed=n * 7 + retries)
            won, t, kills, resc, surv, hp = res
            L = n - 1
            # gold: kills and coins; exp
            g = 0
            e = 0
            waves = n_waves(n)
            per_g = sum(MONSTERS[m][12] for m in wave_group(n, 0, waves)) / len(wave_group(n, 0, waves))
            g = kills * per_g * gold_mult(L) * 1.25 * buffs_at(level).get(2, 1.0)
            e = kills * 1.3
            if won and stage_boss(n):
                b = boss_record(stage_boss(n))
                g += b[11] * gold_mult(L) * (1 + 10 * 0.2)
                e += b[10]
            mult = 2.0 if n == 1 else (1 + video)
            gold += g * mult
            exp += int(e * mult)
            if extra:
                gold += 0.4 * g  # tasks, sign-in, roulette, events
                for tt in frags:
                    frags[tt] += 0.4
            while level < N_LEVELS and exp >= level_exp(level + 1):
                exp -= level_exp(level + 1)
                level += 1
                for tt in role_unlock_at(level):
                    ranks[tt] = max(ranks[tt], 1)
            if won:
                if retries == 0:
                    for c in stage_rewards(n):
                        cc = CHEST_UP[c] if video >= 0.5 else c
                        f = CHEST_FRAG[cc] * (0.5 + video * 0.5) + CHEST_FRAG[c] * (0.5 - video * 0.5)
                        for tt in frags:
                            frags[tt] += f * CHEST_WEIGHTS[tt] / sum(CHEST_WEIGHTS.values())
                break
            retries += 1
            total_retries += 1
            if retries > 12:
                break
            spend(ranks, frags, gold_ref := [gold], dia)
            gold = gold_ref[0]
        gold_ref = [gold]
        spend(ranks, frags, gold_ref, dia)
        gold = gold_ref[0]
        log.append((n, retries, level, dict(ranks), int(gold), res))
        if verbose:
            rk = " ".join(f"{t}:{ranks[t]}" for t in ROLES if ranks[t] > 0)
            print(f"stage {n:2d} L{n-1:2d} retries {retries} won={res[0]} t={res[1]:.0f}s hp={res[5]:.2f} "
                  f"surv={res[4]} lvl {level:2d} gold {int(gold):8d} ranks {rk}")
    return log


def spend(ranks, frags, gold_ref, dia):
    # greedy: raise the lowest unlocked role while gold and fragments allow
    while True:
        cands = [t for t in ROLES if 0 < ranks[t] < MAX_RANK]
        best = None
        for t in sorted(cands, key=lambda t: ranks[t]):
            p, d, g = role_costs(ranks[t])
            if frags[t] >= p and gold_ref[0] >= g:
                best = (t, p, g)
                break
        if not best:
            return
        t, p, g = best
        frags[t] -= p
        gold_ref[0] -= g
        ranks[t] += 1


if __name__ == "__main__":
    v = float(sys.argv[1]) if len(sys.argv) > 1 else 0.5
    run(video=v)


def pressure(n, ranks, level):
    """squad DPS (with efficiency) over the stage's enemy HP per second of spawning"""
    L = n - 1
    waves = n_waves(n)
    hp = 0
    dur = 0
    for i in range(waves):
        g = wave_group(n, i, waves)
        avg = sum(MONSTERS[m][4] for m in g) / len(g)
        hp += wave_people(n, i) * avg * enemy_factor_hp(L)
        dur += wave_time(n, i) + wave_wait(n, i, i == waves - 1, False)
    b = buffs_at(level)
    order = [t for t in ROLES if ranks[t] > 0]
    dps = sum(Soldier(t, ranks[t], b).dps * min(Soldier(t, ranks[t], b).aoe, 2) for t in order)
    return dps / (hp / dur), dps, hp / dur
