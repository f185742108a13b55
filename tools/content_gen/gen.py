"""Writes the shipped configuration tables and localisation files from design.py."""
import json
import math
import os
import sys

from design import *
from texts import UI

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
JSON_DIR = os.path.join(OUT, "Resources", "Json")
STREAM_DIR = os.path.join(OUT, "StreamingAssets")

TEXT_ROWS = []  # (Type, KEY, zh, en)


def text(section, key, zh, en):
    TEXT_ROWS.append((section, key, zh, en))


def write_table(name, root, records):
    os.makedirs(JSON_DIR, exist_ok=True)
    path = os.path.join(JSON_DIR, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n  \"%s\": [\n" % root)
        for i, r in enumerate(records):
            f.write("    " + json.dumps(r, ensure_ascii=False, separators=(", ", ": ")))
            f.write(",\n" if i + 1 < len(records) else "\n")
        f.write("  ]\n}\n")


def fnum(x):
    """A decimal number for a compound column: shortest form, no trailing zeros."""
    if float(x).is_integer():
        return str(int(x))
    return ("%.3f" % x).rstrip("0").rstrip(".")


def plist(values):
    return "|".join(fnum(v) for v in values)


def records(rows):
    return ";".join("|".join(fnum(v) for v in row) for row in rows)


def gold_scale(L):
    return 1.15 ** L


# ================================================================ stages
STAGE_NAMES = [
    ("废弃街区", "Abandoned Block"), ("加油站", "Gas Station"), ("屠夫的巢穴", "Butcher's Den"),
    ("商业街", "High Street"), ("地铁入口", "Subway Entrance"), ("疾风来袭", "Gale Strikes"),
    ("旧工厂", "Old Factory"), ("仓储区", "Warehouses"), ("铁锤工坊", "Hammer's Workshop"),
    ("化工厂", "Chemical Plant"), ("货运站", "Freight Yard"), ("跳跃者的领地", "Leaper's Yard"),
    ("雪原哨所", "Snowfield Outpost"), ("冰封公路", "Frozen Highway"), ("撕裂者山谷", "Ripper Valley"),
    ("雪山隧道", "Mountain Tunnel"), ("林场", "Lumber Camp"), ("投弹手据点", "Bomber's Stronghold"),
    ("港口码头", "Harbour Docks"), ("集装箱区", "Container Yard"), ("重装屠夫", "Armoured Butcher"),
    ("灯塔", "Lighthouse"), ("渔村", "Fishing Village"), ("毒液沼泽", "Venom Marsh"),
    ("前线营地", "Frontline Camp"), ("雷达站", "Radar Station"), ("巨兽降临", "Behemoth's Arrival"),
    ("弹药库", "Ammo Depot"), ("指挥中心", "Command Centre"), ("最终防线", "The Last Line"),
]
STAGE_FLAVOUR = [
    ("僵尸占领了城市边缘，清理这片街区。", "Zombies hold the edge of town. Clear the block."),
    ("守住加油站，别让尸群靠近油罐。", "Hold the gas station and keep the horde off the tanks."),
    ("屠夫在巢穴中等待着你的小队。", "The Butcher waits for your squad in his den."),
    ("商业街上到处都是游荡的僵尸。", "The high street crawls with zombies."),
    ("尸群正从地铁口涌出。", "The horde pours out of the subway."),
    ("疾风速度惊人，小心它的冲刺。", "Gale is fast; beware its sprints."),
    ("旧工厂里藏着大批僵尸。", "A large horde hides in the old factory."),
    ("在仓储区搜寻幸存的士兵。", "Search the warehouses for surviving soldiers."),
    ("铁锤守卫着它的工坊。", "The Hammer guards its workshop."),
    ("化工厂的泄漏让僵尸更加疯狂。", "The chemical leak drives the zombies wild."),
    ("夺回货运站，打通补给线。", "Retake the freight yard and open the supply line."),
    ("跳跃者会从天而降，分散站位！", "The Leaper drops from the sky: spread out!"),
    ("风雪中的哨所需要支援。", "The snowbound outpost needs help."),
    ("冰封的公路上尸群成群结队。", "Hordes roam the frozen highway."),
    ("撕裂者潜伏在山谷深处。", "The Ripper lurks deep in the valley."),
    ("穿过隧道，当心两侧的伏击。", "Cross the tunnel and watch for ambushes."),
    ("林场里到处是巨型僵尸。", "Giant zombies stalk the lumber camp."),
    ("投弹手会向你的位置投掷炸弹。", "The Bomber lobs bombs at your position."),
    ("港口被尸群包围了。", "The harbour is surrounded."),
    ("在集装箱迷宫中杀出一条血路。", "Fight your way through the container maze."),
    ("重装屠夫皮糙肉厚，集中火力！", "The Armoured Butcher is tough: focus fire!"),
    ("守住灯塔，等待黎明。", "Hold the lighthouse until dawn."),
    ("营救被困在渔村的士兵。", "Rescue the soldiers trapped in the village."),
    ("毒液的毒弹会让士兵减速。", "Venom's shells slow your soldiers."),
    ("前线营地告急！", "The frontline camp is under attack!"),
    ("夺回雷达站，恢复通讯。", "Retake the radar station and restore contact."),
    ("腐化巨兽正在逼近。", "The Rot Behemoth approaches."),
    ("保护弹药库不被摧毁。", "Protect the ammo depot."),
    ("指挥中心是最后的据点。", "The command centre is our last stronghold."),
    ("召唤者率领尸潮发起总攻，守住最终防线！", "The Summoner leads the final assault. Hold the line!"),
]


