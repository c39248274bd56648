#!/usr/bin/env python3
"""Fault injection over ringvale-cli's writing commands.

Each command runs over a small data root made for it, under strace, which
either kills it (SIGKILL) or makes one call fail (ENOSPC, EIO) on the N-th
call of one system call, for every call by which the command changes a file
of its folder. Then the root is opened as the secretary's next start would
(`ringvale-cli check`; `init` is first run again, for completing what a
first start cut short is its own work), and:

  a  check exits as it does on the state before or after (0 on a whole root);
  b  every .dbf file reads in dbfread, an independent reader, with as many
     records as its header counts;
  c  the folder is as before the command or as after one clean run of it
     (the tables' records with their deletion flags, gendefs.ini, the bytes of
     the other files, a ZIP's members and the list of files; not the lock, the
     header's date, empty folders or the leftovers of d); after init, only as
     after it: a first start's layout is not all or nothing, its rerun is;
  d  no undo copies, temporary files or journals are left; for backup this
     is looked at after e, beside the ZIP too, for a killed backup's
     temporary file there is removed by the next backup to the same file;
  e  the command run again ends as a clean run over that state does (twice
     over the "after" state: two demos make two shows, a second mail
     process-show is refused);
  and for a failed call: exit 0 only with the "after" state; any other exit
  with a message on standard error and the "before" state, unless it is
  exit 1 and the message says the work is done and only not yet safe
  (REPORTED_AFTER), when "after" is right too ("reported after").

A failure is printed with the command, the call and N; --point replays one.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
from collections import Counter, defaultdict
from dataclasses import dataclass
from pathlib import Path

import dbfread

REPO = Path(__file__).resolve().parent.parent

# The system calls by which a program changes files and folders. Only calls
# that name a path in the run's folder count: the rest are the loader, Qt and
# fontconfig going about their business, and cost time without telling
# anything about the data.
WRITE_CALLS = [
    "openat", "open", "creat", "write", "pwrite64", "writev", "pwritev", "pwritev2",
    "ftruncate", "truncate", "fallocate", "copy_file_range", "sendfile",
    "fsync", "fdatasync", "sync_file_range", "rename", "renameat", "renameat2",
    "link", "linkat", "symlink", "unlink", "unlinkat", "rmdir", "mkdir",
    "mkdirat",
]
# Calls whose file is a descriptor; their quoted arguments are data, not paths.
FD_CALLS = {"write", "pwrite64", "writev", "pwritev", "pwritev2", "ftruncate",
            "fallocate", "copy_file_range", "sendfile", "fsync", "fdatasync",
            "sync_file_range"}
MODES = ["kill", "ENOSPC", "EIO"]

CALL_LINE = re.compile(r"^(\d+)\s+(\w+)\((.*)$")
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"(?:\.\.\.)?')
FD_PATH = re.compile(r"\b(\d+)<([^>]*)>")
# What a run cut short may leave and the next opening (or, beside a backup's
# ZIP, the next backup) must clear away: undo copies and their journal, a
# restore's files and journal, the checked writer's "<file>.tmp-XXXXXX", a
# laid-out table's "<table>.dbf.new<id>" or any other "<file>.new", the old
# preferences writer's "gendefs.ini.XXXXXX".
LEFTOVER = re.compile(r"\.undo$|\.restoring$|\.new$|\.tmp-|(^|/)(undo-tables|restoring)\.txt$"
                      r"|\.(dbf|ini|txt|zip)\.[^/]+$", re.I)
# What an exit 1 says when the work is done and only a flush of its folder
# failed (the checked writer), or when the next opening finishes it (a restore
# whose journal is written): the one exit 1 that may leave the "after" state.
REPORTED_AFTER = ("but a power cut could still undo that",
                  "will be finished at the next opening")


# ---------------------------------------------------------------- the cases

DEMO = ["demo", "--entries", "20", "--dogs", "40"]
JUDGES = ["00101", "00102"]


@dataclass
class Case:
    name: str
    template: str
    argv: list  # "{run}" stands for the run's folder, the root is {run}/root
    data_dir: bool = True  # restore names its folder with --into instead
    # init completes what a run of it cut short: it is run again before the
    # root is judged, and then only "after" will do.
    completes_itself: bool = False
    # backup leaves its temporary beside the ZIP, outside the root, for the
    # next backup to the same file to remove.
    tidied_by_rerun: bool = False


CASES = [
    Case("show new", "demo", ["show", "new", "--date", "2027-06-05", "--trials", "2",
                              "--offer", "1:or,2:rr"]),
    Case("armbands assign", "judges", ["armbands", "assign", "--show", "1", "--order",
                                       "last-name"]),
    Case("armbands clear", "armbands", ["armbands", "clear", "--show", "1"]),
    Case("judges assign", "armbands", ["judges", "assign", "--show", "1", "--trial", "1",
                                       "--judge", JUDGES[0], "--classes", "{classes}"]),
    Case("judges replace", "assigned", ["judges", "replace", "--show", "1", "--trial", "1",
                                        "--judge", JUDGES[0], "--by", JUDGES[1]]),
    Case("judges remove", "assigned", ["judges", "remove", "--show", "1", "--trial", "1",
                                       "--judge", JUDGES[0]]),
    Case("catalog build", "assigned", ["catalog", "build", "--show", "1"]),
    Case("sortkeys", "unsorted", ["sortkeys", "--show", "1"]),
    Case("scores import", "assigned", ["scores", "import", "--show", "1", "{run}/in/scores.csv"]),
    Case("scores place", "scored", ["scores", "place", "--show", "1", "--trial", "1",
                                    "--class", "{class}"]),
    Case("mail process-show", "armbands", ["mail", "process-show", "--show", "1"]),
    Case("import-previous", "previous", ["import-previous", "{run}/in/previous"]),
    Case("entries import", "online", ["entries", "import", "--show", "1",
                                      "{run}/in/entries.csv"]),
    Case("demo", "init", DEMO),
    Case("backup", "backed-up", ["backup", "{run}/out/backup.zip"], tidied_by_rerun=True),
    # Into a root that holds other data: the armbands and judges differ.
    Case("restore", "backed-up", ["restore", "{run}/out/backup.zip", "--into", "{run}/root"],
         data_dir=False),
    Case("init", "empty", ["init"], completes_itself=True),
]


def slug(name):
    return re.sub(r"[^a-z0-9]+", "", name.lower())


# ---------------------------------------------------------------- running

class Runner:
    """Runs ringvale-cli in one fixed folder, {work}/run, so that every path a
    table or gendefs.ini keeps stays valid when a template is copied back."""

    def __init__(self, binary, build, work):
        self.work = work
        self.run_dir = work / "run"
        self.binary = self._private_copy(binary, build)
        self.values = {"run": str(self.run_dir)}
        home = work / "home"
        (home / "xdg").mkdir(parents=True, mode=0o700)
        self.env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(home / "xdg"),
                        QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", TZ="UTC")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def _private_copy(self, binary, build):
        # The build may relink the program during a sweep; a copy stays put,
        # unless it needs shared libraries of the build tree, which would
        # change under it all the same.
        copy = self.work / "ringvale-cli"
        shutil.copy2(binary, copy)
        if subprocess.run([copy, "help"], capture_output=True).returncode != 0:
            sys.exit(f"crash-check: {binary} does not run (is it being linked?)")
        libs = subprocess.run(["ldd", str(copy)], capture_output=True, text=True).stdout
        if "not found" in libs or str(Path(build).resolve()) in libs:
            return Path(binary)
        return copy

    @property
    def root(self):
        return self.run_dir / "root"

    def arguments(self, argv):
        return [a.format(**self.values) for a in argv]

    def cli(self, argv, root=True, strace=None, log=None, timeout=300):
        """(exit code, stdout, stderr) of one run; exit code None when it hung."""
        command = [str(self.binary)] + (["--data-dir", str(self.root)] if root else [])
        command += self.arguments(argv)
        if strace:
            # Stopping only at the traced calls (--seccomp-bpf) makes a run four
            # times as fast, but strace 6.1 then never delivers an injected
            # signal: a kill needs the slow way.
            fast = not any("signal=" in a for a in strace)
            command = ["strace", "-f", "-qq", "-y", "-o", str(log)] \
                + (["--seccomp-bpf"] if fast else []) + strace + ["--"] + command
        # In a session of its own, so that a run that hangs goes with strace
        # and everything strace started.
        with subprocess.Popen(command, cwd=self.work, env=self.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              encoding="utf-8", errors="replace",
                              start_new_session=True) as process:
            try:
                out, err = process.communicate(timeout=timeout)
                return process.returncode, out, err
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, 9)
                process.communicate()
                return None, "", f"no end within {timeout} s"

    def must(self, argv, root=True):
        code, out, err = self.cli(argv, root)
        if code != 0:
            sys.exit(f"crash-check: preparing with `{' '.join(argv)}` failed ({code}):\n{err}")
        return out

    def fresh(self, template=None):
        shutil.rmtree(self.run_dir, ignore_errors=True)
        if template:
            shutil.copytree(template, self.run_dir, symlinks=True)
        else:
            self.run_dir.mkdir()
        for sub in ("in", "out"):
            (self.run_dir / sub).mkdir(exist_ok=True)


# ---------------------------------------------------------------- templates

def write_dbf(path, fields, rows):
    """A dBase III table of character fields: the previous version's judges
    file, which no command of this version writes."""
    header_len = 32 + 32 * len(fields) + 1
    record_len = 1 + sum(width for _, width in fields)
    out = bytearray(b"\x03\x7b\x01\x01")
    out += len(rows).to_bytes(4, "little") + header_len.to_bytes(2, "little")
    out += record_len.to_bytes(2, "little") + bytes(20)
    for name, width in fields:
        out += name.upper().encode().ljust(11, b"\0") + b"C" + bytes(4)
        out += bytes([width, 0]) + bytes(14)
    out += b"\r"
    for row in rows:
        out += b" " + b"".join(v.encode("cp437").ljust(w)[:w] for v, (_, w) in zip(row, fields))
    path.write_bytes(bytes(out + b"\x1a"))


def read_table(path):
    return list(dbfread.DBF(str(path), encoding="cp437", lowernames=True))


def show_table(runner):
    shows = list((runner.root / "shows").glob("Show-00001-*.dbf"))
    return read_table(shows[0])


def note_classes(runner, _templates):
    """Names the two obedience classes of trial 1 with the most entries, for
    the judges, scores and entries the cases give: the entry table has one
    logical field per class and trial."""
    counts = Counter()
    for entry in show_table(runner):
        for field, value in entry.items():
            key = flag_class(field)
            if value is True and key:
                counts[key] += 1
    classes = [key for key, _ in counts.most_common(2)]
    runner.values["classes"] = ",".join(classes)
    runner.values["class"] = classes[0]


def flag_class(field):
    m = re.fullmatch(r"t1(or[a-z]{2})", field)
    return m.group(1).upper() if m else None


def write_scores(runner, _templates):
    """A score for each entry of trial 1's biggest obedience class."""
    key = runner.values["class"]
    rows = ["trial,class,armband,score"]
    entered = [e for e in show_table(runner) if e.get("t1" + key.lower())]
    for i, entry in enumerate(entered):
        rows.append(f"1,{key},{entry['arm'].strip()},{195 - i}")
    (runner.run_dir / "in" / "scores.csv").write_text("\n".join(rows) + "\n")


