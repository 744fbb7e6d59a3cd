#!/usr/bin/env python3
"""Sweeps of the traffic core across the joint of a screen and a building:
the level of a receiver must continue across the line of sight through the
joint, however the screen meets the building.

Each sweep is one model: a building 10 m square and 6 m high (north-west
corner at the origin, north facade on y = 0), a screen 5 m high meeting it,
a road 40 m beyond the joint, and a row of 21 free-field receivers 1 cm
apart across the line of sight from the road through the joint, 0.3, 1 or
2 m from the joint (the middle receiver on that line). Screen and building
reflect nothing, or both reflect 80 %. The level is Laeq_eo_ep_p1 at 1.5 m.

Layouts (phi is the screen's angle in degrees, measured from the west,
along the north facade's line, towards the north):
  hoek    the screen starts at the corner (0, 0) and runs 10 m out in
          direction phi
  gevel   the screen crosses the north facade at (5, 0): from 2 m inside
          the building to 10 m out in direction phi
  midden  the screen ends on the north facade at (5, 0) mid-wall and
          runs 10 m out in direction phi
Each layout is made for phi = 0, 37, 90 and 123, screens of type 0 and
type 3, lines of sight at several angles (those whose receivers would stand
inside the building or on the screen are left out), and the model as drawn
and turned by 37 degrees about the origin.

Each step between neighbouring receivers is sorted by what a sector
half-line or sector edge (whole degrees) of theirs passes within 1.2 cm:
"ander" another corner (the screen's free end, a building corner, a road
end: a step of the sectors' own width, not bounded), "voeg" the joint,
"kort" a receiver of the pair lies nearer than 0.1 m to the line of a
reflecting wall and the other does not (nearer than that a wall reflects
nothing, for every sector that meets it at once), "vrij" none of these
(paths reflected by the screen or the facade are not traced here, so their
steps count as "vrij"). The figure per layout, phi, type
and kind is the largest step of its sweeps, with where it lies.
usage: voeg.py [--build DIR] [--werkers N] [--grens DB] [--alle]
  --grens DB  the largest step allowed (default 0.3 dB)
  --alle      print every sweep, not only the largest per layout, phi and type
Exit code 0 when no step exceeds the bound, 1 otherwise.

Known steps over the bound, each traced to the method's own sector-wise
screening and left as they are: a screen square to a reflecting facade
(hoek and gevel, phi 90, reflecting). On the path reflected by the facade
the sector's edges are seen from the image of the free-field receiver's
dummy-wall corner, which lies within 1-3 cm of the screen's line; between
neighbours an edge passes the screen's free end 10 m away, and the whole
sector changes its screening (hoek 3.9/5.4 dB, gevel 1.3/1.3 dB for types
0/3). That is why the sweep is a tool to run by hand and not a test.
"""
import argparse
import concurrent.futures
import itertools
import math
import os
import sys
import tempfile
from collections import namedtuple

from zwaai import coordinaat, om_oorsprong, niveaus_per_nummer, PROGRAMMA

HIER = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(HIER)
HOEKEN = (0, 37, 90, 123)
SCHERMTYPEN = (0, 3)
DRAAIINGEN = (0, 37)
ZICHTLIJNEN = (15, 60, 100, 150, 200, 250)  # directions from the joint to the receivers, degrees
STAP = 0.01
AANTAL = 21                                 # receivers per row: +-10 cm
AFSTANDEN = (0.3, 1.0, 2.0)                 # joint to the middle receiver
REFLECTIES = (0, 150)                       # the spectrum of screen and building: none, or 80 %
WEGAFSTAND = 40.0                           # joint to the road, beyond it
WEGLENGTE = 200.0
SCHERMLENGTE = 10.0
INSTEEK = 2.0                               # screen length inside the building (gevel)
VRIJ = 0.05                                 # receivers keep this from building and screen
GEBOUW = [(0, 0), (10, 0), (10, -10), (0, -10)]
GEBOUWHOOGTE = 6
SCHERMHOOGTE = 5
GRENS = 0.3
NABIJ = 0.012                               # a half-line this near a corner passes it
KORTSTE_REFLECTIE = 0.1                     # nearer than this to its line a wall reflects nothing
ONBEGRENSD = ("ander", "kort")              # steps of the method's own, not bounded

Zwaai = namedtuple("Zwaai", "indeling phi schermtype graden psi afstand reflectie voeg schermpunten wegpunten rij tekst")


def richting(graden):
    return math.cos(math.radians(graden)), math.sin(math.radians(graden))


