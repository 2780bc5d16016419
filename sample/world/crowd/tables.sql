CREATE TABLE CreatureInfo (
    AnimaterId INTEGER PRIMARY KEY, AnimaterFileName TEXT, CreatureName TEXT, headImage TEXT, Context TEXT,
    Level INTEGER DEFAULT 1, type INTEGER DEFAULT 0, boundingH INTEGER DEFAULT 80,
    red INTEGER DEFAULT 255, green INTEGER DEFAULT 255, blue INTEGER DEFAULT 255,
    map INTEGER, xpos INTEGER, ypos INTEGER,
    canSelect INTEGER DEFAULT 1, canAttack INTEGER DEFAULT 1, canSay INTEGER DEFAULT 0, showHeadUi INTEGER DEFAULT 1,
    deadAnim TEXT, deadAnimScale INTEGER DEFAULT 100, deadAnimFadeOut INTEGER, deadAnimFadeOutTime INTEGER,
    voice TEXT, deadAudioEffect TEXT, beAttackAudioEffect TEXT, beAttackAudioDelay INTEGER DEFAULT 0,
    pickID INTEGER, funid INTEGER, funtype INTEGER DEFAULT -1, "goto" INTEGER DEFAULT -1, TypeIcon TEXT
);

CREATE TABLE DisplayData (
    Id INTEGER PRIMARY KEY, AnimFile TEXT,
    red INTEGER DEFAULT 255, green INTEGER DEFAULT 255, blue INTEGER DEFAULT 255, specialEffectId INTEGER DEFAULT -1
);

CREATE TABLE PlayerMaxExp (Level INTEGER PRIMARY KEY, MaxExp INTEGER);

-- Looks 1 and 2 are each class's weapons and look 3 is a pair of wings. A row's id is look * 100 + sex * 10 + class - 1.
WITH sexes(sex) AS (VALUES (0), (1)),
     classes(class, weapon) AS (VALUES (1, 'jian'), (2, 'zhang'), (3, 'bishou')),
     looks(look) AS (VALUES (1), (2), (3))
INSERT INTO DisplayData (Id, AnimFile)
SELECT look * 100 + sex * 10 + class - 1, CASE look WHEN 3 THEN 'chibang1' ELSE weapon || look END
FROM looks, sexes, classes;

-- A row's key is class * 1000 + level.
WITH RECURSIVE levels(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM levels WHERE level < 100),
     classes(class) AS (VALUES (1), (2), (3))
INSERT INTO PlayerMaxExp SELECT class * 1000 + level, 40 * level + 20 * level * level FROM classes, levels;
