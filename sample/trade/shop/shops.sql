-- A "funtype" of 0 makes "funid" the creature's shop.
UPDATE CreatureInfo SET funtype = 0, funid = 1 WHERE AnimaterId = 1000002;
UPDATE CreatureInfo SET funtype = 0, funid = 2 WHERE AnimaterId = 1001029;
