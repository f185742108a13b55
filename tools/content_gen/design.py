"""Numbers and names of the shipped content (shared by the generator and the balance model)."""
import math

N_STAGES = 30
FIRST_STAGE = 1001

# ---------------------------------------------------------------- roles and weapons
# type: (zh, en, unlock player level, HP at rank 1)
ROLES = {
    1: ("突击兵", "Rifleman", 0, 180.0),
    2: ("霰弹兵", "Shotgunner", 0, 240.0),
    3: ("医疗兵", "Medic", 2, 190.0),
    4: ("手雷兵", "Grenadier", 4, 200.0),
    5: ("火箭筒兵", "Bazooka", 6, 200.0),
    6: ("喷火兵", "Flamethrower", 9, 300.0),
    7: ("通信兵", "Signalman", 18, 210.0),
    8: ("指挥兵", "Commander", 15, 260.0),
    9: ("狙击兵", "Sniper", 12, 150.0),
}
WEAPON_TYPE = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8, 9: 9}
# rank-1 weapon: attack, seconds between volleys, range, critical (tenths of a percent)
WEAPON_BASE = {
    1: (18, 0.45, 12.0, 50),
    2: (10, 1.10, 8.0, 40),
    3: (14, 1.00, 10.0, 40),
    4: (30, 1.60, 12.0, 40),
    5: (45, 2.00, 18.0, 40),
    6: (6, 0.25, 8.0, 20),
    7: (16, 3.50, 15.0, 40),
    8: (34, 0.70, 13.0, 60),
    9: (110, 2.20, 24.0, 150),
}
WEAPON_STEM = {1: "突击兵武器", 2: "霰弹兵武器", 3: "医疗兵武器", 4: "手雷兵武器", 5: "火箭筒兵武器",
               6: "喷火兵武器", 7: "通信兵武器", 8: "指挥兵武器", 9: "狙击兵武器"}
MAX_RANK = 100


def stage_of(rank):
    """(advanced 0/1, level within the stage 1..50, weapon rank 1..20)"""
    adv = 1 if rank > 50 else 0
    lvl = rank - 50 * adv
    wr = 1 + (lvl - 1) // 5 + 10 * adv
    return adv, lvl, wr


def role_hp(t, rank):
    adv, lvl, wr = stage_of(rank)
    return round(ROLES[t][3] * 1.055 ** (rank - 1) * (1.15 if adv else 1.0), 1)


def weapon_mult(rank):
    adv, lvl, wr = stage_of(rank)
    return 1.05 ** (rank - 1) * 1.06 ** (wr - 1) * (1.2 if adv else 1.0)


def attack_number(t, wr):
    if t == 1:
        return [1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5][wr - 1]
    if t == 3:
        return 2 + (wr - 1) // 3
    if t in (4, 5):
        return 1 + (wr - 1) // 4
    if t == 7:
        return 6 + (wr - 1) // 3
    return 1


