#!/usr/bin/env python3
"""Writes a synthetic industrial site for timing the calculation.

The site is a square of cells of 40 m; the first B cells hold a reflecting
building of 10 x 10 m, 8 m high. S point sources (100 dB per band, day,
evening and night) and R free receivers with two heights (1.5 and 4 m,
every other one a row point) stand at random spots in the open part of the
cells (seeded, so every call gives the same site). One grid of N x N points
at 1.5 m covers the site. Reflections and the meteo term on, rows per
source in the receiver result file, T threads. With --draai D every
building turns about its centre by its own angle of at most D degrees either
way (seeded apart from the spots, so the sources and receivers stay where
they are): sides that are nearly, not exactly, parallel to the axes.

With --dicht the site is dense, as industrial estates are built: B buildings
of 8 x 8 m, 8 m high, that do not reflect, stand in pairs that share a wall,
4 m gaps between the pairs, the pairs laid out in a square
(scripts/industriemodel.py); the sources (1 to 5 m high) and the receivers
(1.5 and 5 m) stand at random spots in the gaps, at least 1 m from a wall,
and the N x N grid points on crossings of the gaps (beyond the last pairs on
a small site), so every grid point is computed whatever B.

With --gebieden K the scattered site also holds K absorption areas, K
terrains and K districts (seeded apart from the rest): rectangles whose edges
run along lines through the strips beside the buildings and across the
cells' edges, at least 3 m from every source and receiver, so that no end of
a path but a grid point may lie near an outline. The areas of a kind come in
squares of two cells, one kind's squares apart from each other: in each an
area and one east of it that shares its edge, and for absorption areas a
third nested in the first (terrains and districts may not overlap where a
receiver stands).

usage: rekenmodel.py [--draai D | --dicht] [--gebieden K] S B R N T model.inp
"""
import argparse
import math
import random

import industriemodel
from industriemodel import Model, record

CEL = 40.0
GEBOUW = (5.0, 15.0)  # building edges within its cell, m
VRIJ = (20.0, 38.0)   # the open part of a cell, m
HOOGTE = 8.0


def plek(rnd, k):
    """A random open spot in a random one of the k x k cells."""
    i, j = rnd.randrange(k), rnd.randrange(k)
    return i * CEL + rnd.uniform(*VRIJ), j * CEL + rnd.uniform(*VRIJ)


