#!/usr/bin/env python3
"""Turns every traffic model of the tests and the examples, the generated
sites of tests/fixtures/referentie and sites of nested absorption areas
generated here, by 90, 180 and 270 degrees
and compares the receiver lines of each turn with those of the model as
drawn: a turned model is the same model, and must print the same levels.

Only the meteo term is tied to compass directions on purpose; every model
is run with it out of play: every receiver height raised to 40 m and up
(40, 41, ... in the order of its heights), the built-up areas raised 50 m
above it, and the source distance limit 400 m, so that every source lies
within 10 * (hs + hr), where the term is 0. Grids are dropped (their points
would not turn onto points of a grid). A turned model is an exact image:
the reader keeps coordinates as read, so a turn only changes the sign of
the digits and swaps x and y.

Every figure of every receiver line (the lines per road included) must
agree within 0.03 dB, and a turn must print a line wherever the model as
drawn prints one, with the same exit code. The cases of EXCUSES may
differ up to the size given; each is named with its reason.

usage: draaiing.py [--build DIR] [--alleen TEXT] [--jobs N]
  --build DIR    the build whose traffic core runs (default: build)
  --alleen TEXT  only the models whose path holds TEXT
  --jobs N       runs side by side (default: the processor count)
Exit code 0 when every turn agrees, 1 when one does not.
"""
import argparse
import concurrent.futures
import math
import os
import random
import subprocess
import sys
import tempfile

import referentie

TOLERANTIE = 0.03
DRAAIINGEN = (90, 180, 270)
ONTVANGERHOOGTE = 40
BEBOUWING_EROP = 50
BRONAFSTAND = 400
AANTAL_TERREINEN = 40
GEEN_STUURVARIABELEN = "<0>,1,1,0,0,%d,1,0" % BRONAFSTAND

# (model, turn): the reason the turn may differ, and by how much at most
# (dB; None: a level may be missing).
VERKEER = "tests/fixtures/verkeer/"
EXCUSES = {
    # The files' own limits: the turned coordinate's minus sign no longer
    # fits the columns, and the reader refuses the model.
    **{(VERKEER + "buiten/raster_buiten_kolommen.inv", g): ("coordinaat met minteken buiten de kolommen", None)
       for g in (90, 180)},
}

SLEUTELWOORDEN = {
    "GEBOUWEN", "SCHERMEN", "WAARNEEMPUNTEN", "WEGVAKKEN", "BAANVAKKENEMISSIE", "BAANVAKKEN",
    "BODEMLIJNEN", "KADER", "WEGDEKCORRECTIES", "WIJKEN", "RASTERS", "REFLEKTIE", "TANKS",
    "VEGETATIESTROKEN", "BRONNEN", "MACROBRONNEN", "FABRIEKSTERREIN", "END", "TRAMS",
    "BODEMABSORPTIE", "STUURVARIABELEN", "VERSIE", "EMISSIE", "LUCHTDEMPING", "BEDRIJFSTOESTAND",
    "BEBOUWING", "LKRIJLIJNEN", "LKBRONNEN", "LKWAARNEEMPUNTEN", "LKRASTERS", "LKSCHERMEN",
    "RAILSPECTRA", "MOBIELEBRONNEN", "OPTREKTOESLAGEN", "BRUGTOESLAGEN", "SPOORBRUGGEN",
    "DIFFRACTOREN"}
# The blocks whose coordinate lines hold points, and of those the ones whose
# "<1>" records hold data rather than a point.
MET_PUNTEN = {"SCHERMEN", "BODEMLIJNEN", "DIFFRACTOREN", "WAARNEEMPUNTEN", "BEBOUWING",
              "BODEMABSORPTIE", "OPTREKTOESLAGEN", "WEGVAKKEN", "BAANVAKKEN", "BAANVAKKENEMISSIE"}
MET_GEGEVENS_IN_1 = {"SCHERMEN", "WEGVAKKEN", "BAANVAKKEN", "BAANVAKKENEMISSIE"}
HOOFDRECORD = "<0>"
SUBRECORDS = ("<1>", "<2>", "<3>")


def getal(item):
    try:
        return float(item.strip())
    except ValueError:
        return 0.0


def tegengesteld(item):
    """The item with the other sign, as a reader would read it; zero and what
    reads as zero stay as they are."""
    t = item.strip()
    if getal(t) == 0:
        return item
    return t[1:] if t.startswith("-") else "-" + t.lstrip("+")


def gedraaid(x, y, graden):
    """(x, y) turned clockwise by a multiple of 90 degrees."""
    if graden == 90:
        return y, tegengesteld(x)
    if graden == 180:
        return tegengesteld(x), tegengesteld(y)
    if graden == 270:
        return tegengesteld(y), x
    return x, y


