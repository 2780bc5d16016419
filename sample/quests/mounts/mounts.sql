-- The top level, which only shows how far the cloak has come.
INSERT INTO PifengData VALUES (20, '九天披风', 1150, 'ride5', 130, 108, 40, 1700, 12, '御风而行，护体强身。', 'guanghuan3');
