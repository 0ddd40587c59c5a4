#!/usr/bin/env python3
"""check-layers.py [--build DIR]... [SOURCE_ROOT]

The dependency rules of the tree, checked on everything a file brings in,
however it is spelled and however many files lie between:

  - platform/ knows no tool;
  - the two tools share nothing but platform/;
  - Qt only in the Qt face and the tests, helpers and benchmark that drive
    Qt widgets;
  - the Windows API headers (windows.h, winsock2.h, commctrl.h ...) only in
    the Windows files (*_windows.*, *_windows_test.*) and the Win32 face,
    which takes windows.h only through platform/win32ui/win32_api.h;
  - the logic folders (taskgen/logic, tunepack/music, the gauge's core in
    tunepack/gauge) reach nothing of platform/controls, platform/dialogs,
    platform/testing or a face: they work on plain values;
  - a face only in the faces, the start-ups (main.cpp), the tests, their
    helpers (platform/testing), the fuzzers and the benchmarks;
  - within platform/, a folder includes only the folders its row of the
    floors table names ("Use"), and so reaches only what those use in turn.

The floors table is the one in docs/development.md (or README.md) under the
header "| Floor | Folders of `platform/` | Use |": the check reads it, so
the table and the rule cannot drift apart.

Two sources of what a file brings in:
  - the sources themselves: every #include of every file of the tree (any
    extension C++ uses), resolved the way the compiler resolves it (beside
    the including file first, then from the root, the one include folder of
    the tree), followed file by file to the end;
  - with --build DIR, the dependency lists the compiler wrote in that build
    (Makefile builds: the *.o.d / *.obj.d files; Ninja builds: ninja -t
    deps). They hold what the compiler really opened, includes through
    macros and forced includes too.
Every rule is held against both. Exit status 0: no rule broken; 1: some
rule broken (each one listed, with the chain of includes); 2: the check
could not run.
"""

import json
import os
import re
import shlex
import subprocess
import sys

SOURCE_EXTENSIONS = {
    ".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".tcc",
    ".inc", ".c", ".cc", ".cpp", ".cxx", ".c++",
}
COMPILED_EXTENSIONS = {".c", ".cc", ".cpp", ".cxx", ".c++"}
TREE_PARTS = ("platform", "taskgen", "tunepack")

INCLUDE = re.compile(r'^\s*#\s*include(?:_next)?\s*([<"])([^>"]+)[>"]')

# The headers of the Windows API (not the C runtime, which mingw-w64 ships
# in the same folder): windows.h and what it brings, and the headers of the
# other system libraries a program may link.
WINDOWS_API = re.compile(
    r"^(win[^/]*|[a-z0-9]*api(set)?[a-z0-9]*|commctrl|commdlg|shlobj|shlobj_core|"
    r"shellapi|shlwapi|shtypes|objbase|objidl|ole2|oleauto|olectl|mmsystem|"
    r"uxtheme|dwmapi|richedit|tlhelp32|psapi|ws2tcpip|ws2def|mswsock|iphlpapi|"
    r"wtypes|wtypesbase|rpc|rpcdce|imm|prsht|dbghelp|userenv|lmcons|sddl|"
    r"aclapi|accctrl|cguid|guiddef|unknwn|propidl|oaidl|d2d1|d3d[0-9a-z_]*|"
    r"dxgi[0-9_]*|gdiplus|mapi|wininet|wincrypt|bcrypt|ncrypt|setupapi|"
    r"cfgmgr32|devguid|dbt|dde|ddeml|dlgs|lzexpand|nb30|tvout|mcx|dpapi|"
    r"basetsd|basetyps|minwindef|minwinbase|ntdef|ntstatus|excpt|specstrings|"
    r"sal|driverspecs|sdkddkver|reason|ktmtypes|virtdisk|servprov|urlmon|"
    r"msxml|strsafe|tchar|ntsecapi|lm|lmerr|wbemidl|comdef|comip|comutil|"
    r"atlbase|atlcomcli|afx[a-z0-9_]*)\.h$",
    re.IGNORECASE)
MINGW_INCLUDE_FOLDERS = ("/usr/share/mingw-w64/include", "/usr/x86_64-w64-mingw32/include")
HOST_INCLUDE_FOLDERS = ("/usr/include", "/usr/include/x86_64-linux-gnu",
                        "/usr/local/include")

