#!/usr/bin/env python3
"""Runs both cores on every model of the tests and the examples, and on the
generated sites of tests/fixtures/referentie, once with one worker or thread
and once with several, and compares every result file with the stored
fingerprints in tests/fixtures/referentie/verwacht.txt (or, with --tegen,
with the files of a second build). Whatever the run writes counts: result
files, listing, message files and the exit code; the progress file ".log"
does not (whether it appears depends on the machine's speed), nor dates and
times (masked before the comparison).

The worker count of a traffic model and the thread limit of an industrial
model are values of their STUURVARIABELEN; the copy that is run gets the
count asked for, or a fixed limit above it (and OMP_NUM_THREADS the count).

usage: referentie.py [--build DIR] [--werkers N] [--maak | --tegen DIR2]
  --build DIR   the build whose programs run (default: build)
  --werkers N   the second worker or thread count (default 6)
  --maak        write the fingerprints of this build into verwacht.txt
  --tegen DIR2  run the programs of build DIR2 as well and show where the
                files of the two builds differ
Exit code 0 when everything matches, 1 when something differs.
"""
import argparse
import concurrent.futures
import difflib
import hashlib
import os
import re
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(HIER)
VERWACHT = os.path.join(PROJECT, "tests", "fixtures", "referentie", "verwacht.txt")
MAPPEN = ("examples", os.path.join("tests", "fixtures"))
PROGRAMMA = {".inv": os.path.join("traffic", "calc", "GalmkernKt1"),
             ".inp": os.path.join("industrial", "engine", "GalmkernRiredudir")}
# Models that exist to be interrupted: they run far longer than a test may.
OVERGESLAGEN = {"lange_run.inv"}
# The progress file of a long traffic run.
GENEGEERD = (".log",)
TIJDSLIMIET = 300
DATUM_TIJD = re.compile(rb"\d\d-\d\d-\d{4}|\d\d:\d\d:\d\d")


def modellen(ook_niet=(), alleen=None):
    """The models of MAPPEN, as sorted paths from the project: not those of
    OVERGESLAGEN nor those whose path holds a text of `ook_niet`; with
    `alleen`, only those whose path holds it."""
    gevonden = []
    for map_ in MAPPEN:
        for wortel, _, namen in os.walk(os.path.join(PROJECT, map_)):
            for naam in namen:
                pad = os.path.relpath(os.path.join(wortel, naam), PROJECT)
                if (os.path.splitext(naam)[1] in PROGRAMMA and naam not in OVERGESLAGEN
                        and not any(o in pad for o in ook_niet) and (alleen is None or alleen in pad)):
                    gevonden.append(pad)
    return sorted(gevonden)


def verkeer_werkers(regel, werkers):
    """A traffic control record with its worker count (field 6) set."""
    velden = regel.split(b",")
    if len(velden) > 6:
        velden[6] = str(werkers).encode()
    return b",".join(velden)


# The thread limit of an industrial model run with several threads: the
# input's checksum in ".rst" covers the limit, so it is the same whatever
# the count (OMP_NUM_THREADS sets that).
INDUSTRIE_LIMIET = 64


def industrie_draden(regel, werkers):
    """An industrial control record with its thread limit (columns 73-76)
    set."""
    eind = b"\r" if regel.endswith(b"\r") else b""
    regel = regel.rstrip(b"\r").ljust(76)
    limiet = 1 if werkers == 1 else INDUSTRIE_LIMIET
    return regel[:72] + b"%4d" % limiet + regel[76:] + eind


STUURREGEL = {".inv": verkeer_werkers, ".inp": industrie_draden}


def met_werkers(tekst, ext, werkers):
    """The model with the worker count or thread limit of the record after
    STUURVARIABELEN set to `werkers`."""
    regels = tekst.split(b"\n")
    for i, regel in enumerate(regels[:-1]):
        if regel.strip().upper() == b"STUURVARIABELEN":
            regels[i + 1] = STUURREGEL[ext](regels[i + 1], werkers)
            break
    return b"\n".join(regels)


