"""The include test, run on small trees: what it lets through and what it reports."""

import tempfile
import unittest
from pathlib import Path

import layering


class LayeringTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        self.write("engine/scene/Node.h", "")
        self.write("Classes/ui/Button.h", '#include "scene/Node.h"\n')
        self.write("Classes/world/map/MapManager.h", '#include "ui/Button.h"\n#include <vector>\n')
        self.write("Classes/world/map/MapMessages.h", "")
        self.write("Classes/world/roles/Role.h", "")
        self.write("Classes/quests/log/QuestMgr.h", '#include "world/map/MapManager.h"\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text, encoding="utf-8")

    def include(self, path, header):
        target = self.root / "Classes" / path
        self.write(f"Classes/{path}", (target.read_text() if target.exists() else "") + f'#include "{header}"\n')

    def problems(self):
        return layering.check(self.root)

    def test_includes_downwards_pass(self):
        self.assertEqual(self.problems(), [])

    def test_an_upward_include_fails_until_it_is_listed_with_a_reason(self):
        self.include("world/map/MapManager.cpp", "quests/log/QuestMgr.h")
        [problem] = self.problems()
        self.assertIn("world/map -> quests/log includes the higher layer quests/log: quests/log/QuestMgr.h", problem)

        self.write("Classes/layers.txt", "world/map -> quests/log\n")
        self.assertIn("has no reason", " ".join(self.problems()))

        self.write("Classes/layers.txt", "# The map asks for quests.\nworld/map -> quests/log  # QuestMgr.h\n")
        self.assertEqual(self.problems(), [])
        self.assertEqual(layering.read_exceptions(self.root / "Classes/layers.txt")[0],
                         {("world/map", "quests/log"): "The map asks for quests."})

    def test_a_listed_edge_that_is_gone_must_be_struck(self):
        self.write("Classes/layers.txt", "# Gone.\nworld/map -> quests/log\n")
        self.assertIn("layers.txt lists world/map -> quests/log, which no longer occurs: strike it", self.problems())

    def test_within_a_layer_only_interfaces_may_be_included(self):
        self.include("world/roles/Role.cpp", "world/map/MapMessages.h")
        self.include("world/roles/Role.cpp", "world/map/MapManager.h")
        [problem] = self.problems()
        self.assertIn("outside world/map's interface: world/map/MapManager.h, world/map/MapMessages.h", problem)

        self.write("Classes/world/map/interface.txt", "# For the roles.\nMapManager.h\n")
        [problem] = self.problems()
        self.assertTrue(problem.endswith("interface: world/map/MapMessages.h"), problem)

        self.write("Classes/world/map/interface.txt", "MapManager.h\nMapMessages.h\n")
        self.assertEqual(self.problems(), [])

    def test_folders_that_include_each_other_fail(self):
        self.write("Classes/world/map/interface.txt", "MapManager.h\n")
        self.write("Classes/world/roles/interface.txt", "Role.h\n")
        self.include("world/roles/Role.cpp", "world/map/MapManager.h")
        self.include("world/map/MapManager.cpp", "world/roles/Role.h")
        [problem] = self.problems()
        self.assertEqual(problem, "the folders world/map, world/roles include each other: "
                                  "world/map -> world/roles; world/roles -> world/map")

        # Listing one edge of the cycle excuses it, and the listing is needed for as long as the cycle stands.
        self.write("Classes/layers.txt", "# The map still knows roles.\nworld/map -> world/roles\n")
        self.assertEqual(self.problems(), [])
        self.write("Classes/world/roles/Role.cpp", "")
        self.assertIn("layers.txt lists world/map -> world/roles, which the layers allow now: strike it",
                      self.problems())

    def test_the_foundation_and_the_widgets_need_no_interfaces_but_no_cycles(self):
        self.write("Classes/ui/lists/List.h", '#include "ui/Button.h"\n')
        self.assertEqual(self.problems(), [])
        self.include("ui/Button.cpp", "ui/lists/List.h")
        self.assertIn("the folders ui, ui/lists include each other", " ".join(self.problems()))

    def test_a_folder_outside_every_layer_is_reported(self):
        self.write("Classes/network/Socket.h", '#include "ui/Button.h"\n')
        self.assertIn("belongs to no layer", " ".join(self.problems()))


if __name__ == "__main__":
    unittest.main()
