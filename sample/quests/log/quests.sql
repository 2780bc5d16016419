-- Quest travel ends beside an NPC, not on top of it.
UPDATE CreatureInfo SET xpos = xpos + 24, ypos = ypos - 48 WHERE type = 2;

-- The posthouse serves the daily quests. The stand-in server's destinations are map numbers.
UPDATE CreatureInfo SET "goto" = map WHERE AnimaterId IN (1000005, 2000001, 2000002);