def draai_tekst(build, model, tekst, werkers, tijdslimiet):
    """Runs the text `tekst` as the model named `model` in a folder of its
    own; gives {file name: contents} of every file the run leaves beside it,
    with "exit" for the exit code ("tijdslimiet" when it ran out of time)."""
    ext = os.path.splitext(model)[1]
    programma = os.path.join(os.path.abspath(build), PROGRAMMA[ext])
    naam = os.path.basename(model)
    with tempfile.TemporaryDirectory() as map_:
        with open(os.path.join(map_, naam), "wb") as f:
            f.write(tekst)
        omgeving = dict(os.environ, GALMKERN_GEEN_PAUZE="1", OMP_NUM_THREADS=str(werkers))
        argumenten = [programma, naam] + (["/s"] if ext == ".inv" else [])
        try:
            code = subprocess.run(argumenten, cwd=map_, env=omgeving, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=tijdslimiet).returncode
        except subprocess.TimeoutExpired:
            code = "tijdslimiet"
        bestanden = {"exit": str(code).encode()}
        for bestand in sorted(os.listdir(map_)):
            pad = os.path.join(map_, bestand)
            if bestand != naam and os.path.isfile(pad):
                with open(pad, "rb") as f:
                    bestanden[bestand] = f.read()
        return bestanden


def draai(build, model, werkers):
    """Runs one model with its worker count or thread limit set; gives
    {file name: masked contents} with "exit" for the exit code."""
    with open(os.path.join(PROJECT, model), "rb") as f:
        tekst = met_werkers(f.read(), os.path.splitext(model)[1], werkers)
    bestanden = draai_tekst(build, model, tekst, werkers, TIJDSLIMIET)
    return {naam: inhoud if naam == "exit" else DATUM_TIJD.sub(b"#", inhoud)
            for naam, inhoud in bestanden.items() if not naam.endswith(GENEGEERD)}


def vingerafdruk(inhoud):
    return f"{hashlib.sha256(inhoud).hexdigest()[:20]} {len(inhoud)}"


def alle_runs(build, werkers):
    """{(model, workers): files} for every model and both worker counts."""
    taken = [(m, w) for m in modellen() for w in (1, werkers)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, (os.cpu_count() or 2) // 2)) as pool:
        uitkomsten = pool.map(lambda t: draai(build, *t), taken)
        return dict(zip(taken, uitkomsten))


def regels(runs):
    """The fingerprint lines; "1" marks the run with one worker or thread,
    "n" the one with several, whatever their number."""
    uit = []
    for (model, werkers), bestanden in sorted(runs.items()):
        for bestand, inhoud in bestanden.items():
            waarde = inhoud.decode() if bestand == "exit" else vingerafdruk(inhoud)
            uit.append(f"{model} {'1' if werkers == 1 else 'n'} {bestand} {waarde}")
    return uit


def verschillen(a, b):
    """The lines of a unified diff of two file contents, at most 20."""
    regels_a = a.decode(errors="replace").splitlines()
    regels_b = b.decode(errors="replace").splitlines()
    return list(difflib.unified_diff(regels_a, regels_b, lineterm="", n=0))[:20]


def tegen(build, ander, werkers):
    eigen, andere = alle_runs(build, werkers), alle_runs(ander, werkers)
    fout = 0
    for sleutel in sorted(eigen):
        a, b = andere[sleutel], eigen[sleutel]
        for bestand in sorted(set(a) | set(b)):
            if a.get(bestand) != b.get(bestand):
                fout += 1
                print(f"VERSCHIL {sleutel[0]} ({sleutel[1]}) {bestand}")
                if bestand in a and bestand in b:
                    print("\n".join("    " + r for r in verschillen(a[bestand], b[bestand])))
    print(f"{len(eigen)} runs vergeleken, {fout} verschillen")
    return 1 if fout else 0


def vergelijk(build, werkers):
    with open(VERWACHT) as f:
        verwacht = [r.rstrip("\n") for r in f if r.strip() and not r.startswith("#")]
    werkelijk = regels(alle_runs(build, werkers))
    weg, erbij = sorted(set(verwacht) - set(werkelijk)), sorted(set(werkelijk) - set(verwacht))
    for r in weg:
        print("verwacht:   " + r)
    for r in erbij:
        print("gekregen:   " + r)
    print(f"{len(werkelijk)} vingerafdrukken, {len(weg) + len(erbij)} afwijkend")
    return 1 if weg or erbij else 0


def maak(build, werkers):
    with open(VERWACHT, "w") as f:
        f.write("# model, one worker (1) or several (n), file, sha-256 (first 20 hex digits) and size of the\n"
                "# file with dates and times masked; written by scripts/referentie.py --maak\n")
        f.write("\n".join(regels(alle_runs(build, werkers))) + "\n")
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(PROJECT, "build"))
    p.add_argument("--werkers", type=int, default=6)
    groep = p.add_mutually_exclusive_group()
    groep.add_argument("--maak", action="store_true")
    groep.add_argument("--tegen")
    a = p.parse_args()
    if a.maak:
        return maak(a.build, a.werkers)
    if a.tegen:
        return tegen(a.build, a.tegen, a.werkers)
    return vergelijk(a.build, a.werkers)


if __name__ == "__main__":
    sys.exit(main())