def scherm(indeling, phi):
    """Joint and screen foot points of the layout for screen angle phi."""
    ux, uy = -math.cos(math.radians(phi)), math.sin(math.radians(phi))
    voeg = (0.0, 0.0) if indeling == "hoek" else (5.0, 0.0)
    buiten = (voeg[0] + SCHERMLENGTE * ux, voeg[1] + SCHERMLENGTE * uy)
    if indeling == "gevel":
        return voeg, [(voeg[0] - INSTEEK * ux, voeg[1] - INSTEEK * uy), buiten]
    return voeg, [voeg, buiten]


def afstand_tot_stuk(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * ay) / (ax * ax + ay * ay)))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def vrij_staand(p, schermpunten):
    in_gebouw = -VRIJ <= p[0] <= 10 + VRIJ and -10 - VRIJ <= p[1] <= VRIJ
    return not in_gebouw and afstand_tot_stuk(p, *schermpunten) > VRIJ


def ontvangers(voeg, psi, afstand):
    """The row across the line of sight in direction psi from the joint."""
    rx, ry = richting(psi)
    mx, my = voeg[0] + afstand * rx, voeg[1] + afstand * ry
    half = AANTAL // 2
    return [(mx - (i - half) * STAP * ry, my + (i - half) * STAP * rx) for i in range(AANTAL)]


def weg(voeg, psi):
    rx, ry = richting(psi)
    mx, my = voeg[0] - WEGAFSTAND * rx, voeg[1] - WEGAFSTAND * ry
    h = WEGLENGTE / 2
    return [(mx - h * ry, my + h * rx), (mx + h * ry, my - h * rx)]


def regel(punten, graden, z):
    return ",".join(f"{coordinaat(x)},{coordinaat(y)},{z},0" for x, y in (om_oorsprong(px, py, graden) for px, py in punten))


def model(schermpunten, schermtype, reflectie, wegpunten, rij, graden):
    hoogtes = ",".join([str(SCHERMHOOGTE)] * 15)
    regels = ["Voeg", "scherm aan gebouw", "voeg", "W", "REFLEKTIE", "<0>,150,80,80,80,80,80,80,80,80",
              "BEBOUWING", f"<0>,402,{reflectie}", regel(GEBOUW, graden, GEBOUWHOOGTE),
              "SCHERMEN", f"<0>,10,{reflectie},{reflectie},{schermtype},0,{hoogtes},0", regel(schermpunten, graden, 0),
              "WEGVAKKEN", "<0>,900,weg,2,0,0,1,0", "<1>,1,5926,114,188,21,80,80,50,80",
              regel(wegpunten, graden, 0), "WAARNEEMPUNTEN"]
    for n, p in enumerate(rij, 1):
        regels.append(f"<0>,{n},p,1,x,1.5,0,0,0,0,0,0,0,0,0,0,0")
        regels.append(regel([p], graden, 0))
    regels += ["STUURVARIABELEN", "<0>,1,1,0,0,0,1,0", "END"]
    return "\r\n".join(regels) + "\r\n"


def zwaaien():
    """Every sweep, with its model text."""
    for indeling in ("hoek", "gevel", "midden"):
        for phi in HOEKEN:
            voeg, schermpunten = scherm(indeling, phi)
            for psi, afstand in itertools.product(ZICHTLIJNEN, AFSTANDEN):
                rij = ontvangers(voeg, psi, afstand)
                if not all(vrij_staand(p, schermpunten) for p in rij):
                    continue
                wegpunten = weg(voeg, psi)
                for schermtype, reflectie, graden in itertools.product(SCHERMTYPEN, REFLECTIES, DRAAIINGEN):
                    yield Zwaai(indeling, phi, schermtype, graden, psi, afstand, reflectie, voeg, schermpunten,
                                wegpunten, rij, model(schermpunten, schermtype, reflectie, wegpunten, rij, graden))


def niveaus(programma, tekst, map_, naam):
    """Laeq_eo_ep_p1 per receiver, None for a receiver without a line."""
    uit = niveaus_per_nummer(programma, tekst, map_, naam)
    return [uit.get(n) for n in range(1, AANTAL + 1)]