def write_previous(runner, templates):
    """The previous version's master files, taken from a root whose show was
    processed into the mailing list, under their old names."""
    folder = runner.run_dir / "in" / "previous"
    folder.mkdir(parents=True)
    names = {"dogmaster2.dbf": "dogmaster2.dbf", "owners25.dbf": "owners2.dbf",
             "judges25.dbf": "judges2.dbf", "maildb25.dbf": "maildb2.dbf",
             "shwdates25.dbf": "shwdates2.dbf"}
    for table in (templates.made["mailed"] / "root" / "userdata").iterdir():
        if table.name.lower() in names:
            shutil.copy(table, folder / names[table.name.lower()])


def write_judges(runner, _templates):
    """The two judges of the judge cases, taken in from a previous version's
    judges file: besides the judges window, that is the only way in."""
    folder = runner.run_dir / "in" / "judges"
    folder.mkdir(parents=True)
    write_dbf(folder / "judges2.dbf", [("judgenum", 5), ("first", 25), ("last", 25)],
              [(JUDGES[0], "Avery", "Marsh"), (JUDGES[1], "Blair", "Tolland")])
    runner.must(["import-previous", str(folder)])
    shutil.rmtree(folder)


def write_entries(runner, _templates):
    """Two online entries of new dogs in classes that show 1 offers."""
    classes = runner.values["classes"].split(",")
    head = "reg,dog,breed,sex,bdate,first,last,address,city,state,zip,email,ob_jmpht,t1"
    rows = [head,
            f"QX900001,Harbor Light Comet,Border Collie,Dog,2020-05-01,Nell,Ashdown,"
            f"3 Quay Road,Easton,PA,18040,nell@example.net,20,{classes[0]}",
            f"QX900002,Harbor Light Ember,Border Collie,Bitch,2021-02-11,Nell,Ashdown,"
            f"3 Quay Road,Easton,PA,18040,nell@example.net,20,{classes[-1]}"]
    (runner.run_dir / "in" / "entries.csv").write_text("\n".join(rows) + "\n")