def gebouwen(m, b, k, draai):
    rnd = random.Random(2)
    for n in range(b):
        x0, y0 = (n % k) * CEL, (n // k) * CEL
        a, e = GEBOUW
        draaihoek = math.radians(rnd.uniform(-draai, draai)) if draai else 0.0
        c, s = math.cos(draaihoek), math.sin(draaihoek)
        xm, ym = x0 + 0.5 * (a + e), y0 + 0.5 * (a + e)

        def knoop(x, y):
            return m.knoop(xm + c * (x - xm) - s * (y - ym), ym + s * (x - xm) + c * (y - ym))

        # clockwise: south-west, north-west, north-east, south-east
        hoek = [knoop(x0 + a, y0 + a), knoop(x0 + a, y0 + e), knoop(x0 + e, y0 + e), knoop(x0 + e, y0 + a)]
        veld = "".join(f"{h:6d}" for h in hoek).ljust(36) + "  80  80  80  80   0".ljust(24)
        veld += "".join(f"{HOOGTE:6.1f}" for _ in hoek)
        m.blok("GEBOUWEN", record(veld, f"GEB{n + 1:07d}"))


# The lines an edge of an area runs along: in every cell one in the strip
# between the building (5..15) and the open part (20..38), and one in the
# strip across the cell's edge (38..45), m from the cell's start.
LIJN_IN_CEL = (1.5, 17.0)
VAK = 4  # the side of the square an area and its neighbours take, in lines


def lijn(m):
    """The coordinate of line m (x or y)."""
    return (m // 2) * CEL + LIJN_IN_CEL[m % 2]


# Per kind: its block, the record fields after the outline's nodes for its
# n-th area, and whether an area nests in another (terrains and districts may
# not overlap where a receiver stands).
GEBIEDSOORTEN = (
    ("BODEMABSORPTIE", lambda n: f"{(0, 60, 100)[n % 3]:8d}", True),
    ("FABRIEKSTERREIN", lambda n: "  8.00" + " 0.100" * 9, False),
    ("WIJKEN", lambda n: "  50   0   4.0", False),
)


def rechthoek(m, x0, y0, x1, y1, gedeeld=None):
    """The corner nodes of a rectangle between lines x0..x1 and y0..y1,
    clockwise from the south-west; the corners in `gedeeld` (corner index:
    node) are nodes already made."""
    gedeeld = gedeeld or {}
    xy = ((x0, y0), (x0, y1), (x1, y1), (x1, y0))
    return [gedeeld[i] if i in gedeeld else m.knoop(lijn(x), lijn(y)) for i, (x, y) in enumerate(xy)]


def gebied(m, blok, velden, hoek, nummer):
    """One area as a record per segment of its closed outline (a terrain
    takes no more), its identifier its number, so that only its own segments
    join."""
    for k1, k2 in zip(hoek, hoek[1:] + hoek[:1]):
        m.blok(blok, record(f"{k1:6d}{k2:6d}".ljust(36) + velden, f"{nummer:010d}"))


def vak(m, u, v, rnd, genest):
    """The areas of one square from lines (u, v): an area, another east of it
    that shares its edge, and (genest) one nested in the first."""
    b, h = rnd.randint(3 if genest else 1, VAK - 1), rnd.randint(3, VAK)
    eerste = rechthoek(m, u, v, u + b, v + h)
    hoeken = [eerste, rechthoek(m, u + b, v, u + VAK, v + h, {0: eerste[3], 1: eerste[2]})]
    if genest:
        hoeken.append(rechthoek(m, u + 1, v + 1, u + b - 1, v + h - 1))
    return hoeken


def gebieden(m, aantal, k):
    """`aantal` areas of each kind, in squares of VAK x VAK lines taken in a
    random order of its own per kind, so that areas of one kind do not
    overlap but where one nests in another."""
    rnd = random.Random(3)
    zijde = 2 * k // VAK
    nummer = 0
    for blok, velden, genest in GEBIEDSOORTEN:
        vakken = rnd.sample(range(zijde * zijde), zijde * zijde)
        hoeken = []
        for i in vakken:
            if len(hoeken) >= aantal:
                break
            hoeken += vak(m, VAK * (i % zijde), VAK * (i // zijde), rnd, genest)
        if len(hoeken) < aantal:
            raise SystemExit(f"{aantal} areas of a kind do not fit on a site of {k} x {k} cells")
        for n, hoek in enumerate(hoeken[:aantal]):
            nummer += 1
            gebied(m, blok, velden(n), hoek, nummer)


def bronnen(m, s, plek, hoogte):
    """S point sources at spots plek(), each hoogte() m high."""
    for n in range(s):
        knp = m.knoop(*plek())
        h = hoogte()
        m.blok("BRONNEN", record(f"{knp:6d}   0  Bron {n + 1:<15d}   100   100   100 1 0 0{h:6.1f}",
                                 f"BRON{n + 1:06d}"))
        m.blok("BRONNEN", record("   0 360" + "  100.0" * 9))


def waarneempunten(m, r, plek, tweede):
    """R receivers at spots plek(), at 1.5 m and at `tweede` m."""
    for n in range(r):
        knp = m.knoop(*plek())
        soort = 2 if n % 2 else 1
        m.blok("WAARNEEMPUNTEN", record(f"{knp:6d}{soort:4d}  Wnp {n + 1:<16d}   1.5{tweede:6.1f}", f"WNP{n + 1:07d}"))


# The dense site: pairs of buildings at a pitch of PX x PY, the gaps beside
# (x) and above (y) every pair.
PX = 2 * industriemodel.BREED + industriemodel.TUSSEN
PY = industriemodel.BREED + industriemodel.TUSSEN
WAND = 1.0  # least distance of a point in a gap from a wall, m


class Dicht:
    def __init__(self, m, b):
        self.paren = len(industriemodel.gebouwen(m, b, HOOGTE))
        self.kolommen = industriemodel.kolommen_van(self.paren)
        self.rijen = math.ceil(self.paren / self.kolommen)

    def plek(self, rnd):
        """A random spot in the gap beside or above a random pair."""
        x0, y0 = rnd.randrange(self.kolommen) * PX, rnd.randrange(self.rijen) * PY
        in_gat = rnd.uniform(WAND, industriemodel.TUSSEN - WAND)
        if rnd.randrange(2):
            return x0 + PX - industriemodel.TUSSEN + in_gat, y0 + rnd.uniform(0.0, PY)
        return x0 + rnd.uniform(0.0, PX), y0 + PY - industriemodel.TUSSEN + in_gat

    def raster(self, m, n):
        """The grid on crossings of the gaps, spread over the pairs."""
        half = 0.5 * industriemodel.TUSSEN
        oorsprong = m.knoop(PX - half, PY - half)
        sx = PX * max(1, self.kolommen // max(1, n))
        sy = PY * max(1, self.rijen // max(1, n))
        m.blok("RASTERS", record(f"{oorsprong:6d}    {sx:6.2f}{sy:6.2f}{n - 1:4d}{n - 1:4d}   1.5", "RST0000001"))


def raster(m, n, k):
    oorsprong = m.knoop(1.0, 1.0)
    stap = (k * CEL - 2.0) / max(1, n - 1)
    m.blok("RASTERS", record(f"{oorsprong:6d}    {stap:6.2f}{stap:6.2f}{n - 1:4d}{n - 1:4d}   1.5", "RST0000001"))


def schrijf(m, draden, pad):
    regels = ["Rekentijd van de berekening", "Synthetisch terrein", "Bronnen, gebouwen, waarneempunten, raster",
              "VERSIE", "8", "COORDINATEN"]
    for nr, (x, y, z) in enumerate(m.knopen, 1):
        regels.append(record(f"{nr:6d}{x:10.2f}{y:10.2f}{z:10.2f}{0.0:10.2f}"))
    for blok in ("GEBOUWEN", "BODEMABSORPTIE", "FABRIEKSTERREIN", "WIJKEN", "BRONNEN", "RASTERS",
                 "WAARNEEMPUNTEN"):
        regels.append(blok)
        regels.extend(m.regels.get(blok, []))
    regels.append("STUURVARIABELEN")
    regels.append(record("   1   0   1   1   0   0   1   0   1   0" + " " * 4 + "   0" + "       0" * 3 + f"{draden:4d}   0"))
    regels.append(record("   0" * 10 + "   1" + "   0" * 4 + "     0" * 3))
    regels.append("END")
    with open(pad, "w", newline="\n") as f:
        f.write("\n".join(regels) + "\n")


def main():
    ap = argparse.ArgumentParser(usage=__doc__)
    soort = ap.add_mutually_exclusive_group()
    soort.add_argument("--draai", type=float, default=0.0)
    soort.add_argument("--dicht", action="store_true")
    ap.add_argument("--gebieden", type=int, default=0)
    for naam in ("S", "B", "R", "N", "T"):
        ap.add_argument(naam, type=int)
    ap.add_argument("pad")
    a = ap.parse_args()
    if a.dicht and a.gebieden:
        ap.error("--gebieden is for the scattered site")
    s, b, r, n, draden = a.S, a.B, a.R, a.N, a.T
    rnd = random.Random(1)
    m = Model()
    if a.dicht:
        d = Dicht(m, b)
        bronnen(m, s, lambda: d.plek(rnd), lambda: rnd.uniform(1.0, 5.0))
        waarneempunten(m, r, lambda: d.plek(rnd), 5.0)
        d.raster(m, n)
    else:
        k = max(1, math.ceil(math.sqrt(max(b, 1))))
        gebouwen(m, b, k, a.draai)
        gebieden(m, a.gebieden, k)
        bronnen(m, s, lambda: plek(rnd, k), lambda: 1.5)
        waarneempunten(m, r, lambda: plek(rnd, k), 4.0)
        raster(m, n, k)
    schrijf(m, draden, a.pad)


if __name__ == "__main__":
    main()
