#!/usr/bin/env python3
"""Writes a clean industrial model of N buildings for timing the checks.

Buildings of 8 x 8 m stand in pairs sharing a wall, 4 m apart, the pairs laid
out in a square. Five free sources and five free receivers stand 2 m from a
wall, five facade receivers 0.3 m in front of one; three screens and a grid
of 2 x 2 points lie away from the buildings. One thread, no echo.

usage: industriemodel.py N model.inp
"""
import math
import sys

BREED = 8.0          # building side, m
TUSSEN = 4.0         # gap between pairs, m
HOOGTE = 6.0         # facade top, m
KENMERK_KOLOM = 121  # identifier columns 121..130


def record(tekst, kenmerk=""):
    """A record of 160 columns with the identifier at its columns."""
    r = tekst.ljust(KENMERK_KOLOM - 1)
    return (r + kenmerk.ljust(10)).ljust(160)


class Model:
    def __init__(self):
        self.knopen = []
        self.regels = {}

    def knoop(self, x, y, z=0.0):
        self.knopen.append((x, y, z))
        return len(self.knopen)

    def blok(self, naam, regel):
        self.regels.setdefault(naam, []).append(regel)


def kolommen_van(paren):
    """Columns of pairs that make the layout of `paren` pairs about square."""
    return max(1, math.ceil(math.sqrt(paren * (BREED + TUSSEN) / (2 * BREED + TUSSEN))))


def gebouwen(m, n, hoogte=HOOGTE, reflectie="   0   0   0   0   0"):
    """Buildings 1..n in pairs; returns the south-west corner of every pair."""
    paren = (n + 1) // 2
    kolommen = kolommen_van(paren)
    hoeken = []
    for p in range(paren):
        x0 = (p % kolommen) * (2 * BREED + TUSSEN)
        y0 = (p // kolommen) * (BREED + TUSSEN)
        onder = [m.knoop(x0 + k * BREED, y0) for k in range(3)]
        boven = [m.knoop(x0 + k * BREED, y0 + BREED) for k in range(3)]
        for k in range(2 if 2 * p + 1 < n else 1):
            # clockwise: south-west, north-west, north-east, south-east
            hoek = [onder[k], boven[k], boven[k + 1], onder[k + 1]]
            nr = 2 * p + k + 1
            veld = "".join(f"{h:6d}" for h in hoek).ljust(36) + reflectie.ljust(24)
            veld += "".join(f"{hoogte:6.1f}" for _ in hoek)
            m.blok("GEBOUWEN", record(veld, f"GEB{nr:07d}"))
        hoeken.append((x0, y0))
    return hoeken


def punten(m, paren):
    """Sources, receivers, screens and the grid, spread over the layout."""
    stap = max(1, len(paren) // 5)
    for i in range(5):
        x0, y0 = paren[min(i * stap, len(paren) - 1)]
        bron = m.knoop(x0 - 2.0, y0 + 4.0)
        m.blok("BRONNEN", record(f"{bron:6d}   0  Bron {i + 1:<15d}   100   100   100 1 0 0   1.5", f"BRON{i + 1:03d}"))
        m.blok("BRONNEN", record("   0 360" + "   80.0" * 9))
        vrij = m.knoop(x0 - 2.0, y0 + 1.0)
        m.blok("WAARNEEMPUNTEN", record(f"{vrij:6d}   1  Vrij {i + 1:<15d}   1.5", f"VRIJ{i + 1:03d}"))
        gevel = m.knoop(x0 - 0.3, y0 + 6.0)
        m.blok("WAARNEEMPUNTEN", record(f"{gevel:6d}   0  Gevel {i + 1:<14d}   1.5", f"GEVEL{i + 1:03d}"))
    for i in range(3):
        a = m.knoop(-50.0, -50.0 - 10.0 * i)
        b = m.knoop(-20.0, -50.0 - 10.0 * i)
        m.blok("SCHERMEN", record(f"{a:6d}{b:6d}".ljust(36) + "   0   0 0   4.0", f"SCH{i + 1:03d}"))
    oorsprong = m.knoop(-100.0, -100.0)
    m.blok("RASTERS", record(f"{oorsprong:6d}      10.0  10.0   1   1   1.5", "RST001"))


def schrijf(m, pad):
    regels = ["Tijdmodel van de controle", "Gebouwen in paren", "Geen echo, een thread", "VERSIE", "8"]
    regels.append("COORDINATEN")
    for nr, (x, y, z) in enumerate(m.knopen, 1):
        regels.append(record(f"{nr:6d}{x:10.2f}{y:10.2f}{z:10.2f}{0.0:10.2f}"))
    for blok in ("GEBOUWEN", "SCHERMEN", "BRONNEN", "RASTERS", "WAARNEEMPUNTEN"):
        regels.append(blok)
        regels.extend(m.regels.get(blok, []))
    regels.append("STUURVARIABELEN")
    regels.append(record("   1   0   1   1   0   0   1   0   1   0" + " " * 4 + "   0" + "       0" * 3 + "   1   0"))
    regels.append(record("   0" * 15 + "     0" * 3))
    regels.append("END")
    with open(pad, "w", newline="\n") as f:
        f.write("\n".join(regels) + "\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    n = int(sys.argv[1])
    m = Model()
    paren = gebouwen(m, n)
    punten(m, paren)
    schrijf(m, sys.argv[2])


if __name__ == "__main__":
    main()
