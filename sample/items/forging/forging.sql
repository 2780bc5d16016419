-- The upgrade chains, the gem holes of new pieces, and how fine a material identifies each piece.
UPDATE EquipData SET levelUpId = 9101003, stuff1Id = 1300011, stuff1Num = 3, stuff2Id = 1300012, stuff2Num = 1
WHERE typeId = 9101002;
UPDATE EquipData SET stuff2Id = 1300012, stuff2Num = 1 WHERE typeId = 9012001;
UPDATE EquipData SET holes = 2 WHERE typeId IN (9101001, 9201001, 9301001, 9012001);
UPDATE EquipData SET holes = 3 WHERE typeId IN (9101002, 9201002, 9301002, 9012002);
UPDATE EquipData SET jiandinglvl = 3 WHERE quality BETWEEN 1 AND 3 AND typeId <> 9101003;
