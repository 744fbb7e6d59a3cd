#!/usr/bin/env python3
"""Writes a synthetic industrial site for timing the calculation.

The site is a square of cells of 40 m; the first B cells hold a reflecting
building of 10 x 10 m, 8 m high. S point sources (100 dB per band, day,
evening and night) and R free receivers with two heights (1.5 and 4 m,
every other one a row point) stand at random spots in the open part of the
cells (seeded, so every call gives the same site). One grid of N x N points
at 1.5 m covers the site. Reflections and the meteo term on, rows per
source in the receiver result file, T threads.

usage: rekenmodel.py S B R N T model.inp
"""
import math
import random
import sys

from industriemodel import Model, record

CEL = 40.0
GEBOUW = (5.0, 15.0)  # building edges within its cell, m
VRIJ = (20.0, 38.0)   # the open part of a cell, m
HOOGTE = 8.0


def plek(rnd, k):
    """A random open spot in a random one of the k x k cells."""
    i, j = rnd.randrange(k), rnd.randrange(k)
    return i * CEL + rnd.uniform(*VRIJ), j * CEL + rnd.uniform(*VRIJ)


def gebouwen(m, b, k):
    for n in range(b):
        x0, y0 = (n % k) * CEL, (n // k) * CEL
        a, e = GEBOUW
        # clockwise: south-west, north-west, north-east, south-east
        hoek = [m.knoop(x0 + a, y0 + a), m.knoop(x0 + a, y0 + e), m.knoop(x0 + e, y0 + e), m.knoop(x0 + e, y0 + a)]
        veld = "".join(f"{h:6d}" for h in hoek).ljust(36) + "  80  80  80  80   0".ljust(24)
        veld += "".join(f"{HOOGTE:6.1f}" for _ in hoek)
        m.blok("GEBOUWEN", record(veld, f"GEB{n + 1:07d}"))


def bronnen(m, s, k, rnd):
    for n in range(s):
        knp = m.knoop(*plek(rnd, k))
        m.blok("BRONNEN", record(f"{knp:6d}   0  Bron {n + 1:<15d}   100   100   100 1 0 0   1.5", f"BRON{n + 1:06d}"))
        m.blok("BRONNEN", record("   0 360" + "  100.0" * 9))


def waarneempunten(m, r, k, rnd):
    for n in range(r):
        knp = m.knoop(*plek(rnd, k))
        soort = 2 if n % 2 else 1
        m.blok("WAARNEEMPUNTEN", record(f"{knp:6d}{soort:4d}  Wnp {n + 1:<16d}   1.5   4.0", f"WNP{n + 1:07d}"))


def raster(m, n, k):
    oorsprong = m.knoop(1.0, 1.0)
    stap = (k * CEL - 2.0) / max(1, n - 1)
    m.blok("RASTERS", record(f"{oorsprong:6d}    {stap:6.2f}{stap:6.2f}{n - 1:4d}{n - 1:4d}   1.5", "RST0000001"))


def schrijf(m, draden, pad):
    regels = ["Rekentijd van de berekening", "Synthetisch terrein", "Bronnen, gebouwen, waarneempunten, raster",
              "VERSIE", "8", "COORDINATEN"]
    for nr, (x, y, z) in enumerate(m.knopen, 1):
        regels.append(record(f"{nr:6d}{x:10.2f}{y:10.2f}{z:10.2f}{0.0:10.2f}"))
    for blok in ("GEBOUWEN", "BRONNEN", "RASTERS", "WAARNEEMPUNTEN"):
        regels.append(blok)
        regels.extend(m.regels.get(blok, []))
    regels.append("STUURVARIABELEN")
    regels.append(record("   1   0   1   1   0   0   1   0   1   0" + " " * 4 + "   0" + "       0" * 3 + f"{draden:4d}   0"))
    regels.append(record("   0" * 10 + "   1" + "   0" * 4 + "     0" * 3))
    regels.append("END")
    with open(pad, "w", newline="\n") as f:
        f.write("\n".join(regels) + "\n")


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    s, b, r, n, draden = (int(a) for a in sys.argv[1:6])
    k = max(1, math.ceil(math.sqrt(max(b, 1))))
    rnd = random.Random(1)
    m = Model()
    gebouwen(m, b, k)
    bronnen(m, s, k, rnd)
    waarneempunten(m, r, k, rnd)
    raster(m, n, k)
    schrijf(m, draden, sys.argv[6])


if __name__ == "__main__":
    main()