def scramble_sort_keys(runner, _templates):
    """Blanks the sort keys of the entries, in place in the file, so that
    sortkeys has something to put right."""
    path = next((runner.root / "shows").glob("Show-00001-*.dbf"))
    table = dbfread.DBF(str(path), encoding="cp437", lowernames=True)
    offset = 1
    for field in table.fields:
        if field.name.lower() == "srtkey":
            break
        offset += field.length
    data = bytearray(path.read_bytes())
    header_len, record_len = table.header.headerlen, table.header.recordlen
    for r in range(table.header.numrecords):
        at = header_len + r * record_len + offset
        data[at:at + 3] = b"   "
    path.write_bytes(bytes(data))


# Each template: the one it starts from and the steps that make it; a step
# is a command line of ringvale-cli or a function of the runner and the
# templates made so far.
TEMPLATES = {
    "empty": (None, []),
    "init": (None, [["init"]]),
    "demo": (None, [DEMO, note_classes]),
    "judges": ("demo", [write_judges]),
    "armbands": ("judges", [["armbands", "assign", "--show", "1", "--order", "last-name"]]),
    "assigned": ("armbands", [["judges", "assign", "--show", "1", "--trial", "1",
                               "--judge", JUDGES[0], "--classes", "{classes}"],
                              write_scores]),
    "scored": ("assigned", [["scores", "import", "--show", "1", "{run}/in/scores.csv"]]),
    "unsorted": ("judges", [scramble_sort_keys]),
    "online": ("demo", [write_entries]),
    "mailed": ("armbands", [["mail", "process-show", "--show", "1"]]),
    "previous": ("init", [write_previous]),
    # A backup of the root, then other armbands and judges in the root.
    "backed-up": ("judges", [["backup", "{run}/out/backup.zip"],
                             ["armbands", "assign", "--show", "1", "--order", "last-name"],
                             ["judges", "assign", "--show", "1", "--trial", "1",
                              "--judge", JUDGES[1], "--classes", "{classes}"]]),
}
# Templates whose steps read another template, made before them.
NEEDS = {"previous": ["mailed"]}


