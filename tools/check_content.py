#!/usr/bin/env python3
"""Checks the shipped tables and localisation files: formats, compound columns, ids and cross-references.

Usage: tools/check_content.py [assets folder]   (default: the assets folder next to this script)
Prints every problem found and exits with 1 when there is any.
"""
import json
import os
import sys

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "assets")
JSON_DIR = os.path.join(ASSETS, "Resources", "Json")
TEXT_DIR = os.path.join(ASSETS, "StreamingAssets")

errors = []


def err(where, msg):
    errors.append("%s: %s" % (where, msg))


I, F, S = "int", "float", "str"

# table name -> (root list field, {field: type})
TABLES = {
    "stageData_CH_an": ("stageData", {"ID": I, "Type": I, "Brightness": I, "Degrees": I, "BGMIndex": I, "Time": S,
                                      "Monster_Type": S, "BOSS": I, "Event": S, "Task": S, "Reward": S,
                                      "StarScore": S}),
    "monster_CH_an": ("monster", {"ID": I, "Type": I, "Key": I, "HP": I, "Attack": F, "Attack_Rate": F, "Range": F,
                                  "Run_Range": F, "Speed": F, "Run_Speed": F, "Exp": F, "Gold": I, "Size": F,
                                  "Drop_Gold": S}),
    "role": ("role", {"ID": I, "Type": I, "Rank": I, "HP": F, "Weapon_Rank": I, "PieceNumber": I,
                      "DiamondNumber": I, "GoldNumber": I, "Unlook_Level": I, "Buff": I}),
    "weapon": ("weapon", {"ID": I, "Weapon_Type": I, "Role_Type": I, "Level": I, "Attack": I, "Attack_Rate": F,
                          "Range": F, "Attack_Number": I, "Critical": F, "Retreat": F, "Blast": F,
                          "PierceThroughNumber": I, "SG_Range": F, "SG_Row": I}),
    "userData": ("userData", {"ID": I, "Level": I, "Exp": I, "Buff": S}),
    "chestData": ("chestData", {"ID": I, "Rank": I, "Min_Number": I, "Max_Number": I, "RewardContent": S,
                                "Time": I, "UP_ID": I}),
    "packageData": ("packageData", {"ID": I, "Items": S}),
    "shopData": ("shopData", {"ID": I, "Type": I, "Number": I, "Price": F}),
    "taskData": ("taskData", {"ID": I, "Type": I, "TaskNumber": I, "RewardContent": S, "TaskID": I}),
    "achievementData": ("achievementData", {"ID": I, "Type": I, "Level": I, "Number": I, "RewardContent": S,
                                            "BOSS_ID": I}),
    "eventData": ("eventData", {"ID": I, "Type": I, "CompletedNumber": I, "TriggerType": I, "TriggerNumber": I,
                                "RewardContent": I}),
    "mailData": ("mailData", {"ID": I, "Type": I, "Reward": S}),
    "RouletteData": ("RouletteData", {"ID": I, "type": I, "quality": I, "value": I, "weight": I}),
    "SignData": ("SignData", {"ID": I, "quality": I, "Weight": I, "Items": S}),
    "specialStageData": ("specialStageData", {"ID": I, "Type": I, "Brightness": I, "Degrees": I, "Time": S,
                                              "DelayTime": S, "Number": S, "Monster_Type": S, "BOSS_type": S,
                                              "Reward": S, "StarScore": S}),
    "ChallengeStageData": ("ChallengeStageData", {"ID": I, "Difficulty": I, "Level": I, "Type": I,
                                                  "Brightness": I, "Degrees": I, "BGMIndex": I, "Time": S,
                                                  "Monster_Type": S, "BOSS_type": S, "HP_multiple": F,
                                                  "Attack_multiple": F, "Gold_multiple": F, "Reward": I}),
    "buffData": ("buffData", {"ID": I, "Type": I, "UpType": I, "UpNumber": I}),
}

TEXT_COLUMNS = ["Type", "KEY", "Che", "Eng", "Ger", "Fre", "Kor", "Por", "Spa", "Ita", "Jap"]

