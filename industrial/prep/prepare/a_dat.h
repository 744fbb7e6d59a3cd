#pragma once
// Line equations of every segment and the orientation of the closed areas.

// Line equations, building and frame outlines, model frame, and the facades
// of districts and built-up areas and the terrain boundaries turned so that
// their area lies right of every segment.
void a_dat();
// Line and side flag of every active segment (coincident ends: 2315, 2365,
// 2415, 2465, 2515, 2565, 2615).
void abc_ind();
void ext_wws();
void ext_beb();
void ext_ter();