class Templates:
    def __init__(self, runner):
        self.runner = runner
        self.made = {}

    def get(self, name):
        """The run folder a case starts from, made once, in the run folder
        itself so that the paths it keeps are those of every run."""
        if name not in self.made:
            for needed in NEEDS.get(name, []):
                self.get(needed)
            parent, steps = TEMPLATES[name]
            base = self.get(parent) if parent else None
            self.runner.fresh(base)
            for step in steps:
                if callable(step):
                    step(self.runner, self)
                else:
                    self.runner.must(step)
            path = self.runner.work / "templates" / name
            shutil.copytree(self.runner.run_dir, path, symlinks=True)
            self.made[name] = path
        return self.made[name]


# ---------------------------------------------------------------- state

class States:
    """The canonical content of a run folder: what must be equal before and
    after for a run to count as not having happened, or as done."""

    def __init__(self):
        self.cache = {}

    def of(self, folder, skip=("in",)):
        state = {}
        for path in sorted(Path(folder).rglob("*")):
            relative = path.relative_to(folder).as_posix()
            if relative.split("/")[0] in skip or relative == "root/ringvale.lock":
                continue
            if path.is_file() and not path.is_symlink():
                state[relative] = self.content(path)
        return state

    def content(self, path):
        data = path.read_bytes()
        suffix = path.suffix.lower()
        if path.name == "gendefs.ini":
            return ("text", data.decode("latin-1"))
        if suffix == ".dbf":
            # The date of the last update (bytes 1 to 3) may differ.
            data = data[:1] + bytes(3) + data[4:] if len(data) >= 4 else data
        key = (suffix, hashlib.sha1(data).hexdigest())
        if key not in self.cache:
            if suffix == ".dbf":
                self.cache[key] = read_dbf(path)
            elif suffix == ".zip":
                self.cache[key] = read_zip(path)
            else:
                self.cache[key] = ("bytes", key[1])
        return self.cache[key]


