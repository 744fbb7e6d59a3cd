#pragma once
// The debug table of an absorption area made around a diffractor during the
// preparation, in the listing file. It sits with the model, whose
// preparation writes it, apart from the calculation's debug tables.
class Tabsorptie;

// "ABSORPTIEGEBIEDRONDOMDIFFRACTOR:" and one line "x; y" per point of the
// area.
void PrintAbsorptiegebiedRondomDiffractor(const Tabsorptie& abs);