QT_NAME = re.compile(r"^(Q[A-Z][A-Za-z0-9]*|Qt[A-Za-z0-9]+/.*|q[a-z0-9_]+\.h)$")
QT_PATH = re.compile(r"/qt[56]/|/Qt[A-Za-z0-9]+(\.framework)?/")

# Files allowed to speak Qt: the Qt face, the test helpers for it, and the
# tests and benchmarks that drive its widgets.
QT_ALLOWED = re.compile(
    r"^(platform/qtui/|platform/testing/qt_|tunepack/gauge/tests/gauge_widget_test\.|"
    r"tunepack/gauge/bench/|tunepack/bench/window_run_driver\.|(taskgen|tunepack)/tests/window_test\.)")
# Files built for Windows alone, which may use its API.
WINDOWS_FILE = re.compile(r"(_windows|_windows_test)\.[A-Za-z+]+$")
WIN32_FACE = "platform/win32ui/"
FACE = re.compile(r"^platform/(qtui|win32ui)/")
# Files allowed to name a face.
FACE_ALLOWED = re.compile(
    r"^platform/(qtui|win32ui)/|^platform/testing/|(^|/)main\.[A-Za-z+]+$|(^|/)(tests|bench|fuzz)/")
LOGIC = re.compile(r"^(taskgen/logic|tunepack/music|tunepack/gauge)/")
LOGIC_EXCEPT = re.compile(r"^tunepack/gauge/(cm_KroGauges\.|tests/|bench/|fuzz/)")
LOGIC_FORBIDDEN = re.compile(r"^platform/(controls|dialogs|testing|qtui|win32ui)/")
PLATFORM_TEST = re.compile(r"^platform/[^/]+/(.*/)?(tests|fuzz)/")

FLOORS_HEADER = re.compile(r"^\|\s*Floor\s*\|\s*Folders of `platform/`\s*\|\s*Use\s*\|\s*$")
FLOORS_FILES = ("docs/development.md", "README.md")


class CheckError(Exception):
    pass


def tool_of(path):
    for tool in ("taskgen", "tunepack"):
        if path.startswith(tool + "/"):
            return tool
    return None


def platform_folder(path):
    m = re.match(r"^platform/([^/]+)/", path)
    return m.group(1) if m else None


def is_logic(path):
    return bool(LOGIC.match(path)) and not LOGIC_EXCEPT.match(path)


def read_floors(root):
    """The floors table: {folder: floor} and {folder: set of folders it uses}."""
    for name in FLOORS_FILES:
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        for i, line in enumerate(lines):
            if FLOORS_HEADER.match(line):
                return parse_floors(lines[i + 2:], name)
    raise CheckError("no floors table (a header \"| Floor | Folders of `platform/` | Use |\") "
                     "in " + " or ".join(FLOORS_FILES))


def parse_floors(rows, where):
    floor, uses_text = {}, {}
    for row in rows:
        if not row.startswith("|"):
            break
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        if len(cells) != 3 or not cells[0].isdigit():
            raise CheckError("a row of the floors table in %s is not \"| number | folders | use |\": %s"
                             % (where, row))
        # The folders are the names in backticks before any explanation in
        # brackets: "`file_io` (with the texts ...), `app`".
        folders = re.findall(r"`([a-z0-9_]+)`", re.sub(r"\([^)]*\)", "", cells[1]))
        for folder in folders:
            floor[folder] = int(cells[0])
            uses_text[folder] = cells[2]
    uses = {}
    for folder, text in uses_text.items():
        if text.startswith("any floor below"):
            uses[folder] = {f for f in floor if floor[f] < floor[folder]}
        elif text.startswith("nothing"):
            uses[folder] = set()
        else:
            named = set(re.findall(r"`([a-z0-9_]+)`", text))
            unknown = named - set(floor)
            if unknown:
                raise CheckError("the floors table in %s names folders it has no row for: %s"
                                 % (where, ", ".join(sorted(unknown))))
            uses[folder] = named
    for folder, used in uses.items():
        higher = [u for u in used if floor[u] >= floor[folder]]
        if higher:
            raise CheckError("the floors table in %s lets %s use %s, on its own floor or above"
                             % (where, folder, ", ".join(sorted(higher))))
    return floor, uses


