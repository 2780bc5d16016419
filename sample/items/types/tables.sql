-- The client reads neither "summary" nor "price" here, nor "Icon" in EquipData: they fill the other tables below.
-- "autoitem" lists the kinds under which automatic play picks the item up: 0 money, 1 medicine, 2 plain, 3 fine.
CREATE TABLE PackageData (
    TypeId INTEGER PRIMARY KEY, Name TEXT, Icon TEXT, "Desc" TEXT, summary TEXT, price INTEGER DEFAULT 0,
    Type INTEGER DEFAULT 1, ItemType INTEGER DEFAULT 0, ItemTypeEx INTEGER, ItemTypeReserved INTEGER,
    CD INTEGER DEFAULT 0, autoSell INTEGER DEFAULT 0, UseTime INTEGER DEFAULT 1, uselv INTEGER DEFAULT 1,
    Species INTEGER DEFAULT 0, StackNumber INTEGER DEFAULT 99, cansell INTEGER DEFAULT 1, period INTEGER DEFAULT -1,
    special_value_1 INTEGER DEFAULT -1, jiandinglvl INTEGER DEFAULT 1, value INTEGER DEFAULT 0,
    "goto" INTEGER DEFAULT 0, autoitem TEXT DEFAULT '2'
);

CREATE TABLE EquipData (
    typeId INTEGER PRIMARY KEY, Name TEXT, Icon TEXT, Pos TEXT, PosIndex INTEGER, Profession INTEGER DEFAULT 0,
    Level INTEGER DEFAULT 1, Durability INTEGER DEFAULT 60, Sex INTEGER DEFAULT 2, Luck INTEGER DEFAULT 0,
    price INTEGER DEFAULT 0, jiandinglvl INTEGER DEFAULT 1, quality INTEGER DEFAULT 0, taozhuang INTEGER DEFAULT 0,
    levelUpId INTEGER DEFAULT 0, stuff1Id INTEGER DEFAULT -1, stuff1Num INTEGER DEFAULT 0,
    stuff2Id INTEGER DEFAULT -1, stuff2Num INTEGER DEFAULT 0, holes INTEGER DEFAULT 0,
    AtcMin INTEGER DEFAULT -1, ActMax INTEGER DEFAULT -1, Wfang INTEGER DEFAULT -1, Mfang INTEGER DEFAULT -1,
    Life INTEGER DEFAULT -1, Mana INTEGER DEFAULT -1, Hit INTEGER DEFAULT -1, Miss INTEGER DEFAULT -1,
    Baoji INTEGER DEFAULT -1, huixue INTEGER DEFAULT -1, renxing INTEGER DEFAULT -1
);

CREATE TABLE ItemTipData (id INTEGER PRIMARY KEY, name TEXT, "desc" TEXT, sdesc TEXT, price INTEGER);
CREATE TABLE ConsolidData (id INTEGER PRIMARY KEY, stuffCount INTEGER, money INTEGER, successRate INTEGER);
CREATE TABLE UnpackData (num INTEGER PRIMARY KEY, msg TEXT, zuanshi INTEGER, shuijing INTEGER);

-- Every equipment is an item too, of kind 3. Kungfu books have no slot of their own and mounts have slot 13.
-- "holes" is how many gem holes a new piece has open.
INSERT OR IGNORE INTO PackageData (TypeId, Name, Icon, price, Type, ItemType, uselv, StackNumber, value, autoitem,
                                   jiandinglvl)
SELECT typeId, Name, Icon, price, CASE PosIndex WHEN 12 THEN 14 ELSE 3 END, CASE WHEN PosIndex < 12 THEN 1 ELSE 9 END,
       Level, 1, 10 * (quality + 1), CASE quality WHEN 0 THEN '2' ELSE '3' END, jiandinglvl
FROM EquipData;

UPDATE PackageData SET autoitem = '1' WHERE TypeId BETWEEN 1100001 AND 1109999;
UPDATE PackageData SET autoSell = 1 WHERE TypeId = 1600006;
UPDATE PackageData SET ItemType = 12 WHERE TypeId = 1400200;
UPDATE PackageData SET special_value_1 = 6000101 WHERE TypeId = 1400102;

INSERT OR IGNORE INTO ItemTipData SELECT TypeId, Name, "Desc", summary, price FROM PackageData WHERE TypeId < 9000000;

-- A row's id is tier * 100 + star; the success rate is in per cent.
WITH RECURSIVE stars(star) AS (SELECT 1 UNION ALL SELECT star + 1 FROM stars WHERE star < 15),
     tiers(tier) AS (VALUES (1), (2), (3))
INSERT INTO ConsolidData SELECT tier * 100 + star, 2 * star, 500 * tier * star, 106 - 6 * star FROM tiers, stars;

WITH RECURSIVE cells(num) AS (SELECT 21 UNION ALL SELECT num + 1 FROM cells WHERE num < 80)
INSERT INTO UnpackData SELECT num, '开启第' || num || '格需要10水晶或10钻石。', 10, 10 FROM cells;
