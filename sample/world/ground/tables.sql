-- What the stand-in server drops, with a chance in percent, when the player kills a creature of a type.
CREATE TABLE SampleLoot (
    creatureType INTEGER NOT NULL, typeId INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 1, chance INTEGER DEFAULT 100
);
