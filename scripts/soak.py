#!/usr/bin/env python3
"""Plays random rides from the garage for many seeds, and tells of any fault, leak or growth.

Each seed starts in the garage and loads rides, chosen at random with a bike and its stats, and leaves each
to the monkey for a while before it goes back to the garage. Now and then it relaunches the game. The object
count of the garage after each ride, and the memory that the process holds, should stay level.

    scripts/soak.py --seeds 1-40                       # the release build
    scripts/soak.py --preset sanitize --seeds 1-8      # under AddressSanitizer and UBSan
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# (scene, the key "maa" or None, and for the town a challenge number when "maa" is None)
RIDES = [("town", 999), ("town", 0), ("town", 1001), ("town", None), ("tracks", 2), ("tracks", 3),
         ("drift", 5), ("LobbyScene", None), ("wheelie", 3), ("endless road", 7), ("traffic road", 10),
         ("course", 13), ("14", None), ("15", None), ("16", None), ("stick park", None), ("garage", None)]
STATS = (("arvospeed", 40, 160), ("arvoacc", 10, 50), ("arvowheelie", 10, 30), ("arvogrip", 60, 100))
RELAUNCH_CHANCE = 0.05
SECOND_PHYSICS = range(9, 14)  # the motocross and mini bikes, which the garage sends on no ride with a finish
WITH_FINISH = {("drift", 5), ("wheelie", 3), ("course", 13), ("tracks", 2), ("town", 0), ("town", None)}


def script_for(seed, loads, seconds):
    pick = random.Random(seed)
    lines = [f"monkey {seconds}"]
    for _ in range(loads):
        model = pick.randint(0, 28)
        scene, ride = pick.choice(RIDES)
        while model in SECOND_PHYSICS and (scene, ride) in WITH_FINISH:
            scene, ride = pick.choice(RIDES)
        if scene == "town" and ride is None:
            ride = pick.randint(1, 350)
        lines.append(f"pref mopo int {model}")
        lines += [f"pref {key} int {pick.randint(low, high)}" for key, low, high in STATS]
        if ride is not None:
            lines.append(f"pref maa int {ride}")
        if scene == "course":
            lines.append(f"pref haasterata int {pick.randint(1, 60)}")
        lines += [f'scene "{scene}"', "wait 1", f"monkey {seconds}", "scene garage", "wait 1", "print objects"]
        if pick.random() < RELAUNCH_CHANCE:
            lines.append("relaunch")
    return "\n".join(lines) + "\n", loads * (seconds + 2) + seconds


def resident_kib(pid):
    try:
        status = Path(f"/proc/{pid}/status").read_text()
        return int(re.search(r"VmRSS:\s+(\d+)", status).group(1))
    except (OSError, AttributeError):
        return 0


def soak(drive, environment, seed, loads, seconds):
    script, simulated = script_for(seed, loads, seconds)
    with tempfile.NamedTemporaryFile("w", suffix=".drive", delete=False) as file:
        file.write(script)
    with tempfile.TemporaryFile("w+") as output:
        process = subprocess.Popen([drive, "--seed", str(seed), file.name], stdout=output,
                                   stderr=subprocess.STDOUT, env=environment)
        memory = []
        while process.poll() is None:
            memory.append(resident_kib(process.pid))
            time.sleep(1)
        output.seek(0)
        log = output.read()
    os.unlink(file.name)
    counts = [int(n) for n in re.findall(r"^objects = (\d+)$", log, re.M)]
    return process.returncode, simulated, counts, [kib for kib in memory if kib], log, script


def trend(memory):
    """The middle of the first and of the last quarter of the samples, which a leak sets apart."""
    if len(memory) < 8:
        return "-"
    quarter = len(memory) // 4
    first, last = sorted(memory[:quarter]), sorted(memory[-quarter:])
    return f"{first[quarter // 2] // 1024} then {last[quarter // 2] // 1024} MiB"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preset", default="release", choices=["release", "sanitize"])
    parser.add_argument("--seeds", default="1-8", help="A range, FIRST-LAST")
    parser.add_argument("--loads", type=int, default=30, help="Rides for each seed")
    parser.add_argument("--seconds", type=float, default=60, help="Of the monkey in each ride")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", type=Path, help="A folder for the script and log of each failed seed")
    arguments = parser.parse_args()

    drive = ROOT / "build" / arguments.preset / "bin" / "kickstand-drive"
    environment = dict(os.environ)
    if arguments.preset == "sanitize":
        environment["LSAN_OPTIONS"] = (f"suppressions={ROOT}/tests/sanitize/driver_leaks.supp:"
                                       "print_suppressions=0")
        environment["UBSAN_OPTIONS"] = "print_stacktrace=1"
    first, _, last = arguments.seeds.partition("-")
    seeds = range(int(first), int(last or first) + 1)

    lock = threading.Lock()
    failed, hours = [], 0.0

    def one(seed):
        nonlocal hours
        code, simulated, counts, memory, log, script = soak(str(drive), environment, seed, arguments.loads,
                                                            arguments.seconds)
        with lock:
            hours += simulated / 3600
            garage = f"{min(counts)}..{max(counts)}" if counts else "-"
            print(f"seed {seed}: {'ok' if code == 0 else f'FAILED ({code})'}, garage objects {garage}, "
                  f"memory {trend(memory)}", flush=True)
            if code != 0:
                failed.append(seed)
                print("\n".join(log.splitlines()[-12:]), flush=True)
                if arguments.keep:
                    arguments.keep.mkdir(parents=True, exist_ok=True)
                    (arguments.keep / f"seed{seed}.drive").write_text(script)
                    (arguments.keep / f"seed{seed}.log").write_text(log)

    with ThreadPoolExecutor(arguments.jobs) as pool:
        list(pool.map(one, seeds))
    print(f"{len(seeds) - len(failed)} passed, {len(failed)} failed; about {hours:.1f} simulated hours")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
