"""Paints the sample world's maps and backdrops; see docs/sample-world.md."""
