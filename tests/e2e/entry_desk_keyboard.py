#!/usr/bin/python3
"""The desktop program end to end, at the keyboard only, as a trial secretary
keys in an evening's mail.

On a private X server (Xvfb, 1366x768, no window manager) the real `ringvale`
is started on a data root of its own that holds last year's show (one returning
dog and its owner, put there with ringvale-cli). The secretary then creates this
year's show through File, New Show; keys five entries with Alt+A, Enter from
box to box, the owner pick list (two new owners typed in full, three returning
ones by the start of their last name or through their dog), the class boxes by
Tab and Space and the jump heights, saving each with PageDown; numbers the
armbands with Tasks, Assign Armband Numbers, Tasks, Auto Assign; and leaves
with File, Exit. The tables are then read with dbfread, which shares no code
with the program.

xdotool drives the keyboard. Without a window manager nobody gives the focus
back to a window when a dialog over it closes, so the driver does what a
window manager would: it gives the focus to the window that should have it,
and waits for each window to appear or go before typing into it. Within one
window the keys go in at a steady pace, with no waits: they queue as a
typist's keys do, and the program must take them in order.

Usage: entry_desk_keyboard.py --ringvale PATH --cli PATH [--keep DIR]
On a failure the data root is kept (its path is printed) and, where ImageMagick
is installed, the screen is saved as e2e_entry_desk_failure.png in the current
folder.
"""

import argparse
import ctypes
import os
import re
import select
import signal
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

import dbfread

KEY_DELAY_MS = 30  # between keys: quicker than anyone types, so keys queue ahead
STEP_TIMEOUT = 20.0  # seconds for any one window or table change to show
POLL = 0.05

# The main window's title is the program's title, then the show once one is
# open; message boxes are titled with the bare program name.
MAIN_TITLE = r"^Ringvale "
MESSAGE_TITLE = r"^Ringvale$"
SHOW_DATES_TITLE = r"^Show Dates And Classes Offered$"
OWNER_TITLE = r"^Owner Information$"
ARMBANDS_TITLE = r"^Add Armband Numbers$"


class Failure(Exception):
    pass


def die_with_driver():
    """Run in the children: they go when the driver goes, however it goes (a
    ctest timeout kills it without a word)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_for(condition, what, timeout=STEP_TIMEOUT):
    """Polls condition() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


# --- The screen ---------------------------------------------------------------


