#pragma once
// Every active ground line of type 1 also screens sound: it gets a screen of
// type 1 and zero height along it, numbered after the screens read
// (`ntals_b` counts them all, `ntals` stays the number read); `bod.isch` is
// that screen, 0 for the other ground lines.
void generate_sch();