def halflijnen_langs(punt, ontvanger, graden):
    """The sector half-lines and sector edges (whole degrees, in the turned
    model) of the receiver on either side of `punt`: their signed distances
    from it, by direction."""
    px, py = om_oorsprong(*punt, graden)
    ox, oy = om_oorsprong(*ontvanger, graden)
    hoek = math.degrees(math.atan2(py - oy, px - ox))
    lengte = math.hypot(px - ox, py - oy)
    uit = {}
    for k in (math.floor(hoek), math.ceil(hoek)):
        rx, ry = richting(k)
        uit[k % 360] = (px - ox) * ry - (py - oy) * rx if lengte > 0 else 0.0
    return uit


def passeert(punt, a, b, graden):
    """Whether a half-line of receiver a or b passes within NABIJ of punt, or
    passes it between them."""
    da = halflijnen_langs(punt, a, graden)
    db = halflijnen_langs(punt, b, graden)
    for k in set(da) & set(db):
        if min(abs(da[k]), abs(db[k])) <= NABIJ or da[k] * db[k] < 0:
            return True
    return False


def afstand_tot_lijn(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    return abs((p[0] - a[0]) * ay - (p[1] - a[1]) * ax) / math.hypot(ax, ay)


def wanden(z):
    """The reflecting walls of a sweep: the building's sides and the screen."""
    if not z.reflectie:
        return []
    return list(zip(GEBOUW, GEBOUW[1:] + GEBOUW[:1])) + [tuple(z.schermpunten)]


def soort_stap(a, b, voeg, hoekpunten, muren, graden):
    """"ander" when a half-line passes another corner of the model (the
    screen's free end, a building corner, a road end) between receivers a
    and b, "kort" when a and b lie on either side of the shortest distance
    of a reflection from a wall's line, "voeg" when a half-line passes the
    joint, else "vrij"."""
    if any(passeert(p, a, b, graden) for p in hoekpunten):
        return "ander"
    if any((afstand_tot_lijn(a, *m) < KORTSTE_REFLECTIE) != (afstand_tot_lijn(b, *m) < KORTSTE_REFLECTIE)
           for m in muren):
        return "kort"
    return "voeg" if passeert(voeg, a, b, graden) else "vrij"


def stappen(reeks, rij, voeg, hoekpunten, muren, graden):
    """The largest step of each kind, with the index of its first receiver;
    a receiver without a level is an infinite step."""
    uit = {}
    for i, (a, b) in enumerate(zip(reeks, reeks[1:])):
        stap = math.inf if a is None or b is None else abs(b - a)
        soort = soort_stap(rij[i], rij[i + 1], voeg, hoekpunten, muren, graden)
        if soort not in uit or stap > uit[soort][0]:
            uit[soort] = (stap, i)
    return uit


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(PROJECT, "build"))
    ap.add_argument("--werkers", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--grens", type=float, default=GRENS)
    ap.add_argument("--alle", action="store_true")
    args = ap.parse_args()
    programma = os.path.join(os.path.abspath(args.build), PROGRAMMA)
    with tempfile.TemporaryDirectory() as map_, concurrent.futures.ThreadPoolExecutor(args.werkers) as pool:
        taken = [(z, pool.submit(niveaus, programma, z.tekst, map_, f"voeg_{n}")) for n, z in enumerate(zwaaien())]
        grootste = {}
        for z, run in taken:
            hoekpunten = [p for p in GEBOUW + z.schermpunten + z.wegpunten if p != z.voeg]
            for soort, (stap, i) in stappen(run.result(), z.rij, z.voeg, hoekpunten, wanden(z), z.graden).items():
                plaats = (f"draai {z.graden:2d} zicht {z.psi:3d} op {z.afstand} m refl {z.reflectie:3d} "
                          f"{i - AANTAL // 2:+3d} cm")
                if args.alle:
                    print(f"{z.indeling:6s} phi {z.phi:3d} type {z.schermtype} {soort:5s} {stap:7.3f} dB  {plaats}")
                sleutel = (z.indeling, z.phi, z.schermtype, soort)
                if sleutel not in grootste or stap > grootste[sleutel][0]:
                    grootste[sleutel] = (stap, plaats)
    fout = False
    for (indeling, phi, schermtype, soort), (stap, plaats) in sorted(grootste.items(), key=lambda t: t[0]):
        ok = soort in ONBEGRENSD or stap <= args.grens
        fout = fout or not ok
        oordeel = "" if soort in ONBEGRENSD else ("goed" if ok else "TE GROOT")
        print(f"{indeling:6s} phi {phi:3d} type {schermtype} {soort:5s} {stap:7.3f} dB ({plaats}) {oordeel}")
    return 1 if fout else 0


if __name__ == "__main__":
    sys.exit(main())