def stage_waves(n):
    waves = n_waves(n)
    boss = stage_boss(n)
    rows = []
    groups = []
    for i in range(waves):
        last = i == waves - 1
        is_boss = 1 if (boss and last) else 0
        rows.append((wave_people(n, i), wave_salvation(n, i), is_boss, wave_time(n, i),
                     wave_wait(n, i, last, is_boss)))
        groups.append(wave_group(n, i, waves))
    return rows, groups


def stage_stars(n, rows):
    E = 30 + sum(r[0] for r in rows)
    B = 1 if stage_boss(n) else 0
    R = sum(r[1] for r in rows)
    roles = expected_roles(n)
    s1 = int(E * 0.9) + 500 * B
    s2 = E + 500 * B + 200 * ((R + 1) // 2) + 80 * ((roles + 1) // 2)
    s3 = E + 500 * B + 200 * R + 80 * (R + roles) - 80
    return [s1, s2, s3]


def expected_roles(n):
    """Roles a player who keeps pace owns when reaching stage n (player level about 0.72 n)."""
    level = 0 if n == 1 else int(round(0.72 * n + 0.5))
    return sum(1 for t in ROLES if ROLES[t][2] <= level)


def stage_tier(n):
    return (n - 1) // 5


def stage_tasks(n):
    t = stage_tier(n)
    base = 100 * (t + 1)
    ids = [base + 1, base + 2, base + 3, base + 4, base + (5 if n % 2 else 6), base + 9]
    if n >= 3:  # a boss is within reach from the third stage on
        ids.insert(5, base + 7)
    if n >= 7:  # special stages open once the sixth stage is cleared
        ids.append(base + 8)
    return ids


def stages():
    recs = []
    for n in range(1, N_STAGES + 1):
        sid = FIRST_STAGE + n - 1
        rows, groups = stage_waves(n)
        m = stage_map(n)
        k = (n - 1) % 6
        recs.append({
            "ID": sid,
            "Type": m,
            "Brightness": MAP_BRIGHT[m][k],
            "Degrees": DEGREES[k] if n > 1 else 0,
            "BGMIndex": 3 if n == 1 else MAP_BGM[m],
            "Time": records(rows),
            "Monster_Type": ";".join(plist(g) for g in groups),
            "BOSS": stage_boss(n),
            "Event": plist([2000 + n]),
            "Task": plist(stage_tasks(n)),
            "Reward": plist(stage_reward_chests(n)),
            "StarScore": plist(stage_stars(n, rows)),
        })
        zh, en = STAGE_NAMES[n - 1]
        fz, fe = STAGE_FLAVOUR[n - 1]
        waves = len(rows)
        desc_zh = "%s共%d波敌人。" % (fz, waves)
        desc_en = "%s %d waves." % (fe, waves)
        if stage_boss(n):
            b = boss_record(stage_boss(n))
            desc_zh += "BOSS：%s。" % b[1]
            desc_en += " Boss: %s." % b[2]
        text("关卡文本", "关卡%d名称" % sid, "%d. %s" % (n, zh), "%d. %s" % (n, en))
        text("关卡文本", "关卡%d描述" % sid, desc_zh, desc_en)
    write_table("stageData_CH_an", "stageData", recs)
    return recs


# ================================================================ special stages
def special_stages():
    recs = []
    for n in range(1, N_STAGES + 1):
        sid = FIRST_STAGE + n - 1
        pool = monster_pool(n)
        weights = {1001: 40, 1002: 15, 1003: 15, 1004: 10, 1005: 10, 1006: 5, 1007: 8, 1008: 5}
        mons = [(m, weights[m]) for m in sorted(pool)]
        seen = [b for b in BOSS_ORDER[: max(2, n // 3)]]
        seen += [b for s, b in sorted(LATER_STAGE_BOSSES.items()) if n >= s]
        bosses = [(b, 10) for b in seen]
        tier = (n - 1) // 10
        recs.append({
            "ID": sid,
            "Type": stage_map(n),
            "Brightness": MAP_BRIGHT[stage_map(n)][(n - 1) % 6],
            "Degrees": 0,
            "Time": plist([30, 45]),
            "DelayTime": plist([5, 8]),
            "Number": plist([10 + n // 3, 16 + n // 2]),
            "Monster_Type": records(mons),
            "BOSS_type": records(bosses),
            "Reward": plist([[10, 15, 25], [15, 20, 35], [20, 30, 50]][tier]),
            "StarScore": plist([[150, 400, 800], [200, 500, 1000], [250, 600, 1200]][tier]),
        })
    write_table("specialStageData", "specialStageData", recs)
    text("随机关卡文本", "随机关卡名称", "随机关卡", "Random Stage")
    text("随机关卡文本", "生存关卡", "生存模式：尽可能多地消灭僵尸，坚持得越久奖励越多。",
         "Survival: kill as many zombies as you can. The longer you last, the better the reward.")
    text("随机关卡文本", "BOSS关卡", "BOSS模式：一个接一个的BOSS，击败越多奖励越多。",
         "Boss rush: one boss after another. The more you defeat, the better the reward.")
    return recs


# ================================================================ challenge
DIFFICULTY = {
    1: {"hp": (4.0, 12.0), "atk": (3.5, 9.0), "gold": (5.0, 10.0), "medal": (2, 7), "people": (8, 14),
        "bosses": [9001, 9006, 9002], "mons": [1001, 1002, 1003, 1004, 1005]},
    2: {"hp": (12.0, 32.0), "atk": (9.0, 22.0), "gold": (12.0, 25.0), "medal": (5, 12), "people": (10, 16),
        "bosses": [9007, 9003, 9008], "mons": [1002, 1003, 1004, 1005, 1007, 1006]},
    3: {"hp": (32.0, 85.0), "atk": (22.0, 50.0), "gold": (30.0, 60.0), "medal": (10, 25), "people": (12, 18),
        "bosses": [9004, 9009, 9005, 9010], "mons": [1004, 1005, 1006, 1007, 1008]},
}
CHALLENGE_LEVELS = 15


def geo(a, b, k, n):
    return a * (b / a) ** (k / (n - 1))


def challenge():
    recs = []
    for d, cfg in DIFFICULTY.items():
        for lvl in range(1, CHALLENGE_LEVELS + 1):
            k = lvl - 1
            n_w = 2 if lvl < 10 else 3
            boss_count = 2 if lvl == 15 else (1 if lvl % 5 == 0 else 0)
            rows = []
            groups = []
            bgroups = []
            p0 = cfg["people"][0] + (cfg["people"][1] - cfg["people"][0]) * k // (CHALLENGE_LEVELS - 1)
            for i in range(n_w):
                last = i == n_w - 1
                p = p0 + 2 * i
                rows.append((p, 1 if i > 0 or lvl % 3 == 0 else 0, boss_count if last else 0,
                             int(round(p * 1.3)), 3.0 if last else 4.0))
                mons = cfg["mons"]
                g = [mons[0], mons[0]] + mons[1: 2 + (k * (len(mons) - 1)) // (CHALLENGE_LEVELS - 1)]
                groups.append(g)
                bgroups.append(cfg["bosses"])
            m = 1 + (d + lvl) % 5
            recs.append({
                "ID": d * 1000 + lvl,
                "Difficulty": d,
                "Level": lvl,
                "Type": m,
                "Brightness": 2 if d == 3 else (1 if lvl % 2 else 3),
                "Degrees": 0,
                "BGMIndex": 4 + (d + lvl) % 5,
                "Time": records(rows),
                "Monster_Type": ";".join(plist(g) for g in groups),
                "BOSS_type": ";".join(plist(g) for g in bgroups),
                "HP_multiple": round(geo(*cfg["hp"], k, CHALLENGE_LEVELS), 2),
                "Attack_multiple": round(geo(*cfg["atk"], k, CHALLENGE_LEVELS), 2),
                "Gold_multiple": round(geo(*cfg["gold"], k, CHALLENGE_LEVELS), 2),
                "Reward": int(round(cfg["medal"][0] + (cfg["medal"][1] - cfg["medal"][0]) * k /
                                    (CHALLENGE_LEVELS - 1))),
            })
    write_table("ChallengeStageData", "ChallengeStageData", recs)
    return recs


# ================================================================ monsters
def monsters():
    recs = []
    for mid, r in MONSTERS.items():
        t, key, zh, en, hp, atk, rate, rng, run_rng, spd, run_spd, exp, gold, size, drop = r
        recs.append({"ID": mid, "Type": t, "Key": key, "HP": hp, "Attack": atk, "Attack_Rate": rate,
                     "Range": rng, "Run_Range": run_rng, "Speed": spd, "Run_Speed": run_spd, "Exp": exp,
                     "Gold": gold, "Size": size, "Drop_Gold": drop})
    for table in (BOSSES, LATER_BOSS_RECORDS):
        for mid, r in table.items():
            key, zh, en, hp, atk, rate, rng, run_rng, spd, run_spd, exp, gold = r
            recs.append({"ID": mid, "Type": 9, "Key": key, "HP": hp, "Attack": atk, "Attack_Rate": rate,
                         "Range": rng, "Run_Range": run_rng, "Speed": spd, "Run_Speed": run_spd, "Exp": exp,
                         "Gold": gold, "Size": 1.0, "Drop_Gold": BOSS_DROP})
    write_table("monster_CH_an", "monster", recs)
    return recs


# ================================================================ roles and weapons
ROLE_DESC = {
    1: ("队伍的中坚力量，射速快，连发数随武器升级增加。", "The backbone of the squad: fast fire, more rounds per burst as the weapon improves."),
    2: ("近距离扇形散射，擅长清理贴身的尸群。", "A close-range spread that clears the horde at your feet."),
    3: ("电击链同时攻击多个敌人，并为全队持续恢复生命。", "Chain lightning hits several enemies and heals the whole squad over time."),
    4: ("投掷手雷，对落点周围的敌人造成范围伤害。", "Lobs grenades that damage every enemy around the impact."),
    5: ("发射火箭弹，爆炸伤害高，射程远。", "Fires rockets with heavy blast damage at long range."),
    6: ("喷射火焰持续灼烧前方的所有敌人。", "A flame cone that keeps burning everything in front."),
    7: ("呼叫支援打击，在目标区域造成持续轰炸。", "Calls in strikes that pound the target area for seconds."),
    8: ("精准的手枪射击，并提升全队攻击力。", "Precise pistol fire that raises the whole squad's attack."),
    9: ("射程最远，子弹可穿透多个敌人，暴击率高。", "The longest range; rounds pierce several enemies with a high critical rate."),
}
WEAPON_NOUN = {1: ("步枪", "Rifle"), 2: ("霰弹枪", "Shotgun"), 3: ("电击枪", "Shock Gun"),
               4: ("榴弹发射器", "Grenade Launcher"), 5: ("火箭筒", "Rocket Launcher"), 6: ("喷火器", "Flamethrower"),
               7: ("通讯器", "Radio"), 8: ("手枪", "Pistol"), 9: ("狙击枪", "Sniper Rifle")}
WEAPON_TIER = [("标准型", "Standard"), ("改良型", "Improved"), ("精锐型", "Veteran"), ("突击型", "Assault"),
               ("猎手型", "Hunter"), ("先锋型", "Vanguard"), ("风暴型", "Storm"), ("雷霆型", "Thunder"),
               ("烈焰型", "Blaze"), ("传奇型", "Legend")]


def roles_and_weapons():
    roles, weapons = [], []
    for t in ROLES:
        for rank in range(1, MAX_RANK + 1):
            adv, lvl, wr = stage_of(rank)
            p, d, g = role_costs(rank)
            roles.append({"ID": t * 1000 + rank, "Type": t, "Rank": rank, "HP": role_hp(t, rank),
                          "Weapon_Rank": wr, "PieceNumber": p, "DiamondNumber": d, "GoldNumber": g,
                          "Unlook_Level": ROLES[t][2], "Buff": role_buff(t, rank)})
            w = weapon_row(t, rank)
            rec = {"ID": t * 1000 + rank, "Weapon_Type": WEAPON_TYPE[t], "Role_Type": t, "Level": rank}
            rec.update(w)
            weapons.append(rec)
        zh, en = ROLES[t][0], ROLES[t][1]
        text("角色名", "角色%d名称" % (1000 + t), zh, en)
        text("角色描述", "角色%d描述" % (1000 + t), ROLE_DESC[t][0], ROLE_DESC[t][1])
        nz, ne = WEAPON_NOUN[t]
        for wr in range(1, 21):
            tz, te = WEAPON_TIER[(wr - 1) % 10]
            if wr > 10:
                tz, te = "精英" + tz, "Elite " + te
            text("枪械名称", "%s%d名称" % (WEAPON_STEM[t], wr), tz + nz, "%s %s" % (te, ne))
    write_table("role", "role", roles)
    write_table("weapon", "weapon", weapons)
    return roles, weapons


# ================================================================ player levels and buffs
def levels_and_buffs():
    users, buffs = [], []
    for level in range(1, N_LEVELS + 1):
        unlock = role_unlock_at(level)
        lb = level_buff(level)
        if unlock:
            buff_ids = [0]
            t = unlock[0]
            text("用户升级项名称", "用户升级项%d名称" % level, "解锁%s" % ROLES[t][0], "%s unlocked" % ROLES[t][1])
            text("用户升级项描述", "用户升级项%d描述" % level, ROLE_DESC[t][0], ROLE_DESC[t][1])
        else:
            bt, pct = lb
            bid = 1000 + level
            buffs.append({"ID": bid, "Type": bt, "UpType": 1, "UpNumber": pct})
            buff_ids = [bid]
            zh, en = BUFF_TYPES[bt]
            text("用户升级项名称", "用户升级项%d名称" % level, "%s+%d%%" % (zh, pct), "%s +%d%%" % (en, pct))
            text("用户升级项描述", "用户升级项%d描述" % level, "全队%s永久提升%d%%" % (zh, pct),
                 "Permanent +%d%% %s for the whole squad" % (pct, en.lower()))
        users.append({"ID": level, "Level": level, "Exp": level_exp(level), "Buff": plist(buff_ids)})
    for bid, (bt, up, num) in ROLE_BUFFS.items():
        buffs.append({"ID": bid, "Type": bt, "UpType": up, "UpNumber": num})
    fid, ft, fup, fnum_ = FACEBOOK_BUFF
    buffs.append({"ID": fid, "Type": ft, "UpType": fup, "UpNumber": fnum_})
    write_table("userData", "userData", users)
    write_table("buffData", "buffData", buffs)
    return users, buffs


# ================================================================ chests, shop, gifts, roulette, sign-in
def chests():
    recs = []
    for cid, (rank, mn, mx, secs, up, zh, en) in CHESTS.items():
        recs.append({"ID": cid, "Rank": rank, "Min_Number": mn, "Max_Number": mx,
                     "RewardContent": records(sorted(CHEST_WEIGHTS.items())), "Time": secs, "UP_ID": up})
        if cid < 2000:
            text("宝箱名", "宝箱%d名称" % cid, zh, en)
    write_table("chestData", "chestData", recs)
    return recs


def shop():
    recs = []
    packs = [(60, 6.0), (300, 30.0), (680, 68.0), (1280, 128.0), (3280, 328.0)]
    for i, (num, price) in enumerate(packs):
        recs.append({"ID": 101 + i, "Type": 1, "Number": num, "Price": price})
    for i, (cid, price) in enumerate([(1001, 30.0), (1002, 80.0), (1003, 180.0), (1004, 420.0)]):
        recs.append({"ID": 201 + i, "Type": 2, "Number": cid, "Price": price})
    write_table("shopData", "shopData", recs)
    return recs


def gifts():
    packs = {
        1: [(1, 300, 0), (2, 8000, 0), (5, 1, 1004), (3, 5, 0)],
        2: [(1, 120, 0), (2, 5000, 0), (5, 1, 1003)],
        3: [(1, 60, 0), (6, 3, 0), (3, 3, 0)],
        4: [(1, 150, 0), (5, 1, 1003), (7, 3, 0)],
        5: [(1, 400, 0), (5, 1, 1004), (2, 30000, 0), (4, 5, 0)],
    }
    recs = [{"ID": i, "Items": records(items)} for i, items in packs.items()]
    write_table("packageData", "packageData", recs)
    return recs


def roulette():
    rows = [
        (1001, 2, 1, 5000), (1002, 3, 1, 1), (1003, 4, 1, 1), (1004, 1, 1, 5), (1005, 6, 1, 1),
        (2001, 1, 2, 20), (2002, 5, 2, 1002), (2003, 7, 2, 2), (2004, 2, 2, 7000),
        (3001, 5, 3, 1004), (3002, 1, 3, 100),
    ]
    recs = [{"ID": i, "type": t, "quality": q, "value": v, "weight": 10} for i, t, q, v in rows]
    write_table("RouletteData", "RouletteData", recs)
    return recs


def signin():
    days = [
        [(1, 2, 50), (1, 1, 30), (1, 3, 20)],
        [(1, 4, 40), (1, 6, 30), (1, 2, 30)],
        [(2, 2, 50), (2, 1, 50)],
        [(1, 5, 40), (2, 7, 30), (2, 3, 30)],
        [(2, 2, 40), (2, 1, 40), (2, 6, 20)],
        [(2, 5, 50), (2, 4, 25), (2, 7, 25)],
        [(3, 1, 50), (3, 5, 50)],
        [(3, 5, 60), (3, 1, 40)],
    ]
    recs = [{"ID": i + 1, "quality": 1 if i < 3 else (2 if i < 6 else 3), "Weight": 100, "Items": records(d)}
            for i, d in enumerate(days)]
    write_table("SignData", "SignData", recs)
    return recs


# ================================================================ tasks, achievements, events, mail
TASK_KIND = {
    1: ("清剿尸群", "Clean-up", "消灭%d只僵尸", "Kill %d zombies"),
    2: ("营救行动", "Rescue Mission", "营救%d名士兵", "Rescue %d soldiers"),
    3: ("精兵", "Veterans", "累计%d名士兵在战斗结束时存活", "A total of %d soldiers alive at battle ends"),
    4: ("通关", "Stage Clear", "通关%d次关卡", "Clear %d stages"),
    5: ("持久战", "Endurance", "在一局战斗中坚持%d秒", "Last %d seconds in one battle"),
    6: ("全员生还", "No One Left Behind", "一局战斗结束时至少%d名士兵存活", "End a battle with %d soldiers alive"),
    7: ("特殊行动", "Special Operation", "完成%d次随机关卡", "Finish %d random stages"),
    8: ("猎杀BOSS", "Boss Hunt", "击败%d个BOSS", "Defeat %d bosses"),
    9: ("坚守岗位", "On Duty", "在线%d分钟", "Play for %d minutes"),
}


def tasks():
    recs = []
    # (slot, task type, target of tier t, reward kind)
    slots = [
        (1, 1, lambda t: 150 + 60 * t, 11, lambda t: 400 + 150 * t),
        (2, 4, lambda t: 2, 12, lambda t: 5),
        (3, 2, lambda t: 3 + t, 13, lambda t: 8 + 2 * t),
        (4, 9, lambda t: 600, 14, lambda t: 1800),
        (5, 5, lambda t: 60 + 20 * t, 0, None),
        (6, 6, lambda t: 3 + t // 2, 0, None),
        (7, 8, lambda t: 1, 0, None),
        (8, 7, lambda t: 1, 0, None),
        (9, 3, lambda t: 10 + 4 * t, 0, None),
    ]
    for t in range(6):
        base = 100 * (t + 1)
        L = 5 * t + 2
        g = sig(300 * gold_scale(L))
        for slot, ttype, target, follow, ftarget in slots:
            if slot == 8 and t == 0:
                continue
            tid = base + slot
            reward = [(1, g)] if slot % 3 else [(2, 5 + t)]
            fid = base + follow if follow else 0
            recs.append({"ID": tid, "Type": ttype, "TaskNumber": target(t), "RewardContent": records(reward),
                         "TaskID": fid})
            task_text(tid, ttype, target(t))
            if follow:
                recs.append({"ID": fid, "Type": ttype, "TaskNumber": ftarget(t),
                             "RewardContent": records([(1, sig(g * 2.5)), (2, 5 + 2 * t)]), "TaskID": 0})
                task_text(fid, ttype, ftarget(t))
    recs.sort(key=lambda r: r["ID"])
    write_table("taskData", "taskData", recs)
    return recs


def task_text(tid, ttype, target):
    nz, ne, dz, de = TASK_KIND[ttype]
    shown = target // 60 if ttype == 9 else target
    text("任务名", "任务%d名称" % tid, nz, ne)
    text("任务描述", "任务%d描述" % tid, dz % shown, de % shown)


ACH_KIND = {
    1: ("僵尸猎人", "Zombie Hunter", "累计消灭%d只僵尸", "Kill %d zombies in total",
        [100, 300, 800, 1500, 3000, 5000, 8000, 12000, 20000, 35000]),
    3: ("救援专家", "Rescuer", "累计营救%d名士兵", "Rescue %d soldiers in total",
        [5, 15, 30, 60, 100, 160, 250, 400, 600, 1000]),
    4: ("任务达人", "Dutiful", "累计完成%d个任务", "Complete %d tasks in total",
        [3, 10, 25, 50, 80, 120, 180, 260, 360, 500]),
    5: ("生还者", "Survivors", "战斗结束时累计%d名士兵存活", "%d soldiers alive at battle ends in total",
        [10, 40, 100, 200, 400, 700, 1100, 1600, 2400, 3500]),
    6: ("老兵", "Veteran", "累计战斗%d秒", "Fight for %d seconds in total",
        [300, 1200, 3000, 6000, 12000, 20000, 32000, 50000, 75000, 100000]),
    7: ("常胜将军", "Victorious", "累计胜利%d次", "Win %d battles",
        [1, 5, 10, 20, 35, 50, 75, 100, 150, 200]),
    8: ("屡败屡战", "Never Give Up", "累计失败%d次", "Lose %d battles", [1, 5, 10, 20, 40]),
    9: ("忠实玩家", "Loyal Player", "累计在线%d分钟", "Play for %d minutes in total",
        [600, 1800, 3600, 7200, 14400, 28800, 57600, 86400]),
}


def achievements():
    recs = []
    for at, (nz, ne, dz, de, targets) in ACH_KIND.items():
        for i, target in enumerate(targets):
            lvl = i + 1
            aid = at * 1000 + lvl
            dia = 10 + 10 * i
            gold = sig(1000 * 2.2 ** i)
            recs.append({"ID": aid, "Type": at, "Level": lvl, "Number": target,
                         "RewardContent": records([(2, dia), (1, gold)]), "BOSS_ID": 0})
            shown = target // 60 if at == 9 else target
            roman = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"][i]
            text("成就名", "成就%d名称" % aid, "%s %s" % (nz, roman), "%s %s" % (ne, roman))
            text("成就描述", "成就%d描述" % aid, dz % shown, de % shown)
    for bid in BOSS_ORDER + sorted(DIVE_AND_WALL_BOSSES) + sorted(CLIP_EVENT_BOSSES):
        b = BOSSES[bid]
        at = b[0]
        for i, target in enumerate([1, 5, 10, 20, 50]):
            lvl = i + 1
            aid = at * 1000 + lvl
            recs.append({"ID": aid, "Type": at, "Level": lvl, "Number": target,
                         "RewardContent": records([(2, 20 + 20 * i), (1, sig(3000 * 2.5 ** i))]), "BOSS_ID": bid})
            roman = ["I", "II", "III", "IV", "V"][i]
            text("成就名", "成就%d名称" % aid, "%s克星 %s" % (b[1], roman), "%s Slayer %s" % (b[2], roman))
            text("成就描述", "成就%d描述" % aid, "击败BOSS%s %d次" % (b[1], target),
                 "Defeat %s %d times" % (b[2], target))
    write_table("achievementData", "achievementData", recs)
    return recs


OVERALL_EVENTS = [
    # id, trigger, target, rewards allowed, mail (type, rewards), texts
    (1, 2, 3, 1, (2, [(2, 30)]), ("三连胜", "Hat Trick", "连续赢得3场战斗的奖励。", "A reward for winning 3 battles in a row.")),
    (2, 2, 10, 1, (1, [(2, 100)]), ("十连胜", "Unstoppable", "连续赢得10场战斗的奖励，观看视频领取。",
                                    "A reward for winning 10 battles in a row. Watch a video to claim it.")),
    (3, 1, 3, 1, (2, [(1, 2000)]), ("再接再厉", "Keep Going", "连续失败3次，这些金币助你升级士兵。",
                                     "Three defeats in a row: here is some gold for upgrades.")),
    (4, 3, 1800, 1, (1, [(2, 20)]), ("今日坚守", "Today's Watch", "今日在线30分钟的奖励，观看视频领取。",
                                      "A reward for 30 minutes of play today. Watch a video to claim it.")),
    (5, 4, 7200, 1, (2, [(2, 50)]), ("忠诚勋章", "Loyalty", "累计在线2小时的奖励。", "A reward for 2 hours of play in total.")),
    (6, 5, 5, 1, (2, [(1, 5000)]), ("勤奋作战", "Hard Worker", "今日进行5场战斗的奖励。", "A reward for playing 5 battles today.")),
]


def events_and_mail():
    events, mails = [], []
    for eid, trig, target, times, (mtype, rewards), (nz, ne, dz, de) in OVERALL_EVENTS:
        events.append({"ID": eid, "Type": 1, "CompletedNumber": target, "TriggerType": trig,
                       "TriggerNumber": times, "RewardContent": eid})
        mails.append({"ID": eid, "Type": mtype, "Reward": records(rewards)})
        text("邮件名", "邮件%d名称" % eid, nz, ne)
        text("邮件描述", "邮件%d描述" % eid, dz, de)
    for n in range(1, N_STAGES + 1):
        sid = FIRST_STAGE + n - 1
        eid = 2000 + n
        L = n - 1
        if stage_boss(n):
            rewards = [(2, 10 + n // 3 * 2)]
        else:
            rewards = [(1, sig(150 * gold_scale(L)))]
        events.append({"ID": eid, "Type": 2, "CompletedNumber": 1, "TriggerType": 2, "TriggerNumber": 1,
                       "RewardContent": eid})
        mails.append({"ID": eid, "Type": 2, "Reward": records(rewards)})
        zh, en = STAGE_NAMES[n - 1]
        text("邮件名", "邮件%d名称" % eid, "%s 今日通关" % zh, "%s cleared" % en)
        text("邮件描述", "邮件%d描述" % eid, "今日首次通关%s的奖励。" % zh,
             "Today's first clear of %s." % en)
    write_table("eventData", "eventData", events)
    write_table("mailData", "mailData", mails)
    return events, mails


# ================================================================ localisation
def localisation():
    for key, (zh, en) in UI.items():
        text("UI", key, zh, en)
    rows = []
    seen = set()
    for section, key, zh, en in TEXT_ROWS:
        if (section, key) in seen:
            raise SystemExit("duplicate text %s/%s" % (section, key))
        seen.add((section, key))
        rows.append({"Type": section, "KEY": key, "Che": zh, "Eng": en, "Ger": en, "Fre": en, "Kor": en,
                     "Por": en, "Spa": en, "Ita": en, "Jap": en})
    os.makedirs(STREAM_DIR, exist_ok=True)
    for name in ("TextFlieData.json", "TextFlieDataSpe.json"):
        with open(os.path.join(STREAM_DIR, name), "w", encoding="utf-8") as f:
            f.write("{\n  \"TextFlieData\": [\n")
            for i, r in enumerate(rows):
                f.write("    " + json.dumps(r, ensure_ascii=False, separators=(", ", ": ")))
                f.write(",\n" if i + 1 < len(rows) else "\n")
            f.write("  ]\n}\n")


# ================================================================ role and player-level screens
PORTRAIT = {1: 5, 2: 6, 3: 7, 4: 3, 5: 0, 6: 2, 7: 4, 8: 8, 9: 1}


def manifest_value(v):
    if isinstance(v, dict):
        return "{ %s }" % ", ".join("%s: %s" % (json.dumps(k, ensure_ascii=False), manifest_value(x))
                                    for k, x in v.items())
    return json.dumps(v, ensure_ascii=False)


def merge_manifest(name, entries):
    """Sets these entries of a manifest, keeping its other entries and their order."""
    path = os.path.join(OUT, "Resources", "Manifests", name + ".json")
    with open(path, encoding="utf-8") as f:
        manifest = json.load(f)
    manifest.update(entries)
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        for i, (k, v) in enumerate(manifest.items()):
            f.write("  %s: %s" % (json.dumps(k, ensure_ascii=False), manifest_value(v)))
            f.write(",\n" if i + 1 < len(manifest) else "\n")
        f.write("}\n")


def write_controller(name, layers, clips=None):
    path = os.path.join(OUT, "Resources", "Anim", "UI", name + ".json")
    doc = {}
    if clips:
        doc["clips"] = clips
    doc["layers"] = layers
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def layer(name, states=()):
    return {"name": name, "default": "None", "states": list(states)}


def role_screens(roles):
    size = lambda w, h: {"width": w, "height": h}
    sprites = {}
    for t, n in PORTRAIT.items():
        sprites["UI/HeadPortrait/兵种-%d" % n] = size(200, 200)
        sprites["UI/HeadPortrait_Advanced/兵种-%d" % n] = size(200, 200)
    for r in roles:
        stem = WEAPON_STEM[r["Type"]]
        if r["Rank"] <= 50:
            sprites["UI/weapon/%s%d" % (stem, r["Weapon_Rank"])] = size(200, 100)
        else:
            sprites["UI/weapon_Advanced/%s%d" % (stem, r["Weapon_Rank"] - 10)] = size(200, 100)
    for n in ("kaung_up", "kaung_down", "Un_kaung_up", "Un_kaung_down", "Max_kaung_up", "Max_kaung_down",
              "satisfy_progress", "Un_satisfy_progress"):
        sprites["UI/RoleCard/" + n] = size(300, 400) if n.endswith("_up") else size(160, 30)
    for a in ("HP", "ATTACK", "CRITICAL", "ATTACKRATE", "WEAPONUP"):
        sprites["UI/RoleAttr/" + a] = size(60, 60)
        sprites["UI/RoleAttr/%s_No" % a] = size(60, 60)
    for b in ("hp", "gold", "exp", "attack", "speed", "crit"):
        sprites["UI/LevelInfo/buff_" + b] = size(90, 90)
        sprites["UI/LevelInfo/buff_%sNo" % b] = size(90, 90)
    for n in ("bg_finish", "bg_noFinish"):
        sprites["UI/LevelInfo/" + n] = size(700, 120)
    for n in ("left_violet", "left_green", "right_violet", "right_green"):
        sprites["UI/LevelInfo/" + n] = size(100, 120)
    merge_manifest("Sprites", sprites)
    blend = {"shader": "Role/Blend", "floats": {"_White": 0, "_Translucent": 1}}
    merge_manifest("Materials", {"Role/RoleShow": {"shader": "Role/Show", "floats": {"_White": 0, "_Translucent": 1}},
                                 "Role/RoleBlendInit": blend, "Role/RoleBlendAdvanced": blend})
    write_controller("RolePanel", [
        layer("Base Layer"), layer("Layer 1"), layer("Layer 2"),
        layer("RoleInformation", [{"name": "OpenRoleInformation", "clip": "open_role_information"},
                                  {"name": "CloseRoleInformation", "clip": "close_role_information"},
                                  {"name": "RoleLevelPlaneClose", "clip": "role_level_plane_close"}]),
        layer("Layer 4"), layer("Layer 5"),
        layer("UplevelTips", [{"name": "RoleUplevelTips", "clip": "role_uplevel_tips"}]),
        layer("UpLevelFailed", [{"name": "RoleUpLevelFailed", "clip": "role_uplevel_failed"}])],
        {"open_role_information": {"length": 0.3}, "close_role_information": {"length": 0.3, "events": [{"time": 0.3, "function": "RoleShowBack"}]},
         "role_level_plane_close": {"length": 0.3}, "role_uplevel_tips": {"length": 1.0},
         "role_uplevel_failed": {"length": 1.0}})
    write_controller("RoleCard", [layer("Base Layer", [
        {"name": "RoleShow", "clip": "role_show"}, {"name": "CloseRoleShow", "clip": "close_role_show"}])],
        {"role_show": {"length": 0.3}, "close_role_show": {"length": 0.3}})
    write_controller("RoleLevelRow", [layer("Base Layer", [{"name": "roleLevelup", "clip": "role_levelup"}])],
                     {"role_levelup": {"length": 0.5}})
    model = {"name": "Base Layer", "default": "Idle", "states": [
        {"name": "Idle", "clip": "idle", "transitions": [
            {"to": "LevelUp", "conditions": [{"param": "LevelUp"}]},
            {"to": "Weapon_Out", "conditions": [{"param": "Weapon_Out"}]}]},
        {"name": "LevelUp", "clip": "level_up", "hooks": ["LevelUp"],
         "transitions": [{"to": "Idle", "exitTime": 1.0}]},
        {"name": "Weapon_Out", "clip": "weapon_out", "hooks": ["ChanageWeapon"],
         "transitions": [{"to": "Idle", "exitTime": 1.0}]}]}
    path = os.path.join(OUT, "Resources", "Anim", "UI", "RoleModel.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"parameters": [{"name": "LevelUp", "type": "Trigger"}, {"name": "Weapon_Out", "type": "Trigger"}],
                   "clips": {"idle": {"length": 2.0, "loop": True}, "level_up": {"length": 1.0},
                             "weapon_out": {"length": 1.2}},
                   "layers": [model]}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    write_controller("LevelInformation", [layer("Base Layer", [
        {"name": "UICome", "clip": "ui_come"}, {"name": "UIOut", "clip": "ui_out"}])],
        {"ui_come": {"length": 0.5, "events": [{"time": 0.45, "function": "ShowChange"},
                                                {"time": 0.5, "function": "SetCloseButton"}]},
         "ui_out": {"length": 0.4, "events": [{"time": 0.4, "function": "HideWindow"}]}})


# ================================================================ collect sprites
# Pictures of the collecting screens: achievement level badges, the task and achievement rows
# and tabs, the sign-in buttons. Added to the sprite manifest beside the entries it holds.
COLLECT_SPRITES = (
    [("UI/AchiveIcon/level%d" % n, 40) for n in range(1, 11)]
    + [("UI/AchiveIcon/" + n, 150) for n in ("任务底框", "任务底框完成", "成就底框", "成就底框完成",
                                             "任务标签", "任务标签选中", "成就标签", "成就标签选中",
                                             "任务背景", "成就背景")]
    + [("UI/SevenDay/" + n, 120) for n in ("签到按钮", "签到按钮灰", "补签按钮", "补签按钮灰")]
)


# ---------------------------------------------------------------- shop sprites
def shop_sprites():
    """The pictures of the chest panel, the chest opening, the shop and the prop shop."""
    out = {}
    for rank in range(1, 5):
        out["UI/Box/%d" % rank] = (160, 160)
        out["UI/Box/%d开" % rank] = (160, 160)  # the opened chest
        out["UI/Box/开箱背景%d" % rank] = (1080, 1920)  # the opening's background by grade
    for name in ("按钮可用", "按钮不可用"):
        out["UI/Box/" + name] = (200, 90)
    for name in ("加速可用", "加速不可用"):
        out["UI/Box/" + name] = (360, 130)
    for tab in ("钻石", "宝箱", "道具"):
        out["UI/Shop/%s页签" % tab] = (232, 92)
        out["UI/Shop/%s页签_选中" % tab] = (232, 110)
        out["UI/Shop/%s背景" % tab] = (1000, 1600)
    for name in ("购买按钮", "购买按钮_灰"):
        out["UI/Shop/" + name] = (280, 120)
    return out


# ---------------------------------------------------------------- gift, wheel and settings screens
def gift_wheel_settings_screens():
    """The gift windows' title and button pictures, and the animators of the gift windows' scroll
    buttons, the wheel's panel and pointer, and the settings screen."""
    merge_manifest("Sprites", {
        "UI/Gift/sp_titleFirst": {"width": 600, "height": 120},
        "UI/Gift/sp_titleExc": {"width": 600, "height": 120},
        "UI/Gift/buyButtonYes": {"width": 280, "height": 110},
        "UI/Gift/buyButtonNo": {"width": 280, "height": 110}})
    write_controller("GiftContoler", [layer("Base Layer", [{"name": "ButtonShow", "clip": "button_show"}])],
                     {"button_show": {"length": 1.0, "loop": True}})
    # The panel's opening ends by showing the pointer plane (the relay's OpenEndAnimal).
    write_controller("TurntableControl", [layer("Base Layer", [
        {"name": "OpenTurntablePlane", "clip": "open_turntable_plane"},
        {"name": "CloseTurntablePlane", "clip": "close_turntable_plane"}])],
        {"open_turntable_plane": {"length": 0.3, "events": [{"time": 0.3, "function": "OpenEndAnimal"}]},
         "close_turntable_plane": {"length": 0.3}})
    path = os.path.join(OUT, "Resources", "Anim", "UI", "LuckyTurn.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"parameters": [{"name": "end", "type": "Int"}],
                   "clips": {"pointer_loop": {"length": 0.2, "loop": True}},
                   "layers": [layer("Base Layer"),
                              layer("Pointer", [{"name": "Pointer_Loop", "clip": "pointer_loop"}])]},
                  f, ensure_ascii=False, indent=1)
        f.write("\n")
    # Layer 8 opens and closes the screen; the closing's end hides it (the relay's
    # CloseSetUpPlane_Ai).
    write_controller("SetUp", [layer("Base Layer")] + [layer("Layer %d" % i) for i in range(1, 8)] + [
        layer("SetUpPlane", [{"name": "OpensetUp", "clip": "open_set_up"},
                             {"name": "ClosesetUp", "clip": "close_set_up"}])],
        {"open_set_up": {"length": 0.3},
         "close_set_up": {"length": 0.3, "events": [{"time": 0.3, "function": "CloseSetUpPlane_Ai"}]}})


def sprites():
    """Adds the shop and collecting screens' entries to the sprite manifest (the role screens add
    the portraits)."""
    merge_manifest("Sprites", {key: {"width": w, "height": h} for key, (w, h) in shop_sprites().items()})
    merge_manifest("Sprites", {name: {"width": s, "height": s} for name, s in COLLECT_SPRITES})


def main():
    stages()
    special_stages()
    challenge()
    monsters()
    roles, _ = roles_and_weapons()
    role_screens(roles)
    levels_and_buffs()
    chests()
    shop()
    gifts()
    roulette()
    signin()
    tasks()
    achievements()
    events_and_mail()
    localisation()
    sprites()
    gift_wheel_settings_screens()
    print("texts:", len(TEXT_ROWS))


if __name__ == "__main__":
    main()