class Screen:
    """A private Xvfb display, numbered by the server itself so that tests run
    side by side never meet."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_driver)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + STEP_TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                self.stop()
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                self.stop()
                raise Failure("Xvfb exited at start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Keyboard:
    """xdotool on the private display: windows, focus and keys."""

    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def xdotool(self, *args, check=True):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True, timeout=STEP_TIMEOUT)
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def windows(self):
        """The mapped windows as (id, title), newest last."""
        found = []
        ids = self.xdotool("search", "--onlyvisible", "--name", ".", check=False).split()
        for wid in ids:
            name = self.xdotool("getwindowname", wid, check=False).rstrip("\n")
            found.append((int(wid), name))
        return found

    def find(self, title):
        for wid, name in reversed(self.windows()):
            if re.search(title, name):
                return wid
        return None

    def describe(self):
        return ", ".join(f'"{name}"' for _, name in self.windows()) or "none"

    def wait_window(self, title, what):
        try:
            return wait_for(lambda: self.find(title), what)
        except Failure as e:
            raise Failure(f"{e}; windows on screen: {self.describe()}") from None

    def wait_gone(self, wid, what):
        try:
            wait_for(lambda: all(w != wid for w, _ in self.windows()), what)
        except Failure as e:
            raise Failure(f"{e}; windows on screen: {self.describe()}") from None

    def focus(self, wid):
        """What a window manager does when a window comes up or the one above
        it goes: the keyboard goes to it."""
        self.xdotool("windowfocus", "--sync", str(wid))
        wait_for(lambda: self.xdotool("getwindowfocus", check=False).strip() == str(wid),
                 f"the keyboard focus on window {wid}")

    def keys(self, *names):
        if names:
            self.xdotool("key", "--delay", str(KEY_DELAY_MS), *names)

    def type(self, text):
        if text:
            self.xdotool("type", "--delay", str(KEY_DELAY_MS), text)

    def screenshot(self, path):
        """The whole screen as a picture, where ImageMagick is installed."""
        if shutil.which("import") is None:
            return False
        done = subprocess.run(["import", "-window", "root", str(path)], env=self.env,
                              capture_output=True, timeout=STEP_TIMEOUT)
        return done.returncode == 0


# --- The tables, read independently -------------------------------------------


def read_table(path):
    """The live records of a DBF table, or None while it cannot be read whole
    (the program may be writing it)."""
    try:
        return [dict(r) for r in dbfread.DBF(str(path), load=True, char_decode_errors="strict")]
    except Exception:
        return None


def text(value):
    return (value or "").strip() if isinstance(value, str) else value


# --- The evening's work ---------------------------------------------------------


@dataclass
class Entry:
    reg: str
    # What the secretary types, box by box; None: the dog master fills it.
    dog_typed: str | None = None
    dog: str = ""  # the name as the table should hold it (automatic capitals)
    sex: str = ""  # the letter typed in the sex list, and the stored word
    birthdate: str = ""
    breed_typed: str = ""  # the start of the breed; the list completes it
    breed: str = ""
    breeder: str = ""
    owner_typed: str = ""  # into the pick list
    owner: tuple = ()  # (first, last) expected
    new_owner_address: tuple | None = None  # (address, city, state, zip)
    # From the Notes box: the keys that tick the classes and choose the heights.
    class_keys: list = field(default_factory=list)
    classes: tuple = ()  # entry flags expected true
    ob_jmpht: str = ""
    rallyjmpht: str = ""


# From Notes, Tab passes Exhibitor Slip, Email Conf Sent, Volunteer Worker,
# Pre-Paid Catalog, JR ID# and Armband # to the class tabs, which stay on the
# page the last entry used: Left is the Obedience page, Right the Rally page.
# Tab then stops on the page's first box the show offers, Novice A of trial 1
# (the classes not offered are off).
TO_CLASS_TABS = ["Tab"] * 7
OBEDIENCE_NOVICE_A = TO_CLASS_TABS + ["Left", "Tab", "space"]
# From there: Novice B, Open A and B, Utility A and B, the Brace and Team link
# codes, then the high jump height list.
NOVICE_A_TO_JUMP_HEIGHT = ["Tab"] * 8
RALLY_NOVICE_A = TO_CLASS_TABS + ["Right", "Tab", "space"]

PAST_SHOW_CSV = (
    "reg,dog,breed,sex,bdate,breeder,first,last,address,city,state,zip,t1\n"
    "PR44444404,Quick Brown Fox,Australian Shepherd,Dog,2019-04-02,Ann Breeder,"
    "Carol,Brown,9 Oak Lane,Akron,OH,44301,RRNA\n"
)

ENTRIES = [
    # A new dog of a new owner, typed in lower case: automatic capitals.
    Entry(reg="WS10000101", dog_typed="happy trails rover", dog="Happy Trails Rover",
          sex="D", birthdate="03/15/2020", breed_typed="Border C", breed="Border Collie",
          breeder="jane breeder", owner_typed="Smith, Alice", owner=("Alice", "Smith"),
          new_owner_address=("12 Elm Street", "Dayton", "OH", "45402"),
          class_keys=OBEDIENCE_NOVICE_A + NOVICE_A_TO_JUMP_HEIGHT + ["type:16"],
          classes=("t1orna",), ob_jmpht="16"),
    # A new dog of the owner just added: the start of her last name.
    Entry(reg="WS20000202", dog_typed="Lucky Star", dog="Lucky Star", sex="B",
          birthdate="05/01/2021", breed_typed="Shet", breed="Shetland Sheepdog",
          owner_typed="Smi", owner=("Alice", "Smith"),
          class_keys=RALLY_NOVICE_A, classes=("t1rrna",)),
    # Another new owner; Rally Advanced A needs a jump height: the radio
    # buttons below the rally classes, reached with Tab, moved with Right.
    Entry(reg="WS30000303", dog_typed="Blue Moon Rising", dog="Blue Moon Rising", sex="D",
          birthdate="07/04/2019", breed_typed="Australian S", breed="Australian Shepherd",
          owner_typed="Jones, Robert", owner=("Robert", "Jones"),
          new_owner_address=("400 Main St", "Kent", "OH", "44240"),
          class_keys=TO_CLASS_TABS + ["Right", "Tab", "Tab", "Tab", "space"]
          + ["Tab"] * 7 + ["Right", "Right", "space"],
          classes=("t1rraa",), rallyjmpht="12"),
    # A returning dog of last year's show: its number brings its details and
    # its owner from the dog master.
    Entry(reg="PR44444404", dog="Quick Brown Fox", breed="Australian Shepherd",
          owner=("Carol", "Brown"),
          class_keys=OBEDIENCE_NOVICE_A + NOVICE_A_TO_JUMP_HEIGHT + ["type:20"],
          classes=("t1orna",), ob_jmpht="20"),
    # A new dog of last year's owner, chosen in the pick list.
    Entry(reg="WS50000505", dog_typed="Zippy Zoom", dog="Zippy Zoom", sex="B",
          birthdate="11/30/2022", breed_typed="Labrad", breed="Labradoodle",
          owner_typed="Bro", owner=("Carol", "Brown"),
          class_keys=RALLY_NOVICE_A, classes=("t1rrna",)),
]


class Secretary:
    def __init__(self, keyboard, root, program):
        self.kb = keyboard
        self.root = root
        self.program = program
        self.main = None

    def button(self, keys):
        """Alt and a button's underlined letter. The keys typed next go in
        straight after, as a typist's do: the button must act on the letter at
        once."""
        self.kb.keys(keys)

    def check_running(self):
        if self.program.poll() is not None:
            raise Failure(f"ringvale ended with exit code {self.program.returncode}")

    def to_main(self):
        self.check_running()
        self.main = self.kb.wait_window(MAIN_TITLE, "the main window")
        self.kb.focus(self.main)

    def answer_message(self, what):
        """A message box the program shows by design: read, then Enter."""
        box = self.kb.wait_window(MESSAGE_TITLE, what)
        self.kb.focus(box)
        self.kb.keys("Return")
        self.kb.wait_gone(box, f"{what} to close")

    def new_show(self):
        self.to_main()
        self.kb.keys("alt+f", "n")
        dates = self.kb.wait_window(SHOW_DATES_TITLE, "the show dates window of File, New Show")
        self.kb.focus(dates)
        # The first date, one trial, then the classes: the Obedience and Rally
        # regular classes of trial 1.
        self.kb.type("06152026")
        self.kb.keys("Tab")  # the number of trials: 1 as it stands
        self.button("alt+s")  # Specify Classes for this Show
        # Trial tab, date, obedience event number, then the Obedience box; its
        # twelve optional classes and the rally event number, then Rally.
        self.kb.keys(*["Tab"] * 4, "space", *["Tab"] * 14, "space")
        self.button("alt+s")  # Save
        self.answer_message("the reminder about judging assignments after saving the show")
        self.kb.focus(dates)
        self.button("alt+o")  # Close: the new show opens
        self.kb.wait_gone(dates, "the show dates window to close")
        self.answer_message('the "New (Empty) show" message')
        shows = list((self.root / "shows").glob("Show-00002-*.dbf"))
        if len(shows) != 1:
            made = sorted(os.listdir(self.root / "shows"))
            raise Failure(f"File, New Show made no show 2: the shows folder holds {made}")
        self.show_table = shows[0]
        table = read_table(self.root / "userdata" / "shwdates25.dbf") or []
        show = [r for r in table if r["show_num"] == 2]
        offered = sorted(k for k, v in (show[0] if show else {}).items() if v is True)
        when = show[0]["show_date"].isoformat() if show and show[0]["show_date"] else None
        if offered != ["t1or", "t1rr"] or when != "2026-06-15":
            raise Failure(f"show 2 as saved by the show dates window: date {when}, offers "
                          f"{offered}; typed 06/15/2026, Obedience and Rally (All Regular)")
        self.to_main()

    def saved_entries(self):
        return read_table(self.show_table)

    def key_entry(self, number, entry):
        kb = self.kb
        self.button("alt+a")  # Add
        kb.type(entry.reg)
        kb.keys("Return")  # to Foreign Ctry
        if entry.dog_typed is not None:
            kb.keys("Return", "Return", "Return")  # country, title prefix, titles suffix
            kb.type(entry.dog_typed)
            kb.keys("Return")
            kb.type(entry.sex)
            kb.keys("Return")
            kb.type(entry.birthdate)
            kb.keys("Return")
            kb.type(entry.breed_typed)
            kb.keys("Return")
            kb.type(entry.breeder)
            # Breeder, sire, dam, handler: on to the owner pick list.
            kb.keys("Return", "Return", "Return", "Return")
            kb.type(entry.owner_typed)
            kb.keys("Return")
            if entry.new_owner_address:
                self.fill_owner_dialog(entry.new_owner_address)
        else:
            # The dog master filled the dog and the owner: Enter walks on over
            # the dog's boxes to the owner's names, which open the owner
            # dialog; it is saved as it stands.
            kb.keys(*["Return"] * 11)
            self.fill_owner_dialog(None)
        for k in entry.class_keys:
            if k.startswith("type:"):
                kb.type(k[5:])
            else:
                kb.keys(k)
        kb.keys("Next")  # PageDown saves

        def saved():
            self.check_running()
            rows = self.saved_entries()
            if rows is None or len(rows) != number:
                return None
            return entry.reg in [text(r["reg"]) for r in rows]

        try:
            wait_for(saved, f"entry {number}, {entry.reg}, to be saved by PageDown")
        except Failure as e:
            regs = [text(r["reg"]) for r in (self.saved_entries() or [])]
            raise Failure(f"{e}; windows on screen: {self.kb.describe()}; registration numbers "
                          f"in the show table: {regs}") from None
        # Nothing else may be on the screen: an unexpected message would take
        # the keys meant for the next entry.
        others = [name for wid, name in self.kb.windows() if wid != self.main]
        if others:
            raise Failure(f"after saving entry {number} ({entry.reg}) windows are open: {others}")

    def fill_owner_dialog(self, address):
        kb = self.kb
        dialog = kb.wait_window(OWNER_TITLE, "the Owner Information dialog")
        kb.focus(dialog)
        if address:
            # A new owner: the name came from the pick list; the focus is on
            # the address.
            street, city, state, zip_code = address
            kb.type(street)
            kb.keys("Return")
            kb.type(city)
            kb.keys("Return")
            kb.type(state)
            kb.keys("Return")
            kb.type(zip_code)
        self.button("alt+s")  # Save
        kb.wait_gone(dialog, "the Owner Information dialog to close after Alt+S")
        self.to_main()

    def assign_armbands(self):
        kb = self.kb
        # Tasks: Specify Judge Assignments, then Assign Armband Numbers.
        kb.keys("alt+t", "Down", "Return")
        window = kb.wait_window(ARMBANDS_TITLE,
                                "the armband window of Tasks, Assign Armband Numbers")
        kb.focus(window)
        # Its own Tasks menu: Hide Deletes, then Auto Assign, in the last name
        # order the window opens with.
        kb.keys("alt+t", "Down", "Return")

        def numbered():
            rows = self.saved_entries()
            return rows if rows and all(text(r["arm"]) for r in rows) else None

        try:
            wait_for(numbered, "every entry to have an armband after Auto Assign")
        except Failure as e:
            raise Failure(f"{e}; windows on screen: {kb.describe()}; armbands: "
                          f"{[text(r['arm']) for r in (self.saved_entries() or [])]}") from None
        kb.focus(window)
        self.button("alt+o")  # Close
        kb.wait_gone(window, "the armband window to close after Alt+O")

    def leave(self):
        self.to_main()
        self.kb.keys("alt+f", "x")  # File, Exit
        try:
            self.program.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"ringvale did not end after File, Exit; windows on screen: "
                          f"{self.kb.describe()}") from None
        if self.program.returncode != 0:
            raise Failure(f"ringvale ended with exit code {self.program.returncode}")


# --- Checks ---------------------------------------------------------------------


def check_tables(root, show_table, failures):
    def expect(condition, message):
        if not condition:
            failures.append(message)

    entries = read_table(show_table)
    owners = read_table(root / "userdata" / "Owners25.dbf")
    dogs = read_table(root / "userdata" / "dogmaster2.dbf")
    if entries is None or owners is None or dogs is None:
        failures.append("a table cannot be read after the program ended")
        return

    expect(len(entries) == len(ENTRIES),
           f"the show table holds {len(entries)} entries, not {len(ENTRIES)}")
    by_reg = {text(r["reg"]): r for r in entries}
    owner_by_id = {text(o["owner_id"]): o for o in owners}
    names = sorted((text(o["last"]), text(o["first"])) for o in owners)
    expect(names == [("Brown", "Carol"), ("Jones", "Robert"), ("Smith", "Alice")],
           f"the owners table should hold Brown, Jones and Smith once each: {names}")
    smith = [o for o in owners if text(o["last"]) == "Smith"]
    if smith:
        got = tuple(text(smith[0][f]) for f in ("address", "city", "state", "zip"))
        expect(got == ENTRIES[0].new_owner_address,
               f"Smith's address typed in the owner dialog is stored as {got}")

    dog_by_reg = {text(d["reg"]): d for d in dogs}
    expect(len(dogs) == len(ENTRIES),
           f"the dog master holds {len(dogs)} dogs, not {len(ENTRIES)}: {sorted(dog_by_reg)}")

    for e in ENTRIES:
        row = by_reg.get(e.reg)
        if row is None:
            failures.append(f"no entry for {e.reg}; entries: {sorted(by_reg)}")
            continue
        expect(text(row["dog"]) == e.dog,
               f"{e.reg}: dog's name {text(row['dog'])!r}, not {e.dog!r}")
        expect(text(row["breed"]) == e.breed,
               f"{e.reg}: breed {text(row['breed'])!r}, not {e.breed!r}")
        owner = owner_by_id.get(text(row["owner_id"]))
        if owner is None:
            failures.append(f"{e.reg}: owner ID {text(row['owner_id'])!r} names no owner")
        else:
            got = (text(owner["first"]), text(owner["last"]))
            expect(got == e.owner,
                   f"{e.reg}: owner ID {text(row['owner_id'])} is {got}, not {e.owner}")
        expect((text(row["first"]), text(row["last"])) == e.owner,
               f"{e.reg}: the entry's owner names are {(text(row['first']), text(row['last']))}")
        expect(row["shownum"] == 2, f"{e.reg}: show number {row['shownum']} in show 2's table")
        # The catalog order: the lowest class entered, never the "unknown" 999.
        expect(text(row["srtkey"]) not in ("", "999"),
               f"{e.reg}: sort key {text(row['srtkey'])!r} after saving with a class")
        ticked = tuple(k for k, v in row.items() if re.fullmatch(r"t[1-4][or]\w+", k) and v is True)
        expect(ticked == e.classes, f"{e.reg}: classes entered {ticked}, not {e.classes}")
        expect(text(row["ob_jmpht"]) == e.ob_jmpht,
               f"{e.reg}: obedience jump height {text(row['ob_jmpht'])!r}, not {e.ob_jmpht!r}")
        expect(text(row["rallyjmpht"]) == e.rallyjmpht,
               f"{e.reg}: rally jump height {text(row['rallyjmpht'])!r}, not {e.rallyjmpht!r}")
        dog = dog_by_reg.get(e.reg)
        if dog is None:
            failures.append(f"{e.reg}: not in the dog master")
        else:
            expect(text(dog["dog"]) == e.dog, f"{e.reg}: dog master name {text(dog['dog'])!r}")
            expect(text(dog["owner_id"]) == text(row["owner_id"]),
                   f"{e.reg}: dog master owner {text(dog['owner_id'])!r}, "
                   f"entry owner {text(row['owner_id'])!r}")
            if e.dog_typed is not None:
                expect(text(dog["sex"]) == {"D": "Dog", "B": "Bitch"}[e.sex],
                       f"{e.reg}: dog master sex {text(dog['sex'])!r}")
                born = dog["bdate"].strftime("%m/%d/%Y") if dog["bdate"] else None
                expect(born == e.birthdate,
                       f"{e.reg}: dog master birth date {born}, typed {e.birthdate}")
    if ENTRIES[0].reg in dog_by_reg:
        breeder = text(dog_by_reg[ENTRIES[0].reg]["breeder"])
        expect(breeder == "Jane Breeder", f"breeder typed 'jane breeder' is stored as {breeder!r}")

    past = read_table(next((root / "shows").glob("Show-00001-*.dbf")))
    expect(past is not None and [text(r["reg"]) for r in past] == ["PR44444404"],
           f"last year's show changed: {[text(r['reg']) for r in past or []]}")

    armbands = [text(r["arm"]) for r in entries]
    expect(all(armbands), f"entries without an armband after Auto Assign: {armbands}")
    expect(len(set(armbands)) == len(armbands), f"armbands repeat: {armbands}")


# --- Main -----------------------------------------------------------------------


def run_cli(cli, root, *args):
    done = subprocess.run([cli, "--data-dir", str(root), *args], capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        raise Failure(f"ringvale-cli {' '.join(args)}: exit {done.returncode}: "
                      f"{done.stderr.strip()} {done.stdout.strip()}")
    return done.stdout


def prepare_root(cli, root):
    run_cli(cli, root, "init")
    # The keyboard preferences as a secretary saves them in Tools, Preferences.
    with open(root / "gendefs.ini", "a", encoding="utf-8") as ini:
        ini.write("[Preferences]\nEnterAsTab=1\nPgdnAsSave=1\nAutoCaps=1\n")
    run_cli(cli, root, "show", "new", "--date", "2025-06-14", "--trials", "1", "--offer", "1:rr")
    past = root / "past-show.csv"
    past.write_text(PAST_SHOW_CSV, encoding="utf-8")
    run_cli(cli, root, "entries", "import", "--show", "1", str(past))
    past.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--ringvale", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--keep",
                        help="make the data root in this new or empty folder, and keep it")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing: ./scripts/install-deps.sh installs it", file=sys.stderr)
            return 1

    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    started = time.monotonic()
    if args.keep:
        root = Path(args.keep).resolve()
        if root.exists() and any(root.iterdir()):
            print(f"{root} is not empty: --keep takes a new or empty folder", file=sys.stderr)
            return 2
        root.mkdir(parents=True, exist_ok=True)
    else:
        root = Path(tempfile.mkdtemp(prefix="ringvale-e2e-"))
    screen = None
    program = None
    keyboard = None
    log = None
    failures = []
    try:
        prepare_root(args.cli, root)
        screen = Screen()
        keyboard = Keyboard(screen.display)
        # The pointer stays off every window: keys go only where the focus is.
        keyboard.xdotool("mousemove", "0", "0")
        env = dict(os.environ, DISPLAY=screen.display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        log = open(root / "ringvale-e2e.log", "w", encoding="utf-8")
        program = subprocess.Popen([args.ringvale, "--data-dir", str(root)], env=env,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=die_with_driver)
        secretary = Secretary(keyboard, root, program)
        secretary.new_show()
        for number, entry in enumerate(ENTRIES, start=1):
            secretary.key_entry(number, entry)
        secretary.assign_armbands()
        secretary.leave()
        check_tables(root, secretary.show_table, failures)
    except (Failure, OSError, subprocess.SubprocessError) as e:
        failures.append(str(e))
        if keyboard:
            shot = Path.cwd() / "e2e_entry_desk_failure.png"
            if keyboard.screenshot(shot):
                failures.append(f"screen saved as {shot}")
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        if screen:
            screen.stop()
        if log:
            log.close()

    elapsed = time.monotonic() - started
    if failures:
        print("FAILED after %.1f s:" % elapsed, file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        print(f"  data root kept: {root}", file=sys.stderr)
        return 1
    print("passed in %.1f s" % elapsed)
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
