#pragma once
// The first check stage: every active object refers to defined nodes and to
// reflection spectra in use; the node use codes, the top heights of
// buildings, built-up areas and screens; screen, ground-line and tank data;
// then the generated screens, the mobile sources, the sources, grids and
// receivers, the chaining into outlines, the flat roofs and the air
// absorption. Every finding is a numbered message; the stage runs through.
void c_dat1();