def closure(uses):
    reach = {}
    for folder in uses:
        seen, todo = set(), list(uses[folder])
        while todo:
            u = todo.pop()
            if u not in seen:
                seen.add(u)
                todo.extend(uses.get(u, ()))
        reach[folder] = seen
    return reach


def list_sources(root):
    try:
        out = subprocess.run(
            ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z", "--"]
            + list(TREE_PARTS),
            cwd=root, check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError):
        raise CheckError("cannot list the sources of %s with git: the check runs in a git work tree"
                         % root)
    files = [f.decode() for f in out.split(b"\0") if f]
    files = [f for f in files if os.path.splitext(f)[1] in SOURCE_EXTENSIONS
             and os.path.isfile(os.path.join(root, f))]
    if not any(f.startswith("platform/") for f in files):
        raise CheckError("no sources found under %s/platform" % root)
    return sorted(files)


class External:
    """A header from outside the tree, as far as the rules care."""

    def __init__(self, name, kind):
        self.name, self.kind = name, kind  # kind: "qt", "windows" or None

    def __str__(self):
        return "<%s>" % self.name


def exists_in(folders, name):
    return any(os.path.isfile(os.path.join(d, name)) for d in folders)


def classify_external(name):
    if QT_NAME.match(name):
        return "qt"
    base = name.lower()
    if WINDOWS_API.match(os.path.basename(base)) and not exists_in(HOST_INCLUDE_FOLDERS, name):
        return "windows"
    # A header only Windows has, whatever its name: in mingw-w64's folder
    # and in none of this system's.
    if exists_in(MINGW_INCLUDE_FOLDERS, base) and not exists_in(HOST_INCLUDE_FOLDERS, name):
        return "windows"
    return None


