-- The mount's twenty levels, counted from 0: five stages of four.
CREATE TABLE PifengData (level INTEGER PRIMARY KEY, name TEXT, exp INTEGER, icon TEXT, ExDefense INTEGER,
    InDefense INTEGER, Dodge INTEGER, MaxHP INTEGER, Tough INTEGER, "explain" TEXT, effects TEXT);

INSERT INTO PifengData
WITH stages(stage, name, effects) AS (
    VALUES (0, '青云披风', 'guanghuan1'), (1, '流霞披风', 'guanghuan1'), (2, '碧海披风', 'guanghuan2'),
           (3, '星河披风', 'guanghuan2'), (4, '九天披风', 'guanghuan3')),
stars(star) AS (VALUES (0), (1), (2), (3)),
levels AS (SELECT stage * 4 + star AS level, stage, name, effects FROM stages, stars)
SELECT level, name, 100 + 50 * level, 'ride' || (stage + 1), 10 + 6 * level, 8 + 5 * level, 2 * level,
       100 + 80 * level, 3 * stage, '御风而行，护体强身。', effects
FROM levels;

CREATE TABLE RideModeData (modeId INTEGER, gender INTEGER, animFile TEXT, name TEXT, photo TEXT, life INTEGER,
    mana INTEGER, hit INTEGER, miss INTEGER, "double" INTEGER, mianbao INTEGER, zhandouli INTEGER, speed INTEGER,
    lvl INTEGER, showEffect INTEGER, changeName INTEGER, canraid INTEGER);

CREATE TABLE SpecialEffect (id INTEGER PRIMARY KEY, animFile TEXT, count INTEGER, effectIndex INTEGER,
    offsetX INTEGER, offsetY INTEGER, red INTEGER, green INTEGER, blue INTEGER);