# every "UI" key that a screen looks up
UI_KEYS = """Boss Coming|Paused|Task|MainMenu|ContinueGame|Kills|Saves|Survivals|Boss|Reward|GlodByKills|ExpByKills|
BetterReward|RewardDes|Receive|Restart|BestScore|Kill|Kill2|KillBoss|gameover|ComPlete|OverSucceed|OverFail|
attackOne1|defenseOne1|mobile|Attack speedOne1|Range|JapanOne10|SystemTips|IsQuit|Quit|Cancel|Rating|ComentDes|
Comment|JapanOne1|JapanOne2|JapanOne3|JapanOne4|JapanOne5|JapanOne6|JapanOne7|JapanOne8|JapanOne9|NoNetwork|Map|
ChallengeOpenButton|Fight|Setting|Music|Sound|On|Off|LikeUs|LikeDes|Comment_big|ContactUs|ContactDes|Confirm|
Soldiers|Health|Crit|Attack|Speed|LevelUp|Back|LuckTurn1|FirstPunch|RestrictedPurchase|Checkin|PropOne1|Random|
NoviceGuide1|NoviceGuide2|NoviceGuide3|NoviceGuide4|NoviceGuide5|NoviceGuide6|DrageMobile|NoFragment|NoGold|
NoDimonds|Unlock|Weapon|NewWeapon|Attribut|LeveInforTitle|LeveInforDes|Gold|Earnings|TapToClose|ConnectFacebook|
FacebookButtonDes|GetBuffDes|GetHeroDes|ChallengeLayerTitle|ChallengeDifficulty|ChallengePro|ChallengeTime|
ChallengePopTitle|ChestTitle|GetAcceleration|AccelerationDes|Tomorrow|FreeOpenBox|FreeOpen|AccelerationNow|
BoxWaiting|GetReward|Acceleration|SignalGun|Diamond|Bomb|SlowDown|Completed|Processing|Received|AchiveName|Event|
None|Discard|BombTip|SlowDownTip|SignalGunDes|Prop|BuyProp|GetRandomPropTip1|GetRandomPropTip2|Refresh|ProBuy|
FreeCollection|BuyNow""".replace("\n", "").split("|")

WEAPON_STEM = {1: "突击兵武器", 2: "霰弹兵武器", 3: "医疗兵武器", 4: "手雷兵武器", 5: "火箭筒兵武器",
               6: "喷火兵武器", 7: "通信兵武器", 8: "指挥兵武器", 9: "狙击兵武器"}

# monster ids and keys that the wave spawner and the boss behaviours name
FIXED_MONSTERS = {1001: None, **{9001 + n: 101 + n for n in range(10)}, 9107: 117, 9108: 118, 9109: 119}


# ---------------------------------------------------------------- compound columns
def parse_int(where, text):
    try:
        if text.strip() != text or text == "":
            raise ValueError
        return int(text)
    except ValueError:
        err(where, "%r is not a whole number" % text)
        return None


def parse_float(where, text):
    try:
        if text.strip() != text or text == "":
            raise ValueError
        return float(text)
    except ValueError:
        err(where, "%r is not a number" % text)
        return None


def plain_list(where, column, decimal=False):
    """Plain number list: split at '|' only, every piece a number."""
    parse = parse_float if decimal else parse_int
    return [parse(where, p) for p in column.split("|")]


def record_list(where, column, fields, decimal_last=False):
    """Record list: ';' between records, '|' between fields. A piece with another field count would be skipped
    silently by the reader, which in a shipped table means lost data, so it is reported (an empty column and a
    trailing ';' are fine)."""
    out = []
    for k, piece in enumerate(column.split(";")):
        if piece == "":
            continue
        parts = piece.split("|")
        if len(parts) != fields:
            err(where, "record %d %r has %d fields, needs %d" % (k, piece, len(parts), fields))
            continue
        rec = []
        for j, p in enumerate(parts):
            if decimal_last and j == fields - 1:
                rec.append(parse_float(where, p))
            else:
                rec.append(parse_int(where, p))
        out.append(rec)
    return out


def id_groups(where, column):
    """Monster-id groups: ';' between groups, '|' between ids; every group counts, none may be empty."""
    groups = []
    for k, piece in enumerate(column.split(";")):
        if piece == "":
            err(where, "group %d is empty" % k)
            groups.append([])
            continue
        groups.append([parse_int(where, p) for p in piece.split("|")])
    return groups


# ---------------------------------------------------------------- loading
def boss_templates():
    """Keys of the bosses the enemy templates can build."""
    with open(os.path.join(ASSETS, "Resources", "Prefab", "EnemyTemplates.json"), encoding="utf-8") as f:
        return set(json.load(f)["bosses"])


