"""Writing files that another process may be reading."""

import os


def replace_file(path, data):
    """Replaces the file in one step. One that already holds the data keeps its date."""
    if path.exists() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)
