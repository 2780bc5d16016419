"""The command line: python3 -m assets, with tools/ on the module path."""

import argparse
import fcntl
import os
import sys
from pathlib import Path

from assets.errors import SourceError
from assets.files import replace_file
from assets.sources import Sources

PRODUCTS = ("brworld.opk", "assets/DF41.db", "assets/yuan.zip")


def parse_arguments():
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(prog="assets", description="Builds the sample game's assets.")
    parser.add_argument("--root", type=Path, default=Path(__file__).parents[2], help="the folder that holds sample/")
    parser.add_argument("--output", type=Path, help="where assets/ and brworld.opk go (default: ROOT/build)")
    parser.add_argument("--cache", type=Path, default=user_cache / "qivo-assets", help="shared by all checkouts")
    parser.add_argument("--key", default="sample-db", help="the database's key")
    parser.add_argument("--preview", metavar="REGEX",
                        help="draw the frames, pictures and animations whose paths match into OUTPUT/preview.png")
    parser.add_argument("--unpack", type=Path, metavar="DIR", help="also write the pack's files into this folder")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    output = arguments.output or arguments.root / "build"
    output.mkdir(parents=True, exist_ok=True)

    # Every preset builds into the same folder, perhaps at the same time.
    with open(output / "assets.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        sources = Sources(arguments.root.resolve())
        stamp = output / "assets.stamp"
        state = f"{sources.state()} {arguments.key}".encode()
        built = stamp.exists() and stamp.read_bytes() == state and all((output / name).exists() for name in PRODUCTS)
        if built and not arguments.preview and not arguments.unpack:
            return

        # Imported late: loading the graphics libraries takes longer than finding that nothing has changed.
        os.environ["OPENBLAS_NUM_THREADS"] = "1"  # Recipes already run side by side.
        from assets import build, preview
        from assets.cache import Cache

        stamp.unlink(missing_ok=True)
        try:
            content = build.build(sources, Cache(arguments.cache), output, arguments.key)
        except SourceError as error:
            sys.exit(str(error))
        replace_file(stamp, state)

    if arguments.preview:
        preview.contact_sheet(content, arguments.preview, output / "preview.png")
    if arguments.unpack:
        for path, file in content.files.items():
            replace_file(arguments.unpack / path, file.data)


if __name__ == "__main__":
    main()