def load_table(name):
    root, fields = TABLES[name]
    path = os.path.join(JSON_DIR, name + ".json")
    where = "Json/" + name
    try:
        with open(path, encoding="utf-8") as f:
            raw = f.read()
    except OSError as e:
        err(where, "cannot read: %s" % e)
        return []
    if raw.startswith("\ufeff"):
        err(where, "starts with a byte-order mark")
        raw = raw[1:]
    try:
        doc = json.loads(raw)
    except ValueError as e:
        err(where, "not JSON: %s" % e)
        return []
    if not isinstance(doc, dict) or list(doc.keys()) != [root]:
        err(where, "root must be an object with the single key %r" % root)
        return []
    recs = doc[root]
    if not isinstance(recs, list) or not recs:
        err(where, "%r must be a non-empty array" % root)
        return []
    ids = set()
    good = []
    for k, r in enumerate(recs):
        rw = "%s record %d" % (where, k)
        if not isinstance(r, dict):
            err(rw, "not an object")
            continue
        if "ID" in r:
            rw = "%s ID %s" % (where, r["ID"])
        for key in r:
            if key not in fields:
                err(rw, "unknown column %r" % key)
        ok = True
        for key, typ in fields.items():
            if key not in r:
                err(rw, "missing column %r" % key)
                ok = False
                continue
            v = r[key]
            if typ == I and (isinstance(v, bool) or not isinstance(v, int)):
                err(rw, "%s must be a whole number, is %r" % (key, v))
                ok = False
            elif typ == F and (isinstance(v, bool) or not isinstance(v, (int, float))):
                err(rw, "%s must be a number, is %r" % (key, v))
                ok = False
            elif typ == S and not isinstance(v, str):
                err(rw, "%s must be a string, is %r" % (key, v))
                ok = False
        if not ok:
            continue
        if r["ID"] in ids:
            err(rw, "duplicate ID")
        ids.add(r["ID"])
        good.append(r)
    return good


def by_id(recs):
    return {r["ID"]: r for r in recs}


def ascending(values):
    return all(a < b for a, b in zip(values, values[1:]))