def punten(items, graden, blok):
    """A coordinate line's groups of x, y, z, m, turned; the built-up areas'
    tops raised."""
    for k in range(0, len(items) - 1, 4):
        items[k], items[k + 1] = gedraaid(items[k], items[k + 1], graden)
        if blok == "BEBOUWING" and k + 2 < len(items) and getal(items[k + 2]) > 0:
            items[k + 2] = "%g" % (getal(items[k + 2]) + ONTVANGERHOOGTE + BEBOUWING_EROP)
    return items


def hoofdrecord(items, blok):
    if blok == "WAARNEEMPUNTEN" and len(items) > 14:
        hoogten = [k for k in range(5, 15) if getal(items[k]) > 0] or [5]
        for j, k in enumerate(hoogten):
            items[k] = str(ONTVANGERHOOGTE + j)
    if blok == "STUURVARIABELEN" and len(items) > 6:
        items[5] = str(BRONAFSTAND)
        items[6] = "1"
    return items


def regel(tekst, graden, blok):
    items = tekst.split(",")
    if items[0] == HOOFDRECORD:
        return ",".join(hoofdrecord(items, blok))
    if blok not in MET_PUNTEN or (items[0] == "<1>" and blok in MET_GEGEVENS_IN_1):
        return tekst
    if items[0] in SUBRECORDS:
        items[0] = "0"  # the tag reads as x = 0
    return ",".join(punten(items, graden, blok))


def model_gedraaid(tekst, graden):
    """The model text turned by `graden`, with the meteo term out of play."""
    regels = tekst.split("\n")
    uit = regels[:4]
    blok = None
    stuurvariabelen = False
    for r in regels[4:]:
        eind = "\r" if r.endswith("\r") else ""
        inhoud = r[:-1] if eind else r
        if inhoud.strip() in SLEUTELWOORDEN:
            blok = inhoud.strip()
            stuurvariabelen = stuurvariabelen or blok == "STUURVARIABELEN"
            if blok != "RASTERS":
                uit.append(r)
            continue
        if blok == "RASTERS":
            continue
        uit.append(regel(inhoud, graden, blok) + eind if blok else r)
    if not stuurvariabelen:
        uit += ["STUURVARIABELEN", GEEN_STUURVARIABELEN, ""]
    return "\n".join(uit)


def ontvangerregels(wnh):
    """The receiver lines of a ".wnh" file, each as its list of figures."""
    regels = []
    in_ontvangers = False
    for r in wnh.splitlines():
        if r.startswith("[KOP]"):
            in_ontvangers = "WAARNEEMPUNTEN" in r
        elif r.startswith("["):
            in_ontvangers = False
        elif in_ontvangers and r.strip() and not r.startswith('"'):
            regels.append([getal(v) for v in r.split(",")])
    return regels


def gebiedenterrein(nummer):
    """A generated site of the kinds the point-in-polygon test decides: an
    area with a nested area of the other ground kind that shares one of its
    edges, a third area touching the nested one from outside, turned as a
    whole by an angle of its own (none for every other site, so that edges
    run along the axes); a straight road across the shared edge 2 cm past
    the corner of the nested area, its ends within the distance limit;
    free-field receivers on the edges, at a corner, 5 mm beside an edge,
    inside and outside."""
    rnd = random.Random(nummer)
    hoek = 0.0 if nummer % 2 == 0 else math.radians(rnd.uniform(0, 90))

    def punt(x, y):
        c, s = math.cos(hoek), math.sin(hoek)
        return "%.3f,%.3f,0,0" % (c * x + s * y, -s * x + c * y)

    b, h = rnd.uniform(40, 80), rnd.uniform(40, 80)      # the outer area
    bi, hi = rnd.uniform(10, b - 10), rnd.uniform(10, h - 10)  # the nested one
    yi = rnd.uniform(5, h - hi - 5)
    hard = rnd.choice((0, 100))
    r = ["Gegenereerd terrein %d" % nummer, "geneste gebieden met een gedeelde rand", "draaiingstest", "W",
         "BODEMABSORPTIE",
         "<0>,1,%d" % hard, ",".join(punt(x, y) for x, y in ((0, 0), (0, h), (b, h), (b, 0))),
         "<0>,2,%d" % (100 - hard), ",".join(punt(x, y) for x, y in ((0, yi), (0, yi + hi), (bi, yi + hi), (bi, yi))),
         "<0>,3,%d" % hard,
         ",".join(punt(x, y) for x, y in ((bi, yi), (bi, yi + hi / 2), (bi + 8, yi + hi / 2), (bi + 8, yi)))]
    helling = rnd.uniform(0.1, 0.5) * rnd.choice((-1, 1))
    weg = [(x, yi + hi + 0.02 + helling * x) for x in (-300, 300)]
    r += ["WEGVAKKEN", "<0>,901,Weg,1,0,0,1,0", "<1>,1,6000,300,200,50,80,80,70,80",
          ",".join(punt(x, y) for x, y in weg)]
    ontvangers = [(bi, yi + hi / 3), (0, yi + hi / 2), (bi, yi), (bi + 0.005, yi + hi * 0.7),
                  (bi - 0.005, yi + hi * 0.7), (bi / 2, yi + hi / 2), (b + 5, h / 2), (b / 2, yi - 0.005)]
    r.append("WAARNEEMPUNTEN")
    for n, (x, y) in enumerate(ontvangers):
        r += ["<0>,%d,vrij veld,1,tuin,1.5,4.5,0,0,0,0,0,0,0,0,0,0" % (101 + n), punt(x, y)]
    r += ["STUURVARIABELEN", "<0>,0,1,50,0,0,1,0", ""]
    return "\n".join(r)


