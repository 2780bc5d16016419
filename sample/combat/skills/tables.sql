CREATE TABLE SkillData (
    ID INTEGER PRIMARY KEY, skillName TEXT, "Desc" TEXT, ICON TEXT, ICON2 INTEGER DEFAULT -1,
    MP INTEGER, AttackRange INTEGER, CD INTEGER, proficiency INTEGER, lv INTEGER, Priority INTEGER,
    Passive INTEGER, SkillTarget INTEGER, useOnhook INTEGER,
    EffectType INTEGER, DirType INTEGER, EffectFile TEXT, hitEffect TEXT, animIdx1 INTEGER, animIdx2 INTEGER,
    music1 TEXT, music2 TEXT, MusicEffect TEXT, musicStartTime INTEGER
);

CREATE TEMP VIEW SkillLevels AS
WITH RECURSIVE levels(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM levels WHERE level < 15) SELECT level FROM levels;

INSERT INTO SkillData
SELECT base * 100 + level, skillName,
       "Desc" || CASE WHEN power > 0 THEN '造成' || (power * (9 + level) / 10) || '%的伤害。' ELSE '' END,
       'skill_' || base, ICON2, MP * (19 + level) / 20, AttackRange, CD, 0, level, Priority, 0, SkillTarget, 1,
       EffectType, DirType, EffectFile, hitEffect, animIdx1, animIdx2,
       'SkillSound/swing', 'SkillSound/swing', MusicEffect, 100
FROM SampleSkill, SkillLevels;

INSERT INTO SkillData (ID, skillName, "Desc", ICON, ICON2, lv, Passive)
SELECT ID + level - 1, skillName, "Desc", 'skill_' || ID, ICON2, level, 1
FROM SamplePassive, SkillLevels WHERE level = 1 OR ID < 6000000;

-- What is announced when a skill is opened. The new-player guide's hints hold 60003 to 60005, the numbers of the
-- class passives' announcements, and keep them.
INSERT OR IGNORE INTO String
SELECT ID / 100, '领悟了新技能：' || CASE count(DISTINCT skillName) WHEN 1 THEN skillName ELSE '奥义' END
FROM SkillData WHERE ID > 1000000 AND ID < 2000000 OR ID BETWEEN 6000000 AND 6999999 GROUP BY ID / 100;

-- The shield's buff has the id of its skill.
INSERT INTO BuffData (buffId, icon, isAnim, skillId) SELECT 1020700 + level, 'buff_shield', 0, 1020700 + level FROM SkillLevels;

-- Gathering and opening take as long as their CD.
INSERT INTO SkillData (ID, skillName, AttackRange, CD, SkillTarget) VALUES (9000101, '采集', 70, 2000, 2), (9000201, '开启', 70, 2000, 2);
UPDATE CreatureInfo SET pickID = CASE type WHEN 3 THEN 9000101 ELSE 9000201 END WHERE type IN (3, 4);

-- The monsters' attacks.
INSERT INTO SkillData (ID, skillName, AttackRange, EffectType, EffectFile, hitEffect, MusicEffect, musicStartTime) VALUES
    (2000101, '撕咬', 60, 0, '', 'hit_claw', 'SkillSound/bite', 200),
    (2000201, '毒孢子', 170, 5, 'skill_spore', 'hit_venom', 'SkillSound/venom', 300),
    (2000301, '劈砍', 68, 0, '', 'hit_spark', 'SkillSound/swing', 100),
    (2001001, '巨斧', 100, 0, '', 'hit_heavy', 'SkillSound/swing', 100),
    (2001101, '地火', 170, 0, 'skill_quake', 'hit_fire', 'SkillSound/quake', 100);