def read_dbf(path):
    try:
        table = dbfread.DBF(str(path), encoding="cp437", char_decode_errors="strict",
                            recfactory=lambda items: tuple(value for _, value in items))
        live, deleted = list(table), list(table.deleted)
        if len(live) + len(deleted) != table.header.numrecords:
            return ("unreadable", f"{len(live) + len(deleted)} records, "
                                  f"the header counts {table.header.numrecords}")
        fields = tuple((f.name, f.type, f.length, f.decimal_count) for f in table.fields)
        digest = hashlib.sha1(repr((fields, live, deleted)).encode()).hexdigest()
        return ("table", digest, len(live), len(deleted))
    except Exception as e:  # any failure to read is what is being looked for
        return ("unreadable", f"{type(e).__name__}: {e}")


def read_zip(path):
    try:
        with zipfile.ZipFile(path) as archive:
            bad = archive.testzip()
            if bad:
                return ("unreadable", f"bad CRC in {bad}")
            return ("zip", tuple(sorted((i.filename, i.CRC) for i in archive.infolist())))
    except Exception as e:
        return ("unreadable", f"{type(e).__name__}: {e}")


def differences(state, other, limit=6):
    """The files that differ, marked + (only in state), - (missing), ~ (changed)."""
    marks = [f"+{k}" for k in state if k not in other]
    marks += [f"-{k}" for k in other if k not in state]
    marks += [f"~{k}" for k in state if k in other and state[k] != other[k]]
    more = f" and {len(marks) - limit} more" if len(marks) > limit else ""
    return ", ".join(marks[:limit]) + more


# ---------------------------------------------------------------- strace

def touches_run(name, rest, run_dir):
    """Whether one traced call works on a path in the run's folder."""
    inside = str(run_dir) + "/"
    args = QUOTED.split(rest)
    strings = QUOTED.findall(rest)
    plain = "".join(args).split(") = ")[0]
    paths = [p for fd, p in FD_PATH.findall(plain) if int(fd) > 2]
    if name not in FD_CALLS:
        paths += [s.split('"')[1] for s in strings]
    if name in ("openat", "open") and not re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", plain):
        return False
    return any(p.startswith(inside) for p in paths)


def points_of(log, run_dir):
    """For each call, the N whose N-th call works on the run's folder. strace
    counts calls per thread, so N is a thread's count."""
    counted = defaultdict(Counter)
    points = defaultdict(set)
    for line in log.splitlines():
        m = CALL_LINE.match(line)
        if not m:
            continue
        pid, name, rest = m.groups()
        counted[name][pid] += 1
        if touches_run(name, rest, run_dir):
            points[name].add(counted[name][pid])
    return {name: sorted(points[name]) for name in WRITE_CALLS if points.get(name)}


def hit_of(log, mode, run_dir):
    """The call strace killed or failed, or None when the run never got there."""
    lines = log.splitlines()
    for i, line in enumerate(lines):
        if mode == "kill" and "+++ killed by SIGKILL" in line:
            calls = [l for l in lines[:i] if CALL_LINE.match(l)]
            return short(calls[-1], run_dir) if calls else "?"
        if mode != "kill" and "(INJECTED)" in line:
            return short(line, run_dir)
    return None


def short(line, run_dir):
    """A traced call as a failure report shows it: paths from the run's
    folder on, data cut short."""
    line = re.sub(r"^\d+\s+", "", line).replace(str(run_dir) + "/", "")
    line = re.sub(r"AT_FDCWD<[^>]*>", "AT_FDCWD", line)
    line = re.sub(r"\s*(<unfinished \.\.\.>\)|\(No space left on device\)"
                  r"|\(Input/output error\))", "", line)
    return QUOTED.sub(lambda m: m.group(0)[:24] + '"...' if len(m.group(0)) > 28
                      and not re.match(r'"(root|out|in)/', m.group(0))
                      else m.group(0), line).replace("= ? ", "").rstrip(" =?")


