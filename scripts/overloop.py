#!/usr/bin/env python3
"""Sets one number at a time of every model of the tests and the examples to
a value far beyond what it means, runs the core on it, and lists every
result file that then holds an infinity or a not-a-number, or a field filled
with asterisks, that the unchanged model's files do not hold; and every run
that crashed or ran out of time.

An industrial model's number keeps its columns: its field (the number and
the blanks before it) is filled with nines, with a minus and nines, and,
when wide enough, with 1E38 and -1E38. A traffic model's item becomes
1e300, -1e300, 3.4e38, -3.4e38, 9999999 and -999999. Each run has one worker
or thread.

usage: overloop.py [--build DIR] [--jobs N] [--alleen TEXT]
  --build DIR    the build whose programs run (default: build)
  --jobs N       runs at the same time (default 6)
  --alleen TEXT  only the models whose path holds TEXT
Exit code 0 when nothing was found, 1 otherwise.
"""
import argparse
import concurrent.futures
import os
import re
import sys

from referentie import PROJECT, draai_tekst, modellen

# The generated sites take too long for a run per number (the models that
# exist to be interrupted referentie.py leaves out itself).
OVERGESLAGEN = (os.path.join("fixtures", "referentie"),)
TIJDSLIMIET = 60
GETAL = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")
VERDACHT = re.compile(rb"(?<![A-Za-z])[-+]?(inf|Inf|INF|nan|NaN|NAN)(?![A-Za-z])|\*{3,}")
VERKEER = ("1e300", "-1e300", "3.4e38", "-3.4e38", "9999999", "-999999")


def industriele_varianten(regels):
    """(line number, column, value, model text) for every number of the
    records: the title lines and the block names stay."""
    for i, regel in enumerate(regels):
        if i < 3 or not regel[:1].isspace() and not regel[:1].isdigit() and regel[:1] != "-":
            continue
        vorige = 0
        for m in re.finditer(r"\S+", regel):
            if GETAL.fullmatch(m.group()):
                van = vorige + 1 if vorige else 0
                breedte = m.end() - van
                waarden = ["9" * breedte, "-" + "9" * (breedte - 1)]
                if breedte >= 5:
                    waarden += ["1E38", "-1E38"]
                for w in waarden:
                    nieuw = regel[:van] + w.rjust(breedte) + regel[m.end():]
                    yield i + 1, m.start() + 1, w, "\n".join(regels[:i] + [nieuw] + regels[i + 1:])
            vorige = m.end()


def verkeer_varianten(regels):
    """(line number, item number, value, model text) for every number after
    the title lines: the tags and texts stay."""
    for i, regel in enumerate(regels):
        if i < 4:
            continue
        items = regel.split(",")
        for k, item in enumerate(items):
            if not GETAL.fullmatch(item.strip()):
                continue
            for w in VERKEER:
                nieuw = ",".join(items[:k] + [w] + items[k + 1:])
                yield i + 1, k + 1, w, "\n".join(regels[:i] + [nieuw] + regels[i + 1:])


def draai(build, model, tekst):
    """{file name: contents} of one run with one worker or thread, with
    "exit" for the exit code."""
    return draai_tekst(build, model, tekst.encode("latin-1"), 1, TIJDSLIMIET)


def verdacht(bestanden):
    """{file name: set of suspect lines}."""
    uit = {}
    for naam, inhoud in bestanden.items():
        if naam == "exit":
            continue
        regels = {r for r in inhoud.splitlines() if VERDACHT.search(r)}
        if regels:
            uit[naam] = regels
    return uit


def bevindingen(build, model, basis, variant):
    """The findings of one changed model, as lines of text."""
    regel, plaats, waarde, gewijzigd = variant
    ext = os.path.splitext(model)[1]
    bestanden = draai(build, model, gewijzigd)
    code = bestanden["exit"].decode()
    waar = f"{model} regel {regel} {'kolom' if ext == '.inp' else 'item'} {plaats} = {waarde}"
    uit = []
    if code == "tijdslimiet" or int(code) < 0 or int(code) >= 128:
        uit.append(f"{waar}: exit {code}")
    for naam, gevonden in verdacht(bestanden).items():
        for r in sorted(gevonden - basis.get(naam, set()))[:2]:
            uit.append(f"{waar}: {naam}: {r.decode('latin-1').strip()[:150]}")
    return uit


def onderzoek(pool, build, model):
    """The findings of every changed form of one model."""
    with open(os.path.join(PROJECT, model), "rb") as f:
        tekst = f.read().decode("latin-1")
    regels = tekst.split("\n")
    basis = verdacht(draai(build, model, tekst))
    varianten = industriele_varianten(regels) if model.endswith(".inp") else verkeer_varianten(regels)
    for uit in pool.map(lambda v: bevindingen(build, model, basis, v), varianten):
        yield from uit


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(PROJECT, "build"))
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("--alleen")
    a = p.parse_args()
    gevonden = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for model in modellen(OVERGESLAGEN, a.alleen):
            for b in onderzoek(pool, a.build, model):
                print(b, flush=True)
                gevonden += 1
    print(f"{gevonden} bevindingen")
    return 1 if gevonden else 0


if __name__ == "__main__":
    sys.exit(main())