def scan(root, files):
    """Every file's includes: {file: [(line number, spelled, target)]}, the
    target a tree path or an External."""
    file_set = set(files)
    graph = {}
    for f in files:
        edges = []
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as src:
            for number, line in enumerate(src, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, name = m.groups()
                spelled = quote + name + (">" if quote == "<" else '"')
                candidates = [os.path.join(os.path.dirname(f), name)] if quote == '"' else []
                candidates.append(name)
                target = None
                for c in candidates:
                    c = os.path.normpath(c)
                    if c in file_set or (not c.startswith("..") and os.path.isfile(os.path.join(root, c))
                                         and c.split("/")[0] in TREE_PARTS):
                        target = c
                        break
                if target is None:
                    target = External(name, classify_external(name))
                edges.append((number, spelled, target))
        graph[f] = edges
    return graph


class Rules:
    def __init__(self, floor, uses):
        self.floor, self.uses, self.reach = floor, uses, closure(uses)

    def transitive(self, origin, target):
        """The rule broken when origin brings in target, directly or through
        other files; None when none is."""
        if isinstance(target, External):
            if target.kind == "qt" and not QT_ALLOWED.match(origin):
                return "Qt only in the Qt face and the tests that drive its widgets"
            if target.kind == "windows" and not (WINDOWS_FILE.search(origin) or origin.startswith(WIN32_FACE)):
                return "the Windows API headers only in the *_windows files and the Win32 face"
            return None
        if origin.startswith("platform/") and tool_of(target):
            return "platform/ includes no tool"
        if tool_of(origin) and tool_of(target) and tool_of(origin) != tool_of(target):
            return "%s includes nothing of %s" % (tool_of(origin), tool_of(target))
        if is_logic(origin) and LOGIC_FORBIDDEN.match(target):
            return ("the logic folders include nothing of platform/controls, platform/dialogs, "
                    "platform/testing or a face")
        if FACE.match(target) and not FACE_ALLOWED.search(origin):
            if origin.startswith("platform/controls/"):
                return "platform/controls includes no face"
            return "a face only in the faces, the start-ups, the tests and the benchmarks"
        if target.startswith(WIN32_FACE) and not (WINDOWS_FILE.search(origin) or origin.startswith(WIN32_FACE)):
            return "the Win32 face's headers (which bring windows.h) only in the face and the Windows files"
        a, b = platform_folder(origin), platform_folder(target)
        if a and b and a != b and not PLATFORM_TEST.match(origin):
            if a not in self.floor or b not in self.floor:
                return "every folder of platform/ has its row in the floors table (a new folder needs one)"
            if b not in self.reach[a]:
                return ("within platform/, a folder uses only what its row of the floors table names "
                        "(%s: %s)" % (a, ", ".join(sorted(self.uses[a])) or "nothing of ours"))
        return None

    def direct(self, origin, target):
        """The rules on one #include line alone."""
        if isinstance(target, External):
            if (origin.startswith(WIN32_FACE) and origin != WIN32_FACE + "win32_api.h"
                    and re.match(r"^(windows|winbase|winuser|wingdi)\.h$", target.name, re.I)):
                return "the Win32 face includes windows.h only through platform/win32ui/win32_api.h"
            return None
        a, b = platform_folder(origin), platform_folder(target)
        if (a and b and a != b and not PLATFORM_TEST.match(origin)
                and a in self.uses and b in self.floor and b not in self.uses[a]):
            return ("within platform/, a folder uses only what its row of the floors table names "
                    "(%s: %s)" % (a, ", ".join(sorted(self.uses[a])) or "nothing of ours"))
        return None


def check_sources(root, rules, report):
    files = list_sources(root)
    graph = scan(root, files)
    for f in files:
        for number, spelled, target in graph[f]:
            rule = rules.direct(f, target)
            if rule:
                report(rule, "%s:%d: #include %s" % (f, number, spelled))
        # Everything f brings in, with the first chain that brings it.
        via = {}
        todo = [f]
        while todo:
            cur = todo.pop(0)
            for number, spelled, target in graph.get(cur, ()):
                key = str(target) if isinstance(target, External) else target
                if key in via or target == f:
                    continue
                via[key] = (cur, number, spelled)
                rule = rules.transitive(f, target)
                if rule:
                    report(rule, chain(f, key, via))
                if not isinstance(target, External):
                    todo.append(target)
    return len(files)


def chain(origin, key, via):
    steps = []
    while True:
        cur, number, spelled = via[key]
        steps.append("%s:%d: #include %s" % (cur, number, spelled))
        if cur == origin:
            break
        key = cur
    return "\n        ".join(reversed(steps))


def depfile_lists(build):
    """(object, [dependency paths as written]) for every compiled file of a build."""
    if os.path.isfile(os.path.join(build, "build.ninja")):
        try:
            out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                                 capture_output=True, text=True).stdout
        except (OSError, subprocess.CalledProcessError) as e:
            raise CheckError("cannot read the dependencies of the Ninja build %s: %s" % (build, e))
        obj, deps = None, []
        for line in out.splitlines():
            if line and not line[0].isspace():
                if obj:
                    yield obj, deps
                obj, deps = line.split(":")[0], []
            elif line.strip():
                deps.append(line.strip())
        if obj:
            yield obj, deps
        return
    for folder, _, names in os.walk(build):
        for name in names:
            if name.endswith((".o.d", ".obj.d")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read().replace("\\\n", " ")
                # "target: dep dep ...", possibly several rules; spaces in
                # names are written "\ ".
                for rule in text.split("\n"):
                    if ":" not in rule:
                        continue
                    head, _, tail = rule.partition(": ")
                    deps = [d.replace("\0", " ") for d in tail.replace("\\ ", "\0").split()]
                    if deps:
                        yield head.strip(), deps


def unity_members(real_root, source):
    """The files of the tree a unity source of CMake's (Unity/unity_*.cxx)
    compiles together, in order; empty for any other source."""
    if not re.search(r"/Unity/unity_[^/]*\.c[a-z+]*$", source) or not os.path.isfile(source):
        return []
    members = []
    with open(source, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = INCLUDE.match(line)
            if m:
                path = os.path.realpath(m.group(2))
                if path.startswith(real_root + "/"):
                    members.append(os.path.relpath(path, real_root))
    return members


def compile_commands(build):
    """{source: (folder, arguments, source)} from the build's compile_commands.json."""
    path = os.path.join(build, "compile_commands.json")
    try:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        raise CheckError("cannot read %s (the build compiles files together, and the check needs "
                         "the commands to compile one alone): %s" % (path, e))
    commands = {}
    for e in entries:
        args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        source = os.path.realpath(os.path.join(e["directory"], e["file"]))
        commands[source] = (e["directory"], args, source)
    return commands


def alone_dependencies(real_root, command, member):
    """What member brings in when the compiler reads it by itself, with the
    options of the unity source it is part of (the compiler's -M list)."""
    folder, args, source = command
    cut = []
    skip = False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
        elif a in ("-c", "-MD", "-MMD"):
            continue
        elif os.path.realpath(os.path.join(folder, a)) == source:
            cut.append(os.path.join(real_root, member))
        else:
            cut.append(a)
    done = subprocess.run(cut + ["-M"], cwd=folder, capture_output=True, text=True)
    if done.returncode != 0:
        raise CheckError("cannot list what %s brings in by itself: %s" % (member, done.stderr.strip()))
    text = done.stdout.replace("\\\n", " ")
    deps = []
    for rule in text.split("\n"):
        head, _, tail = rule.partition(": ")
        deps += [d.replace("\0", " ") for d in tail.replace("\\ ", "\0").split()]
    return [os.path.realpath(os.path.join(folder, d)) for d in deps]


def check_build(root, build, rules, report):
    real_root = os.path.realpath(root)
    mingw = tuple(os.path.realpath(d) + "/" for d in MINGW_INCLUDE_FOLDERS)

    def target_of(p):
        """What a dependency is to the rules: a tree path, an External, or None."""
        if p.startswith(real_root + "/"):
            rel = os.path.relpath(p, real_root)
            return rel if rel.split("/")[0] in TREE_PARTS else None
        if QT_PATH.search(p):
            return External(p, "qt")
        if p.startswith(mingw) and WINDOWS_API.match(os.path.basename(p)):
            return External(p, "windows")
        return None

    def check(origin, resolved, where):
        for p in resolved:
            target = target_of(p)
            if target is None or target == origin:
                continue
            rule = rules.transitive(origin, target)
            if rule:
                report(rule, "%s (%s) brings in %s" % (origin, where, target))

    objects = 0
    commands = None
    for obj, deps in depfile_lists(build):
        resolved = [os.path.realpath(os.path.join(build, d)) for d in deps]
        members = unity_members(real_root, resolved[0]) if resolved else []
        if members:
            # Files compiled together share one list of what they brought in.
            # Where a file of the group may not have something of that list,
            # the compiler lists that file's own includes, read alone.
            objects += len(members)
            targets = [t for t in map(target_of, resolved) if t is not None]
            doubtful = [m for m in members
                        if any(t != m and rules.transitive(m, t) for t in targets)]
            if doubtful and commands is None:
                commands = compile_commands(build)
            for m in doubtful:
                command = commands.get(resolved[0])
                if command is None:
                    raise CheckError("no compile command for %s in %s/compile_commands.json"
                                     % (resolved[0], build))
                check(m, alone_dependencies(real_root, command, m), "compiled alone, as in %s" % obj)
            continue
        inside = [os.path.relpath(p, real_root) for p in resolved if p.startswith(real_root + "/")]
        sources = [p for p in inside if os.path.splitext(p)[1] in COMPILED_EXTENSIONS
                   and p.split("/")[0] in TREE_PARTS]
        if not sources or not os.path.isfile(os.path.join(real_root, sources[0])):
            continue  # not one of ours (GoogleTest, a generated file), or a file since removed
        objects += 1
        check(sources[0], resolved, "compiled as %s" % obj)
    if objects == 0:
        raise CheckError("no dependency lists of our sources in the build %s: build it first" % build)
    return objects


def main(argv):
    builds, args = [], []
    i = 0
    while i < len(argv):
        if argv[i] == "--build" and i + 1 < len(argv):
            builds.append(argv[i + 1])
            i += 2
        elif argv[i].startswith("-"):
            print(__doc__.strip().splitlines()[0], file=sys.stderr)
            return 2
        else:
            args.append(argv[i])
            i += 1
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

    broken = {}

    def report(rule, where):
        broken.setdefault(rule, [])
        if where not in broken[rule]:
            broken[rule].append(where)

    try:
        floor, uses = read_floors(root)
        rules = Rules(floor, uses)
        files = check_sources(root, rules, report)
        objects = sum(check_build(root, b, rules, report) for b in builds)
    except CheckError as e:
        print("check-layers: %s" % e, file=sys.stderr)
        return 2
    for rule, places in broken.items():
        print("Broken rule: " + rule)
        for p in places:
            print("    " + p)
    if broken:
        return 1
    print("Layers hold: %d files%s, no rule broken."
          % (files, " and %d compiled files' dependencies" % objects if builds else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
