#!/usr/bin/env python3
"""The winget manifests of the demo, as `orvanta-pack --winget` writes them beside the packed
Windows setup: valid against winget's published JSON Schema files, and saying what is true of the
packed file (its digest, its architecture) and of the entry that a real installation of the demo
writes (DisplayName, Publisher, DisplayVersion, URLInfoAbout, and the entry's key name as the
ProductCode).

The real installation runs natively: the same setup folder packed behind the Linux build, started
with the manifest's own Silent and Log switches as winget starts an installer, into a machine root
of its own.

    winget_manifests_test.py <orvanta-pack> <windows stub> <demo folder> <machine_probe>
                             <schema folder> <work folder>

Exit code 77 (a skip) when the Windows stub has not been built (the win32 preset builds it).
"""
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys

import jsonschema
import yaml

SKIP = 77
URL = "https://example.org/downloads/orvanta-demo-setup.exe"
UNINSTALL_LIST = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
# Orvanta's exit codes other than 0 and what winget is to make of them.
EXPECTED_RETURN_CODES = {2: "cancelledByUser", 3: "contactSupport", 4: "installInProgress"}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def expect_equal(actual, expected, what):
    check(actual == expected, f"{what}: {actual!r}, expected {expected!r}")


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit(f"{shlex.join(command)} ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def main(pack, stub, demo, probe, schemas, work):
    if not os.path.isfile(stub):
        print(f"skipped: no Windows stub at {stub} (build the win32 preset)")
        return SKIP
    shutil.rmtree(work, ignore_errors=True)
    setup = os.path.join(work, "setup")
    # The setup folder as its author keeps it, without the Linux executable that the build puts
    # beside the demo: packed behind the Windows stub, that would be packed as a product file.
    shutil.copytree(demo, setup, ignore=shutil.ignore_patterns("orvanta"))
    packed = os.path.join(work, "orvanta-demo-setup.exe")
    manifests = os.path.join(work, "manifests")
    run([pack, "--stub", stub, "-o", packed, "--winget", manifests, "--url", URL, setup])

    identifier = "OrvantaDemoPublisher.OrvantaDemo"
    names = {"version": f"{identifier}.yaml", "installer": f"{identifier}.installer.yaml",
             "defaultLocale": f"{identifier}.locale.en-US.yaml"}
    expect_equal(sorted(os.listdir(manifests)), sorted(names.values()), "the manifest files")
    version_folder = os.path.basename(os.path.normpath(schemas))
    documents = {}
    for kind, name in names.items():
        with open(os.path.join(manifests, name), encoding="utf-8") as file:
            documents[kind] = yaml.safe_load(file)
        with open(os.path.join(schemas, f"manifest.{kind}.{version_folder}.json")) as file:
            schema = json.load(file)
        for error in jsonschema.Draft7Validator(schema).iter_errors(documents[kind]):
            failures.append(f"{name}: {error.json_path}: {error.message}")
        expect_equal(documents[kind]["ManifestType"], kind, f"{name}: ManifestType")
        expect_equal(documents[kind]["ManifestVersion"], version_folder, f"{name}: ManifestVersion")
        expect_equal(documents[kind]["PackageIdentifier"], identifier, f"{name}: PackageIdentifier")
    version, installer, locale = documents["version"], documents["installer"], documents["defaultLocale"]

    # What is true of the packed file.
    with open(packed, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    expect_equal(len(installer["Installers"]), 1, "installers")
    entry_of_file = installer["Installers"][0]
    expect_equal(entry_of_file["InstallerSha256"].lower(), digest, "InstallerSha256")
    expect_equal(entry_of_file["InstallerUrl"], URL, "InstallerUrl")
    expect_equal(entry_of_file["Architecture"], "x86", "Architecture of the i686 stub")
    expect_equal(installer["InstallerType"], "exe", "InstallerType")
    expect_equal(installer["Scope"], "machine", "Scope")
    expect_equal(installer["UpgradeBehavior"], "install", "UpgradeBehavior")
    check("InstallerSuccessCodes" not in installer, "only 0 may count as success")
    expect_equal({c["InstallerReturnCode"]: c["ReturnResponse"] for c in installer["ExpectedReturnCodes"]},
                 EXPECTED_RETURN_CODES, "ExpectedReturnCodes")
    switches = installer["InstallerSwitches"]
    expect_equal(switches["Silent"], "-silent", "Silent")
    expect_equal(switches["SilentWithProgress"], "-silent", "SilentWithProgress")
    expect_equal(version["DefaultLocale"], locale["PackageLocale"], "DefaultLocale")

    # A real installation, started as winget starts it: the silent and log switches behind the
    # installer's name.
    native = os.path.join(work, "orvanta-demo-setup")
    run([pack, "-o", native, setup])
    machine = os.path.join(work, "machine")
    log = os.path.join(work, "logs", "install.log")
    os.makedirs(os.path.dirname(log))
    arguments = shlex.split(switches["Silent"]) + shlex.split(switches["Log"].replace("<LOGPATH>", log))
    environment = dict(os.environ, ORVANTA_ROOT=machine)
    environment.pop("ORVANTA_UI", None)
    run([native] + arguments, env=environment)
    with open(log, encoding="latin-1") as file:
        lines = file.read().splitlines()
    check(lines and lines[0].startswith("started\t"), f"the log's first line: {lines[:1]}")
    expect_equal(lines[-1:], ["exit\t0"], "the log's last line")

    def entry_value(name):
        key = f"{UNINSTALL_LIST}\\{installer['ProductCode']}"
        return run([probe, "reg", key, name], env=environment).stdout.rstrip("\n")

    written = {name: entry_value(name) for name in
               ("DisplayName", "Publisher", "DisplayVersion", "URLInfoAbout")}
    check("<missing>" not in written.values(), f"the entry under the ProductCode: {written}")
    apps = installer["AppsAndFeaturesEntries"]
    expect_equal(len(apps), 1, "AppsAndFeaturesEntries")
    for name in ("DisplayName", "Publisher", "DisplayVersion"):
        expect_equal(apps[0][name], written[name], f"AppsAndFeaturesEntries {name}")
    expect_equal(apps[0]["ProductCode"], installer["ProductCode"], "AppsAndFeaturesEntries ProductCode")
    expect_equal(installer["PackageVersion"], written["DisplayVersion"], "PackageVersion")
    expect_equal(locale["PackageName"], written["DisplayName"], "PackageName")
    expect_equal(locale["Publisher"], written["Publisher"], "Publisher")
    expect_equal(locale["PublisherUrl"], written["URLInfoAbout"], "PublisherUrl")
    expect_equal(locale["ShortDescription"], "A small product that shows what an Orvanta setup can do",
                 "ShortDescription (the script's description)")
    expect_equal(locale["License"], "Proprietary", "License without --license")
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(failures)} failures; manifests in {manifests}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