# ---------------------------------------------------------------- checking

@dataclass
class Reference:
    template: Path
    before: dict
    after: dict
    twice: dict
    code_once: int
    code_twice: int
    check_code: dict  # "before"/"after" -> exit code of check
    points: dict


class Sweep:
    def __init__(self, runner, templates, options):
        self.runner = runner
        self.templates = templates
        self.states = States()
        self.options = options
        self.failures = []  # (case, mode, call, n, kind, detail, hit)

    def state(self):
        """The run folder's content, and the leftovers in it apart: a
        leftover is reported as one, not as a state neither before nor after."""
        state = self.states.of(self.runner.run_dir)
        leftovers = sorted(k for k in state if LEFTOVER.search(k))
        return {k: v for k, v in state.items() if k not in leftovers}, leftovers

    def check_code(self):
        code, out, _ = self.runner.cli(["check"])
        return code, [l for l in out.splitlines() if ": ok" not in l]

    def reference(self, case):
        runner = self.runner
        template = self.templates.get(case.template)
        runner.fresh(template)
        before, _ = self.state()
        check_before, _ = self.check_code()
        log = runner.work / "clean.log"
        code_once, _, err = runner.cli(case.argv, root=case.data_dir,
                                       strace=["-e", "trace=" + ",".join(WRITE_CALLS)], log=log)
        if code_once != 0:
            sys.exit(f"crash-check: {case.name}: the clean run failed ({code_once}):\n{err}")
        points = points_of(log.read_text(errors="replace"), runner.run_dir)
        after, leftovers = self.state()
        if leftovers:
            self.failed(case, "clean", "-", 0, "clean run",
                        [("leftovers", ", ".join(leftovers[:6]))])
        check_after, faults = self.check_code()
        if check_after != 0:
            self.failed(case, "clean", "-", 0, "clean run",
                        [("check-fails", "; ".join(faults[:3]))])
        # A second clean run must end the same; a run that keeps the time of
        # day somewhere cannot be judged by its state.
        runner.fresh(template)
        runner.cli(case.argv, root=case.data_dir)
        again, _ = self.state()
        if again != after:
            sys.exit(f"crash-check: {case.name}: two clean runs differ: "
                     f"{differences(again, after)}")
        code_twice, _, _ = runner.cli(case.argv, root=case.data_dir)
        twice, _ = self.state()
        return Reference(template, before, after, twice, code_once, code_twice,
                         {"before": check_before, "after": check_after}, points)

    def try_point(self, case, ref, mode, call, n):
        """The call hit, the failures found at one point and whether the run
        ended "reported after"; no call when the run never got to it."""
        runner = self.runner
        runner.fresh(ref.template)
        log = runner.work / "point.log"
        action = "signal=KILL" if mode == "kill" else f"error={mode}"
        code, _, err = runner.cli(case.argv, root=case.data_dir,
                                  strace=["-e", f"trace={call}",
                                          "-e", f"inject={call}:{action}:when={n}"], log=log)
        hit = hit_of(log.read_text(errors="replace"), mode, runner.run_dir)
        if hit is None:
            return None, [], False
        if self.options.keep:
            faulted = runner.work / "faulted"
            shutil.rmtree(faulted, ignore_errors=True)
            shutil.copytree(runner.run_dir, faulted, symlinks=True)

        found = []
        # The states the root may be in once opened again: a kill, a hang or
        # a crash says nothing of how far the run got, an exit does.
        may_be = {"before", "after"}
        says_done = False
        if code is None:
            found.append(("hung", err))
        elif mode == "kill":
            if code != -9:
                found.append(("not-killed", f"exit {code}"))
        elif code < 0:
            found.append(("crashed", f"signal {-code}: {self.said(err)}"))
        elif code == 0:
            may_be = {"after"}
            state, _ = self.state()
            if state != ref.after:
                found.append(("exit-0-not-done", differences(state, ref.after)))
        else:
            # A failed write of the message itself leaves nothing to read.
            if not err.strip() and not hit.startswith("write(2<"):
                found.append(("silent-failure", f"exit {code} with nothing on standard error"))
            says_done = code == 1 and any(words in err for words in REPORTED_AFTER)
            may_be = {"before", "after"} if says_done else {"before"}
        ended = ("hung" if code is None else "killed" if mode == "kill"
                 else f"signal-{-code}" if code < 0 else f"exit-{code}")

        # The next opening of the root; for init, first init itself.
        if case.completes_itself:
            may_be = {"after"}
            again, _, again_err = runner.cli(case.argv, root=case.data_dir)
            if again != ref.code_once:
                found.append(("not-completed", f"exit {again} (clean: {ref.code_once}); "
                                               f"{self.said(again_err)}"))
        check, faults = self.check_code()
        state, leftovers = self.state()
        which = "before" if state == ref.before else "after" if state == ref.after else None
        if check != ref.check_code.get(which, 0):
            found.append(("check-fails", "; ".join(faults[:3]) or f"exit {check}"))
        unreadable = [f"{k}: {v[1]}" for k, v in state.items() if v[0] == "unreadable"]
        if unreadable:
            found.append(("unreadable", "; ".join(unreadable[:3])))
        if which is None:
            found.append(("partial", f"vs before: {differences(state, ref.before)}; "
                                     f"vs after: {differences(state, ref.after)}"))
        elif which not in may_be:
            found.append((f"{ended}-but-{which}", self.said(err)))
        # A backup's temporary beside its ZIP is the next backup's to remove:
        # for backup they are looked for after the rerun, when there is one.
        if leftovers and not (case.tidied_by_rerun and which):
            found.append(("leftovers", ", ".join(leftovers[:6])))

        if which:
            want, want_code = ((ref.after, ref.code_once) if which == "before"
                               else (ref.twice, ref.code_twice))
            again, _, again_err = runner.cli(case.argv, root=case.data_dir)
            rerun, leftovers = self.state()
            if again != want_code or rerun != want:
                found.append(("rerun-differs",
                              f"exit {again} (clean: {want_code}); {differences(rerun, want)}; "
                              f"{self.said(again_err)}"))
            if leftovers and case.tidied_by_rerun:
                found.append(("leftovers", "after the rerun: " + ", ".join(leftovers[:6])))
        if found:
            self.failed(case, mode, call, n, hit, found)
        return hit, found, says_done and which == "after"

    def said(self, err):
        """The last line a run wrote to standard error, paths from the run's
        folder on."""
        lines = err.replace(str(self.runner.run_dir) + "/", "").strip().splitlines()
        return lines[-1][:240] if lines else ""

    def failed(self, case, mode, call, n, hit, found):
        print(f"  FAIL {case.name}: {mode} at {call} #{n}: {hit}", flush=True)
        for kind, detail in found:
            self.failures.append((case.name, mode, call, n, kind, detail, hit))
            print(f"    {kind}: {detail}", flush=True)
        if self.options.keep and mode != "clean":
            self.keep(case, mode, call, n, hit, found)

    def keep(self, case, mode, call, n, hit, found):
        name = f"{slug(case.name)}-{mode}-{call}-{n}"
        kept = Path(self.options.keep_dir) / name
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(str(self.runner.work / "faulted"), kept)
        lines = [f"{case.name}: {mode} at {call} #{n}: {hit}"]
        lines += [f"  {kind}: {detail}" for kind, detail in found]
        lines.append("the folder is as the faulted run left it, before it was opened again")
        (kept.parent / f"{name}.txt").write_text("\n".join(lines) + "\n")
        print(f"    kept in {kept}")

    def run_case(self, case, modes, stride, only_point=None):
        started = time.monotonic()
        ref = self.reference(case)
        tried = Counter()
        failed = reported = 0
        for mode in modes:
            for call, numbers in ref.points.items():
                chosen = numbers[::stride]
                if only_point:
                    chosen = [only_point[2]] if (mode, call) == only_point[:2] else []
                for n in chosen:
                    hit, found, reported_after = self.try_point(case, ref, mode, call, n)
                    if hit is None:
                        continue
                    tried[mode] += 1
                    failed += bool(found)
                    reported += reported_after
        seconds = time.monotonic() - started
        total = sum(len(v) for v in ref.points.values())
        return {"kill": tried["kill"], "error": tried["ENOSPC"] + tried["EIO"],
                "reported": reported, "failed": failed, "seconds": seconds, "calls": total}