# ---------------------------------------------------------------- checks
def check():
    T = {name: load_table(name) for name in TABLES}
    stages, monsters, roles, weapons = T["stageData_CH_an"], by_id(T["monster_CH_an"]), T["role"], T["weapon"]
    users, chests, gifts, shop = T["userData"], by_id(T["chestData"]), T["packageData"], T["shopData"]
    tasks, achs, events, mails = by_id(T["taskData"]), T["achievementData"], by_id(T["eventData"]), by_id(
        T["mailData"])
    roulette, sign, specials, challenge = T["RouletteData"], T["SignData"], T["specialStageData"], T[
        "ChallengeStageData"]
    buffs = by_id(T["buffData"])
    bosses = {i for i, m in monsters.items() if m["Type"] == 9}
    commons = {i for i, m in monsters.items() if m["Type"] != 9}

    # monsters
    for mid, key in FIXED_MONSTERS.items():
        if mid not in monsters:
            err("Json/monster_CH_an", "fixed monster id %d is missing" % mid)
        elif key is not None and monsters[mid]["Key"] != key:
            err("Json/monster_CH_an", "monster %d must have Key %d" % (mid, key))
        elif key is not None and monsters[mid]["Type"] != 9:
            err("Json/monster_CH_an", "monster %d must be a boss (Type 9)" % mid)
    common_keys = {}
    for mid, m in monsters.items():
        w = "Json/monster_CH_an ID %d" % mid
        if not 1 <= m["Type"] <= 9:
            err(w, "Type %d is no MonsterType" % m["Type"])
        drop = plain_list(w + " Drop_Gold", m["Drop_Gold"], decimal=True)
        if len(drop) != 4:
            err(w, "Drop_Gold needs 4 numbers (scale, chance, share, count)")
        elif None not in drop and not (0 <= drop[1] <= 100 and drop[0] > 0 and drop[3] >= 0):
            err(w, "Drop_Gold values out of range")
        for f in ("HP", "Attack_Rate", "Range", "Run_Range", "Speed", "Run_Speed", "Size"):
            if m[f] <= 0:
                err(w, "%s must be above 0" % f)
        if m["Attack"] < 1 or m["Exp"] < 0 or m["Gold"] < 0:
            err(w, "Attack must be at least 1, Exp and Gold not negative")
        if m["Type"] == 9:
            if not 101 <= m["Key"] <= 124:
                err(w, "boss Key %d is outside 101..124" % m["Key"])
        else:
            if m["Key"] in common_keys:
                err(w, "Key %d already used by monster %d" % (m["Key"], common_keys[m["Key"]]))
            common_keys[m["Key"]] = mid

    # ordinary stages
    ids = [s["ID"] for s in stages]
    if ids != list(range(1001, 1001 + len(ids))):
        err("Json/stageData_CH_an", "stage ids must run 1001, 1002, ... without gaps, in table order")
    if len(ids) < 20:
        err("Json/stageData_CH_an", "needs at least 20 stages, has %d" % len(ids))
    if stages and stages[0]["Type"] != 1:
        err("Json/stageData_CH_an", "the guided first stage loads map 1, so stage 1001 must have Type 1")
    for s in stages:
        w = "Json/stageData_CH_an ID %d" % s["ID"]
        scene_checks(w, s)
        if not 0 <= s["BGMIndex"] <= 8:
            err(w, "BGMIndex %d is no BackGroundMusicType" % s["BGMIndex"])
        waves = record_list(w + " Time", s["Time"], 5, decimal_last=True)
        check_waves(w, waves, boss_flag=True)
        groups = id_groups(w + " Monster_Type", s["Monster_Type"])
        if len(groups) != len(waves):
            err(w, "Monster_Type has %d groups for %d waves" % (len(groups), len(waves)))
        for g in groups:
            for mid in g:
                if mid is not None and mid not in commons:
                    err(w, "Monster_Type id %s is no common monster" % mid)
        boss_waves = [k for k, wv in enumerate(waves) if wv[2] and wv[2] > 0]
        if s["BOSS"]:
            if s["BOSS"] not in bosses:
                err(w, "BOSS %d is no boss record" % s["BOSS"])
            elif str(monsters[s["BOSS"]]["Key"]) not in boss_templates():
                err(w, "BOSS %d: Key %d has no boss template in Prefab/EnemyTemplates.json"
                    % (s["BOSS"], monsters[s["BOSS"]]["Key"]))
            if len(boss_waves) != 1:
                err(w, "a boss stage needs exactly one wave with the boss marker, has %d" % len(boss_waves))
        elif boss_waves:
            err(w, "boss marker on a wave of a stage without BOSS")
        for e in plain_list(w + " Event", s["Event"]):
            if e is not None and e not in events:
                err(w, "Event %d is not in eventData" % e)
        for t in plain_list(w + " Task", s["Task"]):
            if t is not None and t not in tasks:
                err(w, "Task %d is not in taskData" % t)
        rewards = plain_list(w + " Reward", s["Reward"])
        for c in rewards:
            if c is not None and c not in chests:
                err(w, "Reward chest %d is not in chestData" % c)
        stars = plain_list(w + " StarScore", s["StarScore"])
        if len(stars) != 3 or None in stars or not ascending(stars):
            err(w, "StarScore needs three ascending thresholds")
        if len(rewards) != len(stars):
            err(w, "Reward needs one chest per star")

    # special stages: one per ordinary stage id
    sp = by_id(specials)
    for sid in ids:
        if sid not in sp:
            err("Json/specialStageData", "no special-stage record for stage %d" % sid)
    for s in specials:
        w = "Json/specialStageData ID %d" % s["ID"]
        if s["ID"] not in ids:
            err(w, "is no ordinary stage id")
        scene_checks(w, s)
        t = plain_list(w + " Time", s["Time"])
        d = plain_list(w + " DelayTime", s["DelayTime"])
        if len(t) != 2 or None in t or min(t) <= 0:
            err(w, "Time needs two positive wave lengths (endless, boss)")
        if len(d) != 2 or None in d or min(d) <= 0:
            err(w, "DelayTime needs two positive pauses (endless, boss)")
        num = plain_list(w + " Number", s["Number"])
        if len(num) != 2 or None in num or not 0 < num[0] < num[1]:
            err(w, "Number needs the least and the most count, 0 < least < most")
        mons = record_list(w + " Monster_Type", s["Monster_Type"], 2)
        bl = record_list(w + " BOSS_type", s["BOSS_type"], 2)
        if not mons or sum(x[1] or 0 for x in mons) <= 0:
            err(w, "Monster_Type needs weighted monsters")
        if len({x[0] for x in bl}) < 2:
            err(w, "BOSS_type needs at least two bosses so that successive bosses differ")
        for mid, wt in mons:
            if mid not in commons or wt is None or wt < 0:
                err(w, "Monster_Type entry %s|%s" % (mid, wt))
        for mid, wt in bl:
            if mid not in bosses or wt is None or wt <= 0:
                err(w, "BOSS_type entry %s|%s" % (mid, wt))
        rew = plain_list(w + " Reward", s["Reward"])
        stars = plain_list(w + " StarScore", s["StarScore"])
        if len(stars) != 3 or None in stars or not ascending(stars):
            err(w, "StarScore needs three ascending thresholds")
        if len(rew) != 3 or None in rew or min(rew) < 0:
            err(w, "Reward needs three diamond amounts, one per star")

    # challenge mode
    levels = {}
    for c in challenge:
        w = "Json/ChallengeStageData ID %d" % c["ID"]
        scene_checks(w, c)
        key = (c["Difficulty"], c["Level"])
        if key in levels:
            err(w, "difficulty %d level %d appears twice" % key)
        levels[key] = c
        waves = record_list(w + " Time", c["Time"], 5, decimal_last=True)
        check_waves(w, waves, boss_flag=False)
        groups = id_groups(w + " Monster_Type", c["Monster_Type"])
        bgroups = id_groups(w + " BOSS_type", c["BOSS_type"])
        if len(groups) != len(waves) or len(bgroups) != len(waves):
            err(w, "Monster_Type and BOSS_type need one group per wave")
        for g in groups:
            for mid in g:
                if mid not in commons:
                    err(w, "Monster_Type id %s is no common monster" % mid)
        for g in bgroups:
            for mid in g:
                if mid not in bosses:
                    err(w, "BOSS_type id %s is no boss" % mid)
        for wv, g in zip(waves, bgroups):
            if wv[2] and len(set(g)) < wv[2]:
                err(w, "a wave with %d bosses needs that many different boss ids" % wv[2])
        for f in ("HP_multiple", "Attack_multiple", "Gold_multiple"):
            if c[f] <= 0:
                err(w, "%s must be above 0" % f)
        if c["Reward"] < 0:
            err(w, "Reward (medals) must not be negative")
    diffs = sorted({d for d, _ in levels})
    if len(diffs) < 2:
        err("Json/ChallengeStageData", "needs at least two difficulties")
    if diffs != list(range(1, len(diffs) + 1)):
        err("Json/ChallengeStageData", "difficulties must run 1, 2, ...")
    for d in diffs:
        lv = sorted(l for dd, l in levels if dd == d)
        if lv != list(range(1, 16)):
            err("Json/ChallengeStageData", "difficulty %d must have levels 1 to 15" % d)

    # roles and weapons
    role_rows = {}
    for r in roles:
        w = "Json/role ID %d" % r["ID"]
        key = (r["Type"], r["Rank"])
        if key in role_rows:
            err(w, "role %d rank %d appears twice" % key)
        role_rows[key] = r
        if not 1 <= r["Type"] <= 9:
            err(w, "Type %d is no RoleType" % r["Type"])
        if r["HP"] <= 0:
            err(w, "HP must be above 0")
        if min(r["PieceNumber"], r["DiamondNumber"], r["GoldNumber"]) < 0:
            err(w, "costs must not be negative")
        if r["Buff"] and r["Buff"] not in buffs:
            err(w, "Buff %d is not in buffData" % r["Buff"])
        adv = r["Rank"] > 50
        expect = 1 + (r["Rank"] - 50 * adv - 1) // 5 + 10 * adv
        if not 1 <= r["Weapon_Rank"] <= 20:
            err(w, "Weapon_Rank %d outside 1..20" % r["Weapon_Rank"])
        elif (r["Weapon_Rank"] > 10) != adv:
            err(w, "Weapon_Rank 11..20 belongs to advanced ranks 51..100 (weapon pictures use rank - 10)")
        elif r["Weapon_Rank"] != expect:
            err(w, "Weapon_Rank %d, expected %d" % (r["Weapon_Rank"], expect))
    unlock = {}
    for t in range(1, 10):
        ranks = sorted(rk for tt, rk in role_rows if tt == t)
        if ranks != list(range(1, 101)):
            err("Json/role", "role %d must have ranks 1 to 100" % t)
        lv = {role_rows[(t, rk)]["Unlook_Level"] for rk in ranks}
        if len(lv) != 1:
            err("Json/role", "role %d: every row needs the same Unlook_Level (the role card reads the next row)" % t)
        unlock[t] = min(lv) if lv else 0
    if 0 not in unlock.values():
        err("Json/role", "no role unlocks at player level 0, so a new player has no squad")
    weapon_rows = {}
    for wr in weapons:
        w = "Json/weapon ID %d" % wr["ID"]
        key = (wr["Role_Type"], wr["Level"])
        if key in weapon_rows:
            err(w, "role %d level %d appears twice" % key)
        weapon_rows[key] = wr
        if wr["Weapon_Type"] != wr["Role_Type"]:
            err(w, "Weapon_Type %d does not match role %d" % (wr["Weapon_Type"], wr["Role_Type"]))
        if wr["Attack"] <= 0 or wr["Attack_Rate"] <= 0:
            err(w, "Attack and Attack_Rate must be above 0")
        if wr["Role_Type"] == 2 and (wr["SG_Row"] < 2 or wr["SG_Range"] <= 0):
            err(w, "a shotgun needs SG_Row of at least 2 and an SG_Range")
        if wr["Role_Type"] in (1, 3, 4, 5, 7) and wr["Attack_Number"] < 1:
            err(w, "Attack_Number must be at least 1")
        if wr["Role_Type"] == 9 and wr["PierceThroughNumber"] < 1:
            err(w, "a sniper needs PierceThroughNumber of at least 1")
    for key in role_rows:
        if key not in weapon_rows:
            err("Json/weapon", "no weapon row for role %d level %d" % key)

    # player levels and buffs
    lvls = [u["Level"] for u in users]
    if lvls != list(range(1, len(lvls) + 1)):
        err("Json/userData", "levels must run 1, 2, ... in table order")
    for u in users:
        w = "Json/userData ID %d" % u["ID"]
        if u["Exp"] <= 0:
            err(w, "Exp must be above 0")
        bl = plain_list(w + " Buff", u["Buff"])
        for b in bl:
            if b and b not in buffs:
                err(w, "Buff %d is not in buffData" % b)
        unlocks = [t for t, l in unlock.items() if l == u["Level"]]
        if not unlocks and not (bl and bl[0]):
            err(w, "a level without a role unlock needs a buff first in its list (the level panel shows it)")
    for t, l in unlock.items():
        if l and l not in lvls:
            err("Json/role", "role %d unlocks at player level %d, which userData lacks" % (t, l))
    if 9001 not in buffs:
        err("Json/buffData", "buff 9001 (linked account) is missing")
    for b in buffs.values():
        if not 1 <= b["Type"] <= 7 or b["UpType"] not in (1, 2) or b["UpNumber"] <= 0:
            err("Json/buffData ID %d" % b["ID"], "Type 1..7, UpType 1 or 2, UpNumber above 0")

    # chests, shop, gifts, roulette, sign-in
    for c in chests.values():
        w = "Json/chestData ID %d" % c["ID"]
        weights = record_list(w + " RewardContent", c["RewardContent"], 2)
        if not weights or any(not 1 <= t <= 9 or wt is None or wt < 0 for t, wt in weights):
            err(w, "RewardContent needs role type|weight pairs of roles 1..9")
        if not 0 <= c["Min_Number"] <= c["Max_Number"]:
            err(w, "Min_Number must not exceed Max_Number")
        if c["UP_ID"] not in chests:
            err(w, "UP_ID %d is not in chestData" % c["UP_ID"])
        if not 1 <= c["Rank"] <= 4:
            err(w, "Rank %d has no chest picture (1..4)" % c["Rank"])
        if c["Time"] < 0:
            err(w, "Time must not be negative")
    gift_ids = sorted(g["ID"] for g in gifts)
    if gift_ids != [1, 2, 3, 4, 5]:
        err("Json/packageData", "gift packs 1 to 5 are needed")
    for g in gifts:
        w = "Json/packageData ID %d" % g["ID"]
        items = record_list(w + " Items", g["Items"], 3)
        if not items:
            err(w, "empty pack")
        for tp, num, cid in items:
            check_item(w, tp, num, cid, chests)
    if sum(1 for s in shop if s["Type"] == 2) < 4:
        err("Json/shopData", "the chest tab needs at least four chests (Type 2)")
    if not any(s["Type"] == 1 for s in shop):
        err("Json/shopData", "the diamond tab needs diamond packs (Type 1)")
    for s in shop:
        w = "Json/shopData ID %d" % s["ID"]
        if s["Type"] not in (1, 2):
            err(w, "Type must be 1 (diamonds) or 2 (chest)")
        elif s["Type"] == 2 and s["Number"] not in chests:
            err(w, "chest %d is not in chestData" % s["Number"])
        if s["Number"] <= 0 or s["Price"] < 0:
            err(w, "Number above 0, Price not negative")
    rids = {r["ID"] for r in roulette}
    if 1001 not in rids:
        err("Json/RouletteData", "row 1001 is needed (the fallback of a quality without rows)")
    for q in (1, 2, 3):
        if not any(r["quality"] == q for r in roulette):
            err("Json/RouletteData", "no row of quality %d" % q)
    for r in roulette:
        check_item("Json/RouletteData ID %d" % r["ID"], r["type"], r["value"], r["value"], chests)
        if not 1 <= r["quality"] <= 3:
            err("Json/RouletteData ID %d" % r["ID"], "quality must be 1..3")
    if len(sign) < 8:
        err("Json/SignData", "eight records are needed (days 1 to 7 and full attendance)")
    for s in sign:
        w = "Json/SignData ID %d" % s["ID"]
        items = record_list(w + " Items", s["Items"], 3)
        if not items or sum(x[2] or 0 for x in items) <= 0:
            err(w, "Items need candidates with weights")
        for lv, tp, wt in items:
            if not 1 <= lv <= 3 or not 1 <= tp <= 7 or wt is None or wt < 0:
                err(w, "candidate %s|%s|%s: level 1..3, item type 1..7" % (lv, tp, wt))

    # tasks, achievements, events, mail
    for t in tasks.values():
        w = "Json/taskData ID %d" % t["ID"]
        if not 1 <= t["Type"] <= 9:
            err(w, "Type %d is no TaskType" % t["Type"])
        if t["TaskNumber"] <= 0:
            err(w, "TaskNumber must be above 0")
        check_rewards(w, record_list(w + " RewardContent", t["RewardContent"], 2))
        if t["TaskID"] > 0 and t["TaskID"] not in tasks:
            err(w, "follow-up task %d is not in taskData" % t["TaskID"])
    ach = {}
    boss_keys = {m["Key"] for m in monsters.values() if m["Type"] == 9}
    for a in achs:
        w = "Json/achievementData ID %d" % a["ID"]
        key = (a["Type"], a["Level"])
        if key in ach:
            err(w, "type %d level %d appears twice" % key)
        ach[key] = a
        if not (1 <= a["Type"] <= 9 or 101 <= a["Type"] <= 124):
            err(w, "Type %d is no AchievementType" % a["Type"])
        if 101 <= a["Type"] <= 124 and a["Type"] not in boss_keys:
            err(w, "no boss has Key %d" % a["Type"])
        if a["Type"] == 2:
            err(w, "KILL_BOSS (2) only counts bosses of Key 2, which none has")
        if a["Number"] <= 0:
            err(w, "Number must be above 0")
        rew = record_list(w + " RewardContent", a["RewardContent"], 2)
        check_rewards(w, rew)
        if not any(r[0] in (1, 2) for r in rew):
            err(w, "every level needs a gold or diamond reward for its row")
        if a["BOSS_ID"] and a["BOSS_ID"] not in bosses:
            err(w, "BOSS_ID %d is no boss" % a["BOSS_ID"])
    for at in {t for t, _ in ach}:
        lv = sorted(l for t, l in ach if t == at)
        if lv != list(range(1, len(lv) + 1)):
            err("Json/achievementData", "type %d levels must run 1, 2, ..." % at)
    for e in events.values():
        w = "Json/eventData ID %d" % e["ID"]
        if not 1 <= e["TriggerType"] <= 7:
            err(w, "TriggerType %d is no EventStrType" % e["TriggerType"])
        if e["TriggerType"] in (6, 7):
            err(w, "trigger types 6 and 7 are never reported")
        if e["CompletedNumber"] <= 0 or e["TriggerNumber"] < 0:
            err(w, "CompletedNumber (the target) above 0, TriggerNumber (rewards allowed) not negative")
        if e["RewardContent"] not in mails:
            err(w, "mail %d is not in mailData" % e["RewardContent"])
    listed = set()
    for s in stages:
        listed.update(plain_list("", s["Event"]))
    for eid in listed:
        if eid in events and events[eid]["Type"] == 1:
            err("Json/eventData ID %d" % eid, "an overall event (Type 1) listed by a stage stops counting there")
    for m in mails.values():
        w = "Json/mailData ID %d" % m["ID"]
        if m["Type"] not in (1, 2):
            err(w, "Type must be 1 (video) or 2 (free)")
        rew = record_list(w + " Reward", m["Reward"], 2)
        check_rewards(w, rew)
        if not rew:
            err(w, "a letter without reward")

    check_texts(stages, specials, roles, chests, tasks, achs, mails, users, shop)


