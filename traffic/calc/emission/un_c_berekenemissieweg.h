#pragma once
// Road emission: once per run, before the workers, the emission of every
// participating driving line of a road model per period, vehicle category
// and octave band, from its speeds and intensities or from a given emission
// record, with the energetic total per period and category.
class Tgkmodel;

// Fills emis of every participating driving line and reports speeds outside
// the profile or the speed range and faulty slope lines. Raises an error for
// a driving line with traffic on a road-surface type 18 to 89.
void BerekenEmissieWeg(Tgkmodel& model);
