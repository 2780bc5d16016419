#!/usr/bin/python3
"""Runs a libFuzzer campaign over every fuzz target of qivo_fuzz, a few at a time, and prints a line for each.

usage: campaign.py PROGRAM SECONDS JOBS [TARGET...]

Each target starts from its corpus in tests/fuzz/corpus/ and works in build/fuzz-corpus/TARGET/, which later campaigns
go on from. What a target finds (a crash, a leak, a hang, too much memory) is written to build/fuzz-findings/TARGET/,
which is emptied when the target runs again: mend it, then add the input to the target's corpus in the tree, where
./check replays it. Exits 1 if anything was found.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
from pathlib import Path

CORPUS = Path("tests/fuzz/corpus")
WORK = Path("build/fuzz-corpus")
FINDINGS = Path("build/fuzz-findings")
DICTIONARY = Path("build/fuzz/messages.dict")
# These take messages, whose ids the dictionary holds.
TARGETS_WITH_DICTIONARY = ("stream",)
# An input that takes longer than this is a hang.
HANG_SECONDS = 10
MEMORY_LIMIT_MB = 2048
# The prefixes of libFuzzer's artifacts.
KINDS_OF_FINDING = ("crash", "leak", "timeout", "oom")
FINAL_LINE = re.compile(r"#(\d+)\s+DONE\s+cov: (\d+) ft: (\d+) corp: (\d+)")
EXECUTED = re.compile(r"stat::number_of_executed_units: (\d+)")


def environment(target):
    env = dict(os.environ, QIVO_FUZZ_TARGET=target, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # The targets write each input to a file: on a memory file system that costs next to nothing.
    if Path("/dev/shm").is_dir():
        env["TMPDIR"] = "/dev/shm"
    return env


def targets(program):
    listing = subprocess.run([program], env=environment("?"), capture_output=True, text=True)
    return listing.stderr.split(":", 1)[1].split()


def write_dictionary(program):
    env = dict(environment("dispatch_world"), QIVO_FUZZ_DICTIONARY=str(DICTIONARY))
    subprocess.run([program], env=env, capture_output=True, check=True)


def run(program, target, seconds):
    work = WORK / target
    findings = FINDINGS / target
    work.mkdir(parents=True, exist_ok=True)
    findings.mkdir(parents=True, exist_ok=True)
    for earlier in findings.iterdir():
        earlier.unlink()
    command = [program, f"-max_total_time={seconds}", f"-timeout={HANG_SECONDS}", f"-rss_limit_mb={MEMORY_LIMIT_MB}",
               "-print_final_stats=1", f"-artifact_prefix={findings}/"]
    if target in TARGETS_WITH_DICTIONARY or target.startswith("dispatch"):
        command.append(f"-dict={DICTIONARY}")
    command += [str(work), str(CORPUS / target)]
    finished = subprocess.run(command, env=environment(target), capture_output=True, text=True, errors="replace")
    final = FINAL_LINE.findall(finished.stderr)
    executed = EXECUTED.findall(finished.stderr)
    found = sorted(path.name for path in findings.iterdir() if path.name.split("-")[0] in KINDS_OF_FINDING)
    return {
        "target": target,
        "runs": int(executed[-1]) if executed else int(final[-1][0]) if final else 0,
        "coverage": int(final[-1][1]) if final else 0,
        "features": int(final[-1][2]) if final else 0,
        "corpus": int(final[-1][3]) if final else 0,
        "findings": found,
        "log": finished.stderr,
    }


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    program, seconds, jobs = sys.argv[1], int(sys.argv[2]), max(1, int(sys.argv[3]))
    chosen = sys.argv[4:] or targets(program)
    DICTIONARY.parent.mkdir(parents=True, exist_ok=True)
    write_dictionary(program)
    print(f"{len(chosen)} targets, {seconds} s each, {jobs} at a time", flush=True)
    print(f"{'target':24} {'runs':>10} {'coverage':>9} {'features':>9} {'corpus':>7}  findings", flush=True)
    anything = False
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for result in pool.map(lambda target: run(program, target, seconds), chosen):
            anything |= bool(result["findings"])
            found = ", ".join(result["findings"]) or "none"
            print(f"{result['target']:24} {result['runs']:>10} {result['coverage']:>9} {result['features']:>9} "
                  f"{result['corpus']:>7}  {found}", flush=True)
            if result["findings"]:
                (FINDINGS / result["target"] / "fuzzer.log").write_text(result["log"])
    if anything:
        print(f"Findings are in {FINDINGS}/, with each target's log in fuzzer.log.")
    sys.exit(1 if anything else 0)


if __name__ == "__main__":
    main()
