#pragma once
// Human-readable tables of the listing file.
class Tgkmodel;

// The emission table of every participating driving line, for the run's
// calculation kind: road lines and tram lines in two blocks, track sections
// in one per source height; other kinds write nothing.
void SchrijfEmissies(const Tgkmodel& model);