def scene_checks(w, r):
    if r["Type"] < 1:
        err(w, "Type (map number) must be at least 1")
    if not 1 <= r["Brightness"] <= 4:
        err(w, "Brightness must be 1..4")
    if r["Degrees"] not in (0, 90, 180, 270):
        err(w, "Degrees must be 0, 90, 180 or 270")


def check_waves(w, waves, boss_flag):
    if not waves:
        err(w, "no waves")
    for k, (people, salvation, boss, secs, wait) in enumerate(waves):
        if people is None or people <= 0:
            err(w, "wave %d: people count must be above 0" % k)
        if secs is None or secs <= 0:
            err(w, "wave %d: wave length must be above 0" % k)
        if wait is None or wait <= 0:
            err(w, "wave %d: wait must be above 0" % k)
        if salvation is None or salvation < 0 or boss is None or boss < 0:
            err(w, "wave %d: rescue count and boss marker must not be negative" % k)
        if boss_flag and boss is not None and boss > 1:
            err(w, "wave %d: in an ordinary stage the boss marker is a flag" % k)


def check_item(w, tp, num, cid, chests):
    if not 1 <= tp <= 7:
        err(w, "item type %s is outside 1..7" % tp)
    if tp == 5 and cid not in chests:
        err(w, "chest %s is not in chestData" % cid)
    if num is None or num <= 0:
        err(w, "amount must be above 0")