def weapon_row(t, rank):
    atk1, rate1, rng, crit1 = WEAPON_BASE[t]
    adv, lvl, wr = stage_of(rank)
    attack = max(1, round(atk1 * weapon_mult(rank)))
    rate = round(rate1 * 0.985 ** (wr - 1), 3)
    crit = float(crit1 + 4 * (wr - 1))
    row = {
        "Attack": attack,
        "Attack_Rate": rate,
        "Range": rng + (1.0 if adv else 0.0),
        "Attack_Number": attack_number(t, wr),
        "Critical": crit,
        "Retreat": 0.5,
        "Blast": 0.0,
        "PierceThroughNumber": 0,
        "SG_Range": 0.0,
        "SG_Row": 0,
    }
    if t == 2:
        row["SG_Row"] = min(8, 3 + (wr - 1) // 3)
        row["SG_Range"] = float(50 + 2 * wr)
    if t == 4:
        row["Blast"] = 5.0
    if t == 5:
        row["Blast"] = round(3.0 + 0.2 * wr, 1)
    if t == 9:
        row["PierceThroughNumber"] = 2 + (wr - 1) // 3
    return row


def role_costs(rank):
    """(fragments, diamonds, gold) that leaving this rank costs."""
    adv, lvl, wr = stage_of(rank)
    if rank == MAX_RANK:
        return 0, 0, 0
    gold = 50 * 1.16 ** (rank - 1)
    if rank == 50:
        return 30, 100, sig(gold * 6)
    if adv:
        pieces = 6 + (rank - 51) // 10
    else:
        pieces = 1 + (rank - 1) // 8
    dia = 0
    if lvl % 10 == 0:
        dia = (lvl // 10) * (10 if not adv else 30)
    return pieces, dia, sig(gold)


def sig(x, digits=2):
    """Round to a price-like value (two significant digits, at least whole numbers)."""
    x = float(x)
    if x < 100:
        return int(round(x))
    e = int(math.floor(math.log10(x))) - (digits - 1)
    return int(round(x / 10 ** e) * 10 ** e)


# role buffs (squad-wide): medic heals, commander raises damage
def role_buff(t, rank):
    adv, lvl, wr = stage_of(rank)
    if t == 3:
        return 8003 if adv else (8002 if lvl > 30 else 8001)
    if t == 8:
        return 8013 if adv else (8012 if lvl > 30 else 8011)
    return 0


# ---------------------------------------------------------------- buffs
# id: (type, uptype, number, zh name, en name)
BUFF_TYPES = {1: ("生命", "Health"), 2: ("金币", "Gold"), 4: ("攻击", "Attack"), 5: ("攻速", "Fire rate"),
              6: ("暴击", "Critical")}
ROLE_BUFFS = {
    8001: (7, 1, 1), 8002: (7, 1, 2), 8003: (7, 1, 3),
    8011: (4, 1, 8), 8012: (4, 1, 12), 8013: (4, 1, 16),
}
FACEBOOK_BUFF = (9001, 2, 1, 20)  # id, type UP_GOLD, percent, 20 %

# ---------------------------------------------------------------- player levels
N_LEVELS = 40


def level_exp(level):
    return int(round(30 + 18 * (level - 1) + 2 * (level - 1) ** 2))


# level -> buff (type, percent) for levels without a role unlock
LEVEL_BUFF_CYCLE = [(1, 5), (4, 5), (2, 10), (5, 4), (6, 10)]


def role_unlock_at(level):
    return [t for t, r in ROLES.items() if r[2] == level and level > 0]


def level_buff(level):
    """(type, percent) for a level that unlocks no role, else None."""
    if role_unlock_at(level):
        return None
    k = sum(1 for l in range(1, level) if not role_unlock_at(l))
    t, p = LEVEL_BUFF_CYCLE[k % len(LEVEL_BUFF_CYCLE)]
    if level >= 20:
        p = p * 3 // 2 if t != 5 else p + 2
    return t, p


# ---------------------------------------------------------------- monsters
# id: (type, key, zh, en, HP, Attack, Attack_Rate, Range, Run_Range, Speed, Run_Speed, Exp, Gold, Size, Drop_Gold)
MONSTERS = {
    1001: (1, 1, "普通僵尸", "Walker", 60, 6.0, 2.0, 1.8, 14.0, 1.5, 3.0, 1.0, 3, 1.0, "1|25|0.5|2"),
    1002: (2, 2, "利爪僵尸", "Clawer", 55, 10.0, 1.8, 1.8, 14.0, 1.6, 3.2, 1.0, 4, 1.0, "1|25|0.5|2"),
    1003: (3, 3, "疾行僵尸", "Runner", 45, 6.0, 1.5, 1.6, 16.0, 2.5, 5.0, 1.0, 3, 0.9, "1|25|0.5|2"),
    1004: (4, 4, "壮汉僵尸", "Brute", 150, 9.0, 2.2, 2.0, 14.0, 1.2, 2.4, 2.0, 6, 1.3, "1.2|30|0.5|2"),
    1005: (5, 5, "猎犬僵尸", "Hound", 70, 8.0, 1.2, 1.6, 18.0, 3.0, 6.0, 2.0, 5, 0.9, "1|30|0.5|2"),
    1006: (6, 6, "巨人僵尸", "Giant", 400, 16.0, 2.5, 2.5, 14.0, 1.0, 2.0, 4.0, 12, 1.6, "1.5|40|0.4|3"),
    1007: (7, 7, "狂暴僵尸", "Berserker", 120, 18.0, 1.6, 1.8, 16.0, 1.8, 4.0, 3.0, 9, 1.2, "1.2|35|0.5|2"),
    1008: (8, 8, "变异僵尸", "Mutant", 300, 16.0, 1.5, 2.2, 18.0, 2.0, 4.5, 5.0, 15, 1.4, "1.5|40|0.4|3"),
}
MONSTER_UNLOCK = {1001: 1, 1003: 3, 1002: 4, 1004: 6, 1005: 8, 1007: 11, 1006: 13, 1008: 19}

# bosses: id: (key, zh, en, HP, Attack, Attack_Rate, Range, Run_Range, Speed, Run_Speed, Exp, Gold)
BOSSES = {
    9001: (101, "屠夫", "Butcher", 2000, 22.0, 2.0, 3.0, 20.0, 1.5, 3.0, 60.0, 100),
    9002: (102, "铁锤", "Hammer", 3600, 26.0, 2.0, 3.2, 20.0, 1.5, 3.0, 70.0, 120),
    9003: (103, "撕裂者", "Ripper", 4800, 30.0, 1.8, 3.0, 22.0, 1.7, 3.4, 80.0, 140),
    9004: (104, "重装屠夫", "Armoured Butcher", 5400, 28.0, 2.0, 3.5, 22.0, 1.4, 2.8, 90.0, 160),
    9005: (105, "腐化巨兽", "Rot Behemoth", 6000, 30.0, 2.0, 3.8, 24.0, 1.4, 2.8, 100.0, 180),
    9006: (106, "疾风", "Gale", 2600, 22.0, 1.8, 3.0, 22.0, 1.6, 3.2, 70.0, 120),
    9007: (107, "跳跃者", "Leaper", 4200, 30.0, 2.0, 3.0, 24.0, 1.5, 3.0, 80.0, 140),
    9008: (108, "投弹手", "Bomber", 5200, 34.0, 2.2, 3.5, 30.0, 1.3, 2.6, 90.0, 160),
    9009: (109, "毒液", "Venom", 5600, 30.0, 2.2, 3.5, 30.0, 1.3, 2.6, 100.0, 180),
    9010: (110, "召唤者", "Summoner", 5000, 26.0, 2.0, 3.0, 30.0, 1.3, 2.6, 120.0, 200),
}
# records of later bosses that the boss behaviours create by fixed id (brother and clone)
LATER_BOSS_RECORDS = {
    9106: (116, "横扫者", "Sweeper", 4900, 30.0, 2.0, 3.5, 36.0, 1.5, 3.0, 90.0, 150),
    9107: (117, "狂怒兄弟", "Rage Brother", 2800, 30.0, 2.0, 3.2, 24.0, 1.6, 3.2, 85.0, 140),
    9108: (118, "投掷兄弟", "Thrower Brother", 2600, 28.0, 2.0, 25.0, 35.0, 1.6, 3.4, 80.0, 140),
    9109: (119, "分裂体", "Splitter", 5600, 34.0, 2.0, 3.2, 24.0, 1.5, 3.0, 100.0, 180),
}
BOSS_DROP = "1.5|100|0.2|10"

BOSS_ORDER = [9001, 9006, 9002, 9007, 9003, 9008, 9004, 9009, 9005, 9010]
# later bosses by the number of the ordinary stage that brings each; each block below adds its own
LATER_STAGE_BOSSES = {}

# ---- bosses 122-124: the bosses whose clips strike (leap and flames, slam/chop/rush, shell and copy)
CLIP_EVENT_BOSSES = {
    9112: (122, "烈焰跃者", "Flame Leaper", 5000, 24.0, 2.0, 3.2, 22.0, 1.5, 3.0, 90.0, 160),
    9113: (123, "狂斩者", "Cleaver", 5400, 24.0, 2.0, 3.5, 22.0, 1.5, 3.0, 95.0, 170),
    9114: (124, "炮手母体", "Brood Gunner", 5600, 22.0, 2.0, 3.5, 24.0, 1.4, 2.8, 100.0, 180),
}
BOSSES.update(CLIP_EVENT_BOSSES)
LATER_STAGE_BOSSES.update({17: 9112, 20: 9113, 23: 9114})
# ---- end of bosses 122-124


# later bosses on the last wave of stages between the every-third ones; 117 brings 118 along
LATER_STAGE_BOSSES.update({16: 9106, 19: 9107, 22: 9109})

# ---- the older boss controller: kind 111, whose template carries it, brought by stage 26. It
# loses one health a hit whatever the damage, so its record's health is a count of hits.
OLDER_CONTROLLER_BOSSES = {
    9011: (111, "老屠夫", "Old Butcher", 30, 28.0, 2.0, 3.2, 22.0, 1.5, 3.0, 95.0, 170),
}
BOSSES.update(OLDER_CONTROLLER_BOSSES)
LATER_STAGE_BOSSES.update({26: 9011})
# ---- end of the older boss controller

# ---- bosses 120 and 121: the diver and charger, the shield and wall raiser
DIVE_AND_WALL_BOSSES = {
    9110: (120, "俯冲者", "Diver", 5200, 26.0, 2.0, 3.4, 24.0, 1.5, 3.0, 95.0, 170),
    9111: (121, "筑墙者", "Wallbuilder", 5400, 26.0, 2.0, 3.4, 24.0, 1.5, 3.0, 100.0, 180),
}
BOSSES.update(DIVE_AND_WALL_BOSSES)
LATER_STAGE_BOSSES.update({25: 9110, 28: 9111})
# ---- end of bosses 120 and 121


def stage_boss(n):
    if n in LATER_STAGE_BOSSES:
        return LATER_STAGE_BOSSES[n]
    return BOSS_ORDER[n // 3 - 1] if n % 3 == 0 else 0


def boss_record(mid):
    return BOSSES[mid] if mid in BOSSES else LATER_BOSS_RECORDS[mid]


# ---------------------------------------------------------------- stages
def n_waves(n):
    return 3 if n <= 5 else 4 if n <= 14 else 5 if n <= 24 else 6


def wave_base(n):
    if n <= 5:
        return 4 + 1.6 * n
    if n <= 10:
        return 6 + 1.2 * n
    return 18 + 1.0 * (n - 10) if n <= 20 else 28 + 0.6 * (n - 20)


def wave_people(n, i):
    return int(round(wave_base(n) * (1 + 0.1 * i)))


def wave_time(n, i):
    return int(round(wave_people(n, i) * max(1.2, 2.0 - 0.027 * n)))


def wave_wait(n, i, last, boss_wave):
    if last:
        return 3.0
    return 8.0 if boss_wave else 6.0


def wave_salvation(n, i):
    if i == 0:
        return 1 if n == 1 else 0
    return 1


def monster_pool(n):
    return [m for m, s in MONSTER_UNLOCK.items() if n >= s]


def wave_group(n, i, waves):
    pool = monster_pool(n)
    group = [1001, 1001]
    others = [m for m in pool if m != 1001]
    light = [m for m in others if m in (1002, 1003, 1005)]
    heavy = [m for m in others if m in (1004, 1006, 1007, 1008)]
    group += light
    # heavier kinds join in the later waves of a stage
    if i >= waves // 2:
        group += heavy
    else:
        group += heavy[:1]
    if n == 1:
        group = [1001]
    return group


def stage_map(n):
    return 1 + ((n - 1) // 6) % 5


MAP_BRIGHT = {1: [1, 1, 1, 2, 1, 2], 2: [1, 2, 1, 2, 2, 2], 3: [3, 3, 4, 3, 3, 4], 4: [2, 1, 2, 2, 1, 2],
              5: [3, 4, 3, 4, 4, 4]}
MAP_BGM = {1: 4, 2: 5, 3: 6, 4: 7, 5: 8}
DEGREES = [0, 0, 90, 0, 270, 0]


def stage_reward_chests(n):
    tier = (n - 1) // 10
    if stage_boss(n):
        return [[1001, 1002, 1003], [1002, 1003, 1004], [1002, 1003, 1004]][tier]
    return [[1001, 1001, 1002], [1001, 1002, 1003], [1002, 1003, 1003]][tier]


# chests: id: (rank, min fragments, max fragments (exclusive), seconds to open, raised chest, zh, en)
CHESTS = {
    1001: (1, 3, 6, 0, 1002, "普通宝箱", "Common Chest"),
    1002: (2, 6, 11, 900, 1003, "精美宝箱", "Fine Chest"),
    1003: (3, 12, 20, 3600, 1004, "稀有宝箱", "Rare Chest"),
    1004: (4, 25, 40, 10800, 2004, "史诗宝箱", "Epic Chest"),
    2004: (4, 40, 60, 14400, 2004, "史诗宝箱", "Epic Chest"),
}
CHEST_WEIGHTS = {1: 14, 2: 14, 3: 12, 4: 12, 5: 10, 6: 10, 7: 9, 8: 9, 9: 10}
