CREATE TABLE TitleData (
    id INTEGER, name TEXT, property TEXT, condition TEXT, "desc" TEXT, pic TEXT, profession INTEGER DEFAULT 0
);
CREATE TABLE HuoyueData (
    ID INTEGER, name TEXT, level INTEGER, npc TEXT, reward TEXT, number INTEGER, active_value INTEGER, mapid INTEGER,
    x INTEGER, y INTEGER, one_done INTEGER, "index" INTEGER, open_ui INTEGER, "goto" INTEGER
);
CREATE TABLE SignGift (id INTEGER, item1 INTEGER, num1 INTEGER, item2 INTEGER, num2 INTEGER, item3 INTEGER, num3 INTEGER);
CREATE TABLE LvlGift (
    lvl INTEGER, item1 INTEGER, num1 INTEGER, item2 INTEGER, num2 INTEGER, item3 INTEGER, num3 INTEGER,
    item4 INTEGER, num4 INTEGER
);
CREATE TABLE HuoyueGift (id INTEGER, "index" INTEGER, item INTEGER);