def check_rewards(w, rewards):
    for tp, num in rewards:
        if tp not in (1, 2):
            err(w, "reward type %s: only gold (1) and diamonds (2) are credited" % tp)
        if num is None or num <= 0:
            err(w, "reward amount must be above 0")


def chest_display(cid):
    for lo, off in ((6000, 5000), (5000, 4000), (4000, 3000), (3000, 2000), (2000, 1000)):
        if cid > lo:
            return cid - off
    return cid


def check_texts(stages, specials, roles, chests, tasks, achs, mails, users, shop):
    tables = []
    for name in ("TextFlieData.json", "TextFlieDataSpe.json"):
        w = "StreamingAssets/" + name
        try:
            with open(os.path.join(TEXT_DIR, name), encoding="utf-8") as f:
                raw = f.read()
            doc = json.loads(raw)
        except (OSError, ValueError) as e:
            err(w, "cannot read: %s" % e)
            continue
        if not isinstance(doc, dict) or list(doc.keys()) != ["TextFlieData"] or not isinstance(
                doc["TextFlieData"], list):
            err(w, "root must be an object with the single key 'TextFlieData' holding an array")
            continue
        seen = {}
        for k, row in enumerate(doc["TextFlieData"]):
            rw = "%s row %d" % (w, k)
            if not isinstance(row, dict) or sorted(row.keys()) != sorted(TEXT_COLUMNS):
                err(rw, "needs exactly the columns %s" % ", ".join(TEXT_COLUMNS))
                continue
            if not all(isinstance(row[c], str) for c in TEXT_COLUMNS):
                err(rw, "every column is a string")
                continue
            if not row["Che"] or not row["Eng"]:
                err(rw, "%s/%s has an empty Chinese or English text" % (row["Type"], row["KEY"]))
            key = (row["Type"], row["KEY"])
            if key in seen:
                err(rw, "duplicate %s/%s (ends the loading)" % key)
            seen[key] = row
        tables.append((w, seen))
    need = [("UI", k) for k in UI_KEYS]
    for t in range(1, 10):
        need += [("角色名", "角色%d名称" % (1000 + t)), ("角色描述", "角色%d描述" % (1000 + t))]
        for wr in sorted({r["Weapon_Rank"] for r in roles if r["Type"] == t}):
            need.append(("枪械名称", "%s%d名称" % (WEAPON_STEM[t], wr)))
    for c in chests:
        need.append(("宝箱名", "宝箱%d名称" % chest_display(c)))
    for s in shop:
        if s["Type"] == 2 and s["Number"] in chests:
            need.append(("宝箱名", "宝箱%d名称" % (chests[s["Number"]]["Rank"] + 1000)))
    for s in stages:
        need += [("关卡文本", "关卡%d名称" % s["ID"]), ("关卡文本", "关卡%d描述" % s["ID"])]
    need += [("随机关卡文本", k) for k in ("随机关卡名称", "生存关卡", "BOSS关卡")]
    for t in tasks:
        need += [("任务名", "任务%d名称" % t), ("任务描述", "任务%d描述" % t)]
    for a in achs:
        need += [("成就名", "成就%d名称" % a["ID"]), ("成就描述", "成就%d描述" % a["ID"])]
    for m in mails:
        need += [("邮件名", "邮件%d名称" % m), ("邮件描述", "邮件%d描述" % m)]
    for u in users:
        need += [("用户升级项名称", "用户升级项%d名称" % u["ID"]), ("用户升级项描述", "用户升级项%d描述" % u["ID"])]
    for w, seen in tables:
        for key in need:
            if key not in seen:
                err(w, "missing text %s/%s" % key)


if __name__ == "__main__":
    check()
    for e in errors:
        print(e)
    if errors:
        print("%d problem(s)" % len(errors))
        sys.exit(1)
    print("content OK")
