#pragma once
// The geometric tests of the check stage: frames, ground lines, screens,
// areas, sources and receivers against buildings and against each other.

// The tests below, in their fixed order.
void c_dat2();

// Objects wholly outside the active frames are switched off.
void tstkd1();
void tstkd1_ind();
// P against frame K: 3 on a corner, 0 outside a side, else 1.
void tstkdx(double X, double Y, int K, int& LOC);
// CROSS 1 when the segment P1-P2 crosses a side of frame K.
void tstkdx2(double X1, double Y1, double X2, double Y2, int K, int& CROSS);
// Screens crossing buildings and facades (2322-2324, warnings).
void tstskd();
// Ground lines lying on other objects (2374-2379, warnings).
void tsthzr_ind();
// Crossing boundaries of absorption areas of different absorption (6003).
void tstw_ovl_agb();
// District, absorption area and terrain of every receiver.
void tstw_wk_agb();

// Sources tied to their building, facade, roof or tank (2821-2829).
void brn_geb();
// Sub-source sectors in range, facade sources facing out of their facade.
void brn_ri_hoek();
// The outward normal of the facade of source IBR (building IOBJ side K, or
// segment K) at (X, Y), in degrees 0 <= ANGLE < 360; 0 when no frame edge
// gives it.
void bronp1(int IBR, int IOBJ, int K, double X, double Y, double& ANGLE);
// District, absorption area and terrain of every source and the values
// taken from them (2836-2838).
void tstb_wk_agb();

// Facade receivers tied to their facade, ground heights of every receiver
// (2905, 2911-2916).
void wnp_geb();
// The ground height at receiver I from the ground lines; unchanged after
// 2905.
void wnp_hmv(int I, float& ZMV);
// Free receivers at or inside a building or built-up area below its top
// (2927-2929, 2931).
void tst_vwnp_geb();
void tst_vwnp_beb();
