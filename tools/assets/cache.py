"""Results of slow steps, filed under a digest of everything that went into them."""

import fcntl
import hashlib
import os
import pickle
import time

from assets.files import replace_file

KEEP_SECONDS = 7 * 24 * 3600


def digest(*inputs):
    state = hashlib.sha256()
    for item in inputs:
        data = item if isinstance(item, bytes) else repr(item).encode()
        state.update(len(data).to_bytes(8, "little") + data)
    return state.hexdigest()


class Cache:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def holds(self, key):
        return (self.folder / key).exists()

    def get(self, key, make):
        """The stored result, or that of make(). If another build is making it just now, waits for that one."""
        path = self.folder / key
        with open(path.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            try:
                os.utime(path)
                return pickle.loads(path.read_bytes())
            except (FileNotFoundError, EOFError, pickle.UnpicklingError):
                pass
            result = make()
            replace_file(path, pickle.dumps(result))
            return result

    def drop_unused(self):
        for path in self.folder.iterdir():
            try:
                if path.stat().st_mtime < time.time() - KEEP_SECONDS:
                    path.unlink()
            except FileNotFoundError:
                pass  # Another build was quicker.