# ---------------------------------------------------------------- main

def find_binary(build):
    usual = Path(build) / "app" / "ringvale-cli"
    for path in [usual] + sorted(Path(build).rglob("ringvale-cli")):
        if path.is_file() and os.access(path, os.X_OK):
            return path
    sys.exit(f"crash-check: no ringvale-cli under {build}; build first")


def parse():
    p = argparse.ArgumentParser(
        prog="crash-check.sh",
        description="Kill ringvale-cli, or fail one of its writes, at every call by which "
                    "a writing command changes a file, and check the data root after.")
    p.add_argument("--build", default=str(REPO / "build"), help="the build folder")
    p.add_argument("--only", action="append", default=[], metavar="COMMAND",
                   help="only this command (\"armbands assign\", armbands-assign); repeatable")
    p.add_argument("--stride", type=int, help="try every K-th point only (1 unless --quick)")
    p.add_argument("--quick", action="store_true",
                   help="kill points only, every 10th unless --stride is given")
    p.add_argument("--modes", default=",".join(MODES), help="of kill,ENOSPC,EIO")
    p.add_argument("--point", metavar="MODE:CALL:N",
                   help="only this point, e.g. kill:pwrite64:12 (with one --only)")
    p.add_argument("--keep", action="store_true",
                   help="keep the folder of each failing point under --keep-dir")
    p.add_argument("--keep-dir", default="/tmp/crash-check-kept")
    return p.parse_args()


