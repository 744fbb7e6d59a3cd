#pragma once
// The transfer terms of one sound path, path ipad of the thread's path store,
// into the thread's record indus_mod::ovd: geometric divergence, air
// absorption, screens with residential areas, vegetation, installation
// terrain and ground, in this order. A path shorter than 0.1 m in space keeps
// every term 0. A step that abandons the path (swits_wnp_err) ends the others;
// the per-period terms ovd.bduur of the source are kept.
void overdr(int ipad);

// Geometric divergence in dB of a path r metres long in space.
float geometrische_uitbreiding(float r);
