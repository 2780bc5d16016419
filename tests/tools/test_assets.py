"""The asset builder, run as a command on small source trees and read back as the client would."""

import io
import plistlib
import sqlite3
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
import zlib
from pathlib import Path

from PIL import Image

from assets.formats import atlas, cipher, pack

IMPORTS = "from assets.recipe import *; from assets.draw.picture import *; from assets.draw.shapes import *\n"
RED_FRAME = IMPORTS + 'Sheet("shop")["red"] = Picture(6, 4, insets=1).fill(rect(0, 0, 6, 4), "#f00")\n'


class FormatTest(unittest.TestCase):
    def test_pictures_keep_their_pixels_and_density_with_unfiltered_rows(self):
        noise = bytes((x * 7 + y * 13) % 256 for y in range(5) for x in range(4 * 6))
        for mode, density in (("RGBA", 2), ("RGB", 1), ("RGBA", 1.5)):
            picture = Image.frombytes("RGBA", (6, 5), noise).convert(mode)
            data = atlas.png(picture, density)
            read = Image.open(io.BytesIO(data))
            self.assertEqual((read.mode, read.size, read.tobytes()), (mode, (6, 5), picture.tobytes()))
            self.assertEqual(read.info.get("density"), str(density) if density != 1 else None)
            idat = data.index(b"IDAT")
            rows = zlib.decompress(data[idat + 4:idat + 4 + struct.unpack(">I", data[idat - 4:idat])[0]])
            stride = 1 + 6 * len(mode)
            self.assertEqual({rows[y * stride] for y in range(5)}, {0})
            # Even a small picture is one strip, so that the game inflates it with its own decoder.
            strip = data.index(b"spLT")
            self.assertLess(strip, idat)
            self.assertEqual(struct.unpack(">I", data[strip + 4:strip + 8])[0], 5)

    def test_a_large_picture_comes_in_strips_that_inflate_each_on_its_own(self):
        width, height = 300, 600
        noise = bytes((x * 7 + y * 13) % 256 for y in range(height) for x in range(4 * width))
        picture = Image.frombytes("RGBA", (width, height), noise)
        data = atlas.png(picture, 2)
        read = Image.open(io.BytesIO(data))
        self.assertEqual((read.size, read.tobytes()), ((width, height), picture.tobytes()))

        chunks, at = [], 8
        while at < len(data):
            length = struct.unpack(">I", data[at:at + 4])[0]
            chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
            at += 12 + length
        kinds = [kind for kind, _ in chunks]
        strip = kinds.index(b"spLT")
        self.assertLess(strip, kinds.index(b"IDAT"))
        strip_rows = struct.unpack(">I", chunks[strip][1])[0]
        strips = [body for kind, body in chunks if kind == b"IDAT"]
        self.assertEqual(len(strips), -(-height // strip_rows))
        self.assertGreater(len(strips), 1)
        stride = 1 + 4 * width
        for index, body in enumerate(strips):
            rows = zlib.decompressobj(-15).decompress(body[2:] if index == 0 else body)
            self.assertEqual(len(rows), stride * min(strip_rows, height - index * strip_rows))
            self.assertEqual(rows, b"".join(b"\0" + noise[y * 4 * width:(y + 1) * 4 * width]
                                            for y in range(index * strip_rows, min(height, (index + 1) * strip_rows))))

    def test_known_values(self):
        self.assertEqual(pack.path_key("abc"), 0x0A318093)
        key = cipher.file_key("probe-key")
        self.assertEqual(key.hex(), "df9a575dcdcf93bcd15499ef89bedb01")
        page = cipher.page_cipher(key, 1)
        self.assertEqual(page.algorithm.key.hex(), "2f78cb3bb1fd064debebfbf3763edefc")
        self.assertEqual(page.mode.initialization_vector.hex(), "20d7420f9c37a35dca6fe92a1c6999a9")


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.cache = self.enterContext(tempfile.TemporaryDirectory())
        self.start_project()

    def start_project(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_builder(self, sources):
        for name, text in sources.items():
            path = self.root / "sample" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        command = [sys.executable, "-B", "-m", "assets", "--root", self.root, "--cache", self.cache]
        return subprocess.run(command, capture_output=True, text=True)

    def build(self, sources):
        result = self.run_builder(sources)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def packed(self, path):
        data = (self.root / "build/brworld.opk").read_bytes()
        magic, _, _, table, bodies = struct.unpack_from("<4s4I", data)
        self.assertEqual(magic, b"OPK2")
        for key, offset, stored, _ in struct.iter_unpack("<3I32s", data[table:bodies]):
            if key == pack.path_key(path):
                return zlib.decompress(data[offset + 4:offset + 4 + stored])
        return None

    def query(self, statement):
        data = (self.root / "build/assets/DF41.db").read_bytes()
        size = int.from_bytes(data[16:18], "big")
        pages = [data[8:16] + data[24:size], *(data[start:start + size] for start in range(size, len(data), size))]
        key = cipher.file_key("sample-db")
        plain = (cipher.page_cipher(key, number).decryptor().update(page) for number, page in enumerate(pages, 1))
        database = sqlite3.connect(":memory:")
        database.deserialize(b"SQLite format 3\0" + b"".join(plain))
        return database.execute(statement).fetchall()

    def test_features_share_tables_and_texts(self):
        self.build({
            "a/rows.sql": "-- comes first; needs the table\nINSERT INTO Item VALUES (1, 'a;b');",
            "b/tables.sql": "CREATE TABLE Item (id INTEGER, name TEXT);",
            "c/Item.csv": "name, id\n007, 2\n",
            "a/Skill.csv": "id,cost\n1,5\n",
            "b/Skill.csv": "id,icon\n2,fire\n",
            "a/strings.txt": "# shared\n7 你好\\n世界\n",
            "b/strings.txt": "7 你好\\n世界\n",
            "b/package/serverCfg.xml": "<list/>",
        })
        self.assertEqual(self.query("SELECT * FROM Item ORDER BY id"), [(1, "a;b"), (2, "007")])
        self.assertEqual(self.query("SELECT * FROM Skill"), [(1, 5, None), (2, None, "fire")])
        self.assertEqual(self.query("SELECT * FROM String"), [(7, "你好\n世界")])
        self.assertEqual((self.root / "build/assets/serverCfg.xml").read_text(), "<list/>")
        self.assertEqual(zipfile.ZipFile(self.root / "build/assets/yuan.zip").namelist(), ["yuan.ttf"])

    def test_features_share_a_sheet(self):
        self.build({"a/art.py": RED_FRAME, "b/art.py": RED_FRAME.replace("red", "blue").replace("#f00", "#00f")})
        frames = plistlib.loads(self.packed("Art/UI/ccbResources/shop.plist"))["frames"]
        picture = Image.open(io.BytesIO(self.packed("Art/UI/ccbResources/shop.png")))
        for name, color in (("red", (255, 0, 0, 255)), ("blue", (0, 0, 255, 255))):
            x, y, width, height = map(int, frames[name]["rect"].split())
            self.assertEqual((width, height, frames[name]["insets"]), (12, 8, "2 2 2 2"))
            self.assertEqual(picture.crop((x - 1, y - 1, x + 13, y + 9)).getcolors(), [(14 * 10, color)])

    def test_animation_steps_are_trimmed_and_keep_their_place(self):
        self.build({"a/art.py": IMPORTS + 'dot = Picture(40, 40).fill(rect(10, 4, 6, 8), "#fff")\n'
                                          'save_effect("dot", [Step(dot, 3, False)], origin=(20, 30))'})
        fields = struct.unpack_from("<H HB5H H 3H2hB H 2H 2H2hB H HB", self.packed("Art/Effect/dot.bsprite"))
        self.assertEqual(fields,
                         (1, 0, 0, 0, 0, 0, 8, 10, 1, 0, 1, 0, -11, -27, 0, 1, 0x3000, 1, 0, 3, 0, 0, 0, 1, 0, 0))

    def test_only_what_changed_is_made_again(self):
        sources = {"lib/__init__.py": "", "lib/names.py": 'NAME = "one"',
                   "a/art.py": IMPORTS + 'from lib import names\nprint("a ran"); save_file(names.NAME, "x")',
                   "b/art.py": 'print("b ran")'}
        self.assertCountEqual(self.build(sources).splitlines(), ["a ran", "b ran"])
        self.start_project()
        self.assertEqual(self.build(sources), "")
        self.assertEqual(self.build({"lib/names.py": 'NAME = "two"'}), "a ran\n")
        self.assertEqual((self.packed("one"), self.packed("two")), (None, b"x"))

    def test_faults_name_their_file_and_line(self):
        cases = [
            ({"a/x.ccbi": "<layout>\n<node>\n</layout>"}, "a/x.ccbi:3: error: mismatched tag"),
            ({"a/x.ccbi": '<layout>\n<sprite frame="no"/></layout>'}, 'a/x.ccbi:2: error: no sheet has the frame "no"'),
            ({"a/x.ccbi": '<layout><sprite frame="red"/></layout>', "a/art.py": RED_FRAME}, "does not list"),
            ({"a/x.ccbi": '<layout sheets="ccbResources/shop.plist"><repeat values="red|tan">\n'
                          '<sprite frame="{value}"/></repeat></layout>', "a/art.py": RED_FRAME}, 'frame "tan"'),
            ({"a/x.ccbi": '<layout>\n<sprite image="../no.png"/></layout>'}, 'makes the file "Art/no.png"'),
            ({"a/strings.txt": "7 a", "b/strings.txt": "\n7 b"},
             'b/strings.txt:2: error: text 7 is already "a" at sample/a/strings.txt:1'),
            ({"a/x.sql": "CREATE TABLE T (a);\n\nINSERT INTO U VALUES (1);"}, "a/x.sql:3: error: no such table"),
            ({"a/x.sql": "\nCREATE TABLE T (a)"}, "a/x.sql:2: error: the statement does not end"),
            ({"a/T.csv": "a,b\n1,2\n3\n"}, "a/T.csv:3: error: 1 values for 2 columns"),
            ({"a/art.py": RED_FRAME.replace("#f00", "pink")}, "a/art.py:2: error: ValueError"),
            ({"a/art.py": RED_FRAME, "b/art.py": RED_FRAME}, 'b/art.py:2: error: the frame "red" is already made'),
        ]
        for sources, message in cases:
            with self.subTest(message):
                self.start_project()
                result = self.run_builder(sources)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_a_failed_build_fails_again(self):
        self.build({"a/strings.txt": "7 a"})
        self.assertNotEqual(self.run_builder({"a/strings.txt": "seven"}).returncode, 0)
        self.assertNotEqual(self.run_builder({}).returncode, 0)
