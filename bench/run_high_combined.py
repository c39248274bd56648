#!/usr/bin/env python3
"""High Combined on a large sample show.

    python3 bench/run_high_combined.py BUILD_DIR [--runs N]

BUILD_DIR is a build configured with -DRINGVALE_BUILD_BENCH=ON. The script
makes a data root with `ringvale-cli demo --entries 2000`, numbers the
armbands in last-name order, then runs bench_high_combined, which fills the
show's results and times the main menu's High Combined report (the work
table filled and ranked, the report laid out) as the median of N runs (the
aim: under 500 ms).
"""
import argparse
import os
import pathlib
import subprocess
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=11)
    args = parser.parse_args()
    cli = args.build / "app" / "ringvale-cli"
    bench = args.build / "bench" / "bench_high_combined"
    with tempfile.TemporaryDirectory(prefix="ringvale-hicomb-") as scratch:
        scratch = pathlib.Path(scratch)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        root = scratch / "data"
        made = subprocess.run([cli, "--data-dir", root, "demo", "--entries", "2000"], env=env,
                              check=True, capture_output=True, text=True)
        print(made.stdout.strip())
        subprocess.run([cli, "--data-dir", root, "armbands", "assign", "--show", "1",
                        "--order", "last-name"], env=env, check=True, capture_output=True)
        timed = subprocess.run([bench, root, str(args.runs)], env=env, check=True,
                               capture_output=True, text=True)
        print(timed.stdout.strip())


if __name__ == "__main__":
    main()
