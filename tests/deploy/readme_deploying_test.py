#!/usr/bin/env python3
"""The commands of the README's "Deploying" section, run as written, in their order, against a
machine root of their own: each indented line of the section is one command for cmd.exe, split as
Windows splits a command line, and started natively.

    orvanta-demo-setup.exe ...    the demo packed behind the Linux build (the packed Windows setup
                                  cannot run here; the arguments are the README's)
    "C:\\...\\Orvanta.exe" ...    the program at that place of the machine root (the uninstaller
                                  copy that the installation left)
    reg query <key> /v <name>     the value read through the engine (machine_probe); it must be
                                  the script's while the product is installed, and gone after
    <...>orvanta-pack ...         the packer of this build, with the Windows stub the win32 preset
                                  builds (left out, and said, when it has not been built)
    winget ...                    not here: the manifest folder it names must hold the manifests

Each program must end with exit code 0; at the end the log that the commands name holds one run
for each of them, and the product is gone again. Any other command fails the test, so the README
and this test stay in step.

    readme_deploying_test.py <README.md> <orvanta-pack> <windows stub> <demo folder>
                             <machine_probe> <work folder>
"""
import os
import re
import shutil
import subprocess
import sys

failures = []


def fail(what):
    failures.append(what)
    print("FAILED:", what)


def deploying_commands(readme):
    with open(readme, encoding="utf-8") as file:
        text = file.read()
    section = re.search(r"^## Deploying\n(.*?)^## ", text, re.S | re.M)
    if not section:
        sys.exit("the README has no Deploying section")
    return [line[4:] for line in section.group(1).splitlines() if line.startswith("    ")]


def windows_split(line):
    """The arguments of a command line as a Windows program receives them (quotes group and are
    taken away; there are no escapes in these commands)."""
    arguments, current, quoted, started = [], "", False, False
    for c in line:
        if c == '"':
            quoted, started = not quoted, True
        elif c in " \t" and not quoted:
            if started:
                arguments.append(current)
            current, started = "", False
        else:
            current, started = current + c, True
    if started:
        arguments.append(current)
    return arguments


def host_path(machine, windows_path):
    """The file of the machine root that a C: path names (the names as the machine has them)."""
    assert windows_path[:3].lower() == "c:\\", windows_path
    path = os.path.join(machine, "drive_c")
    for part in windows_path[3:].split("\\"):
        names = {name.lower(): name for name in os.listdir(path)} if os.path.isdir(path) else {}
        path = os.path.join(path, names.get(part.lower(), part))
    return path


def main(readme, pack, stub, demo, probe, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # The setup folder as its author keeps it (step 6 of the README packs "product/").
    product = os.path.join(work, "product")
    shutil.copytree(demo, product, ignore=shutil.ignore_patterns("orvanta"))
    machine = os.path.join(work, "machine")
    environment = dict(os.environ, ORVANTA_ROOT=machine)
    environment.pop("ORVANTA_UI", None)
    native_setup = os.path.join(work, "orvanta-demo-setup")
    subprocess.run([pack, "-o", native_setup, product], check=True, capture_output=True)
    with open(os.path.join(product, "install.dat"), encoding="cp1252") as file:
        version = re.search(r"^displayversion=(.*?)\r?$", file.read(), re.M).group(1)

    installed = False
    started = 0
    log_path = None
    manifests = None
    for command in deploying_commands(readme):
        arguments = windows_split(command)
        program = arguments[0]
        print("$", command)
        if program == "reg":
            key, name = arguments[2], arguments[arguments.index("/v") + 1]
            value = subprocess.run([probe, "reg", key, name], env=environment, capture_output=True,
                                   text=True).stdout.strip()
            print("  ", value)
            expected = version if installed else "<missing>"
            if value != expected:
                fail(f"{command}: {value!r}, expected {expected!r}")
            continue
        if program == "winget":
            if manifests is None:
                print("   not run: the packer's line was left out")
            elif len(os.listdir(manifests)) != 3:
                fail(f"{command}: {manifests} holds {os.listdir(manifests)}")
            else:
                print(f"   not run here; {manifests} holds the three manifests")
            continue
        if program.endswith("orvanta-pack"):
            if not os.path.isfile(stub):
                print(f"   left out: no Windows stub at {stub} (build the win32 preset)")
                continue
            stub_at = arguments.index("--stub") + 1
            arguments = [pack] + arguments[1:stub_at] + [stub] + arguments[stub_at + 1:]
            manifests = os.path.join(work, arguments[arguments.index("--winget") + 1])
        elif program == "orvanta-demo-setup.exe":
            arguments = [native_setup] + arguments[1:]
        elif re.match(r"[A-Za-z]:\\", program):
            arguments = [host_path(machine, program)] + arguments[1:]
        else:
            fail(f"{command}: a command this test does not know")
            continue
        result = subprocess.run(arguments, cwd=work, env=environment, capture_output=True, text=True,
                                errors="replace")
        print("   exit code", result.returncode)
        if result.returncode != 0:
            fail(f"{command}: exit code {result.returncode}\n{result.stdout}{result.stderr}")
        if "-log" in arguments:
            log_path = arguments[arguments.index("-log") + 1]
            started += 1
        if "-uninstall" in arguments:
            installed = False
        elif program == "orvanta-demo-setup.exe":
            installed = True

    if installed:
        fail("the commands leave the product installed")
    if log_path is None:
        fail("no command keeps a log")
    else:
        with open(host_path(machine, log_path), encoding="latin-1") as file:
            lines = file.read().splitlines()
        runs = [line for line in lines if line.startswith("started\t")]
        if len(runs) != started:
            fail(f"the log holds {len(runs)} runs, expected {started}")
        endings = [lines[i - 1] for i in range(1, len(lines)) if lines[i].startswith("started\t")]
        endings.append(lines[-1])
        if endings != ["exit\t0"] * started:
            fail(f"the runs in the log end with {endings}")
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
