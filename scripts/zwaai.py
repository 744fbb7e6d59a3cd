#!/usr/bin/env python3
"""Sweeps of the traffic core in 1 mm steps: a driving line must be counted
once however it is drawn and wherever its ends lie against the half-lines.

Each sweep is one model with a row of free-field receivers 1 mm apart (moving
the receiver by 1 mm moves every road end by 1 mm against the half-lines,
which run at even whole degrees from the receiver), run once; the level is
Laeq_eo_ep_p1 at 1.5 m.

  getekend   the road y = -20, x -50..50, drawn with a point every 0.5 m
             and with its two ends only; receivers over one point spacing.
             The two must agree within 0.02 dB at every receiver.
  kort       a 3 cm road 5 m from the receivers; its ends cross a
             half-line in the sweep (20 cm).
  eind       a 1 m road 5 m from the receivers; its west end crosses a
             half-line in the sweep (20 cm).
For kort and eind no step between neighbouring receivers may exceed
0.05 dB. Every sweep is made with the road drawn both ways, and the models
unturned and turned by 37 degrees about the origin.

usage: zwaai.py [--build DIR] [--werkers N]
Exit code 0 when every sweep stays within its bound, 1 otherwise.
"""
import argparse
import concurrent.futures
import math
import os
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(HIER)
PROGRAMMA = os.path.join("traffic", "calc", "GalmkernKt1")
HOOGTE = 1.5
STAP = 0.001
GETEKEND_GRENS = 0.02
STAP_GRENS = 0.05
DRAAIINGEN = (0, 37)


def om_oorsprong(x, y, graden):
    """(x, y) turned counterclockwise about the origin by any angle."""
    c, s = math.cos(math.radians(graden)), math.sin(math.radians(graden))
    return c * x - s * y, s * x + c * y


def coordinaat(v):
    """A coordinate as the model file holds it."""
    return f"{v:.6f}"


def model(wegpunten, ontvangers, graden):
    """The model text: one road through wegpunten, free-field receivers at
    ontvangers (numbered from 1), all turned by graden about the origin."""
    regels = ["Zwaai", "een weg en een rij waarneempunten", "zwaai", "W", "WEGVAKKEN",
              "<0>,1,weg,1,0,0,1,0", "<1>,1,6000,300,200,50,80,80,70,80"]
    punten = [om_oorsprong(x, y, graden) for x, y in wegpunten]
    regels.append(",".join(f"{coordinaat(x)},{coordinaat(y)},0,0" for x, y in punten))
    regels.append("WAARNEEMPUNTEN")
    for n, (x, y) in enumerate(ontvangers, 1):
        gx, gy = om_oorsprong(x, y, graden)
        regels.append(f"<0>,{n},p,1,x,{HOOGTE},0,0,0,0,0,0,0,0,0,0,0")
        regels.append(f"{coordinaat(gx)},{coordinaat(gy)},0,0")
    regels += ["STUURVARIABELEN", "<0>,0,1,0,0,0,1,0"]
    return "\r\n".join(regels) + "\r\n"


def niveaus_per_nummer(programma, tekst, map_, naam):
    """Runs the model text in map_ as naam.inv: Laeq_eo_ep_p1 per receiver
    number that has a line."""
    pad = os.path.join(map_, naam + ".inv")
    with open(pad, "w", newline="") as f:
        f.write(tekst)
    subprocess.run([programma, pad, "/s"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(os.path.join(map_, naam + ".wnh"), encoding="latin-1") as f:
        sectie = f.read().split("[KOP]   WAARNEEMPUNTEN\n")[-1].splitlines()
    uit = {}
    for regel in sectie[1:]:
        if regel.startswith("["):
            break
        velden = [v.strip() for v in regel.split(",")]
        uit[int(velden[2])] = float(velden[8])
    return uit


def niveaus(programma, tekst, map_, naam):
    """Laeq_eo_ep_p1 per receiver number, in order."""
    uit = niveaus_per_nummer(programma, tekst, map_, naam)
    return [uit[n] for n in sorted(uit)]


def rij(x0, aantal, y=0.0):
    return [(x0 + i * STAP, y) for i in range(aantal)]


def zwaaien():
    """(name, model text, check) per sweep; check gives the figure and the bound."""
    lijst = []
    for graden in DRAAIINGEN:
        for richting in (1, -1):
            fijn = [(-50 + 0.5 * i, -20) for i in range(201)][::richting]
            grof = [(-50, -20), (50, -20)][::richting]
            ontv = rij(-0.25, 501)
            lijst.append((f"getekend_{graden}_{richting}", (model(fijn, ontv, graden), model(grof, ontv, graden)),
                          GETEKEND_GRENS))
            kort = [(-0.04, -5), (-0.01, -5)][::richting]
            lijst.append((f"kort_{graden}_{richting}", (model(kort, rij(-0.1, 201), graden),), STAP_GRENS))
            eind = [(-0.1746, -5), (0.8254, -5)][::richting]
            lijst.append((f"eind_{graden}_{richting}", (model(eind, rij(-0.1, 201), graden),), STAP_GRENS))
    return lijst


def maat(reeksen):
    """The largest difference between two drawings, or between neighbouring
    receivers of one."""
    if len(reeksen) == 2:
        return max(abs(a - b) for a, b in zip(*reeksen))
    r = reeksen[0]
    return max(abs(b - a) for a, b in zip(r, r[1:]))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(PROJECT, "build"))
    ap.add_argument("--werkers", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()
    programma = os.path.join(os.path.abspath(args.build), PROGRAMMA)
    fout = False
    with tempfile.TemporaryDirectory() as map_, concurrent.futures.ThreadPoolExecutor(args.werkers) as pool:
        taken = []
        for naam, teksten, grens in zwaaien():
            runs = [pool.submit(niveaus, programma, t, map_, f"{naam}_{i}") for i, t in enumerate(teksten)]
            taken.append((naam, runs, grens))
        for naam, runs, grens in taken:
            m = maat([r.result() for r in runs])
            ok = m <= grens
            fout = fout or not ok
            print(f"{naam:16s} {m:8.4f} dB (grens {grens}) {'goed' if ok else 'TE GROOT'}")
    return 1 if fout else 0


if __name__ == "__main__":
    sys.exit(main())