def main():
    options = parse()
    stride = options.stride or (10 if options.quick else 1)
    modes = ["kill"] if options.quick else options.modes.split(",")
    wanted = {slug(w) for item in options.only for w in item.split(",")}
    cases = [c for c in CASES if not wanted or slug(c.name) in wanted]
    if wanted - {slug(c.name) for c in cases}:
        sys.exit(f"crash-check: no such command: {', '.join(options.only)}; "
                 f"commands: {', '.join(c.name for c in CASES)}")
    point = None
    if options.point:
        mode, call, n = options.point.split(":")
        point = (mode, call, int(n))
        modes = [mode]
    if shutil.which("strace") is None:
        sys.exit("crash-check: strace is missing (scripts/crash-check.sh installs it)")

    binary = find_binary(options.build)
    work = Path(tempfile.mkdtemp(prefix="crash-check."))
    try:
        runner = Runner(binary, options.build, work)
        sweep = Sweep(runner, Templates(runner), options)
        print(f"ringvale-cli: {runner.binary}; modes {','.join(modes)}; stride {stride}")
        rows = []
        for case in cases:
            print(f"{case.name} ...", flush=True)
            rows.append((case.name, sweep.run_case(case, modes, stride, point)))
        report(rows, sweep.failures, options.build)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if sweep.failures else 0


def report(rows, failures, build):
    print()
    print(f"{'command':<20} {'calls':>6} {'kill':>6} {'error':>6} {'rep.after':>9} "
          f"{'failed':>7} {'time':>7}")
    totals = Counter()
    for _, row in rows:
        totals.update(row)
    for name, row in [*rows, ("total", totals)]:
        print(f"{name:<20} {row['calls']:>6} {row['kill']:>6} {row['error']:>6} "
              f"{row['reported']:>9} {row['failed']:>7} {row['seconds']:>6.0f}s")
    print("(calls: the calls on its files in a clean run, each a point of each mode; "
          "kill, error: points tried; rep.after: error points that ended with exit 1, "
          "the \"after\" state and standard error saying so; failed: points with a failure)")
    if not failures:
        print("\nno failures")
        return
    replay_build = "" if build == str(REPO / "build") else f" --build {build}"
    print("\nfailures by command and kind (count, first example):")
    groups = defaultdict(list)
    for failure in failures:
        groups[(failure[0], failure[4])].append(failure)
    for (name, kind), items in groups.items():
        _, mode, call, n, _, detail, hit = items[0]
        modes = Counter(item[1] for item in items)
        print(f"  {name}: {kind}: {len(items)} "
              f"({', '.join(f'{m} {c}' for m, c in modes.items())})")
        print(f"    e.g. {mode} at {call} #{n} [{hit}]: {detail}")
        print(f"    replay: scripts/crash-check.sh{replay_build} --only '{name}' "
              f"--point {mode}:{call}:{n} --keep")


if __name__ == "__main__":
    sys.exit(main())
