-- What the stand-in server drops whenever the player kills a creature of a type.
CREATE TABLE SampleLoot (creatureType INTEGER NOT NULL, typeId INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 1);