GEGENEREERD = {"gegenereerd/gebieden_%02d" % n: (lambda n=n: gebiedenterrein(n)) for n in range(AANTAL_TERREINEN)}


def modeltekst(pad):
    if pad in GEGENEREERD:
        return GEGENEREERD[pad]()
    with open(os.path.join(referentie.PROJECT, pad), encoding="latin-1", newline="") as f:
        return f.read()


def draai(programma, pad, graden, map_):
    """Runs the model turned by `graden` in its own folder: the exit code and
    the receiver lines."""
    tekst = model_gedraaid(modeltekst(pad), graden)
    werkmap = os.path.join(map_, "%s_%d" % (pad.replace(os.sep, "_").replace("/", "_"), graden))
    os.makedirs(werkmap)
    with open(os.path.join(werkmap, "model.inv"), "w", encoding="latin-1", newline="") as f:
        f.write(tekst)
    code = subprocess.run([programma, "model.inv", "/s"], cwd=werkmap, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=referentie.TIJDSLIMIET).returncode
    try:
        with open(os.path.join(werkmap, "model.wnh"), encoding="latin-1") as f:
            return code, ontvangerregels(f.read())
    except FileNotFoundError:
        return code, []


def verschillen(basis, gedraaid, tolerantie=TOLERANTIE):
    """What differs between the runs of the model as drawn and turned by more
    than `tolerantie` dB (None: whatever differs is allowed)."""
    if tolerantie is None:
        return []
    (code0, regels0), (code1, regels1) = basis, gedraaid
    if code0 != code1:
        return ["exit code %d, gedraaid %d" % (code0, code1)]
    if len(regels0) != len(regels1):
        return ["%d ontvangerregels, gedraaid %d" % (len(regels0), len(regels1))]
    uit = []
    for n, (a, b) in enumerate(zip(regels0, regels1)):
        grootste = max((abs(u - v), k) for k, (u, v) in enumerate(zip(a, b))) if a else (0, 0)
        if len(a) != len(b) or grootste[0] > tolerantie:
            uit.append("regel %d (ontvanger %g, hoogte %g), veld %d: %g tegen %g" %
                       (n + 1, a[2], a[4], grootste[1] + 1, a[grootste[1]], b[grootste[1]]))
    return uit


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--alleen")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    programma = os.path.abspath(os.path.join(args.build, referentie.PROGRAMMA[".inv"]))
    modellen = [m for m in referentie.modellen(alleen=args.alleen) if m.endswith(".inv")]
    modellen += [m for m in GEGENEREERD if args.alleen is None or args.alleen in m]
    fouten = 0
    verschoond = 0
    with tempfile.TemporaryDirectory() as map_, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {(m, g): pool.submit(draai, programma, m, g, map_) for m in modellen for g in (0,) + DRAAIINGEN}
        for m in modellen:
            for g in DRAAIINGEN:
                basis, gedraaid = runs[(m, 0)].result(), runs[(m, g)].result()
                anders = verschillen(basis, gedraaid)
                reden, grootte = EXCUSES.get((m, g), (None, TOLERANTIE))
                buiten_excuus = verschillen(basis, gedraaid, grootte)
                if buiten_excuus:
                    fouten += 1
                    print("%s, %d graden:\n  %s" % (m, g, "\n  ".join(buiten_excuus[:5])))
                elif anders:
                    verschoond += 1
                    print("%s, %d graden: verschoond (%s)" % (m, g, reden))
                elif reden:
                    fouten += 1
                    print("%s, %d graden: verschoond maar gelijk; haal het uit EXCUSES" % (m, g))
    print("%d modellen, %d draaiingen elk, %d verschoond" % (len(modellen), len(DRAAIINGEN), verschoond))
    print("draaiing: %d passed, %d failed" % (len(modellen) * len(DRAAIINGEN) - fouten, fouten))
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
