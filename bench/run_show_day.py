#!/usr/bin/env python3
"""The whole show's paperwork, printed the evening before the show.

    python3 bench/run_show_day.py BUILD_DIR [--runs N] [--keep DIR]

BUILD_DIR is a build configured with -DRINGVALE_BUILD_BENCH=ON (best Release).
The script makes a data root with `ringvale-cli demo --entries 2000 --dogs
100000`, numbers the armbands in last-name order, gives the show judges
(add_demo_judges.py) and the club info, then runs bench_show_day: every
document of the set (the list is bench/show_day.cpp's table) made through the
print job table and written as a PDF, as medians of N runs. It prints each
document's time, pages (pdfinfo) and size, and the total (the aim: under 5 s),
then the listing and label speeds in pages a second: the owners list of the
demo's 20,000-odd owners and their address labels.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent


def pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")))


def timed(bench, root, out, runs, jobs=()):
    """Each document's name, median milliseconds and file, then the total."""
    lines = subprocess.run([bench, root, out, str(runs), *jobs], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    documents = [line.split(" ", 2) for line in lines if not line.startswith("together ")]
    total = float(next(line.split()[1] for line in lines if line.startswith("together ")))
    return [(name, float(ms), pathlib.Path(file)) for name, ms, file in documents], total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep", type=pathlib.Path, help="copy the PDFs to this folder")
    args = parser.parse_args()
    cli = args.build / "app" / "ringvale-cli"
    bench = args.build / "bench" / "bench_show_day"
    with tempfile.TemporaryDirectory(prefix="ringvale-showday-") as scratch:
        scratch = pathlib.Path(scratch)
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
        os.environ.setdefault("XDG_RUNTIME_DIR", str(scratch / "runtime"))
        os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        root = scratch / "data"
        out = scratch / "pdf"
        out.mkdir()

        def run(*arguments):
            return subprocess.run([cli, "--data-dir", root, *arguments], check=True,
                                  capture_output=True, text=True).stdout.strip()

        print(run("demo", "--entries", "2000", "--dogs", "100000"))
        print(run("armbands", "assign", "--show", "1", "--order", "last-name"))
        subprocess.run(["/usr/bin/python3", HERE / "add_demo_judges.py", cli, root, "1"],
                       check=True, capture_output=True)
        with open(root / "gendefs.ini", "a", encoding="utf-8") as ini:
            ini.write("\n[ClubInfo]\nClubName=Riverbend Dog Training Club\n"
                      "\n[SecretaryInfo]\nName=Jo Marsh\n")

        documents, total = timed(bench, root, out, args.runs)
        print(f"\n{'document':<20} {'median':>10} {'pages':>6} {'size':>10}")
        all_pages = all_bytes = 0
        for name, ms, file in documents:
            count, size = pages(file), file.stat().st_size
            all_pages += count
            all_bytes += size
            print(f"{name:<20} {ms:>7.0f} ms {count:>6} {size / 1024:>7.0f} KiB")
        print(f"{'together':<20} {total:>7.0f} ms {all_pages:>6} {all_bytes / 1024:>7.0f} KiB")

        print()
        speeds, _ = timed(bench, root, out, args.runs, ["owners-list", "owners-labels"])
        for name, ms, file in speeds:
            count = pages(file)
            print(f"{name:<20} {ms:>7.0f} ms {count:>6} pages, {count / ms * 1000:.0f} pages a second")
        if args.keep:
            args.keep.mkdir(parents=True, exist_ok=True)
            for file in out.glob("*.pdf"):
                shutil.copy(file, args.keep)


if __name__ == "__main__":
    main()
