#!/usr/bin/env python3
"""The import of online entries into a show with a large dog master.

    python3 bench/run_entry_import.py BUILD_DIR [--runs N] [--rows N]

Makes a data root with `ringvale-cli demo --entries 200 --dogs 100000`, then
writes a CSV file of N rows (1,000 unless given) in the default layout: half
of them returning dogs of the dog master (registration number and classes
only, the rest filled from the dog master), half new dogs with new owners.
Each run imports the file with `ringvale-cli entries import` into a fresh
copy of the root (the copy is not timed) and checks that every row was
added. Prints the median of the runs; the aim is under 5 s.
"""
import argparse
import csv
import io
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time


def dog_regs(cli, root, wanted, taken):
    dump = subprocess.run([cli, "--data-dir", root, "dump", "Dogs"], check=True,
                          capture_output=True, text=True).stdout
    regs = []
    for row in csv.DictReader(io.StringIO(dump)):
        reg = row["reg"].strip()
        if reg and reg.upper() not in taken and row["ob_jmpht"].strip():
            regs.append(reg)
            if len(regs) == wanted:
                break
    return regs


def entered_regs(cli, root):
    dump = subprocess.run([cli, "--data-dir", root, "dump", "TzDbf1", "--show", "1",
                           "--deleted"], check=True, capture_output=True, text=True).stdout
    return {row["reg"].strip().upper() for row in csv.DictReader(io.StringIO(dump))}


def write_csv(path, returning, new_rows):
    with open(path, "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["reg", "dog", "breed", "sex", "bdate", "first", "last", "address",
                      "city", "state", "zip", "email", "ob_jmpht", "rallyjmpht", "t1", "t2"])
        for reg in returning:
            out.writerow([reg, "", "", "", "", "", "", "", "", "", "", "", "", "",
                          "ORNA", "RRNA"])
        for i in range(new_rows):
            out.writerow([f"ZX{i:07d}", f"Import Test Dog {i}", "Border Collie",
                          "Dog" if i % 2 else "Bitch", "2020-01-15", f"First{i % 300}",
                          f"Importer{i % 300}", f"{i} Bench Road", "Testville", "NY",
                          "12180", f"importer{i % 300}@example.net", "16", "12",
                          "ORNB", "RRNB"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rows", type=int, default=1000)
    args = parser.parse_args()
    cli = args.build / "app" / "ringvale-cli"
    with tempfile.TemporaryDirectory(prefix="ringvale-import-") as scratch:
        scratch = pathlib.Path(scratch)
        root = scratch / "data"
        subprocess.run([cli, "--data-dir", root, "demo", "--entries", "200", "--dogs",
                        "100000"], check=True, capture_output=True)
        returning = dog_regs(cli, root, args.rows // 2, entered_regs(cli, root))
        entries = scratch / "entries.csv"
        write_csv(entries, returning, args.rows - len(returning))

        times = []
        for _ in range(args.runs):
            copy = scratch / "run"
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(root, copy)
            start = time.perf_counter()
            run = subprocess.run([cli, "--data-dir", copy, "entries", "import", "--show", "1",
                                  entries], capture_output=True, text=True)
            times.append(time.perf_counter() - start)
            refused = [line for line in run.stdout.splitlines() if ",refused," in line]
            if run.returncode != 0 or refused:
                raise SystemExit(f"import failed ({run.returncode}): {refused[:3]} {run.stderr}")
        print(f"entries import of {args.rows} rows ({len(returning)} returning dogs) into a "
              f"show with a 100,000-dog master: median {statistics.median(times):.2f} s "
              f"of {args.runs} runs (fastest {min(times):.2f} s)")


if __name__ == "__main__":
    main()
