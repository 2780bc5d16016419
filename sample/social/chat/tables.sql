CREATE TABLE FaceData ("index" INTEGER, Name TEXT, File TEXT);

-- The maps that a broadcast can name.
CREATE TABLE Mapinfo (id INTEGER, mapname TEXT);
INSERT INTO Mapinfo SELECT CAST(substr(MapFileName, 2) AS INTEGER), MapName FROM TiledMapData;
