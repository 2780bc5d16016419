"""Small 3D puppets, posed and rendered into the sample world's figures; see docs/sample-world.md."""
