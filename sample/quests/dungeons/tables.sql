-- The chain of star-gate instances and the list of dungeons, and what bosses may drop.
CREATE TABLE InstanceInfo (
    "index" INTEGER PRIMARY KEY, mapFileName TEXT, monsterType INTEGER, Title TEXT, Icon TEXT, BossDropInfo TEXT,
    backImage TEXT, DakID INTEGER, Level INTEGER DEFAULT 1,
    reward1 INTEGER DEFAULT 0, num1 INTEGER DEFAULT 0, reward2 INTEGER DEFAULT 0, num2 INTEGER DEFAULT 0,
    reward3 INTEGER DEFAULT 0, num3 INTEGER DEFAULT 0, reward4 INTEGER DEFAULT 0, num4 INTEGER DEFAULT 0,
    reward5 INTEGER DEFAULT 0, num5 INTEGER DEFAULT 0, monsterHead TEXT
);

CREATE TABLE FubenInfo (
    "index" INTEGER PRIMARY KEY, lvl INTEGER DEFAULT 0, timelimit INTEGER DEFAULT 0, exp INTEGER DEFAULT 0,
    mapFileName TEXT, DakID INTEGER, msg INTEGER, icon TEXT, backImage TEXT,
    item1 INTEGER DEFAULT 0, item2 INTEGER DEFAULT 0, item3 INTEGER DEFAULT 0, item4 INTEGER DEFAULT 0,
    item5 INTEGER DEFAULT 0, item6 INTEGER DEFAULT 0, item7 INTEGER DEFAULT 0, money TEXT DEFAULT '-1'
);

CREATE TABLE FubenDrop (
    id INTEGER PRIMARY KEY, item1 INTEGER DEFAULT 0, anim1 TEXT, item2 INTEGER DEFAULT 0, anim2 TEXT,
    item3 INTEGER DEFAULT 0, anim3 TEXT
);

-- The stand-in server's posthouse: where a destination leads. A destination of an instance or a dungeon names it.
CREATE TABLE SamplePosthouse (id INTEGER PRIMARY KEY, map INTEGER, x REAL, y REAL, timeLimit INTEGER DEFAULT -1);

-- The creatures that the stand-in server puts into an instance when the player enters it. The instance is finished
-- when all of them are dead.
CREATE TABLE SampleInstanceSpawn (map INTEGER, typeId INTEGER, x REAL, y REAL);
